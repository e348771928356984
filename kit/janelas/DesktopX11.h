#pragma once
#include <QMargins>

class QWidget;
class QWindow;

// The two requests to an X11 window manager that Qt does not make for us. Both do nothing, and the first
// returns no frame, off X11 (the offscreen platform of the tests) or with a manager that lacks them.

// Asks the manager, before the window is mapped, for the frame it will put around it (the desktop's
// _NET_REQUEST_FRAME_EXTENTS) and waits a moment for the answer.
QMargins MolduraPedidaAoX11(QWidget& janela);

// Writes the window's transient parent as X11 knows it now into WM_TRANSIENT_FOR of a mapped window.
void DonoParaOX11(QWindow& janela);
