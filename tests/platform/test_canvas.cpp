/*
 * Checks drawing on a canvas by looking at the pixels left by shapes, lines, fills, text and
 * bitmap copies. A typical test takes a white bitmap from Branco, sets pen and brush, draws, and
 * reads the result through Mapa as rows of characters, through Caixa as the bounds of what is not
 * white, or through MesmaImagem as a full comparison. Pen, brush, font and pen position stay on
 * the canvas between calls, so the order of the settings matters within a test. Later tests push
 * coordinates to the ends of the int range and check when a copy stops sharing its pixels.
 */
#include "platform/Canvas.h"
#include <gtest/gtest.h>

namespace {

// A white bitmap of the given size.
std::unique_ptr<TBitmap> Branco(int w, int h)
{
    // The brush stays white on the returned bitmap's canvas, so a test that sets no brush colour
    // fills its shapes with white, which Caixa does not see.
    auto b = std::make_unique<TBitmap>(w, h);
    b->Canvas().Brush.Color = clWhite;
    b->Canvas().FillRect(TRect(0, 0, w, h));
    return b;
}

// The pixels of the bitmap as one string per row: '.' white, '#' black, '?' anything else.
std::vector<std::string> Mapa(const TBitmap& b)
{
    std::vector<std::string> linhas;
    for (int y = 0; y < b.Height(); ++y) {
        std::string l;
        for (int x = 0; x < b.Width(); ++x) {
            const TColor c = b.Pixel(x, y);
            // Red shows as 'r' and blue as 'b'; '?' is left for the other colours.
            l += c == clWhite ? '.' : c == clBlack ? '#' : c == clRed ? 'r' : c == clBlue ? 'b' : '?';
        }
        linhas.push_back(l);
    }
    return linhas;
}

// Bounding box of the pixels that are not white.
TRect Caixa(const TBitmap& b)
{
    // Starts inside out, so the first pixel found sets all four sides. With none found it stays
    // that way, and tests take a Left of INT_MAX as the sign that nothing was drawn. Right and
    // Bottom are exclusive: a single pixel at (3, 4) gives (3, 4, 4, 5).
    TRect r(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.Pixel(x, y) != clWhite) {
                r.Left = std::min(r.Left, x);
                r.Top = std::min(r.Top, y);
                r.Right = std::max(r.Right, x + 1);
                r.Bottom = std::max(r.Bottom, y + 1);
            }
    return r;
}

bool MesmaImagem(const TBitmap& a, const TBitmap& b)
{
    // The loops take their bounds from a alone, so without this check a larger b with the same top
    // left part would pass as equal.
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y))
                return false;
    return true;
}

} // namespace

TEST(Canvas, RectangleCoversLeftToRightMinusOne)
{
    auto b = Branco(14, 14);
    TCanvas& c = b->Canvas();
    c.Pen.Color = clBlack;
    c.Brush.Color = clRed;
    c.Rectangle(2, 2, 12, 12);
    EXPECT_EQ(Caixa(*b), TRect(2, 2, 12, 12));
    // Right and bottom are exclusive: the corners given as 2 and 12 put the border on rows and
    // columns 2 and 11, and the brush fills 3 to 10.
    for (int i = 2; i < 12; ++i) {
        EXPECT_EQ(b->Pixel(i, 2), clBlack) << i;
        EXPECT_EQ(b->Pixel(i, 11), clBlack) << i;
        EXPECT_EQ(b->Pixel(2, i), clBlack) << i;
        EXPECT_EQ(b->Pixel(11, i), clBlack) << i;
    }
    for (int y = 3; y < 11; ++y)
        for (int x = 3; x < 11; ++x)
            ASSERT_EQ(b->Pixel(x, y), clRed) << x << "," << y;
}

TEST(Canvas, RectangleWithClearPenFillsAllOfItWithTheBrush)
{
    auto b = Branco(14, 14);
    TCanvas& c = b->Canvas();
    // Without a pen the brush also has to cover the ring where the border would be, so the corner
    // pixels come out red and not white.
    c.Pen.Style = psClear;
    c.Brush.Color = clRed;
    c.Rectangle(2, 2, 12, 12);
    EXPECT_EQ(Caixa(*b), TRect(2, 2, 12, 12));
    EXPECT_EQ(b->Pixel(2, 2), clRed);
    EXPECT_EQ(b->Pixel(11, 11), clRed);
}

TEST(Canvas, ClearPenAndClearBrushDrawNothing)
{
    auto b = Branco(20, 20);
    TCanvas& c = b->Canvas();
    c.Pen.Style = psClear;
    c.Brush.Style = bsClear;
    c.Rectangle(2, 2, 12, 12);
    c.Ellipse(2, 2, 12, 12);
    c.MoveTo(0, 0);
    c.LineTo(19, 19);
    c.Polyline({{0, 5}, {19, 5}});
    c.PolyBezier({{0, 0}, {5, 19}, {10, 0}, {19, 19}});
    EXPECT_EQ(Caixa(*b), TRect(INT_MAX, INT_MAX, INT_MIN, INT_MIN));
}

TEST(Canvas, EllipseStaysInsideItsRectangle)
{
    // Among the rectangles are a flat one, one as large as the bitmap and one of 3 by 3. The box
    // has to be equal to the rectangle, so the ellipse must touch its four sides as well as stay
    // within them, with the pen and without it.
    for (const TRect r : {TRect(2, 2, 12, 12), TRect(1, 3, 18, 9), TRect(0, 0, 20, 20), TRect(5, 5, 8, 8)}) {
        for (const bool comCaneta : {true, false}) {
            auto b = Branco(20, 20);
            TCanvas& c = b->Canvas();
            c.Pen.Style = comCaneta ? psSolid : psClear;
            c.Brush.Color = clBlack;
            c.Ellipse(r);
            EXPECT_EQ(Caixa(*b), r) << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom << " pen "
                                    << comCaneta;
        }
    }
}

