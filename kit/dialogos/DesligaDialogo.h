#pragma once
#include <QObject>
#include <QWidget>

// A window's children outlive the window's own destructor by a moment: while Qt hides the window and
// deletes them, the focused box still reports its editing finished and its focus lost. Call this first in
// the destructor of a window whose handlers listen to its children: it cuts them from the window, so no
// handler of a half-destroyed window runs. A handler must be connected with the window as its receiver or
// context for this to reach it.
inline void DesligaDialogo(QWidget& dialogo)
{
    const auto filhos = dialogo.findChildren<QObject*>();
    for (QObject* filho : filhos) {
        QObject::disconnect(filho, nullptr, &dialogo, nullptr);
        filho->removeEventFilter(&dialogo);
    }
}
