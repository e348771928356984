#pragma once
#include "model/comum/NumerosTexto.h"
#include "model/comum/Unidades.h"
#include "platform/Bitmap.h"
#include <QString>
#include <algorithm>
#include <cmath>

// The largest page the program can render: LadoMaximoBitmap pixels a side and PixelsMaximosBitmap
// pixels in all. A bigger size is refused with this message, never quietly cut to another size.
inline bool PaginaCabe(int unidade, int dpi, long double largura, long double altura)
{
    const auto pixels = [&](long double v) -> long double {
        switch (unidade) {
        case Centimetros:
            return std::nearbyint(v / CentimetrosPorPolegada * std::max(1, dpi));
        case Polegadas:
            return std::nearbyint(v * std::max(1, dpi));
        default:
            return std::floor(v);
        }
    };
    const long double l = pixels(largura);
    const long double a = pixels(altura);
    return std::isfinite(l) && std::isfinite(a) && l <= LadoMaximoBitmap && a <= LadoMaximoBitmap
        && l * a <= static_cast<long double>(PixelsMaximosBitmap);
}

inline QString TextoPaginaGrandeDemais()
{
    return QStringLiteral("O tamanho máximo de uma página é de %1 pixels de largura ou de altura e de %2 pixels no total.")
        .arg(FormataInteiro(LadoMaximoBitmap), FormataInteiro(int(PixelsMaximosBitmap)));
}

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
    bool Cabe() const { return PaginaCabe(Unidade, DPIValido(), Largura, Altura); }
};
