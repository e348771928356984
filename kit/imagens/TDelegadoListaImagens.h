#pragma once
#include <QStyledItemDelegate>

class TListImageBox;

// Draws the items of a thumbnail list: the thumbnail centred above its caption.
class TDelegadoListaImagens : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TDelegadoListaImagens(TListImageBox* lista);
    void paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;
    QSize sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;

private:
    TListImageBox* m_lista;
};
