/*
 * Tables of inputs and expected texts for number formatting and parsing with Brazilian separators,
 * a comma for decimals and a point for thousands. FormatFloat follows a pattern and FloatToStr
 * picks its own layout, while StrToFloat, TryStrToFloat and StrToInt go from text to number.
 * Refused text is checked as closely as accepted text, including the wording of the exception.
 */
#include "platform/ExcecoesPlataforma.h"
#include "platform/Numeros.h"
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

struct CasoFormato {
    const char* padrao;
    long double valor;
    const char* esperado;
};

class FormatFloatTabela : public ::testing::TestWithParam<CasoFormato> { };

TEST_P(FormatFloatTabela, FormatsAsBrazilianNumbers)
{
    const CasoFormato& c = GetParam();
    EXPECT_EQ(FormatFloat(QString::fromLatin1(c.padrao), c.valor), QString::fromUtf8(c.esperado))
        << c.padrao << " " << double(c.valor);
}

// In the pattern the comma asks for thousands groups and the point marks the decimals; the output
// swaps the two signs. A 0 forces a digit and a # drops it when it is not needed, so 0.5 with
// "#.##" gives ",5". Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. A result that
// rounds to zero loses its minus sign, as -0.4 does, and rounding can carry into a new digit, as
// 99999.96 becomes 100.000.
INSTANTIATE_TEST_SUITE_P(Casos, FormatFloatTabela,
    ::testing::Values(CasoFormato {"#,###,###,##0", 0, "0"}, CasoFormato {"#,###,###,##0", 1234567, "1.234.567"},
        CasoFormato {"#,###,###,##0", -1234, "-1.234"}, CasoFormato {"#,###,###,##0", 999, "999"},
        CasoFormato {"#,###,###,##0", 1000, "1.000"}, CasoFormato {"#,###,###,##0", 2.5L, "3"},
        CasoFormato {"#,###,###,##0", -2.5L, "-3"}, CasoFormato {"#,###,###,##0", -0.4L, "0"},
        CasoFormato {"#,###,###,##0", -0.0L, "0"}, CasoFormato {"#,###,###,##0", 12345678901.0L, "12.345.678.901"},
        CasoFormato {"#,###,###,##0.##", 1234.5L, "1.234,5"}, CasoFormato {"#,###,###,##0.##", 1234.567L, "1.234,57"},
        CasoFormato {"#,###,###,##0.##", 0.005L, "0,01"}, CasoFormato {"#,###,###,##0.##", -0.004L, "0"},
        CasoFormato {"#,###,###,##0.##", 2.54L, "2,54"}, CasoFormato {"#,###,###,##0.##", 1.999L, "2"},
        CasoFormato {"#,###,###,##0.####", 1.0L / 3, "0,3333"}, CasoFormato {"#,###,###,##0.#", 99999.96L, "100.000"},
        CasoFormato {"#####0.##", 1234567.891L, "1234567,89"}, CasoFormato {"#####0.##", 0.1L, "0,1"},
        CasoFormato {"0.00", 1.5L, "1,50"}, CasoFormato {"#.##", 0.5L, ",5"}, CasoFormato {"000", 7, "007"},
        CasoFormato {"#,##0.00 cm", 1234.5L, "1.234,50 cm"}));

struct CasoGeral {
    long double valor;
    const char* esperado;
};

class FloatToStrTabela : public ::testing::TestWithParam<CasoGeral> { };

TEST_P(FloatToStrTabela, FifteenSignificantDigits)
{
    EXPECT_EQ(FloatToStr(GetParam().valor), QString::fromLatin1(GetParam().esperado));
}

