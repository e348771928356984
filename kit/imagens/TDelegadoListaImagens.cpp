/*
 * Paints each item from the values its model index holds, background first, then thumbnail and
 * caption, with places taken from the shared geometry functions.
 */
#include "kit/imagens/TDelegadoListaImagens.h"
#include "kit/imagens/GeometriaImagens.h"
#include "kit/imagens/TListImageBox.h"
#include <QPainter>

// The list is also the Qt parent, so it owns the delegate and the delegate does not outlive it.
TDelegadoListaImagens::TDelegadoListaImagens(TListImageBox* lista) : QStyledItemDelegate(lista), m_lista(lista)
{
}

void TDelegadoListaImagens::paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const
{
    const QRect r = opcao.rect;
    const bool selecionado = opcao.state & QStyle::State_Selected;
    // The view uses one painter for many items, so the font and pen set here must not leak into
    // the next.
    p->save();
    p->fillRect(r, opcao.palette.color(selecionado ? QPalette::Highlight : QPalette::Base));
    const QImage miniatura = indice.data(Qt::DecorationRole).value<QImage>();
    const QFontMetrics fm(opcao.font);
    const int lado = m_lista->TamanhoImagem();
    // An item without a thumbnail still gets its background and caption.
    if (!miniatura.isNull()) {
        const QSize desenhado = TamanhoDesenhado(lado, miniatura.size());
        p->drawImage(RetanguloMiniaturaItem(r, desenhado, fm.height()), miniatura);
    }
    const QString legenda = indice.data(Qt::DisplayRole).toString();
    const QPoint onde = PosicaoLegendaItem(r, fm.horizontalAdvance(legenda), lado);
    p->setFont(opcao.font);
    p->setPen(opcao.palette.color(selecionado ? QPalette::HighlightedText : QPalette::Text));
    // drawText expects the baseline, while the position is the caption's top, hence the ascent.
    p->drawText(onde.x(), onde.y() + fm.ascent(), legenda);
    p->restore();
}

QSize TDelegadoListaImagens::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    // Laid out in a grid, an item is its cell; in a plain list, a row across the list.
    if (m_lista->gridSize().isValid())
        return m_lista->gridSize();
    return QSize(m_lista->viewport()->width(), m_lista->AlturaItem());
}
