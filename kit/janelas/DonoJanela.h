#pragma once

class QWidget;

// A window made for one use (a dialog, a message box) belongs to whoever made it — a local object or a
// unique_ptr — and never also to a Qt parent, which would free it a second time. Its owner window only
// places it: the desktop keeps it above `dono`'s window, and unless the program moved it, it opens
// centred over that window (held inside the screen's work area). Nothing happens without a `dono`.
void AssociaDono(QWidget& janela, QWidget* dono);

// Until AssociaDono names an owner, `janela` opens over the window in front (JanelaDonaAtual) when it
// is shown.
void AbreSobreAJanelaDaFrente(QWidget& janela);

// The window `janela` was placed over by AssociaDono (null when none, or when it was closed since).
QWidget* DonoDe(const QWidget& janela);

// The window a message or a small dialog raised now belongs over: the modal window in front, else the
// active window, else the program's visible main window; null when there is none.
QWidget* JanelaDonaAtual();
