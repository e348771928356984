// Rendering an A4 page at 300 DPI (2480 x 3508) holding 12 panels with JPEG pictures: cold (every picture
// decoded and every panel rendered again), warm (the panels' and the page's cached renderings reused,
// also right after a panel moved), and an empty page. Two floors measured in the same run bound them:
// decoding the 12 files and nothing else (cold), and copying the page's and the 12 panels' pixels with
// memcpy (warm). A checksum of the page's pixels shows that faster rendering left every pixel as it was.
// Each figure first renders the page afresh and fails when a picture is not on the disk.
#include "bench/PaginaA4.h"
#include "bench/SuporteBench.h"
#include "model/comum/ImagensArquivo.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TQuadrinho.h"
#include "platform/Canvas.h"
#include "platform/Jpeg.h"
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr int Colunas = 3;
constexpr int Linhas = 4;

struct Cenario {
    QTemporaryDir pasta;
    TPagina pagina;
    QStringList arquivos;

    Cenario()
    {
        arquivos = MontaPaginaA4(pagina, pasta.path() + "/", Colunas, Linhas, 1200, 900, 3);
    }
};

Cenario& Pagina()
{
    static Cenario cenario;
    return cenario;
}

void BM_PaginaFria(benchmark::State& estado)
{
    TPagina& p = Pagina().pagina;
    if (!ConferePagina(estado, p))
        return;
    for (auto _ : estado) {
        p.Invalida();
        std::unique_ptr<TBitmap> b = p.ObtemBitmap(true, false);
        benchmark::DoNotOptimize(std::as_const(*b).ScanLine(0));
    }
}

void BM_PaginaQuente(benchmark::State& estado)
{
    TPagina& p = Pagina().pagina;
    if (!ConferePagina(estado, p))
        return;
    p.ObtemBitmap(true, false); // caches filled
    for (auto _ : estado) {
        std::unique_ptr<TBitmap> b = p.ObtemBitmap(true, false);
        benchmark::DoNotOptimize(std::as_const(*b).ScanLine(0));
    }
}

// What the editor does on every drop: one panel moved by a pixel, the page composed again.
void BM_PaginaQuenteAposMover(benchmark::State& estado)
{
    TPagina& p = Pagina().pagina;
    if (!ConferePagina(estado, p))
        return;
    TComponentePagina* painel = p.GetFilho(4);
    const int x = painel->GetEsquerda();
    p.ObtemBitmap(true, false);
    int passo = 0;
    for (auto _ : estado) {
        painel->SetEsquerda(x + (++passo % 2));
        std::unique_ptr<TBitmap> b = p.ObtemBitmap(true, false);
        benchmark::DoNotOptimize(std::as_const(*b).ScanLine(0));
    }
    painel->SetEsquerda(x);
}

// A new empty A4 page at 300 DPI, rendered.
void BM_PaginaVazia(benchmark::State& estado)
{
    for (auto _ : estado) {
        TPagina p;
        p.SetLargura(LarguraPaginaA4);
        p.SetAltura(AlturaPaginaA4);
        std::unique_ptr<TBitmap> b = p.ObtemBitmap(true, false);
        benchmark::DoNotOptimize(std::as_const(*b).ScanLine(0));
    }
}

// Floor of the cold figure: the 12 picture files read and decoded, nothing else.
void BM_PisoDecodifica(benchmark::State& estado)
{
    if (!ConferePagina(estado, Pagina().pagina))
        return;
    const QStringList& arquivos = Pagina().arquivos;
    for (auto _ : estado) {
        for (const QString& a : arquivos) {
            QImage imagem = LeJpeg(a);
            benchmark::DoNotOptimize(imagem.constBits());
        }
    }
}

// Floor of the warm figure: the page's bitmap and the 12 panels' bitmaps copied with memcpy into buffers
// that already exist.
void BM_PisoCopia(benchmark::State& estado)
{
    TPagina& p = Pagina().pagina;
    if (!ConferePagina(estado, p))
        return;
    std::vector<std::unique_ptr<TBitmap>> origens;
    origens.push_back(p.ObtemBitmap(true, false));
    for (int i = 0; i < p.QuantidadeFilhos(); ++i)
        origens.push_back(p.GetFilho(i)->ObtemBitmap(true, false));
    std::vector<std::vector<char>> destinos;
    for (const auto& o : origens)
        destinos.emplace_back(size_t(o->Imagem().sizeInBytes()), 1);
    for (auto _ : estado) {
        for (size_t i = 0; i < origens.size(); ++i)
            std::memcpy(destinos[i].data(), origens[i]->Imagem().constBits(), destinos[i].size());
        benchmark::DoNotOptimize(destinos[0].data());
    }
}

// The checksum of the page rendered cold, warm and after a panel moved there and back: the label shows it.
void BM_SomaVerificacao(benchmark::State& estado)
{
    TPagina& p = Pagina().pagina;
    if (!ConferePagina(estado, p))
        return;
    for (auto _ : estado) {
        p.Invalida();
        const uint64_t fria = SomaPixels(*p.ObtemBitmap(true, false));
        const uint64_t quente = SomaPixels(*p.ObtemBitmap(true, false));
        TComponentePagina* painel = p.GetFilho(4);
        painel->SetEsquerda(painel->GetEsquerda() + 7);
        p.ObtemBitmap(true, false);
        painel->SetEsquerda(painel->GetEsquerda() - 7);
        const uint64_t movida = SomaPixels(*p.ObtemBitmap(true, false));
        if (fria != quente || fria != movida)
            estado.SkipWithError("the page's pixels differ between cold and warm renderings");
        estado.SetLabel(QStringLiteral("page checksum %1").arg(fria, 16, 16, QLatin1Char('0')).toStdString());
    }
}

// The floor: a copy of the page's bitmap with the 12 panel bitmaps drawn on it where they lie, with their
// key colour, but no clipping, no copies of the panels' caches and no tree walk.
void BM_DozeBitmapsSemRecorte(benchmark::State& estado)
{
    TPagina& p = Pagina().pagina;
    if (!ConferePagina(estado, p))
        return;
    std::unique_ptr<TBitmap> fundo = p.ObtemBitmap(false, false);
    std::vector<std::unique_ptr<TBitmap>> paineis;
    std::vector<TPoint> posicoes;
    const TRect c = p.GetAreaCliente();
    for (int i = 0; i < p.QuantidadeFilhos(); ++i) {
        TComponentePagina* f = p.GetFilho(i);
        paineis.push_back(f->ObtemBitmap(true, false));
        posicoes.push_back(TPoint(c.Left + f->GetEsquerda(), c.Top + f->GetTopo()));
    }
    for (auto _ : estado) {
        std::unique_ptr<TBitmap> b = fundo->Copia();
        TCanvas& canvas = b->Canvas();
        for (size_t i = 0; i < paineis.size(); ++i)
            canvas.Draw(posicoes[i].x(), posicoes[i].y(), *paineis[i]);
        benchmark::DoNotOptimize(std::as_const(*b).ScanLine(0));
    }
}

} // namespace

BENCHMARK(BM_PaginaFria)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaginaQuente)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaginaQuenteAposMover)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DozeBitmapsSemRecorte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaginaVazia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PisoDecodifica)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PisoCopia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SomaVerificacao)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return ExecutaBenchmarks(argc, argv);
}
