/*
 * Gives a white sunken frame whose contents are painted by a callback.
 */
#include "kit/imagens/TMolduraPrevia.h"
#include <QPainter>

TMolduraPrevia::TMolduraPrevia(QWidget* pai) : QFrame(pai)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
}

void TMolduraPrevia::paintEvent(QPaintEvent* evento)
{
    QFrame::paintEvent(evento);
    // Calling an empty std::function would throw, so a frame without one shows only its background
    // and bevel.
    if (Pintor) {
        QPainter p(this);
        Pintor(p);
    }
}
