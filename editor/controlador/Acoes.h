#pragma once
#include <QKeySequence>
#include <QList>
#include <QString>

// The main window's actions, as the controller enables, disables and ticks them.
enum class TAcao {
    // book
    acNovaHQ, acAbrirHQ, acSalvar, acSalvarComo, acFecharHQ, acImprimirHQ, acConfigurarHQ, acVisualizarHQ,
    // edit
    acDesfazer, acRefazer, acRecortar, acCopiar, acColar, acConfiguraGrid, acConfiguraRegua, acMenosZoom, acMaisZoom,
    // show toggles
    acExibirPropriedades, acExibirPalhetaComponentes, acExibirNavegacaoHistoria, acExibirFormatacao, acExibirBarraHQ,
    acExibirBarraZoom, acExibirBarraCores, acExibirBarraSair, acExibirBarraEstatus,
    // page
    acNovaPagina, acPrimeiraPagina, acPaginaAnterior, acProximaPagina, acUltimaPagina, acIrParaPagina,
    acConfiguraPagina, acRedimensionaPagina, acAplicaLeiaute, acExcluiPagina,
    // tools, help, exit
    acAdicionarImagens, acTransformarEmImagem, acTransformarEmHTML, acPapelParaDesenho, acOpcoes, acManualOnline,
    acAjudaSobre, acSair,
    // tool windows only
    acCursor, acBalao, acQuadrinho, acImagem, acTexto, acCorBorda, acCorPreenchimento, acEspessuraBorda,
};
constexpr int QuantidadeAcoes = int(TAcao::acEspessuraBorda) + 1;

// The action's name in code ("acNovaHQ").
QString NomeAcao(TAcao acao);
// The action's caption in the menus ("&Nova HQ"); empty for the actions that have no menu item.
QString LegendaAcao(TAcao acao);
// The keys of an action. Redo has its own keys (Ctrl+Y and Ctrl+Shift+Z) so that Ctrl+Z is undo only;
// the keys typed as characters are Ctrl with the key of that character on the user's layout. Zooming in
// also answers Ctrl+=, the unshifted key that carries "+" on many layouts.
QList<QKeySequence> AtalhosAcao(TAcao acao);
