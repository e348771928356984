/*
 * Checks the file helpers: splitting path texts, finding names whatever their letter case,
 * listing, copying, moving and deleting, and saving through a new file. Much of it guards two
 * rules: a file name is a string of bytes that must survive the trip through QString, and only
 * regular files are opened. Tests that create files do so in a temporary folder of their own,
 * partly through direct POSIX calls so that the setup does not depend on the helpers under test.
 */
#include "platform/Arquivos.h"
#include "platform/ArquivosSeguros.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Creates a file under the exact bytes given, with no conversion through QString. A short write
// counts as failure.
bool GravaNomeCru(const QByteArray& caminho, const QByteArray& dados)
{
    const int fd = ::open(caminho.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, dados.constData(), size_t(dados.size())) == dados.size();
    // close comes first in the condition, so the descriptor is released even when the write
    // failed.
    return ::close(fd) == 0 && ok;
}

// Makes the missing parent folders too. A failed assertion leaves only this helper, so the calling
// test continues without the file.
void Cria(const QString& caminho)
{
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

} // namespace

TEST(Arquivos, NamePartsOfWindowsAndUnixPaths)
{
    struct Caso {
        const char* caminho;
        const char* nome;
        const char* pasta;
        const char* extensao;
    };
    // Folder and name put together give the path back, which is why the folder keeps its separator
    // or drive colon: "C:" + "capa.JPEG". The extension is looked for in the name alone, so the
    // dot in "hq.v2" does not count, and only the last one is taken: ".gz".
    const Caso casos[] = {
        {"C:\\Fotos\\capa.jpg", "capa.jpg", "C:\\Fotos\\", ".jpg"},
        {"C:capa.JPEG", "capa.JPEG", "C:", ".JPEG"},
        {"/home/u/hq.v2/livro", "livro", "/home/u/hq.v2/", ""},
        {"a.b\\c", "c", "a.b\\", ""},
        {"nome.tar.gz", "nome.tar.gz", "", ".gz"},
        {"", "", "", ""},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(ExtraiNomeArquivo(QString::fromUtf8(c.caminho)), QString::fromUtf8(c.nome)) << c.caminho;
        EXPECT_EQ(ExtraiPasta(QString::fromUtf8(c.caminho)), QString::fromUtf8(c.pasta)) << c.caminho;
        EXPECT_EQ(ExtraiExtensao(QString::fromUtf8(c.caminho)), QString::fromUtf8(c.extensao)) << c.caminho;
    }
}

TEST(Arquivos, LocalizaCaminhoFindsAPathIgnoringLetterCase)
{
    QTemporaryDir pasta;
    const QString base = pasta.path();
    Cria(base + QStringLiteral("/Fotos/Capa.JPG"));
    const QString esperado = base + QStringLiteral("/Fotos/Capa.JPG");
    EXPECT_EQ(LocalizaCaminho(esperado), esperado);
    // Backslashes are accepted as separators, and the answer carries the letter case found on
    // disk, for folders as well as for the file.
    EXPECT_EQ(LocalizaCaminho(base + QStringLiteral("\\fotos\\capa.jpg")), esperado);
    EXPECT_EQ(LocalizaCaminho(base + QStringLiteral("/FOTOS/capa.jpg")), esperado);
    EXPECT_EQ(LocalizaCaminho(base + QStringLiteral("/fotos")), base + QStringLiteral("/Fotos"));
    // The folder is found but the file is not: the result is empty, not the part that matched.
    EXPECT_EQ(LocalizaCaminho(base + QStringLiteral("/fotos/outra.jpg")), QString());
    EXPECT_EQ(LocalizaCaminho(QStringLiteral("C:\\Fotos\\capa.jpg")), QString());
    EXPECT_EQ(LocalizaCaminho(QString()), QString());
    // Relative to the working folder.
    const QString atual = QDir::currentPath();
    // The working folder belongs to the whole process. It is put back below, and the check in
    // between is an EXPECT so that a failure cannot skip that step.
    ASSERT_TRUE(QDir::setCurrent(base));
    // A relative path gets a relative answer, without the working folder in front.
    EXPECT_EQ(LocalizaCaminho(QStringLiteral("fotos\\capa.jpg")), QStringLiteral("Fotos/Capa.JPG"));
    QDir::setCurrent(atual);
}

