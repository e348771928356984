#pragma once
#include <QList>
#include <QRect>

// Where a window restored from the settings file goes. A rectangle of which no screen shows at least a
// grip's worth (a monitor was removed, the resolution shrank) moves onto the nearest screen, whole when
// it fits; any other rectangle stays where it was saved.
QRect PosicionaNaTela(const QRect& janela, const QList<QRect>& telas);

// A window's place from the four numbers the settings file holds for it (any 32-bit values, typed by
// hand or left by another machine): a size smaller than a grip is not one the user made and gives the
// size in `padrao`; a size larger than the largest work area is held to it; a position is held to a
// range where no edge can overflow; then PosicionaNaTela.
QRect RetanguloSalvo(int esquerda, int topo, int largura, int altura, const QRect& padrao, const QList<QRect>& telas);

// The work area (the available area) of the screen that shows most of the window, or of the nearest
// screen when none shows any: where the own maximize puts the window.
QRect AreaTrabalhoDaJanela(const QRect& janela, const QList<QRect>& telas);

// The available areas of the screens attached now.
QList<QRect> AreasDasTelas();
