/*
 * Turns pen strokes, polygons and ellipses into pixels. Both stroke classes write at once in copy
 * mode; in the other modes they collect clipped pixels, and Termina combines each with the image a
 * single time, so a path that crosses itself does not undo its own inversion. Termina must
 * therefore follow the last segment of a path. The thin stroke carries its dash phase from one
 * segment to the next, while the wide one tests distances to the segment. The polygon fill writes
 * row spans directly, and the ellipse routine touches no image: it returns row limits and an
 * ordered outline.
 */
#include "Tracado.h"
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

// Lengths in pixels, alternately drawn and blank, starting with drawn. Other styles give an empty
// list, which the thin stroke draws as solid.
std::vector<int> PadraoTraco(TPenStyle estilo)
{
    switch (estilo) {
    case psDash:
        return {18, 6};
    case psDot:
        return {3, 3};
    case psDashDot:
        return {9, 6, 3, 6};
    case psDashDotDot:
        return {9, 3, 3, 3, 3, 3};
    default:
        return {};
    }
}

TTracoFino::TTracoFino(QImage& imagem, const TRect& limite, const TPen& pen, const TBrush& brush)
    : m_linhas(imagem)
    , m_limite(limite)
    , m_modo(pen.Mode)
    , m_cor(ParaQRgb(pen.Color))
    , m_fundo(ParaQRgb(brush.Color))
    , m_opaco(brush.Style == bsSolid)
{
    const std::vector<int> padrao = PadraoTraco(pen.Style);
    for (size_t i = 0; i < padrao.size(); ++i)
        m_padrao.insert(m_padrao.end(), size_t(padrao[i]), i % 2 == 0);
}

QRgb TTracoFino::Combina(QRgb destino, QRgb cor, TPenMode modo)
{
    switch (modo) {
    case pmNot:
        // The pen colour plays no part, and the destination keeps its alpha byte; the other
        // branches force it to 0xFF.
        return destino ^ 0x00FFFFFF;
    case pmXor:
        // Applying the same colour twice restores the RGB: 0x112233 with 0xFFFFFF gives 0xEEDDCC,
        // and again 0x112233.
        return (destino ^ (cor & 0x00FFFFFF)) | 0xFF000000;
    case pmNotXor:
        return (destino ^ (cor & 0x00FFFFFF) ^ 0x00FFFFFF) | 0xFF000000;
    default:
        return cor | 0xFF000000;
    }
}

void TTracoFino::Pinta(int x, int y, QRgb cor)
{
    if (!m_limite.Contains(x, y))
        return;
    if (m_modo == pmCopy) {
        m_linhas.Linha(y)[x] = cor | 0xFF000000;
        return;
    }
    m_pendentes.push_back({y, x, cor});
}

void TTracoFino::Ponto(int x, int y)
{
    if (m_padrao.empty()) {
        Pinta(x, y, m_cor);
    } else {
        const bool traco = m_padrao[size_t(m_fase % qint64(m_padrao.size()))];
        if (traco)
            Pinta(x, y, m_cor);
        else if (m_opaco)
            Pinta(x, y, m_fundo);
    }
    ++m_fase;
}

