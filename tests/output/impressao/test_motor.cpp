/*
 * Exercises the print engine from page layout to finished job, with a recording target in place of
 * a printer: it supplies the paper size and logs every event, area size, destination and checksum.
 * MotorTeste joins the parts in order: book, page list, then metrics from the target's paper.
 * Layout tests change the engine's options, render a page through Area and read the pixels back,
 * often with Caixa. Job tests run ImprimeFolhas and compare the recorded event list. The last two
 * tests use a reference instead of fixed numbers: a page turned and cut the plain way, and a run
 * with one worker.
 */
#include "FalsosImpressao.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TQuadrinho.h"
#include "model/componentes/TTexto.h"
#include "model/comum/Ocorrencias.h"
#include <QTemporaryDir>
#include "model/comum/Bitmaps.h"
#include "model/comum/Unidades.h"
#include "output/impressao/LeiauteFolha.h"
#include "output/impressao/TMotorImpressao.h"
#include "platform/MedidorTexto.h"
#include "support/TintaTexto.h"
#include <gtest/gtest.h>

using namespace LeiauteFolha;

namespace {

constexpr TColor Vermelho = 0x0000FF;

// The engine on a recording printer of 20 x 28 cm (709 x 992 preview pixels, 2362 x 3307 at 300 dpi).
struct MotorTeste {
    // Members are destroyed in reverse order, so the book outlives the engine that was given its
    // address.
    THQ Hq;
    TAlvoGravador Alvo;
    TMotorImpressao Motor;
    // The default page of 200 x 100 is smaller than the sheet in both directions, so its position
    // and the white around it can be measured. Tests about cutting pass a larger size.
    explicit MotorTeste(int paginas, int largura = 200, int altura = 100)
    {
        PreencheLivro(Hq, paginas, Vermelho, largura, altura);
        Motor.DefineLivro(&Hq, Sequencia(paginas));
        Motor.CalculaMetricas(Alvo);
    }
    // Pages count from 1. At DPIPrevia a page kept in pixels is drawn one to one, so page sizes
    // can be compared directly with what Caixa returns.
    std::unique_ptr<TBitmap> Area(int pagina, int resolucao = DPIPrevia)
    {
        return Motor.DesenhaArea(Hq.GetPagina(pagina), resolucao);
    }
};

// The bounding box of the pixels of a colour.
QRect Caixa(const TBitmap& b, TColor cor)
{
    // The rectangle starts null, and uniting a null rectangle with another gives the other, so the
    // first match sets the box. A colour that never appears therefore returns QRect(), which the
    // cut-page test relies on to show that no white is left.
    QRect r;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.Pixel(x, y) == cor)
                r |= QRect(x, y, 1, 1);
    return r;
}

// 20 cm / 2.54 x 90 dpi is 708.7, rounded to 709, and 28 cm at 300 dpi is 3307.1, so 3307.
// FormatoPagina 1 puts two areas on a sheet and halves the area height, 992 / 2 = 496, but leaves
// the sheet width alone.
TEST(MotorImpressao, MetricasDaImpressora)
{
    MotorTeste t(1);
    EXPECT_NEAR(double(t.Motor.LarguraCm()), 20.0, 1e-9);
    EXPECT_NEAR(double(t.Motor.AlturaCm()), 28.0, 1e-9);
    EXPECT_EQ(t.Motor.LarguraFolha(DPIPrevia), 709);
    EXPECT_EQ(t.Motor.AlturaArea(DPIPrevia), 992);
    EXPECT_EQ(t.Motor.AlturaArea(DPIImpressao), 3307);
    t.Motor.Opcoes.FormatoPagina = 1;
    EXPECT_EQ(t.Motor.AlturaArea(DPIPrevia), 496);
    // a new paper is taken by the next metrics
    t.Alvo.Largura = 2800;
    t.Alvo.Altura = 2000;
    t.Motor.CalculaMetricas(t.Alvo);
    EXPECT_EQ(t.Motor.LarguraFolha(DPIPrevia), 992);
}

// For both axes 0 is the near edge (left or top), 1 the far edge and 2 the centre. With a 200 x
// 100 page the far edge gives 709 - 200 = 509 and 992 - 100 = 892; the centre gives 509 / 2 =
// 254.5, cut to 254, and 892 / 2 = 446.
struct CasoPosicao {
    int H, V;
    QRect Esperado;
};

