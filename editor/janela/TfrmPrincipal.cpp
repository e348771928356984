#include "editor/janela/TfrmPrincipal.h"
#include "editor/janela/PintaImediatamente.h"
#include "kit/janelas/TDocaFerramenta.h"
#include "kit/janelas/TVinhetariumFormFerramenta.h"
#include "model/comum/Mensagens.h"
#include "platform/Cores.h"
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QLayout>
#include <QShowEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {

constexpr int LarguraInicial = 1024;

// One item of a drop-down menu: an action, or a separator.
struct TItemMenu {
    bool Separador;
    TAcao Acao;
};
constexpr TItemMenu Sep {true, TAcao::acSair};
constexpr TItemMenu I(TAcao a)
{
    return {false, a};
}

struct TMenu {
    const char* Titulo;
    std::initializer_list<TItemMenu> Itens;
};

const std::array<TMenu, 7>& MenusPrincipais()
{
    using A = TAcao;
    static const std::array<TMenu, 7> menus = {{
        {"&História",
            {I(A::acNovaHQ), I(A::acAbrirHQ), Sep, I(A::acSalvar), I(A::acSalvarComo), I(A::acFecharHQ), Sep,
                I(A::acImprimirHQ), Sep, I(A::acConfigurarHQ), I(A::acVisualizarHQ)}},
        {"&Editar",
            {I(A::acDesfazer), I(A::acRefazer), Sep, I(A::acRecortar), I(A::acCopiar), I(A::acColar), Sep,
                I(A::acConfiguraGrid), I(A::acConfiguraRegua), Sep, I(A::acMenosZoom), I(A::acMaisZoom)}},
        {"E&xibir",
            {I(A::acExibirPropriedades), I(A::acExibirPalhetaComponentes), I(A::acExibirNavegacaoHistoria),
                I(A::acExibirFormatacao), I(A::acExibirBarraHQ), I(A::acExibirBarraZoom), I(A::acExibirBarraCores),
                I(A::acExibirBarraSair), Sep, I(A::acExibirBarraEstatus)}},
        {"&Página",
            {I(A::acNovaPagina), Sep, I(A::acPrimeiraPagina), I(A::acPaginaAnterior), I(A::acProximaPagina),
                I(A::acUltimaPagina), Sep, I(A::acIrParaPagina), Sep, I(A::acConfiguraPagina),
                I(A::acRedimensionaPagina), I(A::acAplicaLeiaute), Sep, I(A::acExcluiPagina)}},
        {"&Ferramentas",
            {I(A::acAdicionarImagens), I(A::acTransformarEmImagem), I(A::acTransformarEmHTML), Sep,
                I(A::acPapelParaDesenho), Sep, I(A::acOpcoes)}},
        {"&Ajuda", {I(A::acManualOnline), Sep, I(A::acAjudaSobre)}},
        {"&Sair", {I(A::acSair)}},
    }};
    return menus;
}

bool AcaoMarcavel(TAcao a)
{
    return (a >= TAcao::acExibirPropriedades && a <= TAcao::acExibirBarraEstatus) || a == TAcao::acConfiguraRegua;
}

QLabel* PainelBaixo(QWidget* pai, int x, int largura)
{
    auto* painel = new QLabel(pai);
    painel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    painel->setLineWidth(1);
    painel->setGeometry(x, 2, largura, 22);
    painel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    painel->setIndent(2);
    return painel;
}

} // namespace

TfrmPrincipal::TfrmPrincipal(QWidget* dono)
    : TVinhetariumFormPrincipal(dono)
{
    setObjectName(QStringLiteral("frmPrincipal"));
    DefineJanelaPrincipal(true);
    DefineIconesBorda(TBorderIcons(biSystemMenu | biMinimize | biMaximize));

    auto* layout = new QVBoxLayout(AreaCliente());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_docas = new QMainWindow(AreaCliente());
    // A main window is a window of its own by birth; here it is only the dock areas inside ours.
    m_docas->setWindowFlags(Qt::Widget);
    m_docas->setObjectName(QStringLiteral("AreaDocas"));
    // No tabs: a tool window dropped on another would hide that one's buttons behind a tab.
    m_docas->setDockOptions(QMainWindow::DockOptions());
    m_docas->setDockNestingEnabled(false);
    layout->addWidget(m_docas, 1);

    pnCliente = new QWidget(m_docas);
    pnCliente->setObjectName(QStringLiteral("pnCliente"));
    pnCliente->setAutoFillBackground(true);
    QPalette paleta = pnCliente->palette();
    paleta.setColor(QPalette::Window, ParaQColor(clAppWorkSpace));
    pnCliente->setPalette(paleta);
    // The keys of the book commands belong to the main window: a click on the empty client area takes
    // the focus back from any box of a tool window.
    pnCliente->setFocusPolicy(Qt::StrongFocus);
    auto* layoutCliente = new QVBoxLayout(pnCliente);
    layoutCliente->setContentsMargins(0, 0, 0, 0);
    m_docas->setCentralWidget(pnCliente);

    CriaAcoes();
    CriaMenus();
    CriaBarraMenu();
    CriaRodape();
    layout->addWidget(pnRodape);
}

