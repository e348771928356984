/*
 * Drives two small dialogs directly, without a modal loop. The shape chooser is filled by Prepara
 * and read back by LeValor, and the results are compared with a list built apart from it through
 * PreencheFormatosBalao. The about box is checked for its texts, its link and its Ok button. In
 * each dialog test Inicializa comes first, since the widgets are read right after it.
 */
#include "editor/ferramentas/TfrmSelecionaPoligono.h"
#include "editor/ferramentas/TfrmSobre.h"
#include "editor/formas/FormasBalao.h"
#include "kit/imagens/TListImageBox.h"
#include "model/comum/Dialogos.h"
#include "model/comum/Textos.h"
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Fills a throwaway list box and keeps just the value strings, one per entry in row order, so that
// a row of the dialog's list can index them.
QStringList Valores(bool quadrinho)
{
    TListImageBox lista;
    QStringList v;
    PreencheFormatosBalao(lista, quadrinho, v);
    return v;
}
} // namespace

TEST(SelecionaPoligono, TitulosListasEFormatoAtual)
{
    // One form serves both passes, so the balloon pass also shows that Prepara replaces the titles
    // and entries of the panel pass.
    TfrmSelecionaPoligono f;
    f.Inicializa();
    for (bool quadrinho : {true, false}) {
        SCOPED_TRACE(quadrinho);
        const QStringList valores = Valores(quadrinho);
        // Guards the index 1 used next: a shorter list stops the test here instead of being read
        // past its end.
        ASSERT_GE(valores.size(), 2);
        const int atual = valores[1].toInt();
        f.Prepara(quadrinho, atual);
        EXPECT_EQ(f.GetTitulo(), quadrinho ? QStringLiteral("Selecione o formato do quadrinho")
                                           : QStringLiteral("Selecione o formato do balão"));
        EXPECT_EQ(f.FQuadrinho, quadrinho);
        EXPECT_EQ(f.FValores, valores);
        EXPECT_EQ(f.lstFormatoBalao->count(), valores.size());
        EXPECT_EQ(f.lstFormatoBalao->currentRow(), 1);
        // Confirmed as is: the current shape.
        f.LeValor();
        EXPECT_EQ(f.FValor, atual);
        // Another entry chosen.
        f.lstFormatoBalao->setCurrentRow(int(valores.size()) - 1);
        f.LeValor();
        // Row and value differ here, 8 at row 6 for panels and 7 at row 9 for balloons, so
        // returning the row number would fail.
        EXPECT_EQ(f.FValor, valores.last().toInt());
    }
    // Panels offer fewer shapes than balloons (those a panel cannot have are left out).
    EXPECT_LT(Valores(true).size(), Valores(false).size());
}

TEST(SelecionaPoligono, SemEntradaSelecionadaMantemOFormato)
{
    TfrmSelecionaPoligono f;
    f.Inicializa();
    f.Prepara(false, 9999); // not listed
    EXPECT_EQ(f.lstFormatoBalao->currentRow(), -1);
    // With no current row, LeValor leaves FValor as it was, so confirming the dialog does not
    // replace a shape it cannot list.
    f.LeValor();
    EXPECT_EQ(f.FValor, 9999);
    // Emptied again on the next use: the lists never pile up.
    f.Prepara(false, 1);
    f.Prepara(false, 1);
    EXPECT_EQ(f.lstFormatoBalao->count(), Valores(false).size());
}

TEST(Sobre, TextosEEndereco)
{
    TfrmSobre f;
    f.Inicializa();
    EXPECT_EQ(f.GetTitulo(), QStringLiteral("Sobre..."));
    EXPECT_EQ(f.lbTituloSobre->text(), QStringLiteral("O Construtor Digital de Quadrinhos"));
    EXPECT_EQ(f.lbLinha1->text(), QStringLiteral("Versão 2.3 - Março/2008"));
    EXPECT_EQ(f.lbLinha4->text(), QString());
    EXPECT_EQ(f.lbLinha5->text(), QString());
    EXPECT_EQ(f.lbLinha6->text(), QStringLiteral("Qualquer sugestão ou crítica, mande-nos um e-mail."));
    EXPECT_EQ(f.lbVisiteNos->text(), QStringLiteral("Visite a página do Vinhetarium:"));
    EXPECT_TRUE(f.lbPaginaVinhetarium->font().underline());
    // Without a real web page the invitation and the link stay hidden: no address that leads nowhere.
    EXPECT_EQ(f.lbPaginaVinhetarium->text(), Textos::SobreEndereco);
    // The form has not been shown yet, so isVisible would be false in any case; isVisibleTo tells
    // whether the label would appear along with the form.
    EXPECT_EQ(f.lbVisiteNos->isVisibleTo(&f), !Textos::SobreEndereco.isEmpty());
    EXPECT_EQ(f.lbPaginaVinhetarium->isVisibleTo(&f), !Textos::SobreEndereco.isEmpty());
    EXPECT_FALSE(f.imVinhetarium->pixmap().isNull());
    EXPECT_EQ(f.btOk->text(), QStringLiteral("&Ok"));
    EXPECT_TRUE(f.btOk->isDefault());

    QString aberto;
    auto anterior = GanchosDialogo().AbreDocumento;
    // Records the address instead of opening it. The lambda refers to a local variable, so the
    // earlier hook has to be back before the test ends.
    GanchosDialogo().AbreDocumento = [&](const QString& d) { aberto = d; };
    QTest::mouseClick(f.lbPaginaVinhetarium, Qt::LeftButton);
    GanchosDialogo().AbreDocumento = anterior;
    EXPECT_EQ(aberto, f.lbPaginaVinhetarium->text());

    // Shown first, so that the final check sees Ok close a window that was really open.
    f.show();
    QTest::mouseClick(f.btOk, Qt::LeftButton);
    EXPECT_EQ(f.result(), int(mrOk));
    EXPECT_FALSE(f.isVisible());
}
