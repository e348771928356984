#pragma once
#include <QLineEdit>
#include <QSet>
#include <cstdint>

// A one-line edit holding an integer. Typed keys are filtered; whatever else changes the text (pasting,
// dropping, input methods) goes through a validator that applies the same cleaning, so the text only
// ever holds digits and, with Sinal, one sign in front. With Ligado off it is an ordinary edit.
class TNumericEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TNumericEdit(QWidget* pai = nullptr);

    bool Ligado() const { return m_ligado; }
    void SetLigado(bool valor);
    bool Sinal() const { return m_sinal; }
    void SetSinal(bool valor);
    int32_t Valor() const;
    void SetValor(int32_t valor);
    int64_t Valor64() const;
    void SetValor64(int64_t valor);
    // An assigned text is cleaned like a typed one (QLineEdit::setText bypasses the validator).
    void DefineTexto(const QString& texto);

    // Keys the filter refuses that still reach TeclaPressionada (the spin edits' step keys).
    QSet<QChar> TeclasRepassadas;

signals:
    // Every typed character the edit lets through, and refused ones listed in TeclasRepassadas.
    void TeclaPressionada(QChar tecla);

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    bool m_ligado = true;
    bool m_sinal = false;
};
