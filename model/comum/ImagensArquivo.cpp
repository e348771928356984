/*
 * Moves pictures between disk files and TBitmap, as bitmap or JPEG. Loading chooses the decoder
 * from the name alone, never from the contents. Saving is an encoding step followed by a writing
 * step that share nothing but the bytes, and the format index chooses both the encoder and the
 * extension. Loading lets its errors reach the caller, while SalvaImagem turns them into false.
 */
#include "model/comum/ImagensArquivo.h"
#include "platform/ArquivosSeguros.h"
#include "model/comum/Bitmaps.h"
#include "model/comum/Caminhos.h"
#include "model/comum/Textos.h"
#include "platform/Arquivos.h"
#include "platform/Jpeg.h"
#include "platform/BytesBitmap.h"
#include "platform/Ascii.h"

TExtensao TipoImagem(const QString& arquivo)
{
    // The extension is compared with its dot and in capitals, so "capa.Jpeg" gives exJPEG and a
    // name without an extension falls through to exInvalida.
    const QString extensao = MaiusculasAscii(ExtraiExtensao(arquivo));
    if (extensao == QLatin1String(".BMP"))
        return exBitmap;
    if (extensao == QLatin1String(".JPG") || extensao == QLatin1String(".JPEG"))
        return exJPEG;
    return exInvalida;
}

bool ExtensaoImagemValida(const QString& arquivo)
{
    return TipoImagem(arquivo) != exInvalida;
}

QString NomeTipoImagem(const QString& arquivo)
{
    switch (TipoImagem(arquivo)) {
    case exBitmap:
        return Textos::FormatoBitmap;
    case exJPEG:
        return Textos::FormatoJPEG;
    default:
        return Textos::FormatoDesconhecido;
    }
}

QString ExtensaoFormato(int formato)
{
    switch (formato) {
    case exBitmap:
        return QStringLiteral(".bmp");
    case exJPEG:
        return QStringLiteral(".jpg");
    default:
        return QString();
    }
}

std::unique_ptr<TBitmap> CarregaImagem(const QString& arquivo)
{
    const TExtensao tipo = TipoImagem(arquivo);
    if (tipo == exInvalida)
        return nullptr;
    // Books made on Windows may name their pictures in another letter case than the files on disk.
    QString caminho = arquivo;
    if (!FileExists(caminho)) {
        const QString achado = LocalizaCaminho(arquivo);
        // When the lookup finds nothing the path stays as given, and the load below raises the
        // error for the missing file.
        if (!achado.isEmpty())
            caminho = achado;
    }
    if (tipo == exBitmap) {
        auto bitmap = CriaBitmap();
        bitmap->LoadFromFile(caminho);
        return bitmap;
    }
    return BitmapDeJPEG(LeJpeg(caminho));
}

bool SalvaImagem(const QString& arquivo, const TBitmap& bitmap, int formato)
{
    try {
        // An unknown format encodes to no bytes and the writing step then answers true without
        // touching the disk, so such a call counts as a success.
        return GravaImagemCodificada(arquivo, CodificaImagem(bitmap, formato), formato);
    } catch (...) {
        // The export dialogs list the pictures that failed; nothing is shown here.
        return false;
    }
}

QByteArray CodificaImagem(const TBitmap& bitmap, int formato)
{
    if (formato == exBitmap)
        return BytesArquivoBitmap(bitmap);
    if (formato == exJPEG)
        return CodificaJpeg(JPEGDeBitmap(bitmap));
    return QByteArray();
}

bool GravaImagemCodificada(const QString& arquivo, const QByteArray& bytes, int formato, QString* motivo)
{
    if (formato != exBitmap && formato != exJPEG)
        return true; // as SalvaImagem: no format, nothing to write
    const TResultadoArquivo r = GravaArquivo(ForcaExtensao(arquivo, ExtensaoFormato(formato)), bytes);
    // The reason is overwritten after a successful write too, so no text of an earlier call
    // survives it; the early return for other formats leaves it untouched.
    if (motivo)
        *motivo = r.Motivo;
    return r.Sucesso;
}

std::unique_ptr<TBitmap> BitmapDeJPEG(const QImage& jpeg)
{
    auto bitmap = CriaBitmap();
    bitmap->DefineImagem(jpeg);
    return bitmap;
}

QImage JPEGDeBitmap(const TBitmap& bitmap)
{
    return bitmap.Imagem();
}
