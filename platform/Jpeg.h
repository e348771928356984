#pragma once
#include "platform/ExcecoesPlataforma.h"
#include <QByteArray>
#include <QImage>
#include <QString>

// JPEG files through libjpeg-turbo. Reading gives the full-size picture in Format_RGB32 at the library's
// best quality; writing is baseline colour JPEG at quality 90. A library error, a truncated file or
// damaged picture data raise EJPEG with the library's message code; a missing or unwritable file raises
// EInOutError.
QImage LeJpeg(const QString& arquivo);
QImage DecodificaJpeg(const QByteArray& dados);
void GravaJpeg(const QString& arquivo, const QImage& imagem);
QByteArray CodificaJpeg(const QImage& imagem);
