/*
 * Runs the surface's dialogs and menus and turns their answers into changes of the page. The
 * overrides open their windows inside Protegido, so an exception ends as a message and a failure
 * value. A change to a component already on the page goes from its handle through Resolve to
 * Altera, which keeps the undo step and the refresh together; deleting, cloning and the clipboard
 * have commands of their own.
 */
#include "editor/janela/TDialogosSuperficie.h"
#include "editor/dialogos/IJanelasComponente.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TQuadrinho.h"
#include "model/componentes/TTexto.h"
#include "platform/ExcecoesPlataforma.h"

// Only the address of janelas is kept, so those windows must outlive this object or be replaced
// through DefineJanelas.
TDialogosSuperficie::TDialogosSuperficie(IJanelasComponente& janelas, TComandosSuperficie comandos)
    : m_janelas(&janelas)
    , m_comandos(std::move(comandos))
{
}

// Gives null when no page is shown or the handle finds nothing on it. Call it again after each
// modal window, since a pointer obtained before may be dead by then.
TComponentePagina* TDialogosSuperficie::Resolve(const TAlcaComponente& alca) const
{
    TPagina* pagina = m_comandos.PaginaMostrada ? m_comandos.PaginaMostrada() : nullptr;
    return pagina ? alca.Resolve(pagina) : nullptr;
}

void TDialogosSuperficie::Altera(TComponentePagina& componente, const std::function<void()>& mudanca)
{
    // Only the edit road writes the book: without it nothing is changed.
    if (!m_comandos.Altera)
        return;
    // If the change throws, the refresh below is skipped and the exception travels on to the
    // caller.
    m_comandos.Altera(componente, mudanca);
    if (m_comandos.AposAlteracao)
        m_comandos.AposAlteracao();
}

namespace {
// The mould's content into the component, which stays where it lies in the tree.
void CopiaMolde(TComponentePagina& componente, const TComponentePagina& molde)
{
    // Read before the copy and set again after it, so the component keeps its own parent whatever
    // the copy leaves there.
    TComponentePagina* pai = componente.GetPai();
    componente.CopiaDe(&molde, true);
    componente.SetPai(pai);
}
} // namespace

template <class F> auto TDialogosSuperficie::Protegido(F&& f, decltype(f()) seFalhar) -> decltype(f())
{
    QString mensagem;
    try {
        // Exception is caught ahead of std::exception, so a type that fits both is shown with its
        // own Message().
        return f();
    } catch (const Exception& e) {
        mensagem = e.Message();
    } catch (const std::exception& e) {
        mensagem = TextoExcecao(e);
    }
    // The text was copied out, so the hook runs after the handler has ended. Without a hook the
    // caller just gets seFalhar.
    if (m_comandos.MostraErro)
        m_comandos.MostraErro(mensagem);
    return seFalhar;
}

void TDialogosSuperficie::EditaComponente(TComponentePagina& componente)
{
    // The result is not used; the lambda returns a bool because seFalhar is a parameter of the
    // same type and cannot be void.
    Protegido(
        [&] {
            EditaComponenteInterno(componente);
            return true;
        },
        false);
}

void TDialogosSuperficie::EditaComponenteInterno(TComponentePagina& componente)
{
    // A page is not cloned: its settings have their own command.
    if (dynamic_cast<TPagina*>(&componente)) {
        if (m_comandos.ConfiguraPagina)
            m_comandos.ConfiguraPagina();
        return;
    }
    // Taken before the dialog opens, because the reference may no longer be good once it closes.
    const TAlcaComponente alca(&componente);
    std::unique_ptr<TComponentePagina> molde = componente.Clona();
    if (!m_janelas->EditaMolde(*molde))
        return;
    // The dialog borrowed nothing: the component is looked up again, and may have gone meanwhile.
    TComponentePagina* alvo = Resolve(alca);
    if (!alvo)
        return;
    // The copy runs inside the change, after the snapshot, so undo brings back the values from
    // before the dialog.
    Altera(*alvo, [&] { CopiaMolde(*alvo, *molde); });
}

// Writes straight into the text, with neither a handle nor Altera. False means cancelled or
// failed, and a cancel leaves the text as it was.
bool TDialogosSuperficie::EditaTextoNovo(TTexto& texto)
{
    return Protegido(
        [&] {
            std::unique_ptr<TComponentePagina> molde = texto.Clona();
            if (!m_janelas->EditaMolde(*molde))
                return false;
            // The new text's creation is its undo step; the dialog's values are part of it.
            CopiaMolde(texto, *molde);
            return true;
        },
        false);
}

bool TDialogosSuperficie::EscolheImagem(QString& arquivo, QString& pasta)
{
    return Protegido(
        [&] {
            TPagina* pagina = m_comandos.PaginaMostrada ? m_comandos.PaginaMostrada() : nullptr;
            QString escolhido;
            QString pastaEscolhida;
            if (!m_janelas->EscolheImagem(pagina ? pagina->GetPastaPadrao() : QString(), escolhido, pastaEscolhida))
                return false;
            // A picture is never made without a file.
            if (escolhido.isEmpty())
                return false;
            // Both results are written together, after the last test: on a cancel or an empty file
            // name the caller's strings keep their values.
            arquivo = escolhido;
            pasta = pastaEscolhida;
            return true;
        },
        false);
}

