#pragma once
#include "editor/superficie/TiposSuperficie.h"
#include <Qt>

class TComponentePagina;
class TEdicaoLivro;
class TPagina;


// What the controller needs of the page editing surface. The surface never writes to the book on its
// own: it shows a page, keeps the selection (as a handle, resolved against its page) and asks the
// controller for every change.
class TInterfacePagina {
public:
    virtual ~TInterfacePagina() = default;
    // Shows the page; giving the page already shown keeps the selection.
    virtual void CarregaPagina(TPagina* pagina) = 0;
    // Lets go of the page and the selection (before the page is freed or hidden).
    virtual void DescarregaPagina() = 0;
    virtual TPagina* PaginaMostrada() const = 0;
    virtual void Exibe(bool visivel) = 0;
    virtual void Foca() = 0;
    virtual void SetUsaRegua(bool usa) = 0;
    virtual void SetUsaGrade(bool usa) = 0;
    virtual void SetValorGrade(int valor) = 0;
    // The zoom factor (1.0 = 100 %); the surface may limit it, so the controller reads it back.
    virtual void SetZoom(long double zoom) = 0;
    virtual long double GetZoom() const = 0;
    // Full refresh (sizes, rendering, inspector list); after a component change only Redesenha.
    virtual void Atualiza() = 0;
    virtual void Redesenha() = 0;
    // The selection when it still lies in the page shown, else null.
    virtual TComponentePagina* ComponenteSelecionado() const = 0;
    // Selects a component of the page shown (null: none). The controller records the pending undo
    // snapshot itself after asking for a selection.
    virtual void SelecionaComponente(TComponentePagina* componente) = 0;
    virtual void EsqueceSelecao() = 0;
    virtual void SetFerramenta(TFerramentaSelecionada ferramenta) = 0;
    // A component of the current tool with the default size, at the selection (the palette's insert).
    virtual void InsereComponente() = 0;
    // Lists the page's components in the inspector again (after one was removed).
    virtual void AtualizaInspetor() = 0;
    // Empties the inspector without committing what its editor shows: an undo is about to free or
    // rewrite the components its rows point into.
    virtual void LimpaInspetor() = 0;
    // Lists the component (and its children) in the inspector and hooks its items' change handler.
    virtual void RegistraNoInspetor(TComponentePagina* componente) = 0;
    virtual void TeclaPressionada(int tecla, Qt::KeyboardModifiers modificadores) = 0;
    virtual void TeclaSolta(int tecla, Qt::KeyboardModifiers modificadores) = 0;
    // The open book's edit road (null without a book): the surface writes through it.
    virtual void DefineEdicao(TEdicaoLivro* edicao) {}
};
