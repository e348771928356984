/*
 * Checks the ready-made page layouts, from the percentages they store to the pixels they produce
 * on a page. A layout holds its panels as rectangles in percent; AplicaNaPagina turns these into
 * pixel positions, reuses the panels the page already has, creates the missing ones and returns
 * the surplus it took out. Tests that need standard layouts build a local TListaLeiautes and may
 * change the fields of a layout taken from it before applying it. The list is indexed from 0 while
 * the case tables count from 1, hence the subtraction at the lookups. The last tests cover
 * thumbnails and rebuilding the list.
 */
#include "editor/leiautes/TLeiautePagina.h"
#include "editor/leiautes/TListaLeiautes.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TQuadrinho.h"
#include "model/componentes/TTexto.h"
#include "platform/Bitmap.h"
#include <gtest/gtest.h>

namespace {

// Slack for comparing percentages: a third such as 98 / 3 has no exact binary value, so a right
// edge that should be 100 can land a hair beyond it.
constexpr long double Tolerancia = 1e-9L;

// Quadros must agree with PorLinha: it is the product of the two numbers for a grid and the sum of
// them for a row layout. Layout 11 is {2, 3}, so 2 x 3 = 6 panels; layout 26 is {2, 3, 3}, so 2 +
// 3 + 3 = 8.
struct CasoForma {
    int Numero; // 1-based, as the list names them
    uint8_t Tipo;
    int Quadros;
    std::vector<int> PorLinha; // for row layouts; for grids {colunas, linhas}
};

// One entry per standard layout, in list order. A new standard layout needs a row here as well, or
// its shape goes unchecked while the count assertion can still pass.
const std::vector<CasoForma>& Formas()
{
    static const std::vector<CasoForma> formas = {{1, tlGrade, 1, {1, 1}}, {2, tlGrade, 2, {1, 2}},
        {3, tlGrade, 3, {1, 3}}, {4, tlGrade, 4, {1, 4}}, {5, tlGrade, 5, {1, 5}}, {6, tlGrade, 2, {2, 1}},
        {7, tlGrade, 3, {3, 1}}, {8, tlGrade, 4, {4, 1}}, {9, tlGrade, 5, {5, 1}}, {10, tlGrade, 4, {2, 2}},
        {11, tlGrade, 6, {2, 3}}, {12, tlGrade, 8, {2, 4}}, {13, tlGrade, 10, {2, 5}}, {14, tlGrade, 6, {3, 2}},
        {15, tlGrade, 9, {3, 3}}, {16, tlGrade, 12, {3, 4}}, {17, tlGrade, 15, {3, 5}},
        {18, tlPorLinhas, 3, {1, 2}}, {19, tlPorLinhas, 3, {2, 1}}, {20, tlPorLinhas, 5, {1, 2, 2}},
        {21, tlPorLinhas, 5, {2, 1, 2}}, {22, tlPorLinhas, 5, {2, 2, 1}}, {23, tlPorLinhas, 4, {2, 1, 1}},
        {24, tlPorLinhas, 4, {1, 2, 1}}, {25, tlPorLinhas, 4, {1, 1, 2}}, {26, tlPorLinhas, 8, {2, 3, 3}},
        {27, tlPorLinhas, 8, {3, 2, 3}}, {28, tlPorLinhas, 8, {3, 3, 2}}, {29, tlPorLinhas, 7, {3, 2, 2}},
        {30, tlPorLinhas, 7, {2, 3, 2}}, {31, tlPorLinhas, 7, {2, 2, 3}}, {32, tlPorLinhas, 5, {3, 2}},
        {33, tlPorLinhas, 5, {2, 3}}};
    return formas;
}

class FormasPadrao : public ::testing::TestWithParam<CasoForma> { };

TEST_P(FormasPadrao, FormaNomeEQuadrosDentroDaPagina)
{
    const CasoForma& c = GetParam();
    TListaLeiautes lista;
    ASSERT_EQ(lista.Quantidade(), TListaLeiautes::QuantidadePadrao);
    const TLeiautePagina* l = lista.Leiaute(c.Numero - 1);
    // Stops the test here, because the lines below dereference the pointer and Leiaute gives null
    // for an index outside the list.
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Nome, QStringLiteral("Leiaute Padrão %1").arg(c.Numero));
    EXPECT_TRUE(l->Padrao);
    EXPECT_EQ(l->Tipo, c.Tipo);
    EXPECT_EQ(l->Margem, 10);
    ASSERT_EQ(int(l->Quadros.size()), c.Quadros);
    if (c.Tipo == tlGrade) {
        EXPECT_EQ(l->Colunas, c.PorLinha[0]);
        EXPECT_EQ(l->Linhas, c.PorLinha[1]);
    } else {
        EXPECT_EQ(l->QuadrosPorLinha, c.PorLinha);
    }
    // Positions and sizes are percentages, so each panel has to lie inside a box from 0 to 100 on
    // both axes, whatever the size of the page.
    for (const TQuadroLeiaute& q : l->Quadros) {
        EXPECT_GE(q.X, -Tolerancia);
        EXPECT_GE(q.Y, -Tolerancia);
        EXPECT_GT(q.Largura, 0);
        EXPECT_GT(q.Altura, 0);
        EXPECT_LE(q.X + q.Largura, 100 + Tolerancia);
        EXPECT_LE(q.Y + q.Altura, 100 + Tolerancia);
        EXPECT_EQ(q.EspessuraBorda, 1);
    }
    // No two panels overlap: the 1 % spaces keep them apart.
    for (size_t i = 0; i < l->Quadros.size(); ++i)
        for (size_t j = i + 1; j < l->Quadros.size(); ++j) {
            const TQuadroLeiaute& a = l->Quadros[i];
            const TQuadroLeiaute& b = l->Quadros[j];
            // Two rectangles are apart as soon as one ends before the other begins on either axis.
            // In layout 11, panels 0 and 1 pass on the first test, since 0 + 49.5 <= 50.5. The
            // tolerance lets edges that just touch count as apart.
            const bool separados = a.X + a.Largura <= b.X + Tolerancia || b.X + b.Largura <= a.X + Tolerancia
                || a.Y + a.Altura <= b.Y + Tolerancia || b.Y + b.Altura <= a.Y + Tolerancia;
            EXPECT_TRUE(separados) << "quadros " << i << " e " << j;
        }
}

