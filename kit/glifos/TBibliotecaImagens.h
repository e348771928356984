#pragma once
#include "platform/Bitmap.h"
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <memory>

// The single source of the button glyphs and the logo. Every picture is drawn by our own code the first
// time it is asked for; every request gives a new bitmap that belongs to the caller. A glyph's
// background is the key colour (its bottom-left pixel), which a button leaves unpainted.
class TBibliotecaImagens {
public:
    TBibliotecaImagens() = default;
    TBibliotecaImagens(const TBibliotecaImagens&) = delete;
    TBibliotecaImagens& operator=(const TBibliotecaImagens&) = delete;

    // The names of every picture, and a copy of one by its name (null for an unknown name).
    static QStringList NomesImagens();
    std::unique_ptr<TBitmap> Imagem(const QString& nome) const;

    std::unique_ptr<TBitmap> ImagemAbrirHQ() const { return Imagem(QStringLiteral("ImAbrirHQ")); }
    std::unique_ptr<TBitmap> ImagemAdicionarNovasImagens() const { return Imagem(QStringLiteral("imAdicionarNovasImagens")); }
    std::unique_ptr<TBitmap> ImagemAlinharAbaixo() const { return Imagem(QStringLiteral("ImAlinharAbaixo")); }
    std::unique_ptr<TBitmap> ImagemAlinharAcima() const { return Imagem(QStringLiteral("ImAlinharAcima")); }
    std::unique_ptr<TBitmap> ImagemAlinharDireita() const { return Imagem(QStringLiteral("ImAlinharDireita")); }
    std::unique_ptr<TBitmap> ImagemAlinharEsquerda() const { return Imagem(QStringLiteral("ImAlinharEsquerda")); }
    std::unique_ptr<TBitmap> ImagemLixo() const { return Imagem(QStringLiteral("ImLixo")); }
    std::unique_ptr<TBitmap> ImagemLixo2() const { return Imagem(QStringLiteral("ImLixo")); }
    std::unique_ptr<TBitmap> ImagemBalao() const { return Imagem(QStringLiteral("ImBalao")); }
    std::unique_ptr<TBitmap> ImagemCancela() const { return Imagem(QStringLiteral("ImCancela")); }
    std::unique_ptr<TBitmap> ImagemBotaoImagem() const { return Imagem(QStringLiteral("btImagem")); }
    std::unique_ptr<TBitmap> ImagemLimpar() const { return Imagem(QStringLiteral("ImLimpar")); }
    std::unique_ptr<TBitmap> ImagemOk() const { return Imagem(QStringLiteral("ImOk")); }
    std::unique_ptr<TBitmap> ImagemBotaoPagina() const { return Imagem(QStringLiteral("ImbtPagina")); }
    std::unique_ptr<TBitmap> ImagemCalculadora() const { return Imagem(QStringLiteral("ImCalculadora")); }
    std::unique_ptr<TBitmap> ImagemCentralizar() const { return Imagem(QStringLiteral("ImCentralizar")); }
    std::unique_ptr<TBitmap> ImagemAlinharCentroVertical() const { return Imagem(QStringLiteral("ImAlinharCentroVertical")); }
    std::unique_ptr<TBitmap> ImagemNovaPasta() const { return Imagem(QStringLiteral("ImNovaPasta")); }
    std::unique_ptr<TBitmap> ImagemImagemFerramenta() const { return Imagem(QStringLiteral("ImImagemFerramenta")); }
    std::unique_ptr<TBitmap> ImagemLeiaute() const { return Imagem(QStringLiteral("ImLeiaute")); }
    std::unique_ptr<TBitmap> ImagemSeta() const { return Imagem(QStringLiteral("ImSeta")); }
    std::unique_ptr<TBitmap> ImagemTextoFerramenta() const { return Imagem(QStringLiteral("ImTextoFerramenta")); }
    std::unique_ptr<TBitmap> ImagemImpressora() const { return Imagem(QStringLiteral("ImImpressora")); }
    std::unique_ptr<TBitmap> ImagemIrParaPagina() const { return Imagem(QStringLiteral("ImIrParaPagina")); }
    std::unique_ptr<TBitmap> ImagemItalico() const { return Imagem(QStringLiteral("ImItalico")); }
    std::unique_ptr<TBitmap> ImagemLogoAplicativo() const { return Imagem(QStringLiteral("ImLogoAplicativo")); }
    std::unique_ptr<TBitmap> ImagemMiniLupa() const { return Imagem(QStringLiteral("ImMiniLupa")); }
    std::unique_ptr<TBitmap> ImagemMaisZoom() const { return Imagem(QStringLiteral("ImMaisZoom")); }
    std::unique_ptr<TBitmap> ImagemMenosZoom() const { return Imagem(QStringLiteral("ImMenosZoom")); }
    std::unique_ptr<TBitmap> ImagemNegrito() const { return Imagem(QStringLiteral("ImNegrito")); }
    std::unique_ptr<TBitmap> ImagemNovaHQ() const { return Imagem(QStringLiteral("ImNovaHQ")); }
    std::unique_ptr<TBitmap> ImagemNovaPagina() const { return Imagem(QStringLiteral("ImNovaPagina")); }
    std::unique_ptr<TBitmap> ImagemPaginaAnterior() const { return Imagem(QStringLiteral("ImPaginaAnterior")); }
    std::unique_ptr<TBitmap> ImagemPaisagem() const { return Imagem(QStringLiteral("ImPaisagem")); }
    std::unique_ptr<TBitmap> ImagemPrimeiraPagina() const { return Imagem(QStringLiteral("ImPrimeiraPagina")); }
    std::unique_ptr<TBitmap> ImagemPropriedadesHQ() const { return Imagem(QStringLiteral("ImPropriedadesHQ")); }
    std::unique_ptr<TBitmap> ImagemPropriedadesPagina() const { return Imagem(QStringLiteral("ImPropriedadesPagina")); }
    std::unique_ptr<TBitmap> ImagemProximaPagina() const { return Imagem(QStringLiteral("ImProximaPagina")); }
    std::unique_ptr<TBitmap> ImagemRemover() const { return Imagem(QStringLiteral("ImRemover")); }
    std::unique_ptr<TBitmap> ImagemRetrato() const { return Imagem(QStringLiteral("ImRetrato")); }
    std::unique_ptr<TBitmap> ImagemFecha2() const { return Imagem(QStringLiteral("ImFecha2")); }
    std::unique_ptr<TBitmap> ImagemSalvar() const { return Imagem(QStringLiteral("ImSalvar")); }
    std::unique_ptr<TBitmap> ImagemSublinhado() const { return Imagem(QStringLiteral("ImSublinhado")); }
    std::unique_ptr<TBitmap> ImagemUltimaPagina() const { return Imagem(QStringLiteral("ImUltimaPagina")); }
    std::unique_ptr<TBitmap> ImagemVisualizarHQ() const { return Imagem(QStringLiteral("ImVisualizarHQ")); }

