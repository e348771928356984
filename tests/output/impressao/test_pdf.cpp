/*
 * Prints through a real QPrinter into PDF files in temporary folders and then inspects what is on
 * disk. TAlvoPdf is the usual target: it sets up the printer and can fail on a chosen area. Each
 * test fills a book, hands it to the engine, runs ImprimeFolhas, and checks the page count with
 * LePdf or the folder with Conteudo. The common rule is that a file appears only when the whole
 * job succeeds; after a cancel or an error the folder is as before. The last test goes through the
 * dialogs instead of calling the engine.
 */
#include "FalsosImpressao.h"
#include "Pdf.h"
#include "ServicosFalsos.h"
#include "VigiaFifo.h"
#include "output/impressao/TAlvoQPrinter.h"
#include "output/impressao/TMotorImpressao.h"
#include "output/impressao/TextosImpressao.h"
#include "output/impressao/TfrmImpressao.h"
#include "output/impressao/TfrmPreviaImpressao.h"
#include "support/LimiteGravacao.h"
#include <QCheckBox>
#include <QDir>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A real print of a three-page book into a PDF file through QPrinter.
TEST(ImpressaoPdf, LivroDeTresPaginasViraUmPdfDeTresFolhas)
{
    // Three pages give three sheets one by one, and two sheets when two share a sheet, the second
    // being half empty.
    struct Caso {
        int Formato;
        int Folhas;
    };
    for (const Caso c : { Caso { 0, 3 }, Caso { 1, 2 } }) {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("livro.pdf"));
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(arquivo);
        impressora.setPageSize(QPageSize(QPageSize::A4));
        TAlvoQPrinter alvo(impressora);
        THQ hq;
        PreencheLivro(hq, 3);
        TMotorImpressao motor;
        motor.DefineLivro(&hq, Sequencia(3));
        motor.Opcoes.FormatoPagina = c.Formato;
        // The orientation is set before the metrics are read, because it decides which side of the
        // paper is the width.
        alvo.DefineRetrato();
        motor.CalculaMetricas(alvo);
        // A PDF is a single job, so all sheets go into one file instead of each sheet starting the
        // file anew.
        EXPECT_TRUE(alvo.TrabalhoUnico());
        motor.ImprimeFolhas(alvo, nullptr);
        const TPdfLido pdf = LePdf(arquivo);
        EXPECT_EQ(pdf.Paginas, c.Folhas) << c.Formato;
        // A4 in points
        EXPECT_NEAR(pdf.Largura, 595.3, 1.0);
        EXPECT_NEAR(pdf.Altura, 841.9, 1.0);
    }
}

// The missing folder is reported by ImprimeFolhas; defining the book and reading the metrics must
// still work, or the test would end before reaching the expected exception.
TEST(ImpressaoPdf, ArquivoQueNaoAbreEUmErro)
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(QStringLiteral("/pasta/que/nao/existe/livro.pdf"));
    TAlvoQPrinter alvo(impressora);
    THQ hq;
    PreencheLivro(hq, 2);
    TMotorImpressao motor;
    motor.DefineLivro(&hq, Sequencia(2));
    motor.CalculaMetricas(alvo);
    EXPECT_THROW(motor.ImprimeFolhas(alvo, nullptr), Exception);
}

// The real printer writing a PDF file, failing on the area asked for (1-based; 0 never).
struct TAlvoPdf : TAlvoQPrinter {
    QPrinter Impressora { QPrinter::HighResolution };
    int FalhaNaArea = 0;
    int Areas = 0;
    explicit TAlvoPdf(const QString& arquivo)
        : TAlvoQPrinter(Impressora)
    {
        Impressora.setOutputFormat(QPrinter::PdfFormat);
        Impressora.setPageSize(QPageSize(QPageSize::A4));
        Impressora.setOutputFileName(arquivo);
    }
    // The count rises before the comparison, so the first area is 1 and the initial FalhaNaArea of
    // 0 never matches. The exception comes before the real drawing, so nothing of the failing area
    // reaches the file.
    void DesenhaArea(const TBitmap& area, const QRect& destino) override
    {
        if (++Areas == FalhaNaArea)
            throw Exception(QStringLiteral("falha ao desenhar"));
        TAlvoQPrinter::DesenhaArea(area, destino);
    }
};

