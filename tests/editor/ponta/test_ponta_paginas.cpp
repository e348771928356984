/*
 * Works the three page dialogs against a real book and checks that a page laid out, resized and
 * renamed in one session reads back the same in the next. The program reaches the dialogs through
 * an interaction object whose overrides each build a dialog, fill it from the page, work its
 * controls and hand the result back. The test triggers the actions in turn, checks the page after
 * each, then describes it as lines of text, saves and closes. A second program opens the same book
 * and has to give the same lines.
 */
#include "ProgramaPonta.h"
#include "editor/dialogos/TfrmEditaPagina.h"
#include "editor/dialogos/TfrmLeiautePagina.h"
#include "editor/dialogos/TfrmRecalcular.h"
#include "editor/leiautes/TDadosRedimensiona.h"
#include "editor/leiautes/TLeiautePagina.h"
#include "kit/edicao/TLabeledFloatSpinEdit.h"
#include "kit/edicao/TLabeledNumericLeveledEdit.h"
#include "kit/imagens/TListImageBox.h"
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Types a value into one of the dialog's edits and leaves it, as a user would.
void DigitaNoEdit(QLineEdit* campo, const QString& valor)
{
    campo->setFocus();
    // Selecting everything first makes the typed value replace the old one: 50 typed over 100
    // gives 50, not 10050.
    campo->selectAll();
    QTest::keyClicks(campo, valor);
    QTest::keyClick(campo, Qt::Key_Tab);
}

// The three page dialogs run for real, offscreen and without their modal loop: the script types into
// them and presses OK.
struct TInteracaoPontaPaginas : TInteracaoPonta {
    // The row counts from zero, so 9 is the tenth layout, and its 2 by 2 grid gives the four
    // panels the test expects.
    int Leiaute = 9; // "Leiaute Padrão 10", 2 by 2
    QString PorcentagemLargura = QStringLiteral("50");
    QString NomePagina = QStringLiteral("Capa %N");
    QString Margem = QStringLiteral("10");
    // Counts the dialogs run, so the test can tell that its three actions opened three in all.
    int Dialogos = 0;

    bool EscolheLeiaute(const TPagina& pagina, const TLeiautePagina* ultimo,
        std::unique_ptr<TLeiautePagina>& escolhido) override
    {
        ++Dialogos;
        TfrmLeiautePagina d;
        d.Inicializa();
        d.Prepara(pagina, ultimo);
        d.libLeiautes->setCurrentRow(Leiaute);
        d.btOk->click();
        // The dialog is local and gone on return, so the caller gets a copy of the layout that it
        // owns.
        escolhido = d.LeiauteSelecionado()->Clona();
        return true;
    }
    bool RedimensionaPagina(TDadosRedimensiona& dados) override
    {
        ++Dialogos;
        TfrmRecalcular d;
        d.Inicializa();
        d.Largura = dados.Largura;
        d.Altura = dados.Altura;
        d.DPI = dados.DPI;
        d.Unidade = dados.Unidade;
        d.Prepara();
        d.show();
        DigitaNoEdit(d.edPorcentagemLargura->Edit(), PorcentagemLargura);
        d.btOk->click();
        // The fields are read back only after OK and Conclui, so that they hold the dialog's
        // result and not the values put in above.
        d.Conclui();
        dados = {d.Largura, d.Altura, d.DPI, d.Unidade};
        return true;
    }
    bool EditaPagina(TPagina& pagina) override
    {
        ++Dialogos;
        TfrmEditaPagina d;
        d.Inicializa();
        d.CarregaPagina(pagina);
        d.show();
        DigitaNoEdit(d.edNomePagina, NomePagina);
        // The margin edit is on the second tab, which has to be showing for the edit to take the
        // focus.
        d.pgPagina->setCurrentIndex(1);
        DigitaNoEdit(d.edMargemEsquerda->Edit(), Margem);
        d.GravaPagina(pagina);
        return true;
    }
};