TEST(Canvas, RoundRectStaysInsideItsRectangle)
{
    auto b = Branco(20, 20);
    TCanvas& c = b->Canvas();
    c.Brush.Color = clRed;
    c.RoundRect(TRect(2, 3, 15, 17), 6, 6);
    EXPECT_EQ(Caixa(*b), TRect(2, 3, 15, 17));
    EXPECT_EQ(b->Pixel(2, 3), clWhite); // a rounded corner
}

TEST(Canvas, FillRectExcludesRightAndBottomAndIgnoresPenMode)
{
    auto b = Branco(10, 10);
    TCanvas& c = b->Canvas();
    // If the fill obeyed this mode, black over white would leave white, since xor with 0 changes
    // nothing, and the box below would be empty.
    c.Pen.Mode = pmXor;
    c.Brush.Color = clBlack;
    c.FillRect(TRect(1, 2, 4, 6));
    EXPECT_EQ(Caixa(*b), TRect(1, 2, 4, 6));
    EXPECT_EQ(b->Pixel(1, 2), clBlack);
}

TEST(Canvas, FrameRectIsTheOnePixelBorderOfFillRect)
{
    auto b = Branco(7, 6);
    TCanvas& c = b->Canvas();
    c.Pen.Mode = pmXor;
    c.Brush.Color = clBlack;
    c.FrameRect(TRect(5, 5, 1, 1)); // not normalised: nothing
    c.FrameRect(TRect(1, 1, 6, 5));
    // Top and bottom side are the same row here, so the frame comes down to the two pixels (0, 5)
    // and (1, 5).
    c.FrameRect(TRect(0, 5, 2, 6)); // one row high
    const std::vector<std::string> esperado = {
        ".......",
        ".#####.",
        ".#...#.",
        ".#...#.",
        ".#####.",
        "##.....",
    };
    EXPECT_EQ(Mapa(*b), esperado);
}

TEST(Canvas, LineToLeavesOutItsEndPoint)
{
    struct Caso {
        TPoint de, ate;
    };
    // The last case runs up and to the left: the pixel left out is the one given to LineTo, not
    // the rightmost or lowest one.
    for (const Caso k : {Caso {{1, 1}, {8, 1}}, Caso {{1, 1}, {1, 8}}, Caso {{1, 1}, {8, 8}}, Caso {{8, 6}, {1, 2}}}) {
        auto b = Branco(10, 10);
        TCanvas& c = b->Canvas();
        c.MoveTo(k.de.x(), k.de.y());
        c.LineTo(k.ate.x(), k.ate.y());
        EXPECT_EQ(b->Pixel(k.de.x(), k.de.y()), clBlack);
        EXPECT_EQ(b->Pixel(k.ate.x(), k.ate.y()), clWhite);
        // The pen still moves to the point it did not paint, so a following LineTo starts there
        // and paints it; joined lines have no hole and no pixel drawn twice.
        EXPECT_EQ(c.PenPos, k.ate);
    }
}

TEST(Canvas, HorizontalLinePaintsEveryPixelButTheLast)
{
    auto b = Branco(10, 3);
    TCanvas& c = b->Canvas();
    c.MoveTo(1, 1);
    c.LineTo(8, 1);
    EXPECT_EQ(Mapa(*b)[1], ".#######..");
}

TEST(Canvas, PenWidthZeroDrawsOnePixel)
{
    auto b = Branco(10, 5);
    TCanvas& c = b->Canvas();
    // Width 0 has to act as width 1. The end at column 10 is just outside the bitmap, so the ten
    // columns are all painted.
    c.Pen.Width = 0;
    c.MoveTo(0, 2);
    c.LineTo(10, 2);
    EXPECT_EQ(Caixa(*b), TRect(0, 2, 10, 3));
}

TEST(Canvas, WidePenIsRoundAndCentred)
{
    auto b = Branco(30, 30);
    TCanvas& c = b->Canvas();
    c.Pen.Width = 5;
    c.MoveTo(10, 15);
    c.LineTo(20, 15);
    const TRect caixa = Caixa(*b);
    EXPECT_EQ(caixa.Height(), 5);
    EXPECT_LT(caixa.Left, 10); // round caps reach past the ends
    EXPECT_GT(caixa.Right, 21);
    EXPECT_EQ(b->Pixel(caixa.Left, caixa.Top), clWhite); // and are round
}

TEST(Canvas, DashStylesLeaveGapsAndDifferFromEachOther)
{
    std::vector<std::string> linhas;
    // This order fixes the indexes used below: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot.
    for (const TPenStyle e : {psSolid, psDash, psDot, psDashDot, psDashDotDot}) {
        auto b = Branco(60, 3);
        TCanvas& c = b->Canvas();
        // With a clear brush the gaps are left unpainted and show the white below; a solid brush
        // would colour them.
        c.Brush.Style = bsClear;
        c.Pen.Style = e;
        c.MoveTo(0, 1);
        c.LineTo(60, 1);
        linhas.push_back(Mapa(*b)[1]);
    }
    EXPECT_EQ(linhas[0], std::string(60, '#'));
    // In runs of painted and skipped pixels: dot is 3, 3; dash is 18, 6; dash-dot is 9, 6, 3, 6;
    // dash-dot-dot is 9, 3, 3, 3, 3, 3. Except for dot, these runs add up to the 24 pixels
    // compared.
    EXPECT_EQ(linhas[2].substr(0, 12), "###...###...");
    EXPECT_EQ(linhas[1].substr(0, 24), std::string(18, '#') + std::string(6, '.'));
    EXPECT_EQ(linhas[3].substr(0, 24), "#########......###......");
    EXPECT_EQ(linhas[4].substr(0, 24), "#########...###...###...");
}

