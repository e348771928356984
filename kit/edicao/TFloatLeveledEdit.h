#pragma once
#include "kit/edicao/TCurrencyEdit.h"
#include "kit/edicao/TCustomSpinEdit.h"

// The decimal spin edit. Incremento and the limits are plain values: writing them leaves the value alone.
class TFloatLeveledEdit : public TCustomSpinEdit {
    Q_OBJECT
public:
    explicit TFloatLeveledEdit(QWidget* pai = nullptr);

    TCurrencyEdit* EditDecimal() const { return m_edit; }
    long double Valor() const { return m_edit->Valor(); }
    void SetValor(long double valor) { m_edit->SetValor(valor); }
    bool Sinal() const { return m_edit->Sinal(); }
    void SetSinal(bool valor) { m_edit->SetSinal(valor); }
    int TamanhoDecimal() const { return m_edit->TamanhoDecimal(); }
    void SetTamanhoDecimal(int valor) { m_edit->SetTamanhoDecimal(valor); }
    long double Incremento = 1.0L;
    long double ValorMaximo = 0;
    long double ValorMinimo = 0;

    void Incrementa() override;
    void Decrementa() override;
    void AplicaValor(long double novo);
    // The largest value it may hold (its maximum when it has one, else its digits), grouped by
    // thousands, with its decimals and, when negatives are allowed, the sign.
    QString TextoMaisLargo() const override;

private:
    TCurrencyEdit* m_edit;
};
