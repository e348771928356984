/*
 * Finds the one character a key press types, with backspace given as QChar(8); tecla is written
 * only when the result is true.
 */
#include "kit/edicao/TeclaDigitada.h"
#include <QKeyEvent>

bool TeclaDigitada(const QKeyEvent* evento, QChar& tecla)
{
    if (evento->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    if (evento->key() == Qt::Key_Backspace) {
        tecla = QChar(8);
        return true;
    }
    const QString texto = evento->text();
    if (texto.size() != 1 || texto[0].unicode() < 0x20 || texto[0].unicode() == 0x7F)
        return false;
    tecla = texto[0];
    return true;
}
