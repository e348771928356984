/*
 * Drives the editor's controller inside a test environment whose fakes record what reaches the
 * view, the tools, the main window and the user prompts. A test opens a book with NovoLivro, runs
 * controller commands, then compares the book's own page state with what the fakes recorded.
 * Prompt answers are queued before the command, because the command asks while it runs. Counters
 * on the view are read just before the step under test, so a check measures only what that step
 * added.
 */
#include "tests/editor/controlador/FalsosControlador.h"
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// --- moving between pages ---

TEST(Paginas, NavegacaoParaNasPontas)
{
    TAmbienteControlador a;
    THQ& hq = a.NovoLivro(3);
    // Opening the book may already have loaded a page, so the later check counts from here.
    const int carregadas = a.Vista.Carregamentos;
    a.Controlador.PaginaAnterior(); // on the first page: nothing, not even a redraw
    a.Controlador.PrimeiraPagina();
    EXPECT_EQ(hq.GetNumeroPaginaAtual(), 1);
    EXPECT_EQ(a.Vista.Carregamentos, carregadas + 1); // PrimeiraPagina reports a move to the same page
    a.Controlador.ProximaPagina();
    EXPECT_EQ(hq.GetNumeroPaginaAtual(), 2);
    EXPECT_EQ(a.Vista.Pagina, hq.GetPagina(2));
    a.Controlador.UltimaPagina();
    // A second starting point: UltimaPagina may load the page itself, and only the refused step
    // after it must add nothing.
    const int noFim = a.Vista.Carregamentos;
    a.Controlador.ProximaPagina(); // on the last page: nothing
    EXPECT_EQ(hq.GetNumeroPaginaAtual(), 3);
    EXPECT_EQ(a.Vista.Carregamentos, noFim);
    // The page number appears twice: as the page's own number, and as position over total in the
    // brackets.
    EXPECT_EQ(a.Principal.Titulo, QStringLiteral("Vinhetarium 2.3 - Aventuras - Página 3 [3/3]"));
}

// One typed answer and the page the book must end on. An absent answer (nullopt) is kept apart
// from an empty string, and both must leave the book where it was.
struct CasoIrPara {
    std::optional<QString> Digitado;
    int PaginaFinal;
};

class IrParaPagina : public ::testing::TestWithParam<CasoIrPara> { };

TEST_P(IrParaPagina, SoNumerosDoLivro)
{
    TAmbienteControlador a;
    THQ& hq = a.NovoLivro(3);
    a.Interacao.Textos = {GetParam().Digitado};
    a.Controlador.IrParaPagina();
    EXPECT_EQ(hq.GetNumeroPaginaAtual(), GetParam().PaginaFinal);
    // The view has to agree with the book for refused answers too, not only after a move.
    EXPECT_EQ(a.Vista.Pagina, hq.GetPaginaAtual());
    // Stops here if nothing was asked, since the next line indexes the first prompt.
    ASSERT_EQ(a.Interacao.PerguntasTexto.size(), 1u);
    const auto& p = a.Interacao.PerguntasTexto[0];
    EXPECT_EQ(p.Titulo, QStringLiteral("Vinhetarium 2.3"));
    EXPECT_EQ(p.Rotulo, QStringLiteral("Ir Para Página..."));
    EXPECT_TRUE(p.Inicial.isEmpty());
    EXPECT_EQ(p.TamanhoMaximo, 5);
    EXPECT_FALSE(p.PermiteVazio);
    // Ten characters allowed, with '0' and '9' among them: the count and the two ends together
    // stand for the digits.
    EXPECT_EQ(p.Permitidos.count(), 10u);
    EXPECT_TRUE(p.Permitidos.test('0') && p.Permitidos.test('9'));
    EXPECT_TRUE(a.Interacao.Perguntas.empty()); // nothing reported
}

