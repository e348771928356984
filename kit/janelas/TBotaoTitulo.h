#pragma once
#include <QAbstractButton>

// A flat button of the own title bar. Its caption says what it is ("X" close, "O" maximize, "o"
// restore, "-" minimize, "." notification area) and it paints that as a clean white symbol; the
// background lightens under the mouse and darkens while pressed.
class TBotaoTitulo : public QAbstractButton {
    Q_OBJECT
public:
    explicit TBotaoTitulo(const QString& legenda, QWidget* pai = nullptr);
    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    bool m_sobre = false;
};
