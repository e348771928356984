/*
 * Checks an arrow component by painting it on a small bitmap and probing pixels, by reading back
 * its box, points and change marks, and by comparing its saved bytes. Most tests build an arrow
 * with NovaSeta and paint it with Desenha, whose colours keep background, fill and outline apart.
 * The box is derived from the two points, but only when the arrow is drawn or AtualizaGeometria is
 * called, so tests that read or move the box do one of these first. Tests of change marks draw and
 * then call LimpaModificado before the step they measure. The record tests lay out a base block
 * followed by the arrow's own numbers, and check both the bytes written and what the reader
 * accepts, ignores or refuses.
 */
#include "model/comum/ExcecoesVinhetarium.h"
#include "model/componentes/FabricaComponentes.h"
#include "model/componentes/RegistrosComponente.h"
#include "model/componentes/TSeta.h"
#include "platform/ExcecoesPlataforma.h"
#include "platform/Registro.h"
#include "support/ComponentesTeste.h"
#include <QBuffer>
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

// Shows the row's name in failure messages.
template <class T> auto operator<<(std::ostream& os, const T& linha) -> decltype(linha.caso, os)
{
    // The trailing return type mentions linha.caso, so this overload drops out for row types
    // without that field, such as LinhaCirculos and LinhaCaneta, and gtest prints those in its own
    // way.
    return os << linha.caso;
}

// Three different colours, so that a single pixel tells whether it was left alone, filled or
// outlined.
constexpr TColor Fundo = clWhite;
constexpr TColor Preenchimento = clRed;
constexpr TColor Borda = clBlue;

// Width and border style stay at their defaults, 1 and psSolid. The box is not yet derived from
// the points when this returns; a caller that needs it must draw the arrow or call
// AtualizaGeometria.
std::unique_ptr<TSeta> NovaSeta(int tipo, TPoint inicio, TPoint fim, int espacamento)
{
    auto s = std::make_unique<TSeta>();
    s->SetTipo(tipo);
    s->SetXInicio(inicio.x());
    s->SetYInicio(inicio.y());
    s->SetXFim(fim.x());
    s->SetYFim(fim.y());
    s->SetEspacamento(espacamento);
    s->SetCor(Preenchimento);
    s->SetCorBorda(Borda);
    return s;
}

// The bitmap is filled with Fundo first, so any other colour found later was painted by the arrow.
// The arrow is not const because drawing also brings its box up to date.
std::unique_ptr<TBitmap> Desenha(TSeta& s, int largura = 200, int altura = 200)
{
    auto b = std::make_unique<TBitmap>(largura, altura);
    b->Canvas().Brush.Color = Fundo;
    b->Canvas().FillRect(TRect(0, 0, largura, altura));
    s.DesenhaDireto(b->Canvas());
    return b;
}

// Runs of pixels of colour `cor` along row y.
int Trechos(const TBitmap& b, int y, TColor cor)
{
    int n = 0;
    // A run is counted at its first pixel, the one whose left neighbour has another colour: red,
    // red, white, red gives 2. The x == 0 test comes first so that the pixel at -1 is never read,
    // and a run cut by the left edge still counts.
    for (int x = 0; x < b.Width(); ++x)
        if (b.Pixel(x, y) == cor && (x == 0 || b.Pixel(x - 1, y) != cor))
            ++n;
    return n;
}

// --- drawing of each kind ---

struct Pixel {
    int x, y;
    // Left empty in the LinhaCaneta rows, where the test itself decides which colour to expect.
    TColor cor;
};

struct LinhaDesenho {
    const char* caso;
    int tipo;
    TPoint inicio, fim;
    int espacamento;
    // Must lie inside the default 200 x 200 bitmap of Desenha.
    std::vector<Pixel> pixels;
};

class DesenhoSeta : public ::testing::TestWithParam<LinhaDesenho> { };

TEST_P(DesenhoSeta, PixelsQueImportam)
{
    const LinhaDesenho& p = GetParam();
    auto s = NovaSeta(p.tipo, p.inicio, p.fim, p.espacamento);
    auto b = Desenha(*s);
    for (const Pixel& px : p.pixels)
        EXPECT_EQ(b->Pixel(px.x, px.y), px.cor) << "(" << px.x << ", " << px.y << ")";
}

