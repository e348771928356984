#include "platform/Pixels.h"
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Each run is worked in blocks of fixed length, which the compiler turns into vector code (with a copy for
// processors that have AVX2), and the rest pixel by pixel.
// Clang 14 leaves the cloned functions' plain symbols undefined, so the clones are GCC's only.
#if defined(__x86_64__) && defined(__has_attribute) && !defined(__clang__)
#if __has_attribute(target_clones)
#define VH_PIXELS_VETORIAL __attribute__((target_clones("avx2", "default")))
#endif
#endif
#ifndef VH_PIXELS_VETORIAL
#define VH_PIXELS_VETORIAL
#endif

namespace {

constexpr int Bloco = 64;
constexpr int PixelsSemCache = 4 << 20; // 16 MiB
constexpr QRgb Opaco = 0xFF000000u;
constexpr QRgb MascaraRGB = 0x00FFFFFFu;

} // namespace

VH_PIXELS_VETORIAL void CopiaPixelsOpacos(QRgb* __restrict destino, const QRgb* __restrict origem, int n)
{
    int i = 0;
    for (; i + Bloco <= n; i += Bloco)
        for (int k = 0; k < Bloco; ++k)
            destino[i + k] = origem[i + k] | Opaco;
    for (; i < n; ++i)
        destino[i] = origem[i] | Opaco;
}

VH_PIXELS_VETORIAL void CopiaPixelsSemChave(QRgb* __restrict destino, const QRgb* __restrict origem, int n, QRgb chave)
{
    chave &= MascaraRGB;
    int i = 0;
    for (; i + Bloco <= n; i += Bloco) {
        for (int k = 0; k < Bloco; ++k) {
            const QRgb p = origem[i + k];
            destino[i + k] = (p & MascaraRGB) == chave ? destino[i + k] : (p | Opaco);
        }
    }
    for (; i < n; ++i) {
        const QRgb p = origem[i];
        if ((p & MascaraRGB) != chave)
            destino[i] = p | Opaco;
    }
}

VH_PIXELS_VETORIAL void AmostraPixelsOpacos(
    QRgb* __restrict destino, const QRgb* __restrict origem, const int* __restrict colunas, int n)
{
    int i = 0;
    for (; i + Bloco <= n; i += Bloco)
        for (int k = 0; k < Bloco; ++k)
            destino[i + k] = origem[colunas[i + k]] | Opaco;
    for (; i < n; ++i)
        destino[i] = origem[colunas[i]] | Opaco;
}

VH_PIXELS_VETORIAL void PreenchePixels(QRgb* __restrict destino, int n, QRgb cor)
{
    int i = 0;
#if defined(__SSE2__)
    // A run larger than the caches is written past them: the memory is not read first only to be
    // overwritten, which halves the traffic of filling a page-sized bitmap.
    if (n >= PixelsSemCache) {
        for (; i < n && (reinterpret_cast<quintptr>(destino + i) & 15) != 0; ++i)
            destino[i] = cor;
        const __m128i v = _mm_set1_epi32(int(cor));
        for (; i + 4 <= n; i += 4)
            _mm_stream_si128(reinterpret_cast<__m128i*>(destino + i), v);
        _mm_sfence();
    }
#endif
    for (; i + Bloco <= n; i += Bloco)
        for (int k = 0; k < Bloco; ++k)
            destino[i + k] = cor;
    for (; i < n; ++i)
        destino[i] = cor;
}
