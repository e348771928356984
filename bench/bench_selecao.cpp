// The outline editor with a drawing of n vertices spread over a 1000 x 1000 box, up to the most vertices
// a drawing may hold: the rubber band over all of them, and reading the drawing from its file (n vertices
// and n / 2 lines). Both grow with n alone (the reported complexity is linear).
#include "bench/SuporteBench.h"
#include "model/desenhos/TListaElementos.h"
#include "platform/Registro.h"
#include <QBuffer>
#include <benchmark/benchmark.h>

namespace {

// The file block: n shared vertices, then a line over each pair.
QByteArray Bloco(int n)
{
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    TGravadorArquivo g(b);
    g.GravaString(255, QStringLiteral("muitos"));
    g.GravaInt32(n);
    for (int i = 1; i <= n; ++i) {
        TRegistro v(36);
        v.SetInt32(0, i);
        v.SetExtended(4, (i % 1000) / 10.0L);
        v.SetExtended(20, (i / 1000) / 10.0L);
        g.Grava(v);
    }
    for (int i = 1; i + 1 <= n; i += 2) {
        g.GravaString(255, QStringLiteral("TLinha"));
        g.GravaInt32(i / 2 + 1);
        g.GravaInt32(i);
        g.GravaInt32(i + 1);
    }
    g.GravaString(255, QStringLiteral("FIM_DESENHOS"));
    return bytes;
}

void Carrega(TListaElementos& d, QByteArray bytes)
{
    QBuffer b(&bytes);
    b.open(QIODevice::ReadOnly);
    TLeitorArquivo l(b);
    d.CarregaArquivo(l);
}

void BM_SelecaoNoRetangulo(benchmark::State& estado)
{
    const int n = int(estado.range(0));
    TListaElementos d;
    Carrega(d, Bloco(n));
    for (auto _ : estado) {
        auto lista = d.SelecionaNoRetangulo(TRect(-1, -1, 2000, 2000), 1000, 1000);
        benchmark::DoNotOptimize(lista.data());
    }
    estado.SetComplexityN(n);
}

void BM_LeituraDoArquivo(benchmark::State& estado)
{
    const int n = int(estado.range(0));
    const QByteArray bytes = Bloco(n);
    for (auto _ : estado) {
        TListaElementos d;
        Carrega(d, bytes);
        benchmark::DoNotOptimize(d.QuantidadeVertices());
    }
    estado.SetComplexityN(n);
}

} // namespace

BENCHMARK(BM_SelecaoNoRetangulo)
    ->RangeMultiplier(2)
    ->Range(2048, TListaElementos::MaximoVertices)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeituraDoArquivo)
    ->RangeMultiplier(2)
    ->Range(2048, TListaElementos::MaximoVertices)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return ExecutaBenchmarks(argc, argv);
}
