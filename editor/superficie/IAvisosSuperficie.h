#pragma once
#include "model/componentes/TAlcaComponente.h"
#include <QString>

class TComponentePagina;

// What the surface tells the rest of the editor that is not a change of the book: the status bar and
// the selection. Changes of the book reach the page window and the inspector as the edit road's notice
// (IOuvinteEdicao).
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
    // The selection changed (empty handle for none): the inspector shows its rows.
    virtual void SelecaoAlterada(const TAlcaComponente& selecao) = 0;
};
