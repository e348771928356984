#pragma once
#include <QImage>
#include <QRect>
#include <QSize>
#include <cstdint>

// The page picture stretched to the zoom without smoothing, worked out a part at a time: the edit area
// paints only what is exposed, so a zoom costs the visible area and never a picture of the zoomed page.
//
// Each screen pixel shows the source pixel that the old stretch of the whole picture showed there. Qt's
// raster engine stretches a picture whose zoomed sides are at most 32767 pixels in 16.16 fixed point (a
// first step from the centre of the first pixel, then a constant step truncated to 1/65536), which
// falls behind by up to half a source pixel across the picture; a larger one it samples at the centre of
// each screen pixel, which never falls behind. The same two rules are kept here, the position always
// computed from the picture's origin, never from the part's start, so a part painted after a scroll or
// around a handle meets the pixels beside it with no seam.
class TEscalaImagem {
public:
    // `origem` pixels of the picture stretched over `destino` screen pixels.
    TEscalaImagem(QSize origem, QSize destino);

    // The source column and row shown at screen column x and row y (inside the stretched picture).
    int OrigemX(int x) const { return m_x.Origem(x); }
    int OrigemY(int y) const { return m_y.Origem(y); }

    // Writes into `faixa` (Format_RGB32, at least as large as `parte`, the part's top-left at its
    // top-left) the part of the stretched `imagem`. `parte` must lie inside the stretched picture and
    // `imagem` must have the size the stretch was made for.
    void CopiaParte(const QImage& imagem, const QRect& parte, QImage& faixa) const;

private:
    struct TEixo {
        // Fixed point (the raster engine's rule), or the centre of each screen pixel.
        bool Centro = false;
        int64_t Base = 0;
        int64_t Passo = 0;
        int64_t LadoOrigem = 0;
        int64_t LadoDestino = 1;
        int Origem(int destino) const
        {
            if (Centro)
                return int((2 * int64_t(destino) + 1) * LadoOrigem / (2 * LadoDestino));
            return int((Base + int64_t(destino) * Passo) >> 16);
        }
    };
    static TEixo Eixo(int origem, int destino, bool centro);

    TEixo m_x;
    TEixo m_y;
};
