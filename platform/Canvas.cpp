#include "Canvas.h"
#include "Arredondamento.h"
#include "MedidorTexto.h"
#include "Pixels.h"
#include "Tracado.h"
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

struct TCanvas::Impl {
    TBitmap* bitmap = nullptr;
    QImage* imagem = nullptr;
    QPaintDevice* dispositivo = nullptr;
    bool recortado = false;
    TRect recorte;

    // The image behind the canvas, whatever its format.
    QImage* Alvo() const { return bitmap ? &bitmap->Imagem() : imagem; }

    // The image when its pixels are 32-bit words that our own code may write (bitmaps always are);
    // an image of another format is drawn on through Qt only, like any other device.
    QImage* Img() const
    {
        QImage* img = Alvo();
        if (!img || img->isNull())
            return img;
        switch (img->format()) {
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
            return img;
        default:
            return nullptr;
        }
    }

    // The pixels drawing may change: the image, less what the clip rectangle leaves out.
    TRect Limite() const
    {
        const QImage* img = Img();
        if (!img)
            return {};
        TRect r(0, 0, img->width(), img->height());
        if (recortado)
            r = TRect(std::max(r.Left, recorte.Left), std::max(r.Top, recorte.Top), std::min(r.Right, recorte.Right),
                std::min(r.Bottom, recorte.Bottom));
        return r;
    }

    // Pens on images are drawn by our own code (Tracado.h); on other devices by Qt.
    QImage* ImagemTraco(const TPen& pen) const
    {
        QImage* img = Img();
        return img && pen.Style != psClear && !img->isNull() ? img : nullptr;
    }

    QPaintDevice* Dispositivo() const
    {
        if (QImage* img = Alvo())
            return (img->isNull() || img->width() == 0 || img->height() == 0) ? nullptr : img;
        return dispositivo;
    }
};

