/*
 * Puts the image and HTML exports behind the editor's output hooks. Each hook runs its export
 * inside a guard that turns a standard exception into a message. The export itself takes the open
 * book, gives up with false when there is none, then sets up a dialog with its owner, page
 * selection and page choice and runs it on the book and a working folder. The versions without an
 * owner window use the main window and derive the page choice from the selection.
 */
#include "output/exportacao/InstalaExportacao.h"
#include "platform/ExcecoesPlataforma.h"
#include "kit/janelas/DonoJanela.h"
#include "editor/controlador/TControlador.h"
#include "editor/edicao/TEdicaoLivro.h"
#include "editor/janela/TProgramaEditor.h"
#include "editor/janela/TfrmPrincipal.h"
#include "model/comum/Mensagens.h"
#include "model/comum/Pastas.h"
#include "model/livro/THQ.h"
#include "output/exportacao/NomesExportacao.h"
#include "output/exportacao/TControlesExportacao.h"
#include "output/exportacao/TfrmConverterEmImagem.h"
#include "output/html/TfrmConverterEmHTML.h"
#include <QDir>
#include <exception>
#include <functional>

namespace {

// The book's working folder for the export, made when it is missing so the first export of a book
// copied from elsewhere does not fail page by page.
QString PastaSaida(const THQ& hq, const TParPastas& par)
{
    const QString pasta = ProcuraPastaPar(hq.GetPasta(), par);
    // mkpath also makes missing parent folders and leaves an existing folder as it is.
    QDir().mkpath(pasta);
    return pasta;
}

} // namespace

bool TransformaEmImagem(TProgramaEditor& programa, const std::vector<int>& selecao)
{
    // The menu hook passes no list, so it opens on epTodas; a list such as {3, 5} opens on
    // epSelecao.
    return TransformaSelecaoEmImagem(programa, &programa.Principal(), selecao, selecao.empty() ? epTodas : epSelecao);
}

bool TransformaSelecaoEmImagem(TProgramaEditor& programa, QWidget* dono, const std::vector<int>& selecao, int escolha)
{
    THQ* hq = programa.Controlador().HQ();
    if (!hq)
        return false;
    TfrmConverterEmImagem dialogo;
    AssociaDono(dialogo, dono);
    dialogo.Inicializa();
    dialogo.DefineSelecao(selecao);
    dialogo.Controles->SetSelecaoPagina(escolha);
    return dialogo.Executa(*hq, PastaSaida(*hq, PastasPaginasGeradas()));
}

bool TransformaEmHTML(TProgramaEditor& programa, const std::vector<int>& selecao)
{
    return TransformaSelecaoEmHTML(programa, &programa.Principal(), selecao, selecao.empty() ? epTodas : epSelecao);
}

bool TransformaSelecaoEmHTML(TProgramaEditor& programa, QWidget* dono, const std::vector<int>& selecao, int escolha)
{
    THQ* hq = programa.Controlador().HQ();
    if (!hq)
        return false;
    TfrmConverterEmHTML dialogo;
    AssociaDono(dialogo, dono);
    dialogo.Inicializa();
    // Without an edition object AlteraLivro stays as the dialog made it. The captured pointer is
    // not owned here, and the dialog holding it ends with this call.
    if (TEdicaoLivro* edicao = programa.Controlador().Edicao())
        dialogo.AlteraLivro = [edicao](const std::function<void()>& mudanca) { edicao->AlteraSemDesfazer(nullptr, mudanca); };
    dialogo.DefineSelecao(selecao);
    dialogo.Controles->SetSelecaoPagina(escolha);
    return dialogo.Executa(*hq, PastaSaida(*hq, PastasHtml()));
}

void InstalaExportacao(TProgramaEditor& programa)
{
    // Called from a menu action: nothing may leave it as an exception.
    auto protegido = [](const std::function<void()>& exporta) {
        try {
            exporta();
        } catch (const std::exception& e) {
            MostraMensagem(TextoExcecao(e));
        }
    };
    // `protegido` is captured by value because this function has returned by the time the action
    // runs; `programa` is captured by reference and must outlive the hooks.
    programa.JanelasSaida().TransformaEmImagem = [&programa, protegido] {
        protegido([&programa] { TransformaEmImagem(programa); });
    };
    programa.JanelasSaida().TransformaEmHTML = [&programa, protegido] {
        protegido([&programa] { TransformaEmHTML(programa); });
    };
    programa.JanelasSaida().TransformaSelecaoEmImagem
        = [&programa, protegido](QWidget* dono, const std::vector<int>& selecao, int escolha) {
              // Capturing by reference is enough here: `protegido` runs the closure before the
              // hook returns.
              protegido([&] { TransformaSelecaoEmImagem(programa, dono, selecao, escolha); });
          };
    programa.JanelasSaida().TransformaSelecaoEmHTML
        = [&programa, protegido](QWidget* dono, const std::vector<int>& selecao, int escolha) {
              protegido([&] { TransformaSelecaoEmHTML(programa, dono, selecao, escolha); });
          };
}