TEST(MotorImpressao, PaginaDeUmaCorNaFolha)
{
    const CasoPosicao casos[] = {
        { 0, 0, QRect(0, 0, 200, 100) },
        { 1, 1, QRect(509, 892, 200, 100) },
        { 2, 2, QRect(254, 446, 200, 100) },
        { 1, 0, QRect(509, 0, 200, 100) },
    };
    for (const CasoPosicao& c : casos) {
        MotorTeste t(1);
        t.Motor.Opcoes.AlinhamentoHorizontal = c.H;
        t.Motor.Opcoes.AlinhamentoVertical = c.V;
        auto area = t.Area(1);
        ASSERT_EQ(QSize(area->Width(), area->Height()), QSize(709, 992));
        EXPECT_EQ(Caixa(*area, Vermelho), c.Esperado) << c.H << c.V;
        const QRect r = c.Esperado;
        // A box gives only the extent of a colour, so two opposite corners are read as well.
        // QRect::right() is left + width - 1, the last column that is still red.
        EXPECT_EQ(area->Pixel(r.left(), r.top()), Vermelho);
        EXPECT_EQ(area->Pixel(r.right(), r.bottom()), Vermelho);
        // One column further is white paper, unless the page touches the right edge: 509 + 200 =
        // 709 lies outside the bitmap, where Pixel answers -1.
        EXPECT_EQ(area->Pixel(r.right() + 1, r.top()), r.right() + 1 < 709 ? clWhite : -1);
    }
}

// Centring a page larger than the area gives a negative start, (709 - 800) / 2 across and (992 -
// 1200) / 2 down, so all four sides are cut and red fills the whole area.
TEST(MotorImpressao, PaginaMaiorQueAAreaECortada)
{
    MotorTeste t(1, 800, 1200);
    t.Motor.Opcoes.AlinhamentoHorizontal = 2;
    t.Motor.Opcoes.AlinhamentoVertical = 2;
    auto area = t.Area(1);
    EXPECT_EQ(Caixa(*area, Vermelho), QRect(0, 0, 709, 992));
    EXPECT_EQ(Caixa(*area, clWhite), QRect());
}

TEST(MotorImpressao, PaginaEmPixelsImprimeNoTamanhoDaPrevia)
{
    MotorTeste t(1);
    EXPECT_EQ(Caixa(*t.Area(1, DPIPrevia), Vermelho).size(), QSize(200, 100));
    // 200 x 100 pixels of 1/90 inch are 667 x 333 dots at 300 dpi: the same size on paper
    EXPECT_EQ(Caixa(*t.Area(1, DPIImpressao), Vermelho).size(), QSize(667, 333));
}

// The size in centimetres decides the dots: 5 x 2 cm is 177.2 x 70.9 pixels at 90 dpi and 590.6 x
// 236.2 at 300 dpi, each rounded to the nearest.
TEST(MotorImpressao, PaginaEmCentimetrosGuardaOTamanho)
{
    MotorTeste t(1);
    TPagina* p = t.Hq.GetPagina(1);
    p->SetUnidade(Centimetros);
    p->SetLarguraUnidade(5);
    p->SetAlturaUnidade(2);
    // Read after the setters, which may change the pixel size themselves; only the drawing must
    // leave these values alone.
    const int larguraAntes = p->GetLargura();
    const int dpiAntes = p->GetDPI();
    EXPECT_EQ(Caixa(*t.Area(1, DPIPrevia), Vermelho).size(), QSize(177, 71));
    EXPECT_EQ(Caixa(*t.Area(1, DPIImpressao), Vermelho).size(), QSize(591, 236));
    // the book's page is not touched
    EXPECT_EQ(p->GetLargura(), larguraAntes);
    EXPECT_EQ(p->GetDPI(), dpiAntes);
}

// A page in centimetres is printed from a copy at the sheet's resolution: its balloon shows the lines it
// has on the page, not those a box and a font that much larger would give.
TEST(MotorImpressao, PaginaEmCentimetrosMantemAsLinhasDosTextos)
{
    constexpr TColor Azul = 0xFF0000;
    MotorTeste t(1, 240, 160);
    TPagina* p = t.Hq.GetPagina(1);
    // On a white page the blue text is the only blue ink, so each band found below is a line of
    // text.
    p->SetCor(clWhite);
    TFont fonte;
    fonte.Name = QStringLiteral("Arial");
    fonte.SetSize(12);
    fonte.Color = Azul;
    TBalao* b = p->AdicionaBalao();
    b->SetEsquerda(20);
    b->SetTopo(20);
    // As wide as the first line: the rest goes to a second.
    b->SetLargura(MedidorTexto().Largura(fonte, QStringLiteral("Ação! Você não vê?")));
    b->SetAltura(100);
    // The balloon is exactly as wide as the words before "(6)", which pushes that last piece to a
    // second line. A font scaled slightly differently from its box would break the text elsewhere.
    b->SetTexto({QStringLiteral("Ação! Você não vê? (6)")});
    b->SetFonte(fonte);
    b->SetAlinhamentoHorizontal(2);
    b->SetAlinhamentoVertical(2);
    b->SetEspacamentoLinha(12);
    // The unit changes only after the balloon has been placed in pixels, and the reference below
    // is taken after that, so page and sheet start from the same state.
    p->SetUnidade(Centimetros);
    const std::vector<TFaixaTinta> naPagina = FaixasDeTinta(*p->ObtemBitmap(true, false), Azul);
    ASSERT_EQ(naPagina.size(), 2u);

    for (const int resolucao : {DPIPrevia, DPIImpressao}) {
        SCOPED_TRACE(resolucao);
        const std::vector<TFaixaTinta> naFolha = FaixasDeTinta(*t.Area(1, resolucao), Azul);
        // This must stop the test on a mismatch, because the loop below uses one index for both
        // lists.
        ASSERT_EQ(naFolha.size(), naPagina.size());
        // Proportions are compared instead of heights in pixels, since at 300 dpi the same text is
        // 300 / 90, over three times, as tall. The tolerance leaves room for glyphs rasterised at
        // another size.
        for (size_t i = 0; i < naPagina.size(); ++i)
            EXPECT_NEAR(ProporcoesDasFaixas(naFolha)[i], ProporcoesDasFaixas(naPagina)[i], 0.08) << "linha " << i;
    }
}

