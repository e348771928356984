#include "JanelaBase.h"
#include "MolduraJanela.h"
#include "PosicaoTela.h"
#include "ServicosJanela.h"
#include "TextosJanelas.h"
#include "platform/IniFile.h"
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {
// How far from a frameless window's edge a press resizes it, and how far along a side a corner reaches.
constexpr int FaixaCanto = 12;
} // namespace

TSpecialForm::TSpecialForm(QWidget* dono)
    : QDialog(dono)
{
    resize(544, 375);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_corpo = new QWidget(this);
    m_corpo->setObjectName(QStringLiteral("AreaCliente"));
    // The frame's resize cursor belongs to the frame only, not to what lies inside it.
    m_corpo->setCursor(Qt::ArrowCursor);
    m_layout->addWidget(m_corpo, 1);
    setMouseTracking(true);
    CriaMenuBandeja();
}

TSpecialForm::~TSpecialForm()
{
    RemoveIconeBandeja();
}

void TSpecialForm::Inicializa()
{
    if (m_inicializado)
        return;
    m_inicializado = true;
    FormCreate();
    m_alturaInicial = height();
    Configura();
}

void TSpecialForm::CriaMenuBandeja()
{
    auto* menu = new QMenu(this);
    menu->addAction(Textos::MenuBandejaRestaurar, this, &TSpecialForm::RestauraDaBandeja);
    menu->addSeparator();
    menu->addAction(Textos::MenuBandejaFechar, this, &TSpecialForm::FechaPelaBandeja);
    m_menuBandeja = menu;
}

QString TSpecialForm::SecaoIni() const
{
    return QStringLiteral("Form_") + objectName();
}

void TSpecialForm::CarregaConfiguracao(const TIniFile& ini)
{
    const QString secao = SecaoIni();
    const QRect r = RetanguloSalvo(ini.ReadInteger(secao, QStringLiteral("Left"), x()),
        ini.ReadInteger(secao, QStringLiteral("Top"), y()), ini.ReadInteger(secao, QStringLiteral("Width"), width()),
        ini.ReadInteger(secao, QStringLiteral("Height"), height()), QRect(pos(), size()), AreasDasTelas());
    // A window never placed before keeps the place it opens at (a dialog centred over its owner)
    // instead of being pinned to the corner its unset position reads as.
    // The saved place is the frame's: the frame the desktop will give a window not shown yet is counted.
    resize(r.size());
    if (ini.ValueExists(secao, QStringLiteral("Left")) || ini.ValueExists(secao, QStringLiteral("Top")))
        PoeMolduraEm(*this, r.topLeft());
    switch (ini.ReadInteger(secao, QStringLiteral("WindowState"), 0)) {
    case 0:
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
        break;
    case 1:
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        break;
    case 2:
        // The main window never comes back minimized: the user would find no window at all.
        if (m_janelaPrincipal)
            setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
        else
            setWindowState(windowState() | Qt::WindowMinimized);
        break;
    default:
        break;
    }
}

void TSpecialForm::SalvaConfiguracao(TIniFile& ini) const
{
    const QString secao = SecaoIni();
    ini.WriteInteger(secao, QStringLiteral("Left"), x());
    ini.WriteInteger(secao, QStringLiteral("Top"), y());
    ini.WriteInteger(secao, QStringLiteral("Width"), width());
    // A rolled-up window keeps the height it opens to, so it does not come back squeezed to its title.
    ini.WriteInteger(secao, QStringLiteral("Height"), m_areaAberta ? height() : m_alturaLembrada);
    ini.WriteInteger(secao, QStringLiteral("WindowState"), isMinimized() ? 2 : isMaximized() ? 1 : 0);
}

void TSpecialForm::RecolheAreaCliente()
{
    if (Maximizada() || !m_areaAberta)
        return;
    m_areaAberta = false;
    m_alturaLembrada = height() > minimumHeight() ? height() : m_alturaInicial;
    m_corpo->hide();
    // A window of fixed size (grid, recent books, about box) has its full height as its minimum: rolled
    // up it is still the title bar only, and it gets its own limits back when it opens.
    m_limitesAntesDeRecolher = {minimumSize(), maximumSize()};
    if (minimumHeight() == maximumHeight()) {
        m_layout->invalidate();
        const int soTitulo = m_layout->totalMinimumSize().height();
        setMinimumHeight(soTitulo);
        setMaximumHeight(soTitulo);
    }
    resize(width(), minimumHeight());
}

void TSpecialForm::AbreAreaCliente()
{
    if (m_areaAberta)
        return;
    m_areaAberta = true;
    m_corpo->show();
    setMinimumSize(m_limitesAntesDeRecolher.first);
    setMaximumSize(m_limitesAntesDeRecolher.second);
    resize(width(), m_alturaLembrada);
}

void TSpecialForm::AlternaAreaCliente()
{
    if (m_areaAberta)
        RecolheAreaCliente();
    else
        AbreAreaCliente();
}

