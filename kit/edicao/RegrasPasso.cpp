/*
 * Computes one step up or down with functions that keep no state: the increment is added or
 * subtracted, then the result is limited.
 */
#include "kit/edicao/RegrasPasso.h"
#include <limits>

int32_t PassoInteiro(int32_t valor, int32_t incremento, bool sobe, bool usaIntervalo, int32_t minimo,
    int32_t maximo)
{
    // The sum is made in 64 bits, where it cannot overflow: 2147483647 + 1 gives 2147483648, which
    // is then cut back to 2147483647.
    int64_t novo = sobe ? int64_t(valor) + incremento : int64_t(valor) - incremento;
    if (novo > std::numeric_limits<int32_t>::max())
        novo = std::numeric_limits<int32_t>::max();
    if (novo < std::numeric_limits<int32_t>::min())
        novo = std::numeric_limits<int32_t>::min();
    if (usaIntervalo) {
        if (novo < minimo)
            novo = minimo;
        if (novo > maximo)
            novo = maximo;
    }
    return int32_t(novo);
}

long double PassoDecimal(long double valor, long double incremento, bool sobe, bool usaIntervalo,
    long double minimo, long double maximo, bool sinal)
{
    long double novo = sobe ? valor + incremento : valor - incremento;
    if (usaIntervalo) {
        if (novo < minimo)
            novo = minimo;
        else if (novo > maximo)
            novo = maximo;
    }
    // Runs after the range, so a range wholly below zero still yields 0.
    if (!sinal && novo < 0)
        novo = 0;
    return novo;
}
