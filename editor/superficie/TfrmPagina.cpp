/*
 * Assembles the page window and keeps its parts in step: the interaction core decides, the edit
 * area shows the picture, and the rulers follow the scroll bars. Input goes to the core first,
 * then the overlay is repainted, and AposEvento reads back the cursor and timer interval the core
 * now wants. Page changes take another path, from the edit notices through Redesenha or
 * ReorganizaPagina to a new render. Loading and full refreshes go through Recarrega, which also
 * resets the edit state and the load status.
 */
#include "editor/superficie/TfrmPagina.h"
#include "editor/superficie/TAreaEdicao.h"
#include "editor/superficie/TReguaPagina.h"
#include "editor/superficie/TStatusCarga.h"
#include "model/comum/Ocorrencias.h"
#include "model/componentes/TPagina.h"
#include <QGridLayout>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace {

Qt::CursorShape FormaCursor(TCursorSuperficie c)
{
    switch (c) {
    case TCursorSuperficie::Cruz:
        return Qt::CrossCursor;
    case TCursorSuperficie::DimensionaNOSE:
        return Qt::SizeFDiagCursor;
    case TCursorSuperficie::DimensionaNESO:
        return Qt::SizeBDiagCursor;
    case TCursorSuperficie::Mover:
        return Qt::SizeAllCursor;
    case TCursorSuperficie::Arrastar:
        return Qt::ClosedHandCursor;
    case TCursorSuperficie::DivideHorizontal:
        return Qt::SplitHCursor;
    case TCursorSuperficie::DivideVertical:
        return Qt::SplitVCursor;
    case TCursorSuperficie::Padrao:
        break;
    }
    return Qt::ArrowCursor;
}

} // namespace

// The core receives this window as its notice sink. m_avisos is declared before m_nucleo and so is
// set first, which keeps the forwarding methods from reading an unset pointer.
TfrmPagina::TfrmPagina(IGradeSuperficie& grade, IPadroesComponente& padroes, IDialogosSuperficie& dialogos,
    IAvisosSuperficie* avisos, QWidget* pai)
    : QWidget(pai)
    , m_avisos(avisos)
    , m_nucleo(grade, padroes, dialogos, *this)
{
    setWindowTitle(QStringLiteral("Página"));
    setFocusPolicy(Qt::StrongFocus);
    m_rolagem = new QScrollArea(this);
    m_rolagem->setFocusPolicy(Qt::NoFocus);
    m_rolagem->setFrameShape(QFrame::NoFrame);
    m_rolagem->setBackgroundRole(QPalette::Dark);
    m_area = new TAreaEdicao(m_nucleo);
    // setWidget makes the scroll area the owner of the edit area, which is why that was created
    // without a parent.
    m_rolagem->setWidget(m_area);
    // The edit area keeps its own size instead of being stretched to the viewport, so a zoomed
    // page larger than the window can be scrolled.
    m_rolagem->setWidgetResizable(false);
    m_rolagem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_reguaAcima = new TReguaPagina(true, m_nucleo, *m_rolagem, this);
    m_reguaLado = new TReguaPagina(false, m_nucleo, *m_rolagem, this);
    m_espacador = new QWidget(this);
    // Fills the corner where the rulers meet; its 32 pixels must match the thickness TReguaPagina
    // sets for its strips.
    m_espacador->setFixedSize(32, 32);
    m_espacador->setAutoFillBackground(true);
    QPalette azul = m_espacador->palette();
    azul.setColor(QPalette::Window, QColor(0, 0, 128));
    m_espacador->setPalette(azul);

    auto* grade_ = new QGridLayout(this);
    grade_->setContentsMargins(0, 0, 0, 0);
    grade_->setSpacing(0);
    grade_->addWidget(m_espacador, 0, 0);
    grade_->addWidget(m_reguaAcima, 0, 1);
    grade_->addWidget(m_reguaLado, 1, 0);
    grade_->addWidget(m_rolagem, 1, 1);

    const auto renderizada = [this] { return m_area->GetRenderizada(); };
    for (TReguaPagina* r : { m_reguaAcima, m_reguaLado }) {
        r->PaginaRenderizada = renderizada;
        r->AoMoverLinha = [this] { m_area->AtualizaSobreposicao(); };
        r->AoSoltarMargem = [this] { Atualiza(); };
    }
    m_area->AoAlterar = [this] { AposEvento(); };
    m_area->AoPressionar = [this] { setFocus(Qt::MouseFocusReason); };
    // The rulers lie outside the scroll area, so scrolling does not repaint them by itself.
    connect(m_rolagem->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { AtualizaReguas(); });
    connect(m_rolagem->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { AtualizaReguas(); });
    m_timer.setSingleShot(false);
    // The timer repeats until AposEvento, called at the end of each tick, finds that the core asks
    // for no interval or a different one.
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_nucleo.TickTeclado();
        m_area->AtualizaSobreposicao();
        AposEvento();
    });
}

void TfrmPagina::CarregaPagina(TPagina* pagina)
{
    // A different page, or null, unloads the current one first; loading the same page again skips
    // this and goes straight to a new render.
    if (m_nucleo.GetPagina() && m_nucleo.GetPagina() != pagina)
        DescarregaPagina();
    m_nucleo.CarregaPagina(pagina);
    m_rolagem->horizontalScrollBar()->setValue(0);
    m_rolagem->verticalScrollBar()->setValue(0);
    if (pagina)
        setWindowTitle(pagina->GetNomeFormatado());
    // Shown again (an undo, another page, the same page after a command): rendered from the book.
    Recarrega(true);
}

