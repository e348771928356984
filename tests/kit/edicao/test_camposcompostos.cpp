/*
 * Checks the stepping arithmetic first as plain functions fed from tables, then the composite
 * edits as real widgets. An arrow click, a bracket key or a direct call moves the value, and the
 * tests read the result back through Valor and the text of the inner edit. The integer and decimal
 * edits treat range and sign differently, so each has its own cases. The later tests cover what
 * the outer widget passes to its parts: font, enabled state, read-only state and geometry. The
 * last one needs a real layout, because it measures the width the edit is given.
 */
#include "kit/aparencia/Aparencia.h"
#include "kit/edicao/RegrasPasso.h"
#include "kit/edicao/TBotaoGiro.h"
#include "kit/edicao/TBoundedEditButton.h"
#include "kit/edicao/TFloatLeveledEdit.h"
#include "kit/edicao/TLabeledFloatSpinEdit.h"
#include "kit/edicao/TLabeledNumericLeveledEdit.h"
#include "kit/edicao/TNumericLeveledEdit.h"
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(PassoInteiro, Tabela)
{
    constexpr int32_t maximo = std::numeric_limits<int32_t>::max();
    constexpr int32_t minimo = std::numeric_limits<int32_t>::min();
    // Order matters in the range cases: the step is taken first and the result is then held to the
    // limits, so 3 - 5 = -2 becomes 0. With intervalo false the limits are ignored even when they
    // are filled in, and the same step gives -2.
    const struct {
        int32_t valor, incremento;
        bool sobe, intervalo;
        int32_t min, max, esperado;
    } casos[] = {
        {10, 1, true, true, 0, 10, 10},
        {10, 1, false, true, 0, 10, 9},
        {3, 5, false, true, 0, 10, 0},
        {3, 5, false, false, 0, 10, -2}, // the range is off
        {0, 1, false, false, 0, 0, -1},
        {maximo, 1, true, false, 0, 0, maximo}, // saturates instead of wrapping
        {minimo, 1, false, false, 0, 0, minimo},
    };
    for (const auto& c : casos)
        EXPECT_EQ(PassoInteiro(c.valor, c.incremento, c.sobe, c.intervalo, c.min, c.max), c.esperado)
            << c.valor << " " << c.incremento;
}

