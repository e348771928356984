/*
 * Drives the editor's page surface with simulated mouse and key events and checks what reaches the
 * page, the selection, the undo record and the listeners. Tests build their own scenario, with a
 * page, the surface and fakes for dialogs, toolbars and notices, so nothing carries over between
 * them. Events are in screen pixels, while component positions are page pixels from the parent's
 * corner. A gesture runs press, move, release: the press picks the mode, the move only shows a
 * drag rectangle, and the release writes through the edit road as one undo step. Handles belong to
 * the selected component, so tests that grab one select first.
 */
#include "FalsosSuperficie.h"
#include "support/ComponentesTeste.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TImagem.h"
#include "model/componentes/TQuadrinho.h"
#include "model/componentes/TTexto.h"
#include <functional>
#include <gtest/gtest.h>

namespace {

using Alcas = TInteracaoSuperficie::TAlcas;

// Page margins 20, 10: a component at (50, 50) lies at (70, 60) on the page.
struct TCenarioComComponentes : TCenarioSuperficie {
    // The panel and the balloon overlap in (140, 110)-(170, 160) of the page, which lets a test
    // tell which of the two is on top. The page holds the components, and these are plain pointers
    // into it.
    TQuadrinho* Quadrinho;
    TBalao* Filho;
    TBalao* Balao;
    explicit TCenarioComComponentes(long double zoom = 1.0L)
        : TCenarioSuperficie(zoom)
    {
        Quadrinho = Adiciona<TQuadrinho>(Pagina, 50, 50, 100, 100); // (70, 60)-(170, 160)
        // Child of the panel, not of the page, so the page itself counts two children and deleting
        // the panel takes this one along.
        Filho = Adiciona<TBalao>(Quadrinho, 10, 10, 20, 20);
        Balao = Adiciona<TBalao>(Pagina, 120, 100, 100, 100); // (140, 110)-(240, 210)
        // The tail starts off; the tests about its handles turn it on and set its ends themselves.
        Balao->SetUsaSeta(false);
    }
};

// The hit test must return the deepest component under the point and, among siblings that overlap,
// the one added last. With nothing hit, the page is the answer only when the caller asks for it,
// otherwise null.
TEST(ComponenteEm, OMaisFundoEMaisAlto)
{
    for (const long double zoom : { 1.0L, 2.0L }) {
        TCenarioComComponentes s(zoom);
        const QRect filho = s.Superficie.GetVista().RetanguloNaTela(*s.Filho).ParaQRect();
        // Turns page pixels into screen pixels: at zoom 2, (169, 100) becomes (338, 200), still
        // left of the panel's right edge at 340, while (170, 100) lands on 340 and misses it.
        const auto z = [&](int x, int y) { return QPoint(int(x * zoom), int(y * zoom)); };
        struct Caso {
            QPoint Ponto;
            bool IncluiPagina;
            // Plain pointer comparison is enough, since the cases are rebuilt for each scenario
            // and point into its own page.
            TComponentePagina* Esperado;
        } casos[] = {
            { z(75, 65), true, s.Quadrinho },
            { filho.center(), true, s.Filho },
            { z(150, 120), true, s.Balao },     // over the panel, added later: on top
            { z(169, 100), true, s.Quadrinho },
            { z(170, 100), true, s.Pagina }, // right edge excluded
            { z(10, 5), true, s.Pagina },
            { z(10, 5), false, nullptr },
            { z(239, 209), false, s.Balao },
        };
        for (const auto& c : casos)
            EXPECT_EQ(s.Superficie.ComponenteEm(c.Ponto, c.IncluiPagina), c.Esperado)
                << "zoom " << double(zoom) << " em " << c.Ponto.x() << "," << c.Ponto.y();
    }
}

// A handle is a 6 pixel square centred on its corner, and the tail handles stay empty for a
// component without a tail.
TEST(Alcas, CantosEDiamantesDaSeta)
{
    TCenarioComComponentes s;
    s.Superficie.SelecionaComponente(s.Quadrinho);
    auto a = s.Superficie.GetAlcas();
    ASSERT_TRUE(a);
    // Corner (50, 50) plus the margins is (70, 60); 3 pixels to each side give (67, 57)-(73, 63).
    EXPECT_EQ(a->SuperiorEsquerda, TRect(67, 57, 73, 63));
    EXPECT_EQ(a->SuperiorDireita, TRect(167, 57, 173, 63));
    EXPECT_EQ(a->InferiorEsquerda, TRect(67, 157, 73, 163));
    EXPECT_EQ(a->InferiorDireita, TRect(167, 157, 173, 163));
    EXPECT_TRUE(a->SetaInicio.IsEmpty());
    EXPECT_TRUE(a->SetaFim.IsEmpty());

    // Both tail ends are offsets from the balloon's centre, not from its corner. The start (0, 10)
    // lies at (190, 170) on the page and the end (40, 80) at (230, 240).
    s.Balao->SetUsaSeta(true);
    s.Balao->SetXInicioSeta(0);
    s.Balao->SetYInicioSeta(10);
    s.Balao->SetXFimSeta(40);
    s.Balao->SetYFimSeta(80);
    s.Superficie.SelecionaComponente(s.Balao);
    a = s.Superficie.GetAlcas();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->SetaInicio, TRect(187, 167, 193, 173)); // centre (190, 160)
    EXPECT_EQ(a->SetaFim, TRect(227, 237, 233, 243));