TEST(Canvas, DashGapsTakeTheBrushColourWhenTheBrushIsSolid)
{
    auto b = Branco(30, 3);
    TCanvas& c = b->Canvas();
    c.Brush.Color = clRed;
    c.Pen.Style = psDot;
    c.MoveTo(0, 1);
    c.LineTo(30, 1);
    EXPECT_EQ(Mapa(*b)[1].substr(0, 12), "###rrr###rrr");
}

TEST(Canvas, NotXorTwiceLeavesTheImageUnchanged)
{
    auto b = Branco(40, 40);
    TCanvas& c = b->Canvas();
    c.Brush.Color = clRed;
    c.Rectangle(5, 5, 25, 25);
    auto antes = b->Copia();
    // This mode leaves the inverse of pen xor destination. With a black pen that inverts each
    // channel: white turns black, red turns aqua, and a second pass turns them back. A pixel drawn
    // twice within one shape would return to its old colour too early and show as a hole.
    c.Pen.Mode = pmNotXor;
    c.Pen.Color = clBlack;
    c.Brush.Style = bsClear;
    // The shapes cross each other, and a crossing is inverted more than once in a pass. That does
    // no harm: after both passes each shape has been drawn twice, so each inversion has its pair.
    for (int vez = 0; vez < 2; ++vez) {
        c.Rectangle(2, 2, 30, 30);
        c.MoveTo(0, 0);
        c.LineTo(39, 20);
        c.Ellipse(10, 10, 35, 38);
        c.Polyline({{1, 1}, {30, 3}, {7, 35}});
        if (vez == 0) {
            EXPECT_FALSE(MesmaImagem(*b, *antes));
            // Not-xor with black inverts: every corner of the rubber band is drawn once, not twice.
            EXPECT_EQ(b->Pixel(2, 2), clBlack);
            EXPECT_EQ(b->Pixel(29, 2), clBlack);
            EXPECT_EQ(b->Pixel(29, 29), clBlack);
            EXPECT_EQ(b->Pixel(2, 29), clBlack);
            EXPECT_EQ(b->Pixel(10, 23), clAqua); // the ellipse's left end over red: red inverted
        }
    }
    EXPECT_TRUE(MesmaImagem(*b, *antes));
}

TEST(Canvas, PenModeNotInvertsTheDestination)
{
    auto b = Branco(10, 10);
    TCanvas& c = b->Canvas();
    c.Brush.Color = clRed;
    c.Pen.Style = psClear;
    // Paints columns 0 to 4 red, so that the line crosses two known colours: red at column 2 turns
    // aqua and white at column 7 turns black.
    c.Rectangle(0, 0, 5, 10);
    c.Pen.Style = psSolid;
    c.Pen.Color = clBlue; // colour does not matter for pmNot
    c.Pen.Mode = pmNot;
    c.MoveTo(0, 5);
    c.LineTo(10, 5);
    EXPECT_EQ(b->Pixel(2, 5), clAqua);
    EXPECT_EQ(b->Pixel(7, 5), clBlack);
}

TEST(Canvas, XorWithPenColour)
{
    auto b = Branco(10, 10);
    TCanvas& c = b->Canvas();
    c.Pen.Mode = pmXor;
    // On white each channel becomes 0xFF xor the pen's: 0x0F gives 0xF0, 0xF0 gives 0x0F and 0x33
    // gives 0xCC. Three different channels would also show a swap of red and blue.
    c.Pen.Color = RGB(0x0F, 0xF0, 0x33);
    c.MoveTo(0, 5);
    c.LineTo(10, 5);
    EXPECT_EQ(b->Pixel(3, 5), RGB(0xF0, 0x0F, 0xCC));
}

TEST(Canvas, FocusRectTwiceLeavesTheImageUnchanged)
{
    auto b = Branco(20, 20);
    TCanvas& c = b->Canvas();
    c.Brush.Color = clRed;
    c.FillRect(TRect(0, 0, 10, 20));
    auto antes = b->Copia();
    c.DrawFocusRect(TRect(3, 3, 15, 12));
    EXPECT_FALSE(MesmaImagem(*b, *antes));
    // Only border pixels with an even x + y are inverted. (3, 3) goes from red to aqua and (13, 3)
    // from white to black, while (4, 3) and (14, 3) have an odd sum and keep their colour.
    EXPECT_EQ(b->Pixel(3, 3), clAqua);
    EXPECT_EQ(b->Pixel(4, 3), clRed);
    EXPECT_EQ(b->Pixel(14, 3), clWhite);
    EXPECT_EQ(b->Pixel(13, 3), clBlack);
    EXPECT_EQ(b->Pixel(15, 4), clWhite); // right edge excluded
    c.DrawFocusRect(TRect(3, 3, 15, 12));
    EXPECT_TRUE(MesmaImagem(*b, *antes));
    // Degenerate and partly outside rectangles too.
    for (const TRect r : {TRect(2, 2, 3, 9), TRect(2, 2, 9, 3), TRect(-5, -5, 30, 30), TRect(18, 18, 25, 25)}) {
        c.DrawFocusRect(r);
        c.DrawFocusRect(r);
        EXPECT_TRUE(MesmaImagem(*b, *antes)) << r.Left << "," << r.Top;
    }
}

TEST(Canvas, PolygonFillsAlternateAndOutlines)
{
    auto b = Branco(30, 30);
    TCanvas& c = b->Canvas();
    c.Brush.Color = clRed;
    // A five-pointed star: with the alternate rule its centre stays unfilled.
    c.Polygon({{15, 0}, {24, 29}, {0, 10}, {29, 10}, {6, 29}});
    // The outline winds twice round the centre, an even count, which the alternate rule leaves
    // out. (15, 4) lies in the top arm, inside once, and is filled.
    EXPECT_EQ(b->Pixel(15, 16), clWhite);
    EXPECT_EQ(b->Pixel(15, 4), clRed);
    EXPECT_EQ(b->Pixel(15, 0), clBlack);
}

