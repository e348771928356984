/*
 * Shows the page as a widget and passes the mouse to the interaction core. Renderiza turns the
 * page into a picture kept in m_imagem; paintEvent never renders, it scales the exposed part of
 * that picture and draws the grid, margins, handles and drag rectangles from the core's current
 * state. Each mouse event goes to the core first and then to Alterado, which repaints only where
 * those handles and rectangles were or now are. A change of the page itself therefore shows only
 * after another Renderiza.
 */
#include "editor/superficie/TAreaEdicao.h"
#include "editor/superficie/TEscalaImagem.h"
#include "editor/superficie/TInteracaoSuperficie.h"
#include "editor/superficie/TStatusCarga.h"
#include "model/comum/Ocorrencias.h"
#include "model/componentes/TPagina.h"
#include "platform/ExcecoesPlataforma.h"
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <new>

namespace {

// An exclusive-edge rectangle as Qt's outline drawing wants it.
QRect Contorno(const TRect& r)
{
    // Qt's one-pixel outline reaches one pixel past the given width and height. For Left 10 and
    // Right 20 the width passed is 9, and the line falls on columns 10 and 19, inside the
    // exclusive edge.
    return QRect(r.Left, r.Top, std::max(0, r.Width() - 1), std::max(0, r.Height() - 1));
}

void DesenhaPontilhado(QPainter& p, const TRect& r)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(Contorno(r));
}

} // namespace

