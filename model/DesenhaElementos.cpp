// Painting of the custom drawing items, in final mode (a balloon outline with the caller's pen and
// brush) and in editor mode (selection colours, markers, sample text, drag feedback).
#include "model/ElementosDesenho.h"
#include "model/Textos.h"
#include "model/Unidades.h"
#include "platform/Arredondamento.h"

namespace {

// Drag feedback is drawn with a dashed pen in an inverting mode, so the same geometry drawn twice
// leaves the canvas as it was. Keeps and gives back the pen style and mode.
class TTracoArrastando {
public:
    // The members copy the old style and mode before the body changes them, and the destructor
    // restores them on every way out of the drawing method.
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
    // A copy would restore the pen a second time, at a moment of its own.
    TTracoArrastando(const TTracoArrastando&) = delete;
    TTracoArrastando& operator=(const TTracoArrastando&) = delete;

private:
    TCanvas& m_canvas;
    TPenStyle m_estilo;
    TPenMode m_modo;
};

TRect RetanguloEntre(const TPoint& a, const TPoint& b)
{
    // A dragged vertex can cross the other one, so the two corners may arrive in any order.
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
    // For centre (50, 50) and r = 4 the circle spans 46 to 54 and each arm of the cross 42 to 58.
    const int x = centro.x();
    const int y = centro.y();
    canvas.Ellipse(x - r, y - r, x + r, y + r);
    canvas.MoveTo(x - 2 * r, y);
    canvas.LineTo(x + 2 * r, y);
    canvas.MoveTo(x, y - 2 * r);
    canvas.LineTo(x, y + 2 * r);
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
    // The pixel is a plain RGB value while a brush colour may be a system colour, so the brush is
    // converted before comparing. If both are equal there is nothing to replace.
    if (alvo == -1 || alvo == ColorToRGB(canvas.Brush.Color))
        return;
    canvas.FloodFill(x, y, alvo, fsSurface);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Vertex

void TVertice::Desenha(TCanvas& canvas, int largura, bool final, int altura)
{
    // Vertices are editor marks and leave no trace in a final painting.
    if (final)
        return;
    PreparaCaneta(canvas, final);
    if (Arrastando) {
        DesenhaArrastando(canvas, largura, altura);
        return;
    }
    // A normal painting leaves no drag feedback on the canvas. Without this flag the next drag
    // step would try to erase an old shape and so draw it instead.
    NadaParaApagar = true;
    canvas.Ellipse(RetanguloMarca(largura, altura));
}

void TVertice::DesenhaArrastando(TCanvas& canvas, int largura, int altura)
{
    // DrawFocusRect inverts pixels, so drawing the previous rectangle again removes it. The
    // corners saved below serve the next step in the same way.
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
    // Passing false for final is what makes the vertices visible. One that is being dragged draws
    // its focus rectangle here and refreshes the elements attached to it.
    for (TVertice* v : VerticesDistintos())
        v->Desenha(canvas, largura, false, altura);
}

void TLinha::Desenha(TCanvas& canvas, int largura, bool final, int altura)
{
    PreparaCaneta(canvas, final);
    // Both vertices are dereferenced below, so an incomplete line stops here.
    if (!Completo())
        return;
    if (!final && Arrastando) {
        DesenhaArrastando(canvas, largura, altura);
        // A vertex also redraws the elements attached to it, which may include this line. That
        // does no harm: the repeat erases the new segment and draws it again in the same place.
        for (TVertice* v : VerticesDistintos())
            v->DesenhaArrastando(canvas, largura, altura);
        return;
    }
    DesenhaSegmento(canvas, Vertice1()->PosicaoPixels(largura, altura), Vertice2()->PosicaoPixels(largura, altura));
    if (!final) {
        // Set before the marks are drawn, because a dragged vertex may call DesenhaArrastando on
        // this line, which must find nothing to erase.
        NadaParaApagar = true;
        DesenhaMarcas(canvas, largura, altura);
    }
}

void TLinha::DesenhaArrastando(TCanvas& canvas, int largura, int altura)
{
    if (!Completo())
        return;
    // pmNot inverts the canvas whatever the pen colour, so erasing does not depend on the colour
    // staying the same between steps.
    TTracoArrastando traco(canvas, pmNot);
    if (!NadaParaApagar)
        DesenhaSegmento(canvas, RetanguloAnterior[0], RetanguloAnterior[1]);
    // The pixel positions are saved because the vertices will have moved by the next step, and
    // erasing has to hit exactly the same pixels.
    RetanguloAnterior[0] = Vertice1()->PosicaoPixels(largura, altura);
    RetanguloAnterior[1] = Vertice2()->PosicaoPixels(largura, altura);
    DesenhaSegmento(canvas, RetanguloAnterior[0], RetanguloAnterior[1]);
    NadaParaApagar = false;
}

void TRetangulo::Desenha(TCanvas& canvas, int largura, bool final, int altura)
{
    PreparaCaneta(canvas, final);
    if (!Completo())
        return;
    if (!final && Arrastando) {
        DesenhaArrastando(canvas, largura, altura);
        return;
    }
    canvas.Rectangle(RetanguloPixels(largura, altura));
    if (!final) {
        NadaParaApagar = true;
        DesenhaMarcas(canvas, largura, altura);
    }
}

void TRetangulo::DesenhaArrastando(TCanvas& canvas, int largura, int altura)
{
    if (!Completo())
        return;
    // pmNotXor mixes the pen colour into the pixel, so the outline is erased only if the pen
    // colour is unchanged. With pen bit 0, a pixel bit 0 becomes 1 and the second pass turns it
    // back to 0.
    TTracoArrastando traco(canvas, pmNotXor);
    if (!NadaParaApagar)
        canvas.Rectangle(RetanguloEntre(RetanguloAnterior[0], RetanguloAnterior[1]));
    // The corners are saved as they come; RetanguloEntre puts them in order both when drawing and
    // when erasing, so the two rectangles match.
    RetanguloAnterior[0] = Vertice1()->PosicaoPixels(largura, altura);
    RetanguloAnterior[1] = Vertice2()->PosicaoPixels(largura, altura);
    canvas.Rectangle(RetanguloEntre(RetanguloAnterior[0], RetanguloAnterior[1]));
    NadaParaApagar = false;
}

void TElipse::Desenha(TCanvas& canvas, int largura, bool final, int altura)
{
    PreparaCaneta(canvas, final);
    if (!Completo())
        return;
    if (!final && Arrastando) {
        DesenhaArrastando(canvas, largura, altura);
        return;
    }
    canvas.Ellipse(RetanguloPixels(largura, altura));
    if (!final) {
        NadaParaApagar = true;
        DesenhaMarcas(canvas, largura, altura);
    }
}

void TElipse::DesenhaArrastando(TCanvas& canvas, int largura, int altura)
{
    if (!Completo())
        return;
    TTracoArrastando traco(canvas, pmNotXor);
    if (!NadaParaApagar)
        canvas.Ellipse(RetanguloEntre(RetanguloAnterior[0], RetanguloAnterior[1]));
    // These are corners of the box around the ellipse, not points on it.
    RetanguloAnterior[0] = Vertice1()->PosicaoPixels(largura, altura);
    RetanguloAnterior[1] = Vertice2()->PosicaoPixels(largura, altura);
    canvas.Ellipse(RetanguloEntre(RetanguloAnterior[0], RetanguloAnterior[1]));
    NadaParaApagar = false;
}

void TCurva::Desenha(TCanvas& canvas, int largura, bool final, int altura)
{
    PreparaCaneta(canvas, final);
    if (!Completo())
        return;
    if (!final && Arrastando) {
        DesenhaArrastando(canvas, largura, altura);
        return;
    }
    canvas.PolyBezier(PontosPixels(largura, altura));
    if (!final) {
        NadaParaApagar = true;
        DesenhaMarcas(canvas, largura, altura);
    }
}

void TCurva::DesenhaArrastando(TCanvas& canvas, int largura, int altura)
{
    if (!Completo())
        return;
    TTracoArrastando traco(canvas, pmNotXor);
    if (!NadaParaApagar)
        canvas.PolyBezier({RetanguloAnterior[0], RetanguloAnterior2[0], RetanguloAnterior2[1], RetanguloAnterior[1]});
    const QVector<TPoint> pontos = PontosPixels(largura, altura);
    // The end points go into one pair and the two control points into the other. The erasing call
    // above puts them together again in the order 0, 1, 2, 3, which PolyBezier needs to trace the
    // same curve.
    RetanguloAnterior[0] = pontos[0];
    RetanguloAnterior2[0] = pontos[1];
    RetanguloAnterior2[1] = pontos[2];
    RetanguloAnterior[1] = pontos[3];
    canvas.PolyBezier(pontos);
    NadaParaApagar = false;
}

void TRegiaoTexto::Desenha(TCanvas& canvas, int largura, bool final, int altura)
{
    PreparaCaneta(canvas, final);
    // The region only tells a balloon where its text goes: nothing of it shows in a final painting.
    if (final || !Completo())
        return;
    if (Arrastando) {
        DesenhaArrastando(canvas, largura, altura);
        return;
    }
    NadaParaApagar = true;
    const TRect r = RetanguloPixels(largura, altura);
    canvas.Rectangle(r);

    // The inset of two pixels keeps the sample text off the outline. A region too small to leave
    // any room shows no text.
    const TRect interno(r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2);
    if (!interno.IsEmpty()) {
        // The canvas belongs to the caller, so its font height and style are put back after the
        // sample is drawn.
        const int alturaFonte = canvas.Font.Height;
        const TFontStyles estiloFonte = canvas.Font.Style;
        // The letters take 5% of the canvas height: 410 pixels give 20.5, rounded down to 20. The
        // negative sign asks for character height rather than line height. The font must be set
        // before the text is measured for centring.
        canvas.Font.Height = -Piso(altura * 0.05L);
        canvas.Font.Style = estiloFonte | fsBold;
        const QString& amostra = Textos::AmostraRegiaoTexto;
        const int x = interno.Left + (interno.Width() - canvas.TextWidth(amostra)) / 2;
        const int y = interno.Top + (interno.Height() - canvas.TextHeight(amostra)) / 2;
        canvas.TextRect(interno, x, y, amostra);
        canvas.Font.Height = alturaFonte;
        canvas.Font.Style = estiloFonte;
    }
    DesenhaMarcas(canvas, largura, altura);
}

void TRegiaoTexto::DesenhaArrastando(TCanvas& canvas, int largura, int altura)
{
    if (!Completo())
        return;
    TTracoArrastando traco(canvas, pmNotXor);
    if (!NadaParaApagar)
        canvas.Rectangle(RetanguloEntre(RetanguloAnterior[0], RetanguloAnterior[1]));
    RetanguloAnterior[0] = Vertice1()->PosicaoPixels(largura, altura);
    RetanguloAnterior[1] = Vertice2()->PosicaoPixels(largura, altura);
    canvas.Rectangle(RetanguloEntre(RetanguloAnterior[0], RetanguloAnterior[1]));
    NadaParaApagar = false;
}

void TPreenchimento::Desenha(TCanvas& canvas, int largura, bool final, int altura)
{
    PreparaCaneta(canvas, final);
    if (!Completo())
        return;
    if (!final && Arrastando) {
        DesenhaArrastando(canvas, largura, altura);
        return;
    }
    const TPoint p = Vertice1()->PosicaoPixels(largura, altura);
    if (final) {
        // The fill spreads until the colour changes, so the outlines that enclose the area must
        // already be on the canvas.
        Inunda(canvas, p, largura, altura);
        return;
    }
    NadaParaApagar = true;
    // The editor shows seeded areas in red, whatever its brush.
    const TColor pincel = canvas.Brush.Color;
    canvas.Brush.Color = RGB(255, 0, 0);
    Inunda(canvas, p, largura, altura);
    // Restored before the marker is drawn, so that its circle is not filled with the red of the
    // area.
    canvas.Brush.Color = pincel;
    DesenhaMarcaSemente(canvas, p, RaioMarca(largura, altura));
    DesenhaMarcas(canvas, largura, altura);
}

void TPreenchimento::DesenhaArrastando(TCanvas& canvas, int largura, int altura)
{
    if (!Completo())
        return;
    TTracoArrastando traco(canvas, pmNotXor);
    if (!NadaParaApagar) {
        const TRect anterior(
            RetanguloAnterior[0].x(), RetanguloAnterior[0].y(), RetanguloAnterior[1].x(), RetanguloAnterior[1].y());
        // Centre and radius are worked out from the saved square: (46, 36) to (54, 44) gives
        // centre (50, 40) and radius 8 / 2 = 4. Each sum is twice the centre, so the halving is
        // exact.
        DesenhaMarcaSemente(canvas, TPoint((anterior.Left + anterior.Right) / 2, (anterior.Top + anterior.Bottom) / 2),
            anterior.Width() / 2);
    }
    const TPoint p = Vertice1()->PosicaoPixels(largura, altura);
    const int r = RaioMarca(largura, altura);
    RetanguloAnterior[0] = TPoint(p.x() - r, p.y() - r);
    RetanguloAnterior[1] = TPoint(p.x() + r, p.y() + r);
    DesenhaMarcaSemente(canvas, p, r);
    NadaParaApagar = false;
}
