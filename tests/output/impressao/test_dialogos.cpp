/*
 * Drives the print dialogs through their real widgets against a scripted printer and desktop. A
 * test builds the services and a book, sets the hooks, clicks or types, then reads the dialog's
 * own state and what the recording printer was told. A window opened by a dialog does not run
 * modally here: `AoExecutar` receives it, plays the user and returns the modal result, so checks
 * on that window sit inside the hook, while it still exists. For book pages a started job stands
 * for one sheet, which is why job counts are compared with page lists.
 */
#include "ServicosFalsos.h"
#include "kit/aparencia/Aparencia.h"
#include "kit/aparencia/ComponentesVinhetarium.h"
#include "model/comum/Dialogos.h"
#include "output/impressao/TfrmConfiguraImpressaoPagina.h"
#include "output/impressao/TfrmImpressao.h"
#include "output/impressao/TfrmPapelParaDesenho.h"
#include "output/impressao/TfrmPreviaImpressao.h"
#include "support/CensoTeste.h"
#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Replaces the edit's text by typed keys, as a user would.
void Digita(QLineEdit* ed, const QString& texto)
{
    // Selecting everything before Delete removes the old digits, which the typed keys would
    // otherwise be added to. An empty `texto` sends no further key, so the edit is left blank; the
    // cases with "" depend on that.
    ed->setFocus();
    ed->selectAll();
    QTest::keyClick(ed, Qt::Key_Delete);
    QTest::keyClicks(ed, texto);
}

// The print dialog on a book of `paginas` pages, prepared as Executa prepares it.
struct DialogoImpressao {
    // The order of these members matters: `Dialogo` is built from `Servicos` and prepared on `Hq`,
    // so it comes after both and is destroyed before them.
    TServicosFalsos Servicos;
    THQ Hq;
    TfrmImpressao Dialogo { nullptr, Servicos };
    explicit DialogoImpressao(int paginas, const std::vector<int>& selecao = {})
    {
        PreencheLivro(Hq, paginas);
        Dialogo.Inicializa();
        Dialogo.DefineSelecao(selecao);
        Dialogo.Prepara(Hq);
        // print at once unless a test asks for the preview
        Dialogo.chVerPrevia->setChecked(false);
    }
};

TEST(DialogoImpressao, TextosEPadroes)
{
    DialogoImpressao d(3);
    EXPECT_EQ(d.Dialogo.windowTitle(), QStringLiteral("Imprimir História"));
    EXPECT_EQ(d.Dialogo.gbPaginas->title(), QStringLiteral("Páginas"));
    EXPECT_EQ(d.Dialogo.rbTodas->text(), QStringLiteral("&Todas"));
    EXPECT_EQ(d.Dialogo.rbPaginaAtual->text(), QStringLiteral("Página &Atual"));
    EXPECT_EQ(d.Dialogo.rbIntervalo->text(), QStringLiteral("&Intervalo"));
    EXPECT_EQ(d.Dialogo.rbSelecao->text(), QStringLiteral("&Seleção"));
    EXPECT_EQ(d.Dialogo.lbA->text(), QStringLiteral("a"));
    EXPECT_EQ(d.Dialogo.chPapelParaDesenho->text(), QStringLiteral("Papel para &Desenho"));
    EXPECT_EQ(d.Dialogo.chVerPrevia->text(), QStringLiteral("Prévia"));
    EXPECT_EQ(d.Dialogo.btOpcoesImpressao->text(), QStringLiteral("Opçõ&es Impressão"));
    EXPECT_EQ(d.Dialogo.btPropriedadeImpressao->text(), QStringLiteral("&Propriedades"));
    EXPECT_TRUE(d.Dialogo.rbTodas->isChecked());
    EXPECT_FALSE(d.Dialogo.chPapelParaDesenho->isChecked());
    EXPECT_EQ(d.Dialogo.edPaginaInicial->Valor(), 1);
    EXPECT_EQ(d.Dialogo.edPaginaFim->Valor(), 1);
    EXPECT_FALSE(d.Dialogo.rbSelecao->isEnabled());
    EXPECT_EQ(d.Dialogo.SelecaoPagina(), 0);
    // The choice can be set to 3 by code even though no selection was handed over and its radio
    // button is disabled. The list ends in 0, so the dialog is back on "Todas" for the next check.
    for (int v : { 1, 2, 3, 0 }) {
        d.Dialogo.SetSelecaoPagina(v);
        EXPECT_EQ(d.Dialogo.SelecaoPagina(), v);
    }
    // 7 matches none of the choices, and the dialog reads back 0, all pages, rather than having no
    // button checked.
    d.Dialogo.SetSelecaoPagina(7);
    EXPECT_EQ(d.Dialogo.SelecaoPagina(), 0);
}

