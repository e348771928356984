/*
 * Drives the printing entry points through their windows: the call that receives selected pages,
 * the progress window and the desktop's print dialog. The first test registers a fake service
 * object whose callback plays the user, while the other two construct the standard services
 * directly. The dialog test blocks in a modal event loop, so timers started beforehand do the
 * clicking and a replaced message hook collects the refusal text. The registered services and the
 * dialog hooks are global, so each test that changes them resets them after use.
 */
#include "ServicosFalsos.h"
#include "model/comum/Dialogos.h"
#include "output/impressao/ImpressaoHQ.h"
#include "output/impressao/TProgressoImpressao.h"
#include "output/impressao/TServicosImpressaoPadrao.h"
#include "output/impressao/TfrmImpressao.h"
#include "VigiaFifo.h"
#include "output/impressao/TextosImpressao.h"
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The entry the viewer hands its selected pages to.
TEST(EntradasImpressao, SelecaoEntregueImprimeEmOrdemDoLivro)
{
    struct Caso {
        std::vector<int> Selecao;
        // Passed to ImprimePaginas as the initial choice and expected back unchanged from
        // SelecaoPagina().
        int Escolha;
        bool Habilitada;
        int Folhas;
    };
    // Pages 5, 2, 5 give two sheets, because the repeated page prints once. A single page keeps
    // choice 3 although its radio button is disabled, and an empty selection with choice 0 prints
    // all six pages.
    const Caso casos[] = { { { 5, 2, 5 }, 3, true, 2 }, { { 4 }, 3, false, 1 }, { {}, 0, false, 6 } };
    for (const Caso& c : casos) {
        TServicosFalsos s;
        DefineServicosImpressao(&s);
        THQ hq;
        PreencheLivro(hq, 6);
        std::vector<int> lista;
        // Runs in place of the window's modal loop; the page list is copied out here because the
        // window is only reachable inside this callback.
        s.AoExecutar = [&](QDialog& j) {
            auto& d = dynamic_cast<TfrmImpressao&>(j);
            d.show();
            EXPECT_EQ(d.SelecaoPagina(), c.Escolha);
            EXPECT_EQ(d.rbSelecao->isEnabled(), c.Habilitada);
            d.chVerPrevia->click();
            d.btOk->click();
            lista = d.ListaPaginas();
            return d.result();
        };
        ImprimePaginas(nullptr, hq, c.Selecao, c.Escolha);
        // The fake is local to this iteration, so the global pointer must be cleared before it
        // goes out of scope.
        DefineServicosImpressao(nullptr);
        EXPECT_EQ(s.Folhas(), c.Folhas);
        // Sorting alone would accept 2, 5, 5; the sheet count above is what rules out the
        // duplicate.
        EXPECT_TRUE(std::is_sorted(lista.begin(), lista.end()));
    }
}

TEST(EntradasImpressao, JanelaDeProgressoDoPrograma)
{
    TServicosImpressaoPadrao servicos;
    EXPECT_GT(servicos.Alvo().Resolucao(), 0);
    EXPECT_GT(servicos.Alvo().LarguraPagina(), 0);
    auto progresso = servicos.CriaProgresso(nullptr, 3);
    for (int i = 0; i < 3; ++i)
        progresso->Avanca();
    EXPECT_FALSE(progresso->Cancelado());
}