TAreaEdicao::TAreaEdicao(TInteracaoSuperficie& nucleo, QWidget* pai)
    : QWidget(pai)
    , m_nucleo(nucleo)
{
    // Without tracking, Qt sends moves only while a button is held, and the core would not see
    // plain hovering.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    // Qt no longer clears the background, so paintEvent must fill every exposed pixel itself,
    // including those outside the picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Having no page counts as success. Otherwise the result is false only when an exception stopped
// the rendering; occurrences collected along the way do not change it.
bool TAreaEdicao::Renderiza()
{
    TPagina* pagina = m_nucleo.GetPagina();
    if (!pagina) {
        Esquece();
        return true;
    }
    // The list is shared, so it is emptied first; the copy taken after the catch blocks then holds
    // this rendering's lines, with the failure line if there is one.
    ListaOcorrencias().clear();
    m_falhou = false;
    try {
        std::unique_ptr<TBitmap> b = pagina->ObtemBitmap(true, false);
        m_imagem = b ? b->Imagem() : QImage();
        if (!m_imagem.isNull() && m_imagem.format() != QImage::Format_RGB32)
            m_imagem.convertTo(QImage::Format_RGB32);
        // Set only on success. After a failed first rendering it stays false and the area is
        // painted dark; after a later failure the earlier picture is still shown.
        m_renderizada = true;
    } catch (const Exception& e) {
        Falha(e.Message());
    } catch (const std::bad_alloc&) {
        Falha(TextosPlataforma::MemoriaInsuficiente);
    }
    m_ocorrencias = ListaOcorrencias();
    AjustaTamanho();
    return !m_falhou;
}

// The picture shown stays the last one made; the reason joins the occurrences the user can list.
void TAreaEdicao::Falha(const QString& motivo)
{
    m_falhou = true;
    ListaOcorrencias() << TStatusCarga::LinhaFalha(motivo);
}

void TAreaEdicao::AjustaTamanho()
{
    const TVistaPagina& v = m_nucleo.GetVista();
    resize(std::max(1, v.LarguraNaTela()), std::max(1, v.AlturaNaTela()));
    update();
}

void TAreaEdicao::Esquece()
{
    m_renderizada = false;
    m_falhou = false;
    m_imagem = m_faixa = QImage();
    m_ocorrencias.clear();
    update();
}

// Scaling happens here, at paint time and for the exposed part only, so the full-size picture
// serves any zoom without a new rendering.
void TAreaEdicao::PintaImagem(QPainter& p, const QRect& exposto)
{
    const TVistaPagina& v = m_nucleo.GetVista();
    const QSize tela(std::max(1, v.LarguraNaTela()), std::max(1, v.AlturaNaTela()));
    const QRect parte = exposto & QRect(QPoint(0, 0), tela);
    if (parte != exposto || m_imagem.isNull())
        p.fillRect(exposto, palette().color(QPalette::Dark));
    if (parte.isEmpty() || m_imagem.isNull())
        return;
    // At equal sizes the pixels are copied straight from the picture, with no scaling.
    if (tela == m_imagem.size()) {
        p.drawImage(parte.topLeft(), m_imagem, parte);
        return;
    }
    // A band of rows at a time, about 256 KiB: it stays in the processor's cache on its way to the
    // screen, and a part as large as the screen never needs more.
    const int linhas = std::clamp(int((256 << 10) / (int64_t(parte.width()) * 4)), 1, parte.height());
    // The band buffer is kept between paints and only grows, so most paints allocate nothing. If
    // the allocation fails, the part is painted dark instead.
    if (m_faixa.width() < parte.width() || m_faixa.height() < linhas) {
        m_faixa = QImage(std::max(m_faixa.width(), parte.width()), std::max(m_faixa.height(), linhas),
            QImage::Format_RGB32);
        if (m_faixa.isNull()) {
            p.fillRect(parte, palette().color(QPalette::Dark));
            return;
        }
    }
    const TEscalaImagem escala(m_imagem.size(), tela);
    // The last band may be shorter. A part 1024 wide and 200 high gives 262144 / 4096 = 64 rows a
    // band: three bands of 64 and one of 8.
    for (int y = parte.top(); y <= parte.bottom(); y += linhas) {
        const QRect faixa(parte.left(), y, parte.width(), std::min(linhas, parte.bottom() + 1 - y));
        escala.CopiaParte(m_imagem, faixa, m_faixa);
        p.drawImage(faixa.topLeft(), m_faixa, QRect(QPoint(0, 0), faixa.size()));
    }
}

void TAreaEdicao::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    const QRect exposto = e->rect();
    if (!m_renderizada || !m_nucleo.GetPagina()) {
        p.fillRect(exposto, palette().color(QPalette::Dark));
        return;
    }
    // Rectangle by rectangle: the handles at the corners of a large selection expose little of it.
    for (const QRect& r : e->region())
        PintaImagem(p, r);
    const TVistaPagina& v = m_nucleo.GetVista();

    // Grid dots on multiples of the spacing; a spacing below 2 would fill the area solid.
    if (const auto g = v.GradeNaTela(m_nucleo.GetGrade()); g && g->Espacamento >= 2) {
        const int s = g->Espacamento;
        // A dot covers the pixel before its grid point and the point itself, so the limits go one
        // pixel beyond the exposed part; otherwise dots on its edge would be cut in half.
        const int x0 = std::max(g->Area.Left, exposto.left() - 1), x1 = std::min(g->Area.Right, exposto.right() + 1);
        const int y0 = std::max(g->Area.Top, exposto.top() - 1), y1 = std::min(g->Area.Bottom, exposto.bottom() + 1);
        // Rounds up to the first multiple of the spacing: with s = 10 and y0 = 23, (23 + 9) / 10 *
        // 10 = 30.
        for (int y = (y0 + s - 1) / s * s; y <= y1; y += s)
            for (int x = (x0 + s - 1) / s * s; x <= x1; x += s)
                p.fillRect(x - 1, y - 1, 2, 2, Qt::black);
    }
    const QVector<TPoint> moldura = v.MolduraMargens();
    if (!moldura.isEmpty()) {
        p.setPen(QPen(Qt::black, 1));
        p.drawPolyline(QPolygon(moldura));
    }
    if (const auto a = m_nucleo.GetAlcas()) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        for (const TRect& r : { a->SuperiorEsquerda, a->SuperiorDireita, a->InferiorEsquerda, a->InferiorDireita })
            if (!r.IsEmpty())
                p.drawRect(Contorno(r));
        p.setBrush(Qt::yellow);
        for (const TRect& r : { a->SetaInicio, a->SetaFim }) {
            if (r.IsEmpty())
                continue;
            const int mx = r.Left + r.Width() / 2, my = r.Top + r.Height() / 2;
            // A diamond through the middles of the four sides. Its tips touch Right and Bottom
            // themselves, one pixel beyond the exclusive edges.
            p.drawPolygon(QPolygon({ QPoint(mx, r.Top), QPoint(r.Right, my), QPoint(mx, r.Bottom), QPoint(r.Left, my) }));
        }
    }
    if (const auto& r = m_nucleo.GetRetanguloArrasto())
        DesenhaPontilhado(p, *r);
    if (const auto& r = m_nucleo.GetRetanguloTeclado())
        DesenhaPontilhado(p, *r);
    if (const auto& r = m_nucleo.GetArrastoMargem().GetLinha())
        DesenhaPontilhado(p, *r);
}