    // The page: only the bottom-right handle.
    s.Superficie.SelecionaComponente(s.Pagina);
    a = s.Superficie.GetAlcas();
    ASSERT_TRUE(a);
    // Handles that are not offered hold the AlcaFora value instead of an empty rectangle, unlike
    // the tail handles above.
    EXPECT_EQ(a->SuperiorEsquerda, TInteracaoSuperficie::AlcaFora);
    EXPECT_EQ(a->SuperiorDireita, TInteracaoSuperficie::AlcaFora);
    EXPECT_EQ(a->InferiorEsquerda, TInteracaoSuperficie::AlcaFora);
    EXPECT_EQ(a->InferiorDireita, TRect(397, 597, 403, 603));
}

// Selecting takes a snapshot of the component for a later undo and loads the toolbars from it, but
// must not count as an edit.
TEST(Selecao, RegistraPendenteECarregaAsBarras)
{
    TCenarioComComponentes s;
    s.Clica(150, 120);
    EXPECT_EQ(s.Superficie.GetSelecao(), s.Balao);
    EXPECT_EQ(s.Avisos.Selecao, TAlcaComponente(s.Balao));
    // A snapshot pending since the selection, nothing recorded yet.
    EXPECT_TRUE(s.Slot().PendenteDe(s.Balao));
    EXPECT_TRUE(s.Slot().GetVazia());
    // The font is loaded once and the colours once for the one selection made so far.
    EXPECT_EQ(s.Padroes.FontesCarregadas.size(), 1u);
    EXPECT_EQ(s.Padroes.CoresCarregadas, 1);
    // The same component again records nothing; a component of another page is refused.
    s.Clica(151, 121);
    TPagina outra;
    TQuadrinho* fora = s.Adiciona<TQuadrinho>(&outra, 0, 0, 10, 10);
    // The component belongs to another page, so the call must leave both the selection and the
    // pending snapshot as they were.
    s.Superficie.SelecionaComponente(fora);
    EXPECT_EQ(s.Superficie.GetSelecao(), s.Balao);
    EXPECT_TRUE(s.Slot().PendenteDe(s.Balao));
    EXPECT_TRUE(s.Slot().GetVazia());
}

// The selection has to be checked against the page when it is used, because a component can leave
// the page without the surface being told.
TEST(Selecao, ReconferidaQuandoAPaginaEMostradaDeNovo)
{
    TCenarioComComponentes s;
    s.Clica(150, 120);
    ASSERT_EQ(s.Superficie.GetSelecao(), s.Balao);
    // Taken off the page behind the surface's back (an undo, a layout): never reached again.
    std::unique_ptr<TComponentePagina> fora(s.Pagina->RemoveFilho(s.Balao));
    // The balloon is still alive in the local pointer here, so the null result comes from its
    // absence from the page and not from its destruction.
    EXPECT_EQ(s.Superficie.GetSelecao(), nullptr);
    EXPECT_FALSE(s.Superficie.GetAlcas());
    // Loading the page is what clears the stored handle and tells the listeners that nothing is
    // selected.
    s.Superficie.CarregaPagina(s.Pagina);
    EXPECT_TRUE(s.Superficie.GetAlcaSelecao().Vazia());
    EXPECT_TRUE(s.Avisos.Selecao.Vazia());
    // From here the old component no longer exists; the keys and the drag below would touch freed
    // memory if the surface still held it.
    fora.reset();
    s.Superficie.TeclaPressionada(Qt::Key_Right, false);
    s.Superficie.TeclaPressionada(Qt::Key_Delete, false);
    s.Arrasta({ 300, 300 }, { 320, 320 });
    // The panel is the one child left: the Delete key found no selection and removed nothing.
    EXPECT_EQ(s.Pagina->QuantidadeFilhos(), 1);
    // The same page shown again keeps a selection that is still there.
    s.Clica(75, 65);
    s.Superficie.CarregaPagina(s.Pagina);
    EXPECT_EQ(s.Superficie.GetSelecao(), s.Quadrinho);
}

// One creation case: the tool, the zoom, a drag or a plain click, and the expected result in page
// pixels whatever the zoom.
struct CasoCriacao {
    TFerramentaSelecionada Ferramenta;
    long double Zoom;
    // True draws from (100, 100) to (150, 160) and gives the component that size; false clicks
    // once and takes the tool's default size.
    bool Arrastando;
    TRect Esperado; // Esquerda, Topo, Esquerda + Largura, Topo + Altura
    const char* Classe;
};

class Criacao : public ::testing::TestWithParam<CasoCriacao> { };

