/*
 * Checks a window that queues pictures to be moved or copied from a source folder into a book's
 * picture folder. Each test sets the book folder, calls Prepara, picks the source folder, ticks
 * rows and runs Move or Copy, which fills the queue unless the name is already taken.
 * SetHQExistente decides what OK does next: with true the files are handled at once, with false
 * the queue waits for ExecutaFila.
 */
#include "editor/livros/TfrmAdicionaImagensHQ.h"
#include "kit/tabela/TVinhetariumGridTabela.h"
#include "model/comum/Dialogos.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class JanelaImagens : public ::testing::Test {
protected:
    void SetUp() override
    {
        origem = QDir(temp.path()).canonicalPath() + QStringLiteral("/fotos");
        // Only named here, not created: tests that need the folder make it themselves, and the
        // new-book test relies on its absence.
        livro = QDir(temp.path()).canonicalPath() + QStringLiteral("/livro/Imagens");
        ASSERT_TRUE(QDir().mkpath(origem));
        for (const char* n : {"a.jpg", "b.bmp", "c.jpg"}) {
            QFile f(origem + u'/' + QString::fromUtf8(n));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
        antigos = GanchosDialogo();
        // Messages are recorded and answered with OK, so no modal dialog stops the run. The hook
        // captures this fixture, so TearDown has to put the old hooks back before the fixture is
        // gone.
        GanchosDialogo().MostraDialogoBotoes
            = [this](const QString&, const QString& texto, TMsgDlgType, TMsgDlgButtons, const QStringList&) {
                  mensagens << texto;
                  return int(mrOk);
              };
    }
    void TearDown() override { GanchosDialogo() = antigos; }
    // Grid cells count from 1, with the tick in column 1 and the name in column 2. The
    // QTableWidget counts from 0, so its item(0, 1) is the name in row 1.
    void Marca(TVinhetariumGridTabela* g, std::initializer_list<int> linhas)
    {
        for (int n : linhas)
            g->DefineCelula(1, n, TGridTabela::CheckMarcado);
    }
    QStringList Nomes(TVinhetariumGridTabela* g)
    {
        QStringList l;
        for (int n = 1; n <= g->NumeroLinhas(); ++n)
            l << g->Celula(2, n);
        return l;
    }

    QTemporaryDir temp;
    QString origem, livro;
    TGanchosDialogo antigos;
    QStringList mensagens;
};

TEST_F(JanelaImagens, LivroExistenteCopiaNoOk)
{
    ASSERT_TRUE(QDir().mkpath(livro));
    TfrmAdicionaImagensHQ janela;
    janela.SetHQExistente(true);
    janela.SetPastaImagensHQ(livro);
    janela.Prepara();
    janela.SetPastaAtual(origem);
    EXPECT_EQ(Nomes(janela.GradePasta), (QStringList {QStringLiteral("a.jpg"), QStringLiteral("b.bmp"), QStringLiteral("c.jpg")}));
    Marca(janela.GradePasta, {1, 3});
    QTest::mouseClick(janela.btMover, Qt::LeftButton);
    EXPECT_EQ(Nomes(janela.GradePasta), QStringList {QStringLiteral("b.bmp")});
    // Rows 1 and 3 were ticked, and they arrive in reverse order: c.jpg stands above a.jpg.
    EXPECT_EQ(Nomes(janela.GradeHQ), (QStringList {QStringLiteral("c.jpg"), QStringLiteral("a.jpg")}));
    // A queued move is red.
    ASSERT_NE(janela.grImagensDiponiveis->item(0, 1), nullptr);
    EXPECT_EQ(janela.grImagensDiponiveis->item(0, 1)->foreground().color(), QColor(0xFF, 0, 0));
    janela.show();
    QTest::mouseClick(janela.btOk, Qt::LeftButton);
    EXPECT_EQ(janela.result(), int(mrOk));
    EXPECT_TRUE(QFileInfo::exists(livro + QStringLiteral("/a.jpg")));
    EXPECT_TRUE(QFileInfo::exists(livro + QStringLiteral("/c.jpg")));
    // A move, unlike a copy, also takes the file out of the source folder.
    EXPECT_FALSE(QFileInfo::exists(origem + QStringLiteral("/a.jpg")));
    EXPECT_TRUE(janela.ListaArquivosFila().isEmpty());
}

TEST_F(JanelaImagens, NomeRepetidoAvisaEFicaAEsquerda)
{
    ASSERT_TRUE(QDir().mkpath(livro));
    QFile f(livro + QStringLiteral("/b.bmp"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    TfrmAdicionaImagensHQ janela;
    janela.SetPastaImagensHQ(livro);
    janela.Prepara();
    janela.SetPastaAtual(origem);
    // Row 2 is b.bmp, the name the book folder already holds.
    Marca(janela.GradePasta, {2});
    janela.btCopiarClick();
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_EQ(mensagens[0], QStringLiteral("O arquivo b.bmp já existe ou já foi incluído na pasta de imagens da HQ."));
    EXPECT_TRUE(Nomes(janela.GradePasta).contains(QStringLiteral("b.bmp")));
}

TEST_F(JanelaImagens, LivroNovoGuardaAFilaAteOLivroSerConfirmado)
{
    TfrmAdicionaImagensHQ janela;
    janela.SetHQExistente(false);
    janela.SetPastaImagensHQ(livro); // does not exist yet
    janela.Prepara();
    janela.SetPastaAtual(origem);
    Marca(janela.GradePasta, {1});
    janela.btCopiarClick();
    janela.show();
    QTest::mouseClick(janela.btOk, Qt::LeftButton);
    EXPECT_FALSE(QFileInfo::exists(livro));
    // The queue keeps the full source path, which is still needed after OK has closed the window.
    EXPECT_EQ(janela.ListaArquivosFila(), QStringList {origem + QStringLiteral("/a.jpg")});
    // Opened again: the queued copy is listed in blue.
    janela.Prepara();
    ASSERT_EQ(Nomes(janela.GradeHQ), QStringList {QStringLiteral("a.jpg")});
    ASSERT_NE(janela.grImagensDiponiveis->item(0, 1), nullptr);
    EXPECT_EQ(janela.grImagensDiponiveis->item(0, 1)->foreground().color(), QColor(0, 0, 0xFF));
    // Running the queue also has to create the book's folder, which OK left uncreated.
    EXPECT_TRUE(janela.ExecutaFila());
    EXPECT_TRUE(QFileInfo::exists(livro + QStringLiteral("/a.jpg")));
    EXPECT_TRUE(janela.ListaArquivosFila().isEmpty());
}

} // namespace
