#pragma once
#include "editor/superficie/TMenusSuperficie.h"
#include "model/componentes/TAlcaComponente.h"
#include <QPoint>
#include <QString>
#include <vector>

class TComponentePagina;

// The modal windows behind the page surface's dialogs and menus. Production runs the real dialogs; tests
// answer with a fake, so nothing modal ever runs in a test and every answer can be scripted.
class IJanelasComponente {
public:
    virtual ~IJanelasComponente() = default;
    // The dialog of the mould's class (picture, text, balloon, panel) on the mould itself: Carrega,
    // Executa and, on OK, Grava into the mould. False on cancel or for a class without a dialog.
    virtual bool EditaMolde(TComponentePagina& molde) = 0;
    // The image picker on the book's picture folder; on true the chosen name and its outside folder
    // (empty for the book's folder).
    virtual bool EscolheImagem(const QString& pastaLivro, QString& arquivo, QString& pasta) = 0;
    // The attach dialog on the page's panels with `atual` preselected (null: none); on true the chosen one.
    virtual bool EscolheQuadrinho(
        const TComponentePagina& pagina, const TComponentePagina* atual, TAlcaComponente& escolhido)
        = 0;
    // A popup menu at a point of the screen; the chosen item, or Separador when none was chosen.
    virtual TItemMenuSuperficie EscolheItemMenu(
        const std::vector<TEntradaMenuSuperficie>& entradas, const QPoint& posicaoTela)
        = 0;
};

// The answers of a program run without windows (a test that installs none): every dialog cancelled,
// no menu item chosen.
class TJanelasComponenteCanceladas : public IJanelasComponente {
public:
    bool EditaMolde(TComponentePagina&) override { return false; }
    bool EscolheImagem(const QString&, QString&, QString&) override { return false; }
    bool EscolheQuadrinho(const TComponentePagina&, const TComponentePagina*, TAlcaComponente&) override
    {
        return false;
    }
    TItemMenuSuperficie EscolheItemMenu(const std::vector<TEntradaMenuSuperficie>&, const QPoint&) override
    {
        return TItemMenuSuperficie::Separador;
    }
};