// What a folder holds, by name.
QStringList Conteudo(const QString& pasta)
{
    // Hidden and system entries are included so that a leftover temporary file, a FIFO or a broken
    // link is listed too. Sorting by name lets two listings be compared directly.
    return QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A file that cannot be opened reads as empty, so a comparison with known text fails for a missing
// file just as for a changed one.
QByteArray LeArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A print to a file that is cancelled or fails leaves no file that looks whole: no new file, no passing
// file beside it, and a file of the same name that was there stays as it was.
TEST(ImpressaoPdf, CanceladoOuFalhaNaoDeixaArquivo)
{
    struct Caso {
        const char* Nome;
        int CancelaApos;
        int FalhaNaArea;
        bool ArquivoAntigo;
    };
    const Caso casos[] = {
        { "cancelado na folha 2 de 7", 2, 0, false },
        { "falha na folha 3 de 7", 0, 3, false },
        { "cancelado sobre um arquivo antigo", 3, 0, true },
        { "falha sobre um arquivo antigo", 0, 1, true },
    };
    for (const Caso& c : casos) {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("livro.pdf"));
        if (c.ArquivoAntigo) {
            // The file object lives only in this block; leaving it closes the file, so the old
            // content is on disk before printing starts.
            QFile antigo(arquivo);
            ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
            antigo.write("versão anterior");
        }
        TAlvoPdf alvo(arquivo);
        alvo.FalhaNaArea = c.FalhaNaArea;
        THQ hq;
        PreencheLivro(hq, 7);
        TMotorImpressao motor;
        motor.DefineLivro(&hq, Sequencia(7));
        alvo.DefineRetrato();
        TProgressoGravador progresso;
        progresso.CancelaApos = c.CancelaApos;
        // Stays true when the print throws, since there is no return value then. The check below
        // therefore counts it only for the cancel cases, where ImprimeFolhas must have returned
        // false.
        bool completo = true;
        if (c.FalhaNaArea)
            EXPECT_THROW(motor.ImprimeFolhas(alvo, &progresso), Exception) << c.Nome;
        else
            completo = motor.ImprimeFolhas(alvo, &progresso);
        EXPECT_FALSE(completo && !c.FalhaNaArea) << c.Nome;
        EXPECT_EQ(Conteudo(pasta.path()), c.ArquivoAntigo ? QStringList { QStringLiteral("livro.pdf") } : QStringList())
            << c.Nome;
        if (c.ArquivoAntigo)
            EXPECT_EQ(LeArquivo(arquivo), QByteArray("versão anterior")) << c.Nome;
        // the printer still points at the file chosen
        EXPECT_EQ(alvo.Impressora.outputFileName(), arquivo) << c.Nome;
    }
}

// The copies asked for are all in the file.
TEST(ImpressaoPdf, CopiasFicamNoArquivo)
{
    // Expected sheets are sheets in the range times copies: 2 to 3 twice is 2 x 2 = 4, and four
    // pages two by two, twice, is also 2 x 2 = 4.
    struct Caso {
        const char* Nome;
        bool Papel;
        int Paginas;
        int Formato;
        int Copias;
        int De, Ate; // 0: every sheet
        int Folhas;
    };
    const Caso casos[] = {
        { "papel para desenho, 3 copias", true, 0, 0, 3, 0, 0, 3 },
        { "intervalo 2 a 3 de 5, 2 copias", false, 5, 0, 2, 2, 3, 4 },
        { "4 paginas duas por folha, 2 copias", false, 4, 1, 2, 0, 0, 4 },
        { "3 paginas, 1 copia", false, 3, 0, 1, 0, 0, 3 },
    };
    for (const Caso& c : casos) {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("copias.pdf"));
        TAlvoPdf alvo(arquivo);
        THQ hq;
        PreencheLivro(hq, c.Paginas);
        TMotorImpressao motor;
        if (c.Papel) {
            // Drawing paper needs the metrics first, because its page is sized from the printable
            // area. The book below prints without that call.
            motor.CalculaMetricas(alvo);
            motor.PreparaPapelParaDesenho(true, 1, 1, 1, 1);
        } else {
            motor.DefineLivro(&hq, Sequencia(c.Paginas));
            motor.Opcoes.FormatoPagina = c.Formato;
            alvo.DefineRetrato();
        }
        motor.Copias = c.Copias;
        // De 0 switches the range off, so the zeros in FolhaInicial and FolhaFinal are not used as
        // sheet numbers.
        motor.UsaIntervalo = c.De > 0;
        motor.FolhaInicial = c.De;
        motor.FolhaFinal = c.Ate;
        EXPECT_TRUE(motor.ImprimeFolhas(alvo, nullptr)) << c.Nome;
        EXPECT_EQ(LePdf(arquivo).Paginas, c.Folhas) << c.Nome;
        EXPECT_EQ(Conteudo(pasta.path()), QStringList { QStringLiteral("copias.pdf") }) << c.Nome;
    }
}

