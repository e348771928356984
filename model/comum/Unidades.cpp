/*
 * Converts lengths between pixels, centimetres and inches, going through inches whenever the DPI
 * applies.
 */
#include "model/comum/Unidades.h"
#include "platform/Arredondamento.h"
#include <cmath>

int UnidadeParaPixels(int unidade, int dpi, long double valor)
{
    switch (unidade) {
    case Pixels:
        return Piso(valor);
    case Centimetros:
        // At 96 DPI, 5.08 cm is 2 inches, hence 192 pixels.
        return Arredonda(valor / CentimetrosPorPolegada * dpi);
    case Polegadas:
        return Arredonda(valor * dpi);
    default:
        return 0;
    }
}

long double PixelsParaUnidade(int pixels, int unidade, int dpi)
{
    // Tested before the DPI, so pixel values pass through even with a DPI of 0.
    if (unidade == Pixels)
        return pixels;
    if (dpi <= 0)
        return 0;
    switch (unidade) {
    case Centimetros:
        return static_cast<long double>(pixels) / dpi * CentimetrosPorPolegada;
    case Polegadas:
        // The cast avoids integer division: 150 pixels at 300 DPI give 0.5, not 0.
        return static_cast<long double>(pixels) / dpi;
    default:
        return 0;
    }
}

long double CentimetrosParaPolegadas(long double valor)
{
    return valor / CentimetrosPorPolegada;
}

long double PolegadasParaCentimetros(long double valor)
{
    return valor * CentimetrosPorPolegada;
}
