/*
 * Runs the .hq file browser on a real temporary folder tree and checks what it lists, how a file
 * gets chosen and what is left after a cancel. SetUp builds the tree and then the window; Executa
 * shows that window, plays a test's script of clicks and keys on it and returns the window's own
 * answer. The window outlives a run, so some tests call Executa twice to see what carries over.
 * Expected paths are built from raiz, so they hold wherever the temporary folder lies.
 */
#include "editor/livros/TConteudoAbrirHQ.h"
#include "editor/livros/TfrmAbrirHQ.h"
#include "kit/aparencia/Aparencia.h"
#include "kit/janelas/TBarraTitulo.h"
#include "kit/janelas/TPainelMoldura.h"
#include "model/comum/Dialogos.h"
#include <QLabel>
#include "LivrosRecentesTeste.h"
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// A folder with books (one of them named in capitals), another file, a sub-folder with a book and a
// hidden folder; the browser is run through a script instead of a modal loop.
class AbrirHQ : public ::testing::Test {
protected:
    using TRoteiro = std::function<void(TfrmAbrirHQ&)>;

    void SetUp() override
    {
        // Symbolic links are resolved here because paths are compared as text: a temporary folder
        // reached through a link could otherwise differ from the path the window reports.
        raiz = QDir(pasta.path()).canonicalPath();
        QDir d(raiz);
        ASSERT_TRUE(d.mkdir(QStringLiteral("sub")));
        ASSERT_TRUE(d.mkdir(QStringLiteral(".oculta")));
        // A folder whose name ends like a book file: it must turn up among the folders and stay
        // out of the file list.
        ASSERT_TRUE(d.mkdir(QStringLiteral("outra.hq")));
        for (const char* nome : {"b.hq", "A.HQ", "notas.txt", "sub/c.hq"})
            ASSERT_TRUE(GravaArquivoTeste(d.filePath(QString::fromUtf8(nome)), "hq"));
        janela = std::make_unique<TfrmAbrirHQ>(raiz);
    }

    bool Executa(TRoteiro roteiro)
    {
        janela->DefineExecutor([this, roteiro](QDialog& d) {
            d.show();
            d.activateWindow();
            roteiro(*janela);
            // A script can end with the window still open, also when a failed ASSERT leaves it
            // early. Rejecting the window then makes the run count as cancelled.
            if (d.isVisible())
                d.reject();
            return d.result();
        });
        return janela->Executa();
    }

    TConteudoAbrirHQ& Conteudo() const { return *janela->Conteudo(); }
    QStringList Arquivos() const
    {
        QStringList nomes;
        for (int i = 0; i < Conteudo().FileListBox1->count(); ++i)
            nomes << Conteudo().FileListBox1->item(i)->text();
        return nomes;
    }
    // The folder list as "name" per item, indented by two blanks a level.
    QStringList Pastas() const
    {
        QStringList linhas;
        // Held in a std::function captured by reference so that it can call itself. Children
        // follow right after their parent, and an item at level 2 gets 4 blanks.
        std::function<void(QTreeWidgetItem*, int)> percorre = [&](QTreeWidgetItem* item, int nivel) {
            linhas << QString(nivel * 2, u' ') + item->text(0);
            for (int i = 0; i < item->childCount(); ++i)
                percorre(item->child(i), nivel + 1);
        };
        QTreeWidget* arvore = Conteudo().DirectoryListBox1;
        for (int i = 0; i < arvore->topLevelItemCount(); ++i)
            percorre(arvore->topLevelItem(i), 0);
        return linhas;
    }
    QTreeWidgetItem* ItemPasta(const QString& nome) const
    {
        const auto achados = Conteudo().DirectoryListBox1->findItems(nome, Qt::MatchExactly | Qt::MatchRecursive);
        return achados.isEmpty() ? nullptr : achados.first();
    }
    // The row must exist, since the click point comes from its item's rectangle. That rectangle is
    // in viewport coordinates, so the events go to the viewport and not to the list itself.
    void ClicaArquivo(int linha, bool duplo) const
    {
        QListWidget* lista = Conteudo().FileListBox1;
        const QPoint ponto = lista->visualItemRect(lista->item(linha)).center();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, ponto);
        if (duplo)
            QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, ponto);
    }

    QTemporaryDir pasta;
    QString raiz;
    // Declared after the temporary folder, so it is destroyed first, while the folder still
    // exists. As a pointer it can be replaced by a window with another look.
    std::unique_ptr<TfrmAbrirHQ> janela;
};

} // namespace

