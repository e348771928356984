/*
 * Runs the edit surface as a state machine over one page: a press picks the mode, moves only
 * change a working rectangle in screen pixels, and the release converts it to page pixels and
 * applies it through the edit road. Arrow keys follow the same pattern with a delta buffered until
 * release, and most entry points apply that delta before doing anything else. The selection is a
 * handle resolved against the current page at each use, so it may come back null at any step.
 * Without an edit road, dragging and selecting still work but no component is changed, inserted or
 * deleted.
 */
#include "editor/superficie/TInteracaoSuperficie.h"
#include "editor/superficie/IAvisosSuperficie.h"
#include "editor/superficie/IDialogosSuperficie.h"
#include "editor/superficie/IGradeSuperficie.h"
#include "editor/superficie/IPadroesComponente.h"
#include "editor/edicao/TEdicaoLivro.h"
#include "model/comum/Unidades.h"
#include "model/comum/Retangulos.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TImagem.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TQuadrinho.h"
#include "model/componentes/TTexto.h"
#include "platform/Arredondamento.h"
#include <cstdlib>
#include <memory>

namespace {

// The formatting bar's font and alignment on a balloon or a text (both have the same setters).
template <class T> void AplicaFonteDaBarra(T& alvo, const IPadroesComponente& padroes)
{
    alvo.SetNomeFonte(padroes.GetNomeFonte());
    alvo.SetTamanhoFonte(padroes.GetTamanhoFonte());
    alvo.SetEstiloFonte(padroes.GetEstiloFonte());
    alvo.SetCorFonte(padroes.GetCorFonte());
    alvo.SetAlinhamentoHorizontal(padroes.GetAlinhamento());
}

// A new component for the page, not yet in it: named as the next of its class on the page and
// measured in the page's unit and DPI before its bounds are set (a later change of DPI would rescale
// them).
template <class T> std::unique_ptr<T> NovoPara(const TPagina& pagina)
{
    auto c = std::make_unique<T>();
    c->SetNome(pagina.GeraNomePadrao(*c));
    c->SetUnidade(pagina.GetUnidade());
    c->SetDPI(pagina.GetDPI());
    return c;
}

void DefineLimites(TComponentePagina& c, int esquerda, int topo, int largura, int altura)
{
    c.SetEsquerda(esquerda);
    c.SetTopo(topo);
    c.SetLargura(largura);
    c.SetAltura(altura);
}

} // namespace

TInteracaoSuperficie::TInteracaoSuperficie(IGradeSuperficie& grade, IPadroesComponente& padroes,
    IDialogosSuperficie& dialogos, IAvisosSuperficie& avisos)
    : m_grade(grade)
    , m_padroes(padroes)
    , m_dialogos(dialogos)
    , m_avisos(avisos)
{
}

TEventoSuperficie TInteracaoSuperficie::Evento(const QPoint& vista, Qt::MouseButton botao, bool shift) const
{
    return m_vista.CriaEvento(vista, m_grade, botao, shift);
}

// --- page ---

void TInteracaoSuperficie::CarregaPagina(TPagina* pagina)
{
    // Showing the same page again skips the unload, which keeps the selection; a different page is
    // unloaded first, so a pending nudge reaches the page it was made on.
    if (GetPagina() && GetPagina() != pagina)
        DescarregaPagina();
    ConfirmaMovimentoTeclado();
    m_vista.SetPagina(pagina);
    // Shown again after an undo, a layout or a deletion: the selection must still be in the tree.
    if (!GetSelecao())
        m_selecao = TAlcaComponente();
    ReiniciaEdicao();
}

void TInteracaoSuperficie::DescarregaPagina()
{
    // This must come before SetPagina(nullptr): the nudge finds its component through the current
    // page and would be lost without it.
    ConfirmaMovimentoTeclado();
    if (TPagina* p = GetPagina())
        p->Invalida();
    m_vista.SetPagina(nullptr);
    m_selecao = TAlcaComponente();
    m_arrastoMargem.Cancela();
    m_retanguloArrasto.reset();
    m_arrastoIniciado = false;
    // Set directly, so the chosen tool stays as it is; the next CarregaPagina puts it back to the
    // cursor through ReiniciaEdicao.
    m_modo = meNavegando;
}

void TInteracaoSuperficie::EsqueceSelecao()
{
    // No notice goes out from here, unlike the other places that clear the selection and then call
    // SelecaoAlterada.
    m_selecao = TAlcaComponente();
}

void TInteracaoSuperficie::ReiniciaEdicao()
{
    m_arrastoMargem.Cancela();
    SetModoEdicao(meNavegando);
    // Sent even when the selection did not change, because the page behind it may have been
    // swapped or rebuilt.
    m_avisos.SelecaoAlterada(m_selecao);
}

// --- selection ---