void TDialogosSuperficie::MostraMenu(TComponentePagina& alvo, bool pagina, const QPoint& posicaoVista)
{
    // With no PodeColar hook, pasting counts as unavailable.
    const std::vector<TEntradaMenuSuperficie> entradas
        = pagina ? EntradasMenuPagina(m_comandos.PodeColar && m_comandos.PodeColar()) : EntradasMenuComponente(alvo);
    // From here on the component is known by its handle, because the menu may stay open while the
    // page changes.
    const TAlcaComponente alca(&alvo);
    const QPoint tela = m_comandos.ParaTela ? m_comandos.ParaTela(posicaoVista) : posicaoVista;
    Protegido(
        [&] {
            ExecutaItem(m_janelas->EscolheItemMenu(entradas, tela), alca);
            return true;
        },
        false);
}

// Works in two stages. The first switch takes the items that need no component or look it up
// themselves; the second runs only when the handle still finds one that is not the page. With no
// page shown nothing runs, not even Colar.
void TDialogosSuperficie::ExecutaItem(TItemMenuSuperficie item, const TAlcaComponente& alca)
{
    TPagina* pagina = m_comandos.PaginaMostrada ? m_comandos.PaginaMostrada() : nullptr;
    if (!pagina)
        return;
    auto chama = [](const auto& funcao, auto&&... argumentos) {
        if (funcao)
            funcao(argumentos...);
    };
    switch (item) {
    case TItemMenuSuperficie::Separador:
        return;
    case TItemMenuSuperficie::Colar:
        chama(m_comandos.Cola);
        return;
    case TItemMenuSuperficie::ClonarPagina:
        chama(m_comandos.ClonaPagina, pagina);
        return;
    case TItemMenuSuperficie::PropriedadesPagina:
        chama(m_comandos.ConfiguraPagina);
        // ConfiguraPagina returns nothing, so the refresh runs whether or not the page was
        // changed.
        if (m_comandos.AposAlteracao)
            m_comandos.AposAlteracao();
        return;
    case TItemMenuSuperficie::Recortar:
        chama(m_comandos.Recorta);
        return;
    case TItemMenuSuperficie::Copiar:
        chama(m_comandos.Copia);
        return;
    case TItemMenuSuperficie::AssociarQuadrinho:
        Associa(alca);
        return;
    case TItemMenuSuperficie::DesassociarQuadrinho:
        Desassocia(alca);
        return;
    default:
        break;
    }
    TComponentePagina* alvo = Resolve(alca);
    if (!alvo || alvo == pagina)
        return;
    switch (item) {
    case TItemMenuSuperficie::TrazerPraFrente:
    case TItemMenuSuperficie::JogarPraTras: {
        // The order among siblings belongs to the parent, so the parent is what Altera snapshots;
        // a snapshot of the component alone would not hold its old position.
        TComponentePagina* pai = alvo->GetPai();
        if (!pai)
            return;
        const bool frente = item == TItemMenuSuperficie::TrazerPraFrente;
        Altera(*pai, [&] {
            if (frente)
                pai->TrazParaFrente(alvo);
            else
                pai->EnviaParaTras(alvo);
        });
        return;
    }
    case TItemMenuSuperficie::Excluir:
        chama(m_comandos.ExcluiComponente, alvo);
        return;
    case TItemMenuSuperficie::PropriedadesComponente:
        // The unguarded form is enough here: MostraMenu already runs this method inside Protegido.
        EditaComponenteInterno(*alvo);
        return;
    default:
        return;
    }
}

void TDialogosSuperficie::Associa(const TAlcaComponente& alca)
{
    TPagina* pagina = m_comandos.PaginaMostrada ? m_comandos.PaginaMostrada() : nullptr;
    TComponentePagina* alvo = Resolve(alca);
    if (!pagina || !alvo || alvo == pagina || dynamic_cast<TQuadrinho*>(alvo))
        return;
    // Null tells the chooser that the component lies directly on the page, in no panel.
    const TComponentePagina* atual = alvo->GetPai() != pagina ? alvo->GetPai() : nullptr;
    TAlcaComponente escolhido;
    if (!m_janelas->EscolheQuadrinho(*pagina, atual, escolhido))
        return;
    // Both are looked up again: the dialog ran modally and holds no pointer.
    alvo = Resolve(alca);
    // A panel inside the component is refused, since moving the component into it would close a
    // loop in the tree. Choosing the present parent again ends here too, so no empty undo step is
    // made.
    TComponentePagina* quadrinho = Resolve(escolhido);
    if (!alvo || !quadrinho || !dynamic_cast<TQuadrinho*>(quadrinho) || alvo->Contem(quadrinho)
        || alvo->GetPai() == quadrinho || !quadrinho->AceitaFilho(*alvo))
        return;
    // The page's snapshot holds both parents, so one undo step puts the component back where it was.
    Altera(*pagina, [&] { quadrinho->TransfereFilho(alvo); });
}

void TDialogosSuperficie::Desassocia(const TAlcaComponente& alca)
{
    TPagina* pagina = m_comandos.PaginaMostrada ? m_comandos.PaginaMostrada() : nullptr;
    TComponentePagina* alvo = Resolve(alca);
    // A component already directly on the page has nothing to leave, so no undo step is made for
    // it.
    if (!pagina || !alvo || alvo == pagina || !alvo->GetPai() || alvo->GetPai() == pagina
        || !pagina->AceitaFilho(*alvo))
        return;
    // Taken out keeping its place on the page, not its place inside the panel it leaves.
    Altera(*pagina, [&] { pagina->TransfereFilho(alvo); });
}
