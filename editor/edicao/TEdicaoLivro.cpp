/*
 * Routes changes to the open book through a fixed sequence: check that the target lies in the
 * book, let the undo slot take its snapshot, change the model, mark the book modified where this
 * class does so itself, then tell the listeners. The slot and the listeners share the same model,
 * so the order matters: a deletion is recorded while the target is still attached, and listeners
 * let go before it is freed. A change spread over events is held as a handle between its start and
 * its conclusion, and deletions, undo and redo drop that handle when it no longer applies.
 */
#include "editor/edicao/TEdicaoLivro.h"
#include "model/componentes/TComponentePagina.h"
#include "model/componentes/TPagina.h"
#include "model/livro/THQ.h"
#include <algorithm>
#include <utility>

namespace {

// Walks depth first, the component before its children, so two lists differ when children are
// swapped as well as when some come or go.
void ColetaIds(const TComponentePagina& c, std::vector<uint64_t>& ids)
{
    ids.push_back(c.GetId());
    for (int i = 0; i < c.QuantidadeFilhos(); ++i)
        ColetaIds(*c.GetFilho(i), ids);
}

std::vector<uint64_t> IdsDe(const TComponentePagina& c)
{
    std::vector<uint64_t> ids;
    ColetaIds(c, ids);
    return ids;
}

// Compares addresses over the 1-based page numbers, so a clone carrying the same state is not
// taken for a page of the book.
bool PaginaDoLivro(const THQ& hq, const TPagina* pagina)
{
    for (int n = 1; n <= hq.QuantidadePaginas(); ++n)
        if (hq.GetPagina(n) == pagina)
            return true;
    return false;
}

} // namespace

TEdicaoLivro::TEdicaoLivro(THQ& hq)
    : m_hq(hq)
    , m_pilha(hq)
{
    // The slot frees a page when it undoes a new one: whatever shows it lets go first.
    m_pilha.AoLiberarPagina = [this](TPagina* pagina) { Avisa([&](IOuvinteEdicao& o) { o.ComponenteSaindo(pagina); }); };
    m_pilha.AoMudarEstado = [this] { Avisa([](IOuvinteEdicao& o) { o.DesfazerAlterado(); }); };
}

TEdicaoLivro::~TEdicaoLivro()
{
    // The slot's callbacks capture this object and use m_ouvintes, which is declared after m_pilha
    // and so destroyed before it. Emptying them keeps the slot from calling back during
    // destruction.
    m_pilha.AoLiberarPagina = nullptr;
    m_pilha.AoMudarEstado = nullptr;
}

template <class F> void TEdicaoLivro::Avisa(F&& f)
{
    // A listener may leave (or another join) while being told: the ones present at the start are told,
    // unless they left meanwhile.
    const std::vector<IOuvinteEdicao*> ouvintes = m_ouvintes;
    for (IOuvinteEdicao* o : ouvintes)
        if (std::find(m_ouvintes.begin(), m_ouvintes.end(), o) != m_ouvintes.end())
            f(*o);
}

void TEdicaoLivro::AdicionaOuvinte(IOuvinteEdicao* ouvinte)
{
    // Refusing repeats keeps a listener from hearing one notice twice.
    if (ouvinte && std::find(m_ouvintes.begin(), m_ouvintes.end(), ouvinte) == m_ouvintes.end())
        m_ouvintes.push_back(ouvinte);
}

void TEdicaoLivro::RemoveOuvinte(IOuvinteEdicao* ouvinte)
{
    m_ouvintes.erase(std::remove(m_ouvintes.begin(), m_ouvintes.end(), ouvinte), m_ouvintes.end());
}

bool TEdicaoLivro::NoLivro(const TComponentePagina* componente) const
{
    // Finding the handle is not enough: what it resolves to must be this very object, so a
    // detached copy that shares its identity is refused.
    return componente && TAlcaComponente(componente).Resolve(m_hq) == componente;
}

TPagina* TEdicaoLivro::PaginaDe(TComponentePagina& componente) const
{
    TComponentePagina* c = &componente;
    // The root of the parent chain is the page; a detached subtree ends in something else and
    // gives null.
    while (c->GetPai())
        c = c->GetPai();
    return dynamic_cast<TPagina*>(c);
}

