/*
 * Drives TPoligono through its public calls and checks its property items, the pixels drawn for
 * shapes 0 to 9, the flags its setters raise, cloning, scaling and the byte layout of its records.
 * Rendering tests size an outline with Novo, set properties and then read pixels of the bitmap
 * from ObtemBitmap, telling border, fill and key colour apart by colour. Record tests assemble
 * bytes with Base2x, Desenho and Registro, load them through Carrega and compare what Grava writes
 * with the bytes expected. Tests of flags call LimpaFlags first, so that a flag seen afterwards
 * comes from the call under test.
 */
#include "model/componentes/RegistrosComponente.h"
#include "model/comum/Dialogos.h"
#include "model/comum/ExcecoesVinhetarium.h"
#include "model/componentes/FabricaComponentes.h"
#include "model/desenhos/PoligonosIrregulares.h"
#include "model/componentes/TPoligono.h"
#include "model/comum/Textos.h"
#include "support/MontadorBytes.h"
#include <QBuffer>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Key colour expected while the fill is white and the border black. It is not a constant of the
// component: CorDeFundo shows it giving way to clBlue when the fill itself is magenta.
constexpr TColor Magenta = 0xFF00FF;

// Gives the caller an outline it owns, with the size set and the other properties at their
// defaults: rectangle, solid black border of width 1, white fill. The pixel coordinates in the
// tests depend on the size chosen here.
std::unique_ptr<TPoligono> Novo(int largura = 100, int altura = 60)
{
    auto p = std::make_unique<TPoligono>();
    p->SetLargura(largura);
    p->SetAltura(altura);
    return p;
}

// Marks both flags clear, as after loading and drawing.
void LimpaFlags(TPoligono& p)
{
    p.LimpaModificado();
    // Rendering is what clears the redraw flag, so the bitmap is asked for and thrown away.
    p.ObtemBitmap(false, false);
}

// Returns the record SalvaArquivo writes in the current layout, whatever version the outline was
// loaded from. The buffer writes straight into bytes, so there is nothing to copy back.
QByteArray Grava(TPoligono& p)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    TGravadorArquivo g(buf);
    p.SalvaArquivo(g);
    return bytes;
}

// Chooses both the loader in Carrega and the layout built by Base2x and Registro; the two must
// agree, or fields are read at the wrong offsets. V20 is the odd one out, without unit and
// rounding.
enum class Versao { V22, V21, V20 };

// Loads one record and returns where the reader stopped. Comparing that with the record's size
// proves that nothing was left unread. A damaged record leaves as EVinhetariumFalhaAoCarregar
// instead of returning a position.
qint64 Carrega(TPoligono& p, const QByteArray& bytes, Versao v)
{
    // QBuffer takes a pointer to a non-const array, so it gets a copy of its own. The copy is
    // declared before the buffer and therefore outlives it.
    QByteArray copia = bytes;
    QBuffer buf(&copia);
    buf.open(QIODevice::ReadOnly);
    TLeitorArquivo l(buf);
    // Read as the book reader reads, with its one error boundary.
    FronteiraLeituraLivro([&] {
        switch (v) {
        case Versao::V22:
            p.CarregaArquivo22(l);
            break;
        case Versao::V21:
            p.CarregaArquivo21(l);
            break;
        case Versao::V20:
            p.CarregaArquivo20(l);
            break;
        }
    });
    return l.Posicao();
}

} // namespace

TEST(Poligono, ValoresIniciaisEItens)
{
    TPoligono p;
    EXPECT_EQ(p.NomeClasse(), QStringLiteral("TPoligono"));
    EXPECT_EQ(p.ModoDesenho(), 0);
    EXPECT_TRUE(p.Transparente());
    EXPECT_EQ(p.GetTipo(), fpRetangulo);
    EXPECT_EQ(p.GetEspessura(), 1);
    EXPECT_EQ(p.GetCorBorda(), clBlack);
    EXPECT_EQ(p.GetTipoBorda(), psSolid);
    EXPECT_EQ(p.GetArredondamento(), 10);
    EXPECT_FALSE(p.GetEmBalao());
    EXPECT_EQ(p.GetDesenho().QuantidadeElementos(), 0);
    // The comparison covers order as well as titles: eight general items first, then the six that
    // belong to the outline. Inserting or moving an item breaks this list.
    const QStringList esperados {Textos::PropNome, Textos::PropCor, Textos::PropUnidadeMedida, Textos::PropDPI,
        Textos::PropLargura, Textos::PropAltura, Textos::PropEsquerda, Textos::PropTopo,
        QStringLiteral("Tipo de Polígono"), QStringLiteral("Espessura da Borda"), QStringLiteral("Arredondamento"),
        QStringLiteral("Cor da Borda"), QStringLiteral("Tipo de Borda"), QStringLiteral("Polígono Personalizado")};
    QStringList titulos;
    for (TPropertyItem* item : p.GetItens())
        titulos << item->GetTitulo();
    EXPECT_EQ(titulos, esperados);
    EXPECT_EQ(p.GetPropTipo()->GetTextos(),
        (QStringList {"Retângulo", "Elipse", "Retângulo com bordas arredondadas", "Triângulo", "Losango", "Grito!",
            "Grito 2!", "Moldura", "Anúncio", "Personalizado"}));
    // Texts and values run in parallel, but position and value part ways at the end: position 7 is
    // value 8, position 8 is value 9 and position 9 is value 7. Code that mixes up the two works
    // for the first seven entries and fails after them.
    EXPECT_EQ(p.GetPropTipo()->GetValores(), (QStringList {"0", "1", "2", "3", "4", "5", "6", "8", "9", "7"}));
    EXPECT_EQ(p.GetPropTipo()->GetTexto(), QStringLiteral("Retângulo"));
    EXPECT_EQ(p.GetPropTipoBorda()->GetTexto(), QStringLiteral("Sólida"));
    EXPECT_EQ(p.GetPropPoligonoPersonalizado()->GetTexto(), QStringLiteral("Editar..."));
    p.RenomeiaTipo(QStringLiteral("Formato do Balão"));
    EXPECT_EQ(p.GetPropTipo()->GetTitulo(), QStringLiteral("Formato do Balão"));

    // The factory finds the class despite the lower-case first letter, so names are matched
    // without regard to case.
    auto c = CriaComponente(QStringLiteral("tPoligono"));
    EXPECT_NE(dynamic_cast<TPoligono*>(c.get()), nullptr);
}

