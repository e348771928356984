/*
 * Builds a spin edit around an integer edit. Steps take their result from PassoInteiro and go
 * through AplicaValor, while a new limit pulls the current value inside at once if the range is in
 * use.
 */
#include "kit/edicao/TNumericLeveledEdit.h"
#include "kit/edicao/RegrasPasso.h"

TNumericLeveledEdit::TNumericLeveledEdit(QWidget* pai)
    : TCustomSpinEdit(new TNumericEdit, pai), m_edit(static_cast<TNumericEdit*>(Edit()))
{
    m_edit->SetSinal(true);
    m_edit->clear();
    m_edit->TeclasRepassadas = {u'[', u']', u'{', u'}'};
    connect(m_edit, &TNumericEdit::TeclaPressionada, this, &TNumericLeveledEdit::TeclaPasso);
    Lateral()->resize(15, Lateral()->height());
    ArrumaPartes();
}

void TNumericLeveledEdit::SetSinal(bool valor)
{
    // The inner edit drops the sign itself, so the value is looked at before: -5 becomes 0, not 5.
    const bool negativo = m_edit->Valor() < 0;
    m_edit->SetSinal(valor);
    if (!valor && negativo)
        m_edit->SetValor(0);
}

void TNumericLeveledEdit::SetValorMaximo(int32_t valor)
{
    m_maximo = valor;
    // The limit is stored even with the range off, but the value moves only with it on: a maximum
    // of 10 then turns 15 into 10.
    if (UtilizarIntervalo() && Valor() > valor)
        SetValor(valor);
}

void TNumericLeveledEdit::SetValorMinimo(int32_t valor)
{
    m_minimo = valor;
    if (UtilizarIntervalo() && Valor() < valor)
        SetValor(valor);
}

void TNumericLeveledEdit::Incrementa()
{
    AplicaValor(PassoInteiro(Valor(), Incremento, true, UtilizarIntervalo(), m_minimo, m_maximo));
}

void TNumericLeveledEdit::Decrementa()
{
    AplicaValor(PassoInteiro(Valor(), Incremento, false, UtilizarIntervalo(), m_minimo, m_maximo));
}

void TNumericLeveledEdit::AplicaValor(int32_t novo)
{
    // An unchanged value is not written again, so the edit is left alone.
    if (novo != Valor())
        SetValor(novo);
}
