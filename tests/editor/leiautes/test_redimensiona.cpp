/*
 * Checks the arithmetic of resizing: a width, a height and their percentages of a reference size
 * must stay consistent when one of them is edited. Inicia sets the reference, ManterProporcao
 * decides whether the other dimension follows, and then a single edit is made and all four values
 * are compared. A second test converts the reference between units and resolutions. The last group
 * checks how the final size becomes whole pixels, with lower limits for size and DPI.
 */
#include "editor/leiautes/TCalculoRedimensiona.h"
#include "editor/leiautes/TDadosRedimensiona.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

// Picks which of the four edit methods a case calls.
enum class TCampo { Largura, Altura, PorcentagemLargura, PorcentagemAltura };

// The reference, the proportion switch and the single edit go in; the last four fields are the
// values expected afterwards.
struct CasoCalculo {
    // Appears in failure messages. It contains spaces, which a gtest parameter name cannot hold,
    // so the tests themselves are named by index.
    const char* Nome;
    long double ReferenciaLargura, ReferenciaAltura;
    bool Manter;
    TCampo Campo;
    long double Valor;
    long double Largura, Altura, PorcentagemLargura, PorcentagemAltura;
};

class CalculoRedimensiona : public ::testing::TestWithParam<CasoCalculo> { };

TEST_P(CalculoRedimensiona, EditsConsistentes)
{
    const CasoCalculo& c = GetParam();
    TCalculoRedimensiona r;
    r.Inicia(c.ReferenciaLargura, c.ReferenciaAltura);
    // Has to be set before the edit, which reads it to decide whether the other dimension changes
    // too.
    r.ManterProporcao = c.Manter;
    switch (c.Campo) {
    case TCampo::Largura: r.AlteraLargura(c.Valor); break;
    case TCampo::Altura: r.AlteraAltura(c.Valor); break;
    case TCampo::PorcentagemLargura: r.AlteraPorcentagemLargura(c.Valor); break;
    case TCampo::PorcentagemAltura: r.AlteraPorcentagemAltura(c.Valor); break;
    }
    EXPECT_NEAR(double(r.Largura), double(c.Largura), 1e-9) << c.Nome;
    EXPECT_NEAR(double(r.Altura), double(c.Altura), 1e-9) << c.Nome;
    EXPECT_NEAR(double(r.PorcentagemLargura), double(c.PorcentagemLargura), 1e-9) << c.Nome;
    EXPECT_NEAR(double(r.PorcentagemAltura), double(c.PorcentagemAltura), 1e-9) << c.Nome;
    // Dividing by a reference of 0 would show up here as infinity or NaN.
    EXPECT_TRUE(std::isfinite(double(r.PorcentagemLargura)) && std::isfinite(double(r.PorcentagemAltura)));
}

// An edit sets its own percentage, and with the proportion kept the other side follows: 300 typed
// over a height of 200 is 150 %, so the width becomes 400 x 1.5 = 600. Percentages stop at 999999,
// and 10 x 9999.99 = 99999.9 rounds to 100000. With a reference width of 0, a typed 50 leaves the
// percentage at 100, while a typed 50 % gives width 0 and still halves the height of 300 to 150.
INSTANTIATE_TEST_SUITE_P(Redimensiona, CalculoRedimensiona,
    ::testing::Values(
        CasoCalculo {"metade em pixels", 400, 400, true, TCampo::PorcentagemLargura, 50, 200, 200, 50, 50},
        CasoCalculo {"sem proporcao so a largura", 400, 300, false, TCampo::Largura, 300, 300, 300, 75, 100},
        CasoCalculo {"sem proporcao so a altura pela porcentagem", 400, 300, false, TCampo::PorcentagemAltura, 200,
            400, 600, 100, 200},
        // 50 % of 21 cm is 10.5, rounded half to even: whole centimetres.
        CasoCalculo {"centimetros inteiros", 21, 29.7L, true, TCampo::PorcentagemLargura, 50, 10, 15, 50, 50},
        // A typed width keeps its decimals; the height follows as a whole number.
        CasoCalculo {"largura digitada mantem decimais", 21, 29.7L, true, TCampo::Largura, 10.5L, 10.5L, 15, 50, 50},
        CasoCalculo {"altura digitada", 400, 200, true, TCampo::Altura, 300, 600, 300, 150, 150},
        CasoCalculo {"porcentagem da altura", 400, 200, true, TCampo::PorcentagemAltura, 25, 100, 50, 25, 25},
        CasoCalculo {"porcentagem limitada", 10, 10, true, TCampo::PorcentagemLargura, 5e6L, 100000, 100000,
            999999, 999999},
        // A reference of 0 has no percentage: it stays, nothing is divided by zero.
        CasoCalculo {"referencia zero largura", 0, 100, false, TCampo::Largura, 50, 50, 100, 100, 100},
        CasoCalculo {"referencia zero com proporcao", 0, 0, true, TCampo::Largura, 50, 50, 0, 100, 100},
        CasoCalculo {"referencia zero pela porcentagem", 0, 300, true, TCampo::PorcentagemLargura, 50, 0, 150, 50,
            50}),
    [](const ::testing::TestParamInfo<CasoCalculo>& info) { return "caso" + std::to_string(info.index); });

