/*
 * Paints the stored colour inside a frame; a left press only emits a signal, so the swatch changes
 * when the listener calls SetCor.
 */
#include "editor/dialogos/TAmostraCor.h"
#include <QMouseEvent>
#include <QPainter>

TAmostraCor::TAmostraCor(QWidget* pai)
    : QFrame(pai)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setCursor(Qt::PointingHandCursor);
}

void TAmostraCor::SetCor(TColor cor)
{
    if (m_cor == cor)
        return;
    m_cor = cor;
    update();
}

void TAmostraCor::paintEvent(QPaintEvent* evento)
{
    {
        QPainter p(this);
        p.fillRect(rect().adjusted(1, 1, -1, -1), ParaQColor(m_cor));
    }
    // Runs after the block has ended the first painter, since a widget can't have two active
    // painters.
    QFrame::paintEvent(evento);
}

void TAmostraCor::mousePressEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton)
        emit Pressionada();
    evento->accept();
}