// `antes` must be taken with IdsDe before the change. If a panel gave {7, 8, 9} and now gives {7,
// 9, 8}, its children were reordered and the whole page is announced; with equal lists just the
// component is.
void TEdicaoLivro::AvisaMudanca(TComponentePagina& componente, const std::vector<uint64_t>& antes)
{
    m_hq.SetModificado(true);
    TPagina* pagina = PaginaDe(componente);
    // A page's whole state, or a change that took children away or brought new ones, leaves nothing
    // kept about the page's components valid.
    if (&componente == pagina || IdsDe(componente) != antes)
        Avisa([&](IOuvinteEdicao& o) { o.ComponentesAlterados(pagina); });
    else
        Avisa([&](IOuvinteEdicao& o) { o.ComponenteAlterado(&componente); });
}

bool TEdicaoLivro::Altera(TComponentePagina& componente, TTipoOperacao codigo, const std::function<void()>& mudanca)
{
    if (!NoLivro(&componente) || (codigo != toAlteracao && codigo != toPosicao))
        return false;
    // Always a snapshot of its own: one pending since the selection, or a change committed before,
    // would make this step undo together with whatever came before it.
    m_pilha.RegistraOperacao(&componente, codigo);
    // Read before `mudanca` runs, since the guard below compares it with the ids found afterwards.
    const std::vector<uint64_t> antes = IdsDe(componente);
    // The work after the change sits in a destructor so that it runs on a normal return and on an
    // exception alike. The record is committed before listeners are told, so they find undo
    // already up to date. A toPosicao step was recorded at registration and needs no commit.
    struct Conclusao {
        TEdicaoLivro& e;
        TComponentePagina& c;
        TTipoOperacao codigo;
        const std::vector<uint64_t>& antes;
        ~Conclusao()
        {
            if (codigo == toAlteracao) {
                e.m_pilha.ConfirmaOperacao();
                e.m_pilha.EncerraOperacao();
            }
            e.AvisaMudanca(c, antes);
        }
    } conclusao {*this, componente, codigo, antes};
    if (mudanca)
        mudanca();
    return true;
}

void TEdicaoLivro::AlteraSemRegistro(TComponentePagina* componente, const std::function<void()>& mudanca,
    const std::function<void(TComponentePagina&)>& refaz)
{
    const std::vector<uint64_t> antes = componente ? IdsDe(*componente) : std::vector<uint64_t>();
    // Must be read before the change: the slot compares it with the values found afterwards to
    // tell whether the change disturbed a recorded move.
    const TPilhaOperacoes::TPosicaoRegistrada posicao = m_pilha.PosicaoRegistrada();
    // Settles the slot first and notifies second, also when `mudanca` throws. `completa` then
    // stays false, and the empty function passed on makes the slot drop the snapshots it would
    // otherwise have updated.
    struct Conclusao {
        TEdicaoLivro& e;
        TComponentePagina* c;
        const std::vector<uint64_t>& antes;
        const TPilhaOperacoes::TPosicaoRegistrada& posicao;
        const std::function<void(TComponentePagina&)>& refaz;
        bool completa = false;
        ~Conclusao()
        {
            // A change that failed half-way is not made again on a snapshot: whatever it reached goes.
            static const std::function<void(TComponentePagina&)> nenhuma;
            e.m_pilha.AlteradoSemRegistro(c, completa ? refaz : nenhuma, posicao);
            if (c)
                e.AvisaMudanca(*c, antes);
            else {
                e.m_hq.SetModificado(true);
                e.Avisa([](IOuvinteEdicao& o) { o.LivroAlterado(); });
            }
        }
    } conclusao {*this, componente, antes, posicao, refaz};
    if (mudanca)
        mudanca();
    conclusao.completa = true;
}

void TEdicaoLivro::AlteraSemDesfazer(TComponentePagina& componente, const std::function<void(TComponentePagina&)>& mudanca)
{
    if (!NoLivro(&componente))
        return;
    // `mudanca` may run up to three times: on the live component, on a pending snapshot and on the
    // recorded one. It must therefore work through its argument, not through a captured pointer,
    // and give the same result each time.
    AlteraSemRegistro(&componente, [&] {
        if (mudanca)
            mudanca(componente);
    }, mudanca);
}

void TEdicaoLivro::AlteraSemDesfazer(TComponentePagina* componente, const std::function<void()>& mudanca)
{
    if (componente && !NoLivro(componente))
        return;
    // This form of `mudanca` takes no component, so it cannot be repeated on a snapshot; passing
    // no `refaz` makes the slot drop the ones it reaches.
    AlteraSemRegistro(componente, mudanca, nullptr);
}

