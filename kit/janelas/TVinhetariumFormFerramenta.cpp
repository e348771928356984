/*
 * Keeps a strip of buttons, separators and controls in one ordered list and lays it out as a row
 * or a column, sizing the window to fit. Configura drives the set-up: the derived window appends
 * its items, then Arruma places them. What an item is, and which group a button belongs to,
 * travels with the widget as dynamic properties that the layouts and the group logic read back.
 * The layouts also record the resulting size, which the size hints report. Items added later stay
 * unplaced until Arruma runs again.
 */
#include "TVinhetariumFormFerramenta.h"
#include "kit/aparencia/Aparencia.h"
#include "TPainelMoldura.h"
#include "TVinhetariumFormBase.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "platform/Cores.h"
#include <QAction>
#include <QCloseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The list holds plain QWidget pointers, so each item's group, all-up permission and kind are
// stored on the widget itself.
const char* const PropriedadeGrupo = "vhGrupo";
const char* const PropriedadeTodosLevantados = "vhTodosLevantados";

enum TTipoItem { tiBotao, tiSeparador, tiControle };
const char* const PropriedadeTipo = "vhTipoItem";
} // namespace

TVinhetariumFormFerramenta::TVinhetariumFormFerramenta(QWidget* dono)
    : TVinhetariumFormPrincipal(dono, TMedidasTitulo::Ferramenta())
{
    // Replaces the Qt::Window flag that the base constructor has set.
    setWindowFlags(Qt::Tool);
    auto* corpo = new QVBoxLayout(AreaCliente());
    corpo->setContentsMargins(0, 0, 0, 0);
    pnPrincipal = new TPainelMoldura(AreaCliente());
    pnPrincipal->setObjectName(QStringLiteral("pnPrincipal"));
    corpo->addWidget(pnPrincipal);
    m_painel = new TPainelMoldura(pnPrincipal);
    m_painel->setObjectName(QStringLiteral("pnBotoes"));
    m_painel->SetChanfroExterno(chRebaixado);
    m_painel->SetCor(ParaQColor(clBtnFace));
    // Designed client size; the layout of the strip sizes the window around its items.
    resize(399 + 2 * BorderWidth(), 112 + 22 + 2 * BorderWidth());
}

TVinhetariumFormFerramenta::~TVinhetariumFormFerramenta() = default;

// The base goes first because it applies the look, and the look decides whether the title bar
// shows, which DefineAlturaCliente counts in Arruma. Arruma comes last because it can only place
// items already in the list.
void TVinhetariumFormFerramenta::Configura()
{
    TVinhetariumFormPrincipal::Configura();
    DefineIconesBorda(biSystemMenu);
    CriaBotoes();
    Arruma();
}

// Reached through SetTipoFormulario, both during Configura and at each later change of look, so
// the two panels must exist from the constructor on.
void TVinhetariumFormFerramenta::AplicaEstilo()
{
    TVinhetariumFormPrincipal::AplicaEstilo();
    pnPrincipal->SetCor(GetTipoFormulario() == 0 ? ParaQColor(CorConteudoPropria) : ParaQColor(clBtnFace));
    DefineCtl3D(pnPrincipal, GetTipoFormulario() != 0);
    DefineCtl3D(m_painel, GetTipoFormulario() != 0);
}

// The hint given wins; with an empty one the action's tooltip is taken, once, and later changes to
// it are not followed. ConfiguraBotao runs before the action is connected, so on a click the group
// rules settle the button's state before the action reads it.
QToolButton* TVinhetariumFormFerramenta::AdicionaBotao(
    const TBitmap* glifo, const QString& dica, bool allowAllUp, int grupo, QAction* acao)
{
    auto* botao = new QToolButton(this);
    ConfiguraBotao(botao, glifo, allowAllUp, grupo, dica.isEmpty() && acao ? acao->toolTip() : dica);
    if (acao) {
        auto sincroniza = [botao, acao] {
            botao->setEnabled(acao->isEnabled());
            if (acao->isCheckable()) {
                botao->setCheckable(true);
                botao->setChecked(acao->isChecked());
            }
        };
        // The signal reports only later changes, so the starting state has to be copied by hand.
        sincroniza();
        connect(acao, &QAction::changed, botao, sincroniza);
        connect(botao, &QToolButton::clicked, acao, [botao, acao] {
            // The action takes the button's state, then runs.
            if (acao->isCheckable())
                acao->setChecked(!botao->isChecked());
            acao->trigger();
        });
    }
    return botao;
}

