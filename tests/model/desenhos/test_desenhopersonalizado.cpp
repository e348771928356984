/*
 * Paints small drawings on off-screen bitmaps and compares pixels or whole images, to pin down how
 * TListaElementos renders in final mode and in the editor. Tela supplies a canvas with a known
 * background. Coordinates are percentages of the box, so on a 100 x 100 box they equal pixels,
 * which keeps the expected values easy to read. Drag feedback erases itself when drawn again, so
 * those tests compare the canvas with that of a second drawing that has no old trail. The last
 * tests send huge coordinates through painting and selection together.
 */
#include "model/desenhos/TListaElementos.h"
#include "platform/Bitmap.h"
#include "platform/MedidorTexto.h"
#include "platform/Registro.h"
#include <QFile>
#include <climits>
#include <gtest/gtest.h>
#include <limits>
#include <tuple>

namespace {

// The colour Desenha gives a selected line; an unselected one is black.
constexpr TColor Verde = 0x008000;

struct Tela {
    Tela(int l, int a, TColor fundo = clWhite)
        : bmp(l, a)
    {
        TCanvas& c = bmp.Canvas();
        c.Brush.Color = fundo;
        c.FillRect(TRect(0, 0, l, a));
        // The pen goes back to its defaults, but the brush keeps the background colour, so a test
        // that expects another fill has to set the brush after construction.
        c.Pen = TPen();
    }
    TCanvas& c() { return bmp.Canvas(); }
    TColor px(int x, int y) const { return bmp.Pixel(x, y); }
    // The deep copy detaches the picture from the bitmap, so later drawing does not alter an image
    // kept for comparison.
    QImage imagem() const { return bmp.Imagem().copy(); }
    TBitmap bmp;
};

// A closed triangle of lines (10, 10), (90, 10), (50, 90).
void Triangulo(TListaElementos& d)
{
    d.AdicionaLinha(10, 10, 90, 10);
    d.AdicionaLinha(90, 10, 50, 90);
    d.AdicionaLinha(50, 90, 10, 10);
}

int ContaPixels(const Tela& t, TColor cor)
{
    int n = 0;
    for (int y = 0; y < t.bmp.Height(); ++y)
        for (int x = 0; x < t.bmp.Width(); ++x)
            n += t.px(x, y) == cor;
    return n;
}

} // namespace

TEST(DesenhoFinal, SementeDentroDoContornoPreencheSoODentro)
{
    TListaElementos d;
    Triangulo(d);
    // Elements are painted in list order, so the outline is already there to stop the fill when
    // the seed's turn comes. At y = 40 the triangle spans x = 25 to 75, with the seed in the
    // middle.
    d.AdicionaPreenchimento(50, 40);
    Tela t(100, 100);
    t.c().Brush.Color = clYellow;
    d.DesenhaFinal(t.c(), 100, 100);
    EXPECT_EQ(t.px(50, 40), clYellow);
    EXPECT_EQ(t.px(50, 20), clYellow);
    EXPECT_EQ(t.px(50, 10), clBlack); // on the outline
    EXPECT_EQ(t.px(5, 5), clWhite);
    EXPECT_EQ(t.px(90, 80), clWhite);
    EXPECT_EQ(t.px(99, 99), clWhite);
}

TEST(DesenhoFinal, SementePrimeiroNaListaPreencheTudo)
{
    TListaElementos d;
    // With the seed first, nothing bounds the fill when it runs and the whole canvas turns yellow.
    // The lines are painted over it afterwards, so the outline still shows.
    d.AdicionaPreenchimento(50, 40);
    Triangulo(d);
    Tela t(100, 100);
    t.c().Brush.Color = clYellow;
    d.DesenhaFinal(t.c(), 100, 100);
    EXPECT_EQ(t.px(50, 40), clYellow);
    EXPECT_EQ(t.px(5, 5), clYellow);
    EXPECT_EQ(t.px(99, 99), clYellow);
    EXPECT_EQ(t.px(50, 10), clBlack);
}

TEST(DesenhoFinal, SementeForaDaCaixaNaoFazNada)
{
    // A box 100 wide has pixels 0 to 99, so 100% lands on pixel 100, just outside. The value -0.6
    // has to count as outside too: cutting off its fraction would give pixel 0 and flood the box.
    for (auto [x, y] : {std::pair {150.0L, 50.0L}, {50.0L, -1.0L}, {100.0L, 50.0L}, {-0.6L, 50.0L}}) {
        TListaElementos d;
        d.AdicionaPreenchimento(x, y);
        // The canvas is larger than the box: the seed must not reach the part outside it either.
        Tela t(200, 200);
        t.c().Brush.Color = clYellow;
        d.DesenhaFinal(t.c(), 100, 100);
        EXPECT_EQ(ContaPixels(t, clYellow), 0) << double(x) << "," << double(y);
    }
}

