#pragma once
#include <QWidget>

// The handle a docked tool window is dragged out by: two ridges along the short side of the strip
// (at the left of a row, at the top of a column). It takes no mouse event itself, so the dock that holds
// it starts the drag, undocks and docks again as it does with any title.
class TPegadorDoca : public QWidget {
    Q_OBJECT
public:
    // How thick the handle is across the strip.
    static constexpr int Espessura = 8;

    explicit TPegadorDoca(QWidget* pai = nullptr);

    // Vertical: the ridges run top to bottom (the handle stands at the left of a row).
    void SetVertical(bool vertical);
    bool Vertical() const { return m_vertical; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    bool m_vertical = false;
};
