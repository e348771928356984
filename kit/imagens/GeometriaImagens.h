#pragma once
#include <QRect>
#include <QSize>

// The sizes and places of the picture controls, apart from the widgets so they can be checked as tables.

// Where the preview draws a W x H picture in a CW x CH area: unscaled and centred when it fits, else
// fitted to the height (portrait) or to the width (landscape or square). Divisions truncate.
QRect RetanguloPrevia(const QSize& imagem, const QSize& area);

// The thumbnail bitmap of a picture for a list with thumbnail side T: the longer side becomes T, the
// other in proportion (truncated); a picture without area gives a bitmap of height 0.
QSize TamanhoMiniatura(int lado, const QSize& imagem);

// The size a tw x th thumbnail is drawn at in an item: the longer side T, the other in proportion,
// rounded half to even.
QSize TamanhoDesenhado(int lado, const QSize& miniatura);

// The item height of a thumbnail list: the side plus the caption's character height plus 10.
int AlturaItemLista(int lado, int alturaCaractere);

// Where a thumbnail of the drawn size and the caption go inside item rectangle R.
QRect RetanguloMiniaturaItem(const QRect& item, const QSize& desenhado, int alturaLegenda);
QPoint PosicaoLegendaItem(const QRect& item, int larguraLegenda, int lado);