INSTANTIATE_TEST_SUITE_P(Leiautes, FormasPadrao, ::testing::ValuesIn(Formas()));

// Numero counts from 1 but Indice counts from 0, in the order the layout lists its panels. The
// four measures are percentages.
struct CasoRetangulo {
    int Numero;
    int Indice;
    long double X, Y, Largura, Altura;
};

class RetangulosExatos : public ::testing::TestWithParam<CasoRetangulo> { };

TEST_P(RetangulosExatos, ComoAsFormulas)
{
    const CasoRetangulo& c = GetParam();
    TListaLeiautes lista;
    // at() throws on a wrong index, so a layout with too few panels fails the test instead of
    // reading past the end of the vector.
    const TQuadroLeiaute& q = lista.Leiaute(c.Numero - 1)->Quadros.at(size_t(c.Indice));
    EXPECT_NEAR(double(q.X), double(c.X), 1e-9);
    EXPECT_NEAR(double(q.Y), double(c.Y), 1e-9);
    EXPECT_NEAR(double(q.Largura), double(c.Largura), 1e-9);
    EXPECT_NEAR(double(q.Altura), double(c.Altura), 1e-9);
}

// A row of n panels has n - 1 gaps of 1 %, so the width is (100 - (n - 1)) / n. Layout 9 has five
// columns: w = 96 / 5 = 19.2, and its last panel starts at 4 x 19.2 + 4 = 80.8 and ends at 100.
INSTANTIATE_TEST_SUITE_P(Leiautes, RetangulosExatos,
    ::testing::Values(CasoRetangulo {1, 0, 0, 0, 100, 100},
        // 2 columns by 3 rows with 1 % spaces: w = 49.5, h = 98 / 3, listed row by row.
        CasoRetangulo {11, 0, 0, 0, 49.5L, 98.0L / 3}, CasoRetangulo {11, 1, 50.5L, 0, 49.5L, 98.0L / 3},
        CasoRetangulo {11, 5, 50.5L, 2 * 98.0L / 3 + 2, 49.5L, 98.0L / 3},
        // Rows 2, 1, 2: the last of each row flush with the right edge.
        CasoRetangulo {21, 1, 50.5L, 0, 49.5L, 98.0L / 3}, CasoRetangulo {21, 2, 0, 98.0L / 3 + 1, 100, 98.0L / 3},
        CasoRetangulo {21, 4, 50.5L, 2 * 98.0L / 3 + 2, 49.5L, 98.0L / 3},
        // Rows 3, 2: w = 98 / 3 in the first row.
        CasoRetangulo {32, 1, 98.0L / 3 + 1, 0, 98.0L / 3, 49.5L}, CasoRetangulo {32, 2, 100 - 98.0L / 3, 0, 98.0L / 3, 49.5L},
        CasoRetangulo {9, 4, 4 * 19.2L + 4, 0, 19.2L, 100}));

