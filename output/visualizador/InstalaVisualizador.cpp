#include "output/visualizador/InstalaVisualizador.h"
#include "kit/janelas/DonoJanela.h"
#include "editor/controlador/TControlador.h"
#include "editor/janela/TJanelasSaida.h"
#include "editor/janela/TProgramaEditor.h"
#include "editor/janela/TfrmPrincipal.h"
#include "model/comum/Mensagens.h"
#include "model/livro/THQ.h"
#include "output/visualizador/TfrmVisualizarHQ.h"
#include "platform/ExcecoesPlataforma.h"

void LigaEntregaVisualizador(TfrmVisualizarHQ& visualizador, const TJanelasSaida& saidas)
{
    TfrmVisualizarHQ* dono = &visualizador;
    const TJanelasSaida* s = &saidas;
    visualizador.Entrega = [dono, s](TSaidaVisualizador saida, const QList<int>& paginas, int escolha) {
        const TJanelasSaida::TEntregaPaginas& abre = saida == TSaidaVisualizador::Imagem ? s->TransformaSelecaoEmImagem
            : saida == TSaidaVisualizador::HTML                                          ? s->TransformaSelecaoEmHTML
                                                                                         : s->ImprimeSelecao;
        if (!abre)
            return;
        // Runs from the viewer's toolbar: nothing may leave it as an exception.
        try {
            abre(dono, std::vector<int>(paginas.begin(), paginas.end()), escolha);
        } catch (const std::exception& e) {
            MostraDialogo(TextoExcecao(e), mtError, Botao(mbOK));
        }
    };
}

void InstalaVisualizador(TProgramaEditor& programa)
{
    programa.JanelasSaida().VisualizaHQ = [&programa] {
        TControlador& controlador = programa.Controlador();
        THQ* hq = controlador.HQ();
        if (!hq)
            return;
        try {
            TfrmVisualizarHQ visualizador(controlador);
            AssociaDono(visualizador, &programa.Principal());
            // The exports and printing open over the viewer on the pages it hands over.
            LigaEntregaVisualizador(visualizador, programa.JanelasSaida());
            visualizador.Executa(*hq);
        } catch (const std::exception& e) {
            MostraDialogo(TextoExcecao(e), mtError, Botao(mbOK));
        }
        // Always a valid page afterwards, also when the viewer deleted the one the editor showed.
        controlador.MostraPaginaAtual();
        controlador.AtualizaTitulo();
    };
}
