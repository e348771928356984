#include "TDocaFerramenta.h"
#include "TBarraTitulo.h"
#include "ServicosJanela.h"
#include "TPegadorDoca.h"
#include "TVinhetariumFormFerramenta.h"
#include <QAction>
#include <QCloseEvent>
#include <QMainWindow>
#include <QWindow>

TDocaFerramenta::TDocaFerramenta(TVinhetariumFormFerramenta* janela, QWidget* pai)
    : QDockWidget(pai)
    , m_janela(janela)
{
    setObjectName(QStringLiteral("doca_") + janela->objectName());
    setWindowTitle(janela->GetTitulo());
    Qt::DockWidgetAreas areas;
    areas.setFlag(Qt::TopDockWidgetArea, janela->Tag() & 1);
    areas.setFlag(Qt::LeftDockWidgetArea, janela->Tag() & 2);
    setAllowedAreas(areas);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    // The window's own title bar stays hidden inside the dock; the dock shows its own.
    janela->SetDocado(true);
    janela->setMinimumSize(0, 0);
    setWidget(janela);
    janela->show();
    m_barra = new TBarraTitulo(TMedidasTitulo::Ferramenta(), this);
    m_barra->DefineIconesBorda(biSystemMenu);
    m_barra->DefineTitulo(janela->GetTitulo());
    m_barra->hide();
    m_pegador = new TPegadorDoca(this);
    m_pegador->hide();
    connect(m_barra, &TBarraTitulo::Fechar, this, &QDockWidget::close);
    connect(m_barra, &TBarraTitulo::Recolher, this, [this] {
        m_janela->setVisible(!m_janela->isVisible());
        adjustSize();
    });
    connect(janela, &QWidget::windowTitleChanged, m_barra, &TBarraTitulo::DefineTitulo);
    connect(this, &QDockWidget::topLevelChanged, this, [this] {
        AtualizaTitulo();
        // Docked again: the strip follows the area it is in, not always the top one.
        const auto* principal = qobject_cast<const QMainWindow*>(parentWidget());
        Arruma(isFloating() ? Qt::NoDockWidgetArea
                            : principal ? principal->dockWidgetArea(this) : Qt::TopDockWidgetArea);
        if (isFloating()) {
            resize(minimumSizeHint().expandedTo(sizeHint()));
            FixaJanelaDona();
        }
    });
    connect(this, &QDockWidget::dockLocationChanged, this, &TDocaFerramenta::Arruma);
    // The main window's native window may come after this one (the layout is restored before the main
    // window shows) or be made anew (a change of look): either way this one is given to it again.
    if (pai && pai->window())
        pai->window()->installEventFilter(this);
    AtualizaTitulo();
    Arruma(Qt::TopDockWidgetArea);
}

void TDocaFerramenta::AtualizaTitulo()
{
    QWidget* titulo = m_pegador;
    if (isFloating())
        titulo = m_janela->GetTipoFormulario() == 0 ? m_barra : nullptr;
    if (titleBarWidget() != titulo) {
        if (QWidget* atual = titleBarWidget())
            atual->hide();
        setTitleBarWidget(titulo);
        if (titulo)
            titulo->show();
    }
}

void TDocaFerramenta::Arruma(Qt::DockWidgetArea area)
{
    // In a dock the strip alone decides the size, not the least size of a free window; the strip's own
    // least size (its buttons) holds, so a crowded area never hides them.
    m_janela->setMinimumSize(0, 0);
    const bool coluna = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
    if (coluna)
        m_janela->ArrumaVertical();
    else
        m_janela->ArrumaHorizontal();
    // Docked, a strip is as long as its items and no longer: the bar's spare room stays empty instead of
    // stretching one window or another, so the bar looks the same whatever order it was filled in.
    QSize maximo(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (!isFloating() && !m_janela->Itens().isEmpty()) {
        if (coluna) {
            maximo.setHeight(m_janela->sizeHint().height());
        } else {
            // A row of the bar is as high as a strip, whatever rows stand with it in the bar.
            maximo.setWidth(m_janela->sizeHint().width());
            maximo.setHeight(m_janela->sizeHint().height());
        }
    }
    m_janela->setMaximumSize(maximo);
    // A window dropped into the top bar brings the height it had floating (title and all); the bar goes
    // back to the height of a strip.
    if (!isFloating() && !coluna && !m_janela->Itens().isEmpty())
        if (auto* principal = qobject_cast<QMainWindow*>(parentWidget());
            principal && principal->dockWidgetArea(this) != Qt::NoDockWidgetArea && !isHidden())
            principal->resizeDocks({this}, {sizeHint().height()}, Qt::Vertical);
    // The handle of a docked row stands at its left; that of a column, or of a floating window, on top.
    const bool pegadorAoLado = !isFloating() && !coluna;
    m_pegador->SetVertical(pegadorAoLado);
    QDockWidget::DockWidgetFeatures f = features();
    f.setFlag(QDockWidget::DockWidgetVerticalTitleBar, pegadorAoLado);
    if (f != features())
        setFeatures(f);
}

QWindow* TDocaFerramenta::JanelaDona() const
{
    const QWidget* principal = parentWidget() ? parentWidget()->window() : nullptr;
    return principal && principal != this ? principal->windowHandle() : nullptr;
}

void TDocaFerramenta::FixaJanelaDona()
{
    if (!isWindow() || !parentWidget())
        return;
    QWindow* propria = windowHandle();
    QWindow* dona = JanelaDona();
    if (!propria || !dona || propria == dona)
        return;
    // Not yet on the screen: the desktop reads it as it maps the window.
    if (propria->transientParent() != dona)
        propria->setTransientParent(dona);
    if (!isVisible())
        return;
    // The desktop takes a window as belonging to another only when it manages that other one already:
    // until the main window is on the screen, this waits for it.
    if (!dona->isExposed()) {
        EsperaExposicao(dona);
        return;
    }
    ServicosJanela().AtualizaDono(propria);
}

void TDocaFerramenta::EsperaExposicao(QWindow* dona)
{
    if (m_esperando == dona)
        return;
    if (m_esperando)
        m_esperando->removeEventFilter(this);
    m_esperando = dona;
    dona->installEventFilter(this);
}

bool TDocaFerramenta::eventFilter(QObject* objeto, QEvent* evento)
{
    if ((evento->type() == QEvent::Show || evento->type() == QEvent::WinIdChange) && parentWidget()
        && objeto == parentWidget()->window())
        FixaJanelaDona();
    if (evento->type() == QEvent::Expose && objeto == m_esperando && m_esperando->isExposed()) {
        m_esperando->removeEventFilter(this);
        m_esperando = nullptr;
        // After the main window's own handling of the event, when the desktop has it.
        QMetaObject::invokeMethod(this, &TDocaFerramenta::FixaJanelaDona, Qt::QueuedConnection);
    }
    return QDockWidget::eventFilter(objeto, evento);
}

void TDocaFerramenta::showEvent(QShowEvent* evento)
{
    FixaJanelaDona();
    QDockWidget::showEvent(evento);
}

void TDocaFerramenta::closeEvent(QCloseEvent* evento)
{
    if (QAction* acao = m_janela->AcaoExibir())
        acao->setChecked(false);
    QDockWidget::closeEvent(evento);
}
