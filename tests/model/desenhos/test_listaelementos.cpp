/*
 * Builds small drawings of lines, rectangles, ellipses, curves, seeds and text regions and checks
 * how the list keeps elements and vertices consistent through adding, moving, reordering, picking,
 * copying and deleting. Most tests enter through the Adiciona calls, which find or create vertices
 * and register the element as a user of them, then read the result back through counts, ids and
 * pointers. Positions are percentages of a box and become pixels only when a box size is given, so
 * many tests use a 100 x 100 box where the two agree. The last part builds random drawings twice
 * from one seed and compares the deletion of a selection with a slower reference written here.
 */
#include "model/desenhos/Porcentagem.h"
#include "model/desenhos/TListaElementos.h"
#include "platform/Registro.h"
#include <QBuffer>
#include <climits>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

namespace {

std::vector<TVertice*> VerticesDe(const TListaElementos& d)
{
    // Copies the vertex pointers in list order at the moment of the call; later additions and
    // removals do not show up in the result.
    std::vector<TVertice*> r;
    for (int i = 0; i < d.QuantidadeVertices(); ++i)
        r.push_back(d.Vertice(i));
    return r;
}

// The drawing's invariants: every element registered once with each distinct vertex it uses, every
// registration backed by an element of the drawing, every vertex an element uses still in the drawing.
void ConfereInvariantes(const TListaElementos& d)
{
    // An ASSERT in a void helper returns from the helper only, so the calling test goes on after a
    // failure here. The membership check comes before the vertex's users are read, because a
    // pointer to a vertex that left the drawing must not be followed.
    for (int i = 0; i < d.QuantidadeElementos(); ++i) {
        TElementoPoligono* e = d.Elemento(i);
        for (TVertice* v : e->VerticesDistintos()) {
            ASSERT_TRUE(d.ContemVertice(v)) << "element " << i << " keeps a vertex that left the drawing";
            // Exactly one registration is expected even for a seed, whose two vertex slots hold
            // the same vertex.
            EXPECT_EQ(std::count(v->Usuarios().begin(), v->Usuarios().end(), e), 1);
        }
    }
    for (TVertice* v : VerticesDe(d)) {
        for (TElementoPoligono* u : v->Usuarios())
            EXPECT_TRUE(d.ContemElemento(u));
    }
}

} // namespace

TEST(Porcentagem, ConversoesEntrePixelsEPorcentagem)
{
    EXPECT_EQ(PixelsParaPorcentagem(50, 200), 25.0L);
    EXPECT_EQ(PixelsParaPorcentagem(-10, 200), -5.0L);
    // Exact equality holds only if the multiplication by 100 comes before the single division; 1 /
    // 3 rounded first and then multiplied could differ in the last bit.
    EXPECT_EQ(PixelsParaPorcentagem(1, 3), 100.0L / 3.0L);
    // No overflow where pixel × 100 leaves 32 bits, and no division by a zero box.
    EXPECT_EQ(PixelsParaPorcentagem(30'000'000, 100), 30'000'000.0L);
    // A zero box counts as a box of one pixel: 7 × 100 / 1 = 700.
    EXPECT_EQ(PixelsParaPorcentagem(7, 0), 700.0L);

    // 541 × 2.772643 / 100 is 14.9999986, so the result must be rounded; cutting off the fraction
    // would give 14. The next case comes from just above, 5.0000002.
    EXPECT_EQ(PorcentagemParaPixels(541, 2.772643L), 15);
    EXPECT_EQ(PorcentagemParaPixels(127, 3.937008L), 5);
    // Halves to even.
    EXPECT_EQ(PorcentagemParaPixels(5, 50.0L), 2);
    // 7 × 50 / 100 is 3.5 and goes up to 4, while 2.5 above goes down to 2 and -2.5 below goes to
    // -2.
    EXPECT_EQ(PorcentagemParaPixels(7, 50.0L), 4);
    EXPECT_EQ(PorcentagemParaPixels(100, -2.5L), -2);
    // Any finite percentage gives a pixel inside the range the canvas takes, so painting and hit tests
    // can offset and combine pixel positions freely.
    EXPECT_EQ(PorcentagemParaPixels(100, 1e30L), CoordenadaMaxima);
    EXPECT_EQ(PorcentagemParaPixels(32767, -1e9L), -CoordenadaMaxima);
    // The product exceeds even the range of long double, so the limit has to be applied in
    // floating point, before the conversion to int.
    EXPECT_EQ(PorcentagemParaPixels(INT_MAX, std::numeric_limits<long double>::max()), CoordenadaMaxima);
    // At box size 100 the percentage equals the pixel. This case and the next pin the limit to
    // exactly 268435456: one less passes through unchanged.
    EXPECT_EQ(PorcentagemParaPixels(100, 268435456.0L), CoordenadaMaxima);
    EXPECT_EQ(PorcentagemParaPixels(100, 268435455.0L), CoordenadaMaxima - 1);
}