TComponentePagina* TInteracaoSuperficie::GetSelecao() const
{
    // Callers must test for null each time and not keep the pointer across anything that can
    // change the tree.
    return GetPagina() ? m_selecao.Resolve(GetPagina()) : nullptr;
}

void TInteracaoSuperficie::DefineSelecao(TComponentePagina* componente)
{
    m_selecao = TAlcaComponente(componente);
}

void TInteracaoSuperficie::SelecionaComponente(TComponentePagina* c)
{
    // Clearing sends no notice and leaves the formatting bars as they were.
    if (!c) {
        m_selecao = TAlcaComponente();
        return;
    }
    // Selecting the selected component again stops here, before PreparaAlteracao, so a second
    // click does not replace the state that undo would bring back.
    if (c == GetSelecao() || !GetPagina() || !GetPagina()->Contem(c))
        return;
    DefineSelecao(c);
    m_avisos.SelecaoAlterada(m_selecao);
    // The state undo brings back after edits of this selection (two inspector edits undo together).
    if (m_edicao)
        m_edicao->PreparaAlteracao(c);
    CarregaBarrasDe(*c);
}

void TInteracaoSuperficie::CarregaBarrasDe(TComponentePagina& c)
{
    CarregaPadroesDe(m_padroes, c);
}

// Goes down the tree one level at a time and returns the deepest component under the point. A
// child is looked at only once its parent contains the point, so the part of a child that sticks
// out of its parent cannot be hit.
TComponentePagina* TInteracaoSuperficie::ComponenteEm(const QPoint& ponto, bool incluiPagina) const
{
    TPagina* pagina = GetPagina();
    if (!pagina)
        return nullptr;
    // With incluiPagina the page is the answer even for a point outside it, so as long as a page
    // is shown the result is not null; Pressiona relies on this.
    TComponentePagina* resultado = incluiPagina ? pagina : nullptr;
    TComponentePagina* atual = pagina;
    for (;;) {
        TComponentePagina* achado = nullptr;
        // Searched from the last child to the first: where siblings overlap, the later one wins.
        for (int i = atual->QuantidadeFilhos() - 1; i >= 0 && !achado; --i) {
            TComponentePagina* f = atual->GetFilho(i);
            if (m_vista.RetanguloNaTela(*f).Contains(ponto.x(), ponto.y()))
                achado = f;
        }
        if (!achado)
            return resultado;
        resultado = achado;
        atual = achado;
    }
}

std::optional<TInteracaoSuperficie::TAlcas> TInteracaoSuperficie::GetAlcas() const
{
    const TComponentePagina* sel = GetSelecao();
    if (!sel)
        return std::nullopt;
    // Worked out from the current rectangle on each call, so the handles follow zoom, edits and
    // undo with nothing to refresh.
    const TRect r = m_vista.RetanguloNaTela(*sel);
    TAlcas a;
    a.InferiorDireita = AlcaEm(r.Right, r.Bottom);
    if (sel == GetPagina()) {
        // Only the bottom-right handle resizes the page; the others lie off-screen.
        a.SuperiorEsquerda = a.SuperiorDireita = a.InferiorEsquerda = AlcaFora;
    } else {
        a.SuperiorEsquerda = AlcaEm(r.Left, r.Top);
        a.SuperiorDireita = AlcaEm(r.Right, r.Top);
        a.InferiorEsquerda = AlcaEm(r.Left, r.Bottom);
    }
    a.SetaInicio = a.SetaFim = AlcaFora;
    if (auto* b = dynamic_cast<const TBalao*>(sel); b && b->GetUsaSeta()) {
        // Arrow points are stored in page pixels from the component's centre: with a rectangle
        // from 100 to 200 at 200 %, an end of 10 lies at 150 + 20 = 170. Solta does the reverse
        // when an arrow handle is released.
        const int cx = r.Left + r.Width() / 2, cy = r.Top + r.Height() / 2;
        a.SetaInicio = AlcaEm(cx + m_vista.ParaTela(b->GetXInicioSeta()), cy + m_vista.ParaTela(b->GetYInicioSeta()));
        a.SetaFim = AlcaEm(cx + m_vista.ParaTela(b->GetXFimSeta()), cy + m_vista.ParaTela(b->GetYFimSeta()));
    }
    return a;
}

// --- tool and mode ---

void TInteracaoSuperficie::SetModoEdicao(TModoEdicao modo)
{
    // Going back to meNavegando is the full reset, dropping the tool and the drag as well; the
    // other modes keep the tool, which CriaComponente still needs at the release.
    m_modo = modo;
    switch (modo) {
    case meNavegando:
        m_cursor = TCursorSuperficie::Padrao;
        m_ferramenta = feCursor;
        m_padroes.PressionaFerramenta(feCursor);
        m_arrastoIniciado = false;
        m_retanguloArrasto.reset();
        break;
    case meMovendo:
        m_cursor = TCursorSuperficie::Padrao;
        break;
    case meIncluindo:
        m_cursor = TCursorSuperficie::Cruz;
        break;
    // The cursor is left alone because it depends on the corner; Pressiona sets it before entering
    // this mode.
    case meRedimensionando:
        break;
    case meMovendoSetaInicio:
    case meMovendoSetaFim:
        m_cursor = TCursorSuperficie::Mover;
        break;
    }
}