TEST(Poligono, NovoRenderizaRetanguloBrancoComBordaPreta)
{
    auto p = Novo();
    EXPECT_EQ(p->GetCorFundo(), Magenta);
    auto b = p->ObtemBitmap(false, false);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Width(), 100);
    EXPECT_EQ(b->Height(), 60);
    // The four corners and two edge points: a border of width 1 lies on the outermost pixels, so
    // column 99 and row 59 are the last black ones. The fill starts one pixel further in, at (1,
    // 1).
    for (auto [x, y] : {std::pair {0, 0}, {99, 0}, {0, 59}, {99, 59}, {50, 0}, {0, 30}})
        EXPECT_EQ(b->Pixel(x, y), clBlack) << x << "," << y;
    for (auto [x, y] : {std::pair {1, 1}, {50, 30}, {98, 58}})
        EXPECT_EQ(b->Pixel(x, y), clWhite) << x << "," << y;
    // The bitmap carries its own key colour, so whoever draws it can leave out the pixels outside
    // the shape.
    EXPECT_TRUE(b->Transparent);
    EXPECT_EQ(b->TransparentColor, Magenta);
}

TEST(Poligono, CorDeFundo)
{
    TPoligono p;
    p.SetCor(clFuchsia);
    p.SetCorBorda(clYellow);
    // The key must differ from both the fill and the border, or parts of the shape would vanish
    // when drawn. With magenta and yellow both taken, the answer here is blue.
    EXPECT_EQ(p.GetCorFundo(), clBlue);
    // The balloon's background is stored but has no effect until SetEmBalao(true); from then on it
    // replaces the computed key colour.
    p.SetCorFundoBalao(0x123456);
    EXPECT_EQ(p.GetCorFundo(), clBlue);
    p.SetEmBalao(true);
    EXPECT_EQ(p.GetCorFundo(), 0x123456);
    EXPECT_EQ(p.ObtemCorFundo(), 0x123456);
}

struct CasoCaneta {
    int tipo;
    int espessura;
    int estilo; // border style index
    int largura;
};

// The table pins the pen rule. A solid border on the rectangle, rounded rectangle, triangle,
// lozenge and frame uses 2 × width - 1, so 3 gives 5 and 1 gives 1; the other shapes keep the
// width as it is. Styles 1 to 4 draw with a pen of 1 whatever the width, and style 5, or a width
// of zero or less, gives 0.
TEST(Poligono, LarguraCaneta)
{
    const CasoCaneta casos[] = {
        {fpRetangulo, 3, 0, 5},
        {fpElipse, 3, 0, 3},
        {fpRetanguloArredondado, 3, 0, 5},
        {fpTriangulo, 3, 0, 5},
        {fpLosango, 3, 0, 5},
        {fpMoldura, 3, 0, 5},
        {fpGrito, 3, 0, 3},
        {fpGrito2, 3, 0, 3},
        {fpAnuncio, 3, 0, 3},
        {fpPersonalizado, 3, 0, 3},
        {fpRetangulo, 0, 0, 0},
        {fpElipse, 0, 0, 0},
        {fpRetangulo, 1, 0, 1},
        {fpRetangulo, 7, 1, 1},
        {fpElipse, 7, 2, 1},
        {fpMoldura, 7, 3, 1},
        {fpGrito, 7, 4, 1},
        {fpRetangulo, 7, 5, 0},
        {fpRetangulo, -4, 0, 0},
    };
    for (const CasoCaneta& c : casos) {
        TPoligono p;
        p.SetTipo(c.tipo);
        p.SetEspessura(c.espessura);
        p.SetTipoBordaIndice(c.estilo);
        EXPECT_EQ(p.LarguraCaneta(), c.largura) << c.tipo << " " << c.espessura << " " << c.estilo;
    }
    TPoligono enorme;
    // Doubling the largest int would overflow, so this width checks that the result stays
    // positive.
    enorme.SetEspessura(std::numeric_limits<int>::max());
    EXPECT_GT(enorme.LarguraCaneta(), 0);
}

