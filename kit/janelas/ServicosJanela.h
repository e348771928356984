#pragma once
#include <QMargins>
#include <QString>
#include <Qt>
#include <functional>

class QMenu;
class QWidget;
class QWindow;

// What only a real window manager does: moving and resizing a window by the mouse, the notification
// area, hiding and showing the whole application. The windows reach it through ServicosJanela(), so
// tests install a fake and never need a desktop.
class TServicosJanela {
public:
    virtual ~TServicosJanela() = default;

    // Whether the desktop has a notification area at all.
    virtual bool BandejaDisponivel() const = 0;
    // Shows the icon of `dono` in the notification area with the tip and the menu (right button);
    // a double click runs `aoDuploClique`.
    virtual void MostraIconeBandeja(QWidget* dono, const QString& dica, QMenu* menu, std::function<void()> aoDuploClique) = 0;
    virtual void RemoveIconeBandeja(QWidget* dono) = 0;
    // Hides every window of the application (it lives on in the notification area) and shows them again.
    virtual void OcultaAplicacao() = 0;
    virtual void MostraAplicacao() = 0;
    // Minimizes every window of the application.
    virtual void MinimizaAplicacao() = 0;
    // Hands the window to the window manager to be moved (or resized by the given edges) with the mouse
    // button that is down now.
    virtual void IniciaMovimento(QWidget* janela) = 0;
    virtual void IniciaRedimensionamento(QWidget* janela, Qt::Edges bordas) = 0;
    // The frame the window manager will put around a window not on the screen yet (none when it cannot
    // tell): a window is placed once, before it shows, frame and all.
    virtual QMargins MolduraPrevista(QWidget* janela) = 0;
    // Tells the window manager, for a window on the screen, whom it belongs to now (its transient parent):
    // the manager reads it only when the window is mapped, and the owner may have a new native window since.
    virtual void AtualizaDono(QWindow* janela) = 0;
};

// The services in force: the desktop's unless a test installed its own.
TServicosJanela& ServicosJanela();
// Installs `servicos` (not owned; nullptr puts the desktop's back).
void DefineServicosJanela(TServicosJanela* servicos);
