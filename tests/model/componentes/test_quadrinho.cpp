/*
 * Drives TQuadrinho, a panel that joins an inner picture with a frame shape, and checks its items,
 * setters, client area, rendering, presets, cloning and records. Rendering tests write small
 * bitmap files to a temporary folder, point the panel at them and read pixels of the result. Where
 * the frame's exact pixels matter, a separate TPoligono with the same settings is rendered and
 * used as reference or mask. Record tests chain the panel's base block, a picture record and a
 * frame record, then compare loaded values or saved bytes. Failures to read a picture go to a
 * global list, which the fixture clears around each test.
 */
#include "model/componentes/FabricaComponentes.h"
#include "model/comum/Ocorrencias.h"
#include "model/componentes/TImagem.h"
#include "model/componentes/TPoligono.h"
#include "model/componentes/TQuadrinho.h"
#include "model/comum/CoresChave.h"
#include "model/comum/ListasEscolha.h"
#include "model/comum/Unidades.h"
#include "platform/Canvas.h"
#include "support/ComponentesTeste.h"
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Picture colour chosen apart from the borders, fills and key colours used here, so that a pixel
// of this value can only come from the picture.
constexpr TColor Azul = 0xCC6633;
// Border colour that is not black, so the panel's own border can be told from the black border of
// the mask in QuadrinhoRecorte.
constexpr TColor CorBordaTeste = 0x123456;

// Gives each test its own folder and an empty list of occurrences. The list is global, so it is
// cleared both before and after; otherwise entries from one test would spoil the counts of
// another.
class QuadrinhoComFigura : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works with an
        // invalid folder.
        ASSERT_TRUE(pasta.isValid());
        ListaOcorrencias().clear();
    }
    void TearDown() override { ListaOcorrencias().clear(); }

    // A panel of the given size whose picture is a file of one colour (stretched over the picture).
    void Prepara(TQuadrinho& q, int largura, int altura, TColor cor = Azul)
    {
        // One pixel is enough: stretched to the picture's size it gives a uniform area, and the
        // expected colour does not depend on how scaling blends neighbours.
        ASSERT_TRUE(GravaArquivoTeste(pasta.path() + "/f.bmp", ArquivoBmp(1, 1, {cor})));
        q.SetPastaPadrao(pasta.path() + "/");
        q.SetImagem(QStringLiteral("f.bmp"));
        q.SetLargura(largura);
        q.SetAltura(altura);
    }
    QString Pasta() const { return pasta.path() + "/"; }

    // The folder and the files in it are removed when the fixture is destroyed, after the test has
    // ended.
    QTemporaryDir pasta;
};

// Collects the titles in the order the object gives its items, so a comparison checks order as
// well as presence.
QStringList Titulos(const TObjetoBase& o)
{
    QStringList t;
    for (TPropertyItem* item : o.GetItens())
        t << item->GetTitulo();
    return t;
}

} // namespace

// --- items ---

TEST(Quadrinho, ItensEFormatosOferecidos)
{
    TQuadrinho q;
    // The first eight items are the general ones; from position 8 on come those taken from the
    // picture and the frame, some under titles of the panel's own, such as "Formato do Quadrinho".
    EXPECT_EQ(Titulos(q),
        QStringList({"Nome", "Cor", "Unidade Medida", "DPI", "Largura", "Altura", "Esquerda", "Topo", "Imagem",
            "Formato do Quadrinho", "Cor da Borda", "Espessura da Borda", "Arredondamento", "Tipo de Borda",
            "Tipo de Transparência", "Cor Transparente"}));
    for (int i = 8; i < q.QuantidadeItens(); ++i)
        EXPECT_TRUE(q.GetItem(i)->GetVisivel()) << q.GetItem(i)->GetTitulo().toStdString();
    auto* formatos = dynamic_cast<TPropertyList*>(q.ProcuraItem(QStringLiteral("Formato do Quadrinho")));
    ASSERT_NE(formatos, nullptr);
    // The panel offers fewer shapes than a free outline: 6, 7 and 9 are missing. Value 8 therefore
    // sits at position 6, not 7 as in the outline's list.
    EXPECT_EQ(formatos->GetValores(), QStringList({"0", "1", "2", "3", "4", "5", "8"}));
    EXPECT_FALSE(formatos->GetTextos().contains(QStringLiteral("Personalizado")));
    EXPECT_FALSE(formatos->GetTextos().contains(QStringLiteral("Grito 2!")));
    EXPECT_FALSE(formatos->GetTextos().contains(QStringLiteral("Anúncio")));
    EXPECT_EQ(formatos->GetItemIndex(), 0);
    // Setting up the items and shortening the list during construction must not make a new panel
    // look edited.
    EXPECT_FALSE(q.GetModificado());
}