TEST(DesenhoFinal, CanetaDoChamadorIntocadaEModoCopia)
{
    TListaElementos d;
    Triangulo(d);
    d.AdicionaRetangulo(20, 20, 40, 40);
    d.Elemento(0)->Selecionado = true;
    Tela t(100, 100);
    t.c().Pen.Color = clBlue;
    t.c().Pen.Width = 3;
    t.c().Pen.Style = psDash;
    // The mode is the one pen setting that is not handed back: it goes in as pmNotXor and must
    // come out as pmCopy, while colour, width and style survive.
    t.c().Pen.Mode = pmNotXor;
    d.DesenhaFinal(t.c(), 100, 100);
    EXPECT_EQ(t.c().Pen.Color, clBlue);
    EXPECT_EQ(t.c().Pen.Width, 3);
    EXPECT_EQ(t.c().Pen.Style, psDash);
    EXPECT_EQ(t.c().Pen.Mode, pmCopy);
}

TEST(DesenhoFinal, RetanguloInvertidoIgualAoNormal)
{
    for (bool elipse : {false, true}) {
        TListaElementos a;
        TListaElementos b;
        if (elipse) {
            a.AdicionaElipse(80, 80, 20, 20);
            b.AdicionaElipse(20, 20, 80, 80);
        } else {
            a.AdicionaRetangulo(80, 80, 20, 20);
            b.AdicionaRetangulo(20, 20, 80, 80);
        }
        Tela ta(100, 100);
        Tela tb(100, 100);
        ta.c().Brush.Color = tb.c().Brush.Color = clYellow;
        a.DesenhaFinal(ta.c(), 100, 100);
        b.DesenhaFinal(tb.c(), 100, 100);
        EXPECT_EQ(ta.imagem(), tb.imagem());
        EXPECT_EQ(ta.px(50, 50), clYellow);
        EXPECT_EQ(ta.px(10, 50), clWhite);
    }
    // Right and bottom edges excluded: the outline runs on 20 and 79.
    TListaElementos d;
    d.AdicionaRetangulo(80, 80, 20, 20);
    Tela t(100, 100);
    d.DesenhaFinal(t.c(), 100, 100);
    EXPECT_EQ(t.px(20, 50), clBlack);
    EXPECT_EQ(t.px(79, 50), clBlack);
    EXPECT_EQ(t.px(80, 50), clWhite);
}

TEST(DesenhoFinal, RegiaoDeTextoNaoPintaMasDaORetangulo)
{
    TListaElementos d;
    // Without a region the text gets the whole box, given by its last pixels 199 and 99.
    EXPECT_EQ(d.ObtemRetanguloTexto(200, 100), TRect(0, 0, 199, 99));
    d.AdicionaRegiaoTexto(80, 90, 10, 20);
    d.AdicionaRegiaoTexto(0, 0, 50, 50); // only the first counts
    Tela t(200, 100);
    d.DesenhaFinal(t.c(), 200, 100);
    EXPECT_EQ(ContaPixels(t, clWhite), 200 * 100);
    // The corners are put in order and scaled per axis: 10% and 80% of 200 give 20 and 160, 20%
    // and 90% of 100 give 20 and 90.
    EXPECT_EQ(d.ObtemRetanguloTexto(200, 100), TRect(20, 20, 160, 90));
}

TEST(DesenhoEditor, CoresDeSelecaoEMarcas)
{
    TListaElementos d;
    TLinha* l = d.AdicionaLinha(10, 50, 90, 50);
    d.AdicionaLinha(10, 80, 90, 80);
    l->Selecionado = true;
    Tela t(100, 100);
    d.Desenha(t.c(), 100, false, 100);
    EXPECT_EQ(t.px(50, 50), Verde);
    EXPECT_EQ(t.px(50, 80), clBlack);
    // Vertex markers: an ellipse in (x - 3, y - 3)-(x + 3, y + 3), the unselected vertex in black.
    EXPECT_EQ(t.px(10, 77), clBlack);
    // The marker of vertex (10, 80) lies in (7, 77)-(13, 83) with the bottom row left out, so 77
    // is painted and 83 is not. The one at (10, 47) is black although its line is selected,
    // because selecting a line does not select its vertices.
    EXPECT_EQ(t.px(10, 83), clWhite);
    EXPECT_EQ(t.px(10, 47), clBlack);
    // Final mode paints no markers.
    Tela f(100, 100);
    d.DesenhaFinal(f.c(), 100, 100);
    EXPECT_EQ(f.px(10, 78), clWhite);
}

