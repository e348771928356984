// Flood-filling the inside of a 2000 x 2000 outline against a plain rectangle fill of the same pixels
// (target: within 3x).
#include "bench/SuporteBench.h"
#include "platform/Canvas.h"
#include <benchmark/benchmark.h>

namespace {

constexpr int Lado = 2000;

// A white square inside a one-pixel black frame.
std::unique_ptr<TBitmap> Moldura()
{
    auto b = std::make_unique<TBitmap>(Lado, Lado);
    TCanvas& c = b->Canvas();
    c.Brush.Color = clBlack;
    c.FillRect(TRect(0, 0, Lado, Lado));
    c.Brush.Color = clWhite;
    c.FillRect(TRect(1, 1, Lado - 1, Lado - 1));
    return b;
}

void BM_FloodFillSuperficie(benchmark::State& estado)
{
    auto b = Moldura();
    TCanvas& c = b->Canvas();
    TColor atual = clWhite;
    for (auto _ : estado) {
        // Alternating colours: each fill replaces the whole inside again.
        const TColor nova = atual == clWhite ? clRed : clWhite;
        c.Brush.Color = nova;
        c.FloodFill(Lado / 2, Lado / 2, atual, fsSurface);
        atual = nova;
    }
    estado.SetItemsProcessed(estado.iterations() * qint64(Lado - 2) * (Lado - 2));
}

void BM_FloodFillBorda(benchmark::State& estado)
{
    auto b = Moldura();
    TCanvas& c = b->Canvas();
    for (auto _ : estado) {
        c.Brush.Color = c.Brush.Color == clRed ? clBlue : clRed;
        c.FloodFill(Lado / 2, Lado / 2, clBlack, fsBorder);
    }
    estado.SetItemsProcessed(estado.iterations() * qint64(Lado - 2) * (Lado - 2));
}

void BM_FillRectMesmosPixels(benchmark::State& estado)
{
    auto b = Moldura();
    TCanvas& c = b->Canvas();
    for (auto _ : estado) {
        c.Brush.Color = c.Brush.Color == clRed ? clWhite : clRed;
        c.FillRect(TRect(1, 1, Lado - 1, Lado - 1));
    }
    estado.SetItemsProcessed(estado.iterations() * qint64(Lado - 2) * (Lado - 2));
}

} // namespace

BENCHMARK(BM_FloodFillSuperficie)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloodFillBorda)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillRectMesmosPixels)->Unit(benchmark::kMillisecond);
int main(int argc, char** argv)
{
    return ExecutaBenchmarks(argc, argv);
}