TEST(ListaElementos, CriadaVazia)
{
    TListaElementos d;
    EXPECT_EQ(d.QuantidadeVertices(), 0);
    EXPECT_EQ(d.QuantidadeElementos(), 0);
    // The grid tests below start from this default of 15 without setting it.
    EXPECT_EQ(d.GetNivelGrid(), 15);
    EXPECT_TRUE(d.GetUsaGrid());
    EXPECT_TRUE(d.GetNome().isEmpty());
    EXPECT_FALSE(d.TemRegiaoTexto());
}

TEST(ListaElementos, LinhasCompartilhamVerticeEMovemJuntas)
{
    TListaElementos d;
    TLinha* a = d.AdicionaLinha(10, 10, 50, 50);
    TLinha* b = d.AdicionaLinha(50, 50, 90, 10);
    // Four line ends land on three vertices, because both lines use (50, 50). The ASSERT stops the
    // test before the index reads below if sharing fails.
    ASSERT_EQ(d.QuantidadeVertices(), 3);
    TVertice* meio = a->Vertice2();
    EXPECT_EQ(b->Vertice1(), meio);
    // Users are kept in the order they registered, which the reference deletion further down
    // depends on when it takes the last one.
    EXPECT_EQ(meio->Usuarios(), (std::vector<TElementoPoligono*> {a, b}));
    // Ids start at 1 while positions in the list start at 0.
    EXPECT_EQ(d.Vertice(0)->Id, 1);
    EXPECT_EQ(d.Vertice(2)->Id, 3);

    // The shift is in pixels of the given box: 10 of 200 adds 5 points to X (50 to 55), and -20 of
    // 100 takes 20 from Y (50 to 30). Both lines see it because they hold the same vertex.
    meio->Move(10, -20, 200, 100);
    EXPECT_EQ(a->Vertice2()->X, 55.0L);
    EXPECT_EQ(b->Vertice1()->Y, 30.0L);
    ConfereInvariantes(d);
}

TEST(ListaElementos, PartilhaDeVerticesPorTipo)
{
    {
        // Rectangles and ellipses never share their corners, with each other or with lines.
        TListaElementos d;
        d.AdicionaRetangulo(10, 10, 50, 50);
        d.AdicionaRetangulo(50, 50, 90, 90);
        EXPECT_EQ(d.QuantidadeVertices(), 4);
        // Two rectangle corners already lie at (50, 50), but both are exclusive, so the line
        // creates two vertices of its own and the count goes from 4 to 6.
        TLinha* l = d.AdicionaLinha(50, 50, 70, 20);
        EXPECT_EQ(d.QuantidadeVertices(), 6);
        EXPECT_FALSE(l->Vertice1()->Exclusivo);
        d.AdicionaElipse(50, 50, 60, 60);
        EXPECT_EQ(d.QuantidadeVertices(), 8);
    }
    {
        // A curve shares its start and first control, never its end or second control.
        TListaElementos d;
        TCurva* c = d.AdicionaCurva(10, 10, 20, 20, 30, 30, 50, 50);
        EXPECT_FALSE(c->Vertice1()->Exclusivo);
        EXPECT_FALSE(c->Controle1()->Exclusivo);
        EXPECT_TRUE(c->Controle2()->Exclusivo);
        EXPECT_TRUE(c->Vertice2()->Exclusivo);
        // The curve ends at this same point, yet its end is exclusive and the line gets a separate
        // vertex there.
        TLinha* l = d.AdicionaLinha(50, 50, 90, 90);
        EXPECT_NE(l->Vertice1(), c->Vertice2());
        // The start (10, 10) is found again, while the first control (0, 0) is new and shared. The
        // line below then picks up the first control of each curve with its two ends.
        TCurva* c2 = d.AdicionaCurva(10, 10, 0, 0, 5, 5, 7, 7);
        EXPECT_EQ(c2->Vertice1(), c->Vertice1());
        TLinha* l2 = d.AdicionaLinha(20, 20, 0, 0);
        EXPECT_EQ(l2->Vertice1(), c->Controle1());
        EXPECT_EQ(l2->Vertice2(), c2->Controle1());
        ConfereInvariantes(d);
    }
    {
        // A seed shares the vertex of a line end and is registered once.
        TListaElementos d;
        TLinha* l = d.AdicionaLinha(10, 10, 40, 40);
        TPreenchimento* p = d.AdicionaPreenchimento(40, 40);
        EXPECT_EQ(p->Vertice1(), l->Vertice2());
        EXPECT_EQ(p->Vertice2(), p->Vertice1());
        // Two users, the line and the seed. Registering the seed once for each of its slots would
        // give three.
        EXPECT_EQ(p->Vertice1()->Usuarios().size(), 2u);
    }
}

