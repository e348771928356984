/*
 * Drives the page viewer window against a real controller and book, with faked surroundings. The
 * base fixture builds a book, opens a viewer on it and records both the messages shown and the
 * pages handed to the outputs, so tests act on the window and then compare book, strip, cache and
 * pending thumbnails. Derived fixtures add tables of cases, or wire the viewer to output entries
 * and work it with real mouse clicks. Viewer and controller share the book's current page, so many
 * tests check both sides after one action.
 */
#include "kit/imagens/TListImageBox.h"
#include "model/comum/Dialogos.h"
#include "editor/janela/TJanelasSaida.h"
#include "editor/leiautes/TDadosRedimensiona.h"
#include "output/visualizador/InstalaVisualizador.h"
#include "output/visualizador/TfrmVisualizarHQ.h"
#include "tests/editor/controlador/FalsosControlador.h"
#include <QAction>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include "platform/ExcecoesPlataforma.h"
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A viewer on a book held by a controller with fakes; confirmations answered from a script.
class Visualizador : public ::testing::Test {
protected:
    // The dialog hook is global, so the old set is saved here and put back in TearDown. The script
    // reads resposta at the moment of each question, which lets a test change its answer after the
    // viewer is open.
    void SetUp() override
    {
        antigos = GanchosDialogo();
        GanchosDialogo().MostraDialogoBotoes
            = [this](const QString&, const QString& texto, TMsgDlgType, TMsgDlgButtons, const QStringList&) {
                  perguntas << texto;
                  return resposta;
              };
    }
    void TearDown() override
    {
        // The window goes first, while the scripted hook and the controller still exist; a
        // question asked during its destruction would otherwise reach the restored dialogs.
        janela.reset();
        GanchosDialogo() = antigos;
    }
    // Builds the book before the viewer, because Prepara reads it. Entrega is also set before
    // Prepara, so no hand-over can be missed. The returned reference is valid until janela is
    // reset or replaced.
    TfrmVisualizarHQ& Abre(int paginas)
    {
        THQ& hq = a.NovoLivro(std::max(paginas, 1), QStringLiteral("Saga"));
        if (paginas == 0) {
            // A new book always gets a first page; this one has lost it.
            a.Controlador.LiberaPagina(hq.GetPagina(1));
            // Removal comes after the controller's release: once the page is out of the book,
            // GetPagina(1) could no longer name it.
            hq.RemovePagina(hq.GetPagina(1));
        }
        hq.PrimeiraPagina();
        for (int i = 1; i <= hq.QuantidadePaginas(); ++i) {
            // Each page gets its own width, 101 for page 1, 102 for page 2 and so on, so a
            // displayed size tells which page was rendered.
            hq.GetPagina(i)->SetLargura(100 + i);
            hq.GetPagina(i)->SetAltura(141);
            originais.push_back(hq.GetPagina(i));
        }
        janela = std::make_unique<TfrmVisualizarHQ>(a.Controlador);
        janela->Entrega = [this](TSaidaVisualizador s, const QList<int>& p, int e) { entregas.push_back({s, p, e}); };
        janela->Prepara(hq);
        return *janela;
    }
    THQ& Livro() { return *a.Controlador.HQ(); }
    TListImageBox& Faixa() { return *janela->ListaPrevias; }
    // Takes page numbers counted from 1, while the strip's rows count from 0: page 4 is row 3. Any
    // earlier selection is dropped first.
    void Seleciona(std::initializer_list<int> itens1)
    {
        Faixa().clearSelection();
        for (int i : itens1)
            Faixa().item(i - 1)->setSelected(true);
    }
    // The book's pages as their original numbers.
    std::vector<int> Ordem()
    {
        std::vector<int> o;
        // A page's original number is its position in originais plus one. A page that is not among
        // them gives one more than the original count, 4 in a book opened with three, so a new
        // page cannot pass for an old one.
        for (int i = 1; i <= Livro().QuantidadePaginas(); ++i)
            o.push_back(int(std::find(originais.begin(), originais.end(), Livro().GetPagina(i)) - originais.begin()) + 1);
        return o;
    }
    QStringList Legendas()
    {
        QStringList l;
        for (int i = 0; i < Faixa().count(); ++i)
            l << Faixa().item(i)->text();
        return l;
    }

    // One call of Entrega. The calls are kept in the order they came, so an index into entregas
    // matches the order in which actions were triggered.
    struct TEntrega {
        TSaidaVisualizador Saida;
        QList<int> Paginas;
        int Escolha;
    };
    // Declared before janela and so destroyed after it: the viewer works on this controller and
    // its book.
    TAmbienteControlador a;
    std::unique_ptr<TfrmVisualizarHQ> janela;
    // Raw pointers recorded when the book was built. After a deletion some of them no longer point
    // to a live page, so they may only be compared, never followed.
    std::vector<TPagina*> originais;
    std::vector<TEntrega> entregas;
    TGanchosDialogo antigos;
    QStringList perguntas;
    int resposta = mrYes;
};