// Checks the full path of creating with a tool: component added, selected and recorded, one notice
// sent, tool back to the cursor, and all of it undone in one step.
TEST_P(Criacao, TamanhosPadraoEFerramentaDeVoltaAoCursor)
{
    const CasoCriacao& c = GetParam();
    TCenarioSuperficie s(c.Zoom);
    s.Superficie.SetFerramentaSelecionada(c.Ferramenta);
    EXPECT_EQ(s.Padroes.Pressionadas.back(), c.Ferramenta);
    // Scales page pixels to the screen, so the same page points are used at each zoom: at 0.5 the
    // drag goes from (50, 50) to (75, 80).
    const auto z = [&](int v) { return int(v * c.Zoom); };
    if (c.Arrastando)
        s.Arrasta({ z(100), z(100) }, { z(150), z(160) });
    else
        s.Clica(z(100), z(100));
    ASSERT_EQ(s.Pagina->QuantidadeFilhos(), 1);
    TComponentePagina* novo = s.Pagina->GetFilho(0);
    EXPECT_EQ(novo->NomeClasse(), c.Classe);
    // The click point less the margins: 100 - 20 = 80 and 100 - 10 = 90.
    EXPECT_EQ(novo->GetEsquerda(), c.Esperado.Left);
    EXPECT_EQ(novo->GetTopo(), c.Esperado.Top);
    // The default sizes match truncated fractions of the usable area: 350 / 2 = 175 and 550 / 3 =
    // 183 for a panel, 350 / 4 = 87 and 550 / 6 = 91 for a balloon. The drag case gives 50 x 60,
    // and the text case expects 0 x 0.
    EXPECT_EQ(novo->GetLargura(), c.Esperado.Width());
    EXPECT_EQ(novo->GetAltura(), c.Esperado.Height());
    EXPECT_EQ(s.Superficie.GetSelecao(), novo);
    EXPECT_EQ(s.Avisos.Selecao, TAlcaComponente(novo));
    EXPECT_TRUE(s.Registrado(toInclusao));
    EXPECT_EQ(s.Superficie.GetFerramentaSelecionada(), feCursor);
    EXPECT_EQ(s.Superficie.GetModoEdicao(), meNavegando);
    EXPECT_EQ(s.Padroes.Pressionadas.back(), feCursor);
    // One notice of the page's components; the book is modified.
    EXPECT_EQ(s.Ouvinte.Componentes, 1);
    EXPECT_TRUE(s.Hq.GetModificado());
    // One undo takes the new component away, defaults and all.
    ASSERT_TRUE(s.Edicao.Desfaz());
    EXPECT_EQ(s.Pagina->QuantidadeFilhos(), 0);
    // Undo removes the component that was selected, so the selection must read as null and not as
    // a stale pointer.
    EXPECT_EQ(s.Superficie.GetSelecao(), nullptr);
}

// Usable area 350 x 550: panel and picture 175 x 183, balloon 87 x 91 on a plain click, whatever the zoom.
INSTANTIATE_TEST_SUITE_P(Ferramentas, Criacao,
    ::testing::Values(CasoCriacao { feQuadrinho, 1.0L, false, TRect(80, 90, 255, 273), "TQuadrinho" },
        CasoCriacao { feQuadrinho, 2.0L, false, TRect(80, 90, 255, 273), "TQuadrinho" },
        CasoCriacao { feImagem, 1.0L, false, TRect(80, 90, 255, 273), "TImagem" },
        CasoCriacao { feBalao, 1.0L, false, TRect(80, 90, 167, 181), "TBalao" },
        CasoCriacao { feBalao, 2.0L, false, TRect(80, 90, 167, 181), "TBalao" },
        CasoCriacao { feBalao, 1.0L, true, TRect(80, 90, 130, 150), "TBalao" },
        CasoCriacao { feQuadrinho, 0.5L, true, TRect(80, 90, 130, 150), "TQuadrinho" },
        CasoCriacao { feTexto, 1.0L, false, TRect(80, 90, 80, 90), "TTexto" }));

// New components take their look from the palette and the toolbars, here the fake s.Padroes, each
// class using only the values that apply to it.
TEST(Criacao, PadroesDaPaletaEDasBarras)
{
    TCenarioSuperficie s;
    s.Superficie.SetFerramentaSelecionada(feBalao);
    s.Clica(100, 100);
    auto* b = dynamic_cast<TBalao*>(s.Superficie.GetSelecao());
    ASSERT_TRUE(b);
    EXPECT_EQ(b->GetFormato(), s.Padroes.FormatoBalao);
    EXPECT_TRUE(b->GetUsaSeta());
    EXPECT_EQ(int(b->GetTipoSeta()), 2);
    EXPECT_EQ(b->GetAlinhamentoVertical(), 2);
    // Offsets are from the centre, so the default tail ends at the right edge, 87 / 2 = 43, and a
    // full height of 91 below the centre, which is outside the balloon.
    EXPECT_EQ(b->GetXFimSeta(), 87 / 2);
    EXPECT_EQ(b->GetYFimSeta(), 91);
    EXPECT_EQ(b->GetTamanhoFonte(), 14);
    EXPECT_EQ(b->GetEstiloFonte(), fsBold);
    EXPECT_EQ(b->GetCorFonte(), s.Padroes.CorFonte);
    EXPECT_EQ(b->GetAlinhamentoHorizontal(), 1);
    EXPECT_EQ(b->GetCorBorda(), s.Padroes.CorBorda);
    EXPECT_EQ(b->GetCor(), s.Padroes.CorPreenchimento);
    EXPECT_EQ(b->GetEspessura(), 3);

    // The tool must be chosen again before each click because creating a component puts the cursor
    // tool back.
    s.Superficie.SetFerramentaSelecionada(feQuadrinho);
    s.Clica(300, 300);
    auto* q = dynamic_cast<TQuadrinho*>(s.Superficie.GetSelecao());
    ASSERT_TRUE(q);
    EXPECT_EQ(q->GetFormato(), s.Padroes.FormatoQuadrinho);
    EXPECT_EQ(q->GetCorBorda(), s.Padroes.CorBorda);
    EXPECT_EQ(q->GetCor(), s.Padroes.CorPreenchimento);
    EXPECT_EQ(q->GetEspessuraBorda(), 3);

    s.Superficie.SetFerramentaSelecionada(feTexto);
    s.Clica(50, 50);
    auto* t = dynamic_cast<TTexto*>(s.Superficie.GetSelecao());
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->GetTamanhoAutomatico());
    EXPECT_EQ(t->GetTamanhoFonte(), 14);
    // Only the text tool opened the text dialog; the balloon and the panel created before it did
    // not.
    EXPECT_EQ(s.Dialogos.TextosAbertos, 1);

    s.Superficie.SetFerramentaSelecionada(feImagem);
    s.Clica(60, 60);
    auto* i = dynamic_cast<TImagem*>(s.Superficie.GetSelecao());
    ASSERT_TRUE(i);
    // The chosen picture is stored as a file name and a folder, kept apart.
    EXPECT_EQ(i->GetArquivo(), "capa.jpg");
    EXPECT_EQ(i->GetPastaImagem(), "/tmp/fotos");
}

