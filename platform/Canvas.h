#pragma once
#include "Bitmap.h"
#include "Cores.h"
#include "Geometria.h"
#include <QFont>
#include <QString>
#include <QVector>
#include <memory>

class QPaintDevice;
class QPainter;

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
// pmNot inverts the destination; pmXor and pmNotXor combine pen colour and destination bitwise.
enum TPenMode { pmCopy, pmNot, pmXor, pmNotXor };
enum TBrushStyle { bsSolid, bsClear };
enum TFillStyle { fsSurface, fsBorder };

enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = int;

struct TPen {
    TColor Color = clBlack;
    int Width = 1; // 0 draws like 1; wide pens have round caps and joins
    TPenStyle Style = psSolid;
    TPenMode Mode = pmCopy;
    bool operator==(const TPen&) const = default;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
    bool operator==(const TBrush&) const = default;
};

// A font as the files and the dialogs know it. Height < 0 is the character height in pixels, > 0 the
// cell height; Size is points at 96 pixels per inch.
struct TFont {
    static constexpr int PixelsPerInch = 96;
    QString Name = QStringLiteral("Arial");
    int Height = -11; // 8 points
    TColor Color = clWindowText;
    TFontStyles Style = 0;
    int Charset = 1; // DEFAULT_CHARSET; kept only to be written back to files
    int Pitch = 0;   // 0 default, 1 fixed, 2 variable; kept only to be written back

    int Size() const;
    void SetSize(int pontos);
    bool operator==(const TFont&) const = default;
};

// Qt font for drawing: the installed face (through the alias table), no anti-aliasing.
QFont ParaQFont(const TFont& fonte);

// Drawing surface with the old canvas's rules: aliased, right and bottom edges of rectangles and ellipses
// excluded, pen modes by raster operations, our own 4-connected flood fill. It draws on a bitmap (all
// operations) or on any other paint device such as a printer (no pixel access, no flood fill, no pen
// modes). Pen, brush and font are read at each call.
class TCanvas {
public:
    explicit TCanvas(TBitmap& bitmap);
    explicit TCanvas(QImage& imagem);
    explicit TCanvas(QPaintDevice& dispositivo);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;
    TPoint PenPos;

    int Width() const;
    int Height() const;

    void MoveTo(int x, int y);
    void LineTo(int x, int y); // the end point is not painted, as on the old canvas
    void Polyline(const QVector<TPoint>& pontos);
    // Filled with the brush (even-odd), outlined with the pen through the same points: the fill covers
    // the pixels whose own point lies inside, so it meets a thin outline with no gap and no overlap
    // beyond it. With the clear pen the brush covers what the outline and its fill would.
    void Polygon(const QVector<TPoint>& pontos);
    void PolyBezier(const QVector<TPoint>& pontos); // 1 + 3n points
    void Rectangle(const TRect& r);
    void Rectangle(int l, int t, int r, int b) { Rectangle(TRect(l, t, r, b)); }
    void Ellipse(const TRect& r);
    void Ellipse(int l, int t, int r, int b) { Ellipse(TRect(l, t, r, b)); }
    // Corner ellipse of largura x altura pixels.
    void RoundRect(const TRect& r, int largura, int altura);
    void FillRect(const TRect& r); // brush only, no outline
    void FrameRect(const TRect& r); // 1-pixel frame in the brush colour
    // Dotted frame drawn by xor: drawing it twice leaves the surface as it was.
    void DrawFocusRect(const TRect& r);
    // fsSurface: replaces the 4-connected area of colour `cor` around (x, y) by the brush colour;
    // fsBorder: fills the 4-connected area around (x, y) up to pixels of colour `cor`. Bitmaps only.
    void FloodFill(int x, int y, TColor cor, TFillStyle estilo);

    // Text with its cell's top-left corner at (x, y); the cell background is painted with the brush
    // unless the brush is clear.
    void TextOut(int x, int y, const QString& texto);
    // The same, clipped to r, whose background is painted first with the brush unless it is clear.
    void TextRect(const TRect& r, int x, int y, const QString& texto);
    // Measurements go through the installed text measurer (MedidorTexto.h).
    int TextWidth(const QString& texto) const;
    int TextHeight(const QString& texto) const;

    // Draws the bitmap unstretched; with its Transparent flag, pixels of its TransparentColor are
    // not painted.
    void Draw(int x, int y, const TBitmap& bitmap);
    // Stretches the bitmap over r (nearest pixel), honouring Transparent as Draw does.
    void StretchDraw(const TRect& r, const TBitmap& bitmap);
    // Copies the part `origem` of the bitmap over `destino`, stretched, with no transparency.
    void CopyRect(const TRect& destino, const TBitmap& bitmap, const TRect& origem);

    TColor Pixel(int x, int y) const; // -1 outside or without pixel access
    void SetPixel(int x, int y, TColor cor);

    // Clipping for the following drawing operations (not for pixels or flood fill); an empty rect clears.
    void DefineRecorte(const TRect& r);
    void LimpaRecorte();

    // The image behind the canvas, or null for other paint devices.
    QImage* Imagem() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Keeps and gives back the pen and brush of a canvas around drawing routines that change them.
struct TCanetaPincel {
    TPen Pen;
    TBrush Brush;
};
