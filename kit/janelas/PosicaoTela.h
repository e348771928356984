#pragma once
#include <QList>
#include <QRect>

// Where a window restored from the settings file goes. A rectangle of which no screen shows at least a
// grip's worth (a monitor was removed, the resolution shrank) moves onto the nearest screen, whole when
// it fits; any other rectangle stays where it was saved.
QRect PosicionaNaTela(const QRect& janela, const QList<QRect>& telas);

// The work area (the available area) of the screen that shows most of the window, or of the nearest
// screen when none shows any: where the own maximize puts the window.
QRect AreaTrabalhoDaJanela(const QRect& janela, const QList<QRect>& telas);

// The available areas of the screens attached now.
QList<QRect> AreasDasTelas();