// A landscape page and the two-per-sheet format each bring a quarter turn. One of them swaps width
// and height; both together give the original 200 x 100 again.
TEST(MotorImpressao, GirosNaFolha)
{
    struct Caso {
        int Orientacao, Formato;
        QSize Esperado;
    };
    const Caso casos[] = {
        { 0, 0, QSize(200, 100) }, { 1, 0, QSize(100, 200) }, { 0, 1, QSize(100, 200) }, { 1, 1, QSize(200, 100) } };
    for (const Caso& c : casos) {
        MotorTeste t(1);
        t.Hq.GetPagina(1)->SetOrientacao(c.Orientacao);
        t.Motor.Opcoes.FormatoPagina = c.Formato;
        EXPECT_EQ(Caixa(*t.Area(1), Vermelho).size(), c.Esperado) << c.Orientacao << c.Formato;
    }
}

// TamanhoImagem 1 scales the page to a percentage of the area. Keeping the proportion, the width
// is the limit: 709 wide means 709 x 100 / 200 = 354.5 high. Without it each side takes its own
// share: half of 709 is 354.5, drawn as 354, and half of 992 is 496.
TEST(MotorImpressao, AreaDeImpressaoComProporcao)
{
    MotorTeste t(1);
    t.Motor.Opcoes.TamanhoImagem = 1;
    t.Motor.Opcoes.Porcentagem = 100;
    t.Motor.Opcoes.ManterProporcao = true;
    EXPECT_EQ(Caixa(*t.Area(1), Vermelho), QRect(0, 0, 709, 354)); // 354.5 to even
    t.Motor.Opcoes.ManterProporcao = false;
    t.Motor.Opcoes.Porcentagem = 50;
    EXPECT_EQ(Caixa(*t.Area(1), Vermelho), QRect(0, 0, 354, 496));
}

// Five pages, two to a sheet, need three sheets. The pairs work inwards from both ends of the
// book, with the sides changing over: 1 and 5, then 4 and 2, then 3 with a blank half.
TEST(MotorImpressao, FolhasComDuasPaginasEmOrdemDeLivreto)
{
    THQ hq;
    const TColor cores[] = { 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF };
    // Each call adds one page to the same book, so page n has colour n - 1 of the list and can be
    // recognised on the sheet.
    for (TColor c : cores)
        PreencheLivro(hq, 1, c);
    TMotorImpressao m;
    TAlvoGravador alvo;
    m.DefineLivro(&hq, Sequencia(5));
    m.Opcoes.FormatoPagina = 1;
    m.CalculaMetricas(alvo);
    ASSERT_EQ(m.TotalFolhas(), 3);
    const std::vector<std::pair<TColor, TColor>> esperado
        = { { cores[0], cores[4] }, { cores[3], cores[1] }, { cores[2], clWhite } };
    for (int s = 1; s <= 3; ++s) {
        std::vector<TColor> vistas;
        // The callback runs once per half of the sheet, also for a half without a page, which
        // arrives as a white area.
        m.DesenhaFolha(s, DPIPrevia, [&](int, const TBitmap& area) {
            EXPECT_EQ(QSize(area.Width(), area.Height()), QSize(709, 496));
            // With the default alignment a page starts in the top left corner even when turned, so
            // this single pixel identifies it.
            vistas.push_back(area.Pixel(0, 0));
        });
        ASSERT_EQ(vistas.size(), 2u);
        EXPECT_EQ(vistas[0], esperado[size_t(s - 1)].first) << s;
        EXPECT_EQ(vistas[1], esperado[size_t(s - 1)].second) << s;
    }
}