// The rows pair points inside a figure with points just beyond its edges, so that a wrong size or
// place shows. For the circles, five centres over 100 pixels lie 25 apart; with a radius of 10,
// one ends at x = 30 and the next begins at 35, so x = 32 must be background.
INSTANTIATE_TEST_SUITE_P(Seta, DesenhoSeta,
    ::testing::Values(LinhaDesenho {"LinhaSimples", 0, {10, 100}, {190, 100}, 10,
                          {{100, 100, Borda}, {100, 99, Fundo}, {9, 100, Fundo}}},
        // Triangle (80, 20), (120, 20), (100, 180).
        LinhaDesenho {"BaseHorizontal", 1, {100, 20}, {100, 180}, 40,
            {{100, 40, Preenchimento}, {90, 20, Borda}, {110, 20, Borda}, {78, 20, Fundo}, {122, 20, Fundo},
                {100, 19, Fundo}, {100, 182, Fundo}}},
        // Base perpendicular at the start, 2e wide: (20, 130), (20, 70); tip (180, 100).
        LinhaDesenho {"Tradicional", 2, {20, 100}, {180, 100}, 30,
            {{40, 100, Preenchimento}, {20, 100, Borda}, {20, 129, Borda}, {20, 71, Borda}, {19, 100, Fundo},
                {20, 132, Fundo}, {20, 68, Fundo}, {182, 100, Fundo}}},
        // Five circles of 20 x 20 centred at x = 20, 45, 70, 95, 120.
        LinhaDesenho {"Pensamento", 3, {20, 50}, {120, 50}, 20,
            {{20, 50, Preenchimento}, {45, 50, Preenchimento}, {70, 50, Preenchimento}, {95, 50, Preenchimento},
                {120, 50, Preenchimento}, {32, 50, Fundo}, {57, 50, Fundo}, {45, 40, Borda}, {45, 38, Fundo}}},
        // Line (20, 50)-(120, 50) and the head (110, 55), (110, 45), (119, 49).
        LinhaDesenho {"Direcional", 4, {20, 50}, {120, 50}, 10,
            {{60, 50, Borda}, {112, 52, Preenchimento}, {110, 47, Borda}, {108, 46, Fundo}, {110, 57, Fundo},
                {60, 52, Fundo}}}),
    [](const auto& info) { return std::string(info.param.caso); });

struct LinhaCirculos {
    // For this kind of arrow the spacing is also the diameter of the circles.
    int espacamento;
    int circulos;
};

class CirculosPensamento : public ::testing::TestWithParam<LinhaCirculos> { };

TEST_P(CirculosPensamento, QuantidadeDeCirculos)
{
    auto s = NovaSeta(tsPensamento, {20, 100}, {120, 100}, GetParam().espacamento);
    auto b = Desenha(*s, 300, 300);
    // Row 100 passes through the centres, so each circle gives one run of fill. With spacings 60
    // and 150 the first circle starts left of the bitmap, at 20 - 30 = -10 and 20 - 75 = -55, and
    // its run is counted at x = 0.
    EXPECT_EQ(Trechos(*b, 100, Preenchimento), GetParam().circulos);
}

// 60: two circles, at both ends; 150: one, at the start; 0 and 1 (a tiny balloon's tail): none, and no
// division by zero.
INSTANTIATE_TEST_SUITE_P(Seta, CirculosPensamento,
    ::testing::Values(LinhaCirculos {20, 5}, LinhaCirculos {60, 2}, LinhaCirculos {150, 1}, LinhaCirculos {0, 0},
        LinhaCirculos {1, 0}));

// A circle of radius 75 centred at the start reaches x = 95, which leaves x = 120 as background.
// Centred at the end it would begin at x = 45 and miss x = 20, so the two pixels tell the two
// placements apart.
TEST(Seta, PensamentoUmCirculoNoInicio)
{
    auto s = NovaSeta(tsPensamento, {20, 100}, {120, 100}, 150);
    auto b = Desenha(*s);
    EXPECT_EQ(b->Pixel(20, 100), Preenchimento);
    EXPECT_EQ(b->Pixel(120, 100), Fundo);
}

TEST(Seta, PensamentoLongoTemQuantidadeLimitada)
{
    // Two million pixels with circles two pixels wide would be a million circles; the row is spread over
    // at most MaximoCirculos, so at most one of them falls on this small bitmap.
    auto s = NovaSeta(tsPensamento, {-1000000, 50}, {1000000, 50}, 2);
    auto b = Desenha(*s, 100, 100);
    // Outline and fill are counted together because so small a circle may show nothing but
    // outline.
    EXPECT_LE(Trechos(*b, 50, Borda) + Trechos(*b, 50, Preenchimento), 2);
}

struct LinhaCaneta {
    int tipo;
    int espacamento;
    Pixel fora; // a pixel 3 away from a line of the drawing: painted only by a wide pen
};

class CanetaSeta : public ::testing::TestWithParam<LinhaCaneta> { };

TEST_P(CanetaSeta, SoAEspessuraSolidaAlargaACaneta)
{
    const LinhaCaneta& p = GetParam();
    auto s = NovaSeta(p.tipo, {20, 100}, {180, 100}, p.espacamento);
    // A solid pen 9 wide covers 4 pixels on each side of its line, so the probed pixel, 3 away,
    // takes the border colour. With the other styles the stored width must not reach it.
    s->SetEspessura(9);
    EXPECT_EQ(Desenha(*s)->Pixel(p.fora.x, p.fora.y), Borda);
    // The same arrow is drawn on a fresh bitmap for each style, so no paint from the solid pen can
    // remain.
    for (TPenStyle estilo : {psDash, psDot, psDashDot, psDashDotDot, psClear}) {
        s->SetTipoBorda(estilo);
        EXPECT_EQ(Desenha(*s)->Pixel(p.fora.x, p.fora.y), Fundo) << estilo;
    }
}