TEST(Canvas, PolyBezierNeedsOnePlusThreeNPoints)
{
    auto b = Branco(30, 30);
    TCanvas& c = b->Canvas();
    // Three points are not a start plus a group of three, so nothing is drawn, not even a part of
    // the curve.
    c.PolyBezier({{0, 0}, {10, 29}, {20, 29}});
    EXPECT_EQ(Caixa(*b).Left, INT_MAX);
    // One start and one group make one curve. It begins on the first point, but the two middle
    // points only pull it, so it bends upward without reaching row 0 at column 15.
    c.PolyBezier({{0, 15}, {10, 0}, {20, 29}, {29, 15}});
    EXPECT_EQ(b->Pixel(0, 15), clBlack);
    EXPECT_EQ(b->Pixel(15, 0), clWhite);
    EXPECT_NE(Caixa(*b).Left, INT_MAX);
}

namespace {

// A black outline on white with the given rows ('#' black), drawn pixel by pixel.
std::unique_ptr<TBitmap> Desenho(const std::vector<std::string>& linhas)
{
    // The first row sets the width: the list must not be empty, and no row may be shorter than the
    // first, as each is read up to that width. A character other than '#' stays white, letters
    // included.
    auto b = Branco(int(linhas[0].size()), int(linhas.size()));
    for (int y = 0; y < b->Height(); ++y)
        for (int x = 0; x < b->Width(); ++x)
            if (linhas[size_t(y)][size_t(x)] == '#')
                b->SetPixel(x, y, clBlack);
    return b;
}

} // namespace

TEST(Canvas, FloodFillIsFourConnected)
{
    // The inner area touches the outside only through diagonal gaps.
    auto b = Desenho({
        "............",
        ".#####......",
        ".#....######",
        ".#.........#",
        "..##########",
        "............",
    });
    TCanvas& c = b->Canvas();
    c.Brush.Color = clRed;
    // The gaps are between (2, 3) and (1, 4) and between (5, 2) and (6, 1), pairs that touch only
    // at a corner. A fill that also stepped diagonally would leak out there and turn the
    // surroundings red.
    c.FloodFill(3, 3, clWhite, fsSurface);
    EXPECT_EQ(Mapa(*b),
        (std::vector<std::string> {
            "............",
            ".#####......",
            ".#rrrr######",
            ".#rrrrrrrrr#",
            "..##########",
            "............",
        }));
}

TEST(Canvas, FloodFillBorderModeFillsUpToTheBorderColour)
{
    auto b = Desenho({
        "#######",
        "#..b..#",
        "#.bbb.#",
        "#..b..#",
        "#######",
    });
    // The letters 'b' in the drawing are still white at this point. The blue comes from this loop,
    // on the white pixels whose x + y divides by 3, such as (2, 1) and (1, 2), so the area holds
    // two colours.
    for (int y = 0; y < b->Height(); ++y)
        for (int x = 0; x < b->Width(); ++x)
            if (b->Pixel(x, y) == clWhite && (x + y) % 3 == 0)
                b->SetPixel(x, y, clBlue);
    TCanvas& c = b->Canvas();
    c.Brush.Color = clRed;
    // In border mode only black stops the fill, so the blue pixels are painted like the white
    // ones. A surface fill for white would have stopped at them.
    c.FloodFill(1, 1, clBlack, fsBorder);
    for (int y = 1; y < 4; ++y)
        for (int x = 1; x < 6; ++x)
            EXPECT_EQ(b->Pixel(x, y), clRed) << x << "," << y;
    EXPECT_EQ(b->Pixel(0, 0), clBlack);
}

TEST(Canvas, FloodFillBorderModeWithTheBrushInTheArea)
{
    // The brush colour is already inside the area: painted pixels must not be visited forever.
    auto b = Desenho({
        "#####",
        "#...#",
        "#####",
    });
    b->SetPixel(2, 1, clRed);
    TCanvas& c = b->Canvas();
    c.Brush.Color = clRed;
    // The red pixel at (2, 1) is the only way from (1, 1) to (3, 1). A fill that took the brush
    // colour as a sign of work already done would stop there and leave (3, 1) white.
    c.FloodFill(1, 1, clBlack, fsBorder);
    EXPECT_EQ(Mapa(*b)[1], "#rrr#");
}

TEST(Canvas, FloodFillOfALargeAreaStaysInsideTheImage)
{
    TBitmap b(2000, 2000);
    TCanvas& c = b.Canvas();
    c.Brush.Color = clWhite;
    c.FillRect(TRect(0, 0, 2000, 2000));
    // A comb of walls makes the fill snake through the whole image.
    for (int x = 10; x < 2000; x += 20) {
        // Walls stand at columns 10, 30, 50 and so on up to 1990. The first is open in rows 0 to
        // 4, the next in rows 1995 to 1999, and so on in turn, so the fill has to run the full
        // height between one wall and the next.
        for (int y = (x / 20) % 2 ? 0 : 5; y < ((x / 20) % 2 ? 1995 : 2000); ++y)
            b.SetPixel(x, y, clBlack);
    }
    c.Brush.Color = clRed;
    c.FloodFill(0, 0, clWhite, fsSurface);
    EXPECT_EQ(b.Pixel(1999, 1999), clRed);
    EXPECT_EQ(b.Pixel(15, 1000), clRed);
    EXPECT_EQ(b.Pixel(10, 1000), clBlack);
    c.Brush.Color = clBlue;
    // Goes back from the far end, over pixels that are now red, with only black to hold it.
    // Reaching (0, 0) means passing the gap of each wall again.
    c.FloodFill(1999, 0, clBlack, fsBorder);
    EXPECT_EQ(b.Pixel(0, 0), clBlue);
}

