#pragma once

class QApplication;

// Once each window of the program is on the screen (its first exposure after it is shown), the program's
// idea of where it is is made the X server's (AcertaLugarSabidoX11): the window's menus, messages and
// dialogs then open where the user sees it. It never moves a window. Installed once, by the application.
void InstalaLugarSabido(QApplication& app);
