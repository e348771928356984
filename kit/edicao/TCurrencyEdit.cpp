/*
 * Connects a QLineEdit to the decimal rules in m_regras, which decide what its text may become.
 * Typed keys are judged in keyPressEvent before they reach the text, while the validator cleans
 * changes that QLineEdit makes itself. Assigned values and texts are formatted by the same rules
 * object before setText. Changing a size limit runs the current text through the rules again, and
 * losing the focus completes it.
 */
#include "kit/edicao/TCurrencyEdit.h"
#include "kit/edicao/TeclaDigitada.h"
#include <QKeyEvent>
#include <QValidator>

namespace {
class TValidadorDecimal : public QValidator {
public:
    explicit TValidadorDecimal(TCurrencyEdit* edit) : QValidator(edit), m_edit(edit) {}
    State validate(QString& texto, int& cursor) const override
    {
        const TEstadoEdicao r = m_edit->Regras().AplicaMudanca({texto, cursor, 0});
        texto = r.texto;
        cursor = r.cursor;
        // The text is corrected in place instead of being refused, so a change is never rejected
        // as a whole.
        return Acceptable;
    }

private:
    TCurrencyEdit* m_edit;
};

TEstadoEdicao Estado(const QLineEdit& edit)
{
    // QLineEdit's caret may stand at either end of a selection, so the start is reported, with the
    // length counted from it.
    if (edit.hasSelectedText())
        return {edit.text(), edit.selectionStart(), int(edit.selectionLength())};
    return {edit.text(), edit.cursorPosition(), 0};
}
}

TCurrencyEdit::TCurrencyEdit(QWidget* pai) : QLineEdit(pai)
{
    setValidator(new TValidadorDecimal(this));
    setText(QStringLiteral("0"));
}

void TCurrencyEdit::ReaplicaRegras()
{
    const TEstadoEdicao r = m_regras.AplicaMudanca(Estado(*this));
    if (r.texto != text()) {
        // setText leaves the caret at the end, so the position from the rules is set afterwards.
        setText(r.texto);
        setCursorPosition(r.cursor);
    }
}

void TCurrencyEdit::SetSinal(bool valor)
{
    // The rule changes first, so that TextoAtribuido already works without a sign.
    m_regras.Sinal = valor;
    if (!valor)
        setText(m_regras.TextoAtribuido(RemovePrimeiroSinal(text())));
}

void TCurrencyEdit::SetTamanho(int valor)
{
    m_regras.Tamanho = valor;
    ReaplicaRegras();
}

void TCurrencyEdit::SetTamanhoDecimal(int valor)
{
    m_regras.TamanhoDecimal = valor;
    ReaplicaRegras();
}

void TCurrencyEdit::SetValor(long double valor)
{
    setText(m_regras.TextoDeValor(valor));
}

void TCurrencyEdit::DefineTexto(const QString& texto)
{
    setText(m_regras.TextoAtribuido(texto));
}

void TCurrencyEdit::keyPressEvent(QKeyEvent* evento)
{
    QChar tecla;
    if (!TeclaDigitada(evento, tecla)) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    const TEstadoEdicao estado = Estado(*this);
    switch (m_regras.AvaliaTecla(tecla, estado)) {
    case TRegrasDecimal::TAcaoTecla::Recusa:
        // A refused key is announced only when listed; accepting the event keeps it from
        // travelling on to the parent.
        if (TeclasRepassadas.contains(tecla))
            emit TeclaPressionada(tecla);
        evento->accept();
        return;
    case TRegrasDecimal::TAcaoTecla::TrocaPorDecimal:
        // Listeners get the decimal separator that is inserted, not the key pressed, and get it
        // before the text changes.
        emit TeclaPressionada(m_regras.Decimal());
        // insert and setText also change a read-only edit, so this branch and the next test for it
        // themselves.
        if (!isReadOnly())
            insert(QString(m_regras.Decimal()));
        evento->accept();
        return;
    case TRegrasDecimal::TAcaoTecla::ApagaMilhar: {
        emit TeclaPressionada(tecla);
        if (!isReadOnly()) {
            const TEstadoEdicao novo = m_regras.ApagaMilhar(estado);
            setText(novo.texto);
            setCursorPosition(novo.cursor);
        }
        evento->accept();
        return;
    }
    case TRegrasDecimal::TAcaoTecla::Aceita:
        emit TeclaPressionada(tecla);
        QLineEdit::keyPressEvent(evento);
        return;
    }
}

void TCurrencyEdit::focusOutEvent(QFocusEvent* evento)
{
    // An empty field stays empty instead of being completed.
    if (!text().isEmpty()) {
        const QString completo = m_regras.TextoAoSair(text());
        if (completo != text())
            setText(completo);
    }
    QLineEdit::focusOutEvent(evento);
}
