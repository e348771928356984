/*
 * Checks the speech balloon, a component made of an outline, a tail and a text part, from its
 * property items through its drawing to its saved records. The balloon keeps its own settings, and
 * SincronizaPartes derives the parts' positions from them; the rectangle, the rendering and the
 * record have to agree with that result. Tail points are offsets from the centre of the box, so
 * with the usual 200 x 100 box an offset of (0, 0) means the point (100, 50). The record tests put
 * the expected bytes together field by field and check writing and reading against them, for the
 * current layout and for older ones.
 */
#include "model/comum/ExcecoesVinhetarium.h"
#include "model/componentes/FabricaComponentes.h"
#include "model/componentes/RegistrosComponente.h"
#include "model/componentes/TBalao.h"
#include "platform/ExcecoesPlataforma.h"
#include "platform/Registro.h"
#include "support/ComponentesTeste.h"
#include <QBuffer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

// Shows the row's name in failure messages.
template <class T> auto operator<<(std::ostream& os, const T& linha) -> decltype(linha.caso, os)
{
    // The return type names linha.caso, so this overload drops out for types without a caso member
    // and their usual printing stays in use. The comma makes the type that of os.
    return os << linha.caso;
}

// A 200 x 100 rectangle balloon at (10, 20) with a white fill and a black one-pixel border.
std::unique_ptr<TBalao> NovoBalao()
{
    // Position and size are set here; the white fill and the one-pixel black border come from the
    // constructor.
    auto b = std::make_unique<TBalao>();
    b->SetEsquerda(10);
    b->SetTopo(20);
    b->SetLargura(200);
    b->SetAltura(100);
    return b;
}

// Both points are offsets from the centre of the balloon's box, not page positions. In a 200 x 100
// box an end of (150, 80) lands at (250, 130).
void LigaSeta(TBalao& b, int tipo, TPoint inicio, TPoint fim)
{
    b.SetUsaSeta(true);
    b.SetTipoSeta(tipo);
    b.SetXInicioSeta(inicio.x());
    b.SetYInicioSeta(inicio.y());
    b.SetXFimSeta(fim.x());
    b.SetYFimSeta(fim.y());
}

// Right and bottom are excluded, so TRect(200, 44, 250, 50) covers columns 200 to 249 and rows 44
// to 49.
int Conta(const TBitmap& b, const TRect& r, TColor cor)
{
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            n += b.Pixel(x, y) == cor;
    return n;
}

// --- items ---

TEST(Balao, Itens)
{
    TBalao b;
    QStringList titulos;
    for (TPropertyItem* item : b.GetItens())
        titulos << item->GetTitulo();
    // The first eight items are skipped. From there the order of the titles is part of the check,
    // so an item that is moved, added or renamed fails it.
    EXPECT_EQ(titulos.mid(8),
        QStringList({"Cor da Borda", "Formato do Balão", "Polígono Personalizado", "Tipo de Borda",
            "Espessura da Borda", "Arredondamento", "Texto", "Fonte", "Alinhamento Horizontal", "Alinhamento Vertical",
            "Espaçamento Horizontal", "Espaçamento Vertical", "Espaçamento Linha", "Usa Seta", "Tipo de Seta",
            "Espaçamento Seta [%]", "X Início Seta", "Y Início Seta", "X Fim Seta", "Y Fim Seta"}));
    for (TPropertyItem* item : b.GetItens().mid(8))
        EXPECT_TRUE(item->GetVisivel()) << item->GetTitulo().toStdString();
    EXPECT_EQ(b.GetEspacamentoSeta(), 10);
    EXPECT_FALSE(b.GetUsaSeta());
    // The outline's own shape item carries the balloon's title, which shows that the list holds
    // the part's item renamed.
    EXPECT_EQ(b.GetPartePoligono().GetPropTipo()->GetTitulo(), "Formato do Balão");
}

TEST(Balao, EdicaoDeItemImportadoMarcaOBalao)
{
    auto b = NovoBalao();
    // The mark is cleared before every edit in this test, so each check sees the effect of its own
    // edit and not of an earlier one.
    b->LimpaModificado();
    // Items are looked up by their title, and the cast also checks the kind of item. A renamed
    // title gives null and stops the test.
    auto* cor = dynamic_cast<TPropertyColor*>(b->ProcuraItem("Cor da Borda"));
    ASSERT_NE(cor, nullptr);
    cor->Altera(clRed);
    EXPECT_EQ(b->GetCorBorda(), clRed);
    EXPECT_TRUE(b->GetModificado());

    b->LimpaModificado();
    auto* formato = dynamic_cast<TPropertyList*>(b->ProcuraItem("Formato do Balão"));
    ASSERT_NE(formato, nullptr);
    // A list item takes an index: 1 gives fpElipse here, and 3 gives tsPensamento for the tail
    // below.
    formato->Altera(1);
    EXPECT_EQ(b->GetFormato(), fpElipse);
    EXPECT_TRUE(b->GetModificado());

    b->LimpaModificado();
    auto* tipoSeta = dynamic_cast<TPropertyList*>(b->ProcuraItem("Tipo de Seta"));
    ASSERT_NE(tipoSeta, nullptr);
    tipoSeta->Altera(3);
    EXPECT_EQ(b->GetTipoSeta(), tsPensamento);
    EXPECT_TRUE(b->GetModificado());

    b->LimpaModificado();
    auto* personalizado = dynamic_cast<TPropertyButton*>(b->ProcuraItem("Polígono Personalizado"));
    ASSERT_NE(personalizado, nullptr);
    personalizado->Clica(); // no editor installed: only the marks
    EXPECT_TRUE(b->GetModificado());
}

// --- setters ---

struct LinhaSetterBalao {
    const char* caso;
    std::function<void(TBalao&)> faz;
    // The expected value of both flags, modified and needing a redraw, which the test requires to
    // be equal.
    bool marca;
};

class SettersBalao : public ::testing::TestWithParam<LinhaSetterBalao> { };

TEST_P(SettersBalao, Marcam)
{
    auto b = NovoBalao();
    // The row TextoIgual sets these same two lines again, so the two places have to stay the same.
    b->SetTexto({"um", "dois"});
    // Rendering clears the need to redraw and the next line clears the modified mark, so both
    // flags start false and what they show afterwards comes from the row's action.
    std::unique_ptr<TBitmap> r = b->ObtemBitmap(false, false);
    b->LimpaModificado();
    ASSERT_FALSE(b->GetPrecisaRedesenhar());
    GetParam().faz(*b);
    EXPECT_EQ(b->GetModificado(), GetParam().marca);
    EXPECT_EQ(b->GetPrecisaRedesenhar(), GetParam().marca);
}

