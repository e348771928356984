/*
 * Paints the shapes that glyphs are composed of onto an image, through one painter that lives as
 * long as the object. Simple shapes call the painter, and compound ones are put together from the
 * simple ones. Each shape sets the pen, brush or font it needs, so an earlier call affects a later
 * one only by what it has painted. Greying works afterwards, on the pixels themselves.
 */
#include "PincelGlifo.h"
#include <QFont>

TPincelGlifo::TPincelGlifo(QImage& imagem)
    : m_p(&imagem)
{
    // Smoothed edges would mix shape and background into colours that differ from CorChaveGlifo,
    // and the exact comparison in AcinzentaGlifo would take them for part of the picture.
    m_p.setRenderHint(QPainter::Antialiasing, false);
    m_p.setRenderHint(QPainter::TextAntialiasing, false);
}

namespace {
QPen Caneta(QColor cor)
{
    if (cor == Qt::transparent)
        return QPen(Qt::NoPen);
    QPen p(cor);
    // Width 0 is a cosmetic pen, one pixel wide under any transformation.
    p.setWidth(0);
    return p;
}
QBrush Pincel(QColor cor)
{
    return cor == Qt::transparent ? QBrush(Qt::NoBrush) : QBrush(cor);
}
} // namespace

void TPincelGlifo::Retangulo(int x, int y, int w, int h, QColor fundo, QColor borda)
{
    if (fundo != Qt::transparent)
        m_p.fillRect(x, y, w, h, fundo);
    if (borda != Qt::transparent) {
        m_p.setPen(Caneta(borda));
        m_p.setBrush(Qt::NoBrush);
        // An outline reaches one pixel further than the size given, so 1 is taken off: x = 3 and w
        // = 18 put fill and border both on columns 3 to 20.
        m_p.drawRect(x, y, w - 1, h - 1);
    }
}

void TPincelGlifo::Elipse(int x, int y, int w, int h, QColor fundo, QColor borda)
{
    // Without a border the pen takes the fill colour, so the shape keeps the same extent as a
    // bordered one.
    m_p.setPen(Caneta(borda == Qt::transparent ? fundo : borda));
    m_p.setBrush(Pincel(fundo));
    m_p.drawEllipse(x, y, w - 1, h - 1);
}

void TPincelGlifo::Poligono(const QPolygon& pontos, QColor fundo, QColor borda)
{
    m_p.setPen(Caneta(borda == Qt::transparent ? fundo : borda));
    m_p.setBrush(Pincel(fundo));
    m_p.drawPolygon(pontos);
}

void TPincelGlifo::Linha(int x1, int y1, int x2, int y2, QColor cor, int largura)
{
    QPen p(cor);
    p.setWidth(largura <= 1 ? 0 : largura);
    // Square caps carry a thick line half its width beyond both end points.
    p.setCapStyle(Qt::SquareCap);
    p.setJoinStyle(Qt::MiterJoin);
    m_p.setPen(p);
    m_p.drawLine(x1, y1, x2, y2);
}

void TPincelGlifo::Ponto(int x, int y, QColor cor)
{
    m_p.fillRect(x, y, 1, 1, cor);
}

void TPincelGlifo::Preenche(int x, int y, int w, int h, QColor cor)
{
    m_p.fillRect(x, y, w, h, cor);
}

void TPincelGlifo::Texto(int x, int y, int w, int h, const QString& texto, int pixels, QColor cor, bool negrito,
    bool italico, bool sublinhado, const QString& familia)
{
    QFont fonte(familia);
    fonte.setPixelSize(pixels);
    fonte.setBold(negrito);
    fonte.setItalic(italico);
    fonte.setUnderline(sublinhado);
    fonte.setStyleStrategy(QFont::NoAntialias);
    m_p.setFont(fonte);
    m_p.setPen(cor);
    m_p.drawText(QRect(x, y, w, h), Qt::AlignCenter, texto);
}

void TPincelGlifo::Folha(int x, int y, int w, int h, QColor fundo)
{
    const int dobra = qMax(3, w / 4);
    Poligono(QPolygon({QPoint(x, y), QPoint(x + w - 1 - dobra, y), QPoint(x + w - 1, y + dobra), QPoint(x + w - 1, y + h - 1),
                 QPoint(x, y + h - 1)}),
        fundo, QColor(60, 60, 60));
    Poligono(QPolygon({QPoint(x + w - 1 - dobra, y), QPoint(x + w - 1 - dobra, y + dobra), QPoint(x + w - 1, y + dobra)}),
        QColor(200, 200, 200), QColor(60, 60, 60));
}

