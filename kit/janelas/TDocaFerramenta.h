#pragma once
#include <QDockWidget>

class TBarraTitulo;
class TVinhetariumFormFerramenta;

// A dock area's holder of one tool window. Docked, no title shows; floating, the own look shows our
// title bar (the dock drags it, so it docks and undocks as usual) and the desktop look the desktop's
// frame. The areas it accepts come from the window's `Tag` (1 top, 2 left, 3 both), and the strip is
// laid out in a row in the top area or floating, in a column in the left one.
class TDocaFerramenta : public QDockWidget {
    Q_OBJECT
public:
    explicit TDocaFerramenta(TVinhetariumFormFerramenta* janela, QWidget* pai = nullptr);

    TVinhetariumFormFerramenta* Janela() const { return m_janela; }
    TBarraTitulo* BarraFlutuante() const { return m_barra; }
    // Puts the right title in place (after docking, undocking or a change of look).
    void AtualizaTitulo();

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void Arruma(Qt::DockWidgetArea area);

    TVinhetariumFormFerramenta* m_janela;
    TBarraTitulo* m_barra;
    QWidget* m_semTitulo;
};