// Along the line; left of the perpendicular base at x = 20; above the top of the second circle (centre
// (73, 100), radius 20); along the line before the head.
INSTANTIATE_TEST_SUITE_P(Seta, CanetaSeta,
    ::testing::Values(LinhaCaneta {tsLinhaSimples, 10, {100, 103, {}}}, LinhaCaneta {tsTradicional, 10, {17, 100, {}}},
        LinhaCaneta {tsPensamento, 40, {73, 77, {}}}, LinhaCaneta {tsDirecional, 10, {100, 97, {}}}));

TEST(Seta, DesenhoDeixaCanetaEPincelComoEstavam)
{
    auto s = NovaSeta(tsTradicional, {20, 100}, {180, 100}, 30);
    TBitmap b(200, 200);
    TCanvas& c = b.Canvas();
    // The canvas starts with settings unlike those the arrow draws with (blue, width 1, solid, red
    // fill), so a setting that is not put back shows up as a difference.
    c.Pen.Color = clLime;
    c.Pen.Width = 4;
    c.Pen.Style = psDot;
    c.Brush.Color = clYellow;
    c.Brush.Style = bsClear;
    s->DesenhaDireto(c);
    EXPECT_EQ(c.Pen.Color, clLime);
    EXPECT_EQ(c.Pen.Width, 4);
    EXPECT_EQ(c.Pen.Style, psDot);
    EXPECT_EQ(c.Brush.Color, clYellow);
    EXPECT_EQ(c.Brush.Style, bsClear);
}

TEST(Seta, DesenhaNaAreaClienteDoPai)
{
    // A parent whose client area starts at (30, 10), like a page inside its margins: the arrow is drawn
    // where its box is.
    class Pai : public TSeta {
    public:
        TRect GetAreaCliente() const override { return TRect(30, 10, 200, 200); }
    } pai;
    // The parent takes ownership of the arrow and s only points to it, so s must not be used after
    // pai is gone.
    auto* s = static_cast<TSeta*>(pai.AdicionaFilho(NovaSeta(tsLinhaSimples, {10, 50}, {100, 50}, 10)));
    auto b = Desenha(*s);
    // The box starts at (10, 50), which the client area's origin moves to (40, 60), so the line
    // runs along y = 60. If the origin were ignored, it would pass through (50, 50) instead.
    EXPECT_EQ(b->Pixel(50, 60), Borda);
    EXPECT_EQ(b->Pixel(50, 50), Fundo);
}

// --- box, reach and points ---

TEST(Seta, GeometriaSegueOsPontosNoDesenho)
{
    // The start lies right of the end, so left and top come from the smaller coordinates and the
    // size from the absolute differences: 110 - 10 = 100 and 60 - 10 = 50.
    auto s = NovaSeta(tsLinhaSimples, {110, 10}, {10, 60}, 10);
    Desenha(*s);
    EXPECT_EQ(s->GetEsquerda(), 10);
    EXPECT_EQ(s->GetTopo(), 10);
    EXPECT_EQ(s->GetLargura(), 100);
    EXPECT_EQ(s->GetAltura(), 50);
    s->SetXFim(150);
    EXPECT_EQ(s->GetLargura(), 100); // follows at the next drawing
    Desenha(*s);
    // With a simple line and a pen of width 1 nothing is added around the box, so the rectangle is
    // exactly the span of the points.
    EXPECT_EQ(s->GetRetangulo(), TRect(110, 10, 150, 60));
}

struct LinhaAlcance {
    const char* caso;
    int tipo;
    TPenStyle estilo;
    int espessura;
    int margem;
    TRect retangulo; // for the box (100, 100)-(200, 150)
};

class AlcanceSeta : public ::testing::TestWithParam<LinhaAlcance> { };

TEST_P(AlcanceSeta, MargemERetangulo)
{
    const LinhaAlcance& p = GetParam();
    auto s = NovaSeta(p.tipo, {100, 100}, {200, 150}, 20);
    s->SetEspessura(p.espessura);
    s->SetTipoBorda(p.estilo);
    // Without this the rectangle would still be that of a box not yet derived from the points.
    s->AtualizaGeometria();
    EXPECT_EQ(s->Margem(), p.margem);
    EXPECT_EQ(s->GetRetangulo(), p.retangulo);
}

