// Page layouts: applying a 12-panel layout (3 columns by 4 rows) to the A4 page at 300 DPI holding 12
// picture panels and showing the page again, against the same page's warm render measured in the same
// run (the goal: at most three times it); and rendering the 33 thumbnails of the layout chooser (the
// goal: under 100 ms for all).
#include "bench/PaginaA4.h"
#include "bench/SuporteBench.h"
#include "editor/leiautes/TLeiautePagina.h"
#include "editor/leiautes/TListaLeiautes.h"
#include "model/componentes/TPagina.h"
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <utility>

namespace {

constexpr int LeiauteDozeQuadros = 15; // "Leiaute Padrão 16", 3 columns by 4 rows

struct Cenario {
    QTemporaryDir pasta;
    TPagina pagina;

    Cenario() { MontaPaginaA4(pagina, pasta.path() + "/", 3, 4, 1200, 900, 3); }
};

Cenario& Pagina()
{
    static Cenario cenario;
    return cenario;
}

void BM_PaginaQuenteReferencia(benchmark::State& estado)
{
    TPagina& p = Pagina().pagina;
    if (!ConferePagina(estado, p))
        return;
    p.ObtemBitmap(true, false);
    for (auto _ : estado) {
        std::unique_ptr<TBitmap> b = p.ObtemBitmap(true, false);
        benchmark::DoNotOptimize(std::as_const(*b).ScanLine(0));
    }
}

// Two gaps in turn, so every application really moves and resizes the 12 panels.
void BM_AplicaLeiauteEMostra(benchmark::State& estado)
{
    TPagina& p = Pagina().pagina;
    if (!ConferePagina(estado, p))
        return;
    TListaLeiautes lista;
    TLeiautePagina& leiaute = *lista.Leiaute(LeiauteDozeQuadros);
    leiaute.EspessuraBorda = 3;
    p.ObtemBitmap(true, false);
    int passo = 0;
    for (auto _ : estado) {
        auto removidos = leiaute.AplicaNaPagina(p, 24 + (++passo % 2) * 12);
        std::unique_ptr<TBitmap> b = p.ObtemBitmap(true, false);
        benchmark::DoNotOptimize(std::as_const(*b).ScanLine(0));
    }
}

void BM_MiniaturasLeiautes(benchmark::State& estado)
{
    TListaLeiautes lista;
    for (auto _ : estado) {
        for (int i = 0; i < lista.Quantidade(); ++i) {
            std::unique_ptr<TBitmap> m = TLeiautePagina::GeraMiniatura(*lista.Leiaute(i));
            benchmark::DoNotOptimize(std::as_const(*m).ScanLine(0));
        }
    }
}

} // namespace

BENCHMARK(BM_PaginaQuenteReferencia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AplicaLeiauteEMostra)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MiniaturasLeiautes)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return ExecutaBenchmarks(argc, argv);
}
