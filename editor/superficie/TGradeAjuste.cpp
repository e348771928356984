#include "editor/superficie/TGradeAjuste.h"
#include "platform/Arredondamento.h"
#include "platform/Geometria.h"
#include <cstdint>

int TGradeAjuste::PassoNaTela(int valorGrid, long double zoom)
{
    return Arredonda(valorGrid * zoom);
}

int TGradeAjuste::AjustaAGrade(int v, long double zoom) const
{
    if (!m_usaGrade)
        return v;
    const int64_t passo = PassoNaTela(m_valorGrid, zoom);
    if (passo < 1)
        return v;
    // Remainder counted from below, negative coordinates included, so -5 at step 10 has 5 to go down.
    int64_t resto = int64_t(v) % passo;
    if (resto < 0)
        resto += passo;
    if (resto == 0)
        return v;
    const int64_t abaixo = int64_t(v) - resto;
    return SaturaInt(resto <= passo - resto ? abaixo : abaixo + passo);
}