TEST(Poligono, EspessuraDaBordaNosPixels)
{
    // Width 3 on a rectangle: a 5-pixel pen centred on the edge leaves 3 pixels inside the bitmap.
    auto r = Novo();
    r->SetEspessura(3);
    auto b = r->ObtemBitmap(false, false);
    EXPECT_EQ(b->Pixel(2, 30), clBlack);
    EXPECT_EQ(b->Pixel(3, 30), clWhite);
    // The right side mirrors the left: a 5-pixel pen centred on column 99 covers 97 to 101, of
    // which 97 to 99 are in the bitmap, and column 96 is already fill.
    EXPECT_EQ(b->Pixel(97, 30), clBlack);
    EXPECT_EQ(b->Pixel(96, 30), clWhite);
    // On an ellipse a 3-pixel pen in the rectangle inset by 1 stays inside the bitmap.
    auto e = Novo();
    e->SetTipo(fpElipse);
    e->SetEspessura(3);
    b = e->ObtemBitmap(false, false);
    EXPECT_EQ(b->Pixel(0, 30), clBlack);
    EXPECT_EQ(b->Pixel(3, 30), clWhite);
    EXPECT_EQ(b->Pixel(2, 2), Magenta);
    // "Sem Borda": no line at all, the fill reaches the edge.
    auto s = Novo();
    s->SetTipoBordaIndice(5);
    b = s->ObtemBitmap(false, false);
    EXPECT_EQ(b->Pixel(0, 0), clWhite);
    EXPECT_EQ(b->Pixel(99, 59), clWhite);
}

// ---------------------------------------------------------------------------------------------------
// Shapes 0 to 9 on 100 x 60, border width 1, black on white: pixels inside, outside and on the border.

namespace {

// One row of expectations for a shape. The points are samples, not full outlines, and an empty
// list simply checks nothing, as for the shape that has no fill.
struct CasoForma {
    const char* nome;
    int tipo;
    std::vector<TPoint> borda; // black
    std::vector<TPoint> dentro; // fill
    std::vector<TPoint> fora; // key colour
    TRect regiaoTexto;
};

// One row for each shape value from 0 to 9. Right and bottom of the text region are exclusive, so
// {0, 0, 100, 60} is the whole box. The shapes made from a drawing (values 5, 6, 7 and 9) expect
// another region, and theirs change if the drawing's points change.
const CasoForma Formas[] = {
    {"retangulo", fpRetangulo, {{0, 0}, {99, 59}, {50, 0}}, {{1, 1}, {50, 30}}, {}, {0, 0, 100, 60}},
    {"elipse", fpElipse, {{50, 0}, {0, 30}, {50, 59}}, {{50, 30}, {10, 30}}, {{0, 0}, {99, 59}, {5, 5}},
        {0, 0, 100, 60}},
    // Corner ellipse 2 × 10 = 20 pixels wide.
    {"arredondado", fpRetanguloArredondado, {{0, 30}, {50, 0}, {15, 0}}, {{50, 30}, {5, 5}}, {{0, 0}, {1, 1}, {98, 58}},
        {0, 0, 100, 60}},
    // Standing on its base: apex (50, 0), base corners (0, 59) and (99, 59).
    {"triangulo", fpTriangulo, {{50, 0}, {0, 59}, {99, 59}, {50, 59}}, {{50, 40}}, {{0, 0}, {99, 0}, {10, 30}},
        {0, 0, 100, 60}},
    {"losango", fpLosango, {{50, 0}, {0, 30}, {99, 30}, {50, 59}}, {{50, 30}}, {{0, 0}, {99, 59}, {10, 10}},
        {0, 0, 100, 60}},
    {"grito", fpGrito, {{3, 2}}, {{50, 30}}, {{0, 0}, {99, 59}, {50, 1}}, {8, 12, 89, 50}},
    // Open strokes, not filled.
    {"grito2", fpGrito2, {{3, 9}}, {}, {{0, 0}, {50, 30}}, {8, 13, 89, 48}},
    // The custom drawing of the test: a rectangle (10, 10)-(90, 90) percent, so (10, 6)-(90, 54).
    {"personalizado", fpPersonalizado, {{10, 6}, {89, 53}}, {{50, 30}}, {{0, 0}, {5, 30}}, {0, 0, 99, 59}},
    // Corners cut by 0.1 × 40 = 4 pixels.
    {"moldura", fpMoldura, {{0, 4}, {4, 0}, {0, 30}, {95, 59}}, {{50, 30}, {2, 3}}, {{0, 0}, {1, 1}, {99, 59}},
        {0, 0, 100, 60}},
    {"anuncio", fpAnuncio, {{19, 10}, {3, 3}}, {{50, 30}}, {{0, 0}, {99, 59}, {50, 1}}, {8, 5, 91, 54}},
};

// Parameterised fixture without state of its own; each row of Formas becomes a separate test, so
// one failing shape does not hide the others.
class FormaPoligono : public ::testing::TestWithParam<CasoForma> { };

// Lets the test library print a row by its name instead of dumping its bytes. It is found through
// the argument's type, so it has to stay in the namespace of CasoForma.
void PrintTo(const CasoForma& c, std::ostream* os)
{
    *os << c.nome;
}

} // namespace