// A creation that ends without a component must leave no child, no undo record and no notice, and
// still give the cursor tool back.
TEST(Criacao, CancelarDialogoNaoDeixaNada)
{
    TCenarioSuperficie s;
    s.Dialogos.AceitaTexto = false;
    s.Dialogos.AceitaImagem = false;
    // The arrow tool is here too: a plain click with it creates nothing, and the counts below show
    // that it opened neither of the two dialogs.
    for (const auto f : { feTexto, feImagem, feSeta }) {
        s.Superficie.SetFerramentaSelecionada(f);
        s.Clica(100, 100);
        EXPECT_EQ(s.Pagina->QuantidadeFilhos(), 0);
        EXPECT_EQ(s.Superficie.GetSelecao(), nullptr);
        EXPECT_EQ(s.Superficie.GetFerramentaSelecionada(), feCursor);
    }
    EXPECT_EQ(s.Dialogos.TextosAbertos, 1);
    EXPECT_EQ(s.Dialogos.ImagensEscolhidas, 1);
    EXPECT_TRUE(s.SemRegistro());
    EXPECT_EQ(s.Ouvinte.Componentes, 0);
}

// Inserting from the palette needs no click on the page: the new component takes the position of
// the selected one and a size set by its class.
TEST(Insercao, TamanhosDaPaletaNaPosicaoDaSelecao)
{
    struct Caso {
        TFerramentaSelecionada Ferramenta;
        // The balloon's size differs from the one a click gives: 116 x 45 matches 350 / 3 and 550
        // / 12, truncated. A negative width marks a size that is not checked.
        QPoint Tamanho;
    } casos[] = { { feBalao, { 116, 45 } }, { feTexto, { -1, -1 } }, { feQuadrinho, { 175, 183 } },
        { feImagem, { 175, 183 } } };
    for (const auto& c : casos) {
        TCenarioComComponentes s;
        s.Clica(75, 65); // the panel at (50, 50)
        s.Superficie.SetFerramentaSelecionada(c.Ferramenta);
        TComponentePagina* novo = s.Superficie.InsereComponente();
        ASSERT_TRUE(novo);
        EXPECT_EQ(QPoint(novo->GetEsquerda(), novo->GetTopo()), QPoint(50, 50));
        // A text sizes itself to its content (automatic size is on).
        if (c.Tamanho.x() >= 0) {
            EXPECT_EQ(QPoint(novo->GetLargura(), novo->GetAltura()), c.Tamanho);
        }
        EXPECT_EQ(s.Superficie.GetSelecao(), novo);
        EXPECT_TRUE(s.Registrado(toInclusao));
    }
}

// A press that wobbles must not move anything: 2 pixels on both axes stay a click, while 3 pixels
// on one axis start the drag.
TEST(Mover, SoDepoisDeTresPixelsEUmRegistroDePosicao)
{
    TCenarioComComponentes s;
    s.Arrasta({ 75, 65 }, { 77, 67 });
    EXPECT_EQ(QPoint(s.Quadrinho->GetEsquerda(), s.Quadrinho->GetTopo()), QPoint(50, 50));
    EXPECT_TRUE(s.Slot().GetVazia());
    EXPECT_EQ(s.Ouvinte.Alterados, 0);

    s.Superficie.Pressiona(s.E(75, 65));
    s.Superficie.Move(s.E(78, 65));
    ASSERT_TRUE(s.Superficie.GetRetanguloArrasto());
    // The panel's rectangle (70, 60)-(170, 160) shifted by the 3 pixels dragged so far; the panel
    // itself is not written yet.
    EXPECT_EQ(*s.Superficie.GetRetanguloArrasto(), TRect(73, 60, 173, 160));
    EXPECT_EQ(s.Superficie.GetCursor(), TCursorSuperficie::Arrastar);
    // The position shown is the one the panel would get in its parent's pixels, 50 + 3, not the
    // mouse point.
    EXPECT_EQ(s.Avisos.Posicao, QPoint(53, 50));
    s.Superficie.Solta(s.E(80, 70));
    // The release point decides, not the last move: 80 - 75 and 70 - 65 add 5 to each coordinate,
    // where the last move had added only 3.
    EXPECT_EQ(QPoint(s.Quadrinho->GetEsquerda(), s.Quadrinho->GetTopo()), QPoint(55, 55));
    EXPECT_TRUE(s.Registrado(toPosicao));
    EXPECT_EQ(s.Ouvinte.Alterados, 1);
    EXPECT_FALSE(s.Superficie.GetRetanguloArrasto());
    EXPECT_EQ(s.Superficie.GetModoEdicao(), meNavegando);
    ASSERT_TRUE(s.Edicao.Desfaz());
    EXPECT_EQ(QPoint(s.Quadrinho->GetEsquerda(), s.Quadrinho->GetTopo()), QPoint(50, 50));
}

