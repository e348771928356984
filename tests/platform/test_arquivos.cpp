#include "platform/Arquivos.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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
    EXPECT_EQ(LocalizaCaminho(base + QStringLiteral("\\fotos\\capa.jpg")), esperado);
    EXPECT_EQ(LocalizaCaminho(base + QStringLiteral("/FOTOS/capa.jpg")), esperado);
    EXPECT_EQ(LocalizaCaminho(base + QStringLiteral("/fotos")), base + QStringLiteral("/Fotos"));
    EXPECT_EQ(LocalizaCaminho(base + QStringLiteral("/fotos/outra.jpg")), QString());
    EXPECT_EQ(LocalizaCaminho(QStringLiteral("C:\\Fotos\\capa.jpg")), QString());
    EXPECT_EQ(LocalizaCaminho(QString()), QString());
    // Relative to the working folder.
    const QString atual = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(base));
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
    EXPECT_EQ(ListaArquivos(base, QStringLiteral("*.hq")),
        (QStringList {QStringLiteral("a.hq"), QStringLiteral("b.HQ"), QStringLiteral("C.hq")}));
    EXPECT_EQ(ListaPastas(base), (QStringList {QStringLiteral("outra"), QStringLiteral("Sub")}));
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
    EXPECT_TRUE(CopiaArquivo(a, b, false));
    EXPECT_FALSE(CopiaArquivo(a, b, false));
    EXPECT_TRUE(CopiaArquivo(a, b, true));
    EXPECT_FALSE(CopiaArquivo(a, a, true)); // never deletes the file it copies
    EXPECT_TRUE(FileExists(a));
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
    EXPECT_TRUE(exe.endsWith(u'/'));
    EXPECT_TRUE(DirectoryExists(exe));
    // The test's folder is writable, so it is the program's folder.
    EXPECT_EQ(PastaPrograma(), exe);
}