TfrmPrincipal::~TfrmPrincipal() = default;

void TfrmPrincipal::FormCreate()
{
    TVinhetariumFormPrincipal::FormCreate();
    // The first start is wide enough for the tool windows docked at the top to show whole (the settings
    // file decides every later start); never wider than the screen.
    int largura = LarguraInicial;
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        largura = std::min(largura, tela->availableGeometry().width());
    resize(largura, 570);
    DefineTitulo(TituloAplicacao());
    m_aoDuploCliqueMensagem = {};
}

void TfrmPrincipal::CriaAcoes()
{
    for (int i = 0; i < QuantidadeAcoes; ++i) {
        const TAcao a = TAcao(i);
        auto* acao = new QAction(LegendaAcao(a), this);
        acao->setObjectName(NomeAcao(a));
        acao->setShortcuts(AtalhosAcao(a));
        acao->setShortcutContext(Qt::WindowShortcut);
        acao->setCheckable(AcaoMarcavel(a));
        connect(acao, &QAction::triggered, this, [this, a] {
            if (AoExecutar)
                AoExecutar(a);
        });
        // Shortcuts work wherever the focus is in this window, menus open or not.
        addAction(acao);
        m_acoes[size_t(i)] = acao;
    }
}

void TfrmPrincipal::CriaMenus()
{
    for (const TMenu& m : MenusPrincipais()) {
        auto* menu = new QMenu(QString::fromUtf8(m.Titulo), this);
        for (const TItemMenu& item : m.Itens) {
            if (item.Separador)
                menu->addSeparator();
            else
                menu->addAction(Acao(item.Acao));
        }
        m_menus.append(menu);
    }
}

namespace {
// What the bar takes around a menu button's caption, above and below.
constexpr int MargemBotaoMenu = 10;
} // namespace

void TfrmPrincipal::CriaBarraMenu()
{
    // The menu is shown as a flat toolbar of captioned buttons, each opening its drop-down menu; there
    // is no menu bar.
    m_barraMenu = new QToolBar(m_docas);
    m_barraMenu->setObjectName(QStringLiteral("BarraMenu"));
    m_barraMenu->setMovable(false);
    m_barraMenu->setFloatable(false);
    m_barraMenu->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_barraMenu->setFocusPolicy(Qt::NoFocus);
    m_barraMenu->setFixedHeight(24);
    m_barraMenu->setContentsMargins(0, 0, 0, 0);
    m_barraMenu->layout()->setSpacing(0);
    for (QMenu* menu : m_menus) {
        auto* botao = new QToolButton(m_barraMenu);
        botao->setText(menu->title());
        botao->setMenu(menu);
        botao->setPopupMode(QToolButton::InstantPopup);
        botao->setAutoRaise(true);
        botao->setFocusPolicy(Qt::NoFocus);
        botao->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
        // While its menu is open the menu holds the mouse, so the button never hears the pointer leave:
        // once the menu closes it drops the highlight unless the pointer is really over it.
        connect(menu, &QMenu::aboutToHide, botao, [botao] {
            QTimer::singleShot(0, botao, [botao] {
                if (botao->rect().contains(botao->mapFromGlobal(QCursor::pos())))
                    return;
                botao->setAttribute(Qt::WA_UnderMouse, false);
                botao->setDown(false);
                botao->update();
            });
        });
        m_barraMenu->addWidget(botao);
        // The bar is as high as its captions need in the font the desktop gives them (known once polished).
        botao->ensurePolished();
        m_barraMenu->setFixedHeight(std::max(m_barraMenu->height(), botao->fontMetrics().height() + MargemBotaoMenu));
    }
    m_docas->addToolBar(Qt::TopToolBarArea, m_barraMenu);
}