// The print dialog shows every control whole and apart from the others at the size it opens, in both looks.
TEST(DialogoImpressao, ControlesInteirosAoAbrir)
{
    // The look is a global shared by the whole test program. It is set before each dialog is built
    // and put back at the end, or later tests would run in the last look tried here. The two-page
    // selection makes "Seleção" enabled, so the check also covers that state.
    const int tipoAntes = TipoFormulario;
    for (int tipo : {0, 1}) {
        SCOPED_TRACE(tipo);
        TipoFormulario = tipo;
        DialogoImpressao d(3, {1, 2});
        d.Dialogo.show();
        const QStringList falhas = FalhasDoCenso(d.Dialogo);
        EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QStringLiteral("; ")).toStdString();
    }
    TipoFormulario = tipoAntes;
}

// One range typed into the dialog of a six-page book, with what must come of it. The last two
// fields hold what the edits read after OK, which can differ from what was typed: a reversed range
// is written back in order, and an empty edit reads as 0.
struct CasoIntervalo {
    const char* Inicial;
    const char* Final;
    QString Mensagem; // empty: printed
    std::vector<int> Lista;
    int InicialDepois, FinalDepois;
};

TEST(DialogoImpressao, IntervaloValidado)
{
    // A reversed range is accepted and swapped: "5" to "2" prints 2, 3, 4 and 5 and leaves 2 and 5
    // in the edits. 6 is the last page and still valid, while 7 is refused. Zero and blank give
    // the same message, and a refused range keeps its values so the user can correct them.
    const CasoIntervalo casos[] = {
        { "5", "2", {}, { 2, 3, 4, 5 }, 2, 5 },
        { "2", "6", {}, { 2, 3, 4, 5, 6 }, 2, 6 },
        { "1", "7", QStringLiteral("Página Final excede o total de páginas na HQ."), {}, 1, 7 },
        { "0", "3", QStringLiteral("Preencha o intervalo inicial."), {}, 0, 3 },
        { "", "3", QStringLiteral("Preencha o intervalo inicial."), {}, 0, 3 },
        { "3", "", QStringLiteral("Preencha o intervalo final."), {}, 3, 0 },
    };
    // Each case gets a dialog and services of its own, so messages and job counts start from zero
    // and can be compared exactly.
    for (const CasoIntervalo& c : casos) {
        DialogoImpressao d(6);
        d.Dialogo.show();
        d.Dialogo.rbIntervalo->click();
        Digita(d.Dialogo.edPaginaInicial, QString::fromLatin1(c.Inicial));
        Digita(d.Dialogo.edPaginaFim, QString::fromLatin1(c.Final));
        d.Dialogo.btOk->click();
        if (c.Mensagem.isEmpty()) {
            EXPECT_TRUE(d.Servicos.Mensagens.isEmpty()) << c.Inicial << c.Final;
            EXPECT_EQ(d.Dialogo.ListaPaginas(), c.Lista) << c.Inicial << c.Final;
            EXPECT_EQ(d.Servicos.Folhas(), int(c.Lista.size()));
            EXPECT_EQ(d.Dialogo.result(), int(mrOk));
        } else {
            EXPECT_EQ(d.Servicos.Mensagens, QStringList { c.Mensagem }) << c.Inicial << c.Final;
            EXPECT_EQ(d.Servicos.Folhas(), 0);
            EXPECT_TRUE(d.Dialogo.isVisible()); // stays open
        }
        EXPECT_EQ(d.Dialogo.edPaginaInicial->Valor(), c.InicialDepois);
        EXPECT_EQ(d.Dialogo.edPaginaFim->Valor(), c.FinalDepois);
    }
}

TEST(DialogoImpressao, ListaEmOrdemDoLivro)
{
    // `Selecao` is what the caller hands over before the dialog is prepared; `Escolha` is the
    // radio choice in SetSelecaoPagina's numbering, where these cases use 0 for all pages, 1 for
    // the current page and 3 for the selection.
    struct Caso {
        std::vector<int> Selecao;
        int Escolha;
        bool SelecaoHabilitada;
        std::vector<int> Lista;
    };
    // A selection is sorted and loses its duplicates: { 5, 2, 5 } prints page 2, then page 5, as
    // two jobs. With "all pages" chosen, the selection { 6, 1 } has no effect on the list, though
    // its button stays enabled.
    const Caso casos[] = {
        { { 5, 2, 5 }, 3, true, { 2, 5 } },
        { { 4 }, 3, false, { 4 } }, // one page handed over: "Seleção" off but kept
        { { 6, 1 }, 0, true, { 1, 2, 3, 4, 5, 6 } },
        { {}, 1, false, { 3 } }, // the current page
    };
    for (const Caso& c : casos) {
        DialogoImpressao d(6, c.Selecao);
        // The current page is set after the constructor has already run Prepara, so the last case
        // expects the dialog to take page 3 from the book at this later moment.
        d.Hq.SetPaginaAtual(3);
        d.Dialogo.SetSelecaoPagina(c.Escolha);
        EXPECT_EQ(d.Dialogo.rbSelecao->isEnabled(), c.SelecaoHabilitada);
        d.Dialogo.btOk->click();
        EXPECT_EQ(d.Dialogo.ListaPaginas(), c.Lista);
        EXPECT_EQ(d.Servicos.Folhas(), int(c.Lista.size()));
        // book pages go on portrait sheets, settled before anything is measured or printed
        EXPECT_EQ(d.Servicos.Impressora.Eventos.value(0), QStringLiteral("retrato"));
    }
}

