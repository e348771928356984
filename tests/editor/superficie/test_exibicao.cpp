/*
 * Checks the arithmetic behind what the surface shows: grid snapping, conversion between page and
 * screen, rulers, margin dragging and the load status. Most tests build the 400 x 600 scene,
 * change zoom, margins or unit, and compare the results with exact pixels. The view reads the page
 * and zoom when it is asked, so a test can change them midway without loading the page again.
 * Expected values follow from the scene's margins of 20, 10, 30 and 40.
 */
#include "FalsosSuperficie.h"
#include "editor/superficie/TArrastoMargem.h"
#include "editor/superficie/TGradeAjuste.h"
#include "editor/superficie/TRegua.h"
#include "editor/superficie/TStatusCarga.h"
#include "editor/superficie/TVistaPagina.h"
#include "model/comum/Unidades.h"
#include "model/componentes/TQuadrinho.h"
#include <gtest/gtest.h>

namespace {

// Valor is the grid step in page pixels, while Entrada and Esperado are screen pixels.
struct CasoAjuste {
    int Valor;
    bool Usa;
    long double Zoom;
    int Entrada;
    int Esperado;
};

TEST(GradeAjuste, AjustaAoMultiploMaisProximoComEmpateParaBaixo)
{
    // The step is scaled by the zoom before snapping: 10 at 2x is 20, so 30 lies halfway between
    // 20 and 40 and goes down, and 31 goes up to 40. Down means towards the smaller number, also
    // below zero: -5 gives -10.
    const CasoAjuste casos[] = {
        { 10, true, 1.0L, 25, 20 }, { 10, true, 1.0L, 26, 30 }, { 10, true, 1.0L, -5, -10 },
        { 10, true, 1.0L, 0, 0 }, { 10, true, 1.0L, 15, 10 }, { 10, true, 1.0L, 16, 20 },
        { 10, true, 1.0L, 14, 10 }, { 10, true, 2.0L, 30, 20 }, { 10, true, 2.0L, 31, 40 },
        { 10, false, 1.0L, 25, 25 },
        // A step below one screen pixel snaps nothing (and never divides by zero).
        { 0, true, 1.0L, 7, 7 }, { 1, true, 0.25L, 7, 7 }, { 2, true, 0.25L, -3, -3 },
        // One screen pixel: every coordinate is on the grid.
        { 3, true, 0.25L, 7, 7 },
    };
    for (const auto& c : casos) {
        const TGradeAjuste g(c.Valor, c.Usa);
        EXPECT_EQ(g.AjustaAGrade(c.Entrada, c.Zoom), c.Esperado)
            << "grade " << c.Valor << " zoom " << double(c.Zoom) << " valor " << c.Entrada;
    }
}

TEST(VistaPagina, ConverteUmaVezEntrePaginaETela)
{
    TCenarioSuperficie s(2.0L);
    TVistaPagina& v = s.Superficie.GetVista();
    auto* q = s.Adiciona<TQuadrinho>(s.Pagina, 50, 50, 100, 80);
    EXPECT_EQ(v.RetanguloNaTela(*s.Pagina), TRect(0, 0, 800, 1200));
    // Margins are added before the zoom: left (50 + 20) * 2 = 140, top (50 + 10) * 2 = 120, then
    // 200 wide and 160 high.
    EXPECT_EQ(v.RetanguloNaTela(*q), TRect(140, 120, 340, 280));
    // Half to even both ways.
    v.SetZoom(0.25L);
    // 10 * 0.25 = 2.5 goes to 2 and 14 * 0.25 = 3.5 goes to 4.
    EXPECT_EQ(v.ParaTela(10), 2);
    EXPECT_EQ(v.ParaTela(14), 4);
    EXPECT_EQ(v.ParaPagina(3), 12);
    // A zoom that is not positive is refused: everything divides by it.
    v.SetZoom(0);
    v.SetZoom(-1);
    EXPECT_EQ(v.GetZoom(), 0.25L);
    const TEventoSuperficie e = v.CriaEvento(QPoint(27, 31), TGradeAjuste(10, true));
    EXPECT_EQ(e.PosicaoVista, QPoint(27, 31));
    // 27 is halfway between 26 and 28 and takes the lower; 31 between 30 and 32 does the same.
    EXPECT_EQ(e.PosicaoAjustada, QPoint(26, 30)); // a step of 2.5 screen px rounds to 2
    v.SetZoom(1.0L);
    const TEventoSuperficie f = v.CriaEvento(QPoint(27, 31), TGradeAjuste(10, true));
    EXPECT_EQ(f.PosicaoAjustada, QPoint(30, 30));
    // The page position is not snapped, even with the grid on.
    EXPECT_EQ(f.PosicaoPagina, QPoint(27, 31));
}

TEST(VistaPagina, PosicaoDoStatusFicaDentroDaAreaUtil)
{
    TCenarioSuperficie s;
    const TVistaPagina& v = s.Superficie.GetVista();
    // Counted from the margins' corner: 120 - 20 and 110 - 10.
    EXPECT_EQ(v.PosicaoStatus(QPoint(120, 110)), QPoint(100, 100));
    EXPECT_EQ(v.PosicaoStatus(QPoint(5, 5)), QPoint(0, 0));
    // Held to the usable size, 400 - 20 - 30 = 350 by 600 - 10 - 40 = 550.
    EXPECT_EQ(v.PosicaoStatus(QPoint(1000, 1000)), QPoint(350, 550));
}

TEST(VistaPagina, GradeSoComPassoDeUmPixelNaTelaOuMais)
{
    TCenarioSuperficie s;
    TVistaPagina& v = s.Superficie.GetVista();
    auto g = v.GradeNaTela(TGradeAjuste(10, true));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Espacamento, 10);
    // The grid covers only the area inside the margins: right 400 - 30, bottom 600 - 40.
    EXPECT_EQ(g->Area, TRect(20, 10, 370, 560));
    EXPECT_FALSE(v.GradeNaTela(TGradeAjuste(10, false)));
    EXPECT_FALSE(v.GradeNaTela(TGradeAjuste(0, true)));
    v.SetZoom(0.25L);
    EXPECT_FALSE(v.GradeNaTela(TGradeAjuste(2, true))); // 0.5 rounds to 0
    ASSERT_TRUE(v.GradeNaTela(TGradeAjuste(3, true)));
    // 3 * 0.25 = 0.75 rounds to one pixel, the smallest step that is drawn.
    EXPECT_EQ(v.GradeNaTela(TGradeAjuste(3, true))->Espacamento, 1);
}

