/*
 * Runs the exports from end to end in the started program: a book is opened, a menu command or one
 * of the JanelasSaida() functions brings up a modal dialog, and the files and the book are checked
 * once it closes. Because such a call does not return while its dialog is up, a test first queues
 * its step with QuandoAbrir and only then makes the call. The step works the controls and closes
 * the window, and the flag it sets tells the test that the window did appear.
 */
#include "kit/janelas/DonoJanela.h"
#include "editor/ponta/ProgramaPonta.h"
#include "model/comum/Caminhos.h"
#include "output/SuporteExportacao.h"
#include "kit/aparencia/ComponentesVinhetarium.h"
#include "output/exportacao/TControlesExportacao.h"
#include "output/exportacao/InstalaExportacao.h"
#include "output/exportacao/TfrmConverterEmImagem.h"
#include "output/html/TfrmConverterEmHTML.h"
#include "output/html/TfrmNavegadorHTML.h"
#include <QAction>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The program started as a user starts it, the book opened from the recent list, the exports installed
// as the program installs them.
struct TProgramaExportacao {
    // Programa is given this object's address, so it is declared first: members are destroyed in
    // reverse order, and the program goes before what it points to.
    TInteracaoPonta Interacao;
    std::unique_ptr<TProgramaEditor> Programa;
    explicit TProgramaExportacao(const TPastaProgramaPonta& pasta)
    {
        // The answer to which book to open has to be in place before acAbrirHQ runs at the end of
        // the constructor.
        Interacao.Escolha.ArquivoIni = pasta.Ini();
        Interacao.Escolha.Nome = QStringLiteral("Aventuras");
        Programa = std::make_unique<TProgramaEditor>(pasta.Ini(), &Interacao);
        InstalaExportacao(*Programa);
        Programa->Principal().show();
        QApplication::setActiveWindow(&Programa->Principal());
        // EXPECT and not ASSERT: a fatal assertion returns from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Programa->Principal()));
        Executa(TAcao::acAbrirHQ);
    }
    // A disabled command ends only this function, not the calling test. That is why the tests
    // check HQ() for themselves after building the program.
    void Executa(TAcao a) const
    {
        QAction* acao = Programa->Principal().Acao(a);
        ASSERT_TRUE(acao->isEnabled()) << NomeAcao(a).toStdString();
        acao->trigger();
    }
};

// Runs `passo` on the modal window of that kind once it is up (the menu command does not return
// before the window closes). Gives up after a number of event-loop turns, so a window that never opens
// fails the test instead of hanging it.
template <typename Janela>
void QuandoAbrir(const std::function<void(Janela&)>& passo, bool* visto, int voltas = 10000)
{
    // A zero timer fires on the next turn of whichever event loop is running, including the one
    // inside the modal dialog. `passo` is copied because the timer outlives this call; `visto` is
    // a bare pointer, so the flag must live until the waiting ends.
    QTimer::singleShot(0, [passo, visto, voltas] {
        if (auto* j = qobject_cast<Janela*>(QApplication::activeModalWidget())) {
            *visto = true;
            passo(*j);
        } else if (voltas > 0) {
            // Another window, or none, is up: look again next turn with one try less. This lets a
            // wait for the viewer start while the export dialog is still open.
            QuandoAbrir<Janela>(passo, visto, voltas - 1);
        } else if (QWidget* outra = QApplication::activeModalWidget()) {
            // Tries used up with some other modal window open: closing it lets the blocked command
            // return, and `visto` stays false for the test to report.
            outra->close();
        }
    });
}

TEST(PontaExportacao, JPEGPeloMenu)
{
    TPastaProgramaPonta pasta;
    pasta.CriaLivro();
    TProgramaExportacao s(pasta);
    ASSERT_TRUE(s.Programa->Controlador().HQ());
    bool visto = false;
    QuandoAbrir<TfrmConverterEmImagem>([](TfrmConverterEmImagem& d) {
        d.Controles->edNome->setText(QStringLiteral("pag%n"));
        d.btOk->click();
    }, &visto);
    s.Executa(TAcao::acTransformarEmImagem);
    EXPECT_TRUE(visto);
    const QString saida = QDir(pasta.Pasta.path()).filePath(QStringLiteral("Paginas Geradas"));
    EXPECT_EQ(ArquivosDaPasta(saida), QStringList({"pag1.jpg"}));
    const TPagina* p = s.Programa->Controlador().HQ()->GetPagina(1);
    // The step leaves the size controls alone, so the picture must have the page's own size in
    // pixels.
    EXPECT_EQ(QImage(QDir(saida).filePath(QStringLiteral("pag1.jpg"))).size(), QSize(p->GetLargura(), p->GetAltura()));
}