TEST_F(Visualizador, LivroVazio)
{
    // With no page the title carries no page suffix and the position reads "--".
    TfrmVisualizarHQ& v = Abre(0);
    EXPECT_EQ(v.GetTitulo(), QStringLiteral("Visualizando Saga"));
    EXPECT_EQ(v.TextoPagina(), QStringLiteral("--"));
    EXPECT_EQ(v.PaginaMostrada(), nullptr);
    EXPECT_EQ(v.Tarefas().Pendentes(), 0);
    v.ProximaPagina();
    v.MaisZoom();
    v.RemovePaginas();
    // An empty list means the removal gave up before asking: there was nothing to confirm.
    EXPECT_TRUE(perguntas.isEmpty());
}

TEST_F(Visualizador, MiniaturasEmSegundoPlanoNaOrdem)
{
    // The strip gets its three items at once, but each picture is left as a pending task.
    // DesenhaProximaMiniatura draws one per call and returns false when none is left, so the test
    // drains the queue itself without an event loop.
    TfrmVisualizarHQ& v = Abre(3);
    EXPECT_EQ(Faixa().count(), 3);
    EXPECT_EQ(v.Tarefas().Pendentes(), 3);
    EXPECT_EQ(v.TextoPagina(), QStringLiteral("1 de 3"));
    EXPECT_EQ(v.GetTitulo(), QStringLiteral("Visualizando Saga - Página 1"));
    int desenhadas = 0;
    while (v.DesenhaProximaMiniatura())
        ++desenhadas;
    EXPECT_EQ(desenhadas, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Faixa().Miniatura(i).isNull());
    // Switching the strip off and on does not fill it again.
    v.acExibirPrevias->setChecked(false);
    v.acExibirPrevias->setChecked(true);
    EXPECT_EQ(v.Tarefas().Pendentes(), 0);
    EXPECT_EQ(Faixa().count(), 3);
}

TEST_F(Visualizador, NavegaEZoomDesenhaEmEscala)
{
    TfrmVisualizarHQ& v = Abre(3);
    EXPECT_EQ(v.TamanhoExibido(), QSize(101, 141));
    v.ProximaPagina();
    EXPECT_EQ(v.TextoPagina(), QStringLiteral("2 de 3"));
    // Leafing in the viewer moves the book's own current page, not a private position.
    EXPECT_EQ(Livro().GetNumeroPaginaAtual(), 2);
    v.MaisZoom();
    EXPECT_EQ(v.TextoZoom(), QStringLiteral("120 %"));
    EXPECT_EQ(v.TamanhoExibido(), QSize(122, 169)); // 102 x 1.2 = 122.4, 141 x 1.2 = 169.2
    v.UltimaPagina();
    v.ProximaPagina(); // beyond the last: nothing
    EXPECT_EQ(v.TextoPagina(), QStringLiteral("3 de 3"));
    // A page shown twice is rendered once.
    v.PrimeiraPagina();
    v.UltimaPagina();
    // Pages 1, 2 and 3 were each shown at least once. Neither the return to pages 1 and 3 nor the
    // 120 % zoom of page 2 adds an entry.
    EXPECT_EQ(v.Cache().Quantidade(), 3);
}

TEST_F(Visualizador, ExcluiSelecionadasDoLivroFaixaCacheETarefas)
{
    TfrmVisualizarHQ& v = Abre(5);
    v.ProximaPagina(); // page 2 cached
    v.ProximaPagina();
    v.ProximaPagina(); // page 4 cached, current
    Seleciona({2, 4});
    v.RemovePaginas();
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0], QStringLiteral("Confirma excluir as páginas selecionadas?"));
    EXPECT_EQ(Ordem(), (std::vector<int> {1, 3, 5}));
    EXPECT_EQ(Faixa().count(), 3);
    // Captions follow the position, not the original page: the old page 5 is now "Página 3".
    EXPECT_EQ(Legendas(), (QStringList {QStringLiteral("Página 1"), QStringLiteral("Página 2"), QStringLiteral("Página 3")}));
    // Five thumbnails were waiting and none had been drawn; the tasks of the two deleted pages
    // must go with them, which leaves three.
    EXPECT_EQ(v.Tarefas().Pendentes(), 3);
    for (const TPagina* p : v.Cache().Paginas())
        EXPECT_TRUE(p != originais[1] && p != originais[3]) << "a deleted page stays in the cache";
    // The current page, 4, was one of those deleted, so the book must have chosen another and the
    // viewer must be showing that one.
    ASSERT_NE(Livro().GetPaginaAtual(), nullptr);
    EXPECT_EQ(v.PaginaMostrada(), Livro().GetPaginaAtual());
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(Livro().GetPagina(i)->GetNumero(), i);
    // Running the queue dry would bring out any task still tied to a deleted page.
    while (v.DesenhaProximaMiniatura()) {
    }
    // The editor's view must not be left holding a deleted page either.
    EXPECT_EQ(a.Vista.Pagina == originais[1] || a.Vista.Pagina == originais[3], false);
}

