/*
 * Carries out the window services with Qt's tray icon and native windows, and with the X11 helpers
 * for frames and owners. Callers reach them through ServicosJanela(), which returns the installed
 * replacement or else the desktop object built on first use. The desktop object remembers one tray
 * icon for each owner, and the windows it hid so that the same ones can be shown again.
 */
#include "ServicosJanela.h"
#include "DesktopX11.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include <QApplication>
#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>
#include <QWindow>

namespace {

class TServicosDesktop : public TServicosJanela {
public:
    bool BandejaDisponivel() const override { return QSystemTrayIcon::isSystemTrayAvailable(); }

    void MostraIconeBandeja(QWidget* dono, const QString& dica, QMenu* menu, std::function<void()> aoDuploClique) override
    {
        // Drops the owner's earlier icon, so a second call replaces it instead of leaving two in
        // the notification area.
        RemoveIconeBandeja(dono);
        auto* icone = new QSystemTrayIcon(IconeGlifo(BibliotecaImagens().ImagemBalao()), dono);
        icone->setToolTip(dica);
        icone->setContextMenu(menu);
        // The icon is also the context of the connection, so the callback goes away with it. An
        // empty callback is skipped, since calling an empty std::function throws.
        QObject::connect(icone, &QSystemTrayIcon::activated, icone, [aoDuploClique](QSystemTrayIcon::ActivationReason r) {
            if (r == QSystemTrayIcon::DoubleClick && aoDuploClique)
                aoDuploClique();
        });
        icone->show();
        m_icones.insert(dono, icone);
    }

    void RemoveIconeBandeja(QWidget* dono) override
    {
        QPointer<QSystemTrayIcon> icone = m_icones.take(dono);
        if (icone) {
            icone->hide();
            // Deferred deletion keeps the icon alive until control returns to the event loop,
            // which matters when the removal is asked for from its own activated signal.
            icone->deleteLater();
        }
    }

    void OcultaAplicacao() override
    {
        m_ocultas.clear();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !w->isMinimized()) {
                m_ocultas << w;
                w->hide();
            }
    }

    void MostraAplicacao() override
    {
        for (const QPointer<QWidget>& w : std::as_const(m_ocultas))
            if (w) {
                w->show();
                w->raise();
                w->activateWindow();
            }
        m_ocultas.clear();
    }

    void MinimizaAplicacao() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->showMinimized();
    }

    void IniciaMovimento(QWidget* janela) override
    {
        // The native window does not exist until Qt creates it; before that there is nothing to
        // move.
        if (QWindow* w = janela->window()->windowHandle())
            w->startSystemMove();
    }

    void IniciaRedimensionamento(QWidget* janela, Qt::Edges bordas) override
    {
        if (QWindow* w = janela->window()->windowHandle())
            w->startSystemResize(bordas);
    }

    QMargins MolduraPrevista(QWidget* janela) override
    {
        if (!janela || (janela->windowFlags() & Qt::FramelessWindowHint))
            return {};
        return MolduraPedidaAoX11(*janela);
    }

    void AtualizaDono(QWindow* janela) override
    {
        if (janela && janela->isVisible())
            DonoParaOX11(*janela);
    }

private:
    // An icon is a child of its owner and dies with it; the entry then reads null and
    // RemoveIconeBandeja has nothing to delete.
    QHash<QWidget*, QPointer<QSystemTrayIcon>> m_icones;
    QList<QPointer<QWidget>> m_ocultas;
};

TServicosJanela* g_servicos = nullptr;

} // namespace

TServicosJanela& ServicosJanela()
{
    static TServicosDesktop desktop;
    return g_servicos ? *g_servicos : desktop;
}

void DefineServicosJanela(TServicosJanela* servicos)
{
    g_servicos = servicos;
}
