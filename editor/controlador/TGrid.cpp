#include "editor/controlador/TGrid.h"
#include "platform/Arredondamento.h"
#include <cmath>
#include <cstdint>
#include <limits>

int TGrid::PassoNaTela(long double zoom) const
{
    const long double passo = (long double)ValorGrid * zoom;
    // A non-finite or huge zoom gives no usable spacing either.
    if (!std::isfinite(passo) || passo < 0.5L || passo > (long double)std::numeric_limits<int>::max())
        return 0;
    return Arredonda(passo);
}

int TGrid::AjustaAGrade(int v, long double zoom) const
{
    if (!UsaGrade)
        return v;
    const int passo = PassoNaTela(zoom);
    // A spacing that rounds to 0 has no dots: no snapping rather than a division by zero.
    if (passo < 1)
        return v;
    const int64_t valor = v;
    int64_t resto = valor % passo;
    if (resto < 0)
        resto += passo; // distance down to the multiple below, for negative coordinates too
    if (resto == 0)
        return v;
    const int64_t abaixo = valor - resto;
    const int64_t acima = abaixo + passo;
    // The lower candidate wins a tie.
    const int64_t escolhido = (valor - abaixo <= acima - valor) ? abaixo : acima;
    if (escolhido > std::numeric_limits<int>::max())
        return int(abaixo);
    if (escolhido < std::numeric_limits<int>::min())
        return int(acima);
    return int(escolhido);
}
