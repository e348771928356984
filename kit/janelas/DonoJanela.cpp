#include "DonoJanela.h"
#include "AoExpor.h"
#include "JanelaBase.h"
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// The desktop's frame around a window, as far as it is known (none before it was framed).
QMargins Margens(const QWidget& janela)
{
    const QRect moldura = janela.frameGeometry();
    const QRect cliente = janela.geometry();
    return QMargins(cliente.left() - moldura.left(), cliente.top() - moldura.top(), moldura.right() - cliente.right(),
        moldura.bottom() - cliente.bottom());
}

// The frame the desktop gave a framed window shown already: the given one's, else any other's.
QMargins MargensConhecidas(const QWidget& preferida)
{
    const auto moldura = [](const QWidget& w) {
        return w.isVisible() && !(w.windowFlags() & Qt::FramelessWindowHint) ? Margens(w) : QMargins();
    };
    if (const QMargins m = moldura(preferida); !m.isNull())
        return m;
    for (const QWidget* janela : QApplication::topLevelWidgets())
        if (const QMargins m = moldura(*janela); !m.isNull())
            return m;
    return {};
}

// Lives as a child of the placed window (an ordinary QObject: the window frees it) and acts when the
// window is shown.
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
        if (evento->type() == QEvent::Expose && objeto == m_nativa && m_nativa->isExposed()) {
            ConfirmaLugar();
            return false;
        }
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
    void Posiciona()
    {
        QWidget* dono = m_dono ? m_dono->window() : (m_daFrente ? JanelaDonaAtual() : nullptr);
        if (!dono || dono == m_janela || !dono->isVisible())
            return;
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
        const QRect donoRect = dono->frameGeometry();
        // The desktop's frame of a window not shown yet is not known: that of a window the same desktop
        // framed already (the owner first) stands in for it, so the whole frame is kept on the screen.
        const QMargins propria = Margens(*m_janela);
        QMargins moldura = propria;
        if (propria.isNull() && !(m_janela->windowFlags() & Qt::FramelessWindowHint))
            moldura = MargensConhecidas(*dono);
        const bool estimada = moldura != propria;
        QRect lugar = m_janela->geometry().marginsAdded(moldura);
        lugar.moveCenter(donoRect.center());
        QScreen* tela = dono->screen();
        if (tela) {
            const QRect area = tela->availableGeometry();
            lugar.moveLeft(std::max(area.left(), std::min(lugar.left(), area.right() + 1 - lugar.width())));
            lugar.moveTop(std::max(area.top(), std::min(lugar.top(), area.bottom() + 1 - lugar.height())));
        }
        // An explicit position (the window stays "moved"), so the desktop maps it here instead of
        // placing it by a policy of its own, which may be the screen's top-left corner.
        // Until the frame is known, a place given is the place of the window's client area.
        // Sent even when Qt counts the window there already: a window shown before may have been left at
        // the screen's corner by the desktop when it was hidden, and would be mapped there again.
        EnviaLugar(*m_janela, estimada ? lugar.topLeft() + QPoint(moldura.left(), moldura.top()) : lugar.topLeft());
        m_posicionou = true;
        // Where the frame was put: once the desktop has framed the window, its place is that.
        m_ondePus = lugar.topLeft();
        // The desktop reports where the window went while it maps it; a report made in the middle of its
        // framing the window can give a place the window never had (the screen's corner), and the program
        // would then believe it (a message box would open over that corner). When the window is on the
        // screen, before any user could have moved it, the place it was given is asserted again, and twice
        // more within its first second.
        if (QWindow* nativa = m_janela->windowHandle(); nativa && !nativa->isExposed()) {
            if (m_nativa != nativa) {
                if (m_nativa)
                    m_nativa->removeEventFilter(this);
                m_nativa = nativa;
            }
            nativa->installEventFilter(this);
        }
    }

    void ConfirmaLugar()
    {
        m_nativa->removeEventFilter(this);
        if (m_janela && m_posicionou)
            ::ConfirmaLugar(*m_janela, m_ondePus);
    }

    QPointer<QWidget> m_janela;
    QPointer<QWidget> m_dono;
    // The native window whose first exposure confirms the place given.
    QPointer<QWindow> m_nativa;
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