void TInteracaoSuperficie::SetFerramentaSelecionada(TFerramentaSelecionada ferramenta)
{
    m_ferramenta = ferramenta;
    // SetModoEdicao(meNavegando) cannot be used here: it would put the tool just chosen back to
    // feCursor.
    m_modo = meNavegando;
    if (ferramenta != feSeta)
        m_padroes.PressionaFerramenta(ferramenta);
}

// --- mouse ---

void TInteracaoSuperficie::MostraPosicao(const QPoint& p)
{
    m_avisos.MostraPosicao(p.x(), p.y());
}

void TInteracaoSuperficie::DesenhaArrasto(const TRect& r)
{
    m_retanguloArrasto = r;
    // Solta takes this flag as proof of a real drag; without it a release in meMovendo changes
    // nothing, and one in meIncluindo uses the click size.
    m_arrastoIniciado = true;
}

// Decides what the gesture will be, in a fixed order: the menu for a button other than the left,
// creation when a tool is chosen, then the selection's handles, and last the component under the
// mouse. Handles come before components because they reach past the selection's edge, where a
// neighbour or the page would otherwise take the press.
void TInteracaoSuperficie::Pressiona(const TEventoSuperficie& e)
{
    // Qt delivers press, release, double click, release: there is no extra press after a double click
    // to skip, so every press counts.
    ConfirmaMovimentoTeclado();
    TPagina* pagina = GetPagina();
    // A press during another gesture is ignored, so a second button cannot restart a drag halfway.
    if (!pagina || m_modo != meNavegando || m_arrastoMargem.GetModo() != TArrastoMargem::Nenhum)
        return;
    const QPoint v = e.PosicaoVista;
    if (e.Botao != Qt::LeftButton) {
        // The component is selected before the menu opens, so the menu acts on what was clicked
        // and not on the old selection.
        TComponentePagina* alvo = ComponenteEm(v, true);
        SelecionaComponente(alvo);
        m_dialogos.MostraMenu(*alvo, alvo == pagina, v);
        return;
    }
    // How far the press lies from its grid point: a press at 103 with an on-screen step of 10
    // snaps to 100 and gives -3.
    m_desvioGrade = e.PosicaoAjustada - v;
    m_arrastoIniciado = false;
    m_retanguloArrasto.reset();
    // Creation starts as an empty rectangle at the press point. The selection is dropped without a
    // notice here; Solta sends it before the component is made.
    if (m_ferramenta != feCursor) {
        SetModoEdicao(meIncluindo);
        m_ancora = m_atual = m_ultimoAjustado = v;
        m_retanguloTrabalho = TRect(v.x(), v.y(), v.x(), v.y());
        m_selecao = TAlcaComponente();
        return;
    }
    TComponentePagina* sel = GetSelecao();
    if (sel) {
        // The handles are hit-tested here, not read from the cursor: a sizing cursor left over from a
        // nudge or a scroll must not start a resize away from any handle.
        const TAlcas a = *GetAlcas();
        const TRect r = m_vista.RetanguloNaTela(*sel);
        struct TCanto {
            TRect Alca;
            QPoint Ancora, Movel, Posicao;
            TCursorSuperficie Cursor;
        };
        // The corner in the component's own coordinates, for the position display only; the
        // rectangle r is in screen pixels.
        const int esq = sel->GetEsquerda(), topo = sel->GetTopo();
        const int dir = SomaSaturada(esq, sel->GetLargura()), base = SomaSaturada(topo, sel->GetAltura());
        // Each handle is paired with the opposite corner as its fixed anchor. On a component so
        // small that handles overlap, the first in this order wins, so the top left goes before
        // the rest.
        const TCanto cantos[] = {
            { a.SuperiorEsquerda, { r.Right, r.Bottom }, { r.Left, r.Top }, { esq, topo }, TCursorSuperficie::DimensionaNOSE },
            { a.SuperiorDireita, { r.Left, r.Bottom }, { r.Right, r.Top }, { dir, topo }, TCursorSuperficie::DimensionaNESO },
            { a.InferiorEsquerda, { r.Right, r.Top }, { r.Left, r.Bottom }, { esq, base }, TCursorSuperficie::DimensionaNESO },
            { a.InferiorDireita, { r.Left, r.Top }, { r.Right, r.Bottom }, { dir, base }, TCursorSuperficie::DimensionaNOSE },
        };
        for (const TCanto& c : cantos) {
            if (!c.Alca.Contains(v.x(), v.y()))
                continue;
            m_ultimoAjustado = v;
            m_cursor = c.Cursor;
            SetModoEdicao(meRedimensionando);
            // The top-left before the resize; Solta measures the new corner against it.
            m_origemArrasto = r.TopLeft();
            m_retanguloTrabalho = r;
            m_ancora = c.Ancora;
            // The moving corner itself, not the mouse: Move adds mouse steps to it, so grabbing a
            // handle off its centre does not make the corner jump.
            m_atual = c.Movel;
            MostraPosicao(c.Posicao);
            return;
        }
        const bool inicio = a.SetaInicio.Contains(v.x(), v.y());
        // When both ends of the arrow lie under the mouse, the start is taken.
        if (inicio || a.SetaFim.Contains(v.x(), v.y())) {
            m_ultimoAjustado = m_atual = v;
            // The component's rectangle stays here for the whole drag, since Solta measures the
            // arrow point from its centre.
            m_retanguloTrabalho = r;
            m_alcaSetaArrastada = inicio ? a.SetaInicio : a.SetaFim;
            SetModoEdicao(inicio ? meMovendoSetaInicio : meMovendoSetaFim);
            return;
        }
    }
    TComponentePagina* alvo = ComponenteEm(v, true);
    SelecionaComponente(alvo);
    // The page can be selected but not dragged.
    if (alvo == pagina)
        return;
    SetModoEdicao(meMovendo);
    MostraPosicao(QPoint(alvo->GetEsquerda(), alvo->GetTopo()));
    // The anchor stays at the press point, so the whole displacement can be read at any time as
    // m_atual minus m_ancora.
    m_ancora = m_atual = v;
    m_origemArrasto = m_vista.RetanguloNaTela(*alvo).TopLeft();
}

