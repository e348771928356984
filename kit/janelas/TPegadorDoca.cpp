#include "TPegadorDoca.h"
#include "platform/Cores.h"
#include <QPainter>

TPegadorDoca::TPegadorDoca(QWidget* pai)
    : QWidget(pai)
{
    setObjectName(QStringLiteral("pegadorDoca"));
    setCursor(Qt::SizeAllCursor);
    setAutoFillBackground(false);
}

void TPegadorDoca::SetVertical(bool vertical)
{
    if (m_vertical == vertical)
        return;
    m_vertical = vertical;
    updateGeometry();
    update();
}

QSize TPegadorDoca::sizeHint() const
{
    // The dock reads the width of a title standing at the side and the height of one lying on top.
    return {Espessura, Espessura};
}

QSize TPegadorDoca::minimumSizeHint() const
{
    return sizeHint();
}

void TPegadorDoca::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ParaQColor(clBtnFace));
    const QColor luz = ParaQColor(clBtnHighlight);
    const QColor sombra = ParaQColor(clBtnShadow);
    // Two raised ridges, each a light line and a shadow line, 3 pixels apart, short of both ends.
    for (int i = 0; i < 2; ++i) {
        const int d = 2 + 3 * i;
        if (m_vertical) {
            const int fim = height() - 3;
            p.setPen(luz);
            p.drawLine(d, 2, d, fim);
            p.setPen(sombra);
            p.drawLine(d + 1, 2, d + 1, fim);
        } else {
            const int fim = width() - 3;
            p.setPen(luz);
            p.drawLine(2, d, fim, d);
            p.setPen(sombra);
            p.drawLine(2, d + 1, fim, d + 1);
        }
    }
}
