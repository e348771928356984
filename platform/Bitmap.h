#pragma once
#include "Cores.h"
#include "platform/ExcecoesPlataforma.h"
#include "Geometria.h"
#include <QImage>
#include <memory>

class TCanvas;

// Largest bitmap the program agrees to make: sizes read from files are checked against it before any
// allocation.
constexpr int LadoMaximoBitmap = 32767;
constexpr qint64 PixelsMaximosBitmap = 120'000'000;
bool TamanhoBitmapValido(qint64 largura, qint64 altura);
// A Format_RGB32 picture with pixels not yet written, from the reserve of large buffers described below;
// null when memory runs out. For code that fills every pixel itself (decoders).
QImage NovaImagemRGB32(int largura, int altura);
// Gives the reserve's buffers back to the system (after an export, or when memory runs short).
void EsvaziaReservaPixels();

// A 24-bit picture. In memory it is a QImage in Format_RGB32 (the padding byte means nothing); files are
// written with 24 bits a pixel. Pixels added by growing the bitmap are black; pixels in the overlap keep
// their colour. A bitmap carries the flag and the key colour for drawing it with one colour left
// unpainted.
//
// Copies share their pixels until one of them is written (through ScanLine, SetPixel, Imagem or the
// canvas). Large pixel buffers come from a small reserve of buffers that freed bitmaps gave back: a page at
// print resolution is tens of megabytes, and memory fresh from the system costs a page fault every few
// kilobytes on first touch, more than the drawing itself.
class TBitmap {
public:
    TBitmap();
    TBitmap(int largura, int altura);
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return m_imagem.isNull() ? m_larguraVazia : m_imagem.width(); }
    int Height() const { return m_imagem.isNull() ? m_alturaVazia : m_imagem.height(); }
    bool Empty() const { return m_imagem.isNull() || Width() == 0 || Height() == 0; }
    void SetSize(int largura, int altura); // raises Exception when not TamanhoBitmapValido
    void SetWidth(int largura) { SetSize(largura, Height()); }
    void SetHeight(int altura) { SetSize(Width(), altura); }
    // Size and pixels anew: largura x altura, every pixel of the colour (none kept, none written twice).
    // Raises Exception when not TamanhoBitmapValido.
    void Recria(int largura, int altura, TColor cor);
    // Size anew with pixels of no particular colour, for a caller about to write every one of them.
    void RecriaSemPreencher(int largura, int altura);

    // Size, pixels, transparency flag and key colour of the other bitmap.
    void Assign(const TBitmap& outro);
    std::unique_ptr<TBitmap> Copia() const;

    TCanvas& Canvas();

    bool Transparent = false;
    TColor TransparentColor = clWhite;

    // Row y as 0xFFRRGGBB words; y must be inside the bitmap.
    QRgb* ScanLine(int y);
    const QRgb* ScanLine(int y) const;
    // Single pixels; a read outside the bitmap gives -1, a write outside does nothing.
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor cor);

    QImage& Imagem() { return m_imagem; }
    const QImage& Imagem() const { return m_imagem; }
    // Gives the bitmap pixels of its own (from the reserve) when it shares them with a copy. ScanLine and
    // SetPixel do it; code about to write through Imagem() calls it first, or Qt makes the copy itself in
    // memory fresh from the system.
    void Desacopla();
    // Takes the picture over, converted to Format_RGB32.
    void DefineImagem(const QImage& imagem);

    // 24-bit .bmp files. LoadFromFile raises EInOutError (missing file) or Exception (damaged file).
    void LoadFromFile(const QString& arquivo);
    void SaveToFile(const QString& arquivo) const; // raises EInOutError on failure

private:
    QImage m_imagem;
    // A bitmap with one side 0 has no image; these keep its other side (set one side, then the other).
    int m_larguraVazia = 0;
    int m_alturaVazia = 0;
    std::unique_ptr<TCanvas> m_canvas;
};
