#pragma once
#include <QHeaderView>

// The narrow indicator column of a table: a small arrow beside the current row.
class TCabecalhoIndicador : public QHeaderView {
    Q_OBJECT
public:
    explicit TCabecalhoIndicador(QWidget* pai = nullptr);
    int LinhaMarcada = -1; // grid row, -1 for none
    // The arrow drawn at the given top-left: a right-pointing triangle 6 wide and 11 high.
    static QPolygon Seta(const QPoint& origem);

protected:
    void paintSection(QPainter* p, const QRect& r, int secao) const override;
};
