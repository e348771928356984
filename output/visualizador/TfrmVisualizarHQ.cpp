/*
 * Builds and runs the window that leafs through a book, with a strip of thumbnails beside the
 * scaled page. Prepara ties the window to a book; after that the navigation commands move the
 * book's own current page, and MostraPagina redraws it from the full-size rendering kept in
 * m_cache. Thumbnails wait in m_tarefas and are drawn by a timer that rearms while work is
 * pending, each result finding its strip item by key. Strip row i stands for book page i + 1, so
 * deletion and reordering must change both sides together. Those two changes go through the
 * editor's TEdicaoLivro, and are refused when the book shown is not the one open there.
 */
#include "output/visualizador/TfrmVisualizarHQ.h"
#include "kit/janelas/DonoJanela.h"
#include "editor/controlador/TArquivoConfiguracao.h"
#include "editor/controlador/TControlador.h"
#include "editor/dialogos/TfrmRecalcular.h"
#include "editor/leiautes/TDadosRedimensiona.h"
#include "editor/edicao/TEdicaoLivro.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "kit/imagens/TListImageBox.h"
#include "kit/janelas/TPainelMoldura.h"
#include "model/comum/Bitmaps.h"
#include "model/comum/Mensagens.h"
#include "model/comum/Unidades.h"
#include "model/componentes/TPagina.h"
#include "model/livro/THQ.h"
#include "output/visualizador/ReordenaPaginas.h"
#include "output/visualizador/TextosVisualizador.h"
#include "platform/Bitmap.h"
#include "platform/IniFile.h"
#include <QAction>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>
#include "platform/ExcecoesPlataforma.h"

namespace {
// Item data role that holds a strip item's thumbnail key. It must stay distinct from any role
// TListImageBox keeps its own data under.
constexpr int PapelChave = Qt::UserRole + 40;
// Given both to the thumbnail queue and to the strip, so the pictures are requested at the size
// the strip shows them.
constexpr int LadoMiniatura = 80;
// The thumbnails are drawn between the window's events, a few at a time, so the window keeps answering.
constexpr int OrcamentoMiniaturasMs = 12;
} // namespace

// The strip: thumbnails that are dragged only within it, onto another thumbnail, to reorder the pages.
// The move itself is the viewer's (the book first, then the items follow), never the list's own.
class TFaixaPrevias : public TListImageBox {
public:
    explicit TFaixaPrevias(QWidget* pai)
        : TListImageBox(pai)
    {
        setSelectionMode(QAbstractItemView::ExtendedSelection);
        setDragEnabled(true);
        setAcceptDrops(true);
        setDragDropMode(QAbstractItemView::DragDrop);
        // After a drag that ends as a move, Qt's item views delete the dragged rows themselves.
        // Copy as the default action keeps the items in place until the viewer reorders them.
        setDefaultDropAction(Qt::CopyAction);
        setAutoScroll(true);
    }
    // Receives the 0-based row of the thumbnail under the drop; while unset, a drop changes
    // nothing.
    std::function<void(int alvo)> AoSoltar;

protected:
    void dragEnterEvent(QDragEnterEvent* e) override
    {
        // source() is the widget that began the drag, and null when it came from another
        // application, so foreign drags are turned away here.
        if (e->source() == this && count() > 0)
            e->acceptProposedAction();
        else
            e->ignore();
    }
    void dragMoveEvent(QDragMoveEvent* e) override
    {
        TListImageBox::dragMoveEvent(e); // auto-scroll near the edges
        // The base handler has just given its own verdict on the event, so this one must come
        // after it to prevail.
        if (e->source() == this && count() > 0) {
            e->setDropAction(Qt::CopyAction);
            e->accept();
        } else {
            e->ignore();
        }
    }
    void dropEvent(QDropEvent* e) override
    {
        if (e->source() != this) {
            e->ignore();
            return;
        }
        // A copy for the list, so it removes nothing when the drag ends.
        e->setDropAction(Qt::CopyAction);
        // The base dropEvent is deliberately not called: it would insert copies of the dragged
        // rows into the list.
        e->accept();
        // itemAt gives null over the blank area around the thumbnails, and such a drop leaves the
        // order as it was.
        QListWidgetItem* alvo = itemAt(e->position().toPoint());
        if (alvo && AoSoltar)
            AoSoltar(row(alvo));
    }
};