// --- applying to a page ---

std::vector<TQuadrinho*> Quadrinhos(const TPagina& p)
{
    // Walks the direct children in order and skips those that are not panels, so the indices of
    // the result can differ from child indices. The pointers do not own the panels.
    std::vector<TQuadrinho*> r;
    for (int i = 0; i < p.QuantidadeFilhos(); ++i)
        if (auto* q = dynamic_cast<TQuadrinho*>(p.GetFilho(i)))
            r.push_back(q);
    return r;
}

// Right and Bottom are position plus size, one past the last pixel: a panel at 206 with a width of
// 194 gives 400.
TRect Limites(const TComponentePagina& c)
{
    return {c.GetEsquerda(), c.GetTopo(), c.GetEsquerda() + c.GetLargura(), c.GetTopo() + c.GetAltura()};
}

TEST(AplicaLeiaute, Leiaute11ComMargem12NumaPaginaVazia)
{
    TListaLeiautes lista;
    TPagina pagina; // 400 x 400, no margins
    // The gap comes from this argument and not from the layout's Margem, which is 10 here and
    // would give 2 % instead of 3 %.
    auto removidos = lista.Leiaute(10)->AplicaNaPagina(pagina, 12);
    EXPECT_TRUE(removidos.empty());
    const auto q = Quadrinhos(pagina);
    ASSERT_EQ(q.size(), 6u);
    // Round(12 x 100 / 400) = 3 %: w = 48.5 % (194 px), h = 94 / 3 % (125 px).
    const TRect esperados[] = {{0, 0, 194, 125}, {206, 0, 400, 125}, {0, 137, 194, 262}, {206, 137, 400, 262},
        {0, 275, 194, 400}, {206, 275, 400, 400}};
    // Position and size are rounded separately. The row tops of 137.33 and 274.67 px become 137
    // and 275, and the height of 125.33 becomes 125, so the middle row ends at 262 and the two
    // vertical gaps measure 12 and 13 px.
    for (size_t i = 0; i < 6; ++i) {
        const TRect r = Limites(*q[i]);
        EXPECT_EQ(r.Left, esperados[i].Left) << i;
        EXPECT_EQ(r.Top, esperados[i].Top) << i;
        EXPECT_EQ(r.Right, esperados[i].Right) << i;
        EXPECT_EQ(r.Bottom, esperados[i].Bottom) << i;
        EXPECT_EQ(q[i]->GetEspessuraBorda(), 1);
    }
    EXPECT_EQ(q[0]->GetNome(), QStringLiteral("Quadrinho 1"));
}

TEST(AplicaLeiaute, QuadrosNaAreaUtilDaPagina)
{
    TListaLeiautes lista;
    TPagina pagina;
    pagina.SetMargemEsquerda(20);
    pagina.SetMargemDireita(30);
    pagina.SetMargemSuperior(10);
    pagina.SetMargemInferior(40);
    TLeiautePagina* l = lista.Leiaute(0);
    // Differs from the standard border of 1, so the check at the end shows that the value is taken
    // from the layout when it is applied.
    l->EspessuraBorda = 4;
    l->AplicaNaPagina(pagina, 10);
    const auto q = Quadrinhos(pagina);
    ASSERT_EQ(q.size(), 1u);
    // Placed relative to the client area, sized to the usable area.
    EXPECT_EQ(Limites(*q[0]).Left, 0);
    // The 400 px page less side margins of 20 and 30 leaves 350; less 10 and 40 at top and bottom
    // it also leaves 350. The single panel has no neighbour, so the gap of 10 takes nothing off.
    EXPECT_EQ(q[0]->GetLargura(), 350);
    EXPECT_EQ(q[0]->GetAltura(), 350);
    EXPECT_EQ(q[0]->GetEspessuraBorda(), 4);
}