// Setters that take a value compare first: the border style psSolid or the shape 0 again marks
// nothing. The two that take an index do not compare, so index 0 marks the balloon although
// nothing changes. A refused value, such as a thickness of -1 or a font size of 0, marks nothing
// either.
INSTANTIATE_TEST_SUITE_P(Balao, SettersBalao,
    ::testing::Values(
        // The same lines change nothing.
        LinhaSetterBalao {"TextoIgual",
            [](TBalao& b) {
                b.SetTexto(QStringList {"um", "dois"});
            },
            false},
        LinhaSetterBalao {"Texto", [](TBalao& b) { b.SetTexto({"um"}); }, true},
        // Changing only the vertical alignment is a saved change like the others.
        LinhaSetterBalao {"AlinhamentoVertical", [](TBalao& b) { b.SetAlinhamentoVertical(2); }, true},
        LinhaSetterBalao {"AlinhamentoVerticalIgual", [](TBalao& b) { b.SetAlinhamentoVertical(0); }, false},
        LinhaSetterBalao {"EspessuraNegativa", [](TBalao& b) { b.SetEspessura(-1); }, false},
        LinhaSetterBalao {"Espessura", [](TBalao& b) { b.SetEspessura(3); }, true},
        LinhaSetterBalao {"TipoBordaIgual", [](TBalao& b) { b.SetTipoBorda(psSolid); }, false},
        LinhaSetterBalao {"TipoBordaIndiceSemComparar", [](TBalao& b) { b.SetTipoBordaIndice(0); }, true},
        LinhaSetterBalao {"FormatoPorIndiceSemComparar", [](TBalao& b) { b.SetFormatoPorIndice(0); }, true},
        LinhaSetterBalao {"FormatoIgual", [](TBalao& b) { b.SetFormato(0); }, false},
        LinhaSetterBalao {"TamanhoFonteRecusado", [](TBalao& b) { b.SetTamanhoFonte(0); }, false},
        LinhaSetterBalao {"FonteIgual", [](TBalao& b) { b.SetFonte(b.GetParteTexto().GetFonte()); }, false},
        LinhaSetterBalao {"UsaSeta", [](TBalao& b) { b.SetUsaSeta(true); }, true},
        LinhaSetterBalao {"EspacamentoSetaIgual", [](TBalao& b) { b.SetEspacamentoSeta(10); }, false},
        LinhaSetterBalao {"XFimSeta", [](TBalao& b) { b.SetXFimSeta(-3); }, true}),
    [](const auto& info) { return std::string(info.param.caso); });

TEST(Balao, EspessuraETipoDeBordaValemParaContornoESeta)
{
    TBalao b;
    // One call on the balloon reaches both the outline and the tail. If one of them kept its old
    // thickness or style, the tail's border would not match the border it joins.
    b.SetEspessura(4);
    b.SetTipoBorda(psDot);
    EXPECT_EQ(b.GetPartePoligono().GetEspessura(), 4);
    EXPECT_EQ(b.GetParteSeta().GetEspessura(), 4);
    EXPECT_EQ(b.GetPartePoligono().GetTipoBorda(), psDot);
    EXPECT_EQ(b.GetParteSeta().GetTipoBorda(), psDot);
    // Setting by index also reaches both parts; index 5 is psClear.
    b.SetTipoBordaIndice(5);
    EXPECT_EQ(b.GetTipoBorda(), psClear);
    EXPECT_EQ(b.GetParteSeta().GetTipoBorda(), psClear);
}

// --- synchronisation and the grown rectangle ---

TEST(Balao, SincronizaASetaAPartirDoCentro)
{
    auto b = NovoBalao();
    // From the centre (100, 50) the tail ends at (250, 130). This kind has a margin of 0, so the
    // rectangle grows exactly to the tip: right 10 + 250 = 260, bottom 20 + 130 = 150. The text
    // part keeps the balloon's own 200 x 100 box and does not grow with the tail.
    LigaSeta(*b, tsLinhaSimples, {0, 0}, {150, 80});
    b->SincronizaPartes();
    const TSeta& s = b->GetParteSeta();
    EXPECT_EQ(s.GetXInicio(), 100);
    EXPECT_EQ(s.GetYInicio(), 50);
    EXPECT_EQ(s.GetXFim(), 250);
    EXPECT_EQ(s.GetYFim(), 130);
    EXPECT_EQ(s.GetEspacamento(), 15); // (200 + 100) / 2 * 10 %
    EXPECT_EQ(s.Margem(), 0);
    EXPECT_EQ(b->GetRetangulo(), TRect(10, 20, 260, 150));
    EXPECT_EQ(b->GetParteTexto().GetRetangulo(), TRect(0, 0, 200, 100));
    EXPECT_FALSE(b->GetParteTexto().GetTamanhoAutomatico());
}

TEST(Balao, SetaParaCimaEParaAEsquerda)
{
    auto b = NovoBalao();
    // The tip falls at (100 - 150, 50 - 80) = (-50, -30), so left becomes 10 - 50 = -40 and top 20
    // - 30 = -10, while right and bottom stay. The bitmap is therefore 250 x 130.
    LigaSeta(*b, tsLinhaSimples, {0, 0}, {-150, -80});
    EXPECT_EQ(b->GetRetangulo(), TRect(-40, -10, 210, 120));
    b->SetCorBorda(clBlue);
    std::unique_ptr<TBitmap> r = b->ObtemBitmap(false, false);
    ASSERT_EQ(r->Width(), 250);
    ASSERT_EQ(r->Height(), 130);
    // The outline sits 50 right and 30 down; its top-left corner is border.
    EXPECT_EQ(r->Pixel(50, 30 + 10), clBlue);
    // Column 249 is the last one of the bitmap and holds the outline's right border, as the tail
    // adds nothing on that side.
    EXPECT_EQ(r->Pixel(49 + 200, 30 + 60), clBlue);
    EXPECT_EQ(r->Pixel(120, 80), clWhite);
    // This corner is outside both the outline and the tail, so it keeps the key colour.
    EXPECT_EQ(r->Pixel(0, 0), b->GetCorFundo());
    // The rectangle asked after a rendering is the same: the shifted points are derived data.
    EXPECT_EQ(b->GetRetangulo(), TRect(-40, -10, 210, 120));
}

