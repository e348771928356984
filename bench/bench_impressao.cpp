// Printing: the preview of one A4 sheet holding two bench pages (12 picture panels each), warm, in both
// size modes; and the 200-page book printed to a PDF file at 300 DPI, with pages per second and the
// process's peak memory (the pixel reserve emptied afterwards).
#include "bench/LivroGrande.h"
#include "bench/PaginaA4.h"
#include "bench/SuporteBench.h"
#include "output/impressao/LeiauteFolha.h"
#include "output/impressao/TAlvoImpressao.h"
#include "output/impressao/TAlvoQPrinter.h"
#include "output/impressao/TMotorImpressao.h"
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// An A4 printer at 600 dpi with 5 mm unprintable edges that draws nothing.
struct TAlvoMudo : TAlvoImpressao {
    int LarguraPagina() const override { return 4960 - 236; }
    int AlturaPagina() const override { return 7016 - 236; }
    int Resolucao() const override { return 600; }
    bool TrabalhoUnico() const override { return true; }
    void DefineRetrato() override {}
    void DefineCopias(int) override {}
    void DefineTitulo(const QString&) override {}
    void IniciaTrabalho() override {}
    void NovaPagina() override {}
    void DesenhaArea(const TBitmap& area, const QRect&) override { benchmark::DoNotOptimize(area.Width()); }
    void TerminaTrabalho() override {}
    void AbortaTrabalho() override {}
};

struct CenarioPrevia {
    QTemporaryDir pasta;
    THQ hq;
    CenarioPrevia()
    {
        for (int i = 0; i < 2; ++i)
            MontaPaginaA4(*hq.NovaPagina(), pasta.path() + "/", 3, 4, 1200, 900, 3);
    }
};

CenarioPrevia& Previa()
{
    static CenarioPrevia cenario;
    return cenario;
}

void MedePrevia(benchmark::State& estado, int tamanhoImagem)
{
    TAlvoMudo alvo;
    TMotorImpressao motor;
    motor.DefineLivro(&Previa().hq, { 1, 2 });
    motor.Opcoes.FormatoPagina = 1;
    motor.Opcoes.TamanhoImagem = tamanhoImagem;
    motor.Opcoes.Porcentagem = 100;
    motor.Opcoes.ManterProporcao = true;
    motor.Opcoes.AlinhamentoHorizontal = 2;
    motor.Opcoes.AlinhamentoVertical = 2;
    motor.CalculaMetricas(alvo);
    auto desenha = [&] {
        motor.DesenhaFolha(1, LeiauteFolha::DPIPrevia, [](int, const TBitmap& area) {
            benchmark::DoNotOptimize(area.Imagem().constBits());
        });
    };
    desenha(); // warm: pictures decoded, pages rendered once
    for (auto _ : estado)
        desenha();
}

void BM_PreviaFolhaA4DuasPaginasTamanhoOriginal(benchmark::State& estado)
{
    MedePrevia(estado, 0);
}

void BM_PreviaFolhaA4DuasPaginasAreaImpressao(benchmark::State& estado)
{
    MedePrevia(estado, 1);
}

// Peak resident memory of the process so far, in MiB.
double PicoMemoriaMiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& linha : f.readAll().split('\n'))
        if (linha.startsWith("VmHWM:"))
            return linha.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

void BM_ImprimeLivroGrandePdf(benchmark::State& estado)
{
    QTemporaryDir pasta;
    THQ hq;
    PreencheLivroGrande(hq, pasta.path());
    std::vector<int> paginas;
    for (int p = 1; p <= hq.QuantidadePaginas(); ++p)
        paginas.push_back(p);
    for (auto _ : estado) {
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setPageSize(QPageSize(QPageSize::A4));
        impressora.setOutputFileName(pasta.filePath(QStringLiteral("livro.pdf")));
        TAlvoQPrinter alvo(impressora);
        TMotorImpressao motor;
        motor.DefineLivro(&hq, paginas);
        motor.Opcoes = hq.OpcoesImpressao();
        motor.Opcoes.TamanhoImagem = 1;
        alvo.DefineRetrato();
        motor.CalculaMetricas(alvo);
        motor.ImprimeFolhas(alvo, nullptr);
        EsvaziaReservaPixels();
    }
    estado.counters["paginas_por_s"]
        = benchmark::Counter(double(hq.QuantidadePaginas()) * double(estado.iterations()), benchmark::Counter::kIsRate);
    estado.counters["pico_MiB"] = PicoMemoriaMiB();
}

} // namespace

BENCHMARK(BM_PreviaFolhaA4DuasPaginasTamanhoOriginal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviaFolhaA4DuasPaginasAreaImpressao)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImprimeLivroGrandePdf)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    return ExecutaBenchmarks(argc, argv);
}