void TInteracaoSuperficie::AtualizaCursorSobre(const QPoint& v)
{
    const auto a = GetAlcas();
    // With a creation tool chosen or nothing selected the cursor stays as it was, which keeps the
    // tool's own cursor. Otherwise the handles are tested in the order Pressiona uses, so the
    // cursor foretells what a press will do.
    if (m_ferramenta != feCursor || !a)
        return;
    TCursorSuperficie cursor = TCursorSuperficie::Padrao;
    if (a->SuperiorEsquerda.Contains(v.x(), v.y()))
        cursor = TCursorSuperficie::DimensionaNOSE;
    else if (a->SuperiorDireita.Contains(v.x(), v.y()) || a->InferiorEsquerda.Contains(v.x(), v.y()))
        cursor = TCursorSuperficie::DimensionaNESO;
    else if (a->InferiorDireita.Contains(v.x(), v.y()))
        cursor = TCursorSuperficie::DimensionaNOSE;
    else if (a->SetaInicio.Contains(v.x(), v.y()) || a->SetaFim.Contains(v.x(), v.y()))
        cursor = TCursorSuperficie::Mover;
    m_cursor = cursor;
}

// Updates the feedback for the current mode. Nothing here writes to the page: the component keeps
// its old position and size until Solta, which reads them as the starting point.
void TInteracaoSuperficie::Move(const TEventoSuperficie& e)
{
    TPagina* pagina = GetPagina();
    if (!pagina)
        return;
    const QPoint p = Ajustado(e);
    const bool regua = m_vista.GetUsaRegua();
    switch (m_modo) {
    case meNavegando:
        AtualizaCursorSobre(e.PosicaoVista);
        if (regua)
            MostraPosicao(m_vista.PosicaoStatus(e.PosicaoVista));
        break;
    case meMovendo: {
        const TComponentePagina* sel = GetSelecao();
        // The selection can vanish during the drag, for instance through a deletion by key; the
        // gesture then ends with nothing applied.
        if (!sel) {
            SetModoEdicao(meNavegando);
            return;
        }
        const QPoint d = p - m_atual;
        // A shaky click must not move anything. m_atual is not advanced while waiting, so slow
        // steps of 1 pixel add up and the third starts the drag; after that, single pixels count.
        if (!m_arrastoIniciado && std::abs(d.x()) <= 2 && std::abs(d.y()) <= 2)
            return;
        if (d.isNull())
            return;
        m_atual = p;
        m_origemArrasto += d;
        DesenhaArrasto(TRect(m_origemArrasto.x(), m_origemArrasto.y(),
            SomaSaturada(m_origemArrasto.x(), m_vista.ParaTela(sel->GetLargura())),
            SomaSaturada(m_origemArrasto.y(), m_vista.ParaTela(sel->GetAltura()))));
        m_cursor = TCursorSuperficie::Arrastar;
        // The total offset is converted at once, as in Solta, so rounding errors do not pile up:
        // three steps of 1 pixel at 200 % make 1.5 page pixels, rounded one time and not three.
        if (regua)
            MostraPosicao(QPoint(sel->GetEsquerda() + m_vista.ParaPagina(m_atual.x() - m_ancora.x()),
                sel->GetTopo() + m_vista.ParaPagina(m_atual.y() - m_ancora.y())));
        break;
    }
    case meIncluindo:
    case meRedimensionando: {
        const QPoint d = p - m_ultimoAjustado;
        m_ultimoAjustado = p;
        if (d.isNull())
            return;
        // A resize shifts the corner by the step, while a creation puts the corner at the mouse:
        // with p going from 202 to 212, a resized corner at 200 goes to 210 and a created one to
        // 212.
        m_atual = m_modo == meRedimensionando ? m_atual + d : p;
        // Dragging past the anchor swaps the sides: an anchor at 100 and a corner at 60 give 60 to
        // 100, never a negative width.
        m_retanguloTrabalho = NormalizaRetangulo(TRect(m_ancora.x(), m_ancora.y(), m_atual.x(), m_atual.y()));
        DesenhaArrasto(m_retanguloTrabalho);
        // Shown as counted from the margins, with the margin subtracted before the single
        // rounding.
        if (regua)
            MostraPosicao(QPoint(Arredonda(m_vista.ParaPaginaExato(p.x()) - pagina->GetMargemEsquerda()),
                Arredonda(m_vista.ParaPaginaExato(p.y()) - pagina->GetMargemSuperior())));
        break;
    }
    case meMovendoSetaInicio:
    case meMovendoSetaFim: {
        const QPoint d = p - m_atual;
        if (d.isNull())
            return;
        m_atual = p;
        // Keeps the handle around the mouse: at (50, 40) its top-left goes to (47, 37).
        m_alcaSetaArrastada = MoveRetangulo(m_alcaSetaArrastada, TPoint(p.x() - 3, p.y() - 3));
        DesenhaArrasto(m_alcaSetaArrastada);
        if (regua)
            MostraPosicao(p);
        break;
    }
    }
}

