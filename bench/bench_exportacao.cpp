// Exporting a whole A4 page at 300 DPI (2480 x 3508) as a JPEG file: 6 panels with JPEG pictures and 6
// balloons, the page rendered at its own size and written. The exports render every page of a book, so
// both the time and the peak memory of the process count; run this program alone for the peak figure
// (PicoMiB, the process's largest resident size so far).
#include "bench/PaginaA4.h"
#include "bench/SuporteBench.h"
#include "model/comum/ImagensArquivo.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TQuadrinho.h"
#include "output/exportacao/ExportacaoImagens.h"
#include "output/html/ExportacaoHTML.h"
#include "output/html/PaginaHTML.h"
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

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
    TOpcoesImagem opcoes;
    opcoes.Padrao = QStringLiteral("ancora");
    for (auto _ : estado) {
        const TResultadoExportacao r = ExportaImagens({&c.pagina}, QStringLiteral("Livro"), opcoes, c.pasta.path(), nullptr);
        if (!r.Sucesso)
            estado.SkipWithError("the page could not be exported");
    }
    estado.counters["PicoMiB"] = PicoMiB();
    estado.SetLabel(estado.range(0) ? "rounded panels" : "rectangular panels");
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
BENCHMARK(BM_TextoPaginasHTML)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return ExecutaBenchmarks(argc, argv);
}
