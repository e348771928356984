#pragma once
#include <QString>
#include <functional>
#include <memory>

class TComponentePagina;
class TEdicaoLivro;

// The editor's own clipboard: one detached deep copy of a component, pasted any number of times, into
// any page of any book opened later. It never holds a component of a book, only its own copy, so
// nothing that happens to the source reaches it.
class TRecortarColar {
public:
    TRecortarColar();
    ~TRecortarColar();
    TRecortarColar(const TRecortarColar&) = delete;
    TRecortarColar& operator=(const TRecortarColar&) = delete;

    // Runs after every copy and paste, so the cut, copy and paste actions can be refreshed.
    std::function<void()> AoMudar;

    // Keeps a copy of the component (the previous copy is dropped).
    void Copia(const TComponentePagina& componente);
    // Adds a fresh copy to the target as its last child and gives it back: named as the next of its class
    // on the page above the target, with that page's DPI, and every picture and panel in it pointed at
    // `pastaImagens` (the open book's picture folder). Null when nothing is kept.
    TComponentePagina* Cola(TComponentePagina& alvo, const QString& pastaImagens);
    // The same through the book's edit road, as one undo step (code 5); null when nothing is kept or
    // the target is not in the book.
    TComponentePagina* Cola(TComponentePagina& alvo, const QString& pastaImagens, TEdicaoLivro& edicao);

    bool HabilitaColar() const { return m_copiado != nullptr; }
    // Always: the commands themselves need a selection.
    bool HabilitaCopiar() const { return true; }
    bool HabilitaRecortar() const { return true; }
    const TComponentePagina* GetCopiado() const { return m_copiado.get(); }

private:
    // A fresh copy ready to be added under `alvo`, or null when nothing is kept.
    std::unique_ptr<TComponentePagina> NovaCopia(TComponentePagina& alvo, const QString& pastaImagens) const;

    std::unique_ptr<TComponentePagina> m_copiado;
};