TEST(ListaElementos, ObtemVerticeTomaOUltimoIgualENuncaUmExclusivo)
{
    TListaElementos d;
    // Passing true asks for an exclusive vertex and creates a new one each time, even where one
    // with the same coordinates exists; passing false reuses a shared match if there is one.
    TVertice* exclusivo = d.ObtemVertice(true, 5, 5);
    TVertice* compartilhado = d.ObtemVertice(false, 5, 5);
    EXPECT_NE(compartilhado, exclusivo);
    EXPECT_EQ(d.ObtemVertice(false, 5, 5), compartilhado);
    // No tolerance: a hair away is another vertex.
    EXPECT_NE(d.ObtemVertice(false, 5.0000001L, 5), compartilhado);
    EXPECT_EQ(d.QuantidadeVertices(), 3);
    // Ids so far are 1 for the exclusive vertex, 2 for the shared one and 3 for the one a hair
    // away, so another exclusive request gives 4.
    EXPECT_EQ(d.ObtemVertice(true, 5, 5)->Id, 4);
    EXPECT_EQ(d.ObtemVerticePorId(2), compartilhado);
    EXPECT_EQ(d.ObtemVerticePorId(99), nullptr);
}

TEST(ListaElementos, IdsPorClasse)
{
    TListaElementos d;
    // Each class counts its own ids, so a line, a rectangle and a curve can all be number 1. An
    // element is identified by class and id together.
    EXPECT_EQ(d.AdicionaLinha(0, 0, 1, 1)->Id, 1);
    EXPECT_EQ(d.AdicionaLinha(1, 1, 2, 2)->Id, 2);
    EXPECT_EQ(d.AdicionaRetangulo(0, 0, 1, 1)->Id, 1);
    EXPECT_EQ(d.AdicionaCurva(0, 0, 1, 1, 2, 2, 3, 3)->Id, 1);
    // Ids are never renumbered: after removing line 1 the next line is 3.
    d.Elemento(0)->Exclui();
    // Numbering by the count of remaining lines would give 2 here, which the surviving line
    // already has.
    EXPECT_EQ(d.AdicionaLinha(5, 5, 6, 6)->Id, 3);
}

TEST(ListaElementos, ExcluiElementoLiberaSoVerticesSemUso)
{
    TListaElementos d;
    TLinha* a = d.AdicionaLinha(10, 10, 50, 50);
    TLinha* b = d.AdicionaLinha(50, 50, 90, 10);
    // Only (10, 10) goes with the first line. (50, 50) still has the other line as a user, so two
    // of the three vertices remain.
    a->Exclui();
    EXPECT_EQ(d.QuantidadeElementos(), 1);
    EXPECT_EQ(d.QuantidadeVertices(), 2);
    EXPECT_EQ(b->Vertice1()->Usuarios().size(), 1u);
    ConfereInvariantes(d);
    b->Exclui();
    EXPECT_EQ(d.QuantidadeVertices(), 0);

    // Exclusive corners have a single user, so both disappear with the rectangle.
    d.AdicionaRetangulo(10, 10, 20, 20)->Exclui();
    EXPECT_EQ(d.QuantidadeVertices(), 0);

    // A vertex that a curve uses as its first control stays when a line through it goes.
    TCurva* c = d.AdicionaCurva(0, 0, 30, 30, 40, 40, 50, 50);
    TLinha* l = d.AdicionaLinha(30, 30, 60, 60);
    // Confirms that the vertex really is shared before the deletion; without that the check after
    // it would prove nothing.
    ASSERT_EQ(l->Vertice1(), c->Controle1());
    l->Exclui();
    EXPECT_TRUE(d.ContemVertice(c->Controle1()));
    ConfereInvariantes(d);
}

TEST(ListaElementos, ExcluiVerticeSoQuandoNinguemOUsa)
{
    TListaElementos d;
    TLinha* l = d.AdicionaLinha(10, 10, 50, 50);
    TVertice* v = l->Vertice1();
    // The call does nothing while an element is registered on the vertex, so the line never loses
    // an end this way.
    v->Exclui();
    EXPECT_TRUE(d.ContemVertice(v));
    EXPECT_EQ(l->Vertice1(), v);

    TVertice* solto = d.ObtemVertice(false, 70, 70);
    solto->Exclui();
    EXPECT_EQ(d.QuantidadeVertices(), 2);
    ConfereInvariantes(d);
}