TEST(Mover, ComZoomEComGrade)
{
    TCenarioComComponentes s(2.0L);
    // 10 screen pixels at zoom 2 are 5 page pixels, so the left edge goes from 50 to 55.
    s.Arrasta({ 150, 130 }, { 160, 130 });
    EXPECT_EQ(s.Quadrinho->GetEsquerda(), 55);

    // Grid 10 at 100 %: the grab point keeps its distance from the grid and the move goes by steps.
    TCenarioComComponentes g;
    g.Grade = TGradeAjuste(10, true);
    g.Superficie.Pressiona(g.E(103, 104)); // snapped (100, 100): offset (-3, -4)
    g.Superficie.Move(g.E(117, 104));      // snapped (120, 100) -> (123, 104)
    g.Superficie.Solta(g.E(118, 108));
    // The release at (118, 108) snaps to (120, 110), and taking off the offset gives (123, 114).
    // That is 20 right and 10 down from the press, so (50, 50) becomes (70, 60).
    EXPECT_EQ(QPoint(g.Quadrinho->GetEsquerda(), g.Quadrinho->GetTopo()), QPoint(70, 60));
}

// Dragging a corner moves its two edges and leaves the opposite corner where it was.
TEST(Redimensionar, PelosCantosComRegistroConfirmado)
{
    struct Caso {
        // Press and release points in page pixels with the margins included, so a release at (190,
        // 200) puts the corner at (170, 190). In the third case the press is off the corner (170,
        // 60) by (1, -2), and the expected (161, 38) shows that this gap is not kept.
        QPoint Alca, Solta;
        TRect Esperado; // Esquerda, Topo, direita, base
    } casos[] = {
        { { 170, 160 }, { 190, 200 }, TRect(50, 50, 170, 190) },
        { { 70, 60 }, { 60, 50 }, TRect(40, 40, 150, 150) },
        // The released corner is the release point itself, not the handle moved by the drag.
        { { 171, 58 }, { 181, 48 }, TRect(50, 38, 161, 150) },
        { { 69, 162 }, { 89, 142 }, TRect(69, 50, 150, 132) },
    };
    for (const auto& c : casos) {
        TCenarioComComponentes s;
        // Selects the panel first; without that its corner has no handle and the press below would
        // not start a resize.
        s.Clica(75, 65);
        s.Superficie.Pressiona(s.E(c.Alca.x(), c.Alca.y()));
        EXPECT_EQ(s.Superficie.GetModoEdicao(), meRedimensionando);
        s.Superficie.Move(s.E(c.Solta.x(), c.Solta.y()));
        s.Superficie.Solta(s.E(c.Solta.x(), c.Solta.y()));
        const TQuadrinho& q = *s.Quadrinho;
        EXPECT_EQ(TRect(q.GetEsquerda(), q.GetTopo(), q.GetEsquerda() + q.GetLargura(), q.GetTopo() + q.GetAltura()),
            c.Esperado)
            << c.Alca.x() << "," << c.Alca.y();
        EXPECT_TRUE(s.Registrado(toAlteracao));
        EXPECT_EQ(s.Ouvinte.Alterados, 1);
        ASSERT_TRUE(s.Edicao.Desfaz());
        // The panel is looked up through the page again, so the check holds even if the undo put
        // another object in place of the old one.
        const TComponentePagina& d = *s.Pagina->GetFilho(0); // the panel, first child still
        EXPECT_EQ(TRect(d.GetEsquerda(), d.GetTopo(), d.GetEsquerda() + d.GetLargura(), d.GetTopo() + d.GetAltura()),
            TRect(50, 50, 150, 150));
    }
}