// The shown page, drawn scaled from its full-size rendering as it is painted: only the part on screen is
// scaled, so a zoom of 600 % costs no more memory than 100 %.
class TImagemPaginaVisualizador : public QWidget {
public:
    explicit TImagemPaginaVisualizador(QWidget* pai)
        : QWidget(pai)
    {
        // The widget does not promise to cover its whole area, so Qt fills the background first;
        // paintEvent may then return without drawing when there is no image.
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
    // Stores the image and fixes the widget at the zoomed size, which is what the scroll area
    // derives its ranges from. QImage shares its pixels, so keeping it here copies none. For
    // example, an image 1001 wide at zoom 0.5 gives 500.5, which becomes 500.
    void Define(const QImage& imagem, double zoom)
    {
        m_imagem = imagem;
        m_zoom = zoom;
        // Halves go to the even neighbour.
        m_tamanho = m_imagem.isNull()
            ? QSize(0, 0)
            : QSize(int(std::nearbyint(m_imagem.width() * zoom)), int(std::nearbyint(m_imagem.height() * zoom)));
        // The widget never shrinks below 1 x 1, while m_tamanho keeps the true 0 x 0 that tells
        // paintEvent there is nothing to draw.
        setFixedSize(m_tamanho.expandedTo(QSize(1, 1)));
        update();
    }
    QSize Tamanho() const { return m_tamanho; }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        if (m_imagem.isNull() || m_tamanho.isEmpty())
            return;
        QPainter p(this);
        const QRect alvo = e->rect().intersected(QRect(QPoint(0, 0), m_tamanho));
        // Image pixels per shown pixel, taken from the rounded size rather than the zoom so that
        // the far edges of both rectangles meet exactly. An image 800 wide shown at 1600 gives sx
        // = 0.5; an exposed strip at x = 400, 200 wide, then reads the image from x = 200 over 100
        // pixels.
        const double sx = double(m_imagem.width()) / m_tamanho.width();
        const double sy = double(m_imagem.height()) / m_tamanho.height();
        const QRectF origem(alvo.x() * sx, alvo.y() * sy, alvo.width() * sx, alvo.height() * sy);
        p.drawImage(QRectF(alvo), m_imagem, origem);
    }

private:
    QImage m_imagem;
    double m_zoom = 1.0;
    QSize m_tamanho;
};