TEST_P(FormaPoligono, PixelsERegiaoDoTexto)
{
    const CasoForma& c = GetParam();
    auto p = Novo();
    // The custom drawing is present for every row, yet it may show for value 7 alone. The other
    // rows thereby also prove that they ignore it.
    p->GetDesenho().AdicionaRetangulo(10, 10, 90, 90);
    p->SetTipo(c.tipo);
    EXPECT_EQ(p->GetTipo(), c.tipo);
    // Values 5, 6, 7 and 9 are drawn from a list of elements; the rest, Moldura (8) included, are
    // drawn directly.
    EXPECT_EQ(p->UsaDesenho(), c.tipo == 5 || c.tipo == 6 || c.tipo == 7 || c.tipo == 9);
    auto b = p->ObtemBitmap(false, false);
    for (TPoint q : c.borda)
        EXPECT_EQ(b->Pixel(q.x(), q.y()), clBlack) << "border " << q.x() << "," << q.y();
    for (TPoint q : c.dentro)
        EXPECT_EQ(b->Pixel(q.x(), q.y()), clWhite) << "inside " << q.x() << "," << q.y();
    for (TPoint q : c.fora)
        EXPECT_EQ(b->Pixel(q.x(), q.y()), Magenta) << "outside " << q.x() << "," << q.y();
    EXPECT_EQ(p->GetRegiaoTexto(), c.regiaoTexto);
}

// The row's name becomes part of the test's name, so names must be unique and hold nothing but
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Formas, FormaPoligono, ::testing::ValuesIn(Formas), [](const auto& info) { return std::string(info.param.nome); });

TEST(Poligono, AnuncioUsaACaixaInteira)
{
    // Shape 9 is drawn from its drawing over the whole box, whatever the border width: the half-pen inset
    // that the ellipse, triangle and lozenge get is not applied to it.
    auto p = Novo(200, 120);
    p->SetTipo(fpAnuncio);
    p->SetEspessura(9);
    auto b = p->ObtemBitmap(false, false);

    // The expected image is built by hand with the same steps: key colour over the whole box, then
    // the drawing in white and black. The brush has to be changed after FillRect, because it
    // serves both the background and the shape's fill.
    TBitmap esperado(200, 120);
    TCanvas& c = esperado.Canvas();
    c.Brush.Color = p->GetCorFundo();
    c.FillRect(TRect(0, 0, 200, 120));
    c.Brush.Color = clWhite;
    c.Pen.Color = clBlack;
    // The announcement is among the shapes whose solid pen equals the border width, so 9 is used
    // directly and not 2 × 9 - 1.
    c.Pen.Width = 9;
    TListaElementos d;
    CriaPoligonoAnuncio(d);
    d.DesenhaFinal(c, 200, 120);
    EXPECT_EQ(b->Imagem(), esperado.Imagem());
}

// The gaps of a dashed line, or a missing line, must not let the fill run out of the shape. The
// bitmap's corners must keep the key colour while the centre is yellow, for styles 1 to 5 on two
// shapes with many points.
TEST(Poligono, BordaTracejadaOuAusenteNaoVazaOPreenchimento)
{
    for (int estilo : {1, 2, 3, 4, 5}) {
        for (int tipo : {fpGrito, fpAnuncio}) {
            auto p = Novo(200, 120);
            p->SetTipo(tipo);
            p->SetCor(clYellow);
            p->SetTipoBordaIndice(estilo);
            auto b = p->ObtemBitmap(false, false);
            const TColor fundo = p->GetCorFundo();
            EXPECT_EQ(b->Pixel(0, 0), fundo) << estilo << " " << tipo;
            EXPECT_EQ(b->Pixel(199, 119), fundo) << estilo << " " << tipo;
            EXPECT_EQ(b->Pixel(100, 60), clYellow) << estilo << " " << tipo;
            if (estilo == 5) {
                // No border: nothing but fill and background.
                int outros = 0;
                // Counts pixels that are neither background nor fill, each comparison adding 0 or
                // 1. A leftover trace of the border in any colour makes the sum positive.
                for (int y = 0; y < 120; ++y)
                    for (int x = 0; x < 200; ++x)
                        outros += b->Pixel(x, y) != fundo && b->Pixel(x, y) != clYellow;
                EXPECT_EQ(outros, 0) << tipo;
            }
        }
    }
    // Without a seed nothing is filled, and with no border nothing shows at all.
    auto g2 = Novo(200, 120);
    g2->SetTipo(fpGrito2);
    g2->SetTipoBordaIndice(5);
    auto b = g2->ObtemBitmap(false, false);
    // ASSERT stops at the first wrong pixel; otherwise a single fault could report up to 24000
    // failures.
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(b->Pixel(x, y), g2->GetCorFundo()) << x << "," << y;
}

