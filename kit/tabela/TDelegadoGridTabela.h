#pragma once
#include <QStyledItemDelegate>

class TGridTabela;

// Draws every cell of a table: alternating row colours, the current row highlighted, text inset by two
// pixels (number columns aligned right), check-box cells as a box with an optional tick. It also
// decides which cells get an in-place editor.
class TDelegadoGridTabela : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TDelegadoGridTabela(TGridTabela* tabela);
    void paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;
    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;

    // The 12 x 12 box of a check-box cell, centred on the cell.
    static QRect CaixaCheck(const QRect& celula);
    // The black pixels of the tick, relative to its 9 x 9 square.
    static const QList<QPoint>& PixelsTique();

private:
    TGridTabela* m_tabela;
};
