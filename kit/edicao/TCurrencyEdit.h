#pragma once
#include "kit/edicao/TRegrasDecimal.h"
#include <QLineEdit>
#include <QSet>

// A one-line edit for a decimal number in the Brazilian format: at most Tamanho integer digits and
// TamanhoDecimal decimals, grouped by thousands while typing with the caret kept on the same digit, the
// decimals completed when the field is left. Typed keys are filtered; pasted, dropped and input-method
// text goes through a validator with the same cleaning.
class TCurrencyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TCurrencyEdit(QWidget* pai = nullptr);

    bool Sinal() const { return m_regras.Sinal; }
    void SetSinal(bool valor);
    int Tamanho() const { return m_regras.Tamanho; }
    void SetTamanho(int valor);
    int TamanhoDecimal() const { return m_regras.TamanhoDecimal; }
    void SetTamanhoDecimal(int valor);

    long double Valor() const { return m_regras.Valor(text()); }
    void SetValor(long double valor);
    QString CleanText() const { return m_regras.Limpa(text()); }
    // Assigned text is cleaned, cut to the leading digits and completed.
    void DefineTexto(const QString& texto);

    const TRegrasDecimal& Regras() const { return m_regras; }

    QSet<QChar> TeclasRepassadas;

signals:
    void TeclaPressionada(QChar tecla);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    void ReaplicaRegras();
    TRegrasDecimal m_regras;
};