TEST_F(Visualizador, PaginaExcluidaLargaSelecaoEDesfazerDoEditor)
{
    TfrmVisualizarHQ& v = Abre(3);
    // The editor shows page 2 with its text selected and an edit of it in the undo slot.
    Livro().SetPaginaAtual(2);
    a.Controlador.MostraPaginaAtual();
    TComponentePagina* texto = Livro().GetPagina(2)->GetFilho(0);
    // The selection and the confirmed operation both refer to a component inside page 2, so
    // deleting the page has to clear references held in two places.
    a.Vista.SelecionaComponente(texto);
    a.Controlador.RegistraOperacao(texto, toAlteracao);
    a.Controlador.ConfirmaOperacao();
    // The viewer shares the book's current page: page 2.
    v.acExibirPrevias->setChecked(false);
    // With the strip hidden the removal falls on the current page, which was set to 2 above.
    v.RemovePaginas();
    EXPECT_EQ(Ordem(), (std::vector<int> {1, 3}));
    EXPECT_EQ(a.Vista.ComponenteSelecionado(), nullptr);
    EXPECT_NE(a.Vista.Pagina, originais[1]);
    // What the controller does when the viewer closes: a valid page shown.
    a.Controlador.MostraPaginaAtual();
    EXPECT_EQ(a.Vista.Pagina, Livro().GetPaginaAtual());
    // Undo never reaches into the freed page; at most it brings the whole page back.
    a.Controlador.Desfaz();
    for (int i = 1; i <= Livro().QuantidadePaginas(); ++i)
        EXPECT_NE(Livro().GetPagina(i), nullptr);
}

TEST_F(Visualizador, ExcluiComFaixaEscondidaSoAAtual)
{
    TfrmVisualizarHQ& v = Abre(3);
    // Pages 1 and 3 are selected before the strip is hidden. That selection must not count
    // afterwards: only page 2, reached by leafing, is deleted, and the question speaks of the
    // current page.
    Seleciona({1, 3});
    v.acExibirPrevias->setChecked(false);
    v.ProximaPagina();
    v.RemovePaginas();
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0], QStringLiteral("Confirma excluir a página atual?"));
    EXPECT_EQ(Ordem(), (std::vector<int> {1, 3}));
}

TEST_F(Visualizador, ExclusaoRecusadaNaoMudaNada)
{
    TfrmVisualizarHQ& v = Abre(3);
    // Setting this after Abre is enough, since the hook reads it when the question comes.
    resposta = mrNo;
    Seleciona({2});
    v.RemovePaginas();
    EXPECT_EQ(Ordem(), (std::vector<int> {1, 2, 3}));
    EXPECT_EQ(Faixa().count(), 3);
}

// What is handed to the exports and printing, by selection and strip.
struct CasoEntrega {
    const char* nome;
    // Page numbers in the order they are selected, which need not be page order.
    std::vector<int> selecionados;
    bool faixa;
    // The expected list is in page order and stays empty when no selection counts.
    QList<int> paginas;
    // 3 goes with a list of selected pages, 1 with an empty list.
    int escolha;
};

class EntregaVisualizador : public Visualizador, public ::testing::WithParamInterface<CasoEntrega> { };

TEST_P(EntregaVisualizador, EscolhaEPaginas)
{
    TfrmVisualizarHQ& v = Abre(4);
    Faixa().clearSelection();
    for (int i : GetParam().selecionados)
        Faixa().item(i - 1)->setSelected(true);
    // The strip is switched after selecting, so the hidden case carries a selection that has to be
    // ignored.
    v.acExibirPrevias->setChecked(GetParam().faixa);
    // This order fixes what entregas[0], [1] and [2] are below.
    for (QAction* acao : {v.acTransformarEmImagem, v.acTransformarEmHTML, v.acImprimir})
        acao->trigger();
    ASSERT_EQ(entregas.size(), 3u);
    EXPECT_EQ(entregas[0].Saida, TSaidaVisualizador::Imagem);
    EXPECT_EQ(entregas[1].Saida, TSaidaVisualizador::HTML);
    EXPECT_EQ(entregas[2].Saida, TSaidaVisualizador::Impressao);
    for (const auto& e : entregas) {
        EXPECT_EQ(e.Paginas, GetParam().paginas);
        EXPECT_EQ(e.Escolha, GetParam().escolha);
    }
}

