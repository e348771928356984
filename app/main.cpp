#include "editor/desenhista/EditorBalao.h"
#include "editor/janela/PlataformaGrafica.h"
#include "editor/janela/TProgramaEditor.h"
#include "editor/janela/TfrmPrincipal.h"
#include "kit/Aplicacao.h"
#include "kit/DialogosPadrao.h"
#include "kit/censo/SondaCenso.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "model/comum/Ocorrencias.h"
#include "output/impressao/ImpressaoHQ.h"
#include "output/exportacao/InstalaExportacao.h"
#include "output/visualizador/InstalaVisualizador.h"
#include "platform/ArquivosSeguros.h"

int main(int argc, char** argv)
{
    // Under a file-size limit a save, an export or the settings file fail with their reason; the
    // program goes on.
    SobreviveLimiteTamanhoArquivo();
    // Before the application object: it picks the platform when it is made.
    EscolhePlataformaGrafica();
    TAplicacao app(argc, argv);
    InstalaSondaCenso();
    // What every window may use exists before the first window: the glyphs, the occurrence list and the
    // one colour dialog of the run; then the dialogs the model calls.
    BibliotecaImagens();
    ListaOcorrencias();
    DialogoCorCompartilhado();
    InstalaDialogosPadrao();
    InstalaEditorBalaoPersonalizado();
    TProgramaEditor programa;
    InstalaImpressao(programa);
    InstalaExportacao(programa);
    InstalaVisualizador(programa);
    programa.Principal().show();
    return app.exec();
}