// The dialog edits a copy of the book's print settings. The copy governs what is printed from this
// dialog, while the book's record stays as it was and is what the next dialog starts from.
TEST(DialogoImpressao, OpcoesAlteradasNaoVoltamAoLivro)
{
    DialogoImpressao d(4);
    // The constructor already ran Prepara with the book's earlier settings, so it has to run again
    // for the dialog to copy the record just reset.
    InicializaRecOpcoesImpressao(d.Hq.OpcoesImpressao());
    d.Dialogo.Prepara(d.Hq);
    // Plays the user inside the settings window: picks the second format, two pages a sheet, and
    // confirms. The dynamic_cast to a reference throws if some other window was opened, so a wrong
    // window cannot pass unnoticed.
    d.Servicos.AoExecutar = [](QDialog& j) {
        auto& c = dynamic_cast<TfrmConfiguraImpressaoPagina&>(j);
        c.rbFormatoPagina->findChild<QRadioButton*>(QStringLiteral("item1"))->click();
        return int(mrOk);
    };
    d.Dialogo.btOpcoesImpressao->click();
    EXPECT_EQ(d.Servicos.Janelas, QStringList { QStringLiteral("frmConfiguraImpressaoPagina") });
    EXPECT_EQ(d.Dialogo.Opcoes().FormatoPagina, 1);
    EXPECT_EQ(d.Dialogo.Opcoes().Porcentagem, 100.0L); // the rest of the copy as it was
    d.Dialogo.btOk->click();
    EXPECT_EQ(d.Servicos.Folhas(), 2); // 4 pages two a sheet
    EXPECT_EQ(d.Hq.OpcoesImpressao().FormatoPagina, 0);
    // reopened: the book's stored settings again
    TfrmImpressao outro(nullptr, d.Servicos);
    outro.Inicializa();
    outro.Prepara(d.Hq);
    EXPECT_EQ(outro.Opcoes(), d.Hq.OpcoesImpressao());

    // Cancel in the settings dialog leaves the copy alone
    d.Servicos.AoExecutar = [](QDialog& j) {
        // The click changes the window's own widgets, but the result is Cancel, so nothing of it
        // may reach the copy held by `outro`.
        dynamic_cast<TfrmConfiguraImpressaoPagina&>(j).rbAreaImpressao->click();
        return int(mrCancel);
    };
    outro.btOpcoesImpressao->click();
    EXPECT_EQ(outro.Opcoes(), d.Hq.OpcoesImpressao());
}

// The second area drawn throws, and the exception's text must reach the user through Erro() while
// the dialog stays open for another try. A closed job alone would prove little, since `Aberto` is
// also false before any job starts; the "aborta" event shows that the broken job was really
// cancelled and not finished normally.
TEST(DialogoImpressao, FalhaNaImpressoraMostraAMensagemEFicaAberto)
{
    DialogoImpressao d(3);
    d.Servicos.Impressora.FalhaNaArea = 2;
    d.Dialogo.show();
    d.Dialogo.btOk->click();
    EXPECT_EQ(d.Servicos.Erros, QStringList { QStringLiteral("sem papel") });
    EXPECT_TRUE(d.Dialogo.isVisible());
    EXPECT_FALSE(d.Servicos.Impressora.Aberto);
    EXPECT_TRUE(d.Servicos.Impressora.Eventos.contains(QStringLiteral("aborta")));
}

