/*
 * Checks the three ready-made balloon outlines, first by counts and exact coordinates and then by
 * drawing them to a bitmap. Each Cria call fills a drawing with percentages of a box, and the
 * tests read its elements by position, so the order in which an outline adds them matters. The
 * rendering tests draw an outline with and without its seed and compare the pixels, to show that
 * the fill stays inside the border at many sizes. The outline made only of curves and a text
 * region has no seed and must leave the background unfilled.
 */
#include "model/desenhos/PoligonosIrregulares.h"
#include "model/desenhos/Porcentagem.h"
#include "model/desenhos/TListaElementos.h"
#include "platform/Bitmap.h"
#include <functional>
#include <vector>
#include <gtest/gtest.h>

namespace {

struct Contagem {
    int vertices, linhas, curvas, regioes, sementes;
};

Contagem Conta(const TListaElementos& d)
{
    Contagem c {d.QuantidadeVertices(), 0, 0, 0, 0};
    for (int i = 0; i < d.QuantidadeElementos(); ++i) {
        const QString n = d.Elemento(i)->NomeClasse();
        // Each comparison adds 0 or 1. Elements of other classes are not counted, so the totals
        // need not add up to the number of elements.
        c.linhas += n == QLatin1String("TLinha");
        c.curvas += n == QLatin1String("TCurva");
        c.regioes += n == QLatin1String("TRegiaoTexto");
        c.sementes += n == QLatin1String("TPreenchimento");
    }
    return c;
}

} // namespace

TEST(PoligonosIrregulares, ConteudoDeCadaContorno)
{
    TListaElementos d;
    // The name and grid level are set first to show that creating an outline replaces the elements
    // but leaves these two alone.
    d.SetNome(QStringLiteral("mantido"));
    d.SetNivelGrid(30);
    CriaPoligonoGrito(d);
    Contagem c = Conta(d);
    // Forty lines closing on forty shared vertices, plus the text region's two corners and the seed.
    EXPECT_EQ(c.linhas, 40);
    // Eighty line ends meet on forty vertices, because each line starts on the vertex where the
    // one before it ended.
    EXPECT_EQ(c.vertices, 40 + 2 + 1);
    EXPECT_EQ(c.regioes, 1);
    EXPECT_EQ(c.sementes, 1);
    EXPECT_EQ(d.Elemento(0)->NomeClasse(), QStringLiteral("TRegiaoTexto"));
    EXPECT_EQ(d.Elemento(d.QuantidadeElementos() - 1)->NomeClasse(), QStringLiteral("TPreenchimento"));
    EXPECT_EQ(d.Elemento(40)->Vertice2(), d.Elemento(1)->Vertice1()); // the last line comes back to point 1
    EXPECT_EQ(d.GetNome(), QStringLiteral("mantido"));
    EXPECT_EQ(d.GetNivelGrid(), 30);

    // The same drawing is used again, so the zero counts for lines and seeds also show that the
    // previous outline was cleared.
    CriaPoligonoGrito2(d);
    c = Conta(d);
    EXPECT_EQ(c.curvas, 8);
    EXPECT_EQ(c.linhas, 0);
    EXPECT_EQ(c.sementes, 0);
    EXPECT_EQ(c.regioes, 1);
    // Here the text region comes last, after curves 0 to 7, whereas the first outline puts it at
    // position 0.
    EXPECT_EQ(d.Elemento(8)->NomeClasse(), QStringLiteral("TRegiaoTexto"));

    CriaPoligonoAnuncio(d);
    c = Conta(d);
    EXPECT_EQ(c.linhas, 8);
    EXPECT_EQ(c.curvas, 4);
    EXPECT_EQ(c.regioes, 1);
    EXPECT_EQ(c.sementes, 1);
}

TEST(PoligonosIrregulares, ChamarDuasVezesDeixaUmaCopia)
{
    for (auto cria : {CriaPoligonoGrito, CriaPoligonoGrito2, CriaPoligonoAnuncio}) {
        TListaElementos uma;
        cria(uma);
        TListaElementos duas;
        // An unrelated element is added first, so the counts match only if creation empties the
        // drawing.
        duas.AdicionaElipse(1, 1, 2, 2);
        cria(duas);
        cria(duas);
        EXPECT_EQ(duas.QuantidadeElementos(), uma.QuantidadeElementos());
        EXPECT_EQ(duas.QuantidadeVertices(), uma.QuantidadeVertices());
        // Ids start again when the drawing is emptied. Otherwise the second run of the eight-curve
        // outline would begin at curve 9.
        EXPECT_EQ(duas.Elemento(0)->Id, 1);
    }
}

