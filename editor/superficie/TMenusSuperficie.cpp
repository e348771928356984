/*
 * Builds popup menus in two steps: a function lists entries as plain data, then one loop turns
 * that list into a QMenu. Entries that don't apply stay in the list with their visibility off, so
 * the order is fixed and both the filter and the widget read the same flag. No handler is
 * connected here; a chosen action is identified by the item stored in its data.
 */
#include "editor/superficie/TMenusSuperficie.h"
#include "editor/dialogos/TextosComponentes.h"
#include "model/componentes/TQuadrinho.h"
#include <QAction>
#include <QMenu>

namespace {
TEntradaMenuSuperficie Entrada(TItemMenuSuperficie item, const char* nome, const QString& legenda, bool visivel = true)
{
    return {item, QLatin1String(nome), legenda, visivel};
}
TEntradaMenuSuperficie Separador()
{
    // The default entry is already a visible separator with empty name and caption.
    return {};
}
} // namespace

std::vector<TEntradaMenuSuperficie> EntradasMenuPagina(bool podeColar)
{
    // With podeColar false the list still has four entries, but ItensVisiveis returns three.
    return {
        Entrada(TItemMenuSuperficie::Colar, "mnColar", Textos::MenuColar, podeColar),
        Entrada(TItemMenuSuperficie::ClonarPagina, "mnClonar", Textos::MenuClonarPagina),
        Separador(),
        Entrada(TItemMenuSuperficie::PropriedadesPagina, "mnPropriedade", Textos::MenuPropriedades),
    };
}

std::vector<TEntradaMenuSuperficie> EntradasMenuComponente(const TComponentePagina& componente)
{
    // A panel is never put inside another panel, so it offers neither attach nor detach.
    const bool associavel = dynamic_cast<const TQuadrinho*>(&componente) == nullptr;
    // For a panel, 10 of the 12 entries stay visible, and the separators around the hidden pair
    // become neighbours in ItensVisiveis.
    return {
        Entrada(TItemMenuSuperficie::TrazerPraFrente, "mnTrazerPraFrente", Textos::MenuTrazerPraFrente),
        Entrada(TItemMenuSuperficie::JogarPraTras, "mnJogarPraTras", Textos::MenuJogarPraTras),
        Separador(),
        Entrada(TItemMenuSuperficie::Recortar, "mnRecortar", Textos::MenuRecortar),
        Entrada(TItemMenuSuperficie::Copiar, "mnCopiar", Textos::MenuCopiar),
        Separador(),
        Entrada(
            TItemMenuSuperficie::AssociarQuadrinho, "mnAssociarAQuadrinho", Textos::MenuAssociarQuadrinho, associavel),
        Entrada(TItemMenuSuperficie::DesassociarQuadrinho, "mnDesassociarAQuadrinho", Textos::MenuDesassociarQuadrinho,
            associavel),
        Separador(),
        Entrada(TItemMenuSuperficie::Excluir, "mnExcluir", Textos::MenuExcluir),
        Separador(),
        Entrada(TItemMenuSuperficie::PropriedadesComponente, "mnComponentePropriedade", Textos::MenuPropriedades),
    };
}

std::vector<TItemMenuSuperficie> ItensVisiveis(const std::vector<TEntradaMenuSuperficie>& entradas)
{
    std::vector<TItemMenuSuperficie> itens;
    for (const auto& e : entradas)
        if (e.Visivel)
            itens.push_back(e.Item);
    return itens;
}

std::unique_ptr<QMenu> CriaMenuSuperficie(const std::vector<TEntradaMenuSuperficie>& entradas)
{
    // Owned by the caller alone: a popup needs no parent window to open where it is asked to.
    auto menu = std::make_unique<QMenu>();
    for (const auto& e : entradas) {
        // The menu owns both kinds of action, so these pointers die with it.
        QAction* acao = e.Item == TItemMenuSuperficie::Separador ? menu->addSeparator() : menu->addAction(e.Legenda);
        acao->setObjectName(e.Nome);
        acao->setData(int(e.Item));
        // Hidden entries still become actions, so they can be found by object name.
        acao->setVisible(e.Visivel);
    }
    return menu;
}