// "Duas" selects 4 and then 2 and expects {2, 4}, so the order of picking must not leak into the
// output. The names become part of the test names, where GoogleTest allows no spaces and no
// duplicates.
INSTANTIATE_TEST_SUITE_P(Casos, EntregaVisualizador,
    ::testing::Values(CasoEntrega {"Uma", {3}, true, {3}, 3}, CasoEntrega {"Duas", {4, 2}, true, {2, 4}, 3},
        CasoEntrega {"Nenhuma", {}, true, {}, 1}, CasoEntrega {"FaixaEscondida", {2}, false, {}, 1}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Visualizador, SoltarReordenaLivroEFaixaEMantemAAtual)
{
    TfrmVisualizarHQ& v = Abre(6);
    v.UltimaPagina();
    v.PaginaAnterior(); // page 5 is current
    TPagina* atual = Livro().GetPaginaAtual();
    Seleciona({4, 5});
    // The argument is a row counted from 0. Row 1 holds page 2, so pages 4 and 5 land in front of
    // it: 1 2 3 4 5 6 becomes 1 4 5 2 3 6.
    v.SoltaSelecao(1);
    EXPECT_EQ(Ordem(), (std::vector<int> {1, 4, 5, 2, 3, 6}));
    EXPECT_EQ(Livro().GetPaginaAtual(), atual);
    // The current page stays the same object, old page 5, but its number becomes 3, so the
    // position text has to be refreshed as well.
    EXPECT_EQ(Livro().GetNumeroPaginaAtual(), 3);
    EXPECT_EQ(v.TextoPagina(), QStringLiteral("3 de 6"));
    EXPECT_EQ(Legendas().first(), QStringLiteral("Página 1"));
    EXPECT_EQ(Legendas().last(), QStringLiteral("Página 6"));
    // Every pending thumbnail still finds its own item.
    EXPECT_EQ(v.Tarefas().Pendentes(), 6);
    while (v.DesenhaProximaMiniatura()) {
    }
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Faixa().Miniatura(i).isNull(), false);
    // Dropping on a selected item changes nothing.
    v.SoltaSelecao(1);
    // Row 1 now holds page 4, one of the two pages just moved.
    EXPECT_EQ(Ordem(), (std::vector<int> {1, 4, 5, 2, 3, 6}));
}

TEST_F(Visualizador, FaixaEBarraGuardadasNoArquivoDeConfiguracao)
{
    {
        TfrmVisualizarHQ& v = Abre(2);
        v.acExibirPrevias->setChecked(false);
        v.acExibirBarraAtalhos->setChecked(false);
        // The state must be stored by the time done returns: the second viewer is created while
        // the first object still exists, so saving in the destructor would be too late.
        v.done(mrOk);
    }
    TfrmVisualizarHQ outro(a.Controlador);
    outro.Prepara(Livro());
    EXPECT_FALSE(outro.acExibirPrevias->isChecked());
    EXPECT_FALSE(outro.acExibirBarraAtalhos->isChecked());
    EXPECT_EQ(outro.Tarefas().Pendentes(), 0); // a hidden strip is not filled
}

TEST_F(Visualizador, TeclasRolamAPagina)
{
    TfrmVisualizarHQ& v = Abre(1);
    // Abre has already shown this page at height 141. The cached rendering is therefore stale and
    // is thrown out below, so that the next drawing uses 1400.
    Livro().GetPagina(1)->SetAltura(1400);
    v.PrimeiraPagina();
    v.Cache().RemoveItemDaPagina(Livro().GetPagina(1));
    v.resize(400, 300);
    v.show();
    // At 120 % the page is 1680 pixels high, far more than a window of 300 can show, which gives
    // the scroll bar its range.
    v.MaisZoom();
    QScrollBar* barra = v.pnCliente->verticalScrollBar();
    // The steps of 20 and 75 checked below are only exact if the range is longer than they are; a
    // shorter one would clamp them.
    ASSERT_GT(barra->maximum(), 100);
    QTest::keyClick(&v, Qt::Key_End);
    EXPECT_EQ(barra->value(), barra->maximum());
    QTest::keyClick(&v, Qt::Key_Up);
    EXPECT_EQ(barra->value(), barra->maximum() - 20);
    QTest::keyClick(&v, Qt::Key_Home);
    EXPECT_EQ(barra->value(), 0);
    QTest::keyClick(&v, Qt::Key_PageDown);
    EXPECT_EQ(barra->value(), 75);
}