TEST(ListaElementos, ExcluiSelecionadosLevaUsuariosDosVertices)
{
    TListaElementos d;
    TLinha* a = d.AdicionaLinha(10, 10, 50, 50);
    d.AdicionaLinha(50, 50, 90, 10);
    d.AdicionaRetangulo(0, 60, 20, 80);
    TVertice* solto = d.ObtemVertice(false, 95, 95);
    TVertice* meio = a->Vertice2();
    meio->Selecionado = true;
    solto->Selecionado = true;
    // Index 2 is the rectangle, selected directly, while the two lines are reached only through
    // their shared vertex.
    d.Elemento(2)->Selecionado = true;
    // Both lines go as users of the middle vertex, which is then freed with its last user, and the
    // rectangle takes its own two corners with it. Of six vertices only the loose one is left.
    d.ExcluiSelecionados();
    EXPECT_EQ(d.QuantidadeElementos(), 0);
    // A selected vertex that no element used stays.
    ASSERT_EQ(d.QuantidadeVertices(), 1);
    EXPECT_EQ(d.Vertice(0), solto);
}

TEST(ListaElementos, ExcluiSelecionadosComVerticesEmCadeia)
{
    // Two selected vertices whose elements share both: removing the users of the first frees the second.
    TListaElementos d;
    TLinha* l = d.AdicionaLinha(10, 10, 50, 50);
    d.AdicionaLinha(10, 10, 50, 50);
    // Both lines use the same two vertices. Deleting the users of the first selected vertex also
    // removes the second from the drawing, so a deletion that walks the selected vertices must not
    // touch the second one afterwards.
    l->Vertice1()->Selecionado = true;
    l->Vertice2()->Selecionado = true;
    d.ExcluiSelecionados();
    EXPECT_EQ(d.QuantidadeElementos(), 0);
    EXPECT_EQ(d.QuantidadeVertices(), 0);
}

TEST(ListaElementos, MoveElementoUmaVezPorVertice)
{
    TListaElementos d;
    TPreenchimento* p = d.AdicionaPreenchimento(20, 20);
    // Both slots of a seed hold one vertex. 10 of 200 pixels is 5 points, so X goes from 20 to 25;
    // moving once per slot would reach 30.
    p->Move(10, 0, 200, 100);
    EXPECT_EQ(p->Vertice1()->X, 25.0L);
    EXPECT_EQ(p->Vertice1()->Y, 20.0L);

    TCurva* c = d.AdicionaCurva(0, 0, 10, 10, 20, 20, 30, 30);
    // Half of the box height adds 50 points to all four points of the curve, controls included.
    c->Move(0, 50, 100, 100);
    EXPECT_EQ(c->Vertice1()->Y, 50.0L);
    EXPECT_EQ(c->Controle1()->Y, 60.0L);
    EXPECT_EQ(c->Controle2()->Y, 70.0L);
    EXPECT_EQ(c->Vertice2()->Y, 80.0L);
}

TEST(ListaElementos, OrdemDeDesenho)
{
    TListaElementos d;
    TLinha* a = d.AdicionaLinha(0, 0, 1, 1);
    TLinha* b = d.AdicionaLinha(2, 2, 3, 3);
    TRetangulo* r = d.AdicionaRetangulo(0, 0, 5, 5);
    // Position 0 is the back and the last position the front. The order goes from a, b, r to b, r,
    // a, and sending r back then gives r, b, a.
    d.TrazParaFrente(a);
    EXPECT_EQ(d.Elemento(2), a);
    d.EnviaParaTras(r);
    EXPECT_EQ(d.Elemento(0), r);
    EXPECT_EQ(d.Elemento(1), b);
    // A vertex is not an element: ignored.
    d.TrazParaFrente(a->Vertice1());
    EXPECT_EQ(d.QuantidadeElementos(), 3);
    EXPECT_EQ(d.Elemento(2), a);
}

TEST(ListaElementos, SelecaoNoPontoDoTopoParaBaixo)
{
    TListaElementos d;
    TRetangulo* baixo = d.AdicionaRetangulo(10, 10, 60, 60);
    TRetangulo* cima = d.AdicionaRetangulo(40, 40, 90, 90);
    // The point lies in both rectangles and both are selected, with the one added last, so drawn
    // on top, first in the result.
    auto lista = d.SelecionaNoPonto(TPoint(50, 50), 100, 100);
    EXPECT_EQ(lista, (std::vector<TElementoDesenho*> {cima, baixo}));
    EXPECT_TRUE(baixo->Selecionado && cima->Selecionado);
    // Each pick replaces the previous selection; the upper rectangle does not contain (20, 20) and
    // loses its mark.
    lista = d.SelecionaNoPonto(TPoint(20, 20), 100, 100);
    EXPECT_EQ(lista, (std::vector<TElementoDesenho*> {baixo}));
    EXPECT_FALSE(cima->Selecionado);
    // Right and bottom edges are outside.
    EXPECT_TRUE(d.SelecionaNoPonto(TPoint(90, 50), 100, 100).empty());
    // Adding clears the selection.
    d.SelecionaNoPonto(TPoint(50, 50), 100, 100);
    d.AdicionaLinha(0, 0, 1, 1);
    EXPECT_FALSE(baixo->Selecionado || cima->Selecionado);
}