namespace {

// The outline of a rectangle as four thin bands (one pixel of slack on each side).
QRegion Bordas(const TRect& r)
{
    // For Left 10 and Right 20 this spans columns 9 to 20. The side bands are 9 to 11 and 18 to
    // 20, around the lines drawn at 10 and 19. The inside is left out, so moving a large rectangle
    // does not repaint the picture within it.
    const QRect q(r.Left - 1, r.Top - 1, std::max(0, r.Width()) + 2, std::max(0, r.Height()) + 2);
    QRegion g;
    g += QRect(q.left(), q.top(), q.width(), 3);
    g += QRect(q.left(), q.bottom() - 2, q.width(), 3);
    g += QRect(q.left(), q.top(), 3, q.height());
    g += QRect(q.right() - 2, q.top(), 3, q.height());
    return g;
}

} // namespace

// Must cover whatever paintEvent draws for the handles and the three dotted rectangles; a shape
// added there and not here would leave traces when it moves.
QRegion TAreaEdicao::Sobreposicao() const
{
    QRegion g;
    if (const auto a = m_nucleo.GetAlcas()) {
        for (const TRect& r : { a->SuperiorEsquerda, a->SuperiorDireita, a->InferiorEsquerda, a->InferiorDireita,
                 a->SetaInicio, a->SetaFim })
            if (!r.IsEmpty())
                g += QRect(r.Left - 1, r.Top - 1, r.Width() + 2, r.Height() + 2);
    }
    for (const auto* r : { &m_nucleo.GetRetanguloArrasto(), &m_nucleo.GetRetanguloTeclado(),
             &m_nucleo.GetArrastoMargem().GetLinha() })
        if (*r)
            g += Bordas(**r);
    return g;
}

// The old region is repainted with the new one: the old part wipes the previous handles and
// rectangles, the new part draws the current ones. It is saved for the next call, and AoAlterar
// runs last, when the core is already up to date.
void TAreaEdicao::Alterado()
{
    const QRegion agora = Sobreposicao();
    update(agora.united(m_sobreposicao));
    m_sobreposicao = agora;
    if (AoAlterar)
        AoAlterar();
}

void TAreaEdicao::mousePressEvent(QMouseEvent* e)
{
    // Runs before the core handles the press, so its effects are in place when Pressiona is
    // called.
    if (AoPressionar)
        AoPressionar();
    m_nucleo.Pressiona(m_nucleo.Evento(e->position().toPoint(), e->button(), e->modifiers() & Qt::ShiftModifier));
    Alterado();
}

void TAreaEdicao::mouseMoveEvent(QMouseEvent* e)
{
    // A move carries no button; whether a drag is under way has to come from the core's own state
    // since Pressiona.
    m_nucleo.Move(m_nucleo.Evento(e->position().toPoint(), Qt::NoButton, e->modifiers() & Qt::ShiftModifier));
    Alterado();
}

void TAreaEdicao::mouseReleaseEvent(QMouseEvent* e)
{
    m_nucleo.Solta(m_nucleo.Evento(e->position().toPoint(), e->button(), e->modifiers() & Qt::ShiftModifier));
    Alterado();
}

void TAreaEdicao::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Qt sends no press for the second click, only this event: nothing to skip afterwards.
    if (AoPressionar)
        AoPressionar();
    // Shift is not passed on here. Qt still sends the release of the second click, so Solta
    // follows DuploClique.
    m_nucleo.DuploClique(m_nucleo.Evento(e->position().toPoint(), e->button()));
    Alterado();
}
