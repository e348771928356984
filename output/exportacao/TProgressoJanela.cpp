/*
 * Opens the progress window, runs the export through a TProgressoJanela over it, and returns the
 * result once the window is gone.
 */
#include "output/exportacao/TProgressoJanela.h"
#include "platform/ExcecoesPlataforma.h"
#include "kit/janelas/DonoJanela.h"
#include <QCoreApplication>
#include <exception>

TResultadoExportacao ExportaComProgresso(QWidget* dono, int paginas, const QString& titulo,
    const std::function<TResultadoExportacao(IProgressoExportacao&)>& exporta)
{
    TResultadoExportacao resultado;
    {
        // The inner block ends this window's life before the owner is activated below.
        TfrmProgresso janela(nullptr, paginas, titulo, true, true, false, paginas);
        AssociaDono(janela, dono);
        janela.Inicializa();
        janela.Mostra(false);
        QCoreApplication::processEvents();
        TProgressoJanela progresso(janela);
        try {
            resultado = exporta(progresso);
        } catch (const std::exception& e) {
            resultado.AdicionaFalha(TextoExcecao(e), QString());
        }
        // A failed run leaves the gauges where they stopped.
        if (resultado.Sucesso)
            janela.Completa();
        janela.close();
    }
    if (dono)
        dono->activateWindow();
    return resultado;
}
