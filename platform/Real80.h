#pragma once
#include <cstdint>

// The 10-byte x87 extended-precision real of the file formats (64-bit significand with explicit
// integer bit, then sign and 15-bit exponent biased by 16383), little-endian. Portable code: it does not
// depend on the host's long double layout. 0.5 is 00 00 00 00 00 00 00 80 FE 3F.
void Real80Codifica(long double valor, uint8_t destino[10]);
long double Real80Decodifica(const uint8_t origem[10]);
// True when the 10 bytes hold a finite number (not infinity, not NaN, not an invalid encoding).
bool Real80Finito(const uint8_t origem[10]);
