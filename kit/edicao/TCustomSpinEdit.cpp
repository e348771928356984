/*
 * Joins an inner edit with arrow buttons and sends both buttons and step keys to Incrementa and
 * Decrementa, which the descendant supplies. The descendant must connect its edit's key signal to
 * TeclaPasso.
 */
#include "kit/edicao/TCustomSpinEdit.h"
#include "kit/edicao/TBotaoGiro.h"
#include <QLineEdit>

TCustomSpinEdit::TCustomSpinEdit(QLineEdit* edit, QWidget* pai) : TCustomBoundEdit(edit, new TBotaoGiro, pai)
{
    Lateral()->resize(10, Lateral()->height());
    ArrumaPartes();
    connect(BotaoGiro(), &TBotaoGiro::Sobe, this, [this] {
        // The step comes before the signal, so a listener of OnUpClick reads the new value.
        Incrementa();
        emit OnUpClick();
    });
    connect(BotaoGiro(), &TBotaoGiro::Desce, this, [this] {
        Decrementa();
        emit OnDownClick();
    });
}

TBotaoGiro* TCustomSpinEdit::BotaoGiro() const
{
    return static_cast<TBotaoGiro*>(Lateral());
}

QString TCustomSpinEdit::Text() const
{
    return Edit()->text();
}

void TCustomSpinEdit::SetText(const QString& texto)
{
    Edit()->setText(texto);
}

int TCustomSpinEdit::MaxLength() const
{
    return Edit()->maxLength();
}

void TCustomSpinEdit::SetMaxLength(int valor)
{
    Edit()->setMaxLength(valor);
}

void TCustomSpinEdit::AtualizaReadOnly()
{
    BotaoGiro()->setEnabled(!ReadOnly());
    Edit()->setReadOnly(ReadOnly());
}

void TCustomSpinEdit::TeclaPasso(QChar tecla)
{
    // Disabling the buttons does not stop the step keys, which arrive by signal from the inner
    // edit, so read-only is tested here too.
    if (ReadOnly())
        return;
    if (tecla == u'[' || tecla == u'{')
        Incrementa();
    else if (tecla == u']' || tecla == u'}')
        Decrementa();
}
