/*
 * Checks the small calculation and drawing helpers that the rest of the model builds on: units,
 * numbers as text, rectangles and lines, colours, choice lists and canvas drawing. Most tests run
 * a table of inputs and expected results, chosen around roundings, limits and degenerate input.
 * The drawing tests paint on a white bitmap and read the pixels back, so whatever is no longer
 * white was drawn by the helper. The tests share no state, so their order does not matter.
 */
#include "model/comum/Textos.h"
#include "model/comum/AuxiliaresCanvas.h"
#include "model/comum/CoresChave.h"
#include "model/comum/GeometriaReta.h"
#include "model/comum/ListasEscolha.h"
#include "model/comum/NumerosTexto.h"
#include "model/comum/Retangulos.h"
#include "model/comum/Unidades.h"
#include "platform/Numeros.h"
#include <climits>
#include <gtest/gtest.h>

namespace {

struct CasoParaPixels {
    int unidade;
    int dpi;
    long double valor;
    int esperado;
};

TEST(UnidadeParaPixels, TabelaDeConversoes)
{
    // The rounding rules differ by unit. In pixels -0.5 goes down to -1, where cutting off the
    // fraction would give 0. In inches 5 * 0.5 = 2.5 gives 2 while 7 * 0.5 = 3.5 gives 4, since a
    // half goes to the even neighbour.
    const std::vector<CasoParaPixels> casos = {
        // Pixels take the floor, not the nearest value.
        {Pixels, 96, 10.9L, 10},
        {Pixels, 96, -0.5L, -1},
        {Pixels, 96, -0.0L, 0},
        {Pixels, 300, 7.0L, 7},
        {Pixels, 96, -10.1L, -11},
        // Centimetres: value / 2.54 * DPI, rounded.
        {Centimetros, 96, 2.54L, 96},
        {Centimetros, 300, 2.54L, 300},
        {Centimetros, 72, 5.08L, 144},
        {Centimetros, 96, 0.0L, 0},
        {Centimetros, 96, 1.0L, 38}, // 37.795...
        // Inches: value * DPI, halves to even.
        {Polegadas, 5, 0.5L, 2},
        {Polegadas, 7, 0.5L, 4},
        {Polegadas, 3, 0.5L, 2},
        {Polegadas, 1, 2.5L, 2},
        {Polegadas, 1, -2.5L, -2},
        {Polegadas, 96, 1.0L, 96},
        {Polegadas, 300, 0.25L, 75},
        // Unknown units give a fixed 0.
        {3, 96, 10.0L, 0},
        {-1, 96, 10.0L, 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(UnidadeParaPixels(c.unidade, c.dpi, c.valor), c.esperado)
            << "unidade " << c.unidade << " dpi " << c.dpi << " valor " << double(c.valor);
}

TEST(PixelsParaUnidade, ValoresNaoArredondados)
{
    // The results are compared exactly, so the fraction must survive: this direction does no
    // rounding, and 1 pixel at 3 DPI stays a third of an inch.
    EXPECT_EQ(PixelsParaUnidade(96, Centimetros, 96), 2.54L);
    EXPECT_EQ(PixelsParaUnidade(48, Polegadas, 96), 0.5L);
    EXPECT_EQ(PixelsParaUnidade(-7, Pixels, 300), -7.0L);
    EXPECT_EQ(PixelsParaUnidade(1, Polegadas, 3), 1.0L / 3);
    EXPECT_EQ(PixelsParaUnidade(10, Centimetros, 0), 0.0L); // no division by a zero DPI
    // An unknown unit gives 0, as it does in the other direction.
    EXPECT_EQ(PixelsParaUnidade(10, 5, 96), 0.0L);
    EXPECT_EQ(CentimetrosParaPolegadas(2.54L), 1.0L);
    EXPECT_EQ(PolegadasParaCentimetros(2.0L), 5.08L);
}

TEST(Unidades, IdaEVoltaEmPolegadas)
{
    for (int dpi : {48, 72, 96, 150, 300, 600}) {
        for (int px : {0, 1, 17, 100, 1234}) {
            // A value such as 17 / 48 has no exact binary form, so multiplying it back may land
            // just beside 17. Rounding to the nearest pixel absorbs that, where taking the floor
            // could lose a whole pixel.
            EXPECT_EQ(UnidadeParaPixels(Polegadas, dpi, PixelsParaUnidade(px, Polegadas, dpi)), px) << dpi;
            EXPECT_EQ(UnidadeParaPixels(Centimetros, dpi, PixelsParaUnidade(px, Centimetros, dpi)), px) << dpi;
        }
    }
}

TEST(ListasEscolha, PreenchemNaOrdemELimpamAntes)
{
    // The list starts with a stale entry and is then reused for the other fills, so a helper that
    // appended without clearing would fail here.
    QStringList lista {QStringLiteral("velho")};
    PreencheTiposBorda(lista);
    EXPECT_EQ(lista,
        QStringList(
            {"Sólida", "Tracejada", "Pontilhada", "Pontilhada e Tracejada", "Dois Pontos e Tracejada", "Sem Borda"}));
    PreencheUnidades(lista);
    EXPECT_EQ(lista, QStringList({"Pixels", "Centimetros", "Polegadas"}));
    PreencheOrientacoes(lista);
    EXPECT_EQ(lista, QStringList({"Retrato", "Paisagem"}));
    PreencheFormatosImagem(lista);
    EXPECT_EQ(lista, QStringList({"Bitmap", "JPEG"}));
}

TEST(Enumeracoes, EstiloCanetaEIndice)
{
    // The position in this array is the index that the choice list uses, checked in both
    // directions.
    const TPenStyle estilos[] = {psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(IndiceParaEstiloCaneta(i), estilos[i]);
        EXPECT_EQ(EstiloCanetaParaIndice(estilos[i]), i);
    }
    // Indexes just outside 0 to 5 fall back to the solid style instead of failing.
    EXPECT_EQ(IndiceParaEstiloCaneta(-1), psSolid);
    EXPECT_EQ(IndiceParaEstiloCaneta(6), psSolid);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(TipoTransparenciaParaIndice(IndiceParaTipoTransparencia(i)), i);
    EXPECT_EQ(IndiceParaTipoTransparencia(1), ttAutomatica);
    EXPECT_EQ(IndiceParaTipoTransparencia(2), ttManual);
    EXPECT_EQ(IndiceParaTipoTransparencia(9), ttNenhuma);
}

TEST(DesenhaIndicadorLista, TrianguloPertoDoCanto)
{
    TBitmap b(10, 10);
    b.Imagem().fill(qRgb(255, 255, 255));
    DesenhaIndicadorLista(b);
    // x = 6, y = 7: one pixel, then three, then five, pointing down.
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            const bool preto = (y == 7 && x == 6) || (y == 6 && x >= 5 && x <= 7) || (y == 5 && x >= 4 && x <= 8);
            EXPECT_EQ(b.Pixel(x, y), preto ? clBlack : clWhite) << x << "," << y;
        }
    }
}

TEST(DesenhaIndicadorLista, BitmapsPequenosNaoSaemDosLimites)
{
    for (auto [l, a] : {std::pair {0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {1, 10}, {10, 1}}) {
        TBitmap b(l, a);
        // An empty bitmap has no pixels to fill, but DesenhaIndicadorLista must still accept it.
        if (!b.Empty())
            b.Imagem().fill(qRgb(255, 255, 255));
        DesenhaIndicadorLista(b); // the sanitizer build catches any write outside
        EXPECT_EQ(b.Width(), l);
        EXPECT_EQ(b.Height(), a);
    }
    // The tip sits 4 pixels from the right and 3 from the bottom by coordinate: (6, 7) on a 10 by
    // 10 bitmap and (0, 0) on this 4 by 3 one. The wider rows would lie above the bitmap.
    TBitmap b(4, 3);
    b.Imagem().fill(qRgb(255, 255, 255));
    DesenhaIndicadorLista(b);
    EXPECT_EQ(b.Pixel(0, 0), clBlack); // only the tip fits
    EXPECT_EQ(b.Pixel(1, 0), clWhite);
}

TEST(Numeros, FormatoPortugues)
{
    EXPECT_EQ(FormataInteiro(1234567), QStringLiteral("1.234.567"));
    EXPECT_EQ(FormataInteiro(0), QStringLiteral("0"));
    EXPECT_EQ(FormataInteiro(-1000), QStringLiteral("-1.000"));
    // The second argument is the largest number of decimals, not a fixed one: 1234.5 keeps a
    // single digit, 12.0 loses its decimals altogether, and 1234.567 is rounded to 57 hundredths.
    EXPECT_EQ(FormataReal(1234.5L, 2), QStringLiteral("1.234,5"));
    EXPECT_EQ(FormataReal(0.25L, 2), QStringLiteral("0,25"));
    EXPECT_EQ(FormataReal(-1234.567L, 2), QStringLiteral("-1.234,57"));
    EXPECT_EQ(FormataReal(12.0L, 3), QStringLiteral("12"));
    EXPECT_EQ(FormataReal(1234.0L, 0), QStringLiteral("1.234"));
    // The count is a minimum width, so a longer number is not cut.
    EXPECT_EQ(CompletaComZeros(7, 3), QStringLiteral("007"));
    EXPECT_EQ(CompletaComZeros(1234, 3), QStringLiteral("1234"));
    EXPECT_EQ(CompletaComZeros(1, 0), QStringLiteral("1"));
    EXPECT_EQ(ValorAbsoluto(-2.5L), 2.5L);
    EXPECT_EQ(ValorAbsoluto(3.0L), 3.0L);
}

TEST(Retangulos, OperacoesBasicas)
{
    // The two axes are put in order independently: here both pairs are swapped, in the next case
    // just top and bottom.
    EXPECT_EQ(NormalizaRetangulo(TRect(10, 20, 0, 5)), TRect(0, 5, 10, 20));
    EXPECT_EQ(NormalizaRetangulo(TRect(0, 20, 10, 5)), TRect(0, 5, 10, 20));
    EXPECT_EQ(NormalizaRetangulo(TRect(1, 2, 3, 4)), TRect(1, 2, 3, 4));
    // The point is the new top left corner, not an offset. The size of 20 by 15 is kept, so the
    // right edge becomes -5 + 20 = 15 and the bottom 7 + 15 = 22.
    EXPECT_EQ(MoveRetangulo(TRect(10, 10, 30, 25), TPoint(-5, 7)), TRect(-5, 7, 15, 22));
    EXPECT_EQ(LarguraRetangulo(TRect(10, 10, 30, 25)), 20);
    EXPECT_EQ(AlturaRetangulo(TRect(10, 10, 30, 25)), 15);
    TBitmap b(7, 3);
    EXPECT_EQ(RetanguloBitmap(b), TRect(0, 0, 7, 3));
}

TEST(Distancia, PisoDaDistanciaSemEstouro)
{
    struct Caso {
        TPoint p, q;
        int esperado;
    };
    // The result is rounded down: 1.41 gives 1 and 2.23 gives 2. For 50000 the square is
    // 2500000000, above the 2147483647 that a 32-bit int holds. In the last case even the
    // difference between the coordinates no longer fits an int.
    const std::vector<Caso> casos = {
        {{0, 0}, {3, 4}, 5},
        {{0, 0}, {1, 1}, 1},
        {{0, 0}, {1, 2}, 2},
        {{5, 5}, {5, 5}, 0},
        {{-3, -4}, {0, 0}, 5},
        // The squares overflow 32 bits here.
        {{0, 0}, {50000, 0}, 50000},
        {{0, 0}, {30000, 40000}, 50000},
        {{-1000000000, 0}, {1000000000, 0}, 2000000000},
        {{0, 0}, {1000000000, 1}, 1000000000},
        {{0, 0}, {46341, 46341}, 65536}, // 65536.0028...
        // Beyond the int range the result saturates instead of wrapping.
        {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, INT_MAX},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Distancia(c.p, c.q), c.esperado) << c.q.x() << "," << c.q.y();
}

TEST(ResolveEquacaoSegundoGrau, RaizesComoTexto)
{
    // The root with the added square root comes first, not the larger one. Here that is (3 + 1) /
    // 2 = 2 and then 1; with a = -1 the division by -2 puts -2 before 2. A double root is listed
    // once, and a negative discriminant or a = 0 gives an empty list.
    EXPECT_EQ(ResolveEquacaoSegundoGrau(1, -3, 2), QStringList({"2", "1"}));
    EXPECT_EQ(ResolveEquacaoSegundoGrau(1, 2, 1), QStringList({"-1"}));
    EXPECT_TRUE(ResolveEquacaoSegundoGrau(1, 0, 1).isEmpty());
    EXPECT_TRUE(ResolveEquacaoSegundoGrau(0, 1, 1).isEmpty());
    EXPECT_EQ(ResolveEquacaoSegundoGrau(-1, 0, 4), QStringList({"-2", "2"}));
    const QStringList r = ResolveEquacaoSegundoGrau(2, 0, -1);
    ASSERT_EQ(r.size(), 2);
    // The text has a decimal comma and 15 significant digits.
    EXPECT_EQ(r[0], QStringLiteral("0,707106781186548"));
    EXPECT_EQ(r[1], QStringLiteral("-0,707106781186548"));
    // The tolerance covers the digits lost in the text, and StrToFloat must read the comma back.
    EXPECT_NEAR(double(StrToFloat(r[0])), 0.70710678118654752, 1e-14);
}

TEST(PontoNaReta, NoLadoDoDestino)
{
    struct Caso {
        TPoint destino, origem;
        int d;
        TPoint esperado;
    };
    // The destination comes before the origin, and the distance is measured from the origin. From
    // (100, 50) to (106, 58) the length is 10, so a distance of 5 goes half way, to (103, 54). On
    // the diagonal 7.07 becomes 7 on each axis, with the sign of the direction.
    const std::vector<Caso> casos = {
        {{10, 0}, {0, 0}, 5, {5, 0}},
        {{-10, 0}, {0, 0}, 5, {-5, 0}},
        {{0, 10}, {0, 0}, 5, {0, 5}},
        {{0, -10}, {0, 0}, 5, {0, -5}},
        {{0, 0}, {0, 0}, 3, {0, -3}}, // same point: treated as the vertical case
        {{10, 10}, {0, 0}, 10, {7, 7}},
        {{-10, -10}, {0, 0}, 10, {-7, -7}},
        {{110, 50}, {100, 50}, 4, {104, 50}},
        {{106, 58}, {100, 50}, 5, {103, 54}},
        {{10, 0}, {0, 0}, 0, {0, 0}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(PontoNaReta(c.destino, c.origem, c.d), c.esperado) << c.destino.x() << "," << c.destino.y();
}

TEST(PontosPerpendiculares, DoisPontosADistanciaD)
{
    struct Caso {
        TPoint centro, outro;
        int d;
        TPoint p1, p2;
    };
    // The points lie on either side of the centre, at right angles to the line towards the other
    // point. A vertical line from (5, 5) with distance 3 therefore gives (8, 5) and (2, 5). Their
    // order is part of the result, and at distance 0 both fall on the centre.
    const std::vector<Caso> casos = {
        {{5, 5}, {5, 20}, 3, {8, 5}, {2, 5}},
        {{0, 0}, {10, 0}, 4, {0, 4}, {0, -4}},
        {{0, 0}, {10, 10}, 10, {7, -7}, {-7, 7}},
        {{3, 4}, {13, 14}, 0, {3, 4}, {3, 4}},
        {{5, 5}, {5, 20}, 0, {5, 5}, {5, 5}},
        {{2, 2}, {9, 2}, 0, {2, 2}, {2, 2}},
    };
    for (const auto& c : casos) {
        TPoint p1, p2;
        PontosPerpendiculares(c.centro, c.outro, c.d, p1, p2);
        EXPECT_EQ(p1, c.p1) << c.outro.x() << "," << c.outro.y() << " d " << c.d;
        EXPECT_EQ(p2, c.p2) << c.outro.x() << "," << c.outro.y() << " d " << c.d;
    }
}

TEST(Cores, NomesEDescricoes)
{
    // NomeCor leaves out the "cl" prefix that DescricaoCor keeps for a system colour. A colour
    // without a name goes through ColorToString in both.
    EXPECT_EQ(NomeCor(clRed), QStringLiteral("Red"));
    EXPECT_EQ(NomeCor(clBtnFace), QStringLiteral("BtnFace"));
    EXPECT_EQ(NomeCor(0x123456), ColorToString(0x123456));
    EXPECT_EQ(DescricaoCor(clBtnFace), QStringLiteral("clBtnFace"));
    EXPECT_EQ(DescricaoCor(0x123456), ColorToString(0x123456));
    // Red is in the lowest byte and blue in the highest, so 0x0000FF is "Vermelho" and 0xFF0000 is
    // "Azul".
    const std::vector<std::pair<TColor, const char*>> tabela = {
        {0x000000, "Preto"},
        {0x000080, "Marrom"},
        {0x008000, "Verde"},
        {0x008080, "Oliva"},
        {0x800000, "Azul Escuro"},
        {0x800080, "Roxo"},
        {0x808000, "Verde Musgo"},
        {0x808080, "Cinza Escuro"},
        {0xC0C0C0, "Prata"},
        {0x0000FF, "Vermelho"},
        {0x00FF00, "Lima"},
        {0x00FFFF, "Amarelo"},
        {0xFF0000, "Azul"},
        {0xFF00FF, "Rosa"},
        {0xFFFF00, "Água"},
        {0xFFFFFF, "Branco"},
        {0xC0DCC0, "Verde Dinheiro"},
        {0xF0CAA6, "Azul Celeste"},
        {0xF0FBFF, "Creme"},
        {0xA4A0A0, "Cinza"},
        {0x0080FF, "Laranja"},
    };
    for (const auto& [cor, nome] : tabela)
        EXPECT_EQ(DescricaoCor(cor), QString::fromUtf8(nome));
}

TEST(Cores, Proximas)
{
    // Each channel may differ by at most 10. One channel at 0x0B, which is 11, is enough to make
    // two colours distinct, whichever channel it is.
    EXPECT_TRUE(CoresProximas(0x000000, 0x0A0A0A));
    EXPECT_FALSE(CoresProximas(0x000000, 0x00000B));
    EXPECT_FALSE(CoresProximas(0x000000, 0x000B00));
    EXPECT_FALSE(CoresProximas(0x000000, 0x0B0000));
    EXPECT_TRUE(CoresProximas(0xFFFFFF, 0xF5F5F5));
    EXPECT_TRUE(CoresProximas(0x123456, 0x123456));
}

TEST(Cores, EscolheCorTransparente)
{
    struct Caso {
        std::vector<TColor> usadas, preferidas;
        TColor esperada;
    };
    // Without preferences the first candidate not close to a used colour is taken. 0xFA05FA lies
    // within 5 of 0xFF00FF on each channel and so blocks it, leaving 0x00FFFF. When the used
    // colours cover the candidates, the answer falls back to 0xFF00FF. With preferences the result
    // comes from that list, though not necessarily from its front.
    const std::vector<Caso> casos = {
        {{0xFF00FF, 0x00FFFF}, {}, 0xFF0000},
        {{0xF5FAF5}, {}, 0xFF00FF},
        {{0xFA05FA}, {}, 0x00FFFF},
        {{0xFF00FF, 0x00FFFF, 0xFF0000, 0xFFFFFF, 0x000000, 0x00FF00, 0x0000FF}, {}, 0xFF00FF},
        {{0xFF00FF, 0x00FFFF, 0xFF0000, 0xFFFFFF, 0x000000, 0x00FF00}, {}, 0x0000FF},
        {{}, {0x123456, 0x00FFFF, 0x0000FF}, 0x0000FF},
        {{}, {0x123456}, 0x123456},
        {{0x123456}, {0x654321, 0x111111}, 0x654321},
        {{}, {}, 0xFF00FF},
    };
    for (const auto& c : casos)
        EXPECT_EQ(EscolheCorTransparente(c.usadas, c.preferidas), c.esperada);
    // A system colour is judged by its current value.
    const TColor janela = ColorToRGB(clWindowText);
    // The system's text colour varies with the desktop settings, so the expected answer is worked
    // out here by the same rule, starting from the fallback.
    TColor esperada = 0xFF00FF;
    for (TColor candidata : CoresTransparentesCandidatas) {
        if (!CoresProximas(candidata, janela)) {
            esperada = candidata;
            break;
        }
    }
    EXPECT_EQ(EscolheCorTransparente({clWindowText}, {}), esperada);
    EXPECT_EQ(CorTransparentePadrao, 0x840084);
}

TEST(Canvas, GuardaERestauraCanetaPincel)
{
    TBitmap b(4, 4);
    TCanvas& c = b.Canvas();
    c.Pen = TPen {0x123456, 3, psDashDot, pmNotXor};
    c.Brush = TBrush {0x654321, bsClear};
    TCanetaPincel guarda;
    GuardaCanetaPincel(c, guarda);
    // Defaults overwrite both objects between saving and restoring; otherwise the checks would
    // pass even if the restore did nothing.
    c.Pen = TPen {};
    c.Brush = TBrush {};
    RestauraCanetaPincel(c, guarda);
    // The inner parentheses keep the macro from taking the commas inside the braces as argument
    // separators.
    EXPECT_EQ(c.Pen, (TPen {0x123456, 3, psDashDot, pmNotXor}));
    EXPECT_EQ(c.Brush, (TBrush {0x654321, bsClear}));
}

// Searches the 3 by 3 block around a point, so a dot drawn one pixel off still counts. A value of
// -1 is not taken as a drawn pixel, which matters at cx = 0, where the search starts at x = -1.
bool TemPontoPerto(const TBitmap& b, int cx, int cy)
{
    for (int y = cy - 1; y <= cy + 1; ++y)
        for (int x = cx - 1; x <= cx + 1; ++x)
            if (b.Pixel(x, y) != -1 && b.Pixel(x, y) != clWhite)
                return true;
    return false;
}

TEST(DesenhaGrade, PontosNosMultiplosDoEspacamento)
{
    TBitmap b(60, 45);
    b.Imagem().fill(qRgb(255, 255, 255));
    TCanvas& c = b.Canvas();
    c.Pen.Style = psDash;
    c.Pen.Color = 0x0000FF;
    c.Brush.Color = 0x00FF00;
    // The limits are included: dots belong at x = 10 to 40 and y = 10 to 30, twelve in all. The
    // loops below go one step further on each side to see that nothing spills over.
    DesenhaGrade(10, c, 10, 10, 40, 30);
    for (int i = 0; i <= 5; ++i) {
        for (int j = 0; j <= 4; ++j) {
            const bool dentro = i >= 1 && i <= 4 && j >= 1 && j <= 3;
            EXPECT_EQ(TemPontoPerto(b, i * 10, j * 10), dentro) << i << "," << j;
            // At j = 4 the middle of the cell would be at y = 45, below the last row, 44.
            if (j < 4) {
                EXPECT_EQ(b.Pixel(i * 10 + 5, j * 10 + 5), clWhite);
            }
        }
    }
    // The pen and brush were given unusual values above to show that drawing the grid leaves them
    // as they were.
    EXPECT_EQ(c.Pen.Style, psDash);
    EXPECT_EQ(c.Pen.Color, 0x0000FF);
    EXPECT_EQ(c.Brush.Color, 0x00FF00);
}

TEST(DesenhaGrade, EspacamentoMenorQueDoisNaoDesenha)
{
    // A spacing of 1 would leave no gap between dots, and zero or less would never advance towards
    // the far limit.
    for (int s : {0, 1, -1, -10}) {
        TBitmap b(20, 20);
        b.Imagem().fill(qRgb(255, 255, 255));
        DesenhaGrade(s, b.Canvas(), 0, 0, 20, 20);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                ASSERT_EQ(b.Pixel(x, y), clWhite) << "espacamento " << s;
    }
}

TEST(DesenhaGrade, LimitesEnormesNaoTravam)
{
    TBitmap b(30, 30);
    b.Imagem().fill(qRgb(255, 255, 255));
    // At a spacing of 2 this range holds about two thousand million positions per axis, so the
    // work has to be limited to the 30 by 30 canvas. Stepping past INT_MAX would also overflow.
    DesenhaGrade(2, b.Canvas(), INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    // Finishing quickly is not enough: the visible part of the grid must still be drawn.
    EXPECT_TRUE(TemPontoPerto(b, 10, 10));
}

} // namespace
