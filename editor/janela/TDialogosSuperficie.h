#pragma once
#include "editor/superficie/IDialogosSuperficie.h"
#include "editor/superficie/TMenusSuperficie.h"
#include "model/componentes/TAlcaComponente.h"
#include <functional>

class IJanelasComponente;
class TPagina;

// What the surface's dialogs and menus ask of the rest of the editor. The program joins these to the
// controller; tests give plain functions.
struct TComandosSuperficie {
    std::function<TPagina*()> PaginaMostrada;
    // One undoable change of a component of the open book (the whole state with its children): takes
    // the snapshot, runs the change, commits the step.
    std::function<void(TComponentePagina& componente, const std::function<void()>& mudanca)> Altera;
    // After a change: the inspector's values and the page drawn again.
    std::function<void()> AposAlteracao;
    std::function<bool()> PodeColar;
    std::function<void()> Cola;
    std::function<void(TPagina*)> ClonaPagina;
    std::function<void()> ConfiguraPagina;
    std::function<void()> Recorta;
    std::function<void()> Copia;
    std::function<void(TComponentePagina*)> ExcluiComponente;
    // A point of the edit area on the screen (where a menu opens).
    std::function<QPoint(const QPoint&)> ParaTela;
    // What a dialog or menu action raised, shown to the user (the surface's event handlers never see it).
    std::function<void(const QString&)> MostraErro;
};

// The surface's dialogs and menus: a component dialog works on a clone and writes back through one
// undo step only when OK is pressed and the component is still on the page shown; the menus act on the
// right-clicked component, found again by its handle after the menu closed.
class TDialogosSuperficie : public IDialogosSuperficie {
public:
    TDialogosSuperficie(IJanelasComponente& janelas, TComandosSuperficie comandos);

    void EditaComponente(TComponentePagina& componente) override;
    bool EditaTextoNovo(TTexto& texto) override;
    bool EscolheImagem(QString& arquivo, QString& pasta) override;
    void MostraMenu(TComponentePagina& alvo, bool pagina, const QPoint& posicaoVista) override;

    // The windows that answer from now on (tests put their fakes here).
    void DefineJanelas(IJanelasComponente& janelas) { m_janelas = &janelas; }

    // A menu item's action on the component of that handle (the page's items ignore it).
    void ExecutaItem(TItemMenuSuperficie item, const TAlcaComponente& alvo);

private:
    // Runs an entry point at the event boundary: what it throws is shown, never passed on.
    template <class F> auto Protegido(F&& f, decltype(f()) seFalhar) -> decltype(f());
    void EditaComponenteInterno(TComponentePagina& componente);
    TComponentePagina* Resolve(const TAlcaComponente& alca) const;
    void Altera(TComponentePagina& componente, const std::function<void()>& mudanca);
    void Associa(const TAlcaComponente& alvo);
    void Desassocia(const TAlcaComponente& alvo);

    IJanelasComponente* m_janelas;
    TComandosSuperficie m_comandos;
};
