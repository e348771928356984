#include "FalsosImpressao.h"
#include "Pdf.h"
#include "output/impressao/TAlvoQPrinter.h"
#include "output/impressao/TMotorImpressao.h"
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A real print of a three-page book into a PDF file through QPrinter.
TEST(ImpressaoPdf, LivroDeTresPaginasViraUmPdfDeTresFolhas)
{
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
        alvo.DefineRetrato();
        motor.CalculaMetricas(alvo);
        EXPECT_TRUE(alvo.TrabalhoUnico());
        motor.ImprimeFolhas(alvo, nullptr);
        const TPdfLido pdf = LePdf(arquivo);
        EXPECT_EQ(pdf.Paginas, c.Folhas) << c.Formato;
        // A4 in points
        EXPECT_NEAR(pdf.Largura, 595.3, 1.0);
        EXPECT_NEAR(pdf.Altura, 841.9, 1.0);
    }
}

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

} // namespace
