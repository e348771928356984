/*
 * Keeps a single undoable step and performs it by exchanging state with the live book. A property
 * change first waits as a pending snapshot and becomes the recorded step on commit; other kinds
 * are recorded at once. Aplica serves both undo and redo: it either swaps values with the snapshot
 * or turns an insertion into a deletion and back, while m_desfeito tells which direction is on
 * offer. Targets are looked up again in the book before use, and each kind has its own test of
 * whether it can still be applied.
 */
#include "editor/edicao/TPilhaOperacoes.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TComponentePagina.h"
#include "model/componentes/TPagina.h"
#include "model/livro/THQ.h"
#include <utility>

namespace {

// A snapshot never points at a parent: the parent may be gone by the time the snapshot is used.
std::unique_ptr<TComponentePagina> Instantaneo(const TComponentePagina& c)
{
    std::unique_ptr<TComponentePagina> copia = c.Clona();
    copia->SetPai(nullptr);
    return copia;
}

// The component takes over the snapshot's whole state but stays where it is in the tree: CopiaDe would
// also copy the snapshot's (empty) parent pointer and, for a page, its number.
void AssumeEstado(TComponentePagina& destino, const TComponentePagina& origem)
{
    TComponentePagina* pai = destino.GetPai();
    auto* pagina = dynamic_cast<TPagina*>(&destino);
    const int numero = pagina ? pagina->GetNumero() : 0;
    destino.CopiaDe(&origem, true);
    destino.SetPai(pai);
    if (pagina)
        pagina->SetNumero(numero);
}

// Both values are read before either is written; the snapshot ends up with what the component had,
// ready for the opposite step.
template <class Get, class Set> void TrocaValor(TBalao& a, TBalao& b, Get get, Set set)
{
    const int va = (a.*get)();
    const int vb = (b.*get)();
    (a.*set)(vb);
    (b.*set)(va);
}

} // namespace

TPilhaOperacoes::TPilhaOperacoes(THQ& hq)
    : m_hq(hq)
{
}

TPilhaOperacoes::~TPilhaOperacoes() = default;

void TPilhaOperacoes::Avisa()
{
    if (AoMudarEstado)
        AoMudarEstado();
}

// Finds a page by id among the numbered pages, so a page no longer in the book gives null.
TPagina* TPilhaOperacoes::PaginaDoLivro(const TAlcaComponente& alca) const
{
    for (int n = 1; n <= m_hq.QuantidadePaginas(); ++n)
        if (TPagina* p = m_hq.GetPagina(n); p->GetId() == alca.GetId())
            return p;
    return nullptr;
}

void TPilhaOperacoes::RegistraOperacao(TComponentePagina* componente, TTipoOperacao tipo)
{
    if (!componente)
        return;
    const bool pagina = dynamic_cast<TPagina*>(componente) != nullptr;
    // A panel with toInclusaoPagina gives true against false and is refused; a page with toPosicao
    // gives false against true and is refused too. toAlteracao passes for both.
    if ((tipo == toInclusaoPagina || tipo == toExclusaoPagina) != pagina && tipo != toAlteracao)
        return; // page operations are for pages, component operations for components
    // Relies on toInclusao being the highest code; a new kind numbered above it would be refused
    // here.
    if (tipo > toInclusao)
        return;
    if (tipo == toAlteracao) {
        // The recorded step stays untouched and nothing is announced, since undo still offers the
        // same thing. Clearing m_confirmado lets the next commit take this snapshot.
        m_componentePendente = TAlcaComponente(componente);
        m_copiaPendente = Instantaneo(*componente);
        m_confirmado = false;
        m_pendenteSuperado = false;
        return;
    }
    // The pending snapshot predates this step, so PendenteDe stops offering it and the next change
    // takes a fresh one.
    m_pendenteSuperado = true;
    m_tipo = tipo;
    m_componente = TAlcaComponente(componente);
    m_pai = TAlcaComponente(componente->GetPai());
    m_copia = Instantaneo(*componente);
    // There is one slot: whatever it held is replaced, including an undone step that could still
    // be redone.
    m_desfeito = false;
    m_vazia = false;
    Avisa();
}