// Clicking in the margin selects the page, and its bottom-right handle then sets its size. At zoom
// 0.5 the release is at (225, 325) on screen, which is 450 x 650 in page pixels.
TEST(Redimensionar, APaginaPeloCantoEmQualquerZoom)
{
    for (const long double zoom : { 0.5L, 1.0L, 2.0L }) {
        TCenarioSuperficie s(zoom);
        const auto z = [&](int v) { return int(v * zoom); };
        s.Clica(z(10), z(5));
        ASSERT_EQ(s.Superficie.GetSelecao(), s.Pagina);
        s.Superficie.Pressiona(s.E(z(400), z(600)));
        s.Superficie.Move(s.E(z(450), z(650)));
        s.Superficie.Solta(s.E(z(450), z(650)));
        EXPECT_EQ(QPoint(s.Pagina->GetLargura(), s.Pagina->GetAltura()), QPoint(450, 650));
        // The page's whole state changed: the page window lays the page out again.
        EXPECT_EQ(s.Ouvinte.Componentes, 1);
        EXPECT_TRUE(s.Registrado(toAlteracao));
    }
}

// The mode must come from what lies under the press, not from the cursor shape left by an earlier
// hover.
TEST(Redimensionar, CursorQueSobrouNaoComecaRedimensionamento)
{
    TCenarioComComponentes s;
    s.Clica(75, 65);
    s.Superficie.Move(s.E(170, 160)); // over the bottom-right handle
    EXPECT_EQ(s.Superficie.GetCursor(), TCursorSuperficie::DimensionaNOSE);
    // The nudge moves the panel and its handles without a mouse move, so the resize cursor stays
    // on although the handle has gone from under it.
    s.Superficie.TeclaPressionada(Qt::Key_Right, false);
    s.Superficie.TeclaSolta(Qt::Key_Right, false);
    // The cursor was not updated since; a press inside the panel moves, it does not resize.
    s.Superficie.Pressiona(s.E(100, 100));
    EXPECT_EQ(s.Superficie.GetModoEdicao(), meMovendo);
    s.Superficie.Solta(s.E(100, 100));
    EXPECT_EQ(s.Quadrinho->GetLargura(), 100);
}

TEST(Seta, ArrastarAsAlcasDaCauda)
{
    TCenarioComComponentes s;
    s.Balao->SetUsaSeta(true);
    s.Balao->SetXInicioSeta(0);
    s.Balao->SetYInicioSeta(0);
    s.Balao->SetXFimSeta(40);
    s.Balao->SetYFimSeta(80);
    s.Clica(200, 120); // centre (190, 160): start handle at (190, 160), end at (230, 240)
    // The end handle lies below the balloon, whose bottom edge is at 210, so handles must be
    // tested before the component under the point.
    s.Superficie.Pressiona(s.E(230, 240));
    EXPECT_EQ(s.Superficie.GetModoEdicao(), meMovendoSetaFim);
    EXPECT_EQ(s.Superficie.GetCursor(), TCursorSuperficie::Mover);
    s.Superficie.Move(s.E(250, 260));
    ASSERT_TRUE(s.Superficie.GetRetanguloArrasto());
    EXPECT_EQ(*s.Superficie.GetRetanguloArrasto(), TRect(247, 257, 253, 263));
    s.Superficie.Solta(s.E(251, 262));
    // The release point less the centre: 251 - 190 = 61 and 262 - 160 = 102.
    EXPECT_EQ(QPoint(s.Balao->GetXFimSeta(), s.Balao->GetYFimSeta()), QPoint(61, 102));
    EXPECT_TRUE(s.Registrado(toPosicao));

    // The start handle at zoom 2; a press and release without a move changes nothing.
    TCenarioComComponentes z(2.0L);
    z.Balao->SetUsaSeta(true);
    z.Balao->SetXInicioSeta(0);
    z.Balao->SetYInicioSeta(0);
    z.Clica(400, 240);
    z.Superficie.Pressiona(z.E(380, 320));
    EXPECT_EQ(z.Superficie.GetModoEdicao(), meMovendoSetaInicio);
    z.Superficie.Solta(z.E(380, 320));
    EXPECT_TRUE(z.Slot().GetVazia());
    z.Superficie.Pressiona(z.E(380, 320));
    z.Superficie.Move(z.E(300, 300));
    z.Superficie.Solta(z.E(300, 301));
    // At zoom 2 the release (300, 301) is page point (150, 150), the half pixel dropped; less the
    // centre (190, 160) that is (-40, -10).
    EXPECT_EQ(QPoint(z.Balao->GetXInicioSeta(), z.Balao->GetYInicioSeta()), QPoint(-40, -10));
}

// The double click comes between two releases, and the second release must neither move the
// component nor leave a state that spoils the next press.
TEST(DuploClique, AbreODialogoENaoEngoleOProximoClique)
{
    TCenarioComComponentes s;
    // Qt's order: press, release, double click, release.
    s.Superficie.Pressiona(s.E(75, 65));
    s.Superficie.Solta(s.E(75, 65));
    s.Superficie.DuploClique(s.E(75, 65));
    s.Superficie.Solta(s.E(75, 65));
    // Exactly one dialog was opened, for the panel; the plain press and release before it opened
    // none.
    ASSERT_EQ(s.Dialogos.Editados, std::vector<uint64_t>({ s.Quadrinho->GetId() }));
    EXPECT_EQ(s.Superficie.GetModoEdicao(), meNavegando);
    EXPECT_EQ(s.Quadrinho->GetEsquerda(), 50);
    // The user's next real press starts a move.
    s.Arrasta({ 75, 65 }, { 85, 65 });
    EXPECT_EQ(s.Quadrinho->GetEsquerda(), 60);
}

