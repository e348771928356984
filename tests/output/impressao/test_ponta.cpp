/*
 * Prints a three-page book and a drawing sheet to real PDF files through the program's own
 * actions, then reads the files back to check page count and size. The fixture saves the book,
 * lists it in the settings file, starts the program on that file and installs the services object.
 * Dialogs run inside a callback the test sets before triggering the action, and the services log
 * each window's object name. A parameterised test then checks the state in which the print dialog
 * opens when another window hands it a page selection.
 */
#include "kit/janelas/DonoJanela.h"
#include "Pdf.h"
#include "ServicosFalsos.h"
#include "editor/ponta/ProgramaPonta.h"
#include "output/impressao/ImpressaoHQ.h"
#include "output/impressao/TAlvoQPrinter.h"
#include "output/impressao/TfrmImpressao.h"
#include "output/impressao/TfrmPapelParaDesenho.h"
#include "output/impressao/TfrmPreviaImpressao.h"
#include <QAction>
#include <QRadioButton>
#include <QPageSize>
#include <QPrinter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The real printer writing PDF files, with the modal windows answered by the test.
struct TServicosPdf : TServicosFalsos {
    QPrinter Impressora { QPrinter::HighResolution };
    // Built from Impressora, so it must stay declared after it.
    TAlvoQPrinter AlvoPdf { Impressora };
    explicit TServicosPdf(const QString& arquivo)
    {
        Impressora.setOutputFormat(QPrinter::PdfFormat);
        Impressora.setPageSize(QPageSize(QPageSize::A4));
        Impressora.setOutputFileName(arquivo);
    }
    TAlvoImpressao& Alvo() override { return AlvoPdf; }
};

// The whole program on a temporary folder with a book of three pages among the recent ones.
struct ProgramaImpressao {
    TPastaProgramaPonta Pasta;
    TInteracaoPonta Interacao;
    std::unique_ptr<TProgramaEditor> Programa;
    // Needs Pasta for its path, so it is declared after it. Being the last member, it is also
    // destroyed first, before Programa.
    TServicosPdf Servicos { Pasta.Pasta.filePath(QStringLiteral("livro.pdf")) };

    ProgramaImpressao()
    {
        THQ hq;
        hq.SetNome(QStringLiteral("Aventuras"));
        hq.SetPasta(Pasta.Pasta.path());
        hq.SetNomeArquivo(QStringLiteral("aventuras.hq"));
        for (int i = 0; i < 3; ++i) {
            TPagina* p = hq.NovaPagina();
            TQuadrinho* q = p->AdicionaQuadrinho();
            // The single panel shifts with the page: left edge at 20, 30 and 40.
            q->SetEsquerda(20 + 10 * i);
            q->SetTopo(20);
            q->SetLargura(200);
            q->SetAltura(150);
        }
        EXPECT_TRUE(hq.Salva());
        TIniFile ini(Pasta.Ini());
        TListaHQs(ini).AdicionaHQ(hq);

        // The choice names the same settings file and book title registered just above; acAbrirHQ
        // relies on this to open the book.
        Interacao.Escolha.ArquivoIni = Pasta.Ini();
        Interacao.Escolha.Nome = QStringLiteral("Aventuras");
        Programa = std::make_unique<TProgramaEditor>(Pasta.Ini(), &Interacao);
        InstalaImpressao(*Programa);
        DefineServicosImpressao(&Servicos);
        Programa->Principal().show();
    }
    // Runs before any member is destroyed, so the program never holds a pointer to a dead Servicos
    // while it shuts down.
    ~ProgramaImpressao() { DefineServicosImpressao(nullptr); }

    void Executa(TAcao a) const
    {
        QAction* acao = Programa->Principal().Acao(a);
        // A failed ASSERT leaves only this function: the action isn't triggered, but the calling
        // test carries on.
        ASSERT_TRUE(acao->isEnabled()) << NomeAcao(a).toStdString();
        acao->trigger();
    }
};