TEST(Arquivos, ListsAreFilteredAndSortedIgnoringCase)
{
    QTemporaryDir pasta;
    const QString base = pasta.path();
    for (const char* n : {"b.HQ", "a.hq", "C.hq", "x.txt"})
        Cria(base + u'/' + QLatin1String(n));
    QDir(base).mkdir(QStringLiteral("Sub"));
    QDir(base).mkdir(QStringLiteral("outra"));
    // The pattern ignores case as well, so "b.HQ" matches. Plain byte order would put "C.hq"
    // first, and "Sub" before "outra" in the list of folders.
    EXPECT_EQ(ListaArquivos(base, QStringLiteral("*.hq")),
        (QStringList {QStringLiteral("a.hq"), QStringLiteral("b.HQ"), QStringLiteral("C.hq")}));
    EXPECT_EQ(ListaPastas(base), (QStringList {QStringLiteral("outra"), QStringLiteral("Sub")}));
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(ListaArquivos(base + QStringLiteral("/nada"), QStringLiteral("*")).isEmpty());
}

TEST(Arquivos, CopyMoveDelete)
{
    QTemporaryDir pasta;
    const QString a = pasta.filePath(QStringLiteral("a.txt"));
    const QString b = pasta.filePath(QStringLiteral("b.txt"));
    Cria(a);
    EXPECT_TRUE(FileExists(a));
    EXPECT_FALSE(FileExists(pasta.path()));
    EXPECT_TRUE(DirectoryExists(pasta.path()));
    // The last argument allows overwriting. The first copy succeeds because b is not there yet,
    // the second is refused because it now is, and the third may replace it.
    EXPECT_TRUE(CopiaArquivo(a, b, false));
    EXPECT_FALSE(CopiaArquivo(a, b, false));
    EXPECT_TRUE(CopiaArquivo(a, b, true));
    EXPECT_FALSE(CopiaArquivo(a, a, true)); // never deletes the file it copies
    EXPECT_TRUE(FileExists(a));
    // Moving never replaces: it fails while b exists and succeeds once b has been deleted.
    EXPECT_FALSE(MoveArquivo(a, b));
    EXPECT_TRUE(ApagaArquivo(b));
    EXPECT_TRUE(MoveArquivo(a, b));
    EXPECT_FALSE(FileExists(a));
    EXPECT_TRUE(ForceDirectories(pasta.filePath(QStringLiteral("x/y/z"))));
    EXPECT_TRUE(DirectoryExists(pasta.filePath(QStringLiteral("x/y/z"))));
}

TEST(Arquivos, ProgramFolders)
{
    const QString exe = PastaExecutavel();
    // The closing slash lets callers append a file name directly.
    EXPECT_TRUE(exe.endsWith(u'/'));
    EXPECT_TRUE(DirectoryExists(exe));
    // The test's folder is writable, so it is the program's folder.
    EXPECT_EQ(PastaPrograma(), exe);
}

namespace {

struct TCasoBytes {
    const char* descricao;
    QByteArray bytes;
    QString texto;
};

class NomesEmBytes : public ::testing::TestWithParam<TCasoBytes> {};

} // namespace

// Every name on disk converts to text and back to the same bytes; valid UTF-8 reads as itself.
TEST_P(NomesEmBytes, IdaEVoltaSemPerda)
{
    const TCasoBytes& c = GetParam();
    EXPECT_EQ(NomeDeBytes(c.bytes), c.texto);
    // The round trip is the rule that matters: a name read from a folder must lead back to the
    // same file.
    EXPECT_EQ(BytesDeNome(NomeDeBytes(c.bytes)), c.bytes);
}

