/*
 * Exercises TIniFile on real files in temporary folders. Tests either prepare the raw bytes with
 * Grava or let the object create the file, then call the read and write methods and compare the
 * returned values or the exact bytes found by Conteudo. Several tests open two objects on one
 * path, or change the file behind an object's back, because an object holds what it has read and
 * must notice when the disk copy differs. The later tests cover failed writes, links, values
 * outside Windows-1252, paths that are not regular files, and the size limit.
 */
#include "platform/ExcecoesPlataforma.h"
#include "platform/IniFile.h"
#include "support/LimiteGravacao.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads without text translation, so CR and LF reach the comparisons as they are on disk. A file
// that cannot be opened gives the same empty array as an empty file.
QByteArray Conteudo(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncates and rewrites the same file without going through TIniFile, which lets a test play the
// part of an outside editor. The QFile destructor closes the file, so the bytes are on disk when
// this returns. A failed ASSERT_TRUE leaves only this helper, not the test that called it.
void Grava(const QString& arquivo, const QByteArray& dados)
{
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(dados);
}

} // namespace

TEST(IniFile, MissingFileGivesTheDefaults)
{
    QTemporaryDir pasta;
    TIniFile ini(pasta.filePath(QStringLiteral("nada.ini")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("A"), QStringLiteral("b"), 7), 7);
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("A"), QStringLiteral("b"), true));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("A")));
    EXPECT_TRUE(ini.ReadSections().isEmpty());
    // Reading alone must not create the file.
    EXPECT_FALSE(QFile::exists(ini.FileName()));
}

TEST(IniFile, EveryWriteReachesTheFileAtOnce)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("v.ini"));
    TIniFile a(arquivo);
    // Both objects stay open on the same path, so a value held by one can become stale through a
    // write by the other.
    TIniFile b(arquivo);
    a.WriteInteger(QStringLiteral("Grade"), QStringLiteral("Valor"), 25);
    EXPECT_EQ(b.ReadInteger(QStringLiteral("Grade"), QStringLiteral("Valor"), 10), 25);
    b.WriteBool(QStringLiteral("Grade"), QStringLiteral("Ligado"), true);
    // a last wrote before b added Ligado. If a saved from its old copy, the Ligado line would be
    // lost here.
    a.WriteString(QStringLiteral("Form Cores"), QStringLiteral("Exibir"), QStringLiteral("0"));
    EXPECT_TRUE(a.ReadBool(QStringLiteral("Grade"), QStringLiteral("Ligado"), false));
    // A true boolean is stored as 1, and a new section is set off from the previous one by a blank
    // line.
    EXPECT_EQ(Conteudo(arquivo), QByteArray("[Grade]\r\nValor=25\r\nLigado=1\r\n\r\n[Form Cores]\r\nExibir=0\r\n"));
}

TEST(IniFile, NamesIgnoreLetterCaseAndMayHoldSpaces)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("v.ini"));
    // The input mixes CRLF with a bare LF, puts spaces around one equals sign, and has a value
    // that contains another equals sign and ends in a space.
    Grava(arquivo, "; comment\r\n[Form Propriedades]\r\nDocado = 2\r\nNome Longo=a = b \r\n\r\n[outra]\nx=1\n");
    TIniFile ini(arquivo);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("form propriedades"), QStringLiteral("DOCADO"), 0), 2);
    // The line is split at its first equals sign, so the second stays in the value; the trailing
    // space is trimmed on reading.
    EXPECT_EQ(ini.ReadString(QStringLiteral("FORM PROPRIEDADES"), QStringLiteral("nome longo"), QString()),
        QStringLiteral("a = b"));
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("OUTRA")));
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("Outra"), QStringLiteral("X")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("Outra"), QStringLiteral("Docado")));
    // Sections and keys are listed in file order and in the file's own spelling, not in the
    // spelling used to look them up.
    EXPECT_EQ(ini.ReadSections(), (QStringList {QStringLiteral("Form Propriedades"), QStringLiteral("outra")}));
    EXPECT_EQ(ini.ReadSection(QStringLiteral("form propriedades")),
        (QStringList {QStringLiteral("Docado"), QStringLiteral("Nome Longo")}));
    // Rewriting keeps the comment, the blank line and the key's spelling; the new key follows the last one.
    ini.WriteInteger(QStringLiteral("FORM PROPRIEDADES"), QStringLiteral("docado"), 1);
    ini.WriteString(QStringLiteral("Form Propriedades"), QStringLiteral("Exibir"), QStringLiteral("1"));
    // Only the line of the changed key is rebuilt: "Docado = 2" becomes "Docado=1", while the
    // untouched "Nome Longo" line keeps its trailing space. The bare LF endings of the last
    // section become CRLF because the whole file is written again.
    EXPECT_EQ(Conteudo(arquivo),
        QByteArray("; comment\r\n[Form Propriedades]\r\nDocado=1\r\nNome Longo=a = b \r\n"
                   "Exibir=1\r\n\r\n[outra]\r\nx=1\r\n"));
}