void TPilhaOperacoes::ConfirmaOperacao()
{
    if (!m_copiaPendente && !m_confirmado)
        return; // nothing was ever registered
    // The first commit moves the pending snapshot into the record. Further commits of the same
    // registration leave m_copia alone, so undo still goes back to the state before the first
    // edit.
    if (!m_confirmado) {
        m_tipo = toAlteracao;
        m_componente = m_componentePendente;
        m_pai = TAlcaComponente();
        m_copia = std::move(m_copiaPendente);
        m_vazia = false;
        m_confirmado = true;
    }
    m_desfeito = false;
    Avisa();
}

bool TPilhaOperacoes::PendenteDe(const TComponentePagina* componente) const
{
    if (!componente)
        return false;
    const TAlcaComponente alca(componente);
    // While a pending copy exists it alone decides. After a commit the copy has moved to m_copia,
    // so the recorded step is examined instead.
    if (m_copiaPendente)
        return !m_pendenteSuperado && m_componentePendente == alca;
    return m_confirmado && !m_pendenteSuperado && !m_vazia && m_tipo == toAlteracao && m_componente == alca;
}

void TPilhaOperacoes::EncerraOperacao()
{
    // The step remains undoable; what changes is the answer of PendenteDe, until the next pending
    // snapshot resets the flag.
    m_pendenteSuperado = true;
}

void TPilhaOperacoes::Limpa()
{
    // Dropping a mere pending snapshot does not alter what undo offers, so it goes unannounced.
    const bool mudou = !m_vazia;
    m_componentePendente = TAlcaComponente();
    m_copiaPendente.reset();
    m_pendenteSuperado = false;
    m_tipo = toAlteracao;
    m_componente = TAlcaComponente();
    m_pai = TAlcaComponente();
    m_copia.reset();
    m_desfeito = false;
    m_vazia = true;
    m_confirmado = false;
    if (mudou)
        Avisa();
}

namespace {

// A page and a balloon inside it reach each other, whichever of them changed, because a snapshot
// holds the whole subtree. Two sibling panels do not.
bool SeAlcancam(const TComponentePagina& a, const TComponentePagina& b)
{
    return a.Contem(&b) || b.Contem(&a);
}

// The same change on a snapshot of the changed component; false when it cannot be made there.
bool RefazNaCopia(TComponentePagina& copia, const std::function<void(TComponentePagina&)>& refaz)
{
    if (!refaz)
        return false;
    try {
        refaz(copia);
        return true;
    } catch (...) {
        // The snapshot may be half changed at this point; false tells the caller not to keep it.
        return false;
    }
}

} // namespace

TPilhaOperacoes::TPosicaoRegistrada TPilhaOperacoes::PosicaoRegistrada() const
{
    TPosicaoRegistrada p;
    // Without a recorded move the result is the default one, so the readings before and after a
    // change compare equal.
    if (m_vazia || m_tipo != toPosicao)
        return p;
    // Reads the live component, not the snapshot. A panel at 30, 40 gives {30, 40, 0, 0, 0, 0}; a
    // balloon fills the last four with its tail.
    const TComponentePagina* c = m_componente.Resolve(m_hq);
    if (!c)
        return p;
    p.Valida = true;
    p.Valores = {c->GetEsquerda(), c->GetTopo(), 0, 0, 0, 0};
    if (const auto* b = dynamic_cast<const TBalao*>(c))
        p.Valores = {c->GetEsquerda(), c->GetTopo(), b->GetXInicioSeta(), b->GetYInicioSeta(), b->GetXFimSeta(),
            b->GetYFimSeta()};
    return p;
}

