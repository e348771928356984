#include "editor/superficie/TBufferTeclado.h"
#include <Qt>
#include <algorithm>
#include <cstdlib>

void TBufferTeclado::Inicia(int tecla, bool shift)
{
    m_ativo = true;
    m_intervalo = IntervaloInicial;
    m_tecla = tecla;
    m_shift = shift;
    m_delta = QPoint();
}

void TBufferTeclado::Passo(int largura, int altura)
{
    const int passo = m_intervalo == 100 ? 1 : m_intervalo == 50 ? 2 : 3;
    int dx = 0, dy = 0;
    switch (m_tecla) {
    case Qt::Key_Left:
        dx = -passo;
        break;
    case Qt::Key_Right:
        dx = passo;
        break;
    case Qt::Key_Up:
        dy = -passo;
        break;
    case Qt::Key_Down:
        dy = passo;
        break;
    default:
        break;
    }
    if (m_shift) {
        // Shrinking stops at 1 page pixel. Counted in page pixels, not on screen: at a low zoom a whole
        // step may be less than a screen pixel, and a size of 0 would make the component vanish.
        if (dx < 0)
            dx = std::min(0, std::max(dx, 1 - (largura + m_delta.x())));
        if (dy < 0)
            dy = std::min(0, std::max(dy, 1 - (altura + m_delta.y())));
    }
    m_delta += QPoint(dx, dy);
    const int ax = std::abs(m_delta.x()), ay = std::abs(m_delta.y());
    const int distancia = ax > ay ? ax : ay;
    m_intervalo = distancia <= 10 ? 100 : distancia <= 50 ? 50 : 25;
}

void TBufferTeclado::Para()
{
    m_ativo = false;
    m_intervalo = IntervaloInicial;
}