// Every failure says the printing message, then the file and why; nothing is left in the folder, a FIFO
// is never opened (which would wait for a reader) and a symbolic link is never written through.
TEST(ImpressaoPdf, FalhaDizArquivoECausa)
{
    enum Preparo { PastaInexistente, UmaPasta, Fifo, Link, LinkPendente, SomenteLeitura, LimiteTamanho };
    struct Caso {
        const char* Nome;
        Preparo Como;
        QString Causa;
    };
    const Caso casos[] = {
        { "pasta que nao existe", PastaInexistente, TextosImpressao::CausaPastaInexistente },
        { "uma pasta como arquivo", UmaPasta, TextosImpressao::CausaEUmaPasta },
        { "fifo", Fifo, TextosImpressao::CausaNaoArquivoComum },
        { "link para um arquivo", Link, TextosImpressao::CausaLinkSimbolico },
        { "link para nada", LinkPendente, TextosImpressao::CausaLinkSimbolico },
        { "pasta somente leitura", SomenteLeitura, TextosImpressao::CausaSemPermissao },
        // The writer of the PDF stops short without saying why; the reason is found all the same.
        { "limite de tamanho (como um disco cheio)", LimiteTamanho, QStringLiteral("o arquivo excede o tamanho máximo permitido") },
    };
    for (const Caso& c : casos) {
        QTemporaryDir raiz;
        const QString pasta = raiz.filePath(QStringLiteral("saida"));
        ASSERT_TRUE(QDir().mkpath(pasta));
        // Not constant, because the missing-folder case points it to a path whose parents do not
        // exist.
        QString arquivo = QDir(pasta).filePath(QStringLiteral("livro.pdf"));
        const QString alvoDoLink = raiz.filePath(QStringLiteral("outro.pdf"));
        switch (c.Como) {
        case PastaInexistente:
            arquivo = QDir(pasta).filePath(QStringLiteral("nao/existe/livro.pdf"));
            break;
        case UmaPasta:
            ASSERT_TRUE(QDir().mkpath(arquivo));
            break;
        case Fifo:
            ASSERT_EQ(::mkfifo(QFile::encodeName(arquivo).constData(), 0600), 0);
            break;
        case Link: {
            // The target gets known content and is closed before the link is made, so a later read
            // shows whether the print wrote through the link.
            QFile f(alvoDoLink);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("intacto");
            f.close();
            ASSERT_TRUE(QFile::link(alvoDoLink, arquivo));
            break;
        }
        case LinkPendente:
            ASSERT_TRUE(QFile::link(alvoDoLink, arquivo));
            break;
        // Without write permission on the folder no new file can be created in it, whatever the
        // permissions of the files inside.
        case SomenteLeitura:
            ::chmod(QFile::encodeName(pasta).constData(), 0555);
            break;
        case LimiteTamanho:
            break;
        }
        // A process that may write anyway (root) cannot see a read-only folder refuse it.
        if (c.Como == SomenteLeitura && ::access(QFile::encodeName(pasta).constData(), W_OK) == 0) {
            ::chmod(QFile::encodeName(pasta).constData(), 0755);
            continue;
        }
        // Taken after the preparation, so the FIFO, link or folder put there counts as existing
        // content and must survive the print.
        const QStringList antes = Conteudo(pasta);
        TAlvoPdf alvo(arquivo);
        THQ hq;
        PreencheLivro(hq, 3);
        TMotorImpressao motor;
        motor.DefineLivro(&hq, Sequencia(3));
        alvo.DefineRetrato();
        // Stays empty if nothing is thrown, and then the check on its beginning fails, so a print
        // that wrongly succeeds is caught as well.
        QString mensagem;
        {
            // The watch covers only the print itself. A print that opened the FIFO for writing
            // would hang until someone read from it, and the test reports that instead of waiting
            // for ever.
            TVigiaFifo vigia(arquivo);
            // Held by pointer because only one case has a limit: 4096 bytes, too few for this PDF.
            // It is lifted right after the print, before the checks go on.
            std::unique_ptr<TLimiteGravacao> limite;
            if (c.Como == LimiteTamanho)
                limite = std::make_unique<TLimiteGravacao>(4096);
            try {
                motor.ImprimeFolhas(alvo, nullptr);
            } catch (const Exception& e) {
                mensagem = e.Message();
            }
            limite.reset();
            EXPECT_FALSE(vigia.Bloqueou()) << c.Nome;
        }
        ::chmod(QFile::encodeName(pasta).constData(), 0755);
        EXPECT_TRUE(mensagem.startsWith(TextosImpressao::FalhaImpressora + QLatin1Char('\n'))) << c.Nome;
        EXPECT_TRUE(mensagem.contains(arquivo)) << c.Nome << ": " << mensagem.toStdString();
        EXPECT_TRUE(mensagem.contains(c.Causa)) << c.Nome << ": " << mensagem.toStdString();
        EXPECT_EQ(Conteudo(pasta), antes) << c.Nome;
        if (c.Como == Link)
            EXPECT_EQ(LeArquivo(alvoDoLink), QByteArray("intacto")) << c.Nome;
        if (c.Como == LinkPendente)
            EXPECT_FALSE(QFileInfo::exists(alvoDoLink)) << c.Nome;
    }
}

