// Rendering cost of the outlines drawn from drawings: the three built-in irregular outlines and a
// 200-element custom drawing, each rendered by an outline component into a new 2000 x 2000 bitmap. The
// counter "x_poligono" is the time per render divided by that of a plain polygon fill of the same box
// (a new bitmap, its background, one filled four-corner polygon). Borders: 0 solid, 1 dashed, 5 none.
#include "bench/SuporteBench.h"
#include "model/componentes/TPoligono.h"
#include "platform/Bitmap.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int Lado = 2000;

std::unique_ptr<TBitmap> PoligonoSimples()
{
    auto b = std::make_unique<TBitmap>(Lado, Lado);
    TCanvas& c = b->Canvas();
    c.Brush.Color = 0xFF00FF;
    c.FillRect(TRect(0, 0, Lado, Lado));
    c.Brush.Color = clWhite;
    c.Pen = TPen();
    c.Polygon({TPoint(0, 0), TPoint(Lado - 1, 0), TPoint(Lado - 1, Lado - 1), TPoint(0, Lado - 1)});
    return b;
}

// Seconds per plain polygon render: the median of 21 timed renders after 5 untimed ones, measured once.
double TempoReferencia()
{
    static const double tempo = [] {
        for (int i = 0; i < 5; ++i)
            benchmark::DoNotOptimize(PoligonoSimples());
        std::vector<double> tempos;
        for (int i = 0; i < 21; ++i) {
            const auto inicio = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(PoligonoSimples());
            tempos.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
        }
        std::nth_element(tempos.begin(), tempos.begin() + 10, tempos.end());
        return tempos[10];
    }();
    return tempo;
}

// 200 elements: a closed 120-point star, 40 curves, 20 rectangles, 10 ellipses, a text region and
// 9 seeds, most of which flood areas the lines close.
void DesenhoDe200(TListaElementos& d)
{
    d.AdicionaRegiaoTexto(30, 30, 70, 70);
    const int pontas = 120;
    for (int k = 0; k < pontas; ++k) {
        auto ponto = [&](int i) {
            const long double a = 2 * std::numbers::pi_v<long double> * (i % pontas) / pontas;
            const long double r = (i % 2) ? 40 : 48;
            return std::pair<long double, long double>(50 + r * std::cos(a), 50 + r * std::sin(a));
        };
        const auto [x1, y1] = ponto(k);
        const auto [x2, y2] = ponto(k + 1);
        d.AdicionaLinha(x1, y1, x2, y2);
    }
    for (int k = 0; k < 40; ++k) {
        const long double a = 2 * std::numbers::pi_v<long double> * k / 40;
        const long double x = 50 + 25 * std::cos(a), y = 50 + 25 * std::sin(a);
        d.AdicionaCurva(x, y, x + 5, y - 8, x + 9, y + 4, x + 3, y + 6);
    }
    for (int k = 0; k < 20; ++k)
        d.AdicionaRetangulo(35 + k, 35 + k, 38 + k, 39 + k);
    for (int k = 0; k < 10; ++k)
        d.AdicionaElipse(40 + 2 * k, 60, 44 + 2 * k, 66);
    d.AdicionaPreenchimento(50, 50);
    for (int k = 0; k < 8; ++k)
        d.AdicionaPreenchimento(4 + k, 96);
}

void Renderiza(benchmark::State& estado, TPoligono& p)
{
    const auto inicio = std::chrono::steady_clock::now();
    for (auto _ : estado) {
        auto b = p.CriaBitmap();
        benchmark::DoNotOptimize(b->ScanLine(Lado / 2));
    }
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    if (estado.iterations() > 0)
        estado.counters["x_poligono"] = segundos / double(estado.iterations()) / TempoReferencia();
}

void BM_PoligonoSimples(benchmark::State& estado)
{
    for (auto _ : estado)
        benchmark::DoNotOptimize(PoligonoSimples());
}

void BM_Contorno(benchmark::State& estado)
{
    TPoligono p;
    p.SetLargura(Lado);
    p.SetAltura(Lado);
    p.SetCor(clYellow);
    p.SetTipo(int(estado.range(0)));
    p.SetEspessura(int(estado.range(1)));
    p.SetTipoBordaIndice(int(estado.range(2)));
    Renderiza(estado, p);
}

void BM_Personalizado200(benchmark::State& estado)
{
    TPoligono p;
    p.SetLargura(Lado);
    p.SetAltura(Lado);
    p.SetCor(clYellow);
    DesenhoDe200(p.GetDesenho());
    p.SetTipo(fpPersonalizado);
    if (p.GetDesenho().QuantidadeElementos() != 200)
        estado.SkipWithError("the drawing must hold 200 elements");
    Renderiza(estado, p);
}

// 200 thin lines across a fresh copy of a 2000 x 2000 bitmap that still shares its pixels with the
// original: the copy is taken apart from the original once, at its first stroke, not at every stroke.
void BM_LinhasEmCopia(benchmark::State& estado)
{
    TBitmap original(Lado, Lado);
    original.Canvas().Brush.Color = clWhite;
    original.Canvas().FillRect(TRect(0, 0, Lado, Lado));
    for (auto _ : estado) {
        std::unique_ptr<TBitmap> copia = original.Copia();
        TCanvas& c = copia->Canvas();
        c.Pen.Color = clBlack;
        for (int i = 0; i < 200; ++i) {
            c.MoveTo(i * 10, 0);
            c.LineTo(Lado - 1 - i * 10, Lado - 1);
        }
        benchmark::DoNotOptimize(copia->ScanLine(Lado / 2));
    }
}

} // namespace

BENCHMARK(BM_LinhasEmCopia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PoligonoSimples)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Contorno)
    ->ArgNames({"forma", "espessura", "borda"})
    ->Args({fpGrito, 1, 0})
    ->Args({fpGrito2, 1, 0})
    ->Args({fpAnuncio, 1, 0})
    ->Args({fpGrito, 10, 0})
    ->Args({fpAnuncio, 10, 0})
    ->Args({fpGrito, 1, 1})
    ->Args({fpAnuncio, 1, 5})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Personalizado200)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return ExecutaBenchmarks(argc, argv);
}