TEST(IniFile, BooleansAndIntegers)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("v.ini"));
    Grava(arquivo, "[S]\r\nzero=0\r\num=1\r\ndois=2\r\nmenos=-1\r\ntexto=sim\r\nvazio=\r\nhex=$10\r\n");
    TIniFile ini(arquivo);
    struct Caso {
        const char* chave;
        bool padrao, esperado;
    };
    // A number other than zero counts as true, so 2 and -1 do as well as 1. Text that is not a
    // number, an empty value and a missing key each give the default; texto and falta run with
    // both defaults to show that the result follows it.
    for (const Caso c : {Caso {"zero", true, false}, Caso {"um", false, true}, Caso {"dois", false, true},
             Caso {"menos", false, true}, Caso {"texto", true, true}, Caso {"texto", false, false},
             Caso {"vazio", true, true}, Caso {"falta", true, true}, Caso {"falta", false, false}})
        EXPECT_EQ(ini.ReadBool(QStringLiteral("S"), QLatin1String(c.chave), c.padrao), c.esperado) << c.chave;
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("texto"), 9), 9);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("menos"), 9), -1);
    // A dollar sign introduces hexadecimal, so $10 is 16.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("hex"), 9), 16);
    // A key that is present but empty gives the empty string; the default "d" is for a key that is
    // absent.
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("vazio"), QStringLiteral("d")), QString());
    ini.WriteBool(QStringLiteral("S"), QStringLiteral("zero"), true);
    EXPECT_TRUE(Conteudo(arquivo).contains("zero=1\r\n"));
}

TEST(IniFile, TextIsWindows1252)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("v.ini"));
    TIniFile ini(arquivo);
    ini.WriteString(QStringLiteral("Seção"), QStringLiteral("Título"), QStringLiteral("Ação €"));
    // Each accented letter takes one byte, and the euro sign is 0x80, which is where Windows-1252
    // differs from Latin-1.
    EXPECT_EQ(Conteudo(arquivo), QByteArray("[Se\xE7\xE3o]\r\nT\xEDtulo=A\xE7\xE3o \x80\r\n"));
    // Ignoring case must reach beyond ASCII: Ç matches ç, Ã matches ã and í matches Í.
    EXPECT_EQ(ini.ReadString(QStringLiteral("SEÇÃO"), QStringLiteral("título"), QString()), QStringLiteral("Ação €"));
}

TEST(IniFile, EraseSectionAndDeleteKey)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("v.ini"));
    Grava(arquivo, "[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n");
    TIniFile ini(arquivo);
    ini.DeleteKey(QStringLiteral("a"), QStringLiteral("X"));
    EXPECT_EQ(Conteudo(arquivo), QByteArray("[A]\r\ny=2\r\n[B]\r\nz=3\r\n"));
    ini.EraseSection(QStringLiteral("a"));
    EXPECT_EQ(Conteudo(arquivo), QByteArray("[B]\r\nz=3\r\n"));
    // Erasing a section or key that does not exist raises nothing and leaves the bytes as they
    // were.
    ini.EraseSection(QStringLiteral("nada"));
    ini.DeleteKey(QStringLiteral("B"), QStringLiteral("nada"));
    EXPECT_EQ(Conteudo(arquivo), QByteArray("[B]\r\nz=3\r\n"));
}

TEST(IniFile, ALineBreakInAValueCannotSplitItsLine)
{
    QTemporaryDir pasta;
    TIniFile ini(pasta.filePath(QStringLiteral("v.ini")));
    // Written as it stands, this value would continue on new lines and create a section B with a
    // key x.
    ini.WriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("um\r\n[B]\nx=2"));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("B")));
    EXPECT_EQ(ini.ReadSection(QStringLiteral("A")), QStringList {QStringLiteral("k")});
}

TEST(IniFile, AFailedWriteRaisesIoError)
{
    QTemporaryDir pasta;
    // The folder nao does not exist, so there is no place to create the file.
    TIniFile ini(pasta.filePath(QStringLiteral("nao/existe/v.ini")));
    EXPECT_THROW(ini.WriteInteger(QStringLiteral("A"), QStringLiteral("b"), 1), EInOutError);
}

