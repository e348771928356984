// Printing: the preview of one A4 sheet holding two bench pages (12 picture panels each), warm, in both
// size modes; and the 200-page book printed to a PDF file at 300 DPI, with pages per second and the
// process's peak memory (the pixel reserve emptied afterwards), beside Qt's PDF writer given the same
// sheets. Run the PDF figures alone for their own peaks.
#include "bench/LivroGrande.h"
#include "bench/PaginaA4.h"
#include "bench/SuporteBench.h"
#include "output/impressao/LeiauteFolha.h"
#include "output/impressao/TAlvoImpressao.h"
#include "output/impressao/TAlvoQPrinter.h"
#include "output/impressao/TMotorImpressao.h"
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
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
    for (int p = 1; p <= Previa().hq.QuantidadePaginas(); ++p) {
        if (!ConferePagina(estado, *Previa().hq.GetPagina(p)))
            return;
    }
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
    LimpaOcorrencias();
    desenha(); // warm: pictures decoded, pages rendered once
    if (!ConfereOcorrencias(estado))
        return;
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

// The page objects of a PDF file ("/Type /Page", not "/Type /Pages").
int LePdfPaginas(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    int paginas = 0;
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    while (!f.atEnd()) {
        // Page objects sit between the streams; reading by lines keeps the big image streams out of
        // the text search.
        const QByteArray linha = f.readLine(4096);
        if (linha.contains("/Type") && pagina.match(QString::fromLatin1(linha)).hasMatch())
            ++paginas;
    }
    return paginas;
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

// The bench book, its pictures on the disk, printed on A4 at 300 DPI with every page filling the print
// area, as the printing figures use it.
struct CenarioLivroPdf {
    QTemporaryDir pasta;
    THQ hq;
    std::vector<int> paginas;
    CenarioLivroPdf()
    {
        PreencheLivroGrande(hq, pasta.path());
        for (int p = 1; p <= hq.QuantidadePaginas(); ++p)
            paginas.push_back(p);
    }
    QString Arquivo() const { return pasta.filePath(QStringLiteral("livro.pdf")); }
    void Prepara(QPrinter& impressora, TAlvoQPrinter& alvo, TMotorImpressao& motor)
    {
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setPageSize(QPageSize(QPageSize::A4));
        impressora.setOutputFileName(Arquivo());
        motor.DefineLivro(&hq, paginas);
        motor.Opcoes = hq.OpcoesImpressao();
        motor.Opcoes.TamanhoImagem = 1;
        alvo.DefineRetrato();
        motor.CalculaMetricas(alvo);
    }
};

CenarioLivroPdf& LivroPdf()
{
    static CenarioLivroPdf cenario;
    return cenario;
}

void Contadores(benchmark::State& estado)
{
    estado.counters["paginas_por_s"] = benchmark::Counter(
        double(LivroPdf().hq.QuantidadePaginas()) * double(estado.iterations()), benchmark::Counter::kIsRate);
    estado.counters["pico_MiB"] = PicoMemoriaMiB();
    estado.counters["arquivo_MiB"] = double(QFileInfo(LivroPdf().Arquivo()).size()) / (1024.0 * 1024.0);
}

// The whole book printed to a PDF file by the engine; the argument is the number of worker threads
// rendering sheets ahead (0: as the engine chooses, 1: none). Against BM_PdfDoQtMesmasFolhas: the goal
// is the engine within 1.3 times Qt's PDF writer given the same sheets.
void BM_ImprimeLivroGrandePdf(benchmark::State& estado)
{
    CenarioLivroPdf& c = LivroPdf();
    int trabalhadores = 0;
    for (auto _ : estado) {
        LimpaOcorrencias();
        QPrinter impressora(QPrinter::HighResolution);
        TAlvoQPrinter alvo(impressora);
        TMotorImpressao motor;
        c.Prepara(impressora, alvo, motor);
        motor.Trabalhadores = int(estado.range(0));
        motor.ImprimeFolhas(alvo, nullptr);
        trabalhadores = motor.TrabalhadoresUsados();
        estado.PauseTiming();
        const bool inteiro = LePdfPaginas(c.Arquivo()) == c.hq.QuantidadePaginas();
        EsvaziaReservaPixels();
        estado.ResumeTiming();
        if (!ConfereOcorrencias(estado))
            break;
        if (!inteiro) {
            estado.SkipWithError("the PDF does not hold every page");
            break;
        }
    }
    Contadores(estado);
    estado.counters["trabalhadores"] = trabalhadores;
}

// The engine's sheets alone, sent to a printer that draws nothing: what rendering costs with the given
// number of worker threads (0: as the engine chooses).
void BM_RenderizaFolhasLivroGrande(benchmark::State& estado)
{
    CenarioLivroPdf& c = LivroPdf();
    int trabalhadores = 0;
    for (auto _ : estado) {
        LimpaOcorrencias();
        TAlvoMudo alvo;
        TMotorImpressao motor;
        motor.DefineLivro(&c.hq, c.paginas);
        motor.Opcoes = c.hq.OpcoesImpressao();
        motor.Opcoes.TamanhoImagem = 1;
        motor.Trabalhadores = int(estado.range(0));
        motor.ImprimeFolhas(alvo, nullptr);
        trabalhadores = motor.TrabalhadoresUsados();
        if (!ConfereOcorrencias(estado))
            break;
    }
    estado.counters["trabalhadores"] = trabalhadores;
}

// Qt's PDF writer alone, given the sheets the engine renders for the same book, drawn one after the
// other on the same printer as the engine draws them. The book's pages are alike, so the raster of its
// first sheet stands for every sheet (checked against the last). It is drawn from four copies in turn,
// more than the processor's cache holds, as the engine's sheets come fresh from memory; each sheet draws
// under a new image key, or the writer would keep one copy of an image it is given twice. Nothing is
// rendered between the sheets, so the disk gets no pause the engine does not get.
void BM_PdfDoQtMesmasFolhas(benchmark::State& estado)
{
    CenarioLivroPdf& c = LivroPdf();
    int copiasDaImagem = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        LimpaOcorrencias();
        QPrinter impressora(QPrinter::HighResolution);
        TAlvoQPrinter alvo(impressora);
        TMotorImpressao motor;
        c.Prepara(impressora, alvo, motor);
        const QRect destino(0, 0, alvo.LarguraPagina(), alvo.AlturaPagina());
        std::unique_ptr<TBitmap> area = motor.DesenhaArea(c.hq.GetPagina(1), LeiauteFolha::DPIImpressao);
        const bool iguais = SomaPixels(*area)
            == SomaPixels(*motor.DesenhaArea(c.hq.GetPagina(c.hq.QuantidadePaginas()), LeiauteFolha::DPIImpressao));
        std::vector<QImage> imagens;
        for (int i = 0; i < 4; ++i)
            imagens.push_back(area->Imagem().copy());
        area.reset();
        estado.ResumeTiming();
        if (!ConfereOcorrencias(estado))
            break;
        if (!iguais) {
            estado.SkipWithError("the book's sheets are not alike");
            break;
        }
        QPainter pintor;
        if (!pintor.begin(&impressora)) {
            estado.SkipWithError("the PDF file could not be opened");
            break;
        }
        for (int p = 1; p <= c.hq.QuantidadePaginas(); ++p) {
            if (p > 1)
                impressora.newPage();
            QImage& imagem = imagens[size_t(p) % imagens.size()];
            const uchar* antes = imagem.constBits();
            imagem.bits(); // a new key for the same pixels; a copy only if the writer still holds them
            copiasDaImagem += imagem.constBits() != antes;
            pintor.drawImage(destino, imagem);
        }
        pintor.end();
        estado.PauseTiming();
        const bool inteiro = LePdfPaginas(c.Arquivo()) == c.hq.QuantidadePaginas();
        EsvaziaReservaPixels();
        estado.ResumeTiming();
        if (!inteiro) {
            estado.SkipWithError("the PDF does not hold every page");
            break;
        }
    }
    Contadores(estado);
    estado.counters["copias_da_imagem"] = copiasDaImagem;
}

} // namespace

BENCHMARK(BM_PreviaFolhaA4DuasPaginasTamanhoOriginal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviaFolhaA4DuasPaginasAreaImpressao)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderizaFolhasLivroGrande)->Arg(1)->Arg(0)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_PdfDoQtMesmasFolhas)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ImprimeLivroGrandePdf)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    return ExecutaBenchmarks(argc, argv);
}
