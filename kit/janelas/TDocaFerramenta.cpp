#include "TDocaFerramenta.h"
#include "TBarraTitulo.h"
#include "TVinhetariumFormFerramenta.h"
#include <QAction>
#include <QCloseEvent>
#include <QMainWindow>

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
    m_semTitulo = new QWidget(this);
    m_semTitulo->setFixedHeight(0);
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
        if (isFloating())
            resize(minimumSizeHint().expandedTo(sizeHint()));
    });
    connect(this, &QDockWidget::dockLocationChanged, this, &TDocaFerramenta::Arruma);
    AtualizaTitulo();
    Arruma(Qt::TopDockWidgetArea);
}

void TDocaFerramenta::AtualizaTitulo()
{
    QWidget* titulo = m_semTitulo;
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
    // In a dock the strip alone decides the size, not the least size of a free window.
    m_janela->setMinimumSize(0, 0);
    if (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea)
        m_janela->ArrumaVertical();
    else
        m_janela->ArrumaHorizontal();
}

void TDocaFerramenta::closeEvent(QCloseEvent* evento)
{
    if (QAction* acao = m_janela->AcaoExibir())
        acao->setChecked(false);
    QDockWidget::closeEvent(evento);
}
