#pragma once
#include "platform/Cores.h"
#include <QFrame>

// The colour swatch of the component dialogs: a framed box painted in its colour, with the hand cursor;
// a press on it asks for a new colour.
class TAmostraCor : public QFrame {
    Q_OBJECT
public:
    explicit TAmostraCor(QWidget* pai = nullptr);

    TColor Cor() const { return m_cor; }
    void SetCor(TColor cor);

signals:
    void Pressionada();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    TColor m_cor = 0xFFFFFF;
};