TEST(Balao, SemSetaORetanguloEOProprio)
{
    auto b = NovoBalao();
    // The value is stored, but with the tail off it has no effect on the rectangle or on the
    // bitmap.
    b->SetXFimSeta(500);
    EXPECT_EQ(b->GetRetangulo(), TRect(10, 20, 210, 120));
    std::unique_ptr<TBitmap> r = b->ObtemBitmap(false, false);
    EXPECT_EQ(r->Width(), 200);
    EXPECT_EQ(r->Height(), 100);
}

TEST(Balao, Grito2NuncaMostraSeta)
{
    auto b = NovoBalao();
    LigaSeta(*b, tsTradicional, {0, 0}, {150, 80});
    // The tail is still switched on with valid points; the shape alone keeps it from being drawn,
    // and the rectangle goes back to the plain box.
    b->SetFormato(fpGrito2);
    EXPECT_FALSE(b->SetaDesenhada());
    EXPECT_EQ(b->GetRetangulo(), TRect(10, 20, 210, 120));
    std::unique_ptr<TBitmap> r = b->ObtemBitmap(false, false);
    EXPECT_EQ(r->Width(), 200);
}

TEST(Balao, SetaAbsurdamenteLongeNaoEDesenhada)
{
    auto b = NovoBalao();
    // A tip 1048576 pixels to the right would need a bitmap more than a million pixels wide. The
    // tail is left out, and the balloon itself is drawn at its normal size.
    LigaSeta(*b, tsLinhaSimples, {0, 0}, {1 << 20, 0});
    EXPECT_FALSE(b->SetaDesenhada());
    EXPECT_EQ(b->GetRetangulo(), TRect(10, 20, 210, 120));
    std::unique_ptr<TBitmap> r = b->ObtemBitmap(false, false);
    EXPECT_EQ(r->Width(), 200);
}

// Whatever is typed, the balloon's tail settings and the tail derived from them stay where the readers take
// them back; a tail that far out is never drawn.
TEST(Balao, ValoresDaSetaAlemDeQualquerPaginaSaoLimitados)
{
    constexpr int p = PosicaoMaximaRegistro;
    auto b = NovoBalao();
    // The limit is the same on both sides: INT32_MAX is held at p, INT32_MIN and -p - 1 at -p, and
    // p itself passes unchanged.
    LigaSeta(*b, tsPensamento, {INT32_MAX, INT32_MIN}, {p, -p - 1});
    b->SetEspacamentoSeta(INT32_MAX);
    b->SetEspessura(INT32_MAX);
    b->SetArredondamento(INT32_MIN);
    EXPECT_EQ(b->GetXInicioSeta(), p);
    EXPECT_EQ(b->GetYInicioSeta(), -p);
    EXPECT_EQ(b->GetYFimSeta(), -p);
    EXPECT_EQ(b->GetEspacamentoSeta(), p);
    EXPECT_EQ(b->GetEspessura(), p);
    EXPECT_EQ(b->GetArredondamento(), -p);
    b->SincronizaPartes();
    const TSeta& seta = b->GetParteSeta();
    // The centre (100, 50) plus the offsets, held at the same limit.
    EXPECT_EQ(seta.GetXInicio(), p);
    // 50 - p is still inside the range and is kept as it is, while 100 + p for the two x values
    // goes past it and is held at p.
    EXPECT_EQ(seta.GetYInicio(), 50 - p);
    EXPECT_EQ(seta.GetXFim(), p);
    // The spacing is a percentage of the mean side: 150 * p / 100 is 1.5 p, which is again held at
    // p.
    EXPECT_EQ(seta.GetEspacamento(), p);
    EXPECT_EQ(seta.GetEspessura(), p);
    EXPECT_FALSE(b->SetaDesenhada());
}

// The heads of kinds 1 and 2 reach beyond the points by as much as the rectangle grows, so no part of
// the tail's base is cut off.
TEST(Balao, BaseDaSetaTradicionalCabeNaRenderizacao)
{
    auto b = NovoBalao();
    b->SetCorBorda(clBlue);
    // Start (250, 90), end (300, 90), spacing 15: the base runs from (250, 75) to (250, 105).
    LigaSeta(*b, tsTradicional, {150, 40}, {200, 40});
    // The margin is the spacing of 15, added to the furthest points: 300 + 15 = 315 across and 90
    // + 15 = 105 down.
    EXPECT_EQ(b->GetRetangulo(), TRect(10, 20, 10 + 315, 20 + 105));
    std::unique_ptr<TBitmap> r = b->ObtemBitmap(false, false);
    ASSERT_EQ(r->Height(), 105);
    // Row 104 is the last one of the bitmap, so a rectangle one pixel too small would lose this
    // end of the base.
    EXPECT_EQ(r->Pixel(250, 104), clBlue);
    EXPECT_EQ(r->Pixel(250, 76), clBlue);
}

TEST(Balao, BaseHorizontalCabeNaRenderizacao)
{
    auto b = NovoBalao();
    b->SetCorBorda(clBlue);
    // Start (-20, 50): the horizontal base runs from x = -27 to -13.
    LigaSeta(*b, tsTradicionalBaseHorizontal, {-120, 0}, {-150, 40});
    const TRect g = b->GetRetangulo();
    // The tip is at x = 100 - 150 = -50, and half the spacing of 15, rounded down to 7, is added
    // beyond it, which makes 57.
    EXPECT_EQ(g.Left, 10 - 57);
    std::unique_ptr<TBitmap> r = b->ObtemBitmap(false, false);
    // The base's left end is at 57 - 27 = 30 in the rendering.
    EXPECT_EQ(r->Pixel(30, 50), clBlue);
}

struct LinhaPensamento {
    int largura, altura, espacamento;
};

class PensamentoPequeno : public ::testing::TestWithParam<LinhaPensamento> { };