void TfrmPagina::DescarregaPagina()
{
    // The core lets go of the page before the area forgets its picture; AposEvento then takes
    // cursor and timer from the unloaded core.
    m_nucleo.DescarregaPagina();
    m_area->Esquece();
    AposEvento();
}

void TfrmPagina::Atualiza()
{
    // Every change of the shown page reaches this window through the edit road, which renders it at
    // once: a refresh after a zoom or a grid change keeps the picture it has.
    Recarrega(!m_area->GetRenderizada());
}

void TfrmPagina::Recarrega(bool renderiza)
{
    // The waiting text goes out before the render, and MostraStatusCarga at the end follows it
    // with a failure text, an error text or a clear status.
    if (renderiza) {
        MostraMensagem(TStatusCarga::TextoCarregando());
        m_area->Renderiza();
    }
    m_nucleo.ReiniciaEdicao();
    if (renderiza)
        AtualizaReguas();
    MostraStatusCarga();
}

void TfrmPagina::MostraStatusCarga()
{
    // The list the status bar opens is this page's, whatever was rendered elsewhere since.
    ListaOcorrencias() = m_area->GetOcorrencias();
    TStatusCarga::Mostra(*this, m_area->GetOcorrencias(), m_area->GetFalhou());
    // Remembered so that Renderiza knows a failure is still on display and must be taken back.
    m_falhaMostrada = m_area->GetFalhou();
}

// Leaves the status alone unless a failure is involved. After a failed render the next one that
// works updates the status once and resets the flag; the one after that no longer touches it.
void TfrmPagina::Renderiza()
{
    m_area->Renderiza();
    // A failure is told at once, and its indicator goes with the next rendering that works.
    if (m_area->GetFalhou() || m_falhaMostrada)
        MostraStatusCarga();
}

void TfrmPagina::Redesenha()
{
    Renderiza();
}

void TfrmPagina::ReorganizaPagina()
{
    // Read before rendering, because a new page size can change the range of the bars. Putting the
    // values back is limited by that range: an old 500 with a new maximum of 300 ends at 300.
    const int h = m_rolagem->horizontalScrollBar()->value();
    const int v = m_rolagem->verticalScrollBar()->value();
    if (TPagina* p = m_nucleo.GetPagina())
        p->MarcaRedesenhar();
    Renderiza();
    m_rolagem->horizontalScrollBar()->setValue(h);
    m_rolagem->verticalScrollBar()->setValue(v);
    AtualizaReguas();
}

void TfrmPagina::SetZoom(long double zoom)
{
    TVistaPagina& v = m_nucleo.GetVista();
    // Comparing the stored zoom before and after also covers refused values: a zoom of 0 leaves it
    // unchanged and returns early.
    const long double antes = v.GetZoom();
    v.SetZoom(zoom);
    // The zoom it already has (Ctrl++ at the top zoom): nothing to lay out or paint.
    if (v.GetZoom() == antes)
        return;
    m_area->AjustaTamanho();
    AtualizaReguas();
}

void TfrmPagina::SetUsaRegua(bool usa)
{
    m_nucleo.GetVista().SetUsaRegua(usa);
    m_reguaAcima->setVisible(usa);
    m_reguaLado->setVisible(usa);
    // The corner must hide with the rulers, or it would hold the first row and column of the grid
    // open.
    m_espacador->setVisible(usa);
}

void TfrmPagina::SelecaoAlterada(const TAlcaComponente& s)
{
    m_area->AtualizaSobreposicao();
    if (m_avisos)
        m_avisos->SelecaoAlterada(s);
}

void TfrmPagina::ComponenteAlterado(TComponentePagina* componente)
{
    TPagina* pagina = m_nucleo.GetPagina();
    // Notices can concern components that are not on the shown page; those cause no render here.
    if (!componente || !pagina || !pagina->Contem(componente))
        return;
    // The page's own state may be its size or margins: laid out again.
    if (componente == pagina)
        ReorganizaPagina();
    else
        Redesenha();
    m_area->AtualizaSobreposicao();
}

void TfrmPagina::ComponentesAlterados(TPagina* pagina)
{
    if (!pagina || pagina != m_nucleo.GetPagina())
        return;
    ReorganizaPagina();
    m_area->AtualizaSobreposicao();
}

// Must follow whatever may change the core's state, since cursor and nudge interval are fetched
// here. The timer is restarted only when stopped or when the interval differs, because start()
// begins the countdown again: with a 100 ms interval and key repeats every 30 ms, restarting each
// time would put off the tick for as long as the key is held.
void TfrmPagina::AposEvento()
{
    m_area->setCursor(FormaCursor(m_nucleo.GetCursor()));
    const int intervalo = m_nucleo.GetIntervaloTeclado();
    if (intervalo == 0)
        m_timer.stop();
    else if (!m_timer.isActive() || m_timer.interval() != intervalo)
        m_timer.start(intervalo);
}

void TfrmPagina::AtualizaReguas()
{
    m_reguaAcima->update();
    m_reguaLado->update();
}

// Keys arrive here because the window takes the focus itself: the scroll area refuses it, and a
// press in the edit area calls setFocus on the window.
void TfrmPagina::keyPressEvent(QKeyEvent* e)
{
    m_nucleo.TeclaPressionada(e->key(), e->modifiers() & Qt::ShiftModifier);
    m_area->AtualizaSobreposicao();
    AposEvento();
}

void TfrmPagina::keyReleaseEvent(QKeyEvent* e)
{
    // A held key sends auto-repeated releases: only the real one applies the nudge.
    m_nucleo.TeclaSolta(e->key(), e->isAutoRepeat());
    m_area->AtualizaSobreposicao();
    AposEvento();
}