// Applies the gesture as one change and returns to meNavegando. The component's values are read
// here for the first time since the press, so they are still those from before the drag.
void TInteracaoSuperficie::Solta(const TEventoSuperficie& e)
{
    TPagina* pagina = GetPagina();
    if (!pagina) {
        m_modo = meNavegando;
        return;
    }
    const QPoint p = Ajustado(e);
    switch (m_modo) {
    case meNavegando:
        break;
    case meMovendo:
        // A click that never passed the drag threshold ends here as a plain selection, with no
        // undo step.
        if (TComponentePagina* sel = GetSelecao(); sel && m_arrastoIniciado) {
            m_atual = p;
            const int esquerda = sel->GetEsquerda() + m_vista.ParaPagina(m_atual.x() - m_ancora.x());
            const int topo = sel->GetTopo() + m_vista.ParaPagina(m_atual.y() - m_ancora.y());
            Altera(*sel, toPosicao, [&] {
                sel->SetEsquerda(esquerda);
                sel->SetTopo(topo);
            });
        }
        break;
    case meIncluindo:
    case meRedimensionando: {
        const bool redimensiona = m_modo == meRedimensionando;
        // A click without a drag gets a default size from the press point: on a usable area of 600
        // by 900 a balloon becomes 150 by 150 page pixels. A text skips this and may have no size
        // at all, since CriaComponente turns its automatic size on.
        if (redimensiona || m_arrastoIniciado || m_ferramenta == feTexto) {
            m_atual = p;
        } else {
            const QPoint t = TamanhoClique(m_ferramenta, *pagina);
            m_atual = m_ancora + QPoint(m_vista.ParaTela(t.x()), m_vista.ParaTela(t.y()));
        }
        m_retanguloTrabalho = NormalizaRetangulo(TRect(m_ancora.x(), m_ancora.y(), m_atual.x(), m_atual.y()));
        const TRect& r = m_retanguloTrabalho;
        TComponentePagina* sel = nullptr;
        if (redimensiona) {
            sel = GetSelecao();
            if (sel) {
                // A resize is undone on its own, never together with edits made since the selection.
                const int esquerda = sel->GetEsquerda() + m_vista.ParaPagina(r.Left - m_origemArrasto.x());
                // Only the corner's shift since the press is converted, not its place on the
                // screen: the component's coordinates need not count from the page's corner, and a
                // corner that did not move adds exactly 0.
                const int topo = sel->GetTopo() + m_vista.ParaPagina(r.Top - m_origemArrasto.y());
                Altera(*sel, toAlteracao, [&] {
                    sel->SetEsquerda(esquerda);
                    sel->SetTopo(topo);
                    sel->SetLargura(m_vista.ParaPagina(r.Width()));
                    sel->SetAltura(m_vista.ParaPagina(r.Height()));
                });
            }
        } else {
            // The inspector is emptied of the old selection before the new component is listed, so a
            // value typed there and not committed is never written over the creation.
            m_selecao = TAlcaComponente();
            m_avisos.SelecaoAlterada(m_selecao);
            // Screen positions count from the page's corner and the component's from its margins:
            // page pixel 120 with a margin of 40 gives 80. A cancelled dialog yields null, which
            // InsereNaPagina accepts, and the selection then stays empty.
            InsereNaPagina(CriaComponente(m_vista.ParaPagina(r.Left) - pagina->GetMargemEsquerda(),
                m_vista.ParaPagina(r.Top) - pagina->GetMargemSuperior(), m_vista.ParaPagina(r.Width()),
                m_vista.ParaPagina(r.Height())));
        }
        break;
    }
    case meMovendoSetaInicio:
    case meMovendoSetaFim: {
        // The cast also gives null when the selection is gone, so the release then changes
        // nothing.
        auto* balao = dynamic_cast<TBalao*>(GetSelecao());
        if (balao && m_arrastoIniciado) {
            const TRect& r = m_retanguloTrabalho;
            // Dividing by 2.0L keeps the half pixel of an odd size: the centre of a rectangle from
            // 0 to 101 is 50.5, and rounding is left to the conversion.
            const int x = m_vista.ParaPagina(p.x() - (r.Left + r.Width() / 2.0L));
            const int y = m_vista.ParaPagina(p.y() - (r.Top + r.Height() / 2.0L));
            const bool inicio = m_modo == meMovendoSetaInicio;
            Altera(*balao, toPosicao, [&] {
                if (inicio) {
                    balao->SetXInicioSeta(x);
                    balao->SetYInicioSeta(y);
                } else {
                    balao->SetXFimSeta(x);
                    balao->SetYFimSeta(y);
                }
            });
        }
        break;
    }
    }
    // A release that began no gesture skips the reset, which would otherwise throw away a tool
    // chosen but not used yet.
    if (m_modo != meNavegando)
        SetModoEdicao(meNavegando);
    m_arrastoIniciado = false;
    m_retanguloArrasto.reset();
}

