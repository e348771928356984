// The book viewer on the 200-page bench book (its pictures on the disk): opening it until the first page is shown, drawing every
// thumbnail in the background (the longest stretch the event loop is kept from input, and the time until
// all are drawn), a zoom change at 600 % on an A4 300-DPI page, and the viewer's peak memory.
#include "bench/JanelasMudas.h"
#include "bench/LivroGrande.h"
#include "bench/PaginaA4.h"
#include "editor/controlador/TControlador.h"
#include "editor/controlador/TInterfacePagina.h"
#include "editor/controlador/TInterfacePrincipal.h"
#include "editor/controlador/TJanelasFerramenta.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "model/componentes/TPagina.h"
#include "model/livro/THQ.h"
#include "output/visualizador/TfrmVisualizarHQ.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <algorithm>

namespace {

// The editor's windows, doing nothing: the viewer only asks the controller for the settings file.
using Janelas = TJanelasMudas;

struct Ambiente {
    QTemporaryDir Pasta;
    Janelas J;
    TControlador Controlador {J, J, J, J};
    THQ Livro;
    Ambiente()
    {
        Controlador.DefineCaminhoArquivoIni(QDir(Pasta.path()).filePath(QStringLiteral("v.ini")));
        PreencheLivroGrande(Livro, Pasta.path());
        Livro.PrimeiraPagina();
    }
};

double PicoMemoriaMiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& linha : f.readAll().split('\n'))
        if (linha.startsWith("VmHWM:"))
            return linha.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// From creating the window to the first page painted on screen (the thumbnail jobs queued, none drawn).
void BM_AbreVisualizador(benchmark::State& estado)
{
    Ambiente a;
    for (auto _ : estado) {
        LimpaOcorrencias();
        TfrmVisualizarHQ v(a.Controlador);
        v.resize(1280, 900);
        v.Prepara(a.Livro);
        v.show();
        // The window's first paint, the page in it, happens as the loop turns.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(v.PaginaMostrada());
        estado.PauseTiming();
        v.Tarefas().Encerra();
        estado.ResumeTiming();
        if (!ConfereOcorrencias(estado))
            break;
    }
    estado.counters["pico_MiB"] = PicoMemoriaMiB();
}

// Every thumbnail drawn by the window's own event loop once the first page is on screen. A probe timer
// asks to run every millisecond, as input would; the longest gap between two of its runs is the longest
// the window kept input waiting.
void BM_MiniaturasEmSegundoPlano(benchmark::State& estado)
{
    Ambiente a;
    double maiorBloqueioMs = 0;
    double todasMs = 0;
    for (auto _ : estado) {
        LimpaOcorrencias();
        QElapsedTimer total;
        total.start();
        TfrmVisualizarHQ v(a.Controlador);
        v.resize(1280, 900);
        v.Prepara(a.Livro);
        v.show();
        QCoreApplication::processEvents(); // the first page shown
        QEventLoop laco;
        QElapsedTimer relogio;
        relogio.start();
        qint64 anterior = 0;
        QTimer sonda;
        sonda.setTimerType(Qt::PreciseTimer);
        sonda.setInterval(1);
        QObject::connect(&sonda, &QTimer::timeout, [&] {
            const qint64 agora = relogio.nsecsElapsed();
            maiorBloqueioMs = std::max(maiorBloqueioMs, (agora - anterior) / 1e6);
            anterior = agora;
            if (v.Tarefas().Pendentes() == 0)
                laco.quit();
        });
        sonda.start();
        laco.exec();
        todasMs = std::max(todasMs, total.nsecsElapsed() / 1e6);
        if (!ConfereOcorrencias(estado))
            break;
    }
    estado.counters["maior_bloqueio_ms"] = maiorBloqueioMs;
    estado.counters["todas_ms"] = todasMs;
    estado.counters["pico_MiB"] = PicoMemoriaMiB();
}

// A4 at 300 DPI, zoomed to 600 %: what changing the zoom and painting the visible part costs.
void BM_Zoom600A4(benchmark::State& estado)
{
    Ambiente a;
    THQ livro;
    TPagina* pagina = livro.NovaPagina();
    pagina->SetLargura(LarguraPaginaA4);
    pagina->SetAltura(AlturaPaginaA4);
    livro.PrimeiraPagina();
    TfrmVisualizarHQ v(a.Controlador);
    v.resize(1280, 900);
    v.Prepara(livro);
    v.Tarefas().Encerra();
    v.show();
    QCoreApplication::processEvents(); // laid out: the viewport has its on-screen size
    QImage tela(v.pnCliente->viewport()->size(), QImage::Format_RGB32);
    for (auto _ : estado) {
        estado.PauseTiming();
        while (v.Zoom().Indice() != 12)
            v.Zoom().Indice() < 12 ? v.MaisZoom() : v.MenosZoom();
        estado.ResumeTiming();
        v.MaisZoom(); // 400 % -> 600 %
        v.pnCliente->viewport()->render(&tela);
        benchmark::DoNotOptimize(tela.bits());
    }
    estado.counters["pico_MiB"] = PicoMemoriaMiB();
    estado.counters["visivel_px"] = double(tela.width()) * tela.height();
}

} // namespace

BENCHMARK(BM_AbreVisualizador)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_MiniaturasEmSegundoPlano)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_Zoom600A4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

int main(int argc, char** argv)
{
    return ExecutaBenchmarks<QApplication>(argc, argv, [] { BibliotecaImagens(); });
}