TEST(Quadrinho, ItensImportadosPassamPeloQuadrinho)
{
    TQuadrinho q;
    // Clears both flags: rendering drops the redraw flag and LimpaModificado the other. It runs
    // before each group of changes, because a flag that is already up would prove nothing.
    const auto limpa = [&q] {
        q.ObtemBitmap(false, false);
        q.LimpaModificado();
    };
    limpa();
    auto* formatos = dynamic_cast<TPropertyList*>(q.ProcuraItem(QStringLiteral("Formato do Quadrinho")));
    // Altera wants a position, so the position of value 8 is looked up first. Passing 8 itself
    // would be wrong, since the list has seven entries.
    formatos->Altera(int(formatos->GetValores().indexOf(QStringLiteral("8"))));
    EXPECT_EQ(q.GetFormato(), 8);
    EXPECT_TRUE(q.GetModificado());
    EXPECT_TRUE(q.GetPrecisaRedesenhar());

    limpa();
    dynamic_cast<TPropertyList*>(q.ProcuraItem(QStringLiteral("Tipo de Borda")))->Altera(1);
    EXPECT_EQ(q.GetTipoBorda(), psDash);
    EXPECT_TRUE(q.GetModificado());

    limpa();
    // 10 is the default rounding. The panel compares before it sets, so writing the same value
    // through the item leaves both flags clear.
    dynamic_cast<TPropertyInteger*>(q.ProcuraItem(QStringLiteral("Arredondamento")))->Altera(10); // unchanged
    EXPECT_FALSE(q.GetModificado());
    EXPECT_FALSE(q.GetPrecisaRedesenhar());
    dynamic_cast<TPropertyInteger*>(q.ProcuraItem(QStringLiteral("Arredondamento")))->Altera(25);
    EXPECT_EQ(q.GetArredondamento(), 25);
    EXPECT_TRUE(q.GetPrecisaRedesenhar());

    limpa();
    dynamic_cast<TPropertyList*>(q.ProcuraItem(QStringLiteral("Tipo de Transparência")))->Altera(1);
    EXPECT_EQ(q.GetTipoTransparencia(), ttAutomatica);
    EXPECT_TRUE(q.GetModificado());

    limpa();
    // The path is taken as text, drive letter and backslashes included; the file need not exist
    // for the name to be stored.
    dynamic_cast<TPropertyButton*>(q.ProcuraItem(QStringLiteral("Imagem")))->Altera(QStringLiteral("D:\\x\\a.jpg"));
    EXPECT_EQ(q.GetImagem(), QStringLiteral("D:\\x\\a.jpg"));
    EXPECT_TRUE(q.GetPrecisaRedesenhar());

    limpa();
    // Three changes follow a single reset, so the flag at the end shows that at least one of them
    // marked the panel, while the getters check them one by one.
    dynamic_cast<TPropertyInteger*>(q.ProcuraItem(QStringLiteral("Espessura da Borda")))->Altera(4);
    dynamic_cast<TPropertyColor*>(q.ProcuraItem(QStringLiteral("Cor da Borda")))->Altera(clRed);
    dynamic_cast<TPropertyColor*>(q.ProcuraItem(QStringLiteral("Cor Transparente")))->Altera(clLime);
    EXPECT_EQ(q.GetEspessuraBorda(), 4);
    EXPECT_EQ(q.GetCorBorda(), clRed);
    EXPECT_EQ(q.GetCorTransparente(), clLime);
    EXPECT_TRUE(q.GetModificado());
}

// Every setter compares first: the value the panel already has marks nothing; a new one marks it
// modified and to be redrawn.
struct LinhaSetterQuadrinho {
    const char* nome;
    std::function<void(TQuadrinho&)> mesmo; // sets the value it has
    std::function<void(TQuadrinho&)> outro; // sets another one
};

// Fixture for the table of setters below; each row runs as a test of its own on a fresh panel.
class SettersQuadrinho : public ::testing::TestWithParam<LinhaSetterQuadrinho> { };

TEST_P(SettersQuadrinho, ComparamAntes)
{
    TQuadrinho q;
    // Gives the picture a name first, so that the row that sets the same picture again compares
    // real text and not two empty names.
    q.SetImagem(QStringLiteral("a.jpg"));
    q.ObtemBitmap(false, false);
    q.LimpaModificado();
    // The unchanged value has to come first. Once the other value has raised the flags, they would
    // stay up and hide a setter that does not compare.
    GetParam().mesmo(q);
    EXPECT_FALSE(q.GetModificado());
    EXPECT_FALSE(q.GetPrecisaRedesenhar());
    GetParam().outro(q);
    EXPECT_TRUE(q.GetModificado());
    EXPECT_TRUE(q.GetPrecisaRedesenhar());
}

// The first function of a row writes back what the getter returns, so it holds whatever the
// default is. Width and rounding reach a different value by adding to the current one, for the
// same reason.
INSTANTIATE_TEST_SUITE_P(Quadrinho, SettersQuadrinho,
    ::testing::Values(
        LinhaSetterQuadrinho {"Imagem", [](TQuadrinho& q) { q.SetImagem(q.GetImagem()); },
            [](TQuadrinho& q) { q.SetImagem(QStringLiteral("b.jpg")); }},
        LinhaSetterQuadrinho {"TipoTransparencia", [](TQuadrinho& q) { q.SetTipoTransparencia(q.GetTipoTransparencia()); },
            [](TQuadrinho& q) { q.SetTipoTransparencia(ttAutomatica); }},
        LinhaSetterQuadrinho {"CorTransparente", [](TQuadrinho& q) { q.SetCorTransparente(q.GetCorTransparente()); },
            [](TQuadrinho& q) { q.SetCorTransparente(0x010203); }},
        LinhaSetterQuadrinho {"CorBorda", [](TQuadrinho& q) { q.SetCorBorda(q.GetCorBorda()); },
            [](TQuadrinho& q) { q.SetCorBorda(0x010203); }},
        LinhaSetterQuadrinho {"EspessuraBorda", [](TQuadrinho& q) { q.SetEspessuraBorda(q.GetEspessuraBorda()); },
            [](TQuadrinho& q) { q.SetEspessuraBorda(q.GetEspessuraBorda() + 2); }},
        LinhaSetterQuadrinho {"TipoBorda", [](TQuadrinho& q) { q.SetTipoBorda(q.GetTipoBorda()); },
            [](TQuadrinho& q) { q.SetTipoBorda(psDot); }},
        LinhaSetterQuadrinho {"Formato", [](TQuadrinho& q) { q.SetFormato(q.GetFormato()); },
            [](TQuadrinho& q) { q.SetFormato(1); }},
        LinhaSetterQuadrinho {"Arredondamento", [](TQuadrinho& q) { q.SetArredondamento(q.GetArredondamento()); },
            [](TQuadrinho& q) { q.SetArredondamento(q.GetArredondamento() + 5); }}),
    [](const auto& info) { return std::string(info.param.nome); });