TEST(ListaElementos, SelecaoNoRetanguloPegaVertices)
{
    TListaElementos d;
    TLinha* l = d.AdicionaLinha(10, 10, 12, 12);
    d.AdicionaLinha(50, 50, 60, 60);
    // The band catches both ends of the first line and returns the vertices themselves, last one
    // first, without the line. The second line lies outside it.
    auto lista = d.SelecionaNoRetangulo(TRect(3, 3, 17, 17), 100, 100);
    EXPECT_EQ(lista, (std::vector<TElementoDesenho*> {l->Vertice2(), l->Vertice1()}));
    EXPECT_TRUE(l->Vertice1()->Selecionado);
    // A band with its corners swapped is not normalised and selects nothing.
    EXPECT_TRUE(d.SelecionaNoRetangulo(TRect(17, 17, 3, 3), 100, 100).empty());
}

// One hit test case. Coordinates are percentages, tested in a 100 x 100 box where they equal
// pixels; a seed uses only the first point.
struct CasoAcerto {
    const char* nome;
    int tipo; // 0 line, 1 rectangle, 2 curve, 3 seed, 4 text region
    long double x1, y1, x2, y2;
    TPoint ponto;
    bool acerta;
};

class AcertoElemento : public ::testing::TestWithParam<CasoAcerto> { };

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// the type; failures then show the case name instead of raw bytes.
void PrintTo(const CasoAcerto& c, std::ostream* os)
{
    *os << c.nome;
}

TEST_P(AcertoElemento, Contem)
{
    const CasoAcerto& c = GetParam();
    TListaElementos d;
    TElementoPoligono* e = nullptr;
    switch (c.tipo) {
    case 0:
        e = d.AdicionaLinha(c.x1, c.y1, c.x2, c.y2);
        break;
    case 1:
        e = d.AdicionaRetangulo(c.x1, c.y1, c.x2, c.y2);
        break;
    case 2: // start (x1, y1), control 1 (x2, y2), control 2 (x1, y2), end (x2, y1)
        // The four points are the corners of one square, so a case with 10 and 50 spans 10 to 50
        // on both axes.
        e = d.AdicionaCurva(c.x1, c.y1, c.x2, c.y2, c.x1, c.y2, c.x2, c.y1);
        break;
    case 3:
        e = d.AdicionaPreenchimento(c.x1, c.y1);
        break;
    default:
        e = d.AdicionaRegiaoTexto(c.x1, c.y1, c.x2, c.y2);
        break;
    }
    EXPECT_EQ(e->Contem(c.ponto, 100, 100), c.acerta);
}

