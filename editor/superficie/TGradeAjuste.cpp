#include "editor/superficie/TGradeAjuste.h"
#include "platform/Arredondamento.h"
#include <cmath>
#include <cstdint>
#include <limits>

int TGradeAjuste::PassoNaTela(int valorGrid, long double zoom)
{
    const long double passo = (long double)valorGrid * zoom;
    // A non-finite or huge zoom gives no usable spacing either.
    if (!std::isfinite(passo) || passo < 0.5L || passo > (long double)std::numeric_limits<int>::max())
        return 0;
    return Arredonda(passo);
}

int TGradeAjuste::AjustaAGrade(int v, long double zoom) const
{
    if (!m_usaGrade)
        return v;
    const int passo = PassoNaTela(m_valorGrid, zoom);
    // A spacing that rounds to 0 has no dots: no snapping rather than a division by zero.
    if (passo < 1)
        return v;
    // Remainder counted from below, negative coordinates included, so -5 at step 10 has 5 to go down.
    const int64_t valor = v;
    int64_t resto = valor % passo;
    if (resto < 0)
        resto += passo;
    if (resto == 0)
        return v;
    const int64_t abaixo = valor - resto;
    const int64_t acima = abaixo + passo;
    // The lower candidate wins a tie; a candidate beyond the integer range gives way to the other.
    const int64_t escolhido = (valor - abaixo <= acima - valor) ? abaixo : acima;
    if (escolhido > std::numeric_limits<int>::max())
        return int(abaixo);
    if (escolhido < std::numeric_limits<int>::min())
        return int(acima);
    return int(escolhido);
}
