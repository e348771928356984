/*
 * Packs a long double into ten bytes and back by splitting it into an integer significand and a
 * biased exponent, using shifts and powers of two only. The encoder rounds to nearest and handles
 * NaN, infinity and zero before the general path; the decoder sorts the bytes by exponent. Neither
 * direction throws, so a caller that must refuse bad bytes asks the finiteness test before
 * decoding.
 */
#include "Real80.h"
#include <cmath>

namespace {

constexpr int Vies = 16383;
constexpr uint64_t BitInteiro = uint64_t(1) << 63;

void GravaCampos(uint8_t destino[10], uint64_t significando, int expoente, bool negativo)
{
    for (int i = 0; i < 8; ++i)
        destino[i] = uint8_t(significando >> (8 * i));
    const unsigned alto = unsigned(expoente & 0x7FFF) | (negativo ? 0x8000u : 0u);
    destino[8] = uint8_t(alto);
    destino[9] = uint8_t(alto >> 8);
}

uint64_t LeSignificando(const uint8_t origem[10])
{
    uint64_t m = 0;
    for (int i = 7; i >= 0; --i)
        m = (m << 8) | origem[i];
    return m;
}

} // namespace

void Real80Codifica(long double valor, uint8_t destino[10])
{
    const bool negativo = std::signbit(valor);
    if (std::isnan(valor)) {
        GravaCampos(destino, BitInteiro | (BitInteiro >> 1), 0x7FFF, negativo); // quiet NaN
        return;
    }
    if (std::isinf(valor)) {
        GravaCampos(destino, BitInteiro, 0x7FFF, negativo);
        return;
    }
    // Zero has to leave here: frexp would give it exponent 16382 with the integer bit clear, an
    // encoding Real80Finito rejects.
    if (valor == 0) {
        GravaCampos(destino, 0, 0, negativo);
        return;
    }
    int e = 0;
    const long double m = std::frexp(std::fabs(valor), &e); // |valor| = m * 2^e, m in [0.5, 1)
    // The stored significand lies in [1, 2), hence e - 1: 0.5 has m = 0.5 and e = 0, so the
    // exponent is 16382 (0x3FFE).
    int expoente = e - 1 + Vies;
    uint64_t significando;
    if (expoente >= 1) {
        // A long double wider than 64 bits of significand is rounded to nearest here.
        long double s = std::nearbyint(std::ldexp(m, 64));
        // Rounding up to 2^64 would not fit the integer; halving it and raising the exponent keeps
        // the value.
        if (s >= 18446744073709551616.0L) {
            s = std::ldexp(s, -1);
            ++expoente;
        }
        significando = uint64_t(s);
    } else {
        // Denormal: value = significand * 2^(1 - 16383 - 63).
        const long double s = std::nearbyint(std::ldexp(m, e + Vies - 1 + 63));
        significando = uint64_t(s);
        // Rounding can reach 2^63, which is the smallest normal number and needs exponent 1.
        expoente = (significando & BitInteiro) ? 1 : 0;
    }
    if (expoente >= 0x7FFF) {
        GravaCampos(destino, BitInteiro, 0x7FFF, negativo);
        return;
    }
    GravaCampos(destino, significando, expoente, negativo);
}

long double Real80Decodifica(const uint8_t origem[10])
{
    const uint64_t significando = LeSignificando(origem);
    const unsigned alto = unsigned(origem[8]) | (unsigned(origem[9]) << 8);
    const bool negativo = (alto & 0x8000u) != 0;
    const int expoente = int(alto & 0x7FFF);
    long double v;
    if (expoente == 0x7FFF) {
        if ((significando << 1) == 0)
            v = HUGE_VALL;
        else
            v = std::nanl("");
    } else if (expoente == 0) {
        v = std::ldexp((long double)significando, 1 - Vies - 63);
    } else if (!(significando & BitInteiro)) {
        v = std::nanl(""); // unnormal: the processor refuses it as an operand
    } else {
        v = std::ldexp((long double)significando, expoente - Vies - 63);
    }
    return negativo ? -v : v;
}

bool Real80Finito(const uint8_t origem[10])
{
    const uint64_t significando = LeSignificando(origem);
    const int expoente = int((unsigned(origem[8]) | (unsigned(origem[9]) << 8)) & 0x7FFF);
    if (expoente == 0x7FFF)
        return false;
    // Stricter than the decoder, which still gives a pseudo-denormal a value; zero passes.
    if (expoente == 0)
        return !(significando & BitInteiro); // integer bit set with a zero exponent: pseudo-denormal
    return (significando & BitInteiro) != 0; // integer bit clear: unnormal
}