// A byte that is not part of valid UTF-8 becomes 0xDC00 plus its value, so 0xE9 reads as 0xDCE9.
// In the last case the bytes spell such an escape themselves; read as one character they would
// come back as the single byte 0xE9, so each byte is escaped on its own. Tests are named by index
// because the descriptions contain spaces.
INSTANTIATE_TEST_SUITE_P(Casos, NomesEmBytes,
    ::testing::Values(TCasoBytes {"ascii", "capa:01\\b.jpg", QStringLiteral("capa:01\\b.jpg")},
        TCasoBytes {"utf8", "\xC3\xA9t\xC3\xA9", QStringLiteral("été")},
        TCasoBytes {"fora do plano basico", "\xF0\x9F\x98\x80", QString::fromUcs4(U"\U0001F600")},
        TCasoBytes {"latin1 solto", "\xE9t\xE9", QString(QChar(0xDCE9)) + u't' + QChar(0xDCE9)},
        TCasoBytes {"sequencia cortada", "a\xC3", QStringLiteral("a") + QChar(0xDCC3)},
        TCasoBytes {"forma longa", "\xC0\xAF", QString(QChar(0xDCC0)) + QChar(0xDCAF)},
        TCasoBytes {"metade de par", "\xED\xA0\x80", QString(QChar(0xDCED)) + QChar(0xDCA0) + QChar(0xDC80)},
        TCasoBytes {"alem de U+10FFFF", "\xF4\x90\x80\x80",
            QString(QChar(0xDCF4)) + QChar(0xDC90) + QChar(0xDC80) + QChar(0xDC80)},
        TCasoBytes {"bytes de escape ja em utf8", "\xED\xB3\xA9", QString(QChar(0xDCED)) + QChar(0xDCB3) + QChar(0xDCA9)}),
    [](const ::testing::TestParamInfo<TCasoBytes>& info) { return "c" + std::to_string(info.index); });

// What is not a regular file is refused at once, without waiting for a writer; a link reads as its file.
TEST(Arquivos, SoArquivoComumEAbertoParaLer)
{
    QTemporaryDir pasta;
    const QByteArray base = QFile::encodeName(pasta.path());
    ASSERT_EQ(::mkfifo((base + "/fila.hq").constData(), 0644), 0);
    ASSERT_EQ(::mkdir((base + "/pasta.hq").constData(), 0755), 0);
    Cria(pasta.filePath(QStringLiteral("livro.hq")));
    ASSERT_EQ(::symlink((base + "/livro.hq").constData(), (base + "/ligacao.hq").constData()), 0);
    ASSERT_EQ(::symlink((base + "/fila.hq").constData(), (base + "/para-fila.hq").constData()), 0);
    // Written through the raw call, so the name on disk is certainly not valid UTF-8.
    ASSERT_TRUE(GravaNomeCru(base + "/\xE9t\xE9.hq", "cru"));
    struct TCaso {
        QString nome;
        TAbertura esperado;
    };
    // Links are judged by what they lead to: the one to the book opens, the one to the FIFO is
    // refused like the FIFO itself.
    for (const TCaso& c : {TCaso {QStringLiteral("livro.hq"), TAbertura::Aberto},
             TCaso {QStringLiteral("ligacao.hq"), TAbertura::Aberto},
             TCaso {NomeDeBytes("\xE9t\xE9.hq"), TAbertura::Aberto},
             TCaso {QStringLiteral("fila.hq"), TAbertura::NaoRegular},
             TCaso {QStringLiteral("para-fila.hq"), TAbertura::NaoRegular},
             TCaso {QStringLiteral("pasta.hq"), TAbertura::NaoRegular},
             TCaso {QStringLiteral("nada.hq"), TAbertura::NaoEncontrado}}) {
        QFile f;
        EXPECT_EQ(AbreLeituraRegular(f, CaminhoNaPasta(pasta.path(), c.nome)), c.esperado) << c.nome.toStdString();
        EXPECT_EQ(f.isOpen(), c.esperado == TAbertura::Aberto);
        EXPECT_EQ(FileExists(CaminhoNaPasta(pasta.path(), c.nome)), c.esperado == TAbertura::Aberto);
        // A missing name may be written to, since the file can still be created; only something
        // that exists and is not a regular file is refused.
        EXPECT_EQ(PodeGravarEm(CaminhoNaPasta(pasta.path(), c.nome)), c.esperado != TAbertura::NaoRegular);
    }
    // A FIFO is no source of a copy, and is never waited on.
    EXPECT_FALSE(CopiaArquivo(pasta.filePath(QStringLiteral("fila.hq")), pasta.filePath(QStringLiteral("copia.hq")), false));
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("copia.hq"))));
    // Deleting a link deletes the link, never its file.
    EXPECT_TRUE(ApagaArquivo(pasta.filePath(QStringLiteral("ligacao.hq"))));
    EXPECT_TRUE(QFileInfo::exists(pasta.filePath(QStringLiteral("livro.hq"))));
    EXPECT_FALSE(ApagaArquivo(pasta.filePath(QStringLiteral("pasta.hq"))));
    // A name that is not UTF-8 is listed, copied and deleted by its own bytes.
    const QString cru = NomeDeBytes("\xE9t\xE9.hq");
    // The upper-case pattern finds the lower-case ending, and the escaped characters in the name
    // do not get in the way.
    EXPECT_TRUE(ListaArquivos(pasta.path(), QStringLiteral("*.HQ")).contains(cru));
    EXPECT_TRUE(CopiaArquivo(CaminhoNaPasta(pasta.path(), cru), CaminhoNaPasta(pasta.path(), cru + u'2'), false));
    QFile copia;
    ASSERT_EQ(AbreLeituraRegular(copia, CaminhoNaPasta(pasta.path(), cru + u'2')), TAbertura::Aberto);
    EXPECT_EQ(copia.readAll(), QByteArray("cru"));
    EXPECT_TRUE(ApagaArquivo(CaminhoNaPasta(pasta.path(), cru)));
    EXPECT_FALSE(FileExists(CaminhoNaPasta(pasta.path(), cru)));
}