void TInteracaoSuperficie::DuploClique(const TEventoSuperficie&)
{
    // The position is not needed: the first press and release of the pair have already settled the
    // selection.
    if (TComponentePagina* sel = GetSelecao())
        m_dialogos.EditaComponente(*sel);
    SetModoEdicao(meNavegando);
    // The dialog may have changed the tree; the handle finds out at the next use.
}

// --- creation ---

QPoint TInteracaoSuperficie::TamanhoClique(TFerramentaSelecionada ferramenta, const TPagina& pagina)
{
    // In page pixels, for a click without a drag; a usable area of 600 by 900 gives a panel 300 by
    // 300. Text is missing because Solta does not ask for it.
    switch (ferramenta) {
    case feQuadrinho:
    case feImagem:
        return QPoint(pagina.LarguraUtil() / 2, pagina.AlturaUtil() / 3);
    case feBalao:
        return QPoint(pagina.LarguraUtil() / 4, pagina.AlturaUtil() / 6);
    default:
        return QPoint();
    }
}

QPoint TInteracaoSuperficie::TamanhoInsercao(TFerramentaSelecionada ferramenta, const TPagina& pagina)
{
    // For insertion without a mouse, so text needs a size too: 200 by 75 on a usable area of 600
    // by 900.
    switch (ferramenta) {
    case feBalao:
    case feTexto:
        return QPoint(pagina.LarguraUtil() / 3, pagina.AlturaUtil() / 12);
    case feQuadrinho:
    case feImagem:
        return QPoint(pagina.LarguraUtil() / 2, pagina.AlturaUtil() / 3);
    default:
        return QPoint();
    }
}

