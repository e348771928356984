#pragma once
#include "model/comum/Unidades.h"
#include <algorithm>

// What the page resize dialog is given and gives back: the size in the unit, the unit and the DPI.
struct TDadosRedimensiona {
    long double Largura = 0;
    long double Altura = 0;
    int DPI = 48;
    int Unidade = Pixels;

    // A DPI below 1 would divide by zero in every conversion, and a page needs at least one pixel a side
    // to render at all.
    int DPIValido() const { return std::max(1, DPI); }
    int LarguraPixels() const { return std::max(1, UnidadeParaPixels(Unidade, DPIValido(), Largura)); }
    int AlturaPixels() const { return std::max(1, UnidadeParaPixels(Unidade, DPIValido(), Altura)); }
};
