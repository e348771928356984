#pragma once
#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

// The desktop's frame around a top-level window: the one it has once the window manager framed it; before
// that, the one the manager says it will give it; failing that, the frame of another framed window of the
// program on the screen (the same manager frames them alike); none for a frameless window.
QMargins MolduraDaJanela(QWidget& janela);

// The window with its frame, where it is (or would be, shown now).
QRect RetanguloComMoldura(QWidget& janela);

// Puts the window's frame's top-left corner at `canto`, whether Qt knows the frame yet or not (before the
// window was first framed, Qt takes a place for the client area's).
void PoeMolduraEm(QWidget& janela, const QPoint& canto);

// The frame of a window on the screen where the X server has it: Qt's idea of a window's place can lag
// behind for a moment after the window manager framed it (see LugarSabido), and what opens over the
// window, or beside it, must go where the user sees it. Qt's frameGeometry() off X11.
QRect MolduraNaTela(QWidget& janela);