TEST_P(PensamentoPequeno, NaoDivideNemTrava)
{
    // NovoBalao is not used because the row gives the size.
    auto b = std::make_unique<TBalao>();
    b->SetLargura(GetParam().largura);
    b->SetAltura(GetParam().altura);
    b->SetEspacamentoSeta(GetParam().espacamento);
    LigaSeta(*b, tsPensamento, {0, 0}, {40, 40});
    std::unique_ptr<TBitmap> r = b->ObtemBitmap(false, false);
    ASSERT_TRUE(r);
    // The bitmap follows the grown rectangle, so even a balloon of 0 x 0 gets the width its tail
    // needs.
    EXPECT_EQ(r->Width(), b->GetRetangulo().Width());
}

// These rows take the derived spacing below one pixel: (10 + 6) / 2 * 10 % is 0.8, the 1 x 1 box
// gives 0.1, and a spacing of 0 or an empty box gives 0. The rendering has to finish and return a
// bitmap in spite of that.
INSTANTIATE_TEST_SUITE_P(Balao, PensamentoPequeno,
    ::testing::Values(LinhaPensamento {10, 6, 10}, LinhaPensamento {200, 100, 0}, LinhaPensamento {1, 1, 10},
        LinhaPensamento {0, 0, 10}));

// --- rendering with the tail, for several colour sets ---

struct LinhaCores {
    const char* caso;
    TColor preenchimento, borda, fonte;
};

class CoresBalao : public ::testing::TestWithParam<LinhaCores> { };

TEST_P(CoresBalao, ContornoSetaETextoNoLugar)
{
    const LinhaCores& p = GetParam();
    auto b = NovoBalao();
    b->SetCor(p.preenchimento);
    b->SetCorBorda(p.borda);
    b->SetCorFonte(p.fonte);
    b->SetTamanhoFonte(28);
    b->SetTexto({"WW"});
    b->SetAlinhamentoHorizontal(TTexto::AlinhaCentro);
    b->SetAlinhamentoVertical(TTexto::AlinhaMeio);
    // Start (100, 50), tip (250, 50), spacing 15: the base runs from (100, 35) to (100, 65), and the tail
    // crosses the right border (x = 199) between y = 45 and 55.
    LigaSeta(*b, tsTradicional, {0, 0}, {150, 0});
    // The key colour marks the pixels that stay transparent on the page, so it has to differ from
    // the balloon's three colours, or parts of the balloon would vanish. The checks after the
    // rendering rely on this as well.
    const TColor chave = b->GetCorFundo();
    for (TColor c : {p.preenchimento, p.borda, p.fonte})
        ASSERT_NE(chave, c);

    std::unique_ptr<TBitmap> r = b->ObtemBitmap(false, false);
    // The tip at 250 plus the spacing of 15 gives the width. The base, from 35 to 65, stays within
    // the height of the box, so that stays 100.
    ASSERT_EQ(r->Width(), 265);
    ASSERT_EQ(r->Height(), 100);
    EXPECT_EQ(r->Pixel(20, 85), p.preenchimento); // inside
    EXPECT_EQ(r->Pixel(0, 50), p.borda); // left border
    EXPECT_EQ(r->Pixel(199, 20), p.borda); // right border away from the tail
    // Where the tail meets the outline the border is broken, so the fill runs through from one to
    // the other.
    EXPECT_EQ(r->Pixel(199, 50), p.preenchimento); // the tail opens into the balloon
    EXPECT_EQ(r->Pixel(220, 50), p.preenchimento); // the tail's inside
    EXPECT_EQ(r->Pixel(220, 40), chave); // beside the tail
    EXPECT_EQ(r->Pixel(258, 50), chave); // beyond the tip
    // Counted over an area, because the exact pixels of a slanted edge depend on how the line is
    // drawn. The area takes in the upper half of the tail.
    EXPECT_GT(Conta(*r, TRect(200, 44, 250, 50), p.borda), 0); // the tail's border
    // The text is drawn in the middle, inside the outline only.
    EXPECT_GT(Conta(*r, TRect(60, 20, 140, 80), p.fonte), 0);
    // When the text and the border share a colour, the tail's border would be counted as text, so
    // the check is left out for such a row.
    if (p.fonte != p.borda) {
        EXPECT_EQ(Conta(*r, TRect(200, 0, 265, 100), p.fonte), 0);
    }

    // On a page, the key colour lets the page show around the balloon and nowhere inside it.
    TBitmap pagina(300, 150);
    // Teal is not among the colours of the rows, so finding it proves that the page shows through.
    pagina.Canvas().Brush.Color = clTeal;
    pagina.Canvas().FillRect(TRect(0, 0, 300, 150));
    // The balloon is drawn at its own position, so a point of the rendering appears on the page
    // moved by (10, 20).
    b->Desenha(pagina.Canvas(), false);
    EXPECT_EQ(pagina.Pixel(10 + 220, 20 + 40), clTeal);
    EXPECT_EQ(pagina.Pixel(10 + 20, 20 + 85), p.preenchimento);
    EXPECT_EQ(pagina.Pixel(10 + 220, 20 + 50), p.preenchimento);
    EXPECT_EQ(pagina.Pixel(10 + 0, 20 + 50), p.borda);
}

INSTANTIATE_TEST_SUITE_P(Balao, CoresBalao,
    ::testing::Values(LinhaCores {"BrancoPreto", clWhite, clBlack, clBlack},
        // The key colour is white here: the masks must not depend on it.
        LinhaCores {"MagentaAmareloAzul", clFuchsia, clYellow, clBlue},
        LinhaCores {"AmareloAzulMagenta", clYellow, clBlue, clFuchsia},
        LinhaCores {"AzulBrancoAmarelo", clBlue, clWhite, clYellow},
        LinhaCores {"PretoBrancoVermelho", clBlack, clWhite, clRed},
        LinhaCores {"BrancoMagentaAmarelo", clWhite, clFuchsia, clYellow}),
    [](const auto& info) { return std::string(info.param.caso); });