// The spacing is 20, so a horizontal base reaches 10 beyond the points and a perpendicular one 20.
// A solid pen 3 wide adds 2, giving 12 and 22, while a width of 1 or less, or any other style in
// these rows, adds nothing. The horizontal base widens the rectangle only sideways; above and
// below just the pen's 2 count. For circles and directional heads Margem includes the 10, yet the
// rectangle stays the points' box.
INSTANTIATE_TEST_SUITE_P(Seta, AlcanceSeta,
    ::testing::Values(LinhaAlcance {"Linha", 0, psSolid, 3, 2, {98, 98, 202, 152}},
        LinhaAlcance {"LinhaEspessura1", 0, psSolid, 1, 0, {100, 100, 200, 150}},
        LinhaAlcance {"LinhaEspessura0", 0, psSolid, 0, 0, {100, 100, 200, 150}},
        LinhaAlcance {"LinhaTracejada", 0, psDash, 3, 0, {98, 98, 202, 152}},
        // The horizontal base reaches e div 2 sideways: Margem and the rectangle say so alike.
        LinhaAlcance {"BaseHorizontal", 1, psSolid, 3, 12, {88, 98, 212, 152}},
        LinhaAlcance {"BaseHorizontalTracejada", 1, psDot, 3, 10, {90, 100, 210, 150}},
        // The perpendicular base is 2e wide: it reaches e beyond the start on any side.
        LinhaAlcance {"Tradicional", 2, psSolid, 3, 22, {78, 78, 222, 172}},
        LinhaAlcance {"TradicionalEspessura1", 2, psSolid, 1, 20, {80, 80, 220, 170}},
        LinhaAlcance {"Pensamento", 3, psSolid, 3, 12, {100, 100, 200, 150}},
        LinhaAlcance {"Direcional", 4, psSolid, 3, 12, {100, 100, 200, 150}},
        LinhaAlcance {"DirecionalSemBorda", 4, psClear, 3, 10, {100, 100, 200, 150}}),
    [](const auto& info) { return std::string(info.param.caso); });

TEST(Seta, MoverACaixaMantemADirecao)
{
    // The start lies right of and below the end.
    auto s = NovaSeta(tsLinhaSimples, {100, 60}, {20, 10}, 10);
    s->AtualizaGeometria();
    // The box is (20, 10) with size 80 x 50. Moving its left edge from 20 to 50 shifts both x by
    // 30, so 100 becomes 130 and 20 becomes 50; the top going from 10 to 0 takes 10 off both y.
    s->SetEsquerda(50);
    s->SetTopo(0);
    EXPECT_EQ(s->GetXInicio(), 130);
    EXPECT_EQ(s->GetXFim(), 50);
    EXPECT_EQ(s->GetYInicio(), 50);
    EXPECT_EQ(s->GetYFim(), 0);
    // A resize keeps the smaller coordinate and moves the larger one, here the start: 50 + 100 =
    // 150 and 0 + 20 = 20.
    s->SetLargura(100);
    s->SetAltura(20);
    EXPECT_EQ(s->GetXInicio(), 150);
    EXPECT_EQ(s->GetXFim(), 50);
    EXPECT_EQ(s->GetYInicio(), 20);
    EXPECT_EQ(s->GetYFim(), 0);
    // Drawing derives the box from the points again, which shows that the points moved above agree
    // with the box that was set.
    auto b = Desenha(*s);
    EXPECT_EQ(s->GetRetangulo(), TRect(50, 0, 150, 20));
}

TEST(Seta, MoverACaixaComXIguaisMoveOsDois)
{
    auto s = NovaSeta(tsLinhaSimples, {30, 10}, {30, 50}, 10);
    s->AtualizaGeometria();
    // At width zero both points lie on the box's left edge, so both must move; moving one alone
    // would slant a vertical line.
    s->SetEsquerda(40);
    EXPECT_EQ(s->GetXInicio(), 40);
    EXPECT_EQ(s->GetXFim(), 40);
    s->SetLargura(10); // the end counts as the smaller on a tie
    EXPECT_EQ(s->GetXFim(), 40);
    EXPECT_EQ(s->GetXInicio(), 50);
}

TEST(Seta, MoverNaoMarcaRedesenhar)
{
    auto s = NovaSeta(tsLinhaSimples, {10, 10}, {50, 50}, 10);
    Desenha(*s);
    s->LimpaModificado();
    ASSERT_FALSE(s->GetPrecisaRedesenhar());
    // Both points shift by the same 10 pixels, so the arrow looks the same and needs no new
    // drawing. Setting a single point does ask for one, as the "Ponto" row of SettersSeta expects.
    s->SetEsquerda(20);
    EXPECT_FALSE(s->GetPrecisaRedesenhar());
    EXPECT_EQ(s->GetXInicio(), 20);
    EXPECT_EQ(s->GetXFim(), 60);
}

// --- settings ---

