#pragma once
#include "platform/Cores.h"
#include <QStringList>
#include <memory>

class TBitmap;
class TListImageBox;

// The outline shapes offered to the user as pictures: every preview is the rendering of a throw-away
// balloon, so the lists show exactly what the model draws.

// The caption of a shape value in the lists.
QString LegendaFormato(int formato);

// One preview of a shape, rendered by a balloon of that size and fill; with the tail flag, shapes that
// take a tail get one and the balloon is shortened to leave room for it. The caller owns the bitmap.
std::unique_ptr<TBitmap> GeraImagemBalao(int formato, int largura, int altura, TColor cor, bool seta);

// Fills a thumbnail list with the previews of the shapes a panel (quadrinho) or a balloon may take, and
// `valores` with the decimal text of each entry's shape value, in the same order.
void PreencheFormatosBalao(TListImageBox& lista, bool quadrinho, QStringList& valores);
