#pragma once
#include "editor/edicao/TPilhaOperacoes.h"
#include <functional>
#include <memory>
#include <vector>

class THQ;
class TComponentePagina;
class TPagina;

// What the windows that show the open book hear from its one writer. Every notice comes after the book
// changed, except ComponenteSaindo and AntesDeRestaurar, which come before anything is freed.
class IOuvinteEdicao {
public:
    virtual ~IOuvinteEdicao() = default;
    // One component's own state changed (its children are the same ones).
    virtual void ComponenteAlterado(TComponentePagina* componente) {}
    // Components were added, removed, reordered or reparented on that page (or a page's whole state was
    // replaced): anything kept about its components must be looked up again.
    virtual void ComponentesAlterados(TPagina* pagina) {}
    // Pages added, removed or reordered, book settings, or an undo or redo.
    virtual void LivroAlterado() {}
    // The component (a page, or a component with its children) leaves the book and is about to be
    // freed: let go of it and of everything inside it.
    virtual void ComponenteSaindo(TComponentePagina* componente) {}
    // An undo or redo is about to rewrite or free components anywhere in the book: drop every pointer
    // into it and every value not yet written.
    virtual void AntesDeRestaurar() {}
    // What undo and redo offer may have changed.
    virtual void DesfazerAlterado() {}
};

// The one writer of the open book. Every change the editor makes to the book goes through here: it
// drives the one-step undo slot (a change with its code, an insertion, a deletion, the page commands),
// marks the book modified and tells its listeners once. It holds no widget and knows no window: the
// surface, the inspector, the dialogs and the controller call down to it.
//
// Every method that takes a component checks first that it lies in the book (or the book's template
// page); one that does not is left alone and nothing is recorded.
class TEdicaoLivro {
public:
    explicit TEdicaoLivro(THQ& hq);
    ~TEdicaoLivro();
    TEdicaoLivro(const TEdicaoLivro&) = delete;
    TEdicaoLivro& operator=(const TEdicaoLivro&) = delete;

    THQ& HQ() const { return m_hq; }
    TPilhaOperacoes& Pilha() { return m_pilha; }
    const TPilhaOperacoes& Pilha() const { return m_pilha; }
    // True when the component lies in the book or its template page.
    bool NoLivro(const TComponentePagina* componente) const;

    // A change of one component or page made as one command, as one undo step of its own with its code
    // (toAlteracao: the whole state with children, toPosicao: the position and a balloon's tail). Takes
    // a fresh snapshot, runs `mudanca`, commits the undo record (which takes no later commit), marks the
    // book modified, notifies. False (and nothing done) when the component no longer lies in the book.
    // When `mudanca` throws, what it changed stays recorded (undo brings the state before it back) and
    // the exception goes on to the caller.
    bool Altera(TComponentePagina& componente, TTipoOperacao codigo, const std::function<void()>& mudanca);
    // A change with no undo step (page resize, margin drag, formatting and colours): marks modified and
    // notifies. `mudanca` is given the component; it is also made on the undo slot's snapshot of that
    // same component, so that a later undo or redo keeps it. Any other snapshot it reached is dropped
    // (see TPilhaOperacoes::AlteradoSemRegistro).
    void AlteraSemDesfazer(TComponentePagina& componente, const std::function<void(TComponentePagina&)>& mudanca);
    // A change of the book's own settings or page order, with no undo step: marks modified and notifies
    // (LivroAlterado). `componente`, when given, is what changed, and no snapshot that reaches it is
    // kept.
    void AlteraSemDesfazer(TComponentePagina* componente, const std::function<void()>& mudanca);
    // A new component under `pai` (a page or a panel), undo code 5; the inserted component is returned,
    // null when `pai` is not in the book or refuses it (then `novo` is freed).
    TComponentePagina* Insere(TComponentePagina& pai, std::unique_ptr<TComponentePagina> novo);
    // The one delete routine: undo code 2, children go with it, listeners told before it is freed.
    // A page is deleted with ExcluiPagina, never here.
    void Exclui(TComponentePagina& componente);
    // Moves the component under `novoPai` (a panel or its page) keeping its place on the page; one undo
    // step on the page. False (nothing done) when either is not in the book or the move is refused.
    bool TransfereFilho(TComponentePagina& componente, TComponentePagina& novoPai);

    // A change spread over several events (a mouse drag, arrow-key steps): IniciaAlteracao takes the
    // snapshot (code toPosicao records at once, code toAlteracao reuses a pending one for this
    // component), the events change the component, ConcluiAlteracao commits and notifies once.
    // Conclusion without a start does nothing.
    bool IniciaAlteracao(TComponentePagina& componente, TTipoOperacao codigo);
    void ConcluiAlteracao();
    // Ends the change begun without recording or telling anything (nothing changed after all).
    void CancelaAlteracao() { m_emCurso = TAlcaComponente(); }
    bool AlteracaoEmCurso() const { return !m_emCurso.Vazia(); }

    // --- pages (codes 3 and 4) ---
    // A new page (the template's clone) after the current one, made current.
    TPagina* NovaPagina();
    // A new page after the current one with the state of `origem` (a page of the book), made current;
    // null when `origem` is not in the book.
    TPagina* ClonaPagina(const TPagina& origem);
    // Deletes a page of the book; listeners told before it is freed. False when it is not in the book.
    bool ExcluiPagina(TPagina& pagina);
    // Deletes a page with no undo step (the viewer's deletion): the undo slot is emptied, since what it
    // holds may refer to the page or to its number. False when it is not in the book.
    bool ExcluiPaginaSemDesfazer(TPagina& pagina);
    // Moves a page to another number (1-based, clamped); no undo step.
    bool MovePagina(TPagina& pagina, int numero);

    // --- undo ---
    // The pending snapshot taken at selection (two inspector edits of one selection undo together).
    void PreparaAlteracao(TComponentePagina* componente);
    bool HabilitaDesfazer() const { return m_pilha.HabilitaDesfazer(); }
    bool HabilitaRefazer() const { return m_pilha.HabilitaRefazer(); }
    // Listeners hear AntesDeRestaurar, then the slot acts, then LivroAlterado. False when nothing was
    // offered.
    bool Desfaz();
    bool Refaz();

    void AdicionaOuvinte(IOuvinteEdicao* ouvinte);
    void RemoveOuvinte(IOuvinteEdicao* ouvinte);

private:
    template <class F> void Avisa(F&& f);
    void AlteraSemRegistro(TComponentePagina* componente, const std::function<void()>& mudanca,
        const std::function<void(TComponentePagina&)>& refaz);
    void RemovePagina(TPagina& pagina);
    void AvisaMudanca(TComponentePagina& componente, const std::vector<uint64_t>& antes);
    TPagina* PaginaDe(TComponentePagina& componente) const;

    THQ& m_hq;
    TPilhaOperacoes m_pilha;
    std::vector<IOuvinteEdicao*> m_ouvintes;
    // The change begun by IniciaAlteracao, and its subtree's ids then.
    TAlcaComponente m_emCurso;
    TTipoOperacao m_codigoEmCurso = toAlteracao;
    std::vector<uint64_t> m_idsEmCurso;
};