QToolButton* TVinhetariumFormFerramenta::AdicionaBotaoEvento(
    const TBitmap* glifo, const QString& dica, bool allowAllUp, int grupo, std::function<void()> aoClicar)
{
    auto* botao = new QToolButton(this);
    ConfiguraBotao(botao, glifo, allowAllUp, grupo, dica);
    if (aoClicar)
        connect(botao, &QToolButton::clicked, this, [aoClicar] { aoClicar(); });
    return botao;
}

// Shared by both kinds of button: sets the look, stores the group data and appends the button to
// the strip. The position comes later, from the layout.
void TVinhetariumFormFerramenta::ConfiguraBotao(
    QToolButton* botao, const TBitmap* glifo, bool allowAllUp, int grupo, const QString& dica)
{
    botao->setParent(m_painel);
    botao->setToolTip(dica);
    if (glifo && !glifo->Empty()) {
        botao->setIcon(IconeGlifo(*glifo));
        botao->setIconSize(PixmapGlifo(*glifo).size());
    }
    botao->setFixedSize(LarguraBotao(), AlturaBotao());
    botao->setText(QString());
    botao->setAutoRaise(true);
    botao->setFocusPolicy(Qt::NoFocus);
    // Group -1 is resolved here, once, so BotoesAgrupados must be set before the button is added.
    // With it true, -1 becomes 1; with it false, 0; an explicit 3 stays 3.
    const int efetivo = grupo == -1 ? (BotoesAgrupados ? 1 : 0) : grupo;
    botao->setProperty(PropriedadeGrupo, efetivo);
    botao->setProperty(PropriedadeTodosLevantados, allowAllUp);
    botao->setProperty(PropriedadeTipo, int(tiBotao));
    if (efetivo > 0) {
        // Only a checkable button changes state on a click, which CliqueAgrupado relies on.
        botao->setCheckable(true);
        connect(botao, &QToolButton::clicked, this, [this, botao] { CliqueAgrupado(botao); });
    }
    botao->show();
    m_itens << botao;
}

// Runs after Qt has already toggled the button, so an unchecked button here is one that was down
// and has been pressed again. The setChecked calls do not emit clicked, so this method does not
// call itself again.
void TVinhetariumFormFerramenta::CliqueAgrupado(QToolButton* botao)
{
    const int grupo = botao->property(PropriedadeGrupo).toInt();
    if (!botao->isChecked()) {
        // A button of a group stays down unless its group lets every button be up.
        if (!botao->property(PropriedadeTodosLevantados).toBool())
            botao->setChecked(true);
        return;
    }
    for (QWidget* item : std::as_const(m_itens)) {
        // The cast skips separators and other controls.
        auto* outro = qobject_cast<QToolButton*>(item);
        if (outro && outro != botao && outro->property(PropriedadeGrupo).toInt() == grupo)
            outro->setChecked(false);
    }
}

// Stays hidden until a layout gives it a place and shows it, so it does not appear at the window's
// corner meanwhile.
QFrame* TVinhetariumFormFerramenta::AdicionaSeparador()
{
    auto* separador = new QFrame(this);
    separador->setObjectName(QStringLiteral("Separador"));
    separador->setFrameShape(QFrame::VLine);
    separador->setFrameShadow(QFrame::Sunken);
    separador->setProperty(PropriedadeTipo, int(tiSeparador));
    separador->hide();
    m_itens << separador;
    return separador;
}

// The list keeps a plain pointer, so the control must stay alive as long as the strip is laid out.
void TVinhetariumFormFerramenta::AdicionaControle(QWidget* controle)
{
    controle->setParent(pnPrincipal);
    controle->setProperty(PropriedadeTipo, int(tiControle));
    m_itens << controle;
}

// An empty strip is hidden and no size is recorded, so the size hints stay those of the base until
// a first layout with items.
void TVinhetariumFormFerramenta::Arruma()
{
    if (m_itens.isEmpty()) {
        m_painel->hide();
        return;
    }
    m_painel->show();
    if (m_vertical)
        ArrumaVertical();
    else
        ArrumaHorizontal();
}