TEST(IniFile, AFullDiskLeavesTheOldFileWhole)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("v.ini"));
    // These 15 bytes must survive the failed save unchanged, which rules out truncating the file
    // before the new content is complete.
    const QByteArray antes = "[A]\r\nx=1\r\ny=2\r\n";
    Grava(arquivo, antes);
    TIniFile ini(arquivo);
    QString mensagem;
    {
        // The limit lasts as long as this object. The inner block ends it before the checks below,
        // and the message is copied out because the exception is gone by then.
        const TLimiteGravacao limite(8);
        try {
            ini.WriteString(QStringLiteral("A"), QStringLiteral("z"), QStringLiteral("3"));
        } catch (const EInOutError& e) {
            mensagem = e.Message();
        }
    }
    EXPECT_EQ(mensagem,
        QStringLiteral("Não foi possível gravar em %1: o arquivo excede o tamanho máximo permitido").arg(arquivo));
    EXPECT_EQ(Conteudo(arquivo), antes);
    // Hidden entries are listed too, so a temporary file left behind by the failed save would show
    // up.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList({"v.ini"}));
    // What was held is read again: the key that was not written is not there.
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("A"), QStringLiteral("z")));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("A"), QStringLiteral("y"), 0), 2);
}

// A settings file the user keeps as a link (to a folder of his own settings) is written where the link
// points and stays a link; one marked read-only is refused and left as it is.
TEST(IniFile, ALinkIsFollowedAndAReadOnlyFileIsLeftAlone)
{
    QTemporaryDir pasta;
    const QString real = pasta.filePath(QStringLiteral("real.ini"));
    const QString link = pasta.filePath(QStringLiteral("v.ini"));
    Grava(real, "[A]\r\nx=1\r\n");
    ASSERT_TRUE(QFile::link(real, link));
    TIniFile ini(link);
    ini.WriteInteger(QStringLiteral("A"), QStringLiteral("x"), 2);
    // Renaming a new file over the link's own path would turn the link into a regular file and
    // leave real.ini with the old value.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(Conteudo(real), QByteArray("[A]\r\nx=2\r\n"));

    // Only the file loses its write permission; the folder stays writable. Replacing the file by a
    // rename would therefore still succeed, so the refusal has to take the file's own permissions
    // into account.
    ASSERT_TRUE(QFile::setPermissions(real, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    EXPECT_THROW(ini.WriteInteger(QStringLiteral("A"), QStringLiteral("x"), 3), EInOutError);
    EXPECT_EQ(Conteudo(real), QByteArray("[A]\r\nx=2\r\n"));
    // The refused value 3 must not remain in memory either; the object goes back to what the disk
    // holds.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("A"), QStringLiteral("x"), 0), 2);
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
        QStringList({"real.ini", "v.ini"}));
}

namespace {

// nome becomes the suffix of the generated test name, so it has to be unique and limited to ASCII
// letters, digits and underscores.
struct CasoValor {
    const char* nome;
    QString valor;
};

class IniFileValores : public testing::TestWithParam<CasoValor> {};

} // namespace

// Every value reads back exactly as written, whatever Windows-1252 can hold.
TEST_P(IniFileValores, ReadsBackExactly)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("v.ini"));
    {
        // The writer is destroyed before outro is created, so the value has to come back from the
        // disk and not from memory.
        TIniFile ini(arquivo);
        ini.WriteString(QStringLiteral("HQ1"), QStringLiteral("CaminhoHQ"), GetParam().valor);
    }
    TIniFile outro(arquivo);
    EXPECT_EQ(outro.ReadString(QStringLiteral("HQ1"), QStringLiteral("CaminhoHQ"), QString()), GetParam().valor);
}

// The cases aim at the escaped form, which starts with "UTF-8:" and writes bytes as %XX. A value
// that itself begins with that prefix must not be taken for an escaped one: stored as it stands,
// "UTF-8:%41%" would have its %41 decoded to "A". A literal percent sign beside Chinese text has
// to be escaped as well, and spaces at the ends must survive although plain values are trimmed on
// reading.
INSTANTIATE_TEST_SUITE_P(Casos, IniFileValores,
    testing::Values(CasoValor {"PastaChinesa", QStringLiteral("/home/ana/漫画/livro.hq")},
        CasoValor {"Emoji", QStringLiteral("/tmp/\U0001F600 x.hq")},
        CasoValor {"PrefixoSozinho", QStringLiteral("UTF-8:")},
        CasoValor {"PrefixoComTexto", QStringLiteral("UTF-8:/tmp/a.hq")},
        CasoValor {"PrefixoComPorcento", QStringLiteral("UTF-8:%41%")},
        CasoValor {"PorcentoEChines", QStringLiteral("100% 漫")},
        CasoValor {"EspacosNasPontas", QStringLiteral("  漫  ")},
        CasoValor {"Win1252", QStringLiteral("/home/joão/Ação €.hq")}),
    [](const testing::TestParamInfo<CasoValor>& i) { return std::string(i.param.nome); });