// The folders only say where the picture is looked for. Changing them can change what is shown,
// hence the redraw, but does not count as an edit of the panel.
TEST(Quadrinho, PastasSoMarcamParaRedesenhar)
{
    TQuadrinho q;
    q.ObtemBitmap(false, false);
    q.SetPastaPadrao(QStringLiteral("/livro/"));
    q.SetPastaImagem(QStringLiteral("/fora/"));
    EXPECT_FALSE(q.GetModificado());
    EXPECT_TRUE(q.GetPrecisaRedesenhar());
    // The default folder must reach the inner picture, because that is the object holding it when
    // the file is opened.
    EXPECT_EQ(q.GetImagemInterna()->GetPastaPadrao(), QStringLiteral("/livro/"));
    EXPECT_EQ(q.GetPastaImagem(), QStringLiteral("/fora/"));
}

// --- client area ---

struct CasoArea {
    // Serves as the test's name, so it is limited to letters, digits and underscores.
    const char* nome;
    int formato;
    TPenStyle estilo;
    int espessura;
    // Expected distance from the panel's edge to the client area, the same on all four sides.
    int recuo;
};

class QuadrinhoAreaCliente : public ::testing::TestWithParam<CasoArea> { };

// The inset is half the pen, rounded up: a pen of 5 gives 3, 9 gives 5, 1 gives 1 and no pen gives
// 0. It follows the pen and not the border width, which is why width 5 has four different results
// in the table.
TEST_P(QuadrinhoAreaCliente, RecuoDaBorda)
{
    const CasoArea& c = GetParam();
    TQuadrinho q;
    q.SetLargura(100);
    q.SetAltura(80);
    q.SetFormato(c.formato);
    q.SetTipoBorda(c.estilo);
    q.SetEspessuraBorda(c.espessura);
    // Right and bottom are exclusive. For the ellipse the inset of 3 gives (3, 3, 97, 77) on a
    // panel of 100 by 80.
    EXPECT_EQ(q.GetAreaCliente(), TRect(c.recuo, c.recuo, 100 - c.recuo, 80 - c.recuo));
}

// The shape matters for a solid border: the rectangle's pen is nearly twice as wide as the
// ellipse's at the same width. The last row shows that a solid border of width 0 takes no room.
INSTANTIATE_TEST_SUITE_P(Bordas, QuadrinhoAreaCliente,
    ::testing::Values(CasoArea {"elipse_solida_5", 1, psSolid, 5, 3}, // pen 5
        CasoArea {"retangulo_solido_5", 0, psSolid, 5, 5}, // pen 2 * 5 - 1 = 9
        CasoArea {"tracejada", 0, psDash, 5, 1}, // pen 1
        CasoArea {"sem_borda", 0, psClear, 5, 0}, // no pen
        CasoArea {"solida_espessura_0", 0, psSolid, 0, 0}),
    [](const auto& info) { return std::string(info.param.nome); });

// --- key colour ---

TEST(Quadrinho, CorChaveSemFiguraVemDasCoresDoQuadro)
{
    TQuadrinho q;
    q.SetCor(clFuchsia);
    q.SetCorBorda(clYellow);
    // Without a picture the key comes from the frame's rule: magenta is taken by the fill and
    // yellow by the border, so it is blue.
    EXPECT_EQ(q.GetCorFundo(), clBlue);
    q.SetImagem(QStringLiteral("  ")); // blanks only: still no picture
    EXPECT_EQ(q.GetCorFundo(), clBlue);
    q.SetImagem(QStringLiteral("a.bmp"));
    q.SetTipoTransparencia(ttManual);
    q.SetCorTransparente(0x010101);
    // With a picture and manual transparency the chosen colour is the key as it stands, and the
    // colours of the frame no longer count.
    EXPECT_EQ(q.GetCorFundo(), 0x010101);
}

// --- rendering ---

TEST_F(QuadrinhoComFigura, RetanguloComBordaSolidaCercaAFigura)
{
    TQuadrinho q;
    Prepara(q, 100, 80);
    q.SetEspessuraBorda(3);
    std::unique_ptr<TBitmap> b = q.ObtemBitmap(false, false);
    ASSERT_NE(b, nullptr);
    // A solid border of 3 takes 3 pixels from each side, so the picture measures 100 - 6 = 94 by
    // 80 - 6 = 74. It covers columns 3 to 96 and rows 3 to 76, the pixels tested next.
    EXPECT_EQ(q.GetImagemInterna()->GetLargura(), 94);
    EXPECT_EQ(q.GetImagemInterna()->GetAltura(), 74);
    EXPECT_EQ(b->Pixel(3, 3), Azul);
    EXPECT_EQ(b->Pixel(96, 76), Azul);
    EXPECT_EQ(b->Pixel(50, 40), Azul);
    // Columns and rows 0 to 2 are border on the left and top; on the far sides the border starts
    // at 97 and 77.
    EXPECT_EQ(b->Pixel(0, 0), clBlack);
    EXPECT_EQ(b->Pixel(2, 40), clBlack);
    EXPECT_EQ(b->Pixel(98, 78), clBlack);
    // A picture that loads normally leaves no entry in the list of occurrences.
    EXPECT_TRUE(ListaOcorrencias().isEmpty());
}

