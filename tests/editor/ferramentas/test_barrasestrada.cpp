#include "AmbienteFerramentas.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TQuadrinho.h"
#include "model/livro/THQ.h"
#include <functional>
#include <gtest/gtest.h>

namespace {

// The formatting and colour bars hear the edit road: a change of the selected component made
// elsewhere (an inspector row, a dialog) shows in them at once; a change of another component leaves
// them alone.
TEST(BarrasNaEstrada, MudancaDaSelecaoApareceNasBarras)
{
    TAmbienteFerramentas a;
    a.NovoLivro();
    a.Controlador->AdicionaOuvinteEdicao(a.Conjunto.get());
    TPagina* pagina = a.Controlador->HQ()->GetPaginaAtual();
    TBalao* balao = pagina->AdicionaBalao();
    TQuadrinho* quadro = pagina->AdicionaQuadrinho();
    balao->SetTamanhoFonte(12);
    balao->SetCorBorda(0x000000);
    a.Vista.Pagina = pagina;
    a.Vista.SelecionaComponente(balao);
    ASSERT_EQ(a.Controlador->ComponenteSelecionado(), balao);
    TEdicaoLivro& edicao = *a.Controlador->Edicao();

    struct Caso {
        const char* Mudanca;
        std::function<void()> Faz;
        int Tamanho;
        TColor CorBorda;
    } casos[] = {
        { "fonte do balão", [&] { edicao.Altera(*balao, toAlteracao, [&] { balao->SetTamanhoFonte(36); }); }, 36, 0x000000 },
        { "borda do balão", [&] { edicao.Altera(*balao, toAlteracao, [&] { balao->SetCorBorda(0x0000FF); }); }, 36, 0x0000FF },
        { "outro componente", [&] { edicao.Altera(*quadro, toAlteracao, [&] { quadro->SetCorBorda(0x00FF00); }); }, 36, 0x0000FF },
    };
    for (const Caso& c : casos) {
        c.Faz();
        EXPECT_EQ(a.Conjunto->GetTamanhoFonte(), c.Tamanho) << c.Mudanca;
        EXPECT_EQ(a.Conjunto->GetCorBorda(), c.CorBorda) << c.Mudanca;
    }
    a.Controlador->RemoveOuvinteEdicao(a.Conjunto.get());
}

} // namespace