// Creates all widgets and actions without a book. m_hq stays null until Prepara, which is why the
// page commands test it first.
TfrmVisualizarHQ::TfrmVisualizarHQ(TControlador& controlador, QWidget* dono)
    : TVinhetariumFormBase(dono)
    , m_controlador(controlador)
    , m_tarefas(LadoMiniatura)
{
    setObjectName(QStringLiteral("frmVisualizarHQ"));
    DefineTitulo(TextosVisualizador::Titulo);
    SetFocusType(ftSpecial);
    namespace T = TextosVisualizador;
    TBibliotecaImagens& g = BibliotecaImagens();

    pnCabecalho = new QToolBar(pnPrincipal);
    pnCabecalho->setObjectName(QStringLiteral("pnCabecalho"));
    pnCabecalho->setIconSize(QSize(16, 16));
    pnPagina = new QLabel(T::SemPagina, pnCabecalho);
    pnPagina->setObjectName(QStringLiteral("pnPagina"));
    pnZoom = new QLabel(m_zoom.Texto(), pnCabecalho);
    pnZoom->setObjectName(QStringLiteral("pnZoom"));
    for (QLabel* l : {pnPagina, pnZoom}) {
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setAlignment(Qt::AlignCenter);
        l->setMinimumWidth(70);
        l->setAutoFillBackground(true);
        l->setBackgroundRole(QPalette::Base);
    }

    acExibirPrevias = CriaAcao(T::PreviaPaginas, T::DicaPrevias, g.ImagemMiniLupa(), {}, nullptr);
    acExibirPrevias->setCheckable(true);
    acExibirPrevias->setChecked(true);
    // Connected after setChecked(true) on purpose: the signal would run ExibePrevias, which uses
    // pnPrevia and ListaPrevias, and neither exists yet at this point.
    connect(acExibirPrevias, &QAction::toggled, this, &TfrmVisualizarHQ::ExibePrevias);
    acExibirBarraAtalhos = new QAction(T::BarraAtalhos, this);
    acExibirBarraAtalhos->setCheckable(true);
    acExibirBarraAtalhos->setChecked(true);
    connect(acExibirBarraAtalhos, &QAction::toggled, pnCabecalho, &QWidget::setVisible);
    // Commands that need an argument pass a null handler to CriaAcao, which takes only
    // parameterless methods, and are connected by a lambda instead.
    acImprimir = CriaAcao(T::ImprimirPagina, T::DicaImprimir, g.ImagemImpressora(), {}, nullptr);
    connect(acImprimir, &QAction::triggered, this, [this] { EntregaSelecao(TSaidaVisualizador::Impressao); });
    acTransformarEmImagem = CriaAcao(T::TransformarEmImagem, T::DicaConverter, g.ImagemBotaoImagem(), {}, nullptr);
    connect(acTransformarEmImagem, &QAction::triggered, this, [this] { EntregaSelecao(TSaidaVisualizador::Imagem); });
    acRecalcular = CriaAcao(T::Recalcular, T::DicaRecalcular, g.ImagemCalculadora(), {}, &TfrmVisualizarHQ::Recalcula);
    acTransformarEmHTML = new QAction(T::TransformarEmHTML, this);
    connect(acTransformarEmHTML, &QAction::triggered, this, [this] { EntregaSelecao(TSaidaVisualizador::HTML); });
    addAction(acTransformarEmHTML);
    acRemoverPaginas = CriaAcao(T::ExcluiPagina, T::DicaRemover, g.ImagemRemover(), {}, &TfrmVisualizarHQ::RemovePaginas);
    acIrParaPagina = CriaAcao(T::IrParaPagina, T::DicaIrPara, g.ImagemIrParaPagina(), QKeySequence(Qt::CTRL | Qt::Key_I),
        &TfrmVisualizarHQ::IrParaPagina);
    acPrimeiraPagina = CriaAcao(T::PrimeiraPagina, T::DicaPrimeira, g.ImagemPrimeiraPagina(),
        QKeySequence(Qt::CTRL | Qt::Key_R), &TfrmVisualizarHQ::PrimeiraPagina);
    acPaginaAnterior = CriaAcao(T::PaginaAnterior, T::DicaAnterior, g.ImagemPaginaAnterior(),
        QKeySequence(Qt::CTRL | Qt::Key_A), &TfrmVisualizarHQ::PaginaAnterior);
    acProximaPagina = CriaAcao(T::ProximaPagina, T::DicaProxima, g.ImagemProximaPagina(),
        QKeySequence(Qt::CTRL | Qt::Key_P), &TfrmVisualizarHQ::ProximaPagina);
    acUltimaPagina = CriaAcao(T::UltimaPagina, T::DicaUltima, g.ImagemUltimaPagina(), QKeySequence(Qt::CTRL | Qt::Key_U),
        &TfrmVisualizarHQ::UltimaPagina);
    acMaisZoom = CriaAcao(T::MaisZoom, T::MaisZoom, g.ImagemMaisZoom(), {}, &TfrmVisualizarHQ::MaisZoom);
    acMenosZoom = CriaAcao(T::MenosZoom, T::MenosZoom, g.ImagemMenosZoom(), {}, &TfrmVisualizarHQ::MenosZoom);
    acSair = CriaAcao(T::Sair, T::Sair, g.ImagemFecha2(), {}, nullptr);
    connect(acSair, &QAction::triggered, this, [this] { done(mrOk); });

    // The button bar, in its order.
    pnCabecalho->addAction(acExibirPrevias);
    pnCabecalho->addSeparator();
    pnCabecalho->addAction(acImprimir);
    pnCabecalho->addAction(acTransformarEmImagem);
    pnCabecalho->addAction(acRecalcular);
    pnCabecalho->addSeparator();
    pnCabecalho->addAction(acRemoverPaginas);
    pnCabecalho->addSeparator();
    pnCabecalho->addAction(acIrParaPagina);
    pnCabecalho->addSeparator();
    pnCabecalho->addAction(acPrimeiraPagina);
    pnCabecalho->addAction(acPaginaAnterior);
    pnCabecalho->addWidget(pnPagina);
    pnCabecalho->addAction(acProximaPagina);
    pnCabecalho->addAction(acUltimaPagina);
    pnCabecalho->addSeparator();
    pnCabecalho->addAction(acMaisZoom);
    pnCabecalho->addWidget(pnZoom);
    pnCabecalho->addAction(acMenosZoom);
    pnCabecalho->addSeparator();
    pnCabecalho->addAction(acSair);

    MenuVisualizarHQ = new QMenuBar(pnPrincipal);
    MenuVisualizarHQ->setObjectName(QStringLiteral("MenuVisualizarHQ"));
    // Keeps the menu inside the window's layout on platforms that would otherwise move it to a
    // shared system menu bar.
    MenuVisualizarHQ->setNativeMenuBar(false);
    QMenu* exibir = MenuVisualizarHQ->addMenu(T::MenuExibir);
    exibir->addAction(acExibirBarraAtalhos);
    exibir->addAction(acExibirPrevias);
    QMenu* pagina = MenuVisualizarHQ->addMenu(T::MenuPagina);
    pagina->addActions({acPrimeiraPagina, acPaginaAnterior, acProximaPagina, acUltimaPagina});
    pagina->addSeparator();
    pagina->addAction(acIrParaPagina);
    pagina->addSeparator();
    pagina->addAction(acRemoverPaginas);
    QMenu* ferramentas = MenuVisualizarHQ->addMenu(T::MenuFerramentas);
    ferramentas->addActions({acRecalcular, acTransformarEmImagem, acImprimir, acTransformarEmHTML});
    QMenu* sair = MenuVisualizarHQ->addMenu(T::MenuSair);
    QAction* confirmaSair = sair->addAction(T::ConfirmaSair);
    confirmaSair->setObjectName(QStringLiteral("MenuSairConfirmaSair"));
    connect(confirmaSair, &QAction::triggered, this, [this] { done(mrOk); });

    pnPrevia = new QWidget(pnPrincipal);
    pnPrevia->setObjectName(QStringLiteral("pnPrevia"));
    pnPrevia->setFixedWidth(145);
    auto* faixa = new TFaixaPrevias(pnPrevia);
    faixa->AoSoltar = [this](int alvo) { SoltaSelecao(alvo); };
    ListaPrevias = faixa;
    ListaPrevias->setObjectName(QStringLiteral("ListaPrevias"));
    ListaPrevias->SetTamanhoImagem(LadoMiniatura);
    auto* previa = new QVBoxLayout(pnPrevia);
    previa->setContentsMargins(8, 8, 8, 8);
    previa->addWidget(ListaPrevias);
    connect(ListaPrevias, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        const int i = ListaPrevias->row(item);
        // Rows count from 0 and pages from 1, so a double click on row 4 asks for page 5. The page
        // is redrawn only if the book accepts the number.
        if (m_hq && i >= 0 && m_hq->SetPaginaAtual(i + 1))
            MostraPagina(m_hq->GetPaginaAtual());
    });

    pnCliente = new QScrollArea(pnPrincipal);
    pnCliente->setObjectName(QStringLiteral("pnCliente"));
    pnCliente->setAlignment(Qt::AlignCenter);
    // The scroll area must not resize the page widget, whose fixed size set by Define carries the
    // zoom.
    pnCliente->setWidgetResizable(false);
    // Without this the scroll area could take the keyboard focus and handle the arrow keys itself,
    // bypassing the steps in keyPressEvent.
    pnCliente->setFocusPolicy(Qt::NoFocus);
    ImPagina = new TImagemPaginaVisualizador(pnCliente);
    ImPagina->setObjectName(QStringLiteral("ImPagina"));
    pnCliente->setWidget(ImPagina);

    auto* corpo = new QHBoxLayout;
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(pnPrevia);
    corpo->addWidget(pnCliente, 1);
    auto* layout = new QVBoxLayout(pnPrincipal);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(MenuVisualizarHQ);
    layout->addWidget(pnCabecalho);
    layout->addLayout(corpo, 1);

    m_timerMiniaturas = new QTimer(this);
    // Fires once per start with no delay, and AgendaMiniaturas starts it again only while
    // thumbnails are pending, so an idle window does no work.
    m_timerMiniaturas->setSingleShot(true);
    m_timerMiniaturas->setInterval(0);
    connect(m_timerMiniaturas, &QTimer::timeout, this, [this] {
        // Several thumbnails per turn of the event loop, within a small budget, then the events again.
        QElapsedTimer relogio;
        relogio.start();
        // The budget is checked after a thumbnail is drawn, so a turn draws at least one and may
        // overrun by the last. At 5 ms each, the checks see 5, 10 and 15 ms, and the turn ends
        // after three.
        while (DesenhaProximaMiniatura() && relogio.elapsed() < OrcamentoMiniaturasMs) {
        }
        AgendaMiniaturas();
    });

    PerguntaTamanho = [this](TDadosRedimensiona& dados, bool& suaviza) {
        TfrmRecalcular dialogo;
        AssociaDono(dialogo, this);
        dialogo.Inicializa();
        dialogo.Largura = dados.Largura;
        dialogo.Altura = dados.Altura;
        dialogo.DPI = dados.DPI;
        dialogo.Unidade = dados.Unidade;
        // On cancel neither dados nor suaviza has been written, so the caller's values stay as
        // they were.
        if (!dialogo.Executa())
            return false;
        dados.Largura = dialogo.Largura;
        dados.Altura = dialogo.Altura;
        dados.DPI = dialogo.DPI;
        dados.Unidade = dialogo.Unidade;
        suaviza = dialogo.RedimensionamentoOtimo;
        return true;
    };

    resize(800, 600);
    // Lets the window itself hold the keyboard focus, which the setFocus calls after zooming and
    // scrolling depend on.
    setFocusPolicy(Qt::StrongFocus);
}