TEST(PoligonosIrregulares, PrimeiroPontoDoGritoEm541Por127)
{
    TListaElementos d;
    CriaPoligonoGrito(d);
    // 541 × 2.772643 / 100 is 14.9999986 and 127 × 3.937008 / 100 is 5.0000002, which round to 15
    // and 5.
    EXPECT_EQ(d.Elemento(1)->Vertice1()->PosicaoPixels(541, 127), TPoint(15, 5));
    // The corners round the same way, for example 541 × 88.724584 / 100 = 479.9999994, which gives
    // 480.
    EXPECT_EQ(d.ObtemRetanguloTexto(541, 127), TRect(45, 25, 480, 105));
}

TEST(PoligonosIrregulares, AnuncioComecaOPasso10NoMesmoPixel)
{
    TListaElementos d;
    CriaPoligonoAnuncio(d);
    // Elements: region, then steps 1..12; step 9 is element 9, step 10 element 10.
    for (int largura : {15, 100, 541, 2000, 20000}) {
        // Step 9 ends at 88.724584103512 and step 10 starts at 88.7245, so they are separate
        // vertices. The difference is about 0.017 pixel even at width 20000, and both ends must
        // round to one pixel or the border would open there.
        EXPECT_EQ(d.Elemento(9)->Vertice2()->PosicaoPixels(largura, 127),
            d.Elemento(10)->Vertice1()->PosicaoPixels(largura, 127))
            << largura;
    }
}

// ---------------------------------------------------------------------------------------------------
// Every element and every point of the three outlines, in order. Stored balloons were laid out with
// these exact values, so each one is compared exactly.

namespace {

// Percentages of the box. Literals need the L suffix: where long double is wider than double,
// 2.772643 and 2.772643L are different values and the exact comparison would fail.
struct PontoPct {
    long double x, y;
};

struct ElementoEsperado {
    const char* classe;
    std::vector<PontoPct> pontos; // in slot order: start, end, then a curve's two controls
};

// A curve is given start, control 1, control 2, end, as it is drawn; its slots hold start, end,
// control 1, control 2.
ElementoEsperado Curva(PontoPct inicio, PontoPct c1, PontoPct c2, PontoPct fim)
{
    // Puts the end before the two controls, so that position k in the list matches
    // VerticeNoIndice(k).
    return {"TCurva", {inicio, fim, c1, c2}};
}
ElementoEsperado Linha(PontoPct a, PontoPct b)
{
    return {"TLinha", {a, b}};
}
ElementoEsperado Regiao(PontoPct a, PontoPct b)
{
    return {"TRegiaoTexto", {a, b}};
}
ElementoEsperado Semente(PontoPct p)
{
    // One point is enough, as both slots of a seed hold the same vertex.
    return {"TPreenchimento", {p}};
}

void ConfereElementos(const TListaElementos& d, const std::vector<ElementoEsperado>& esperados)
{
    // The sizes must agree before the loop, which uses the drawing's positions to index the
    // expected list.
    ASSERT_EQ(d.QuantidadeElementos(), int(esperados.size()));
    for (int i = 0; i < d.QuantidadeElementos(); ++i) {
        const TElementoPoligono* e = d.Elemento(i);
        const ElementoEsperado& x = esperados[size_t(i)];
        EXPECT_EQ(e->NomeClasse(), QLatin1String(x.classe)) << "element " << i;
        for (size_t k = 0; k < x.pontos.size(); ++k) {
            const TVertice* v = e->VerticeNoIndice(int(k));
            // Stops before a null vertex is read.
            ASSERT_NE(v, nullptr) << "element " << i << " slot " << k;
            EXPECT_EQ(v->X, x.pontos[k].x) << "element " << i << " slot " << k;
            EXPECT_EQ(v->Y, x.pontos[k].y) << "element " << i << " slot " << k;
        }
    }
}

// The points run clockwise from the top left, with even positions on the outer tips and odd ones
// on the inner notches. Some values carry fewer digits than similar ones, such as 3.937 beside
// 3.937008; they must stay as written, because the comparison is exact.
const PontoPct ZigueZagueGrito[40] = {{2.772643L, 3.937008L}, {24.953789L, 23.622047L}, {19.408503L, 7.874016L},
    {33.271719L, 23.622047L}, {30.499076L, 7.874016L}, {43.068392L, 21.811929L}, {49.907579L, 7.874016L},
    {56.746765L, 21.811929L}, {69.316081L, 7.874016L}, {66.543438L, 23.622047L}, {83.179298L, 7.874016L},
    {74.861368L, 23.622047L}, {97.042514L, 3.937L}, {83.179298L, 31.496L}, {97.042514L, 27.559L},
    {83.179298L, 43.307L}, {97.0425L, 47.244L}, {83.36414L, 51.1811L}, {97.0425L, 68.24147L}, {83.179298L, 62.9921L},
    {97.042514L, 94.488189L}, {74.8613L, 77.952661L}, {79.852126L, 98.950131L}, {66.5434L, 80.8398L},
    {67.652495L, 97.858026L}, {56.7467L, 78.7401L}, {49.907579L, 94.488189L}, {43.0683L, 78.740157L},
    {30.499L, 98.425197L}, {33.2717L, 80.839895L}, {19.4085L, 98.687664L}, {24.9537L, 76.377858L},
    {2.772643L, 94.488189L}, {16.63586L, 62.992126L}, {2.772643L, 66.929134L}, {16.63586L, 51.181102L},
    {2.772643L, 47.244094L}, {16.63586L, 43.307087L}, {2.772643L, 27.559055L}, {16.63586L, 31.496063L}};

} // namespace