TEST(DesenhoEditor, SementePintaDeVermelhoERestauraOPincel)
{
    TListaElementos d;
    Triangulo(d);
    d.AdicionaPreenchimento(50, 40);
    Tela t(200, 100);
    t.c().Brush.Color = clWhite;
    d.Desenha(t.c(), 200, false, 100);
    EXPECT_EQ(t.c().Brush.Color, clWhite);
    EXPECT_EQ(t.px(100, 25), clRed);
    EXPECT_EQ(t.px(5, 5), clWhite);
    // Seed marker of a 200 x 100 box: r = 3, the cross reaching 2r to each side (its far end open).
    EXPECT_EQ(TPreenchimento::RaioMarca(200, 100), 3);
    // The seed sits at pixel (100, 40), so the horizontal arm covers x from 100 - 6 = 94 to 105,
    // and 93 and 106 already show the red fill.
    EXPECT_EQ(t.px(94, 40), clBlack);
    EXPECT_EQ(t.px(105, 40), clBlack);
    EXPECT_EQ(t.px(106, 40), clRed);
    EXPECT_EQ(t.px(93, 40), clRed);
    EXPECT_EQ(t.px(100, 34), clBlack);
}

TEST(DesenhoEditor, MarcaDeVerticeAvulsaNaoMudaODesenho)
{
    TListaElementos d;
    Tela t(100, 100);
    d.DesenhaMarcaVertice(t.c(), TPoint(40, 60), 100, 100);
    EXPECT_EQ(d.QuantidadeVertices(), 0);
    EXPECT_EQ(t.px(40, 57), clBlack);
    EXPECT_EQ(t.px(40, 63), clWhite);
    EXPECT_EQ(t.px(50, 50), clWhite);
}

TEST(DesenhoEditor, PontosDaGrade)
{
    TListaElementos d;
    Tela t(40, 40);
    t.c().Pen.Color = clBlue;
    // The level is 15 by default and the points start at 15, not at 0. A point on the far edge
    // still counts, so a 30 x 30 box has 2 x 2 points; in the 29 x 31 box below, x = 30 drops out
    // and two are left.
    d.DesenhaGrade(t.c(), 30, false, 30);
    EXPECT_EQ(ContaPixels(t, clBlack), 4);
    for (auto [x, y] : {std::pair {15, 15}, {15, 30}, {30, 15}, {30, 30}})
        EXPECT_EQ(t.px(x, y), clBlack) << x << "," << y;
    EXPECT_EQ(t.c().Pen.Color, clBlue);

    Tela f(40, 40);
    d.DesenhaGrade(f.c(), 30, true, 30);
    d.SetUsaGrid(false);
    d.DesenhaGrade(f.c(), 30, false, 30);
    EXPECT_EQ(ContaPixels(f, clBlack), 0);

    d.SetUsaGrid(true);
    Tela g(40, 40);
    d.DesenhaGrade(g.c(), 29, false, 31);
    EXPECT_EQ(ContaPixels(g, clBlack), 2); // (15, 15) and (15, 30)
}

namespace {
// Records the font each measurement was asked with.
class TMedidorGravador : public TMedidorTexto {
public:
    int Largura(const TFont& fonte, const QString& texto) const override
    {
        altura = fonte.Height;
        estilo = fonte.Style;
        return int(texto.size()) * 5;
    }
    int Altura(const TFont&, const QString&) const override { return 8; }
    // Mutable because the measuring methods are const. Only Largura records, so these stay 0
    // unless the drawing code asks for a width.
    mutable int altura = 0;
    mutable TFontStyles estilo = 0;
};
} // namespace

