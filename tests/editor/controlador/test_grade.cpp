#include "editor/superficie/TGradeAjuste.h"
#include "tests/editor/controlador/FalsosControlador.h"
#include <gtest/gtest.h>
#include <climits>

namespace {

struct CasoGrade {
    int Valor;
    long double Zoom;
    int Entrada;
    int Esperado;
};

class AjusteGrade : public ::testing::TestWithParam<CasoGrade> { };

TEST_P(AjusteGrade, LevaAoPontoMaisProximo)
{
    const CasoGrade c = GetParam();
    const TGradeAjuste grade(c.Valor, true);
    EXPECT_EQ(grade.AjustaAGrade(c.Entrada, c.Zoom), c.Esperado)
        << "passo " << c.Valor << " zoom " << double(c.Zoom) << " v " << c.Entrada;
}

INSTANTIATE_TEST_SUITE_P(Controlador, AjusteGrade,
    ::testing::Values(
        // step 10 at 100 %: the lower dot wins a tie
        CasoGrade {10, 1.0L, 15, 10}, CasoGrade {10, 1.0L, 16, 20}, CasoGrade {10, 1.0L, 14, 10},
        CasoGrade {10, 1.0L, 25, 20}, CasoGrade {10, 1.0L, 26, 30}, CasoGrade {10, 1.0L, 0, 0},
        CasoGrade {10, 1.0L, 30, 30},
        // negatives: multiples counted the same way below 0
        CasoGrade {10, 1.0L, -5, -10}, CasoGrade {10, 1.0L, -4, 0}, CasoGrade {10, 1.0L, -6, -10},
        CasoGrade {10, 1.0L, -15, -20}, CasoGrade {10, 1.0L, -20, -20},
        // 200 %: the screen step is 20
        CasoGrade {10, 2.0L, 30, 20}, CasoGrade {10, 2.0L, 31, 40},
        // step 7 at 150 %: 10.5 rounds half to even to 10
        CasoGrade {7, 1.5L, 14, 10}, CasoGrade {7, 1.5L, 16, 20},
        // step 1: every pixel is a dot
        CasoGrade {1, 1.0L, 13, 13},
        // a step that rounds below one screen pixel means no snapping
        CasoGrade {0, 1.0L, 17, 17}, CasoGrade {2, 0.1L, 17, 17}, CasoGrade {4, 0.1L, 17, 17},
        CasoGrade {5, 0.1L, 17, 17}, // 0.5 rounds to 0
        CasoGrade {6, 0.1L, 17, 17}, // 0.6 rounds to 1: every pixel
        CasoGrade {-10, 1.0L, 17, 17},
        // zoom extremes: 10 % and 600 %
        CasoGrade {100, 0.1L, 14, 10}, CasoGrade {100, 0.1L, 16, 20}, CasoGrade {100, 6.0L, 299, 0},
        CasoGrade {100, 6.0L, 301, 600},
        // coordinates at the ends of the integer range never overflow
        CasoGrade {10, 1.0L, INT_MAX, INT_MAX - 7}, CasoGrade {10, 1.0L, INT_MIN, INT_MIN + 8}));

TEST(Controlador, GradeDesligadaNaoMexeEmNada)
{
    const TGradeAjuste grade(10, false);
    for (int v : {-25, -1, 0, 1, 15, 26, 12345})
        EXPECT_EQ(grade.AjustaAGrade(v, 1.0L), v);
}

TEST(Controlador, ZoomNaoFinitoNaoDaPasso)
{
    const TGradeAjuste grade(10, true);
    EXPECT_EQ(TGradeAjuste::PassoNaTela(10, std::numeric_limits<long double>::infinity()), 0);
    EXPECT_EQ(TGradeAjuste::PassoNaTela(10, std::numeric_limits<long double>::quiet_NaN()), 0);
    EXPECT_EQ(grade.AjustaAGrade(17, std::numeric_limits<long double>::quiet_NaN()), 17);
}

// The grid command hands the dialog the controller's values and takes them back only on OK.
TEST(Controlador, ComandoDaGrade)
{
    TAmbienteControlador a;
    a.NovoLivro(1);
    const int atualizacoes = a.Vista.Atualizacoes;

    // cancelled: nothing changes
    a.Controlador.ConfiguraGrade();
    EXPECT_EQ(a.Interacao.GradeRecebida, std::make_pair(10, false));
    EXPECT_EQ(a.Controlador.GetValorGrade(), 10);
    EXPECT_FALSE(a.Controlador.GetUsaGrade());
    EXPECT_EQ(a.Vista.Atualizacoes, atualizacoes);

    // confirmed: the surface gets both and is refreshed at once
    a.Interacao.Grade = std::make_pair(25, true);
    a.Controlador.ConfiguraGrade();
    EXPECT_EQ(a.Controlador.GetValorGrade(), 25);
    EXPECT_TRUE(a.Controlador.GetUsaGrade());
    EXPECT_EQ(a.Vista.ValorGrade, 25);
    EXPECT_TRUE(a.Vista.UsaGrade);
    EXPECT_EQ(a.Vista.Atualizacoes, atualizacoes + 1);

    // a value outside the dialog's range is held inside it
    a.Interacao.Grade = std::make_pair(5000, true);
    a.Controlador.ConfiguraGrade();
    EXPECT_EQ(a.Controlador.GetValorGrade(), 100);
}

} // namespace