TEST(PoligonosIrregulares, TodosOsPontosDoGrito)
{
    std::vector<ElementoEsperado> esperados {Regiao({8.31793L, 19.685039L}, {88.724584L, 82.677165L})};
    // The remainder joins the last point to the first: at k = 39 the line goes from point 39 to
    // point 0.
    for (int k = 0; k < 40; ++k)
        esperados.push_back(Linha(ZigueZagueGrito[k], ZigueZagueGrito[(k + 1) % 40]));
    esperados.push_back(Semente({50.0L, 50.0L}));
    TListaElementos d;
    CriaPoligonoGrito(d);
    ConfereElementos(d, esperados);
    // One closed zigzag: each line ends on the very vertex the next one starts from.
    for (int k = 1; k <= 40; ++k)
        EXPECT_EQ(d.Elemento(k)->Vertice2(), d.Elemento(k % 40 + 1)->Vertice1()) << k;
}

TEST(PoligonosIrregulares, TodosOsPontosDoGrito2)
{
    TListaElementos d;
    CriaPoligonoGrito2(d);
    // No curve ends where the next begins: the first stops at X 24.953789 and the second starts at
    // 30.499076, and the other joints have gaps too. The outline is therefore open, and a seed
    // inside it could spill out.
    ConfereElementos(d,
        {
            Curva({2.772643L, 15.748031L}, {13.863216L, 39.370079L}, {27.726433L, 27.559055L}, {24.953789L, 3.937008L}),
            Curva({30.499076L, 3.937008L}, {41.589649L, 35.433071L}, {55.452865L, 31.496063L}, {66.543438L, 3.937008L}),
            Curva({74.861368L, 3.937008L}, {72.088725L, 27.559055L}, {83.179298L, 39.370079L}, {97.042514L, 15.748031L}),
            Curva({97.042514L, 31.496063L}, {77.634011L, 39.370079L}, {77.634011L, 59.055118L}, {97.042514L, 66.929134L}),
            Curva({97.042514L, 78.740157L}, {83.179298L, 66.929134L}, {72.088725L, 78.740157L}, {80.406654L, 94.488189L}),
            Curva({66.543438L, 94.488189L}, {58.225508L, 70.866142L}, {41.589649L, 70.866142L}, {33.271719L, 94.488189L}),
            Curva({22.181146L, 94.488189L}, {24.953789L, 74.80315L}, {16.63586L, 62.992126L}, {2.772643L, 78.740157L}),
            Curva({2.772643L, 66.929134L}, {16.63586L, 55.11811L}, {16.63586L, 47.244094L}, {2.772643L, 31.496063L}),
            Regiao({8.133087L, 21.259843L}, {88.539741L, 80.314961L}),
        });
}

