/*
 * Exercises the page component base class through a small test subclass: geometry held both in
 * pixels and in a unit, the modified and redraw flags, the parent and child tree, copying,
 * creation by class name and cached rendering. Two helpers build the trees: one makes a loose
 * component, the other hands a new one to a parent and gives back a borrowed pointer. Tables of
 * cases drive the flag and unit tests, while the rendering tests draw on bitmaps and compare
 * single pixels. The list of occurrences is global state, so its test empties it before and after
 * use. A last test, on a real page, checks that a handle finds its component just while the tree
 * holds it.
 */
#include "model/componentes/TAlcaComponente.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TBalao.h"
#include "model/comum/Ocorrencias.h"
#include "model/componentes/RegistrosComponente.h"
#include "model/comum/ExcecoesVinhetarium.h"
#include "model/comum/Unidades.h"
#include "support/TComponenteTeste.h"
#include <functional>
#include <limits>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Comp = TComponenteTeste;

// The values go through the ordinary setters, so a component built with any value other than zero
// comes out already marked as modified. Tests that look at the flags must clear them first.
std::unique_ptr<Comp> NovoComp(int esquerda, int topo, int largura, int altura)
{
    auto c = std::make_unique<Comp>();
    c->SetEsquerda(esquerda);
    c->SetTopo(topo);
    c->SetLargura(largura);
    c->SetAltura(altura);
    return c;
}

// Ownership moves to the parent and the returned pointer is borrowed: it stays valid while the
// parent, or whoever later takes the child over, keeps the object. The downcast holds because
// NovoComp made the object as a Comp. A child that had no parent before keeps the coordinates
// given here, which then count from the parent's client area.
Comp* Filho(TComponentePagina& pai, int esquerda, int topo, int largura, int altura)
{
    return static_cast<Comp*>(pai.AdicionaFilho(NovoComp(esquerda, topo, largura, altura)));
}

// A new component is unmodified yet needs drawing, since it has no cache.
TEST(ComponentePagina, EstadoInicial)
{
    Comp c;
    EXPECT_EQ(c.GetCor(), clWhite);
    EXPECT_EQ(c.GetUnidade(), int(Pixels));
    EXPECT_EQ(c.GetDPI(), 48);
    EXPECT_EQ(c.GetRetangulo(), TRect(0, 0, 0, 0));
    EXPECT_EQ(c.GetPai(), nullptr);
    EXPECT_EQ(c.QuantidadeFilhos(), 0);
    EXPECT_EQ(c.GetCache(), nullptr);
    EXPECT_FALSE(c.GetModificado());
    EXPECT_TRUE(c.GetPrecisaRedesenhar());
    QStringList titulos;
    // The titles are gathered in list order and compared as a list, so moving an inspector item
    // fails the test just as removing one does.
    for (TPropertyItem* item : c.GetItens())
        titulos << item->GetTitulo();
    EXPECT_EQ(titulos, QStringList({"Nome", "Cor", "Unidade Medida", "DPI", "Largura", "Altura", "Esquerda", "Topo"}));
    EXPECT_FALSE(c.GetPropDPI()->GetVisivel());
    EXPECT_FALSE(c.GetPropDPI()->PermiteNegativo);
    EXPECT_FALSE(c.GetPropLargura()->PermiteNegativo);
    EXPECT_TRUE(c.GetPropEsquerda()->PermiteNegativo);
    EXPECT_EQ(c.GetPropUnidade()->GetTextos(), QStringList({"Pixels", "Centimetros", "Polegadas"}));
    EXPECT_EQ(c.GetPropLargura()->CasasDecimais, 0);
}

TEST(ComponentePagina, OcultaPropriedadesBasicas)
{
    Comp c;
    c.OcultaPropriedadesBasicas();
    for (TPropertyItem* item : c.GetItens()) {
        // The unit item is the one title of the initial list that is left out here and so must
        // stay visible. DPI is hidden from the start, so for that item the call changes nothing.
        const bool basica
            = QStringList({"Nome", "Esquerda", "Topo", "Largura", "Altura", "Cor", "DPI"}).contains(item->GetTitulo());
        // Checked in both directions: a basic item left visible fails, and so does any other item
        // that got hidden.
        EXPECT_EQ(item->GetVisivel(), !basica) << item->GetTitulo().toStdString();
    }
}

// --- what each setter marks ---

enum Marca { Nada, SoModificado, SoRedesenhar, Ambos };

// One row of the table: an action on a parent with two children, and the marks the parent itself
// must carry afterwards. The children come in list order, filho1 at the back and filho2 at the
// front, which the reordering rows depend on.
struct LinhaSetter {
    const char* nome;
    std::function<void(Comp&, Comp& filho1, Comp& filho2)> faz;
    Marca marca;
};

// GoogleTest finds this overload by argument lookup and shows the row's name in a failure; without
// it the struct would be dumped as raw bytes.
void PrintTo(const LinhaSetter& l, std::ostream* os)
{
    *os << l.nome;
}

class Setters : public ::testing::TestWithParam<LinhaSetter> { };

// The flags are cleared after the children are added, because adding a child marks the parent as
// modified by itself. Both flags are then compared in both directions, so a row with Nada also
// fails on a mark too many.
TEST_P(Setters, MarcamOQueMudou)
{
    auto c = NovoComp(10, 20, 30, 40);
    Comp* f1 = Filho(*c, 1, 1, 5, 5);
    Comp* f2 = Filho(*c, 2, 2, 5, 5);
    c->LimpaFlags();
    GetParam().faz(*c, *f1, *f2);
    const Marca m = GetParam().marca;
    EXPECT_EQ(c->GetModificado(), m == SoModificado || m == Ambos);
    EXPECT_EQ(c->GetPrecisaRedesenhar(), m == SoRedesenhar || m == Ambos);
}

