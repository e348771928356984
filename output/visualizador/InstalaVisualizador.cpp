#include "output/visualizador/InstalaVisualizador.h"
#include "editor/controlador/TControlador.h"
#include "editor/janela/TProgramaEditor.h"
#include "editor/janela/TfrmPrincipal.h"
#include "model/comum/Mensagens.h"
#include "model/livro/THQ.h"
#include "output/visualizador/TfrmVisualizarHQ.h"

void InstalaVisualizador(TProgramaEditor& programa)
{
    programa.JanelasSaida().VisualizaHQ = [&programa] {
        TControlador& controlador = programa.Controlador();
        THQ* hq = controlador.HQ();
        if (!hq)
            return;
        try {
            TfrmVisualizarHQ visualizador(controlador, &programa.Principal());
            // The exports and printing take the viewer's pages once their windows accept a page list;
            // until then each opens on its own choice.
            visualizador.Entrega = [&programa](TSaidaVisualizador saida, const QList<int>&, int) {
                TJanelasSaida& s = programa.JanelasSaida();
                const auto& abre = saida == TSaidaVisualizador::Imagem ? s.TransformaEmImagem
                    : saida == TSaidaVisualizador::HTML                 ? s.TransformaEmHTML
                                                                        : s.ImprimeHQ;
                if (abre)
                    abre();
            };
            visualizador.Executa(*hq);
        } catch (const std::exception& e) {
            MostraDialogo(QString::fromLocal8Bit(e.what()), mtError, Botao(mbOK));
        }
        // Always a valid page afterwards, also when the viewer deleted the one the editor showed.
        controlador.MostraPaginaAtual();
        controlador.AtualizaTitulo();
    };
}