TEST_F(QuadrinhoComFigura, RetanguloTracejadoDesenhaAFiguraInteira)
{
    TQuadrinho q;
    Prepara(q, 100, 80);
    q.SetEspessuraBorda(3);
    q.SetTipoBorda(psDash);
    std::unique_ptr<TBitmap> b = q.ObtemBitmap(false, false);
    ASSERT_NE(b, nullptr);
    // A dashed border takes no room from the picture: it keeps the full 100 pixels and the dashes
    // are drawn over its edge, despite the width of 3.
    EXPECT_EQ(q.GetImagemInterna()->GetLargura(), 100);
    EXPECT_EQ(b->Pixel(1, 1), Azul);
    EXPECT_EQ(b->Pixel(50, 40), Azul);
    int pretos = 0, azuis = 0;
    for (int y = 0; y < 80; ++y) {
        // Walks down the left edge and sorts its 80 pixels into dash and picture. Their sum must
        // be 80, so no gap may show the panel's fill or key colour.
        pretos += b->Pixel(0, y) == clBlack;
        azuis += b->Pixel(0, y) == Azul;
    }
    EXPECT_GT(pretos, 0); // the dashes along the edge
    EXPECT_GT(azuis, 0); // and the picture in the gaps
    EXPECT_EQ(pretos + azuis, 80);
    EXPECT_EQ(b->Pixel(0, 0), clBlack);
}

TEST_F(QuadrinhoComFigura, RetanguloSemBordaEAFigura)
{
    TQuadrinho q;
    Prepara(q, 30, 20);
    // The width stays set to 4 but has no effect without a border, so the picture reaches all the
    // corners tested.
    q.SetEspessuraBorda(4);
    q.SetTipoBorda(psClear);
    std::unique_ptr<TBitmap> b = q.ObtemBitmap(false, false);
    ASSERT_NE(b, nullptr);
    for (auto [x, y] : {std::pair {0, 0}, {29, 19}, {15, 10}, {29, 0}})
        EXPECT_EQ(b->Pixel(x, y), Azul) << x << "," << y;
}

TEST_F(QuadrinhoComFigura, FiguraTransparenteMostraOFundoDoQuadro)
{
    // Two pixels side by side, stretched over the panel: the left half becomes red and the right
    // half blue.
    ASSERT_TRUE(GravaArquivoTeste(Pasta() + "t.bmp", ArquivoBmp(2, 1, {clRed, clBlue})));
    TQuadrinho q;
    q.SetPastaPadrao(Pasta());
    q.SetImagem(QStringLiteral("t.bmp"));
    // Automatic transparency takes the key from the picture, here red, which is also what
    // GetCorFundo returns at the end. The red half then lets the panel's yellow through.
    q.SetTipoTransparencia(ttAutomatica);
    q.SetCor(clYellow);
    q.SetLargura(100);
    q.SetAltura(80);
    std::unique_ptr<TBitmap> b = q.ObtemBitmap(false, false);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Pixel(10, 40), clYellow); // the red half is the key colour
    EXPECT_EQ(b->Pixel(90, 40), clBlue);
    EXPECT_EQ(b->Pixel(0, 40), clBlack);
    EXPECT_EQ(q.GetCorFundo(), clRed);
}

TEST_F(QuadrinhoComFigura, SemArquivoOuArquivoAusenteEOQuadroSozinho)
{
    // Reference image: an outline with the size, border and fill of the panel below. Without a
    // usable picture the panel has to equal it pixel by pixel.
    TPoligono moldura;
    moldura.SetLargura(60);
    moldura.SetAltura(40);
    moldura.SetEspessura(2);
    moldura.SetCorBorda(CorBordaTeste);
    moldura.SetCor(clYellow);
    std::unique_ptr<TBitmap> esperado = moldura.ObtemBitmap(false, false);

    for (const QString arquivo : {QString(), QStringLiteral("sumiu.bmp")}) {
        // Each pass counts its own occurrences, so entries of the previous pass are removed first.
        ListaOcorrencias().clear();
        TQuadrinho q;
        q.SetPastaPadrao(Pasta());
        q.SetImagem(arquivo);
        q.SetLargura(60);
        q.SetAltura(40);
        q.SetEspessuraBorda(2);
        q.SetCorBorda(CorBordaTeste);
        q.SetCor(clYellow);
        std::unique_ptr<TBitmap> b = q.ObtemBitmap(false, false);
        ASSERT_NE(b, nullptr);
        ASSERT_EQ(b->Width(), 60);
        ASSERT_EQ(b->Height(), 40);
        EXPECT_EQ(b->Imagem(), esperado->Imagem());
        // No name means there is nothing to report; a name whose file is missing is reported
        // exactly once.
        EXPECT_EQ(ListaOcorrencias().size(), arquivo.isEmpty() ? 0 : 1);
    }
}