// QuadrosDepois is the panel count of the layout, and Removidos is the surplus before it, or 0
// when there is none: 9 panels under layout 11 leave 6 and remove 3.
struct CasoContagem {
    int QuadrosAntes;
    int Leiaute; // 1-based
    int QuadrosDepois;
    size_t Removidos;
};

class ContagemQuadros : public ::testing::TestWithParam<CasoContagem> { };

TEST_P(ContagemQuadros, MenosIguaisOuMaisQuadros)
{
    const CasoContagem& c = GetParam();
    TListaLeiautes lista;
    TPagina pagina;
    std::vector<TQuadrinho*> antes;
    for (int i = 0; i < c.QuadrosAntes; ++i)
        antes.push_back(pagina.AdicionaQuadrinho());
    TTexto* solto = pagina.AdicionaTexto(); // not a panel: stays whatever the layout
    solto->SetEsquerda(5);
    // Something attached to the last panel goes with it when that panel is removed.
    TTexto* preso = nullptr;
    if (!antes.empty())
        preso = static_cast<TTexto*>(antes.back()->AdicionaFilho(std::make_unique<TTexto>()));
    // The result is kept in a variable because the checks below look inside the removed panels.
    auto removidos = lista.Leiaute(c.Leiaute - 1)->AplicaNaPagina(pagina, 10);
    const auto depois = Quadrinhos(pagina);
    EXPECT_EQ(int(depois.size()), c.QuadrosDepois);
    ASSERT_EQ(removidos.size(), c.Removidos);
    // The first panels are kept (same objects), in child order.
    for (size_t i = 0; i < std::min(antes.size(), depois.size()); ++i)
        EXPECT_EQ(depois[i], antes[i]);
    // The text was added after the old panels, so its index starts at QuadrosAntes and drops by
    // one for each panel removed before it: 9 - 3 = 6. Going from 2 panels to 6, it stays at 2.
    EXPECT_EQ(pagina.IndiceFilho(solto), c.QuadrosAntes - int(c.Removidos)); // new panels go after it
    EXPECT_EQ(solto->GetEsquerda(), 5);
    // Null when the page started without panels. Contem has to look below direct children, since
    // this text hangs from a panel and not from the page.
    if (preso) {
        const bool foiJunto = c.Removidos > 0;
        EXPECT_EQ(pagina.Contem(preso), !foiJunto);
        // The text hangs from the last of the old panels, so finding it in the first removed item
        // also fixes the order: the last panel leads the returned list.
        if (foiJunto)
            EXPECT_TRUE(removidos.front()->Contem(preso));
    }
}

INSTANTIATE_TEST_SUITE_P(AplicaLeiaute, ContagemQuadros,
    ::testing::Values(CasoContagem {0, 11, 6, 0}, CasoContagem {2, 11, 6, 0}, CasoContagem {6, 11, 6, 0},
        CasoContagem {4, 1, 1, 3}, CasoContagem {9, 11, 6, 3}, CasoContagem {3, 21, 5, 0}));

TEST(AplicaLeiaute, Leiaute1MantemOPrimeiroNaAreaToda)
{
    TListaLeiautes lista;
    TPagina pagina;
    TQuadrinho* primeiro = pagina.AdicionaQuadrinho();
    // Moves and narrows the panel first, so that the checks prove a kept panel is given the
    // layout's position and size and not just left alone.
    primeiro->SetEsquerda(50);
    primeiro->SetLargura(30);
    for (int i = 0; i < 3; ++i)
        pagina.AdicionaQuadrinho();
    auto removidos = lista.Leiaute(0)->AplicaNaPagina(pagina, 10);
    EXPECT_EQ(removidos.size(), 3u);
    ASSERT_EQ(pagina.QuantidadeFilhos(), 1);
    EXPECT_EQ(pagina.GetFilho(0), primeiro);
    const TRect r = Limites(*primeiro);
    EXPECT_EQ(r.Left, 0);
    EXPECT_EQ(r.Top, 0);
    EXPECT_EQ(r.Right, 400);
    EXPECT_EQ(r.Bottom, 400);
}

class SemEmenda : public ::testing::TestWithParam<int> { };