TEST(Seta, EstadoInicial)
{
    TSeta s;
    EXPECT_EQ(s.GetTipo(), tsLinhaSimples);
    EXPECT_EQ(s.GetEspacamento(), 10);
    EXPECT_EQ(s.GetEspessura(), 1);
    EXPECT_EQ(s.GetCorBorda(), clBlack);
    EXPECT_EQ(s.GetTipoBorda(), psSolid);
    EXPECT_EQ(s.ModoDesenho(), 2);
    // Only visible items are collected, in their listed order. Width and height are not among
    // them: the user edits the two points, and the size follows.
    QStringList titulos;
    for (TPropertyItem* item : s.GetItens())
        if (item->GetVisivel())
            titulos << item->GetTitulo();
    EXPECT_EQ(titulos,
        QStringList({"Nome", "Cor", "Unidade Medida", "Esquerda", "Topo", "Esquerda Fim", "Topo Fim", "Tipo de Seta",
            "Espaçamento", "Espessura da Borda", "Cor da Borda", "Tipo de Borda"}));
    // A text's position is the number of its kind, 0 to 4, and records store that number, so
    // changing the order would change the kind of arrows already saved.
    EXPECT_EQ(s.GetPropTipoSeta()->GetTextos(),
        QStringList({"Linha Simples", "Seta Tradicional com Base Horizontal", "Seta Tradicional", "Seta de Pensamento",
            "Seta Direcional"}));
}

struct LinhaSetterSeta {
    const char* caso;
    std::function<void(TSeta&)> faz;
    // The value expected of both flags, modified and needing a redraw: for these setters they go
    // together.
    bool marca;
};

class SettersSeta : public ::testing::TestWithParam<LinhaSetterSeta> { };

TEST_P(SettersSeta, Marcam)
{
    auto s = NovaSeta(tsLinhaSimples, {10, 10}, {50, 50}, 10);
    Desenha(*s);
    // The flags must be clear before the setter runs, since building the arrow uses setters that
    // raise them.
    s->LimpaModificado();
    GetParam().faz(*s);
    EXPECT_EQ(s->GetModificado(), GetParam().marca);
    EXPECT_EQ(s->GetPrecisaRedesenhar(), GetParam().marca);
}

// The "Igual" rows repeat what NovaSeta or the defaults already set. Kind 5 is one past the last
// and a spacing of -5 is negative; both are ignored, so neither flag rises.
INSTANTIATE_TEST_SUITE_P(Seta, SettersSeta,
    ::testing::Values(LinhaSetterSeta {"PontoIgual", [](TSeta& s) { s.SetXInicio(10); }, false},
        LinhaSetterSeta {"Ponto", [](TSeta& s) { s.SetYFim(51); }, true},
        LinhaSetterSeta {"TipoIgual", [](TSeta& s) { s.SetTipo(0); }, false},
        LinhaSetterSeta {"TipoForaDaLista", [](TSeta& s) { s.SetTipo(5); }, false},
        LinhaSetterSeta {"Tipo", [](TSeta& s) { s.SetTipo(3); }, true},
        LinhaSetterSeta {"EspacamentoNegativo", [](TSeta& s) { s.SetEspacamento(-5); }, false},
        LinhaSetterSeta {"EspacamentoZero", [](TSeta& s) { s.SetEspacamento(0); }, true},
        // Stored without comparing.
        LinhaSetterSeta {"EspessuraIgual", [](TSeta& s) { s.SetEspessura(1); }, true},
        LinhaSetterSeta {"CorBordaIgual", [](TSeta& s) { s.SetCorBorda(Borda); }, true},
        LinhaSetterSeta {"TipoBordaIndice", [](TSeta& s) { s.SetTipoBordaIndice(3); }, true}),
    [](const auto& info) { return std::string(info.param.caso); });

// Whatever is typed, the points, the spacing and the width stay where the reader takes them back.
TEST(Seta, ValoresAlemDeQualquerPaginaSaoLimitados)
{
    constexpr int p = PosicaoMaximaRegistro;
    TSeta s;
    s.SetXInicio(INT32_MIN);
    s.SetYInicio(INT32_MAX);
    s.SetXFim(p + 1);
    s.SetYFim(-p);
    s.SetEspacamento(INT32_MAX);
    s.SetEspessura(INT32_MIN);
    EXPECT_EQ(s.GetXInicio(), -p);
    EXPECT_EQ(s.GetYInicio(), p);
    EXPECT_EQ(s.GetXFim(), p);
    EXPECT_EQ(s.GetYFim(), -p);
    EXPECT_EQ(s.GetEspacamento(), p);
    EXPECT_EQ(s.GetEspessura(), -p);
    s.AtualizaGeometria();
    // The x of the points are now -p and p, so the widest box two limited points can span is
    // exactly ExtensaoMaximaRegistro.
    EXPECT_EQ(s.GetLargura(), ExtensaoMaximaRegistro);
    // A box moved far out through the base's setters brings the points only as far as the limit.
    s.SetEsquerda(INT32_MAX);
    // Each point is limited on its own, so both end at p and the arrow loses its width; the
    // direction and length are not kept here.
    EXPECT_EQ(s.GetXFim(), p);
    EXPECT_EQ(s.GetXInicio(), p);
}

TEST(Seta, EspacamentoNegativoIgnoradoZeroAceito)
{
    TSeta s;
    s.SetEspacamento(-5);
    EXPECT_EQ(s.GetEspacamento(), 10);
    s.SetEspacamento(0);
    EXPECT_EQ(s.GetEspacamento(), 0);
}