TEST(IniFile, AValueOutsideWindows1252IsWrittenInAsciiAndTheRestStaysWindows1252)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("v.ini"));
    TIniFile ini(arquivo);
    ini.WriteString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("/a/漫画/b.hq"));
    ini.WriteString(QStringLiteral("A"), QStringLiteral("y"), QStringLiteral("Ação"));
    // The two Chinese characters are E6 BC AB and E7 94 BB in UTF-8, and each byte becomes one %XX
    // group. Slashes and ASCII letters stay readable. The choice is made per value: y fits
    // Windows-1252 and is stored without the prefix.
    EXPECT_EQ(Conteudo(arquivo), QByteArray("[A]\r\nx=UTF-8:/a/%E6%BC%AB%E7%94%BB/b.hq\r\ny=A\xE7\xE3o\r\n"));
}

TEST(IniFile, ReadsTheFileOnceWhileItIsUnchangedAndAgainWhenSomeoneChangesIt)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("v.ini"));
    Grava(arquivo, "[A]\r\nx=1\r\n");
    TIniFile ini(arquivo);
    // The counter is shared by the whole class, so only differences mean anything. It is sampled
    // after ini is constructed, so the one read expected below comes from the lookups.
    const quint64 antes = TIniFile::LeiturasDoDisco();
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("A"), QStringLiteral("x"), 0), 1);
    EXPECT_EQ(TIniFile::LeiturasDoDisco() - antes, 1u);
    // Our own write costs no read.
    ini.WriteInteger(QStringLiteral("A"), QStringLiteral("x"), 2);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("A"), QStringLiteral("x"), 0), 2);
    EXPECT_EQ(TIniFile::LeiturasDoDisco() - antes, 1u);
    // The user edits the file (and so does another object on it).
    Grava(arquivo, "[A]\r\nx=33\r\n[B]\r\n");
    // Each outside change also alters the file's length: 10 bytes become 16 here and 17 after
    // outro writes. Keep that when editing the values, since two quick writes of equal length
    // could be hard to tell apart by time alone.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("A"), QStringLiteral("x"), 0), 33);
    TIniFile outro(arquivo);
    outro.WriteInteger(QStringLiteral("A"), QStringLiteral("x"), 444);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("A"), QStringLiteral("x"), 0), 444);
    // Section B came from the outside edit, so outro must have kept it when it saved.
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("b")));
}

TEST(IniFile, WritingTheValueAKeyAlreadyHasLeavesTheFileAlone)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("v.ini"));
    Grava(arquivo, "[A]\r\nx = 1\r\ny=A\xE7\xE3o\r\n");
    // Saving puts a new file in place of the old one, so the path gets another inode number. For
    // the y line the bytes alone could not tell a skipped save from one that wrote the same text.
    const auto inode = [&] {
        struct stat st {};
        ::stat(QFile::encodeName(arquivo).constData(), &st);
        return st.st_ino;
    };
    const auto original = inode();
    TIniFile ini(arquivo);
    ini.WriteInteger(QStringLiteral("a"), QStringLiteral("X"), 1);
    ini.WriteString(QStringLiteral("A"), QStringLiteral("y"), QStringLiteral("Ação"));
    // True is stored as 1, which x already holds, so a boolean write can also be a write of the
    // same value.
    ini.WriteBool(QStringLiteral("A"), QStringLiteral("x"), true);
    EXPECT_EQ(inode(), original);
    // The spaces around the equals sign survive only because nothing was saved; the real change
    // below turns that line into "x=2".
    EXPECT_EQ(Conteudo(arquivo), QByteArray("[A]\r\nx = 1\r\ny=A\xE7\xE3o\r\n"));
    ini.WriteInteger(QStringLiteral("A"), QStringLiteral("x"), 2);
    EXPECT_NE(inode(), original);
    EXPECT_EQ(Conteudo(arquivo), QByteArray("[A]\r\nx=2\r\ny=A\xE7\xE3o\r\n"));
}