TEST_P(SemEmenda, MargemZeroQuadrosSeTocam)
{
    TListaLeiautes lista;
    TPagina pagina;
    // These sides do not divide evenly, which is where seams appear. In five columns of 80.2 px,
    // rounding position and width separately would end the third at 160 + 80 = 240 and start the
    // fourth at 241, leaving a 1 px gap.
    pagina.SetLargura(401);
    pagina.SetAltura(397);
    TLeiautePagina* l = lista.Leiaute(GetParam() - 1);
    l->AplicaNaPagina(pagina, 0);
    const auto q = Quadrinhos(pagina);
    ASSERT_EQ(q.size(), l->Quadros.size());
    // Every panel's right edge reaches the next panel of its row or the usable width, likewise downwards.
    for (TQuadrinho* a : q) {
        const TRect ra = Limites(*a);
        bool direita = ra.Right >= pagina.LarguraUtil();
        bool baixo = ra.Bottom >= pagina.AlturaUtil();
        for (TQuadrinho* b : q) {
            const TRect rb = Limites(*b);
            // A neighbour to the right starts further right, shares some height with this panel
            // and begins no later than its right edge. The strict comparisons on height keep out
            // panels that meet it just at a corner; an overlap is accepted.
            if (b != a && rb.Left > ra.Left && rb.Top < ra.Bottom && rb.Bottom > ra.Top && rb.Left <= ra.Right)
                direita = true;
            if (b != a && rb.Top > ra.Top && rb.Left < ra.Right && rb.Right > ra.Left && rb.Top <= ra.Bottom)
                baixo = true;
        }
        EXPECT_TRUE(direita) << a->GetNome().toStdString();
        EXPECT_TRUE(baixo) << a->GetNome().toStdString();
        // Closing a seam must not be done by pushing a panel beyond the usable area.
        EXPECT_LE(ra.Right, pagina.LarguraUtil());
        EXPECT_LE(ra.Bottom, pagina.AlturaUtil());
    }
}

INSTANTIATE_TEST_SUITE_P(AplicaLeiaute, SemEmenda, ::testing::Values(7, 9, 11, 17, 21, 26, 32));

TEST(AplicaLeiaute, LinhaAUltimaRenteADireita)
{
    TListaLeiautes lista;
    TPagina pagina;
    lista.Leiaute(20)->AplicaNaPagina(pagina, 10); // rows 2, 1, 2
    const auto q = Quadrinhos(pagina);
    ASSERT_EQ(q.size(), 5u);
    EXPECT_EQ(Limites(*q[0]).Left, 0);
    EXPECT_EQ(Limites(*q[1]).Right, 400);
    EXPECT_EQ(Limites(*q[2]).Left, 0);
    EXPECT_EQ(Limites(*q[2]).Right, 400);
    EXPECT_EQ(Limites(*q[4]).Right, 400);
    // A margin of 10 on 400 px is a gap of 2 %, so the two panels of the first row must not touch.
    EXPECT_LT(Limites(*q[0]).Right, Limites(*q[1]).Left);
}

struct CasoEspaco {
    int Margem, Lado, Porcento;
};

class EspacoPorcento : public ::testing::TestWithParam<CasoEspaco> { };

TEST_P(EspacoPorcento, ContraAPaginaInteira)
{
    // The gap is taken in whole percent of the full page (then laid out in the usable area).
    EXPECT_EQ(TLeiautePagina::EspacoPorcento(GetParam().Margem, GetParam().Lado), GetParam().Porcento);
}

// The result is margin x 100 / side, rounded: 2 on 68 is 2.94 and gives 3, while 10 on 400 is
// exactly 2.5 and gives 2. There is no upper limit, a negative margin keeps its sign, and a side
// of 0 gives 0 instead of a division.
INSTANTIATE_TEST_SUITE_P(Leiautes, EspacoPorcento,
    ::testing::Values(CasoEspaco {12, 400, 3}, CasoEspaco {10, 400, 2}, CasoEspaco {2, 68, 3},
        CasoEspaco {10, 1, 1000}, CasoEspaco {10, 0, 0}, CasoEspaco {0, 400, 0}, CasoEspaco {-8, 400, -2}));

