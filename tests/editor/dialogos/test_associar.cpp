/*
 * Checks the choice of a panel on a page: first the listing order as a pure function of the child
 * count, then the dialog that lists the panels and gives back the chosen one. The dialog is driven
 * in the order Inicializa, Carrega, selection, LeSelecao, and the OK button follows the selection
 * throughout.
 */
#include "editor/dialogos/TfrmAssociarAoQuadrinho.h"
#include "kit/imagens/TListImageBox.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TQuadrinho.h"
#include "model/componentes/TTexto.h"
#include "model/comum/Dialogos.h"
#include "model/livro/THQ.h"
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

struct CasoOrdem {
    int N;
    std::vector<int> Ordem;
};

class OrdemQuadrinhos : public testing::TestWithParam<CasoOrdem> { };

TEST_P(OrdemQuadrinhos, IntercalaAsDuasMetades)
{
    EXPECT_EQ(OrdemListagemQuadrinhos(GetParam().N), GetParam().Ordem);
}

// The first half, which takes the extra item when N is odd, alternates with the second. For N = 5
// the halves are 0, 1, 2 and 3, 4, giving 0, 3, 1, 4, 2.
INSTANTIATE_TEST_SUITE_P(Casos, OrdemQuadrinhos,
    testing::Values(CasoOrdem {0, {}}, CasoOrdem {1, {0}}, CasoOrdem {2, {0, 1}}, CasoOrdem {3, {0, 2, 1}},
        CasoOrdem {5, {0, 3, 1, 4, 2}}, CasoOrdem {6, {0, 3, 1, 4, 2, 5}}));

TEST(AssociarQuadrinho, ListaSoOsQuadrinhosEHabilitaOk)
{
    THQ hq;
    TPagina* p = hq.NovaPagina();
    TQuadrinho* q1 = p->AdicionaQuadrinho();
    q1->SetNome(QStringLiteral("um"));
    q1->SetLargura(40);
    q1->SetAltura(30);
    p->AdicionaTexto();
    TQuadrinho* q2 = p->AdicionaQuadrinho();
    q2->SetNome(QStringLiteral("dois"));
    q2->SetLargura(40);
    q2->SetAltura(30);
    TfrmAssociarAoQuadrinho d;
    d.Inicializa();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Escolha o quadrinho que deseja associar"));
    d.Carrega(*p);
    // Three children: order 0, 2, 1 -> panel "um", panel "dois", the text skipped.
    ASSERT_EQ(d.ListaQuadrinhos->count(), 2);
    EXPECT_EQ(d.ListaQuadrinhos->item(0)->text(), QStringLiteral("um"));
    EXPECT_EQ(d.ListaQuadrinhos->item(1)->text(), QStringLiteral("dois"));
    EXPECT_FALSE(d.btOk->isEnabled());
    d.SelecionaQuadrinho(q2);
    EXPECT_TRUE(d.btOk->isEnabled());
    d.LeSelecao();
    EXPECT_EQ(d.QuadrinhoSelecionado.Resolve(p), q2);
    // Asking for a child without a row has to drop the earlier selection, so OK goes grey again.
    d.SelecionaQuadrinho(p->GetFilho(1)); // the text is not listed
    EXPECT_FALSE(d.btOk->isEnabled());
    d.ListaQuadrinhos->setCurrentRow(0);
    EXPECT_TRUE(d.btOk->isEnabled());
    // LeSelecao is not called here: the click itself has to read row 0.
    d.btOk->click();
    EXPECT_EQ(d.QuadrinhoSelecionado.Resolve(p), q1);
    EXPECT_EQ(d.result(), int(mrOk));
}

} // namespace
