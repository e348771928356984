/*
 * Checks the conversion between long double and the 10-byte extended format, byte by byte and in
 * both directions. Fixed vectors pin down the layout, and further tests cover infinities, NaN,
 * invalid encodings and extreme magnitudes. The last test moves to TRegistro, whose Extended
 * refuses non-finite values. The expected values rely on a long double with the x87 80-bit range
 * and precision.
 */
#include "platform/Real80.h"
#include "platform/Registro.h"
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using Bytes10 = std::array<uint8_t, 10>;

// Bytes 0 to 7 hold the mantissa, lowest byte first, with its integer bit stored explicitly at the
// top of byte 7. Bytes 8 and 9 hold the exponent plus 16383, with the sign in the top bit.
struct CasoReal80 {
    long double valor;
    Bytes10 bytes;
};

class Real80Vetores : public ::testing::TestWithParam<CasoReal80> { };

TEST_P(Real80Vetores, EncodesAndDecodesBitForBit)
{
    const CasoReal80& c = GetParam();
    Bytes10 saida {};
    Real80Codifica(c.valor, saida.data());
    EXPECT_EQ(saida, c.bytes);
    EXPECT_TRUE(Real80Finito(c.bytes.data()));
    const long double lido = Real80Decodifica(c.bytes.data());
    EXPECT_EQ(lido, c.valor);
    // -0.0 compares equal to 0.0, so the sign has to be checked separately.
    EXPECT_EQ(std::signbit(lido), std::signbit(c.valor));
}

// For 100 the last bytes give 0x4005, which is 16383 + 6, and the mantissa byte 0xC8 stands for
// 1.5625; 1.5625 * 64 = 100.
INSTANTIATE_TEST_SUITE_P(Casos, Real80Vetores,
    ::testing::Values(CasoReal80 {0.5L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFE, 0x3F}},
        CasoReal80 {0.0L, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, CasoReal80 {-0.0L, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80}},
        CasoReal80 {1.0L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}},
        CasoReal80 {-2.5L, {0, 0, 0, 0, 0, 0, 0, 0xA0, 0x00, 0xC0}},
        CasoReal80 {100.0L, {0, 0, 0, 0, 0, 0, 0, 0xC8, 0x05, 0x40}},
        CasoReal80 {400.0L, {0, 0, 0, 0, 0, 0, 0, 0xC8, 0x07, 0x40}},
        // 2.54 as an extended constant: 0xA28F5C28F5C28F5C * 2^-62
        CasoReal80 {2.54L, {0x5C, 0x8F, 0xC2, 0xF5, 0x28, 0x5C, 0x8F, 0xA2, 0x00, 0x40}},
        // The smallest denormal, 2^-16445.
        CasoReal80 {std::ldexp(1.0L, -16445), {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // The largest finite value.
        CasoReal80 {
            std::numeric_limits<long double>::max(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0x7F}}));

TEST(Real80, InfinityAndNaNAreEncodedButNotFinite)
{
    Bytes10 b {};
    Real80Codifica(std::numeric_limits<long double>::infinity(), b.data());
    // Infinity has all exponent bits set and only the integer bit in the mantissa.
    EXPECT_EQ(b, (Bytes10 {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F}));
    EXPECT_FALSE(Real80Finito(b.data()));
    EXPECT_TRUE(std::isinf(Real80Decodifica(b.data())));
    Real80Codifica(-std::numeric_limits<long double>::infinity(), b.data());
    EXPECT_EQ(b[9], 0xFF);
    Real80Codifica(std::numeric_limits<long double>::quiet_NaN(), b.data());
    EXPECT_FALSE(Real80Finito(b.data()));
    // NaN is unequal even to itself, so comparing values would not work here.
    EXPECT_TRUE(std::isnan(Real80Decodifica(b.data())));
}

TEST(Real80, InvalidEncodingsAreNotFinite)
{
    // Unnormal: exponent set, integer bit clear.
    const Bytes10 unnormal {0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F};
    EXPECT_FALSE(Real80Finito(unnormal.data()));
    // Pseudo-denormal: exponent zero, integer bit set.
    const Bytes10 pseudo {0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0x00};
    EXPECT_FALSE(Real80Finito(pseudo.data()));
    // A real denormal is finite.
    const Bytes10 denormal {0, 0, 0, 0, 0, 0, 0, 0x40, 0x00, 0x00};
    EXPECT_TRUE(Real80Finito(denormal.data()));
    // A denormal counts its mantissa in units of 2^-16445; here only bit 62 is set, and 62 - 16445
    // = -16383.
    EXPECT_EQ(Real80Decodifica(denormal.data()), std::ldexp(1.0L, -16383));
}

TEST(Real80, RoundTripsValuesOfEveryMagnitude)
{
    // 1e4000 lies beyond the range of a double, and -7e-4940 is below the smallest normal extended
    // value, so it passes through the denormal form.
    for (long double v : {1.0L / 3, -1e-300L, 123456.789L, 1e4000L, -7e-4940L, 0.1L}) {
        Bytes10 b {};
        Real80Codifica(v, b.data());
        EXPECT_EQ(Real80Decodifica(b.data()), v);
    }
}

TEST(Real80, RegistroRefusesNonFiniteValues)
{
    // Room for two extended fields of 10 bytes, at offsets 0 and 10.
    TRegistro r(20);
    r.SetExtended(0, 0.5L);
    EXPECT_EQ(r.Extended(0), 0.5L);
    for (long double ruim : {std::numeric_limits<long double>::infinity(),
             -std::numeric_limits<long double>::infinity(), std::numeric_limits<long double>::quiet_NaN()}) {
        // Storing a non-finite value raises nothing; the check is made when the field is read.
        r.SetExtended(10, ruim);
        EXPECT_THROW(r.Extended(10), EFormatoInvalido);
    }
}