// A component that is no one's parent or child.
Comp& Outro()
{
    // Static, so it outlives the component of each row. The row that sets a parent stores this
    // address, which has to stay valid until that component is gone.
    static Comp c;
    return c;
}

// The rows show the rule behind the flags. Size and colour change the picture and mark both;
// position, name and unit must be saved but leave the cached picture usable, so they mark just the
// modified flag. MarcaRedesenhar and Invalida do the opposite, as nothing to be saved has changed.
// Setting the value already held, a refused value, or moving a child to the place it already has
// marks nothing.
INSTANTIATE_TEST_SUITE_P(Tabela, Setters,
    ::testing::Values(LinhaSetter {"Esquerda", [](Comp& c, Comp&, Comp&) { c.SetEsquerda(11); }, SoModificado},
        LinhaSetter {"Topo", [](Comp& c, Comp&, Comp&) { c.SetTopo(21); }, SoModificado},
        LinhaSetter {"Largura", [](Comp& c, Comp&, Comp&) { c.SetLargura(31); }, Ambos},
        LinhaSetter {"Altura", [](Comp& c, Comp&, Comp&) { c.SetAltura(41); }, Ambos},
        LinhaSetter {"LarguraNegativaSobreZero",
            [](Comp& c, Comp&, Comp&) {
                // A width of 0 first, so that -5, which is limited to 0, equals the current value
                // and counts as no change. Starting from 30 it would be a real change and mark
                // both flags.
                c.SetLargura(0);
                // Drops the marks left by going from 30 to 0, so the row measures the negative
                // width alone.
                c.LimpaFlags();
                c.SetLargura(-5);
            },
            Nada},
        LinhaSetter {"EsquerdaUnidade", [](Comp& c, Comp&, Comp&) { c.SetEsquerdaUnidade(3); }, SoModificado},
        LinhaSetter {"TopoUnidade", [](Comp& c, Comp&, Comp&) { c.SetTopoUnidade(3); }, SoModificado},
        LinhaSetter {"LarguraUnidade", [](Comp& c, Comp&, Comp&) { c.SetLarguraUnidade(3); }, Ambos},
        LinhaSetter {"AlturaUnidade", [](Comp& c, Comp&, Comp&) { c.SetAlturaUnidade(3); }, Ambos},
        LinhaSetter {"Cor", [](Comp& c, Comp&, Comp&) { c.SetCor(clRed); }, Ambos},
        LinhaSetter {"MesmaCor", [](Comp& c, Comp&, Comp&) { c.SetCor(clWhite); }, Nada},
        LinhaSetter {"MesmaEsquerda", [](Comp& c, Comp&, Comp&) { c.SetEsquerda(10); }, Nada},
        LinhaSetter {"Pai", [](Comp& c, Comp&, Comp&) { c.SetPai(&Outro()); }, Ambos},
        LinhaSetter {"Unidade", [](Comp& c, Comp&, Comp&) { c.SetUnidade(Centimetros); }, SoModificado},
        LinhaSetter {"UnidadeInvalida", [](Comp& c, Comp&, Comp&) { c.SetUnidade(3); }, Nada},
        LinhaSetter {"DPI", [](Comp& c, Comp&, Comp&) { c.SetDPI(96); }, Ambos},
        LinhaSetter {"DPIZero", [](Comp& c, Comp&, Comp&) { c.SetDPI(0); }, Nada},
        LinhaSetter {"Nome", [](Comp& c, Comp&, Comp&) { c.SetNome("Balão 1"); }, SoModificado},
        LinhaSetter {
            "NomePeloInspetor", [](Comp& c, Comp&, Comp&) { c.GetPropNome()->Altera("Balão 2"); }, SoModificado},
        LinhaSetter {"MesmoNome", [](Comp& c, Comp&, Comp&) { c.SetNome(""); }, Nada},
        LinhaSetter {"CorPeloInspetor", [](Comp& c, Comp&, Comp&) { c.GetPropCor()->Altera(clBlue); }, Ambos},
        LinhaSetter {"UnidadePeloInspetor", [](Comp& c, Comp&, Comp&) { c.GetPropUnidade()->Altera(2); }, SoModificado},
        LinhaSetter {
            "AdicionaFilho", [](Comp& c, Comp&, Comp&) { c.AdicionaFilho(std::make_unique<Comp>()); }, SoModificado},
        LinhaSetter {"RemoveFilho", [](Comp& c, Comp& f1, Comp&) { EXPECT_EQ(c.RemoveFilho(&f1).get(), &f1); }, SoModificado},
        LinhaSetter {
            "RemoveNaoFilho", [](Comp& c, Comp&, Comp&) { EXPECT_EQ(c.RemoveFilho(&Outro()), nullptr); }, Nada},
        LinhaSetter {"EnviaParaTras", [](Comp& c, Comp&, Comp& f2) { c.EnviaParaTras(&f2); }, Ambos},
        LinhaSetter {"EnviaParaTrasOPrimeiro", [](Comp& c, Comp& f1, Comp&) { c.EnviaParaTras(&f1); }, Nada},
        LinhaSetter {"TrazParaFrente", [](Comp& c, Comp& f1, Comp&) { c.TrazParaFrente(&f1); }, Ambos},
        LinhaSetter {"TrazParaFrenteOUltimo", [](Comp& c, Comp&, Comp& f2) { c.TrazParaFrente(&f2); }, Nada},
        LinhaSetter {"MarcaRedesenhar", [](Comp& c, Comp&, Comp&) { c.MarcaRedesenhar(); }, SoRedesenhar},
        LinhaSetter {"Invalida", [](Comp& c, Comp&, Comp&) { c.Invalida(); }, SoRedesenhar},
        LinhaSetter {"EscalaUm", [](Comp& c, Comp&, Comp&) { c.Escala(1, 1); }, Nada}),
    [](const ::testing::TestParamInfo<LinhaSetter>& info) { return std::string(info.param.nome); });