// "&Recalcular": the dialog starts on the shown rendering's size in the page's unit; the answer changes
// only the viewer's picture of the page, never the page.
struct CasoRecalculo {
    const char* nome;
    int unidade;
    int dpi;
    bool confirma;
    long double largura, altura; // the size answered, in the unit
    long double larguraInicial, alturaInicial; // what the dialog is given
    QSize esperado; // the cached rendering afterwards
    bool erro; // the "no memory" message shown
};

class RecalculoVisualizador : public Visualizador, public ::testing::WithParamInterface<CasoRecalculo> { };

TEST_P(RecalculoVisualizador, TamanhoDaImagemNoCache)
{
    const CasoRecalculo& c = GetParam();
    TfrmVisualizarHQ& v = Abre(2);
    TPagina* p = Livro().GetPagina(1);
    p->SetDPI(c.dpi);
    p->SetUnidade(c.unidade);
    // Setting the DPI and unit may have marked the book or its pages as modified. Both levels are
    // cleared, so a flag found at the end can only come from the recalculation.
    Livro().SetModificado(false);
    for (int i = 1; i <= Livro().QuantidadePaginas(); ++i)
        Livro().GetPagina(i)->LimpaModificado();
    ASSERT_FALSE(Livro().GetModificado());
    std::vector<TDadosRedimensiona> recebidos;
    // Stands in for the size dialog. It copies what it was given before overwriting it, and it
    // writes the new size even when it then answers no, so the cancelled case proves that a
    // refused 10 x 10 is ignored.
    v.PerguntaTamanho = [&](TDadosRedimensiona& d, bool& suaviza) {
        recebidos.push_back(d);
        d.Largura = c.largura;
        d.Altura = c.altura;
        suaviza = true;
        return c.confirma;
    };
    v.acRecalcular->trigger();
    ASSERT_EQ(recebidos.size(), 1u);
    EXPECT_NEAR(double(recebidos[0].Largura), double(c.larguraInicial), 1e-6);
    EXPECT_NEAR(double(recebidos[0].Altura), double(c.alturaInicial), 1e-6);
    EXPECT_EQ(recebidos[0].Unidade, c.unidade);
    EXPECT_EQ(recebidos[0].DPI, c.dpi);
    EXPECT_EQ(v.Cache().ObtemImagem(*p).size(), c.esperado);
    EXPECT_EQ(v.TamanhoExibido(), c.esperado);
    // Only page 1 has been shown, so the cache must weigh exactly one image: the new rendering
    // replaces the old one and its bytes are not added on top.
    EXPECT_EQ(v.Cache().BytesUsados(), TListaPagina::TamanhoBytes(v.Cache().ObtemImagem(*p)));
    // The error message passes through the same hook as the confirmations, so it counts here as
    // one question.
    EXPECT_EQ(perguntas.size(), c.erro ? 1 : 0);
    // The page itself is untouched.
    EXPECT_EQ(p->GetLargura(), 101);
    EXPECT_EQ(p->GetAltura(), 141);
    EXPECT_FALSE(Livro().GetModificado());
}

