/*
 * Paints the cells of a table and decides which of them may be edited. The view calls paint for a
 * cell, which asks the table for the row colour and column kind and the grid for the current row,
 * then draws either a check box or clipped text. Only the table pointer is stored here, so the
 * look follows the table's present state.
 */
#include "kit/tabela/TDelegadoGridTabela.h"
#include "kit/tabela/TGridTabela.h"
#include <QPainter>
#include <QTableWidget>

TDelegadoGridTabela::TDelegadoGridTabela(TGridTabela* tabela) : QStyledItemDelegate(tabela), m_tabela(tabela)
{
}

QRect TDelegadoGridTabela::CaixaCheck(const QRect& c)
{
    // A cell at (0, 0) of 40 by 19 gives left 20 - 6 = 14 and top 9 - 6 = 3.
    return QRect(c.left() + c.width() / 2 - 6, c.top() + c.height() / 2 - 6, 12, 12);
}

const QList<QPoint>& TDelegadoGridTabela::PixelsTique()
{
    // Column x holds black pixels in rows from..to.
    static const QList<QPoint> pixels = [] {
        const int faixas[7][3] = {{1, 2, 4}, {2, 3, 5}, {3, 4, 6}, {4, 3, 5}, {5, 2, 4}, {6, 1, 3}, {7, 0, 2}};
        QList<QPoint> r;
        for (const auto& f : faixas)
            for (int y = f[1]; y <= f[2]; ++y)
                r.append(QPoint(f[0], y));
        return r;
    }();
    return pixels;
}

void TDelegadoGridTabela::paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const
{
    // Rows queued in an open batch are not in the grid yet, so painting waits until the batch
    // ends.
    if (m_tabela->EmAtualizacao())
        return;
    const QTableWidget* grade = m_tabela->Grade();
    const QRect r = opcao.rect;
    const int id = indice.column() + 1;
    const bool linhaInteira = grade->selectionBehavior() == QAbstractItemView::SelectRows;
    const bool atual = indice.row() == grade->currentRow();
    const bool selecionada = opcao.state & QStyle::State_Selected;
    QColor fundo = m_tabela->CorFundoLinha(indice.row() + 1);
    QColor texto = opcao.palette.color(QPalette::Text);
    // A colour the owner gave the cell (queued files in blue or red) is its text colour; a highlighted
    // row keeps the highlight's text colour so it stays readable.
    const QVariant propria = indice.data(Qt::ForegroundRole);
    if (propria.isValid())
        texto = propria.value<QBrush>().color();
    // The current row is highlighted in all its cells, other selected cells only while whole rows
    // are selected. This replaces the cell's own colour.
    if (atual || (selecionada && linhaInteira)) {
        fundo = opcao.palette.color(QPalette::Active, QPalette::Highlight);
        texto = opcao.palette.color(QPalette::Active, QPalette::HighlightedText);
    }
    p->save();
    p->fillRect(r, fundo);
    const QString conteudo = indice.data(Qt::DisplayRole).toString();
    if (conteudo == TGridTabela::CheckMarcado || conteudo == TGridTabela::CheckLimpo) {
        const QRect caixa = CaixaCheck(r);
        p->setPen(Qt::black);
        p->setBrush(Qt::white);
        // drawRect with a one-pixel pen covers one pixel more than the given size, so the
        // rectangle shrinks by one to stay 12 wide.
        p->drawRect(caixa.adjusted(0, 0, -1, -1));
        if (conteudo == TGridTabela::CheckMarcado)
            for (const QPoint& q : PixelsTique())
                p->drawPoint(caixa.topLeft() + QPoint(2, 2) + q);
    } else {
        const QRect dentro = r.adjusted(2, 2, -2, -2);
        p->setPen(texto);
        p->setFont(opcao.font);
        p->setClipRect(dentro);
        if (m_tabela->ColunaNumerica(id))
            p->drawText(dentro.adjusted(0, 0, -3, 0), Qt::AlignRight | Qt::AlignTop, conteudo);
        else
            p->drawText(dentro, Qt::AlignLeft | Qt::AlignTop, conteudo);
    }
    p->restore();
}

QWidget* TDelegadoGridTabela::createEditor(
    QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const
{
    // Given no editor, the view opens nothing in the cell.
    if (!m_tabela->PodeEditar(indice.column() + 1))
        return nullptr;
    return QStyledItemDelegate::createEditor(pai, opcao, indice);
}
