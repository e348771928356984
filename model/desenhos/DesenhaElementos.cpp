// Painting of the custom drawing items, in final mode (a balloon outline with the caller's pen and
// brush) and in editor mode (selection colours, markers, sample text, drag feedback).
//
// A drawing may hold any finite coordinates, so pixel positions are saturated when converted
// (PorcentagemParaPixels) and offsets and midpoints below saturate as well: nothing here can overflow,
// whatever the file held.
#include "model/desenhos/ElementosDesenho.h"
#include "model/comum/Textos.h"
#include "model/comum/Retangulos.h"
#include "platform/Arredondamento.h"
#include <array>

namespace {

// Drag feedback is drawn with a dashed pen in an inverting mode, so the same geometry drawn twice
// leaves the canvas as it was. Keeps and gives back the pen style and mode.
class TTracoArrastando {
public:
    TTracoArrastando(TCanvas& canvas, TPenMode modo)
        : m_canvas(canvas)
        , m_estilo(canvas.Pen.Style)
        , m_modo(canvas.Pen.Mode)
    {
        canvas.Pen.Style = psDash;
        canvas.Pen.Mode = modo;
    }
    ~TTracoArrastando()
    {
        m_canvas.Pen.Style = m_estilo;
        m_canvas.Pen.Mode = m_modo;
    }
    TTracoArrastando(const TTracoArrastando&) = delete;
    TTracoArrastando& operator=(const TTracoArrastando&) = delete;

private:
    TCanvas& m_canvas;
    TPenStyle m_estilo;
    TPenMode m_modo;
};

// The steps every element's feedback shares: the geometry kept at `guardados` is drawn again, which
// erases it (unless nothing has been drawn since the last full painting), then `atuais` is drawn and
// kept there.
template <size_t N, typename Traca>
void TrocaArrastando(TElementoDesenho& item, TCanvas& canvas, TPenMode modo, const std::array<TPoint*, N>& guardados,
    const std::array<TPoint, N>& atuais, Traca traca)
{
    TTracoArrastando estilo(canvas, modo);
    if (!item.NadaParaApagar) {
        std::array<TPoint, N> anteriores;
        for (size_t i = 0; i < N; ++i)
            anteriores[i] = *guardados[i];
        traca(anteriores);
    }
    for (size_t i = 0; i < N; ++i)
        *guardados[i] = atuais[i];
    traca(atuais);
    item.NadaParaApagar = false;
}

// The feedback of an element drawn through its two vertices, kept in RetanguloAnterior.
template <typename Traca>
void ArrastaEntreVertices(TElementoPoligono& e, TCanvas& canvas, int largura, int altura, TPenMode modo, Traca traca)
{
    if (!e.Completo())
        return;
    TrocaArrastando<2>(e, canvas, modo, {&e.RetanguloAnterior[0], &e.RetanguloAnterior[1]},
        {e.Vertice1()->PosicaoPixels(largura, altura), e.Vertice2()->PosicaoPixels(largura, altura)},
        [&](const std::array<TPoint, 2>& p) { traca(p[0], p[1]); });
}

TRect RetanguloEntre(const TPoint& a, const TPoint& b)
{
    return NormalizaRetangulo(TRect(a.x(), a.y(), b.x(), b.y()));
}

void DesenhaSegmento(TCanvas& canvas, const TPoint& a, const TPoint& b)
{
    canvas.MoveTo(a.x(), a.y());
    canvas.LineTo(b.x(), b.y());
}

// The seed marker: the circle of the square centre ± r and a cross twice as wide.
void DesenhaMarcaSemente(TCanvas& canvas, const TPoint& centro, int r)
{
    const int x = centro.x();
    const int y = centro.y();
    const int r2 = SomaSaturada(r, r);
    canvas.Ellipse(SomaSaturada(x, -r), SomaSaturada(y, -r), SomaSaturada(x, r), SomaSaturada(y, r));
    canvas.MoveTo(SomaSaturada(x, -r2), y);
    canvas.LineTo(SomaSaturada(x, r2), y);
    canvas.MoveTo(x, SomaSaturada(y, -r2));
    canvas.LineTo(x, SomaSaturada(y, r2));
}

// The seed marker's square (x - r, y - r)-(x + r, y + r), kept as two corners for the feedback.
std::array<TPoint, 2> QuadradoSemente(const TPoint& centro, int r)
{
    return {DeslocaPonto(centro, -r, -r), DeslocaPonto(centro, r, r)};
}

// Replaces the connected area of the seed pixel's colour by the brush colour. A seed outside the box
// (or outside the canvas) does nothing.
void Inunda(TCanvas& canvas, const TPoint& semente, int largura, int altura)
{
    const int x = semente.x();
    const int y = semente.y();
    if (x < 0 || y < 0 || x >= largura || y >= altura)
        return;
    const TColor alvo = canvas.Pixel(x, y);
    if (alvo == -1 || alvo == ColorToRGB(canvas.Brush.Color))
        return;
    canvas.FloodFill(x, y, alvo, fsSurface);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Vertex

void TVertice::Desenha(TCanvas& canvas, int largura, bool final, int altura)
{
    if (final)
        return;
    PreparaCaneta(canvas, final);
    if (Arrastando) {
        DesenhaArrastando(canvas, largura, altura);
        return;
    }
    NadaParaApagar = true;
    canvas.Ellipse(RetanguloMarca(largura, altura));
}

void TVertice::DesenhaArrastando(TCanvas& canvas, int largura, int altura)
{
    if (!NadaParaApagar)
        canvas.DrawFocusRect(TRect(
            RetanguloAnterior[0].x(), RetanguloAnterior[0].y(), RetanguloAnterior[1].x(), RetanguloAnterior[1].y()));
    const TRect marca = RetanguloMarca(largura, altura);
    canvas.DrawFocusRect(marca);
    RetanguloAnterior[0] = marca.TopLeft();
    RetanguloAnterior[1] = marca.BottomRight();
    NadaParaApagar = false;
    // The elements attached to a dragged vertex follow it as feedback.
    const std::vector<TElementoPoligono*> usuarios = Usuarios();
    for (TElementoPoligono* usuario : usuarios)
        usuario->DesenhaArrastando(canvas, largura, altura);
}

// ---------------------------------------------------------------------------------------------------
// Elements

void TElementoPoligono::DesenhaMarcas(TCanvas& canvas, int largura, int altura)
{
    for (TVertice* v : VerticesDistintos())
        v->Desenha(canvas, largura, false, altura);
}

void TElementoPoligono::Desenha(TCanvas& canvas, int largura, bool final, int altura)
{
    PreparaCaneta(canvas, final);
    if (!Completo())
        return;
    if (!final && Arrastando) {
        DesenhaArrastando(canvas, largura, altura);
        return;
    }
    DesenhaForma(canvas, largura, final, altura);
    if (!final) {
        // A full painting wipes any feedback drawn before it.
        NadaParaApagar = true;
        DesenhaMarcas(canvas, largura, altura);
    }
}

void TLinha::Desenha(TCanvas& canvas, int largura, bool final, int altura)
{
    TElementoPoligono::Desenha(canvas, largura, final, altura);
    // A dragged line takes the feedback of its vertices, and so of the lines attached to them.
    if (!final && Arrastando && Completo()) {
        for (TVertice* v : VerticesDistintos())
            v->DesenhaArrastando(canvas, largura, altura);
    }
}

void TLinha::DesenhaForma(TCanvas& canvas, int largura, bool, int altura)
{
    DesenhaSegmento(canvas, Vertice1()->PosicaoPixels(largura, altura), Vertice2()->PosicaoPixels(largura, altura));
}

void TLinha::DesenhaArrastando(TCanvas& canvas, int largura, int altura)
{
    ArrastaEntreVertices(*this, canvas, largura, altura, pmNot,
        [&](const TPoint& a, const TPoint& b) { DesenhaSegmento(canvas, a, b); });
}

void TRetangulo::DesenhaForma(TCanvas& canvas, int largura, bool, int altura)
{
    canvas.Rectangle(RetanguloPixels(largura, altura));
}

void TRetangulo::DesenhaArrastando(TCanvas& canvas, int largura, int altura)
{
    ArrastaEntreVertices(*this, canvas, largura, altura, pmNotXor,
        [&](const TPoint& a, const TPoint& b) { canvas.Rectangle(RetanguloEntre(a, b)); });
}

void TElipse::DesenhaForma(TCanvas& canvas, int largura, bool, int altura)
{
    canvas.Ellipse(RetanguloPixels(largura, altura));
}

void TElipse::DesenhaArrastando(TCanvas& canvas, int largura, int altura)
{
    ArrastaEntreVertices(*this, canvas, largura, altura, pmNotXor,
        [&](const TPoint& a, const TPoint& b) { canvas.Ellipse(RetanguloEntre(a, b)); });
}

void TCurva::DesenhaForma(TCanvas& canvas, int largura, bool, int altura)
{
    canvas.PolyBezier(PontosPixels(largura, altura));
}

void TCurva::DesenhaArrastando(TCanvas& canvas, int largura, int altura)
{
    if (!Completo())
        return;
    const QVector<TPoint> p = PontosPixels(largura, altura);
    TrocaArrastando<4>(*this, canvas, pmNotXor,
        {&RetanguloAnterior[0], &RetanguloAnterior2[0], &RetanguloAnterior2[1], &RetanguloAnterior[1]},
        {p[0], p[1], p[2], p[3]}, [&](const std::array<TPoint, 4>& q) {
            canvas.PolyBezier({q[0], q[1], q[2], q[3]});
        });
}

void TRegiaoTexto::DesenhaForma(TCanvas& canvas, int largura, bool final, int altura)
{
    // The region only tells a balloon where its text goes: nothing of it shows in a final painting.
    if (final)
        return;
    const TRect r = RetanguloPixels(largura, altura);
    canvas.Rectangle(r);

    const TRect interno(
        SomaSaturada(r.Left, 2), SomaSaturada(r.Top, 2), SomaSaturada(r.Right, -2), SomaSaturada(r.Bottom, -2));
    if (interno.IsEmpty())
        return;
    const int alturaFonte = canvas.Font.Height;
    const TFontStyles estiloFonte = canvas.Font.Style;
    canvas.Font.Height = -Piso(altura * 0.05L);
    canvas.Font.Style = estiloFonte | fsBold;
    const QString& amostra = Textos::AmostraRegiaoTexto;
    const int x = SaturaInt(interno.Left + (int64_t(interno.Width()) - canvas.TextWidth(amostra)) / 2);
    const int y = SaturaInt(interno.Top + (int64_t(interno.Height()) - canvas.TextHeight(amostra)) / 2);
    canvas.TextRect(interno, x, y, amostra);
    canvas.Font.Height = alturaFonte;
    canvas.Font.Style = estiloFonte;
}

void TRegiaoTexto::DesenhaArrastando(TCanvas& canvas, int largura, int altura)
{
    ArrastaEntreVertices(*this, canvas, largura, altura, pmNotXor,
        [&](const TPoint& a, const TPoint& b) { canvas.Rectangle(RetanguloEntre(a, b)); });
}

void TPreenchimento::DesenhaForma(TCanvas& canvas, int largura, bool final, int altura)
{
    const TPoint p = Vertice1()->PosicaoPixels(largura, altura);
    if (final) {
        Inunda(canvas, p, largura, altura);
        return;
    }
    // The editor shows seeded areas in red, whatever its brush.
    const TColor pincel = canvas.Brush.Color;
    canvas.Brush.Color = RGB(255, 0, 0);
    Inunda(canvas, p, largura, altura);
    canvas.Brush.Color = pincel;
    DesenhaMarcaSemente(canvas, p, RaioMarca(largura, altura));
}

void TPreenchimento::DesenhaArrastando(TCanvas& canvas, int largura, int altura)
{
    if (!Completo())
        return;
    // The marker is kept as its square, from which the centre and r come back for erasing it.
    auto marca = [&](const std::array<TPoint, 2>& q) {
        const TRect anterior(q[0].x(), q[0].y(), q[1].x(), q[1].y());
        DesenhaMarcaSemente(canvas,
            TPoint(SaturaInt((int64_t(anterior.Left) + anterior.Right) / 2),
                SaturaInt((int64_t(anterior.Top) + anterior.Bottom) / 2)),
            anterior.Width() / 2);
    };
    TrocaArrastando<2>(*this, canvas, pmNotXor, {&RetanguloAnterior[0], &RetanguloAnterior[1]},
        QuadradoSemente(Vertice1()->PosicaoPixels(largura, altura), RaioMarca(largura, altura)), marca);
}