TfrmVisualizarHQ::~TfrmVisualizarHQ()
{
    // Ends the queue while the window's members still exist; the timer, a child object, is
    // destroyed later by the base class.
    m_tarefas.Encerra();
}

// Makes an action owned by the window. The glyph is consumed: it is freed on return, once the icon
// has been made from it. A null glyph gives no icon, an empty shortcut sets none, and a null
// handler leaves the connection to the caller.
QAction* TfrmVisualizarHQ::CriaAcao(const QString& legenda, const QString& dica, std::unique_ptr<TBitmap> glifo,
    QKeySequence atalho, void (TfrmVisualizarHQ::*comando)())
{
    auto* acao = new QAction(legenda, this);
    acao->setToolTip(dica);
    if (glifo)
        acao->setIcon(IconeGlifo(*glifo));
    if (!atalho.isEmpty()) {
        acao->setShortcut(atalho);
        acao->setShortcutContext(Qt::WindowShortcut);
    }
    if (comando)
        connect(acao, &QAction::triggered, this, [this, comando] { (this->*comando)(); });
    // Registered on the window as well as in the bar, because a shortcut held only by a hidden
    // toolbar would stop working.
    addAction(acao);
    return acao;
}

void TfrmVisualizarHQ::Prepara(THQ& hq)
{
    Inicializa();
    m_hq = &hq;
    const TArquivoConfiguracao& ini = m_controlador.ArquivoIni();
    const bool previas = ini.GetBooleanoJanela(objectName(), ChavesIni::Previa, true);
    const bool barra = ini.GetBooleanoJanela(objectName(), ChavesIni::Navegacao, true);
    acExibirBarraAtalhos->setChecked(barra);
    // Set explicitly because toggled is emitted only on a change: when the action already has the
    // stored state, the line above does not reach the bar.
    pnCabecalho->setVisible(barra);
    {
        // With the signal let through, switching to checked would run ExibePrevias and could fill
        // the strip, and the call to CarregaPrevias below would then fill it again. The visibility
        // and hints it would have set are handled here instead.
        const QSignalBlocker bloqueio(acExibirPrevias);
        acExibirPrevias->setChecked(previas);
    }
    pnPrevia->setVisible(previas);
    AtualizaDicas(previas);
    // With the strip hidden no thumbnails are queued; ExibePrevias fills the empty strip when it
    // is first switched on.
    if (previas)
        CarregaPrevias();
    if (m_hq->QuantidadePaginas() > 0 && m_hq->GetPaginaAtual())
        MostraPagina(m_hq->GetPaginaAtual());
    else
        MostraSemPagina();
}