TEST(DesenhoEditor, TextoDeAmostraDaRegiao)
{
    TMedidorGravador gravador;
    // The call returns the measurer that was in use, which is put back right after the drawing and
    // before any check, since this one lives only as long as the test.
    TMedidorTexto* anterior = DefineMedidorTexto(&gravador);
    TListaElementos d;
    d.AdicionaRegiaoTexto(10, 10, 90, 90);
    Tela t(200, 300);
    t.c().Font.Height = -11;
    t.c().Font.Style = fsItalic;
    d.Desenha(t.c(), 200, false, 300);
    DefineMedidorTexto(anterior);
    // The sample text is measured with height -15 and with bold added to the caller's italic, yet
    // the canvas font must come back as -11 and italic only.
    EXPECT_EQ(gravador.altura, -15);
    EXPECT_EQ(gravador.estilo, fsItalic | fsBold);
    EXPECT_EQ(t.c().Font.Height, -11);
    EXPECT_EQ(t.c().Font.Style, fsItalic);
    // The outline of the region in editor mode.
    EXPECT_EQ(t.px(100, 30), clBlack);
}

// ---------------------------------------------------------------------------------------------------
// Drag feedback

namespace {

enum class Item { Linha, Retangulo, Elipse, Curva, Regiao, Semente, Vertice };

// Builds one item of the kind and returns the thing that is dragged.
TElementoDesenho* Constroi(TListaElementos& d, Item item)
{
    switch (item) {
    case Item::Linha:
        return d.AdicionaLinha(20, 20, 70, 60);
    case Item::Retangulo:
        return d.AdicionaRetangulo(20, 20, 70, 60);
    case Item::Elipse:
        return d.AdicionaElipse(20, 20, 70, 60);
    case Item::Curva:
        return d.AdicionaCurva(20, 20, 40, 80, 60, 10, 80, 60);
    case Item::Regiao:
        return d.AdicionaRegiaoTexto(20, 20, 70, 60);
    case Item::Semente:
        return d.AdicionaPreenchimento(50, 50);
    case Item::Vertice: {
        TLinha* l = d.AdicionaLinha(20, 20, 50, 50);
        d.AdicionaLinha(50, 50, 80, 20);
        // The second line starts where the first ends, so both hold this vertex and dragging it
        // shows the feedback of two lines.
        return l->Vertice2();
    }
    }
    return nullptr;
}

TElementoDesenho* Correspondente(TListaElementos& d, Item item)
{
    // Relies on Constroi adding the dragged item, or the line that ends in the dragged vertex, as
    // the first element. The cast gives both branches one pointer type.
    return item == Item::Vertice ? static_cast<TElementoDesenho*>(d.Elemento(0)->Vertice2()) : d.Elemento(0);
}

} // namespace

class Arrasto : public ::testing::TestWithParam<Item> { };

// While an item is dragged, each Desenha first removes the feedback it drew before and then draws
// the current one. A second call in the same place therefore leaves one copy, and a call after
// Move leaves only the new position.
TEST_P(Arrasto, DesenhadoDuasVezesDeixaUmaCopiaEAposMoverSoANova)
{
    TListaElementos d;
    TElementoDesenho* item = Constroi(d, GetParam());
    Tela t(200, 200);
    item->SetArrastando(true);
    item->Desenha(t.c(), 200, false, 200);
    const QImage uma = t.imagem();
    // Without this check, feedback that paints nothing would pass the image comparisons below.
    EXPECT_NE(uma, Tela(200, 200).imagem()) << "the feedback shows";
    item->Desenha(t.c(), 200, false, 200);
    EXPECT_EQ(t.imagem(), uma);

    item->Move(12, -7, 200, 200);
    item->Desenha(t.c(), 200, false, 200);

    // The same item built afresh at the new place, its feedback drawn once on a clean canvas.
    TListaElementos esperado;
    // Copied after the move, so the second drawing has the new coordinates but no feedback to
    // remove.
    esperado.CopiaDe(d);
    TElementoDesenho* novo = Correspondente(esperado, GetParam());
    novo->SetArrastando(true);
    Tela e(200, 200);
    novo->Desenha(e.c(), 200, false, 200);
    EXPECT_EQ(t.imagem(), e.imagem());
    EXPECT_EQ(t.c().Pen.Mode, pmCopy);
    EXPECT_EQ(t.c().Pen.Style, psSolid);
}

INSTANTIATE_TEST_SUITE_P(Itens, Arrasto,
    ::testing::Values(
        Item::Linha, Item::Retangulo, Item::Elipse, Item::Curva, Item::Regiao, Item::Semente, Item::Vertice));