TEST(CalculoRedimensionaUnidade, TrocarDescartaODigitadoEMostraAReferencia)
{
    TCalculoRedimensiona r;
    r.Inicia(400, 200);
    r.ManterProporcao = false;
    // Makes the width 123 / 400 = 30.75 %, so the checks below can tell the typed value from the
    // reference.
    r.AlteraLargura(123);
    r.TrocaUnidade(Pixels, 96, Centimetros, 96);
    EXPECT_NEAR(double(r.Largura), 400.0 / 96 * 2.54, 1e-9);
    EXPECT_NEAR(double(r.ReferenciaLargura), 400.0 / 96 * 2.54, 1e-9);
    EXPECT_NEAR(double(r.Altura), 200.0 / 96 * 2.54, 1e-9);
    // The percentages stay as they were.
    EXPECT_NEAR(double(r.PorcentagemLargura), 30.75, 1e-9);
    r.TrocaUnidade(Centimetros, 96, Polegadas, 48); // through pixels at the old DPI, into inches at the new
    EXPECT_NEAR(double(r.Largura), 400.0 / 48, 1e-9);
    // Returning to exactly 400 requires the reference to keep its decimals through each
    // conversion; rounding 10.58 cm on the way would lose it.
    r.TrocaUnidade(Polegadas, 48, Pixels, 48);
    EXPECT_NEAR(double(r.Largura), 400, 1e-9);
}

// Unidade is the unit of the two sizes, and DPIValido is the resolution expected after the lower
// limit is applied.
struct CasoPixels {
    long double Largura, Altura;
    int DPI, Unidade;
    int LarguraPixels, AlturaPixels, DPIValido;
};

class DadosRedimensiona : public ::testing::TestWithParam<CasoPixels> { };

TEST_P(DadosRedimensiona, PixelsComGuardas)
{
    const CasoPixels& c = GetParam();
    TDadosRedimensiona d;
    d.Largura = c.Largura;
    d.Altura = c.Altura;
    d.DPI = c.DPI;
    d.Unidade = c.Unidade;
    EXPECT_EQ(d.LarguraPixels(), c.LarguraPixels);
    EXPECT_EQ(d.AlturaPixels(), c.AlturaPixels);
    EXPECT_EQ(d.DPIValido(), c.DPIValido);
}

// Pixel sizes are cut, so 10.9 gives 10, while converted ones are rounded: 21 cm at 96 DPI is
// 793.7 and gives 794, and 0.5 inch at 5 DPI is 2.5 and gives 2. Sizes below one pixel, zero or
// negative become 1. A DPI of 0 counts as 1, so 2 inches give 2 pixels.
INSTANTIATE_TEST_SUITE_P(Redimensiona, DadosRedimensiona,
    ::testing::Values(CasoPixels {400, 300, 48, Pixels, 400, 300, 48}, CasoPixels {10.9L, 0.2L, 48, Pixels, 10, 1, 48},
        CasoPixels {21, 29.7L, 96, Centimetros, 794, 1123, 96}, CasoPixels {2, 0.5L, 5, Polegadas, 10, 2, 5},
        CasoPixels {2, 2, 0, Polegadas, 2, 2, 1}, CasoPixels {-5, 0, 48, Pixels, 1, 1, 48}));

} // namespace