TEST(VistaPagina, MolduraDasMargensSoComAlgumaMargem)
{
    TCenarioSuperficie s(2.0L);
    const TVistaPagina& v = s.Superficie.GetVista();
    // A closed line: the first corner comes again at the end. At 2x the right side is (400 - 30) *
    // 2 = 740 and the bottom (600 - 40) * 2 = 1120.
    const QVector<TPoint> esperado { { 40, 20 }, { 40, 1120 }, { 740, 1120 }, { 740, 20 }, { 40, 20 } };
    EXPECT_EQ(v.MolduraMargens(), esperado);
    s.Pagina->SetMargemEsquerda(0);
    s.Pagina->SetMargemDireita(0);
    s.Pagina->SetMargemSuperior(0);
    s.Pagina->SetMargemInferior(0);
    EXPECT_TRUE(v.MolduraMargens().isEmpty());
}

TEST(Regua, PixelsAos100PorCento)
{
    TCenarioSuperficie s;
    // Without side margins the ruler's zero falls on screen pixel 0, so positions equal page
    // pixels.
    s.Pagina->SetMargemEsquerda(0);
    s.Pagina->SetMargemDireita(0);
    const TDesenhoRegua r = TRegua::Desenha(s.Superficie.GetVista(), true, 0, 500);
    EXPECT_EQ(r.Corpo, TRect(0, 2, 400, 25));
    // One mark every 5 pixels from 0 to 400, both ends included: 400 / 5 + 1.
    ASSERT_EQ(r.Marcas.size(), 81);
    for (int i = 0; i < r.Marcas.size(); ++i) {
        EXPECT_EQ(r.Marcas[i].Posicao, 5 * i);
        // Every fifth mark is long, except the one at zero, which has no label either; hence 400 /
        // 25 = 16 labels.
        EXPECT_EQ(r.Marcas[i].Comprimento, i > 0 && (5 * i) % 25 == 0 ? 10 : 5);
    }
    ASSERT_EQ(r.Rotulos.size(), 16);
    EXPECT_EQ(r.Rotulos.front().Texto, "25");
    EXPECT_EQ(r.Rotulos.front().Posicao, TPoint(20, 12));
    EXPECT_EQ(r.Rotulos.back().Texto, "400");
}

