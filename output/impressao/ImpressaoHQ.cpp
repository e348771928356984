/*
 * Opens the printing dialogs and hooks them into the editor. The dialogs take their services from
 * ServicosImpressao, which returns the object set by DefineServicosImpressao or, failing that, a
 * default one built on first use. InstalaImpressao stores the entry points as callbacks in the
 * program's JanelasSaida, and those that print a book look it up when called, so they use
 * whichever book is open then.
 */
#include "ImpressaoHQ.h"
#include "kit/janelas/DonoJanela.h"
#include "TServicosImpressaoPadrao.h"
#include "TfrmConfiguraImpressaoPagina.h"
#include "TfrmImpressao.h"
#include "TfrmPapelParaDesenho.h"
#include "editor/controlador/TControlador.h"
#include "editor/janela/TProgramaEditor.h"
#include "editor/janela/TfrmPrincipal.h"
#include "model/livro/THQ.h"
#include <QCoreApplication>
#include <memory>

namespace {

// Borrowed: nothing here deletes it, so whoever installs it must keep it alive until another
// pointer or null replaces it.
TServicosImpressao* g_servicos = nullptr;
TServicosImpressaoPadrao* g_padrao = nullptr;

void LiberaServicosPadrao()
{
    delete g_padrao;
    g_padrao = nullptr;
}

// Made at the first print and kept for the run (the printer chosen stays chosen); freed while the
// application still exists, since a printer needs the platform's print support to go away cleanly.
TServicosImpressao& ServicosPadrao()
{
    if (!g_padrao) {
        g_padrao = new TServicosImpressaoPadrao;
        // Registered together with the creation, so each object built gets one release call when
        // the application object is destroyed.
        qAddPostRoutine(LiberaServicosPadrao);
    }
    return *g_padrao;
}

} // namespace

TServicosImpressao& ServicosImpressao()
{
    return g_servicos ? *g_servicos : ServicosPadrao();
}

void DefineServicosImpressao(TServicosImpressao* servicos)
{
    g_servicos = servicos;
}

void ImprimePaginas(QWidget* dono, THQ& hq, const std::vector<int>& selecao, int selecaoPagina)
{
    TfrmImpressao dialogo(nullptr, ServicosImpressao());
    AssociaDono(dialogo, dono);
    dialogo.Inicializa();
    dialogo.DefineSelecao(selecao);
    dialogo.SetSelecaoPagina(selecaoPagina);
    dialogo.Executa(hq);
}

void ImprimePapelParaDesenhista(QWidget* dono)
{
    TfrmPapelParaDesenho dialogo(nullptr, ServicosImpressao());
    AssociaDono(dialogo, dono);
    dialogo.Inicializa();
    dialogo.Executa();
}

bool ConfiguraImpressaoHQ(QWidget* dono, TRecOpcoesImpressao& opcoes)
{
    TfrmConfiguraImpressaoPagina dialogo(dono, ServicosImpressao());
    dialogo.Inicializa();
    // On cancel opcoes stays as it was; on OK GravaRegistro receives the old record and its result
    // replaces it.
    if (!dialogo.Executa(opcoes))
        return false;
    opcoes = dialogo.GravaRegistro(opcoes);
    return true;
}

void InstalaImpressao(TProgramaEditor& programa)
{
    // The callbacks copy this pointer, so they may be called only while programa exists.
    TProgramaEditor* p = &programa;
    programa.JanelasSaida().ImprimeHQ = [p] {
        if (THQ* hq = p->Controlador().HQ())
            ImprimePaginas(&p->Principal(), *hq);
    };
    programa.JanelasSaida().PapelParaDesenhista = [p] { ImprimePapelParaDesenhista(&p->Principal()); };
    programa.JanelasSaida().ConfiguraImpressao = ConfiguraImpressaoHQ;
    programa.JanelasSaida().ImprimeSelecao = [p](QWidget* dono, const std::vector<int>& selecao, int escolha) {
        // A null dono falls back to the main window as owner.
        if (THQ* hq = p->Controlador().HQ())
            ImprimePaginas(dono ? dono : &p->Principal(), *hq, selecao, escolha);
    };
}
