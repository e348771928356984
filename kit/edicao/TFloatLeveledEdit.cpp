/*
 * Steps a decimal number that lives only as text in the inner TCurrencyEdit. A step reads the
 * value from that text, passes it through PassoDecimal with the limits and sign rule, and writes
 * it back through AplicaValor.
 */
#include "kit/edicao/TFloatLeveledEdit.h"
#include "kit/edicao/RegrasPasso.h"
#include <algorithm>
#include <cmath>

TFloatLeveledEdit::TFloatLeveledEdit(QWidget* pai)
    : TCustomSpinEdit(new TCurrencyEdit, pai), m_edit(static_cast<TCurrencyEdit*>(Edit()))
{
    m_edit->SetSinal(true);
    m_edit->clear();
    m_edit->TeclasRepassadas = {u'[', u']', u'{', u'}'};
    connect(m_edit, &TCurrencyEdit::TeclaPressionada, this, &TFloatLeveledEdit::TeclaPasso);
}

void TFloatLeveledEdit::Incrementa()
{
    AplicaValor(PassoDecimal(Valor(), Incremento, true, UtilizarIntervalo(), ValorMinimo, ValorMaximo, Sinal()));
}

void TFloatLeveledEdit::Decrementa()
{
    AplicaValor(PassoDecimal(Valor(), Incremento, false, UtilizarIntervalo(), ValorMinimo, ValorMaximo, Sinal()));
}

void TFloatLeveledEdit::AplicaValor(long double novo)
{
    // A step that changes nothing, as at a limit, leaves the text and caret untouched.
    if (novo != Valor())
        SetValor(novo);
}

QString TFloatLeveledEdit::TextoMaisLargo() const
{
    int digitos = std::max(1, m_edit->Tamanho());
    if (UtilizarIntervalo()) {
        // Either limit may be the longer one: with -20 and 1500, 1500 counts and the loop finds 4
        // digits. With two decimals and the sign, the result is "-0.000,00".
        const long double maior = std::max(std::fabs(ValorMaximo), std::fabs(ValorMinimo));
        digitos = 1;
        for (long double v = maior; v >= 10.0L && digitos < 30; v /= 10.0L)
            ++digitos;
    }
    QString texto(digitos, QLatin1Char('0'));
    // Dots go in from right to left, so positions still to come do not shift: 7 digits take them
    // at 4, then 1.
    for (int i = digitos - 3; i > 0; i -= 3)
        texto.insert(i, QLatin1Char('.'));
    if (TamanhoDecimal() > 0)
        texto += QLatin1Char(',') + QString(TamanhoDecimal(), QLatin1Char('0'));
    if (Sinal())
        texto.prepend(QLatin1Char('-'));
    return texto;
}
