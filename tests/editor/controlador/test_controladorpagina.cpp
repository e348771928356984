/*
 * Tests the controller's three page commands: editing the page's properties, resizing it with its
 * contents, and laying out its panels. A scripted version of the page dialogs answers each
 * command, and the tests compare the real page before and after, mostly through its saved bytes.
 * They also pin down which commands leave an undo step: properties and layouts do, resizing does
 * not. Pages start at 400 by 400 pixels and 48 DPI, which the expected numbers build on.
 */
#include "editor/leiautes/TDadosRedimensiona.h"
#include "editor/leiautes/TLeiautePagina.h"
#include "editor/leiautes/TListaLeiautes.h"
#include "model/componentes/TQuadrinho.h"
#include "tests/editor/controlador/FalsosControlador.h"
#include "tests/support/ComponentesTeste.h"
#include <gtest/gtest.h>

namespace {

// The page dialogs answered by script: the page dialog runs a change on the copy it is given, the resize
// dialog gives a size, the chooser a built-in layout with a gap and border width.
struct TInteracaoPaginaFalsa : TInteracaoFalsa {
    // Its return value is the dialog's result: true accepts the changes made to the page it was
    // given, false cancels them.
    std::function<bool(TPagina&)> AoEditarPagina; // none: cancelled
    int PaginasEditadas = 0;
    std::optional<TDadosRedimensiona> Redimensiona; // none: cancelled
    TDadosRedimensiona RedimensionaRecebido;
    int LeiauteEscolhido = -1; // 0-based in the built-in list; -1: cancelled
    int Margem = 10;
    int EspessuraBorda = 1;
    QStringList UltimosRecebidos; // the last layout handed to the chooser each time ("" for none)
    TListaLeiautes Lista;

    bool EditaPagina(TPagina& pagina) override
    {
        ++PaginasEditadas;
        // An empty function counts as false, so an unscripted dialog is cancelled and nothing is
        // called.
        return AoEditarPagina && AoEditarPagina(pagina);
    }
    bool RedimensionaPagina(TDadosRedimensiona& dados) override
    {
        // Keeps what the controller offered before the reply replaces it, so tests can check the
        // values the dialog would open with.
        RedimensionaRecebido = dados;
        if (!Redimensiona)
            return false;
        dados = *Redimensiona;
        return true;
    }
    bool EscolheLeiaute(const TPagina&, const TLeiautePagina* ultimo, std::unique_ptr<TLeiautePagina>& escolhido) override
    {
        // Noted before the cancel check, so a cancelled choice still shows which layout was
        // offered.
        UltimosRecebidos << (ultimo ? ultimo->Nome : QString());
        if (LeiauteEscolhido < 0)
            return false;
        // Works on a clone owned by the caller, so the margin and border set next do not change
        // the built-in layout. LeiauteEscolhido has to be a valid index of the list.
        escolhido = Lista.Leiaute(LeiauteEscolhido)->Clona();
        escolhido->Margem = Margem;
        escolhido->EspessuraBorda = EspessuraBorda;
        return true;
    }
};

// A controller with the page dialogs scripted and an unsaved book of two pages, shown on the
// first. No recent-book list is passed. As in the other environment, the controller is declared
// last because it refers to the members before it.
struct TAmbientePagina {
    QTemporaryDir Temp;
    TPrincipalFalsa Principal;
    TVistaFalsa Vista;
    TFerramentasFalsas Ferramentas;
    TInteracaoPaginaFalsa Interacao;
    TControlador Controlador {Principal, Vista, Ferramentas, Interacao};

