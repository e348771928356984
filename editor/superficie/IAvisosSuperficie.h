#pragma once
#include "model/componentes/TAlcaComponente.h"
#include <QString>

class TComponentePagina;

// What the surface tells the rest of the editor: the status bar, the inspector and the need to render
// the page again. The controller implements it.
class IAvisosSuperficie {
public:
    virtual ~IAvisosSuperficie() = default;
    // Status bar.
    virtual void MostraPosicao(int x, int y) = 0;
    virtual void MostraMensagem(const QString& texto) = 0;
    virtual void LimpaMensagem() = 0;
    // The load-error message: shown with the error picture, and a double click on it lists the errors
    // (TStatusCarga::LinhasErros).
    virtual void MostraErrosCarga(const QString& texto) = 0;
    // Inspector: the selection changed (empty handle for none), a component was added to or is about
    // to leave the page, the shown values must be read again.
    virtual void SelecaoAlterada(const TAlcaComponente& selecao) = 0;
    virtual void ComponenteIncluido(TComponentePagina& componente) = 0;
    virtual void ComponenteRemovido(TComponentePagina& componente) = 0;
    virtual void AtualizaValores() = 0;
    // The page changed: render it again; reorganiza when its size or margins changed.
    virtual void PaginaAlterada(bool reorganiza) = 0;
};