TComponentePagina* TEdicaoLivro::Insere(TComponentePagina& pai, std::unique_ptr<TComponentePagina> novo)
{
    if (!novo || !NoLivro(&pai))
        return nullptr;
    TComponentePagina* c = pai.AdicionaFilho(std::move(novo));
    if (!c)
        return nullptr;
    // Registered after the insertion, because the slot reads the parent from the component itself.
    m_pilha.RegistraOperacao(c, toInclusao);
    m_hq.SetModificado(true);
    TPagina* pagina = PaginaDe(pai);
    Avisa([&](IOuvinteEdicao& o) { o.ComponentesAlterados(pagina); });
    return c;
}

void TEdicaoLivro::Exclui(TComponentePagina& componente)
{
    TComponentePagina* pai = componente.GetPai();
    if (!pai || !NoLivro(&componente) || dynamic_cast<TPagina*>(&componente))
        return;
    // A change in progress on this component or inside it loses its target, so the handle is
    // dropped and a later ConcluiAlteracao does nothing.
    if (AlteracaoEmCurso() && componente.Contem(m_emCurso.Resolve(&componente)))
        m_emCurso = TAlcaComponente();
    // Must come before RemoveFilho: the slot stores the parent's handle, where undo puts the
    // component back, and copies the children with it.
    m_pilha.RegistraOperacao(&componente, toExclusao);
    Avisa([&](IOuvinteEdicao& o) { o.ComponenteSaindo(&componente); });
    TPagina* pagina = PaginaDe(*pai);
    std::unique_ptr<TComponentePagina> removido = pai->RemoveFilho(&componente);
    // Frees the subtree now rather than at the end of the method, so it is gone before listeners
    // look the page up again.
    removido.reset();
    m_hq.SetModificado(true);
    Avisa([&](IOuvinteEdicao& o) { o.ComponentesAlterados(pagina); });
}

bool TEdicaoLivro::TransfereFilho(TComponentePagina& componente, TComponentePagina& novoPai)
{
    // Contem refuses a move into the component's own subtree, which would cut that branch off from
    // the page in a cycle.
    if (!NoLivro(&componente) || !NoLivro(&novoPai) || !componente.GetPai() || componente.GetPai() == &novoPai
        || componente.Contem(&novoPai) || !novoPai.AceitaFilho(componente))
        return false;
    TPagina* pagina = PaginaDe(componente);
    if (!pagina || PaginaDe(novoPai) != pagina)
        return false;
    bool transferido = false;
    // The step is taken on the page because the move alters two child lists; a snapshot of the
    // component alone could not restore both.
    Altera(*pagina, toAlteracao, [&] { transferido = novoPai.TransfereFilho(&componente); });
    return transferido;
}

bool TEdicaoLivro::IniciaAlteracao(TComponentePagina& componente, TTipoOperacao codigo)
{
    if (!NoLivro(&componente) || (codigo != toAlteracao && codigo != toPosicao))
        return false;
    // A pending snapshot is kept so that successive edits undo together: with width 100 at
    // selection, then edits to 120 and 140, undo returns to 100. A move always takes its own.
    if (codigo == toPosicao || !m_pilha.PendenteDe(&componente))
        m_pilha.RegistraOperacao(&componente, codigo);
    m_emCurso = TAlcaComponente(&componente);
    m_codigoEmCurso = codigo;
    m_idsEmCurso = IdsDe(componente);
    return true;
}

void TEdicaoLivro::ConcluiAlteracao()
{
    // Resolved again from the handle because events ran since the start and the component may be
    // gone. The handle is cleared before any notice, so listeners see no change in progress.
    TComponentePagina* c = m_emCurso.Resolve(m_hq);
    m_emCurso = TAlcaComponente();
    if (!c)
        return;
    // EncerraOperacao is not called here, unlike in Altera, so a further edit of the same
    // component can still join this step.
    if (m_codigoEmCurso == toAlteracao)
        m_pilha.ConfirmaOperacao();
    AvisaMudanca(*c, m_idsEmCurso);
}

TPagina* TEdicaoLivro::NovaPagina()
{
    TPagina* nova = m_hq.NovaPagina();
    m_pilha.RegistraOperacao(nova, toInclusaoPagina);
    Avisa([](IOuvinteEdicao& o) { o.LivroAlterado(); });
    return nova;
}