TEST(Poligono, SetTipo)
{
    auto p = Novo();
    LimpaFlags(*p);
    p->SetTipo(fpGrito);
    EXPECT_TRUE(p->GetPrecisaRedesenhar());
    // Choosing a shape asks for a redraw but does not mark the outline as modified, unlike the
    // border setters listed in Marcas.
    EXPECT_FALSE(p->GetModificado());
    // The element's address serves as the drawing's identity: it is compared later to see whether
    // the list was rebuilt, and is not dereferenced.
    const TElementoPoligono* primeiro = p->GetDesenhoPredefinido().Elemento(0);
    LimpaFlags(*p);
    // The same value again changes nothing: the drawing is not rebuilt.
    p->SetTipo(fpGrito);
    EXPECT_FALSE(p->GetPrecisaRedesenhar());
    EXPECT_EQ(p->GetDesenhoPredefinido().Elemento(0), primeiro);
    // A value the list does not offer changes nothing either, not even the built-in drawing (a panel's
    // list has no "Anúncio").
    p->SetTipo(12);
    EXPECT_EQ(p->GetTipo(), fpGrito);
    {
        auto q = Novo();
        q->SetTipo(fpGrito);
        const TElementoPoligono* deQ = q->GetDesenhoPredefinido().Elemento(0);
        // Taking an entry out of the list is enough to make SetTipo refuse that value, since the
        // list decides which shapes are valid. The old shape, its drawing and the clear redraw
        // flag must all survive the refused call.
        q->GetPropTipo()->RemoveItemValor(QStringLiteral("9"));
        LimpaFlags(*q);
        q->SetTipo(fpAnuncio);
        EXPECT_EQ(q->GetTipo(), fpGrito);
        EXPECT_EQ(q->GetDesenhoPredefinido().Elemento(0), deQ);
        EXPECT_FALSE(q->GetPrecisaRedesenhar());
    }
    // Shapes without a built-in drawing keep the last one.
    p->SetTipo(fpElipse);
    // The 42 elements belong to the earlier fpGrito; the ellipse neither uses nor clears them. The
    // next shape with a drawing of its own replaces them, here with 9.
    EXPECT_EQ(p->GetDesenhoPredefinido().QuantidadeElementos(), 42);
    p->SetTipo(fpGrito2);
    EXPECT_EQ(p->GetDesenhoPredefinido().QuantidadeElementos(), 9);
    // By list position: position 7 is "Moldura", value 8.
    p->SetTipoPorIndice(7);
    EXPECT_EQ(p->GetTipo(), fpMoldura);
    // The list has ten entries, positions 0 to 9, so 10 is just past the end and leaves the shape
    // alone.
    p->SetTipoPorIndice(10);
    EXPECT_EQ(p->GetTipo(), fpMoldura);
    // The inspector's change goes through the list's handler.
    p->GetPropTipo()->Altera(9);
    EXPECT_EQ(p->GetTipo(), fpPersonalizado);
}

TEST(Poligono, Marcas)
{
    struct Caso {
        const char* nome;
        std::function<void(TPoligono&)> altera;
        bool modificado;
    };
    // Rows for width, border colour and balloon flag set the value the outline already has and
    // still expect both flags, so these setters do not compare first. Rounding is the exception in
    // the table: it asks for a redraw without marking the outline modified.
    const Caso casos[] = {
        {"espessura", [](TPoligono& p) { p.SetEspessura(1); }, true},
        {"cor_borda", [](TPoligono& p) { p.SetCorBorda(clBlack); }, true},
        {"tipo_borda", [](TPoligono& p) { p.SetTipoBorda(psDot); }, true},
        {"tipo_borda_indice", [](TPoligono& p) { p.SetTipoBordaIndice(2); }, true},
        {"em_balao", [](TPoligono& p) { p.SetEmBalao(false); }, true},
        {"arredondamento", [](TPoligono& p) { p.SetArredondamento(20); }, false},
        {"item_personalizado", [](TPoligono& p) { p.GetPropPoligonoPersonalizado()->Altera("Editar..."); }, true},
    };
    for (const Caso& c : casos) {
        auto p = Novo();
        LimpaFlags(*p);
        c.altera(*p);
        EXPECT_TRUE(p->GetPrecisaRedesenhar()) << c.nome;
        EXPECT_EQ(p->GetModificado(), c.modificado) << c.nome;
    }
    auto p = Novo();
    LimpaFlags(*p);
    // Outside a balloon this colour is not used for drawing, so setting it raises neither flag.
    p->SetCorFundoBalao(clRed);
    EXPECT_FALSE(p->GetPrecisaRedesenhar() || p->GetModificado());
    EXPECT_EQ(p->GetTipoBorda(), psSolid);
    p->SetTipoBorda(psDashDotDot);
    // Style and list position correspond: solid 0, dash 1, dot 2, dash-dot 3, dash-dot-dot 4 and
    // no border 5. Records store the same numbers.
    EXPECT_EQ(p->GetPropTipoBorda()->GetItemIndex(), 4);
}