// Compares the same text without and with a tail. The tail to the upper left moves the outline by
// (50, 30) inside the bitmap, and the text has to move with it.
TEST(Balao, TextoAcompanhaODeslocamentoDaRenderizacao)
{
    auto b = NovoBalao();
    b->SetTexto({"WW"});
    b->SetTamanhoFonte(28);
    b->SetCorFonte(clRed);
    b->SetAlinhamentoHorizontal(TTexto::AlinhaCentro);
    b->SetAlinhamentoVertical(TTexto::AlinhaMeio);
    std::unique_ptr<TBitmap> semSeta = b->ObtemBitmap(false, false);
    const int sem = Conta(*semSeta, TRect(60, 20, 140, 80), clRed);
    ASSERT_GT(sem, 0);
    LigaSeta(*b, tsLinhaSimples, {0, 0}, {-150, -80});
    std::unique_ptr<TBitmap> comSeta = b->ObtemBitmap(false, false);
    // The same area, moved by (50, 30), holds the same number of red pixels: the text is neither
    // cut nor left at its old place, and the tail's line, which starts at the centre, does not
    // cover it.
    EXPECT_EQ(Conta(*comSeta, TRect(50 + 60, 30 + 20, 50 + 140, 30 + 80), clRed), sem);
}

TEST(Balao, TextoNaRegiaoDoDesenho)
{
    auto b = NovoBalao();
    b->SetFormato(fpPersonalizado);
    b->GetPoligonoPersonalizado().AdicionaRetangulo(0, 0, 100, 100);
    // The drawing's coordinates run from 0 to 100 over the box: 10 across a width of 200 gives a
    // left of 20, and 20 down a height of 100 gives a top of 20.
    b->GetPoligonoPersonalizado().AdicionaRegiaoTexto(10, 20, 60, 70);
    b->SincronizaPartes();
    EXPECT_EQ(b->GetParteTexto().GetRetangulo(), b->GetPartePoligono().GetRegiaoTexto());
    EXPECT_EQ(b->GetParteTexto().GetEsquerda(), 20);
    EXPECT_EQ(b->GetParteTexto().GetTopo(), 20);
}

// The key colour is magenta as long as the balloon does not use it. With magenta, yellow and blue
// taken by the fill, the border and the text, it becomes white.
TEST(Balao, CorDeFundo)
{
    TBalao b;
    EXPECT_EQ(b.GetCorFundo(), clFuchsia);
    b.SetCor(clFuchsia);
    b.SetCorBorda(clYellow);
    b.SetCorFonte(clBlue);
    EXPECT_EQ(b.GetCorFundo(), clWhite);
}

// --- copy and scaling ---

TEST(Balao, Clona)
{
    auto b = NovoBalao();
    // The values from here on are set away from what a new balloon has, so a setting that Clona
    // misses shows up as a difference in the copy. A new setting of the balloon needs a line here
    // and a check below.
    b->SetCor(clAqua);
    b->SetCorBorda(clRed);
    b->SetEspessura(3);
    b->SetTipoBorda(psDash);
    b->SetFormato(fpPersonalizado);
    b->GetPoligonoPersonalizado().AdicionaElipse(0, 0, 100, 100);
    b->SetArredondamento(33);
    LigaSeta(*b, tsDirecional, {1, 2}, {-30, 140});
    b->SetEspacamentoSeta(25);
    b->SetTexto({"oi"});
    b->SetNomeFonte("Courier New");
    b->SetTamanhoFonte(15);
    b->SetEstiloFonte(fsBold);
    b->SetCorFonte(clGreen);
    b->SetAlinhamentoHorizontal(1);
    b->SetAlinhamentoVertical(2);
    b->SetEspacamentoHorizontal(3);
    b->SetEspacamentoVertical(4);
    b->SetEspacamentoLinha(5);
    std::unique_ptr<TComponentePagina> c = b->Clona();
    auto* copia = dynamic_cast<TBalao*>(c.get());
    ASSERT_NE(copia, nullptr);
    // This rectangle includes the growth for the tail, so it also depends on the copied offsets,
    // spacing and thickness.
    EXPECT_EQ(copia->GetRetangulo(), b->GetRetangulo());
    EXPECT_EQ(copia->GetCor(), clAqua);
    EXPECT_EQ(copia->GetCorBorda(), clRed);
    EXPECT_EQ(copia->GetEspessura(), 3);
    EXPECT_EQ(copia->GetTipoBorda(), psDash);
    EXPECT_EQ(copia->GetFormato(), fpPersonalizado);
    EXPECT_EQ(copia->GetPoligonoPersonalizado().QuantidadeElementos(), 1);
    EXPECT_EQ(copia->GetArredondamento(), 33);
    EXPECT_TRUE(copia->GetUsaSeta());
    EXPECT_EQ(copia->GetTipoSeta(), tsDirecional);
    EXPECT_EQ(copia->GetXInicioSeta(), 1);
    EXPECT_EQ(copia->GetYInicioSeta(), 2);
    EXPECT_EQ(copia->GetXFimSeta(), -30);
    EXPECT_EQ(copia->GetYFimSeta(), 140);
    EXPECT_EQ(copia->GetEspacamentoSeta(), 25);
    EXPECT_EQ(copia->GetTexto(), QStringList {"oi"});
    EXPECT_EQ(copia->GetNomeFonte(), "Courier New");
    EXPECT_EQ(copia->GetTamanhoFonte(), 15);
    EXPECT_EQ(copia->GetEstiloFonte(), fsBold);
    EXPECT_EQ(copia->GetCorFonte(), clGreen);
    EXPECT_EQ(copia->GetAlinhamentoHorizontal(), 1);
    EXPECT_EQ(copia->GetAlinhamentoVertical(), 2);
    EXPECT_EQ(copia->GetEspacamentoHorizontal(), 3);
    EXPECT_EQ(copia->GetEspacamentoVertical(), 4);
    EXPECT_EQ(copia->GetEspacamentoLinha(), 5);
    // The factory finds the class although the name is given in lower case, and the component
    // reports it in its usual spelling.
    EXPECT_EQ(CriaComponente("tbalao")->NomeClasse(), "TBalao");
}