// With no page chosen nothing is drawn, the progress gets no step and no job is started on the
// target, which avoids an empty print.
TEST(MotorImpressao, SemFolhasNadaAcontece)
{
    THQ hq;
    TMotorImpressao m;
    TAlvoGravador alvo;
    TProgressoGravador progresso;
    m.DefineLivro(&hq, {});
    m.CalculaMetricas(alvo);
    EXPECT_EQ(m.TotalFolhas(), 0);
    int areas = 0;
    m.DesenhaFolha(1, DPIPrevia, [&](int, const TBitmap&) { ++areas; });
    EXPECT_EQ(areas, 0);
    m.ImprimeFolhas(alvo, &progresso);
    EXPECT_EQ(progresso.Passos, 0);
    EXPECT_FALSE(alvo.Eventos.contains(QStringLiteral("inicia")));
    // numbers outside the book are left out
    PreencheLivro(hq, 2);
    // In a book of two pages only number 2 is valid here: 0 and -1 lie before the first page and 3
    // after the last.
    m.DefineLivro(&hq, { 0, 2, 3, -1 });
    EXPECT_EQ(m.Paginas(), std::vector<int> { 2 });
}

TEST(MotorImpressao, ReguasDoPapelParaDesenho)
{
    MotorTeste t(1);
    t.Motor.PapelParaDesenho = true;
    auto area = t.Area(1);
    // 7 mm is pixel 25 at 90 dpi: a long tick down from the top edge, a short one at 8 mm (28), a
    // medium one (4 mm) at 12 mm (43)
    auto px = [](long double mm) { return UnidadeParaPixels(Centimetros, DPIPrevia, mm / 10); };
    ASSERT_EQ(px(7), 25);
    EXPECT_EQ(area->Pixel(px(7), 0), clBlack);
    EXPECT_EQ(area->Pixel(px(8), 0), clBlack);
    // A short tick is 2 mm long, so with 7 pixels its last black row is 6.
    EXPECT_EQ(area->Pixel(px(8), px(2) - 1), clBlack);
    EXPECT_EQ(area->Pixel(px(12), px(4) - 1), clBlack);
    EXPECT_EQ(area->Pixel(px(12), px(4) + 1), Vermelho); // the page under the rulers
    // Column 30 falls between the ticks at 8 mm (28) and 9 mm (32), so the page shows even at the
    // very edge.
    EXPECT_EQ(area->Pixel(px(8) + 2, 0), Vermelho);
    const int px2mm = px(2);
    const int px8 = px(8);
    // the left edge's ticks along the height, over the white sheet below the page
    EXPECT_EQ(area->Pixel(0, UnidadeParaPixels(Centimetros, DPIPrevia, 20.0L)), clBlack);
    EXPECT_EQ(area->Pixel(px2mm + 30, UnidadeParaPixels(Centimetros, DPIPrevia, 20.1L)), clWhite);
    // the bottom edge (280 mm): ticks up from it
    EXPECT_EQ(area->Pixel(px8, area->Height() - 1), clBlack);
}

// Drawing paper needs no book from the caller: the engine makes one page the size of the printable
// area and puts a frame inside the margins. Margins of 1 cm on a sheet of 20 x 28 leave a frame of
// 18 x 26 at (1, 1).
TEST(MotorImpressao, PapelParaDesenhoComMargens)
{
    TAlvoGravador alvo; // 20 x 28 cm
    TMotorImpressao m;
    // The metrics come first because the page takes its size from them.
    m.CalculaMetricas(alvo);
    m.PreparaPapelParaDesenho(true, 1, 1, 1, 1);
    ASSERT_TRUE(m.HQ());
    ASSERT_EQ(m.TotalFolhas(), 1);
    TPagina* p = m.HQ()->GetPagina(1);
    EXPECT_EQ(p->GetUnidade(), Centimetros);
    EXPECT_NEAR(double(p->GetLarguraUnidade()), 20.0, 0.01);
    EXPECT_NEAR(double(p->GetAlturaUnidade()), 28.0, 0.01);
    ASSERT_EQ(p->QuantidadeFilhos(), 1);
    auto* q = dynamic_cast<TQuadrinho*>(p->GetFilho(0));
    ASSERT_TRUE(q);
    EXPECT_NEAR(double(q->GetEsquerdaUnidade()), 1.0, 0.01);
    EXPECT_NEAR(double(q->GetTopoUnidade()), 1.0, 0.01);
    EXPECT_NEAR(double(q->GetLarguraUnidade()), 18.0, 0.01);
    EXPECT_NEAR(double(q->GetAlturaUnidade()), 26.0, 0.01);
    EXPECT_EQ(p->GetEspessuraBordaFundo(), 5);
    // With a frame the page is aligned to the top left; the call without margins further down
    // switches to centred.
    EXPECT_EQ(m.Opcoes.AlinhamentoHorizontal, 0);
    EXPECT_TRUE(m.PapelParaDesenho);

    // margins wider than the sheet give a frame of width 0; without margins the page is empty and centred
    m.PreparaPapelParaDesenho(true, 15, 10, 1, 1);
    // The first two margins are the horizontal ones: 15 + 10 exceeds the 20 cm sheet, and the
    // width stops at 0 instead of going negative.
    EXPECT_EQ(m.HQ()->GetPagina(1)->GetFilho(0)->GetLargura(), 0);
    m.PreparaPapelParaDesenho(false, 1, 1, 1, 1);
    EXPECT_EQ(m.HQ()->GetPagina(1)->QuantidadeFilhos(), 0);
    EXPECT_EQ(m.Opcoes.AlinhamentoVertical, 2);

    // landscape paper: the page follows the new printable area
    alvo.Largura = 2800;
    alvo.Altura = 2000;
    // Metrics alone are enough to resize a drawing page already prepared; PreparaPapelParaDesenho
    // is not called again.
    m.CalculaMetricas(alvo);
    EXPECT_NEAR(double(m.HQ()->GetPagina(1)->GetLarguraUnidade()), 28.0, 0.01);
}