// The menu opens on the press of the right button, after the selection has changed, and no move is
// started.
TEST(Menus, BotaoDireitoSelecionaEAbreOMenu)
{
    TCenarioComComponentes s;
    s.Superficie.Pressiona(s.E(75, 65, Qt::RightButton));
    EXPECT_EQ(s.Superficie.GetSelecao(), s.Quadrinho);
    EXPECT_EQ(s.Dialogos.Menus, 1);
    EXPECT_FALSE(s.Dialogos.UltimoMenuPagina);
    // This point is in the margin, where no component lies, so the page's own menu is opened.
    s.Superficie.Pressiona(s.E(5, 5, Qt::RightButton));
    EXPECT_TRUE(s.Dialogos.UltimoMenuPagina);
    EXPECT_EQ(s.Superficie.GetModoEdicao(), meNavegando);
}

TEST(Excluir, ComponenteComFilhosMasNuncaAPagina)
{
    TCenarioComComponentes s;
    s.Clica(5, 5);
    s.Superficie.TeclaPressionada(Qt::Key_Delete, false);
    // The page counts only its direct children, the panel and the balloon.
    EXPECT_EQ(s.Pagina->QuantidadeFilhos(), 2);
    EXPECT_TRUE(s.Slot().GetVazia());

    s.Clica(75, 65);
    s.Superficie.TeclaPressionada(Qt::Key_Delete, false);
    EXPECT_EQ(s.Pagina->QuantidadeFilhos(), 1);
    EXPECT_EQ(s.Pagina->GetFilho(0), s.Balao);
    EXPECT_TRUE(s.Registrado(toExclusao));
    EXPECT_EQ(s.Superficie.GetSelecao(), nullptr);
    EXPECT_TRUE(s.Avisos.Selecao.Vazia());
    // One notice for the removed panel, none of its own for the child that left with it.
    EXPECT_EQ(s.Ouvinte.Saindo, 1);
    // Undo brings the panel back with its child.
    ASSERT_TRUE(s.Edicao.Desfaz());
    ASSERT_EQ(s.Pagina->QuantidadeFilhos(), 2);
    // Found by class and not through s.Quadrinho or a fixed index, because the old pointer may not
    // be the object that undo puts back.
    TComponentePagina* volta = nullptr;
    for (int i = 0; i < 2; ++i)
        if (s.Pagina->GetFilho(i)->NomeClasse() == QStringLiteral("TQuadrinho"))
            volta = s.Pagina->GetFilho(i);
    ASSERT_TRUE(volta);
    EXPECT_EQ(volta->QuantidadeFilhos(), 1);
}

TEST(Escape, TerminaQualquerOperacao)
{
    TCenarioComComponentes s;
    s.Superficie.Pressiona(s.E(75, 65));
    s.Superficie.Move(s.E(95, 65));
    s.Superficie.TeclaPressionada(Qt::Key_Escape, false);
    EXPECT_EQ(s.Superficie.GetModoEdicao(), meNavegando);
    EXPECT_FALSE(s.Superficie.GetRetanguloArrasto());
    // The button is still down when Escape ends the drag, so this release arrives with no gesture
    // open and must write nothing.
    s.Superficie.Solta(s.E(95, 65));
    EXPECT_EQ(s.Quadrinho->GetEsquerda(), 50);
}

// The undo meaning of each gesture after an edit of the selection made elsewhere (an inspector row):
// a resize and a nudge are undone on their own; a move swaps only the position.
TEST(Desfazer, CadaGestoGuardaOSeuSentido)
{
    // One gesture, with the name and limits expected after a single undo.
    struct Caso {
        const char* Gesto;
        std::function<void(TCenarioComComponentes&)> Faz;
        QString NomeDepoisDeDesfazer;
        TRect LimitesDepoisDeDesfazer;
    } casos[] = {
        { "redimensiona", [](TCenarioComComponentes& s) {
             s.Superficie.Pressiona(s.E(170, 160));
             s.Superficie.Move(s.E(190, 200));
             s.Superficie.Solta(s.E(190, 200));
         }, QStringLiteral("Editado"), TRect(50, 50, 150, 150) },
        { "empurra", [](TCenarioComComponentes& s) {
             s.Superficie.TeclaPressionada(Qt::Key_Right, false);
             s.Superficie.TeclaSolta(Qt::Key_Right, false);
         }, QStringLiteral("Editado"), TRect(50, 50, 150, 150) },
        { "move", [](TCenarioComComponentes& s) { s.Arrasta({ 75, 65 }, { 95, 85 }); },
            QStringLiteral("Editado"), TRect(50, 50, 150, 150) },
    };
    for (const Caso& c : casos) {
        TCenarioComComponentes s;
        s.Clica(75, 65);
        // The name changes after the click took its pending snapshot. If the gesture's undo went
        // back to that snapshot, the name would be lost along with the new limits.
        ASSERT_TRUE(s.Edicao.Altera(*s.Quadrinho, toAlteracao, [&] { s.Quadrinho->SetNome(QStringLiteral("Editado")); }));
        c.Faz(s);
        // Packs left edge and width into one number, 50100 before the gesture, so a gesture that
        // did nothing fails here: the resize gives 50120 and the move 70100.
        ASSERT_NE(s.Quadrinho->GetEsquerda() * 1000 + s.Quadrinho->GetLargura(), 50 * 1000 + 100) << c.Gesto;
        ASSERT_TRUE(s.Edicao.Desfaz()) << c.Gesto;
        const TComponentePagina* q = nullptr;
        for (int i = 0; i < s.Pagina->QuantidadeFilhos(); ++i)
            if (s.Pagina->GetFilho(i)->NomeClasse() == QStringLiteral("TQuadrinho"))
                q = s.Pagina->GetFilho(i);
        ASSERT_TRUE(q) << c.Gesto;
        EXPECT_EQ(q->GetNome(), c.NomeDepoisDeDesfazer) << c.Gesto;
        EXPECT_EQ(TRect(q->GetEsquerda(), q->GetTopo(), q->GetEsquerda() + q->GetLargura(), q->GetTopo() + q->GetAltura()),
            c.LimitesDepoisDeDesfazer)
            << c.Gesto;
    }
}