// The end point is left out, so joined segments do not paint their shared vertex twice: (0,0) to
// (3,0) covers x = 0, 1, 2. A zero-length segment paints nothing and leaves the phase alone.
void TTracoFino::Linha(TPoint de, TPoint ate)
{
    const qint64 dx = qint64(ate.x()) - de.x();
    const qint64 dy = qint64(ate.y()) - de.y();
    const qint64 n = std::max(std::llabs(dx), std::llabs(dy)); // pixels painted: steps along the major axis
    if (n == 0)
        return;
    const bool horizontal = std::llabs(dx) >= std::llabs(dy);
    const qint64 maior0 = horizontal ? de.x() : de.y();
    const qint64 menor0 = horizontal ? de.y() : de.x();
    const qint64 passoMaior = (horizontal ? dx : dy) < 0 ? -1 : 1;
    const qint64 dMenor = horizontal ? dy : dx;
    // Only the steps whose major coordinate lies inside the limits are walked (a line from far outside
    // costs nothing); the dash pattern still counts the others.
    const qint64 inicioLimite = horizontal ? m_limite.Left : m_limite.Top;
    const qint64 fimLimite = horizontal ? m_limite.Right : m_limite.Bottom; // exclusive
    qint64 i0, i1; // inclusive
    // Solves for the step numbers whose major coordinate is inside the limits: from x = -100 to 50
    // with Left 0 and Right 20, steps 100 to 119 remain.
    if (passoMaior > 0) {
        i0 = inicioLimite - maior0;
        i1 = fimLimite - 1 - maior0;
    } else {
        i0 = maior0 - (fimLimite - 1);
        i1 = maior0 - inicioLimite;
    }
    i0 = std::max<qint64>(i0, 0);
    i1 = std::min<qint64>(i1, n - 1);
    const qint64 faseInicial = m_fase;
    if (i0 <= i1) {
        // The minor coordinate rounded from the exact line (halves away from the start point) is
        // menor0 ± (2 i |dMenor| + n) div 2n. Its quotient and remainder are found once, for the first
        // step walked (in 128 bits: the ends may lie anywhere in the int range), and then stepped without
        // dividing, since each step adds 2 |dMenor| <= 2n to the numerator.
        const qint64 absMenor = std::llabs(dMenor);
        const qint64 sinalMenor = dMenor < 0 ? -1 : 1;
        const qint64 divisor = 2 * n;
        // For (0,0) to (4,2) the divisor is 8 and the numerator starts at 4 and grows by 4, giving
        // y = 0, 1, 1, 2.
        const __int128 numerador = __int128(2) * i0 * absMenor + n;
        qint64 passos = qint64(numerador / divisor);
        qint64 resto = qint64(numerador % divisor);
        for (qint64 i = i0; i <= i1; ++i) {
            const qint64 menor = menor0 + sinalMenor * passos;
            const qint64 maior = maior0 + passoMaior * i;
            // Set from the step number, so a start cut off by the limits does not shift the
            // dashes.
            m_fase = faseInicial + i;
            Ponto(int(horizontal ? maior : menor), int(horizontal ? menor : maior));
            resto += 2 * absMenor;
            if (resto >= divisor) {
                resto -= divisor;
                ++passos;
            }
        }
    }
    m_fase = faseInicial + n;
}

