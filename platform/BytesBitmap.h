#pragma once
#include "platform/Bitmap.h"
#include <QByteArray>

// The bytes TBitmap::SaveToFile writes (a 24-bit bottom-up .bmp file), for a caller that encodes on one
// thread and writes on another.
QByteArray BytesArquivoBitmap(const TBitmap& bitmap);
