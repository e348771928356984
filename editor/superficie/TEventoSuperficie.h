#pragma once
#include <QPoint>
#include <Qt>

// One mouse event of the edit area, its positions converted once: the view position (edit-area
// pixels, the page's top-left corner at 0, 0), the same snapped to the grid, and the page pixel under
// it (counted from the page's top-left corner, not from the margins).
struct TEventoSuperficie {
    QPoint PosicaoVista;
    QPoint PosicaoAjustada;
    QPoint PosicaoPagina;
    Qt::MouseButton Botao = Qt::LeftButton;
    bool Shift = false;
};
