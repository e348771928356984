/*
 * Draws the button pictures on first request, keeps them by name, and gives callers separate
 * bitmaps that carry the key colour as their transparent colour. The second half turns a bitmap
 * into a Qt pixmap or icon: the number of side-by-side states is settled first, then a state is
 * cut out and its key pixels are cleared. The cache is filled from const methods without a lock,
 * so requests must come from one thread.
 */
#include "TBibliotecaImagens.h"
#include "DesenhoGlifos.h"
#include "PincelGlifo.h"
#include "model/comum/Unidades.h"
#include "model/comum/CoresChave.h"
#include "platform/Canvas.h"

QStringList TBibliotecaImagens::NomesImagens()
{
    QStringList nomes;
    for (const TDefinicaoGlifo& d : DefinicoesGlifos())
        nomes << QString::fromLatin1(d.nome);
    return nomes;
}

// Looks in the cache first and draws only on a miss. The reference points into the hash, which a
// later insertion may rearrange, so use it before asking for another name, as Imagem does by
// copying at once.
const QImage& TBibliotecaImagens::Original(const QString& nome) const
{
    auto it = m_imagens.constFind(nome);
    if (it != m_imagens.constEnd())
        return *it;
    // An unknown name needs something that outlives the call to refer to; it is not cached.
    static const QImage nula;
    for (const TDefinicaoGlifo& d : DefinicoesGlifos())
        if (nome == QLatin1String(d.nome))
            return *m_imagens.insert(nome, DesenhaGlifo(d));
    return nula;
}

std::unique_ptr<TBitmap> TBibliotecaImagens::Imagem(const QString& nome) const
{
    const QImage& original = Original(nome);
    if (original.isNull())
        return nullptr;
    auto bitmap = std::make_unique<TBitmap>();
    // A deep copy, so painting on the caller's bitmap cannot change the cached picture.
    bitmap->DefineImagem(original.copy());
    bitmap->Transparent = true;
    bitmap->TransparentColor = DeQRgb(CorChaveGlifo);
    return bitmap;
}

std::unique_ptr<TBitmap> TBibliotecaImagens::ImagemCor(TColor cor) const
{
    // The background becomes the transparent colour below, so a square of the same colour would
    // vanish with it.
    const TColor fundo = EscolheCorTransparente({cor, clBlack}, {});
    auto bitmap = std::make_unique<TBitmap>(24, 24);
    TCanvas& c = bitmap->Canvas();
    c.Brush.Color = fundo;
    c.Brush.Style = bsSolid;
    c.FillRect(TRect(0, 0, 24, 24));
    c.Brush.Color = cor;
    c.FillRect(TRect(5, 5, 19, 19));
    bitmap->Transparent = true;
    bitmap->TransparentColor = fundo;
    return bitmap;
}

std::unique_ptr<TBitmap> TBibliotecaImagens::ImagemEspessura(int largura) const
{
    auto bitmap = std::make_unique<TBitmap>(24, 24);
    TCanvas& c = bitmap->Canvas();
    c.Brush.Color = clWhite;
    c.Brush.Style = bsSolid;
    c.FillRect(TRect(0, 0, 24, 24));
    c.Pen.Color = clBlack;
    c.Pen.Width = largura;
    c.MoveTo(0, 12);
    c.LineTo(24, 12);
    return bitmap;
}

std::unique_ptr<TBitmap> TBibliotecaImagens::ImagemCorFonte(TColor cor) const
{
    auto bitmap = Imagem(QStringLiteral("ImCorFonte"));
    TCanvas& c = bitmap->Canvas();
    const TPen guardada = c.Pen;
    c.Pen.Color = cor;
    c.Pen.Width = 1;
    c.Pen.Style = psSolid;
    // In a glyph 24 pixels high the strokes fall on rows 19, 18, 17 and 16.
    for (int d = 5; d <= 8; ++d) {
        c.MoveTo(3, bitmap->Height() - d);
        c.LineTo(bitmap->Width() - 5, bitmap->Height() - d);
    }
    c.Pen = guardada;
    return bitmap;
}

TBibliotecaImagens& BibliotecaImagens()
{
    static TBibliotecaImagens biblioteca;
    return biblioteca;
}

namespace {

// A positive count is taken as given. Otherwise 72 x 24 gives 3, 48 x 24 gives 2 and other shapes
// give 1; the height test keeps 0 x 0 from matching.
int EstadosDe(const TBitmap& glifo, int estados)
{
    if (estados > 0)
        return estados;
    const int w = glifo.Width(), h = glifo.Height();
    if (h > 0 && w == 3 * h)
        return 3;
    if (h > 0 && w == 2 * h)
        return 2;
    return 1;
}

// Cuts strip `indice` out of the picture: at 72 pixels and 3 states, state 1 starts at column 24.
// The 32-bit format is needed because the loop reads each row as QRgb values.
QPixmap Estado(const TBitmap& glifo, int estados, int indice)
{
    const int w = glifo.Width() / estados;
    QImage parte = glifo.Imagem().copy(indice * w, 0, w, glifo.Height()).convertToFormat(QImage::Format_ARGB32);
    // Each strip supplies its own key. Alpha is forced to opaque here and in the comparison, so
    // only red, green and blue decide.
    const QRgb chave = parte.pixel(0, parte.height() - 1) | 0xFF000000u;
    for (int y = 0; y < parte.height(); ++y) {
        auto* linha = reinterpret_cast<QRgb*>(parte.scanLine(y));
        for (int x = 0; x < parte.width(); ++x)
            if ((linha[x] | 0xFF000000u) == chave)
                linha[x] = 0;
    }
    return QPixmap::fromImage(parte);
}

} // namespace

QPixmap PixmapGlifo(const TBitmap& glifo, int estados)
{
    // Estado reads a corner pixel, so an empty bitmap must stop here.
    if (glifo.Empty())
        return QPixmap();
    return Estado(glifo, EstadosDe(glifo, estados), 0);
}

QIcon IconeGlifo(const TBitmap& glifo, int estados)
{
    if (glifo.Empty())
        return QIcon();
    const int n = EstadosDe(glifo, estados);
    QIcon icone(Estado(glifo, n, 0));
    if (n >= 2)
        icone.addPixmap(Estado(glifo, n, 1), QIcon::Disabled);
    return icone;
}

// A null pointer, which Imagem returns for an unknown name, becomes an empty icon.
QIcon IconeGlifo(std::unique_ptr<TBitmap> glifo)
{
    return glifo ? IconeGlifo(*glifo) : QIcon();
}
