#include "kit/aparencia/T2DCompatibleComboBox.h"
#include "kit/aparencia/Aparencia.h"
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>

T2DCompatibleComboBox::T2DCompatibleComboBox(QWidget* pai)
    : QComboBox(pai), m_larguraSeta(style()->pixelMetric(QStyle::PM_ScrollBarExtent))
{
}

QRect T2DCompatibleComboBox::RetanguloBotao(const QSize& tamanho, int larguraSeta)
{
    // Right and bottom edges exclusive, as the rectangle reaches the control's edges.
    return QRect(QPoint(tamanho.width() - larguraSeta - 2, 0), QPoint(tamanho.width(), tamanho.height()));
}

QPolygon T2DCompatibleComboBox::TrianguloSeta(const QRect& b)
{
    const int m = b.left() + (b.right() - b.left()) / 2;
    const int c = b.top() + (b.bottom() - b.top()) / 2 - 1;
    return QPolygon({QPoint(m - 4, c), QPoint(m + 2, c), QPoint(m - 1, c + 3)});
}

void T2DCompatibleComboBox::paintEvent(QPaintEvent* evento)
{
    if (Ctl3D(this)) {
        QComboBox::paintEvent(evento);
        return;
    }
    QPainter p(this);
    Pinta(p);
}

void T2DCompatibleComboBox::Pinta(QPainter& p)
{
    const QRect r = rect();
    p.fillRect(r, palette().color(QPalette::Base));
    // The current text, as the platform would write it inside the field.
    QStyleOptionComboBox opcao;
    initStyleOption(&opcao);
    const QRect botao = RetanguloBotao(size(), m_larguraSeta);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    p.drawText(QRect(4, 0, botao.left() - 5, r.height()), Qt::AlignVCenter | Qt::AlignLeft, opcao.currentText);

    // Three white frames inside a 1-pixel black one.
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::white);
    for (int i = 1; i <= 3; ++i)
        p.drawRect(r.adjusted(i, i, -i - 1, -i - 1));
    p.setPen(Qt::black);
    p.drawRect(r.adjusted(0, 0, -1, -1));

    // The button from one pixel left of its rectangle to the edges, black pen on button face.
    p.setPen(Qt::black);
    p.setBrush(palette().color(QPalette::Button));
    p.drawRect(QRect(QPoint(botao.left() - 1, botao.top()), QPoint(botao.right() - 1, botao.bottom() - 1)));

    const QPolygon triangulo = TrianguloSeta(botao);
    if (isEnabled()) {
        p.setPen(Qt::black);
        p.setBrush(Qt::black);
    } else {
        p.setPen(palette().color(QPalette::Dark));
        p.setBrush(palette().color(QPalette::Button));
    }
    p.drawPolygon(triangulo);
}
