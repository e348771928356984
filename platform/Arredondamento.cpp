#include "Arredondamento.h"
#include <cmath>
#include <cstdint>

// std::nearbyint rounds in the current mode, which the program never changes from round-to-nearest-even.
int32_t Arredonda(long double valor)
{
    if (std::isnan(valor))
        return 0;
    const long double r = std::nearbyint(valor);
    if (r >= 2147483647.0L)
        return INT32_MAX;
    if (r <= -2147483648.0L)
        return INT32_MIN;
    return int32_t(r);
}

int64_t Arredonda64(long double valor)
{
    if (std::isnan(valor))
        return 0;
    const long double r = std::nearbyint(valor);
    // 2^63 is exact in every long double format; anything at or past it saturates.
    if (r >= 9223372036854775808.0L)
        return INT64_MAX;
    if (r <= -9223372036854775808.0L)
        return INT64_MIN;
    return int64_t(r);
}

static int32_t Satura(long double r)
{
    if (std::isnan(r))
        return 0;
    if (r >= 2147483647.0L)
        return INT32_MAX;
    if (r <= -2147483648.0L)
        return INT32_MIN;
    return int32_t(r);
}

int32_t Piso(long double valor)
{
    return Satura(std::floor(valor));
}

int32_t Trunca(long double valor)
{
    return Satura(std::trunc(valor));
}