// On a target that takes one job per sheet, each printed sheet goes through its own title, start,
// area and end, and the title carries the number of the sheet in the book, not its place in the
// range. The copies are left to the target, so every sheet is sent just once.
TEST(MotorImpressao, ImprimeIntervaloComCopiasETitulos)
{
    MotorTeste t(5);
    TProgressoGravador progresso;
    t.Motor.Copias = 3;
    t.Motor.UsaIntervalo = true;
    t.Motor.FolhaInicial = 2;
    t.Motor.FolhaFinal = 3;
    t.Motor.ImprimeFolhas(t.Alvo, &progresso);
    EXPECT_EQ(progresso.Passos, 5); // every sheet, printed or skipped
    EXPECT_EQ(t.Alvo.Copias, 3);
    const QStringList esperado = { QStringLiteral("titulo Vinhetarium 2.3Página 2"), QStringLiteral("inicia"),
        QStringLiteral("area"), QStringLiteral("termina"), QStringLiteral("titulo Vinhetarium 2.3Página 3"),
        QStringLiteral("inicia"), QStringLiteral("area"), QStringLiteral("termina") };
    EXPECT_EQ(t.Alvo.Eventos, esperado);
    EXPECT_EQ(t.Alvo.TamanhosAreas.front(), QSize(2362, 3307));
    // The area is rendered at 300 dpi but placed in the target's own units, here 100 to the
    // centimetre, so bitmap and destination differ in size.
    EXPECT_EQ(t.Alvo.Destinos.front(), QRect(0, 0, 2000, 2800));
    // The current sheet stays at the last one printed, although the progress went on over the
    // skipped sheets 4 and 5.
    EXPECT_EQ(t.Motor.FolhaAtual, 3);
}

// For a file there is one title, one start and one end, with a page break between sheets and none
// after the last. Three pages two by two make two sheets, so four areas and one break.
TEST(MotorImpressao, ArquivoRecebeUmTrabalhoComTodasAsFolhas)
{
    MotorTeste t(3);
    t.Alvo.Unico = true;
    t.Motor.Opcoes.FormatoPagina = 1;
    t.Motor.ImprimeFolhas(t.Alvo, nullptr);
    const QStringList esperado = { QStringLiteral("titulo Vinhetarium 2.3Página 1"), QStringLiteral("inicia"),
        QStringLiteral("area"), QStringLiteral("area"), QStringLiteral("pagina"), QStringLiteral("area"),
        QStringLiteral("area"), QStringLiteral("termina") };
    EXPECT_EQ(t.Alvo.Eventos, esperado);
    // two areas a sheet: the upper and the lower half of the device page
    EXPECT_EQ(t.Alvo.Destinos[0], QRect(0, 0, 2000, 1400));
    EXPECT_EQ(t.Alvo.Destinos[1], QRect(0, 1400, 2000, 1400));
    EXPECT_EQ(t.Alvo.TamanhosAreas[0], QSize(2362, 1653));
}

