/*
 * Checks the arithmetic that keeps an export's pixels and percentages in step with the base size.
 * Each row changes one field from the same start through its own method, then compares all four
 * figures, so a change that spills over or fails to spread shows up.
 */
#include "output/exportacao/TTamanhoExportacao.h"
#include <gtest/gtest.h>

namespace {

enum class Campo { Largura, Altura, PorcentagemLargura, PorcentagemAltura };

struct CasoTamanho {
    bool manter;
    Campo campo;
    // Pixels or percent, depending on `campo`; pixel values are cast to int.
    double valor;
    int largura;
    int altura;
    double pl;
    double pa;
};

class SincroniaTamanho : public ::testing::TestWithParam<CasoTamanho> {};

// Base 400 x 300, starting at 50 % (200 x 150).
TEST_P(SincroniaTamanho, PixelsEPorcentagensAndamJuntos)
{
    const CasoTamanho& c = GetParam();
    TTamanhoExportacao t;
    t.LarguraBase = 400;
    t.AlturaBase = 300;
    t.Largura = 200;
    t.Altura = 150;
    t.PorcentagemLargura = 50;
    t.PorcentagemAltura = 50;
    t.ManterProporcao = c.manter;
    switch (c.campo) {
    case Campo::Largura: t.LarguraAlterada(int(c.valor)); break;
    case Campo::Altura: t.AlturaAlterada(int(c.valor)); break;
    case Campo::PorcentagemLargura: t.PorcentagemLarguraAlterada(c.valor); break;
    case Campo::PorcentagemAltura: t.PorcentagemAlturaAlterada(c.valor); break;
    }
    EXPECT_EQ(t.Largura, c.largura);
    EXPECT_EQ(t.Altura, c.altura);
    EXPECT_DOUBLE_EQ(t.PorcentagemLargura, c.pl);
    EXPECT_DOUBLE_EQ(t.PorcentagemAltura, c.pa);
}

// Percentages keep two decimals: height 100 of 300 is 33.33, and with proportions kept the width
// is 33.33 % of 400, 133.32, so 133 pixels. Without them the other side keeps both its figures, as
// in 100 x 150 at 25 and 50 %.
INSTANTIATE_TEST_SUITE_P(Tabela, SincroniaTamanho,
    ::testing::Values(CasoTamanho {true, Campo::PorcentagemAltura, 40, 160, 120, 40, 40},
        CasoTamanho {false, Campo::PorcentagemAltura, 40, 200, 120, 50, 40},
        CasoTamanho {true, Campo::Largura, 200, 200, 150, 50, 50},
        CasoTamanho {true, Campo::Largura, 100, 100, 75, 25, 25},
        CasoTamanho {false, Campo::Largura, 100, 100, 150, 25, 50},
        CasoTamanho {true, Campo::Altura, 100, 133, 100, 33.33, 33.33},
        CasoTamanho {false, Campo::Altura, 100, 200, 100, 50, 33.33},
        CasoTamanho {true, Campo::PorcentagemLargura, 12.346, 49, 37, 12.35, 12.35},
        CasoTamanho {true, Campo::PorcentagemLargura, 0, 0, 0, 0, 0}));

// No percentage can be worked out from a base of 0, so the width keeps its 70 while the height
// still becomes 30 of 300, 10 %.
TEST(SincroniaTamanho, BaseZeroMantemAPorcentagem)
{
    TTamanhoExportacao t;
    t.LarguraBase = 0;
    t.AlturaBase = 300;
    t.PorcentagemLargura = 70;
    t.Largura = 10;
    t.Altura = 30;
    t.CalculaPorcentagens();
    EXPECT_DOUBLE_EQ(t.PorcentagemLargura, 70);
    EXPECT_DOUBLE_EQ(t.PorcentagemAltura, 10);
}

// The last case asks for 3e10 pixels, more than an int holds.
TEST(SincroniaTamanho, MetadesArredondamParaOPar)
{
    EXPECT_EQ(TTamanhoExportacao::PixelsDe(5, 50), 2);   // 2.5
    EXPECT_EQ(TTamanhoExportacao::PixelsDe(7, 50), 4);   // 3.5
    EXPECT_EQ(TTamanhoExportacao::PixelsDe(400, 12.5), 50);
    EXPECT_EQ(TTamanhoExportacao::PixelsDe(3, 1e12), 0); // beyond any bitmap: no size at all
}

} // namespace