void TfrmVisualizarHQ::Executa(THQ& hq)
{
    Prepara(hq);
    // Where the user left it, at the size and in the state it had; maximized the first time. One state
    // given before it shows: the desktop maps it in that state and is not asked to change it after.
    const TIniFile& ini = m_controlador.ArquivoIni().Ini();
    // The presence of this value is taken as the sign that a place was saved by an earlier run.
    if (ini.ValueExists(SecaoIni(), QStringLiteral("VinhetariumWindowState")))
        CarregaConfiguracao(ini);
    else
        Maximiza();
    // Must be set before exec, since done reads it while exec is still running.
    m_guardaLugar = true;
    exec();
}

void TfrmVisualizarHQ::done(int resultado)
{
    // No thumbnail may be drawn once the window is closing; what is still queued waits for
    // Encerra.
    m_timerMiniaturas->stop();
    if (m_hq)
        m_hq->RenumeraPaginas();
    try {
        TArquivoConfiguracao& ini = m_controlador.ArquivoIni();
        if (m_guardaLugar)
            SalvaConfiguracao(ini.Ini());
        ini.SetBooleanoJanela(objectName(), ChavesIni::Previa, acExibirPrevias->isChecked());
        ini.SetBooleanoJanela(objectName(), ChavesIni::Navegacao, acExibirBarraAtalhos->isChecked());
    } catch (const std::exception&) {
        // A settings file that cannot be written costs only the window's place and the strip's and the
        // bar's state.
    }
    // Reached also after a settings failure caught above, so such a failure does not keep the
    // window open.
    TVinhetariumFormBase::done(resultado);
}

// --- pages ---

QString TfrmVisualizarHQ::TextoPagina() const
{
    return pnPagina->text();
}

QString TfrmVisualizarHQ::TextoZoom() const
{
    return pnZoom->text();
}

QSize TfrmVisualizarHQ::TamanhoExibido() const
{
    return ImPagina->Tamanho();
}

// Shows a page together with its title and counter; null leads to the empty view, as after the
// last page is deleted. The counter reads the page's stored number, so after a change to the book
// the pages must be renumbered before this is called.
void TfrmVisualizarHQ::MostraPagina(TPagina* pagina)
{
    if (!pagina || !m_hq) {
        MostraSemPagina();
        return;
    }
    const QCursor anterior = CursorEspera();
    DefineTitulo(TextosVisualizador::TituloPagina.arg(m_hq->GetNome(), pagina->GetNomeFormatado()));
    pnPagina->setText(TextosVisualizador::ContadorPagina.arg(pagina->GetNumero()).arg(m_hq->QuantidadePaginas()));
    DesenhaPagina(pagina);
    RestauraCursor(anterior);
}

void TfrmVisualizarHQ::MostraSemPagina()
{
    // With no page recorded, a later zoom change updates the label and draws nothing.
    m_paginaMostrada = nullptr;
    ImPagina->Define(QImage(), 1.0);
    DefineTitulo(TextosVisualizador::TituloSemPagina.arg(m_hq ? m_hq->GetNome() : QString()));
    pnPagina->setText(TextosVisualizador::SemPagina);
}

void TfrmVisualizarHQ::DesenhaPagina(TPagina* pagina)
{
    if (!pagina)
        return;
    QImage imagem;
    try {
        // A thrown error and a null image end the same way: the view is emptied and the message at
        // the end is shown.
        imagem = m_cache.ObtemImagem(*pagina);
    } catch (const std::exception&) {
        imagem = QImage();
    }
    // Recorded even when the rendering failed, so the next zoom change tries this page again.
    m_paginaMostrada = pagina;
    ImPagina->Define(imagem, m_zoom.Fator());
    // Every draw starts at the top left corner, including a redraw of the same page after a zoom
    // change.
    pnCliente->horizontalScrollBar()->setValue(0);
    pnCliente->verticalScrollBar()->setValue(0);
    if (imagem.isNull())
        MostraDialogo(TextosVisualizador::FalhaDesenhar, mtError, Botao(mbOK));
}

// Like the three commands after it, this moves the book's own current page and redraws only when
// the book reports success.
void TfrmVisualizarHQ::PrimeiraPagina()
{
    if (m_hq && m_hq->PrimeiraPagina())
        MostraPagina(m_hq->GetPaginaAtual());
}

void TfrmVisualizarHQ::PaginaAnterior()
{
    if (m_hq && m_hq->PaginaAnterior())
        MostraPagina(m_hq->GetPaginaAtual());
}

void TfrmVisualizarHQ::ProximaPagina()
{
    if (m_hq && m_hq->ProximaPagina())
        MostraPagina(m_hq->GetPaginaAtual());
}

void TfrmVisualizarHQ::UltimaPagina()
{
    if (m_hq && m_hq->UltimaPagina())
        MostraPagina(m_hq->GetPaginaAtual());
}