TEST(Canvas, FloodFillOutsideOrOnAnotherColourDoesNothing)
{
    auto b = Branco(5, 5);
    TCanvas& c = b->Canvas();
    c.Brush.Color = clRed;
    // Two starts lie outside the bitmap, the third is on white where black is the colour to
    // replace, and the last begins on the border colour itself.
    c.FloodFill(-1, 2, clWhite, fsSurface);
    c.FloodFill(5, 2, clWhite, fsSurface);
    c.FloodFill(2, 2, clBlack, fsSurface);
    c.FloodFill(2, 2, clWhite, fsBorder);
    EXPECT_EQ(Caixa(*b).Left, INT_MAX);
}

namespace {

// Transparent is left off, so tests that want the key colour skipped switch it on themselves; the
// colour alone has no effect on Draw.
std::unique_ptr<TBitmap> Figura()
{
    // Red frame with a key-coloured (magenta) middle.
    auto f = std::make_unique<TBitmap>(4, 4);
    TCanvas& c = f->Canvas();
    c.Brush.Color = clRed;
    c.FillRect(TRect(0, 0, 4, 4));
    c.Brush.Color = clFuchsia;
    c.FillRect(TRect(1, 1, 3, 3));
    f->TransparentColor = clFuchsia;
    return f;
}

} // namespace

TEST(Canvas, DrawLeavesTheKeyColourUnpainted)
{
    auto f = Figura();
    auto b = Branco(8, 8);
    // Pixel (3, 3) of the target is (1, 1) of the figure, in its key-coloured middle. With
    // Transparent off it is painted like the others.
    b->Canvas().Draw(2, 2, *f);
    EXPECT_EQ(b->Pixel(3, 3), clFuchsia);
    f->Transparent = true;
    auto t = Branco(8, 8);
    t->Canvas().Draw(2, 2, *f);
    EXPECT_EQ(Mapa(*t),
        (std::vector<std::string> {
            "........",
            "........",
            "..rrrr..",
            "..r..r..",
            "..r..r..",
            "..rrrr..",
            "........",
            "........",
        }));
}

TEST(Canvas, StretchDrawIsNearestPixelAndHonoursTransparency)
{
    auto f = Figura();
    f->Transparent = true;
    auto b = Branco(10, 10);
    // Stretching 4 pixels to 8 turns each into a 2 by 2 block, so the frame becomes two pixels
    // thick and the skipped middle shows 4 by 4 pixels of the white below.
    b->Canvas().StretchDraw(TRect(1, 1, 9, 9), *f);
    EXPECT_EQ(Mapa(*b),
        (std::vector<std::string> {
            "..........",
            ".rrrrrrrr.",
            ".rrrrrrrr.",
            ".rr....rr.",
            ".rr....rr.",
            ".rr....rr.",
            ".rr....rr.",
            ".rrrrrrrr.",
            ".rrrrrrrr.",
            "..........",
        }));
    // Shrinking drops whole pixels.
    auto p = Branco(2, 2);
    f->Transparent = false;
    // Averaging would mix three red pixels with one magenta at both places checked; taking a
    // single source pixel for each gives the pure colours.
    p->Canvas().StretchDraw(TRect(0, 0, 2, 2), *f);
    EXPECT_EQ(p->Pixel(0, 0), clRed);
    EXPECT_EQ(p->Pixel(1, 1), clFuchsia);
}

TEST(Canvas, DrawPartlyOutsideIsClipped)
{
    auto f = Figura();
    auto b = Branco(3, 3);
    b->Canvas().Draw(-2, -2, *f);
    EXPECT_EQ(b->Pixel(0, 0), clFuchsia); // source (2, 2)
    EXPECT_EQ(b->Pixel(1, 1), clRed);
    b->Canvas().Draw(2, 2, *f);
    EXPECT_EQ(b->Pixel(2, 2), clRed);
    // Stretches 4 pixels over 300, 75 for each. Column 0 of the target is 100 pixels in, and 100 /
    // 75 falls in source column 1; the rows work the same way.
    b->Canvas().StretchDraw(TRect(-100, -100, 200, 200), *f);
    EXPECT_EQ(b->Pixel(0, 0), clFuchsia); // source (1, 1)
}

TEST(Canvas, CopyRectStretchesAPartWithoutTransparency)
{
    auto f = Figura();
    f->Transparent = true;
    auto b = Branco(4, 4);
    // The part copied is exactly the key-coloured middle. If CopyRect honoured Transparent, the
    // target would stay white.
    b->Canvas().CopyRect(TRect(0, 0, 4, 4), *f, TRect(1, 1, 3, 3));
    EXPECT_EQ(b->Pixel(0, 0), clFuchsia);
    EXPECT_EQ(b->Pixel(3, 3), clFuchsia);
}

TEST(Canvas, ClippingAppliesToDrawingNotToPixels)
{
    auto b = Branco(10, 10);
    TCanvas& c = b->Canvas();
    c.DefineRecorte(TRect(2, 2, 5, 5));
    c.Brush.Color = clRed;
    c.FillRect(TRect(0, 0, 10, 10));
    EXPECT_EQ(Caixa(*b), TRect(2, 2, 5, 5));
    // Lies outside the rectangle set above, which holds back the fill but not a direct pixel
    // write.
    c.SetPixel(8, 8, clBlack);
    EXPECT_EQ(c.Pixel(8, 8), clBlack);
    c.LimpaRecorte();
    c.FillRect(TRect(0, 0, 10, 10));
    EXPECT_EQ(b->Pixel(9, 9), clRed);
}

