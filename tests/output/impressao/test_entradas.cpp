#include "ServicosFalsos.h"
#include "model/comum/Dialogos.h"
#include "output/impressao/ImpressaoHQ.h"
#include "output/impressao/TProgressoImpressao.h"
#include "output/impressao/TServicosImpressaoPadrao.h"
#include "output/impressao/TfrmImpressao.h"
#include <QCheckBox>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// The entry the viewer hands its selected pages to.
TEST(EntradasImpressao, SelecaoEntregueImprimeEmOrdemDoLivro)
{
    struct Caso {
        std::vector<int> Selecao;
        int Escolha;
        bool Habilitada;
        int Folhas;
    };
    const Caso casos[] = { { { 5, 2, 5 }, 3, true, 2 }, { { 4 }, 3, false, 1 }, { {}, 0, false, 6 } };
    for (const Caso& c : casos) {
        TServicosFalsos s;
        DefineServicosImpressao(&s);
        THQ hq;
        PreencheLivro(hq, 6);
        std::vector<int> lista;
        s.AoExecutar = [&](QDialog& j) {
            auto& d = dynamic_cast<TfrmImpressao&>(j);
            d.show();
            EXPECT_EQ(d.SelecaoPagina(), c.Escolha);
            EXPECT_EQ(d.rbSelecao->isEnabled(), c.Habilitada);
            d.chVerPrevia->click();
            d.btOk->click();
            lista = d.ListaPaginas();
            return d.result();
        };
        ImprimePaginas(nullptr, hq, c.Selecao, c.Escolha);
        DefineServicosImpressao(nullptr);
        EXPECT_EQ(s.Folhas(), c.Folhas);
        EXPECT_TRUE(std::is_sorted(lista.begin(), lista.end()));
    }
}

TEST(EntradasImpressao, JanelaDeProgressoDoPrograma)
{
    TServicosImpressaoPadrao servicos;
    EXPECT_GT(servicos.Alvo().Resolucao(), 0);
    EXPECT_GT(servicos.Alvo().LarguraPagina(), 0);
    auto progresso = servicos.CriaProgresso(nullptr, 3);
    for (int i = 0; i < 3; ++i)
        progresso->Avanca();
    EXPECT_FALSE(progresso->Cancelado());
}

} // namespace
