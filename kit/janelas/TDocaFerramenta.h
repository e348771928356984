#pragma once
#include <QDockWidget>
#include <QPointer>
#include <QWindow>

class TBarraTitulo;
class TPegadorDoca;
class TVinhetariumFormFerramenta;

// A dock area's holder of one tool window. Docked, a narrow handle shows beside the strip (at the left
// of a row, on top of a column), by which the window is dragged out again in either look; floating, the
// own look shows our title bar (the dock drags it, so it docks and undocks as usual) and the desktop
// look the desktop's frame. The areas it accepts come from the window's `Tag` (1 top, 2 left, 3 both),
// and the strip is laid out in a row in the top area or floating, in a column in the left one. Docked,
// the strip is never squeezed below its buttons. Floating, it is a tool window of the main window's, so
// a window manager keeps it above that window.
class TDocaFerramenta : public QDockWidget {
    Q_OBJECT
public:
    explicit TDocaFerramenta(TVinhetariumFormFerramenta* janela, QWidget* pai = nullptr);

    TVinhetariumFormFerramenta* Janela() const { return m_janela; }
    TBarraTitulo* BarraFlutuante() const { return m_barra; }
    TPegadorDoca* Pegador() const { return m_pegador; }
    // Puts the right title in place (after docking, undocking or a change of look).
    void AtualizaTitulo();
    // Floating, makes the window belong to the main window's (its transient parent), so the desktop
    // keeps it above; run again whenever either window gets a new native window or shows.
    void FixaJanelaDona();

protected:
    void closeEvent(QCloseEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Arruma(Qt::DockWidgetArea area);

    TVinhetariumFormFerramenta* m_janela;
    TBarraTitulo* m_barra;
    TPegadorDoca* m_pegador;
    QWindow* JanelaDona() const;
    // Runs FixaJanelaDona once the main window is next on screen.
    void EsperaExposicao(QWindow* dona);

    QPointer<QWindow> m_esperando;
};