// Lines are hit through the box around their two ends, not by distance: (80, 20) is far from the
// diagonal but counts. The box has a margin of 5 pixels that leaves out its far side, so a line at
// 50 is hit from 45 to 54 and missed at 55. Rectangles accept corners in either order. A seed at
// 50 is hit at 48 and 51 but missed at 52.
INSTANTIATE_TEST_SUITE_P(Casos, AcertoElemento,
    ::testing::Values(CasoAcerto {"horizontal_acima", 0, 10, 50, 90, 50, {50, 45}, true},
        CasoAcerto {"horizontal_abaixo", 0, 10, 50, 90, 50, {50, 54}, true},
        CasoAcerto {"horizontal_fora", 0, 10, 50, 90, 50, {50, 55}, false},
        CasoAcerto {"vertical_esquerda", 0, 50, 10, 50, 90, {45, 50}, true},
        CasoAcerto {"vertical_fora", 0, 50, 10, 50, 90, {55, 50}, false},
        CasoAcerto {"inclinada_caixa", 0, 90, 90, 10, 10, {80, 20}, true},
        CasoAcerto {"inclinada_fora", 0, 10, 10, 90, 90, {95, 50}, false},
        CasoAcerto {"retangulo_invertido", 1, 80, 80, 20, 20, {20, 20}, true},
        CasoAcerto {"retangulo_borda_direita", 1, 20, 20, 80, 80, {80, 50}, false},
        CasoAcerto {"curva_dentro", 2, 10, 10, 50, 50, {30, 30}, true},
        CasoAcerto {"curva_fora", 2, 10, 10, 50, 50, {60, 30}, false},
        CasoAcerto {"semente_canto", 3, 50, 50, 0, 0, {48, 51}, true},
        CasoAcerto {"semente_base", 3, 50, 50, 0, 0, {48, 52}, false},
        CasoAcerto {"semente_fora", 3, 50, 50, 0, 0, {52, 50}, false},
        CasoAcerto {"regiao_texto", 4, 10, 10, 30, 30, {29, 29}, true}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(ListaElementos, GradeENivel)
{
    TListaElementos d;
    // With a step of 15, 7 is nearer to 0 and 8 nearer to 15. Negative values also go to the
    // nearest multiple: -8 gives -15.
    EXPECT_EQ(d.AjustaAGrade(TPoint(7, 8)), TPoint(0, 15));
    EXPECT_EQ(d.AjustaAGrade(TPoint(-8, 22)), TPoint(-15, 15));
    d.SetNivelGrid(10);
    // Halves go towards the larger value on both sides of zero: 5 gives 10, but -5 gives 0 and -15
    // gives -10.
    EXPECT_EQ(d.AjustaAGrade(TPoint(5, 14)), TPoint(10, 10));
    EXPECT_EQ(d.AjustaAGrade(TPoint(-5, -15)), TPoint(0, -10));
    d.SetNivelGrid(99);
    EXPECT_EQ(d.GetNivelGrid(), 99);
    // Levels outside 2 to 99 are ignored rather than clamped, so the previous 99 stays.
    for (int v : {100, 1, 0, -5}) {
        d.SetNivelGrid(v);
        EXPECT_EQ(d.GetNivelGrid(), 99) << v;
    }
    d.SetNivelGrid(2);
    EXPECT_EQ(d.GetNivelGrid(), 2);
    d.SetUsaGrid(false);
    EXPECT_EQ(d.AjustaAGrade(TPoint(7, 8)), TPoint(7, 8));
}

TEST(ListaElementos, CopiaIndependente)
{
    TListaElementos origem;
    origem.SetNome(QStringLiteral("nuvem"));
    origem.AdicionaLinha(10, 10, 50, 50);
    origem.AdicionaLinha(50, 50, 90, 10);
    origem.AdicionaCurva(10, 10, 20, 20, 30, 30, 40, 40);
    origem.AdicionaRegiaoTexto(20, 20, 80, 80);
    origem.AdicionaPreenchimento(50, 30);
    // Both ends of this line are also used by the second line or the curve, so the vertices stay
    // and only the line ids get a gap.
    origem.Elemento(0)->Exclui(); // ids with a gap
    origem.Elemento(0)->Selecionado = true;

    TListaElementos copia;
    copia.SetNivelGrid(30);
    // The target starts with an element and a grid level of its own: the copy must replace the
    // first and keep the second.
    copia.AdicionaElipse(1, 1, 2, 2);
    copia.CopiaDe(origem);
    EXPECT_TRUE(copia.GetNome().isEmpty());
    EXPECT_EQ(copia.GetNivelGrid(), 30);
    ASSERT_EQ(copia.QuantidadeVertices(), origem.QuantidadeVertices());
    ASSERT_EQ(copia.QuantidadeElementos(), origem.QuantidadeElementos());
    for (int i = 0; i < origem.QuantidadeVertices(); ++i) {
        EXPECT_NE(copia.Vertice(i), origem.Vertice(i));
        EXPECT_EQ(copia.Vertice(i)->Id, origem.Vertice(i)->Id);
        EXPECT_EQ(copia.Vertice(i)->X, origem.Vertice(i)->X);
        EXPECT_EQ(copia.Vertice(i)->Y, origem.Vertice(i)->Y);
        EXPECT_EQ(copia.Vertice(i)->Exclusivo, origem.Vertice(i)->Exclusivo);
    }
    for (int i = 0; i < origem.QuantidadeElementos(); ++i) {
        TElementoPoligono* o = origem.Elemento(i);
        TElementoPoligono* c = copia.Elemento(i);
        EXPECT_EQ(c->NomeClasse(), o->NomeClasse());
        EXPECT_EQ(c->Id, o->Id);
        // The source element at index 0 is selected, so this shows that the selection is not
        // carried over.
        EXPECT_FALSE(c->Selecionado);
        EXPECT_EQ(c->Lista, &copia);
        for (int k = 0; k < o->QuantidadeVertices(); ++k) {
            // Each slot must point to the copy's own vertex with the same id; a pointer kept from
            // the source would pass the id check but fail this one.
            EXPECT_TRUE(copia.ContemVertice(c->VerticeNoIndice(k)));
            EXPECT_EQ(c->VerticeNoIndice(k)->Id, o->VerticeNoIndice(k)->Id);
        }
    }
    ConfereInvariantes(copia);
    // Independent: changing the copy leaves the source alone.
    copia.Vertice(0)->X = 77;
    EXPECT_NE(origem.Vertice(0)->X, 77.0L);
    // Emptying the copy must not take registrations away from the source's vertices, which the
    // next line checks.
    copia.Limpa();
    ConfereInvariantes(origem);
    EXPECT_TRUE(origem.TemRegiaoTexto());
}

// ---------------------------------------------------------------------------------------------------
// Deleting a selection, against the element-by-element deletion it replaced: the same vertices and elements
// go, the rest stay in their order with their ids, their registrations and their flags, and the .bap file
// is the same byte for byte. Drawings are random but seeded, built twice the same way.

namespace {

// The deletion as it was done one item at a time (through each item's own Exclui): the selected
// elements in list order, then the users of the first selected vertex that still has any, last registered
// first, until none has.
void ExcluiSelecionadosUmAUm(TListaElementos& d)
{
    // The pointers are gathered before anything is deleted, because each Exclui shifts the
    // positions in the list.
    std::vector<TElementoPoligono*> selecionados;
    for (int i = 0; i < d.QuantidadeElementos(); ++i) {
        if (d.Elemento(i)->Selecionado)
            selecionados.push_back(d.Elemento(i));
    }
    for (TElementoPoligono* e : selecionados)
        e->Exclui();
    // The search restarts from the first vertex after every deletion, since that deletion may have
    // removed vertices, the target among them. Each pass removes an element or a registration, so
    // the loop ends. Selected vertices with no users are passed over and stay.
    for (;;) {
        TVertice* alvo = nullptr;
        for (int i = 0; i < d.QuantidadeVertices() && !alvo; ++i) {
            if (d.Vertice(i)->Selecionado && !d.Vertice(i)->Usuarios().empty())
                alvo = d.Vertice(i);
        }
        if (!alvo)
            break;
        TElementoPoligono* usuario = alvo->Usuarios().back();
        if (d.ContemElemento(usuario))
            usuario->Exclui();
        else
            alvo->RemoveUsuario(usuario);
    }
}

std::string Nome(const TElementoPoligono* e)
{
    // The class is part of the name because ids repeat between classes.
    return e->NomeClasse().toStdString() + "#" + std::to_string(e->Id);
}

// Everything a later edit, the outline records or the file can see of the drawing.
std::string Retrato(const TListaElementos& d)
{
    // Vertices, users and elements are written in list order, so a change of order alone makes two
    // texts differ. A selected vertex reads like "V3 40.000000,20.000000 s < TLinha#1>".
    std::string r;
    for (int i = 0; i < d.QuantidadeVertices(); ++i) {
        const TVertice* v = d.Vertice(i);
        r += "V" + std::to_string(v->Id) + " " + std::to_string(double(v->X)) + "," + std::to_string(double(v->Y)) +
             (v->Exclusivo ? " x" : "") + (v->Selecionado ? " s" : "") + " <";
        for (const TElementoPoligono* u : v->Usuarios())
            r += " " + Nome(u);
        r += ">\n";
    }
    for (int i = 0; i < d.QuantidadeElementos(); ++i) {
        const TElementoPoligono* e = d.Elemento(i);
        r += Nome(e) + (e->Selecionado ? " s" : "") + " [";
        for (int k = 0; k < e->QuantidadeVertices(); ++k)
            r += " " + std::to_string(e->VerticeNoIndice(k)->Id);
        r += "]\n";
    }
    return r;
}

QByteArray Arquivo(const TListaElementos& d)
{
    // The file is written to memory through SalvaArquivo, so two drawings can be compared byte by
    // byte.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TGravadorArquivo gravador(buffer);
    d.SalvaArquivo(gravador);
    return bytes;
}

// How the selection is made before deleting.
enum class TSelecao { Banda, Elementos, Ambos, Tudo, Nada };

// A drawing of every kind of element on a coarse lattice, so lines and curves share vertices and chains
// form, with some elements brought forward or sent back, some removed (gaps in the ids), some vertices
// moved onto others and some left unused; then the selection of the given kind.
void MontaAleatorio(TListaElementos& d, unsigned semente, TSelecao selecao)
{
    // The generator's sequence is fixed by the C++ standard, and the plain remainder avoids
    // library distributions, whose results may differ. The order in which call arguments are
    // evaluated is unspecified, so a seed may give another drawing under another compiler; the
    // test needs only that both drawings of a seed agree.
    std::mt19937 gerador(semente);
    auto sorteio = [&gerador](int n) { return int(gerador() % unsigned(n)); };
    // Six values per axis, 0 to 100 in steps of 20, give just 36 points, so coincident ends are
    // common.
    auto coordenada = [&] { return (long double)(sorteio(6) * 20); };
    const int operacoes = 5 + sorteio(40);
    for (int i = 0; i < operacoes; ++i) {
        switch (sorteio(12)) {
        case 0:
        case 1:
        case 2: d.AdicionaLinha(coordenada(), coordenada(), coordenada(), coordenada()); break;
        case 3: d.AdicionaRetangulo(coordenada(), coordenada(), coordenada(), coordenada()); break;
        case 4: d.AdicionaElipse(coordenada(), coordenada(), coordenada(), coordenada()); break;
        case 5: d.AdicionaRegiaoTexto(coordenada(), coordenada(), coordenada(), coordenada()); break;
        case 6: d.AdicionaPreenchimento(coordenada(), coordenada()); break;
        case 7:
            d.AdicionaCurva(coordenada(), coordenada(), coordenada(), coordenada(), coordenada(), coordenada(),
                coordenada(), coordenada());
            break;
        case 8: d.ObtemVertice(sorteio(2) == 0, coordenada(), coordenada()); break;
        case 9:
            if (d.QuantidadeElementos() > 0) {
                TElementoPoligono* e = d.Elemento(sorteio(d.QuantidadeElementos()));
                if (sorteio(2) == 0)
                    d.TrazParaFrente(e);
                else
                    d.EnviaParaTras(e);
            }
            break;
        case 10:
            if (d.QuantidadeElementos() > 0)
                d.Elemento(sorteio(d.QuantidadeElementos()))->Exclui();
            break;
        default:
            if (d.QuantidadeVertices() > 0) {
                TVertice* v = d.Vertice(sorteio(d.QuantidadeVertices()));
                // Writing the position directly skips the search for an equal vertex, so two
                // shared vertices can end up on the same point.
                v->X = coordenada();
                v->Y = coordenada();
            }
            break;
        }
    }
    d.LimpaSelecao();
    switch (selecao) {
    case TSelecao::Banda: {
        // The rubber band of the editor, over a random part of a 100 x 100 box.
        const int x = sorteio(100), y = sorteio(100);
        // The added 1 keeps the band from 1 to 60 pixels wide and high; an empty one would select
        // nothing.
        d.SelecionaNoRetangulo(TRect(x, y, x + 1 + sorteio(60), y + 1 + sorteio(60)), 100, 100);
        break;
    }
    case TSelecao::Elementos:
        for (int i = 0; i < d.QuantidadeElementos(); ++i)
            d.Elemento(i)->Selecionado = sorteio(3) == 0;
        break;
    case TSelecao::Ambos:
        for (int i = 0; i < d.QuantidadeVertices(); ++i)
            d.Vertice(i)->Selecionado = sorteio(4) == 0;
        for (int i = 0; i < d.QuantidadeElementos(); ++i)
            d.Elemento(i)->Selecionado = sorteio(4) == 0;
        break;
    case TSelecao::Tudo:
        for (int i = 0; i < d.QuantidadeVertices(); ++i)
            d.Vertice(i)->Selecionado = true;
        for (int i = 0; i < d.QuantidadeElementos(); ++i)
            d.Elemento(i)->Selecionado = true;
        break;
    case TSelecao::Nada:
        break;
    }
}

class ExclusaoDaSelecao : public ::testing::TestWithParam<TSelecao> {};

std::string NomeSelecao(const ::testing::TestParamInfo<TSelecao>& info)
{
    // Indexed by the enum value, so the names must keep the order of TSelecao.
    static const char* const nomes[] = {"Banda", "Elementos", "Ambos", "Tudo", "Nada"};
    return nomes[int(info.param)];
}

} // namespace

TEST_P(ExclusaoDaSelecao, IgualAExcluirUmAUm)
{
    int mudaram = 0;
    for (unsigned semente = 1; semente <= 300; ++semente) {
        SCOPED_TRACE("seed " + std::to_string(semente));
        TListaElementos esperado;
        TListaElementos obtido;
        // Deleting changes the drawing, so each method gets its own, built from the same seed. The
        // comparison that follows confirms they are equal before either deletion runs.
        MontaAleatorio(esperado, semente, GetParam());
        MontaAleatorio(obtido, semente, GetParam());
        ASSERT_EQ(Retrato(obtido), Retrato(esperado));
        const std::string antes = Retrato(obtido);

        ExcluiSelecionadosUmAUm(esperado);
        obtido.ExcluiSelecionados();
        ASSERT_EQ(Retrato(obtido), Retrato(esperado));
        EXPECT_EQ(Arquivo(obtido), Arquivo(esperado));
        ConfereInvariantes(obtido);
        // Counts the seeds whose drawing changed at all. Over 150 of the 300 must, or equal
        // results could merely mean that there was little to delete.
        if (Retrato(obtido) != antes)
            ++mudaram;
    }
    // The drawings really exercise the deletion, except where nothing is selected.
    if (GetParam() == TSelecao::Nada)
        EXPECT_EQ(mudaram, 0);
    else
        EXPECT_GT(mudaram, 150);
}

INSTANTIATE_TEST_SUITE_P(Selecoes, ExclusaoDaSelecao,
    ::testing::Values(TSelecao::Banda, TSelecao::Elementos, TSelecao::Ambos, TSelecao::Tudo, TSelecao::Nada),
    NomeSelecao);