TEST(Canvas, PixelWritersStayInsideAnySize)
{
    // Three of these sizes hold no pixel and one holds a single pixel, so nearly all the writes
    // below fall outside and have to be dropped without touching memory or changing the size.
    for (const QSize tamanho : {QSize(0, 0), QSize(1, 1), QSize(0, 5), QSize(3, 0)}) {
        TBitmap b(tamanho.width(), tamanho.height());
        TCanvas& c = b.Canvas();
        for (const TPoint p :
            {TPoint(-1, 0), TPoint(0, -1), TPoint(1, 0), TPoint(0, 1), TPoint(0, 0), TPoint(INT_MAX, INT_MIN)}) {
            c.SetPixel(p.x(), p.y(), clRed);
            b.SetPixel(p.x(), p.y(), clRed);
            c.FloodFill(p.x(), p.y(), clBlack, fsSurface);
            c.FloodFill(p.x(), p.y(), clRed, fsBorder);
            (void)c.Pixel(p.x(), p.y());
        }
        c.Rectangle(-5, -5, 5, 5);
        c.Ellipse(-5, -5, 5, 5);
        c.FillRect(TRect(-5, -5, 5, 5));
        c.FrameRect(TRect(-5, -5, 5, 5));
        c.DrawFocusRect(TRect(-5, -5, 5, 5));
        c.MoveTo(-3, -3);
        c.LineTo(4, 4);
        c.TextOut(-2, -2, QStringLiteral("Abc"));
        c.TextRect(TRect(-1, -1, 3, 3), 0, 0, QStringLiteral("Abc"));
        auto f = Figura();
        c.Draw(-1, -1, *f);
        c.StretchDraw(TRect(-1, -1, 3, 3), *f);
        // As a source this bitmap has no pixel to give, plain or stretched, so both calls have
        // nothing to draw.
        TBitmap vazio;
        c.Draw(0, 0, vazio);
        c.StretchDraw(TRect(0, 0, 3, 3), vazio);
        // A read outside the bitmap gives -1 in place of a colour.
        EXPECT_EQ(c.Pixel(-1, 0), -1);
        EXPECT_EQ(b.Pixel(0, -1), -1);
        EXPECT_EQ(b.Width(), tamanho.width());
        EXPECT_EQ(b.Height(), tamanho.height());
    }
    TBitmap um(1, 1);
    um.Canvas().SetPixel(0, 0, clRed);
    EXPECT_EQ(um.Pixel(0, 0), clRed);
    EXPECT_EQ(um.Pixel(1, 0), -1);
}

TEST(Canvas, BitmapCanvasSurvivesSetSize)
{
    TBitmap b(5, 5);
    TCanvas& c = b.Canvas();
    // The canvas was taken before the resize. The same object must serve the bitmap afterwards and
    // see its new size, so a reference held by a caller stays good; the fill below lies wholly
    // outside the old 5 by 5.
    b.SetSize(20, 10);
    EXPECT_EQ(&b.Canvas(), &c);
    EXPECT_EQ(c.Width(), 20);
    c.Brush.Color = clRed;
    c.FillRect(TRect(15, 5, 20, 10));
    EXPECT_EQ(b.Pixel(19, 9), clRed);
}

TEST(Canvas, TextOutPutsTheCellTopAtYAndPaintsItWithTheBrush)
{
    auto b = Branco(200, 60);
    TCanvas& c = b->Canvas();
    c.Font.Name = QStringLiteral("Arial");
    // A negative height measures the letters, not the whole cell, which adds the leading above
    // them. That is why TextHeight comes out above 20 here.
    c.Font.Height = -20;
    c.Font.Color = clBlack;
    c.Brush.Color = clRed;
    c.TextOut(10, 10, QStringLiteral("Hg"));
    const int largura = c.TextWidth(QStringLiteral("Hg"));
    const int altura = c.TextHeight(QStringLiteral("Hg"));
    EXPECT_GT(altura, 20);
    EXPECT_LT(altura, 28);
    // The pen moves right by the width of the text and keeps its y, so another TextOut at PenPos
    // would carry on the same line.
    EXPECT_EQ(c.PenPos, TPoint(10 + largura, 10));
    const TRect caixa = Caixa(*b);
    // The brush paints the whole cell behind the letters, so the box measures the cell itself:
    // text width by text height from (10, 10).
    EXPECT_EQ(caixa, TRect(10, 10, 10 + largura, 10 + altura));
    // Only the two colours: no anti-aliasing.
    for (int y = caixa.Top; y < caixa.Bottom; ++y)
        for (int x = caixa.Left; x < caixa.Right; ++x)
            ASSERT_TRUE(b->Pixel(x, y) == clRed || b->Pixel(x, y) == clBlack) << x << "," << y;
}

TEST(Canvas, TextOutWithClearBrushPaintsOnlyTheGlyphs)
{
    auto b = Branco(100, 40);
    TCanvas& c = b->Canvas();
    c.Font.Height = -20;
    c.Font.Color = clBlack;
    c.Brush.Style = bsClear;
    c.TextOut(5, 5, QStringLiteral("W"));
    // No background is painted, so this box holds just the pixels of the letter.
    const TRect caixa = Caixa(*b);
    EXPECT_GE(caixa.Top, 5);
    EXPECT_GT(caixa.Top, 6); // above the capital's top lies the internal leading
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_TRUE(b->Pixel(x, y) == clWhite || b->Pixel(x, y) == clBlack);
}

TEST(Canvas, TextRectClipsToItsRectangle)
{
    auto b = Branco(100, 40);
    TCanvas& c = b->Canvas();
    c.Font.Height = -30;
    c.Font.Color = clBlack;
    c.Brush.Color = clRed;
    // The text starts 2 pixels inside the left side and 5 above the top, and its four letters run
    // past the right side. They have to be cut on those sides, while the brush still fills the
    // whole rectangle, including the strip before the first letter.
    c.TextRect(TRect(10, 5, 30, 25), 12, 0, QStringLiteral("MMMM"));
    EXPECT_EQ(Caixa(*b), TRect(10, 5, 30, 25));
    EXPECT_EQ(b->Pixel(10, 5), clRed);
}