// The mark sits on the grandchild, two levels below the component being cleared, so a clean-up
// that stopped at the direct children would be noticed.
TEST(ComponentePagina, LimpaModificadoDesceNaArvore)
{
    auto c = NovoComp(0, 0, 10, 10);
    Comp* f = Filho(*c, 0, 0, 5, 5);
    Comp* n = Filho(*f, 0, 0, 2, 2);
    n->SetCor(clRed);
    c->LimpaModificado();
    EXPECT_FALSE(c->GetModificado());
    EXPECT_FALSE(f->GetModificado());
    EXPECT_FALSE(n->GetModificado());
}

TEST(ComponentePagina, TamanhosNegativosViramZero)
{
    Comp c;
    c.SetLargura(-5);
    EXPECT_EQ(c.GetLargura(), 0);
    // The unit value has to be limited too, not just the pixels; otherwise -1 would be stored
    // beside a width of 0 and the two would no longer agree.
    c.SetLarguraUnidade(-1);
    EXPECT_EQ(c.GetLarguraUnidade(), 0);
    EXPECT_EQ(c.GetLargura(), 0);
    c.SetAlturaUnidade(-3);
    EXPECT_EQ(c.GetAltura(), 0);
}

// --- unit and pixels kept in step ---

struct LinhaUnidade {
    // One of the unit constants, kept as int because SetUnidade takes a plain number and refuses
    // those it does not know.
    int unidade;
    int dpi;
};

void PrintTo(const LinhaUnidade& l, std::ostream* os)
{
    *os << "unidade " << l.unidade << ", " << l.dpi << " DPI";
}

class UnidadesEmPasso : public ::testing::TestWithParam<LinhaUnidade> { };

// The expected values come from the same conversion functions the component relies on, so what is
// tested is that both sides are updated together, not the arithmetic. That also makes exact
// comparison of long double values possible. DPI and unit are set while the sizes are still 0, so
// no earlier value has to be converted.
TEST_P(UnidadesEmPasso, PixelsEUnidadeAndamJuntos)
{
    const auto [unidade, dpi] = GetParam();
    Comp c;
    c.SetDPI(dpi);
    c.SetUnidade(unidade);
    EXPECT_EQ(c.GetPropLargura()->CasasDecimais, unidade == Pixels ? 0 : 2);

    // A pixel value is mirrored once into the unit.
    c.SetEsquerda(37);
    // A negative position must pass through the conversion with its sign, unlike a negative size.
    c.SetTopo(-12);
    c.SetLargura(123);
    c.SetAltura(45);
    EXPECT_EQ(c.GetEsquerdaUnidade(), PixelsParaUnidade(37, unidade, dpi));
    EXPECT_EQ(c.GetTopoUnidade(), PixelsParaUnidade(-12, unidade, dpi));
    EXPECT_EQ(c.GetLarguraUnidade(), PixelsParaUnidade(123, unidade, dpi));
    EXPECT_EQ(c.GetAlturaUnidade(), PixelsParaUnidade(45, unidade, dpi));

    // A value typed in the unit stays as typed; the pixels follow.
    c.SetLarguraUnidade(3.33L);
    c.SetEsquerdaUnidade(1.25L);
    // Compared exactly, to show that the typed value is not worked out again from the rounded
    // pixels. In centimetres at 96 DPI, 3.33 gives 125.86, so 126 pixels, and 126 pixels would
    // come back as 3.33375.
    EXPECT_EQ(c.GetLarguraUnidade(), 3.33L);
    EXPECT_EQ(c.GetLargura(), UnidadeParaPixels(unidade, dpi, 3.33L));
    EXPECT_EQ(c.GetEsquerda(), UnidadeParaPixels(unidade, dpi, 1.25L));

    // Changing the unit keeps the pixels and recomputes the unit values from them.
    const TRect antes = c.GetRetangulo();
    c.SetUnidade(Pixels);
    EXPECT_EQ(c.GetRetangulo(), antes);
    if (unidade != Pixels) { // in Pixels already, the typed value stays as typed
        EXPECT_EQ(c.GetLarguraUnidade(), c.GetLargura());
    }
    EXPECT_EQ(c.GetPropLargura()->CasasDecimais, 0);
    c.SetUnidade(unidade);
    // Going to pixels and back must not move the rectangle, even where the unit values have been
    // recomputed twice.
    EXPECT_EQ(c.GetRetangulo(), antes);
}

// Inches at 1 DPI is the coarsest case, since a lower DPI is refused: 3.33 inches become 3 pixels
// there, and the way back through pixels gives 3 inches, not 3.33. The last row is in pixels with
// a DPI other than the initial 48.
INSTANTIATE_TEST_SUITE_P(Tabela, UnidadesEmPasso,
    ::testing::Values(LinhaUnidade {Centimetros, 48}, LinhaUnidade {Centimetros, 96}, LinhaUnidade {Centimetros, 300},
        LinhaUnidade {Polegadas, 72}, LinhaUnidade {Polegadas, 1}, LinhaUnidade {Pixels, 150}));