void TPincelGlifo::Lupa(int x, int y, int d, QColor lente)
{
    Elipse(x, y, d, d, lente, QColor(30, 30, 30));
    Ponto(x + d / 3, y + d / 3, Qt::white);
    // The handle starts d / 6 inside the corner of the lens box, near the rim: d = 11 gives x +
    // 10, and it runs 5 pixels on from there.
    const int c = x + d - d / 6, l = y + d - d / 6;
    Linha(c, l, c + d / 2, l + d / 2, QColor(110, 70, 30), qMax(2, d / 4));
}

void TPincelGlifo::Livro(int x, int y, int w, int h, QColor capa)
{
    Retangulo(x + 2, y + 1, w - 2, h - 1, QColor(250, 250, 240), QColor(60, 60, 60)); // pages
    // The cover hides the pages except for two columns at the right and one row at the bottom.
    Retangulo(x, y, w - 2, h - 1, capa, capa.darker(170));
    Linha(x + 2, y + 1, x + 2, y + h - 3, capa.lighter(140));
}

void TPincelGlifo::Balao(int x, int y, int w, int h, QColor fundo)
{
    const int corpo = h * 3 / 4;
    // Drawn before the body, whose outline then covers the top of the tail.
    Poligono(QPolygon({QPoint(x + w / 4, y + corpo - 3), QPoint(x + w / 6, y + h - 1), QPoint(x + w / 2, y + corpo - 2)}),
        fundo, Qt::black);
    Elipse(x, y, w, corpo, fundo, Qt::black);
    // The tail joins the body without a line between them.
    Linha(x + w / 4 + 1, y + corpo - 2, x + w / 2 - 2, y + corpo - 2, fundo);
}

void TPincelGlifo::Mais(int cx, int cy, int r, QColor cor, int largura)
{
    // The arms are 2 * r + 1 long, so r = 4 with largura 3 gives bars of 9 x 3 around the centre.
    Preenche(cx - r, cy - largura / 2, 2 * r + 1, largura, cor);
    Preenche(cx - largura / 2, cy - r, largura, 2 * r + 1, cor);
}

void TPincelGlifo::Menos(int cx, int cy, int r, QColor cor, int largura)
{
    Preenche(cx - r, cy - largura / 2, 2 * r + 1, largura, cor);
}

void TPincelGlifo::Xis(int cx, int cy, int r, QColor cor, int largura)
{
    for (int i = -r; i <= r; ++i)
        for (int k = 0; k < largura; ++k) {
            Ponto(cx + i + k - largura / 2, cy + i, cor);
            Ponto(cx - i + k - largura / 2, cy + i, cor);
        }
}

void TPincelGlifo::Pasta(int x, int y, int w, int h, QColor cor)
{
    Retangulo(x, y, w / 2, 3, cor.darker(115), QColor(120, 90, 20));
    Retangulo(x, y + 2, w, h - 2, cor, QColor(120, 90, 20));
    Linha(x + 1, y + 3, x + w - 2, y + 3, cor.lighter(125));
}

void TPincelGlifo::TrianguloDireita(int x, int cy, int a, QColor cor)
{
    // The tip is at x and the depth is half of a: x = 11 with a = 10 covers columns 6 to 11.
    Poligono(QPolygon({QPoint(x - a / 2, cy - a / 2), QPoint(x, cy), QPoint(x - a / 2, cy + a / 2)}), cor, cor);
}

void TPincelGlifo::TrianguloEsquerda(int x, int cy, int a, QColor cor)
{
    Poligono(QPolygon({QPoint(x + a / 2, cy - a / 2), QPoint(x, cy), QPoint(x + a / 2, cy + a / 2)}), cor, cor);
}

void AcinzentaGlifo(QImage& imagem, const QRect& area)
{
    // Clipped to the image, so that scanLine and the column index stay in range.
    const QRect r = area & imagem.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* linha = reinterpret_cast<QRgb*>(imagem.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            // The top byte is set to opaque, so the comparison depends on the colour alone.
            const QRgb c = linha[x] | 0xFF000000u;
            if (c == CorChaveGlifo)
                continue;
            // Black becomes 128; from a grey of 144 upwards the result is held at 200.
            const int cinza = 128 + qGray(c) / 2; // between mid grey and light grey, as a disabled glyph
            linha[x] = qRgb(qMin(cinza, 200), qMin(cinza, 200), qMin(cinza, 200));
        }
    }
}
