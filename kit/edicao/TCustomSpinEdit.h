#pragma once
#include "kit/edicao/TCustomBoundEdit.h"

class TBotaoGiro;

// A composite edit with an up/down arrow button (repeating while held) that steps the value; the keys
// "[" and "{" step up, "]" and "}" step down. The range, when UtilizarIntervalo is on, is applied by the
// steps only.
class TCustomSpinEdit : public TCustomBoundEdit {
    Q_OBJECT
public:
    TCustomSpinEdit(QLineEdit* edit, QWidget* pai);

    bool UtilizarIntervalo() const { return m_utilizarIntervalo; }
    void SetUtilizarIntervalo(bool valor) { m_utilizarIntervalo = valor; }
    TBotaoGiro* BotaoGiro() const;
    QString Text() const;
    void SetText(const QString& texto);
    int MaxLength() const;
    void SetMaxLength(int valor);

    virtual void Incrementa() = 0;
    virtual void Decrementa() = 0;

signals:
    void OnUpClick();
    void OnDownClick();

protected:
    void AtualizaReadOnly() override;
    // Runs the step keys; the inner edits refuse these characters, so they never reach the text.
    void TeclaPasso(QChar tecla);

private:
    bool m_utilizarIntervalo = false;
};