TEST(Balao, Escala)
{
    auto b = NovoBalao();
    LigaSeta(*b, tsLinhaSimples, {3, -5}, {150, 80});
    b->SetEspessura(2);
    b->SetEspacamentoHorizontal(4);
    // Horizontal values take the factor 0.5 and vertical ones 2. Values without a direction take
    // the mean, 1.25. A half is rounded to the even neighbour, so 1.5 and 2.5 both become 2.
    b->Escala(0.5L, 2);
    EXPECT_EQ(b->GetLargura(), 100);
    EXPECT_EQ(b->GetAltura(), 200);
    EXPECT_EQ(b->GetXInicioSeta(), 2); // 1.5 -> 2
    EXPECT_EQ(b->GetYInicioSeta(), -10);
    EXPECT_EQ(b->GetXFimSeta(), 75);
    EXPECT_EQ(b->GetYFimSeta(), 160);
    EXPECT_EQ(b->GetEspessura(), 2); // 2 * 1.25 = 2.5 -> 2
    // The default size of 12 times 1.25 is 15.
    EXPECT_EQ(b->GetTamanhoFonte(), 15);
    EXPECT_EQ(b->GetEspacamentoHorizontal(), 2);
    b->SincronizaPartes();
    // The new width of 100 puts the centre at 50, so the tail follows both the scaled box and the
    // scaled offset.
    EXPECT_EQ(b->GetParteSeta().GetXFim(), 50 + 75);
}

// --- records ---

struct RegistroBalaoEsperado {
    // The defaults describe the balloon that BalaoDoRegistro builds, so RegistroBalao({}) gives
    // the bytes expected for it. A change in one needs the same change in the other.
    bool versao20 = false;
    TColor cor = clYellow;
    int largura = 200, altura = 100;
    int espessura = 2;
    TColor borda = clRed;
    int tipoSeta = 2;
    int xi = 0, yi = 0, xf = 150, yf = 80, espacamento = 10;
    bool usaSeta = true;
    QStringList linhas {"Olá!"};
};

// The whole balloon record as the layouts give it, for a balloon at (10, 20) named "Balão 1".
TMontadorBytes RegistroBalao(const RegistroBalaoEsperado& e)
{
    using namespace LivroTeste;
    const bool v20 = e.versao20;
    // The block that opens a component's record. It is written four times, for the balloon and for
    // its outline, tail and text, and only the balloon's has a name.
    auto base = [&e, v20](int esquerda, int topo, int largura, int altura, const QString& nome = QString()) {
        return Base2x({int32_t(e.cor), esquerda, topo, largura, altura, 0, 0, nome}, v20);
    };
    // Outline: the balloon's box at (0, 0), then width, shape, border colour, style (and rounding).
    QByteArray b = base(10, 20, e.largura, e.altura, QStringLiteral("Balão 1")) + base(0, 0, e.largura, e.altura)
        + Poligono2x(e.espessura, 0, int32_t(e.borda), 0, 10, DesenhoVazio(), v20);
    // Tail: from the centre (100, 50) plus the offsets; spacing (200 + 100) / 2 * 10 % = 15.
    const int sx = e.largura / 2 + e.xi, sy = e.altura / 2 + e.yi;
    const int fx = e.largura / 2 + e.xf, fy = e.altura / 2 + e.yf;
    // The tail's box is stored with its smaller corner first and sizes without sign, whichever way
    // the tail points, while the two points keep their direction. The spacing here stays 15 even
    // when e.espacamento changes.
    b += base(std::min(sx, fx), std::min(sy, fy), std::abs(fx - sx), std::abs(fy - sy))
        + Seta(sx, sy, fx, fy, e.tipoSeta, e.espessura, int32_t(e.borda), 0, 15);
    // Text: the balloon's box, "Arial" 12 black.
    Texto texto;
    texto.Linhas = e.linhas;
    b += base(0, 0, e.largura, e.altura) + Texto2x(texto, v20);
    // The balloon's own tail settings come last, after the three parts.
    return TMontadorBytes(b + Balao(e.xi, e.yi, e.xf, e.yf, e.espacamento, e.usaSeta));
}

std::unique_ptr<TBalao> BalaoDoRegistro()
{
    auto b = NovoBalao();
    b->SetNome("Balão 1");
    b->SetCor(clYellow);
    b->SetEspessura(2);
    b->SetCorBorda(clRed);
    LigaSeta(*b, tsTradicional, {0, 0}, {150, 80});
    b->SetTexto({"Olá!"});
    return b;
}

TEST(RegistroBalao, GravaVersao22)
{
    auto b = BalaoDoRegistro();
    EXPECT_EQ(SalvaComponente(*b), RegistroBalao({}).Dados());
    // Saving clears the modified mark that the setters left.
    EXPECT_FALSE(b->GetModificado());
    // Drawn first (the tail's points then hold shifted values): the same bytes.
    std::unique_ptr<TBitmap> r = b->ObtemBitmap(false, false);
    EXPECT_EQ(SalvaComponente(*b), RegistroBalao({}).Dados());
}

TEST(RegistroBalao, LeVersoes2x)
{
    struct Versao {
        VersaoRegistro versao;
        bool versao20;
    };
    for (const Versao& v : {Versao {VersaoRegistro::v22, false}, Versao {VersaoRegistro::v21, false},
             Versao {VersaoRegistro::v20, true}}) {
        RegistroBalaoEsperado e;
        e.versao20 = v.versao20;
        e.xi = -4;
        e.yi = 7;
        // The tail's block still says 15, so the rectangle expected below shows that the spacing
        // is derived again from the balloon's own 30 % and not taken from the stored part.
        e.espacamento = 30;
        e.linhas = {"um", "dois"};
        const TMontadorBytes bytes = RegistroBalao(e);
        TBalao b;
        // The returned count of bytes read has to be the whole length: a smaller one would mean
        // that the reader left part of the record.
        EXPECT_EQ(CarregaComponente(b, bytes, v.versao), bytes.Tamanho());
        EXPECT_EQ(b.GetNome(), "Balão 1");
        // Tail (96, 57)-(250, 130) with spacing 150 * 30 % = 45, Margem 1 + 45: the box grows 96 right
        // and 76 down.
        EXPECT_EQ(b.GetRetangulo(), TRect(10, 20, 306, 196));
        EXPECT_EQ(b.GetCor(), clYellow);
        EXPECT_EQ(b.GetEspessura(), 2);
        EXPECT_EQ(b.GetCorBorda(), clRed);
        EXPECT_EQ(b.GetFormato(), fpRetangulo);
        EXPECT_EQ(b.GetTipoSeta(), tsTradicional);
        EXPECT_TRUE(b.GetUsaSeta());
        EXPECT_EQ(b.GetXInicioSeta(), -4);
        EXPECT_EQ(b.GetYInicioSeta(), 7);
        EXPECT_EQ(b.GetXFimSeta(), 150);
        EXPECT_EQ(b.GetYFimSeta(), 80);
        EXPECT_EQ(b.GetEspacamentoSeta(), 30);
        EXPECT_EQ(b.GetTexto(), QStringList({"um", "dois"}));
        EXPECT_EQ(b.GetNomeFonte(), "Arial");
        EXPECT_EQ(b.GetFormato(), 0);
        EXPECT_EQ(b.GetPartePoligono().GetTipo(), 0);
        EXPECT_EQ(b.GetPartePoligono().GetPropTipo()->GetTitulo(), "Formato do Balão");
        // Loading leaves the balloon unmodified, as it equals what is stored, but with a redraw
        // pending, since no bitmap has been made from the new values.
        EXPECT_FALSE(b.GetModificado());
        EXPECT_TRUE(b.GetPrecisaRedesenhar());
    }
}

