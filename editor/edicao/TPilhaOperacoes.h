#pragma once
#include "model/componentes/TAlcaComponente.h"
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class THQ;
class TComponentePagina;
class TPagina;

// Kinds of undoable operation; undoing one turns it into its inverse, so redoing is undoing again.
enum TTipoOperacao : uint8_t {
    toAlteracao = 0, // any state of a component or page (with its children)
    toPosicao = 1, // position of a moved component (and the tail of a balloon)
    toExclusao = 2, // a component deleted
    toInclusaoPagina = 3, // a page added to the book
    toExclusaoPagina = 4, // a page deleted
    toInclusao = 5, // a component added
};

// The editor's one-step undo of the open book. It keeps the touched component by its handle, never by
// pointer, and checks the handle against the book before offering or doing anything: a component that
// was deleted elsewhere, replaced by an undo or freed is simply not undone. A property change is
// recorded in two steps: a pending snapshot when editing may begin, committed when a change is made.
// Snapshots are owned deep copies with no parent.
class TPilhaOperacoes {
public:
    explicit TPilhaOperacoes(THQ& hq);
    ~TPilhaOperacoes();
    TPilhaOperacoes(const TPilhaOperacoes&) = delete;
    TPilhaOperacoes& operator=(const TPilhaOperacoes&) = delete;

    // Runs before a page leaves the book, so whatever shows it lets go first.
    std::function<void(TPagina*)> AoLiberarPagina;
    // Runs whenever what undo and redo offer may have changed.
    std::function<void()> AoMudarEstado;

    // Code 0 registers a pending snapshot (the recorded operation is unchanged); any other code records
    // the operation at once. Pages only for codes 3 and 4; a null component records nothing.
    void RegistraOperacao(TComponentePagina* componente, TTipoOperacao tipo);
    // The pending snapshot becomes the recorded operation (once per registration); an undone operation
    // becomes undoable again.
    void ConfirmaOperacao();
    void Desfaz();
    void Refaz();
    // Nothing to undo or redo and nothing pending (a command that has no undo step of its own changed
    // what the slot refers to in ways it cannot follow).
    void Limpa();
    // The change just committed takes no later commit: a step made as one command (a layout, a dialog's
    // OK) is undone on its own, never together with the next one.
    void EncerraOperacao();

    // What undoing the recorded move would swap back (position, and a balloon's tail), read before a
    // change that records no step of its own.
    struct TPosicaoRegistrada {
        bool Valida = false;
        std::array<int, 6> Valores {};
        bool operator==(const TPosicaoRegistrada&) const = default;
    };
    TPosicaoRegistrada PosicaoRegistrada() const;
    // After `alterado` changed with no undo step of its own (null: the book's own settings or its page
    // order, no component): a snapshot of that very component takes the same change through `refaz`
    // (when given), so undo and redo keep it; a pending snapshot the change reached otherwise is
    // dropped (the next change takes a fresh one), and a recorded operation it reached otherwise is
    // forgotten. So no undo or redo ever takes back what such a change did.
    void AlteradoSemRegistro(const TComponentePagina* alterado, const std::function<void(TComponentePagina&)>& refaz,
        const TPosicaoRegistrada& antes);
    bool HabilitaDesfazer() const;
    bool HabilitaRefazer() const;

    // For tests and the controller's checks.
    bool GetVazia() const { return m_vazia; }
    bool GetDesfeito() const { return m_desfeito; }
    TTipoOperacao GetTipo() const { return m_tipo; }
    bool TemPendente() const { return m_copiaPendente != nullptr; }
    // True when committing now would make the recorded operation go back to a snapshot of this
    // component taken earlier: one is pending for it, or was committed for it and still takes commits
    // (no other step, and no step made as one command, came after it).
    bool PendenteDe(const TComponentePagina* componente) const;

private:
    // The operation's target still lies in the book, so acting on it is safe.
    bool AlvoValido() const;
    // Undoes the recorded operation; the target was checked.
    void Aplica();
    TPagina* PaginaDoLivro(const TAlcaComponente& alca) const;
    void Avisa();

    THQ& m_hq;
    // Pending (always code 0).
    TAlcaComponente m_componentePendente;
    std::unique_ptr<TComponentePagina> m_copiaPendente;
    // Another operation was recorded after the pending snapshot was taken, or its commit was closed
    // (EncerraOperacao): committing again would undo both at once, so neither the snapshot nor its
    // commit is offered as the snapshot of a change (PendenteDe).
    bool m_pendenteSuperado = false;
    // Recorded.
    TTipoOperacao m_tipo = toAlteracao;
    TAlcaComponente m_componente;
    TAlcaComponente m_pai; // parent of a deleted component (code 2), where it goes back
    std::unique_ptr<TComponentePagina> m_copia;
    bool m_desfeito = false;
    bool m_vazia = true;
    bool m_confirmado = false;
};