// The starting size is pixels divided by DPI: 101 pixels at 50 DPI open as 2.02 inches, and an
// answer of 1 x 2 inches gives 50 x 100 pixels. In "GrandeDemais" each side still fits a 32-bit
// integer but the product, 4 x 10^18, does not.
INSTANTIATE_TEST_SUITE_P(Casos, RecalculoVisualizador,
    ::testing::Values(
        CasoRecalculo {"PixelsMaior", Pixels, 72, true, 202, 282, 101, 141, QSize(202, 282), false},
        CasoRecalculo {"PixelsMenor", Pixels, 72, true, 50, 70, 101, 141, QSize(50, 70), false},
        // 2.54 cm at 100 DPI is 100 pixels.
        CasoRecalculo {"Centimetros", Centimetros, 100, true, 2.54L, 5.08L, 101 * 2.54L / 100, 141 * 2.54L / 100,
            QSize(100, 200), false},
        CasoRecalculo {"Polegadas", Polegadas, 50, true, 1, 2, 101 / 50.0L, 141 / 50.0L, QSize(50, 100), false},
        CasoRecalculo {"Cancelado", Pixels, 72, false, 10, 10, 101, 141, QSize(101, 141), false},
        // More than any machine has: the message, and the picture shown so far stays.
        CasoRecalculo {"GrandeDemais", Pixels, 72, true, 2000000000.0L, 2000000000.0L, 101, 141, QSize(101, 141), true}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Visualizador, RecalcularValeAteAImagemSairDoCacheENaoMudaAsOutras)
{
    TfrmVisualizarHQ& v = Abre(3);
    v.PerguntaTamanho = [](TDadosRedimensiona& d, bool&) {
        d.Largura = 30;
        d.Altura = 40;
        return true;
    };
    v.acRecalcular->trigger();
    EXPECT_EQ(v.TamanhoExibido(), QSize(30, 40));
    // Leafing away and back shows the same rendering; zoom scales it.
    v.ProximaPagina();
    // Page 2 keeps its own size: the recalculation belongs to page 1's cache entry alone.
    EXPECT_EQ(v.TamanhoExibido(), QSize(102, 141));
    v.PaginaAnterior();
    EXPECT_EQ(v.TamanhoExibido(), QSize(30, 40));
    v.MaisZoom();
    // Zoom works on the recalculated picture: 30 x 1.2 = 36 and 40 x 1.2 = 48.
    EXPECT_EQ(v.TamanhoExibido(), QSize(36, 48));
    // Once the entry leaves the cache the page is rendered at its own size again.
    v.Cache().RemoveItemDaPagina(Livro().GetPagina(1));
    v.PrimeiraPagina();
    v.Cache().RemoveItemDaPagina(Livro().GetPagina(1));
    v.MenosZoom();
    // One step down undoes the one step up, so this is the page's own size at 100 %.
    EXPECT_EQ(v.TamanhoExibido(), QSize(101, 141));
}

TEST_F(Visualizador, RecalcularComFalhaNoDialogoMostraOErro)
{
    TfrmVisualizarHQ& v = Abre(1);
    // The return type is spelled out because a lambda that only throws would otherwise be deduced
    // as returning void.
    v.PerguntaTamanho = [](TDadosRedimensiona&, bool&) -> bool { throw Exception(QStringLiteral("sem janela")); };
    // Qt does not support exceptions passing through its signal delivery, so the viewer has to
    // catch them inside the action and turn them into a message.
    EXPECT_NO_THROW(v.acRecalcular->trigger());
    // A library's own error, whose words are not the program's, is told in the program's language.
    v.PerguntaTamanho = [](TDadosRedimensiona&, bool&) -> bool { throw std::runtime_error("no window"); };
    EXPECT_NO_THROW(v.acRecalcular->trigger());
    // The text of an Exception is shown as it is, while that of a std::runtime_error is replaced
    // by the general message.
    EXPECT_EQ(perguntas, (QStringList {QStringLiteral("sem janela"), QStringLiteral("Ocorreu um erro inesperado.")}));
    EXPECT_EQ(v.TamanhoExibido(), QSize(101, 141));
}

// A size past what a page can be rendered at is refused with the limit, never rendered at another size.
TEST_F(Visualizador, RecalcularAlemDoLimiteRecusaComOLimite)
{
    TfrmVisualizarHQ& v = Abre(1);
    struct TCaso {
        int unidade;
        int dpi;
        long double largura, altura;
    };
    // The cases reach different limits. 20000 x 20000 and 12000 x 12000 keep both sides under
    // 32,767 but make 400 and 144 million pixels. 100 cm at 300 DPI is about 11,811 pixels a side,
    // roughly 139 million in total. 40000 x 10 is small in total but too wide.
    for (const TCaso& c : {TCaso {Pixels, 72, 20000, 20000}, TCaso {Pixels, 72, 12000, 12000},
             TCaso {Centimetros, 300, 100, 100}, TCaso {Pixels, 72, 40000, 10}}) {
        // Cleared for each case, so the comparison below demands exactly one message from this
        // case.
        perguntas.clear();
        v.PerguntaTamanho = [&](TDadosRedimensiona& d, bool&) {
            // The answer brings its own unit and DPI, so the size has to be converted with these
            // and not with the page's.
            d.Unidade = c.unidade;
            d.DPI = c.dpi;
            d.Largura = c.largura;
            d.Altura = c.altura;
            return true;
        };
        v.acRecalcular->trigger();
        EXPECT_EQ(perguntas, QStringList {TextoPaginaGrandeDemais()});
        EXPECT_EQ(v.TamanhoExibido(), QSize(101, 141));
    }
    EXPECT_EQ(TextoPaginaGrandeDemais(),
        QStringLiteral("O tamanho máximo de uma página é de 32.767 pixels de largura ou de altura e de 120.000.000 pixels no total."));
}

TEST_F(Visualizador, MenuComGruposEItensNaOrdem)
{
    TfrmVisualizarHQ& v = Abre(2);
    QStringList itens;
    QMenu* sair = nullptr;
    // Flattens the menu bar into one list, with group titles in brackets and separators as "-", so
    // a single comparison covers texts, grouping and order.
    for (QAction* grupo : v.MenuVisualizarHQ->actions()) {
        itens << QStringLiteral("[") + grupo->text() + QStringLiteral("]");
        for (QAction* item : grupo->menu()->actions())
            itens << (item->isSeparator() ? QStringLiteral("-") : item->text());
        // Overwritten on each pass, so after the loop it holds the last group's menu, the one with
        // the exit item.
        sair = grupo->menu();
    }
    EXPECT_EQ(itens,
        (QStringList {"[&Exibir]", "&Barra de Atalhos", "&Prévia das Páginas", "[&Página]", "Pri&meira Página",
            "Página &Anterior", "&Próxima Página", "&Última Página", "-", "&Ir Para Página...", "-", "&Exclui Página",
            "[&Ferramentas]", "&Recalcular", "Transformar em &Imagem", "&Imprimir Página", "Transformar em &HTML",
            "[&Sair]", "Confirma &Sair"}));
    // The HTML export is reached from the menu only.
    v.acTransformarEmHTML->trigger();
    ASSERT_EQ(entregas.size(), 1u);
    EXPECT_EQ(entregas[0].Saida, TSaidaVisualizador::HTML);
    // Shown first, because a window that was never visible would pass the check below without
    // being closed.
    v.show();
    ASSERT_NE(sair, nullptr);
    sair->actions().first()->trigger();
    EXPECT_FALSE(v.isVisible());
}

TEST_F(Visualizador, RecalcularSemPaginaNaoPergunta)
{
    TfrmVisualizarHQ& v = Abre(0);
    int chamadas = 0;
    // Would answer yes if it were asked, so a count of 0 shows that the missing page stops the
    // action before the dialog.
    v.PerguntaTamanho = [&](TDadosRedimensiona&, bool&) { return ++chamadas > 0; };
    v.acRecalcular->trigger();
    EXPECT_EQ(chamadas, 0);
    EXPECT_TRUE(perguntas.isEmpty());
}

// The hand-over as the program wires it: the user picks thumbnails with the mouse and presses the bar's
// buttons; the page-list entries receive the pages, the page choice and the viewer as their owner.
class EntregaPelasJanelas : public Visualizador {
protected:
    struct TRecebido {
        QString Entrada;
        QWidget* Dono;
        std::vector<int> Paginas;
        int Escolha;
    };
    // Entries are looked up here when a button is pressed, as the test that empties one after
    // wiring shows. This object must therefore outlive the viewer; TearDown destroys the window
    // before the fixture's members go.
    TJanelasSaida saidas;
    std::vector<TRecebido> recebidos;
    int inteiras = 0;

    // Opens the viewer and wires it to recording entries, so hand-overs arrive in recebidos. The
    // window is sized and shown because mouse clicks need real geometry.
    TfrmVisualizarHQ& AbreLigado(int paginas)
    {
        TfrmVisualizarHQ& v = Abre(paginas);
        // Makes one recorder per entry. The name is kept as a bare pointer, which holds because
        // string literals live as long as the program.
        auto registra = [this](const char* nome) {
            return [this, nome](QWidget* dono, const std::vector<int>& p, int e) {
                recebidos.push_back({QString::fromLatin1(nome), dono, p, e});
            };
        };
        saidas.ImprimeSelecao = registra("impressao");
        saidas.TransformaSelecaoEmImagem = registra("imagem");
        saidas.TransformaSelecaoEmHTML = registra("html");
        // The whole-book entries must not be the ones reached.
        saidas.ImprimeHQ = saidas.TransformaEmImagem = saidas.TransformaEmHTML = [this] { ++inteiras; };
        LigaEntregaVisualizador(v, saidas);
        v.resize(900, 700);
        v.show();
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&v));
        return v;
    }
    void CliqueMiniatura(int item1, Qt::KeyboardModifiers m)
    {
        QListWidgetItem* item = Faixa().item(item1 - 1);
        // The item is scrolled into view before its rectangle is taken: the rectangle is in
        // viewport coordinates and would lie outside for a hidden item. The click goes to the
        // viewport, where item views receive their mouse events.
        Faixa().scrollToItem(item);
        QTest::mouseClick(Faixa().viewport(), Qt::LeftButton, m, Faixa().visualItemRect(item).center());
    }
    void Botao(QAction* acao)
    {
        // Gives null when the action has no button on the bar. The assertion then leaves only this
        // helper, and the calling test goes on.
        auto* botao = qobject_cast<QToolButton*>(janela->pnCabecalho->widgetForAction(acao));
        ASSERT_NE(botao, nullptr);
        QTest::mouseClick(botao, Qt::LeftButton);
    }
};