TEST(RegistroBalao, IdaEVolta)
{
    auto b = BalaoDoRegistro();
    b->SetFormato(fpPersonalizado);
    b->GetPoligonoPersonalizado().AdicionaLinha(0, 0, 100, 100);
    b->SetAlinhamentoVertical(2);
    const QByteArray bytes = SalvaComponente(*b);
    TBalao lido;
    CarregaComponente(lido, bytes, VersaoRegistro::v22);
    EXPECT_EQ(lido.GetFormato(), fpPersonalizado);
    EXPECT_EQ(lido.GetPoligonoPersonalizado().QuantidadeElementos(), 1);
    // Saving the loaded balloon gives the same bytes, which also covers the fields that have no
    // check of their own here.
    EXPECT_EQ(SalvaComponente(lido), bytes);
}

// Found by fuzzing: a tail whose box is wider than any bitmap (its start 262144 pixels right of the
// centre) was written where the reader refused it.
TEST(RegistroBalao, SetaMaisLargaQueUmBitmapIdaEVolta)
{
    auto b = BalaoDoRegistro();
    b->SetXInicioSeta(262144);
    const QByteArray bytes = SalvaComponente(*b);
    TBalao lido;
    EXPECT_EQ(CarregaComponente(lido, bytes, VersaoRegistro::v22), bytes.size());
    EXPECT_EQ(lido.GetXInicioSeta(), 262144);
    // The start is at 262144 + 100 and the end at 250, so the box is 262144 - 150 wide.
    EXPECT_EQ(lido.GetParteSeta().GetLargura(), 262144 - 150);
    EXPECT_EQ(SalvaComponente(lido), bytes);
}

TEST(RegistroBalao, DadosPropriosRuins)
{
    RegistroBalaoEsperado e;
    // An end offset of 16777216 makes the load fail. A value out of range in a record is refused,
    // not quietly held at the limit as the setters do.
    e.xf = 1 << 24;
    TBalao b;
    EXPECT_THROW(CarregaComponente(b, RegistroBalao(e), VersaoRegistro::v22), EVinhetariumFalhaAoCarregar);
    QByteArray truncado = RegistroBalao({}).Dados();
    // Cuts the record in the balloon's own settings at its end, after the three parts, so a reader
    // that checked the parts alone would miss it.
    truncado.chop(10);
    TBalao c;
    EXPECT_THROW(CarregaComponente(c, truncado, VersaoRegistro::v22), EVinhetariumFalhaAoCarregar);
}

// The one block of the older versions with the values the tests read back.
LivroTeste::Balao1x BalaoAntigo(int tipo, int pontaX, int pontaY, int vertical, const QStringList& linhas = {})
{
    LivroTeste::Balao1x b;
    b.TipoBorda = 1;
    b.Espessura = 3;
    b.CorBorda = clNavy;
    b.Tipo = tipo;
    b.Fonte = QStringLiteral("Times New Roman");
    b.TamanhoFonte = 18;
    b.CorFonte = clMaroon;
    b.EstiloFonte = 0x102;
    b.Linhas = linhas;
    b.AlinhamentoH = 2;
    b.AlinhamentoV = uint8_t(vertical);
    // The old block stores the tip in page pixels, not as an offset from the centre, so the reader
    // has to convert it.
    b.XPonta = pontaX;
    b.YPonta = pontaY;
    b.EspacamentoV = 6;
    b.EspacamentoH = 8;
    b.EspacamentoSeta = 20;
    return b;
}

// Left 50, top 40, right 250, bottom 140: 200 x 100.
TMontadorBytes Base1x()
{
    // The old base block holds the four edges, not a size: the width is 250 - 50 and the height
    // 140 - 40.
    return TMontadorBytes(LivroTeste::Base1x(int32_t(clSilver), 50, 40, 250, 140));
}

TEST(RegistroBalao, LeVersao11ComSeta)
{
    TMontadorBytes bytes = Base1x();
    bytes.Anexa(LivroTeste::Balao1xDados(BalaoAntigo(3, 300, 200, 0, {"a", "b"}), true));
    TBalao b;
    // A line is put in beforehand so that the check for zero elements below shows that loading
    // empties the drawing.
    b.GetPoligonoPersonalizado().AdicionaLinha(0, 0, 1, 1);
    EXPECT_EQ(CarregaComponente(b, bytes, VersaoRegistro::v11), bytes.Tamanho());
    // TRect serves here just to compare four numbers at once: its last two are the width and the
    // height, not the right and bottom edges.
    EXPECT_EQ(TRect(b.GetEsquerda(), b.GetTopo(), b.GetLargura(), b.GetAltura()), TRect(50, 40, 200, 100));
    EXPECT_EQ(b.GetCor(), clSilver);
    EXPECT_EQ(b.GetTipoBorda(), psDash);
    EXPECT_EQ(b.GetEspessura(), 3);
    EXPECT_EQ(b.GetCorBorda(), clNavy);
    EXPECT_EQ(b.GetFormato(), fpRetangulo);
    EXPECT_TRUE(b.GetUsaSeta());
    EXPECT_EQ(b.GetTipoSeta(), tsTradicional);
    EXPECT_EQ(b.GetXInicioSeta(), 0);
    EXPECT_EQ(b.GetYInicioSeta(), 0);
    // The tip (300, 200) in page pixels, from the centre (150, 90) of the box at (50, 40).
    EXPECT_EQ(b.GetXFimSeta(), 150);
    EXPECT_EQ(b.GetYFimSeta(), 110);
    EXPECT_EQ(b.GetAlinhamentoHorizontal(), TTexto::AlinhaCentro);
    EXPECT_EQ(b.GetAlinhamentoVertical(), TTexto::AlinhaMeio); // code 0 is centred
    EXPECT_EQ(b.GetEspacamentoVertical(), 6);
    EXPECT_EQ(b.GetEspacamentoHorizontal(), 8);
    EXPECT_EQ(b.GetEspacamentoSeta(), 20);
    EXPECT_EQ(b.GetNomeFonte(), "Times New Roman");
    EXPECT_EQ(b.GetTamanhoFonte(), 18);
    EXPECT_EQ(b.GetCorFonte(), clMaroon);
    EXPECT_EQ(b.GetEstiloFonte(), fsItalic);
    EXPECT_EQ(b.GetTexto(), QStringList({"a", "b"}));
    EXPECT_EQ(b.GetPoligonoPersonalizado().QuantidadeElementos(), 0); // emptied
    EXPECT_FALSE(b.GetModificado());
    // The tail runs from the centre to the stored tip.
    b.SincronizaPartes();
    // Goes the other way round: the derived tip inside the balloon, plus the balloon's position,
    // gives back the stored page point: 250 + 50 = 300 and 160 + 40 = 200.
    EXPECT_EQ(b.GetParteSeta().GetXFim() + b.GetEsquerda(), 300);
    EXPECT_EQ(b.GetParteSeta().GetYFim() + b.GetTopo(), 200);
}