TEST(PoligonosIrregulares, TodosOsPontosDoAnuncio)
{
    TListaElementos d;
    CriaPoligonoAnuncio(d);
    // The closing curve returns to the first line's start, but a curve's end is exclusive, so the
    // two are equal points on different vertices. The border closes by position here, not by
    // sharing.
    ConfereElementos(d,
        {
            Regiao({8.31792975970425L, 7.8740157480315L}, {91.4972273567468L, 90.5511811023622L}),
            Linha({19.4085L, 17.3229L}, {2.77264325323475L, 5.5119L}),
            Linha({2.77264325323475L, 5.5119L}, {11.0905L, 25.1969L}),
            Curva({11.0905L, 25.1969L}, {2.77264325323475L, 35.4330708661417L}, {2.77264325323475L, 59.0551L},
                {11.090573012939L, 74.8031496062992L}),
            Linha({11.090573012939L, 74.8031496062992L}, {2.77264325323475L, 94.488188976378L}),
            Linha({2.77264325323475L, 94.488188976378L}, {19.4085027726433L, 82.6771653543307L}),
            Curva({19.4085027726433L, 82.6771653543307L}, {38.8170055452865L, 98.4251968503937L},
                {58.2255083179298L, 98.4251968503937L}, {83.1792975970425L, 82.6771653543307L}),
            Linha({83.1792975970425L, 82.6771653543307L}, {97.0425138632163L, 94.488188976378L}),
            Linha({97.0425138632163L, 94.488188976378L}, {88.724584103512L, 74.8031496062992L}),
            Curva({88.724584103512L, 74.8031496062992L}, {97.0425138632163L, 59.0551181102362L},
                {97.0425138632163L, 35.4330708661417L}, {88.724584103512L, 25.1969L}),
            Linha({88.7245L, 25.1969L}, {97.0425138632163L, 5.5119L}),
            Linha({97.0425138632163L, 5.5119L}, {83.1792L, 17.3229L}),
            Curva({83.1792L, 17.3229L}, {58.2255L, 0.0L}, {38.817L, 0.0L}, {19.4085L, 17.3229L}),
            Semente({24.3992606284658L, 58.005249343832L}),
        });
}

// ---------------------------------------------------------------------------------------------------
// Closed outlines: rendered as an outline renders them (pen of the border, brush of the fill), the seed
// fills the inside and nothing leaks to the corners of the box.

namespace {

struct Tamanho {
    int largura, altura;
};

// From 15 x 15 to 541 x 127, with tall and wide shapes, since rounding to pixels moves the joints
// differently at each size.
const Tamanho Tamanhos[] = {{15, 15}, {16, 16}, {20, 15}, {15, 40}, {17, 31}, {31, 17}, {50, 50}, {64, 33}, {100, 60},
    {127, 541}, {200, 100}, {333, 77}, {77, 333}, {541, 127}};

void PrintTo(const Tamanho& t, std::ostream* os)
{
    *os << t.largura << "x" << t.altura;
}

// Must differ from the black border, the yellow fill and the blue marking, because the tests tell
// areas apart by colour alone.
constexpr TColor Fundo = 0xFF00FF;
constexpr TColor Preenchimento = clYellow;

// Draws the outline as an outline component does, into a box of the given size at the canvas origin.
void Renderiza(TBitmap& bmp, TListaElementos& d, int espessura, Tamanho caixa)
{
    // The background covers the whole bitmap, margin included, while the outline is scaled to the
    // box alone. The brush changes to the fill colour only after FillRect, since that call paints
    // with the same brush.
    TCanvas& c = bmp.Canvas();
    c.Brush.Color = Fundo;
    c.FillRect(TRect(0, 0, bmp.Width(), bmp.Height()));
    c.Pen.Color = clBlack;
    c.Pen.Width = espessura;
    c.Pen.Style = psSolid;
    c.Brush.Color = Preenchimento;
    d.DesenhaFinal(c, caixa.largura, caixa.altura);
}

} // namespace

std::string NomeCaso(const ::testing::TestParamInfo<std::tuple<int, Tamanho, int>>& info)
{
    const Tamanho t = std::get<1>(info.param);
    // GoogleTest accepts only letters, digits and underscores in these names; a result looks like
    // "Grito_15x40_caneta1".
    return std::string(std::get<0>(info.param) == 5 ? "Grito_" : "Anuncio_") + std::to_string(t.largura) + "x"
        + std::to_string(t.altura) + "_caneta" + std::to_string(std::get<2>(info.param));
}