// The book has three pages and starts on page 1, so a refused answer shows as 1. 0 and 4 lie just
// outside the range, "00002" fills all five characters and still means 2, and "123456" is longer
// than the prompt's limit of 5.
INSTANTIATE_TEST_SUITE_P(Controlador, IrParaPagina,
    ::testing::Values(CasoIrPara {QStringLiteral("2"), 2}, CasoIrPara {QStringLiteral("3"), 3},
        CasoIrPara {QStringLiteral("0"), 1}, CasoIrPara {QStringLiteral("4"), 1},
        CasoIrPara {QStringLiteral("00002"), 2}, CasoIrPara {QStringLiteral("123456"), 1},
        CasoIrPara {QStringLiteral("abc"), 1}, CasoIrPara {QStringLiteral("-2"), 1}, CasoIrPara {QString(), 1},
        CasoIrPara {std::nullopt, 1}));

TEST(Paginas, IrParaPaginaDeOutroLivroNaoMexeNoAberto)
{
    TAmbienteControlador a;
    THQ& hq = a.NovoLivro(3);
    THQ outro;
    outro.NovaPagina();
    outro.NovaPagina();
    // Puts the second book on its first page, so that ending on page 2 proves the command moved
    // it.
    outro.PrimeiraPagina();
    a.Interacao.Textos = {QStringLiteral("2")};
    a.Controlador.IrParaPagina(&outro);
    EXPECT_EQ(outro.GetNumeroPaginaAtual(), 2);
    EXPECT_EQ(hq.GetNumeroPaginaAtual(), 1);
}

// --- adding, cloning and deleting pages ---

TEST(Paginas, NovaPaginaDepoisDaAtualEModoFacil)
{
    TAmbienteControlador a;
    THQ& hq = a.NovoLivro(2);
    int leiautes = 0;
    // Counts the layout requests; it has to be in place before NovaPagina, which makes exactly
    // one.
    a.Controlador.AoPedirLeiaute = [&] { ++leiautes; };
    a.Controlador.NovaPagina();
    EXPECT_EQ(hq.QuantidadePaginas(), 3);
    // The new page goes right after the current page 1 and becomes current, pushing the old page 2
    // to position 3.
    EXPECT_EQ(hq.GetNumeroPaginaAtual(), 2);
    EXPECT_EQ(a.Vista.Pagina, hq.GetPagina(2));
    EXPECT_TRUE(a.Controlador.GetModoFacil());
    EXPECT_EQ(leiautes, 1);
    EXPECT_EQ(a.Ferramentas.Cursor > 0, true);
}

TEST(Paginas, ClonarPaginaDoisDeQuatro)
{
    TAmbienteControlador a;
    THQ& hq = a.NovoLivro(4);
    hq.SetPaginaAtual(2);
    // The current page was changed on the book directly, so the controller is asked to show it
    // before the clone.
    a.Controlador.MostraPaginaAtual();
    a.Controlador.ClonaPagina(hq.GetPagina(2));
    ASSERT_EQ(hq.QuantidadePaginas(), 5);
    EXPECT_EQ(hq.GetNumeroPaginaAtual(), 3);
    EXPECT_EQ(hq.GetPagina(3)->GetNumero(), 3);
    EXPECT_EQ(Conteudo(hq.GetPagina(3)), Conteudo(hq.GetPagina(2)));
    // Equal content in different objects proves a deep copy; with a shared child, an edit on one
    // page would appear on the other.
    EXPECT_NE(hq.GetPagina(3)->GetFilho(0), hq.GetPagina(2)->GetFilho(0));
    EXPECT_EQ(a.Vista.Pagina, hq.GetPagina(3));
    a.Controlador.Desfaz();
    EXPECT_EQ(hq.QuantidadePaginas(), 4);
    // Undo must also renumber: the pages after the removed clone get back 3 and 4.
    EXPECT_EQ(Paginas(hq),
        (QStringList {QStringLiteral("1:texto da página 1@0,0"), QStringLiteral("2:texto da página 2@0,0"),
            QStringLiteral("3:texto da página 3@0,0"), QStringLiteral("4:texto da página 4@0,0")}));
    a.Controlador.Refaz();
    EXPECT_EQ(hq.QuantidadePaginas(), 5);
    EXPECT_EQ(Conteudo(hq.GetPagina(3)), Conteudo(hq.GetPagina(2)));
    // a page of no book is refused
    TPagina solta;
    a.Controlador.ClonaPagina(&solta);
    EXPECT_EQ(hq.QuantidadePaginas(), 5);
}