TEST(DialogoImpressao, PapelParaDesenhoEPropriedades)
{
    DialogoImpressao d(1);
    d.Dialogo.chPapelParaDesenho->click();
    d.Dialogo.btPropriedadeImpressao->click();
    EXPECT_EQ(d.Servicos.ChamadasImpressora, 1);
    // the preview first: the engine gets the rulers
    d.Dialogo.chVerPrevia->setChecked(true);
    // Read inside the hook, while the preview and its engine exist. It starts false, so the test
    // fails if the preview never opens or opens without the rulers.
    bool reguas = false;
    d.Servicos.AoExecutar = [&](QDialog& j) {
        reguas = dynamic_cast<TfrmPreviaImpressao&>(j).Motor().PapelParaDesenho;
        return int(mrCancel);
    };
    d.Dialogo.btOk->click();
    EXPECT_EQ(d.Servicos.Janelas, QStringList { QStringLiteral("frmPreviaImpressao") });
    EXPECT_TRUE(reguas);
    EXPECT_EQ(d.Servicos.Folhas(), 0); // closed without printing
}

// Covers the settings window by itself: the button ids, which controls the size mode enables, and
// the record going in and out unchanged.
TEST(ConfiguraImpressaoPagina, ItensPorIndiceERegistro)
{
    TServicosFalsos s;
    TfrmConfiguraImpressaoPagina c(nullptr, s);
    c.Inicializa();
    EXPECT_EQ(c.windowTitle(), QStringLiteral("Configurar Impressão da Página"));
    EXPECT_EQ(c.rbAlinharHorizontalmente->title(), QStringLiteral("Alinhamento Horizontal"));
    // The position in these lists is the button id and also the number kept in the record: 0 left,
    // 1 right, 2 centred. Reordering the buttons would change the meaning of settings already
    // stored in books.
    const QStringList horizontais = { QStringLiteral("Esquerda"), QStringLiteral("Direita"), QStringLiteral("Centralizado") };
    const QStringList verticais = { QStringLiteral("Acima"), QStringLiteral("Abaixo"), QStringLiteral("Centralizado") };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(c.Horizontal->button(i)->text(), horizontais[i]);
        EXPECT_EQ(c.Vertical->button(i)->text(), verticais[i]);
    }
    EXPECT_EQ(c.Formato->button(0)->text(), QStringLiteral("Uma Página por Folha"));
    EXPECT_EQ(c.Formato->button(1)->text(), QStringLiteral("Duas Páginas por Folha"));
    EXPECT_EQ(c.rbTamanhoOriginal->text(), QStringLiteral("Tamanho Original"));
    EXPECT_EQ(c.rbAreaImpressao->text(), QStringLiteral("Área para Impressão"));
    EXPECT_EQ(c.chRedimensionamentoOtimo->text(), QStringLiteral("&Redimensionamento Ótimo"));
    EXPECT_EQ(c.gbVisualizacaoPagina->title(), QStringLiteral("Visualização da Página"));
    EXPECT_EQ(c.pbPagina->size(), QSize(141, 173));

    // "Direita" stores 1
    c.show();
    c.Horizontal->button(1)->click();
    EXPECT_EQ(c.GravaRegistro().AlinhamentoHorizontal, 1);

    // the size mode enables the percentage and the proportion
    c.rbTamanhoOriginal->click();
    EXPECT_FALSE(c.edPorcentagem->isEnabled());
    EXPECT_FALSE(c.chManterProporcao->isEnabled());
    c.rbAreaImpressao->click();
    EXPECT_TRUE(c.edPorcentagem->isEnabled());
    EXPECT_TRUE(c.chManterProporcao->isEnabled());

    // The records go through the same window one after another, so each load must overwrite every
    // value left by the one before. Loading also has to enable or disable the percentage as a
    // click on the size mode does: it is enabled just when TamanhoImagem is 1.
    const TRecOpcoesImpressao registros[] = {
        { 0, 0, 0, 100.0L, true, false, 0 },
        { 1, 2, 1, 55.5L, false, true, 1 },
        { 2, 1, 1, 0.0L, true, true, 0 },
    };
    for (const TRecOpcoesImpressao& r : registros) {
        c.CarregaRegistro(r);
        EXPECT_EQ(c.edPorcentagem->isEnabled(), r.TamanhoImagem == 1);
        EXPECT_EQ(c.GravaRegistro(), r);
    }
    // the sketch: a black frame on the paint box
    auto esboco = c.pbPagina->Desenha();
    // The frame is checked at its two opposite corners. The paint box is 141 by 173, so row 172 is
    // its last one, and column 139 is the last but one.
    EXPECT_EQ(esboco->Pixel(0, 0), clBlack);
    EXPECT_EQ(esboco->Pixel(139, 172), clBlack);
}

