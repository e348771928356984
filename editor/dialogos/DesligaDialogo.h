#pragma once
#include <QObject>
#include <QWidget>

// A dialog's children outlive the dialog's own destructor by a moment: while Qt deletes them the focused
// edit still sends editingFinished and focus events. Cut them from the dialog first, so no handler of a
// half-destroyed dialog runs.
inline void DesligaDialogo(QWidget& dialogo)
{
    const auto filhos = dialogo.findChildren<QObject*>();
    for (QObject* filho : filhos) {
        QObject::disconnect(filho, nullptr, &dialogo, nullptr);
        filho->removeEventFilter(&dialogo);
    }
}