namespace {

// Things that may stand where the settings file is expected. Opening a fifo for reading can block
// until a writer appears, /dev/zero never reaches its end, a folder has no content to read, and
// the last kind is a regular file above TamanhoMaximo.
enum class Estranho { Fifo, LinkParaDevZero, Pasta, GrandeDemais };

struct CasoEstranho {
    const char* nome;
    Estranho tipo;
};

class IniFileEstranho : public testing::TestWithParam<CasoEstranho> {};

} // namespace

// What is not a settings file is never read, never blocks, never grows without end and is never replaced:
// the program runs on the defaults and is told why.
TEST_P(IniFileEstranho, GivesTheDefaultsAndIsLeftAlone)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("v.ini"));
    const QByteArray nome = QFile::encodeName(arquivo);
    // Filled only in the oversized case and kept for the comparison at the end.
    QByteArray grande;
    switch (GetParam().tipo) {
    case Estranho::Fifo:
        ASSERT_EQ(::mkfifo(nome.constData(), 0600), 0);
        break;
    case Estranho::LinkParaDevZero:
        ASSERT_EQ(::symlink("/dev/zero", nome.constData()), 0);
        break;
    case Estranho::Pasta:
        ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("v.ini")));
        break;
    case Estranho::GrandeDemais:
        grande = "[A]\r\nx=1\r\n";
        // Each round adds 10 bytes, so the file ends just above the limit. Its content is valid
        // and says x=1, so a reader that ignored the limit would return 1 instead of the default
        // 7.
        while (grande.size() <= TIniFile::TamanhoMaximo)
            grande += "[S]\r\nk=v\r\n";
        Grava(arquivo, grande);
        break;
    }
    struct stat antes {};
    // lstat describes the link itself; stat would follow it and report /dev/zero.
    ASSERT_EQ(::lstat(nome.constData(), &antes), 0);

    TIniFile ini(arquivo);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("A"), QStringLiteral("x"), 7), 7);
    EXPECT_FALSE(ini.Recusa().isEmpty());
    // The reason must name the path, so that the user can tell which file was refused.
    EXPECT_TRUE(ini.Recusa().contains(arquivo));
    // Held for this run, not written.
    ini.WriteInteger(QStringLiteral("A"), QStringLiteral("x"), 5);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("A"), QStringLiteral("x"), 7), 5);

    struct stat depois {};
    ASSERT_EQ(::lstat(nome.constData(), &depois), 0);
    // The same inode means the entry was not replaced, and st_mode includes the file type as well
    // as the permissions.
    EXPECT_EQ(depois.st_ino, antes.st_ino);
    EXPECT_EQ(depois.st_mode, antes.st_mode);
    // Only this case has content to compare. Conteudo on the fifo could block, and on /dev/zero it
    // would not end.
    if (GetParam().tipo == Estranho::GrandeDemais) {
        EXPECT_EQ(Conteudo(arquivo), grande);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, IniFileEstranho,
    testing::Values(CasoEstranho {"Fifo", Estranho::Fifo}, CasoEstranho {"LinkParaDevZero", Estranho::LinkParaDevZero},
        CasoEstranho {"Pasta", Estranho::Pasta}, CasoEstranho {"GrandeDemais", Estranho::GrandeDemais}),
    [](const testing::TestParamInfo<CasoEstranho>& i) { return std::string(i.param.nome); });

TEST(IniFile, AFileJustUnderTheLimitIsReadWhole)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("v.ini"));
    QByteArray dados;
    int secoes = 0;
    // An entry takes 9 bytes plus the digits of two numbers, and the tail takes 9 more. With at
    // most 10 digits in an int that makes 38, so a margin of 40 keeps the finished file under the
    // limit.
    while (dados.size() + 40 < TIniFile::TamanhoMaximo) {
        // The value is the section number plus one, which ties each key to its own section. The
        // reversed LF CR ending must still separate the lines.
        dados += QByteArray("[S") + QByteArray::number(secoes) + "]\r\nk=" + QByteArray::number(secoes + 1) + "\n\r";
        ++secoes;
    }
    // A lone CR must also end a line, and the last line has no ending at all.
    dados += "[Fim]\rx=9";
    Grava(arquivo, dados);
    TIniFile ini(arquivo);
    EXPECT_TRUE(ini.Recusa().isEmpty());
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("s0"), QStringLiteral("k"), 0), 1);
    // The last numbered section is secoes - 1, and its k holds secoes.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("S%1").arg(secoes - 1), QStringLiteral("K"), 0), secoes);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("fim"), QStringLiteral("x"), 0), 9);
    EXPECT_EQ(ini.ReadSections().size(), secoes + 1);
}
