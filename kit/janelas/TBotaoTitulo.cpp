/*
 * Paints a title bar button by hand: first a background for the pressed or hover state, then a
 * symbol chosen by the button's text. The enter and leave handlers set m_sobre and ask for a
 * repaint; paintEvent reads that flag together with isDown(). The text is compared exactly, so "O"
 * and "o" give different symbols, and any other text leaves just the background.
 */
#include "TBotaoTitulo.h"
#include <QPainter>

TBotaoTitulo::TBotaoTitulo(const QString& legenda, QWidget* pai)
    : QAbstractButton(pai)
{
    setText(legenda);
    // Keeps a click on the title bar from taking the keyboard focus away from the control in use.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
}

void TBotaoTitulo::enterEvent(QEnterEvent* e)
{
    m_sobre = true;
    update();
    QAbstractButton::enterEvent(e);
}

void TBotaoTitulo::leaveEvent(QEvent* e)
{
    m_sobre = false;
    update();
    QAbstractButton::leaveEvent(e);
}

void TBotaoTitulo::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    if (isDown())
        p.fillRect(rect(), QColor(0, 0, 0, 70));
    else if (m_sobre)
        p.fillRect(rect(), QColor(255, 255, 255, 60));
    if (m_sobre || isDown()) {
        p.setPen(QColor(255, 255, 255, 140));
        p.drawRect(r);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor cor = isEnabled() ? Qt::white : QColor(220, 220, 220);
    // A 24 by 21 button gives 21 * 2 / 5 = 8, then 9; the smallest symbol is 7 pixels.
    const int lado = qMax(6, qMin(width(), height()) * 2 / 5) | 1; // odd, so the symbol has a centre
    const int x0 = (width() - lado) / 2 + (isDown() ? 1 : 0);
    const int y0 = (height() - lado) / 2 + (isDown() ? 1 : 0);
    QPen caneta(cor, 2);
    caneta.setCapStyle(Qt::SquareCap);
    p.setPen(caneta);
    const QString& t = text();
    if (t == QLatin1String("X")) {
        p.drawLine(x0, y0, x0 + lado - 1, y0 + lado - 1);
        p.drawLine(x0 + lado - 1, y0, x0, y0 + lado - 1);
    } else if (t == QLatin1String("O")) {
        p.setPen(QPen(cor, 1));
        p.drawRect(x0, y0, lado - 1, lado - 1);
        p.fillRect(x0, y0, lado, 2, cor);
    } else if (t == QLatin1String("o")) {
        // Two boxes: the one behind shows only its top, right and the stubs that stick out.
        const int s = lado - 3;
        p.setPen(QPen(cor, 1));
        // With lado 9, s is 6: the back box spans x0 + 3 to x0 + 8 and the front one x0 to x0 + 5,
        // so the pair just fills the symbol's square.
        const int bx = x0 + 3, by = y0;
        p.fillRect(bx, by, s, 2, cor);
        p.drawLine(bx + s - 1, by, bx + s - 1, by + s - 1);
        p.drawLine(bx, by, bx, by + 2);
        p.drawLine(x0 + s, by + s - 1, bx + s - 1, by + s - 1);
        p.drawRect(x0, y0 + 3, s - 1, s - 1);
        p.fillRect(x0, y0 + 3, s, 2, cor);
    } else if (t == QLatin1String("-")) {
        p.fillRect(x0, y0 + lado - 2, lado, 2, cor);
    } else if (t == QLatin1String(".")) {
        // The notification area: a small tray at the bottom with a dot in it.
        p.setPen(QPen(cor, 1));
        p.drawRect(x0, y0 + lado / 2, lado - 1, lado / 2);
        p.fillRect(x0 + lado - 4, y0 + lado / 2 + 2, 2, 2, cor);
    }
}
