/*
 * Checks the viewer's logic without opening its window: the zoom steps, the page order after a
 * drop, the cache of rendered pages and the queue of thumbnails. Zoom texts and drops run from
 * tables of inputs and expected results, while the zoom's own state is followed through sequences
 * of calls. The cache tests get their renderer and their free memory from AmbienteCache, so which
 * page is evicted depends on known sizes and not on the machine. The queue tests add jobs by page
 * and key, then draw or remove them and look at what is left.
 */
#include "model/componentes/TPagina.h"
#include "model/componentes/TTexto.h"
#include "output/visualizador/ReordenaPaginas.h"
#include "output/visualizador/TFilaMiniaturas.h"
#include "output/visualizador/TListaPagina.h"
#include "output/visualizador/ZoomVisualizador.h"
#include <QStringList>
#include <gtest/gtest.h>
#include <map>

namespace {

// --- zoom ---

struct CasoValorZoom {
    const char* texto;
    int valor;
};

class ValorZoom : public ::testing::TestWithParam<CasoValorZoom> { };

TEST_P(ValorZoom, Le)
{
    EXPECT_EQ(TZoomVisualizador::ValorZoom(QString::fromUtf8(GetParam().texto)), GetParam().valor);
}

// Spaces are dropped wherever they stand, so "1 0 0" reads as 100. A text with no digits, a letter
// among them or a minus sign gives 0, and a number too long for an int is held at 1000000.
INSTANTIATE_TEST_SUITE_P(Casos, ValorZoom,
    ::testing::Values(CasoValorZoom {"120 %", 120}, CasoValorZoom {" 90%", 90}, CasoValorZoom {"10 %", 10},
        CasoValorZoom {"", 0}, CasoValorZoom {" % ", 0}, CasoValorZoom {"9a0 %", 0}, CasoValorZoom {"-50 %", 0},
        CasoValorZoom {"1 0 0", 100}, CasoValorZoom {"99999999999999999999 %", 1000000}));

TEST(ZoomVisualizador, AproximaDoInicioAteOFim)
{
    TZoomVisualizador z;
    // A new zoom shows 100 % but has no step chosen: Indice is -1 although 100 % is one of the
    // steps.
    EXPECT_EQ(z.Texto(), QStringLiteral("100 %"));
    EXPECT_EQ(z.Indice(), -1);
    QStringList vistos;
    // Aproxima returns false once it can't go further, which is what ends this loop; at 600 %
    // another call leaves the text as it was.
    while (z.Aproxima())
        vistos << z.Texto();
    EXPECT_EQ(vistos.join(u','), QStringLiteral("120 %,150 %,200 %,300 %,400 %,600 %"));
    EXPECT_FALSE(z.Aproxima());
    EXPECT_EQ(z.Texto(), QStringLiteral("600 %"));
    EXPECT_DOUBLE_EQ(z.Fator(), 6.0);
}

TEST(ZoomVisualizador, AfastaDoInicioAteOFim)
{
    TZoomVisualizador z;
    QStringList vistos;
    while (z.Afasta())
        vistos << z.Texto();
    EXPECT_EQ(vistos.join(u','), QStringLiteral("90 %,75 %,66 %,50 %,30 %,25 %,10 %"));
    EXPECT_DOUBLE_EQ(z.Fator(), 0.1);
}

TEST(ZoomVisualizador, TextoDigitado)
{
    TZoomVisualizador z;
    // A text that can't be read is refused and the zoom stays where it was.
    EXPECT_FALSE(z.DefineTexto(QStringLiteral("muito")));
    EXPECT_EQ(z.Texto(), QStringLiteral("100 %"));
    // 800 % is accepted but held to the last step, so the index is the last one too.
    EXPECT_TRUE(z.DefineTexto(QStringLiteral("800 %")));
    EXPECT_EQ(z.Texto(), QStringLiteral("600 %"));
    EXPECT_EQ(z.Indice(), TZoomVisualizador::QuantidadePassos - 1);
    // A value between two steps is kept as typed, and -1 tells that it matches no step.
    EXPECT_TRUE(z.DefineTexto(QStringLiteral("110 %")));
    EXPECT_EQ(z.Indice(), -1);
    EXPECT_TRUE(z.Aproxima()); // nearest is 100 or 120 (tie: the lower, 100), not above 110: next
    EXPECT_EQ(z.Texto(), QStringLiteral("120 %"));
    EXPECT_TRUE(z.DefineTexto(QStringLiteral("5 %")));
    EXPECT_TRUE(z.Afasta()); // nearest is 10 %, not below 5: one below is held to the first step
    EXPECT_EQ(z.Texto(), QStringLiteral("10 %"));
}

TEST(ZoomVisualizador, MaisProximoEmpataNoMenor)
{
    // 110 is 10 away from both 100 and 120, and the lower wins. Values outside the list go to its
    // nearest end.
    EXPECT_EQ(TZoomVisualizador::Passos()[size_t(TZoomVisualizador::IndiceZoomMaisProximo(110))], QStringLiteral("100 %"));
    EXPECT_EQ(TZoomVisualizador::Passos()[size_t(TZoomVisualizador::IndiceZoomMaisProximo(0))], QStringLiteral("10 %"));
    EXPECT_EQ(TZoomVisualizador::Passos()[size_t(TZoomVisualizador::IndiceZoomMaisProximo(5000))], QStringLiteral("600 %"));
}

// --- reordering ---

struct CasoOrdem {
    const char* nome;
    int quantidade;
    std::vector<int> selecionados; // 1-based items
    int alvo; // 1-based item dropped on
    std::vector<int> esperada; // 1-based pages in their new order
};

class Reordena : public ::testing::TestWithParam<CasoOrdem> { };

TEST_P(Reordena, Permutacao)
{
    const CasoOrdem& c = GetParam();
    // The table counts from 1 so that it reads like the strip, but OrdemAposSoltar counts from 0:
    // selection and target go down by one here, and the result goes up by one before it is
    // compared.
    std::vector<bool> sel(size_t(c.quantidade), false);
    for (int s : c.selecionados)
        sel[size_t(s - 1)] = true;
    // An index outside the list must change nothing: "ForaDaLista" passes 8 for four pages, and
    // "LivroVazio" passes -1 for none.
    std::vector<int> ordem = OrdemAposSoltar(c.quantidade, sel, c.alvo - 1);
    for (int& o : ordem)
        ++o;
    EXPECT_EQ(ordem, c.esperada);
}

// The first two rows are the examples the viewer's behaviour is pinned to: pages dropped on an earlier
// item keep their order, on a later one they end reversed. That is kept on purpose, not "fixed".
INSTANTIATE_TEST_SUITE_P(Casos, Reordena,
    ::testing::Values(CasoOrdem {"ParaTras", 6, {4, 5}, 2, {1, 4, 5, 2, 3, 6}},
        CasoOrdem {"ParaFrente", 6, {2, 4}, 5, {1, 3, 5, 4, 2, 6}},
        CasoOrdem {"SobreSelecionado", 4, {2, 3}, 3, {1, 2, 3, 4}},
        CasoOrdem {"ForaDaLista", 4, {2}, 9, {1, 2, 3, 4}}, CasoOrdem {"NadaSelecionado", 3, {}, 1, {1, 2, 3}},
        CasoOrdem {"UmaParaOInicio", 3, {3}, 1, {3, 1, 2}}, CasoOrdem {"UmaParaOFim", 3, {1}, 3, {2, 3, 1}},
        CasoOrdem {"LivroVazio", 0, {}, 0, {}}),
    [](const auto& info) { return std::string(info.param.nome); });

// --- page cache ---

// Pages rendered as images of a given size, counting renderings; free memory from a script.
struct AmbienteCache {
    // Held by pointer so that each page keeps its address, which is the key both in the counts
    // below and in the cache.
    std::vector<std::unique_ptr<TPagina>> Paginas;
    std::map<const TPagina*, int> Renderizacoes;
    uint64_t Livre = 1ull << 40;
    // At four bytes per pixel in Format_RGB32 one rendering takes 100 x 100 x 4 = 40000 bytes, the
    // unit of the byte counts expected below.
    QSize Tamanho {100, 100};