TEST(Arrasto, RepinturaCompletaApagaORastroAntigo)
{
    // A vertex shared by two lines is dragged, released, the picture repainted, and dragged again: the
    // second drag must not "erase" feedback that the repaint already wiped (which would draw it back).
    TListaElementos d;
    TLinha* l = d.AdicionaLinha(20, 20, 50, 50);
    d.AdicionaLinha(50, 50, 80, 20);
    TVertice* meio = l->Vertice2();
    Tela t(200, 200);
    d.Desenha(t.c(), 200, false, 200);
    meio->SetArrastando(true);
    for (int i = 0; i < 3; ++i) {
        meio->Move(6, 4, 200, 200);
        meio->Desenha(t.c(), 200, false, 200);
    }
    meio->SetArrastando(false);
    t.c().Brush.Color = clWhite;
    t.c().FillRect(TRect(0, 0, 200, 200));
    d.Desenha(t.c(), 200, false, 200);

    TListaElementos esperado;
    // Copied once the first drag is over, so the positions match while this drawing has no trail
    // of its own. Any leftover trail in the first one would show as a difference between the
    // images.
    esperado.CopiaDe(d);
    Tela e(200, 200);
    esperado.Desenha(e.c(), 200, false, 200);

    meio->SetArrastando(true);
    meio->Move(-10, 10, 200, 200);
    meio->Desenha(t.c(), 200, false, 200);
    TVertice* meioEsperado = esperado.Elemento(0)->Vertice2();
    meioEsperado->SetArrastando(true);
    meioEsperado->Move(-10, 10, 200, 200);
    meioEsperado->Desenha(e.c(), 200, false, 200);
    EXPECT_EQ(t.imagem(), e.imagem());
}

TEST(Arrasto, LinhaArrastadaLevaAsVizinhas)
{
    // Dragging a line draws the feedback of its vertices, and so of the line attached to them.
    TListaElementos d;
    TLinha* l = d.AdicionaLinha(20, 20, 50, 50);
    TLinha* vizinha = d.AdicionaLinha(50, 50, 80, 20);
    Tela t(100, 100);
    l->SetArrastando(true);
    l->Desenha(t.c(), 100, false, 100);
    // A false value here means the neighbour has feedback on the canvas, and RetanguloAnterior
    // remembers where, so that the next call can remove it. Its second point is the far end of the
    // line, which the drag does not move.
    EXPECT_FALSE(vizinha->NadaParaApagar);
    EXPECT_EQ(vizinha->RetanguloAnterior[1], TPoint(80, 20));
    // The other line's feedback shows (inverted white is black) away from the shared corner.
    EXPECT_EQ(t.px(70, 30), clBlack);
}

// ---------------------------------------------------------------------------------------------------
// Coordinates far outside the box

namespace {

// Reads a balloon file of the test data straight from disk.
void CarregaFixture(TListaElementos& d, const char* nome)
{
    QFile f(QStringLiteral(VH_TEST_DATA "/") + QLatin1String(nome));
    // ASSERT leaves only this helper and not the test that called it. The caller then holds an
    // empty drawing, which its own check on the element count catches.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    TLeitorArquivo l(f);
    d.CarregaArquivo(l);
}

// What the vertices hold, exactly.
std::vector<std::tuple<int32_t, long double, long double, bool>> Vertices(const TListaElementos& d)
{
    std::vector<std::tuple<int32_t, long double, long double, bool>> v;
    for (int i = 0; i < d.QuantidadeVertices(); ++i)
        v.emplace_back(d.Vertice(i)->Id, d.Vertice(i)->X, d.Vertice(i)->Y, d.Vertice(i)->Exclusivo);
    return v;
}

struct CasoCoordenadaEnorme {
    const char* arquivo;
    int largura, altura; // of the drawing box; the canvas is always 64 x 48
};

// Every way a drawing is painted or hit-tested: final, editor (everything selected and not), drag
// feedback twice over, the text rectangle, selections.
void DesenhaDeTodasAsManeiras(TListaElementos& d, int w, int h)
{
    Tela t(64, 48);
    t.c().Brush.Color = clYellow;
    d.DesenhaFinal(t.c(), w, h);
    d.Desenha(t.c(), w, false, h);
    d.DesenhaGrade(t.c(), w, false, h);
    for (int i = 0; i < d.QuantidadeVertices(); ++i)
        d.Vertice(i)->Selecionado = true;
    for (int i = 0; i < d.QuantidadeElementos(); ++i)
        d.Elemento(i)->Selecionado = true;
    d.Desenha(t.c(), w, false, h);
    // The first Desenha has no feedback to remove; the second also goes through the removal, using
    // positions remembered from the same huge coordinates.
    auto arrasta = [&](TElementoDesenho* item) {
        item->SetArrastando(true);
        item->Desenha(t.c(), w, false, h);
        item->Desenha(t.c(), w, false, h);
        item->SetArrastando(false);
    };
    for (int i = 0; i < d.QuantidadeElementos(); ++i)
        arrasta(d.Elemento(i));
    for (int i = 0; i < d.QuantidadeVertices(); ++i)
        arrasta(d.Vertice(i));
    const TRect texto = d.ObtemRetanguloTexto(w, h);
    EXPECT_GE(texto.Width(), 0);
    EXPECT_GE(texto.Height(), 0);
    d.SelecionaNoPonto(TPoint(10, 10), w, h);
    // This rectangle is 2^32 - 1 wide, more than an int holds, so the selection must not work out
    // its width as an int.
    d.SelecionaNoRetangulo(TRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX), w, h);
    // The marker reaches 3 pixels to each side, and here x + 3 lies above INT_MAX and y - 3 below
    // INT_MIN.
    d.DesenhaMarcaVertice(t.c(), TPoint(INT_MAX, INT_MIN), w, h);
}

