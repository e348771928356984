/*
 * Converts between page pixels and edit-area pixels at the current zoom, and derives from that the
 * component rectangles, mouse event positions, grid area and margin frame. The whole class rests
 * on two members, the page pointer and the zoom. Functions that need page data test the pointer
 * first and give an empty or zero result without it.
 */
#include "editor/superficie/TVistaPagina.h"
#include "editor/superficie/IGradeSuperficie.h"
#include "editor/superficie/TGradeAjuste.h"
#include "model/componentes/TPagina.h"
#include "platform/Arredondamento.h"
#include <algorithm>
#include <cmath>

void TVistaPagina::SetZoom(long double zoom)
{
    // isfinite is needed besides the sign test, since infinity is also above 0. A refused value
    // leaves the previous zoom in force.
    if (std::isfinite(zoom) && zoom > 0)
        m_zoom = zoom;
}

int TVistaPagina::ParaTela(long double pixelsPagina) const
{
    return LimitaCoordenada(Arredonda64(ParaTelaExato(pixelsPagina)));
}

int TVistaPagina::ParaPagina(long double pixelsTela) const
{
    return LimitaCoordenada(Arredonda64(ParaPaginaExato(pixelsTela)));
}

TRect TVistaPagina::RetanguloNaTela(const TComponentePagina& c) const
{
    if (&c == m_pagina)
        return TRect(0, 0, ParaTela(c.GetLargura()), ParaTela(c.GetAltura()));
    const TPoint p = c.GetPosicaoAbsoluta();
    const long double x = p.x(), y = p.y();
    // Each edge is converted by itself instead of adding a converted width, so components that
    // touch on the page also touch on screen. At zoom 1.5, x 1 and width 1 give edges 2 (from 1.5)
    // and 3; a width converted alone would round to 2 and end at 4.
    return TRect(ParaTela(x), ParaTela(y), ParaTela(x + c.GetLargura()), ParaTela(y + c.GetAltura()));
}

int TVistaPagina::LarguraNaTela() const
{
    return m_pagina ? ParaTela(m_pagina->GetLargura()) : 0;
}

int TVistaPagina::AlturaNaTela() const
{
    return m_pagina ? ParaTela(m_pagina->GetAltura()) : 0;
}

TEventoSuperficie TVistaPagina::CriaEvento(
    const QPoint& vista, const IGradeSuperficie& grade, Qt::MouseButton botao, bool shift) const
{
    TEventoSuperficie e;
    e.PosicaoVista = vista;
    // Snapping works on the edit-area point and is given the zoom; the page position below comes
    // from the unsnapped point.
    e.PosicaoAjustada = QPoint(grade.AjustaAGrade(vista.x(), m_zoom), grade.AjustaAGrade(vista.y(), m_zoom));
    e.PosicaoPagina = QPoint(ParaPagina(vista.x()), ParaPagina(vista.y()));
    e.Botao = botao;
    e.Shift = shift;
    return e;
}

QPoint TVistaPagina::PosicaoStatus(const QPoint& vista) const
{
    if (!m_pagina)
        return QPoint();
    const int x = Arredonda(vista.x() / m_zoom - m_pagina->GetMargemEsquerda());
    const int y = Arredonda(vista.y() / m_zoom - m_pagina->GetMargemSuperior());
    // The max with 0 is applied last, so even a negative usable size gives 0.
    return QPoint(std::max(0, std::min(x, m_pagina->LarguraUtil())), std::max(0, std::min(y, m_pagina->AlturaUtil())));
}

std::optional<TVistaPagina::TGradeNaTela> TVistaPagina::GradeNaTela(const IGradeSuperficie& grade) const
{
    if (!m_pagina || !grade.GetUsaGrade())
        return std::nullopt;
    const int passo = TGradeAjuste::PassoNaTela(grade.GetValorGrid(), m_zoom);
    if (passo < 1)
        return std::nullopt;
    const TPagina& p = *m_pagina;
    TGradeNaTela g;
    g.Espacamento = passo;
    g.Area = TRect(ParaTela(p.GetMargemEsquerda()), ParaTela(p.GetMargemSuperior()),
        ParaTela(p.GetLargura()) - ParaTela(p.GetMargemDireita()),
        ParaTela(p.GetAltura()) - ParaTela(p.GetMargemInferior()));
    return g;
}

QVector<TPoint> TVistaPagina::MolduraMargens() const
{
    if (!m_pagina)
        return {};
    const TPagina& p = *m_pagina;
    // One margin of 1 or more is enough to draw all four sides; a side whose margin is 0 then lies
    // on the page edge.
    if (p.GetMargemEsquerda() < 1 && p.GetMargemDireita() < 1 && p.GetMargemSuperior() < 1 && p.GetMargemInferior() < 1)
        return {};
    const int esquerda = ParaTela(p.GetMargemEsquerda());
    // Widened to 64 bits first, so that a large size minus a negative margin cannot overflow int.
    const int direita = ParaTela(int64_t(p.GetLargura()) - p.GetMargemDireita());
    const int topo = ParaTela(p.GetMargemSuperior());
    const int base = ParaTela(int64_t(p.GetAltura()) - p.GetMargemInferior());
    return { TPoint(esquerda, topo), TPoint(esquerda, base), TPoint(direita, base), TPoint(direita, topo),
        TPoint(esquerda, topo) };
}