TEST(Seta, TipoBorda)
{
    TSeta s;
    s.SetTipoBorda(psDashDotDot);
    EXPECT_EQ(s.GetTipoBorda(), psDashDotDot);
    // The index follows the border list, in which 5 is psClear; the record tests use the same
    // numbering, with 1 for psDash and 3 for psDashDot.
    s.SetTipoBordaIndice(5);
    EXPECT_EQ(s.GetTipoBorda(), psClear);
}

TEST(Seta, Escala)
{
    auto s = NovaSeta(tsTradicional, {10, 20}, {30, 5}, 12);
    s->SetEspessura(3);
    s->AtualizaGeometria();
    // The x coordinates are multiplied by 2.5 and the y by 2. The width has no direction, so it
    // takes the mean of the two factors and is rounded, while the spacing is left as it was.
    s->Escala(2.5L, 2);
    EXPECT_EQ(s->GetXInicio(), 25);
    EXPECT_EQ(s->GetYInicio(), 40);
    EXPECT_EQ(s->GetXFim(), 75);
    EXPECT_EQ(s->GetYFim(), 10);
    EXPECT_EQ(s->GetEspessura(), 7); // 3 * 2.25 = 6.75
    EXPECT_EQ(s->GetEspacamento(), 12);
    Desenha(*s);
    // The base class's version is called by name to get the bare box; the arrow's own would add
    // the reach of its base and pen.
    EXPECT_EQ(s->TComponentePagina::GetRetangulo(), TRect(25, 10, 75, 40));
}

TEST(Seta, Clona)
{
    auto s = NovaSeta(tsDirecional, {5, 6}, {70, 80}, 14);
    s->SetEspessura(4);
    s->SetTipoBorda(psDot);
    s->AtualizaGeometria();
    std::unique_ptr<TComponentePagina> c = s->Clona();
    // The clone comes back as the base type, so the cast also proves that it is really an arrow.
    auto* copia = dynamic_cast<TSeta*>(c.get());
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ(copia->GetXInicio(), 5);
    EXPECT_EQ(copia->GetYInicio(), 6);
    EXPECT_EQ(copia->GetXFim(), 70);
    EXPECT_EQ(copia->GetYFim(), 80);
    EXPECT_EQ(copia->GetTipo(), tsDirecional);
    EXPECT_EQ(copia->GetEspacamento(), 14);
    EXPECT_EQ(copia->GetEspessura(), 4);
    EXPECT_EQ(copia->GetTipoBorda(), psDot);
    EXPECT_EQ(copia->GetCorBorda(), Borda);
    EXPECT_EQ(copia->GetCor(), Preenchimento);
    // The factory finds the class whatever the case of the name, and the component reports its
    // name in the usual spelling.
    EXPECT_EQ(CriaComponente("TSETA")->NomeClasse(), "TSeta");
}

TEST(Seta, BitmapDaSetaSozinhaNaoMarcaModificado)
{
    auto s = NovaSeta(tsLinhaSimples, {10, 10}, {50, 30}, 10);
    s->SetEspessura(1);
    s->LimpaModificado();
    std::unique_ptr<TBitmap> b = s->ObtemBitmap(false, false);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Width(), 40);
    EXPECT_EQ(b->Height(), 20);
    // The box's corner (10, 10) becomes the bitmap's origin, so the start shows at (0, 0). The end
    // would fall at (40, 20), just outside a 40 x 20 bitmap.
    EXPECT_EQ(b->Pixel(0, 0), Borda);
    EXPECT_EQ(b->Pixel(39, 0), s->GetCorFundo());
    EXPECT_FALSE(s->GetModificado());
    // Drawing at the bitmap's origin must not leave the arrow's own points shifted.
    EXPECT_EQ(s->GetXInicio(), 10);
}