void TVinhetariumFormFerramenta::ArrumaHorizontal()
{
    if (m_itens.isEmpty())
        return;
    // The height must be set before it is read for centring; the width is provisional, as the
    // total is known only after the loop.
    m_painel->setGeometry(5, 5, m_painel->width(), 25);
    const int alturaCliente = m_painel->height();
    int x = 0;
    for (QWidget* item : std::as_const(m_itens)) {
        item->setParent(m_painel);
        switch (item->property(PropriedadeTipo).toInt()) {
        case tiBotao:
            item->move(x, 0);
            x += item->width();
            break;
        case tiSeparador:
            static_cast<QFrame*>(item)->setFrameShape(QFrame::VLine);
            item->setGeometry(x + 2, 0, 2, alturaCliente);
            // Two pixels of gap, two of line and two of gap: after two buttons x is 48, the line
            // starts at 50 and the next item at 54.
            x += 6;
            break;
        default:
            // Integer division truncates toward zero, so a taller control gets a negative top.
            item->move(x + 2, (alturaCliente - item->height()) / 2);
            x += item->width() + 2;
            break;
        }
        // Changing the parent hides a widget, so each item is shown again.
        item->show();
    }
    m_painel->resize(x, 25);
    // The 10 is the margin of 5 on both sides. Two buttons and a separator give x = 54, so a
    // client area 64 wide and 35 high.
    DefineLarguraCliente(x + 10);
    DefineAlturaCliente(m_painel->height() + 10);
    // Uses x rather than width(), because the base constructor sets a minimum width of 150 that
    // can hold the window wider than the strip needs.
    m_tamanhoArrumado = QSize(x + 10 + 2 * BorderWidth(), height());
    updateGeometry();
}

void TVinhetariumFormFerramenta::ArrumaVertical()
{
    if (m_itens.isEmpty())
        return;
    // Every item takes one row of 24 whatever its kind: five items make a strip 5 * 24 + 1 = 121
    // high.
    m_painel->setGeometry(4, 4, 25, int(m_itens.size()) * AlturaBotao() + 1);
    // Here the 35 is the whole window's width, border included, unlike in the row layout.
    resize(m_painel->width() + 10, height());
    DefineAlturaCliente(m_painel->height() + 10);
    for (int i = 0; i < m_itens.size(); ++i) {
        QWidget* item = m_itens[i];
        // A separator or a control laid out in a column first is still the window's child: it belongs in
        // the strip like the buttons.
        if (item->parentWidget() != m_painel)
            item->setParent(m_painel);
        // In a column a separator is a line across its own row, not the upright line of a row of buttons
        // (as tall as the strip, it ran into the next button).
        if (item->property(PropriedadeTipo).toInt() == tiSeparador) {
            static_cast<QFrame*>(item)->setFrameShape(QFrame::HLine);
            item->setGeometry(0, AlturaBotao() * i, LarguraBotao(), AlturaBotao());
        } else {
            item->move(0, AlturaBotao() * i);
        }
        item->show();
    }
    // Recorded after the height is final and before updateGeometry(), which makes an enclosing
    // layout ask for the hints again.
    m_tamanhoArrumado = QSize(m_painel->width() + 10, height());
    updateGeometry();
}

QSize TVinhetariumFormFerramenta::sizeHint() const
{
    return m_tamanhoArrumado.isValid() ? m_tamanhoArrumado : TVinhetariumFormPrincipal::sizeHint();
}

QSize TVinhetariumFormFerramenta::minimumSizeHint() const
{
    return m_tamanhoArrumado.isValid() ? m_tamanhoArrumado : TVinhetariumFormPrincipal::minimumSizeHint();
}

// The action is unchecked before the base handles the event, so this happens whatever the base
// decides about closing.
void TVinhetariumFormFerramenta::closeEvent(QCloseEvent* evento)
{
    FormClose();
    TVinhetariumFormPrincipal::closeEvent(evento);
}

void TVinhetariumFormFerramenta::FormClose()
{
    // The QPointer turns null when the action is destroyed, so a window that outlives its action,
    // or never had one, can still close.
    if (m_acaoExibir)
        m_acaoExibir->setChecked(false);
}
