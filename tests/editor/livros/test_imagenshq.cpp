/*
 * Checks the picture list and queue behind the add-pictures window, without any window, on real
 * files in a temporary folder. Enfileira accepts or refuses a row, MontaFila turns the accepted
 * rows into the queue, and ExecutaFila copies or moves the files into the book's folder; Exclui
 * deletes pictures or withdraws queued ones. Everything that would be asked of the user goes
 * through one callback, which answers from a script and records the questions. The tests then
 * compare the files on disk, the rows left and the number of questions.
 */
#include "editor/livros/TImagensHQ.h"
#include "model/comum/Dialogos.h"
#include "model/comum/NomesImagem.h"
#include "platform/Arquivos.h"
#include "model/comum/NumerosTexto.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>

namespace {

// The size matters, because the list shows it as text. A failed open is reported as a test failure
// but only leaves this helper; the calling test goes on.
void Cria(const QString& caminho, int bytes)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(bytes, 'x'));
}

struct CasoTamanho {
    int64_t bytes;
    const char* texto;
};

class TamanhoTexto : public ::testing::TestWithParam<CasoTamanho> { };

TEST_P(TamanhoTexto, Formata)
{
    EXPECT_EQ(TamanhoArquivoTexto(GetParam().bytes), QString::fromUtf8(GetParam().texto));
}

// A unit changes only above 1024 of it: 1024 stays "1.024 bytes" while 1025 is "1 KB", and
// 1048576, which is 1024 KB, is still "1.024 KB". The dot separates thousands. The last size,
// 5242880000, does not fit in 32 bits, hence the cast before the multiplication.
INSTANTIATE_TEST_SUITE_P(Casos, TamanhoTexto,
    ::testing::Values(CasoTamanho {0, "0 bytes"}, CasoTamanho {500, "500 bytes"}, CasoTamanho {1024, "1.024 bytes"},
        CasoTamanho {1025, "1 KB"}, CasoTamanho {2048, "2 KB"}, CasoTamanho {1048576, "1.024 KB"},
        CasoTamanho {3145728, "3 MB"}, CasoTamanho {int64_t(5000) * 1048576, "5.000 MB"}));

// A source folder with pictures and a book folder; questions answered from a script and recorded.
class ImagensHQ : public ::testing::Test {
protected:
    void SetUp() override
    {
        origem = QDir(temp.path()).filePath(QStringLiteral("fotos"));
        // Only named here, not created: tests that need it on disk make it themselves, and the
        // others show that running the queue creates it.
        livro = QDir(temp.path()).filePath(QStringLiteral("livro/Imagens"));
        ASSERT_TRUE(QDir().mkpath(origem));
        Cria(origem + QStringLiteral("/a.jpg"), 500);
        Cria(origem + QStringLiteral("/b.bmp"), 2048);
        Cria(origem + QStringLiteral("/C.jpeg"), 10);
        // Not a picture, so it must not turn up in the list.
        Cria(origem + QStringLiteral("/d.txt"), 10);
        pergunta = [this](const QString& texto, bool comTodos) {
            perguntas << texto;
            todos.push_back(comTodos);
            // An exhausted script answers OK, so a test lists only the answers it cares about and
            // detects extra questions by their count.
            if (respostas.empty())
                return int(mrOk);
            const int r = respostas.front();
            respostas.pop_front();
            return r;
        };
    }
    // Reads the source folder again at each call, so a file already moved away is no longer found.
    // As it returns a value it cannot use ASSERT; a missing name is recorded as a failure and an
    // empty row is returned.
    TOperacaoArquivo Arquivo(const QString& nome)
    {
        for (const TOperacaoArquivo& o : ListaImagensPasta(origem, TOperacaoArquivo::Copiar))
            if (o.Nome == nome)
                return o;
        ADD_FAILURE() << nome.toStdString();
        return {};
    }
    // Joins name and operation number, so one comparison covers both: 0 is a move, 1 a copy and 2
    // a picture already in the folder.
    QStringList Nomes(const std::vector<TOperacaoArquivo>& l)
    {
        QStringList n;
        for (const auto& o : l)
            n << QStringLiteral("%1:%2").arg(o.Nome).arg(int(o.Operacao));
        return n;
    }

