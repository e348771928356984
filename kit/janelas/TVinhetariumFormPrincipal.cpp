#include "TVinhetariumFormPrincipal.h"
#include "MolduraJanela.h"
#include "PosicaoTela.h"
#include "ServicosJanela.h"
#include "TBotaoTitulo.h"
#include "TextosJanelas.h"
#include "kit/aparencia/Aparencia.h"
#include "model/comum/Mensagens.h"
#include "platform/Cores.h"
#include "platform/IniFile.h"
#include <QEvent>
#include <QVBoxLayout>

TVinhetariumFormPrincipal::TVinhetariumFormPrincipal(QWidget* dono, const TMedidasTitulo& medidas)
    : TSpecialForm(dono)
{
    setWindowFlags(Qt::Window);
    SetBorderWidth(2);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, ParaQColor(clAppWorkSpace));
    setPalette(paleta);
    // Children paint with the ordinary window colour; only the border shows the workspace colour.
    AreaCliente()->setAutoFillBackground(false);
    m_barra = new TBarraTitulo(medidas, this);
    LayoutJanela()->insertWidget(0, m_barra);
    m_minimo = QSize(150, 2 * BorderWidth() + medidas.altura + 1);
    setMinimumSize(m_minimo);
    connect(m_barra, &TBarraTitulo::Fechar, this, &TVinhetariumFormPrincipal::pnFecharClick);
    connect(m_barra, &TBarraTitulo::Maximizar, this, &TVinhetariumFormPrincipal::pnMaximizarClick);
    connect(m_barra, &TBarraTitulo::Minimizar, this, &TVinhetariumFormPrincipal::pnMinimizarClick);
    connect(m_barra, &TBarraTitulo::Bandeja, this, &TVinhetariumFormPrincipal::pnTrayIconClick);
    connect(m_barra, &TBarraTitulo::Recolher, this, &TVinhetariumFormPrincipal::btTituloClick);
    connect(m_barra, &TBarraTitulo::DuploClique, this, &TVinhetariumFormPrincipal::pnTituloDblClick);
    connect(m_barra, &TBarraTitulo::ArrastoIniciado, this, [this] {
        if (!Maximizada() && isWindow())
            ServicosJanela().IniciaMovimento(this);
    });
    connect(this, &QWidget::windowTitleChanged, m_barra, &TBarraTitulo::DefineTitulo);
}

void TVinhetariumFormPrincipal::FormCreate()
{
    TSpecialForm::FormCreate();
    m_limitesGuardados = false;
}

void TVinhetariumFormPrincipal::Configura()
{
    TSpecialForm::Configura();
    m_docado = false;
    SetTipoFormulario(TipoFormulario);
    m_barra->ExibeBotaoBandeja(false);
}

void TVinhetariumFormPrincipal::DefineTitulo(const QString& titulo)
{
    setWindowTitle(titulo);
    m_barra->DefineTitulo(titulo);
}

void TVinhetariumFormPrincipal::DefineIconesBorda(TBorderIcons icones)
{
    m_barra->DefineIconesBorda(icones);
    // The desktop frame of look 1 offers the same buttons.
    Qt::WindowFlags botoes;
    botoes.setFlag(Qt::WindowSystemMenuHint, icones & biSystemMenu);
    botoes.setFlag(Qt::WindowCloseButtonHint, icones & biSystemMenu);
    botoes.setFlag(Qt::WindowMinimizeButtonHint, icones & biMinimize);
    botoes.setFlag(Qt::WindowMaximizeButtonHint, icones & biMaximize);
    SetBotoesDesktop(botoes);
}

void TVinhetariumFormPrincipal::ExibeBotaoBandeja(bool exibe)
{
    m_barra->ExibeBotaoBandeja(exibe && ServicosJanela().BandejaDisponivel());
}

void TVinhetariumFormPrincipal::ExibeTitulo(bool exibe)
{
    m_tituloDesejado = exibe;
    AtualizaBarraTitulo();
}