TPagina* TEdicaoLivro::ClonaPagina(const TPagina& origem)
{
    if (!PaginaDoLivro(m_hq, &origem))
        return nullptr;
    TPagina* nova = m_hq.NovaPagina();
    // CopiaDe also copies the number. If the new page is 4 and `origem` is 2, the copy would claim
    // to be 2 until the 4 is put back.
    const int numero = nova->GetNumero();
    nova->CopiaDe(&origem, true);
    nova->SetNumero(numero);
    m_pilha.RegistraOperacao(nova, toInclusaoPagina);
    Avisa([](IOuvinteEdicao& o) { o.LivroAlterado(); });
    return nova;
}

bool TEdicaoLivro::ExcluiPagina(TPagina& pagina)
{
    if (!PaginaDoLivro(m_hq, &pagina))
        return false;
    if (AlteracaoEmCurso() && m_emCurso.Resolve(&pagina))
        m_emCurso = TAlcaComponente();
    // Recorded before removal and renumbering, since the number in the snapshot is where undo
    // inserts the page again.
    m_pilha.RegistraOperacao(&pagina, toExclusaoPagina);
    RemovePagina(pagina);
    return true;
}

bool TEdicaoLivro::ExcluiPaginaSemDesfazer(TPagina& pagina)
{
    if (!PaginaDoLivro(m_hq, &pagina))
        return false;
    if (AlteracaoEmCurso() && m_emCurso.Resolve(&pagina))
        m_emCurso = TAlcaComponente();
    // Undo would otherwise bring back only the last page of a deletion of several, or put an older step
    // back where the page numbers no longer mean what they meant.
    m_pilha.Limpa();
    RemovePagina(pagina);
    return true;
}

// Callers settle the undo slot first and must not use `pagina` afterwards. Numbers are rebuilt
// before LivroAlterado, so listeners read consecutive ones.
void TEdicaoLivro::RemovePagina(TPagina& pagina)
{
    Avisa([&](IOuvinteEdicao& o) { o.ComponenteSaindo(&pagina); });
    m_hq.RemovePagina(&pagina);
    m_hq.RenumeraPaginas();
    m_hq.SetModificado(true);
    Avisa([](IOuvinteEdicao& o) { o.LivroAlterado(); });
}

bool TEdicaoLivro::MovePagina(TPagina& pagina, int numero)
{
    if (!PaginaDoLivro(m_hq, &pagina))
        return false;
    // No component is given, so the undo slot keeps what it holds. With 5 pages, a request for 0
    // goes to 1 and one for 9 goes to 5.
    AlteraSemDesfazer(nullptr, [&] {
        m_hq.MovePagina(&pagina, std::clamp(numero, 1, m_hq.QuantidadePaginas()));
        m_hq.RenumeraPaginas();
    });
    return true;
}

void TEdicaoLivro::PreparaAlteracao(TComponentePagina* componente)
{
    // Takes the snapshot alone: the book is not marked modified, no listener is told and what undo
    // offers stays the same until a commit.
    if (NoLivro(componente))
        m_pilha.RegistraOperacao(componente, toAlteracao);
}

bool TEdicaoLivro::Desfaz()
{
    // Tested before AntesDeRestaurar, so listeners do not throw away unwritten values for an undo
    // that will not happen.
    if (!m_pilha.HabilitaDesfazer())
        return false;
    // A drag still in progress is abandoned, so its later conclusion cannot commit over the
    // restored state.
    m_emCurso = TAlcaComponente();
    Avisa([](IOuvinteEdicao& o) { o.AntesDeRestaurar(); });
    m_pilha.Desfaz();
    Avisa([](IOuvinteEdicao& o) { o.LivroAlterado(); });
    return true;
}

bool TEdicaoLivro::Refaz()
{
    if (!m_pilha.HabilitaRefazer())
        return false;
    // Same order as in Desfaz: the change in progress is dropped and listeners release their
    // pointers before the slot touches the tree.
    m_emCurso = TAlcaComponente();
    Avisa([](IOuvinteEdicao& o) { o.AntesDeRestaurar(); });
    m_pilha.Refaz();
    Avisa([](IOuvinteEdicao& o) { o.LivroAlterado(); });
    return true;
}