TEST(AplicaLeiaute, PaginaMinimaNaoQuebra)
{
    TListaLeiautes lista;
    TPagina pagina;
    pagina.SetLargura(1);
    pagina.SetAltura(1);
    // On a side of 1 px a margin of 10 is a gap of 1000 %, so two columns would work out at (100 -
    // 1000) / 2 = -450 % each. The layouts are applied in turn to the same page, and the sizes are
    // read after the last one.
    for (int i = 0; i < lista.Quantidade(); ++i)
        lista.Leiaute(i)->AplicaNaPagina(pagina, 10);
    for (TQuadrinho* q : Quadrinhos(pagina)) {
        EXPECT_GE(q->GetLargura(), 0);
        EXPECT_GE(q->GetAltura(), 0);
    }
}

TEST(AplicaLeiaute, CopiaAplicaAMesmaForma)
{
    TListaLeiautes lista;
    TLeiautePagina* original = lista.Leiaute(15);
    // Values other than the standard 10 and 1, so a copy that fell back to the defaults would be
    // noticed.
    original->Margem = 7;
    original->EspessuraBorda = 3;
    auto copia = original->Clona();
    EXPECT_EQ(copia->Nome, original->Nome);
    EXPECT_EQ(copia->Margem, 7);
    EXPECT_EQ(copia->EspessuraBorda, 3);
    TPagina a;
    TPagina b;
    original->AplicaNaPagina(a, 7);
    copia->AplicaNaPagina(b, 7);
    ASSERT_EQ(a.QuantidadeFilhos(), 12);
    ASSERT_EQ(b.QuantidadeFilhos(), 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(Limites(*a.GetFilho(i)).Left, Limites(*b.GetFilho(i)).Left);
        EXPECT_EQ(Limites(*a.GetFilho(i)).Bottom, Limites(*b.GetFilho(i)).Bottom);
    }
}

TEST(AplicaLeiaute, SemQuadrosNaoMexeNaPagina)
{
    TLeiautePagina vazio; // neither grid nor rows, no panels
    TPagina pagina;
    pagina.AdicionaQuadrinho();
    EXPECT_TRUE(vazio.AplicaNaPagina(pagina, 10).empty());
    EXPECT_EQ(pagina.QuantidadeFilhos(), 1);
    TLeiautePagina grade;
    // Zero columns must yield no panels. Applying such a layout leaves the existing panel in
    // place, although by the usual surplus rule a count of 0 would remove it.
    grade.CriaGrade(0, 3, 1, 1);
    EXPECT_TRUE(grade.Quadros.empty());
    EXPECT_TRUE(grade.AplicaNaPagina(pagina, 10).empty());
    EXPECT_EQ(pagina.QuantidadeFilhos(), 1);
}

TEST(Miniaturas, TodasDoTamanhoCertoEComQuadros)
{
    TListaLeiautes lista;
    for (int i = 0; i < lista.Quantidade(); ++i) {
        auto m = TLeiautePagina::GeraMiniatura(*lista.Leiaute(i));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->Width(), TLeiautePagina::LadoMiniatura);
        EXPECT_EQ(m->Height(), TLeiautePagina::LadoMiniatura);
        // Panels draw their black border: the thumbnail is not a blank page.
        const QImage img = m->Imagem();
        // Both loops stop at the first dark pixel. Anything below 64 on the 0 to 255 grey scale
        // counts, so the border need not be pure black.
        bool temEscuro = false;
        for (int y = 0; y < img.height() && !temEscuro; ++y)
            for (int x = 0; x < img.width() && !temEscuro; ++x)
                temEscuro = qGray(img.pixel(x, y)) < 64;
        EXPECT_TRUE(temEscuro) << i;
    }
}

TEST(ListaLeiautes, CriaDeNovoRecomecaOsNomes)
{
    TListaLeiautes lista;
    auto extra = std::make_unique<TLeiautePagina>();
    extra->Nome = QStringLiteral("Meu");
    lista.Adiciona(std::move(extra));
    EXPECT_EQ(lista.Quantidade(), 34);
    EXPECT_EQ(lista.IndicePorNome(QStringLiteral("Meu")), 33);
    // Rebuilding replaces the contents instead of appending: the added layout is gone and index
    // 33, valid a moment ago, is now one past the end.
    lista.Cria();
    EXPECT_EQ(lista.Quantidade(), 33);
    EXPECT_EQ(lista.IndicePorNome(QStringLiteral("Meu")), -1);
    EXPECT_EQ(lista.IndicePorNome(QStringLiteral("Leiaute Padrão 1")), 0);
    EXPECT_EQ(lista.Leiaute(33), nullptr);
    EXPECT_EQ(lista.Leiaute(-1), nullptr);
}

} // namespace