QList<QToolButton*> TfrmPrincipal::BotoesMenu() const
{
    QList<QToolButton*> botoes;
    for (QAction* a : m_barraMenu->actions())
        if (auto* b = qobject_cast<QToolButton*>(m_barraMenu->widgetForAction(a)))
            botoes.append(b);
    return botoes;
}

void TfrmPrincipal::CriaRodape()
{
    pnRodape = new QFrame(AreaCliente());
    pnRodape->setObjectName(QStringLiteral("pnRodape"));
    pnRodape->setFrameStyle(QFrame::Box | QFrame::Plain);
    pnRodape->setLineWidth(0);
    pnRodape->setFixedHeight(26);
    pnRegua = PainelBaixo(pnRodape, 3, 99);
    pnRegua->setObjectName(QStringLiteral("pnRegua"));
    pnMensagens = PainelBaixo(pnRodape, 108, 220);
    pnMensagens->setObjectName(QStringLiteral("pnMensagens"));
    ImAviso = new QLabel(pnMensagens);
    ImAviso->setObjectName(QStringLiteral("ImAviso"));
    ImAviso->setGeometry(1, 1, 20, 20);
    ImAviso->setScaledContents(true);
    ImAviso->setAttribute(Qt::WA_TranslucentBackground);
    ImAviso->hide();
    pnTermometro = new QFrame(pnRodape);
    pnTermometro->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnTermometro->setGeometry(334, 2, 89, 22);
    Espera = new QProgressBar(pnTermometro);
    Espera->setGeometry(2, 2, 85, 18);
    Espera->hide();
    pnMensagens->installEventFilter(this);
    ImAviso->installEventFilter(this);
}

// --- docking ---

bool TfrmPrincipal::BarraAceita(int tag, int barra)
{
    if (barra == NaBarraSuperior)
        return tag == 1 || tag == 3;
    if (barra == NaBarraLateral)
        return tag == 2 || tag == 3;
    return false;
}

TDocaFerramenta* TfrmPrincipal::AdicionaFerramenta(TVinhetariumFormFerramenta* janela)
{
    auto* doca = new TDocaFerramenta(janela, m_docas);
    // Hidden until the layout says where it goes: a floating window would otherwise be shown at once, at
    // the screen's corner, before it is docked or placed.
    doca->hide();
    // A dock floats from a place in the window, the one its tag allows first.
    m_docas->addDockWidget(janela->Tag() & 1 ? Qt::TopDockWidgetArea : Qt::LeftDockWidgetArea, doca);
    doca->setFloating(true);
    return doca;
}

TDocaFerramenta* TfrmPrincipal::UltimaDaBarraSuperior(const TDocaFerramenta* exceto) const
{
    if (m_ultimaSuperior && m_ultimaSuperior != exceto && DocadoEm(m_ultimaSuperior) == NaBarraSuperior)
        return m_ultimaSuperior;
    // The one it was left the bar: the last of the lowest row.
    TDocaFerramenta* ultima = nullptr;
    for (auto* doca : m_docas->findChildren<TDocaFerramenta*>())
        if (doca != exceto && DocadoEm(doca) == NaBarraSuperior
            && (!ultima || std::pair(doca->y(), doca->x()) > std::pair(ultima->y(), ultima->x())))
            ultima = doca;
    return ultima;
}

