#pragma once
#include <QChar>

class QKeyEvent;

// The character a key press would type, when it types one. Shortcuts (Ctrl+V, Ctrl+C, Ctrl+X, Ctrl+Z
// and the like) and keys without text are not typed characters and must reach the edit untouched, so
// the clipboard keeps working.
bool TeclaDigitada(const QKeyEvent* evento, QChar& tecla);
