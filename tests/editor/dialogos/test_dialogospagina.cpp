/*
 * Drives the resize, layout chooser and page dialogs with real focus changes, key events and
 * button clicks, then checks the edit fields, the previews and the values handed back. The dialogs
 * follow a load, edit, store order: Inicializa comes first, then Prepara or CarregaPagina fills
 * the fields, and Conclui or GravaPagina writes the result out. Moving the focus is part of the
 * input, because leaving a field is what makes the page dialog take over its value. Message boxes
 * and the picture and colour pickers are replaced through the global GanchosDialogo hooks, which
 * are put back when a test ends so that later tests are unaffected.
 */
#include "editor/dialogos/TfrmEditaPagina.h"
#include "editor/dialogos/TfrmLeiautePagina.h"
#include "editor/dialogos/TfrmRecalcular.h"
#include "editor/leiautes/TDadosRedimensiona.h"
#include "kit/edicao/TLabeledFloatSpinEdit.h"
#include "kit/edicao/TLabeledNumericLeveledEdit.h"
#include "kit/imagens/TListImageBox.h"
#include "kit/imagens/TPreviaImagem.h"
#include "model/comum/Dialogos.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TQuadrinho.h"
#include "tests/support/ComponentesTeste.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Types into the widget that has the keyboard focus, as a user would.
void Digita(const QString& texto)
{
    // The focus is looked up again for each character because handling one may move it. The events
    // carry key code 0 and only text, which is enough for an edit field to insert the character.
    // An ASSERT failing here leaves this helper alone; the calling test goes on.
    for (QChar c : texto) {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        QKeyEvent aperta(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(foco, &aperta);
        QKeyEvent solta(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(foco, &solta);
    }
}

// Sends a real key code, unlike Digita, for keys that act by code and not by text, such as Down in
// a combo box or Return in a field.
void Tecla(Qt::Key tecla)
{
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    QTest::keyClick(foco, tecla);
}

// Shows the dialog, makes it the active window and puts the focus on `w`, its text selected.
void Foca(QWidget& janela, QWidget* w)
{
    // The window must be active before setFocus, since QApplication::focusWidget() gives null
    // while the application has no active window, and Digita and Tecla depend on it. Calling this
    // again on a visible dialog simply moves the focus, which is how the tests leave a field.
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    w->setFocus(Qt::TabFocusReason);
    // The widget with the focus is examined instead of `w`, because a compound field may pass the
    // focus to an inner line edit. Selecting everything makes the next typed character replace the
    // old value: typing 50 over 100 gives 50, not 10050.
    if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
        e->selectAll();
}

// Installs a hook for the test and puts the old one back.
template <class F> struct TGanchoTemporario {
    // A reference to the global hook itself, so the hook must outlive this object. Antigo is a
    // copy, taken in the initializer list before the constructor body overwrites the hook.
    F& Gancho;
    F Antigo;
    TGanchoTemporario(F& gancho, F novo) : Gancho(gancho), Antigo(gancho) { Gancho = std::move(novo); }
    // Runs on early returns and failed ASSERTs too. Declare the guard after the variables its
    // lambda captures by reference: it is then destroyed before them and the hook never holds
    // dangling references.
    ~TGanchoTemporario() { Gancho = Antigo; }
};

// --- resize dialog ---

TEST(Recalcular, TextosEOtimoEscondido)
{
    TfrmRecalcular d;
    d.Inicializa();
    EXPECT_EQ(d.GetTitulo(), QStringLiteral("Redimensionar Página"));
    EXPECT_EQ(d.chManterProporcao->text(), QStringLiteral("Manter Proporção"));
    // The ratio lock starts on. Tests that need independent sides click it off after Prepara.
    EXPECT_TRUE(d.chManterProporcao->isChecked());
    EXPECT_EQ(d.chRedimensionamentoOtimo->text(), QStringLiteral("&Redimensionamento Ótimo"));
    EXPECT_EQ(d.edLargura->EditLabel()->text(), QStringLiteral("Largura"));
    EXPECT_EQ(d.cbUnidadeMedida->count(), 3);
    EXPECT_EQ(d.cbUnidadeMedida->itemText(1), QStringLiteral("Centimetros"));
    d.SetRedimensionamentoOtimoVisivel(false);
    EXPECT_FALSE(d.RedimensionamentoOtimoVisivel());
}

TEST(Recalcular, MetadeDaLarguraEmPorcentagemComProporcao)
{
    TfrmRecalcular d;
    d.Inicializa();
    d.Largura = 400;
    d.Altura = 400;
    d.DPI = 48;
    d.Unidade = 0;
    // Copies the public size, DPI and unit into the edit fields, so those must be set beforehand.
    // Here 400 becomes the 100% reference for the percentages.
    d.Prepara();
    EXPECT_EQ(d.edPorcentagemLargura->Valor(), 100);
    Foca(d, d.edPorcentagemLargura);
    Digita(QStringLiteral("50"));
    // 50% of 400 is 200, and the lock carries the change to the height and its percentage. One
    // typed value therefore updates the three other fields.
    EXPECT_EQ(d.edLargura->Valor(), 200);
    EXPECT_EQ(d.edAltura->Valor(), 200);
    EXPECT_EQ(d.edPorcentagemAltura->Valor(), 50);
    d.btOk->click();
    EXPECT_EQ(d.result(), mrOk);
    // Until this call the public values still hold the input. What it writes back depends on how
    // the dialog was closed, as the cancel test shows.
    d.Conclui();
    EXPECT_EQ(d.Largura, 200);
    EXPECT_EQ(d.Altura, 200);
    EXPECT_EQ(d.LarguraPixels(), 200);
}

TEST(Recalcular, SemProporcaoSoALarguraMuda)
{
    TfrmRecalcular d;
    d.Inicializa();
    d.Largura = 400;
    d.Altura = 300;
    d.Prepara();
    d.chManterProporcao->click();
    Foca(d, d.edLargura);
    Digita(QStringLiteral("300"));
    // With the lock on, the height would have followed to 225 (75% of 300). The typed width
    // happens to equal the height, so the untouched 100% below confirms that the height was left
    // alone.
    EXPECT_EQ(d.edAltura->Valor(), 300);
    EXPECT_EQ(d.edPorcentagemAltura->Valor(), 100);
    EXPECT_EQ(d.edPorcentagemLargura->Valor(), 75);
}

TEST(Recalcular, CancelarMantemTamanhoMasLeDPIEUnidade)
{
    TfrmRecalcular d;
    d.Inicializa();
    d.Largura = 21;
    d.Altura = 29.7L;
    d.DPI = 48;
    d.Unidade = 1;
    d.Prepara();
    EXPECT_EQ(d.edLargura->TamanhoDecimal(), 2);
    Foca(d, d.edDPI);
    Digita(QStringLiteral("96"));
    Foca(d, d.edPorcentagemLargura);
    Digita(QStringLiteral("50"));
    EXPECT_EQ(d.edLargura->Valor(), 10); // whole centimetres from a percentage
    d.btCancela->click();
    d.Conclui();
    // Cancelling drops the 10 shown in the field and keeps the original 21, while the DPI typed
    // before it is still read back.
    EXPECT_EQ(d.Largura, 21);
    EXPECT_EQ(d.DPI, 96);
    EXPECT_EQ(d.Unidade, 1);
}

TEST(Recalcular, TrocarUnidadeDescartaLarguraDigitada)
{
    TfrmRecalcular d;
    d.Inicializa();
    d.Largura = 400;
    d.Altura = 200;
    d.DPI = 96;
    d.Unidade = 0;
    d.Prepara();
    // Unlocks the ratio so that typing a width cannot change the height, which is checked after
    // the unit switch.
    d.chManterProporcao->click();
    Foca(d, d.edLargura);
    Digita(QStringLiteral("123"));
    Foca(d, d.cbUnidadeMedida);
    Tecla(Qt::Key_Down); // Centimetros
    ASSERT_EQ(d.cbUnidadeMedida->currentIndex(), 1);
    EXPECT_EQ(d.edLargura->TamanhoDecimal(), 2);
    // Converted from the prepared 400 pixels: 400 / 96 * 2.54 = 10.58 cm. The typed 123 would have
    // given 3.25. The height goes the same way, 200 pixels to 5.29 cm.
    EXPECT_NEAR(double(d.edLargura->Valor()), 10.58, 1e-9);
    EXPECT_NEAR(double(d.edAltura->Valor()), 5.29, 1e-9);
}

// OK on a size no page can have tells the limit and keeps the dialog open on the size typed; a size
// that fits closes it.
struct CasoLimiteRecalcular {
    int Unidade;
    int DPI;
    // Text as typed into the width field, in the case's unit. The page starts square with the
    // ratio locked, so the height takes the same value.
    const char* Largura;
    bool Cabe;
};

class RecalcularLimite : public ::testing::TestWithParam<CasoLimiteRecalcular> { };

TEST_P(RecalcularLimite, OkAlemDoLimiteAvisaENaoFecha)
{
    const CasoLimiteRecalcular& c = GetParam();
    QStringList mensagens;
    // The lambda is wrapped in the hook's exact std::function type because F is deduced from both
    // constructor arguments, and a bare lambda would make the deduction conflict. Answering mrOk
    // at once keeps a modal box from blocking the test.
    TGanchoTemporario gancho(GanchosDialogo().MostraDialogoBotoes,
        std::function<int(const QString&, const QString&, TMsgDlgType, TMsgDlgButtons, const QStringList&)>(
            [&](const QString&, const QString& texto, TMsgDlgType, TMsgDlgButtons, const QStringList&) {
                mensagens << texto;
                return int(mrOk);
            }));
    TfrmRecalcular d;
    d.Inicializa();
    d.Largura = 400;
    d.Altura = 400;
    d.DPI = c.DPI;
    d.Unidade = c.Unidade;
    d.Prepara();
    Foca(d, d.edLargura);
    Digita(QString::fromLatin1(c.Largura));
    // Takes the focus off the width field, so the typed value has gone through the leaving step
    // before OK is pressed.
    Foca(d, d.edAltura);
    QTest::mouseClick(d.btOk, Qt::LeftButton);
    if (c.Cabe) {
        EXPECT_TRUE(mensagens.isEmpty());
        EXPECT_EQ(d.result(), mrOk);
        EXPECT_FALSE(d.isVisible());
        return;
    }
    // Comparing the whole list demands exactly one message across leaving the field and pressing
    // OK, so a second warning would fail the test too.
    EXPECT_EQ(mensagens, QStringList {TextoPaginaGrandeDemais()});
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.Largura, 400);
    EXPECT_EQ(d.Altura, 400);
}

// The centimetre case shows that the limit is judged after conversion with the DPI: 100 / 2.54 *
// 300 is about 11811 pixels a side, between the accepted 10000 and the refused 12000.
INSTANTIATE_TEST_SUITE_P(Recalcular, RecalcularLimite,
    ::testing::Values(CasoLimiteRecalcular {Pixels, 48, "20000", false}, CasoLimiteRecalcular {Pixels, 48, "12000", false},
        CasoLimiteRecalcular {Centimetros, 300, "100", false}, CasoLimiteRecalcular {Pixels, 48, "10000", true}));

// The page dialog refuses the size the same way and leaves the page's size as it was.
TEST(EditaPagina, TamanhoAlemDoLimiteRecusadoComMensagem)
{
    QStringList mensagens;
    TGanchoTemporario gancho(GanchosDialogo().MostraDialogoBotoes,
        std::function<int(const QString&, const QString&, TMsgDlgType, TMsgDlgButtons, const QStringList&)>(
            [&](const QString&, const QString& texto, TMsgDlgType, TMsgDlgButtons, const QStringList&) {
                mensagens << texto;
                return int(mrOk);
            }));
    TfrmEditaPagina d;
    d.Inicializa();
    TPagina pagina;
    d.CarregaPagina(pagina);
    d.pgPagina->setCurrentIndex(1);
    Foca(d, d.edLargura);
    Digita(QStringLiteral("20000"));
    Foca(d, d.edAltura);
    Digita(QStringLiteral("20000"));
    Foca(d, d.edDPI);
    // A width of 20000 alone is accepted, because the height is still 400; the message comes when
    // the height is left at 20000 as well. The limit therefore depends on both sides together.
    EXPECT_EQ(mensagens, QStringList {TextoPaginaGrandeDemais()});
    EXPECT_EQ(d.edLargura->Valor(), 20000);
    // Here the refused field falls back to its last accepted value, whereas the resize dialog
    // keeps the typed size on screen. The width accepted earlier stays and is saved.
    EXPECT_EQ(d.edAltura->Valor(), 400);
    d.GravaPagina(pagina);
    EXPECT_EQ(pagina.GetLargura(), 20000);
    EXPECT_EQ(pagina.GetAltura(), 400);
}

// --- layout chooser ---

TEST(LeiautePagina, AbreNoLeiaute11ComAsMiniaturas)
{
    TfrmLeiautePagina d;
    d.Inicializa();
    EXPECT_EQ(d.GetTitulo(), QStringLiteral("Seleção de Leiaute da Página"));
    EXPECT_EQ(d.libLeiautes->count(), 33);
    EXPECT_EQ(d.libLeiautes->TamanhoImagem(), 68);
    EXPECT_EQ(d.libLeiautes->item(0)->text(), QStringLiteral("Leiaute Padrão 1"));
    EXPECT_FALSE(d.edDPI->isEnabled());
    TPagina pagina;
    // With no previous layout given, the chooser starts on row 10, the eleventh entry when
    // counting from one.
    d.Prepara(pagina, nullptr);
    EXPECT_EQ(d.libLeiautes->currentRow(), 10);
    EXPECT_EQ(d.edTamanhoMargem->Valor(), 10);
    EXPECT_EQ(d.edLarguraBorda->Valor(), 1);
    EXPECT_EQ(d.edDPI->Valor(), 48);
    // The preview shows the layout on the dialog's own page.
    int quadros = 0;
    // The page may hold children of other kinds, so the cast picks out the frames; each match adds
    // 1 to the sum.
    for (int i = 0; i < d.PaginaPrevia().QuantidadeFilhos(); ++i)
        quadros += dynamic_cast<const TQuadrinho*>(d.PaginaPrevia().GetFilho(i)) != nullptr;
    EXPECT_EQ(quadros, 6);
    EXPECT_FALSE(d.prPrevia->Imagem().isNull());
    EXPECT_EQ(pagina.QuantidadeFilhos(), 0); // the chooser never touches the page
}

TEST(LeiautePagina, ReabreNoUltimoComMargemEBorda)
{
    TfrmLeiautePagina d;
    d.Inicializa();
    TPagina pagina;
    // Works on a clone so that the changed margin and border do not alter the list's own entry.
    // Prepara must still recognise it as entry 13 and take its two values instead of adding a row.
    auto ultimo = d.Lista().Leiaute(13)->Clona();
    ultimo->Margem = 12;
    ultimo->EspessuraBorda = 3;
    d.Prepara(pagina, ultimo.get());
    EXPECT_EQ(d.libLeiautes->currentRow(), 13);
    EXPECT_EQ(d.edTamanhoMargem->Valor(), 12);
    EXPECT_EQ(d.edLarguraBorda->Valor(), 3);
    EXPECT_EQ(d.libLeiautes->count(), 33);
    // One from outside the list joins it.
    auto proprio = d.Lista().Leiaute(2)->Clona();
    // A different name and a cleared Padrao flag make this clone foreign to the built-in list, so
    // it is appended as row 33, the last of 34.
    proprio->Nome = QStringLiteral("Meu leiaute");
    proprio->Padrao = false;
    d.Prepara(pagina, proprio.get());
    EXPECT_EQ(d.libLeiautes->count(), 34);
    EXPECT_EQ(d.libLeiautes->currentRow(), 33);
    EXPECT_EQ(d.LeiauteSelecionado()->Quadros.size(), 3u);
    d.Prepara(pagina, proprio.get()); // offered again: not added twice
    EXPECT_EQ(d.libLeiautes->count(), 34);
    EXPECT_EQ(d.libLeiautes->currentRow(), 33);
}

TEST(LeiautePagina, MargemNaUnidadeDaPaginaEOk)
{
    TfrmLeiautePagina d;
    d.Inicializa();
    TPagina pagina;
    pagina.SetDPI(96);
    pagina.SetUnidade(1);
    d.Prepara(pagina, nullptr);
    EXPECT_EQ(d.cbUnidadeMedida->currentIndex(), 1);
    // The margin of 10 is in pixels and shown in the page's unit: 10 / 96 * 2.54 = 0.26 cm.
    EXPECT_NEAR(double(d.edTamanhoMargem->Valor()), 0.26, 1e-9);
    Foca(d, d.edTamanhoMargem);
    Digita(QStringLiteral("0,50"));
    Tecla(Qt::Key_Return); // Enter applies the gap: 0.5 cm at 96 DPI
    // Margem() is in pixels: 0.5 / 2.54 * 96 = 18.9, rounded to 19.
    EXPECT_EQ(d.Margem(), 19);
    Foca(d, d.edLarguraBorda);
    Digita(QStringLiteral("4"));
    // Another layout is chosen after the margin and border were typed, to prove that both values
    // carry over to whichever layout is selected at OK.
    d.libLeiautes->setCurrentRow(0);
    d.btOk->click();
    EXPECT_EQ(d.result(), mrOk);
    EXPECT_EQ(d.LeiauteSelecionado()->Margem, 19);
    EXPECT_EQ(d.LeiauteSelecionado()->EspessuraBorda, 4);
}

// --- page dialog ---

TEST(EditaPagina, OkSemMudancasNaoMexeNaPagina)
{
    TfrmEditaPagina d;
    d.Inicializa();
    TPagina pagina;
    pagina.SetDPI(96);
    pagina.SetUnidade(1);
    pagina.SetMargemInferiorUnidade(1.5L);
    pagina.SetNome(QStringLiteral("Capa %N"));
    pagina.AdicionaQuadrinho();
    // A snapshot of the whole serialized page, so any drift is caught. The 1.5 cm margin is about
    // 56.7 pixels at 96 DPI, a value that careless rounding on the way through the dialog would
    // change.
    const QByteArray antes = SalvaComponente(pagina);
    d.CarregaPagina(pagina);
    EXPECT_EQ(d.edNomePagina->text(), QStringLiteral("Capa %N"));
    d.GravaPagina(pagina);
    EXPECT_EQ(SalvaComponente(pagina), antes);
    // The margin frame lines live in the dialog's copy only.
    EXPECT_EQ(pagina.QuantidadeFilhos(), 1);
    EXPECT_EQ(d.Molde().QuantidadeFilhos(), 4);
}

TEST(EditaPagina, CentimetrosMostramTudoComDuasCasas)
{
    TfrmEditaPagina d;
    d.Inicializa();
    TPagina pagina;
    pagina.SetDPI(96);
    pagina.SetMargemInferior(48);
    pagina.SetMargemEsquerda(96);
    d.CarregaPagina(pagina);
    EXPECT_EQ(d.edLargura->TamanhoDecimal(), 0);
    Foca(d, d.cbUnidadeMedida);
    // One step down from pixels, the default unit, to centimetres.
    Tecla(Qt::Key_Down);
    ASSERT_EQ(d.cbUnidadeMedida->currentIndex(), 1);
    for (TLabeledFloatSpinEdit* e : {d.edLargura, d.edAltura, d.edMargemEsquerda, d.edMargemDireita,
             d.edMargemSuperior, d.edMargemInferior})
        EXPECT_EQ(e->TamanhoDecimal(), 2) << e->objectName().toStdString();
    EXPECT_EQ(d.edLargura->Edit()->text(), QStringLiteral("10,58"));
    // 48 pixels at 96 DPI is half an inch, 1.27 cm; the left margin of 96 pixels is a full inch,
    // 2.54 cm. The text is compared, not the number, to pin the comma and the two decimals.
    EXPECT_EQ(d.edMargemInferior->Edit()->text(), QStringLiteral("1,27"));
    EXPECT_EQ(d.edMargemEsquerda->Edit()->text(), QStringLiteral("2,54"));
    d.GravaPagina(pagina);
    EXPECT_EQ(pagina.GetUnidade(), 1);
    // Rounding to two decimals must not shrink the page: 10.58 cm alone would be 399.87 pixels,
    // yet 400 has to come back.
    EXPECT_EQ(pagina.GetLargura(), 400);
    EXPECT_EQ(pagina.GetMargemInferior(), 48);
}

TEST(EditaPagina, SairSemMudarNaoRedesenhaAPrevia)
{
    TfrmEditaPagina d;
    d.Inicializa();
    TPagina pagina;
    d.CarregaPagina(pagina);
    Foca(d, d.edLargura);
    // Read after the dialog is shown and focused, so previews drawn while opening do not count
    // towards the difference.
    const int antes = d.Previas();
    Foca(d, d.edAltura); // left unchanged
    EXPECT_EQ(d.Previas(), antes);
    Digita(QStringLiteral("300"));
    Foca(d, d.edLargura); // left changed: written to the copy and previewed
    EXPECT_EQ(d.Previas(), antes + 1);
    EXPECT_EQ(d.Molde().GetAltura(), 300);
    EXPECT_EQ(pagina.GetAltura(), 400); // nothing reaches the page before GravaPagina
}

TEST(EditaPagina, EncolherAbaixoDasMargensAindaFicaValido)
{
    TfrmEditaPagina d;
    d.Inicializa();
    TPagina pagina;
    // Together the margins take 300 pixels, which fits the default width of 400 but not the 200
    // typed below.
    pagina.SetMargemEsquerda(150);
    pagina.SetMargemDireita(150);
    d.CarregaPagina(pagina);
    d.pgPagina->setCurrentIndex(1);
    Foca(d, d.edLargura);
    Digita(QStringLiteral("200"));
    Foca(d, d.edAltura);
    d.GravaPagina(pagina);
    EXPECT_EQ(pagina.GetLargura(), 200);
    // The right margin is applied first and keeps its 150; the left one is held to what is left.
    EXPECT_EQ(pagina.GetMargemDireita(), 150);
    // 200 - 150 leaves 50 for the left margin, so the usable width ends at zero and not below.
    EXPECT_EQ(pagina.GetMargemEsquerda(), 50);
    EXPECT_GE(pagina.LarguraUtil(), 0);
}

// The DPI and width as typed, followed by the values expected on the page after saving.
struct CasoMinimo {
    const char* Dpi;
    const char* Largura;
    int DpiFinal, LarguraFinal;
};

class EditaPaginaMinimos : public ::testing::TestWithParam<CasoMinimo> { };

TEST_P(EditaPaginaMinimos, DPIEPaginaNuncaZero)
{
    TfrmEditaPagina d;
    d.Inicializa();
    TPagina pagina;
    d.CarregaPagina(pagina);
    Foca(d, d.edDPI);
    Digita(QString::fromLatin1(GetParam().Dpi));
    Foca(d, d.edLargura);
    Digita(QString::fromLatin1(GetParam().Largura));
    Foca(d, d.edAltura);
    d.GravaPagina(pagina);
    EXPECT_EQ(pagina.GetDPI(), GetParam().DpiFinal);
    EXPECT_EQ(pagina.GetLargura(), GetParam().LarguraFinal);
}

// Zero is raised to 1 in either field without disturbing the other. The last case also shows that
// a DPI of 1 does not rescale a width given in pixels.
INSTANTIATE_TEST_SUITE_P(EditaPagina, EditaPaginaMinimos,
    ::testing::Values(CasoMinimo {"0", "0", 1, 1}, CasoMinimo {"72", "0", 72, 1}, CasoMinimo {"0", "250", 1, 250}));

TEST(EditaPagina, BotoesDeProporcaoSeguemAImagemDeFundo)
{
    TfrmEditaPagina d;
    d.Inicializa();
    TPagina pagina;
    pagina.SetPastaPadrao(QString()); // a new book without a folder yet
    d.AdicionaImagensFila(QStringLiteral("/fotos/novas/fundo.jpg"));
    d.CarregaPagina(pagina);
    EXPECT_EQ(d.cbManterProporcao->currentIndex(), 1);
    EXPECT_FALSE(d.btTamanhoReal->isEnabled());
    EXPECT_FALSE(d.btPelaAltura->isEnabled());
    int chamadas = 0;
    // Stands in for the picture picker: it returns a file name with an empty folder, and true for
    // a confirmed choice.
    TGanchoTemporario gancho(GanchosDialogo().SelecionaImagem,
        std::function<bool(const QString&, QString&, QString&)>(
            [&](const QString& pastaLivro, QString& arquivo, QString& pasta) {
                ++chamadas;
                EXPECT_TRUE(pastaLivro.isEmpty());
                arquivo = QStringLiteral("fundo.jpg");
                pasta.clear();
                return true;
            }));
    d.btTrocar->click();
    EXPECT_EQ(chamadas, 1);
    EXPECT_TRUE(d.btTamanhoReal->isEnabled());
    // The queued picture gives the copy its folder, so the preview finds it; the page keeps none.
    EXPECT_EQ(d.Molde().GetPastaPadrao(), QStringLiteral("/fotos/novas"));
    d.btLimpar->click();
    EXPECT_FALSE(d.btTamanhoReal->isEnabled());
    // Index 0 enables the button even without a background picture; at index 1 it needs one. That
    // is why clearing the picture disabled it just before.
    d.cbManterProporcao->setCurrentIndex(0);
    EXPECT_TRUE(d.btTamanhoReal->isEnabled());
    // Picks the picture again, since btLimpar removed it and the saved page is expected to have
    // one.
    d.btTrocar->click();
    d.GravaPagina(pagina);
    EXPECT_EQ(pagina.GetImagemFundo(), QStringLiteral("fundo.jpg"));
    EXPECT_TRUE(pagina.GetPastaPadrao().isEmpty());
}

// The template page of a book being created: the pictures are only queued, and the picker must be given
// them (its folder does not exist yet); the chosen name is stored as a book picture.
TEST(EditaPagina, TrocaOfereceAsImagensDaFilaAoSeletor)
{
    TfrmEditaPagina d;
    d.Inicializa();
    TPagina pagina;
    pagina.SetPastaPadrao(QStringLiteral("/livros/Nova/Imagens"));
    d.AdicionaImagensFila(QStringLiteral("/fotos/capa.jpg"));
    d.AdicionaImagensFila(QStringLiteral("/fotos/fundo.bmp"));
    d.CarregaPagina(pagina);
    QStringList filaVista;
    QString pastaVista;
    int semFila = 0;
    // Counts calls to the picker that knows nothing of the queue. With both hooks installed, the
    // one taking the queue must be used and this count must stay 0.
    TGanchoTemporario simples(GanchosDialogo().SelecionaImagem,
        std::function<bool(const QString&, QString&, QString&)>([&](const QString&, QString&, QString&) {
            ++semFila;
            return false;
        }));
    TGanchoTemporario comFila(GanchosDialogo().SelecionaImagemFila,
        std::function<bool(const QString&, const QStringList&, QString&, QString&)>(
            [&](const QString& pastaLivro, const QStringList& fila, QString& arquivo, QString& pasta) {
                pastaVista = pastaLivro;
                filaVista = fila;
                arquivo = QStringLiteral("fundo.bmp");
                pasta.clear();
                return true;
            }));
    d.btTrocar->click();
    EXPECT_EQ(semFila, 0);
    EXPECT_EQ(pastaVista, QStringLiteral("/livros/Nova/Imagens"));
    // The queue arrives with full paths and in the order the pictures were added.
    EXPECT_EQ(filaVista, (QStringList {QStringLiteral("/fotos/capa.jpg"), QStringLiteral("/fotos/fundo.bmp")}));
    d.GravaPagina(pagina);
    EXPECT_EQ(pagina.GetImagemFundo(), QStringLiteral("fundo.bmp"));
    EXPECT_TRUE(pagina.GetPastaImagemFundo().isEmpty());
    EXPECT_EQ(pagina.GetPastaPadrao(), QStringLiteral("/livros/Nova/Imagens"));
}

TEST(EditaPagina, TamanhoRealA4EOrientacao)
{
    TfrmEditaPagina d;
    d.Inicializa();
    TPagina pagina;
    d.CarregaPagina(pagina);
    d.pgPagina->setCurrentIndex(2);
    d.rbPaisagem->click();
    // isVisibleTo asks whether the picture would show if its group box did. The dialog is never
    // shown in this test, so isVisible() would be false for both pictures.
    EXPECT_TRUE(d.ImPaisagem->isVisibleTo(d.gbOrientacao));
    EXPECT_FALSE(d.ImRetrato->isVisibleTo(d.gbOrientacao));
    // Must come before the click: without a background picture btTamanhoReal is enabled at index
    // 0, and click() on a disabled button does nothing.
    d.cbManterProporcao->setCurrentIndex(0);
    d.btTamanhoReal->click();
    d.GravaPagina(pagina);
    EXPECT_EQ(pagina.GetUnidade(), 1);
    EXPECT_EQ(pagina.GetOrientacao(), 1);
    // Real size without a picture gives A4 in centimetres, with the sides swapped for landscape:
    // 29.7 wide by 21 high. The page also changes from pixels to that unit.
    EXPECT_NEAR(double(pagina.GetLarguraUnidade()), 29.7, 0.01);
    EXPECT_NEAR(double(pagina.GetAlturaUnidade()), 21.0, 0.01);
}

TEST(EditaPagina, CorDeFundoPeloGanchoECancelarMantem)
{
    TfrmEditaPagina d;
    d.Inicializa();
    TPagina pagina;
    d.CarregaPagina(pagina);
    // One scripted answer for each trigger below, where nullopt plays a cancelled picker. Add an
    // answer with every further trigger, because front() on an empty deque is undefined.
    std::deque<std::optional<TColor>> respostas {TColor(0x00FF00), std::nullopt};
    TGanchoTemporario gancho(GanchosDialogo().EscolheCor, std::function<bool(TColor&)>([&](TColor& cor) {
        auto r = respostas.front();
        respostas.pop_front();
        if (!r)
            return false;
        cor = *r;
        return true;
    }));
    d.acCorFundo->trigger();
    d.acCorFundo->trigger(); // cancelled: the colour stays
    d.GravaPagina(pagina);
    EXPECT_EQ(pagina.GetCor(), TColor(0x00FF00));
}

TEST(EditaPagina, AbreSempreNaPrimeiraAba)
{
    TfrmEditaPagina d;
    d.Inicializa();
    EXPECT_EQ(d.GetTitulo(), QStringLiteral("Editar Página"));
    EXPECT_EQ(d.pgPagina->tabText(1), QStringLiteral("&Dimensões"));
    // Moves away from the first tab before showing, so index 0 afterwards proves that showing
    // resets it. The second round repeats this for a dialog that was hidden and reopened.
    d.pgPagina->setCurrentIndex(2);
    d.show();
    EXPECT_EQ(d.pgPagina->currentIndex(), 0);
    d.hide();
    d.pgPagina->setCurrentIndex(1);
    d.show();
    EXPECT_EQ(d.pgPagina->currentIndex(), 0);
}

} // namespace