TEST_F(EntregaPelasJanelas, PaginasDoisEQuatroDeCinco)
{
    TfrmVisualizarHQ& v = AbreLigado(5);
    CliqueMiniatura(2, Qt::NoModifier);
    // The plain click selects page 2 alone; with Ctrl the second click adds page 4 instead of
    // replacing it.
    CliqueMiniatura(4, Qt::ControlModifier);
    Botao(v.acImprimir);
    Botao(v.acTransformarEmImagem);
    v.acTransformarEmHTML->trigger(); // a menu item only
    ASSERT_EQ(recebidos.size(), 3u);
    EXPECT_EQ(recebidos[0].Entrada, QStringLiteral("impressao"));
    EXPECT_EQ(recebidos[1].Entrada, QStringLiteral("imagem"));
    EXPECT_EQ(recebidos[2].Entrada, QStringLiteral("html"));
    for (const TRecebido& r : recebidos) {
        EXPECT_EQ(r.Paginas, (std::vector<int> {2, 4})) << r.Entrada.toStdString();
        EXPECT_EQ(r.Escolha, 3) << r.Entrada.toStdString();
        // The viewer itself must come as the owner, so that windows opened by the entries can
        // belong to it.
        EXPECT_EQ(r.Dono, &v) << r.Entrada.toStdString();
    }
    EXPECT_EQ(inteiras, 0);
}

