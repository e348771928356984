#pragma once
#include <QMargins>
#include <QPoint>
#include <optional>

class QWidget;
class QWindow;

// The two requests to an X11 window manager that Qt does not make for us. Both do nothing, and the first
// returns no frame, off X11 (the offscreen platform of the tests) or with a manager that lacks them.

// Asks the manager, before the window is mapped, for the frame it will put around it (the desktop's
// _NET_REQUEST_FRAME_EXTENTS) and waits a moment for the answer.
QMargins MolduraPedidaAoX11(QWidget& janela);

// Writes the window's transient parent as X11 knows it now into WM_TRANSIENT_FOR of a mapped window.
void DonoParaOX11(QWindow& janela);

// Where the X server has the window's client area, in the screen's coordinates (nothing off X11).
std::optional<QPoint> LugarNoX11(QWindow& janela);

// Tells Qt, and only Qt, where the X server has the window: the window manager reports a window's place
// while it frames it, from a frame it has not yet moved to where the window goes (openbox makes it at
// the screen's corner first), and does not report again when the window ends where it asked to be. The
// notice the manager owes (a synthetic ConfigureNotify, as it sends after moving a window) is sent to the
// window itself with the place the server has; nothing moves.
void AcertaLugarSabidoX11(QWindow& janela);