TEST(PassoDecimal, Tabela)
{
    // The values are halves and whole numbers, which binary floating point holds exactly, so
    // EXPECT_EQ can compare them without a tolerance. With the range on, 9.5 + 1 = 10.5 is held to
    // 10 and 0.5 - 1 = -0.5 to 0.
    const struct {
        long double valor, incremento;
        bool sobe, intervalo;
        long double min, max;
        bool sinal;
        long double esperado;
    } casos[] = {
        {0.5L, 1, false, false, 0, 0, false, 0},   // no sign: a negative step stops at 0
        {0.5L, 1, false, false, 0, 0, true, -0.5L},
        {9.5L, 1, true, true, 0, 10, true, 10},
        {0.5L, 1, false, true, 0, 10, true, 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(PassoDecimal(c.valor, c.incremento, c.sobe, c.intervalo, c.min, c.max, c.sinal), c.esperado);
}

TEST(GiroInteiro, SetasComIntervalo)
{
    TNumericLeveledEdit e;
    EXPECT_TRUE(e.Sinal());
    e.SetUtilizarIntervalo(true);
    e.SetValorMaximo(10);
    e.SetValor(10);
    QSignalSpy cima(&e, &TCustomSpinEdit::OnUpClick);
    // At the maximum the click still emits OnUpClick although the value stays at 10: the signal
    // reports the click, not a change.
    e.BotaoGiro()->BotaoCima()->click();
    EXPECT_EQ(e.Valor(), 10);
    EXPECT_EQ(cima.count(), 1);
    e.BotaoGiro()->BotaoBaixo()->click();
    EXPECT_EQ(e.Valor(), 9);
}

TEST(GiroInteiro, LimitesEscritosAjustamOValor)
{
    TNumericLeveledEdit e;
    e.SetUtilizarIntervalo(true);
    e.SetValorMaximo(100);
    e.SetValor(3);
    // Writing an integer limit corrects the current value at once: 3 rises to 5. The maximum
    // written next is below that minimum, and the value follows the limit written last, ending at
    // 2.
    e.SetValorMinimo(5);
    EXPECT_EQ(e.Valor(), 5);
    e.SetValorMaximo(2);
    EXPECT_EQ(e.Valor(), 2);
}

TEST(GiroInteiro, SemSinalODecrementoEsvazia)
{
    TNumericLeveledEdit e;
    e.SetSinal(false);
    e.SetValor(0);
    // Stepping down from 0 gives -1, which cannot be shown without a sign, so the text is emptied
    // instead of staying at "0". Valor reads the empty text as 0, so only the text tells the two
    // states apart.
    e.Decrementa();
    EXPECT_EQ(e.Text(), QString());
    EXPECT_EQ(e.Valor(), 0);
}

TEST(GiroInteiro, DesligarOSinalLevaUmNegativoAZero)
{
    const struct {
        int32_t valor, esperado;
        const char* texto;
    } casos[] = {{-5, 0, "0"}, {-1, 0, "0"}, {0, 0, "0"}, {7, 7, "7"}};
    for (const auto& c : casos) {
        TNumericLeveledEdit e;
        e.SetValor(c.valor);
        // A negative goes to 0 here and does not lose just its minus: -5 becomes 0, not 5. Zero
        // and positive values are left as they were.
        e.SetSinal(false);
        EXPECT_EQ(e.Valor(), c.esperado) << c.valor;
        EXPECT_EQ(e.Text(), QString::fromLatin1(c.texto)) << c.valor;
    }
}

TEST(GiroInteiro, SetasRepetemEnquantoSeguradas)
{
    TNumericLeveledEdit e;
    EXPECT_TRUE(e.BotaoGiro()->BotaoCima()->autoRepeat());
    EXPECT_TRUE(e.BotaoGiro()->BotaoBaixo()->autoRepeat());
    EXPECT_EQ(e.BotaoGiro()->width(), 15);
}

// Types into the inner edit while the composite sits in a shown, active window, so the keys meet a
// focused field. The callers keep the composite on the stack, so it must leave the window before
// this function returns; otherwise the window's destructor would delete a child that was not
// allocated with new.
template <class Giro>
void DigitaChave(Giro& e, const QString& teclas)
{
    QWidget janela;
    e.setParent(&janela);
    janela.show();
    QApplication::setActiveWindow(&janela);
    e.setFocus();
    QTest::keyClicks(e.Edit(), teclas);
    e.setParent(nullptr);
}

TEST(GiroInteiro, TeclasDePasso)
{
    TNumericLeveledEdit e;
    e.SetValor(5);
    // "[" and "{" step up, "]" and "}" step down, and none of them enters the text. The run is 5
    // to 6, then three steps down to 3, then up to 4.
    DigitaChave(e, QStringLiteral("{"));
    EXPECT_EQ(e.Text(), QStringLiteral("6"));
    DigitaChave(e, QStringLiteral("]]}"));
    EXPECT_EQ(e.Text(), QStringLiteral("3"));
    DigitaChave(e, QStringLiteral("["));
    EXPECT_EQ(e.Text(), QStringLiteral("4"));
}

TEST(GiroDecimal, PassosETeclas)
{
    TFloatLeveledEdit e;
    e.SetSinal(false);
    e.SetValor(0.5L);
    // Without a sign 0.5 - 1 stops at 0, and the text is not emptied as in the integer edit.
    e.BotaoGiro()->BotaoBaixo()->click();
    EXPECT_EQ(e.Valor(), 0.0L);
    e.Incremento = 0.25L;
    DigitaChave(e, QStringLiteral("{{"));
    EXPECT_EQ(e.Valor(), 0.5L);
    EXPECT_EQ(e.Text(), QStringLiteral("0,50"));
    // the limits are plain values: writing them leaves the value alone
    e.SetUtilizarIntervalo(true);
    e.ValorMaximo = 0.1L;
    EXPECT_EQ(e.Valor(), 0.5L);
    // The range acts at the step: 0.5 + 0.25 = 0.75 is above the maximum, so stepping up brings
    // the value down to 0.1.
    e.Incrementa();
    EXPECT_EQ(e.Valor(), 0.1L);
}

TEST(GiroDecimal, SomenteLeituraDesligaAsSetas)
{
    TFloatLeveledEdit e;
    e.SetValor(2);
    e.SetReadOnly(true);
    EXPECT_FALSE(e.BotaoGiro()->isEnabled());
    EXPECT_TRUE(e.Edit()->isReadOnly());
    // Neither road may change a read-only field: "{" must not step and "7" must not be typed.
    DigitaChave(e, QStringLiteral("{7"));
    EXPECT_EQ(e.Valor(), 2.0L);
    e.SetReadOnly(false);
    EXPECT_TRUE(e.BotaoGiro()->isEnabled());
}

TEST(CampoComBotao, BotaoDisparaEAjustaLargura)
{
    TBoundedEditButton e;
    e.resize(121, 21);
    QSignalSpy clique(&e, &TBoundedEditButton::OnButtonClick);
    e.BotaoLateral()->click();
    EXPECT_EQ(clique.count(), 1);
    e.Button()->SetWidth(30);
    EXPECT_EQ(e.BotaoLateral()->width(), 30);
    EXPECT_EQ(e.BotaoLateral()->geometry().right(), e.contentsRect().right());
    // QRect::right() is the last column inside the rectangle, so x() - 2 leaves one free column
    // between the edit and the button.
    EXPECT_EQ(e.BoundEdit()->geometry().right(), e.BotaoLateral()->x() - 2);
}

TEST(CampoComposto, FonteMudaAAltura)
{
    TBoundedEditButton e;
    QFont f = e.font();
    f.setPointSize(20);
    e.setFont(f);
    EXPECT_EQ(e.height(), AlturaEdit(f, Ctl3D(&e)));
    EXPECT_EQ(e.Edit()->font().pointSize(), 20);
}

TEST(CampoComposto, DesabilitarAlcancaAsPartes)
{
    TLabeledNumericLeveledEdit e;
    e.setEnabled(false);
    EXPECT_FALSE(e.Edit()->isEnabled());
    EXPECT_FALSE(e.BotaoGiro()->isEnabled());
    TLabeledFloatSpinEdit f;
    // The label's buddy is the composite itself, not the edit inside it.
    EXPECT_EQ(f.EditLabel()->buddy(), &f);
}

} // namespace

// Laid out by a layout, a spin edit never gets narrower than the largest value it holds ("999.999,99"
// for a percentage up to 999999 with two decimals, as the export dialogs set them), beside its arrows.
TEST(CamposCompostos, EditEmLeiauteMostraOMaiorValorInteiro)
{
    struct TCaso {
        const char* nome;
        double maximo;
        int decimais;
        bool sinal;
        double valor;
    };
    for (const TCaso& c : {TCaso {"porcentagem", 999999, 2, false, 999999}, TCaso {"mil", 999999, 2, false, 1000},
             TCaso {"com sinal", 9999, 4, true, -9999}}) {
        SCOPED_TRACE(c.nome);
        QWidget janela;
        auto* grade = new QGridLayout(&janela);
        auto* rotulo = new QLabel(QStringLiteral("%"), &janela);
        auto* edit = new TFloatLeveledEdit(&janela);
        edit->SetTamanhoDecimal(c.decimais);
        edit->SetSinal(c.sinal);
        edit->ValorMinimo = c.sinal ? -c.maximo : 0;
        edit->ValorMaximo = c.maximo;
        edit->SetUtilizarIntervalo(true);
        grade->addWidget(rotulo, 0, 0);
        grade->addWidget(edit, 1, 0);
        janela.show();
        // The layout hands out its geometry here, before the value is set, so the width has to
        // come from the limits, the decimals and the sign and not from the text on show.
        QCoreApplication::processEvents();
        edit->SetValor(c.valor);
        QLineEdit* texto = edit->Edit();
        const int precisa = texto->fontMetrics().horizontalAdvance(texto->text());
        EXPECT_LE(precisa, texto->width() - 4) << texto->text().toStdString() << " em " << texto->width();
    }
}
