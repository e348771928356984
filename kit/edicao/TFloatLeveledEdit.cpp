#include "kit/edicao/TFloatLeveledEdit.h"
#include "kit/edicao/RegrasPasso.h"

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
    if (novo != Valor())
        SetValor(novo);
}