// Without a printer of the desktop and without a file the message says there is no printer.
TEST(ImpressaoPdf, SemImpressoraNemArquivo)
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    TAlvoQPrinter alvo(impressora);
    THQ hq;
    PreencheLivro(hq, 1);
    TMotorImpressao motor;
    motor.DefineLivro(&hq, Sequencia(1));
    QString mensagem;
    try {
        motor.ImprimeFolhas(alvo, nullptr);
    } catch (const Exception& e) {
        mensagem = e.Message();
    }
    EXPECT_TRUE(mensagem.startsWith(TextosImpressao::FalhaImpressora + QLatin1Char('\n'))) << mensagem.toStdString();
    // The expected cause depends on the machine: if QPrinter has no printer name the message
    // speaks of a missing printer, otherwise of a missing file name.
    EXPECT_TRUE(mensagem.contains(impressora.printerName().isEmpty() ? TextosImpressao::SemImpressora
                                                                      : TextosImpressao::CausaSemArquivo))
        << mensagem.toStdString();
}

// A cancelled print to a file as a user meets it: told that the file was not written, and the print
// dialog (or the preview) stays open for another try.
TEST(ImpressaoPdf, CanceladoPeloDialogoAvisaEFicaAberto)
{
    // Keeps the fake services, which record messages and errors, but hands the dialogs a real PDF
    // target, so the effect on disk can be checked too.
    struct TServicosPdf : TServicosFalsos {
        TAlvoPdf AlvoPdf;
        explicit TServicosPdf(const QString& arquivo) : AlvoPdf(arquivo) {}
        TAlvoImpressao& Alvo() override { return AlvoPdf; }
    };
    for (bool previa : { false, true }) {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("livro.pdf"));
        TServicosPdf s(arquivo);
        // The cancel comes after the first of four sheets, so there is always unfinished work to
        // discard.
        s.CancelaApos = 1;
        THQ hq;
        PreencheLivro(hq, 4);
        TfrmImpressao d(nullptr, s);
        d.Inicializa();
        d.Prepara(hq);
        d.show();
        // Chooses the route: unchecked, OK prints from the dialog itself; checked, it opens the
        // preview, and the print starts from there.
        d.chVerPrevia->setChecked(previa);
        bool previaAberta = false;
        // Stands in for running the preview modally: it presses the print button, notes at once
        // whether the preview is still visible, and then closes it as if by Cancel. Any other
        // dialog would make the cast throw.
        s.AoExecutar = [&](QDialog& j) {
            auto& p = dynamic_cast<TfrmPreviaImpressao&>(j);
            p.show();
            p.spImprimir->click();
            previaAberta = p.isVisible();
            return int(mrCancel);
        };
        d.btOk->click();
        // Comparing the whole list also proves that the notice appears just once. A cancel is told
        // as a message and must not show up among the errors.
        EXPECT_EQ(s.Mensagens, QStringList { TextosImpressao::ArquivoNaoGravado.arg(arquivo) }) << previa;
        EXPECT_TRUE(s.Erros.isEmpty()) << previa;
        if (previa) {
            EXPECT_TRUE(previaAberta);
        } else {
            EXPECT_TRUE(d.isVisible());
            // A result of OK would tell the caller that the print was done, although the dialog is
            // still waiting for another try.
            EXPECT_NE(d.result(), int(mrOk));
        }
        EXPECT_TRUE(Conteudo(pasta.path()).isEmpty()) << previa;
    }
}

} // namespace
