#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// The exported pages are 8-bit Windows-1252 text, lines ended by CR LF, as the program always wrote
// them and as browsers read an unlabelled page.

// A character outside Windows-1252 becomes the numeric character reference "&#N;", which every browser
// shows as that character. The five byte values the code page leaves undefined travel as the control
// characters of the same value, so a template read and written again keeps its bytes.
QByteArray CodificaWindows1252(const QString& texto);
QString DecodificaWindows1252(const QByteArray& bytes);
// The lines, each ended by CR LF, encoded.
QByteArray LinhasWindows1252(const QStringList& linhas);
// The lines of a text (CR LF, LF or CR ends a line; a last line without an end counts).
QStringList SeparaLinhas(const QString& texto);