// The preview, driven while its modal run is up.
struct PreviaTeste {
    TServicosFalsos Servicos;
    THQ Hq;
    explicit PreviaTeste(int paginas) { PreencheLivro(Hq, paginas); }
    void Executa(const TRecOpcoesImpressao& opcoes, const std::function<void(TfrmPreviaImpressao&)>& teste)
    {
        // The hook holds `teste` and this object by reference, so it is valid only during this
        // call, when previa.Executa runs it. The fixed size gives the fit-to-window zooms the same
        // space in each test, and showing the window lets it take keys and report its visibility.
        Servicos.AoExecutar = [&](QDialog& j) {
            auto& p = dynamic_cast<TfrmPreviaImpressao&>(j);
            p.resize(900, 700);
            p.show();
            teste(p);
            return int(mrCancel);
        };
        TfrmPreviaImpressao previa(nullptr, Servicos);
        // The whole book is handed over as pages 1 to n. A book with no pages gives an empty list,
        // which the test without sheets relies on.
        previa.Executa(&Hq, Sequencia(Hq.QuantidadePaginas()), opcoes, false, false);
    }
};

TEST(PreviaImpressao, FolhasENavegacao)
{
    PreviaTeste t(3);
    // The checks are inside the function given to the preview. If the preview never ran its window
    // they would be skipped in silence, so this flag proves that they were reached.
    bool rodou = false;
    t.Executa({}, [&](TfrmPreviaImpressao& p) {
        rodou = true;
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Visualizar Impressão"));
        EXPECT_EQ(p.spFecha->text(), QStringLiteral("&Fecha"));
        EXPECT_EQ(p.spZoomIn->toolTip(), QStringLiteral("Aproximar"));
        EXPECT_EQ(p.spImprimir->toolTip(), QStringLiteral("Imprimir HQ"));
        EXPECT_EQ(p.pnPagina->text(), QStringLiteral("1 de 3"));
        ASSERT_TRUE(p.Imagem1);
        EXPECT_FALSE(p.Imagem2);
        struct Passo {
            QToolButton* Botao;
            QString Contador;
        };
        // The third and last steps press a button that has nowhere to go: next on sheet 3 and
        // previous on sheet 1 must leave the counter alone instead of wrapping round or running
        // past the end.
        const Passo passos[] = { { p.spProximaPagina, QStringLiteral("2 de 3") },
            { p.spUltimaPagina, QStringLiteral("3 de 3") }, { p.spProximaPagina, QStringLiteral("3 de 3") },
            { p.spPaginaAnterior, QStringLiteral("2 de 3") }, { p.spPrimeiraPagina, QStringLiteral("1 de 3") },
            { p.spPaginaAnterior, QStringLiteral("1 de 3") } };
        for (const Passo& s : passos) {
            s.Botao->click();
            EXPECT_EQ(p.pnPagina->text(), s.Contador);
        }
        // zoom steps stop at both ends; 100 % is step 6
        for (int i = 0; i < 12; ++i)
            p.spZoomIn->click();
        // Steps go from 0 to 10, so twelve clicks reach an end from wherever the zoom starts. At
        // 100 % the 2000-dot sheet is 2000 / 254 * 90 = 708.7, rounded to 709 pixels wide; the top
        // step shows four times that and the bottom one a tenth, 71.
        EXPECT_EQ(p.IndiceZoom(), 10);
        EXPECT_EQ(p.Imagem1->width(), 709 * 4);
        for (int i = 0; i < 12; ++i)
            p.spZoomOut->click();
        EXPECT_EQ(p.IndiceZoom(), 0);
        EXPECT_EQ(p.Imagem1->width(), 71);
        p.spZoom100->click();
        EXPECT_EQ(p.IndiceZoom(), 6);
        EXPECT_EQ(p.Imagem1->size(), QSize(709, 992));
        p.spZoomToFit->click();
        EXPECT_LE(p.Imagem1->height(), p.sbPagina->viewport()->height());
        p.spZoomToWidth->click();
        EXPECT_LE(p.Imagem1->width(), p.sbPagina->viewport()->width());
        // Enter prints every sheet, Escape closes
        QTest::keyClick(&p, Qt::Key_Return);
        // Three sheets make three jobs, and printing neither closes the preview nor moves it from
        // the sheet on show.
        EXPECT_EQ(t.Servicos.Folhas(), 3);
        EXPECT_EQ(p.pnPagina->text(), QStringLiteral("1 de 3"));
        QTest::keyClick(&p, Qt::Key_Escape);
        EXPECT_FALSE(p.isVisible());
    });
    EXPECT_TRUE(rodou);
}