namespace {

// The old dash patterns (Tracado.h), for Qt's pens on other devices.
QList<qreal> PadraoTracoQt(TPenStyle estilo)
{
    QList<qreal> padrao;
    for (int comprimento : PadraoTraco(estilo))
        padrao.append(comprimento);
    return padrao;
}

bool CanetaVisivel(const TPen& pen)
{
    return pen.Style != psClear;
}

bool CanetaFina(const TPen& pen)
{
    return pen.Width <= 1;
}

QPen CanetaQt(const TPen& pen)
{
    if (!CanetaVisivel(pen))
        return QPen(Qt::NoPen);
    QPen q(ParaQColor(pen.Color));
    if (CanetaFina(pen)) {
        q.setWidth(0);
        q.setCapStyle(Qt::FlatCap);
        q.setJoinStyle(Qt::MiterJoin);
        if (pen.Style != psSolid)
            q.setDashPattern(PadraoTracoQt(pen.Style));
    } else {
        q.setWidth(pen.Width);
        q.setCapStyle(Qt::RoundCap);
        q.setJoinStyle(Qt::RoundJoin);
    }
    return q;
}

QBrush PincelQt(const TBrush& brush)
{
    return brush.Style == bsSolid ? QBrush(ParaQColor(brush.Color)) : QBrush(Qt::NoBrush);
}

QPainter::CompositionMode ModoQt(TPenMode modo)
{
    switch (modo) {
    case pmNot:
        return QPainter::RasterOp_NotDestination;
    case pmXor:
        return QPainter::RasterOp_SourceXorDestination;
    case pmNotXor:
        return QPainter::RasterOp_NotSourceXorDestination;
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

// Holding coordinates inside ±CoordenadaMaxima keeps sizes inside int while leaving what is visible
// unchanged.
TRect Limita(const TRect& r)
{
    return TRect(
        LimitaCoordenada(r.Left), LimitaCoordenada(r.Top), LimitaCoordenada(r.Right), LimitaCoordenada(r.Bottom));
}

TRect Normaliza(TRect r)
{
    r = Limita(r);
    if (r.Left > r.Right)
        std::swap(r.Left, r.Right);
    if (r.Top > r.Bottom)
        std::swap(r.Top, r.Bottom);
    return r;
}

TRect Intersecao(const TRect& a, const TRect& b)
{
    return TRect(
        std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom));
}

// A painter for one drawing call: aliased, clipped to the canvas's clip rectangle. Ending it at the end
// of each call keeps direct pixel access (ours and our callers') always safe.
class PintorCanvas {
public:
    template <typename Impl> explicit PintorCanvas(const Impl& d)
    {
        QPaintDevice* dev = d.Dispositivo();
        if (!dev || !p.begin(dev))
            return;
        ativo = true;
        imagem = d.Alvo() != nullptr;
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        if (d.recortado)
            p.setClipRect(d.recorte.ParaQRect());
    }
    // For shapes: the pen mode applies to the pen and the brush (raster operations exist only on
    // images), and dash gaps are painted with the brush colour when the brush is solid, as the old canvas
    // did.
    template <typename Impl>
    PintorCanvas(const Impl& d, const TPen& pen, const TBrush& brush)
        : PintorCanvas(d)
    {
        if (!ativo)
            return;
        if (imagem)
            p.setCompositionMode(ModoQt(pen.Mode));
        if (brush.Style == bsSolid) {
            p.setBackgroundMode(Qt::OpaqueMode);
            p.setBackground(QBrush(ParaQColor(brush.Color)));
        } else {
            p.setBackgroundMode(Qt::TransparentMode);
        }
    }
    QPainter p;
    bool ativo = false;
    bool imagem = false;
};

// Strokes a path of points with the canvas's pen straight on the image: thin pens pixel by pixel
// (rounded points), wide pens as round capsules.
template <typename Impl>
void TracaCaminho(
    const Impl& d, QImage& img, const TPen& pen, const TBrush& brush, const QPolygonF& pontos, bool fechado)
{
    if (pontos.size() < 2)
        return;
    const qsizetype n = fechado ? pontos.size() : pontos.size() - 1;
    if (CanetaFina(pen)) {
        TTracoFino t(img, d.Limite(), pen, brush);
        TPoint anterior(Arredonda(pontos[0].x()), Arredonda(pontos[0].y()));
        for (qsizetype i = 1; i <= n; ++i) {
            const QPointF& q = pontos[i % pontos.size()];
            const TPoint atual(Arredonda(q.x()), Arredonda(q.y()));
            t.Linha(anterior, atual);
            anterior = atual;
        }
        t.Termina();
    } else {
        TTracoLargo t(img, d.Limite(), pen);
        for (qsizetype i = 0; i < n; ++i)
            t.Linha(pontos[i], pontos[(i + 1) % pontos.size()]);
        if (pontos.size() == 1)
            t.Linha(pontos[0], pontos[0]);
        t.Termina();
    }
}

QPolygonF ParaPoligono(const QVector<TPoint>& pontos)
{
    QPolygonF p;
    p.reserve(pontos.size());
    for (const TPoint& q : pontos)
        p.append(QPointF(q));
    return p;
}

// The points of a curved path, flattened by Qt, joined into one polygon.
QPolygonF Achata(const QPainterPath& caminho)
{
    QPolygonF saida;
    for (const QPolygonF& parte : caminho.toSubpathPolygons())
        for (const QPointF& p : parte)
            if (saida.isEmpty() || saida.back() != p)
                saida.append(p);
    return saida;
}

// An open path stroked with the pen: by our own code on images (through the points `pontos` gives), by
// Qt on other devices (`desenhaQt`, with the pen set).
template <typename Impl, typename Pontos, typename DesenhaQt>
void TracaAberto(const Impl& d, const TPen& pen, const TBrush& brush, Pontos pontos, DesenhaQt desenhaQt)
{
    if (QImage* img = d.ImagemTraco(pen)) {
        TracaCaminho(d, *img, pen, brush, pontos(), false);
        return;
    }
    PintorCanvas pc(d, pen, brush);
    if (!pc.ativo)
        return;
    pc.p.setPen(CanetaQt(pen));
    desenhaQt(pc.p);
}

// The points a pen strokes a path through: a thin pen's are rounded to pixels, a wide pen's are kept.
QPolygonF PontosDaCaneta(const TPen& pen, const QPolygonF& pontos)
{
    if (!CanetaFina(pen))
        return pontos;
    QPolygonF arredondados;
    arredondados.reserve(pontos.size());
    for (const QPointF& p : pontos)
        arredondados.append(QPointF(Arredonda(p.x()), Arredonda(p.y())));
    return arredondados;
}

// A closed shape: on images the brush fills and the pen strokes one polygon (the points `pontos` gives),
// the fill sampled at the points the pen passes through, so fill and outline meet as the old canvas's
// single shape call made them meet. With the clear pen the brush covers what the shape covers with a
// one-pixel pen, as the clear pen's rectangles and ellipses do. On other devices Qt fills and outlines
// (`desenhaQt`).
template <typename Impl, typename Pontos, typename DesenhaQt>
void PintaFechado(const Impl& d, const TPen& pen, const TBrush& brush, Pontos pontos, DesenhaQt desenhaQt)
{
    if (QImage* img = d.Img(); img && !img->isNull()) {
        TPen caneta = pen;
        if (!CanetaVisivel(pen)) {
            if (brush.Style != bsSolid)
                return;
            caneta.Style = psSolid;
            caneta.Width = 1;
            caneta.Color = brush.Color;
        }
        const QPolygonF caminho = PontosDaCaneta(caneta, pontos());
        if (brush.Style == bsSolid)
            PreenchePoligono(*img, d.Limite(), caminho, ParaQRgb(brush.Color), pen.Mode);
        TracaCaminho(d, *img, caneta, brush, caminho, true);
        return;
    }
    PintorCanvas pc(d, pen, brush);
    if (!pc.ativo)
        return;
    pc.p.setPen(CanetaQt(pen));
    pc.p.setBrush(PincelQt(brush));
    desenhaQt(pc.p);
}

} // namespace

TCanvas::TCanvas(TBitmap& bitmap)
    : d(std::make_unique<Impl>())
{
    d->bitmap = &bitmap;
}

TCanvas::TCanvas(QImage& imagem)
    : d(std::make_unique<Impl>())
{
    d->imagem = &imagem;
}

TCanvas::TCanvas(QPaintDevice& dispositivo)
    : d(std::make_unique<Impl>())
{
    d->dispositivo = &dispositivo;
}

TCanvas::~TCanvas() = default;

int TCanvas::Width() const
{
    if (QImage* img = d->Alvo())
        return img->width();
    return d->dispositivo ? d->dispositivo->width() : 0;
}

int TCanvas::Height() const
{
    if (QImage* img = d->Alvo())
        return img->height();
    return d->dispositivo ? d->dispositivo->height() : 0;
}

void TCanvas::MoveTo(int x, int y)
{
    PenPos = TPoint(x, y);
}

// Lines leave out their last point, as the old canvas did (so LineTo after LineTo paints each joint once).
void TCanvas::LineTo(int x, int y)
{
    const TPoint de = PenPos;
    PenPos = TPoint(x, y);
    Polyline({de, PenPos});
}

void TCanvas::Polyline(const QVector<TPoint>& pontos)
{
    if (pontos.size() < 2 || !CanetaVisivel(Pen))
        return;
    TracaAberto(
        *d, Pen, Brush, [&] { return ParaPoligono(pontos); },
        [&](QPainter& p) { p.drawPolyline(pontos.constData(), int(pontos.size())); });
}

void TCanvas::Polygon(const QVector<TPoint>& pontos)
{
    if (pontos.size() < 2)
        return;
    // The old default fill mode is alternate (even-odd).
    PintaFechado(
        *d, Pen, Brush, [&] { return ParaPoligono(pontos); },
        [&](QPainter& p) { p.drawPolygon(pontos.constData(), int(pontos.size()), Qt::OddEvenFill); });
}

void TCanvas::PolyBezier(const QVector<TPoint>& pontos)
{
    if (pontos.size() < 4 || (pontos.size() - 1) % 3 != 0 || !CanetaVisivel(Pen))
        return;
    QPainterPath caminho(pontos[0]);
    for (qsizetype i = 1; i + 2 < pontos.size(); i += 3)
        caminho.cubicTo(pontos[i], pontos[i + 1], pontos[i + 2]);
    TracaAberto(
        *d, Pen, Brush, [&] { return Achata(caminho); }, [&](QPainter& p) { p.strokePath(caminho, p.pen()); });
}

// The shapes below cover the pixels Left..Right-1 and Top..Bottom-1: a 1-pixel outline runs on the
// first and last of them and the brush fills what lies inside it; with the clear pen the brush covers
// them all. A wide pen is centred on that outline, and the brush fills up to the line it is centred on.
void TCanvas::Rectangle(const TRect& r0)
{
    const TRect r = Normaliza(r0);
    if (r.IsEmpty())
        return;
    QImage* img = d->ImagemTraco(Pen);
    const QPolygonF cantos = r.Width() == 1 || r.Height() == 1
        ? QPolygonF({QPointF(r.Left, r.Top), QPointF(r.Right - 1, r.Bottom - 1)})
        : QPolygonF({QPointF(r.Left, r.Top), QPointF(r.Right - 1, r.Top), QPointF(r.Right - 1, r.Bottom - 1),
            QPointF(r.Left, r.Bottom - 1)});
    {
        PintorCanvas pc(*d, Pen, Brush);
        if (!pc.ativo)
            return;
        if (Brush.Style == bsSolid) {
            const bool linhaFina = CanetaVisivel(Pen) && CanetaFina(Pen);
            const QRect dentro
                = linhaFina ? QRect(r.Left + 1, r.Top + 1, r.Width() - 2, r.Height() - 2) : r.ParaQRect();
            if (dentro.width() > 0 && dentro.height() > 0)
                pc.p.fillRect(dentro, ParaQColor(Brush.Color));
        }
        if (CanetaVisivel(Pen) && !img) {
            pc.p.setPen(CanetaQt(Pen));
            pc.p.setBrush(Qt::NoBrush);
            pc.p.drawPolygon(cantos);
        }
    }
    if (!img)
        return;
    if (cantos.size() == 2) {
        // A one-pixel-wide rectangle is a line that includes its last point.
        QPolygonF linha = cantos;
        const QPointF fim = cantos[1];
        linha.append(fim + QPointF(r.Width() == 1 ? 0 : 1, r.Width() == 1 ? 1 : 0));
        TracaCaminho(*d, *img, Pen, Brush, linha, false);
    } else {
        TracaCaminho(*d, *img, Pen, Brush, cantos, true);
    }
}

void TCanvas::Ellipse(const TRect& r0)
{
    const TRect r = Normaliza(r0);
    if (r.IsEmpty())
        return;
    QImage* img = d->Img();
    TElipsePixels e;
    if (CanetaVisivel(Pen) && !CanetaFina(Pen) && d->ImagemTraco(Pen)) {
        // A wide pen is centred on the exact ellipse, and the brush fills the same curve.
        QPainterPath caminho;
        caminho.addEllipse(QRectF(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
        PintaFechado(
            *d, Pen, Brush, [&] { return Achata(caminho); }, [](QPainter&) {});
        return;
    }
    if (img && !img->isNull() && CalculaElipse(r, e)) {
        const TRect limite = d->Limite();
        const bool contornoFino = CanetaVisivel(Pen) && CanetaFina(Pen);
        if (Brush.Style == bsSolid) {
            // The brush inside a thin outline, or over the whole shape.
            const QRgb cor = ParaQRgb(Brush.Color);
            TLinhasImagem linhas(*img);
            for (size_t i = 0; i < e.esquerda.size(); ++i) {
                const int y = e.topo + int(i);
                if (y < limite.Top || y >= limite.Bottom)
                    continue;
                const int x0 = std::max(contornoFino ? e.interiorEsquerda[i] : e.esquerda[i], limite.Left);
                const int x1 = std::min(contornoFino ? e.interiorDireita[i] : e.direita[i], limite.Right - 1);
                if (x0 > x1)
                    continue;
                QRgb* linha = linhas.Linha(y);
                for (int x = x0; x <= x1; ++x)
                    linha[x] = TTracoFino::Combina(linha[x], cor, Pen.Mode);
            }
        }
        if (contornoFino) {
            TTracoFino t(*img, limite, Pen, Brush);
            for (const TPoint& p : e.contorno)
                t.Ponto(p.x(), p.y());
            t.Termina();
        }
        return;
    }
    PintorCanvas pc(*d, Pen, Brush);
    if (!pc.ativo)
        return;
    pc.p.setPen(CanetaQt(Pen));
    pc.p.setBrush(PincelQt(Brush));
    if (CanetaVisivel(Pen))
        pc.p.drawEllipse(QRectF(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
    else
        pc.p.drawEllipse(QRectF(r.Left, r.Top, r.Width(), r.Height()));
}

void TCanvas::RoundRect(const TRect& r0, int largura, int altura)
{
    const TRect r = Normaliza(r0);
    if (r.IsEmpty())
        return;
    // On images the clear pen's shape covers the pixels of the bordered one (PintaFechado); Qt's own
    // fill on other devices covers the whole rectangle.
    const bool caneta = CanetaVisivel(Pen) || d->Img();
    const QRectF caixa = caneta ? QRectF(r.Left, r.Top, r.Width() - 1, r.Height() - 1) : QRectF(r.ParaQRect());
    const qreal rx = std::clamp(std::abs(qreal(largura)) / 2.0, 0.0, caixa.width() / 2.0);
    const qreal ry = std::clamp(std::abs(qreal(altura)) / 2.0, 0.0, caixa.height() / 2.0);
    QPainterPath caminho;
    caminho.addRoundedRect(caixa, rx, ry, Qt::AbsoluteSize);
    PintaFechado(
        *d, Pen, Brush, [&] { return Achata(caminho); }, [&](QPainter& p) { p.drawPath(caminho); });
}

// FillRect and FrameRect paint with the brush and ignore the pen mode.
void TCanvas::FillRect(const TRect& r0)
{
    const TRect r = Limita(r0);
    if (r.IsEmpty() || Brush.Style == bsClear)
        return;
    PintorCanvas pc(*d);
    if (!pc.ativo)
        return;
    pc.p.setCompositionMode(QPainter::CompositionMode_Source);
    pc.p.fillRect(r.ParaQRect(), ParaQColor(Brush.Color));
}

// The four one-pixel sides, each filled as FillRect fills.
void TCanvas::FrameRect(const TRect& r0)
{
    const TRect r = Limita(r0);
    if (r.IsEmpty() || Brush.Style == bsClear)
        return;
    FillRect(TRect(r.Left, r.Top, r.Right, r.Top + 1));
    FillRect(TRect(r.Left, r.Bottom - 1, r.Right, r.Bottom));
    FillRect(TRect(r.Left, r.Top, r.Left + 1, r.Bottom));
    FillRect(TRect(r.Right - 1, r.Top, r.Right, r.Bottom));
}

void TCanvas::DrawFocusRect(const TRect& r0)
{
    const TRect r = Limita(r0);
    if (r.IsEmpty())
        return;
    QImage* img = d->Img();
    if (!img) {
        // No pixels to invert on other devices: a plain dotted frame.
        PintorCanvas pc(*d);
        if (!pc.ativo)
            return;
        QPen q(Qt::black);
        q.setWidth(0);
        q.setDashPattern({1, 1});
        pc.p.setPen(q);
        pc.p.setBrush(Qt::NoBrush);
        pc.p.drawRect(QRect(r.Left, r.Top, r.Width() - 1, r.Height() - 1));
        return;
    }
    const TRect limite = d->Limite();
    if (limite.IsEmpty())
        return;
    // Every other pixel of the frame is inverted, each pixel once (corners included), so a second
    // call restores the picture. Only the part of the frame inside the limits is walked.
    TLinhasImagem linhas(*img);
    auto inverte = [&](int x, int y) {
        if (((x + y) & 1) == 0 && limite.Contains(x, y))
            linhas.Linha(y)[x] ^= 0x00FFFFFF;
    };
    for (int x = std::max(r.Left, limite.Left); x < std::min(r.Right, limite.Right); ++x) {
        inverte(x, r.Top);
        if (r.Bottom - 1 != r.Top)
            inverte(x, r.Bottom - 1);
    }
    for (int y = std::max(r.Top + 1, limite.Top); y < std::min(r.Bottom - 1, limite.Bottom); ++y) {
        inverte(r.Left, y);
        if (r.Right - 1 != r.Left)
            inverte(r.Right - 1, y);
    }
}

namespace {

// Scan-line seed fill (after Heckbert's "A Seed Fill Algorithm", Graphics Gems, 1990), 4-connected,
// with an explicit stack of line segments so that the size of the area never reaches the call stack.
// The area policy A gives, for row y: Dentro(y, x), whether a pixel still belongs to the area;
// Esquerda(y, x), the last pixel at or before x that does not (or -1); PintaDireita(y, x), which paints
// from x up to the first pixel that does not belong (returned, or the width); painted pixels no longer
// belong to the area.
template <typename A> void PreencheSementes(A& area, int altura, int x0, int y0)
{
    struct Segmento {
        int y, xl, xr, dy;
    };
    std::vector<Segmento> pilha;
    auto empilha = [&](int y, int xl, int xr, int dy) {
        if (y + dy >= 0 && y + dy < altura)
            pilha.push_back({y, xl, xr, dy});
    };
    empilha(y0, x0, x0, 1);
    empilha(y0 + 1, x0, x0, -1);
    while (!pilha.empty()) {
        const Segmento s = pilha.back();
        pilha.pop_back();
        const int y = s.y + s.dy;
        const int x1 = s.xl, x2 = s.xr, dy = s.dy;
        int x = x1;
        if (area.Dentro(y, x1)) {
            // The span through x1, which may leak left of the parent segment.
            x = area.Esquerda(y, x1) + 1;
            if (x < x1)
                empilha(y, x, x1 - 1, -dy);
        } else {
            for (++x; x <= x2 && !area.Dentro(y, x); ++x) { }
        }
        while (x <= x2) {
            const int l = x;
            x = area.PintaDireita(y, l);
            empilha(y, l, x - 1, dy);
            if (x > x2 + 1)
                empilha(y, x2 + 1, x - 1, -dy);
            for (++x; x <= x2 && !area.Dentro(y, x); ++x) { }
        }
    }
}

constexpr QRgb MascaraRGB = 0x00FFFFFF;

// The runs below are tested in blocks of fixed size, which the compiler turns into vector code (with a
// copy for processors that have AVX2); a block that belongs to the area wholly is painted at once, while
// it is in the cache, so each row is read and written in one pass.
#if defined(__x86_64__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define VH_VETORIAL __attribute__((target_clones("avx2", "default")))
#endif
#endif
#ifndef VH_VETORIAL
#define VH_VETORIAL
#endif

constexpr int BlocoTeste = 64;

// Paints the pixels of colour `alvo` from x on with `nova` (of another colour) and gives the first x in
// [x, fim) of another colour, or fim.
VH_VETORIAL int PintaDaCor(QRgb* l, int x, int fim, QRgb alvo, QRgb nova)
{
    while (x + BlocoTeste <= fim) {
        QRgb diferenca = 0;
        for (int i = 0; i < BlocoTeste; ++i)
            diferenca |= (l[x + i] & MascaraRGB) ^ alvo;
        if (diferenca)
            break;
        for (int i = 0; i < BlocoTeste; ++i)
            l[x + i] = nova;
        x += BlocoTeste;
    }
    while (x < fim && (l[x] & MascaraRGB) == alvo)
        l[x++] = nova;
    return x;
}

// Paints with `nova`, and marks visited, the pixels from x on that are neither visited nor of the border
// colour; gives the first x in [x, fim) that is, or fim.
VH_VETORIAL int PintaAteBorda(QRgb* l, uint8_t* visto, int x, int fim, QRgb borda, QRgb nova)
{
    while (x + BlocoTeste <= fim) {
        int parada = 0;
        for (int i = 0; i < BlocoTeste; ++i)
            parada |= visto[x + i] | int((l[x + i] & MascaraRGB) == borda);
        if (parada)
            break;
        for (int i = 0; i < BlocoTeste; ++i) {
            l[x + i] = nova;
            visto[x + i] = 1;
        }
        x += BlocoTeste;
    }
    for (; x < fim && !visto[x] && (l[x] & MascaraRGB) != borda; ++x) {
        l[x] = nova;
        visto[x] = 1;
    }
    return x;
}

// Pixels of exactly one colour.
struct AreaDeUmaCor {
    uchar* base;
    qsizetype passo;
    int largura;
    QRgb alvo, nova;

    QRgb* Linha(int y) const { return reinterpret_cast<QRgb*>(base + y * passo); }
    bool Dentro(int y, int x) const { return (Linha(y)[x] & MascaraRGB) == alvo; }
    int Esquerda(int y, int x) const
    {
        const QRgb* l = Linha(y);
        while (x >= 0 && (l[x] & MascaraRGB) == alvo)
            --x;
        return x;
    }
    int PintaDireita(int y, int x) const { return PintaDaCor(Linha(y), x, largura, alvo, nova); }
};

// Every pixel up to a border colour. Painted pixels may keep a colour of the area (the brush colour
// may already be in it), so a map of visited pixels keeps them from being taken again.
struct AreaAteBorda {
    uchar* base;
    qsizetype passo;
    int largura;
    QRgb borda, nova;
    std::vector<uint8_t> visitado;

    QRgb* Linha(int y) const { return reinterpret_cast<QRgb*>(base + y * passo); }
    uint8_t* Visto(int y) { return visitado.data() + size_t(y) * size_t(largura); }
    bool Dentro(int y, int x) { return !Visto(y)[x] && (Linha(y)[x] & MascaraRGB) != borda; }
    int Esquerda(int y, int x)
    {
        const QRgb* l = Linha(y);
        const uint8_t* v = Visto(y);
        while (x >= 0 && !v[x] && (l[x] & MascaraRGB) != borda)
            --x;
        return x;
    }
    int PintaDireita(int y, int x) { return PintaAteBorda(Linha(y), Visto(y), x, largura, borda, nova); }
};

} // namespace

void TCanvas::FloodFill(int x, int y, TColor cor, TFillStyle estilo)
{
    QImage* img = d->Img();
    if (!img || img->isNull() || Brush.Style == bsClear || x < 0 || y < 0 || x >= img->width() || y >= img->height())
        return;
    const int largura = img->width();
    const int altura = img->height();
    const QRgb nova = ParaQRgb(Brush.Color);
    const QRgb alvo = ParaQRgb(cor) & MascaraRGB;
    uchar* base = img->bits();
    const qsizetype passo = img->bytesPerLine();
    if (estilo == fsSurface) {
        AreaDeUmaCor area {base, passo, largura, alvo, nova};
        if (!area.Dentro(y, x) || (nova & MascaraRGB) == alvo)
            return;
        PreencheSementes(area, altura, x, y);
        return;
    }
    if ((reinterpret_cast<const QRgb*>(base + y * passo)[x] & MascaraRGB) == alvo)
        return;
    AreaAteBorda area {base, passo, largura, alvo, nova, std::vector<uint8_t>(size_t(largura) * size_t(altura), 0)};
    PreencheSementes(area, altura, x, y);
}

// ---------------------------------------------------------------------------------------------------
// Text

void TCanvas::TextOut(int x, int y, const QString& texto)
{
    const QFont fonte = ParaQFont(Font);
    const QFontMetrics m(fonte);
    const int largura = m.horizontalAdvance(texto);
    PenPos = TPoint(int(std::min<qint64>(qint64(x) + largura, INT_MAX)), y);
    if (std::abs(qint64(x)) > CoordenadaMaxima || std::abs(qint64(y)) > CoordenadaMaxima)
        return; // nowhere near the surface
    PintorCanvas pc(*d);
    if (!pc.ativo)
        return;
    if (Brush.Style == bsSolid)
        pc.p.fillRect(QRect(x, y, largura, m.ascent() + m.descent()), ParaQColor(Brush.Color));
    pc.p.setFont(fonte);
    pc.p.setPen(ParaQColor(Font.Color));
    pc.p.drawText(x, y + m.ascent(), texto);
}

void TCanvas::TextRect(const TRect& r0, int x, int y, const QString& texto)
{
    const TRect r = Limita(r0);
    if (r.IsEmpty())
        return;
    const QFont fonte = ParaQFont(Font);
    const QFontMetrics m(fonte);
    PintorCanvas pc(*d);
    if (!pc.ativo)
        return;
    pc.p.setClipRect(r.ParaQRect(), d->recortado ? Qt::IntersectClip : Qt::ReplaceClip);
    if (Brush.Style == bsSolid)
        pc.p.fillRect(r.ParaQRect(), ParaQColor(Brush.Color));
    pc.p.setFont(fonte);
    pc.p.setPen(ParaQColor(Font.Color));
    // The text may start far outside the rectangle; only what falls inside shows.
    pc.p.drawText(std::clamp(x, -CoordenadaMaxima, CoordenadaMaxima),
        std::clamp(y, -CoordenadaMaxima, CoordenadaMaxima) + m.ascent(), texto);
}

int TCanvas::TextWidth(const QString& texto) const
{
    return MedidorTexto().Largura(Font, texto);
}

int TCanvas::TextHeight(const QString& texto) const
{
    return MedidorTexto().Altura(Font, texto);
}

// ---------------------------------------------------------------------------------------------------
// Bitmaps and pixels

namespace {

// Source index for destination pixel i of n stretched from m source pixels, as the old colour-on-colour
// stretching took them (dropping or repeating whole pixels).
inline int Amostra(qint64 i, qint64 n, qint64 m)
{
    return int((i * m) / n);
}

// A copy of the picture whose key-colour pixels are fully transparent, for devices without pixel access.
QImage ComMascara(const QImage& origem, QRgb chave)
{
    QImage a = origem.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y) {
        QRgb* linha = reinterpret_cast<QRgb*>(a.scanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if ((linha[x] & 0x00FFFFFF) == chave)
                linha[x] = 0;
    }
    return a;
}

} // namespace

// Copies (stretching by nearest pixel) the part `origem` of the bitmap to `destino`, leaving out pixels of
// the key colour when `transparente`.
template <typename Impl>
static void CopiaPixels(
    Impl& d, const TRect& destino0, const TBitmap& bitmap, const TRect& origem0, bool transparente, QRgb chave)
{
    const TRect destino = Limita(destino0);
    const TRect origem = Limita(origem0);
    if (destino.IsEmpty() || origem.IsEmpty() || bitmap.Empty())
        return;
    QImage* img = d.Img();
    if (!img) {
        PintorCanvas pc(d);
        if (!pc.ativo)
            return;
        const QImage fonte = transparente ? ComMascara(bitmap.Imagem(), chave) : bitmap.Imagem();
        pc.p.drawImage(destino.ParaQRect(), fonte, origem.ParaQRect());
        return;
    }
    const TRect alvo = Intersecao(d.Limite(), destino);
    if (alvo.IsEmpty())
        return;
    if (d.bitmap)
        d.bitmap->Desacopla();
    const qint64 dw = destino.Width(), dh = destino.Height();
    const qint64 sw = origem.Width(), sh = origem.Height();
    // A picture drawn on itself is read from a copy; a picture of another format from a 32-bit copy.
    const QImage& original = bitmap.Imagem();
    const bool copia = &original == img || original.constBits() == img->constBits() || original.depth() != 32;
    const QImage fonte = copia ? original.convertToFormat(QImage::Format_RGB32).copy() : original;
    const int larguraFonte = fonte.width(), alturaFonte = fonte.height();
    // Columns whose source pixel lies outside the picture are left alone; unstretched, the others are one
    // run of source pixels side by side, copied a row at a time.
    const bool direto = dw == sw;
    std::vector<int> colunas;
    int x0 = alvo.Left, x1 = alvo.Right;
    if (direto) {
        const qint64 deslocamento = qint64(origem.Left) - destino.Left;
        x0 = int(std::max<qint64>(alvo.Left, -deslocamento));
        x1 = int(std::min<qint64>(alvo.Right, larguraFonte - deslocamento));
        if (x0 >= x1)
            return;
    } else {
        colunas.resize(size_t(alvo.Width()));
        for (int x = alvo.Left; x < alvo.Right; ++x)
            colunas[size_t(x - alvo.Left)] = origem.Left + Amostra(x - destino.Left, dw, sw);
        // The source column never decreases along the row: the valid ones are one stretch.
        const auto valida = [&](int x) {
            const int sx = colunas[size_t(x - alvo.Left)];
            return sx >= 0 && sx < larguraFonte;
        };
        while (x0 < x1 && !valida(x0))
            ++x0;
        while (x1 > x0 && !valida(x1 - 1))
            --x1;
        if (x0 >= x1)
            return;
    }
    const int n = x1 - x0;
    for (int y = alvo.Top; y < alvo.Bottom; ++y) {
        const int sy = origem.Top + Amostra(y - destino.Top, dh, sh);
        if (sy < 0 || sy >= alturaFonte)
            continue;
        QRgb* saida = reinterpret_cast<QRgb*>(img->scanLine(y));
        const QRgb* entrada = reinterpret_cast<const QRgb*>(fonte.constScanLine(sy));
        if (direto) {
            const QRgb* inicio = entrada + (qint64(x0) - destino.Left + origem.Left);
            if (transparente)
                CopiaPixelsSemChave(saida + x0, inicio, n, chave);
            else
                CopiaPixelsOpacos(saida + x0, inicio, n);
            continue;
        }
        const int* sx = colunas.data() + (x0 - alvo.Left);
        if (transparente) {
            for (int i = 0; i < n; ++i) {
                const QRgb p = entrada[sx[i]];
                if ((p & 0x00FFFFFF) != chave)
                    saida[x0 + i] = p | 0xFF000000;
            }
        } else {
            AmostraPixelsOpacos(saida + x0, entrada, sx, n);
        }
    }
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap)
{
    const TRect origem(0, 0, bitmap.Width(), bitmap.Height());
    CopiaPixels(*d, TRect(x, y, SomaSaturada(x, bitmap.Width()), SomaSaturada(y, bitmap.Height())), bitmap, origem,
        bitmap.Transparent, ParaQRgb(bitmap.TransparentColor) & 0x00FFFFFF);
}

void TCanvas::StretchDraw(const TRect& r, const TBitmap& bitmap)
{
    const TRect origem(0, 0, bitmap.Width(), bitmap.Height());
    CopiaPixels(*d, r, bitmap, origem, bitmap.Transparent, ParaQRgb(bitmap.TransparentColor) & 0x00FFFFFF);
}

void TCanvas::CopyRect(const TRect& destino, const TBitmap& bitmap, const TRect& origem)
{
    CopiaPixels(*d, destino, bitmap, origem, false, 0);
}

TColor TCanvas::Pixel(int x, int y) const
{
    const QImage* img = d->Img();
    if (!img || x < 0 || y < 0 || x >= img->width() || y >= img->height())
        return -1;
    return DeQRgb(reinterpret_cast<const QRgb*>(img->constScanLine(y))[x]);
}

void TCanvas::SetPixel(int x, int y, TColor cor)
{
    QImage* img = d->Img();
    if (!img || x < 0 || y < 0 || x >= img->width() || y >= img->height())
        return;
    reinterpret_cast<QRgb*>(img->scanLine(y))[x] = ParaQRgb(cor);
}

void TCanvas::DefineRecorte(const TRect& r0)
{
    const TRect r = Limita(r0);
    d->recortado = !r.IsEmpty();
    d->recorte = r;
}

void TCanvas::LimpaRecorte()
{
    d->recortado = false;
}

QImage* TCanvas::Imagem() const
{
    return d->Alvo();
}
