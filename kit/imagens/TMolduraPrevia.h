#pragma once
#include <QFrame>
#include <functional>

class QPainter;

// The white framed area of the preview panel: it paints its bevel and then lets the panel draw the
// picture (or the cross) inside it.
class TMolduraPrevia : public QFrame {
    Q_OBJECT
public:
    explicit TMolduraPrevia(QWidget* pai = nullptr);
    std::function<void(QPainter&)> Pintor;

protected:
    void paintEvent(QPaintEvent* evento) override;
};