    // Drawn on demand. A 24 x 24 swatch: the square (5,5)-(19,19) in the colour on a key colour that
    // differs from it and from black.
    std::unique_ptr<TBitmap> ImagemCor(TColor cor) const;
    // 24 x 24, white, one black horizontal line of that pen width through row 12.
    std::unique_ptr<TBitmap> ImagemEspessura(int largura) const;
    // The font-colour glyph with four rows (height - 8 to height - 5) in the colour.
    std::unique_ptr<TBitmap> ImagemCorFonte(TColor cor) const;

private:
    const QImage& Original(const QString& nome) const;
    mutable QHash<QString, QImage> m_imagens;
};

// The one library of the run.
TBibliotecaImagens& BibliotecaImagens();

// A glyph as a button shows it: the key colour (the bottom-left pixel) made transparent. A picture
// holding `estados` states side by side gives its first state; IconeGlifo adds the second as the
// disabled look. `estados` 0 guesses from the shape (twice or three times as wide as high).
QPixmap PixmapGlifo(const TBitmap& glifo, int estados = 0);
QIcon IconeGlifo(const TBitmap& glifo, int estados = 0);
// The same for a glyph taken from the library by an accessor (the bitmap is freed here).
QIcon IconeGlifo(std::unique_ptr<TBitmap> glifo);