// One line describes the page and one each child, in order, so a child moved, resized, renamed or
// reordered makes the lists differ. Grandchildren are only counted.
QStringList DescrevePagina(const TPagina* p)
{
    QStringList l;
    l << QStringLiteral("pagina %1 %2x%3 margem %4 dpi %5")
             .arg(p->GetNome())
             .arg(p->GetLargura())
             .arg(p->GetAltura())
             .arg(p->GetMargemEsquerda())
             .arg(p->GetDPI());
    for (int i = 0; i < p->QuantidadeFilhos(); ++i) {
        const TComponentePagina* f = p->GetFilho(i);
        l << QStringLiteral("%1 %2,%3 %4x%5 filhos %6")
                 .arg(f->GetNome())
                 .arg(f->GetEsquerda())
                 .arg(f->GetTopo())
                 .arg(f->GetLargura())
                 .arg(f->GetAltura())
                 .arg(f->QuantidadeFilhos());
    }
    return l;
}

int Quadros(const TPagina* p)
{
    int n = 0;
    for (int i = 0; i < p->QuantidadeFilhos(); ++i)
        n += dynamic_cast<const TQuadrinho*>(p->GetFilho(i)) != nullptr;
    return n;
}

TEST(PontaPaginas, LeiauteRedimensionaEEditaPaginaVoltamDepoisDeReabrir)
{
    TPastaProgramaPonta pasta;
    pasta.CriaLivro();
    QStringList esperado;
    {
        TInteracaoPontaPaginas interacao;
        interacao.Escolha.ArquivoIni = pasta.Ini();
        interacao.Escolha.Nome = QStringLiteral("Aventuras");
        TProgramaEditor programa(pasta.Ini(), &interacao);
        TfrmPrincipal& principal = programa.Principal();
        principal.show();
        principal.Acao(TAcao::acAbrirHQ)->trigger();
        THQ* hq = programa.Controlador().HQ();
        ASSERT_NE(hq, nullptr);
        TPagina* pagina = hq->GetPaginaAtual();
        ASSERT_NE(pagina, nullptr);
        // Children that are not panels are counted before the layout is applied, so the total
        // afterwards must be this number plus four.
        const int outros = pagina->QuantidadeFilhos() - Quadros(pagina);

        principal.Acao(TAcao::acAplicaLeiaute)->trigger();
        EXPECT_EQ(Quadros(pagina), 4);
        EXPECT_EQ(pagina->QuantidadeFilhos(), outros + 4);
        EXPECT_EQ(pagina->GetFilho(0)->GetNome(), QStringLiteral("quadro")); // the panel it had is kept
        EXPECT_TRUE(principal.Acao(TAcao::acDesfazer)->isEnabled());

        principal.Acao(TAcao::acRedimensionaPagina)->trigger();
        EXPECT_EQ(pagina->GetLargura(), 200);
        EXPECT_EQ(pagina->GetAltura(), 200);

        principal.Acao(TAcao::acConfiguraPagina)->trigger();
        EXPECT_EQ(pagina->GetNome(), QStringLiteral("Capa %N"));
        EXPECT_EQ(pagina->GetMargemEsquerda(), 10);
        EXPECT_EQ(pagina->QuantidadeFilhos(), outros + 4); // the dialog's margin lines stay in the dialog
        EXPECT_EQ(interacao.Dialogos, 3);
        EXPECT_TRUE(interacao.Perguntas.empty()) << interacao.TextosPerguntas().join(u'|').toStdString();

        // Described while the book is still open, because the page pointer is not usable once this
        // program is gone.
        esperado = DescrevePagina(pagina);
        principal.Acao(TAcao::acSalvar)->trigger();
        EXPECT_FALSE(hq->GetModificado());
        EXPECT_TRUE(principal.close());
    }
    {
        TInteracaoPontaPaginas interacao;
        interacao.Escolha.ArquivoIni = pasta.Ini();
        interacao.Escolha.Nome = QStringLiteral("Aventuras");
        TProgramaEditor programa(pasta.Ini(), &interacao);
        programa.Principal().show();
        programa.Principal().Acao(TAcao::acAbrirHQ)->trigger();
        ASSERT_NE(programa.Controlador().HQ(), nullptr);
        EXPECT_EQ(DescrevePagina(programa.Controlador().HQ()->GetPaginaAtual()), esperado);
        EXPECT_TRUE(programa.Principal().close());
    }
}

} // namespace