void TfrmVisualizarHQ::IrParaPagina()
{
    int numero = 0;
    // The order of the tests matters: the question is asked only when there is a book, and its
    // answer is 1-based. A number the book refuses leaves the view alone.
    if (m_hq && m_controlador.PerguntaNumeroPagina(numero) && m_hq->SetPaginaAtual(numero))
        MostraPagina(m_hq->GetPaginaAtual());
}

// --- zoom ---

void TfrmVisualizarHQ::AplicaZoom()
{
    pnZoom->setText(m_zoom.Texto());
    if (m_zoom.Fator() > 0 && m_paginaMostrada) {
        const QCursor anterior = CursorEspera();
        DesenhaPagina(m_paginaMostrada);
        RestauraCursor(anterior);
    }
    // Takes the focus back from whatever was clicked, so that the arrow keys scroll the page
    // again.
    setFocus();
}

void TfrmVisualizarHQ::MaisZoom()
{
    if (m_zoom.Aproxima())
        AplicaZoom();
}

void TfrmVisualizarHQ::MenosZoom()
{
    if (m_zoom.Afasta())
        AplicaZoom();
}

// Scrolls by fixed pixel steps whatever the zoom. The scroll bars clamp the value: Page Up at
// position 30 asks for -45 and lands on 0.
void TfrmVisualizarHQ::keyPressEvent(QKeyEvent* evento)
{
    QScrollBar* v = pnCliente->verticalScrollBar();
    QScrollBar* h = pnCliente->horizontalScrollBar();
    switch (evento->key()) {
    case Qt::Key_PageUp: v->setValue(v->value() - 75); break;
    case Qt::Key_PageDown: v->setValue(v->value() + 75); break;
    case Qt::Key_Up: v->setValue(v->value() - 20); break;
    case Qt::Key_Down: v->setValue(v->value() + 20); break;
    case Qt::Key_Left: h->setValue(h->value() - 20); break;
    case Qt::Key_Right: h->setValue(h->value() + 20); break;
    case Qt::Key_Home: v->setValue(0); break;
    case Qt::Key_End: v->setValue(v->maximum()); break;
    case Qt::Key_Delete: RemovePaginas(); return;
    case Qt::Key_Escape: TVinhetariumFormBase::keyPressEvent(evento); return;
    default: TVinhetariumFormBase::keyPressEvent(evento); return;
    }
    setFocus();
}

// --- thumbnails ---

void TfrmVisualizarHQ::ExibePrevias(bool exibe)
{
    pnPrevia->setVisible(exibe);
    AtualizaDicas(exibe);
    // Filled once: switching the strip off and on neither restarts nor duplicates the queue.
    if (exibe && ListaPrevias->count() == 0)
        CarregaPrevias();
}

// With the strip hidden the commands work on the current page only, and their hints say so.
void TfrmVisualizarHQ::AtualizaDicas(bool previas)
{
    namespace T = TextosVisualizador;
    acRemoverPaginas->setToolTip(previas ? T::DicaRemover : T::DicaRemoverAtual);
    acTransformarEmImagem->setToolTip(previas ? T::DicaConverter : T::DicaConverterAtual);
    acImprimir->setToolTip(previas ? T::DicaImprimir : T::DicaImprimirAtual);
}

void TfrmVisualizarHQ::CarregaPrevias()
{
    // The timer and the queue stop before the items go, so no old task is left working for a
    // cleared strip. The queue must accept new tasks after Encerra, because the loop below refills
    // it.
    m_timerMiniaturas->stop();
    m_tarefas.Encerra();
    ListaPrevias->Limpa();
    if (!m_hq)
        return;
    // A blank placeholder lets the whole strip appear at once in page order, with the real
    // thumbnails replacing it one by one.
    TBitmap vazio;
    vazio.SetSize(1, 1);
    vazio.Imagem().fill(Qt::white);
    for (int i = 1; i <= m_hq->QuantidadePaginas(); ++i) {
        TPagina* pagina = m_hq->GetPagina(i);
        ListaPrevias->AdicionaImagem(pagina->GetNomeFormatado(), &vazio);
        // Keys keep growing across loads and are not reused: if a first load of three pages takes
        // 1 to 3, the next starts at 4. A result from an earlier load therefore cannot land on a
        // new item.
        const uint64_t chave = m_proximaChave++;
        // Relies on AdicionaImagem having appended the item at the end, at row i - 1.
        ListaPrevias->item(i - 1)->setData(PapelChave, QVariant::fromValue<qulonglong>(chave));
        m_tarefas.Adiciona(*pagina, chave);
    }
    AgendaMiniaturas();
}

void TfrmVisualizarHQ::AgendaMiniaturas()
{
    if (m_tarefas.Pendentes() > 0)
        m_timerMiniaturas->start();
}

bool TfrmVisualizarHQ::DesenhaProximaMiniatura()
{
    // The item is looked up by key when the picture is ready, because its row may have changed
    // since it was queued. If the item is gone, the picture is dropped.
    return m_tarefas.ProcessaProxima([this](uint64_t chave, const QImage& miniatura) {
        for (int i = 0; i < ListaPrevias->count(); ++i) {
            if (ListaPrevias->item(i)->data(PapelChave).toULongLong() != chave)
                continue;
            TBitmap bitmap;
            bitmap.DefineImagem(miniatura);
            ListaPrevias->TrocaImagem(i, &bitmap);
            return;
        }
    });
}

