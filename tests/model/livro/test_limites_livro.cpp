// What the model lets a user build, the book reader takes back; what it would not take back is never
// saved as a success.
#include "model/componentes/RegistrosComponente.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TQuadrinho.h"
#include "model/componentes/TTexto.h"
#include "model/livro/THQ.h"
#include "support/ArquivosTeste.h"
#include <QFileInfo>
#include <gtest/gtest.h>
#include <memory>

namespace {

class LimitesLivro : public TPastaTeste {
protected:
    bool SalvaComo(THQ& hq, const QString& nome)
    {
        hq.SetPasta(Pasta());
        hq.SetNomeArquivo(nome);
        return hq.Salva();
    }
};

// The page is level 1: panels nested to the last level save and load; one more is refused.
TEST_F(LimitesLivro, QuadrinhosAninhadosAteOUltimoNivel)
{
    THQ hq;
    TComponentePagina* ponta = hq.NovaPagina();
    for (int nivel = 2; nivel <= ProfundidadeMaximaRegistro; ++nivel) {
        ponta = ponta->AdicionaFilho(std::make_unique<TQuadrinho>());
        ASSERT_NE(ponta, nullptr) << nivel;
    }
    EXPECT_EQ(ponta->AdicionaFilho(std::make_unique<TQuadrinho>()), nullptr);
    ASSERT_TRUE(SalvaComo(hq, QStringLiteral("aninhado.hq")));

    THQ lido;
    ASSERT_NO_THROW(lido.Carrega(Caminho(QStringLiteral("aninhado.hq"))));
    EXPECT_EQ(lido.GetPagina(1)->NiveisSubarvore(), ProfundidadeMaximaRegistro);
}

// A text of more lines than the reader takes fails the save and leaves everything as it was.
TEST_F(LimitesLivro, SalvarOQueNaoCarregariaFalha)
{
    THQ hq;
    TTexto* texto = hq.NovaPagina()->AdicionaTexto();
    texto->SetTexto(QStringList(QuantidadeMaximaRegistro + 1, QStringLiteral("a")));
    EXPECT_FALSE(SalvaComo(hq, QStringLiteral("linhas.hq")));
    EXPECT_FALSE(QFileInfo::exists(Caminho(QStringLiteral("linhas.hq"))));
    EXPECT_TRUE(hq.GetModificado());
    EXPECT_TRUE(texto->GetModificado());

    texto->SetTexto(QStringList(QuantidadeMaximaRegistro, QStringLiteral("a")));
    ASSERT_TRUE(SalvaComo(hq, QStringLiteral("linhas.hq")));
    THQ lido;
    ASSERT_NO_THROW(lido.Carrega(Caminho(QStringLiteral("linhas.hq"))));
    EXPECT_EQ(static_cast<TTexto*>(lido.GetPagina(1)->GetFilho(0))->GetTexto().size(), QuantidadeMaximaRegistro);
}

} // namespace
