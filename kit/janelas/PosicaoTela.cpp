/*
 * Works out window rectangles against the screens' available areas. RetanguloSalvo first bounds
 * the saved numbers and then hands the result to PosicionaNaTela, which moves it only when too
 * little of it shows. Distancia ranks the screens both there and in AreaTrabalhoDaJanela. Only
 * AreasDasTelas asks Qt for the screens; the rest depends on its arguments alone.
 */
#include "PosicaoTela.h"
#include <QGuiApplication>
#include <QScreen>
#include <limits>

namespace {
// Enough of a window to take it by its title and drag it back.
constexpr int LarguraVisivelMinima = 40;
constexpr int AlturaVisivelMinima = 20;
// Far beyond any desktop, yet a window this far away plus any size stays within int.
constexpr int CoordenadaMaxima = 1 << 24;
// The largest window without screens to measure (a QWidget cannot be larger).
constexpr int TamanhoMaximoSemTelas = 16384;

qint64 Distancia(const QRect& a, const QRect& b)
{
    // The gap is zero on an axis where the rectangles overlap. A window starting at x 2000 beside
    // a screen ending at 1919 gives 81. The 64-bit arithmetic keeps the differences and squares of
    // far coordinates from overflowing int.
    const qint64 dx = qMax<qint64>(0, qMax<qint64>(qint64(b.left()) - a.right(), qint64(a.left()) - b.right()));
    const qint64 dy = qMax<qint64>(0, qMax<qint64>(qint64(b.top()) - a.bottom(), qint64(a.top()) - b.bottom()));
    return dx * dx + dy * dy;
}
} // namespace

QRect PosicionaNaTela(const QRect& janela, const QList<QRect>& telas)
{
    if (telas.isEmpty())
        return janela;
    const QRect* maisProxima = nullptr;
    qint64 menor = std::numeric_limits<qint64>::max();
    for (const QRect& tela : telas) {
        const QRect visivel = tela & janela;
        // A window smaller than the grip counts as visible once its whole width and height show;
        // without qMin it could never pass. The isEmpty test turns down an empty window, whose
        // minimum would be zero.
        if (visivel.width() >= qMin(LarguraVisivelMinima, janela.width())
            && visivel.height() >= qMin(AlturaVisivelMinima, janela.height()) && !visivel.isEmpty())
            return janela;
        const qint64 d = Distancia(janela, tela);
        if (d < menor) {
            menor = d;
            maisProxima = &tela;
        }
    }
    const QRect& tela = *maisProxima;
    // Cutting the size first keeps the upper bound of both qBound calls from falling below the
    // lower one. On a 1920x1080 screen at the origin, an 800x600 window saved at 3000,200 goes to
    // 1120,200.
    QRect r(janela.topLeft(), janela.size().boundedTo(tela.size()));
    r.moveLeft(qBound(tela.left(), r.left(), tela.right() - r.width() + 1));
    r.moveTop(qBound(tela.top(), r.top(), tela.bottom() - r.height() + 1));
    return r;
}

QRect RetanguloSalvo(int esquerda, int topo, int largura, int altura, const QRect& padrao, const QList<QRect>& telas)
{
    int larguraMaxima = telas.isEmpty() ? TamanhoMaximoSemTelas : 0;
    int alturaMaxima = telas.isEmpty() ? TamanhoMaximoSemTelas : 0;
    for (const QRect& tela : telas) {
        larguraMaxima = qMax(larguraMaxima, tela.width());
        alturaMaxima = qMax(alturaMaxima, tela.height());
    }
    const auto tamanho = [](int salvo, int padrao, int minimo, int maximo) {
        // With a largest width of 1920, a saved 10 gives the default and a saved 5000 gives 1920.
        // The default is bounded too.
        const int t = salvo < minimo ? padrao : salvo;
        return qBound(qMin(minimo, maximo), t, qMax(minimo, maximo));
    };
    const QRect r(qBound(-CoordenadaMaxima, esquerda, CoordenadaMaxima), qBound(-CoordenadaMaxima, topo, CoordenadaMaxima),
        tamanho(largura, padrao.width(), LarguraVisivelMinima, larguraMaxima),
        tamanho(altura, padrao.height(), AlturaVisivelMinima, alturaMaxima));
    return PosicionaNaTela(r, telas);
}

QRect AreaTrabalhoDaJanela(const QRect& janela, const QList<QRect>& telas)
{
    const QRect* melhor = nullptr;
    qint64 maiorArea = 0;
    qint64 menorDistancia = std::numeric_limits<qint64>::max();
    for (const QRect& tela : telas) {
        const QRect comum = tela & janela;
        const qint64 area = comum.isEmpty() ? 0 : qint64(comum.width()) * comum.height();
        const qint64 d = Distancia(janela, tela);
        // Distance decides only while no screen overlaps the window; after the first overlap only
        // a larger shared area wins. On a tie the earlier screen stays.
        if (area > maiorArea || (maiorArea == 0 && area == 0 && d < menorDistancia)) {
            melhor = &tela;
            maiorArea = area;
            menorDistancia = d;
        }
    }
    return melhor ? *melhor : janela;
}

QList<QRect> AreasDasTelas()
{
    QList<QRect> areas;
    for (QScreen* tela : QGuiApplication::screens())
        areas << tela->availableGeometry();
    return areas;
}
