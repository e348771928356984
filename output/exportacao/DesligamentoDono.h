#pragma once
#include <QObject>

// Qt deletes a window's children in ~QWidget, after the window's own destructors ran: by then it is only
// a QWidget. A child that signals while it goes (an edit that had the focus says its editing finished)
// would run a handler of that half-destroyed window. Each export window calls this in its destructor, so
// no child reaches it once it has begun to go.
inline void DesligaFilhosDoDono(QObject* dono)
{
    const QList<QObject*> filhos = dono->findChildren<QObject*>();
    for (QObject* filho : filhos)
        QObject::disconnect(filho, nullptr, dono, nullptr);
}