// Lists the selected pages as 1-based numbers in ascending order: rows 0 and 2 give 1 and 3. A
// hidden strip counts as no selection, even if its items are still marked, so the commands fall
// back to the current page.
QList<int> TfrmVisualizarHQ::Selecao() const
{
    QList<int> paginas;
    if (!acExibirPrevias->isChecked())
        return paginas;
    for (int i = 0; i < ListaPrevias->count(); ++i)
        if (ListaPrevias->item(i)->isSelected())
            paginas << i + 1;
    return paginas;
}

bool TfrmVisualizarHQ::TemSelecao() const
{
    return !Selecao().isEmpty();
}

void TfrmVisualizarHQ::EntregaSelecao(TSaidaVisualizador saida)
{
    const QList<int> paginas = Selecao();
    if (Entrega)
        Entrega(saida, paginas, paginas.isEmpty() ? 1 : 3);
}

void TfrmVisualizarHQ::AtualizaNomesPrevias()
{
    // Renumbering comes before the captions are read, and also serves the counter in MostraPagina.
    // Callers must already have a book, as m_hq is not tested here.
    m_hq->RenumeraPaginas();
    for (int i = 0; i < ListaPrevias->count() && i < m_hq->QuantidadePaginas(); ++i)
        ListaPrevias->TrocaTexto(i, m_hq->GetPagina(i + 1)->GetNomeFormatado());
}

TEdicaoLivro* TfrmVisualizarHQ::Estrada() const
{
    // Compares addresses, so a second THQ object with the same content does not count as the open
    // book.
    TEdicaoLivro* edicao = m_controlador.Edicao();
    return edicao && m_hq && &edicao->HQ() == m_hq ? edicao : nullptr;
}

bool TfrmVisualizarHQ::RemovePagina(TPagina* pagina)
{
    // Only the open book's edit road deletes a page: the editor's listeners let go of the page and of
    // anything in it before it is freed.
    TEdicaoLivro* edicao = Estrada();
    if (!edicao)
        return false;
    // From here on, everything that refers to the page lets go of it before the last statement
    // deletes it: the surface, the strip item, the queued drawing, the cached image and
    // m_paginaMostrada. Callers must not use the pointer after success.
    m_controlador.LiberaPagina(pagina);
    const int indice = pagina->GetNumero() - 1;
    int item = -1;
    // The page's item is found by the page's place in the book (numbers are renumbered after each
    // change), and its pending thumbnail goes with it.
    for (int i = 1; i <= m_hq->QuantidadePaginas(); ++i)
        if (m_hq->GetPagina(i) == pagina)
            item = i - 1;
    if (item < 0)
        item = indice;
    // The strip is empty if it has been hidden since the window was prepared, and then there is no
    // item to remove.
    if (item >= 0 && item < ListaPrevias->count()) {
        m_tarefas.RemoveTarefa(ListaPrevias->item(item)->data(PapelChave).toULongLong());
        ListaPrevias->RemoveImagem(item);
    }
    m_tarefas.RemoveTarefasDaPagina(pagina);
    m_cache.RemoveItemDaPagina(pagina);
    // AplicaZoom would otherwise redraw through a pointer to a deleted page.
    if (m_paginaMostrada == pagina)
        m_paginaMostrada = nullptr;
    // No undo step: the editor's "Desfazer" cannot bring back a deletion of several pages, nor a step
    // recorded before it, so the undo slot is emptied.
    return edicao->ExcluiPaginaSemDesfazer(*pagina);
}

void TfrmVisualizarHQ::RemovePaginas()
{
    if (!m_hq)
        return;
    int removidas = 0;
    if (acExibirPrevias->isChecked() && TemSelecao()) {
        if (m_hq->QuantidadePaginas() == 0 || !Confirma(TextosVisualizador::ConfirmaExcluirSelecionadas))
            return;
        // Goes backwards because removing a row shifts only those after it. With rows 1 and 3
        // selected, 3 goes first and 1 is still in place; going forwards, the old row 3 would have
        // slid to 2.
        for (int i = ListaPrevias->count() - 1; i >= 0 && ListaPrevias->count() > 0; --i) {
            if (i >= ListaPrevias->count() || !ListaPrevias->item(i)->isSelected())
                continue;
            // Only successful removals count, so when the book is not the editor's open one
            // nothing is renumbered or redrawn.
            if (TPagina* pagina = m_hq->GetPagina(i + 1); pagina && RemovePagina(pagina))
                ++removidas;
        }
    } else {
        TPagina* atual = m_hq->GetPaginaAtual();
        if (!atual || !Confirma(TextosVisualizador::ConfirmaExcluirAtual))
            return;
        if (RemovePagina(atual))
            removidas = 1;
    }
    // The book decides which page is current after a deletion; if none is left, MostraPagina gets
    // null and shows the empty view.
    if (removidas > 0) {
        AtualizaNomesPrevias();
        MostraPagina(m_hq->GetPaginaAtual());
    }
}