TEST(Paginas, ExcluirPerguntaEAPaginaMostradaESolta)
{
    TAmbienteControlador a;
    THQ& hq = a.NovoLivro(3);
    hq.SetPaginaAtual(2);
    a.Controlador.MostraPaginaAtual();
    // Something on the page is selected so that the deletion has a selection to drop.
    a.Controlador.ObjetoEscolhido(hq.GetPagina(2)->GetFilho(0));

    a.Controlador.ExcluiPagina(); // unscripted: No
    ASSERT_EQ(a.Interacao.Perguntas.size(), 1u);
    EXPECT_EQ(a.Interacao.Perguntas[0].Texto, QStringLiteral("Confirma excluir a página atual?"));
    EXPECT_EQ(a.Interacao.Perguntas[0].Botoes, Botao(mbYes) | Botao(mbNo));
    EXPECT_EQ(hq.QuantidadePaginas(), 3);
    // A refused deletion leaves the selection alone as well as the pages.
    EXPECT_NE(a.Controlador.ComponenteSelecionado(), nullptr);

    a.Interacao.Respostas = {mrYes};
    a.Controlador.ExcluiPagina();
    // The number before the colon is the new position while the text still names the old page, so
    // "2:texto da página 3" shows that the middle page went and the last one moved up.
    EXPECT_EQ(Paginas(hq),
        (QStringList {QStringLiteral("1:texto da página 1@0,0"), QStringLiteral("2:texto da página 3@0,0")}));
    EXPECT_EQ(a.Vista.Pagina, hq.GetPaginaAtual());
    // The selected object belonged to the deleted page, so keeping it selected would leave the
    // controller pointing outside the book.
    EXPECT_EQ(a.Controlador.ComponenteSelecionado(), nullptr);
}

// --- view ---

struct CasoZoom {
    long double Porcento;
    // A factor, unlike Porcento: 2.0 stops the view at 200 %, while 100 lies far above the
    // controller's own maximum of 6.0 and so limits nothing.
    long double LimiteVista;
    int Mostrado;
};

class Zoom : public ::testing::TestWithParam<CasoZoom> { };

TEST_P(Zoom, FicaEntreDezESeiscentos)
{
    TAmbienteControlador a;
    a.NovoLivro(1);
    a.Vista.ZoomMaximoVista = GetParam().LimiteVista;
    const int atualizacoes = a.Vista.Atualizacoes;
    a.Controlador.AplicaZoom(GetParam().Porcento);
    EXPECT_EQ(a.Ferramentas.Zoom, GetParam().Mostrado);
    // The controller has to hold the zoom the view ended up with, not the one it asked for.
    EXPECT_EQ(double(a.Controlador.GetZoom()), double(a.Vista.Zoom));
    EXPECT_GE(a.Controlador.GetZoom(), 0.1L);
    EXPECT_LE(a.Controlador.GetZoom(), 6.0L);
    EXPECT_EQ(a.Vista.Atualizacoes, atualizacoes + 1);
}

// 250 becomes the factor 2.5; 5, 0 and -50 rise to 0.1, shown as 10; 1000 falls to 6.0, shown as
// 600. 1e30 is finite but far beyond an int, so the limit must apply before the value is turned
// into a whole number.
INSTANTIATE_TEST_SUITE_P(Controlador, Zoom,
    ::testing::Values(CasoZoom {100, 100, 100}, CasoZoom {250, 100, 250}, CasoZoom {10, 100, 10},
        CasoZoom {5, 100, 10}, CasoZoom {0, 100, 10}, CasoZoom {-50, 100, 10}, CasoZoom {600, 100, 600},
        CasoZoom {1000, 100, 600}, CasoZoom {1e30L, 100, 600},
        // a surface that limits further: its value is taken back
        CasoZoom {400, 2.0L, 200}));

TEST(Paginas, ZoomNaoFinitoEIgnorado)
{
    TAmbienteControlador a;
    a.NovoLivro(1);
    // 150 differs from the starting 100, so a reset would be noticed as well. Infinity must be
    // ignored like NaN, not cut down to 600.
    a.Controlador.AplicaZoom(150);
    a.Controlador.AplicaZoom(std::numeric_limits<long double>::quiet_NaN());
    a.Controlador.AplicaZoom(std::numeric_limits<long double>::infinity());
    EXPECT_EQ(a.Ferramentas.Zoom, 150);
}