// Whatever the user types or the model derives must be written in a form the readers accept again:
// a book that saves but does not load is lost work.
TEST(ComponentePagina, GeometriaFicaDentroDoQueOsLeitoresAceitam)
{
    // The limit depends on how the component is drawn. Mode 0 renders into a cache bitmap and is
    // held to the largest side of a bitmap; mode 2 draws directly, without a cache, and is held to
    // the extent a record may store.
    struct Caso {
        int modo;
        int64_t ladoMaximo;
    };
    for (Caso caso : {Caso {0, LadoMaximoBitmap}, Caso {2, ExtensaoMaximaRegistro}}) {
        TComponenteTeste c;
        // Set before any size, because the limit that applies to the sizes depends on the mode.
        c.Modo = caso.modo;
        // The extreme values of int go in directly. The smallest int has no positive counterpart,
        // so it cannot be limited by negating it first; the accepted range is nevertheless the
        // same on both sides of zero.
        c.SetEsquerda(std::numeric_limits<int>::max());
        c.SetTopo(std::numeric_limits<int>::min());
        EXPECT_EQ(c.GetEsquerda(), PosicaoMaximaRegistro);
        EXPECT_EQ(c.GetTopo(), -PosicaoMaximaRegistro);
        // Each side is checked alone, then both go together into the readers' own check, so a
        // limit on the combination of the two sides would show up as well.
        c.SetLargura(30000);
        c.SetAltura(30000);
        EXPECT_LE(c.GetLargura(), caso.ladoMaximo);
        EXPECT_LE(c.GetAltura(), caso.ladoMaximo);
        if (caso.modo == 0)
            EXPECT_NO_THROW(ConfereTamanho(c.GetLargura(), c.GetAltura()));
        else
            EXPECT_NO_THROW(ConfereExtensao(c.GetLargura(), c.GetAltura()));

        // Through the unit too: a width typed in centimetres far beyond any bitmap.
        c.SetUnidade(Centimetros);
        // At 48 DPI this is about 18.9 thousand million pixels, more than a 32-bit int can hold,
        // so the value must be limited before it is narrowed to int.
        c.SetLarguraUnidade(1e9L);
        c.SetEsquerdaUnidade(-1e9L);
        EXPECT_LE(c.GetLargura(), caso.ladoMaximo);
        EXPECT_EQ(c.GetEsquerda(), -PosicaoMaximaRegistro);
        // Going from 48 to 4800 DPI would multiply the pixels by 100. The limits therefore have to
        // hold when geometry is derived again, not just when a setter is called with a value.
        c.SetDPI(4800);
        EXPECT_LE(c.GetLargura(), caso.ladoMaximo);
        EXPECT_GE(c.GetEsquerda(), -PosicaoMaximaRegistro);
    }
}

// 2.54 cm are one inch, so the width equals the DPI: 48 pixels first, 96 later. In a parent
// measured in centimetres the factor 96 / 48 = 2 is applied to the pixels of its descendants.
TEST(ComponentePagina, CascataDeDPIEmCentimetros)
{
    Comp c;
    c.SetUnidade(Centimetros);
    c.SetLarguraUnidade(2.54L);
    EXPECT_EQ(c.GetLargura(), 48);
    Comp* f = Filho(c, 10, 4, 20, 6);
    Comp* n = Filho(*f, 2, 0, 8, 8);
    // The child's own unit differs from its parent's. It must come out of the cascade unchanged,
    // with its unit value taken from the new pixels: 40 pixels at 96 DPI.
    f->SetUnidade(Polegadas); // restored after the cascade
    c.SetDPI(96);
    EXPECT_EQ(c.GetLargura(), 96);
    EXPECT_EQ(f->GetEsquerda(), 20);
    EXPECT_EQ(f->GetTopo(), 8);
    EXPECT_EQ(f->GetLargura(), 40);
    EXPECT_EQ(f->GetDPI(), 96);
    EXPECT_EQ(f->GetUnidade(), int(Polegadas));
    EXPECT_EQ(f->GetLarguraUnidade(), PixelsParaUnidade(40, Polegadas, 96));
    // The whole subtree is rescaled exactly once.
    EXPECT_EQ(n->GetEsquerda(), 4);
    // Scaling once for each level above would give 32 here, because this component lies two levels
    // below the one whose DPI changed.
    EXPECT_EQ(n->GetLargura(), 16);
    EXPECT_EQ(n->GetDPI(), 96);
}

// The unit of the component whose DPI is set decides for the subtree. Here it is pixels, so even
// the child measured in centimetres keeps its rectangle and just its unit value is recomputed: 20
// pixels at 300 DPI are about 0.17 cm, where at 48 DPI they were about 1.06.
TEST(ComponentePagina, CascataDeDPIEmPixelsNaoMudaPixels)
{
    auto c = NovoComp(0, 0, 100, 80);
    Comp* f = Filho(*c, 10, 4, 20, 6);
    f->SetUnidade(Centimetros);
    c->SetDPI(300);
    EXPECT_EQ(c->GetLargura(), 100);
    EXPECT_EQ(f->GetRetangulo(), TRect(10, 4, 30, 10));
    EXPECT_EQ(f->GetDPI(), 300);
    EXPECT_EQ(f->GetLarguraUnidade(), PixelsParaUnidade(20, Centimetros, 300));
}

// A DPI of 0 would reduce every physical size to no pixels and a later conversion back would
// divide by zero. The component is measured in centimetres so that an accepted value would also
// show in its width.
TEST(ComponentePagina, DPIAbaixoDeUmRecusado)
{
    Comp c;
    c.SetUnidade(Centimetros);
    c.SetLarguraUnidade(2.54L);
    for (int dpi : {0, -1, -96}) {
        c.SetDPI(dpi);
        EXPECT_EQ(c.GetDPI(), 48);
        c.GetPropDPI()->Altera(dpi); // through the inspector
        EXPECT_EQ(c.GetDPI(), 48);
    }
    // A refused DPI must leave the derived pixels alone as well, not just the stored number.
    EXPECT_EQ(c.GetLargura(), 48);
}

// --- sizing ---

TEST(ComponentePagina, RedimensionaMantemProporcao)
{
    auto c = NovoComp(3, 5, 100, 50);
    Comp* f = Filho(*c, 1, 2, 10, 10);
    // A side of -1 follows the other one. The height goes from 50 to 200, so the factor is 4 for
    // both axes, and it applies to the component's position and to its child too: 3 and 5 become
    // 12 and 20, and the child's 1, 2, 10, 10 become 4, 8, 40, 40.
    c->Redimensiona(-1, 200);
    EXPECT_EQ(c->GetRetangulo(), TRect(12, 20, 412, 220));
    EXPECT_EQ(f->GetRetangulo(), TRect(4, 8, 44, 48));
    // Now the width leads: 206 / 400 = 0.515, and 200 times that is 103.
    c->Redimensiona(206, -1);
    EXPECT_EQ(c->GetLargura(), 206);
    EXPECT_EQ(c->GetAltura(), 103);
    // With both sides at -1 there is no factor to take, so nothing changes.
    c->Redimensiona(-1, -1);
    EXPECT_EQ(c->GetLargura(), 206);
}