// With a job per sheet the first sheet is already finished when the second fails, and only the
// second job is aborted. With a single job the abort takes the first sheet with it.
TEST(MotorImpressao, FolhaQueFalhaAbortaOTrabalho)
{
    struct Caso {
        bool Unico;
        QStringList Esperado;
    };
    const Caso casos[] = {
        { false,
            { QStringLiteral("titulo Vinhetarium 2.3Página 1"), QStringLiteral("inicia"), QStringLiteral("area"),
                QStringLiteral("termina"), QStringLiteral("titulo Vinhetarium 2.3Página 2"), QStringLiteral("inicia"),
                QStringLiteral("aborta") } },
        { true,
            { QStringLiteral("titulo Vinhetarium 2.3Página 1"), QStringLiteral("inicia"), QStringLiteral("area"),
                QStringLiteral("pagina"), QStringLiteral("aborta") } },
    };
    for (const Caso& c : casos) {
        MotorTeste t(3);
        TProgressoGravador progresso;
        t.Alvo.Unico = c.Unico;
        // The failing area is not recorded, so each expected list holds a single area before the
        // abort.
        t.Alvo.FalhaNaArea = 2;
        EXPECT_THROW(t.Motor.ImprimeFolhas(t.Alvo, &progresso), Exception);
        EXPECT_EQ(t.Alvo.Eventos, c.Esperado) << c.Unico;
        EXPECT_FALSE(t.Alvo.Aberto);
        // A step is counted only when its sheet is complete, so the failed sheet adds none.
        EXPECT_EQ(progresso.Passos, 1);
    }
}

TEST(MotorImpressao, CancelaParaDepoisDaFolhaAtual)
{
    // A printer keeps the sheets it got; a file cut short is dropped, not finished as if it were whole.
    for (bool unico : { false, true }) {
        MotorTeste t(5);
        TProgressoGravador progresso;
        progresso.CancelaApos = 2;
        t.Alvo.Unico = unico;
        // False tells the caller that sheets were still to be printed. The current sheet is always
        // finished first, hence two areas for a cancel after two steps.
        EXPECT_FALSE(t.Motor.ImprimeFolhas(t.Alvo, &progresso));
        EXPECT_EQ(t.Alvo.Eventos.count(QStringLiteral("area")), 2) << unico;
        EXPECT_EQ(t.Alvo.Eventos.last(), unico ? QStringLiteral("aborta") : QStringLiteral("termina")) << unico;
        EXPECT_FALSE(t.Alvo.Aberto);
    }
    // Cancel after the last sheet to print stops nothing.
    MotorTeste t(5);
    TProgressoGravador progresso;
    // Skipped sheets count as steps too: sheet 1 is step 1, then sheets 2 and 3 print as steps 2
    // and 3. The cancel thus arrives when the range is already complete, and the job ends
    // normally.
    progresso.CancelaApos = 3;
    t.Alvo.Unico = true;
    t.Motor.UsaIntervalo = true;
    t.Motor.FolhaInicial = 2;
    t.Motor.FolhaFinal = 3;
    EXPECT_TRUE(t.Motor.ImprimeFolhas(t.Alvo, &progresso));
    EXPECT_EQ(t.Alvo.Eventos.last(), QStringLiteral("termina"));
}

// A file holds every copy: each sheet as many times in a row as a printer would stack it.
TEST(MotorImpressao, ArquivoRecebeAsCopiasComoFolhas)
{
    MotorTeste t(3);
    t.Alvo.Unico = true;
    t.Motor.Copias = 2;
    t.Motor.Opcoes.FormatoPagina = 1;
    t.Motor.ImprimeFolhas(t.Alvo, nullptr);
    const QStringList esperado = { QStringLiteral("titulo Vinhetarium 2.3Página 1"), QStringLiteral("inicia"),
        QStringLiteral("area"), QStringLiteral("area"), QStringLiteral("pagina"), QStringLiteral("area"),
        QStringLiteral("area"), QStringLiteral("pagina"), QStringLiteral("area"), QStringLiteral("area"),
        QStringLiteral("pagina"), QStringLiteral("area"), QStringLiteral("area"), QStringLiteral("termina") };
    EXPECT_EQ(t.Alvo.Eventos, esperado);
    // The engine repeats the sheets itself, so the target is asked for one copy; passing on 2 as
    // well would multiply them twice.
    EXPECT_EQ(t.Alvo.Copias, 1);
    // the copies of a sheet are the same pixels
    ASSERT_EQ(t.Alvo.SomasAreas.size(), 8);
    // Sums come in pairs, one pair a sheet: 0-1 and 2-3 are the copies of the first sheet, 4-5 and
    // 6-7 those of the second.
    EXPECT_EQ(t.Alvo.SomasAreas.mid(0, 2), t.Alvo.SomasAreas.mid(2, 2));
    EXPECT_EQ(t.Alvo.SomasAreas.mid(4, 2), t.Alvo.SomasAreas.mid(6, 2));
    // The pages are all alike, but three pages leave one of the four halves blank, and that makes
    // the two sheets differ. Without this check the equalities above could hold for four equal
    // sheets.
    EXPECT_NE(t.Alvo.SomasAreas.mid(0, 2), t.Alvo.SomasAreas.mid(4, 2));
}

} // namespace

