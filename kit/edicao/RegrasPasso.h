#pragma once
#include <cstdint>

// One step of a spin edit. The range, when used, is applied here only: typing or assigning a value is
// never limited.

// Integer step. The sum saturates at the 32-bit limits instead of wrapping around.
int32_t PassoInteiro(int32_t valor, int32_t incremento, bool sobe, bool usaIntervalo, int32_t minimo,
    int32_t maximo);
// Decimal step; without the sign allowed a negative result becomes 0.
long double PassoDecimal(long double valor, long double incremento, bool sobe, bool usaIntervalo,
    long double minimo, long double maximo, bool sinal);