// A side of 0 gives no factor, as that would be a division by zero, so its axis is left as it is,
// position included. The other axis still scales: 100 / 50 = 2 takes the top from 9 to 18 and the
// bottom to 18 + 100.
TEST(ComponentePagina, RedimensionaEixoDeTamanhoZero)
{
    auto c = NovoComp(7, 9, 0, 50);
    c->Redimensiona(200, 100);
    EXPECT_EQ(c->GetRetangulo(), TRect(7, 18, 7, 118));
    auto d = NovoComp(7, 9, 0, 0);
    // The height asks to follow the width, which has no factor itself, so neither axis moves.
    d->Redimensiona(200, -1);
    EXPECT_EQ(d->GetRetangulo(), TRect(7, 9, 7, 9));
}

TEST(ComponentePagina, EscalaArredondaMetadeParaPar)
{
    auto c = NovoComp(5, 7, 3, 1);
    c->Escala(0.5L, 0.5L);
    // Position and size are rounded separately and the far edges follow from them: right is 2 + 2
    // and bottom is 4 + 0. A height of 1 therefore disappears when halved.
    EXPECT_EQ(c->GetRetangulo(), TRect(2, 4, 4, 4)); // 2.5 -> 2, 3.5 -> 4, 1.5 -> 2, 0.5 -> 0
}

// --- tree ---

TEST(ComponentePagina, ArvoreEOrdem)
{
    Comp c;
    Comp* a = Filho(c, 0, 0, 1, 1);
    Comp* b = Filho(c, 0, 0, 1, 1);
    Comp* d = Filho(c, 0, 0, 1, 1);
    Comp* n = Filho(*b, 0, 0, 1, 1);
    EXPECT_EQ(a->GetPai(), &c);
    // A component counts as containing itself, which lets the same question rule out adding a
    // component to itself or to one of its own descendants.
    EXPECT_TRUE(c.Contem(&c));
    EXPECT_TRUE(c.Contem(n));
    EXPECT_FALSE(a->Contem(n));
    // Index 0 is the back and the last index the front. From a, b, d this gives d, a, b, and
    // bringing a to the front then gives d, b, a.
    c.EnviaParaTras(d);
    EXPECT_EQ(c.GetFilho(0), d);
    EXPECT_EQ(c.GetFilho(1), a);
    c.TrazParaFrente(a);
    EXPECT_EQ(c.GetFilho(2), a);
    // The index covers direct children; a grandchild is contained in the tree but has no index
    // here.
    EXPECT_EQ(c.IndiceFilho(n), -1);

    // Removing hands the child back without freeing or unparenting it.
    std::unique_ptr<TComponentePagina> removido = c.RemoveFilho(b);
    EXPECT_EQ(removido.get(), b);
    // The removed child still points to its old parent, so that parent must live at least as long
    // as the child, or the child must be given a new one. Here removido is declared after c and is
    // therefore destroyed first.
    EXPECT_EQ(b->GetPai(), &c);
    EXPECT_EQ(c.QuantidadeFilhos(), 2);
    EXPECT_EQ(n->GetPai(), b);
}

// Either move would close a ring in which components own each other, so nothing outside would own
// them and a walk through the tree would never end. The refusal is reported as false and leaves
// both child lists and the parent pointers as they were.
TEST(ComponentePagina, NaoAdicionaASiMesmoNemAUmAncestral)
{
    auto c = std::make_unique<Comp>();
    Comp* f = Filho(*c, 0, 0, 1, 1);
    EXPECT_FALSE(c->TransfereFilho(c.get()));
    EXPECT_FALSE(f->TransfereFilho(c.get()));
    EXPECT_EQ(c->QuantidadeFilhos(), 1);
    EXPECT_EQ(f->QuantidadeFilhos(), 0);
    EXPECT_EQ(c->GetPai(), nullptr);
}

TEST(ComponentePagina, AdicionarDeNovoAoMesmoPaiNaoFazNada)
{
    Comp c;
    Comp* f = Filho(c, 4, 4, 1, 1);
    // Reported as success, though there is nothing to do: the child is neither listed twice nor
    // shifted by the parent's margin.
    EXPECT_TRUE(c.TransfereFilho(f));
    EXPECT_EQ(c.QuantidadeFilhos(), 1);
    EXPECT_EQ(f->GetEsquerda(), 4);
}

// A component moved between parents stays where it is on the page, whatever the parents are: the
// position goes from the old parent's client area to the new one's (margins and frames included).
TEST(ComponentePagina, MudarDePaiMantemALocalizacaoNaPagina)
{
    auto pagina = NovoComp(0, 0, 400, 300);
    pagina->Margem = 10;
    Comp* quadro = Filho(*pagina, 50, 60, 200, 150);
    quadro->Margem = 5;
    Comp* outro = Filho(*pagina, 250, 20, 100, 100);
    outro->Margem = 3;
    Comp* f = Filho(*pagina, 100, 100, 20, 20);
    // The page's margin of 10 plus the position of 100 on each axis. This point is what every
    // later move has to preserve.
    const TPoint absoluto = f->GetPosicaoAbsoluta();
    EXPECT_EQ(absoluto, TPoint(110, 110));

    // The new position is the absolute one minus the origin of the panel's client area: 110 - (10
    // + 50 + 5) = 45 across and 110 - (10 + 60 + 5) = 35 down.
    EXPECT_TRUE(quadro->TransfereFilho(f));
    EXPECT_EQ(f->GetPai(), quadro);
    EXPECT_EQ(pagina->IndiceFilho(f), -1);
    EXPECT_EQ(f->GetEsquerda(), 45);
    EXPECT_EQ(f->GetTopo(), 35);
    EXPECT_EQ(f->GetPosicaoAbsoluta(), absoluto);

    EXPECT_TRUE(outro->TransfereFilho(f)); // from panel to panel, not only from the page
    EXPECT_EQ(f->GetPosicaoAbsoluta(), absoluto);
    // This comes to -153: the component lies to the left of its new parent's client area, and a
    // negative position is kept instead of being limited to 0.
    EXPECT_EQ(f->GetEsquerda(), 110 - (10 + 250 + 3));

    EXPECT_TRUE(pagina->TransfereFilho(f));
    EXPECT_EQ(f->GetRetangulo(), TRect(100, 100, 120, 120));
    EXPECT_EQ(quadro->QuantidadeFilhos(), 0);
    EXPECT_EQ(outro->QuantidadeFilhos(), 0);
}

