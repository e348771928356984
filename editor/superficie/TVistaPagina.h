#pragma once
#include "editor/superficie/TEventoSuperficie.h"
#include "platform/Geometria.h"
#include <optional>
#include <QVector>

class IGradeSuperficie;
class TComponentePagina;
class TPagina;

// The page as the surface shows it: the page (not owned), the zoom and the conversions between page
// pixels and edit-area pixels, which every other part of the surface goes through so that a position
// is converted in one place. Also what the edit area draws besides the page picture: the grid dots and
// the margin frame.
class TVistaPagina {
public:
    TPagina* GetPagina() const { return m_pagina; }
    void SetPagina(TPagina* pagina) { m_pagina = pagina; }
    // Screen pixels per page pixel. Values that are not positive or not finite are refused (ignored):
    // every conversion divides by it.
    long double GetZoom() const { return m_zoom; }
    void SetZoom(long double zoom);
    bool GetUsaRegua() const { return m_usaRegua; }
    void SetUsaRegua(bool v) { m_usaRegua = v; }

    // Page pixel to edit-area pixel, and back (both rounded half to even).
    int ParaTela(long double pixelsPagina) const;
    int ParaPagina(long double pixelsTela) const;
    // The same before rounding, for callers that offset the exact value first (a margin, a ruler's
    // scroll position): rounding once at the end gives the same pixel as everywhere else.
    long double ParaTelaExato(long double pixelsPagina) const { return pixelsPagina * m_zoom; }
    long double ParaPaginaExato(long double pixelsTela) const { return pixelsTela / m_zoom; }
    // The component's rectangle in the edit area (the page: its whole area).
    TRect RetanguloNaTela(const TComponentePagina& componente) const;
    // Zoomed page size; 0 x 0 without a page.
    int LarguraNaTela() const;
    int AlturaNaTela() const;

    // The event of an edit-area point: view, snapped and page positions.
    TEventoSuperficie CriaEvento(const QPoint& vista, const IGradeSuperficie& grade,
        Qt::MouseButton botao = Qt::LeftButton, bool shift = false) const;

    // The status position while idle: the point in page pixels from the margins' corner, held between 0
    // and the usable width and height.
    QPoint PosicaoStatus(const QPoint& vista) const;

    // Grid dots: spacing and the area they are drawn in. None without a page, with the grid off or with a
    // spacing below one screen pixel.
    struct TGradeNaTela {
        int Espacamento = 0;
        TRect Area;
    };
    std::optional<TGradeNaTela> GradeNaTela(const IGradeSuperficie& grade) const;
    // The margin frame as a closed polyline of five points; empty when every margin is below 1 pixel.
    QVector<TPoint> MolduraMargens() const;

private:
    TPagina* m_pagina = nullptr;
    long double m_zoom = 1.0L;
    bool m_usaRegua = true;
};
