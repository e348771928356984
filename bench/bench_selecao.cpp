// The outline editor with a drawing of n vertices spread over a 1000 x 1000 box, up to the most vertices
// a drawing may hold: the rubber band over all of them, reading the drawing from its file (n vertices and
// n / 2 lines), and deleting what a rubber band took (the drawing alone, and the editor's menu command
// with the box painted again). All grow with n alone (the reported complexity is linear).
#include "bench/SuporteBench.h"
#include "editor/desenhista/TNucleoDesenhista.h"
#include "model/desenhos/TListaElementos.h"
#include "platform/Registro.h"
#include <QBuffer>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

// The file block: n shared vertices, then a line over each pair. Spread, the vertices lie a pixel apart in
// rows of 1000 in a 1000 x 1000 box; gathered, every other line lies whole within a pixel of the box's
// centre (where one click's rubber band takes all its vertices) and the rest are spread.
QByteArray Bloco(int n, bool agrupado = false)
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
        const bool noCentro = agrupado && ((i - 1) / 2) % 2 == 0;
        v.SetExtended(4, noCentro ? 50 + (i % 1000) / 1e5L : (i % 1000) / 10.0L);
        v.SetExtended(20, noCentro ? 50 + (i / 1000) / 1e5L : (i / 1000) / 10.0L);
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

double Segundos(std::chrono::steady_clock::time_point inicio)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

// A rubber band over the box's centre, deleted: the gathered half of the vertices (every other line's
// pair, so what goes and what stays alternate along both lists) and their lines. Only the deletion is
// timed; each round deletes from a fresh copy.
void BM_ExcluiSelecao(benchmark::State& estado)
{
    const int n = int(estado.range(0));
    TListaElementos modelo;
    Carrega(modelo, Bloco(n, true));
    for (auto _ : estado) {
        TListaElementos d;
        d.CopiaDe(modelo);
        const auto selecionados = d.SelecionaNoRetangulo(TRect(490, 490, 511, 511), 1000, 1000);
        const auto inicio = std::chrono::steady_clock::now();
        d.ExcluiSelecionados();
        estado.SetIterationTime(Segundos(inicio));
        // Half the vertices go with their lines, and nothing else: anything more or less is a wrong figure.
        if (int(selecionados.size()) * 2 != n || d.QuantidadeVertices() != n / 2 ||
            d.QuantidadeElementos() != n / 4) {
            estado.SkipWithError("the rubber band did not take the gathered half, or the deletion took more");
            break;
        }
    }
    estado.SetComplexityN(n);
}

class TServicosMudos : public IServicosDesenhista {
public:
    void MostraMensagem(const QString&) override {}
    void MostraErro(const QString&) override {}
    bool NomeArquivoGravar(const QString&, QString&) override { return false; }
    bool NomeArquivoCarregar(const QString&, QString&) override { return false; }
    void AbreMenu(const TPoint&) override {}
    void EditaPropriedades(TElementoDesenho&) override {}
};

// The editor: a right click on the box's centre takes the half of the vertices gathered there, and the
// menu's delete command removes them with their lines and paints the box again. Only the command is
// timed.
void BM_ExcluiNoEditor(benchmark::State& estado)
{
    const int n = int(estado.range(0));
    TListaElementos modelo;
    Carrega(modelo, Bloco(n, true));
    TServicosMudos servicos;
    TNucleoDesenhista editor(servicos, 1000, 1000);
    editor.DefineUsaGrid(false);
    for (auto _ : estado) {
        editor.Desenho().CopiaDe(modelo);
        editor.Pressiona(bdDireito, 500, 500);
        editor.Solta(bdDireito, 500, 500);
        const auto inicio = std::chrono::steady_clock::now();
        editor.ExcluiSelecionados();
        estado.SetIterationTime(Segundos(inicio));
        if (editor.Desenho().QuantidadeVertices() != n / 2 || editor.Desenho().QuantidadeElementos() != n / 4) {
            estado.SkipWithError("the click did not take the gathered half, or the deletion took more");
            break;
        }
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
BENCHMARK(BM_ExcluiSelecao)
    ->RangeMultiplier(4)
    ->Range(1024, TListaElementos::MaximoVertices)
    ->UseManualTime()
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExcluiNoEditor)
    ->RangeMultiplier(4)
    ->Range(1024, TListaElementos::MaximoVertices)
    ->UseManualTime()
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return ExecutaBenchmarks(argc, argv);
}