// The picture of an arrow alone is the arrow drawn straight on a page, cut to its rectangle: every kind
// and direction, with the heads and the wide pen that grow the rectangle beyond the points' box. The
// rectangles of the lines and the traditional heads hold the whole drawing; those of the circles and of
// the directional head are the points' box.
TEST(Seta, BitmapDaSetaSozinhaEAMesmaDesenhadaInteira)
{
    struct Caso {
        int tipo;
        TPoint inicio, fim;
        int espessura;
    };
    const Caso casos[] = {
        {tsTradicional, {60, 50}, {140, 90}, 3},
        {tsTradicional, {140, 90}, {60, 50}, 3},
        {tsTradicional, {60, 140}, {150, 60}, 1},
        {tsTradicional, {100, 40}, {100, 150}, 4},
        {tsTradicionalBaseHorizontal, {60, 50}, {140, 150}, 3},
        {tsLinhaSimples, {60, 50}, {140, 90}, 5},
        {tsPensamento, {60, 50}, {140, 90}, 2},
        {tsDirecional, {140, 90}, {60, 50}, 1},
    };
    for (const Caso& c : casos) {
        auto s = NovaSeta(c.tipo, c.inicio, c.fim, 24);
        s->SetEspessura(c.espessura);
        std::unique_ptr<TBitmap> b = s->ObtemBitmap(false, false);
        const auto pagina = Desenha(*s);
        // Read after the arrow has been rendered, when the box matches the points.
        const TRect r = s->GetRetangulo();
        ASSERT_TRUE(b) << c.tipo;
        ASSERT_EQ(b->Width(), r.Width()) << c.tipo;
        ASSERT_EQ(b->Height(), r.Height()) << c.tipo;
        // Pixels the arrow does not touch hold this colour in its own bitmap but Fundo on the
        // page, so the comparison below turns one into the other.
        const TColor chave = s->GetCorFundo();
        int pintados = 0;
        for (int y = 0; y < pagina->Height(); ++y) {
            for (int x = 0; x < pagina->Width(); ++x) {
                const TColor p = pagina->Pixel(x, y);
                if (!r.Contains(x, y)) {
                    // Only a one-pixel pen's far corner may lie on the rectangle's open edge.
                    if (p != Fundo && c.tipo != tsPensamento && c.tipo != tsDirecional) {
                        // The rectangle excludes its right and bottom edges and a pen of width 1
                        // adds no margin, so the pixel at a far corner of the points' box falls
                        // just on them. A wider solid pen has a margin that takes it in.
                        EXPECT_TRUE(c.espessura == 1 && (x == r.Right || y == r.Bottom))
                            << c.tipo << " painted outside at " << x << "," << y;
                    }
                    continue;
                }
                const TColor q = b->Pixel(x - r.Left, y - r.Top);
                pintados += p != Fundo;
                // An ASSERT, so that a wrong picture stops at its first differing pixel instead of
                // reporting thousands.
                ASSERT_EQ(q == chave ? Fundo : q, p) << c.tipo << " at " << x << "," << y;
            }
        }
        // Two blank pictures would match everywhere; this makes sure that something was drawn
        // inside the rectangle.
        EXPECT_GT(pintados, 0) << c.tipo;
    }
}

// --- records ---

TMontadorBytes Dados(int xi, int yi, int xf, int yf, int tipo, int espessura, TColor cor, int estilo, int esp)
{
    // Nine 32-bit numbers in the order of the parameters, 36 bytes in all: the points take offsets
    // 0 to 15, the kind is at 16, the width at 20, the colour at 24, the style at 28 and the
    // spacing at 32.
    return TMontadorBytes(LivroTeste::Seta(xi, yi, xf, yf, tipo, espessura, int32_t(cor), estilo, esp));
}

TEST(RegistroSeta, GravaVersao22)
{
    auto s = NovaSeta(tsPensamento, {120, 40}, {20, 90}, 16);
    s->SetNome("Seta 1");
    s->SetEspessura(2);
    s->SetTipoBorda(psDashDot);
    // Derives the box that the base block stores. From (120, 40) and (20, 90) come left 20, top
    // 40, width 100 and height 50, while the arrow's own data keeps the points in their order, so
    // the direction survives.
    Desenha(*s);
    TMontadorBytes esperado(284);
    esperado.Int32(0, Preenchimento).Int32(4, 20).Int32(8, 40).Int32(12, 100).Int32(16, 50).Int32(20, 0);
    esperado.Int32(24, 0).Str(28, 255, "Seta 1");
    esperado.Anexa(Dados(120, 40, 20, 90, 3, 2, Borda, 3, 16));
    EXPECT_EQ(SalvaComponente(*s), esperado.Dados());
    // Saving also clears the modified mark set by the setters above.
    EXPECT_FALSE(s->GetModificado());
}

TEST(RegistroSeta, LeVersoes)
{
    struct Versao {
        VersaoRegistro versao;
        // Where the arrow's own data begins: the base block is 4 bytes shorter in v20, and the
        // data after it is the same in all three versions.
        int tamanhoBase;
    };
    for (const Versao& v :
        {Versao {VersaoRegistro::v22, 284}, Versao {VersaoRegistro::v21, 284}, Versao {VersaoRegistro::v20, 280}}) {
        TMontadorBytes bytes(v.tamanhoBase);
        // This box agrees with the points below: 100 - 5 = 95 wide and 50 - 6 = 44 high.
        bytes.Int32(0, clLime).Int32(4, 5).Int32(8, 6).Int32(12, 95).Int32(16, 44);
        bytes.Anexa(Dados(100, 50, 5, 6, 2, 3, clMaroon, 1, 25));
        TSeta s;
        // The reader returns how many bytes it took, which must be the whole record; otherwise
        // whatever follows would be read from the wrong place.
        EXPECT_EQ(CarregaComponente(s, bytes, v.versao), bytes.Tamanho());
        EXPECT_EQ(s.GetCor(), clLime);
        EXPECT_EQ(s.GetXInicio(), 100);
        EXPECT_EQ(s.GetYInicio(), 50);
        EXPECT_EQ(s.GetXFim(), 5);
        EXPECT_EQ(s.GetYFim(), 6);
        EXPECT_EQ(s.GetTipo(), tsTradicional);
        EXPECT_EQ(s.GetEspessura(), 3);
        EXPECT_EQ(s.GetCorBorda(), clMaroon);
        EXPECT_EQ(s.GetTipoBorda(), psDash);
        EXPECT_EQ(s.GetEspacamento(), 25);
        EXPECT_FALSE(s.GetModificado());
        // A loaded arrow has no changes to save, but it has not been drawn yet.
        EXPECT_TRUE(s.GetPrecisaRedesenhar());
        // Whichever version was read, the arrow is written with the 284-byte base, so its own data
        // is found at that offset.
        EXPECT_EQ(SalvaComponente(s).mid(284), Dados(100, 50, 5, 6, 2, 3, clMaroon, 1, 25).Dados());
    }
}

