/*
 * Checks the bitmap helpers on small images whose right answer is known beforehand: each test
 * builds an image, runs a helper and reads the pixels back. For copying, cropping and turning, a
 * pixel's colour is made from its coordinates, so a displaced pixel tells where it came from.
 * Smoothing is mostly checked on one row of greys, compared as a list of numbers. The cursor test
 * works on Qt's application-wide override cursor instead, so it has to undo what it sets.
 */
#include "model/comum/Bitmaps.h"
#include "platform/ExcecoesPlataforma.h"
#include <QGuiApplication>
#include <climits>
#include <gtest/gtest.h>

namespace {

// Red carries the column and green the row: (2, 1) gives red 25 and green 15. Colours stay
// distinct while both coordinates are at most 25, where 25 * 10 + 5 reaches 255.
TColor CorDe(int x, int y)
{
    return RGB(x * 10 + 5, y * 10 + 5, 0x40);
}

std::unique_ptr<TBitmap> Numerado(int largura, int altura)
{
    auto b = std::make_unique<TBitmap>(largura, altura);
    for (int y = 0; y < altura; ++y)
        for (int x = 0; x < largura; ++x)
            b->SetPixel(x, y, CorDe(x, y));
    return b;
}

// One row with a pixel for each value, equal in the three channels; values must lie in 0 to 255 to
// come back unchanged from LeCinzas.
std::unique_ptr<TBitmap> Cinzas(const std::vector<int>& linha)
{
    auto b = std::make_unique<TBitmap>(int(linha.size()), 1);
    for (int x = 0; x < int(linha.size()); ++x)
        b->SetPixel(x, 0, RGB(linha[x], linha[x], linha[x]));
    return b;
}

// Reads only the red channel of row 0, which is enough because the rows from Cinzas have equal
// channels.
std::vector<int> LeCinzas(const TBitmap& b)
{
    std::vector<int> v;
    for (int x = 0; x < b.Width(); ++x)
        v.push_back(GetRValue(b.Pixel(x, 0)));
    return v;
}

// Null in gives null out for both copy functions, while CriaBitmap gives an object with no pixels.
// A copy carries the transparency settings as well as the pixels.
TEST(CriaBitmap, VazioECopias)
{
    EXPECT_TRUE(CriaBitmap()->Empty());
    EXPECT_EQ(CopiaBitmap(nullptr), nullptr);
    EXPECT_EQ(CopiaSuavizada(nullptr), nullptr);
    auto origem = Numerado(3, 2);
    origem->Transparent = true;
    origem->TransparentColor = 0x010203;
    auto copia = CopiaBitmap(origem.get());
    ASSERT_TRUE(copia);
    EXPECT_EQ(copia->Width(), 3);
    EXPECT_EQ(copia->Height(), 2);
    EXPECT_TRUE(copia->Transparent);
    EXPECT_EQ(copia->TransparentColor, 0x010203);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(copia->Pixel(x, y), CorDe(x, y));
    copia->SetPixel(0, 0, clBlack);
    EXPECT_EQ(origem->Pixel(0, 0), CorDe(0, 0)); // a real copy
}

// The arguments are margins to take away, not a rectangle to keep: {0, 1, 0, 2} leaves 5 - 1 = 4
// columns and 4 - 2 = 2 rows. When the margins use up one direction, both dimensions become 0: {3,
// 3, 0, 0} asks for 6 of 5 columns and gives 0 x 0, although no row was cut.
TEST(RecortaBitmap, Margens)
{
    struct Caso {
        int esquerda, direita, topo, base;
        int largura, altura;
    };
    const std::vector<Caso> casos = {
        {0, 0, 0, 0, 5, 4},
        {0, 1, 0, 2, 4, 2},
        {1, 0, 0, 0, 4, 4},
        {0, 0, 1, 0, 5, 3},
        {1, 1, 1, 1, 3, 2},
        {2, 0, 3, 0, 3, 1},
        {-1, -2, -3, 0, 5, 4}, // negative margins count as 0
        {5, 0, 0, 0, 0, 0},
        {3, 3, 0, 0, 0, 0},
        {0, 0, 2, 2, 0, 0},
        {100, 100, 100, 100, 0, 0},
    };
    for (const auto& c : casos) {
        auto b = Numerado(5, 4);
        RecortaBitmap(b.get(), c.esquerda, c.direita, c.topo, c.base);
        ASSERT_EQ(b->Width(), c.largura) << c.esquerda << c.direita << c.topo << c.base;
        ASSERT_EQ(b->Height(), c.altura) << c.esquerda << c.direita << c.topo << c.base;
        // With margins {2, 0, 3, 0}, pixel (0, 0) of the result must be (2, 3) of the source; a
        // negative margin shifts nothing.
        const int l = std::max(c.esquerda, 0), t = std::max(c.topo, 0);
        for (int y = 0; y < c.altura; ++y)
            for (int x = 0; x < c.largura; ++x)
                EXPECT_EQ(b->Pixel(x, y), CorDe(x + l, y + t)) << x << "," << y;
    }
    // A null bitmap is accepted; the call only has to return.
    RecortaBitmap(nullptr, 1, 1, 1, 1);
}

// The crop of a copy that shares its pixels with a component's cache leaves the cache alone and keeps the
// copy's transparency.
TEST(RecortaBitmap, CopiaCompartilhadaNaoMexeNaOrigem)
{
    auto origem = Numerado(5, 4);
    auto copia = CopiaBitmap(origem.get());
    copia->Transparent = true;
    copia->TransparentColor = clLime;
    RecortaBitmap(copia.get(), 1, 2, 1, 0);
    ASSERT_EQ(copia->Width(), 2);
    ASSERT_EQ(copia->Height(), 3);
    EXPECT_EQ(copia->Pixel(0, 0), CorDe(1, 1));
    EXPECT_EQ(copia->Pixel(1, 2), CorDe(2, 3));
    EXPECT_TRUE(copia->Transparent);
    EXPECT_EQ(copia->TransparentColor, clLime);
    ASSERT_EQ(origem->Width(), 5);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(origem->Pixel(x, y), CorDe(x, y));
}

// Equal neighbours have no difference to reduce, and a bitmap one column wide keeps its rows even
// though they differ.
TEST(SuavizaBitmap, UmaCorOuUmaColunaNaoMudam)
{
    TBitmap b(6, 5);
    // The fill goes straight to the Qt image and takes qRgb, while Pixel gives a TColor, which is
    // compared with RGB; the two order the channels differently.
    b.Imagem().fill(qRgb(10, 200, 30));
    SuavizaBitmap(b, 10);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(b.Pixel(x, y), RGB(10, 200, 30));
    auto coluna = Numerado(1, 6);
    SuavizaBitmap(*coluna, 10);
    for (int y = 0; y < 6; ++y)
        EXPECT_EQ(coluna->Pixel(0, y), CorDe(0, y));
    TBitmap vazio;
    SuavizaBitmap(vazio, 10);
}

TEST(SuavizaBitmap, OrdemDaVarreduraEMeiosParaPar)
{
    // x = 1 pulls both neighbours to 10; then x = 2 (centre 10) pulls its left neighbour 60 to 51.67 -> 52.
    auto b = Cinzas({0, 60, 0});
    SuavizaBitmap(*b, 10);
    EXPECT_EQ(LeCinzas(*b), (std::vector<int> {10, 52, 10}));
    // 3 + (0 - 3) * 50 / 60 = 0.5, which rounds to 0 (half to even), never to 1.
    auto meio = Cinzas({0, 3});
    SuavizaBitmap(*meio, 10);
    EXPECT_EQ(LeCinzas(*meio), (std::vector<int> {0, 3}));
    // The edges wrap: in a 2 x 3 bitmap the last column's right neighbour is column 0, row 0's upper
    // neighbour is the last row and the last row's lower neighbour is row 0 (worked out by hand).
    TBitmap alto(2, 3);
    alto.Imagem().fill(qRgb(0, 0, 0));
    alto.SetPixel(1, 0, RGB(60, 60, 60));
    SuavizaBitmap(alto, 10);
    // At (1, 0) the centre 60 pulls column 0 to 10 and, through the wrap, again to 18, and the
    // other rows of column 1 to 10. At (1, 1) the centre 10 brings column 0 to 2, then 3, and the
    // 60 above to 52. At (1, 2) column 0 again goes to 3, and the wrap downward brings 52 to 45.
    const int esperado[3][2] = {{18, 45}, {3, 10}, {3, 10}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(alto.Pixel(x, y), RGB(esperado[y][x], esperado[y][x], esperado[y][x])) << x << "," << y;
}

// Level -50 would divide by zero and lower levels would push neighbours away from the centre: from -50
// down nothing changes. -49 is the last level that acts (neighbours pushed to the ends of the range);
// level 0 moves nothing; the highest levels take neighbours all the way to the centre, without overflowing.
TEST(SuavizaBitmap, NiveisNosExtremos)
{
    struct Caso {
        int nivel;
        std::vector<int> esperado;
    };
    // A neighbour becomes centre + (neighbour - centre) * 50 / (50 + level), held within 0 to 255.
    // At -49 the factor is 50: the centre 60 sends both zeros to -2940, held at 0, then the centre
    // 0 at x = 2 sends 60 to 3000, held at 255.
    const Caso casos[] = {
        {-50, {0, 60, 0}},
        {-51, {0, 60, 0}},
        {-1000, {0, 60, 0}},
        {INT_MIN, {0, 60, 0}},
        {-49, {0, 255, 0}},
        {0, {0, 60, 0}},
        {INT_MAX, {60, 60, 60}},
    };
    for (const Caso& c : casos) {
        auto b = Cinzas({0, 60, 0});
        SuavizaBitmap(*b, c.nivel);
        EXPECT_EQ(LeCinzas(*b), c.esperado) << c.nivel;
    }
}

TEST(SuavizaBitmap, CopiaSuavizadaNaoMexeNaOrigem)
{
    auto origem = Cinzas({0, 60, 0});
    // No level is passed; the result equals that of SuavizaBitmap at level 10 on the same row.
    auto copia = CopiaSuavizada(origem.get());
    EXPECT_EQ(LeCinzas(*origem), (std::vector<int> {0, 60, 0}));
    EXPECT_EQ(LeCinzas(*copia), (std::vector<int> {10, 52, 10}));
}

TEST(GiraBitmap, TresAngulos)
{
    auto fonte = Numerado(3, 2);
    for (int angulo : {90, 180, 270}) {
        auto g = GiraBitmap(*fonte, angulo);
        ASSERT_EQ(g->Width(), angulo == 180 ? 3 : 2);
        ASSERT_EQ(g->Height(), angulo == 180 ? 2 : 3);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                // Turns are clockwise: at 90, the source's top left pixel (0, 0) lands at (1, 0),
                // the top right corner of the 2 x 3 result.
                TPoint d = angulo == 90 ? TPoint(2 - 1 - y, x)
                    : angulo == 180     ? TPoint(3 - 1 - x, 2 - 1 - y)
                                        : TPoint(y, 3 - 1 - x);
                EXPECT_EQ(g->Pixel(d.x(), d.y()), CorDe(x, y)) << angulo;
            }
        }
    }
    EXPECT_EQ(fonte->Width(), 3);
    auto dois = Numerado(2, 1);
    auto g = GiraBitmap(*dois, 90);
    EXPECT_EQ(g->Width(), 1);
    EXPECT_EQ(g->Height(), 2);
    EXPECT_EQ(g->Pixel(0, 0), CorDe(0, 0));
    EXPECT_EQ(g->Pixel(0, 1), CorDe(1, 0));
    TBitmap vazio;
    EXPECT_TRUE(GiraBitmap(vazio, 90)->Empty());
    // An angle that is not a listed quarter turn throws, and so does 0, which is not taken as a
    // plain copy.
    EXPECT_THROW(GiraBitmap(*fonte, 45), Exception);
    EXPECT_THROW(GiraBitmap(*fonte, 0), Exception);
}

// CursorEspera returns the shape in force before it, and RestauraCursor must get those values back
// in reverse order. Restoring the wait shape keeps the override for the outer work; restoring the
// arrow removes it.
TEST(Cursor, EsperaERestaura)
{
    // An override left by an earlier test would make the first returned shape something other than
    // the arrow.
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    const QCursor primeiro = CursorEspera();
    EXPECT_EQ(primeiro.shape(), Qt::ArrowCursor);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    const QCursor segundo = CursorEspera(); // nested long work
    EXPECT_EQ(segundo.shape(), Qt::WaitCursor);
    RestauraCursor(segundo);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    RestauraCursor(primeiro);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(MemoriaLivre, InformaAlgumaMemoria)
{
    // The amount depends on the machine, so only a non-zero answer can be required.
    EXPECT_GT(MemoriaLivre(), 0u);
}

} // namespace