TEST(PontaImpressao, LivroImpressoEmPdfPeloDialogoEPapelParaDesenho)
{
    ProgramaImpressao t;
    // without a book the command opens nothing
    t.Programa->JanelasSaida().ImprimeHQ();
    EXPECT_TRUE(t.Servicos.Janelas.isEmpty());

    t.Executa(TAcao::acAbrirHQ);
    ASSERT_TRUE(t.Programa->Controlador().HQ());
    ASSERT_EQ(t.Programa->Controlador().HQ()->QuantidadePaginas(), 3);

    // "&Imprimir HQ": all pages, the preview first, printed from the preview, then closed
    t.Servicos.AoExecutar = [&](QDialog& j) -> int {
        // One callback serves both windows, so it tells them apart by type; any other dialog fails
        // the test and is cancelled.
        if (auto* d = dynamic_cast<TfrmImpressao*>(&j)) {
            d->show();
            EXPECT_TRUE(d->rbTodas->isChecked());
            EXPECT_TRUE(d->chVerPrevia->isChecked());
            d->btOk->click();
            return d->result();
        }
        if (auto* p = dynamic_cast<TfrmPreviaImpressao*>(&j)) {
            p->show();
            EXPECT_EQ(p->pnPagina->text(), QStringLiteral("1 de 3"));
            p->spImprimir->click();
            p->spFecha->click();
            return int(mrCancel);
        }
        ADD_FAILURE() << j.objectName().toStdString();
        return int(mrCancel);
    };
    t.Executa(TAcao::acImprimirHQ);
    EXPECT_EQ(t.Servicos.Janelas, (QStringList { QStringLiteral("frmImpressao"), QStringLiteral("frmPreviaImpressao") }));
    EXPECT_TRUE(t.Servicos.Erros.isEmpty()) << t.Servicos.Erros.join(u'\n').toStdString();
    const TPdfLido livro = LePdf(t.Pasta.Pasta.filePath(QStringLiteral("livro.pdf")));
    EXPECT_EQ(livro.Paginas, 3);
    // A4 in PDF points: 210 / 25.4 * 72 = 595.3 wide and 297 / 25.4 * 72 = 841.9 high, with one
    // point of tolerance.
    EXPECT_NEAR(livro.Largura, 595.3, 1.0);
    EXPECT_NEAR(livro.Altura, 841.9, 1.0);
    // the book's settings are untouched and the book is not modified by printing
    EXPECT_FALSE(t.Programa->Controlador().HQ()->GetModificado());

    // "&Papel Para Desenhista": one sheet printed at once
    t.Servicos.Janelas.clear();
    // The same printer is reused, so a new file name keeps this sheet out of livro.pdf.
    t.Servicos.Impressora.setOutputFileName(t.Pasta.Pasta.filePath(QStringLiteral("papel.pdf")));
    t.Servicos.AoExecutar = [&](QDialog& j) -> int {
        auto* d = dynamic_cast<TfrmPapelParaDesenho*>(&j);
        if (!d) {
            ADD_FAILURE() << j.objectName().toStdString();
            return int(mrCancel);
        }
        d->show();
        // The click toggles the preview box; the window list checked below has room for this
        // dialog alone, so a preview would fail the test.
        d->chVerPrevia->click();
        d->btOk->click();
        return d->result();
    };
    t.Executa(TAcao::acPapelParaDesenho);
    EXPECT_EQ(t.Servicos.Janelas, QStringList { QStringLiteral("frmPapelParaDesenho") });
    EXPECT_TRUE(t.Servicos.Erros.isEmpty());
    EXPECT_EQ(LePdf(t.Pasta.Pasta.filePath(QStringLiteral("papel.pdf"))).Paginas, 1);
}

// The viewer's hand-over: the print dialog opens over the window that asked, on the page choice and the
// pages it was given.
struct CasoSelecaoImpressao {
    // Becomes the test name's suffix, so it must be unique and use only characters valid in a
    // GoogleTest name.
    const char* nome;
    std::vector<int> paginas;
    int escolha;
    bool selecaoHabilitada;
};

class SelecaoImpressao : public ::testing::TestWithParam<CasoSelecaoImpressao> { };

TEST_P(SelecaoImpressao, DialogoAbreNaEscolhaSobreODono)
{
    const CasoSelecaoImpressao& c = GetParam();
    ProgramaImpressao t;
    t.Executa(TAcao::acAbrirHQ);
    ASSERT_TRUE(t.Programa->Controlador().HQ());
    QWidget dono;
    dono.show();
    // No case expects -1, so a dialog that never opened can't pass, even where habilitada is
    // expected to be false.
    int escolha = -1;
    bool habilitada = false;
    QWidget* pai = nullptr;
    t.Servicos.AoExecutar = [&](QDialog& j) -> int {
        if (auto* d = dynamic_cast<TfrmImpressao*>(&j)) {
            escolha = d->SelecaoPagina();
            habilitada = d->rbSelecao->isEnabled();
            pai = DonoDe(*d);
        }
        return int(mrCancel);
    };
    ASSERT_TRUE(t.Programa->JanelasSaida().ImprimeSelecao);
    t.Programa->JanelasSaida().ImprimeSelecao(&dono, c.paginas, c.escolha);
    EXPECT_EQ(t.Servicos.Janelas, QStringList {QStringLiteral("frmImpressao")});
    EXPECT_EQ(escolha, c.escolha);
    EXPECT_EQ(habilitada, c.selecaoHabilitada);
    EXPECT_EQ(pai, &dono);
}

// Choice 3 is kept even with one page given, but rbSelecao is enabled only in the case with two
// pages.
INSTANTIATE_TEST_SUITE_P(Casos, SelecaoImpressao,
    ::testing::Values(CasoSelecaoImpressao {"PaginaAtual", {}, 1, false},
        CasoSelecaoImpressao {"UmaSelecionada", {2}, 3, false},
        CasoSelecaoImpressao {"DuasSelecionadas", {1, 3}, 3, true}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
