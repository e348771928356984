#pragma once
#include "platform/Bitmap.h"
#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>

// Picture files: telling a file's kind by its name, loading bitmap and JPEG files into 24-bit bitmaps,
// saving bitmaps as either.

// The kind of a picture file; its value is also the image format index of the exports (0 bitmap, 1 JPEG).
enum TExtensao : int { exBitmap = 0, exJPEG = 1, exInvalida = 2 };

// By the name's extension (".bmp", ".jpg", ".jpeg", letter case ignored); the file is not opened.
TExtensao TipoImagem(const QString& arquivo);
bool ExtensaoImagemValida(const QString& arquivo);
// "Bitmap", "JPEG" or "Desconhecida".
QString NomeTipoImagem(const QString& arquivo);
// ".bmp" for 0, ".jpg" for 1, empty otherwise.
QString ExtensaoFormato(int formato);

// A new 24-bit bitmap with the picture; null for a name of no known kind (the file is not touched).
// A file not found as written is looked up again ignoring letter case. A missing or damaged file raises
// the platform error (EInOutError, Exception, EJPEG).
std::unique_ptr<TBitmap> CarregaImagem(const QString& arquivo);
// Writes the bitmap as format 0 (bitmap) or 1 (JPEG, quality 90), the format's extension forced onto
// the name. The file is whole on disk or the result is false (nothing is raised); a symbolic link under
// the name is replaced by the file, never written through.
bool SalvaImagem(const QString& arquivo, const TBitmap& bitmap, int formato);
// SalvaImagem in two steps, so that the encoding may run on another thread than the writing: the bytes
// of format 0 or 1 (empty for any other format; raises on failure), then those bytes written under the
// name with the format's extension forced, as SalvaImagem writes them (false on any failure, with the
// reason in `motivo`; nothing written for other formats).
QByteArray CodificaImagem(const TBitmap& bitmap, int formato);
bool GravaImagemCodificada(const QString& arquivo, const QByteArray& bytes, int formato, QString* motivo = nullptr);
// A decoded JPEG picture made into a new 24-bit bitmap, and a bitmap made into a picture to encode.
std::unique_ptr<TBitmap> BitmapDeJPEG(const QImage& jpeg);
QImage JPEGDeBitmap(const TBitmap& bitmap);