class ContornoFechado : public ::testing::TestWithParam<std::tuple<int, Tamanho, int>> { };

TEST_P(ContornoFechado, SementeNaoChegaAoLadoDeFora)
{
    const auto [forma, t, espessura] = GetParam();
    TListaElementos d;
    (forma == 5 ? CriaPoligonoGrito : CriaPoligonoAnuncio)(d);

    // The canvas reaches 8 pixels beyond the box on the right and at the bottom, so that outline points
    // rounding onto the box's far edges are drawn and nothing is closed by the canvas edge there. The
    // outside is the background connected to the far corner (or to a corner of the box) when the outline
    // is drawn without its seed.
    const int lc = t.largura + 8, ac = t.altura + 8;
    TListaElementos contorno;
    // Works on a copy so that the original keeps its seed for the second picture. The seed is the
    // last element in both closed outlines.
    contorno.CopiaDe(d);
    contorno.Elemento(contorno.QuantidadeElementos() - 1)->Exclui();
    TBitmap fora(lc, ac);
    Renderiza(fora, contorno, espessura, t);
    TCanvas& cf = fora.Canvas();
    cf.Brush.Color = clBlue;
    for (TPoint canto : {TPoint(lc - 1, ac - 1), TPoint(0, 0), TPoint(t.largura - 1, 0), TPoint(0, t.altura - 1)}) {
        // A corner may lie under the border or be blue already from an earlier flood, so only
        // corners still showing the background are flooded.
        if (fora.Pixel(canto.x(), canto.y()) == Fundo)
            cf.FloodFill(canto.x(), canto.y(), Fundo, fsSurface);
    }

    TBitmap bmp(lc, ac);
    Renderiza(bmp, d, espessura, t);
    // The seed's own pixel must be yellow; otherwise a fill that never started would pass the leak
    // check.
    const TPoint s = d.Elemento(d.QuantidadeElementos() - 1)->Vertice1()->PosicaoPixels(t.largura, t.altura);
    EXPECT_EQ(bmp.Pixel(s.x(), s.y()), Preenchimento);
    int vazados = 0;
    int preenchidos = 0;
    for (int y = 0; y < ac; ++y) {
        for (int x = 0; x < lc; ++x) {
            const bool p = bmp.Pixel(x, y) == Preenchimento;
            preenchidos += p;
            // Both bitmaps have the same size and geometry, so a pixel that is yellow here and
            // blue in the other picture is fill that escaped.
            vazados += p && fora.Pixel(x, y) == clBlue;
        }
    }
    EXPECT_EQ(vazados, 0);
    // A thin border leaves a real inside (a thick one may cover most of a tiny box).
    if (espessura == 1) {
        // At 15 x 15 the bound is 225 / 10 = 22 in integer division, so at least 23 pixels must be
        // filled.
        EXPECT_GT(preenchidos, t.largura * t.altura / 10);
    }
}

// Two outlines, fourteen sizes and two pen widths give 56 cases.
INSTANTIATE_TEST_SUITE_P(Tamanhos, ContornoFechado,
    ::testing::Combine(::testing::Values(5, 9), ::testing::ValuesIn(Tamanhos), ::testing::Values(1, 5)), NomeCaso);

TEST(PoligonosIrregulares, Grito2NaoPreencheNada)
{
    for (const Tamanho& t : Tamanhos) {
        TListaElementos d;
        CriaPoligonoGrito2(d);
        TBitmap bmp(t.largura, t.altura);
        Renderiza(bmp, d, 1, t);
        const TPoint centro(t.largura / 2, t.altura / 2);
        // The centre must keep the background even though the brush is set to the fill colour, so
        // neither the curves nor the text region may paint their inside.
        EXPECT_EQ(bmp.Pixel(centro.x(), centro.y()), Fundo) << t.largura << "x" << t.altura;
        int preenchidos = 0;
        for (int y = 0; y < t.altura; ++y)
            for (int x = 0; x < t.largura; ++x)
                preenchidos += bmp.Pixel(x, y) == Preenchimento;
        // Checks the whole bitmap as well, because fill could appear away from the centre.
        EXPECT_EQ(preenchidos, 0);
    }
}
