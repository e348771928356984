#include "bench/SuporteBench.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TTexto.h"
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// An A4 page at 150 pixels per inch holding 30 balloons in a grid of 5 x 6, each with a tail and three
// lines of text, in a mix of shapes and tail kinds.
std::unique_ptr<TPagina> PaginaComBaloes()
{
    auto pagina = std::make_unique<TPagina>();
    pagina->SetLargura(1240);
    pagina->SetAltura(1754);
    pagina->SetMargemEsquerda(40);
    pagina->SetMargemSuperior(40);
    const int formatos[] = {fpRetangulo, fpElipse, fpRetanguloArredondado, fpGrito, fpAnuncio};
    const int setas[] = {tsTradicional, tsPensamento, tsDirecional, tsTradicionalBaseHorizontal, tsLinhaSimples};
    for (int i = 0; i < 30; ++i) {
        TBalao* b = pagina->AdicionaBalao();
        const int coluna = i % 5, linha = i / 5;
        b->SetEsquerda(coluna * 230);
        b->SetTopo(linha * 280);
        b->SetLargura(190);
        b->SetAltura(110);
        b->SetFormato(formatos[(i + linha) % 5]);
        b->SetEspessura(1 + i % 3);
        b->SetCorBorda(i % 2 ? clNavy : clBlack);
        b->SetCor(i % 3 ? clWhite : clCream);
        b->SetTexto({"Que dia lindo", "para um passeio", "no parque!"});
        b->SetAlinhamentoHorizontal(2);
        b->SetAlinhamentoVertical(2);
        b->SetUsaSeta(true);
        b->SetTipoSeta(setas[i % 5]);
        b->SetXInicioSeta(i % 2 ? 20 : -20);
        b->SetYInicioSeta(10);
        b->SetXFimSeta(i % 2 ? 60 : -70);
        b->SetYFimSeta(120);
        b->SetEspacamentoSeta(12);
    }
    return pagina;
}

// Every balloon rendered again: a page opened, zoomed or printed.
void BM_RenderizacaoCompleta(benchmark::State& estado)
{
    auto pagina = PaginaComBaloes();
    for (auto _ : estado) {
        pagina->Invalida();
        std::unique_ptr<TBitmap> bitmap = pagina->ObtemBitmap(true, false);
        benchmark::DoNotOptimize(bitmap.get());
    }
    estado.SetLabel("30 balloons, 1240 x 1754");
}
BENCHMARK(BM_RenderizacaoCompleta)->Unit(benchmark::kMillisecond);

// One balloon dragged: the caches stay, the page is composed again.
void BM_RenderizacaoAposMover(benchmark::State& estado)
{
    auto pagina = PaginaComBaloes();
    std::unique_ptr<TBitmap> primeira = pagina->ObtemBitmap(true, false);
    auto* balao = static_cast<TBalao*>(pagina->GetFilho(12));
    int passo = 0;
    for (auto _ : estado) {
        balao->SetEsquerda(balao->GetEsquerda() + (++passo % 2 ? 3 : -3));
        std::unique_ptr<TBitmap> bitmap = pagina->ObtemBitmap(true, false);
        benchmark::DoNotOptimize(bitmap.get());
    }
}
BENCHMARK(BM_RenderizacaoAposMover)->Unit(benchmark::kMillisecond);

// One balloon edited (its text changed): that balloon is rendered again, the others come from their
// caches.
void BM_RenderizacaoAposEditar(benchmark::State& estado)
{
    auto pagina = PaginaComBaloes();
    std::unique_ptr<TBitmap> primeira = pagina->ObtemBitmap(true, false);
    auto* balao = static_cast<TBalao*>(pagina->GetFilho(12));
    int passo = 0;
    for (auto _ : estado) {
        balao->SetTexto({QStringLiteral("Texto %1").arg(++passo)});
        std::unique_ptr<TBitmap> bitmap = pagina->ObtemBitmap(true, false);
        benchmark::DoNotOptimize(bitmap.get());
    }
}
BENCHMARK(BM_RenderizacaoAposEditar)->Unit(benchmark::kMillisecond);

// The balloons' page rendered for an export at half and at twice its size: each balloon's text laid out
// in its scaled box.
void BM_RenderizacaoEscalada(benchmark::State& estado)
{
    auto pagina = PaginaComBaloes();
    const long double fator = estado.range(0) / 100.0L;
    for (auto _ : estado) {
        std::unique_ptr<TBitmap> bitmap = pagina->GeraBitmapEscala(true, false, fator, fator);
        benchmark::DoNotOptimize(bitmap.get());
    }
    estado.SetLabel(QStringLiteral("%1 %").arg(estado.range(0)).toStdString());
}
BENCHMARK(BM_RenderizacaoEscalada)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

// An A4 page with 24 free texts of a paragraph each, wrapped in boxes of 260 pixels. Texts are drawn
// straight on the page at every rendering: after a balloon is moved, for instance.
void BM_RenderizacaoComTextos(benchmark::State& estado)
{
    auto pagina = PaginaComBaloes();
    const QStringList paragrafo {QStringLiteral("Era uma vez, num reino muito distante, um rei que colecionava "
                                                "relógios de todos os tamanhos e cores."),
        QStringLiteral("Ninguém sabia por quê.")};
    for (int i = 0; i < 24; ++i) {
        TTexto* t = pagina->AdicionaTexto();
        t->SetEsquerda(20 + (i % 4) * 290);
        t->SetTopo(30 + (i / 4) * 280);
        t->SetLargura(260);
        t->SetAltura(120);
        t->SetTexto(paragrafo);
        t->SetAlinhamentoHorizontal(i % 3);
    }
    std::unique_ptr<TBitmap> primeira = pagina->ObtemBitmap(true, false);
    auto* balao = static_cast<TBalao*>(pagina->GetFilho(12));
    int passo = 0;
    for (auto _ : estado) {
        balao->SetEsquerda(balao->GetEsquerda() + (++passo % 2 ? 3 : -3));
        std::unique_ptr<TBitmap> bitmap = pagina->ObtemBitmap(true, false);
        benchmark::DoNotOptimize(bitmap.get());
    }
    estado.SetLabel("30 balloons, 24 texts");
}
BENCHMARK(BM_RenderizacaoComTextos)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return ExecutaBenchmarks(argc, argv);
}