void TTracoFino::Termina()
{
    if (m_pendentes.empty())
        return;
    // Brings repeated pixels together; being stable, it leaves the first colour queued for a pixel
    // in front, and that is the one used below.
    std::stable_sort(m_pendentes.begin(), m_pendentes.end(),
        [](const Pendente& a, const Pendente& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    for (size_t i = 0; i < m_pendentes.size(); ++i) {
        const Pendente& p = m_pendentes[i];
        if (i > 0 && m_pendentes[i - 1].y == p.y && m_pendentes[i - 1].x == p.x)
            continue;
        QRgb& destino = m_linhas.Linha(p.y)[p.x];
        destino = Combina(destino, p.cor, m_modo);
    }
    m_pendentes.clear();
}

// Even widths are measured from pixel positions shifted by half, so the coverage matches the
// width: for a horizontal line at y = 0, width 2 covers rows -1 and 0, width 3 rows -1 to 1.
TTracoLargo::TTracoLargo(QImage& imagem, const TRect& limite, const TPen& pen)
    : m_linhas(imagem)
    , m_limite(limite)
    , m_modo(pen.Mode)
    , m_cor(ParaQRgb(pen.Color))
    , m_raio(std::max(pen.Width, 1) / 2.0)
    , m_deslocamento(pen.Width % 2 == 0 ? 0.5 : 0.0)
{
}

void TTracoLargo::Pinta(int x, int y)
{
    // No limit test: Linha has already clipped. In the queued key y is in the high half, so
    // sorting goes by row and then column.
    if (m_modo == pmCopy)
        m_linhas.Linha(y)[x] = m_cor | 0xFF000000;
    else
        m_pendentes.push_back((qint64(y) << 32) | quint32(x));
}

void TTracoLargo::Linha(QPointF de, QPointF ate)
{
    const double r = m_raio;
    const double r2 = r * r + 1e-9;
    const double ax = de.x(), ay = de.y();
    const double dx = ate.x() - ax, dy = ate.y() - ay;
    const double comprimento2 = dx * dx + dy * dy;
    const double o = m_deslocamento;
    // Clamped to the limits while still double, so far-off coordinates are not converted to int.
    const double yMin = std::max<double>(std::ceil(std::min(ay, ate.y()) - r - o), m_limite.Top);
    const double yMax = std::min<double>(std::floor(std::max(ay, ate.y()) + r - o), m_limite.Bottom - 1.0);
    for (double yf = yMin; yf <= yMax; ++yf) {
        const int y = int(yf);
        const double py = y + o;
        // The part of the segment within r of this row, widened by r: the only columns to test.
        double t0 = 0, t1 = 1;
        if (dy != 0) {
            const double ta = (py - r - ay) / dy, tb = (py + r - ay) / dy;
            t0 = std::max(0.0, std::min(ta, tb));
            t1 = std::min(1.0, std::max(ta, tb));
            if (t0 > t1)
                continue;
        } else if (std::abs(ay - py) > r) {
            continue;
        }
        const double xa = ax + t0 * dx, xb = ax + t1 * dx;
        const double xMin = std::max<double>(std::ceil(std::min(xa, xb) - r - o), m_limite.Left);
        const double xMax = std::min<double>(std::floor(std::max(xa, xb) + r - o), m_limite.Right - 1.0);
        for (double xf = xMin; xf <= xMax; ++xf) {
            const double px = xf + o;
            // Nearest point of the segment as a fraction of its length. Clamping it makes the ends
            // round, and a segment of zero length a disc.
            double t = comprimento2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / comprimento2 : 0;
            t = std::clamp(t, 0.0, 1.0);
            const double ex = px - (ax + t * dx), ey = py - (ay + t * dy);
            if (ex * ex + ey * ey <= r2)
                Pinta(int(xf), y);
        }
    }
}

void TTracoLargo::Termina()
{
    std::sort(m_pendentes.begin(), m_pendentes.end());
    m_pendentes.erase(std::unique(m_pendentes.begin(), m_pendentes.end()), m_pendentes.end());
    for (const qint64 chave : m_pendentes) {
        const int y = int(chave >> 32);
        const int x = int(quint32(chave & 0xFFFFFFFF));
        QRgb& destino = m_linhas.Linha(y)[x];
        destino = TTracoFino::Combina(destino, m_cor, m_modo);
    }
    m_pendentes.clear();
}

void PreenchePoligono(QImage& imagem, const TRect& limite, const QPolygonF& pontos, QRgb cor, TPenMode modo)
{
    const qsizetype n = pontos.size();
    if (n < 3 || limite.IsEmpty())
        return;
    double yMin = pontos[0].y(), yMax = yMin;
    for (const QPointF& p : pontos) {
        yMin = std::min(yMin, p.y());
        yMax = std::max(yMax, p.y());
    }
    const int y0 = int(std::max<double>(std::ceil(yMin), limite.Top));
    const int y1 = int(std::min<double>(std::floor(yMax), limite.Bottom - 1.0));
    TLinhasImagem linhas(imagem);
    std::vector<double> cortes;
    for (int y = y0; y <= y1; ++y) {
        // Where the row's line crosses the edges; an edge counts from its upper end up to, not including,
        // its lower one, so a vertex between two edges is crossed once and horizontal edges never.
        cortes.clear();
        for (qsizetype i = 0; i < n; ++i) {
            const QPointF& a = pontos[i];
            const QPointF& b = pontos[(i + 1) % n];
            if ((a.y() <= y && y < b.y()) || (b.y() <= y && y < a.y()))
                cortes.push_back(a.x() + (y - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
        }
        // The closed outline gives an even number of cuts, filled in pairs (even-odd rule), so a
        // region enclosed twice stays empty.
        std::sort(cortes.begin(), cortes.end());
        QRgb* linha = nullptr;
        for (size_t k = 0; k + 1 < cortes.size(); k += 2) {
            // Cuts at 2.3 and 6.7 fill columns 3 to 6; the tolerance keeps a column whose cut is
            // off by rounding only.
            const int x0 = int(std::max<double>(std::ceil(cortes[k] - 1e-9), limite.Left));
            const int x1 = int(std::min<double>(std::floor(cortes[k + 1] + 1e-9), limite.Right - 1.0));
            if (x0 > x1)
                continue;
            if (!linha)
                linha = linhas.Linha(y);
            if (modo == pmCopy) {
                std::fill(linha + x0, linha + x1 + 1, cor | 0xFF000000);
                continue;
            }
            for (int x = x0; x <= x1; ++x)
                linha[x] = TTracoFino::Combina(linha[x], cor, modo);
        }
    }
}

bool CalculaElipse(const TRect& r, TElipsePixels& saida)
{
    constexpr qint64 LadoMaximo = 65536; // keeps every term of the error below 2^53
    // On refusal saida is left untouched.
    if (r.IsEmpty() || qint64(r.Right) - r.Left > LadoMaximo || qint64(r.Bottom) - r.Top > LadoMaximo)
        return false;
    qint64 x0 = r.Left, x1 = qint64(r.Right) - 1, y0 = r.Top, y1 = qint64(r.Bottom) - 1;
    qint64 a = x1 - x0, b = y1 - y0;
    const qint64 b1 = b & 1;
    qint64 dx = 4 * (1 - a) * b * b, dy = 4 * (b1 + 1) * a * a;
    qint64 err = dx + dy + b1 * a * a;
    const int linhas = int(b + 1);
    saida.topo = r.Top;
    // Neutral start values for the minimum and maximum taken in marca; a row without pixels keeps
    // left above right.
    saida.esquerda.assign(size_t(linhas), INT_MAX);
    saida.direita.assign(size_t(linhas), INT_MIN);
    saida.interiorEsquerda.assign(size_t(linhas), INT_MIN);
    saida.interiorDireita.assign(size_t(linhas), INT_MAX);
    // The four quarters, each from the horizontal extreme toward the top or bottom.
    std::vector<TPoint> q[4]; // 0 upper right, 1 upper left, 2 lower left, 3 lower right
    auto marca = [&](int quarto, qint64 x, qint64 y) {
        const size_t linha = size_t(y - r.Top);
        if (y < r.Top || linha >= size_t(linhas))
            return;
        q[quarto].push_back(TPoint(int(x), int(y)));
        const int xi = int(x);
        saida.esquerda[linha] = std::min(saida.esquerda[linha], xi);
        saida.direita[linha] = std::max(saida.direita[linha], xi);
        // The interior begins one column past the innermost outline pixel on each side, so it does
        // not overlap the outline.
        if (quarto == 1 || quarto == 2)
            saida.interiorEsquerda[linha] = std::max(saida.interiorEsquerda[linha], xi + 1);
        else
            saida.interiorDireita[linha] = std::min(saida.interiorDireita[linha], xi - 1);
    };
    // Starts on the middle row, or on two when the height is even: for rows 0 to 4 both are 2, for
    // rows 0 to 5 they are 3 and 2.
    y0 += (b + 1) / 2;
    y1 = y0 - b1;
    a *= 8 * a;
    const qint64 b8 = 8 * b * b;
    do {
        marca(3, x1, y0);
        marca(2, x0, y0);
        marca(1, x0, y1);
        marca(0, x1, y1);
        const qint64 e2 = 2 * err;
        if (e2 <= dy) {
            ++y0;
            --y1;
            err += dy += a;
        }
        // The second half uses the error as updated by the vertical step; both steps in one pass
        // make a diagonal move.
        if (e2 >= dx || 2 * err > dy) {
            ++x0;
            --x1;
            err += dx += b8;
        }
    } while (x0 <= x1);
    // The columns have crossed, so x0 - 1 and x1 + 1 are the last ones marked; only the rows still
    // move outward.
    while (y0 - y1 < b) { // flat ellipses: finish the tips
        marca(2, x0 - 1, y0);
        marca(3, x1 + 1, y0++);
        marca(1, x0 - 1, y1);
        marca(0, x1 + 1, y1--);
    }
    // Path order: upper right quarter upward, upper left downward from the top, and so on round.
    saida.contorno.clear();
    auto junta = [&](const TPoint& p) {
        if (saida.contorno.empty() || saida.contorno.back() != p)
            saida.contorno.push_back(p);
    };
    // Quarters were recorded outward from the middle rows, so 1 and 3 are read backwards to keep
    // the path continuous.
    for (const TPoint& p : q[0])
        junta(p);
    for (auto it = q[1].rbegin(); it != q[1].rend(); ++it)
        junta(*it);
    for (const TPoint& p : q[2])
        junta(p);
    for (auto it = q[3].rbegin(); it != q[3].rend(); ++it)
        junta(*it);
    // The last quarter can end on the starting pixel, which must not appear twice; a one-pixel
    // ellipse keeps its point.
    while (saida.contorno.size() > 1 && saida.contorno.back() == saida.contorno.front())
        saida.contorno.pop_back();
    return true;
}