bool TVinhetariumFormPrincipal::TituloVisivel() const
{
    return !m_barra->isHidden();
}

void TVinhetariumFormPrincipal::SetDocado(bool docado)
{
    if (docado == m_docado)
        return;
    m_docado = docado;
    AtualizaBarraTitulo();
}

void TVinhetariumFormPrincipal::AtualizaBarraTitulo()
{
    m_barra->setVisible(m_tituloDesejado && !m_docado);
}

void TVinhetariumFormPrincipal::DefineAlturaCliente(int altura)
{
    resize(width(), altura + (TituloVisivel() ? m_barra->height() : 0) + 2 * BorderWidth());
}

void TVinhetariumFormPrincipal::DefineLarguraCliente(int largura)
{
    resize(largura + 2 * BorderWidth(), height());
}

void TVinhetariumFormPrincipal::SetTipoFormulario(int tipo)
{
    if (tipo != 0 && tipo != 1)
        return;
    m_tipo = tipo;
    // Applying a look may show the window again (a new frame); that showing keeps this look.
    const bool antes = m_aplicandoTipo;
    m_aplicandoTipo = true;
    AplicaEstilo();
    m_aplicandoTipo = antes;
}

void TVinhetariumFormPrincipal::AplicaEstilo()
{
    ExibeTitulo(m_tipo == 0);
    SetFormBorder(m_tipo != 0);
    // A maximized window changing look fills the work area again the way the new look does, so
    // nothing (the status bar, the caption) is left beyond the screen's edge.
    if (m_estado == 2)
        AplicaMaximizacao();
}

void TVinhetariumFormPrincipal::GuardaLimites()
{
    m_limites = QRect(pos(), size());
    m_limitesGuardados = true;
}

void TVinhetariumFormPrincipal::RestauraLimites()
{
    if (!m_limitesGuardados)
        return;
    resize(m_limites.size());
    PoeMolduraEm(*this, m_limites.topLeft());
    m_limitesGuardados = false;
}

void TVinhetariumFormPrincipal::Maximiza()
{
    m_estado = 2;
    GuardaLimites();
    AplicaMaximizacao();
    m_barra->pnMaximizar->setText(QStringLiteral("o"));
    m_barra->pnMaximizar->setToolTip(Textos::DicaRestaurar);
}

void TVinhetariumFormPrincipal::AplicaMaximizacao()
{
    m_barra->SetArrastoPermitido(false);
    if (m_tipo != 0) {
        // The desktop's caption and frame lie outside the window: a fixed size of the whole work area
        // would put the caption off the screen, where the window can be neither moved nor restored.
        setMinimumSize(m_minimo);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        SetRedimensionavel(BordaDimensionavel());
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        return;
    }
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    SetRedimensionavel(false);
    // The work area of the screen the window is on now, not the primary one.
    const QRect area = AreaTrabalhoDaJanela(frameGeometry(), AreasDasTelas());
    // Without the desktop's frame there is none to leave room for, whatever the frame last measured.
    const QSize moldura
        = (windowFlags() & Qt::FramelessWindowHint) ? QSize(0, 0) : frameGeometry().size() - size();
    const QSize tamanho = area.size() - moldura;
    setFixedSize(tamanho);
    move(area.topLeft());
}

void TVinhetariumFormPrincipal::Restaura()
{
    m_estado = 0;
    setMinimumSize(m_minimo);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    RestauraLimites();
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    SetRedimensionavel(BordaDimensionavel());
    m_barra->SetArrastoPermitido(true);
    m_barra->pnMaximizar->setText(QStringLiteral("O"));
    m_barra->pnMaximizar->setToolTip(Textos::DicaMaximizar);
}

