// Exporting a whole A4 page at 300 DPI (2480 x 3508) as a JPEG file: 6 panels with JPEG pictures and 6
// balloons, the page rendered at its own size and written. The exports render every page of a book, so
// both the time and the peak memory of the process count; run this program alone for the peak figure
// (PicoMiB, the process's largest resident size so far).
#include "bench/LivroGrande.h"
#include "bench/PaginaA4.h"
#include "bench/SuporteBench.h"
#include "model/comum/ImagensArquivo.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TQuadrinho.h"
#include "output/exportacao/ExportacaoImagens.h"
#include "output/html/ExportacaoHTML.h"
#include "output/html/PaginaHTML.h"
#include "model/livro/THQ.h"
#include "model/comum/Ocorrencias.h"
#include "model/componentes/TImagem.h"
#include "output/exportacao/FilaRenderizacao.h"
#include "platform/Jpeg.h"
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <thread>

namespace {

constexpr int Colunas = 2;
constexpr int Linhas = 3;

struct Cenario {
    QTemporaryDir pasta;
    TPagina pagina;

    Cenario()
    {
        MontaPaginaA4(pagina, pasta.path() + "/", Colunas, Linhas, 1600, 1200, 4);
        const int w = (pagina.LarguraUtil() - EspacoPaginaA4 * (Colunas - 1)) / Colunas;
        const int h = (pagina.AlturaUtil() - EspacoPaginaA4 * (Linhas - 1)) / Linhas;
        const int formatos[] = {fpRetangulo, fpElipse, fpRetanguloArredondado, fpGrito, fpAnuncio, fpElipse};
        for (int i = 0; i < Colunas * Linhas; ++i) {
            TBalao* b = pagina.AdicionaBalao();
            b->SetEsquerda((i % Colunas) * (w + EspacoPaginaA4) + 60);
            b->SetTopo((i / Colunas) * (h + EspacoPaginaA4) + 60);
            b->SetLargura(560);
            b->SetAltura(300);
            b->SetFormato(formatos[i]);
            b->SetEspessura(3);
            b->SetTexto({"Que dia lindo", "para um passeio", "no parque!"});
            b->SetAlinhamentoHorizontal(2);
            b->SetAlinhamentoVertical(2);
            b->SetUsaSeta(true);
            b->SetTipoSeta(tsTradicional);
            b->SetXInicioSeta(200);
            b->SetYInicioSeta(200);
            b->SetXFimSeta(300);
            b->SetYFimSeta(450);
            b->SetEspacamentoSeta(40);
        }
    }
};

Cenario& Pagina()
{
    static Cenario cenario;
    return cenario;
}

double PicoMiB()
{
    rusage uso {};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_maxrss) / 1024.0; // kilobytes on Linux
}

// The page exported at its own size: a resized clone rendered (every picture decoded), then written as
// JPEG.
void BM_ExportaPaginaJPEG(benchmark::State& estado)
{
    Cenario& c = Pagina();
    if (!ConferePagina(estado, c.pagina))
        return;
    const QString saida = c.pasta.path() + QStringLiteral("/pagina.jpg");
    static const double antes = PicoMiB(); // before the first export
    for (auto _ : estado) {
        std::unique_ptr<TBitmap> b = c.pagina.GeraBitmap(LarguraPaginaA4, AlturaPaginaA4, true, false);
        if (!b || !SalvaImagem(saida, *b, exJPEG))
            estado.SkipWithError("the page could not be exported");
    }
    estado.counters["PicoAntesMiB"] = antes;
    estado.counters["PicoMiB"] = PicoMiB();
    // After the peak was read: the checksum of the exported pixels.
    const uint64_t soma = SomaPixels(*c.pagina.GeraBitmap(LarguraPaginaA4, AlturaPaginaA4, true, false));
    estado.SetLabel(QStringLiteral("page checksum %1").arg(soma, 16, 16, QLatin1Char('0')).toStdString());
}

// The anchor page of the exports: six 1200 x 900 JPEG pictures in panels, rectangular (0) or rounded (1),
// and eight balloons with tails. A rounded panel clips its picture through temporaries of its own size,
// which a rectangular one does not need; the two figures side by side show what that costs, and PicoMiB
// shows the peak (run one argument alone for its own peak).
struct CenarioMolduras {
    QTemporaryDir pasta;
    TPagina pagina;