TEST(Paginas, AproximarEAfastarSeguemAJanelaDeZoom)
{
    TAmbienteControlador a;
    a.NovoLivro(1);
    a.Controlador.AproximaZoom();
    EXPECT_EQ(a.Ferramentas.Zoom, 150);
    a.Controlador.AfastaZoom();
    a.Controlador.AfastaZoom();
    // Two steps down from 150 give 75, so the steps are not a fixed amount: two steps of 50 would
    // have given 50.
    EXPECT_EQ(a.Ferramentas.Zoom, 75);
    // Far more steps than needed, to show that zooming in stops at the maximum.
    for (int i = 0; i < 20; ++i)
        a.Controlador.AproximaZoom();
    EXPECT_EQ(a.Ferramentas.Zoom, 600);
}

TEST(Paginas, ReguaLigaEDesligaELimpaAPosicao)
{
    TAmbienteControlador a;
    a.NovoLivro(1);
    EXPECT_TRUE(a.Vista.UsaRegua);
    // Writes a position first, so that finding it empty later proves the ruler switch cleared it.
    a.Controlador.MostraPosicao(3, 4);
    a.Controlador.AlternaRegua();
    EXPECT_FALSE(a.Controlador.GetUsaRegua());
    EXPECT_FALSE(a.Vista.UsaRegua);
    EXPECT_FALSE(a.Principal.Marcadas[TAcao::acConfiguraRegua]);
    EXPECT_TRUE(a.Principal.Posicao.isEmpty());
    a.Controlador.AlternaRegua();
    EXPECT_TRUE(a.Vista.UsaRegua);
    EXPECT_TRUE(a.Principal.Marcadas[TAcao::acConfiguraRegua]);
}

TEST(Paginas, PaginaMostradaRecebeAsConfiguracoes)
{
    TAmbienteControlador a;
    a.Interacao.Grade = std::make_pair(20, true);
    a.Controlador.ConfiguraGrade(); // before any book: stored, nothing to refresh
    // Set before the book exists; unlike the grid, this zoom must not carry over to it.
    a.Controlador.AplicaZoom(200);
    a.NovoLivro(1);
    EXPECT_EQ(a.Vista.ValorGrade, 20);
    EXPECT_TRUE(a.Vista.UsaGrade);
    EXPECT_TRUE(a.Vista.UsaRegua);
    EXPECT_EQ(double(a.Vista.Zoom), 1.0); // a new book starts at 100 %
    EXPECT_TRUE(a.Vista.Visivel);
    EXPECT_GE(a.Vista.Focos, 1);
}

// What a command throws is shown, and the editor is brought back to a state derived from the book.
TEST(Paginas, ExcecaoNoMeioDoComandoDeixaEstadoCoerente)
{
    TAmbienteControlador a;
    THQ& hq = a.NovoLivro(2);
    // Makes the fake view throw once while showing a page.
    a.Vista.Falhas = 1;
    a.Controlador.NovaPagina();
    EXPECT_TRUE(a.Interacao.TextosPerguntas().contains(QStringLiteral("falha ao mostrar")));
    // The page was already in the book when the view failed, so it stays, and undo is available
    // for it.
    EXPECT_EQ(hq.QuantidadePaginas(), 3);
    EXPECT_EQ(a.Vista.Pagina, hq.GetPaginaAtual());
    EXPECT_TRUE(a.Vista.Visivel);
    EXPECT_TRUE(a.Principal.Habilitada(TAcao::acConfiguraPagina));
    EXPECT_TRUE(a.Principal.Habilitada(TAcao::acDesfazer));
    EXPECT_EQ(a.Principal.Titulo, QStringLiteral("Vinhetarium 2.3 - Aventuras - Página 2 [2/3]"));

    // failing twice (the command and the recovery): still no crash, and the next command works
    a.Vista.Falhas = 2;
    a.Controlador.ProximaPagina();
    // The failures are used up by now, so this command has to show its page normally.
    a.Controlador.PrimeiraPagina();
    EXPECT_EQ(a.Vista.Pagina, hq.GetPagina(1));
}

} // namespace