TEST_F(EntregaPelasJanelas, SemSelecaoOuFaixaEscondidaAPaginaAtual)
{
    TfrmVisualizarHQ& v = AbreLigado(5);
    v.ProximaPagina();
    Botao(v.acImprimir); // nothing selected
    CliqueMiniatura(4, Qt::NoModifier);
    Botao(v.acExibirPrevias); // the strip hidden: its selection no longer counts
    Botao(v.acTransformarEmImagem);
    // The tool tips must change with the strip: page 4 is still selected underneath, yet the
    // actions now speak of the current page.
    EXPECT_EQ(v.acImprimir->toolTip(), QStringLiteral("Imprimir Página Atual"));
    EXPECT_EQ(v.acTransformarEmImagem->toolTip(), QStringLiteral("Converter Página Atual para Imagem em Arquivo"));
    EXPECT_EQ(v.acRemoverPaginas->toolTip(), QStringLiteral("Excluir Página Atual"));
    ASSERT_EQ(recebidos.size(), 2u);
    for (const TRecebido& r : recebidos) {
        EXPECT_TRUE(r.Paginas.empty());
        EXPECT_EQ(r.Escolha, 1);
    }
    // Clicking the thumbnail of page 4 only selected it; the current page is still 2, reached by
    // leafing.
    EXPECT_EQ(Livro().GetNumeroPaginaAtual(), 2);
}

TEST_F(EntregaPelasJanelas, EntradaAusenteNaoFazNada)
{
    TfrmVisualizarHQ& v = AbreLigado(2);
    // Emptied after the wiring. The button must then do nothing at all, not fall back on the entry
    // for the whole book.
    saidas.ImprimeSelecao = nullptr;
    Botao(v.acImprimir);
    EXPECT_TRUE(recebidos.empty());
    EXPECT_EQ(inteiras, 0);
}

// A book that is not the one open in the editor has no edit road: the viewer leafs through it but
// neither deletes nor reorders its pages.
TEST_F(Visualizador, LivroForaDoEditorNaoEAlterado)
{
    // Gives the controller a book of its own, so that outro is certainly a different one.
    Abre(1);
    // Declared before the viewer, so it is destroyed after the window that shows it.
    THQ outro;
    for (int i = 1; i <= 3; ++i)
        outro.NovaPagina()->SetNome(QStringLiteral("O%1").arg(i));
    outro.PrimeiraPagina();
    outro.SetModificado(false);
    for (int i = 1; i <= 3; ++i)
        outro.GetPagina(i)->LimpaModificado();
    TfrmVisualizarHQ v(a.Controlador);
    v.Prepara(outro);
    // Pages 1 and 3 are selected so that both calls would have work to do: the removal would leave
    // only O2, and the drop on row 1 would give O1 O3 O2.
    v.ListaPrevias->item(0)->setSelected(true);
    v.ListaPrevias->item(2)->setSelected(true);
    v.RemovePaginas();
    v.SoltaSelecao(1);
    ASSERT_EQ(outro.QuantidadePaginas(), 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(outro.GetPagina(i)->GetNome(), QStringLiteral("O%1").arg(i));
    EXPECT_EQ(v.ListaPrevias->count(), 3);
    EXPECT_FALSE(outro.GetModificado());
}

} // namespace
