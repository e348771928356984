#include "kit/edicao/TBotaoGiro.h"
#include <QToolButton>

TBotaoGiro::TBotaoGiro(QWidget* pai) : QWidget(pai), m_cima(new QToolButton(this)), m_baixo(new QToolButton(this))
{
    for (QToolButton* b : {m_cima, m_baixo}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setIconSize(QSize(6, 4));
    }
    m_cima->setArrowType(Qt::UpArrow);
    m_baixo->setArrowType(Qt::DownArrow);
    connect(m_cima, &QToolButton::clicked, this, &TBotaoGiro::Sobe);
    connect(m_baixo, &QToolButton::clicked, this, &TBotaoGiro::Desce);
    resize(10, 20);
}

void TBotaoGiro::resizeEvent(QResizeEvent*)
{
    const int meio = height() / 2;
    m_cima->setGeometry(0, 0, width(), meio);
    m_baixo->setGeometry(0, meio, width(), height() - meio);
}
