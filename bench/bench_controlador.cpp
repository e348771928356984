// Opening the 200-page book of bench_hq through the controller until its first page is shown (rendered
// by a stand-in for the page surface), and saving it through the controller, next to the model's own
// load and save of the same file: what the controller adds (folders, undo slot, actions, caption).
#include "bench/JanelasMudas.h"
#include "bench/LivroGrande.h"
#include "bench/SuporteBench.h"
#include "editor/controlador/TControlador.h"
#include "editor/controlador/TInteracaoUsuario.h"
#include "editor/controlador/TInterfacePrincipal.h"
#include "editor/controlador/TJanelasFerramenta.h"
#include "editor/controlador/TInterfacePagina.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TImagem.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TQuadrinho.h"
#include "model/componentes/TSeta.h"
#include "model/componentes/TTexto.h"
#include "model/livro/THQ.h"
#include <QDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Paginas = PaginasLivroGrande;
constexpr int ComponentesPorPagina = ComponentesPorPaginaLivroGrande;

// The windows, doing nothing but what showing a page costs: the page's rendering.
struct Janelas : TJanelasMudas {
    void CarregaPagina(TPagina* p) override
    {
        TJanelasMudas::CarregaPagina(p);
        std::unique_ptr<TBitmap> imagem = p->ObtemBitmap(true, false);
        benchmark::DoNotOptimize(imagem.get());
    }
};


struct Editor {
    Janelas janelas;
    TControlador controlador {janelas, janelas, janelas, janelas};
    Editor() { controlador.DefineCaminhoArquivoIni(QDir(LivroGrandeSalvo().Pasta.path()).filePath(QStringLiteral("v.ini"))); }
};

void PorPagina(benchmark::State& estado)
{
    estado.counters["por_pagina"]
        = benchmark::Counter(Paginas, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The model alone, for comparison in the same run.
void BM_CarregaHQModelo(benchmark::State& estado)
{
    const QString arquivo = LivroGrandeSalvo().Arquivo();
    if (!ConfereFigurasLivroGrande(estado, LivroGrandeSalvo().Pasta.path()))
        return;
    for (auto _ : estado) {
        THQ lido;
        lido.Carrega(arquivo);
        benchmark::DoNotOptimize(lido.QuantidadePaginas());
    }
    PorPagina(estado);
}

void BM_AbreHQControlador(benchmark::State& estado)
{
    const QString arquivo = LivroGrandeSalvo().Arquivo();
    Editor editor;
    LimpaOcorrencias();
    for (auto _ : estado)
        if (!editor.controlador.AbreArquivoHQ(arquivo) || !editor.janelas.Pagina)
            estado.SkipWithError("open failed");
    ConfereOcorrencias(estado);
    PorPagina(estado);
}

// What showing the first page costs by itself (the stand-in surface renders it once per opening).
void BM_RenderizaPrimeiraPagina(benchmark::State& estado)
{
    THQ hq;
    hq.Carrega(LivroGrandeSalvo().Arquivo());
    LimpaOcorrencias();
    for (auto _ : estado) {
        hq.GetPagina(1)->Invalida();
        std::unique_ptr<TBitmap> imagem = hq.GetPagina(1)->ObtemBitmap(true, false);
        benchmark::DoNotOptimize(imagem.get());
    }
    ConfereOcorrencias(estado);
}

void BM_SalvaHQModelo(benchmark::State& estado)
{
    if (!ConfereFigurasLivroGrande(estado, LivroGrandeSalvo().Pasta.path()))
        return;
    THQ hq;
    hq.Carrega(LivroGrandeSalvo().Arquivo());
    for (auto _ : estado)
        if (!hq.Salva())
            estado.SkipWithError("save failed");
    PorPagina(estado);
}

void BM_SalvaHQControlador(benchmark::State& estado)
{
    Editor editor;
    if (!editor.controlador.AbreArquivoHQ(LivroGrandeSalvo().Arquivo())) {
        estado.SkipWithError("open failed");
        return;
    }
    for (auto _ : estado)
        if (!editor.controlador.SalvaHQ())
            estado.SkipWithError("save failed");
    PorPagina(estado);
}

} // namespace

BENCHMARK(BM_CarregaHQModelo)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AbreHQControlador)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderizaPrimeiraPagina)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SalvaHQModelo)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SalvaHQControlador)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return ExecutaBenchmarks(argc, argv);
}