TEST(ComponentePagina, AdicionarDaAUnidadeEODPIDoPai)
{
    // A parent in pixels: the child's pixels stay under the new DPI.
    Comp pai;
    pai.SetDPI(100);
    Comp* p = static_cast<Comp*>(pai.AdicionaFilho(NovoComp(50, 0, 200, 100)));
    EXPECT_EQ(p->GetDPI(), 100);
    EXPECT_EQ(p->GetUnidade(), int(Pixels));
    EXPECT_EQ(p->GetRetangulo(), TRect(50, 0, 250, 100));

    // A parent in inches: the unit comes first (mirroring the pixels at the child's old DPI), then
    // the DPI, under which a physical size keeps its length and the pixels follow.
    Comp emPol;
    emPol.SetUnidade(Polegadas);
    emPol.SetDPI(96);
    // At its old 48 DPI the child is 1 by 2 inches and lies half an inch from the left. At 96 DPI
    // that becomes 96 by 192 pixels at 48. Were the DPI applied first, the 48 pixels would be read
    // at 96 DPI and the child would shrink to half an inch.
    Comp* q = static_cast<Comp*>(emPol.AdicionaFilho(NovoComp(24, 0, 48, 96)));
    EXPECT_EQ(q->GetUnidade(), int(Polegadas));
    EXPECT_EQ(q->GetDPI(), 96);
    EXPECT_EQ(q->GetLarguraUnidade(), 1.0L);
    EXPECT_EQ(q->GetEsquerdaUnidade(), 0.5L);
    EXPECT_EQ(q->GetRetangulo(), TRect(48, 0, 144, 192));
}

TEST(ComponentePagina, PosicaoEClienteAbsolutos)
{
    auto pagina = NovoComp(0, 0, 400, 300);
    pagina->Margem = 10;
    Comp* quadro = Filho(*pagina, 50, 60, 200, 150);
    quadro->Margem = 5;
    Comp* f = Filho(*quadro, 7, 8, 20, 20);
    // The absolute position adds up the offsets and margins of the whole chain of parents: 72
    // across and 83 down.
    EXPECT_EQ(f->GetPosicaoAbsoluta(), TPoint(10 + 50 + 5 + 7, 10 + 60 + 5 + 8));
    // The client position does not climb the chain: it takes the component's own left, its own
    // margin and its parent's margin. The page's 10 is therefore missing here, while the panel, a
    // direct child of the page, gets 50 + 5 + 10 = 65.
    EXPECT_EQ(f->GetXCliente(), 7 + 5);
    EXPECT_EQ(f->GetYCliente(), 8 + 5);
    EXPECT_EQ(quadro->GetXCliente(), 50 + 5 + 10);
}

TEST(ComponentePagina, CopiaEClone)
{
    Comp pai;
    auto origem = NovoComp(0, 0, 1, 1);
    Comp* o = static_cast<Comp*>(pai.AdicionaFilho(std::move(origem)));
    o->SetCor(clAqua);
    // Unit and DPI are set before the sizes, so that 2.54 and 1.27 are taken as centimetres at 96
    // DPI and give 96 and 48 pixels.
    o->SetUnidade(Centimetros);
    o->SetDPI(96);
    o->SetLarguraUnidade(2.54L);
    o->SetEsquerdaUnidade(1.27L);
    o->SetNome("Original");
    Filho(*o, 3, 4, 5, 6)->SetCor(clRed);

    std::unique_ptr<TComponentePagina> clone = o->Clona();
    EXPECT_EQ(clone->GetCor(), clAqua);
    EXPECT_EQ(clone->GetUnidade(), int(Centimetros));
    EXPECT_EQ(clone->GetDPI(), 96);
    EXPECT_EQ(clone->GetLarguraUnidade(), 2.54L);
    EXPECT_EQ(clone->GetRetangulo(), o->GetRetangulo());
    EXPECT_EQ(clone->GetNome(), "Original");
    // The clone knows the original's parent but that parent does not own or list it. Its sole
    // owner is the returned pointer, and it must not outlive the parent it points to.
    EXPECT_EQ(clone->GetPai(), &pai);
    EXPECT_EQ(pai.QuantidadeFilhos(), 1); // not put into the parent's list
    ASSERT_EQ(clone->QuantidadeFilhos(), 1);
    TComponentePagina* neto = clone->GetFilho(0);
    // The copy is deep: the grandchild is an object of its own and its parent is the clone, not
    // the original.
    EXPECT_NE(neto, o->GetFilho(0));
    EXPECT_EQ(neto->GetPai(), clone.get());
    EXPECT_EQ(neto->GetRetangulo(), o->GetFilho(0)->GetRetangulo());
    EXPECT_EQ(neto->GetCor(), clRed);

    // Copying with children replaces the current ones.
    Comp destino;
    Filho(destino, 0, 0, 1, 1);
    Filho(destino, 0, 0, 1, 1);
    // Two children before, one afterwards: the old ones are dropped, not added to.
    destino.CopiaDe(o, true);
    EXPECT_EQ(destino.QuantidadeFilhos(), 1);
}

