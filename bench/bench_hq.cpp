// Saving and loading a book of 200 pages with 30 components on each (panels, pictures, texts, arrows and
// balloons in turn, two lines of text each): milliseconds per page each way, and the process's peak
// memory after the run. Then loading one page of as many arrows as a page may hold, which must stay
// linear in the number of children.
#include "bench/LivroGrande.h"
#include "bench/SuporteBench.h"
#include "model/componentes/TBalao.h"
#include "model/livro/THQ.h"
#include "model/componentes/TImagem.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TQuadrinho.h"
#include "model/componentes/TSeta.h"
#include "model/componentes/TTexto.h"
#include "model/componentes/RegistrosComponente.h"
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

constexpr int Paginas = PaginasLivroGrande;
constexpr int ComponentesPorPagina = ComponentesPorPaginaLivroGrande;

struct Cenario {
    QTemporaryDir pasta;
    THQ hq;

    Cenario()
    {
        PreencheLivroGrande(hq, pasta.path());
    }
    QString Arquivo() const { return pasta.filePath(QStringLiteral("grande.hq")); }
};

Cenario& Livro()
{
    static Cenario cenario;
    return cenario;
}

// Time per page (a rate of pages per second, inverted) and the peak memory so far.
void ContaPaginas(benchmark::State& estado)
{
    estado.counters["por_pagina"]
        = benchmark::Counter(Paginas, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    rusage uso {};
    getrusage(RUSAGE_SELF, &uso);
    estado.counters["pico_memoria_MB"] = double(uso.ru_maxrss) / 1024.0;
}

void BM_SalvaHQ(benchmark::State& estado)
{
    Cenario& c = Livro();
    if (!ConfereFigurasLivroGrande(estado, c.pasta.path()))
        return;
    for (auto _ : estado)
        if (!c.hq.Salva())
            estado.SkipWithError("save failed");
    ContaPaginas(estado);
}

void BM_CarregaHQ(benchmark::State& estado)
{
    Cenario& c = Livro();
    if (!ConfereFigurasLivroGrande(estado, c.pasta.path()))
        return;
    if (!c.hq.Salva()) {
        estado.SkipWithError("save failed");
        return;
    }
    for (auto _ : estado) {
        THQ lido;
        lido.Carrega(c.Arquivo());
        benchmark::DoNotOptimize(lido.QuantidadePaginas());
    }
    ContaPaginas(estado);
}

// One page with QuantidadeMaximaRegistro arrows (a file of about 57 MB).
struct CenarioSetas {
    QTemporaryDir pasta;
    bool salvo = false;

    CenarioSetas()
    {
        THQ hq;
        hq.SetPasta(pasta.path());
        hq.SetNomeArquivo(QStringLiteral("setas.hq"));
        TPagina* pagina = hq.NovaPagina();
        for (int i = 0; i < QuantidadeMaximaRegistro; ++i) {
            // Added straight, without the default name (which counts the page for each).
            auto* s = static_cast<TSeta*>(pagina->AdicionaFilho(std::make_unique<TSeta>()));
            s->SetXInicio(i % 700);
            s->SetYFim(i % 900);
        }
        salvo = hq.Salva();
    }
    QString Arquivo() const { return pasta.filePath(QStringLiteral("setas.hq")); }
};

void BM_CarregaPaginaDeCemMilSetas(benchmark::State& estado)
{
    static CenarioSetas c;
    if (!c.salvo) {
        estado.SkipWithError("save failed");
        return;
    }
    for (auto _ : estado) {
        THQ lido;
        lido.Carrega(c.Arquivo());
        benchmark::DoNotOptimize(lido.GetPagina(1)->QuantidadeFilhos());
    }
    estado.counters["tamanho_MB"] = double(QFileInfo(c.Arquivo()).size()) / (1024.0 * 1024.0);
}

} // namespace

BENCHMARK(BM_CarregaPaginaDeCemMilSetas)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_SalvaHQ)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CarregaHQ)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return ExecutaBenchmarks(argc, argv);
}