// Builds the component for the current tool without putting it in the page; the caller owns it.
// Null means no page, a cancelled dialog or a tool that creates nothing. The position counts from
// the margins and everything is in page pixels.
std::unique_ptr<TComponentePagina> TInteracaoSuperficie::CriaComponente(int esquerda, int topo, int largura, int altura)
{
    TPagina* pagina = GetPagina();
    if (!pagina)
        return nullptr;
    switch (m_ferramenta) {
    case feBalao: {
        auto b = NovoPara<TBalao>(*pagina);
        DefineLimites(*b, esquerda, topo, largura, altura);
        b->SetUsaSeta(true);
        // Replaced by the bar's balloon shape in AplicaPadroesComponente before the balloon enters
        // the page.
        b->SetFormato(1);
        b->SetTipoSeta(2);
        b->SetAlinhamentoVertical(2);
        return b;
    }
    case feQuadrinho: {
        auto q = NovoPara<TQuadrinho>(*pagina);
        q->SetPastaPadrao(pagina->GetPastaPadrao());
        DefineLimites(*q, esquerda, topo, largura, altura);
        return q;
    }
    case feTexto: {
        auto t = NovoPara<TTexto>(*pagina);
        DefineLimites(*t, esquerda, topo, largura, altura);
        t->SetTamanhoAutomatico(true);
        // Done here because AplicaPadroesComponente has no branch for texts, and before the
        // dialog, so that the text is edited with the font it will have.
        AplicaFonteDaBarra(*t, m_padroes);
        // A text the dialog cancels never enters the page, so it leaves no undo step.
        if (m_dialogos.EditaTextoNovo(*t))
            return t;
        return nullptr;
    }
    case feImagem: {
        QString arquivo, pasta;
        // The file is asked for first, so cancelling leaves no half-made component.
        if (!m_dialogos.EscolheImagem(arquivo, pasta))
            return nullptr;
        auto i = NovoPara<TImagem>(*pagina);
        i->SetPastaPadrao(pagina->GetPastaPadrao());
        DefineLimites(*i, esquerda, topo, largura, altura);
        i->SetArquivo(arquivo);
        i->SetPastaImagem(pasta);
        return i;
    }
    case feCursor:
    case feSeta:
        break;
    }
    return nullptr;
}

// Gives a new balloon or panel the look set in the bars. Its bounds must be set already, because
// the arrow's end is derived from them.
void TInteracaoSuperficie::AplicaPadroesComponente(TComponentePagina& c)
{
    if (auto* b = dynamic_cast<TBalao*>(&c)) {
        b->SetFormato(m_padroes.GetFormatoBalao());
        // Counted from the centre: a balloon 200 by 100 gets (100, 100), in line with its right
        // edge and 50 below its bottom.
        b->SetXFimSeta(b->GetLargura() / 2);
        b->SetYFimSeta(b->GetAltura());
        AplicaFonteDaBarra(*b, m_padroes);
        b->SetCorBorda(m_padroes.GetCorBorda());
        b->SetCor(m_padroes.GetCorPreenchimento());
        b->SetEspessura(m_padroes.GetEspessuraBorda());
    } else if (auto* q = dynamic_cast<TQuadrinho*>(&c)) {
        q->SetFormato(m_padroes.GetFormatoQuadrinho());
        q->SetCorBorda(m_padroes.GetCorBorda());
        q->SetCor(m_padroes.GetCorPreenchimento());
        q->SetEspessuraBorda(m_padroes.GetEspessuraBorda());
    }
}

TComponentePagina* TInteracaoSuperficie::InsereNaPagina(std::unique_ptr<TComponentePagina> novo)
{
    TPagina* pagina = GetPagina();
    // Only the open book's edit road writes the page.
    if (!novo || !pagina || !m_edicao)
        return nullptr;
    // Applied before Insere, so the look is part of the component as it enters the page and not a
    // second change to undo.
    AplicaPadroesComponente(*novo);
    TComponentePagina* c = m_edicao->Insere(*pagina, std::move(novo));
    // From here on the pointer returned by Insere must be used; novo has given up ownership.
    DefineSelecao(c);
    m_avisos.SelecaoAlterada(m_selecao);
    return c;
}

// Inserts with the current tool and no mouse, at the selection's coordinates or at 0, 0 when
// nothing is selected. The position is read before the selection is cleared, and the emptied
// selection is announced before a dialog can open.
TComponentePagina* TInteracaoSuperficie::InsereComponente()
{
    TPagina* pagina = GetPagina();
    if (!pagina)
        return nullptr;
    QPoint pos;
    if (const TComponentePagina* sel = GetSelecao())
        pos = QPoint(sel->GetEsquerda(), sel->GetTopo());
    const QPoint t = TamanhoInsercao(m_ferramenta, *pagina);
    m_selecao = TAlcaComponente();
    m_avisos.SelecaoAlterada(m_selecao);
    return InsereNaPagina(CriaComponente(pos.x(), pos.y(), t.x(), t.y()));
}

void TInteracaoSuperficie::ExcluiComponente()
{
    TPagina* pagina = GetPagina();
    TComponentePagina* sel = GetSelecao();
    // The page itself cannot be deleted this way.
    if (!sel || sel == pagina || !m_edicao)
        return;
    // Dropped before the deletion so nothing that runs during it finds the leaving component as
    // the selection; the notice follows once the tree is final.
    m_selecao = TAlcaComponente();
    // The one delete routine: whatever lists the page's components hears of the children leaving too.
    m_edicao->Exclui(*sel);
    m_avisos.SelecaoAlterada(m_selecao);
}