TEST(Canvas, CanvasOnAQImageAndOnAnotherDevice)
{
    QImage img(10, 10, QImage::Format_RGB32);
    img.fill(Qt::white);
    TCanvas c(img);
    c.Brush.Color = clBlue;
    c.FillRect(TRect(0, 0, 5, 5));
    EXPECT_EQ(c.Pixel(4, 4), clBlue);
    EXPECT_EQ(DeQRgb(img.pixel(4, 4)), clBlue);
    EXPECT_EQ(c.Imagem(), &img);

    QImage outra(10, 10, QImage::Format_ARGB32_Premultiplied);
    outra.fill(Qt::white);
    // Through this reference the constructor for a general paint device is chosen; passing the
    // QImage itself would pick the one for images. Such a canvas can draw, but its Imagem is null
    // and its Pixel gives -1, so the results are read from the image.
    QPaintDevice& dispositivo = outra;
    TCanvas d(dispositivo);
    EXPECT_EQ(d.Imagem(), nullptr);
    EXPECT_EQ(d.Width(), 10);
    d.Brush.Color = clRed;
    d.Rectangle(0, 0, 5, 5);
    EXPECT_EQ(d.Pixel(2, 2), -1);
    EXPECT_EQ(DeQRgb(outra.pixel(2, 2)), clRed);
    EXPECT_EQ(DeQRgb(outra.pixel(5, 5)), clWhite);
}

TEST(Canvas, WidePensInNotXorTwiceLeaveTheImageUnchanged)
{
    auto b = Branco(60, 60);
    TCanvas& c = b->Canvas();
    c.Brush.Color = clRed;
    c.Rectangle(10, 10, 40, 40);
    auto antes = b->Copia();
    c.Pen.Mode = pmNotXor;
    // At this width the strokes of one shape cover the same pixels near corners and joints.
    // Inverting them stroke by stroke would leave holes there after the first pass, yet the second
    // pass would still restore the image, which is why one joint is checked in between.
    c.Pen.Width = 4;
    c.Brush.Style = bsClear;
    for (int vez = 0; vez < 2; ++vez) {
        c.Rectangle(5, 5, 50, 50);
        c.Ellipse(8, 12, 55, 58);
        c.Polyline({{0, 0}, {30, 25}, {59, 0}, {30, 59}});
        c.PolyBezier({{2, 30}, {20, 0}, {40, 59}, {58, 30}});
        if (vez == 0) {
            EXPECT_FALSE(MesmaImagem(*b, *antes));
            // The joint of two segments of one polyline is inverted once, not twice.
            EXPECT_EQ(b->Pixel(30, 25), clAqua);
        }
    }
    EXPECT_TRUE(MesmaImagem(*b, *antes));
}

TEST(Canvas, ImagesOfOtherFormatsAreDrawnThroughQt)
{
    // In this format shapes and bitmaps are still drawn, but Pixel gives -1 and FloodFill does
    // nothing. Imagem returns the image all the same, so a result other than null does not mean
    // that pixels can be read through the canvas.
    QImage img(12, 12, QImage::Format_RGB888);
    img.fill(Qt::white);
    TCanvas c(img);
    c.Brush.Color = clRed;
    c.Rectangle(0, 0, 6, 6);
    c.MoveTo(0, 11);
    c.LineTo(11, 11);
    c.Ellipse(5, 5, 12, 12);
    c.FloodFill(8, 2, clWhite, fsSurface); // needs pixel access: nothing happens
    c.DrawFocusRect(TRect(0, 0, 12, 12));
    c.SetPixel(1, 1, clBlue);
    EXPECT_EQ(c.Pixel(1, 1), -1);
    EXPECT_EQ(img.pixelColor(3, 3), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(8, 2), QColor(Qt::white));
    auto f = std::make_unique<TBitmap>(2, 2);
    c.Draw(10, 0, *f);
    EXPECT_EQ(img.pixelColor(11, 1), QColor(Qt::black));
    EXPECT_EQ(c.Imagem(), &img);
}

