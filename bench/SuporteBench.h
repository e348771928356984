#pragma once
#include "model/comum/Ocorrencias.h"
#include "model/componentes/TPagina.h"
#include "platform/Bitmap.h"
#include <QByteArray>
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

// A figure measured on wrong input says nothing, and a fast figure on an empty panel looks like a gain.
// So every benchmark program fails (exits non-zero) when one of its figures did:
// - a figure that found its input wrong or its work failed calls SkipWithError (FalhaFigura below);
// - a figure whose pages must show pictures checks them before timing (ConferePagina) or checks the run's
//   occurrence list after rendering (LimpaOcorrencias, then ConfereOcorrencias);
// - and whatever a figure left in the run's occurrence list (a picture or a font missing while it rendered)
//   fails it too, even when the figure did not look.
// The report of every figure passes through TRelatorioConferido, which ExecutaBenchmarks installs.

// Passes each report on to the display the command line chose and remembers every figure that failed.
class TRelatorioConferido : public benchmark::BenchmarkReporter {
public:
    explicit TRelatorioConferido(benchmark::BenchmarkReporter& exibicao)
        : m_exibicao(exibicao)
    {
    }

    bool ReportContext(const Context& contexto) override { return m_exibicao.ReportContext(contexto); }

    void ReportRuns(const std::vector<Run>& execucoes) override
    {
        m_exibicao.ReportRuns(execucoes);
        std::string nome;
        bool falhou = false;
        for (const Run& r : execucoes) {
            nome = r.benchmark_name();
            if (r.error_occurred) {
                m_falhas.push_back(nome + ": " + r.error_message);
                falhou = true;
            }
        }
        // Emptied here, so the next figure answers only for what it rendered itself.
        if (!ListaOcorrencias().isEmpty() && !falhou)
            m_falhas.push_back(nome + ": a picture or font was missing while it rendered: " +
                               ListaOcorrencias().first().toStdString());
        ListaOcorrencias().clear();
    }

    void Finalize() override { m_exibicao.Finalize(); }

    const std::vector<std::string>& Falhas() const { return m_falhas; }

private:
    benchmark::BenchmarkReporter& m_exibicao;
    std::vector<std::string> m_falhas;
};

// The body of every benchmark's main: the model draws and measures text, which needs an application object
// (TAplicacao: QApplication where widgets are measured); the offscreen platform keeps the run headless.
// `antes` runs once the application and the flags are set, before the first figure; `depois` after the
// last figure, while the application still lives (to free what needs it). Gives 1, after naming each
// failed figure on the error output, when any figure failed; 0 otherwise.
template <class TAplicacao = QGuiApplication>
int ExecutaBenchmarks(int argc, char** argv, const std::function<void()>& antes = {},
    const std::function<void()>& depois = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TAplicacao app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (antes)
        antes();
    ListaOcorrencias().clear();
    // The library keeps the display it makes for the command line's format; it is not ours to free.
    TRelatorioConferido relatorio(*benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&relatorio);
    benchmark::Shutdown();
    if (depois)
        depois();
    if (relatorio.Falhas().empty())
        return 0;
    std::cerr << relatorio.Falhas().size() << " figure(s) failed; their times measure nothing:\n";
    for (const std::string& falha : relatorio.Falhas())
        std::cerr << "  " << falha << '\n';
    return 1;
}

// Fails the figure: its input was wrong or its work failed. The message must outlive the run, so it is
// kept here.
inline void FalhaFigura(benchmark::State& estado, const std::string& motivo)
{
    static std::vector<std::unique_ptr<std::string>> mensagens;
    mensagens.push_back(std::make_unique<std::string>(motivo));
    estado.SkipWithError(mensagens.back()->c_str());
}

// Before the figure: the run's list of occurrences emptied. After it: a picture that was not found (or a
// font missing) while the pages rendered fails the figure, which would otherwise time empty panels.
inline void LimpaOcorrencias()
{
    ListaOcorrencias().clear();
}

inline bool ConfereOcorrencias(benchmark::State& estado)
{
    if (ListaOcorrencias().isEmpty())
        return true;
    FalhaFigura(estado, "a picture or font was missing while rendering: " + ListaOcorrencias().first().toStdString());
    return false;
}

// The page rendered afresh, all its pictures read again, with its occurrences kept apart from the run's:
// a picture that is not on the disk (or a font missing), or a rendering that gave no picture, fails the
// figure. For figures that render from caches, which would not look for a picture again: check before
// timing. Leaves the page's caches filled.
inline bool ConferePagina(benchmark::State& estado, TPagina& pagina)
{
    std::unique_ptr<TBitmap> b;
    QStringList ocorrencias;
    {
        TDesvioOcorrencias desvio;
        pagina.Invalida();
        b = pagina.ObtemBitmap(true, false);
        ocorrencias = desvio.Lista();
    }
    if (!ocorrencias.isEmpty()) {
        FalhaFigura(estado, "the page misses a picture or a font: " + ocorrencias.first().toStdString());
        return false;
    }
    if (!b || b->Width() < 1 || b->Height() < 1) {
        FalhaFigura(estado, "the page could not be rendered");
        return false;
    }
    return true;
}

// FNV-1a over the colour bytes of every pixel: equal checksums before and after a change to the renderer
// say it left the pixels as they were.
inline uint64_t SomaPixels(const TBitmap& b)
{
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < b.Height(); ++y) {
        const QRgb* linha = b.ScanLine(y);
        for (int x = 0; x < b.Width(); ++x) {
            const uint32_t c = linha[x] & 0x00FFFFFF;
            for (int k = 0; k < 3; ++k) {
                h ^= (c >> (8 * k)) & 0xFF;
                h *= 1099511628211ull;
            }
        }
    }
    return h;
}
