#pragma once
#include "platform/Bitmap.h"
#include "platform/Geometria.h"
#include <algorithm>
#include <climits>
#include <vector>

// Reading the lines of a text back from a rendering, by the pixels of its font colour (texts are drawn
// without smoothing, so every glyph pixel has exactly that colour).

// A line of text as it shows: its rows and the columns its ink reaches.
struct TFaixaTinta {
    int topo = 0, base = 0, esquerda = 0, direita = 0;
};

// The lines of ink of colour `cor`, top to bottom: runs of rows with ink, apart from the next by at least
// one row without.
inline std::vector<TFaixaTinta> FaixasDeTinta(const TBitmap& b, TColor cor)
{
    std::vector<TFaixaTinta> faixas;
    bool dentro = false;
    for (int y = 0; y < b.Height(); ++y) {
        int esquerda = INT_MAX, direita = INT_MIN;
        for (int x = 0; x < b.Width(); ++x)
            if (b.Pixel(x, y) == cor) {
                esquerda = std::min(esquerda, x);
                direita = std::max(direita, x + 1);
            }
        if (esquerda == INT_MAX) {
            dentro = false;
            continue;
        }
        if (!dentro)
            faixas.push_back({y, y + 1, esquerda, direita});
        dentro = true;
        TFaixaTinta& f = faixas.back();
        f.base = y + 1;
        f.esquerda = std::min(f.esquerda, esquerda);
        f.direita = std::max(f.direita, direita);
    }
    return faixas;
}

// The width of each line over the width of the widest: the same words on the same lines give the same
// proportions at any size, a word moved to another line changes them.
inline std::vector<double> ProporcoesDasFaixas(const std::vector<TFaixaTinta>& faixas)
{
    int maior = 1;
    for (const TFaixaTinta& f : faixas)
        maior = std::max(maior, f.direita - f.esquerda);
    std::vector<double> proporcoes;
    for (const TFaixaTinta& f : faixas)
        proporcoes.push_back(double(f.direita - f.esquerda) / maior);
    return proporcoes;
}

// The bounding box of the pixels of colour `cor` (inverted, Left > Right, when there are none).
inline TRect CaixaDeTinta(const TBitmap& b, TColor cor)
{
    TRect r(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.Pixel(x, y) == cor) {
                r.Left = std::min(r.Left, x);
                r.Top = std::min(r.Top, y);
                r.Right = std::max(r.Right, x + 1);
                r.Bottom = std::max(r.Bottom, y + 1);
            }
    return r;
}

// How far `tinta` reaches beyond each side of `r` (0 on a side it keeps within).
inline TRect ExcessoDaTinta(const TRect& tinta, const TRect& r)
{
    return TRect(std::max(0, r.Left - tinta.Left), std::max(0, r.Top - tinta.Top), std::max(0, tinta.Right - r.Right),
        std::max(0, tinta.Bottom - r.Bottom));
}