void TfrmPrincipal::DocaJanela(TDocaFerramenta* doca, int docado, bool novaLinha)
{
    const int tag = doca->Janela()->Tag();
    if ((docado == NaBarraSuperior || docado == NaBarraLateral) && BarraAceita(tag, docado)) {
        const Qt::DockWidgetArea area = docado == NaBarraSuperior ? Qt::TopDockWidgetArea : Qt::LeftDockWidgetArea;
        const int larguraAnterior = isVisible() ? LarguraControlBar2() : -1;
        if (docado == NaBarraSuperior) {
            TDocaFerramenta* ultima = UltimaDaBarraSuperior(doca);
            // Taken out of wherever it is docked first, so it is in the bar once, at its new place.
            if (!doca->isFloating() && m_docas->dockWidgetArea(doca) != Qt::NoDockWidgetArea) {
                const bool visivel = !doca->isHidden();
                m_docas->removeDockWidget(doca);
                doca->setVisible(visivel);
            }
            // A row is a horizontal run of windows; the rows stand one under the other.
            if (!ultima)
                m_docas->addDockWidget(area, doca, Qt::Horizontal);
            else if (novaLinha)
                m_docas->addDockWidget(area, doca, Qt::Vertical);
            else
                m_docas->splitDockWidget(ultima, doca, Qt::Horizontal);
            m_ultimaSuperior = doca;
        } else {
            m_docas->addDockWidget(area, doca);
        }
        // Floating until now (never shown, or shown on its own), it shows docked; one docked already keeps
        // whether it was hidden.
        const bool exibe = doca->isFloating() || !doca->isHidden();
        doca->setFloating(false);
        doca->setVisible(exibe);
        // A row at the top, a column at the left.
        if (docado == NaBarraSuperior)
            doca->Janela()->ArrumaHorizontal();
        else
            doca->Janela()->ArrumaVertical();
        // A rolled-up window opens when it is docked.
        doca->Janela()->show();
        if (docado == NaBarraLateral) {
            // On screen, the left bar keeps the width the user gave it, or takes that of a wider window.
            if (larguraAnterior >= 0)
                m_larguraControlBar2 = std::max(larguraAnterior, doca->Janela()->width());
            AplicaLarguraControlBar2();
        }
    } else if (!doca->isFloating()) {
        // Shown as a window of its own only when it was shown docked and the main window is on the screen:
        // otherwise it waits hidden for its place (TLeiauteJanelas::PosicionaFlutuantes).
        const bool exibe = !doca->isHidden() && isVisible();
        doca->hide();
        doca->setFloating(true);
        doca->setVisible(exibe);
    }
    doca->AtualizaTitulo();
}

int TfrmPrincipal::DocadoEm(const TDocaFerramenta* doca) const
{
    if (doca->isFloating())
        return NaoDocado;
    switch (m_docas->dockWidgetArea(const_cast<TDocaFerramenta*>(doca))) {
    case Qt::TopDockWidgetArea:
        return NaBarraSuperior;
    case Qt::LeftDockWidgetArea:
        return NaBarraLateral;
    default:
        return NaoDocado;
    }
}

int TfrmPrincipal::LarguraControlBar1() const
{
    return m_docas->width();
}

int TfrmPrincipal::LarguraControlBar2() const
{
    // Until the window shows, the bar's width is the one asked for (the docks have no width of their own
    // yet); an empty bar keeps it too, so it comes back as wide as it was.
    if (!isVisible())
        return m_larguraControlBar2;
    int largura = 0;
    for (auto* doca : m_docas->findChildren<TDocaFerramenta*>())
        if (!doca->isFloating() && doca->isVisible() && m_docas->dockWidgetArea(doca) == Qt::LeftDockWidgetArea)
            largura = std::max(largura, doca->width());
    return largura > 0 ? largura : m_larguraControlBar2;
}

void TfrmPrincipal::SetLarguraControlBar2(int largura)
{
    if (largura <= 0)
        return;
    m_larguraControlBar2 = largura;
    AplicaLarguraControlBar2();
}

void TfrmPrincipal::AplicaLarguraControlBar2()
{
    QList<QDockWidget*> docas;
    QList<int> larguras;
    for (auto* doca : m_docas->findChildren<TDocaFerramenta*>())
        if (!doca->isFloating() && !doca->isHidden() && m_docas->dockWidgetArea(doca) == Qt::LeftDockWidgetArea) {
            docas.append(doca);
            larguras.append(m_larguraControlBar2);
        }
    if (m_larguraControlBar2 > 0 && !docas.isEmpty())
        m_docas->resizeDocks(docas, larguras, Qt::Horizontal);
}

// --- status bar ---

QString TfrmPrincipal::TextoMensagem() const
{
    return pnMensagens->text();
}

QString TfrmPrincipal::TextoPosicao() const
{
    return pnRegua->text();
}

bool TfrmPrincipal::AvisoVisivel() const
{
    return !ImAviso->isHidden();
}

void TfrmPrincipal::DuploCliqueMensagem()
{
    if (m_aoDuploCliqueMensagem) {
        // The handler may replace itself (it shows a message of its own): run a copy.
        const auto copia = m_aoDuploCliqueMensagem;
        copia();
    }
}

bool TfrmPrincipal::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::MouseButtonDblClick && (objeto == pnMensagens || objeto == ImAviso)) {
        DuploCliqueMensagem();
        return true;
    }
    return TVinhetariumFormPrincipal::eventFilter(objeto, evento);
}

// --- TInterfacePrincipal ---

void TfrmPrincipal::HabilitaAcao(TAcao acao, bool habilitada)
{
    Acao(acao)->setEnabled(habilitada);
}

void TfrmPrincipal::MarcaAcao(TAcao acao, bool marcada)
{
    Acao(acao)->setChecked(marcada);
}

