/*
 * Decides the Qt platform from the environment and writes it back, which must happen before the
 * application object reads it.
 */
#include "editor/janela/PlataformaGrafica.h"
#include <QtGlobal>

QByteArray PlataformaParaIniciar(const QByteArray& qtQpaPlatform, const QByteArray& waylandDisplay,
    const QByteArray& xdgSessionType)
{
    if (!qtQpaPlatform.isEmpty())
        return {};
    // Either sign is enough: a session type of " Wayland " gives "xcb" even when WAYLAND_DISPLAY
    // is empty.
    if (!waylandDisplay.isEmpty() || xdgSessionType.trimmed().toLower() == "wayland")
        return QByteArrayLiteral("xcb");
    return {};
}

void EscolhePlataformaGrafica()
{
    const QByteArray p = PlataformaParaIniciar(
        qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE"));
    if (!p.isEmpty())
        qputenv("QT_QPA_PLATFORM", p);
}