TEST(Canvas, DrawingABitmapOnItselfReadsTheOriginal)
{
    TBitmap b(4, 1);
    for (int x = 0; x < 4; ++x)
        b.SetPixel(x, 0, RGB(x * 10, 0, 0));
    // The row starts with reds 0, 10, 20, 30 and ends with 0, 0, 10, 20. Copying in place from
    // left to right would read pixels it had just written and spread the first one over the whole
    // row.
    b.Canvas().Draw(1, 0, b);
    EXPECT_EQ(b.Pixel(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(b.Pixel(1, 0), RGB(0, 0, 0));
    EXPECT_EQ(b.Pixel(2, 0), RGB(10, 0, 0));
    EXPECT_EQ(b.Pixel(3, 0), RGB(20, 0, 0));
}

TEST(Canvas, LinesFromFarOutsideAreClippedCheaply)
{
    auto b = Branco(10, 10);
    TCanvas& c = b->Canvas();
    c.Pen.Style = psDot;
    // The line spans 4000000000 columns, of which ten are visible. That length does not fit in an
    // int, and stepping through it would take far too long, so it has to be cut to the bitmap
    // before it is walked.
    c.MoveTo(-2000000000, 5);
    c.LineTo(2000000000, 5);
    c.MoveTo(5, -2000000000);
    c.LineTo(5, 2000000000);
    c.Pen.Width = 3;
    c.MoveTo(-2000000000, -2000000000);
    c.LineTo(2000000000, 2000000000);
    const TRect caixa = Caixa(*b);
    EXPECT_EQ(caixa, TRect(0, 0, 10, 10));
    // An ellipse far larger than the bitmap: its outline passes outside, its inside covers everything.
    c.Brush.Color = clRed;
    c.Ellipse(-2000000000, -2000000000, 2000000000, 2000000000);
    EXPECT_EQ(b->Pixel(0, 0), clRed);
    EXPECT_EQ(b->Pixel(9, 9), clRed);
}

TEST(Canvas, LinesBetweenTheEndsOfTheIntRangeKeepTheirSlope)
{
    // The exact line from (INT_MIN, -1) to (INT_MAX, 1) crosses the bitmap on row 0; the diagonal from
    // corner to corner of the int range runs through (k, k). Such lines need more than 64 bits in the
    // rounding of their minor coordinate.
    auto b = Branco(12, 12);
    TCanvas& c = b->Canvas();
    // Descends 2 rows over 4294967295 columns. Columns 0 to 11 are at its middle, where the exact
    // y is within a billionth or so of 0.
    c.MoveTo(INT_MIN, -1);
    c.LineTo(INT_MAX, 1);
    c.MoveTo(INT_MIN, INT_MIN);
    c.LineTo(INT_MAX, INT_MAX);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            EXPECT_EQ(b->Pixel(x, y), y == 0 || x == y ? clBlack : clWhite) << x << "," << y;
}

TEST(Canvas, ShapesAtTheEndsOfTheIntRange)
{
    // Every drawing operation given coordinates anywhere in the int range stays inside the bitmap and
    // inside int arithmetic; the parts inside the bitmap still show.
    auto b = Branco(20, 20);
    TCanvas& c = b->Canvas();
    c.Brush.Color = clRed;
    const TRect tudo(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    // Both a plain and an inverting mode run with a thin and a wide pen. No pixels are checked
    // afterwards: the point is that the calls return and the bitmap keeps its size.
    for (TPenMode modo : {pmCopy, pmNotXor}) {
        c.Pen.Mode = modo;
        for (int largura : {1, 4}) {
            c.Pen.Width = largura;
            c.Rectangle(tudo);
            c.Ellipse(tudo);
            c.RoundRect(tudo, INT_MAX, INT_MIN);
            c.Polygon({TPoint(INT_MIN, INT_MIN), TPoint(INT_MAX, 0), TPoint(0, INT_MAX)});
            c.PolyBezier({TPoint(INT_MIN, 5), TPoint(INT_MAX, INT_MIN), TPoint(INT_MIN, INT_MAX), TPoint(INT_MAX, 5)});
        }
    }
    c.FillRect(tudo);
    c.FrameRect(tudo);
    c.DrawFocusRect(tudo);
    c.DrawFocusRect(TRect(INT_MIN, 3, INT_MAX, 4));
    c.TextRect(tudo, INT_MAX, INT_MIN, QStringLiteral("Abc"));
    // Source and target are the same bitmap here, on top of the extreme stretch.
    c.StretchDraw(tudo, *b);
    EXPECT_EQ(b->Width(), 20);
    // The true difference is 4294967295, more than an int holds, so Width stops at INT_MAX. With
    // the sides the other way round it is -4294967295 and stops at INT_MIN.
    EXPECT_EQ(tudo.Width(), INT_MAX);
    EXPECT_EQ(TRect(INT_MAX, 0, INT_MIN, 0).Width(), INT_MIN);
}

TEST(Canvas, FocusRectFarLargerThanTheBitmapInvertsOnlyItsVisibleSide)
{
    // Only the part of the frame inside the bitmap is walked; drawing it twice restores the picture.
    auto b = Branco(10, 10);
    // Left, right and bottom sides lie far outside the bitmap, so just the top side on row 4 can
    // be seen.
    const TRect r(-CoordenadaMaxima, 4, CoordenadaMaxima, CoordenadaMaxima);
    b->Canvas().DrawFocusRect(r);
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(b->Pixel(x, 4), (x + 4) % 2 == 0 ? clBlack : clWhite) << x;
    // On row 4 the even sums fall on columns 0, 2, 4, 6 and 8, so the box ends at 9 and not at 10.
    EXPECT_EQ(Caixa(*b), TRect(0, 4, 9, 5));
    b->Canvas().DrawFocusRect(r);
    EXPECT_TRUE(MesmaImagem(*b, *Branco(10, 10)));
}

TEST(Canvas, ACopySharingThePixelsIsTakenApartOnceAtItsFirstStroke)
{
    // A copy shares the original's pixels until it is drawn on. A stroke that paints nothing keeps them
    // shared; the first that paints copies them once; later strokes write in place. The original never
    // changes.
    auto original = Branco(64, 64);
    std::unique_ptr<TBitmap> copia = original->Copia();
    TCanvas& c = copia->Canvas();
    // constBits gives the address without making the image take its own copy, as the non-const
    // bits would, so comparing addresses shows whether two images share their pixels.
    const uchar* compartilhados = original->Imagem().constBits();
    EXPECT_EQ(copia->Imagem().constBits(), compartilhados);
    c.MoveTo(-10, -10);
    c.LineTo(-10, 50);
    EXPECT_EQ(copia->Imagem().constBits(), compartilhados);
    c.MoveTo(0, 0);
    c.LineTo(63, 63);
    const uchar* proprios = copia->Imagem().constBits();
    EXPECT_NE(proprios, compartilhados);
    EXPECT_EQ(copia->Pixel(10, 10), clBlack);
    // Odd strokes use the not-xor mode and each third one a pen of width 5. The address has to
    // stay the same throughout: a new copy for each stroke would make drawing cost the whole image
    // each time.
    for (int i = 1; i < 64; ++i) {
        c.Pen.Mode = i % 2 ? pmNotXor : pmCopy;
        c.Pen.Width = i % 3 ? 1 : 5;
        c.MoveTo(i, 0);
        c.LineTo(63 - i, 63);
        c.Ellipse(i, i, 64 - i, 40);
        EXPECT_EQ(copia->Imagem().constBits(), proprios) << i;
    }
    // None of the strokes may have reached the original, so it must still equal a fresh white
    // bitmap.
    EXPECT_TRUE(MesmaImagem(*original, *Branco(64, 64)));
}
