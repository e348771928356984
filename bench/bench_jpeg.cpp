// Encoding a full A4 page at 300 dpi through our JPEG code against libjpeg-turbo called directly on the
// same pixels; the figure that matters is the ratio of the two (target: at most 1.1).
#include "bench/SuporteBench.h"
#include "platform/Jpeg.h"
#include <QImage>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace {

// A page with gradients, flat panels, lines and some noise, so the encoder has real work.
const QImage& Pagina()
{
    // Built once, on the first call. Each benchmark calls this before its timed loop, so drawing
    // the page never counts in a figure.
    static const QImage pagina = [] {
        QImage img(2480, 3508, QImage::Format_RGB32);
        uint32_t semente = 12345;
        for (int y = 0; y < img.height(); ++y) {
            QRgb* linha = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                // The fixed seed and the wrap of 32-bit unsigned arithmetic give the same pixels
                // on every run; the top four bits make noise from 0 to 15.
                semente = semente * 1664525u + 1013904223u;
                const int ruido = int(semente >> 28);
                // Cells of 620 x 877 split the page 4 by 4 like a chessboard: at x = 700, y = 100
                // the sum is 1 + 0, odd, so the pixel is in a flat cell.
                const bool painel = ((x / 620) + (y / 877)) % 2 == 0;
                const bool borda = x % 620 < 6 || y % 877 < 6;
                if (borda)
                    linha[x] = qRgb(0, 0, 0);
                else if (painel)
                    linha[x] = qRgb((x * 255 / 2480 + ruido) & 0xFF, (y * 255 / 3508) & 0xFF, (128 + ruido) & 0xFF);
                else
                    linha[x] = qRgb(250 - ruido, 245 - ruido, 230);
            }
        }
        return img;
    }();
    return pagina;
}

// The output buffer is allocated by libjpeg and outlives the compressor; the caller releases it
// with free.
void CodificaDireto(const QImage& img, unsigned char** saida, unsigned long* tamanho)
{
    jpeg_compress_struct info {};
    jpeg_error_mgr erro {};
    // Set before the compressor is created, since creation itself may report an error through it.
    info.err = jpeg_std_error(&erro);
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, saida, tamanho);
    info.image_width = JDIMENSION(img.width());
    info.image_height = JDIMENSION(img.height());
    info.input_components = 4;
    // On a little-endian machine Format_RGB32 lies in memory as B, G, R and an unused byte, so
    // rows go in without conversion.
    info.in_color_space = JCS_EXT_BGRX;
    // Reads the input colour space, so it comes after it, and resets quality and DCT method, so it
    // comes before them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    info.dct_method = JDCT_ISLOW;
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines advances next_scanline, which ends the loop.
    while (info.next_scanline < info.image_height) {
        JSAMPROW linha = const_cast<JSAMPROW>(img.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &linha, 1);
    }
    // Flushes the last bytes and stores the final pointer and size, so it must precede the
    // destroy.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
}

void BM_CodificaNosso(benchmark::State& estado)
{
    const QImage& img = Pagina();
    for (auto _ : estado) {
        QByteArray dados = CodificaJpeg(img);
        benchmark::DoNotOptimize(dados.data());
    }
}

void BM_CodificaLibjpeg(benchmark::State& estado)
{
    const QImage& img = Pagina();
    for (auto _ : estado) {
        // Null on every round makes jpeg_mem_dest allocate anew instead of writing into a buffer
        // already freed.
        unsigned char* saida = nullptr;
        unsigned long tamanho = 0;
        CodificaDireto(img, &saida, &tamanho);
        benchmark::DoNotOptimize(saida);
        std::free(saida);
    }
}

void BM_DecodificaNosso(benchmark::State& estado)
{
    // Encoded once outside the loop, so only decoding is timed.
    const QByteArray dados = CodificaJpeg(Pagina());
    for (auto _ : estado) {
        QImage img = DecodificaJpeg(dados);
        benchmark::DoNotOptimize(img.constBits());
    }
}

} // namespace

BENCHMARK(BM_CodificaNosso)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CodificaLibjpeg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodificaNosso)->Unit(benchmark::kMillisecond);
int main(int argc, char** argv)
{
    return ExecutaBenchmarks(argc, argv);
}
