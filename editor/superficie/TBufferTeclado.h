#pragma once
#include <QPoint>

// The keyboard nudge of the selection: one arrow key held is buffered into one move (or, with Shift, one
// resize) applied on release, so a whole press is one re-render and one undo step. The step grows and
// the interval shrinks with the distance covered: 1 page pixel every 100 ms up to 10, 2 every 50 ms up
// to 50, then 3 every 25 ms. The timer itself is the widget's; it calls the surface's tick at
// GetIntervalo() while Ativo().
class TBufferTeclado {
public:
    static constexpr int IntervaloInicial = 100;

    bool Ativo() const { return m_ativo; }
    int GetIntervalo() const { return m_intervalo; }
    int GetTecla() const { return m_tecla; }
    bool GetShift() const { return m_shift; }
    // Accumulated move or resize, in page pixels.
    QPoint GetDelta() const { return m_delta; }

    void Inicia(int tecla, bool shift);
    // One step. largura and altura are the component's size in page pixels: a resize never takes it
    // below 1 page pixel, whatever the zoom.
    void Passo(int largura, int altura);
    void Para();

private:
    bool m_ativo = false;
    int m_intervalo = IntervaloInicial;
    int m_tecla = 0;
    bool m_shift = false;
    QPoint m_delta;
};
