#pragma once
#include <QByteArray>
#include <QString>

// Texts in files and in the settings file are Windows-1252 (our own 256-entry table). Characters
// that Windows-1252 cannot hold become '?'.
QString DeWin1252(const QByteArray& bytes);
QString DeWin1252(const char* bytes, int tamanho);
QByteArray ParaWin1252(const QString& texto);
// One character each way (0 to 255 <-> Unicode).
char16_t CaractereWin1252(uint8_t byte);
int ByteWin1252(char16_t c); // -1 when the character has no Windows-1252 byte
