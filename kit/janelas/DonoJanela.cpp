#include "DonoJanela.h"
#include "JanelaBase.h"
#include "MolduraJanela.h"
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// Lives as a child of the placed window (an ordinary QObject: the window frees it) and places the window
// as it is shown, before the window manager maps it: once, and never again while it is on the screen.
class TPosicionaSobreDono : public QObject {
public:
    TPosicionaSobreDono(QWidget& janela, QWidget* dono)
        : QObject(&janela)
        , m_janela(&janela)
        , m_dono(dono)
    {
        janela.installEventFilter(this);
    }

    void Troca(QWidget* dono) { m_dono = dono; }
    QWidget* Dono() const { return m_dono; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto != m_janela || evento->type() != QEvent::Show || evento->spontaneous() || m_dentro)
            return false;
        // The window's own handling first: a message box and the dialog bases take their final size
        // there, and the window is centred at that size, before the desktop maps it.
        m_dentro = true;
        objeto->event(evento);
        m_dentro = false;
        Posiciona();
        return true;
    }

private:
    // The window this one opens over: its owner, or, when the owner is not on the screen (a dialog closed
    // before its progress window opened), the window that owner opened over, and so on; without an owner of
    // its own, the window in front.
    QWidget* Sobre() const
    {
        QWidget* dono = m_dono ? m_dono->window() : nullptr;
        for (int passos = 0; dono && !dono->isVisible() && passos < 16; ++passos)
            dono = DonoDe(*dono) ? DonoDe(*dono)->window() : nullptr;
        if (!dono && (m_daFrente || m_dono))
            dono = JanelaDonaAtual();
        if (dono == m_janela || (dono && !dono->isVisible()))
            return nullptr;
        return dono;
    }

    void Posiciona()
    {
        QWidget* dono = Sobre();
        if (!dono)
            return;
        // The desktop keeps the window above the one it belongs to and knows whose it is as it maps it.
        if (QWindow* propria = m_janela->windowHandle())
            if (QWindow* dona = dono->windowHandle(); dona && propria->transientParent() != dona)
                propria->setTransientParent(dona);
        // A maximized window fills the screen where the desktop puts it: a move would take it out of that
        // state before the desktop ever saw it.
        if (m_janela->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
            return;
        // A dialog that placed itself (a position read from the settings file), or that the user moved
        // since it was last placed here, stays where it is.
        if (m_janela->testAttribute(Qt::WA_Moved) && !(m_posicionou && m_janela->pos() == m_ondePus))
            return;
        QRect lugar = RetanguloComMoldura(*m_janela);
        lugar.moveCenter(MolduraNaTela(*dono).center());
        if (QScreen* tela = dono->screen()) {
            const QRect area = tela->availableGeometry();
            lugar.moveLeft(std::max(area.left(), std::min(lugar.left(), area.right() + 1 - lugar.width())));
            lugar.moveTop(std::max(area.top(), std::min(lugar.top(), area.bottom() + 1 - lugar.height())));
        }
        PoeMolduraEm(*m_janela, lugar.topLeft());
        m_posicionou = true;
        // Where the frame was put: once the desktop has framed the window, its place is that.
        m_ondePus = lugar.topLeft();
    }

    QPointer<QWidget> m_janela;
    QPointer<QWidget> m_dono;
    bool m_dentro = false;
    bool m_posicionou = false;
    QPoint m_ondePus;

public:
    // Without an owner of its own: the window in front when it opens.
    bool m_daFrente = false;
};

} // namespace

void AbreSobreAJanelaDaFrente(QWidget& janela)
{
    for (QObject* filho : janela.children())
        if (dynamic_cast<TPosicionaSobreDono*>(filho))
            return;
    auto* posiciona = new TPosicionaSobreDono(janela, nullptr);
    posiciona->m_daFrente = true;
}

void AssociaDono(QWidget& janela, QWidget* dono)
{
    if (!dono)
        return;
    for (QObject* filho : janela.children())
        if (auto* existente = dynamic_cast<TPosicionaSobreDono*>(filho)) {
            existente->Troca(dono);
            return;
        }
    new TPosicionaSobreDono(janela, dono);
}

QWidget* DonoDe(const QWidget& janela)
{
    for (QObject* filho : janela.children())
        if (auto* posiciona = dynamic_cast<TPosicionaSobreDono*>(filho))
            return posiciona->Dono();
    return nullptr;
}

QWidget* JanelaDonaAtual()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* ativa = QApplication::activeWindow())
        return ativa;
    for (QWidget* janela : QApplication::topLevelWidgets()) {
        const auto* forma = qobject_cast<TSpecialForm*>(janela);
        if (forma && forma->JanelaPrincipal() && janela->isVisible())
            return janela;
    }
    return nullptr;
}