TEST(RegistroSeta, ValoresForaDaListaNaoSaoAplicados)
{
    TMontadorBytes bytes(284);
    // Kind 9, style 8 and spacing -4 are outside what the setters accept. The load still succeeds
    // and the defaults stay, unlike the values in RegistroSetaRuim, which make it fail.
    bytes.Anexa(Dados(0, 0, 10, 10, 9, 1, clBlack, 8, -4));
    TSeta s;
    CarregaComponente(s, bytes, VersaoRegistro::v22);
    EXPECT_EQ(s.GetTipo(), tsLinhaSimples);
    EXPECT_EQ(s.GetTipoBorda(), psSolid);
    EXPECT_EQ(s.GetEspacamento(), 10);
}

struct LinhaSetaRuim {
    const char* caso;
    // Byte offset of the field within the arrow's own data, not counting the base block.
    int campo;
    int32_t valor;
};

class RegistroSetaRuim : public ::testing::TestWithParam<LinhaSetaRuim> { };

TEST_P(RegistroSetaRuim, FalhaDeCarga)
{
    TMontadorBytes bytes(284);
    TMontadorBytes dados = Dados(0, 0, 10, 10, 0, 1, clBlack, 0, 10);
    // One field of an otherwise valid record is replaced, so the exception can only come from that
    // value.
    dados.Int32(GetParam().campo, GetParam().valor);
    bytes.Anexa(dados);
    TSeta s;
    EXPECT_THROW(CarregaComponente(s, bytes, VersaoRegistro::v22), EVinhetariumFalhaAoCarregar);
}

INSTANTIATE_TEST_SUITE_P(Seta, RegistroSetaRuim,
    ::testing::Values(LinhaSetaRuim {"XInicio", 0, INT32_MIN}, LinhaSetaRuim {"YFim", 12, INT32_MAX},
        LinhaSetaRuim {"Espessura", 20, 1 << 28}, LinhaSetaRuim {"Espacamento", 32, INT32_MAX}),
    [](const auto& info) { return std::string(info.param.caso); });

// An arrow's box is the span of its points and the arrow is drawn straight on the canvas, never as a
// bitmap of its box: an arrow wider than any bitmap reads back as it was written.
TEST(RegistroSeta, CaixaMaiorQueUmBitmap)
{
    TSeta s;
    s.SetXFim(100000);
    s.SetYFim(-40000);
    // The box is saved as it stands, so it has to be derived from the new points first.
    s.AtualizaGeometria();
    const QByteArray bytes = SalvaComponente(s);
    TSeta lida;
    EXPECT_EQ(CarregaComponente(lida, bytes, VersaoRegistro::v22), bytes.size());
    EXPECT_EQ(lida.GetLargura(), 100000);
    // The end lies above the start, at y = -40000, and the height is still positive.
    EXPECT_EQ(lida.GetAltura(), 40000);
    EXPECT_EQ(SalvaComponente(lida), bytes);
    // Beyond the span of any two points the reader takes, the box is damage.
    TMontadorBytes ruim = BlocoBase22(clWhite, 0, 0, ExtensaoMaximaRegistro + 1, 0, 0, 0, QString());
    // The points here are within limits, so it is the base block's width, one past the limit, that
    // is refused.
    ruim.Anexa(Dados(0, 0, 10, 10, 0, 1, clBlack, 0, 10));
    EXPECT_THROW(CarregaComponente(lida, ruim, VersaoRegistro::v22), EVinhetariumFalhaAoCarregar);
}

TEST(RegistroSeta, Truncado)
{
    TMontadorBytes bytes(284);
    // Only 20 of the 36 bytes are present, so the data ends after the kind and the width cannot be
    // read.
    bytes.Anexa(TMontadorBytes(20));
    TSeta s;
    EXPECT_THROW(CarregaComponente(s, bytes, VersaoRegistro::v22), EVinhetariumFalhaAoCarregar);
}

} // namespace