// Three pages at two a sheet need two sheets, and the first one is full, so both images exist. At
// 100 % each takes half of the sheet's 992 pixels of height, 496.
TEST(PreviaImpressao, DuasPaginasPorFolha)
{
    PreviaTeste t(3);
    TRecOpcoesImpressao o {};
    o.FormatoPagina = 1;
    t.Executa(o, [&](TfrmPreviaImpressao& p) {
        EXPECT_EQ(p.pnPagina->text(), QStringLiteral("1 de 2"));
        ASSERT_TRUE(p.Imagem1);
        ASSERT_TRUE(p.Imagem2);
        p.spZoom100->click();
        EXPECT_EQ(p.Imagem1->size(), QSize(709, 496));
        // QRect::bottom() is the last row inside the rectangle, so adding 1 means that the second
        // image starts right under the first, with no gap or overlap: an image in rows 0 to 495 is
        // followed by one at row 496.
        EXPECT_EQ(p.Imagem2->geometry().top(), p.Imagem1->geometry().bottom() + 1);
    });
}

// An empty book gives no sheet and no image, so the zoom and page buttons have nothing to work on.
// Clicking them must leave the zoom as it was, and Enter must not start a job although it is the
// print key.
TEST(PreviaImpressao, SemFolhasZoomENavegacaoNaoFazemNada)
{
    PreviaTeste t(0);
    t.Executa({}, [&](TfrmPreviaImpressao& p) {
        EXPECT_FALSE(p.Imagem1);
        EXPECT_FALSE(p.spImprimir->isEnabled());
        EXPECT_FALSE(p.spPrintSetup->isEnabled());
        const int zoom = p.IndiceZoom();
        for (QToolButton* b : { p.spZoomToFit, p.spZoomToWidth, p.spZoom100, p.spZoomIn, p.spZoomOut,
                 p.spPrimeiraPagina, p.spPaginaAnterior, p.spProximaPagina, p.spUltimaPagina })
            b->click();
        EXPECT_EQ(p.IndiceZoom(), zoom);
        QTest::keyClick(&p, Qt::Key_Return);
        EXPECT_EQ(t.Servicos.Folhas(), 0);
        EXPECT_TRUE(t.Servicos.Erros.isEmpty());
    });
}

TEST(PreviaImpressao, ConfiguracaoDaImpressoraMedeAFolhaDeNovo)
{
    PreviaTeste t(5);
    // Plays the user in the desktop's print dialog: two copies, sheets 2 to 3, and a change of
    // paper made on the printer itself. The preview has to measure the printer again after this
    // call, or it would go on showing a portrait sheet.
    t.Servicos.AoEscolherImpressora = [&](TEscolhaImpressora& e) {
        EXPECT_EQ(e.Maximo, 5);
        e.Copias = 2;
        e.Intervalo = true;
        e.De = 2;
        e.Ate = 3;
        // another paper: landscape
        t.Servicos.Impressora.Largura = 2800;
        t.Servicos.Impressora.Altura = 2000;
    };
    t.Executa({}, [&](TfrmPreviaImpressao& p) {
        p.spPrintSetup->click();
        p.spZoom100->click();
        EXPECT_EQ(p.Imagem1->size(), QSize(992, 709));
        p.spImprimir->click();
        // Sheets 2 and 3 give two jobs; the copies are passed to the printer as a number and do
        // not multiply them. The progress takes five steps, as many as the book has pages, though
        // only two sheets are printed.
        EXPECT_EQ(t.Servicos.Folhas(), 2);
        EXPECT_EQ(t.Servicos.Impressora.Copias, 2);
        EXPECT_EQ(t.Servicos.PassosProgresso, 5);
        // printed at the size the preview shows
        EXPECT_EQ(t.Servicos.Impressora.TamanhosAreas.front(), QSize(3307, 2362));
    });
}

// The very first area fails, so nothing gets printed. The error is shown once, the job is not left
// open and the preview stays up.
TEST(PreviaImpressao, FalhaAoImprimirEMostrada)
{
    PreviaTeste t(2);
    t.Servicos.Impressora.FalhaNaArea = 1;
    t.Executa({}, [&](TfrmPreviaImpressao& p) {
        p.spImprimir->click();
        EXPECT_EQ(t.Servicos.Erros, QStringList { QStringLiteral("sem papel") });
        EXPECT_FALSE(t.Servicos.Impressora.Aberto);
        EXPECT_TRUE(p.isVisible());
    });
}

