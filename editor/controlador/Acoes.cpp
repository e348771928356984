/*
 * Turns an action into its code name, its menu caption and its keys. The first two are lookups in
 * constant tables indexed by the enum's numeric value, so both tables must keep the enum's order;
 * the keys come from a switch and do not depend on it. The functions hold no state and can be
 * called in any order.
 */
#include "editor/controlador/Acoes.h"
#include <array>

namespace {
// A new action needs its entry at the same position here and in the enum. The array size comes
// from the enum, so an extra entry fails to compile, but a missing one leaves a null pointer at
// the end and shifts what follows the gap.
const std::array<const char*, QuantidadeAcoes> Nomes = {
    "acNovaHQ", "acAbrirHQ", "acSalvar", "acSalvarComo", "acFecharHQ", "acImprimirHQ", "acConfigurarHQ",
    "acVisualizarHQ", "acDesfazer", "acRefazer", "acRecortar", "acCopiar", "acColar", "acConfiguraGrid",
    "acConfiguraRegua", "acMenosZoom", "acMaisZoom", "acExibirPropriedades", "acExibirPalhetaComponentes",
    "acExibirNavegacaoHistoria", "acExibirFormatacao", "acExibirBarraHQ", "acExibirBarraZoom", "acExibirBarraCores",
    "acExibirBarraSair", "acExibirBarraEstatus", "acNovaPagina", "acPrimeiraPagina", "acPaginaAnterior",
    "acProximaPagina", "acUltimaPagina", "acIrParaPagina", "acConfiguraPagina", "acRedimensionaPagina",
    "acAplicaLeiaute", "acExcluiPagina", "acAdicionarImagens", "acTransformarEmImagem", "acTransformarEmHTML",
    "acPapelParaDesenho", "acOpcoes", "acManualOnline", "acAjudaSobre", "acSair", "acCursor", "acBalao",
    "acQuadrinho", "acImagem", "acTexto", "acCorBorda", "acCorPreenchimento", "acEspessuraBorda",
};

// Same order as the names. The last eight entries are empty strings, which keep the tool-window
// actions inside the table. An "&" marks the letter that Qt underlines as the menu mnemonic.
const std::array<const char*, QuantidadeAcoes> Legendas = {
    "&Nova HQ", "&Abrir HQ...", "&Salvar HQ", "Salvar HQ C&omo...", "&Fechar HQ", "&Imprimir HQ", "&Configurar HQ...",
    "&Visualizar HQ...", "&Desfazer", "Re&fazer", "Recor&tar", "&Copiar", "Co&lar", "Configura &Grade", "&Régua",
    "Recuar Imagem", "Aproximar Imagem", "&Propriedades", "&Componentes", "&Navegação", "&Barra de Fontes",
    "Operações na &HQ", "Barra de &Zoom", "Barra de Cores", "Barra de &Saída", "Barra de Es&tatus", "&Nova Página",
    "Pri&meira Página", "Página &Anterior", "&Próxima Página", "&Última Página", "&Ir Para Página...",
    "&Configura Página", "&Redimensiona Página", "Aplica &Leiaute", "&Exclui Página", "&Adicionar Imagens à HQ",
    "Transformar em &Imagem", "Transformar em &HTML", "&Papel Para Desenhista", "&Opções", "&Manual", "&Sobre",
    "Confirma &Sair", "", "", "", "", "", "", "", "",
};

// The modifier and the key code use different bits of one int, so OR joins them.
QKeySequence Ctrl(int tecla)
{
    return QKeySequence(int(Qt::CTRL) | tecla);
}
} // namespace

// The index is not checked: acao must be a real enumerator.
QString NomeAcao(TAcao acao)
{
    return QString::fromLatin1(Nomes[size_t(acao)]);
}

// Decoded as UTF-8 because the captions carry accents, as in "&Régua".
QString LegendaAcao(TAcao acao)
{
    return QString::fromUtf8(Legendas[size_t(acao)]);
}

// No key sequence appears under two actions; Qt reports a shared one as ambiguous and triggers
// neither action.
QList<QKeySequence> AtalhosAcao(TAcao acao)
{
    switch (acao) {
    case TAcao::acNovaHQ: return {Ctrl(Qt::Key_H)};
    case TAcao::acAbrirHQ: return {Ctrl(Qt::Key_A)};
    case TAcao::acFecharHQ: return {Ctrl(Qt::Key_F4)};
    case TAcao::acImprimirHQ: return {Ctrl(Qt::Key_I)};
    case TAcao::acDesfazer: return {Ctrl(Qt::Key_Z)};
    case TAcao::acRefazer: return {Ctrl(Qt::Key_Y), QKeySequence(int(Qt::CTRL) | int(Qt::SHIFT) | Qt::Key_Z)};
    case TAcao::acRecortar: return {Ctrl(Qt::Key_X)};
    case TAcao::acCopiar: return {Ctrl(Qt::Key_C)};
    case TAcao::acColar: return {Ctrl(Qt::Key_V)};
    case TAcao::acMenosZoom: return {Ctrl(Qt::Key_Minus)};
    case TAcao::acMaisZoom: return {Ctrl(Qt::Key_Plus), Ctrl(Qt::Key_Equal)};
    case TAcao::acExibirPropriedades: return {QKeySequence(Qt::Key_F11)};
    case TAcao::acNovaPagina: return {Ctrl(Qt::Key_N)};
    case TAcao::acPaginaAnterior: return {Ctrl(Qt::Key_O)};
    case TAcao::acProximaPagina: return {Ctrl(Qt::Key_P)};
    case TAcao::acExcluiPagina: return {Ctrl(Qt::Key_E)};
    case TAcao::acSair: return {Ctrl(Qt::Key_Q)};
    // Actions without a case have no keys.
    default: return {};
    }
}