void TfrmVisualizarHQ::Recalcula()
{
    TPagina* pagina = m_hq ? m_hq->GetPaginaAtual() : nullptr;
    if (!pagina || !PerguntaTamanho)
        return;
    QImage atual;
    try {
        atual = m_cache.ObtemImagem(*pagina);
    } catch (const std::exception&) {
        atual = QImage();
    }
    if (atual.isNull()) {
        MostraDialogo(TextosVisualizador::FalhaDesenhar, mtError, Botao(mbOK));
        return;
    }
    TDadosRedimensiona dados;
    dados.Unidade = pagina->GetUnidade();
    dados.DPI = pagina->GetDPI();
    // DPIValido belongs to dados, so the DPI has to be filled in before these two conversions.
    dados.Largura = PixelsParaUnidade(atual.width(), dados.Unidade, dados.DPIValido());
    dados.Altura = PixelsParaUnidade(atual.height(), dados.Unidade, dados.DPIValido());
    bool suaviza = false;
    try {
        if (!PerguntaTamanho(dados, suaviza))
            return;
    } catch (const std::exception& e) {
        // Called from the toolbar: nothing may leave it as an exception.
        MostraDialogo(TextoExcecao(e), mtError, Botao(mbOK));
        return;
    }
    // Tested before the size is turned into pixels and used to reckon memory.
    if (!dados.Cabe()) {
        MostraDialogo(TextoPaginaGrandeDemais(), mtInformation, Botao(mbOK));
        return;
    }
    const int largura = dados.LarguraPixels();
    const int altura = dados.AlturaPixels();
    const QCursor anterior = CursorEspera();
    QImage nova;
    // A size typed by hand can ask for more than the machine has: refused before anything is allocated,
    // and the picture shown so far stays.
    const uint64_t bytes = uint64_t(largura) * 4u * uint64_t(altura);
    // When memory is short nova stays null, so this case shares the failure branch below with a
    // rendering that failed.
    if (bytes < MemoriaLivre()) {
        try {
            std::unique_ptr<TBitmap> bitmap = pagina->GeraBitmap(largura, altura, true, suaviza);
            if (bitmap)
                nova = bitmap->Imagem();
        } catch (const std::exception&) {
            nova = QImage();
        }
    }
    if (nova.isNull()) {
        // The normal cursor returns before the message opens, so the user does not answer it under
        // a wait cursor.
        RestauraCursor(anterior);
        MostraDialogo(TextosVisualizador::FalhaDesenhar, mtError, Botao(mbOK));
        return;
    }
    // The cache has to hold the new picture first, because DesenhaPagina takes its image from
    // there.
    m_cache.TrocaImagem(*pagina, std::move(nova));
    DesenhaPagina(pagina);
    RestauraCursor(anterior);
}

void TfrmVisualizarHQ::SoltaSelecao(int alvo)
{
    TEdicaoLivro* edicao = Estrada();
    if (!edicao)
        return;
    const int n = ListaPrevias->count();
    // One index serves both the strip and the book below, so the two must have the same length.
    if (n != m_hq->QuantidadePaginas() || alvo < 0 || alvo >= n)
        return;
    std::vector<bool> selecionados(size_t(n), false);
    for (int i = 0; i < n; ++i)
        selecionados[size_t(i)] = ListaPrevias->item(i)->isSelected();
    // ordem[i] is the old row of the page that goes to place i. With four pages, {0, 2, 1, 3}
    // means that the second and third change places.
    const std::vector<int> ordem = OrdemAposSoltar(n, selecionados, alvo);
    bool mudou = false;
    // Dropping a selection where it already stands yields the same order, and the book is then
    // left untouched.
    for (int i = 0; i < n; ++i)
        mudou = mudou || ordem[size_t(i)] != i;
    if (!mudou)
        return;
    // Remembered by pointer, since its number may change with the moves; the loop at the end makes
    // it current again.
    TPagina* atual = m_hq->GetPaginaAtual();
    // The book takes the new order page by page; the strip's items (thumbnails, captions, keys and
    // selection) follow their pages.
    std::vector<TPagina*> paginas;
    std::vector<QListWidgetItem*> itens;
    for (int i = 0; i < n; ++i) {
        paginas.push_back(m_hq->GetPagina(i + 1));
        itens.push_back(ListaPrevias->item(i));
    }
    // Places are filled from the front, using the pages as listed before any move because ordem
    // speaks of old positions. For A B C with {2, 0, 1}, C goes to place 1, giving C A B, and the
    // next two moves find their pages already in place.
    for (int i = 0; i < n; ++i)
        edicao->MovePagina(*paginas[size_t(ordem[size_t(i)])], i + 1);
    std::vector<QListWidgetItem*> tirados;
    // takeItem passes ownership to this method. Taking from the end keeps the remaining row
    // numbers valid, and inserting at the front restores the old order in tirados.
    for (int i = n - 1; i >= 0; --i)
        tirados.insert(tirados.begin(), ListaPrevias->takeItem(i));
    // Hands the items back to the list, so ordem must name each old row exactly once; otherwise an
    // item would be lost or added twice.
    for (int i = 0; i < n; ++i)
        ListaPrevias->addItem(tirados[size_t(ordem[size_t(i)])]);
    AtualizaNomesPrevias();
    for (int i = 1; i <= m_hq->QuantidadePaginas(); ++i)
        if (m_hq->GetPagina(i) == atual)
            m_hq->SetPaginaAtual(i);
    // The same page may now have another number, so the title and counter are refreshed too.
    MostraPagina(m_hq->GetPaginaAtual());
}
