// A template page built from one long line full of tags, at growing lengths: the tags replaced
// (SubstituiTexto), and the whole page of the export (the eleven tags, then the bytes in Windows-1252).
// The time per character must stay flat as the line grows (Google Benchmark's fitted complexity: O(N));
// replacing in place grew with the square of the line (a 2 MB line took 46 s a page).
#include "SuporteBench.h"
#include "model/comum/Caminhos.h"
#include "model/livro/TRegHqHTML.h"
#include "output/html/CodificacaoHTML.h"
#include "output/html/PaginaHTML.h"
#include <QStringList>

namespace {

// A line of `tamanho` characters: text with a tag every few dozen characters, half of them in lower case.
QString LinhaComTags(qsizetype tamanho)
{
    QString linha;
    linha.reserve(tamanho + 64);
    for (int i = 0; linha.size() < tamanho; ++i)
        linha += (i % 2 ? QStringLiteral("texto do leiaute <TITULO> e <pagina> ") : QStringLiteral("mais <Autor> aqui; "));
    linha.truncate(tamanho);
    return linha;
}

void BM_SubstituiTexto(benchmark::State& estado)
{
    const QStringList modelo {LinhaComTags(estado.range(0))};
    for (auto _ : estado) {
        QStringList linhas = modelo;
        SubstituiTexto(linhas, QStringLiteral("<TITULO>"), QStringLiteral("Saga da Ação"));
        benchmark::DoNotOptimize(linhas);
    }
    estado.SetComplexityN(estado.range(0));
    estado.SetBytesProcessed(int64_t(estado.iterations()) * estado.range(0) * 2);
}
BENCHMARK(BM_SubstituiTexto)->RangeMultiplier(4)->Range(1 << 14, 1 << 22)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_PaginaDoModelo(benchmark::State& estado)
{
    const QStringList modelo {QStringLiteral("<html><body>"), LinhaComTags(estado.range(0)), QStringLiteral("</body></html>")};
    TRegHqHTML cfg;
    InicializaRegHqHTML(cfg);
    TContextoPaginaHTML ctx;
    ctx.NomeLivro = QStringLiteral("Saga da Ação");
    ctx.Autor = QStringLiteral("Zé");
    ctx.TotalPaginas = 3;
    ctx.ArquivosHTML = {QStringLiteral("capa.html"), QStringLiteral("meio.html"), QStringLiteral("fim.html")};
    ctx.Indice = 1;
    ctx.Imagem = QStringLiteral("meio.jpg");
    for (auto _ : estado) {
        const std::optional<QStringList> linhas = LinhasPaginaPersonalizada(modelo, cfg, ctx, [] { return true; });
        benchmark::DoNotOptimize(CodificaLinhasHTML(*linhas, TCodificacaoHTML::Windows1252));
    }
    estado.SetComplexityN(estado.range(0));
}
BENCHMARK(BM_PaginaDoModelo)->RangeMultiplier(4)->Range(1 << 14, 1 << 22)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace

int main(int argc, char** argv)
{
    return ExecutaBenchmarks(argc, argv);
}