TEST(PontaExportacao, HTMLPeloMenuComVisualizacao)
{
    TPastaProgramaPonta pasta;
    pasta.CriaLivro();
    TProgramaExportacao s(pasta);
    THQ* hq = s.Programa->Controlador().HQ();
    ASSERT_TRUE(hq);
    bool dialogoVisto = false;
    bool visualizadorVisto = false;
    QString titulo;
    // The steps capture locals by reference, which holds because Executa returns only after the
    // dialogs have closed.
    QuandoAbrir<TfrmConverterEmHTML>([&](TfrmConverterEmHTML& d) {
        d.edPaginaAnterior->setText(QStringLiteral("Anterior"));
        // Queued before btOk is clicked: the viewer opens while acTransformarEmHTML is still
        // running, so nothing after Executa could close it.
        QuandoAbrir<TfrmNavegadorHTML>([&](TfrmNavegadorHTML& v) {
            titulo = v.windowTitle();
            v.acSair->trigger();
        }, &visualizadorVisto);
        d.btOk->click();
    }, &dialogoVisto);
    s.Executa(TAcao::acTransformarEmHTML);
    EXPECT_TRUE(dialogoVisto);
    EXPECT_TRUE(visualizadorVisto);
    EXPECT_EQ(titulo, QStringLiteral("Visualizador de Documento HTML - Aventuras"));
    const QString saida = QDir(pasta.Pasta.path()).filePath(QStringLiteral("Html"));
    const QString nome = NomeArquivoHTML(hq->GetPagina(1)->GetNomeFormatado());
    EXPECT_EQ(ArquivosDaPasta(saida), QStringList({nome + ".html", nome + ".jpg"}));
    // The text typed in the dialog has reached the book's own settings, and the book now counts as
    // modified.
    EXPECT_EQ(hq->ConfiguracaoHTML().LegendaPaginaAnterior, QStringLiteral("Anterior"));
    EXPECT_TRUE(hq->GetModificado());
}

// The viewer's hand-over: each export opens over the window that asked, on the page choice and the
// pages it was given.
struct CasoSelecaoExportacao {
    const char* nome;
    bool html;
    std::vector<int> paginas;
    // Must come back unchanged from the dialog's SelecaoPagina(). The rows use 1 with an empty
    // list for the current page and 3 with {1} for a selection.
    int escolha;
};

class SelecaoExportacao : public ::testing::TestWithParam<CasoSelecaoExportacao> { };

TEST_P(SelecaoExportacao, DialogoAbreNaEscolhaSobreODono)
{
    const CasoSelecaoExportacao& c = GetParam();
    TPastaProgramaPonta pasta;
    pasta.CriaLivro();
    TProgramaExportacao s(pasta);
    ASSERT_TRUE(s.Programa->Controlador().HQ());
    // A window apart from the main one, so that finding it as the dialog's owner proves the
    // argument was used.
    QWidget dono;
    dono.show();
    // No row has -1, so a step that never ran cannot pass for a right answer.
    int escolha = -1;
    std::vector<int> selecao;
    QWidget* pai = nullptr;
    bool visto = false;
    // Generic, since both dialogs have Controles and btCancela. The values are copied out before
    // the click closes the dialog.
    auto le = [&](auto& d) {
        escolha = d.Controles->SelecaoPagina();
        selecao = d.Controles->Selecao();
        pai = DonoDe(d);
        d.btCancela->click();
    };
    TJanelasSaida& saidas = s.Programa->JanelasSaida();
    if (c.html) {
        QuandoAbrir<TfrmConverterEmHTML>(le, &visto);
        // Tested before the call, so an export that was not installed fails with a plain message
        // instead of at an empty function.
        ASSERT_TRUE(saidas.TransformaSelecaoEmHTML);
        saidas.TransformaSelecaoEmHTML(&dono, c.paginas, c.escolha);
    } else {
        QuandoAbrir<TfrmConverterEmImagem>(le, &visto);
        ASSERT_TRUE(saidas.TransformaSelecaoEmImagem);
        saidas.TransformaSelecaoEmImagem(&dono, c.paginas, c.escolha);
    }
    EXPECT_TRUE(visto);
    EXPECT_EQ(escolha, c.escolha);
    EXPECT_EQ(selecao, c.paginas);
    EXPECT_EQ(pai, &dono);
    // Nothing was written.
    EXPECT_TRUE(ArquivosDaPasta(QDir(pasta.Pasta.path()).filePath(QStringLiteral("Paginas Geradas"))).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Casos, SelecaoExportacao,
    ::testing::Values(CasoSelecaoExportacao {"ImagemPaginaAtual", false, {}, 1},
        CasoSelecaoExportacao {"ImagemSelecao", false, {1}, 3}, CasoSelecaoExportacao {"HTMLPaginaAtual", true, {}, 1},
        CasoSelecaoExportacao {"HTMLSelecao", true, {1}, 3}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
