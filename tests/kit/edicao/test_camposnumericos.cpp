/*
 * Sends typing, pastes, input method text, drops and direct assignments into the integer and
 * decimal edits, then compares text, value and caret. Whatever the road, the field has to end with
 * text its own rules allow. Tests that depend on focus or key events use a shown window with a
 * second field to move the focus to; the others work on a bare edit. The final tests cover the
 * label tied to an edit: where it is placed, how it follows the edit's state and who deletes it.
 */
#include "kit/edicao/TCurrencyEdit.h"
#include "kit/edicao/TLabeledCurrencyEdit.h"
#include "kit/edicao/TNumericEdit.h"
#include "kit/edicao/TNumericLabeledEdit.h"
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <limits>

namespace {

// A focused edit in a shown window, so that typing reaches it as it would a user's.
template <class Edit>
struct Janela {
    // Must stay the first member: the initializer list builds both edits as its children, and its
    // destructor deletes them, so the pointers need no delete of their own.
    QWidget janela;
    Edit* edit;
    QLineEdit* outro;
    Janela() : edit(new Edit(&janela)), outro(new QLineEdit(&janela))
    {
        edit->setGeometry(10, 10, 120, 21);
        outro->setGeometry(10, 40, 120, 21);
        janela.resize(200, 100);
        janela.show();
        QApplication::setActiveWindow(&janela);
        edit->setFocus();
    }
};

TEST(CampoInteiro, DigitacaoFiltraTeclas)
{
    Janela<TNumericEdit> j;
    // A new edit shows "0", so it is emptied first; the typed digits would otherwise join that
    // zero.
    j.edit->clear();
    QTest::keyClicks(j.edit, QStringLiteral("1a2-3"));
    EXPECT_EQ(j.edit->text(), QStringLiteral("123"));
    EXPECT_EQ(j.edit->Valor(), 123);

    // The caret is at the end, yet the sign lands in front: "123-" is rearranged to "-123". A
    // second sign replaces the first, so "+" then gives "+123".
    j.edit->SetSinal(true);
    QTest::keyClicks(j.edit, QStringLiteral("-"));
    EXPECT_EQ(j.edit->text(), QStringLiteral("-123"));
    QTest::keyClicks(j.edit, QStringLiteral("+"));
    EXPECT_EQ(j.edit->text(), QStringLiteral("+123"));
}

TEST(CampoInteiro, ColarLimpaOTextoEOsAtalhosFuncionam)
{
    Janela<TNumericEdit> j;
    j.edit->clear();
    QApplication::clipboard()->setText(QStringLiteral("1a2b3"));
    QTest::keyClick(j.edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(j.edit->text(), QStringLiteral("123"));
    EXPECT_EQ(j.edit->cursorPosition(), 3);

    // copy and cut reach the edit too
    QApplication::clipboard()->clear();
    j.edit->selectAll();
    QTest::keyClick(j.edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("123"));
    // Emptied again before the cut, so the "123" found afterwards cannot be left over from the
    // copy.
    QApplication::clipboard()->clear();
    QTest::keyClick(j.edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(j.edit->text(), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("123"));
}

TEST(CampoInteiro, TextoDeMetodoDeEntradaPassaPelaMesmaLimpeza)
{
    Janela<TNumericEdit> j;
    j.edit->clear();
    // An input method commits its text without a key press, so a filter on keys alone would let
    // the "x" through. The cleaning has to act on the inserted text as well.
    QInputMethodEvent evento;
    evento.setCommitString(QStringLiteral("4x5"));
    QApplication::sendEvent(j.edit, &evento);
    EXPECT_EQ(j.edit->text(), QStringLiteral("45"));
}

TEST(CampoInteiro, ValoresEEstados)
{
    TNumericEdit e;
    EXPECT_EQ(e.text(), QStringLiteral("0"));
    // A negative without a sign allowed empties the text, and empty text reads as 0.
    e.SetValor(-5);
    EXPECT_EQ(e.text(), QString());
    EXPECT_EQ(e.Valor(), 0);

    e.SetSinal(true);
    e.SetValor(-42);
    // Turning the sign off removes only the sign: -42 becomes 42 and the digits stay.
    e.SetSinal(false);
    EXPECT_EQ(e.text(), QStringLiteral("42"));

    // With Ligado off, "abc" can be assigned and reads as 0. Turning it on cleans the text already
    // there, which leaves nothing.
    e.SetLigado(false);
    e.setText(QStringLiteral("abc"));
    EXPECT_EQ(e.Valor(), 0);
    e.SetLigado(true);
    EXPECT_EQ(e.text(), QString());

    e.setText(QStringLiteral("9223372036854775807"));
    EXPECT_EQ(e.Valor64(), std::numeric_limits<int64_t>::max());
    // The same text is beyond 32 bits, and Valor answers 0 instead of a truncated number.
    EXPECT_EQ(e.Valor(), 0);

    e.DefineTexto(QStringLiteral("1 2x3"));
    EXPECT_EQ(e.text(), QStringLiteral("123"));
}

TEST(CampoInteiro, TeclaRepassadaChegaAoEventoENaoAoTexto)
{
    Janela<TNumericEdit> j;
    j.edit->clear();
    // Only listed characters raise TeclaPressionada. "[" is listed and is reported once; "]" is
    // not, so it is refused with no signal. Neither reaches the text.
    j.edit->TeclasRepassadas = {u'['};
    QSignalSpy espiao(j.edit, &TNumericEdit::TeclaPressionada);
    QTest::keyClicks(j.edit, QStringLiteral("[]"));
    EXPECT_EQ(j.edit->text(), QString());
    // An assertion that stops the test, because the next line reads the first signal and would
    // index an empty list.
    ASSERT_EQ(espiao.count(), 1);
    EXPECT_EQ(espiao.at(0).at(0).value<QChar>(), QChar(u'['));
}

TEST(CampoDecimal, DigitacaoAgrupaECompletaAoSair)
{
    Janela<TCurrencyEdit> j;
    j.edit->clear();
    // The fourth digit brings in the thousands separator, so the caret moves from 4 to 5 to stay
    // after the "4".
    QTest::keyClicks(j.edit, QStringLiteral("1234"));
    EXPECT_EQ(j.edit->text(), QStringLiteral("1.234"));
    EXPECT_EQ(j.edit->cursorPosition(), 5);

    // A typed "." becomes the decimal comma. In the next keys the extra "," is refused, "5" and
    // "6" fill the two decimals and "7" has no room.
    QTest::keyClicks(j.edit, QStringLiteral("."));
    EXPECT_EQ(j.edit->text(), QStringLiteral("1.234,"));
    QTest::keyClicks(j.edit, QStringLiteral(",567"));
    EXPECT_EQ(j.edit->text(), QStringLiteral("1.234,56"));

    j.outro->setFocus();
    EXPECT_EQ(j.edit->text(), QStringLiteral("1.234,56"));
    // setText leaves "1.234" without decimals. The field must gain the focus and lose it again,
    // since leaving it is what adds ",00".
    j.edit->setText(QStringLiteral("1.234"));
    j.edit->setFocus();
    j.outro->setFocus();
    EXPECT_EQ(j.edit->text(), QStringLiteral("1.234,00"));
}

TEST(CampoDecimal, LimitesDeDigitos)
{
    Janela<TCurrencyEdit> j;
    j.edit->clear();
    QTest::keyClicks(j.edit, QStringLiteral("1234567"));
    EXPECT_EQ(j.edit->text(), QStringLiteral("123.456"));
    // The limit counts the integer digits wherever the caret is, so a digit at the very start is
    // refused too.
    j.edit->home(false);
    QTest::keyClicks(j.edit, QStringLiteral("9"));
    EXPECT_EQ(j.edit->text(), QStringLiteral("123.456"));
}

TEST(CampoDecimal, RetrocessoSobreOSeparadorDeMilhar)
{
    Janela<TCurrencyEdit> j;
    j.edit->setText(QStringLiteral("1.234"));
    // The caret is just after the dot. Removing only the dot would leave 1234, which groups back
    // to "1.234", so the key would seem dead; the digit before it goes as well.
    j.edit->setCursorPosition(2);
    QTest::keyClick(j.edit, Qt::Key_Backspace);
    EXPECT_EQ(j.edit->text(), QStringLiteral("234"));
    EXPECT_EQ(j.edit->cursorPosition(), 0);
}

TEST(CampoDecimal, ColarEArrastarPassamPelasRegras)
{
    Janela<TCurrencyEdit> j;
    j.edit->SetSinal(true);
    j.edit->clear();
    // The paste keeps the sign, the first six integer digits and two decimals, and the rest is cut
    // without rounding.
    QApplication::clipboard()->setText(QStringLiteral("-12345678,999"));
    QTest::keyClick(j.edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(j.edit->text(), QStringLiteral("-123.456,99"));
    // 123456.99 has no exact binary form, so this comparison needs a tolerance.
    EXPECT_NEAR(double(j.edit->Valor()), -123456.99, 1e-9);

    // a drop inserts text through the same road as a paste
    j.edit->clear();
    QMimeData dados;
    // In dropped text the "." is a thousands separator and is discarded, giving 987. Only a typed
    // "." turns into the decimal comma.
    dados.setText(QStringLiteral("9x8.7"));
    QDropEvent queda(QPointF(5, 5), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QDragEnterEvent entrada(QPoint(5, 5), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(j.edit, &entrada);
    QApplication::sendEvent(j.edit, &queda);
    EXPECT_EQ(j.edit->text(), QStringLiteral("987"));
}

TEST(CampoDecimal, ValoresEPropriedades)
{
    TCurrencyEdit e;
    EXPECT_EQ(e.text(), QStringLiteral("0"));
    e.SetValor(1234.5L);
    EXPECT_EQ(e.text(), QStringLiteral("1.234,50"));
    e.SetValor(-1);
    EXPECT_EQ(e.text(), QString());
    EXPECT_EQ(e.Valor(), 0.0L);

    // Seven digits are cut to the first six, and the decimals are completed at once, without
    // waiting for the focus to leave.
    e.DefineTexto(QStringLiteral("1234567"));
    EXPECT_EQ(e.text(), QStringLiteral("123.456,00"));

    e.setText(QStringLiteral("1,25"));
    // Fewer decimals shorten the text already in the field: "1,25" becomes "1,2".
    e.SetTamanhoDecimal(1);
    EXPECT_EQ(e.text(), QStringLiteral("1,2"));

    e.SetSinal(true);
    e.SetValor(-3.5L);
    e.SetSinal(false);
    EXPECT_EQ(e.text(), QStringLiteral("3,5"));
    EXPECT_EQ(e.CleanText(), QStringLiteral("3,5"));
}

TEST(CampoDecimal, TeclaRepassadaChegaAoEventoENaoAoTexto)
{
    Janela<TCurrencyEdit> j;
    j.edit->clear();
    j.edit->TeclasRepassadas = {u'{'};
    QSignalSpy espiao(j.edit, &TCurrencyEdit::TeclaPressionada);
    QTest::keyClicks(j.edit, QStringLiteral("{"));
    EXPECT_EQ(j.edit->text(), QString());
    EXPECT_EQ(espiao.count(), 1);
}

TEST(RotuloVinculado, PosicoesDoRotulo)
{
    const QRect edit(100, 40, 80, 21);
    const QSize rotulo(50, 13);
    // Left and right centre the label on the edit's height: y = 40 + (21 - 13) / 2 = 44. The gap
    // of 3 lies between the facing sides: x = 100 - 50 - 3 = 47 on the left and 100 + 80 + 3 = 183
    // on the right. Above gives y = 40 - 13 - 3 = 24, below 40 + 21 + 3 = 64.
    EXPECT_EQ(TBoundLabelVinhetarium::PosicaoRotulo(TLabelPosition::lpLeft, edit, rotulo, 3), QPoint(47, 44));
    EXPECT_EQ(TBoundLabelVinhetarium::PosicaoRotulo(TLabelPosition::lpAbove, edit, rotulo, 3), QPoint(100, 24));
    EXPECT_EQ(TBoundLabelVinhetarium::PosicaoRotulo(TLabelPosition::lpBelow, edit, rotulo, 3), QPoint(100, 64));
    EXPECT_EQ(TBoundLabelVinhetarium::PosicaoRotulo(TLabelPosition::lpRight, edit, rotulo, 3), QPoint(183, 44));
}

TEST(RotuloVinculado, AcompanhaOCampo)
{
    QWidget janela;
    auto* e = new TNumericLabeledEdit(&janela);
    TBoundLabelVinhetarium* rotulo = e->EditLabel();
    ASSERT_NE(rotulo, nullptr);
    // The label is a sibling of the edit, not its child, so Qt does not move, hide or disable it
    // along with the edit. The edit has to pass each of those changes on, as the next steps check.
    EXPECT_EQ(rotulo->parentWidget(), &janela);
    EXPECT_EQ(rotulo->buddy(), e);
    janela.show();
    rotulo->DefineTexto(QStringLiteral("&Largura"));
    e->setGeometry(100, 40, 80, 21);
    EXPECT_EQ(rotulo->pos(), QPoint(100, 40 - rotulo->height() - 3));
    rotulo->SetLabelPosition(TLabelPosition::lpLeft);
    EXPECT_EQ(rotulo->x(), 100 - rotulo->width() - 3);
    e->setEnabled(false);
    EXPECT_FALSE(rotulo->isEnabled());
    e->hide();
    EXPECT_FALSE(rotulo->isVisible());
    e->show();
    EXPECT_TRUE(rotulo->isVisible());

    // a label deleted on its own is forgotten; deleting the edit deletes its label
    auto* d = new TLabeledCurrencyEdit(&janela);
    delete d->EditLabel();
    EXPECT_EQ(d->EditLabel(), nullptr);
    // A QPointer turns null when its object dies. The label's parent is the window, so deleting
    // the edit would not remove it through Qt's ownership alone.
    QPointer<TBoundLabelVinhetarium> vigia(e->EditLabel());
    delete e;
    EXPECT_TRUE(vigia.isNull());
}

} // namespace