TEST_F(AbrirHQ, MostraSoLivrosEAsPastasAteAAtual)
{
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Abrir HQ"));
    EXPECT_FALSE(janela->btOk->isDefault());
    EXPECT_EQ(Conteudo().Pasta(), raiz);
    EXPECT_EQ(Arquivos(), QStringList({"A.HQ", "b.hq"}));
    // From the root down to the folder (open), then its sub-folders; hidden ones left out.
    const QStringList pastas = Pastas();
    const int niveis = int(raiz.count(u'/'));
    ASSERT_EQ(pastas.size(), niveis + 3);
    EXPECT_EQ(pastas.first(), QStringLiteral("/"));
    EXPECT_EQ(pastas[niveis], QString(niveis * 2, u' ') + QDir(raiz).dirName());
    EXPECT_EQ(pastas[niveis + 1], QString(niveis * 2 + 2, u' ') + QStringLiteral("outra.hq"));
    EXPECT_EQ(pastas[niveis + 2], QString(niveis * 2 + 2, u' ') + QStringLiteral("sub"));
    EXPECT_EQ(Conteudo().DirectoryListBox1->currentItem()->text(0), QDir(raiz).dirName());
}

TEST_F(AbrirHQ, EscolheComOk)
{
    const bool escolheu = Executa([this](TfrmAbrirHQ& j) {
        EXPECT_FALSE(j.btOk->isEnabled());
        EXPECT_EQ(j.focusWidget(), Conteudo().DirectoryListBox1);
        // Row 1 is b.hq, but the last click before OK is on row 0, so A.HQ has to come back.
        ClicaArquivo(1, false);
        EXPECT_TRUE(j.btOk->isEnabled());
        Conteudo().FileListBox1->clearSelection();
        EXPECT_FALSE(j.btOk->isEnabled());
        ClicaArquivo(0, false);
        QTest::mouseClick(j.btOk, Qt::LeftButton);
    });
    EXPECT_TRUE(escolheu);
    EXPECT_EQ(janela->ArquivoHQ(), raiz + QStringLiteral("/A.HQ"));
}

TEST_F(AbrirHQ, EntraNaPastaEConfirmaComEnterOuDuploClique)
{
    EXPECT_TRUE(Executa([this](TfrmAbrirHQ&) {
        QTreeWidgetItem* sub = ItemPasta(QStringLiteral("sub"));
        ASSERT_NE(sub, nullptr);
        QTreeWidget* arvore = Conteudo().DirectoryListBox1;
        const QPoint ponto = arvore->visualItemRect(sub).center();
        QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {}, ponto);
        QTest::mouseDClick(arvore->viewport(), Qt::LeftButton, {}, ponto);
        EXPECT_EQ(Conteudo().Pasta(), raiz + QStringLiteral("/sub"));
        EXPECT_EQ(Arquivos(), QStringList({"c.hq"}));
        Conteudo().FileListBox1->setFocus();
        QTest::keyClick(Conteudo().FileListBox1, Qt::Key_Down);
        QTest::keyClick(Conteudo().FileListBox1, Qt::Key_Return);
    }));
    EXPECT_EQ(janela->ArquivoHQ(), raiz + QStringLiteral("/sub/c.hq"));

    // The same window opens where it was left, with what the folder holds now and nothing selected.
    ASSERT_TRUE(GravaArquivoTeste(raiz + QStringLiteral("/sub/d.hq"), "hq"));
    EXPECT_TRUE(Executa([this](TfrmAbrirHQ& j) {
        EXPECT_EQ(Conteudo().Pasta(), raiz + QStringLiteral("/sub"));
        EXPECT_EQ(Arquivos(), QStringList({"c.hq", "d.hq"}));
        EXPECT_FALSE(j.btOk->isEnabled());
        // Enter in the folder list opens the selected folder, never the window's OK.
        QTreeWidget* arvore = Conteudo().DirectoryListBox1;
        // The tree also shows the folders above the current one, so the parent can be picked from
        // inside sub.
        arvore->setCurrentItem(ItemPasta(QDir(raiz).dirName()));
        QTest::keyClick(arvore, Qt::Key_Return);
        EXPECT_TRUE(j.isVisible());
        EXPECT_EQ(Conteudo().Pasta(), raiz);
        ClicaArquivo(1, true);
    }));
    EXPECT_EQ(janela->ArquivoHQ(), raiz + QStringLiteral("/b.hq"));
}

TEST_F(AbrirHQ, CancelaEEnterSemArquivo)
{
    EXPECT_FALSE(Executa([](TfrmAbrirHQ& j) { QTest::mouseClick(j.btCancela, Qt::LeftButton); }));
    EXPECT_FALSE(Executa([this](TfrmAbrirHQ& j) {
        // Enter in the file list with nothing selected presses a disabled OK: nothing happens.
        Conteudo().FileListBox1->setFocus();
        QTest::keyClick(Conteudo().FileListBox1, Qt::Key_Return);
        EXPECT_TRUE(j.isVisible());
        QTest::keyClick(&j, Qt::Key_Escape);
        EXPECT_FALSE(j.isVisible());
    }));
    EXPECT_TRUE(janela->ArquivoHQ().isEmpty());
}

