#pragma once
#include <QPoint>
#include <functional>

class QWidget;

// Runs `acao` once, when the window `janela` is next on the screen (its native window exposed), or at once
// when it already is. What needs the desktop's frame around a window (its size, its place with the frame)
// waits for it this way: the frame is known only once the desktop has framed and shown the window.
void AoExpor(QWidget& janela, std::function<void()> acao);

// Under an X desktop Qt can count a window that the program placed at a place it is not: the desktop
// reports where the window is while it maps it, sometimes before it has moved it there (Qt then counts the
// screen's corner), and lets a hidden window go at the corner while Qt still counts it where it was. Once
// `janela` is on the screen, and twice more within its first second, its place is sent again (unless the
// user holds a mouse button, moving it), so Qt and the desktop agree that it is at `lugar`. A later call
// for the same window replaces the place.
void ConfirmaLugar(QWidget& janela, QPoint lugar);

// Sends the window's place to the desktop even when Qt counts it there already (a plain move to where Qt
// counts it would send nothing).
void EnviaLugar(QWidget& janela, QPoint lugar);
