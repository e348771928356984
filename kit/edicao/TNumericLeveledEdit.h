/*
 * Declares an integer spin edit whose value and sign live in the inner edit, while the step and
 * both limits are kept here.
 */
#pragma once
#include "kit/edicao/TCustomSpinEdit.h"
#include "kit/edicao/TNumericEdit.h"

// The integer spin edit.
class TNumericLeveledEdit : public TCustomSpinEdit {
    Q_OBJECT
public:
    explicit TNumericLeveledEdit(QWidget* pai = nullptr);

    TNumericEdit* EditNumerico() const { return m_edit; }
    int32_t Valor() const { return m_edit->Valor(); }
    // Passes the value on without applying the limits of this class.
    void SetValor(int32_t valor) { m_edit->SetValor(valor); }
    bool Sinal() const { return m_edit->Sinal(); }
    // Switching the sign off turns a negative value into 0.
    void SetSinal(bool valor);
    int32_t Incremento = 1;
    int32_t ValorMaximo() const { return m_maximo; }
    void SetValorMaximo(int32_t valor);
    int32_t ValorMinimo() const { return m_minimo; }
    void SetValorMinimo(int32_t valor);

    void Incrementa() override;
    void Decrementa() override;
    void AplicaValor(int32_t novo);

private:
    // The same object as Edit(), kept under its own type.
    TNumericEdit* m_edit;
    int32_t m_maximo = 0;
    int32_t m_minimo = 0;
};
