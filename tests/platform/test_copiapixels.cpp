#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include <gtest/gtest.h>
#include <vector>

// Drawing bitmaps on bitmaps copies whole rows at a time; these compare it with the plain rule, pixel by
// pixel, over offsets, clipping, stretching and the key colour. The large bitmaps come from the reserve of
// reused pixel buffers, whose old contents must never show.

namespace {

constexpr TColor Chave = 0x00FF00; // lime

// A pattern of many colours in which about one pixel in five has the key colour.
std::unique_ptr<TBitmap> Padrao(int w, int h, int semente)
{
    auto b = std::make_unique<TBitmap>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b->SetPixel(x, y, (x * 7 + y * 3 + semente) % 5 == 0 ? Chave : RGB((x * 37 + semente) & 0xFF, (y * 53) & 0xFF, (x + y) & 0xFF));
    return b;
}

struct CasoDesenho {
    TRect destino;
    TRect origem; // empty: the whole bitmap (Draw or StretchDraw)
    bool transparente;
    TRect recorte; // empty: none
};

// The rule: destination pixel (x, y) of `destino` takes source pixel origem.Left + (x - destino.Left) *
// largura da origem / largura do destino (and likewise down), when it lies in the source, inside the
// canvas and inside the clip, and is not of the key colour when drawing transparently.
void Referencia(TBitmap& alvo, const TBitmap& fonte, const CasoDesenho& c)
{
    const TRect o = c.origem.IsEmpty() ? TRect(0, 0, fonte.Width(), fonte.Height()) : c.origem;
    const TRect& d = c.destino;
    for (int y = d.Top; y < d.Bottom; ++y)
        for (int x = d.Left; x < d.Right; ++x) {
            if (x < 0 || y < 0 || x >= alvo.Width() || y >= alvo.Height())
                continue;
            if (!c.recorte.IsEmpty()
                && (x < c.recorte.Left || x >= c.recorte.Right || y < c.recorte.Top || y >= c.recorte.Bottom))
                continue;
            const int sx = o.Left + int(int64_t(x - d.Left) * o.Width() / d.Width());
            const int sy = o.Top + int(int64_t(y - d.Top) * o.Height() / d.Height());
            const TColor p = fonte.Pixel(sx, sy);
            if (p < 0 || (c.transparente && p == Chave))
                continue;
            alvo.SetPixel(x, y, p);
        }
}

void ComparaPixels(const TBitmap& a, const TBitmap& b, const std::string& caso)
{
    ASSERT_EQ(a.Width(), b.Width()) << caso;
    ASSERT_EQ(a.Height(), b.Height()) << caso;
    int diferentes = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y) && ++diferentes <= 3)
                ADD_FAILURE() << caso << ": pixel (" << x << ", " << y << ")";
    EXPECT_EQ(diferentes, 0) << caso;
}

} // namespace

TEST(CopiaPixels, DesenhoDeBitmapsSegueARegraPixelAPixel)
{
    const CasoDesenho casos[] = {
        {TRect(5, 4, 22, 15), {}, false, {}},              // inside, unstretched
        {TRect(5, 4, 22, 15), {}, true, {}},               // inside, key colour left out
        {TRect(-6, -3, 11, 8), {}, true, {}},              // out over the top-left corner
        {TRect(30, 25, 47, 36), {}, false, {}},            // out over the bottom-right corner
        {TRect(-40, 2, -23, 13), {}, false, {}},           // wholly outside
        {TRect(5, 4, 22, 15), {}, true, TRect(8, 6, 15, 12)}, // clipped
        {TRect(2, 3, 38, 27), {}, false, {}},              // stretched larger
        {TRect(2, 3, 38, 27), {}, true, TRect(0, 10, 40, 20)}, // stretched larger, clipped
        {TRect(-9, 1, 9, 7), {}, true, {}},                // stretched smaller, partly outside
        {TRect(1, 1, 30, 20), TRect(3, 2, 12, 9), false, {}}, // part of the source
        {TRect(1, 1, 30, 20), TRect(10, 5, 30, 20), false, {}}, // part reaching past the source
        {TRect(4, 4, 13, 11), TRect(-4, -3, 5, 4), false, {}}, // part starting before the source
    };
    auto fonte = Padrao(17, 11, 3);
    for (size_t i = 0; i < std::size(casos); ++i) {
        const CasoDesenho& c = casos[i];
        const std::string nome = "caso " + std::to_string(i);
        auto obtido = Padrao(40, 30, 11);
        auto esperado = Padrao(40, 30, 11);
        fonte->Transparent = c.transparente;
        fonte->TransparentColor = Chave;
        TCanvas& canvas = obtido->Canvas();
        if (!c.recorte.IsEmpty())
            canvas.DefineRecorte(c.recorte);
        const bool inteiro = c.origem.IsEmpty();
        const bool esticado = c.destino.Width() != fonte->Width() || c.destino.Height() != fonte->Height();
        if (!inteiro)
            canvas.CopyRect(c.destino, *fonte, c.origem);
        else if (esticado)
            canvas.StretchDraw(c.destino, *fonte);
        else
            canvas.Draw(c.destino.Left, c.destino.Top, *fonte);
        CasoDesenho regra = c;
        regra.transparente = inteiro && c.transparente; // CopyRect never leaves the key colour out
        Referencia(*esperado, *fonte, regra);
        ComparaPixels(*obtido, *esperado, nome);
    }
}

