#pragma once

// Measurement units of the page components and the conversions between them and pixels.

// Measurement unit index of a page component.
enum TUnidadeMedida : int { Pixels = 0, Centimetros = 1, Polegadas = 2 };

constexpr long double CentimetrosPorPolegada = 2.54L;

// Pixels: the floor of the value; centimetres and inches: rounded half to even. Any other unit gives 0.
int UnidadeParaPixels(int unidade, int dpi, long double valor);
// Unrounded; any other unit gives 0. A DPI of 0 or less gives 0 instead of dividing by it.
long double PixelsParaUnidade(int pixels, int unidade, int dpi);
long double CentimetrosParaPolegadas(long double valor);
long double PolegadasParaCentimetros(long double valor);
