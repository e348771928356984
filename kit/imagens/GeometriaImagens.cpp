/*
 * Pure arithmetic that places previews, thumbnails and captions from sizes alone.
 */
#include "kit/imagens/GeometriaImagens.h"
#include "platform/Arredondamento.h"

QRect RetanguloPrevia(const QSize& imagem, const QSize& area)
{
    const qint64 w = imagem.width(), h = imagem.height(), cw = area.width(), ch = area.height();
    if (w <= 0 || h <= 0)
        return QRect();
    if (w < cw && h < ch)
        return QRect(int((cw - w) / 2), int((ch - h) / 2), int(w), int(h));
    // Products are 64-bit so they cannot overflow. A 200 x 400 picture in a 100 x 100 area becomes
    // 50 x 100 at x = 25.
    if (w < h) {
        const qint64 largura = w * ch / h;
        return QRect(int((cw - largura) / 2), 0, int(largura), int(ch));
    }
    const qint64 altura = h * cw / w;
    return QRect(0, int((ch - altura) / 2), int(cw), int(altura));
}

QSize TamanhoMiniatura(int lado, const QSize& imagem)
{
    const qint64 w = imagem.width(), h = imagem.height();
    if (w <= 0 || h <= 0)
        return QSize(0, 0);
    // With side 50, 200 x 100 gives 50 x 25, while 1000 x 10 truncates to height 0.
    if (w <= h)
        return QSize(int(lado * w / h), lado);
    return QSize(lado, int(lado * h / w));
}

QSize TamanhoDesenhado(int lado, const QSize& miniatura)
{
    const long double tw = miniatura.width(), th = miniatura.height();
    // An empty thumbnail lands in this branch, where the zero test avoids the division. A 30 x 40
    // thumbnail at side 50 gives 37.5, drawn 38 wide.
    if (tw <= th)
        return QSize(th == 0 ? 0 : Arredonda(tw * lado / th), lado);
    return QSize(lado, Arredonda(th * lado / tw));
}

int AlturaItemLista(int lado, int alturaCaractere)
{
    return lado + alturaCaractere + 10;
}

QRect RetanguloMiniaturaItem(const QRect& item, const QSize& d, int alturaLegenda)
{
    return QRect(item.left() + (item.width() - d.width()) / 2,
        item.top() + (item.height() - alturaLegenda - d.height()) / 2, d.width(), d.height());
}

// The offset uses the full side, not the drawn height, so captions line up whatever their
// thumbnails' shapes.
QPoint PosicaoLegendaItem(const QRect& item, int larguraLegenda, int lado)
{
    return QPoint(item.left() + (item.width() - larguraLegenda) / 2, item.top() + lado + 5);
}