TEST(Regua, SoAParteVisivelEComRolagem)
{
    TCenarioSuperficie s(2.0L);
    s.Pagina->SetMargemSuperior(0);
    s.Pagina->SetMargemInferior(0);
    // Left ruler, 600 page px (over 200: minor 5, labels 25), scrolled by 100 showing 200 screen px.
    const TDesenhoRegua r = TRegua::Desenha(s.Superficie.GetVista(), false, 100, 200);
    // The body is not cut to the visible part: it runs from 0 - 100 to 600 * 2 - 100.
    EXPECT_EQ(r.Corpo, TRect(2, -100, 25, 1100));
    ASSERT_FALSE(r.Marcas.isEmpty());
    EXPECT_EQ(r.Marcas.front().Posicao, 0);  // page px 50
    EXPECT_EQ(r.Marcas.back().Posicao, 200); // page px 150
    ASSERT_EQ(r.Rotulos.size(), 5);          // 50, 75, 100, 125, 150
    // Page pixel 50 is at 50 * 2 - 100 = 0, and the label starts 5 pixels before its mark.
    EXPECT_EQ(r.Rotulos[0].Posicao, TPoint(12, -5));
    EXPECT_EQ(r.Rotulos[2].Posicao, TPoint(7, 95)); // from page px 100 the text moves left
}

TEST(Regua, IntervaloCurtoComZoomBaixoSoTemOCorpo)
{
    TCenarioSuperficie s(2.0L);
    s.Pagina->SetLargura(70); // usable 20
    const TDesenhoRegua r = TRegua::Desenha(s.Superficie.GetVista(), true, 0, 1000);
    // The body is still drawn when there is no room for marks or labels.
    EXPECT_FALSE(r.Corpo.IsEmpty());
    EXPECT_TRUE(r.Marcas.isEmpty());
    EXPECT_TRUE(r.Rotulos.isEmpty());
}

TEST(Regua, MargensAbsurdasNaoPercorremTodoOIntervalo)
{
    TCenarioSuperficie s;
    // The usable width becomes 2,000,000,400 pixels, which still fits in an int. Walking all of it
    // in steps of 5 would give 400 million marks.
    s.Pagina->SetMargemEsquerda(-1000000000);
    s.Pagina->SetMargemDireita(-1000000000);
    const TDesenhoRegua r = TRegua::Desenha(s.Superficie.GetVista(), true, 0, 400);
    EXPECT_FALSE(r.Marcas.isEmpty());
    // At most one mark for each screen pixel from 0 to 400.
    EXPECT_LE(r.Marcas.size(), 401);
}

TEST(Regua, CentimetrosRotulaCadaCincoUmaVez)
{
    TCenarioSuperficie s;
    TPagina& p = *s.Pagina;
    p.SetDPI(96);
    p.SetUnidade(Centimetros);
    // 794 pixels at 96 DPI are about 21 cm, so 20 is the last multiple of five that fits.
    p.SetLargura(794);
    p.SetMargemEsquerda(0);
    p.SetMargemDireita(0);
    const TDesenhoRegua r = TRegua::Desenha(s.Superficie.GetVista(), true, 0, 2000);
    QStringList textos;
    for (const auto& t : r.Rotulos)
        textos << t.Texto;
    // The whole list is compared, so a label drawn twice fails as well as a missing one.
    EXPECT_EQ(textos, QStringList({ "5", "10", "15", "20" }));
}