    QTemporaryDir temp;
    QString origem, livro;
    QStringList perguntas;
    std::vector<bool> todos;
    std::deque<int> respostas;
    TImagensHQ::TPergunta pergunta;
};

TEST_F(ImagensHQ, ListaSoImagensOrdenadasComTamanhos)
{
    const auto l = ListaImagensPasta(origem, TOperacaoArquivo::Copiar);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].Nome, QStringLiteral("a.jpg"));
    EXPECT_EQ(l[0].Tamanho, QStringLiteral("500 bytes"));
    EXPECT_EQ(l[0].Tipo, QStringLiteral("JPEG"));
    EXPECT_EQ(l[1].Nome, QStringLiteral("b.bmp"));
    EXPECT_EQ(l[1].Tamanho, QStringLiteral("2 KB"));
    EXPECT_EQ(l[1].Tipo, QStringLiteral("Bitmap"));
    // Last despite its capital letter: the order ignores case, where plain character order would
    // put C before a.
    EXPECT_EQ(l[2].Nome, QStringLiteral("C.jpeg"));
}

TEST_F(ImagensHQ, NomeRepetidoNaoEntraNaFila)
{
    ASSERT_TRUE(QDir().mkpath(livro));
    Cria(livro + QStringLiteral("/a.jpg"), 1);
    TImagensHQ h;
    h.SetPastaImagensHQ(livro);
    EXPECT_FALSE(h.Enfileira(origem, Arquivo(QStringLiteral("a.jpg")), TOperacaoArquivo::Copiar));
    EXPECT_TRUE(h.Enfileira(origem, Arquivo(QStringLiteral("b.bmp")), TOperacaoArquivo::Mover));
    // A different operation does not help; the name alone decides whether a picture is already
    // there.
    EXPECT_FALSE(h.Enfileira(origem, Arquivo(QStringLiteral("b.bmp")), TOperacaoArquivo::Copiar)); // already queued
    EXPECT_EQ(Nomes(h.Linhas()), (QStringList {QStringLiteral("a.jpg:2"), QStringLiteral("b.bmp:0")}));
}

TEST_F(ImagensHQ, NomeQueOLivroNaoGuardaNaoEntraNaFila)
{
    ASSERT_TRUE(QDir().mkpath(livro));
    TImagensHQ h;
    h.SetPastaImagensHQ(livro);
    // Each refused name comes with pieces its message must contain: the bytes that are not valid
    // UTF-8, the character Windows-1252 lacks, or the length. In the last case 252 letters plus
    // the 4 of ".jpg" make 256.
    const std::pair<QString, QStringList> recusados[] = {
        {NomeDeBytes("foto\xE9\xFF.jpg"), {QStringLiteral("E9"), QStringLiteral("FF"), QStringLiteral("UTF-8")}},
        {QStringLiteral("foto日本.jpg"), {QStringLiteral("U+65E5"), QStringLiteral("Windows-1252")}},
        {QString(252, u'x') + QStringLiteral(".jpg"), {QStringLiteral("256")}},
    };
    // Rows as the left list gives them: the names only matter here.
    const auto linha = [](const QString& nome) {
        TOperacaoArquivo o;
        o.Nome = nome;
        return o;
    };
    for (const auto& [nome, trechos] : recusados) {
        const QString motivo = TImagensHQ::MotivoRecusa(linha(nome));
        EXPECT_TRUE(motivo.contains(NomeImagemParaMensagem(nome))) << qPrintable(motivo);
        for (const QString& t : trechos)
            EXPECT_TRUE(motivo.contains(t)) << qPrintable(motivo);
        EXPECT_FALSE(h.Enfileira(origem, linha(nome), TOperacaoArquivo::Copiar));
    }
    // ':' and '\\' are letters of a name the book holds as it is.
    EXPECT_TRUE(TImagensHQ::MotivoRecusa(linha(QStringLiteral("capa:01.jpg"))).isEmpty());
    EXPECT_TRUE(h.Enfileira(origem, linha(QStringLiteral("capa:01.jpg")), TOperacaoArquivo::Copiar));
    EXPECT_TRUE(h.Enfileira(origem, linha(QStringLiteral("a\\b.jpg")), TOperacaoArquivo::Mover));
    // The last colon is the one Nomes adds, so "capa:01.jpg:1" is the name capa:01.jpg queued for
    // copying.
    EXPECT_EQ(Nomes(h.Linhas()), (QStringList {QStringLiteral("capa:01.jpg:1"), QStringLiteral("a\\b.jpg:0")}));
}