    AmbienteCache()
    {
        for (int i = 0; i < 5; ++i)
            Paginas.push_back(std::make_unique<TPagina>());
    }
    TListaPagina Cache(uint64_t teto = 1ull << 40)
    {
        // Both functions hold this object's address, so it must outlive the cache; each test
        // declares it first for that reason. Livre is read at each call, so a test can change it
        // after the cache is made.
        return TListaPagina(
            [this](TPagina& p) {
                ++Renderizacoes[&p];
                QImage i(Tamanho, QImage::Format_RGB32);
                i.fill(Qt::white);
                return i;
            },
            [this] { return Livre; }, teto);
    }
    TPagina& P(int n) { return *Paginas[size_t(n - 1)]; }
};

TEST(CachePaginas, SegundoPedidoNaoRenderizaENaoRejuvenesce)
{
    AmbienteCache a;
    TListaPagina cache = a.Cache();
    // The last request repeats page 1, which must come from the cache: its count stays 1 and its
    // place in the queue doesn't change.
    for (int n : {1, 2, 3, 1})
        EXPECT_FALSE(cache.ObtemImagem(a.P(n)).isNull());
    EXPECT_EQ(a.Renderizacoes[&a.P(1)], 1);
    EXPECT_EQ(cache.Quantidade(), 3);
    EXPECT_EQ(cache.Paginas().front(), &a.P(1)); // still the first to go
    cache.RemovePrimeiro();
    EXPECT_FALSE(cache.Existe(&a.P(1)));
    // Three renderings less the removed one: 2 x 40000 = 80000 bytes.
    EXPECT_EQ(cache.BytesUsados(), 2 * 100 * 100 * 4u);
}

TEST(CachePaginas, PoucaMemoriaLivreGuardaSoAMaisNova)
{
    AmbienteCache a;
    TListaPagina cache = a.Cache();
    cache.ObtemImagem(a.P(1));
    cache.ObtemImagem(a.P(2));
    // The next request finds no room, so the older pages go; the page just asked for is kept all
    // the same, since its image has to be returned.
    a.Livre = 1000; // less than one rendering
    cache.ObtemImagem(a.P(3));
    EXPECT_EQ(cache.Paginas(), std::vector<const TPagina*> {&a.P(3)});
    EXPECT_EQ(cache.BytesUsados(), TListaPagina::TamanhoBytes(cache.ObtemImagem(a.P(3))));
}

TEST(CachePaginas, TetoDespejaEmOrdemDeChegada)
{
    AmbienteCache a;
    // Room for two renderings under the ceiling, whatever the free memory says.
    TListaPagina cache = a.Cache(2 * 100 * 100 * 4);
    // The ceiling is 80000 bytes: page 3 pushes out page 1, and page 4 pushes out page 2.
    for (int n : {1, 2, 3, 4})
        cache.ObtemImagem(a.P(n));
    EXPECT_EQ(cache.Paginas(), (std::vector<const TPagina*> {&a.P(3), &a.P(4)}));
    EXPECT_LE(cache.BytesUsados(), cache.Teto());
}

TEST(CachePaginas, RemovePaginaExcluida)
{
    AmbienteCache a;
    TListaPagina cache = a.Cache();
    cache.ObtemImagem(a.P(1));
    cache.ObtemImagem(a.P(2));
    cache.RemoveItemDaPagina(&a.P(1));
    cache.RemoveItemDaPagina(&a.P(5)); // not cached: nothing
    EXPECT_EQ(cache.Paginas(), std::vector<const TPagina*> {&a.P(2)});
    // The byte count must go down with the removed page and stay put for the one that wasn't
    // cached.
    EXPECT_EQ(cache.BytesUsados(), 100 * 100 * 4u);
}

TEST(CachePaginas, TamanhoEm64Bits)
{
    // An A4 page at 600 % of 300 DPI would overflow a 32-bit size.
    EXPECT_EQ(TListaPagina::TamanhoBytes(QImage()), 0u);
    // 3 x 2 pixels of four bytes make 24.
    QImage pequena(3, 2, QImage::Format_RGB32);
    EXPECT_EQ(TListaPagina::TamanhoBytes(pequena), 24u);
    EXPECT_GT(TListaPagina::MemoriaFisicaTotal(), 0u);
    TListaPagina padrao;
    // The default ceiling is at most a quarter of the physical memory, or 64 MiB where that
    // quarter is smaller.
    EXPECT_LE(padrao.Teto(), std::max<uint64_t>(TListaPagina::MemoriaFisicaTotal() / 4, 64ull << 20));
}

TEST(CachePaginas, RenderizaAPaginaDeVerdade)
{
    TPagina pagina;
    pagina.SetLargura(120);
    pagina.SetAltura(170);
    // Made without functions, the cache uses its own renderer, which gives one pixel of image for
    // each pixel of the page.
    TListaPagina cache;
    const QImage& imagem = cache.ObtemImagem(pagina);
    EXPECT_EQ(imagem.size(), QSize(120, 170));
}

// --- thumbnail queue ---

TEST(FilaMiniaturas, OrdemDasPaginasERemocao)
{
    // Declared before the queue, so the queue is destroyed first and never outlives the pages its
    // jobs refer to.
    std::vector<std::unique_ptr<TPagina>> paginas;
    TFilaMiniaturas fila(80);
    for (int i = 0; i < 5; ++i) {
        paginas.push_back(std::make_unique<TPagina>());
        paginas.back()->SetLargura(100 + i);
        // The key is the caller's own number, here 10 to 14, and is what RemoveTarefa and the
        // drawing callback go by.
        fila.Adiciona(*paginas.back(), uint64_t(10 + i));
    }
    EXPECT_EQ(fila.Pendentes(), 5);
    // Page 2 is deleted before its thumbnail was drawn: its job goes with it.
    fila.RemoveTarefa(11);
    paginas.erase(paginas.begin() + 1); // its job is gone, so nothing reaches the freed page
    std::vector<uint64_t> desenhadas;
    // Each call draws one job, in order of arrival, and returns false when none is left. The
    // thumbnails are 80 x 80 whatever the page's width.
    while (fila.ProcessaProxima([&](uint64_t chave, const QImage& m) {
        desenhadas.push_back(chave);
        EXPECT_EQ(m.size(), QSize(80, 80));
    })) {
    }
    EXPECT_EQ(desenhadas, (std::vector<uint64_t> {10, 12, 13, 14}));
    EXPECT_EQ(fila.Pendentes(), 0);
    // With nothing queued the callback isn't called, so an empty one will do.
    EXPECT_FALSE(fila.ProcessaProxima({}));
}

TEST(FilaMiniaturas, PaginaExcluidaLevaSuasTarefas)
{
    TPagina a, b;
    TFilaMiniaturas fila;
    fila.Adiciona(a, 1);
    fila.Adiciona(b, 2);
    fila.Adiciona(a, 3);
    // Page a has two jobs, 1 and 3, and both must go; the job of page b stays.
    fila.RemoveTarefasDaPagina(&a);
    EXPECT_EQ(fila.Pendentes(), 1);
    EXPECT_TRUE(fila.Tem(2));
}

TEST(FilaMiniaturas, EncerraLargaTudo)
{
    TPagina p;
    TFilaMiniaturas fila;
    fila.Adiciona(p, 1);
    fila.Adiciona(p, 2);
    EXPECT_TRUE(fila.Tem(2));
    fila.Encerra();
    EXPECT_EQ(fila.Pendentes(), 0);
    EXPECT_FALSE(fila.Tem(2));
}

} // namespace