TEST_F(AbrirHQ, PastaQueSumiuDaLugarAMaisProxima)
{
    // The folder is removed while the window is closed, and the check sits inside the next run,
    // when the window has to notice. That script leaves it open, hence the expected false.
    Conteudo().DefinePasta(raiz + QStringLiteral("/sub"));
    ASSERT_TRUE(QDir(raiz + QStringLiteral("/sub")).removeRecursively());
    EXPECT_FALSE(Executa([this](TfrmAbrirHQ&) {
        EXPECT_EQ(Conteudo().Pasta(), raiz);
        EXPECT_EQ(Arquivos(), QStringList({"A.HQ", "b.hq"}));
    }));
    // Neither nao nor existe is there, so the search has to climb two levels to reach raiz. An
    // empty path leads to the home folder instead.
    Conteudo().DefinePasta(raiz + QStringLiteral("/nao/existe"));
    EXPECT_EQ(Conteudo().Pasta(), raiz);
    Conteudo().DefinePasta(QString());
    EXPECT_EQ(Conteudo().Pasta(), QDir::homePath());
}

TEST_F(AbrirHQ, UnidadesSaoVolumesEAPastaPessoal)
{
    QComboBox* unidades = Conteudo().DriveComboBox1;
    const int pessoal = unidades->findData(QDir::homePath());
    ASSERT_GE(pessoal, 0);
    const int raizSistema = unidades->findData(QStringLiteral("/"));
    ASSERT_GE(raizSistema, 0);
    // The drive shown is the one whose root holds the folder most closely.
    QString esperado;
    for (int i = 0; i < unidades->count(); ++i) {
        const QString r = unidades->itemData(i).toString();
        // The added slash makes whole folder names match: with the root /home, /home/x fits but
        // /home2/x does not. The root / already ends in a slash and fits too, so the longest match
        // has to win.
        if ((raiz == r || raiz.startsWith(r.endsWith(u'/') ? r : r + u'/')) && r.size() > esperado.size())
            esperado = r;
    }
    EXPECT_EQ(unidades->currentData().toString(), esperado);
    // Setting the index from code does not emit activated, so the signal of a user's choice is
    // emitted by hand. Emitting it does not move the index, so the index check shows that the box
    // follows the folder.
    emit unidades->activated(pessoal);
    EXPECT_EQ(Conteudo().Pasta(), QDir::homePath());
    EXPECT_EQ(unidades->currentIndex(), pessoal);
    emit unidades->activated(raizSistema);
    EXPECT_EQ(Conteudo().Pasta(), QStringLiteral("/"));
    EXPECT_EQ(Pastas().first(), QStringLiteral("/"));
}

// The browser is the kit's OK/Cancel dialog in both looks, with a sizeable border: OK and Cancel are the
// base's footer buttons and the title shows whole; Escape in the folder list cancels.
TEST_F(AbrirHQ, DialogoDoKitNasDuasAparencias)
{
    // This global outlives the test, so its value is put back at the end. A failed ASSERT in the
    // script returns from the script alone, so the restoring line is still reached.
    const int tipoAntes = TipoFormulario;
    for (int tipo : {0, 1}) {
        SCOPED_TRACE(tipo);
        TipoFormulario = tipo;
        // SetUp built its window before the look was changed, so each look gets a new one, made
        // after the assignment.
        janela = std::make_unique<TfrmAbrirHQ>(raiz);
        EXPECT_FALSE(Executa([this, tipo](TfrmAbrirHQ& j) {
            EXPECT_EQ(j.GetTipoFormulario(), tipo);
            EXPECT_EQ(j.Conteudo()->parentWidget(), j.pnPrincipal);
            EXPECT_EQ(j.btOk->parentWidget(), j.pnRodape);
            EXPECT_EQ(j.btCancela->parentWidget(), j.pnRodape);
            EXPECT_FALSE(j.btOk->isDefault());
            EXPECT_LT(j.minimumWidth(), j.maximumWidth());
            if (tipo == 0) {
                const QLabel* titulo = j.BarraTitulo()->lbTitulo;
                EXPECT_GE(titulo->width(), titulo->fontMetrics().horizontalAdvance(QStringLiteral("Abrir HQ")));
            }
            ASSERT_EQ(j.focusWidget(), Conteudo().DirectoryListBox1);
            // The key goes to the widget that has the focus, as real typing would, so the folder
            // list must let Escape through to the dialog.
            QTest::keyClick(j.focusWidget(), Qt::Key_Escape);
            EXPECT_FALSE(j.isVisible());
            EXPECT_EQ(j.result(), int(mrCancel));
        }));
        EXPECT_TRUE(janela->ArquivoHQ().isEmpty());
    }
    TipoFormulario = tipoAntes;
}