class CoordenadaEnorme : public ::testing::TestWithParam<CasoCoordenadaEnorme> { };

} // namespace

// Files whose vertices lie at huge percentages load (they are finite numbers), and painting them must
// neither overflow nor change the coordinates they hold.
TEST_P(CoordenadaEnorme, DesenhaSemTransbordarNemMudarAsCoordenadas)
{
    const CasoCoordenadaEnorme& c = GetParam();
    TListaElementos d;
    CarregaFixture(d, c.arquivo);
    ASSERT_GT(d.QuantidadeElementos(), 0);
    const auto lidos = Vertices(d);
    DesenhaDeTodasAsManeiras(d, c.largura, c.altura);
    EXPECT_EQ(Vertices(d), lidos);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CoordenadaEnorme,
    ::testing::Values(CasoCoordenadaEnorme {"bap_vertice_coordenada_enorme.bap", 64, 48},
        CasoCoordenadaEnorme {"bap_vertice_coordenada_enorme.bap", 32767, 32767},
        CasoCoordenadaEnorme {"bap_regiao_texto_coordenada_enorme.bap", 64, 48},
        CasoCoordenadaEnorme {"bap_regiao_texto_coordenada_enorme.bap", 32767, 1}));

// Each kind of element with corners at the extremes a finite long double can hold, and just past
// the int range.
TEST(CoordenadaEnorme, CadaElementoNosExtremos)
{
    const long double enorme = std::numeric_limits<long double>::max();
    // The largest long double times a width of 64 is already infinite before any division by 100.
    // 1e12 percent of 64 pixels is 6.4e11, far beyond an int. 2.2e9 is just above INT_MAX
    // (2147483647), but scaled to 64 pixels it is 1.408e9 and fits again, so both sides of the
    // limit are covered.
    const long double extremos[][2] = {{enorme, -enorme}, {-enorme, enorme}, {1e12L, -3e11L}, {2.2e9L, 50}};
    for (const auto& e : extremos) {
        TListaElementos d;
        d.AdicionaLinha(e[0], e[1], 50, 50);
        d.AdicionaLinha(e[0], e[1], e[1], e[0]);
        d.AdicionaRetangulo(e[0], e[1], 50, 50);
        d.AdicionaRetangulo(e[0], e[1], e[1], e[0]);
        d.AdicionaElipse(-e[0], e[1], 50, 50);
        d.AdicionaElipse(e[0], e[0], e[1], e[1]);
        d.AdicionaCurva(e[0], e[1], 50, 50, e[1], e[0], 10, 90);
        d.AdicionaRegiaoTexto(e[0], e[1], e[1], e[0]);
        d.AdicionaRegiaoTexto(e[0], e[1], 50, 50);
        d.AdicionaPreenchimento(e[0], e[1]);
        d.AdicionaPreenchimento(50, 50);
        // With the default level of 15, a box INT_MAX wide has about 143 million grid columns and
        // as many rows. Visiting all those points would keep the test from finishing in any useful
        // time, although the canvas is only 64 x 48.
        for (auto [w, h] : {std::pair {64, 48}, {1, 1}, {32767, 32767}, {INT_MAX, INT_MAX}})
            DesenhaDeTodasAsManeiras(d, w, h);
    }
}
