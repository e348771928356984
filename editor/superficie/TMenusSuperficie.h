#pragma once
#include <QString>
#include <memory>
#include <vector>

class QMenu;
class QWidget;
class TComponentePagina;

// The page surface's two popup menus, as data: which items they hold, their captions and which are
// shown for the right-clicked target. The widget menu is built from these entries, so what a user sees
// is what the tests check.
enum class TItemMenuSuperficie {
    Separador,
    Colar,
    ClonarPagina,
    PropriedadesPagina,
    TrazerPraFrente,
    JogarPraTras,
    Recortar,
    Copiar,
    AssociarQuadrinho,
    DesassociarQuadrinho,
    Excluir,
    PropriedadesComponente,
};

struct TEntradaMenuSuperficie {
    TItemMenuSuperficie Item = TItemMenuSuperficie::Separador;
    QString Nome; // the menu item's object name
    QString Legenda;
    bool Visivel = true;
};

// "Co&lar" (shown only when the clipboard holds a component), "&Clonar Página", a separator,
// "&Propriedades".
std::vector<TEntradaMenuSuperficie> EntradasMenuPagina(bool podeColar);
// Front, back, cut, copy, attach and detach (hidden for a panel), delete and properties, with their
// separators.
std::vector<TEntradaMenuSuperficie> EntradasMenuComponente(const TComponentePagina& componente);
// The entries that are shown, in order (separators included).
std::vector<TItemMenuSuperficie> ItensVisiveis(const std::vector<TEntradaMenuSuperficie>& entradas);
// The widget menu of these entries; each action carries its item as data (int).
std::unique_ptr<QMenu> CriaMenuSuperficie(const std::vector<TEntradaMenuSuperficie>& entradas);
