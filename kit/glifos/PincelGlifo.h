#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QString>

// The key colour of every glyph: the pixels of this colour are the glyph's background and are left
// unpainted on a button (the button reads it from the bottom-left pixel).
constexpr QRgb CorChaveGlifo = 0xFF840084;

// A small aliased painter for drawing glyphs pixel-exact on a key-colour background: no anti-aliasing,
// so no pixel ever blends with the key colour and turns into a tinted fringe.
class TPincelGlifo {
public:
    explicit TPincelGlifo(QImage& imagem);

    QPainter& Painter() { return m_p; }

    // Outline (`borda`, 1 pixel, Qt::transparent for none) and fill (`fundo`, Qt::transparent for none)
    // of the rectangle whose last pixel column is x + w - 1.
    void Retangulo(int x, int y, int w, int h, QColor fundo, QColor borda = Qt::black);
    void Elipse(int x, int y, int w, int h, QColor fundo, QColor borda = Qt::black);
    void Poligono(const QPolygon& pontos, QColor fundo, QColor borda = Qt::black);
    void Linha(int x1, int y1, int x2, int y2, QColor cor, int largura = 1);
    void Ponto(int x, int y, QColor cor);
    void Preenche(int x, int y, int w, int h, QColor cor);
    // Text centred in the rectangle, in a face of the installed ones at the given pixel size.
    void Texto(int x, int y, int w, int h, const QString& texto, int pixels, QColor cor, bool negrito = true,
        bool italico = false, bool sublinhado = false, const QString& familia = QStringLiteral("DejaVu Sans"));

    // Shared little drawings.
    void Folha(int x, int y, int w, int h, QColor fundo = Qt::white); // a page with a folded corner
    void Lupa(int x, int y, int diametro, QColor lente = QColor(190, 225, 255));
    void Livro(int x, int y, int w, int h, QColor capa);
    void Balao(int x, int y, int w, int h, QColor fundo = Qt::white);
    void Mais(int cx, int cy, int raio, QColor cor, int largura = 2);
    void Menos(int cx, int cy, int raio, QColor cor, int largura = 2);
    void Xis(int cx, int cy, int raio, QColor cor, int largura = 2);
    void Pasta(int x, int y, int w, int h, QColor cor = QColor(240, 200, 80));
    // A triangle pointing right (or left) with its point at x.
    void TrianguloDireita(int x, int cy, int altura, QColor cor);
    void TrianguloEsquerda(int x, int cy, int altura, QColor cor);

private:
    QPainter m_p;
};

// The disabled look of a glyph state: every non-key pixel greyed and lightened.
void AcinzentaGlifo(QImage& imagem, const QRect& area);
