#include "editor/janela/PintaImediatamente.h"
#include <QWidget>

void PintaImediatamente(QWidget& widget)
{
    // repaint() paints synchronously; processEvents() would also deliver queued clicks and keys.
    widget.repaint();
}
