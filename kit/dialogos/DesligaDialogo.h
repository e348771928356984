#pragma once
#include "kit/janelas/JanelaBase.h"
#include <QList>
#include <QObject>
#include <QWidget>

// A window's children outlive the window's own destructor by a moment: while Qt hides the window and
// deletes them, the focused box still reports its editing finished and its focus lost. Call this first in
// the destructor of a window whose handlers listen to its children: it cuts them from the window, and from
// the program's windows docked inside it (whose handlers reach the same parts), so no handler runs on what
// is half destroyed. A handler must be connected with such a window as its receiver or context for this
// to reach it.
inline void DesligaDialogo(QWidget& dialogo)
{
    QList<QObject*> donos {&dialogo};
    for (TSpecialForm* interna : dialogo.findChildren<TSpecialForm*>())
        donos.append(interna);
    const auto filhos = dialogo.findChildren<QObject*>();
    for (QObject* filho : filhos) {
        for (QObject* dono : donos) {
            QObject::disconnect(filho, nullptr, dono, nullptr);
            filho->removeEventFilter(dono);
        }
    }
}