// The class has to be registered before the first lookup. The name reported afterwards is the
// registered spelling, whatever case was asked for, and an unknown or empty name yields null
// instead of an exception.
TEST(ComponentePagina, FabricaIgnoraCaixa)
{
    RegistraComponenteTeste();
    for (const char* nome : {"TTeste", "TTESTE", "tteste", "tTeStE"}) {
        std::unique_ptr<TComponentePagina> c = CriaComponente(nome);
        ASSERT_NE(c, nullptr) << nome;
        EXPECT_EQ(c->NomeClasse(), "TTeste");
    }
    EXPECT_EQ(CriaComponente("TDesconhecido"), nullptr);
    EXPECT_EQ(CriaComponente(""), nullptr);
}

TEST(ComponentePagina, Ocorrencias)
{
    // The list is shared by the whole test program, so entries left behind by an earlier test
    // would upset the comparison.
    ListaOcorrencias().clear();
    RegistraOcorrencia(OcorrenciaArquivoAusente, "C:\\Fotos\\capa.jpg");
    RegistraOcorrencia(OcorrenciaFonteAusente, "Comic Sans MS");
    RegistraOcorrencia(1234, "x");
    // The code is padded with zeros to three digits, and a longer one such as 1234 is written in
    // full, not cut.
    EXPECT_EQ(ListaOcorrencias(), QStringList({"001C:\\Fotos\\capa.jpg", "002Comic Sans MS", "1234x"}));
    ListaOcorrencias().clear();
}

// --- rendering ---

// Parent 40 x 40 with a 5-pixel inset, filled white; a child 20 x 20 placed at (20, 20) of the client
// area, i.e. (25, 25)-(45, 45) on the parent, red from (3, 3) of its own, key colour elsewhere.
struct Cena {
    std::unique_ptr<Comp> pai = NovoComp(0, 0, 40, 40);
    // Borrowed from pai, which owns the child.
    Comp* filho = nullptr;
    Cena()
    {
        pai->Margem = 5;
        filho = Filho(*pai, 20, 20, 20, 20);
        filho->SetCor(clRed);
        filho->DefineConteudo(TRect(3, 3, 20, 20));
    }
};

TEST(ComponentePagina, FilhosRecortadosNaAreaClienteEPixelsChaveIntactos)
{
    Cena cena;
    // The expectations below depend on this colour: pixels of it are left out when the child is
    // drawn on its parent.
    ASSERT_EQ(cena.filho->GetCorFundo(), clFuchsia);
    std::unique_ptr<TBitmap> b = cena.pai->ObtemBitmap(true, false);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Width(), 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // The red starts at 25 + 3 = 28 and ends where the client area does, at 40 - 5 = 35.
            // Columns and rows 25 to 27 hold the key colour and must show the parent's white.
            const bool vermelho = x >= 28 && x < 35 && y >= 28 && y < 35;
            ASSERT_EQ(b->Pixel(x, y), vermelho ? clRed : clWhite) << x << "," << y;
        }
    // The parent's own cache holds no child.
    EXPECT_EQ(cena.pai->GetCache()->Pixel(30, 30), clWhite);
    EXPECT_FALSE(cena.pai->GetPrecisaRedesenhar());
    EXPECT_FALSE(cena.filho->GetPrecisaRedesenhar());
}

TEST(ComponentePagina, ContornoDoFilhoEhORetanguloRecortado)
{
    Cena cena;
    // Larger than the parent, so that an outline which was not cut would land on the bitmap and be
    // seen.
    TBitmap alvo(60, 60);
    TCanvas& canvas = alvo.Canvas();
    canvas.Brush.Color = clWhite;
    canvas.FillRect(TRect(0, 0, 60, 60));
    canvas.Pen.Color = clBlack;
    cena.pai->DesenhaFilhos(canvas, true);
    EXPECT_EQ(alvo.Pixel(30, 25), clBlack); // top edge of (25, 25)-(35, 35)
    EXPECT_EQ(alvo.Pixel(25, 30), clBlack);
    // The right edge is drawn on column 35 itself, one past the last column that a fill of the
    // same rectangle would reach.
    EXPECT_EQ(alvo.Pixel(35, 30), clBlack);
    // This point is red when the child is rendered normally. With outlines asked for, its picture
    // is not painted at all.
    EXPECT_EQ(alvo.Pixel(30, 30), clWhite);
    EXPECT_EQ(alvo.Pixel(40, 25), clWhite); // not the uncut (25, 25)-(45, 45)
    EXPECT_EQ(alvo.Pixel(45, 30), clWhite);
}

TEST(ComponentePagina, FilhoInteiramenteForaNaoAparece)
{
    Cena cena;
    // The child now starts at 5 + 100 = 105, well past the client area's end at 35. The target is
    // 200 wide, so any part of it, or of its outline, would show.
    cena.filho->SetEsquerda(100);
    TBitmap alvo(200, 60);
    alvo.Canvas().Brush.Color = clWhite;
    alvo.Canvas().FillRect(TRect(0, 0, 200, 60));
    cena.pai->DesenhaFilhos(alvo.Canvas(), true);
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 60; ++y)
            ASSERT_EQ(alvo.Pixel(x, y), clWhite) << x << "," << y;
}

