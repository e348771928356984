/*
 * Drives the picture chooser over temporary folders. CarregaPasta lists a folder,
 * AdicionaArquivosFila adds pictures that lie elsewhere, SelecionaArquivo marks an entry, and Ok
 * or Localizar turns it into a result read through Selecionou, ArquivoSelecionado and
 * PastaExterna. The callbacks AoLocalizar and AoAdicionarImagens take the place of the windows
 * those buttons would open, so no test waits for a user. Window size, pane size and the preview
 * setting pass between choosers through the ini file, which has to outlive them.
 */
#include "editor/imagens/TfrmSelecionaImagem.h"
#include "kit/imagens/TPreviaImagem.h"
#include "platform/IniFile.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A folder of picture files: real small pictures, or bytes that no reader takes.
struct TPastaImagens {
    // Removes the folder and its files when the struct goes out of scope. The tests declare it
    // before the chooser, so the folder is still there while the chooser is destroyed.
    QTemporaryDir Dir;
    QString Pasta() const { return Dir.path() + QLatin1Char('/'); }
    // Writes BMP data whatever the extension says, so "b.jpg" made here is a BMP under another
    // name. A failed ASSERT leaves this helper only; the calling test goes on.
    void Figura(const QString& nome) const
    {
        QImage i(4, 3, QImage::Format_RGB32);
        i.fill(Qt::red);
        ASSERT_TRUE(i.save(Dir.filePath(nome), "BMP"));
    }
    // The name can be that of a picture while the content is plain text, so the file gets listed
    // and the failure comes when the preview reads it.
    void Lixo(const QString& nome) const
    {
        QFile f(Dir.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("nada de imagem aqui");
    }
};

// Runs Inicializa before handing the chooser out, so no test meets a half-prepared window. The ini
// file stays the caller's: it is a local of the test, declared before the chooser so that it is
// still alive when the chooser is destroyed.
std::unique_ptr<TfrmSelecionaImagem> CriaSeletor(TIniFile* ini = nullptr)
{
    auto s = std::make_unique<TfrmSelecionaImagem>(ini);
    s->Inicializa();
    return s;
}

// Copies the texts in row order, so one comparison covers content, order and count, and a failure
// prints the whole list.
QStringList Itens(const QListWidget& lista)
{
    QStringList itens;
    for (int i = 0; i < lista.count(); ++i)
        itens << lista.item(i)->text();
    return itens;
}

TEST(SelecionaImagem, ListaSoImagensEmOrdem)
{
    TPastaImagens p;
    p.Figura(QStringLiteral("b.jpg"));
    p.Figura(QStringLiteral("A.bmp"));
    p.Figura(QStringLiteral("c.gif"));
    p.Figura(QStringLiteral("D.JPEG"));
    auto s = CriaSeletor();
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Selecione a Imagem"));
    EXPECT_EQ(s->btLocaliza->text(), QStringLiteral("&Localizar"));
    EXPECT_EQ(s->btAdicionarImagens->text(), QStringLiteral("&Adicionar Imagens"));
    s->CarregaPasta(p.Pasta());
    // "c.gif" is left out by its extension, while "D.JPEG" gets in despite the capitals. The order
    // ignores case too: by character code, D (68) would come before b (98).
    EXPECT_EQ(Itens(*s->lsArquivos),
        (QStringList {QStringLiteral("A.bmp"), QStringLiteral("b.jpg"), QStringLiteral("D.JPEG")}));
    EXPECT_EQ(s->Pasta(), p.Pasta());
    // With nothing selected there is nothing to confirm.
    EXPECT_FALSE(s->btOk->isEnabled());
}

TEST(SelecionaImagem, PastaInexistenteNaoMudaNada)
{
    auto s = CriaSeletor();
    // A missing folder raises no error, and its path is not kept: Pasta() stays empty along with
    // the list.
    s->CarregaPasta(QStringLiteral("/nao/existe/mesmo/"));
    EXPECT_EQ(s->lsArquivos->count(), 0);
    EXPECT_TRUE(s->Pasta().isEmpty());
}

struct CasoPreselecao {
    // Becomes the last part of the test's name, so it must be unique within the suite and hold
    // only letters, digits or underscores.
    const char* Nome;
    QStringList Arquivos;
    QString Procurado;
    QString Esperado; // empty: none selected
};

class Preselecao : public testing::TestWithParam<CasoPreselecao> { };

TEST_P(Preselecao, NomeExatoPrimeiro)
{
    const CasoPreselecao& c = GetParam();
    TPastaImagens p;
    for (const QString& a : c.Arquivos)
        p.Figura(a);
    auto s = CriaSeletor();
    s->CarregaPasta(p.Pasta());
    // Where case is ignored, "A.jpg" and "a.jpg" are one file, so one entry is listed instead of
    // two and the choice between them cannot be tested.
    if (s->lsArquivos->count() < c.Arquivos.size())
        GTEST_SKIP() << "the file system folds letter case";
    s->SelecionaArquivo(c.Procurado);
    EXPECT_EQ(s->ArquivoSelecionado(), c.Esperado);
    // Ok follows the outcome: a name that matches nothing leaves it disabled.
    EXPECT_EQ(s->btOk->isEnabled(), !c.Esperado.isEmpty());
}

// The cases rank the ways to match: the name as written wins over one that differs in case, and
// over its own final part. So "capa:01.jpg" picks the file of that name and not "01.jpg".
// "C:\Fotos\Capa.jpg" is no entry as written, so its final part "Capa.jpg" is tried and meets
// "capa.jpg" with case ignored. An absent or empty name selects nothing.
INSTANTIATE_TEST_SUITE_P(Casos, Preselecao,
    testing::Values(CasoPreselecao {"Exato", {QStringLiteral("a.jpg"), QStringLiteral("b.jpg")},
                        QStringLiteral("b.jpg"), QStringLiteral("b.jpg")},
        CasoPreselecao {"ExatoEntreCaixas", {QStringLiteral("A.jpg"), QStringLiteral("a.jpg")}, QStringLiteral("a.jpg"),
            QStringLiteral("a.jpg")},
        CasoPreselecao {"ExatoMaiusculo", {QStringLiteral("A.jpg"), QStringLiteral("a.jpg")}, QStringLiteral("A.jpg"),
            QStringLiteral("A.jpg")},
        CasoPreselecao {
            "SemCaixa", {QStringLiteral("Foto.JPG")}, QStringLiteral("foto.jpg"), QStringLiteral("Foto.JPG")},
        CasoPreselecao {"CaminhoWindowsPelaParteFinal", {QStringLiteral("capa.jpg")},
            QStringLiteral("C:\\Fotos\\Capa.jpg"), QStringLiteral("capa.jpg")},
        CasoPreselecao {"NomeEscritoAntesDaParteFinal", {QStringLiteral("01.jpg"), QStringLiteral("capa:01.jpg")},
            QStringLiteral("capa:01.jpg"), QStringLiteral("capa:01.jpg")},
        CasoPreselecao {"Ausente", {QStringLiteral("a.jpg")}, QStringLiteral("z.jpg"), QString()},
        CasoPreselecao {"Vazio", {QStringLiteral("a.jpg")}, QString(), QString()}),
    [](const auto& info) { return std::string(info.param.Nome); });

TEST(SelecionaImagem, OkSoComArquivoEscolhido)
{
    TPastaImagens p;
    p.Figura(QStringLiteral("a.bmp"));
    auto s = CriaSeletor();
    s->CarregaPasta(p.Pasta());
    s->btOk->click(); // disabled: no choice made
    EXPECT_FALSE(s->Selecionou());
    // Moves the list's own row instead of calling SelecionaArquivo, which shows that a change in
    // the list is enough to enable Ok and load the preview.
    s->lsArquivos->setCurrentRow(0);
    EXPECT_TRUE(s->btOk->isEnabled());
    EXPECT_TRUE(s->prImagem->DesenhaImagem());
    s->btOk->click();
    EXPECT_TRUE(s->Selecionou());
    EXPECT_EQ(s->ArquivoSelecionado(), QStringLiteral("a.bmp"));
    EXPECT_TRUE(s->PastaExterna().isEmpty());
    // Ok follows the selection back as well: once nothing is selected it is disabled, even after a
    // confirmed choice.
    s->lsArquivos->clearSelection();
    EXPECT_FALSE(s->btOk->isEnabled());
}

TEST(SelecionaImagem, ArquivoIlegivelMostraACruzSemExcecao)
{
    TPastaImagens p;
    p.Lixo(QStringLiteral("quebrada.jpg"));
    auto s = CriaSeletor();
    s->CarregaPasta(p.Pasta());
    // Chosen with the keyboard, as a user would: the handler must not let the reading error out.
    s->lsArquivos->setFocus();
    QKeyEvent baixo(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // sendEvent runs the handler before it returns, so an exception leaving the handler would
    // reach this check; a posted event would run later, outside it.
    EXPECT_NO_THROW(QApplication::sendEvent(s->lsArquivos, &baixo));
    EXPECT_NO_THROW(s->SelecionaArquivo(QStringLiteral("quebrada.jpg")));
    EXPECT_FALSE(s->prImagem->DesenhaImagem());
    // Ok depends on an entry being selected, not on its picture being readable, so a broken file
    // can still be chosen.
    EXPECT_TRUE(s->btOk->isEnabled());
}

TEST(SelecionaImagem, SemListaVaiDiretoAoLocalizar)
{
    auto s = CriaSeletor();
    int chamadas = 0;
    // Plays the open dialog: the third argument takes the chosen path, and the return value tells
    // a choice (true) from a cancel (false).
    s->AoLocalizar = [&](const QString&, const QString&, QString& escolhido) {
        ++chamadas;
        escolhido = QStringLiteral("/outra/pasta/foto.jpg");
        return true;
    };
    // No folder was loaded, so the list is empty and Executa goes to AoLocalizar at once. The path
    // comes back in two parts, "foto.jpg" and "/outra/pasta/", the folder keeping its final slash.
    EXPECT_TRUE(s->Executa(QString()));
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(s->ArquivoSelecionado(), QStringLiteral("foto.jpg"));
    EXPECT_EQ(s->PastaExterna(), QStringLiteral("/outra/pasta/"));
}

TEST(SelecionaImagem, PastaExternaComecaNelaEComOArquivo)
{
    TPastaImagens livro;
    livro.Figura(QStringLiteral("a.bmp"));
    TPastaImagens fora;
    fora.Figura(QStringLiteral("x.bmp"));
    auto s = CriaSeletor();
    s->CarregaPasta(livro.Pasta());
    // The book's folder has no "x.bmp", so no entry can be selected, yet the name is remembered
    // and later offered to AoLocalizar as the starting file.
    s->SelecionaArquivo(QStringLiteral("x.bmp"));
    QString pastaInicial, arquivoInicial;
    s->AoLocalizar = [&](const QString& pasta, const QString& arquivo, QString&) {
        pastaInicial = pasta;
        arquivoInicial = arquivo;
        return false;
    };
    // Given an outside folder, Executa calls AoLocalizar even though the list has an entry. The
    // cancel makes it return false, and the folder passed in does not turn into a result.
    EXPECT_FALSE(s->Executa(fora.Pasta()));
    EXPECT_EQ(pastaInicial, fora.Pasta());
    // Compares the file name alone, so the check holds whether the callback receives a bare name
    // or a full path.
    EXPECT_EQ(QFileInfo(arquivoInicial).fileName(), QStringLiteral("x.bmp"));
    EXPECT_TRUE(s->PastaExterna().isEmpty());
}

TEST(SelecionaImagem, LocalizarComNomeDoLivroDaAPastaDeFora)
{
    TPastaImagens livro;
    livro.Figura(QStringLiteral("a.bmp"));
    auto s = CriaSeletor();
    s->CarregaPasta(livro.Pasta());
    s->AoLocalizar = [](const QString&, const QString&, QString& escolhido) {
        escolhido = QStringLiteral("/fora/a.bmp");
        return true;
    };
    s->btLocaliza->click();
    // A file picked through Localizar confirms the window by itself; Ok is not clicked.
    EXPECT_TRUE(s->Selecionou());
    EXPECT_EQ(s->lsArquivos->currentItem()->text(), QStringLiteral("a.bmp"));
    // The outside file has the same name as an entry of the book, which becomes the current one.
    // Only PastaExterna tells the two apart, so a caller that ignored it would take the book's own
    // "a.bmp".
    EXPECT_EQ(s->PastaExterna(), QStringLiteral("/fora/"));
    EXPECT_EQ(s->ArquivoSelecionado(), QStringLiteral("a.bmp"));
}

TEST(SelecionaImagem, AdicionarImagensListaDeNovoEMantemAEscolha)
{
    TPastaImagens livro;
    livro.Figura(QStringLiteral("a.bmp"));
    auto s = CriaSeletor();
    s->CarregaPasta(livro.Pasta());
    s->SelecionaArquivo(QStringLiteral("a.bmp"));
    s->AoAdicionarImagens = [&](const QString& pasta) {
        EXPECT_EQ(pasta, livro.Pasta());
        // The new file appears during the callback, so it can be listed only if the folder is read
        // again once the callback returns.
        livro.Figura(QStringLiteral("nova.bmp"));
    };
    s->btAdicionarImagens->click();
    EXPECT_EQ(Itens(*s->lsArquivos), (QStringList {QStringLiteral("a.bmp"), QStringLiteral("nova.bmp")}));
    EXPECT_EQ(s->ArquivoSelecionado(), QStringLiteral("a.bmp"));
}

TEST(SelecionaImagem, LembraOTamanhoDaJanela)
{
    QTemporaryDir dir;
    TIniFile ini(dir.filePath(QStringLiteral("v.ini")));
    {
        // The inner block destroys this chooser before the next one is created, so its size has
        // reached the ini object by then.
        auto s = CriaSeletor(&ini);
        s->resize(700, 500);
    }
    auto s = CriaSeletor(&ini);
    EXPECT_EQ(s->size(), QSize(700, 500));
    EXPECT_TRUE(s->prImagem->VisualizaPrevia());
}

struct CasoScroller {
    const char* Nome;
    int Salvo;
    // True when Salvo already lies in the allowed range and so must come back unchanged.
    bool Dentro;
};

class TamanhoScroller : public testing::TestWithParam<CasoScroller> { };

// Whatever the settings file holds, the list pane stays inside the window.
TEST_P(TamanhoScroller, FicaDentroDaJanela)
{
    QTemporaryDir dir;
    TIniFile ini(dir.filePath(QStringLiteral("v.ini")));
    // Both settings are written before the chooser exists, because it takes them up while it is
    // being set up.
    ini.WriteInteger(QStringLiteral("Form_frmSelecionaImagem"), QStringLiteral("TamanhoScroller"), GetParam().Salvo);
    ini.WriteBool(QStringLiteral("Form_frmSelecionaImagem"), QStringLiteral("MostraPrevia"), false);
    auto s = CriaSeletor(&ini);
    EXPECT_FALSE(s->prImagem->VisualizaPrevia());
    const int limitado = TfrmSelecionaImagem::LimitaTamanhoScroller(GetParam().Salvo, s->width());
    // At least 50 pixels remain on either side. In a window 700 wide the result lies between 50
    // and 650: 249 passes unchanged, while -400, 0 and 100000 have to be moved.
    EXPECT_GE(limitado, 50);
    EXPECT_LE(limitado, s->width() - 50);
    EXPECT_EQ(limitado == GetParam().Salvo, GetParam().Dentro);
    // Destroying the chooser must leave a usable size behind: had the stored -400 or 0 stayed in
    // the file, the check after this would fail.
    s.reset();
    const int gravado
        = ini.ReadInteger(QStringLiteral("Form_frmSelecionaImagem"), QStringLiteral("TamanhoScroller"), -1);
    EXPECT_GE(gravado, 50);
}

INSTANTIATE_TEST_SUITE_P(Casos, TamanhoScroller,
    testing::Values(CasoScroller {"Padrao", 249, true}, CasoScroller {"Negativo", -400, false},
        CasoScroller {"Enorme", 100000, false}, CasoScroller {"Zero", 0, false}),
    [](const auto& info) { return std::string(info.param.Nome); });

} // namespace

namespace {

// Pictures queued for a book still being created: listed beside the folder's own files, a name already
// in the folder listed once (the folder's file), chosen like any other entry.
struct CasoFila {
    const char* nome;
    QStringList pasta;       // files in the book's folder (none: the folder does not exist yet)
    QStringList fila;        // full paths waiting to be copied
    QStringList esperado;    // the list, in order
    const char* escolha;     // the entry chosen
    const char* pastaEntrada; // where the chosen entry's file lies now ("fila", "livro")
};

class FilaSeletor : public ::testing::TestWithParam<CasoFila> { };

TEST_P(FilaSeletor, ListaAsImagensDaFila)
{
    const CasoFila& c = GetParam();
    TPastaImagens livro;
    TPastaImagens fora;
    // Names are joined straight onto this path, so it needs its final slash. The folder itself is
    // made only for cases that put files in it.
    QString pastaLivro = livro.Dir.filePath(QStringLiteral("Imagens")) + QLatin1Char('/');
    if (!c.pasta.isEmpty()) {
        ASSERT_TRUE(QDir(livro.Dir.path()).mkpath(QStringLiteral("Imagens")));
        for (const QString& nome : c.pasta) {
            QImage i(4, 3, QImage::Format_RGB32);
            i.fill(Qt::green);
            ASSERT_TRUE(i.save(pastaLivro + nome, "BMP"));
        }
    }
    QStringList caminhos;
    for (const QString& nome : c.fila) {
        // Each queued file is really created, even when the book's folder has one of the same
        // name, so the repeated "b.bmp" exists as two separate files.
        fora.Figura(nome);
        caminhos << fora.Pasta() + nome;
    }
    auto s = CriaSeletor();
    // The folder comes first and the queue is merged into its listing. When the folder is missing,
    // this call lists nothing and the queue still fills the list.
    s->CarregaPasta(pastaLivro);
    s->AdicionaArquivosFila(caminhos);
    // Queued and stored names form one sorted list: the folder's "b.bmp" lands between the queued
    // "a.jpg" and "c.jpeg", not ahead of them or after them.
    EXPECT_EQ(Itens(*s->lsArquivos), c.esperado);
    s->SelecionaArquivo(QString::fromUtf8(c.escolha));
    ASSERT_TRUE(s->btOk->isEnabled());
    EXPECT_EQ(s->ArquivoSelecionado(), QString::fromUtf8(c.escolha));
    // The preview reads the file where it is now: the queued picture from its own folder.
    const QString onde = QString::fromUtf8(c.pastaEntrada) == QStringLiteral("fila") ? fora.Pasta() : pastaLivro;
    EXPECT_TRUE(QFileInfo::exists(onde + QString::fromUtf8(c.escolha)));
    // A queued picture is a picture of the book: the name alone, no outside folder.
    s->btOk->click();
    EXPECT_TRUE(s->Selecionou());
    EXPECT_EQ(s->ArquivoSelecionado(), QString::fromUtf8(c.escolha));
    EXPECT_TRUE(s->PastaExterna().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Casos, FilaSeletor,
    ::testing::Values(
        CasoFila {"LivroNovoSoFila", {}, {"capa.jpg", "Fundo.BMP"}, {"capa.jpg", "Fundo.BMP"}, "Fundo.BMP", "fila"},
        CasoFila {"FilaEPasta", {"b.bmp"}, {"a.jpg", "c.jpeg"}, {"a.jpg", "b.bmp", "c.jpeg"}, "a.jpg", "fila"},
        CasoFila {"NomeRepetidoListaUmaVez", {"b.bmp"}, {"b.bmp", "c.jpg"}, {"b.bmp", "c.jpg"}, "b.bmp", "livro"}),
    [](const auto& info) { return std::string(info.param.nome); });

// "&Adicionar Imagens" on a book being created: the folder is still missing, so only the queue lists
// anything; what was queued before stays, what the window queued now appears, the choice stays.
TEST(SelecionaImagem, AdicionarImagensDeLivroNovoMantemAFila)
{
    TPastaImagens fora;
    fora.Figura(QStringLiteral("a.bmp"));
    fora.Figura(QStringLiteral("b.bmp"));
    // This folder is never created, so whatever the list shows comes from the queue.
    const QString pastaLivro = fora.Dir.filePath(QStringLiteral("nao-existe/Imagens/"));
    auto s = CriaSeletor();
    s->CarregaPasta(pastaLivro);
    s->AdicionaArquivosFila({fora.Pasta() + QStringLiteral("a.bmp")});
    s->SelecionaArquivo(QStringLiteral("a.bmp"));
    int aberturas = 0;
    // Only counts the calls and adds nothing, so the list after the click shows what relisting
    // does to a queue that has not changed.
    s->AoAdicionarImagens = [&](const QString&) { ++aberturas; };
    s->btAdicionarImagens->click();
    EXPECT_EQ(aberturas, 1);
    // Without a queue source, the pictures given before are listed again.
    EXPECT_EQ(Itens(*s->lsArquivos), QStringList {QStringLiteral("a.bmp")});
    EXPECT_EQ(s->ArquivoSelecionado(), QStringLiteral("a.bmp"));
    // Names "a.bmp" again along with the new "b.bmp"; the list must still show it once, and the
    // selection must survive the relisting.
    s->AoListarFila = [&] {
        return QStringList {fora.Pasta() + QStringLiteral("a.bmp"), fora.Pasta() + QStringLiteral("b.bmp")};
    };
    s->btAdicionarImagens->click();
    EXPECT_EQ(Itens(*s->lsArquivos), (QStringList {QStringLiteral("a.bmp"), QStringLiteral("b.bmp")}));
    EXPECT_EQ(s->ArquivoSelecionado(), QStringLiteral("a.bmp"));
}

} // namespace