TEST(Arquivos, NomeEPastaNoSistemaSoSeparamEmBarra)
{
    // For paths that come from the system only the slash separates: colon and backslash are
    // ordinary characters in a name, unlike in ExtraiNomeArquivo, which would split at both.
    EXPECT_EQ(NomeNoSistema(QStringLiteral("/fotos/capa:01.jpg")), QStringLiteral("capa:01.jpg"));
    EXPECT_EQ(NomeNoSistema(QStringLiteral("/fotos/a\\b.jpg")), QStringLiteral("a\\b.jpg"));
    EXPECT_EQ(PastaNoSistema(QStringLiteral("/fotos/a\\b.jpg")), QStringLiteral("/fotos/"));
    EXPECT_EQ(PastaNoSistema(QStringLiteral("capa.hq")), QString());
    // The trailing backslash is part of the folder's name, so a slash is still added; a folder
    // already ending in one gets no second.
    EXPECT_EQ(CaminhoNaPasta(QStringLiteral("/fotos\\"), QStringLiteral("a.jpg")), QStringLiteral("/fotos\\/a.jpg"));
    EXPECT_EQ(CaminhoNaPasta(QStringLiteral("/fotos/"), QStringLiteral("a.jpg")), QStringLiteral("/fotos/a.jpg"));
}

// A book or drawing saved through a new file: the old one stays whole until the new one is complete,
// and the name reached is the one given, bytes and all.
TEST(Arquivos, ArquivoNovoSubstituiSoAoConfirmar)
{
    QTemporaryDir pasta;
    // The name holds both bytes that are not UTF-8 and a colon, so any conversion or splitting on
    // the way would end in another file.
    const QString nome = CaminhoNaPasta(pasta.path(), NomeDeBytes("\xE9t\xE9:1.hq"));
    {
        TArquivoNovo novo(nome);
        ASSERT_TRUE(novo.Valido());
        novo.Arquivo().write("primeiro");
        novo.Descarta();
    }
    EXPECT_FALSE(FileExists(nome));
    // Discarding removes the half-written file too: the folder is completely empty, not merely
    // without the final name.
    EXPECT_EQ(LeEntradasPasta(pasta.path()).size(), 0u);
    {
        TArquivoNovo novo(nome);
        ASSERT_TRUE(novo.Valido());
        novo.Arquivo().write("segundo");
        ASSERT_TRUE(novo.Conclui());
    }
    QFile f;
    ASSERT_EQ(AbreLeituraRegular(f, nome), TAbertura::Aberto);
    EXPECT_EQ(f.readAll(), QByteArray("segundo"));
    // After Conclui only the finished file is left, with no temporary companion beside it.
    EXPECT_EQ(LeEntradasPasta(pasta.path()).size(), 1u);
}