TEST(ComponentePagina, DesenhaEsticaOCacheComTransparencia)
{
    auto c = NovoComp(2, 3, 4, 4);
    c->SetCor(clBlue);
    // On the target the component covers columns 2 to 5, so columns 2 and 3 come out blue, while 4
    // and 5 let the lime through.
    c->DefineConteudo(TRect(0, 0, 2, 4)); // left half blue, right half key colour
    TBitmap alvo(10, 10);
    alvo.Canvas().Brush.Color = clLime;
    alvo.Canvas().FillRect(TRect(0, 0, 10, 10));
    c->Desenha(alvo.Canvas(), false);
    EXPECT_EQ(alvo.Pixel(2, 3), clBlue);
    EXPECT_EQ(alvo.Pixel(3, 6), clBlue);
    EXPECT_EQ(alvo.Pixel(4, 3), clLime); // key colour left unpainted
    EXPECT_EQ(alvo.Pixel(6, 3), clLime);
    EXPECT_FALSE(c->GetPrecisaRedesenhar());
    // Moving does not rebuild the cache.
    const int criados = c->BitmapsCriados;
    c->SetEsquerda(5);
    c->Desenha(alvo.Canvas(), false);
    EXPECT_EQ(c->BitmapsCriados, criados);
    c->SetLargura(6);
    c->Desenha(alvo.Canvas(), false);
    EXPECT_EQ(c->BitmapsCriados, criados + 1);
}

TEST(ComponentePagina, ModoDiretoNaoUsaCache)
{
    auto c = NovoComp(0, 0, 10, 10);
    Comp* f = Filho(*c, 0, 0, 4, 4);
    f->Modo = 2;
    TBitmap alvo(10, 10);
    f->Desenha(alvo.Canvas(), true);
    EXPECT_EQ(f->DesenhosDiretos, 1);
    // With no cache filled there is nothing to mark as up to date, so the flag stays set and each
    // drawing runs the component's own code again.
    EXPECT_TRUE(f->GetPrecisaRedesenhar());
    EXPECT_EQ(f->GetCache(), nullptr);
    std::unique_ptr<TBitmap> b = c->ObtemBitmap(true, false);
    EXPECT_EQ(f->DesenhosDiretos, 2);
}

TEST(ComponentePagina, InvalidaDescartaCachesDaArvore)
{
    auto c = NovoComp(0, 0, 10, 10);
    Comp* f = Filho(*c, 0, 0, 4, 4);
    // Rendering the parent with its children fills the child's cache as well, which the next check
    // confirms before both are thrown away.
    c->ObtemBitmap(true, false);
    ASSERT_NE(f->GetCache(), nullptr);
    c->Invalida();
    EXPECT_EQ(c->GetCache(), nullptr);
    EXPECT_EQ(f->GetCache(), nullptr);
    EXPECT_TRUE(f->GetPrecisaRedesenhar());
}

TEST(ComponentePagina, GeraBitmapNaoMexeNoComponente)
{
    Cena cena;
    cena.pai->SetCor(clYellow);
    // The width doubles from 40 to 80 and the height of -1 follows it. The child grows along with
    // its parent, yet afterwards both still have the geometry they had before the call.
    std::unique_ptr<TBitmap> b = cena.pai->GeraBitmap(80, -1, true, false);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Width(), 80);
    EXPECT_EQ(b->Height(), 80);
    EXPECT_EQ(cena.pai->GetLargura(), 40);
    EXPECT_EQ(cena.filho->GetEsquerda(), 20);
    EXPECT_EQ(b->Pixel(60, 60), clRed); // the child, scaled with its parent
    // Each axis has its own factor: 40 * 0.5 = 20 and 40 * 0.25 = 10.
    std::unique_ptr<TBitmap> e = cena.pai->GeraBitmapEscala(false, true, 0.5L, 0.25L);
    EXPECT_EQ(e->Width(), 20);
    EXPECT_EQ(e->Height(), 10);
}

// A component without a side renders an empty picture (not none), children and smoothing asked for or
// not, and is then drawn as nothing.
TEST(ComponentePagina, SemTamanhoNaoHaBitmap)
{
    for (auto [largura, altura] : {std::pair {0, 0}, {30, 0}, {0, 30}}) {
        auto c = NovoComp(2, 3, largura, altura);
        Filho(*c, 0, 0, 5, 5);
        for (bool filhosESuavizacao : {false, true}) {
            // Without this mark the second pass could be answered from the first and would not
            // render again with the children and smoothing asked for.
            c->MarcaRedesenhar();
            std::unique_ptr<TBitmap> b = c->ObtemBitmap(filhosESuavizacao, filhosESuavizacao);
            ASSERT_NE(b, nullptr) << largura << "x" << altura;
            EXPECT_TRUE(b->Empty());
            EXPECT_EQ(b->Width() * b->Height(), 0);
            // An empty picture counts as a finished rendering, so it is not attempted again at
            // every drawing.
            EXPECT_FALSE(c->GetPrecisaRedesenhar());
        }
        TBitmap pagina(10, 10);
        pagina.Canvas().Brush.Color = clWhite;
        pagina.Canvas().FillRect(TRect(0, 0, 10, 10));
        c->Desenha(pagina.Canvas(), true);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                ASSERT_EQ(pagina.Pixel(x, y), clWhite) << largura << "x" << altura;
    }
}

} // namespace


// A handle does not keep its component alive; it looks it up in the tree it is given. A result of
// null therefore means that the component is not there, and callers have to test for it.
TEST(AlcaComponente, AchaSoOQueAindaEstaNaArvore)
{
    TPagina pagina;
    auto* balao = pagina.AdicionaBalao();
    TAlcaComponente alca(balao);
    EXPECT_EQ(alca.Resolve(&pagina), balao);

    auto clone = balao->Clona();
    // The copy gets an id of its own, so a handle to the original can never lead to a clone of it.
    EXPECT_NE(clone->GetId(), balao->GetId());
    EXPECT_EQ(TAlcaComponente(clone.get()).Resolve(&pagina), nullptr);

    // The balloon is still alive in solto when the handle stops finding it: belonging to the page
    // decides, not whether the object exists.
    std::unique_ptr<TComponentePagina> solto = pagina.RemoveFilho(balao);
    EXPECT_EQ(alca.Resolve(&pagina), nullptr);
    EXPECT_TRUE(TAlcaComponente().Vazia());
    EXPECT_EQ(TAlcaComponente().Resolve(&pagina), nullptr);
}