void TPilhaOperacoes::AlteradoSemRegistro(const TComponentePagina* alterado,
    const std::function<void(TComponentePagina&)>& refaz, const TPosicaoRegistrada& antes)
{
    if (!alterado)
        return;
    // The pending and the recorded snapshot are handled separately, as both may be copies of the
    // same component and each needs the change. `refaz` runs on a copy only when the changed
    // component is the one copied.
    if (m_copiaPendente) {
        const TComponentePagina* p = m_componentePendente.Resolve(m_hq);
        const bool mesmo = p == alterado && RefazNaCopia(*m_copiaPendente, refaz);
        if (p && !mesmo && SeAlcancam(*p, *alterado)) {
            m_copiaPendente.reset();
            m_componentePendente = TAlcaComponente();
        }
    }
    if (m_vazia || !m_copia)
        return;
    // For a recorded deletion the component is normally gone, so the method ends here and the
    // deletion stays undoable.
    const TComponentePagina* c = m_componente.Resolve(m_hq);
    if (!c)
        return;
    bool obsoleto = false;
    // A recorded move survives changes that leave position and tail alone. If a component moved
    // from 10 to 30 is recoloured, undo still returns it to 10; if it is then set to 50 without a
    // record, undo would discard the 50, so the step is forgotten.
    if (m_tipo == toAlteracao)
        obsoleto = SeAlcancam(*c, *alterado) && !(c == alterado && RefazNaCopia(*m_copia, refaz));
    else if (m_tipo == toPosicao)
        obsoleto = PosicaoRegistrada() != antes;
    if (obsoleto)
        Limpa();
}

bool TPilhaOperacoes::AlvoValido() const
{
    if (m_vazia || !m_copia)
        return false;
    switch (m_tipo) {
    case toAlteracao:
    case toPosicao:
        return m_componente.Resolve(m_hq) != nullptr;
    // The deleted component cannot be looked up, so what counts is whether its parent is still
    // there to take it back.
    case toExclusao:
        return m_pai.Resolve(m_hq) != nullptr;
    case toInclusaoPagina:
        return PaginaDoLivro(m_componente) != nullptr;
    case toExclusaoPagina: {
        const auto* p = dynamic_cast<const TPagina*>(m_copia.get());
        // One past the last page is valid. When page 5 of 5 was deleted, 4 remain, and 5 is
        // accepted as an insertion at the end.
        return p && p->GetNumero() >= 1 && p->GetNumero() <= m_hq.QuantidadePaginas() + 1;
    }
    case toInclusao: {
        const TComponentePagina* c = m_componente.Resolve(m_hq);
        // Undoing an insertion removes the component from its parent, so the parent must exist and
        // list it.
        return c && c->GetPai() && c->GetPai()->IndiceFilho(c) >= 0;
    }
    }
    return false;
}

bool TPilhaOperacoes::HabilitaDesfazer() const
{
    return !m_vazia && !m_desfeito && AlvoValido();
}

bool TPilhaOperacoes::HabilitaRefazer() const
{
    return !m_vazia && m_desfeito && AlvoValido();
}

