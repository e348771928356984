/*
 * Fills a drawing with one of three ready-made balloon outlines: a zigzag of straight lines, a
 * ring of separate curves, or a mix of lines and curves. The first two take their points from
 * constant tables, the third has them written into its calls. Each function empties the drawing it
 * is given, then adds the outline and a text region through the list's own methods, so whatever
 * the drawing held before is lost. The two closed outlines also get a fill seed; the ring of
 * curves has gaps and gets none.
 */
#include "model/desenhos/PoligonosIrregulares.h"
#include "model/desenhos/TListaElementos.h"
#include <iterator>

// Coordinates are percent of the outline's box. Most x values are whole multiples of 100/541 and most
// y values of 100/127 (the box the outlines were drawn in), some cut to fewer decimals; they are kept
// exactly as they have always been, since stored balloons were laid out with them.

namespace {

struct TPontoPct {
    long double X;
    long double Y;
};

// Outer tips at even positions alternate with inner notches at odd ones, running from the top left
// along the top, down the right side, back along the bottom and up the left. Neighbours are
// joined, so the order is the shape. The first point, (2.772643, 3.937008), is pixel (15, 5) in a
// box of 541 by 127.
const TPontoPct PontosGrito[] = {
    {2.772643L, 3.937008L},
    {24.953789L, 23.622047L},
    {19.408503L, 7.874016L},
    {33.271719L, 23.622047L},
    {30.499076L, 7.874016L},
    {43.068392L, 21.811929L},
    {49.907579L, 7.874016L},
    {56.746765L, 21.811929L},
    {69.316081L, 7.874016L},
    {66.543438L, 23.622047L},
    {83.179298L, 7.874016L},
    {74.861368L, 23.622047L},
    {97.042514L, 3.937L},
    {83.179298L, 31.496L},
    {97.042514L, 27.559L},
    {83.179298L, 43.307L},
    {97.0425L, 47.244L},
    {83.36414L, 51.1811L},
    {97.0425L, 68.24147L},
    {83.179298L, 62.9921L},
    {97.042514L, 94.488189L},
    {74.8613L, 77.952661L},
    {79.852126L, 98.950131L},
    {66.5434L, 80.8398L},
    {67.652495L, 97.858026L},
    {56.7467L, 78.7401L},
    {49.907579L, 94.488189L},
    {43.0683L, 78.740157L},
    {30.499L, 98.425197L},
    {33.2717L, 80.839895L},
    {19.4085L, 98.687664L},
    {24.9537L, 76.377858L},
    {2.772643L, 94.488189L},
    {16.63586L, 62.992126L},
    {2.772643L, 66.929134L},
    {16.63586L, 51.181102L},
    {2.772643L, 47.244094L},
    {16.63586L, 43.307087L},
    {2.772643L, 27.559055L},
    {16.63586L, 31.496063L},
};

struct TCurvaPct {
    // In drawing order, the same order in which Curva hands them to AdicionaCurva.
    TPontoPct Inicio, Controle1, Controle2, Fim;
};

// Eight arcs whose ends do not meet: the first stops at x 24.95 and the second starts at x 30.50,
// both at y 3.94. The last also stops short of the first.
const TCurvaPct CurvasGrito2[] = {
    {{2.772643L, 15.748031L}, {13.863216L, 39.370079L}, {27.726433L, 27.559055L}, {24.953789L, 3.937008L}},
    {{30.499076L, 3.937008L}, {41.589649L, 35.433071L}, {55.452865L, 31.496063L}, {66.543438L, 3.937008L}},
    {{74.861368L, 3.937008L}, {72.088725L, 27.559055L}, {83.179298L, 39.370079L}, {97.042514L, 15.748031L}},
    {{97.042514L, 31.496063L}, {77.634011L, 39.370079L}, {77.634011L, 59.055118L}, {97.042514L, 66.929134L}},
    {{97.042514L, 78.740157L}, {83.179298L, 66.929134L}, {72.088725L, 78.740157L}, {80.406654L, 94.488189L}},
    {{66.543438L, 94.488189L}, {58.225508L, 70.866142L}, {41.589649L, 70.866142L}, {33.271719L, 94.488189L}},
    {{22.181146L, 94.488189L}, {24.953789L, 74.80315L}, {16.63586L, 62.992126L}, {2.772643L, 78.740157L}},
    {{2.772643L, 66.929134L}, {16.63586L, 55.11811L}, {16.63586L, 47.244094L}, {2.772643L, 31.496063L}},
};

void Linha(TListaElementos& d, TPontoPct a, TPontoPct b)
{
    d.AdicionaLinha(a.X, a.Y, b.X, b.Y);
}

void Curva(TListaElementos& d, const TCurvaPct& c)
{
    d.AdicionaCurva(
        c.Inicio.X, c.Inicio.Y, c.Controle1.X, c.Controle1.Y, c.Controle2.X, c.Controle2.Y, c.Fim.X, c.Fim.Y);
}

} // namespace

