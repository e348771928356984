#pragma once
#include <QComboBox>

// A combo box that paints its own flat frame and arrow button when its 3-D look is off (Ctl3D), as the
// combo boxes on the flat panels of the program's own look do; with the 3-D look it is Qt's own.
class T2DCompatibleComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit T2DCompatibleComboBox(QWidget* pai = nullptr);

    int LarguraSeta() const { return m_larguraSeta; }
    // The arrow button of a control of this size: from width - arrow width - 2 to the right and bottom.
    static QRect RetanguloBotao(const QSize& tamanho, int larguraSeta);
    // The arrow: a triangle below the button's centre.
    static QPolygon TrianguloSeta(const QRect& botao);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void Pinta(QPainter& p);
    int m_larguraSeta;
};