namespace {

// A page of four coloured quarters with a small mark, so every turn and cut shows.
void PaginaQuartos(TPagina& p, int largura, int altura)
{
    const TColor cores[] = { 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF };
    for (int k = 0; k < 4; ++k) {
        TQuadrinho* q = p.AdicionaQuadrinho();
        // k runs row by row: k % 2 is the column and k / 2 the row, so quarter 2 starts at the
        // left edge, halfway down.
        q->SetEsquerda((k % 2) * largura / 2);
        q->SetTopo((k / 2) * altura / 2);
        q->SetLargura(largura / 2);
        q->SetAltura(altura / 2);
        q->SetCor(cores[k]);
    }
    // The mark sits off centre in the first quarter and is unequal in its sides, so a cut that
    // leaves mostly one colour can still show a shifted or mirrored drawing.
    TQuadrinho* marca = p.AdicionaQuadrinho();
    marca->SetEsquerda(largura / 8);
    marca->SetTopo(altura / 10);
    marca->SetLargura(largura / 7);
    marca->SetAltura(altura / 9);
    marca->SetCor(0xFF00FF);
}

// The engine's area must equal, pixel for pixel, a whole page that is first turned and then
// placed. The cases mix pages larger and smaller than the area, both orientations, both formats
// and different alignments, because the visible part depends on all of them.
TEST(MotorImpressao, PaginaGiradaECortadaComoAInteira)
{
    struct Caso {
        int Largura, Altura, Orientacao, Formato, H, V;
    };
    const Caso casos[] = {
        { 1000, 1400, 0, 0, 2, 2 }, { 1000, 1400, 0, 0, 1, 1 }, { 1000, 1400, 1, 0, 2, 2 }, { 1000, 1400, 1, 0, 0, 1 },
        { 1000, 1400, 0, 1, 2, 2 }, { 1000, 1400, 0, 1, 1, 0 }, { 1000, 1400, 1, 1, 2, 1 }, { 300, 200, 1, 1, 1, 2 },
        { 300, 200, 0, 1, 0, 0 }, { 900, 300, 1, 0, 2, 0 },
    };
    for (const Caso& c : casos) {
        MotorTeste t(1, c.Largura, c.Altura);
        TPagina* p = t.Hq.GetPagina(1);
        PaginaQuartos(*p, c.Largura, c.Altura);
        p->SetOrientacao(c.Orientacao);
        t.Motor.Opcoes.FormatoPagina = c.Formato;
        t.Motor.Opcoes.AlinhamentoHorizontal = c.H;
        t.Motor.Opcoes.AlinhamentoVertical = c.V;
        auto area = t.Area(1);
        // the plain way: the whole page turned, then drawn cut by the area's edges
        auto inteira = p->ObtemBitmap(true, false);
        const int angulo = AnguloPagina(c.Orientacao, c.Formato);
        if (angulo)
            inteira = GiraBitmap(*inteira, angulo);
        // The page must land as a plain opaque rectangle, or a colour taken as transparent would
        // let the white behind it through.
        inteira->Transparent = false;
        TBitmap esperado;
        esperado.Recria(area->Width(), area->Height(), clWhite);
        // The start is negative for a page larger than the area: 1000 pixels aligned to the far
        // edge of 709 begin at -291, and the canvas cuts the rest.
        esperado.Canvas().Draw(PosicaoAlinhada(area->Width(), inteira->Width(), c.H),
            PosicaoAlinhada(area->Height(), inteira->Height(), c.V), *inteira);
        int diferentes = 0;
        for (int y = 0; y < area->Height(); ++y) {
            // Only the lower 24 bits are compared, since the top byte of a QRgb is alpha and is
            // not part of the printed colour.
            const QRgb* a = std::as_const(*area).ScanLine(y);
            const QRgb* e = std::as_const(esperado).ScanLine(y);
            for (int x = 0; x < area->Width(); ++x)
                diferentes += (a[x] & 0xFFFFFF) != (e[x] & 0xFFFFFF);
        }
        EXPECT_EQ(diferentes, 0) << c.Largura << "x" << c.Altura << " " << c.Orientacao << c.Formato << c.H << c.V;
    }
}

} // namespace

