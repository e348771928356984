#pragma once
#include <QString>
#include <QStringList>

// Fonts named in books are Windows faces. "Arial", "Times New Roman" and "Courier New" count as
// installed when their metric-compatible faces are (one alias table, here).
bool FonteInstalada(const QString& nome);
// The installed family to draw a face with: the face itself, its alias, or the default sans face.
QString FamiliaInstalada(const QString& nome);
// The families of the screen's font list (sorted), for font choosers.
QStringList FontesDisponiveis();