TEST(CopiaPixels, UmaCopiaDesenhadaSobreOOriginalNaoAltera)
{
    // Large enough for the reserve of reused buffers; the copy shares the original's pixels until drawn on.
    auto original = Padrao(400, 300, 5);
    auto referencia = Padrao(400, 300, 5);
    std::unique_ptr<TBitmap> copia = original->Copia();
    auto figura = Padrao(50, 40, 9);
    figura->Transparent = true;
    figura->TransparentColor = Chave;
    copia->Canvas().Draw(30, 20, *figura);
    ComparaPixels(*original, *referencia, "original");
    Referencia(*referencia, *figura, {TRect(30, 20, 80, 60), {}, true, {}});
    ComparaPixels(*copia, *referencia, "copia");
}

TEST(Bitmap, PixelsNovosSaoPretosMesmoEmMemoriaReaproveitada)
{
    // Each bitmap is freed before the next of the same size is made, so the next one takes its buffer
    // from the reserve with the old colour still in it.
    for (int volta = 0; volta < 3; ++volta) {
        {
            TBitmap usado;
            usado.Recria(512, 384, clRed);
        }
        TBitmap novo(512, 384);
        int naoPretos = 0;
        for (int y = 0; y < novo.Height(); ++y)
            for (int x = 0; x < novo.Width(); ++x)
                naoPretos += novo.Pixel(x, y) != clBlack;
        EXPECT_EQ(naoPretos, 0) << volta;
    }
    // Growing keeps the overlap and makes the rest black.
    {
        TBitmap usado;
        usado.Recria(700, 500, clRed);
    }
    TBitmap b;
    b.Recria(300, 200, clBlue);
    b.SetSize(700, 500);
    EXPECT_EQ(b.Pixel(299, 199), clBlue);
    EXPECT_EQ(b.Pixel(300, 0), clBlack);
    EXPECT_EQ(b.Pixel(0, 200), clBlack);
    EXPECT_EQ(b.Pixel(699, 499), clBlack);
}

TEST(Bitmap, RecriaPintaTudoENaoTocaACopia)
{
    TBitmap b;
    b.Recria(600, 500, clNavy);
    std::unique_ptr<TBitmap> copia = b.Copia();
    b.Recria(600, 500, clYellow);
    const struct {
        const TBitmap* bitmap;
        TColor cor;
    } esperados[] = {{&b, clYellow}, {copia.get(), clNavy}};
    for (const auto& e : esperados)
        for (const TPoint p : {TPoint(0, 0), TPoint(599, 0), TPoint(0, 499), TPoint(599, 499), TPoint(300, 250)})
            EXPECT_EQ(e.bitmap->Pixel(p.x(), p.y()), e.cor) << p.x() << ", " << p.y();
    b.Recria(3, 2, clRed);
    EXPECT_EQ(b.Width(), 3);
    EXPECT_EQ(b.Pixel(2, 1), clRed);
    b.Recria(0, 7, clRed);
    EXPECT_TRUE(b.Empty());
    EXPECT_EQ(b.Height(), 7);
    EXPECT_THROW(b.Recria(-1, 5, clRed), Exception);
}