TEST(Poligono, EditorDoContornoPersonalizado)
{
    // The hooks are shared by the whole program, so they are saved here and put back at the end.
    // The test uses EXPECT throughout: a failing ASSERT would return early and leave a hook that
    // refers to dead local variables.
    TGanchosDialogo antigos = GanchosDialogo();
    int execucoes = 0;
    // Takes the place of the editor window and edits the drawing it is given, so the click must
    // hand over the outline's own drawing and not a copy.
    GanchosDialogo().EditaBalaoPersonalizado = [&](TListaElementos& d) {
        ++execucoes;
        d.AdicionaLinha(0, 0, 50, 50);
    };
    auto p = Novo();
    int avisos = 0;
    p->OnAlteraPropriedade = [&](TPropertyItem* item) {
        EXPECT_EQ(item, p->GetPropPoligonoPersonalizado());
        ++avisos;
    };
    LimpaFlags(*p);
    p->GetPropPoligonoPersonalizado()->Clica();
    EXPECT_EQ(execucoes, 1);
    EXPECT_EQ(p->GetDesenho().QuantidadeElementos(), 1);
    // Editing the custom drawing does not select the custom shape; the outline stays a rectangle
    // and is marked all the same.
    EXPECT_EQ(p->GetTipo(), fpRetangulo);
    EXPECT_TRUE(p->GetModificado());
    EXPECT_TRUE(p->GetPrecisaRedesenhar());
    EXPECT_EQ(avisos, 1);

    // An owner that shows the item as its own (a balloon) hears of the edit through the item's handler,
    // and the outline is still marked.
    int dono = 0;
    p->GetPropPoligonoPersonalizado()->OnAltera = [&](const QString&) { ++dono; };
    LimpaFlags(*p);
    p->GetPropPoligonoPersonalizado()->Clica();
    EXPECT_EQ(dono, 1);
    EXPECT_TRUE(p->GetModificado());
    EXPECT_TRUE(p->GetPrecisaRedesenhar());
    GanchosDialogo() = antigos;
}

TEST(Poligono, CopiaClonaEEscala)
{
    // The values set below differ from the defaults, so a property forgotten by the copy shows up
    // as its default in the clone.
    auto p = Novo();
    p->SetTipo(fpAnuncio);
    p->SetEspessura(3);
    p->SetCorBorda(clRed);
    p->SetTipoBordaIndice(1);
    p->SetArredondamento(33);
    p->SetEmBalao(true);
    p->SetCorFundoBalao(0x00AA00);
    p->GetDesenho().AdicionaCurva(0, 0, 10, 10, 20, 20, 30, 30);
    auto clone = p->Clona();
    auto* c = dynamic_cast<TPoligono*>(clone.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetTipo(), fpAnuncio);
    EXPECT_EQ(c->GetEspessura(), 3);
    EXPECT_EQ(c->GetCorBorda(), clRed);
    EXPECT_EQ(c->GetTipoBorda(), psDash);
    EXPECT_EQ(c->GetArredondamento(), 33);
    EXPECT_TRUE(c->GetEmBalao());
    EXPECT_EQ(c->GetCorFundoBalao(), 0x00AA00);
    EXPECT_EQ(c->GetDesenhoPredefinido().QuantidadeElementos(), 14);
    ASSERT_EQ(c->GetDesenho().QuantidadeElementos(), 1);
    // Different addresses show that the elements were duplicated. With shared elements, editing
    // the clone's drawing would change the original's.
    EXPECT_NE(c->GetDesenho().Elemento(0), p->GetDesenho().Elemento(0));
    EXPECT_EQ(c->GetLargura(), 100);

    // Width × (fx + fy) / 2, halves to even: 3 × 1.5 = 4.5 gives 4; 3 × 2.5 = 7.5 gives 8.
    c->Escala(2, 1);
    EXPECT_EQ(c->GetEspessura(), 4);
    EXPECT_EQ(c->GetLargura(), 200);
    // The original still has width 3, because scaling the clone did not touch it.
    p->Escala(3, 2);
    EXPECT_EQ(p->GetEspessura(), 8);
}