namespace {

// A book whose pages touch what rendering shares between threads: pictures decoded from a file, texts
// measured with fonts, rotated pages, pages in centimetres, and a picture that is not there.
struct LivroVariado {
    // Declared before the book, so the folder with the picture is removed only after the book is
    // gone.
    QTemporaryDir Pasta;
    THQ Hq;
    explicit LivroVariado(int paginas)
    {
        TBitmap figura(40, 30);
        // The factors keep each channel within a byte: at most 39 x 6 = 234, 29 x 8 = 232 and 68 x
        // 3 = 204.
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                figura.SetPixel(x, y, RGB(x * 6, y * 8, (x + y) * 3));
        figura.SaveToFile(Pasta.filePath(QStringLiteral("f.bmp")));
        PreencheLivro(Hq, paginas, 0xEEEEEE, 300, 200);
        for (int p = 1; p <= paginas; ++p) {
            TPagina* pagina = Hq.GetPagina(p);
            pagina->SetPastaPadrao(Pasta.path() + QLatin1Char('/'));
            // With 11 pages, 3, 6 and 9 are turned, 4 and 8 change unit, and 2 and 7 ask for a
            // missing picture whose name holds the page number, so occurrences out of order would
            // be noticed.
            pagina->SetOrientacao(p % 3 == 0 ? 1 : 0);
            if (p % 4 == 0)
                pagina->SetUnidade(1);
            TQuadrinho* q = pagina->AdicionaQuadrinho();
            // The picture moves 7 pixels further on each page, which helps the checksums tell one
            // page from another.
            q->SetEsquerda(10 + p * 7);
            q->SetTopo(10);
            q->SetLargura(150);
            q->SetAltura(120);
            q->SetImagem(p % 5 == 2 ? QStringLiteral("falta%1.bmp").arg(p) : QStringLiteral("f.bmp"));
            TTexto* texto = pagina->AdicionaTexto();
            texto->SetEsquerda(20);
            texto->SetTopo(140);
            texto->SetLargura(250);
            texto->SetAltura(50);
            texto->SetTexto({ QStringLiteral("Página %1").arg(p), QStringLiteral("segunda linha") });
        }
    }
};

// Sheets rendered ahead on worker threads print exactly as rendered one after the other: the same
// events, the same pixels in every area, the same occurrences in sheet order, and Cancel and failures
// stop at the same place.
TEST(MotorImpressao, FolhasAdiantadasSaemComoEmSerie)
{
    struct Caso {
        int Formato;
        bool Unico;
        int CancelaApos;
        int FalhaNaArea;
    };
    const Caso casos[] = { { 0, true, 0, 0 }, { 1, true, 0, 0 }, { 0, false, 0, 0 }, { 1, false, 0, 0 },
        { 0, true, 4, 0 }, { 1, false, 2, 0 }, { 0, true, 0, 5 }, { 0, false, 0, 3 } };
    for (const Caso& c : casos) {
        LivroVariado livro(11);
        // Runs one complete print with its own target, progress and engine, so the two runs share
        // only the book and the global occurrence list.
        auto imprime = [&](int trabalhadores, QStringList& ocorrencias) {
            TAlvoGravador alvo;
            alvo.Unico = c.Unico;
            alvo.FalhaNaArea = c.FalhaNaArea;
            // Small sheets: the order and the pixels are the point, and the sanitizer build renders slowly.
            alvo.Largura = 500;
            alvo.Altura = 700;
            TProgressoGravador progresso;
            progresso.CancelaApos = c.CancelaApos;
            TMotorImpressao motor;
            motor.DefineLivro(&livro.Hq, Sequencia(11));
            motor.Opcoes.FormatoPagina = c.Formato;
            motor.Opcoes.TamanhoImagem = 1;
            motor.Opcoes.Porcentagem = 90;
            motor.Opcoes.ManterProporcao = true;
            motor.Opcoes.AlinhamentoHorizontal = 2;
            motor.Trabalhadores = trabalhadores;
            // The list is global and would otherwise still hold the previous run's entries; it is
            // copied out again below before the next run clears it.
            ListaOcorrencias().clear();
            // The failure cases throw by design. The exception is dropped here because what
            // matters is the record left in the target up to that point.
            try {
                motor.ImprimeFolhas(alvo, &progresso);
            } catch (const Exception&) {
            }
            ocorrencias = ListaOcorrencias();
            EXPECT_EQ(motor.TrabalhadoresUsados(), trabalhadores);
            return alvo;
        };
        QStringList ocorrenciasSerie, ocorrenciasAdiantadas;
        const TAlvoGravador serie = imprime(1, ocorrenciasSerie);
        const TAlvoGravador adiantada = imprime(4, ocorrenciasAdiantadas);
        const std::string nome = QStringLiteral("formato %1 unico %2 cancela %3 falha %4")
                                     .arg(c.Formato).arg(c.Unico).arg(c.CancelaApos).arg(c.FalhaNaArea)
                                     .toStdString();
        EXPECT_EQ(adiantada.Eventos, serie.Eventos) << nome;
        EXPECT_EQ(adiantada.SomasAreas, serie.SomasAreas) << nome;
        EXPECT_EQ(ocorrenciasAdiantadas, ocorrenciasSerie) << nome;
        // Two empty records would also be equal, so each case must have printed at least one area.
        EXPECT_FALSE(serie.SomasAreas.isEmpty()) << nome;
        if (c.CancelaApos == 0 && c.FalhaNaArea == 0)
            EXPECT_FALSE(ocorrenciasSerie.isEmpty()) << nome; // the missing pictures were seen
    }
    // Leaves the global list empty for the tests that run afterwards.
    ListaOcorrencias().clear();
}

} // namespace
