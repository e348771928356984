/*
 * Pairs a line edit with a tool button on the shared panel and forwards the button's click as
 * OnButtonClick.
 */
#include "kit/edicao/TBoundedEditButton.h"
#include <QLineEdit>
#include <QToolButton>

TBoundedEditButton::TBoundedEditButton(QWidget* pai)
    : TCustomBoundEdit(new QLineEdit, new QToolButton, pai), m_holder(BotaoLateral())
{
    BotaoLateral()->setFocusPolicy(Qt::NoFocus);
    // ArrumaPartes reads the side control's width, so the 21 pixels must be set before it runs.
    BotaoLateral()->resize(21, BotaoLateral()->height());
    ArrumaPartes();
    connect(BotaoLateral(), &QToolButton::clicked, this, &TBoundedEditButton::OnButtonClick);
}

QToolButton* TBoundedEditButton::BotaoLateral() const
{
    return static_cast<QToolButton*>(Lateral());
}

QString TBoundedEditButton::Text() const
{
    return Edit()->text();
}

void TBoundedEditButton::SetText(const QString& texto)
{
    Edit()->setText(texto);
}
