#pragma once
#include <QByteArray>

// The Qt platform the program asks for before the application object exists: "xcb" on a Wayland
// session when the user did not choose one (Wayland refuses the window positions the settings file
// restores, and XWayland accepts them), else empty (Qt's own choice, or the user's). Pure, for tests:
// the values of QT_QPA_PLATFORM, WAYLAND_DISPLAY and XDG_SESSION_TYPE.
QByteArray PlataformaParaIniciar(const QByteArray& qtQpaPlatform, const QByteArray& waylandDisplay,
    const QByteArray& xdgSessionType);
// Sets QT_QPA_PLATFORM from the environment as above.
void EscolhePlataformaGrafica();