void CriaPoligonoGrito(TListaElementos& desenho)
{
    desenho.Limpa();
    desenho.AdicionaRegiaoTexto(8.31793L, 19.685039L, 88.724584L, 82.677165L);
    // With 40 points, k = 39 joins point 39 to point (39 + 1) % 40 = 0, which closes the outline.
    const int n = int(std::size(PontosGrito));
    // One closed zigzag: each point joined to the next, the last back to the first.
    for (int k = 0; k < n; ++k)
        Linha(desenho, PontosGrito[k], PontosGrito[(k + 1) % n]);
    // The centre lies well inside the notches, which above and below it come no closer than about
    // y 22 and y 78. Since the zigzag is closed, the flood stays within it.
    desenho.AdicionaPreenchimento(50.0L, 50.0L);
}

void CriaPoligonoGrito2(TListaElementos& desenho)
{
    desenho.Limpa();
    for (const TCurvaPct& c : CurvasGrito2)
        Curva(desenho, c);
    // No fill seed follows: a flood started inside would run out through the gaps between the
    // arcs.
    desenho.AdicionaRegiaoTexto(8.133087L, 21.259843L, 88.539741L, 80.314961L);
}

void CriaPoligonoAnuncio(TListaElementos& desenho)
{
    desenho.Limpa();
    desenho.AdicionaRegiaoTexto(8.31792975970425L, 7.8740157480315L, 91.4972273567468L, 90.5511811023622L);
    // Twelve segments, each starting where the one before ends; step 10 starts a hair to the left of
    // where step 9 ends, on the same pixel at any real size.
    Linha(desenho, {19.4085L, 17.3229L}, {2.77264325323475L, 5.5119L});
    Linha(desenho, {2.77264325323475L, 5.5119L}, {11.0905L, 25.1969L});
    Curva(desenho,
        {{11.0905L, 25.1969L}, {2.77264325323475L, 35.4330708661417L}, {2.77264325323475L, 59.0551L},
            {11.090573012939L, 74.8031496062992L}});
    Linha(desenho, {11.090573012939L, 74.8031496062992L}, {2.77264325323475L, 94.488188976378L});
    Linha(desenho, {2.77264325323475L, 94.488188976378L}, {19.4085027726433L, 82.6771653543307L});
    Curva(desenho,
        {{19.4085027726433L, 82.6771653543307L}, {38.8170055452865L, 98.4251968503937L},
            {58.2255083179298L, 98.4251968503937L}, {83.1792975970425L, 82.6771653543307L}});
    Linha(desenho, {83.1792975970425L, 82.6771653543307L}, {97.0425138632163L, 94.488188976378L});
    Linha(desenho, {97.0425138632163L, 94.488188976378L}, {88.724584103512L, 74.8031496062992L});
    Curva(desenho,
        {{88.724584103512L, 74.8031496062992L}, {97.0425138632163L, 59.0551181102362L},
            {97.0425138632163L, 35.4330708661417L}, {88.724584103512L, 25.1969L}});
    Linha(desenho, {88.7245L, 25.1969L}, {97.0425138632163L, 5.5119L});
    Linha(desenho, {97.0425138632163L, 5.5119L}, {83.1792L, 17.3229L});
    // Runs back from right to left and ends at (19.4085, 17.3229), where the first segment began,
    // so the outline is closed. The controls sit on the top edge of the box, but the curve itself
    // rises only to about y 4.3, a quarter of 17.3229.
    Curva(desenho, {{83.1792L, 17.3229L}, {58.2255L, 0.0L}, {38.817L, 0.0L}, {19.4085L, 17.3229L}});
    // The seed must fall inside the outline: here it is to the right of the left-hand curve, which
    // stays at x 11.1 or less.
    desenho.AdicionaPreenchimento(24.3992606284658L, 58.005249343832L);
}