// Without the book's edit road nothing a gesture does reaches the page: every write goes through it.
TEST(SemEstrada, NenhumGestoEscreveNaPagina)
{
    // The gestures cover moving, resizing, nudging, deleting, creating and dragging a margin,
    // since each reaches the page by its own route.
    struct Caso {
        const char* Gesto;
        std::function<void(TCenarioComComponentes&)> Faz;
    } casos[] = {
        { "move", [](TCenarioComComponentes& s) { s.Arrasta({ 75, 65 }, { 95, 85 }); } },
        { "redimensiona", [](TCenarioComComponentes& s) {
             s.Clica(75, 65);
             s.Superficie.Pressiona(s.E(170, 160));
             s.Superficie.Move(s.E(190, 200));
             s.Superficie.Solta(s.E(190, 200));
         } },
        { "empurra", [](TCenarioComComponentes& s) {
             s.Clica(75, 65);
             s.Superficie.TeclaPressionada(Qt::Key_Right, false);
             s.Superficie.TeclaSolta(Qt::Key_Right, false);
         } },
        { "exclui", [](TCenarioComComponentes& s) {
             s.Clica(75, 65);
             s.Superficie.TeclaPressionada(Qt::Key_Delete, false);
         } },
        { "desenha", [](TCenarioComComponentes& s) {
             s.Superficie.SetFerramentaSelecionada(feBalao);
             s.Clica(300, 400);
         } },
        { "margem", [](TCenarioComComponentes& s) {
             TArrastoMargem& regua = s.Superficie.GetArrastoMargem();
             // 20 is the left margin, so the press takes hold of its edge on the ruler; without
             // the edit road the release reports false.
             regua.Pressiona(true, 20, 0);
             regua.Move(true, 50, 0);
             EXPECT_FALSE(regua.Solta(50, 0));
         } },
    };
    for (const Caso& c : casos) {
        TCenarioComComponentes s;
        s.Superficie.DefineEdicao(nullptr);
        // Building the scenario may have marked the book, so the flag is cleared before the
        // gesture.
        s.Hq.SetModificado(false);
        // Comparing the saved bytes of the whole page catches a change to any saved property, not
        // just to position and size.
        const QByteArray antes = SalvaComponente(*s.Pagina);
        c.Faz(s);
        EXPECT_EQ(SalvaComponente(*s.Pagina), antes) << c.Gesto;
        EXPECT_FALSE(s.Hq.GetModificado()) << c.Gesto;
        EXPECT_TRUE(s.SemRegistro()) << c.Gesto;
    }
}

} // namespace

namespace {

TEST(Status, PosicaoMostradaConformeOModo)
{
    TCenarioComComponentes s(2.0L);
    // Idle: page pixels from the margins' corner, within the usable area; nothing without rulers.
    s.Superficie.Move(s.E(240, 220));
    // 240 / 2 - 20 = 100 and 220 / 2 - 10 = 100. Points beyond the usable area are held at its far
    // corner, (350, 550).
    EXPECT_EQ(s.Avisos.Posicao, QPoint(100, 100));
    s.Superficie.Move(s.E(2000, 2000));
    EXPECT_EQ(s.Avisos.Posicao, QPoint(350, 550));
    s.Superficie.GetVista().SetUsaRegua(false);
    s.Superficie.Move(s.E(240, 220));
    // With the rulers off no new position is sent, so the fake still holds the last one.
    EXPECT_EQ(s.Avisos.Posicao, QPoint(350, 550));
    s.Superficie.GetVista().SetUsaRegua(true);
    // A press on a handle shows the corner being moved, in the parent's pixels.
    s.Clica(150, 130);
    ASSERT_EQ(s.Superficie.GetSelecao(), s.Quadrinho);
    s.Superficie.Pressiona(s.E(340, 120)); // top-right handle
    // The corner's own place, 50 + 100 = 150 and 50, shown before the mouse has moved. The move to
    // (360, 100) then gives 180 - 20 = 160 and 50 - 10 = 40.
    EXPECT_EQ(s.Avisos.Posicao, QPoint(150, 50));
    s.Superficie.Move(s.E(360, 100));
    EXPECT_EQ(s.Avisos.Posicao, QPoint(160, 40)); // the point in page pixels from the margins
    s.Superficie.Solta(s.E(360, 100));
}

} // namespace