// False when there is no edit road. The callers' lambdas capture locals by reference, so mudanca
// must be run before this returns and not stored.
bool TInteracaoSuperficie::Altera(TComponentePagina& componente, TTipoOperacao codigo, const std::function<void()>& mudanca)
{
    // Only the open book's edit road writes the page; each change is one step with its own snapshot.
    return m_edicao && m_edicao->Altera(componente, codigo, mudanca);
}

// --- keyboard ---

TRect TInteracaoSuperficie::RetanguloComDelta(const TComponentePagina& c) const
{
    // The rectangle follows the accumulated delta in page pixels, converted once, so that it shows
    // exactly what the release will set, at any zoom.
    const QPoint d = m_teclado.GetDelta();
    const TPoint p = c.GetPosicaoAbsoluta();
    long double x = p.x(), y = p.y(), l = c.GetLargura(), a = c.GetAltura();
    // The page's rectangle starts at 0, 0 on the screen whatever position it reports.
    if (&c == GetPagina())
        x = y = 0;
    if (m_teclado.GetShift()) {
        l += d.x();
        a += d.y();
    } else {
        x += d.x();
        y += d.y();
    }
    // The far edges are converted as sums, so each is rounded once and not as a rounded position
    // plus a rounded size.
    return TRect(m_vista.ParaTela(x), m_vista.ParaTela(y), m_vista.ParaTela(x + l), m_vista.ParaTela(y + a));
}

// Adds one step to the buffered delta and redraws only the feedback rectangle; the component stays
// untouched, so its stored size remains the base that the delta is counted from.
void TInteracaoSuperficie::PassoTeclado()
{
    const TComponentePagina* sel = GetSelecao();
    if (!sel) {
        // With the selection gone the buffer stops, and the delta collected so far is dropped.
        m_teclado.Para();
        m_retanguloTeclado.reset();
        return;
    }
    m_teclado.Passo(sel->GetLargura(), sel->GetAltura());
    m_retanguloTeclado = RetanguloComDelta(*sel);
}

void TInteracaoSuperficie::TeclaPressionada(int tecla, bool shift)
{
    if (m_teclado.Ativo()) {
        // Repeats of the held key are ignored: the pace comes from TickTeclado, not from the
        // system's key repeat.
        if (tecla == m_teclado.GetTecla())
            return;
        // A different key, Escape included, applies the movement made so far and does not cancel
        // it. This comes before the selection is read, since applying it may change the tree.
        ConfirmaMovimentoTeclado();
    }
    TComponentePagina* sel = GetSelecao();
    switch (tecla) {
    case Qt::Key_Escape:
        SetModoEdicao(meNavegando);
        m_arrastoMargem.Cancela();
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (sel && !m_teclado.Ativo()) {
            m_teclado.Inicia(tecla, shift);
            // The snapshot of the nudge, taken at its first step and committed when it is applied.
            if (m_edicao)
                m_edicao->PreparaAlteracao(sel);
            // The first step does not wait for the timer, so a short tap still moves by 1 page
            // pixel.
            PassoTeclado();
        }
        break;
    case Qt::Key_Delete:
        if (sel)
            ExcluiComponente();
        break;
    default:
        break;
    }
}

void TInteracaoSuperficie::TeclaSolta(int, bool autoRepeticao)
{
    // Some systems send a release for each repeat of a held key; taking one as real would split a
    // single press into many undo steps.
    if (autoRepeticao)
        return;
    // The key is not compared, so releasing another key also ends the nudge.
    ConfirmaMovimentoTeclado();
}

void TInteracaoSuperficie::TickTeclado()
{
    // A tick that arrives after the nudge has ended does nothing.
    if (m_teclado.Ativo())
        PassoTeclado();
}

void TInteracaoSuperficie::ConfirmaMovimentoTeclado()
{
    if (!m_teclado.Ativo())
        return;
    const QPoint d = m_teclado.GetDelta();
    const bool shift = m_teclado.GetShift();
    // The buffer is stopped before Altera, so a call that comes back here while the change is
    // being applied returns at once and cannot apply the delta twice.
    m_teclado.Para();
    m_retanguloTeclado.reset();
    TComponentePagina* sel = GetSelecao();
    // A zero delta leaves no undo step: Shift with Left on a component 1 pixel wide is held at 0
    // by Passo.
    if (d.isNull() || !sel)
        return;
    Altera(*sel, toAlteracao, [&] {
        if (shift) {
            // Passo has already kept the delta from taking the size below 1, so no limit is needed
            // here; the saturated sums guard the other end of the range.
            sel->SetLargura(SomaSaturada(sel->GetLargura(), d.x()));
            sel->SetAltura(SomaSaturada(sel->GetAltura(), d.y()));
        } else {
            sel->SetEsquerda(SomaSaturada(sel->GetEsquerda(), d.x()));
            sel->SetTopo(SomaSaturada(sel->GetTopo(), d.y()));
        }
    });
}