    TAmbientePagina()
    {
        Controlador.DefineCaminhoArquivoIni(QDir(Temp.path()).filePath(QStringLiteral("vinhetarium.ini")));
        Controlador.Inicializa();
        auto hq = std::make_unique<THQ>();
        hq->SetPasta(Temp.path());
        hq->SetNome(QStringLiteral("Aventuras"));
        hq->NovaPagina();
        hq->NovaPagina();
        hq->PrimeiraPagina();
        EXPECT_TRUE(Controlador.AssumeNovaHQ(std::move(hq)));
    }
    // Looked up at each call. Tests use it again after an undo instead of trusting a page pointer
    // taken earlier.
    TPagina& Pagina() { return *Controlador.HQ()->GetPaginaAtual(); }
};

// Counts the panels directly on the page; texts are skipped, and so are panels inside other
// panels.
int ContaQuadrinhos(const TPagina& p)
{
    int n = 0;
    for (int i = 0; i < p.QuantidadeFilhos(); ++i)
        n += dynamic_cast<const TQuadrinho*>(p.GetFilho(i)) != nullptr;
    return n;
}

// --- page dialog ---

TEST(ConfiguraPagina, CancelarNaoMexeNaPagina)
{
    TAmbientePagina a;
    TPagina& p = a.Pagina();
    // Close to the right edge of a page 400 wide, so it would lie far outside if the width of 50
    // set on the copy reached the real page.
    p.AdicionaTexto()->SetEsquerda(390);
    const QByteArray antes = SalvaComponente(p);
    a.Interacao.AoEditarPagina = [](TPagina& molde) {
        molde.SetLargura(50); // changed on the copy, then cancelled
        molde.SetMargemEsquerdaUnidade(30);
        return false;
    };
    a.Controlador.ConfiguraPagina();
    EXPECT_EQ(a.Interacao.PaginasEditadas, 1);
    EXPECT_EQ(SalvaComponente(p), antes);
    // A cancelled dialog must not leave an undo step either.
    EXPECT_FALSE(a.Principal.Habilitada(TAcao::acDesfazer));
}

TEST(ConfiguraPagina, CopiaSemFilhosEOkComTrocaDeUnidadeDesfazivel)
{
    TAmbientePagina a;
    TPagina& p = a.Pagina();
    TTexto* texto = p.AdicionaTexto();
    // The text spans 300 to 380, beyond the new width of 288, so the byte comparison after the
    // undo also covers a component that the smaller page no longer holds.
    texto->SetEsquerda(300);
    texto->SetLargura(80);
    const QByteArray antes = SalvaComponente(p);
    a.Interacao.AoEditarPagina = [&](TPagina& molde) {
        EXPECT_NE(&molde, &p);
        EXPECT_EQ(molde.QuantidadeFilhos(), 0); // the dialog never sees the children
        EXPECT_EQ(molde.GetLargura(), 400);
        // The sizes that follow convert at 96 dots an inch: 7.62 cm is 3 inches, or 288 pixels,
        // and 1.27 cm is half an inch, or 48.
        molde.SetDPI(96);
        molde.SetUnidade(Centimetros);
        molde.SetLarguraUnidade(2.54L * 3); // 288 px
        molde.SetAlturaUnidade(2.54L * 4); // 384 px
        molde.SetMargemEsquerdaUnidade(1.27L); // 48 px
        molde.SetNome(QStringLiteral("Capa %N"));
        molde.SetCorBordaFundo(0x0000FF);
        return true;
    };
    a.Controlador.ConfiguraPagina();
    EXPECT_EQ(p.GetUnidade(), Centimetros);
    EXPECT_EQ(p.GetDPI(), 96);
    EXPECT_EQ(p.GetLargura(), 288);
    EXPECT_EQ(p.GetAltura(), 384);
    EXPECT_EQ(p.GetMargemEsquerda(), 48);
    EXPECT_EQ(p.GetNome(), QStringLiteral("Capa %N"));
    EXPECT_EQ(p.GetCorBordaFundo(), TColor(0x0000FF));
    // The copy had no children, so applying it must take over the properties only and leave the
    // page's own children in place.
    EXPECT_EQ(p.QuantidadeFilhos(), 1);
    EXPECT_TRUE(a.Controlador.HQ()->GetModificado());
    ASSERT_TRUE(a.Principal.Habilitada(TAcao::acDesfazer));
    a.Controlador.Desfaz();
    // The saved bytes cover unit, DPI, sizes and the text together, so one undo must bring all of
    // it back. Refaz then applies the new width again.
    EXPECT_EQ(SalvaComponente(a.Pagina()), antes);
    a.Controlador.Refaz();
    EXPECT_EQ(a.Pagina().GetLargura(), 288);
}

TEST(ConfiguraPagina, SemLivroNadaAbre)
{
    TPrincipalFalsa principal;
    TVistaFalsa vista;
    TFerramentasFalsas ferramentas;
    TInteracaoPaginaFalsa interacao;
    // No book is given to this controller, so each command has to return before it asks anything.
    // The counter and the list of offered layouts prove that no dialog was reached.
    TControlador c {principal, vista, ferramentas, interacao};
    c.ConfiguraPagina();
    c.RedimensionaPagina();
    c.AplicaLeiaute();
    EXPECT_EQ(interacao.PaginasEditadas, 0);
    EXPECT_TRUE(interacao.UltimosRecebidos.isEmpty());
}

// --- page resize ---

TEST(RedimensionaPagina, EscalaOsComponentesSemPassoDeDesfazer)
{
    TAmbientePagina a;
    TPagina& p = a.Pagina();
    TTexto* texto = p.AdicionaTexto();
    texto->SetEsquerda(100);
    texto->SetTopo(40);
    texto->SetLargura(60);
    texto->SetAltura(20);
    // The state of undo before the command is kept, so the test can show that resizing does not
    // change it.
    const bool desfazerAntes = a.Principal.Habilitada(TAcao::acDesfazer);
    TDadosRedimensiona d;
    d.Largura = 200;
    d.Altura = 800;
    d.DPI = 72;
    d.Unidade = Pixels;
    a.Interacao.Redimensiona = d;
    a.Controlador.RedimensionaPagina();
    // The dialog starts from the page's present width and DPI, not from the scripted reply.
    EXPECT_EQ(a.Interacao.RedimensionaRecebido.Largura, 400);
    EXPECT_EQ(a.Interacao.RedimensionaRecebido.DPI, 48);
    EXPECT_EQ(p.GetLargura(), 200);
    EXPECT_EQ(p.GetAltura(), 800);
    EXPECT_EQ(p.GetDPI(), 72);
    // Horizontal values scale by 200/400 and vertical ones by 800/400: left 100 becomes 50, top 40
    // becomes 80, width 60 becomes 30 and height 20 becomes 40.
    EXPECT_EQ(texto->GetEsquerda(), 50);
    EXPECT_EQ(texto->GetTopo(), 80);
    EXPECT_EQ(texto->GetLargura(), 30);
    EXPECT_EQ(texto->GetAltura(), 40);
    EXPECT_EQ(a.Principal.Habilitada(TAcao::acDesfazer), desfazerAntes);
    EXPECT_EQ(a.Vista.Pagina, &p);
}

// The first four fields go into the resize dialog; the last three are the size in pixels and the
// DPI the page must end with.
struct CasoDadosInvalidos {
    long double Largura, Altura;
    int DPI, Unidade;
    int LarguraPixels, AlturaPixels, DPIFinal;
};

class RedimensionaInvalido : public ::testing::TestWithParam<CasoDadosInvalidos> { };

TEST_P(RedimensionaInvalido, PaginaComPeloMenosUmPixelEDPIUm)
{
    const CasoDadosInvalidos& c = GetParam();
    TAmbientePagina a;
    TDadosRedimensiona d;
    d.Largura = c.Largura;
    d.Altura = c.Altura;
    d.DPI = c.DPI;
    d.Unidade = c.Unidade;
    a.Interacao.Redimensiona = d;
    a.Controlador.RedimensionaPagina();
    EXPECT_EQ(a.Pagina().GetLargura(), c.LarguraPixels);
    EXPECT_EQ(a.Pagina().GetAltura(), c.AlturaPixels);
    EXPECT_EQ(a.Pagina().GetDPI(), c.DPIFinal);
    // Values that are too small are corrected without a message, unlike sizes that are too large.
    EXPECT_TRUE(a.Interacao.Perguntas.empty());
}

// A size of 0 becomes 1 pixel, and a DPI of 0 or less becomes 1. So 2.54 cm at DPI 0 is one inch
// at 1, or 1 pixel, and 2 by 3 inches at -5 gives 2 by 3 pixels. The last case is valid and shows
// normal conversion: 5.08 cm at 100 DPI is 200 pixels.
INSTANTIATE_TEST_SUITE_P(Controlador, RedimensionaInvalido,
    ::testing::Values(CasoDadosInvalidos {0, 0, 48, Pixels, 1, 1, 48},
        CasoDadosInvalidos {2.54L, 2.54L, 0, Centimetros, 1, 1, 1},
        CasoDadosInvalidos {2, 3, -5, Polegadas, 2, 3, 1},
        CasoDadosInvalidos {2.54L, 5.08L, 100, Centimetros, 100, 200, 100}));

// A size no page can have is refused with the limit; the page stays as it was, size, DPI and unit.
struct CasoGrandeDemais {
    // The size is in the unit given by Unidade; Cabe says whether the controller is expected to
    // apply it or refuse it.
    long double Largura, Altura;
    int DPI, Unidade;
    bool Cabe;
};

class RedimensionaLimite : public ::testing::TestWithParam<CasoGrandeDemais> { };

TEST_P(RedimensionaLimite, RecusaComMensagemOuAplica)
{
    const CasoGrandeDemais& c = GetParam();
    TAmbientePagina a;
    TDadosRedimensiona d;
    d.Largura = c.Largura;
    d.Altura = c.Altura;
    d.DPI = c.DPI;
    d.Unidade = c.Unidade;
    a.Interacao.Redimensiona = d;
    a.Controlador.RedimensionaPagina();
    if (c.Cabe) {
        EXPECT_TRUE(a.Interacao.Perguntas.empty());
        // Accepted sizes are compared with the dialog data's own conversion to pixels.
        EXPECT_EQ(a.Pagina().GetLargura(), d.LarguraPixels());
        EXPECT_EQ(a.Pagina().GetAltura(), d.AlturaPixels());
        return;
    }
    // Comparing the whole list requires exactly one message. The checks after it make sure nothing
    // was applied in part, such as a new DPI with the old size.
    EXPECT_EQ(a.Interacao.TextosPerguntas(), QStringList {TextoPaginaGrandeDemais()});
    EXPECT_EQ(a.Pagina().GetLargura(), 400);
    EXPECT_EQ(a.Pagina().GetAltura(), 400);
    EXPECT_EQ(a.Pagina().GetDPI(), 48);
    EXPECT_EQ(a.Pagina().GetUnidade(), int(Pixels));
}

// Both area and side are limited. 10000 by 12000 is 120 million pixels and fits, as does 32767 by
// 3662 with 119,992,754; 12000 by 12000 has 144 million and does not. 100 cm at 300 DPI is about
// 11811 pixels a side, also too many. 40000 by 10 has a small area but too long a side, and 1e30
// inches must be refused though its pixel count does not fit an int.
INSTANTIATE_TEST_SUITE_P(Controlador, RedimensionaLimite,
    ::testing::Values(CasoGrandeDemais {20000, 20000, 48, Pixels, false},
        CasoGrandeDemais {12000, 12000, 48, Pixels, false},
        CasoGrandeDemais {100, 100, 300, Centimetros, false},
        CasoGrandeDemais {40000, 10, 48, Pixels, false},
        CasoGrandeDemais {10, 1e30L, 48, Polegadas, false},
        CasoGrandeDemais {32767, 3662, 48, Pixels, true},
        CasoGrandeDemais {10000, 12000, 48, Pixels, true}));

// --- layouts ---

TEST(AplicaLeiauteControlador, UmPassoDeDesfazerTrazOsQuadrosDeVolta)
{
    TAmbientePagina a;
    TPagina& p = a.Pagina();
    std::vector<TQuadrinho*> q;
    for (int i = 0; i < 4; ++i)
        q.push_back(p.AdicionaQuadrinho());
    // The cast is sound because the object added is the TTexto made on this same line. The text
    // belongs to the fourth panel, so it goes away with it.
    TTexto* preso = static_cast<TTexto*>(q[3]->AdicionaFilho(std::make_unique<TTexto>()));
    preso->SetNome(QStringLiteral("fala presa"));
    const QByteArray antes = SalvaComponente(p);
    a.Vista.SelecionaComponente(q[2]); // the selection is one of the panels about to go
    a.Interacao.LeiauteEscolhido = 0; // one panel
    a.Interacao.EspessuraBorda = 5;
    a.Controlador.AplicaLeiaute();
    EXPECT_EQ(ContaQuadrinhos(p), 1);
    // The same pointer shows that the first panel is reused and restyled, while the other three
    // are removed.
    EXPECT_EQ(p.GetFilho(0), q[0]);
    EXPECT_EQ(q[0]->GetEspessuraBorda(), 5);
    // The selected panel is gone, so the view must not return a pointer to it.
    EXPECT_EQ(a.Vista.ComponenteSelecionado(), nullptr);
    ASSERT_TRUE(a.Principal.Habilitada(TAcao::acDesfazer));
    a.Controlador.Desfaz();
    // The page is fetched again after the undo, and the old panel pointers in q are not used from
    // here on.
    TPagina& depois = a.Pagina();
    EXPECT_EQ(ContaQuadrinhos(depois), 4);
    EXPECT_EQ(SalvaComponente(depois), antes);
    // The text inside the removed panel must return in its place, not just the four panels.
    EXPECT_EQ(depois.GetFilho(3)->QuantidadeFilhos(), 1);
    EXPECT_EQ(depois.GetFilho(3)->GetFilho(0)->GetNome(), QStringLiteral("fala presa"));
}

TEST(AplicaLeiauteControlador, OUltimoEOferecidoAteOutraPaginaSerMostrada)
{
    TAmbientePagina a;
    // The index counts from 0, so 13 picks the layout named "Leiaute Padrão 14", which has six
    // panels.
    a.Interacao.LeiauteEscolhido = 13;
    a.Interacao.Margem = 12;
    a.Controlador.AplicaLeiaute();
    EXPECT_EQ(ContaQuadrinhos(a.Pagina()), 6);
    // ASSERT, because the next check reads through this pointer.
    ASSERT_NE(a.Controlador.UltimoLeiaute(), nullptr);
    EXPECT_EQ(a.Controlador.UltimoLeiaute()->Margem, 12);
    a.Interacao.LeiauteEscolhido = -1;
    a.Controlador.AplicaLeiaute(); // cancelled: the page and the kept layout stay
    // Showing another page forgets the last layout, so the chooser opened next is offered none.
    a.Controlador.ProximaPagina();
    a.Controlador.AplicaLeiaute();
    // One entry for each of the three choosers: none at first, the applied layout on the same
    // page, and none again on the next page.
    EXPECT_EQ(a.Interacao.UltimosRecebidos,
        QStringList({QString(), QStringLiteral("Leiaute Padrão 14"), QString()}));
    EXPECT_EQ(ContaQuadrinhos(*a.Controlador.HQ()->GetPagina(1)), 6);
}

TEST(AplicaLeiauteControlador, NovaPaginaNoModoFacilAbreOEscolhedor)
{
    TAmbientePagina a;
    // NovaPagina calls this when it wants a layout for the new page. Easy mode is on because there
    // is no settings file to say otherwise.
    a.Controlador.AoPedirLeiaute = [&] { a.Controlador.AplicaLeiaute(); };
    a.Interacao.LeiauteEscolhido = 10;
    a.Controlador.NovaPagina();
    ASSERT_EQ(a.Interacao.UltimosRecebidos.size(), 1);
    // The layout is requested for a page just made, so no earlier one is offered.
    EXPECT_EQ(a.Interacao.UltimosRecebidos[0], QString());
    EXPECT_EQ(ContaQuadrinhos(a.Pagina()), 6);
    // Still on the new page, so the layout applied through the callback is remembered; index 10 is
    // "Leiaute Padrão 11".
    a.Controlador.AplicaLeiaute(); // at once: the layout applied last is offered
    EXPECT_EQ(a.Interacao.UltimosRecebidos.last(), QStringLiteral("Leiaute Padrão 11"));
}

} // namespace
