// Rendering an A4 page at 300 DPI (2480 x 3508) holding 12 panels with JPEG pictures: cold (every picture
// decoded and every panel rendered again), warm (the panels' and the page's cached renderings reused),
// and, as the floor for the warm figure, the same 12 panel bitmaps drawn on a copy of the page's bitmap
// without any clipping.
#include "bench/SuporteBench.h"
#include "model/comum/ImagensArquivo.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TQuadrinho.h"
#include "platform/Canvas.h"
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int LarguraPagina = 2480;
constexpr int AlturaPagina = 3508;
constexpr int Margem = 118; // 1 cm
constexpr int Colunas = 3;
constexpr int Linhas = 4;
constexpr int Espaco = 24;

// A picture with detail in it (gradients and stripes), so the JPEG decoder has real work.
std::unique_ptr<TBitmap> Figura(int largura, int altura, int semente)
{
    auto b = std::make_unique<TBitmap>(largura, altura);
    for (int y = 0; y < altura; ++y) {
        QRgb* linha = b->ScanLine(y);
        for (int x = 0; x < largura; ++x)
            linha[x] = qRgb((x * 255 / largura + semente * 20) & 0xFF, (y * 255 / altura) & 0xFF,
                ((x / 16 + y / 16 + semente) % 2) ? 200 : 40);
    }
    return b;
}

struct Cenario {
    QTemporaryDir pasta;
    TPagina pagina;

    Cenario()
    {
        const QString raiz = pasta.path() + "/";
        for (int i = 0; i < Colunas * Linhas; ++i)
            SalvaImagem(raiz + QStringLiteral("foto%1.jpg").arg(i), *Figura(1200, 900, i), exJPEG);
        pagina.SetPastaPadrao(raiz);
        pagina.SetLargura(LarguraPagina);
        pagina.SetAltura(AlturaPagina);
        pagina.SetMargemDireita(Margem);
        pagina.SetMargemEsquerda(Margem);
        pagina.SetMargemSuperior(Margem);
        pagina.SetMargemInferior(Margem);
        const int lu = pagina.LarguraUtil();
        const int au = pagina.AlturaUtil();
        const int w = (lu - Espaco * (Colunas - 1)) / Colunas;
        const int h = (au - Espaco * (Linhas - 1)) / Linhas;
        for (int i = 0; i < Colunas * Linhas; ++i) {
            TQuadrinho* q = pagina.AdicionaQuadrinho();
            q->SetEsquerda((i % Colunas) * (w + Espaco));
            q->SetTopo((i / Colunas) * (h + Espaco));
            q->SetLargura(w);
            q->SetAltura(h);
            q->SetEspessuraBorda(3);
            q->SetImagem(QStringLiteral("foto%1.jpg").arg(i));
        }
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
    for (auto _ : estado) {
        p.Invalida();
        std::unique_ptr<TBitmap> b = p.ObtemBitmap(true, false);
        benchmark::DoNotOptimize(b->ScanLine(0));
    }
}

void BM_PaginaQuente(benchmark::State& estado)
{
    TPagina& p = Pagina().pagina;
    p.ObtemBitmap(true, false); // caches filled
    for (auto _ : estado) {
        std::unique_ptr<TBitmap> b = p.ObtemBitmap(true, false);
        benchmark::DoNotOptimize(b->ScanLine(0));
    }
}

// The floor: a copy of the page's bitmap with the 12 panel bitmaps drawn on it where they lie, with their
// key colour, but no clipping, no copies of the panels' caches and no tree walk.
void BM_DozeBitmapsSemRecorte(benchmark::State& estado)
{
    TPagina& p = Pagina().pagina;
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
        benchmark::DoNotOptimize(b->ScanLine(0));
    }
}

} // namespace

BENCHMARK(BM_PaginaFria)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaginaQuente)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DozeBitmapsSemRecorte)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return ExecutaBenchmarks(argc, argv);
}
