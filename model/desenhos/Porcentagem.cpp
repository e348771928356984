/*
 * Converts single coordinates between pixels and percent, rounding to whole pixels only on the way
 * back.
 */
#include "model/desenhos/Porcentagem.h"
#include "platform/Arredondamento.h"
#include "platform/Geometria.h"
#include <cstdint>

long double PixelsParaPorcentagem(int pixel, int tamanho)
{
    const int64_t produto = int64_t(pixel) * 100;
    return static_cast<long double>(produto) / static_cast<long double>(tamanho < 1 ? 1 : tamanho);
}

int PorcentagemParaPixels(int tamanho, long double porcentagem)
{
    // 50 percent of 5 is 2.5, which gives 2.
    return LimitaCoordenada(Arredonda(static_cast<long double>(tamanho) * porcentagem / 100.0L));
}
