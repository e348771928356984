/*
 * Checks the rounding of long double values to 32-bit and 64-bit integers. Halves go to the even
 * neighbour, Piso goes down and Trunca goes toward zero; values past the integer range stop at its
 * nearer end, and a NaN gives 0.
 */
#include "platform/Arredondamento.h"
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

struct CasoArredonda {
    long double valor;
    int32_t esperado;
};

class ArredondaTabela : public ::testing::TestWithParam<CasoArredonda> { };

TEST_P(ArredondaTabela, HalvesToEvenAndSaturates)
{
    EXPECT_EQ(Arredonda(GetParam().valor), GetParam().esperado);
}

// Ties show the even rule: 2.5 gives 2 and 3.5 gives 4, while 2.5001 is no tie and gives 3. The
// tie at 2147483646.5 goes down to the even 2147483646, just inside the range.
INSTANTIATE_TEST_SUITE_P(Casos, ArredondaTabela,
    ::testing::Values(CasoArredonda {0.5L, 0}, CasoArredonda {1.5L, 2}, CasoArredonda {2.5L, 2},
        CasoArredonda {3.5L, 4}, CasoArredonda {-0.5L, 0}, CasoArredonda {-1.5L, -2}, CasoArredonda {-2.5L, -2},
        CasoArredonda {2.4999L, 2}, CasoArredonda {2.5001L, 3}, CasoArredonda {-2.5001L, -3}, CasoArredonda {0.0L, 0},
        CasoArredonda {-0.0L, 0}, CasoArredonda {2147483646.5L, 2147483646}, CasoArredonda {2147483647.4L, INT32_MAX},
        CasoArredonda {1e12L, INT32_MAX}, CasoArredonda {-1e12L, INT32_MIN}, CasoArredonda {-2147483648.4L, INT32_MIN},
        CasoArredonda {std::numeric_limits<long double>::infinity(), INT32_MAX},
        CasoArredonda {-std::numeric_limits<long double>::infinity(), INT32_MIN},
        CasoArredonda {std::numeric_limits<long double>::quiet_NaN(), 0}));

TEST(Arredonda64, HalvesToEvenAndSaturates)
{
    EXPECT_EQ(Arredonda64(2.5L), 2);
    EXPECT_EQ(Arredonda64(-3.5L), -4);
    EXPECT_EQ(Arredonda64(5e9L), 5000000000LL);
    EXPECT_EQ(Arredonda64(1e30L), INT64_MAX);
    EXPECT_EQ(Arredonda64(-1e30L), INT64_MIN);
    EXPECT_EQ(Arredonda64(std::nanl("")), 0);
}

TEST(PisoTrunca, RoundTowardTheirSidesAndSaturate)
{
    // A negative fraction tells the two apart: -0.5 becomes -1 with Piso and 0 with Trunca.
    EXPECT_EQ(Piso(-0.5L), -1);
    EXPECT_EQ(Piso(10.9L), 10);
    EXPECT_EQ(Trunca(-0.5L), 0);
    EXPECT_EQ(Trunca(-10.9L), -10);
    EXPECT_EQ(Piso(1e20L), INT32_MAX);
    EXPECT_EQ(Trunca(-1e20L), INT32_MIN);
    EXPECT_EQ(Piso(std::nanl("")), 0);
}