// ---------------------------------------------------------------------------------------------------
// Records: base block, then width, shape, border colour, border style, rounding (not in 2.0), then the
// custom drawing block.

namespace {

// Colour is at 0, width at 12 and height at 16. Version 2.0 has no unit, so the name moves from 28
// to 24 and the block shrinks from 284 to 280 bytes; in both cases the name takes 256 bytes, one
// for its length and 255 for text.
TMontadorBytes Base2x(Versao v, TColor cor, int largura, int altura, const QString& nome)
{
    const bool comUnidade = v != Versao::V20;
    TMontadorBytes b(comUnidade ? 284 : 280);
    b.Int32(0, cor).Int32(4, 7).Int32(8, 9).Int32(12, largura).Int32(16, altura).Int32(20, 0);
    if (comUnidade)
        b.Int32(24, 0).Str(28, 255, nome);
    else
        b.Str(24, 255, nome);
    return b;
}

// Builds the drawing block: name, vertex count, vertices, elements and an end marker. Without the
// line the count is 0 and the marker follows at once. Strings take 256 bytes each, a fact
// RegistrosDanificados uses to find its offsets.
TMontadorBytes Desenho(const QString& nome, bool comLinha)
{
    TMontadorBytes d;
    d.AnexaStr(255, nome).AnexaInt32(comLinha ? 2 : 0);
    if (comLinha) {
        for (int i = 1; i <= 2; ++i) {
            // A vertex takes 36 bytes: its id in the first 4, then two coordinates with 16 bytes
            // of room each. The loop gives vertex 1 at (10, 20) and vertex 2 at (20, 40).
            TMontadorBytes v(36);
            v.Int32(0, i).Extended(4, 10.0L * i).Extended(20, 20.0L * i);
            d.Anexa(v);
        }
        d.AnexaStr(255, QStringLiteral("TLinha")).AnexaInt32(1).AnexaInt32(1).AnexaInt32(2);
    }
    return d.AnexaStr(255, QStringLiteral("FIM_DESENHOS"));
}

TMontadorBytes Registro(
    Versao v, int espessura, int tipo, TColor corBorda, int tipoBorda, int arredondamento, bool comLinha)
{
    TMontadorBytes r = Base2x(v, 0x00FFEE, 120, 80, QStringLiteral("Polígono 1"));
    r.AnexaInt32(espessura).AnexaInt32(tipo).AnexaInt32(corBorda).AnexaInt32(tipoBorda);
    // Version 2.0 stores no rounding, so the argument is ignored for it.
    if (v != Versao::V20)
        r.AnexaInt32(arredondamento);
    return r.Anexa(Desenho(QStringLiteral("meu balão"), comLinha));
}

} // namespace

TEST(Poligono, Registro22ByteAByte)
{
    for (bool comLinha : {false, true}) {
        const QByteArray bytes = Registro(Versao::V22, 4, fpGrito2, clNavy, 3, 25, comLinha);
        TPoligono p;
        EXPECT_EQ(Carrega(p, bytes, Versao::V22), bytes.size());
        EXPECT_EQ(p.GetEspessura(), 4);
        EXPECT_EQ(p.GetTipo(), fpGrito2);
        EXPECT_EQ(p.GetCorBorda(), clNavy);
        EXPECT_EQ(p.GetTipoBorda(), psDashDot);
        EXPECT_EQ(p.GetArredondamento(), 25);
        EXPECT_EQ(p.GetDesenho().GetNome(), QStringLiteral("meu balão"));
        EXPECT_EQ(p.GetDesenho().QuantidadeElementos(), comLinha ? 1 : 0);
        // The record holds the shape's number, not its built-in drawing; loading has to rebuild
        // those 9 elements.
        EXPECT_EQ(p.GetDesenhoPredefinido().QuantidadeElementos(), 9);
        // Loading leaves the outline unmodified but due for a redraw, since its contents changed
        // without any edit by the user.
        EXPECT_FALSE(p.GetModificado());
        EXPECT_TRUE(p.GetPrecisaRedesenhar());
        EXPECT_EQ(Grava(p), bytes);
    }
}

TEST(Poligono, Registro21)
{
    const QByteArray bytes = Registro(Versao::V21, 2, fpMoldura, clRed, 0, 40, true);
    TPoligono p;
    EXPECT_EQ(Carrega(p, bytes, Versao::V21), bytes.size());
    EXPECT_EQ(p.GetTipo(), fpMoldura);
    EXPECT_EQ(p.GetArredondamento(), 40);
    EXPECT_EQ(p.GetLargura(), 120);
    // Written back in the current version, whose layout is the same.
    EXPECT_EQ(Grava(p), bytes);
}