void TSpecialForm::MinimizaParaBandeja(const QString& dica, QMenu* menu)
{
    if (menu && menu != m_menuBandeja) {
        if (m_menuBandeja)
            m_menuBandeja->deleteLater();
        menu->setParent(this, menu->windowFlags());
        m_menuBandeja = menu;
    }
    TServicosJanela& servicos = ServicosJanela();
    servicos.OcultaAplicacao();
    servicos.MostraIconeBandeja(this, dica.left(63), m_menuBandeja, [this] { RestauraDaBandeja(); });
    m_iconeMostrado = true;
}

void TSpecialForm::RemoveIconeBandeja()
{
    if (!m_iconeMostrado)
        return;
    ServicosJanela().RemoveIconeBandeja(this);
    m_iconeMostrado = false;
}

void TSpecialForm::RestauraDaBandeja()
{
    const bool estavaNaBandeja = m_iconeMostrado;
    RemoveIconeBandeja();
    if (estavaNaBandeja)
        ServicosJanela().MostraAplicacao();
    raise();
    activateWindow();
}

void TSpecialForm::FechaPelaBandeja()
{
    RestauraDaBandeja();
    close();
}

void TSpecialForm::Foca()
{
    if (m_tipoFoco == ftSpecial)
        FocaFormulario();
    else if (QWidget* w = focusWidget())
        w->setFocus();
    else
        focusNextChild();
}

void TSpecialForm::FocaFormulario()
{
    const TSpecialFormFocusType anterior = m_tipoFoco;
    m_tipoFoco = ftClassic;
    if (QWidget* w = focusWidget(); w && w != this)
        w->clearFocus();
    setFocus(Qt::OtherFocusReason);
    m_tipoFoco = anterior;
}

void TSpecialForm::SetFormBorder(bool borda)
{
    m_bordaDesktop = borda;
    AtualizaBandeiras();
}

void TSpecialForm::SetBotoesDesktop(Qt::WindowFlags botoes)
{
    m_botoesDesktop = botoes;
    AtualizaBandeiras();
}

void TSpecialForm::AtualizaBandeiras()
{
    if (!isWindow())
        return; // inside a dock the dock owns the frame
    const Qt::WindowFlags botoes = Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowMaximizeButtonHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::FramelessWindowHint;
    Qt::WindowFlags f = windowFlags() & ~botoes;
    // Button hints would make the desktop draw a frame again, so a frameless window asks for none.
    if (m_bordaDesktop)
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | m_botoesDesktop;
    else
        f |= Qt::FramelessWindowHint;
    if (f == windowFlags())
        return;
    const bool visivel = isVisible();
    setWindowFlags(f);
    if (visivel)
        show();
}

void TSpecialForm::SetBorderWidth(int largura)
{
    m_larguraBorda = qMax(0, largura);
    m_layout->setContentsMargins(m_larguraBorda, m_larguraBorda, m_larguraBorda, m_larguraBorda);
}

void TSpecialForm::SetRedimensionavel(bool sim)
{
    m_redimensionavel = sim;
}

Qt::Edges TSpecialForm::BordasEm(const QPoint& p) const
{
    if (m_bordaDesktop || !m_redimensionavel || !isWindow() || Maximizada() || !m_areaAberta)
        return {};
    const int faixa = qMax(2, m_larguraBorda);
    Qt::Edges bordas;
    const bool naFaixa = p.x() < faixa || p.y() < faixa || p.x() >= width() - faixa || p.y() >= height() - faixa;
    if (!naFaixa)
        return {};
    if (p.x() < FaixaCanto)
        bordas |= Qt::LeftEdge;
    if (p.x() >= width() - FaixaCanto)
        bordas |= Qt::RightEdge;
    if (p.y() < FaixaCanto)
        bordas |= Qt::TopEdge;
    if (p.y() >= height() - FaixaCanto)
        bordas |= Qt::BottomEdge;
    return bordas;
}

void TSpecialForm::mousePressEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton) {
        if (const Qt::Edges bordas = BordasEm(evento->position().toPoint())) {
            ServicosJanela().IniciaRedimensionamento(this, bordas);
            evento->accept();
            return;
        }
        if (m_arrastaPeloCliente) {
            activateWindow();
            ServicosJanela().IniciaMovimento(this);
            evento->accept();
            return;
        }
    }
    QDialog::mousePressEvent(evento);
}

void TSpecialForm::mouseMoveEvent(QMouseEvent* evento)
{
    const Qt::Edges b = BordasEm(evento->position().toPoint());
    if (!b)
        unsetCursor();
    else if (b == (Qt::LeftEdge | Qt::TopEdge) || b == (Qt::RightEdge | Qt::BottomEdge))
        setCursor(Qt::SizeFDiagCursor);
    else if (b == (Qt::RightEdge | Qt::TopEdge) || b == (Qt::LeftEdge | Qt::BottomEdge))
        setCursor(Qt::SizeBDiagCursor);
    else if (b & (Qt::LeftEdge | Qt::RightEdge))
        setCursor(Qt::SizeHorCursor);
    else
        setCursor(Qt::SizeVerCursor);
    QDialog::mouseMoveEvent(evento);
}

void TSpecialForm::leaveEvent(QEvent* evento)
{
    unsetCursor();
    QDialog::leaveEvent(evento);
}

void TSpecialForm::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Escape && !m_fechaComEsc) {
        evento->ignore();
        return;
    }
    QDialog::keyPressEvent(evento);
}