// Plain notation holds for up to 15 integer digits, so 123456789012345 is written out while 1e15
// becomes 1E15. At the small end 0.0001 is still plain and 1e-5 is not. The double 0.1 differs
// from the long double 0.1L, but both give "0,1" after rounding to 15 digits.
INSTANTIATE_TEST_SUITE_P(Casos, FloatToStrTabela,
    ::testing::Values(CasoGeral {0, "0"}, CasoGeral {-0.0L, "0"}, CasoGeral {0.1L, "0,1"}, CasoGeral {0.1, "0,1"},
        CasoGeral {123.456L, "123,456"}, CasoGeral {-2.5L, "-2,5"}, CasoGeral {1e20L, "1E20"},
        CasoGeral {1.5e-5L, "1,5E-5"}, CasoGeral {1e-5L, "1E-5"}, CasoGeral {0.0001L, "0,0001"},
        CasoGeral {123456789012345.0L, "123456789012345"}, CasoGeral {1e15L, "1E15"},
        CasoGeral {1.0L / 3, "0,333333333333333"}, CasoGeral {2.0L / 3, "0,666666666666667"}, CasoGeral {100, "100"},
        CasoGeral {-1.25e-10L, "-1,25E-10"}, CasoGeral {std::numeric_limits<long double>::infinity(), "INF"},
        CasoGeral {std::numeric_limits<long double>::quiet_NaN(), "NAN"}));

TEST(StrToFloat, ReadsBrazilianNumbers)
{
    struct Caso {
        const char* texto;
        long double valor;
    };
    for (const Caso c : {Caso {"1.234,5", 1234.5L}, Caso {"1234,5", 1234.5L}, Caso {"-3", -3}, Caso {"1E5", 1e5L},
             Caso {" 2,54 ", 2.54L}, Caso {",5", 0.5L}, Caso {"5,", 5}, Caso {"+1,5e-3", 1.5e-3L},
             Caso {"1.234.567", 1234567}, Caso {"0,1", 0.1L}}) {
        // The comparison is exact, so parsing must yield the same long double as the compiler does
        // for the literal.
        EXPECT_EQ(StrToFloat(QLatin1String(c.texto)), c.valor) << c.texto;
    }
}

TEST(StrToFloat, RefusesAnythingElse)
{
    // A point is accepted only before a group of exactly three digits: "1.5" has one digit after
    // it, "1.2345" has four, and ".123" has none before it. "1e99999" is well formed but exceeds
    // the long double range.
    for (const char* ruim : {"", " ", "abc", "1.5", "1,2,3", "12.34", "1.2345", ".123", "1e", "1E+", "--1", "1 2",
             "0x10", "INF", "NAN", "1e99999", "1,5x"}) {
        try {
            StrToFloat(QLatin1String(ruim));
            // Reached only when no exception was thrown, which makes wrong acceptance a failure.
            ADD_FAILURE() << ruim;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("'%1' não é um número real válido").arg(QLatin1String(ruim)));
        }
        // A failed TryStrToFloat must leave the caller's variable alone, so it starts with a
        // recognisable value.
        long double v = 42;
        EXPECT_FALSE(TryStrToFloat(QLatin1String(ruim), v));
        EXPECT_EQ(v, 42);
    }
}

TEST(StrToInt, DecimalAndHexadecimal)
{
    struct Caso {
        const char* texto;
        int valor;
    };
    // Hexadecimal text gives a 32-bit pattern, so $FFFFFFFF is -1, whereas decimal text must lie
    // within the signed range.
    for (const Caso c : {Caso {"0", 0}, Caso {"-17", -17}, Caso {"+5", 5}, Caso {"  12", 12}, Caso {"$FF", 255},
             Caso {"0x1f", 31}, Caso {"$FFFFFFFF", -1}, Caso {"2147483647", INT_MAX}, Caso {"-2147483648", INT_MIN}}) {
        EXPECT_EQ(StrToInt(QLatin1String(c.texto)), c.valor) << c.texto;
    }
    // Spaces are accepted before the number but not after it. $1FFFFFFFF needs 33 bits and is
    // refused, not cut down.
    for (const char* ruim : {"", "12 ", "1,5", "2147483648", "-2147483649", "$", "$1FFFFFFFF", "abc", "1e3"}) {
        try {
            StrToInt(QLatin1String(ruim));
            ADD_FAILURE() << ruim;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("'%1' não é um número inteiro válido").arg(QLatin1String(ruim)));
        }
    }
}