TEST(ArrastoMargem, ZonasDeCadaMargem)
{
    TCenarioSuperficie s;
    TArrastoMargem& a = s.Superficie.GetArrastoMargem();
    // The margin lines lie at 20 and 370 across, and at 10 and 560 down. A zone reaches 2 pixels
    // from its line: 22 still takes the left margin, 23 does not.
    struct Caso {
        bool Horizontal;
        int Coordenada;
        TArrastoMargem::TModo Esperado;
    } casos[] = {
        { true, 20, TArrastoMargem::Esquerda }, { true, 22, TArrastoMargem::Esquerda },
        { true, 23, TArrastoMargem::Nenhum }, { true, 368, TArrastoMargem::Direita },
        { true, 200, TArrastoMargem::Nenhum }, { false, 8, TArrastoMargem::Superior },
        { false, 561, TArrastoMargem::Inferior }, { false, 20, TArrastoMargem::Nenhum },
    };
    for (const auto& c : casos)
        EXPECT_EQ(a.ZonaEm(c.Horizontal, c.Coordenada, 0), c.Esperado) << c.Coordenada;
    EXPECT_EQ(a.CursorSobre(true, 20, 0), TCursorSuperficie::DivideHorizontal);
    EXPECT_EQ(a.CursorSobre(false, 10, 0), TCursorSuperficie::DivideVertical);
    EXPECT_EQ(a.CursorSobre(false, 300, 0), TCursorSuperficie::Padrao);
}

TEST(ArrastoMargem, ArrastaESoltaDefineAMargem)
{
    TCenarioSuperficie s;
    TArrastoMargem& a = s.Superficie.GetArrastoMargem();
    // Past the page's right edge: 0.
    a.Pressiona(true, 370, 0);
    a.Move(true, 420, 0);
    ASSERT_TRUE(a.GetLinha());
    // The guide line is 2 pixels wide and as high as the page.
    EXPECT_EQ(*a.GetLinha(), TRect(420, 0, 422, 600));
    EXPECT_TRUE(a.Solta(420, 0));
    EXPECT_EQ(s.Pagina->GetMargemDireita(), 0);
    EXPECT_EQ(a.GetModo(), TArrastoMargem::Nenhum);
    EXPECT_FALSE(a.GetLinha());
    // Left of the page: 0.
    a.Pressiona(true, 20, 0);
    EXPECT_TRUE(a.Solta(-5, 0));
    EXPECT_EQ(s.Pagina->GetMargemEsquerda(), 0);
    // Released without moving, at 2x and scrolled: the release point counts.
    s.Superficie.GetVista().SetZoom(2.0L);
    // The top margin's line on the scrolled screen: 10 * 2 - 100 = -80, which is where this press
    // falls.
    a.Pressiona(false, 20 - 100, 100);
    EXPECT_TRUE(a.Solta(-40, 100));
    // The release point is turned back into page pixels: (-40 + 100) / 2 = 30.
    EXPECT_EQ(s.Pagina->GetMargemSuperior(), 30);
    a.Pressiona(false, 1120 - 100, 100);
    a.Move(true, 0, 0); // the top ruler does not move a bottom-margin drag
    EXPECT_FALSE(a.GetLinha());
    EXPECT_TRUE(a.Solta(1000, 100));
    // (1000 + 100) / 2 = 550, and the bottom margin is what remains of the height: 600 - 550.
    EXPECT_EQ(s.Pagina->GetMargemInferior(), 50);
    // A press away from every zone drags nothing.
    a.Pressiona(true, 200, 0);
    // False tells the caller that no margin was set.
    EXPECT_FALSE(a.Solta(250, 0));
    EXPECT_EQ(s.Pagina->GetMargemEsquerda(), 0);
}

} // namespace

namespace {

TEST(StatusCarga, IndicadorELinhasDasOcorrencias)
{
    TAvisosFalsos avisos;
    // Starts with the waiting text, so an empty message afterwards shows that it was cleared.
    avisos.Mensagem = TStatusCarga::TextoCarregando();
    TStatusCarga::Mostra(avisos, {});
    EXPECT_TRUE(avisos.Mensagem.isEmpty());
    // The first three characters choose the sentence, 001 for a file and 002 for a font; an entry
    // with neither is shown as it is.
    const QStringList ocorrencias { "001C:\\Fotos\\capa.jpg", "002Comic Sans MS", "abc" };
    TStatusCarga::Mostra(avisos, ocorrencias);
    EXPECT_EQ(avisos.Mensagem, "[erros] Houve erros ao carregar a página");
    EXPECT_EQ(TStatusCarga::LinhasErros(ocorrencias),
        QStringList({ "O arquivo C:\\Fotos\\capa.jpg não foi encontrado ou não pôde ser carregado.",
            "A fonte Comic Sans MS não está instalada.", "abc" }));
}

} // namespace