    explicit CenarioMolduras(bool arredondadas)
    {
        MontaPaginaA4(pagina, pasta.path() + "/", 2, 3, 1200, 900, 4);
        for (int i = 0; i < pagina.QuantidadeFilhos(); ++i)
            if (auto* q = dynamic_cast<TQuadrinho*>(pagina.GetFilho(i))) {
                q->SetFormato(arredondadas ? fpRetanguloArredondado : fpRetangulo);
                q->SetArredondamento(arredondadas ? 120 : 0);
            }
        for (int i = 0; i < 8; ++i) {
            TBalao* b = pagina.AdicionaBalao();
            b->SetEsquerda(80 + (i % 2) * 1150);
            b->SetTopo(80 + (i / 2) * 820);
            b->SetLargura(520);
            b->SetAltura(280);
            b->SetTexto({"Que dia lindo", "para um passeio!"});
            b->SetUsaSeta(true);
            b->SetTipoSeta(tsTradicional);
            b->SetXInicioSeta(200);
            b->SetYInicioSeta(200);
            b->SetXFimSeta(300);
            b->SetYFimSeta(420);
        }
    }
};

void BM_ExportaPaginaMolduras(benchmark::State& estado)
{
    CenarioMolduras c(estado.range(0) != 0);
    if (!ConferePagina(estado, c.pagina))
        return;
    TOpcoesImagem opcoes;
    opcoes.Padrao = QStringLiteral("ancora");
    // Once before timing: the first text drawn in the process loads the fonts, which is no part of a page.
    ExportaImagens({&c.pagina}, QStringLiteral("Livro"), opcoes, c.pasta.path(), nullptr);
    for (auto _ : estado) {
        const TResultadoExportacao r = ExportaImagens({&c.pagina}, QStringLiteral("Livro"), opcoes, c.pasta.path(), nullptr);
        if (!r.Sucesso)
            estado.SkipWithError("the page could not be exported");
    }
    estado.counters["PicoMiB"] = PicoMiB();
    estado.SetLabel(estado.range(0) ? "rounded panels" : "rectangular panels");
}

// The anchor page rendered alone (no encoding, no file), rectangular (0) or rounded (1) panels: the
// goal is the rounded page within 1.3 times the rectangular one. The label gives the checksum of the
// rendered pixels.
void BM_RenderizaPaginaMolduras(benchmark::State& estado)
{
    CenarioMolduras c(estado.range(0) != 0);
    if (!ConferePagina(estado, c.pagina))
        return;
    c.pagina.GeraBitmap(LarguraPaginaA4, AlturaPaginaA4, true, false); // fonts loaded before timing
    for (auto _ : estado) {
        std::unique_ptr<TBitmap> b = c.pagina.GeraBitmap(LarguraPaginaA4, AlturaPaginaA4, true, false);
        benchmark::DoNotOptimize(std::as_const(*b).ScanLine(0));
    }
    estado.counters["PicoMiB"] = PicoMiB();
    const uint64_t soma = SomaPixels(*c.pagina.GeraBitmap(LarguraPaginaA4, AlturaPaginaA4, true, false));
    estado.SetLabel(QStringLiteral("%1, page checksum %2")
                        .arg(estado.range(0) ? "rounded" : "rectangular")
                        .arg(soma, 16, 16, QLatin1Char('0'))
                        .toStdString());
}

// The 200-page bench book (its two pictures on the disk), every page exported at A4 300 DPI (2480 x 3508
// pixels).
struct CenarioLivro {
    QTemporaryDir pasta;
    THQ hq;
    std::vector<TPagina*> paginas;
    TOpcoesImagem opcoes;

    CenarioLivro()
    {
        PreencheLivroGrande(hq, pasta.path());
        for (int i = 1; i <= hq.QuantidadePaginas(); ++i)
            paginas.push_back(hq.GetPagina(i));
        opcoes.EmPixels = true;
        opcoes.Tamanho.Largura = LarguraPaginaA4;
        opcoes.Tamanho.Altura = AlturaPaginaA4;
        opcoes.Formato = exJPEG;
    }
    QString Saida(const char* nome) const
    {
        const QString s = pasta.filePath(QLatin1String(nome));
        QDir().mkpath(s);
        return s;
    }
};

CenarioLivro& Livro()
{
    static CenarioLivro livro;
    return livro;
}

// The book exported to JPEG; the argument is the number of worker threads (0: as the export chooses).
// Run one argument alone for its own peak.
void BM_ExportaLivroJPEG(benchmark::State& estado)
{
    CenarioLivro& c = Livro();
    TOpcoesImagem opcoes = c.opcoes;
    opcoes.Trabalhadores = int(estado.range(0));
    const QString saida = c.Saida("jpeg");
    for (auto _ : estado) {
        ListaOcorrencias().clear();
        const TResultadoExportacao r = ExportaImagens(c.paginas, c.hq.GetNome(), opcoes, saida, nullptr);
        if (!r.Sucesso || !ListaOcorrencias().isEmpty())
            estado.SkipWithError("the book could not be exported, or a picture was missing");
    }
    estado.counters["Trabalhadores"] = TFilaRenderizacao(std::vector<const TPagina*>(c.paginas.begin(), c.paginas.end()), opcoes, opcoes.Trabalhadores).Trabalhadores();
    estado.counters["PicoMiB"] = PicoMiB();
}