// The desktop's print dialog, confirmed on a file to print to that is not a regular file or a new one:
// refused with the file and the cause, at once (its own check would open a FIFO and wait for a reader)
// and without writing through a symbolic link; the dialog stays open.
TEST(EntradasImpressao, DialogoDaImpressoraRecusaArquivoQueNaoEComum)
{
    enum Preparo { Fifo, Link, UmaPasta };
    struct Caso {
        const char* Nome;
        Preparo Como;
        QString Causa;
    };
    const Caso casos[] = {
        { "fifo", Fifo, TextosImpressao::CausaNaoArquivoComum },
        { "link", Link, TextosImpressao::CausaLinkSimbolico },
        { "pasta", UmaPasta, TextosImpressao::CausaEUmaPasta },
    };
    // Kept as a copy because the hook installed below captures a list that lives for one iteration
    // only.
    TGanchosDialogo ganchosAntes = GanchosDialogo();
    for (const Caso& c : casos) {
        // A fresh folder per case lets the same file name be a FIFO, a link and then a directory.
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("livro.pdf"));
        const QString alvoDoLink = pasta.filePath(QStringLiteral("outro.pdf"));
        switch (c.Como) {
        case Fifo:
            ASSERT_EQ(::mkfifo(QFile::encodeName(arquivo).constData(), 0600), 0);
            break;
        case Link: {
            QFile f(alvoDoLink);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("intacto");
            f.close();
            ASSERT_TRUE(QFile::link(alvoDoLink, arquivo));
            break;
        }
        case UmaPasta:
            ASSERT_TRUE(QDir().mkpath(arquivo));
            break;
        }
        QStringList mensagens;
        // Answers at once without opening a box, so the refusal adds no modal window for the
        // timers to handle.
        GanchosDialogo().MostraDialogoBotoes
            = [&](const QString&, const QString& texto, TMsgDlgType, TMsgDlgButtons, const QStringList&) {
                  mensagens << texto;
                  return int(mrOk);
              };
        TServicosImpressaoPadrao servicos;
        servicos.Impressora().setOutputFormat(QPrinter::PdfFormat);
        servicos.Impressora().setOutputFileName(arquivo);

        // The user confirms the dialog once; afterwards it is closed. A question box of the dialog's own
        // (overwrite?) is answered No.
        bool confirmado = false;
        QPrintDialog* visto = nullptr;
        QTimer confirma;
        confirma.setSingleShot(true);
        QObject::connect(&confirma, &QTimer::timeout, [&] {
            visto = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!visto)
                return;
            auto* botoes = visto->findChild<QDialogButtonBox*>();
            ASSERT_TRUE(botoes);
            botoes->button(QDialogButtonBox::Ok)->click();
            // Set only after click() returns. If the click opens a nested question box, the
            // repeating timer can dismiss that box but cannot yet reject the print dialog.
            confirmado = true;
        });
        confirma.start(50);
        QTimer fecha;
        QObject::connect(&fecha, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* caixa = qobject_cast<QMessageBox*>(modal))
                caixa->reject();
            else if (auto* dialogo = qobject_cast<QPrintDialog*>(modal); dialogo && confirmado)
                dialogo->reject();
        });
        fecha.start(50);
        TEscolhaImpressora escolha;
        bool aceito;
        {
            // The inner block limits the watcher's lifetime to the dialog call.
            TVigiaFifo vigia(arquivo);
            aceito = servicos.DialogoImpressora(nullptr, escolha);
            EXPECT_FALSE(vigia.Bloqueou()) << c.Nome;
        }
        EXPECT_TRUE(visto) << c.Nome;
        EXPECT_TRUE(confirmado) << c.Nome;
        EXPECT_FALSE(aceito) << c.Nome;
        // Exactly one refusal per confirmation; stopping here also protects the indexing of the
        // first message below.
        ASSERT_EQ(mensagens.size(), 1) << c.Nome;
        EXPECT_TRUE(mensagens[0].startsWith(TextosImpressao::FalhaImpressora)) << c.Nome;
        EXPECT_TRUE(mensagens[0].contains(arquivo)) << c.Nome;
        EXPECT_TRUE(mensagens[0].contains(c.Causa)) << c.Nome << ": " << mensagens[0].toStdString();
        // The link's target was filled with the 7 bytes of "intacto", so any truncation or output
        // through the link would normally change this size.
        if (c.Como == Link)
            EXPECT_EQ(QFileInfo(alvoDoLink).size(), 7) << c.Nome;
    }
    GanchosDialogo() = ganchosAntes;
}

} // namespace