// Every frame shape cuts the picture pixel by pixel. The expected pixels come from the shape rendered on
// its own in white with a black border: outside it the panel's key colour, on its border the panel's
// border, inside it the picture.
struct CasoRecorte {
    const char* nome;
    int formato;
    TPenStyle estilo;
    int espessura;
};

// Joins the fixture with folder and files to a parameter. WithParamInterface is used because
// TestWithParam would bring in a second copy of the test base class.
class QuadrinhoRecorte : public QuadrinhoComFigura, public ::testing::WithParamInterface<CasoRecorte> { };

TEST_P(QuadrinhoRecorte, PixelsDentroForaENaBorda)
{
    const CasoRecorte& c = GetParam();
    const int w = 90, h = 70;
    TQuadrinho q;
    Prepara(q, w, h);
    q.SetFormato(c.formato);
    q.SetTipoBorda(c.estilo);
    q.SetEspessuraBorda(c.espessura);
    q.SetCorBorda(CorBordaTeste);
    std::unique_ptr<TBitmap> b = q.ObtemBitmap(false, false);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->Width(), w);
    ASSERT_EQ(b->Height(), h);

    // The mask repeats the panel's shape, border style and width, and differs in colour alone.
    // Each of its pixels then tells which of the three areas the same pixel of the panel belongs
    // to.
    TPoligono forma;
    forma.SetLargura(w);
    forma.SetAltura(h);
    forma.SetTipo(c.formato);
    forma.SetTipoBorda(c.estilo);
    forma.SetEspessura(c.espessura);
    forma.SetCor(clWhite);
    forma.SetCorBorda(clBlack);
    std::unique_ptr<TBitmap> mascara = forma.ObtemBitmap(false, false);
    const TColor fora = forma.GetCorFundo();
    // The sorting below works by colour, so the mask's outside must differ from its fill and its
    // border.
    ASSERT_NE(fora, clWhite);
    ASSERT_NE(fora, clBlack);

    // A solid border shrinks the picture by twice its width; it is centred in the frame, the margin
    // around it in the picture's key colour.
    const int e = c.estilo == psSolid ? c.espessura : 0;
    const TRect figura(e, e, w - e, h - e);
    const TColor chave = q.GetCorFundo();
    // The picture is opaque here, so the panel falls back to the default key colour, which is also
    // the colour expected in the margin around the picture.
    EXPECT_EQ(chave, CorTransparentePadrao);
    int nFora = 0, nBorda = 0, nDentro = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const TColor m = mascara->Pixel(x, y);
            TColor esperado;
            if (m == fora) {
                esperado = chave;
                ++nFora;
            } else if (m == clBlack) {
                esperado = CorBordaTeste;
                ++nBorda;
            } else {
                // Inside the shape there are two cases: the picture where it reaches, and the key
                // colour in the strip between the picture and the border.
                esperado = figura.Contains(x, y) ? Azul : CorTransparentePadrao;
                ++nDentro;
            }
            ASSERT_EQ(b->Pixel(x, y), esperado) << "pixel " << x << "," << y;
        }
    // Guards against an empty check: a mask that was all fill or all outside would pass the loop.
    // The inside must exceed 90 × 70 / 4 = 1575 pixels.
    EXPECT_GT(nFora, 0);
    EXPECT_GT(nDentro, w * h / 4);
    if (c.estilo != psClear)
        EXPECT_GT(nBorda, 0);
}