TEST(PapelParaDesenho, TextosMargensECopias)
{
    TServicosFalsos s;
    TfrmPapelParaDesenho d(nullptr, s);
    d.Inicializa();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Imprimir Papel Para Desenho"));
    EXPECT_EQ(d.chUsarMargens->text(), QStringLiteral("Usar Margem [em cm]"));
    EXPECT_EQ(d.edMargemEsquerda->EditLabel()->text(), QStringLiteral("Margem Esquerda"));
    EXPECT_EQ(d.edMargemInferior->EditLabel()->text(), QStringLiteral("Margem Inferior"));
    EXPECT_EQ(d.edMargemSuperior->EditLabel()->text(), QStringLiteral("Margem Superior"));
    EXPECT_EQ(d.edMargemDireita->EditLabel()->text(), QStringLiteral("Margem Direita"));
    EXPECT_EQ(d.edNumeroCopias->EditLabel()->text(), QStringLiteral("Número de Cópias"));
    EXPECT_EQ(d.btImprimir->text(), QStringLiteral("Configurar"));
    EXPECT_EQ(d.chVerPrevia->text(), QStringLiteral("Prévia"));
    EXPECT_EQ(d.edMargemEsquerda->Valor(), 1.0L);
    EXPECT_EQ(d.edNumeroCopias->Valor(), 1);
    EXPECT_TRUE(d.chVerPrevia->isChecked());

    d.show();
    // The box starts ticked, so this first click turns the margins off and disables the four
    // edits; the second click brings them back.
    d.chUsarMargens->click();
    for (auto* ed : { d.edMargemEsquerda, d.edMargemInferior, d.edMargemSuperior, d.edMargemDireita })
        EXPECT_FALSE(ed->isEnabled());
    d.chUsarMargens->click();
    EXPECT_TRUE(d.edMargemDireita->isEnabled());
    // Despite its name, this button opens the paper setup and prints nothing.
    d.btImprimir->click();
    EXPECT_EQ(s.ChamadasPapel, 1);
    EXPECT_EQ(s.Folhas(), 0);
}

// Copies are left to the printer: three copies are one job with one area drawn and the count set
// to 3, not three jobs.
TEST(PapelParaDesenho, ImprimeUmTrabalhoComAsCopias)
{
    TServicosFalsos s;
    TfrmPapelParaDesenho d(nullptr, s);
    d.Inicializa();
    d.show();
    // The preview is on by default, so this click turns it off; otherwise OK would open the
    // preview instead of printing.
    d.chVerPrevia->click();
    Digita(d.edNumeroCopias->EditNumerico(), QStringLiteral("3"));
    d.btOk->click();
    EXPECT_EQ(s.Folhas(), 1);
    EXPECT_EQ(s.Impressora.Copias, 3);
    EXPECT_EQ(s.Impressora.TamanhosAreas, QList<QSize> { QSize(2362, 3307) });
    // drawing paper keeps the orientation the user chose
    EXPECT_FALSE(s.Impressora.Eventos.contains(QStringLiteral("retrato")));
    EXPECT_EQ(d.result(), int(mrOk));
}

TEST(PapelParaDesenho, PreviaComReguasEMargens)
{
    TServicosFalsos s;
    TfrmPapelParaDesenho d(nullptr, s);
    d.Inicializa();
    // No page can have -1 children, so the value shows that the hook never ran. The engine's book
    // is read inside the hook, while the preview is open.
    int filhos = -1;
    bool reguas = false;
    s.AoExecutar = [&](QDialog& j) {
        auto& p = dynamic_cast<TfrmPreviaImpressao&>(j);
        reguas = p.Motor().PapelParaDesenho;
        filhos = p.Motor().HQ()->GetPagina(1)->QuantidadeFilhos();
        return int(mrCancel);
    };
    d.btOk->click();
    EXPECT_TRUE(reguas);
    EXPECT_EQ(filhos, 1);
    EXPECT_EQ(s.Folhas(), 0);
}

// What a user does to a number edit: types a value, or steps with the keys "[" (up) and "]" (down) in it.
struct AcaoNumero {
    // An empty string is not the same as null: it clears the edit, while null keeps the value
    // already there as the start for the steps.
    const char* Digitado; // null: nothing typed
    const char* Passos; // keys after the typing
};

void AplicaAcao(QWidget& janela, TCustomSpinEdit& ed, const AcaoNumero& a)
{
    // Keyboard focus needs an active window, so the window is activated first. The keys go to the
    // line edit inside the spin edit, and the typing comes before the steps, which therefore start
    // from the typed value.
    QApplication::setActiveWindow(&janela);
    ed.setFocus();
    QLineEdit* interno = ed.Edit();
    if (a.Digitado)
        Digita(interno, QString::fromLatin1(a.Digitado));
    QTest::keyClicks(interno, QString::fromLatin1(a.Passos));
}