TEST_F(ImagensHQ, MoveSoDepoisDeCopiaBoa)
{
    ASSERT_TRUE(QDir().mkpath(livro));
    Cria(livro + QStringLiteral("/C.jpeg"), 1); // the target exists: that copy fails
    // Queued for a new book whose folder was elsewhere, then run into a folder that already holds C.jpeg.
    TImagensHQ nova;
    nova.SetHQExistente(false);
    // C.jpeg can be queued only because this folder does not hold it; with livro set from the
    // start, Enfileira would refuse it.
    nova.SetPastaImagensHQ(QDir(temp.path()).filePath(QStringLiteral("outro")));
    ASSERT_TRUE(nova.Enfileira(origem, Arquivo(QStringLiteral("a.jpg")), TOperacaoArquivo::Mover));
    ASSERT_TRUE(nova.Enfileira(origem, Arquivo(QStringLiteral("C.jpeg")), TOperacaoArquivo::Mover));
    nova.MontaFila();
    // Changing the folder keeps the queue, which is how a new book's pictures reach a place chosen
    // later.
    nova.SetPastaImagensHQ(livro);
    respostas = {mrOk};
    // False although the failure was answered with OK: the answer lets the run go on, but the
    // result still tells that a file was not copied.
    EXPECT_FALSE(nova.ExecutaFila({}, pergunta));
    EXPECT_TRUE(QFileInfo::exists(livro + QStringLiteral("/a.jpg")));
    EXPECT_FALSE(QFileInfo::exists(origem + QStringLiteral("/a.jpg"))); // moved
    EXPECT_TRUE(QFileInfo::exists(origem + QStringLiteral("/C.jpeg"))); // copy failed: the source stays
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_TRUE(perguntas[0].startsWith(QStringLiteral("Não foi possível copiar o arquivo")));
    EXPECT_EQ(nova.Fila().size(), 2u); // the failed one is still queued
    // The finished move keeps its place at index 0, so the failed one is still at index 1 and
    // still marked as a move.
    EXPECT_EQ(nova.Fila()[1].Operacao, TOperacaoArquivo::Mover);
}

TEST_F(ImagensHQ, CancelarNoMeioDaFila)
{
    TImagensHQ h;
    h.SetHQExistente(false);
    h.SetPastaImagensHQ(livro);
    for (const char* n : {"a.jpg", "b.bmp", "C.jpeg"})
        ASSERT_TRUE(h.Enfileira(origem, Arquivo(QString::fromUtf8(n)), TOperacaoArquivo::Copiar));
    h.MontaFila();
    int passos = 0;
    // The step callback is asked before each file. It gives 1 < 2 for a.jpg, which is copied, and
    // 2 < 2 for b.bmp, which stops the run before that file is touched.
    EXPECT_FALSE(h.ExecutaFila([&](const QString&) { return ++passos < 2; }, pergunta));
    EXPECT_EQ(passos, 2);
    EXPECT_TRUE(QFileInfo::exists(livro + QStringLiteral("/a.jpg")));
    EXPECT_FALSE(QFileInfo::exists(livro + QStringLiteral("/b.bmp")));
    int pendentes = 0;
    for (const auto& o : h.Fila())
        pendentes += o.Operacao != TOperacaoArquivo::NaPasta;
    // b.bmp and C.jpeg still wait, while a finished entry counts as being in the folder; this is
    // what a later run would have left to do.
    EXPECT_EQ(pendentes, 2);
}

