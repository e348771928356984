#pragma once
#include "Canvas.h"
#include <QImage>
#include <vector>

// Pen drawing straight on an image's pixels. Qt draws the pens on other devices.

// Rows of an image for writing. QImage::scanLine takes the image apart from the copies that share its
// pixels (implicit sharing) at every call: a check per pixel, and a copy of the whole picture when it is
// shared. This asks for the pixels once, at the first row written, so a shape drawn on a fresh copy
// copies the picture at most once and a shape that paints nothing copies nothing.
class TLinhasImagem {
public:
    explicit TLinhasImagem(QImage& imagem)
        : m_imagem(imagem)
    {
    }
    QRgb* Linha(int y)
    {
        if (!m_base) {
            m_base = m_imagem.bits();
            m_passo = m_imagem.bytesPerLine();
        }
        return reinterpret_cast<QRgb*>(m_base + qsizetype(y) * m_passo);
    }

private:
    QImage& m_imagem;
    uchar* m_base = nullptr;
    qsizetype m_passo = 0;
};

// The old dash patterns, in pixels: lengths painted and skipped in turn (empty for solid and clear).
std::vector<int> PadraoTraco(TPenStyle estilo);

// Thin-pen drawing straight on an image's pixels, with the old canvas's rules that Qt's stroker does not
// keep: a line leaves out its end point whatever its direction, the dash pattern advances one step a
// pixel, dash gaps take the brush colour when the brush is solid, and with a pen mode other than copy
// each pixel of one shape is combined once, even where the shape passes over it twice (so corners of a
// not-xor rubber band are not erased by their own two sides). Only pixels inside `limite` change.
class TTracoFino {
public:
    TTracoFino(QImage& imagem, const TRect& limite, const TPen& pen, const TBrush& brush);
    // The pixels from `de` to `ate`, `ate` left out.
    void Linha(TPoint de, TPoint ate);
    // The next pixel along the path.
    void Ponto(int x, int y);
    // Paints the pixels held back for the pen mode; call once, after the whole shape.
    void Termina();

    // A pixel combined with a colour by the pen mode.
    static QRgb Combina(QRgb destino, QRgb cor, TPenMode modo);

private:
    void Pinta(int x, int y, QRgb cor);

    struct Pendente {
        int y, x;
        QRgb cor;
    };
    TLinhasImagem m_linhas;
    TRect m_limite;
    TPenMode m_modo;
    QRgb m_cor;
    QRgb m_fundo;
    bool m_opaco;
    std::vector<bool> m_padrao; // one entry a pixel of the dash pattern: true paints the pen colour
    qint64 m_fase = 0;
    std::vector<Pendente> m_pendentes;
};

// Wide-pen drawing straight on an image's pixels: each segment paints the pixels within half the pen
// width of it, so ends and joins are round and the line is centred on its points (an even width has its
// spare pixel above and to the left). Wide pens are always solid. With a pen mode other than copy each
// pixel of one shape is combined once.
class TTracoLargo {
public:
    TTracoLargo(QImage& imagem, const TRect& limite, const TPen& pen);
    void Linha(QPointF de, QPointF ate);
    void Termina();

private:
    void Pinta(int x, int y);

    TLinhasImagem m_linhas;
    TRect m_limite;
    TPenMode m_modo;
    QRgb m_cor;
    double m_raio;
    double m_deslocamento; // from a pixel's index to the point tested for it
    std::vector<qint64> m_pendentes;
};

// Fills the pixels whose own point (x, y) lies inside the polygon (even-odd rule) or on its edge, with
// `cor` combined by the pen mode; only pixels inside `limite` change. Pixels are sampled at the very
// points the pens draw through, so a pen stroked over the same polygon covers the fill's edge exactly:
// no fill pixel beyond a thin outline, no gap between them.
void PreenchePoligono(QImage& imagem, const TRect& limite, const QPolygonF& pontos, QRgb cor, TPenMode modo);

// The pixels of the ellipse inscribed in r (Left..Right-1 by Top..Bottom-1), by an integer algorithm
// (Zingl's rectangle-bounded ellipse), so the shape is symmetric and touches all four sides of r.
struct TElipsePixels {
    std::vector<TPoint> contorno; // in path order, each pixel once
    int topo = 0;
    // For each row from `topo`: the first and last outline pixels, and the interior between the two sides
    // of the outline (empty when interiorEsquerda > interiorDireita).
    std::vector<int> esquerda, direita, interiorEsquerda, interiorDireita;
};
// False when r is too large for the integer algorithm (a side over 65536 pixels).
bool CalculaElipse(const TRect& r, TElipsePixels& saida);
