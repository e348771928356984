/*
 * Applies the integer rules to a QLineEdit while m_ligado is on and leaves it an ordinary edit
 * while off. Keys are filtered in keyPressEvent, other changes are cleaned by the validator, and
 * assigned text is cleaned in DefineTexto. The number is not stored: it is read from the text on
 * each request.
 */
#include "kit/edicao/TNumericEdit.h"
#include "kit/edicao/RegrasInteiro.h"
#include "kit/edicao/TeclaDigitada.h"
#include <QKeyEvent>
#include <QValidator>

namespace {
// Every change of the text passes here, whatever its road into the edit.
class TValidadorInteiro : public QValidator {
public:
    explicit TValidadorInteiro(TNumericEdit* edit) : QValidator(edit), m_edit(edit) {}
    State validate(QString& texto, int& cursor) const override
    {
        // The switch is read on each call, so turning it on or off needs no new validator.
        if (!m_edit->Ligado())
            return Acceptable;
        const TEstadoEdicao r = LimpaInteiro({texto, cursor, 0}, m_edit->Sinal());
        texto = r.texto;
        cursor = r.cursor;
        return Acceptable;
    }

private:
    TNumericEdit* m_edit;
};
}

TNumericEdit::TNumericEdit(QWidget* pai) : QLineEdit(pai)
{
    setValidator(new TValidadorInteiro(this));
    setText(QStringLiteral("0"));
}

void TNumericEdit::SetLigado(bool valor)
{
    m_ligado = valor;
    // Text written while the filter was off may be no integer; it is then emptied, not cleaned.
    if (m_ligado && !InteiroValido64(text()))
        clear();
}

void TNumericEdit::SetSinal(bool valor)
{
    m_sinal = valor;
    // Only the sign goes, so "-5" becomes "5" and the value changes with it.
    if (!m_sinal && m_ligado)
        setText(RemovePrimeiroSinal(text()));
}

int32_t TNumericEdit::Valor() const
{
    return m_ligado ? LeInteiro32(text()) : 0;
}

void TNumericEdit::SetValor(int32_t valor)
{
    setText(TextoDeInteiro(valor, m_sinal, m_ligado));
}

int64_t TNumericEdit::Valor64() const
{
    return m_ligado ? LeInteiro64(text()) : 0;
}

void TNumericEdit::SetValor64(int64_t valor)
{
    setText(TextoDeInteiro(valor, m_sinal, m_ligado));
}

void TNumericEdit::DefineTexto(const QString& texto)
{
    // Only the cleaned text is used, so the caret passed in is a mere placeholder.
    setText(m_ligado ? LimpaInteiro({texto, 0, 0}, m_sinal).texto : texto);
}

void TNumericEdit::keyPressEvent(QKeyEvent* evento)
{
    QChar tecla;
    if (!m_ligado || !TeclaDigitada(evento, tecla)) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    if (!TeclaInteiraPermitida(tecla, m_sinal)) {
        // Lets a spin edit receive its step keys although they never enter the text.
        if (TeclasRepassadas.contains(tecla))
            emit TeclaPressionada(tecla);
        evento->accept();
        return;
    }
    // Sent before the base class handles the key, so listeners still see the old text.
    emit TeclaPressionada(tecla);
    QLineEdit::keyPressEvent(evento);
}
