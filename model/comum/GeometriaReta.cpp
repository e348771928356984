/*
 * Finds points at a given distance along a line or across it, by putting the line's equation into
 * the circle's and solving the resulting quadratic. The roots travel as texts and are read back
 * with StrToFloat, so the callers go on with values rounded to the digits of the text. Lines
 * without a usable slope are handled apart, before any division. Each point found from a root
 * takes its y from the x already rounded to a whole pixel.
 */
#include "model/comum/GeometriaReta.h"
#include "platform/Arredondamento.h"
#include "platform/Numeros.h"
#include <climits>
#include <cmath>
#include <cstdlib>

int Distancia(const TPoint& p, const TPoint& q)
{
    // The squares are summed in wide integers: far-apart points overflow 32 bits (and their sum even a
    // signed 64-bit value), and an overflowed sum would give a wrong or negative distance.
    const int64_t dx = int64_t(q.x()) - p.x();
    const int64_t dy = int64_t(q.y()) - p.y();
    const unsigned __int128 ax = uint64_t(dx < 0 ? -dx : dx), ay = uint64_t(dy < 0 ? -dy : dy);
    const unsigned __int128 soma = ax * ax + ay * ay;
    auto quadrado = [](uint64_t r) { return (unsigned __int128)r * r; };
    uint64_t raiz = uint64_t(std::sqrt(static_cast<long double>(soma)));
    // The floating root may be one off for large sums; settle it exactly.
    while (raiz > 0 && quadrado(raiz) > soma)
        --raiz;
    // The loop ends at the largest integer whose square does not pass the sum: (0,0) and (2,2)
    // give 8, hence 2.
    while (quadrado(raiz + 1) <= soma)
        ++raiz;
    // Points at opposite corners of the int range lie about 6.07e9 apart, past INT_MAX, so the
    // result stops there instead of wrapping to a negative number.
    return raiz > uint64_t(INT_MAX) ? INT_MAX : int(raiz);
}

QStringList ResolveEquacaoSegundoGrau(long double a, long double b, long double c)
{
    QStringList raizes;
    if (a == 0)
        return raizes;
    const double discriminante = static_cast<double>(b * b - 4 * a * c);
    // Written as a negated test so that a NaN discriminant is turned away too; a plain `< 0` would
    // let it through.
    if (!(discriminante >= 0))
        return raizes;
    // For a = 1, b = -3, c = 2 the discriminant is 1 and the texts are those of 2 and then 1.
    const double raizDisc = std::sqrt(discriminante);
    const double x1 = static_cast<double>((-b + raizDisc) / (2 * a));
    raizes << FloatToStr(x1);
    if (discriminante > 0) {
        const double x2 = static_cast<double>((-b - raizDisc) / (2 * a));
        raizes << FloatToStr(x2);
    }
    return raizes;
}

TPoint PontoNaReta(const TPoint& destino, const TPoint& origem, int d)
{
    const long double ox = origem.x(), oy = origem.y();
    // A vertical line has no slope, so d is applied to y directly. When both points coincide, the
    // `>=` sends the result towards smaller y.
    if (origem.x() == destino.x())
        return origem.y() >= destino.y() ? TPoint(origem.x(), origem.y() - d) : TPoint(origem.x(), origem.y() + d);
    const long double m = (oy - destino.y()) / (ox - destino.x());
    const long double c = destino.y() - destino.x() * m;
    const long double dd = d;
    // These are the coefficients of (x - ox)² + (y - oy)² = d² with y = m·x + c. From (0,0)
    // towards (10,0) with d = 5 it is x² - 25 = 0, with roots 5 and -5.
    const QStringList raizes = ResolveEquacaoSegundoGrau(
        1 + m * m, 2 * m * c - 2 * ox - 2 * oy * m, c * c + ox * ox - 2 * oy * c + oy * oy - dd * dd);
    if (raizes.isEmpty())
        return TPoint(origem.x(), origem.y() - d);
    const int x1 = Arredonda(StrToFloat(raizes[0]));
    TPoint ponto(x1, Arredonda(x1 * m + c));
    if (raizes.size() > 1) {
        const int x2 = Arredonda(StrToFloat(raizes[1]));
        const TPoint outro(x2, Arredonda(x2 * m + c));
        // The order of the roots says nothing about the side, so the point nearer Destino wins: in
        // the example above (5,0) is 5 away and (-5,0) is 15 away.
        if (Distancia(outro, destino) < Distancia(ponto, destino))
            ponto = outro;
    }
    return ponto;
}

void PontosPerpendiculares(const TPoint& centro, const TPoint& outro, int d, TPoint& p1, TPoint& p2)
{
    // Also catches Centro equal to Outro, where no direction exists: the points then go to the
    // right and left of the centre.
    if (centro.x() == outro.x()) {
        p1 = TPoint(centro.x() + d, centro.y());
        p2 = TPoint(centro.x() - d, centro.y());
        return;
    }
    const long double cx = centro.x(), cy = centro.y();
    const long double m = (static_cast<long double>(outro.y()) - cy) / (static_cast<long double>(outro.x()) - cx);
    // A horizontal line must leave here, because its perpendicular has no finite slope and -1 / m
    // below would divide by zero.
    if (m == 0) {
        p1 = TPoint(centro.x(), centro.y() + d);
        p2 = TPoint(centro.x(), centro.y() - d);
        return;
    }
    const long double k = -1 / m;
    const long double c = cy - k * cx;
    const long double dd = d;
    const QStringList raizes = ResolveEquacaoSegundoGrau(
        1 + k * k, 2 * k * c - 2 * cx - 2 * cy * k, c * c + cx * cx - 2 * cy * c + cy * cy - dd * dd);
    if (raizes.isEmpty()) {
        // Only reached when rounding makes a tiny negative discriminant: both points fall on the centre.
        p1 = p2 = centro;
        return;
    }
    const int x1 = Arredonda(StrToFloat(raizes[0]));
    p1 = TPoint(x1, Arredonda(x1 * k + c));
    // A zero discriminant yields a single root, as d = 0 does in exact arithmetic; both points
    // then coincide.
    const int x2 = raizes.size() > 1 ? Arredonda(StrToFloat(raizes[1])) : x1;
    p2 = TPoint(x2, Arredonda(x2 * k + c));
}
