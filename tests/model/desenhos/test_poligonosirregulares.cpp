#include "model/desenhos/PoligonosIrregulares.h"
#include "model/desenhos/Porcentagem.h"
#include "model/desenhos/TListaElementos.h"
#include "platform/Bitmap.h"
#include <functional>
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
    d.SetNome(QStringLiteral("mantido"));
    d.SetNivelGrid(30);
    CriaPoligonoGrito(d);
    Contagem c = Conta(d);
    // Forty lines closing on forty shared vertices, plus the text region's two corners and the seed.
    EXPECT_EQ(c.linhas, 40);
    EXPECT_EQ(c.vertices, 40 + 2 + 1);
    EXPECT_EQ(c.regioes, 1);
    EXPECT_EQ(c.sementes, 1);
    EXPECT_EQ(d.Elemento(0)->NomeClasse(), QStringLiteral("TRegiaoTexto"));
    EXPECT_EQ(d.Elemento(d.QuantidadeElementos() - 1)->NomeClasse(), QStringLiteral("TPreenchimento"));
    EXPECT_EQ(d.Elemento(40)->Vertice2(), d.Elemento(1)->Vertice1()); // the last line comes back to point 1
    EXPECT_EQ(d.GetNome(), QStringLiteral("mantido"));
    EXPECT_EQ(d.GetNivelGrid(), 30);

    CriaPoligonoGrito2(d);
    c = Conta(d);
    EXPECT_EQ(c.curvas, 8);
    EXPECT_EQ(c.linhas, 0);
    EXPECT_EQ(c.sementes, 0);
    EXPECT_EQ(c.regioes, 1);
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
        duas.AdicionaElipse(1, 1, 2, 2);
        cria(duas);
        cria(duas);
        EXPECT_EQ(duas.QuantidadeElementos(), uma.QuantidadeElementos());
        EXPECT_EQ(duas.QuantidadeVertices(), uma.QuantidadeVertices());
        EXPECT_EQ(duas.Elemento(0)->Id, 1);
    }
}

TEST(PoligonosIrregulares, PrimeiroPontoDoGritoEm541Por127)
{
    TListaElementos d;
    CriaPoligonoGrito(d);
    EXPECT_EQ(d.Elemento(1)->Vertice1()->PosicaoPixels(541, 127), TPoint(15, 5));
    EXPECT_EQ(d.ObtemRetanguloTexto(541, 127), TRect(45, 25, 480, 105));
}

TEST(PoligonosIrregulares, AnuncioComecaOPasso10NoMesmoPixel)
{
    TListaElementos d;
    CriaPoligonoAnuncio(d);
    // Elements: region, then steps 1..12; step 9 is element 9, step 10 element 10.
    for (int largura : {15, 100, 541, 2000, 20000}) {
        EXPECT_EQ(d.Elemento(9)->Vertice2()->PosicaoPixels(largura, 127),
            d.Elemento(10)->Vertice1()->PosicaoPixels(largura, 127))
            << largura;
    }
}

// ---------------------------------------------------------------------------------------------------
// Closed outlines: rendered as an outline renders them (pen of the border, brush of the fill), the seed
// fills the inside and nothing leaks to the corners of the box.

namespace {

struct Tamanho {
    int largura, altura;
};

const Tamanho Tamanhos[] = {{15, 15}, {16, 16}, {20, 15}, {15, 40}, {17, 31}, {31, 17}, {50, 50}, {64, 33}, {100, 60},
    {127, 541}, {200, 100}, {333, 77}, {77, 333}, {541, 127}};

void PrintTo(const Tamanho& t, std::ostream* os)
{
    *os << t.largura << "x" << t.altura;
}

constexpr TColor Fundo = 0xFF00FF;
constexpr TColor Preenchimento = clYellow;

// Draws the outline as an outline component does, into a box of the given size at the canvas origin.
void Renderiza(TBitmap& bmp, TListaElementos& d, int espessura, Tamanho caixa)
{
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
    contorno.CopiaDe(d);
    contorno.Elemento(contorno.QuantidadeElementos() - 1)->Exclui();
    TBitmap fora(lc, ac);
    Renderiza(fora, contorno, espessura, t);
    TCanvas& cf = fora.Canvas();
    cf.Brush.Color = clBlue;
    for (TPoint canto : {TPoint(lc - 1, ac - 1), TPoint(0, 0), TPoint(t.largura - 1, 0), TPoint(0, t.altura - 1)}) {
        if (fora.Pixel(canto.x(), canto.y()) == Fundo)
            cf.FloodFill(canto.x(), canto.y(), Fundo, fsSurface);
    }

    TBitmap bmp(lc, ac);
    Renderiza(bmp, d, espessura, t);
    const TPoint s = d.Elemento(d.QuantidadeElementos() - 1)->Vertice1()->PosicaoPixels(t.largura, t.altura);
    EXPECT_EQ(bmp.Pixel(s.x(), s.y()), Preenchimento);
    int vazados = 0;
    int preenchidos = 0;
    for (int y = 0; y < ac; ++y) {
        for (int x = 0; x < lc; ++x) {
            const bool p = bmp.Pixel(x, y) == Preenchimento;
            preenchidos += p;
            vazados += p && fora.Pixel(x, y) == clBlue;
        }
    }
    EXPECT_EQ(vazados, 0);
    // A thin border leaves a real inside (a thick one may cover most of a tiny box).
    if (espessura == 1) {
        EXPECT_GT(preenchidos, t.largura * t.altura / 10);
    }
}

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
        EXPECT_EQ(bmp.Pixel(centro.x(), centro.y()), Fundo) << t.largura << "x" << t.altura;
        int preenchidos = 0;
        for (int y = 0; y < t.altura; ++y)
            for (int x = 0; x < t.largura; ++x)
                preenchidos += bmp.Pixel(x, y) == Preenchimento;
        EXPECT_EQ(preenchidos, 0);
    }
}
