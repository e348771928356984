/*
 * Turns clicks on two child arrow buttons into the Sobe and Desce signals, whichever way the
 * buttons are laid out. The stored orientation decides the arrows, the icon sizes and how
 * resizeEvent splits the area.
 */
#include "kit/edicao/TBotaoGiro.h"
#include <QToolButton>

TBotaoGiro::TBotaoGiro(QWidget* pai) : QWidget(pai), m_cima(new QToolButton(this)), m_baixo(new QToolButton(this))
{
    for (QToolButton* b : {m_cima, m_baixo}) {
        b->setAutoRepeat(true);
        // A click leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        b->setIconSize(QSize(6, 4));
    }
    m_cima->setArrowType(Qt::UpArrow);
    m_baixo->setArrowType(Qt::DownArrow);
    connect(m_cima, &QToolButton::clicked, this, &TBotaoGiro::Sobe);
    connect(m_baixo, &QToolButton::clicked, this, &TBotaoGiro::Desce);
    resize(10, 20);
}

void TBotaoGiro::SetOrientacao(Qt::Orientation orientacao)
{
    m_orientacao = orientacao;
    const bool horizontal = orientacao == Qt::Horizontal;
    m_cima->setArrowType(horizontal ? Qt::RightArrow : Qt::UpArrow);
    m_baixo->setArrowType(horizontal ? Qt::LeftArrow : Qt::DownArrow);
    m_cima->setIconSize(horizontal ? QSize(4, 6) : QSize(6, 4));
    m_baixo->setIconSize(m_cima->iconSize());
    // A new orientation alone causes no resize event, so the handler is called directly; it
    // ignores its argument, so null will do.
    resizeEvent(nullptr);
}

void TBotaoGiro::resizeEvent(QResizeEvent*)
{
    if (m_orientacao == Qt::Horizontal) {
        const int meio = width() / 2;
        // The second half takes the odd pixel: a width of 21 splits into 10 and 11.
        m_baixo->setGeometry(0, 0, meio, height());
        m_cima->setGeometry(meio, 0, width() - meio, height());
        return;
    }
    const int meio = height() / 2;
    m_cima->setGeometry(0, 0, width(), meio);
    m_baixo->setGeometry(0, meio, width(), height() - meio);
}