// The share of the print area is 0 to 100: typed past it or stepped past it, the settings keep the limit.
TEST(ConfiguraImpressaoPagina, PorcentagemFicaEntreZeroECem)
{
    struct Caso {
        long double Antes;
        AcaoNumero Acao;
        long double Guardada;
    };
    // A step is 1, so 30 goes down to 29, while 99.5 would go up to 100.5 and stops at 100, where
    // the second step changes nothing. The decimal sign typed is a comma. These values are exact
    // in binary, so they can be compared for equality.
    const Caso casos[] = {
        { 50, { "150", "" }, 100 },
        { 50, { "99,5", "" }, 99.5L },
        { 100, { nullptr, "[" }, 100 },
        { 99.5L, { nullptr, "[[" }, 100 },
        { 0, { nullptr, "]" }, 0 },
        { 40, { "100", "[[[" }, 100 },
        { 30, { nullptr, "]" }, 29 },
    };
    // Each case runs twice: first through the print dialog, which changes its own copy, then on
    // the settings window alone, whose result is stored in the book. The first run leaves the
    // book's record untouched, so the second starts from `Antes` again.
    for (const Caso& c : casos) {
        DialogoImpressao d(2);
        TRecOpcoesImpressao r = d.Hq.OpcoesImpressao();
        // The percentage edit is enabled only in this size mode; in the other one it would not
        // take the keys.
        r.TamanhoImagem = 1;
        r.Porcentagem = c.Antes;
        d.Hq.OpcoesImpressao() = r;
        d.Dialogo.Prepara(d.Hq);
        long double mostrada = -1;
        d.Servicos.AoExecutar = [&](QDialog& j) {
            auto& cfg = dynamic_cast<TfrmConfiguraImpressaoPagina&>(j);
            cfg.show();
            AplicaAcao(cfg, *cfg.edPorcentagem, c.Acao);
            // leaving the edit shows the value kept
            cfg.chManterProporcao->setFocus();
            mostrada = cfg.edPorcentagem->Valor();
            cfg.btOk->click();
            return cfg.result();
        };
        d.Dialogo.btOpcoesImpressao->click();
        EXPECT_EQ(d.Dialogo.Opcoes().Porcentagem, c.Guardada) << c.Acao.Digitado << c.Acao.Passos;
        EXPECT_EQ(mostrada, c.Guardada) << c.Acao.Digitado << c.Acao.Passos;

        // the settings dialog as the book keeps its record: what it gives back is what is stored
        TfrmConfiguraImpressaoPagina cfg(nullptr, d.Servicos);
        cfg.Inicializa();
        d.Servicos.AoExecutar = [&](QDialog& j) {
            j.show();
            AplicaAcao(j, *cfg.edPorcentagem, c.Acao);
            // click() from code does not move the focus, so here OK is pressed with the edit still
            // focused. The limit must hold without the edit having been left first, unlike in the
            // run above.
            cfg.btOk->click();
            return cfg.result();
        };
        ASSERT_TRUE(cfg.Executa(d.Hq.OpcoesImpressao()));
        d.Hq.OpcoesImpressao() = cfg.GravaRegistro(d.Hq.OpcoesImpressao());
        EXPECT_EQ(d.Hq.OpcoesImpressao().Porcentagem, c.Guardada) << c.Acao.Digitado << c.Acao.Passos;
    }
}

// Copies of drawing paper are 1 to 9999: the edit never steps or stays past them, and what it shows is
// what prints.
TEST(PapelParaDesenho, CopiasFicamEntreUmENoveMil)
{
    struct Caso {
        int Antes;
        AcaoNumero Acao;
        int Copias;
    };
    // Both limits are tried by stepping and by typing: 2 stepped down three times stops at 1, "0"
    // and a blank edit become 1, and "10000" becomes 9999. In "9998" with two steps up, the first
    // reaches 9999 and the second changes nothing.
    const Caso casos[] = {
        { 1, { nullptr, "]" }, 1 },
        { 9999, { nullptr, "[" }, 9999 },
        { 2, { nullptr, "]]]" }, 1 },
        { 1, { "0", "" }, 1 },
        { 1, { "10000", "" }, 9999 },
        { 1, { "9998", "[[" }, 9999 },
        { 1, { "3", "" }, 3 },
        { 1, { "", "" }, 1 },
    };
    for (const Caso& c : casos) {
        TServicosFalsos s;
        TfrmPapelParaDesenho d(nullptr, s);
        d.Inicializa();
        d.show();
        d.chVerPrevia->click();
        d.edNumeroCopias->SetValor(c.Antes);
        AplicaAcao(d, *d.edNumeroCopias, c.Acao);
        d.btOk->click();
        // The printer's count, the edit's value and its visible text are compared separately,
        // because a limit applied just when printing would leave "10000" on the screen while 9999
        // copies come out.
        EXPECT_EQ(s.Impressora.Copias, c.Copias) << c.Antes << " " << c.Acao.Digitado << c.Acao.Passos;
        EXPECT_EQ(d.edNumeroCopias->Valor(), c.Copias) << c.Antes << " " << c.Acao.Digitado << c.Acao.Passos;
        EXPECT_EQ(d.edNumeroCopias->Text(), QString::number(c.Copias));
    }
}

} // namespace