// Covers the offered shapes other than the plain rectangle, which has its own tests above, plus a
// thick, a dashed and an absent border.
INSTANTIATE_TEST_SUITE_P(Formatos, QuadrinhoRecorte,
    ::testing::Values(CasoRecorte {"elipse", 1, psSolid, 1}, CasoRecorte {"elipse_grossa", 1, psSolid, 4},
        CasoRecorte {"arredondado", 2, psSolid, 2}, CasoRecorte {"triangulo", 3, psSolid, 1},
        CasoRecorte {"losango", 4, psSolid, 1}, CasoRecorte {"grito", 5, psSolid, 1},
        CasoRecorte {"moldura", 8, psSolid, 1}, CasoRecorte {"elipse_tracejada", 1, psDash, 3},
        CasoRecorte {"losango_sem_borda", 4, psClear, 2}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(QuadrinhoComFigura, ElipseNaPaginaDeixaOsCantosTransparentes)
{
    TQuadrinho q;
    Prepara(q, 40, 30);
    q.SetFormato(1);
    q.SetEsquerda(5);
    q.SetTopo(5);
    TBitmap tela(50, 40);
    tela.Canvas().Brush.Color = clGreen;
    tela.Canvas().FillRect(TRect(0, 0, 50, 40));
    // Draws the panel at (5, 5), so it covers columns 5 to 44 and rows 5 to 34. Its corners carry
    // the key colour and must leave the green page as it was.
    q.Desenha(tela.Canvas(), true);
    EXPECT_EQ(tela.Pixel(5, 5), clGreen); // outside the ellipse
    EXPECT_EQ(tela.Pixel(44, 34), clGreen); // outside the ellipse
    EXPECT_EQ(tela.Pixel(25, 20), Azul); // inside
    EXPECT_EQ(tela.Pixel(4, 4), clGreen); // outside the panel
}

TEST_F(QuadrinhoComFigura, FilhoRecortadoDentroDaBorda)
{
    TQuadrinho q;
    q.SetLargura(60);
    q.SetAltura(40);
    q.SetFormato(1);
    q.SetEspessuraBorda(5);
    auto filho = std::make_unique<TImagem>();
    ASSERT_TRUE(GravaArquivoTeste(Pasta() + "v.bmp", ArquivoBmp(1, 1, {clRed})));
    filho->SetPastaPadrao(Pasta());
    filho->SetArquivo(QStringLiteral("v.bmp"));
    // The child starts outside the panel and is larger than it, so whatever part is missing from
    // the result was cut by the panel and not by the child's own size.
    filho->SetEsquerda(-10);
    filho->SetTopo(-10);
    filho->SetLargura(100);
    filho->SetAltura(100);
    // The panel takes over the child, and the local pointer is empty from here on.
    q.AdicionaFilho(std::move(filho));
    std::unique_ptr<TBitmap> b = q.ObtemBitmap(true, false);
    ASSERT_NE(b, nullptr);
    // Width 5 on an ellipse gives an inset of 3, so the client area is (3, 3, 57, 37). The child
    // is cut by this rectangle and not by the ellipse, which is why it shows at (3, 3), outside
    // the curve. Columns 2 and 57 and rows 2 and 37 are the first ones beyond it.
    EXPECT_EQ(b->Pixel(3, 3), clRed);
    EXPECT_EQ(b->Pixel(56, 36), clRed);
    EXPECT_NE(b->Pixel(2, 20), clRed);
    EXPECT_NE(b->Pixel(30, 2), clRed);
    EXPECT_NE(b->Pixel(57, 20), clRed);
    EXPECT_NE(b->Pixel(30, 37), clRed);
}

// --- presets, copy, scaling ---

TEST(Quadrinho, PresetA4)
{
    TQuadrinho q;
    q.AjustaTamanho(0);
    EXPECT_EQ(q.GetUnidade(), Centimetros);
    EXPECT_EQ(q.GetDPI(), 48);
    EXPECT_EQ(q.GetLarguraUnidade(), 21.0L);
    EXPECT_EQ(q.GetAlturaUnidade(), 29.7L);
    // 21 cm at 48 dots per inch is 21 / 2.54 × 48 = 396.85 pixels, rounded to 397.
    EXPECT_EQ(q.GetLargura(), 397);
    q.SetUnidade(Pixels);
    // In pixels the preset gives proportions: height 297 leads to width 210, and width 100 to 100
    // × 29.7 / 21 = 141.4, rounded to 141. Each call computes one side from the other and leaves
    // that other side alone.
    q.SetAltura(297);
    q.AjustaLargura(0);
    EXPECT_EQ(q.GetLargura(), 210);
    q.SetLargura(100);
    q.AjustaAltura(0);
    EXPECT_EQ(q.GetAltura(), 141);
}

TEST_F(QuadrinhoComFigura, PresetDaFigura)
{
    // The vector holds 40 × 20 = 800 pixels. The picture is twice as wide as it is high, which
    // gives the values below: height 50 leads to width 100, and width 60 to height 30.
    ASSERT_TRUE(GravaArquivoTeste(Pasta() + "g.bmp", ArquivoBmp(40, 20, std::vector<TColor>(800, clRed))));
    TQuadrinho q;
    q.SetPastaPadrao(Pasta());
    q.SetImagem(QStringLiteral("g.bmp"));
    q.SetAltura(50);
    q.AjustaLargura(1);
    EXPECT_EQ(q.GetLargura(), 100);
    q.SetLargura(60);
    q.AjustaAltura(1);
    EXPECT_EQ(q.GetAltura(), 30);
    // Takes the picture's own size and drops the sizes set before.
    q.AjustaTamanho(1);
    EXPECT_EQ(q.GetLargura(), 40);
    EXPECT_EQ(q.GetAltura(), 20);
}

TEST(Quadrinho, CopiaEClone)
{
    // The properties get values other than their defaults, so one that Clona forgets is noticed.
    // They are spread over the panel, its inner picture and its frame, and all three have to be
    // copied.
    TQuadrinho origem;
    origem.SetLargura(70);
    origem.SetImagem(QStringLiteral("a.jpg"));
    origem.SetPastaPadrao(QStringLiteral("/livro/"));
    origem.SetPastaImagem(QStringLiteral("/fora/"));
    origem.SetTipoTransparencia(ttManual);
    origem.SetCorTransparente(0x020304);
    origem.SetTipoBorda(psDot);
    origem.SetEspessuraBorda(6);
    origem.SetCorBorda(clRed);
    origem.SetFormato(8);
    origem.SetArredondamento(33);
    origem.AdicionaFilho(std::make_unique<TImagem>());
    std::unique_ptr<TComponentePagina> c = origem.Clona();
    auto* q = dynamic_cast<TQuadrinho*>(c.get());
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->GetLargura(), 70);
    EXPECT_EQ(q->GetImagem(), QStringLiteral("a.jpg"));
    EXPECT_EQ(q->GetPastaPadrao(), QStringLiteral("/livro/"));
    EXPECT_EQ(q->GetPastaImagem(), QStringLiteral("/fora/"));
    EXPECT_EQ(q->GetTipoTransparencia(), ttManual);
    EXPECT_EQ(q->GetCorTransparente(), 0x020304);
    EXPECT_EQ(q->GetTipoBorda(), psDot);
    EXPECT_EQ(q->GetEspessuraBorda(), 6);
    EXPECT_EQ(q->GetCorBorda(), clRed);
    EXPECT_EQ(q->GetFormato(), 8);
    EXPECT_EQ(q->GetArredondamento(), 33);
    // The children go along with the clone, not just the panel's own properties.
    EXPECT_EQ(q->QuantidadeFilhos(), 1);
}

TEST(Quadrinho, EscalaTambemABorda)
{
    TQuadrinho q;
    q.SetLargura(50);
    q.SetAltura(20);
    q.SetEspessuraBorda(3);
    q.Escala(2, 2);
    EXPECT_EQ(q.GetLargura(), 100);
    EXPECT_EQ(q.GetAltura(), 40);
    // The border follows the mean of both factors, 3 × (2 + 2) / 2 = 6, as it does in the outline.
    EXPECT_EQ(q.GetEspessuraBorda(), 6);
}

// --- records ---

namespace {

// The record of a panel as the layouts give it: base block, picture record, frame record.
TMontadorBytes RegistroQuadrinho22(const TMontadorBytes& base, const TMontadorBytes& blocoImagem,
    const QString& arquivo, const QString& pastaImagem, uint8_t transparencia, TColor corTransparente,
    const TMontadorBytes& blocoMoldura, int espessura, int formato, TColor corBorda, int estilo, int arredondamento)
{
    TMontadorBytes r = base;
    r.Anexa(blocoImagem);
    // The picture record takes 520 bytes: file name at 0 and folder at 256, each 256 bytes long,
    // the transparency in one byte at 512, and the colour at 516. Bytes 513 to 515 are padding
    // that aligns the colour and must be there.
    TMontadorBytes imagem(520);
    imagem.Str(0, 255, arquivo).Str(256, 255, pastaImagem).Byte(512, transparencia).Int32(516, corTransparente);
    r.Anexa(imagem);
    r.Anexa(blocoMoldura);
    // Five Int32 fields make up the frame's 20 bytes. The frame's record then ends with a drawing
    // block, empty for a panel but still required.
    TMontadorBytes moldura(20);
    moldura.Int32(0, espessura).Int32(4, formato).Int32(8, corBorda).Int32(12, estilo).Int32(16, arredondamento);
    r.Anexa(moldura);
    r.Anexa(DesenhoVazio());
    return r;
}

} // namespace

TEST(QuadrinhoRegistro, Versao22EscritaByteAByte)
{
    TQuadrinho q;
    q.SetCor(0x445566);
    q.SetEsquerda(10);
    q.SetTopo(20);
    q.SetLargura(300);
    q.SetAltura(200);
    q.SetNome(QStringLiteral("Quadrinho 1"));
    q.SetImagem(QStringLiteral("capa.jpg"));
    q.SetTipoTransparencia(ttAutomatica);
    q.SetCorTransparente(clBlue);
    q.SetPastaImagem(QStringLiteral("/fotos/"));
    q.SetEspessuraBorda(4);
    q.SetFormato(2);
    q.SetCorBorda(clRed);
    q.SetTipoBorda(psDashDot);
    q.SetArredondamento(12);
    // The panel has not been rendered, so the blocks of the inner picture and the frame still hold
    // white, no size and no name. The panel's own size and colour stand in the first block alone.
    const TMontadorBytes esperado
        = RegistroQuadrinho22(BlocoBase22(0x445566, 10, 20, 300, 200, 0, 0, QStringLiteral("Quadrinho 1")),
            BlocoBase22(clWhite, 0, 0, 0, 0, 0, 0, QString()), QStringLiteral("capa.jpg"), QStringLiteral("/fotos/"), 1,
            clBlue, BlocoBase22(clWhite, 0, 0, 0, 0, 0, 0, QString()), 4, 2, clRed, 3, 12);
    EXPECT_EQ(SalvaComponente(q), esperado.Dados());
    // The setters above had marked the panel; after saving it counts as unmodified.
    EXPECT_FALSE(q.GetModificado());
}

TEST(QuadrinhoRegistro, Versao22LidaEReescritaIgual)
{
    // Here the inner blocks carry values of their own. The picture measures 112 by 82, which is
    // 120 by 90 less a border of 4 on each side, and it has a name. They must survive loading, or
    // the rewritten bytes would differ.
    const TMontadorBytes bytes = RegistroQuadrinho22(BlocoBase22(0x010203, -5, 7, 120, 90, 0, 1, QStringLiteral("Q")),
        BlocoBase22(0x010203, 0, 0, 112, 82, 0, 1, QStringLiteral("interna")), QStringLiteral("b.bmp"), QString(), 2,
        0x00FF00, BlocoBase22(0x010203, 0, 0, 120, 90, 0, 1, QString()), 4, 8, 0x0000FF, 0, 20);
    TQuadrinho q;
    EXPECT_EQ(CarregaComponente(q, bytes, VersaoRegistro::v22), bytes.Tamanho());
    EXPECT_EQ(q.GetCor(), 0x010203);
    EXPECT_EQ(q.GetEsquerda(), -5);
    EXPECT_EQ(q.GetLargura(), 120);
    EXPECT_EQ(q.GetUnidade(), Centimetros);
    EXPECT_EQ(q.GetImagem(), QStringLiteral("b.bmp"));
    EXPECT_EQ(q.GetTipoTransparencia(), ttManual);
    EXPECT_EQ(q.GetCorTransparente(), 0x00FF00);
    EXPECT_EQ(q.GetEspessuraBorda(), 4);
    EXPECT_EQ(q.GetFormato(), 8);
    EXPECT_EQ(q.GetCorBorda(), clRed);
    EXPECT_EQ(q.GetTipoBorda(), psSolid);
    EXPECT_EQ(q.GetArredondamento(), 20);
    EXPECT_FALSE(q.GetModificado());
    // A freshly read panel has no edits to save but still has to be drawn.
    EXPECT_TRUE(q.GetPrecisaRedesenhar());
    EXPECT_EQ(SalvaComponente(q), bytes.Dados());
}

TEST(QuadrinhoRegistro, Versao20)
{
    TMontadorBytes bytes = BlocoBase20(0x0A0B0C, 1, 2, 50, 40, 0, QStringLiteral("Q20"));
    bytes.Anexa(BlocoBase20(clWhite, 0, 0, 0, 0, 0, QString()));
    // Version 2.0 has no picture folder, so the record shrinks to 264 bytes: 256 for the name, one
    // for the transparency, three of padding and four for the colour.
    TMontadorBytes imagem(264);
    imagem.Str(0, 255, QStringLiteral("C:\\antigo\\x.jpg")).Byte(256, 1).Int32(260, clAqua);
    bytes.Anexa(imagem);
    bytes.Anexa(BlocoBase20(clWhite, 0, 0, 0, 0, 0, QString()));
    // The frame has four fields and no rounding; the panel then reports the default 10.
    TMontadorBytes moldura(16);
    moldura.Int32(0, 2).Int32(4, 1).Int32(8, clNavy).Int32(12, 5);
    bytes.Anexa(moldura);
    bytes.Anexa(DesenhoVazio());

    TQuadrinho q;
    EXPECT_EQ(CarregaComponente(q, bytes, VersaoRegistro::v20), bytes.Tamanho());
    EXPECT_EQ(q.GetNome(), QStringLiteral("Q20"));
    EXPECT_EQ(q.GetImagem(), QStringLiteral("C:\\antigo\\x.jpg"));
    EXPECT_EQ(q.GetTipoTransparencia(), ttAutomatica);
    EXPECT_EQ(q.GetCorTransparente(), clAqua);
    EXPECT_EQ(q.GetEspessuraBorda(), 2);
    EXPECT_EQ(q.GetFormato(), 1);
    EXPECT_EQ(q.GetCorBorda(), clNavy);
    EXPECT_EQ(q.GetTipoBorda(), psClear);
    EXPECT_EQ(q.GetArredondamento(), 10);
    EXPECT_FALSE(q.GetModificado());
}

TEST(QuadrinhoRegistro, Versao11)
{
    // The old base block gives corners instead of a size: from (10, 20) to (110, 70) makes a width
    // of 100 and a height of 50.
    TMontadorBytes bytes = BlocoBase1x(clSilver, 10, 20, 110, 70);
    // Picture and border share one record of 268 bytes: name, border style, width and colour.
    // There are no separate blocks for an inner picture or a frame.
    TMontadorBytes dados(268);
    dados.Str(0, 255, QStringLiteral("C:\\hq\\Imagens\\p1.bmp")).Int32(256, 1).Int32(260, 3).Int32(264, clMaroon);
    bytes.Anexa(dados);
    // Extra bytes after the record show that the loader stops at its end, 20 bytes of base block
    // plus 268, and does not run on into the next component.
    bytes.Anexa(QByteArray("next", 4)); // what follows is not read

    // Versions 1.1 and 1.0 share this layout, so the same bytes must give the same panel.
    for (VersaoRegistro versao : {VersaoRegistro::v11, VersaoRegistro::v10}) {
        TQuadrinho q;
        EXPECT_EQ(CarregaComponente(q, bytes, versao), 20 + 268);
        EXPECT_EQ(q.GetCor(), clSilver);
        EXPECT_EQ(q.GetEsquerda(), 10);
        EXPECT_EQ(q.GetLargura(), 100);
        EXPECT_EQ(q.GetAltura(), 50);
        EXPECT_EQ(q.GetImagem(), QStringLiteral("C:\\hq\\Imagens\\p1.bmp"));
        EXPECT_EQ(q.GetTipoBorda(), psDash);
        EXPECT_EQ(q.GetEspessuraBorda(), 3);
        EXPECT_EQ(q.GetCorBorda(), clMaroon);
        EXPECT_FALSE(q.GetModificado());
    }
}

TEST(QuadrinhoRegistro, CortadoFalha)
{
    TMontadorBytes bytes = BlocoBase22(clWhite, 0, 0, 10, 10, 0, 0, QString());
    bytes.Anexa(BlocoBase22(clWhite, 0, 0, 0, 0, 0, 0, QString()));
    // Supplies 100 of the 520 bytes of the picture record, so the data ends in the middle of a
    // field. Loading must fail instead of returning a half-filled panel.
    bytes.Anexa(TMontadorBytes(100));
    TQuadrinho q;
    EXPECT_ANY_THROW(CarregaComponente(q, bytes, VersaoRegistro::v22));
}

TEST(QuadrinhoRegistro, FabricaCriaPeloNome)
{
    std::unique_ptr<TComponentePagina> c = CriaComponente(QStringLiteral("TQUADRINHO"));
    ASSERT_NE(dynamic_cast<TQuadrinho*>(c.get()), nullptr);
    // The class name comes back in its proper spelling, not in the capitals used to ask for it; it
    // is the name the object itself reports.
    EXPECT_EQ(c->NomeClasse(), QStringLiteral("TQuadrinho"));
}
