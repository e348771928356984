#pragma once
#include <functional>

class QWidget;

// Runs `acao` once, when the window `janela` is next on the screen (its native window exposed), or at once
// when it already is. What needs the desktop's frame around a window (its size, its place with the frame)
// waits for it this way: the frame is known only once the desktop has framed and shown the window.
void AoExpor(QWidget& janela, std::function<void()> acao);
