/*
 * Paints one ruler strip beside the page and turns mouse drags on it into margin changes. The
 * widget keeps no page state of its own: paints and mouse events read the scroll offset afresh,
 * and hand it to TRegua or to the core's margin drag. A drag runs as press, move, release on the
 * single TArrastoMargem held by the core. The owning window fills in the callbacks, and an empty
 * one is skipped.
 */
#include "editor/superficie/TReguaPagina.h"
#include "editor/superficie/TInteracaoSuperficie.h"
#include "editor/superficie/TRegua.h"
#include "platform/Canvas.h"
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

TReguaPagina::TReguaPagina(bool horizontal, TInteracaoSuperficie& nucleo, QScrollArea& rolagem, QWidget* pai)
    : QWidget(pai)
    , m_horizontal(horizontal)
    , m_nucleo(nucleo)
    , m_rolagem(rolagem)
{
    // Without tracking, Qt sends moves only while a button is held, so hovering over a margin
    // could not change the cursor.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    if (horizontal)
        setFixedHeight(32);
    else
        setFixedWidth(32);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0, 0, 128));
    setPalette(p);
}

int TReguaPagina::GetRolagem() const
{
    return (m_horizontal ? m_rolagem.horizontalScrollBar() : m_rolagem.verticalScrollBar())->value();
}

int TReguaPagina::GetExtensao() const
{
    return m_horizontal ? m_rolagem.viewport()->width() : m_rolagem.viewport()->height();
}

int TReguaPagina::Coordenada(const QMouseEvent* e) const
{
    const QPoint p = e->position().toPoint();
    return m_horizontal ? p.x() : p.y();
}

void TReguaPagina::paintEvent(QPaintEvent*)
{
    if (PaginaRenderizada && !PaginaRenderizada())
        return;
    const TDesenhoRegua d = TRegua::Desenha(m_nucleo.GetVista(), m_horizontal, GetRolagem(), GetExtensao());
    if (d.Corpo.IsEmpty())
        return;
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    // A 1-pixel pen makes drawRect cover one pixel more than the size given: a body 100 wide is
    // passed as 99.
    p.drawRect(QRect(d.Corpo.Left, d.Corpo.Top, d.Corpo.Width() - 1, d.Corpo.Height() - 1));
    TFont fonte;
    fonte.SetSize(d.TamanhoFonte);
    p.setFont(ParaQFont(fonte));
    for (const auto& m : d.Marcas) {
        // Both end points are painted, hence the -1: a mark of length 5 covers pixels 2 to 6.
        if (m_horizontal)
            p.drawLine(m.Posicao, 2, m.Posicao, 2 + m.Comprimento - 1);
        else
            p.drawLine(2, m.Posicao, 2 + m.Comprimento - 1, m.Posicao);
    }
    // drawText places the baseline, while the label positions give the top of the text.
    const int ascendente = p.fontMetrics().ascent();
    for (const auto& r : d.Rotulos)
        p.drawText(r.Posicao.x(), r.Posicao.y() + ascendente, r.Texto);
}

void TReguaPagina::mousePressEvent(QMouseEvent* e)
{
    m_nucleo.GetArrastoMargem().Pressiona(m_horizontal, Coordenada(e), GetRolagem());
}

void TReguaPagina::mouseMoveEvent(QMouseEvent* e)
{
    TArrastoMargem& a = m_nucleo.GetArrastoMargem();
    if (a.GetModo() == TArrastoMargem::Nenhum) {
        const TCursorSuperficie c = a.CursorSobre(m_horizontal, Coordenada(e), GetRolagem());
        if (c == TCursorSuperficie::Padrao)
            unsetCursor();
        else
            setCursor(m_horizontal ? Qt::SplitHCursor : Qt::SplitVCursor);
        return;
    }
    a.Move(m_horizontal, Coordenada(e), GetRolagem());
    if (AoMoverLinha)
        AoMoverLinha();
}

void TReguaPagina::mouseReleaseEvent(QMouseEvent* e)
{
    const bool aplicada = m_nucleo.GetArrastoMargem().Solta(Coordenada(e), GetRolagem());
    unsetCursor();
    // Called even when no margin was applied, so the feedback line is repainted before any new
    // layout.
    if (AoMoverLinha)
        AoMoverLinha();
    if (aplicada && AoSoltarMargem)
        AoSoltarMargem();
}