TEST(Poligono, Registro20)
{
    struct Caso {
        int armazenado, lido;
    };
    // In a 2.0 record shape 5 stands for the custom shape, which is 7 now, so it is converted on
    // reading. Values 1 and 7 come through unchanged.
    for (Caso c : {Caso {5, fpPersonalizado}, Caso {1, fpElipse}, Caso {7, fpPersonalizado}}) {
        const QByteArray bytes = Registro(Versao::V20, 2, c.armazenado, clGreen, 5, 0, true);
        TPoligono p;
        // A rounding other than the default is set first, so the 10 expected after loading can
        // come only from the loader resetting it.
        p.SetArredondamento(77);
        EXPECT_EQ(Carrega(p, bytes, Versao::V20), bytes.size());
        EXPECT_EQ(p.GetTipo(), c.lido) << c.armazenado;
        EXPECT_EQ(p.GetArredondamento(), 10);
        EXPECT_EQ(p.GetTipoBorda(), psClear);
        EXPECT_EQ(p.GetDesenho().QuantidadeElementos(), 1);
        EXPECT_FALSE(p.GetModificado());
        // Written in the current version: the 2.2 record with the unit and the rounding 10.
        EXPECT_EQ(Grava(p), QByteArray(Registro(Versao::V22, 2, c.lido, clGreen, 5, 10, true)));
    }
}

TEST(Poligono, RegistrosDanificados)
{
    // A damaged drawing inside the record fails the book's reading with its one load failure.
    QByteArray cortado = Registro(Versao::V22, 1, 0, 0, 0, 10, true);
    // The last 256 bytes are the end marker, so this cuts exactly that string and leaves the
    // elements intact.
    cortado.chop(256);
    TPoligono p;
    EXPECT_THROW(Carrega(p, cortado, Versao::V22), EVinhetariumFalhaAoCarregar);

    QByteArray semVertice = Registro(Versao::V22, 1, 0, 0, 0, 10, true);
    // The id is the last Int32 before the 256-byte marker, and its lowest byte comes first. The
    // block has vertices 1 and 2 only, so 9 refers to nothing.
    semVertice[semVertice.size() - 256 - 4] = 9; // the line's second vertex id
    TPoligono q;
    EXPECT_THROW(Carrega(q, semVertice, Versao::V22), EVinhetariumFalhaAoCarregar);

    // Widths and roundings no page could hold.
    for (auto [espessura, arredondamento] : {std::pair {1 << 30, 10}, {1, -(1 << 30)}}) {
        TPoligono q;
        EXPECT_THROW(Carrega(q, Registro(Versao::V22, espessura, 0, 0, 0, arredondamento, false), Versao::V22),
            EVinhetariumFalhaAoCarregar);
    }
    // Shape and style values out of range keep the defaults.
    TPoligono r;
    // Shape 42 and style 17 do not fail the load, unlike the sizes above; they are dropped and the
    // rest of the record is still read.
    Carrega(r, Registro(Versao::V22, 1, 42, 0, 17, 10, false), Versao::V22);
    EXPECT_EQ(r.GetTipo(), fpRetangulo);
    EXPECT_EQ(r.GetTipoBorda(), psSolid);
}

// An outline record of a book whose custom drawing has vertices at huge percentages (the drawings of
// the two damaged balloon fixtures, embedded after the outline's data): it loads, renders at every
// border and gives its text region without overflowing, and rendering changes nothing it writes.
TEST(Poligono, DesenhoComCoordenadasEnormesRenderiza)
{
    for (const char* arquivo : {"bap_vertice_coordenada_enorme.bap", "bap_regiao_texto_coordenada_enorme.bap"}) {
        QFile f(QStringLiteral(VH_TEST_DATA "/") + QLatin1String(arquivo));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo;
        TMontadorBytes r = Base2x(Versao::V22, 0x00FFEE, 120, 80, QStringLiteral("Polígono 1"));
        r.AnexaInt32(1).AnexaInt32(fpPersonalizado).AnexaInt32(clBlack).AnexaInt32(0).AnexaInt32(10);
        r.Anexa(f.readAll());
        TPoligono p;
        Carrega(p, r, Versao::V22);
        // Without elements the rendering below would prove nothing, so an empty drawing stops the
        // test.
        ASSERT_GT(p.GetDesenho().QuantidadeElementos(), 0) << arquivo;
        // The reference is what the outline writes right after loading, not the fixture's own
        // bytes.
        const QByteArray lido = Grava(p);
        for (int estilo : {0, 1, 5}) {
            for (int espessura : {1, 7}) {
                p.SetTipoBordaIndice(estilo);
                p.SetEspessura(espessura);
                auto b = p.ObtemBitmap(false, false);
                ASSERT_TRUE(b) << arquivo;
                EXPECT_EQ(b->Width(), 120);
            }
        }
        const TRect texto = p.GetRegiaoTexto();
        EXPECT_GE(texto.Width(), 0) << arquivo;
        // The loops change style and width, which are part of the record. They go back to the
        // loaded values 0 and 1 before the comparison, so any difference left would come from
        // rendering.
        p.SetTipoBordaIndice(0);
        p.SetEspessura(1);
        EXPECT_EQ(Grava(p), lido) << arquivo;
    }
}
