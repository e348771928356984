/*
 * Draws a percentage gauge from a maximum and a progress held within 0 and that maximum. The
 * setters enforce that range and paintEvent only reads it.
 */
#include "TTermometro.h"
#include <QPainter>

TTermometro::TTermometro(QWidget* pai)
    : QWidget(pai)
{
}

void TTermometro::SetMaxValue(int maximo)
{
    m_maximo = qMax(0, maximo);
    // Setting the same progress again holds it to the new maximum: 80 becomes 50 when the maximum
    // drops to 50.
    SetProgress(m_progresso);
}

void TTermometro::SetProgress(int progresso)
{
    const int novo = qBound(0, progresso, m_maximo);
    if (novo == m_progresso)
        return;
    m_progresso = novo;
    update();
}

int TTermometro::PercentDone() const
{
    // The product is taken in 64 bits so large counts cannot overflow; the division truncates, so
    // 2 of 3 gives 66.
    return m_maximo > 0 ? int(qint64(m_progresso) * 100 / m_maximo) : 0;
}

void TTermometro::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect r = rect();
    if (BorderStyle) {
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    const int cheio = m_maximo > 0 ? int(qint64(r.width()) * m_progresso / m_maximo) : 0;
    p.fillRect(r, BackColor);
    p.fillRect(QRect(r.left(), r.top(), cheio, r.height()), ForeColor);
    const QString texto = QString::number(PercentDone()) + QLatin1Char('%');
    QFont fonte = font();
    fonte.setBold(true);
    p.setFont(fonte);
    // The text reads in black over the empty part and in white over the filled part.
    p.setPen(Qt::black);
    // The same text is drawn twice in one place, clipped to either side of the boundary, so a
    // digit lying across it shows both colours.
    p.setClipRect(QRect(r.left() + cheio, r.top(), r.width() - cheio, r.height()));
    p.drawText(r, Qt::AlignCenter, texto);
    p.setPen(Qt::white);
    p.setClipRect(QRect(r.left(), r.top(), cheio, r.height()));
    p.drawText(r, Qt::AlignCenter, texto);
}