// versao11, tipo and vertical go into the record; formato, seta and alinhamento are what has to
// come out.
struct LinhaTipo1x {
    bool versao11;
    int tipo;
    int formato;
    bool seta;
    int vertical;
    int alinhamento;
};

class TiposBalao1x : public ::testing::TestWithParam<LinhaTipo1x> { };

TEST_P(TiposBalao1x, FormatoSetaEAlinhamento)
{
    const LinhaTipo1x& p = GetParam();
    TMontadorBytes bytes = Base1x();
    bytes.Anexa(LivroTeste::Balao1xDados(BalaoAntigo(p.tipo, 0, 0, p.vertical), p.versao11));
    // In this layout the custom kind has a drawing after the block, so without these bytes the
    // reader would run out of data.
    if (p.versao11 && p.formato == fpPersonalizado)
        bytes.Anexa(DesenhoVazio());
    const VersaoRegistro versao = p.versao11 ? VersaoRegistro::v11 : VersaoRegistro::v10;
    TBalao b;
    // The shape and the tail are set before loading, so a kind the reader does not know shows by
    // leaving both as they were.
    b.SetFormato(fpLosango); // what an unknown kind leaves
    b.SetUsaSeta(true);
    EXPECT_EQ(CarregaComponente(b, bytes, versao), bytes.Tamanho());
    EXPECT_EQ(b.GetFormato(), p.formato);
    EXPECT_EQ(b.GetUsaSeta(), p.seta);
    EXPECT_EQ(b.GetAlinhamentoVertical(), p.alinhamento);
}

// Kinds 1, 2, 5 and 6 switch the tail off, and 3 and 4 switch it on. Kind 7 is unknown and keeps
// fpLosango and the tail; so does kind 6 in the oldest layout, which has no custom shape. For the
// vertical code, 0 gives the middle, 2 the bottom, and 1 as well as the unknown 9 the top.
INSTANTIATE_TEST_SUITE_P(Balao, TiposBalao1x,
    ::testing::Values(LinhaTipo1x {true, 1, fpRetangulo, false, 1, TTexto::AlinhaTopo},
        LinhaTipo1x {true, 2, fpElipse, false, 2, TTexto::AlinhaBaixo},
        LinhaTipo1x {true, 3, fpRetangulo, true, 0, TTexto::AlinhaMeio},
        LinhaTipo1x {true, 4, fpElipse, true, 9, TTexto::AlinhaTopo},
        LinhaTipo1x {true, 5, fpRetanguloArredondado, false, 1, TTexto::AlinhaTopo},
        LinhaTipo1x {true, 6, fpPersonalizado, false, 1, TTexto::AlinhaTopo},
        LinhaTipo1x {true, 7, fpLosango, true, 1, TTexto::AlinhaTopo},
        LinhaTipo1x {false, 4, fpElipse, true, 1, TTexto::AlinhaTopo},
        LinhaTipo1x {false, 6, fpLosango, true, 1, TTexto::AlinhaTopo}));

TEST(RegistroBalao, LeVersao11Personalizado)
{
    TMontadorBytes bytes = Base1x();
    bytes.Anexa(LivroTeste::Balao1xDados(BalaoAntigo(6, 0, 0, 1, {"x"}), true))
        .Anexa(LivroTeste::DesenhoLinha(QStringLiteral("meu")))
        .Anexa(QByteArray("depois"));
    TBalao b;
    // The six bytes of "depois" come after the drawing and have to stay unread, as in a book they
    // would belong to whatever follows the balloon.
    EXPECT_EQ(CarregaComponente(b, bytes, VersaoRegistro::v11), bytes.Tamanho() - 6);
    EXPECT_EQ(b.GetFormato(), fpPersonalizado);
    EXPECT_EQ(b.GetPoligonoPersonalizado().QuantidadeElementos(), 1);
    EXPECT_EQ(b.GetTexto(), QStringList {"x"});
}

TEST(RegistroBalao, Versao1xRuim)
{
    TMontadorBytes bytes = Base1x();
    LivroTeste::Balao1x contagemNegativa = BalaoAntigo(1, 0, 0, 1);
    // A line count below zero has to be refused and not used as the length of a loop or a list.
    contagemNegativa.QuantidadeLinhas = -2;
    bytes.Anexa(LivroTeste::Balao1xDados(contagemNegativa, true));
    TBalao b;
    EXPECT_THROW(CarregaComponente(b, bytes, VersaoRegistro::v11), EVinhetariumFalhaAoCarregar);
    TMontadorBytes ponta = Base1x();
    // Taking the centre's x of 150 from this tip would go below the smallest 32-bit value, so the
    // load has to fail instead of wrapping round to a tip on the other side.
    ponta.Anexa(LivroTeste::Balao1xDados(BalaoAntigo(3, INT32_MIN, 0, 1), true));
    TBalao c;
    EXPECT_THROW(CarregaComponente(c, ponta, VersaoRegistro::v11), EVinhetariumFalhaAoCarregar);
}

} // namespace
