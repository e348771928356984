#pragma once
#include <functional>

class QWidget;

// Runs `acao` once, when the window `janela` is next on the screen (its native window exposed), or at once
// when it already is: what must come after a window is on the screen (the windows that belong to it, which
// the desktop ties to it only once it manages it) waits for it this way.
void AoExpor(QWidget& janela, std::function<void()> acao);