TEST_F(ImagensHQ, FilaEsvaziadaDepoisDeRodarEAoTrocarDeModo)
{
    TImagensHQ h;
    h.SetHQExistente(false);
    h.SetPastaImagensHQ(livro);
    ASSERT_TRUE(h.Enfileira(origem, Arquivo(QStringLiteral("a.jpg")), TOperacaoArquivo::Copiar));
    h.MontaFila();
    EXPECT_EQ(h.ListaArquivosFila(), QStringList {origem + QStringLiteral("/a.jpg")});
    EXPECT_TRUE(h.ExecutaFila({}, pergunta));
    // A run that ends well empties the whole queue, unlike one that failed or was cancelled.
    EXPECT_TRUE(h.Fila().empty());
    EXPECT_TRUE(QFileInfo::exists(livro + QStringLiteral("/a.jpg")));
    // A queue left by a cancelled book dialog is dropped when the book becomes an existing one.
    ASSERT_TRUE(h.Enfileira(origem, Arquivo(QStringLiteral("b.bmp")), TOperacaoArquivo::Copiar));
    h.MontaFila();
    h.SetHQExistente(true);
    EXPECT_TRUE(h.Fila().empty());
}

// Deleting pictures of the book folder by the answers to the first question.
struct CasoExclusao {
    const char* nome;
    int resposta;
    // Number of questions expected for the three files in the folder; an answer for all settles
    // the rest after the first.
    int perguntas;
    bool apagados;
};

class ExclusaoImagens : public ImagensHQ, public ::testing::WithParamInterface<CasoExclusao> { };

TEST_P(ExclusaoImagens, SimOuNaoParaTodos)
{
    ASSERT_TRUE(QDir().mkpath(livro));
    for (const char* n : {"x.jpg", "y.jpg", "z.jpg"})
        Cria(livro + u'/' + QString::fromUtf8(n), 1);
    TImagensHQ h;
    h.SetPastaImagensHQ(livro);
    ASSERT_TRUE(h.Enfileira(origem, Arquivo(QStringLiteral("a.jpg")), TOperacaoArquivo::Copiar));
    // Three answers serve the one-by-one cases; the cases answered for all use only the first.
    respostas = {GetParam().resposta, GetParam().resposta, GetParam().resposta};
    // Rows 0 to 2 are the files on disk and row 3 is the queued copy. Four rows give at most three
    // questions, because withdrawing a queued picture deletes nothing and is not asked about.
    h.Exclui({0, 1, 2, 3}, pergunta);
    EXPECT_EQ(perguntas.size(), GetParam().perguntas);
    for (bool t : todos)
        EXPECT_TRUE(t);
    for (const char* n : {"x.jpg", "y.jpg", "z.jpg"})
        EXPECT_EQ(QFileInfo::exists(livro + u'/' + QString::fromUtf8(n)), !GetParam().apagados);
    // The queued copy is withdrawn whatever was answered.
    EXPECT_EQ(h.Linhas().size(), GetParam().apagados ? 0u : 3u);
}

INSTANTIATE_TEST_SUITE_P(Casos, ExclusaoImagens,
    ::testing::Values(CasoExclusao {"SimParaTodos", mrYesToAll, 1, true}, CasoExclusao {"NaoParaTodos", mrNoToAll, 1, false},
        CasoExclusao {"SimUmAUm", mrYes, 3, true}, CasoExclusao {"NaoUmAUm", mrNo, 3, false}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ImagensHQ, ExclusaoQueFalhaMantemALinha)
{
    ASSERT_TRUE(QDir().mkpath(livro));
    Cria(livro + QStringLiteral("/x.jpg"), 1);
    TImagensHQ h;
    h.SetPastaImagensHQ(livro);
    // Gone behind the list's back: deleting it fails.
    ASSERT_TRUE(QFile::remove(livro + QStringLiteral("/x.jpg")));
    // The first answer confirms the deletion, the second closes the message that it failed.
    respostas = {mrYes, mrOk};
    h.Exclui({0}, pergunta);
    // The row goes only when the deletion worked, so index 0 still names it for the second round.
    EXPECT_EQ(h.Linhas().size(), 1u);
    ASSERT_EQ(perguntas.size(), 2);
    EXPECT_TRUE(perguntas[1].startsWith(QStringLiteral("Não foi possível excluir")));
    // Cancel in that message stops the loop.
    perguntas.clear();
    respostas = {mrYes, mrCancel};
    h.Exclui({0}, pergunta);
    EXPECT_EQ(h.Linhas().size(), 1u);
}

} // namespace