// Uses the resolved pointers without testing them for null, so callers must have passed
// HabilitaDesfazer or HabilitaRefazer just before. Each case leaves m_tipo and m_copia describing
// the opposite step.
void TPilhaOperacoes::Aplica()
{
    switch (m_tipo) {
    case toAlteracao: {
        TComponentePagina* c = m_componente.Resolve(m_hq);
        // The present state is copied before it is overwritten; it becomes the snapshot that the
        // next redo or undo puts back.
        std::unique_ptr<TComponentePagina> atual = Instantaneo(*c);
        AssumeEstado(*c, *m_copia);
        m_copia = std::move(atual);
        break;
    }
    case toPosicao: {
        TComponentePagina* c = m_componente.Resolve(m_hq);
        // Exchanges just the coordinates, so other properties changed since the move keep their
        // present values.
        const int esquerda = c->GetEsquerda();
        const int topo = c->GetTopo();
        c->SetEsquerda(m_copia->GetEsquerda());
        c->SetTopo(m_copia->GetTopo());
        m_copia->SetEsquerda(esquerda);
        m_copia->SetTopo(topo);
        // A dragged tail is recorded with this code too: its offsets go back with the position.
        auto* balao = dynamic_cast<TBalao*>(c);
        auto* copiaBalao = dynamic_cast<TBalao*>(m_copia.get());
        if (balao && copiaBalao) {
            TrocaValor(*balao, *copiaBalao, &TBalao::GetXInicioSeta, &TBalao::SetXInicioSeta);
            TrocaValor(*balao, *copiaBalao, &TBalao::GetYInicioSeta, &TBalao::SetYInicioSeta);
            TrocaValor(*balao, *copiaBalao, &TBalao::GetXFimSeta, &TBalao::SetXFimSeta);
            TrocaValor(*balao, *copiaBalao, &TBalao::GetYFimSeta, &TBalao::SetYFimSeta);
            balao->MarcaRedesenhar();
        }
        break;
    }
    case toExclusao: {
        TComponentePagina* pai = m_pai.Resolve(m_hq);
        // Comes back as the last child, on top of its siblings.
        TComponentePagina* novo = pai->AdicionaFilho(Instantaneo(*m_copia));
        // What was added is a new object cloned from the snapshot, so the handle is taken from it
        // for the removal that redo makes.
        m_componente = TAlcaComponente(novo);
        m_tipo = toInclusao;
        break;
    }
    case toInclusaoPagina: {
        TPagina* pagina = PaginaDoLivro(m_componente);
        // Copied afresh rather than reusing the snapshot from the insertion, so redo brings back
        // edits made to the page since. It is taken before renumbering and thus holds the page's
        // place.
        m_copia = Instantaneo(*pagina);
        if (AoLiberarPagina)
            AoLiberarPagina(pagina);
        m_hq.RemovePagina(pagina);
        m_hq.RenumeraPaginas();
        m_componente = TAlcaComponente();
        m_tipo = toExclusaoPagina;
        break;
    }
    case toExclusaoPagina: {
        const auto* copia = static_cast<const TPagina*>(m_copia.get());
        const int numero = copia->GetNumero();
        // For a page numbered 3, page 2 is made current and the page then goes in as 3.
        m_hq.SetPaginaAtual(numero - 1); // ignored outside the book
        std::unique_ptr<TComponentePagina> clone = Instantaneo(*copia);
        // The cast relies on AlvoValido having checked that the snapshot is a TPagina; ownership
        // passes straight from one pointer to the other.
        std::unique_ptr<TPagina> pagina(static_cast<TPagina*>(clone.release()));
        TPagina* inserida = m_hq.InserePagina(std::move(pagina), numero);
        m_componente = TAlcaComponente(inserida);
        m_tipo = toInclusaoPagina;
        break;
    }
    case toInclusao: {
        TComponentePagina* c = m_componente.Resolve(m_hq);
        TComponentePagina* pai = c->GetPai();
        // Taken before RemoveFilho, while the component and its children still exist, so later
        // edits survive undo and redo. The parent is noted too, as it is where redo adds the
        // component.
        m_copia = Instantaneo(*c);
        m_pai = TAlcaComponente(pai);
        std::unique_ptr<TComponentePagina> removido(pai->RemoveFilho(c));
        removido.reset();
        m_componente = TAlcaComponente();
        m_tipo = toExclusao;
        break;
    }
    }
}

void TPilhaOperacoes::Desfaz()
{
    if (!HabilitaDesfazer())
        return;
    Aplica();
    m_desfeito = true;
    // A snapshot taken before this undo describes a state that no longer exists; committing it later
    // would bring that state back. The caller registers a fresh one of the selection.
    m_copiaPendente.reset();
    m_componentePendente = TAlcaComponente();
    // With no pending copy and no earlier commit in force, a stray ConfirmaOperacao returns at
    // once and cannot cancel the redo now on offer.
    m_confirmado = false;
    Avisa();
}

void TPilhaOperacoes::Refaz()
{
    if (!HabilitaRefazer())
        return;
    // The same call as in Desfaz, on the inverted step: an undone insertion is now toExclusao, so
    // applying it adds the component again and the type returns to toInclusao.
    Aplica();
    m_desfeito = false;
    // As after an undo, an older pending snapshot no longer matches the book and must not be
    // committed.
    m_copiaPendente.reset();
    m_componentePendente = TAlcaComponente();
    m_confirmado = false;
    Avisa();
}