void TVinhetariumFormPrincipal::CarregaConfiguracao(const TIniFile& ini)
{
    // The saved size must not be held back by the lock of an own maximize still in force.
    setMinimumSize(m_minimo);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    TSpecialForm::CarregaConfiguracao(ini);
    const QString secao = SecaoIni();
    const QRect atual(pos(), size());
    m_limites = RetanguloSalvo(ini.ReadInteger(secao, QStringLiteral("LeftAnt"), atual.x()),
        ini.ReadInteger(secao, QStringLiteral("TopAnt"), atual.y()),
        ini.ReadInteger(secao, QStringLiteral("WidthAnt"), atual.width()),
        ini.ReadInteger(secao, QStringLiteral("HeightAnt"), atual.height()), atual, AreasDasTelas());
    switch (ini.ReadInteger(secao, QStringLiteral("VinhetariumWindowState"), m_estado)) {
    case 0:
        m_estado = 1;
        break;
    case 1:
        // A window saved in its normal state comes back where it was left: bounds remembered from an
        // earlier maximize must not pull it elsewhere.
        m_limitesGuardados = false;
        m_estado = 0;
        Restaura();
        break;
    case 2:
        m_limitesGuardados = true;
        Restaura();
        m_estado = 2;
        Maximiza();
        break;
    default:
        break;
    }
}

void TVinhetariumFormPrincipal::SalvaConfiguracao(TIniFile& ini) const
{
    TSpecialForm::SalvaConfiguracao(ini);
    const QString secao = SecaoIni();
    ini.WriteInteger(secao, QStringLiteral("LeftAnt"), m_limites.x());
    ini.WriteInteger(secao, QStringLiteral("TopAnt"), m_limites.y());
    ini.WriteInteger(secao, QStringLiteral("WidthAnt"), m_limites.width());
    ini.WriteInteger(secao, QStringLiteral("HeightAnt"), m_limites.height());
    ini.WriteInteger(secao, QStringLiteral("VinhetariumWindowState"), m_estado == 0 ? 1 : m_estado == 1 ? 0 : 2);
}

void TVinhetariumFormPrincipal::changeEvent(QEvent* evento)
{
    if (evento->type() == QEvent::WindowStateChange && m_tipo != 0 && m_estado == 2
        && !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) && isVisible()) {
        // Restored through the desktop's own caption button.
        m_estado = 0;
        m_limitesGuardados = false;
        m_barra->SetArrastoPermitido(true);
        m_barra->pnMaximizar->setText(QStringLiteral("O"));
        m_barra->pnMaximizar->setToolTip(Textos::DicaMaximizar);
    }
    if (evento->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            FormActivate();
        else
            FormDeactivate();
    }
    TSpecialForm::changeEvent(evento);
}

void TVinhetariumFormPrincipal::showEvent(QShowEvent* evento)
{
    // A window opening narrower than its own title bar's whole title widens to it, within its limits.
    if (isWindow() && TituloVisivel() && m_estado != 2) {
        const int minimo = m_barra->LarguraTituloInteiro() + 2 * BorderWidth();
        if (width() < minimo && maximumWidth() >= minimo)
            resize(minimo, height());
    }
    TSpecialForm::showEvent(evento);
    m_barra->SetAtiva(isActiveWindow());
}

void TVinhetariumFormPrincipal::pnFecharClick()
{
    close();
}

void TVinhetariumFormPrincipal::pnMaximizarClick()
{
    if (m_estado != 2)
        Maximiza();
    else
        Restaura();
}

void TVinhetariumFormPrincipal::pnMinimizarClick()
{
    if (JanelaPrincipal())
        ServicosJanela().MinimizaAplicacao();
    else
        showMinimized();
}

void TVinhetariumFormPrincipal::pnTrayIconClick()
{
    MinimizaParaBandeja(TituloAplicacao());
}

void TVinhetariumFormPrincipal::btTituloClick()
{
    AlternaAreaCliente();
}

void TVinhetariumFormPrincipal::pnTituloDblClick()
{
    if (IconesBorda() & biMaximize)
        pnMaximizarClick();
}

void TVinhetariumFormPrincipal::FormActivate()
{
    m_barra->SetAtiva(true);
}

void TVinhetariumFormPrincipal::FormDeactivate()
{
    m_barra->SetAtiva(false);
}