void TfrmPrincipal::DefineTitulo(const QString& titulo)
{
    TVinhetariumFormPrincipal::DefineTitulo(titulo);
}

void TfrmPrincipal::DefineMensagem(const QString& texto, const QImage* aviso, std::function<void()> aoDuploClique)
{
    if (aviso && !aviso->isNull()) {
        ImAviso->setPixmap(QPixmap::fromImage(*aviso));
        ImAviso->show();
    } else {
        ImAviso->hide();
    }
    pnMensagens->setText(texto);
    ArrumaRodape();
    m_aoDuploCliqueMensagem = std::move(aoDuploClique);
    if (pnMensagens->isVisible())
        PintaImediatamente(*pnMensagens);
}

void TfrmPrincipal::DefinePosicao(const QString& texto)
{
    pnRegua->setText(texto);
    ArrumaRodape();
}

void TfrmPrincipal::ArrumaRodape()
{
    // The designed widths are the least a panel gets; a message longer than that ("Houve erros ao
    // carregar a página" after the blanks left for the warning picture) must show whole.
    const auto larguraTexto = [](const QLabel& painel) {
        return painel.fontMetrics().horizontalAdvance(painel.text()) + 2 * painel.frameWidth() + 2 * painel.indent() + 2;
    };
    int x = 3;
    for (const auto& [painel, largura] : {std::pair {pnRegua, 99}, std::pair {pnMensagens, 220}}) {
        painel->setGeometry(x, 2, std::max(largura, larguraTexto(*painel)), 22);
        x += painel->width() + 6;
    }
    pnTermometro->move(x, 2);
}

void TfrmPrincipal::ExibeBarraEstatus(bool visivel)
{
    pnRodape->setVisible(visivel);
    Acao(TAcao::acExibirBarraEstatus)->setChecked(visivel);
}

bool TfrmPrincipal::TemControleAtivo() const
{
    // An edit field, spin box or combo box keeps its keys: Delete in the inspector or the zoom box edits
    // the text and never deletes a component.
    const QWidget* foco = QApplication::focusWidget();
    // Inside a tool window (docked or floating, the inspector's scroll area included) the keys are the
    // tool window's: they reach the page's commands only from the page or the main window itself.
    for (const QWidget* w = foco; w && w != this; w = w->parentWidget())
        if (qobject_cast<const TDocaFerramenta*>(w))
            return true;
    return foco
        && (qobject_cast<const QLineEdit*>(foco) || qobject_cast<const QAbstractSpinBox*>(foco)
            || qobject_cast<const QComboBox*>(foco) || qobject_cast<const QTextEdit*>(foco)
            || qobject_cast<const QPlainTextEdit*>(foco));
}

// --- keys and closing ---

void TfrmPrincipal::keyPressEvent(QKeyEvent* evento)
{
    // Keys reach here only when no control took them (the page window takes its own).
    if (!TemControleAtivo() && AoTeclaPressionada) {
        AoTeclaPressionada(evento->key(), evento->modifiers());
        evento->accept();
        return;
    }
    TVinhetariumFormPrincipal::keyPressEvent(evento);
}

void TfrmPrincipal::keyReleaseEvent(QKeyEvent* evento)
{
    if (!TemControleAtivo() && AoTeclaSolta && !evento->isAutoRepeat()) {
        AoTeclaSolta(evento->key(), evento->modifiers());
        evento->accept();
        return;
    }
    TVinhetariumFormPrincipal::keyReleaseEvent(evento);
}

void TfrmPrincipal::showEvent(QShowEvent* evento)
{
    TVinhetariumFormPrincipal::showEvent(evento);
    // The first time it shows, the docks get their widths: the left bar takes the one asked for.
    if (!evento->spontaneous() && !m_larguraControlBar2Aplicada) {
        m_larguraControlBar2Aplicada = true;
        AplicaLarguraControlBar2();
    }
    if (AoExibir && !evento->spontaneous()) {
        if (QLayout* l = AreaCliente()->layout())
            l->activate();
        if (QLayout* l = m_docas->layout())
            l->activate();
        AoExibir();
    }
}

void TfrmPrincipal::closeEvent(QCloseEvent* evento)
{
    if (m_fechando) {
        evento->accept();
        return;
    }
    if (AoPedirFechamento && !AoPedirFechamento()) {
        evento->ignore();
        return;
    }
    m_fechando = true;
    if (AoFecharConfirmado)
        AoFecharConfirmado();
    TVinhetariumFormPrincipal::closeEvent(evento);
}
