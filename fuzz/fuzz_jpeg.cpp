// Decodes arbitrary bytes as a JPEG file. Decoding either gives a picture of a size a bitmap can hold or
// raises EJPEG; a decoded picture must encode again.
#include "platform/Bitmap.h"
#include "platform/ExcecoesPlataforma.h"
#include "platform/Jpeg.h"
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(dados), qsizetype(tamanho));
    QImage imagem;
    try {
        imagem = DecodificaJpeg(bytes);
    } catch (const EJPEG&) {
        return 0;
    }
    if (imagem.isNull() || imagem.format() != QImage::Format_RGB32
        || !TamanhoBitmapValido(imagem.width(), imagem.height()))
        std::abort();
    // Re-encoding small pictures keeps each run fast.
    if (qint64(imagem.width()) * imagem.height() <= 1 << 20) {
        if (DecodificaJpeg(CodificaJpeg(imagem)).size() != imagem.size())
            std::abort();
    }
    return 0;
}