// The book exported to HTML with its pictures: the goal is under a second more than the JPEG export
// with the same number of workers.
void BM_ExportaLivroHTML(benchmark::State& estado)
{
    CenarioLivro& c = Livro();
    TOpcoesImagem opcoes = c.opcoes;
    opcoes.Trabalhadores = int(estado.range(0));
    TRegHqHTML cfg;
    InicializaRegHqHTML(cfg);
    const QString saida = c.Saida("html");
    for (auto _ : estado) {
        LimpaOcorrencias();
        const TResultadoExportacao r = ExportaHTML(c.hq, c.paginas, opcoes, cfg, saida, nullptr);
        if (!r.Sucesso)
            estado.SkipWithError("the book could not be exported");
        else if (!ConfereOcorrencias(estado))
            break;
    }
    estado.counters["PicoMiB"] = PicoMiB();
}

// The floor of the book's export: every picture its pages show decoded (one decoding per picture
// component, as each page renders its own) and every page encoded as JPEG, on one thread. Divided by the
// core count (the counter Nucleos) it bounds the parallel export: the goal is within 1.5 times that.
void BM_PisoLivroDecodificaCodifica(benchmark::State& estado)
{
    CenarioLivro& c = Livro();
    // The floor decodes the book's own picture: a book that misses it has no floor.
    if (!ConferePagina(estado, *c.hq.GetPagina(1)))
        return;
    int figuras = 0;
    for (int i = 0; i < c.hq.GetPagina(1)->QuantidadeFilhos(); ++i)
        if (c.hq.GetPagina(1)->GetFilho(i)->NomeClasse() == QLatin1String("TQuadrinho")
            || c.hq.GetPagina(1)->GetFilho(i)->NomeClasse() == QLatin1String("TImagem"))
            ++figuras;
    const QString cena = QDir(PastaImagensLivroGrande(c.pasta.path())).filePath(QStringLiteral("cena.jpg"));
    TBitmap pagina(LarguraPaginaA4, AlturaPaginaA4);
    pagina.Canvas().Brush.Color = clWhite;
    pagina.Canvas().FillRect(TRect(0, 0, LarguraPaginaA4, AlturaPaginaA4));
    for (int i = 0; i < figuras; ++i) // a page with pictures on it, so the encoder has work like a page's
        pagina.Canvas().StretchDraw(TRect((i % 6) * 400, (i / 6) * 1500, (i % 6) * 400 + 380, (i / 6) * 1500 + 1400),
            *BitmapDeJPEG(LeJpeg(cena)));
    for (auto _ : estado) {
        for (int p = 0; p < int(c.paginas.size()); ++p) {
            for (int i = 0; i < figuras; ++i) {
                QImage imagem = LeJpeg(cena);
                benchmark::DoNotOptimize(imagem.constBits());
            }
            QByteArray bytes = CodificaJpeg(pagina.Imagem());
            benchmark::DoNotOptimize(bytes.data());
        }
    }
    estado.counters["Nucleos"] = double(NucleosDisponiveis());
    estado.counters["FigurasPorPagina"] = figuras;
}

// What the HTML export adds to the pictures: the text of 200 built-in pages with navigation and index,
// encoded and written.
void BM_TextoPaginasHTML(benchmark::State& estado)
{
    QTemporaryDir pasta;
    TPagina pagina;
    pagina.SetNome(QStringLiteral("Página"));
    TRegHqHTML cfg;
    InicializaRegHqHTML(cfg);
    TContextoPaginaHTML ctx;
    ctx.NomeLivro = QStringLiteral("Aventuras de Zé");
    ctx.Pagina = &pagina;
    ctx.Largura = LarguraPaginaA4;
    ctx.Altura = AlturaPaginaA4;
    for (int i = 0; i < 200; ++i)
        ctx.ArquivosHTML.push_back(QStringLiteral("pagina_%1.html").arg(i + 1));
    for (auto _ : estado) {
        for (int i = 0; i < 200; ++i) {
            ctx.Indice = i;
            ctx.Imagem = QStringLiteral("pagina_%1.jpg").arg(i + 1);
            if (!GravaLinhas(pasta.filePath(ctx.ArquivosHTML[size_t(i)]), LinhasPaginaSimples(cfg, ctx)))
                estado.SkipWithError("a page could not be written");
        }
    }
}

} // namespace

BENCHMARK(BM_ExportaPaginaJPEG)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportaPaginaMolduras)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderizaPaginaMolduras)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextoPaginasHTML)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportaLivroJPEG)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportaLivroHTML)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PisoLivroDecodificaCodifica)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return ExecutaBenchmarks(argc, argv);
}
