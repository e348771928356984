/*
 * Draws the narrow vertical header that points an arrow at one row; whoever changes LinhaMarcada
 * must also repaint the header, since nothing here does.
 */
#include "kit/tabela/TCabecalhoIndicador.h"
#include <QPainter>

TCabecalhoIndicador::TCabecalhoIndicador(QWidget* pai) : QHeaderView(Qt::Vertical, pai)
{
    setSectionResizeMode(QHeaderView::Fixed);
    setFixedWidth(12);
}

QPolygon TCabecalhoIndicador::Seta(const QPoint& o)
{
    return QPolygon({o, o + QPoint(5, 5), o + QPoint(0, 10)});
}

void TCabecalhoIndicador::paintSection(QPainter* p, const QRect& r, int secao) const
{
    p->save();
    p->fillRect(r, palette().color(QPalette::Button));
    p->setPen(Qt::black);
    p->drawLine(r.topRight(), r.bottomRight());
    p->drawLine(r.bottomLeft(), r.bottomRight());
    // The value -1 matches no section, so no arrow is drawn.
    if (secao == LinhaMarcada) {
        p->setBrush(Qt::black);
        p->drawPolygon(Seta(QPoint(r.left() + 2, r.top() + 3)));
    }
    p->restore();
}
