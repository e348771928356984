#include "platform/ExcecoesPlataforma.h"
#include "platform/IniFile.h"
#include "support/LimiteGravacao.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray Conteudo(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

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
    EXPECT_FALSE(QFile::exists(ini.FileName()));
}

TEST(IniFile, EveryWriteReachesTheFileAtOnce)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("v.ini"));
    TIniFile a(arquivo);
    TIniFile b(arquivo);
    a.WriteInteger(QStringLiteral("Grade"), QStringLiteral("Valor"), 25);
    EXPECT_EQ(b.ReadInteger(QStringLiteral("Grade"), QStringLiteral("Valor"), 10), 25);
    b.WriteBool(QStringLiteral("Grade"), QStringLiteral("Ligado"), true);
    a.WriteString(QStringLiteral("Form Cores"), QStringLiteral("Exibir"), QStringLiteral("0"));
    EXPECT_TRUE(a.ReadBool(QStringLiteral("Grade"), QStringLiteral("Ligado"), false));
    EXPECT_EQ(Conteudo(arquivo), QByteArray("[Grade]\r\nValor=25\r\nLigado=1\r\n\r\n[Form Cores]\r\nExibir=0\r\n"));
}

TEST(IniFile, NamesIgnoreLetterCaseAndMayHoldSpaces)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("v.ini"));
    Grava(arquivo, "; comment\r\n[Form Propriedades]\r\nDocado = 2\r\nNome Longo=a = b \r\n\r\n[outra]\nx=1\n");
    TIniFile ini(arquivo);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("form propriedades"), QStringLiteral("DOCADO"), 0), 2);
    EXPECT_EQ(ini.ReadString(QStringLiteral("FORM PROPRIEDADES"), QStringLiteral("nome longo"), QString()),
        QStringLiteral("a = b"));
    EXPECT_TRUE(ini.SectionExists(QStringLiteral("OUTRA")));
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("Outra"), QStringLiteral("X")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("Outra"), QStringLiteral("Docado")));
    EXPECT_EQ(ini.ReadSections(), (QStringList {QStringLiteral("Form Propriedades"), QStringLiteral("outra")}));
    EXPECT_EQ(ini.ReadSection(QStringLiteral("form propriedades")),
        (QStringList {QStringLiteral("Docado"), QStringLiteral("Nome Longo")}));
    // Rewriting keeps the comment, the blank line and the key's spelling; the new key follows the last one.
    ini.WriteInteger(QStringLiteral("FORM PROPRIEDADES"), QStringLiteral("docado"), 1);
    ini.WriteString(QStringLiteral("Form Propriedades"), QStringLiteral("Exibir"), QStringLiteral("1"));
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
    for (const Caso c : {Caso {"zero", true, false}, Caso {"um", false, true}, Caso {"dois", false, true},
             Caso {"menos", false, true}, Caso {"texto", true, true}, Caso {"texto", false, false},
             Caso {"vazio", true, true}, Caso {"falta", true, true}, Caso {"falta", false, false}})
        EXPECT_EQ(ini.ReadBool(QStringLiteral("S"), QLatin1String(c.chave), c.padrao), c.esperado) << c.chave;
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("texto"), 9), 9);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("menos"), 9), -1);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("S"), QStringLiteral("hex"), 9), 16);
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
    EXPECT_EQ(Conteudo(arquivo), QByteArray("[Se\xE7\xE3o]\r\nT\xEDtulo=A\xE7\xE3o \x80\r\n"));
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
    ini.EraseSection(QStringLiteral("nada"));
    ini.DeleteKey(QStringLiteral("B"), QStringLiteral("nada"));
    EXPECT_EQ(Conteudo(arquivo), QByteArray("[B]\r\nz=3\r\n"));
}

TEST(IniFile, ALineBreakInAValueCannotSplitItsLine)
{
    QTemporaryDir pasta;
    TIniFile ini(pasta.filePath(QStringLiteral("v.ini")));
    ini.WriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("um\r\n[B]\nx=2"));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("B")));
    EXPECT_EQ(ini.ReadSection(QStringLiteral("A")), QStringList {QStringLiteral("k")});
}

TEST(IniFile, AFailedWriteRaisesIoError)
{
    QTemporaryDir pasta;
    TIniFile ini(pasta.filePath(QStringLiteral("nao/existe/v.ini")));
    EXPECT_THROW(ini.WriteInteger(QStringLiteral("A"), QStringLiteral("b"), 1), EInOutError);
}

TEST(IniFile, AFullDiskLeavesTheOldFileWhole)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("v.ini"));
    const QByteArray antes = "[A]\r\nx=1\r\ny=2\r\n";
    Grava(arquivo, antes);
    TIniFile ini(arquivo);
    {
        const TLimiteGravacao limite(8);
        EXPECT_THROW(ini.WriteString(QStringLiteral("A"), QStringLiteral("z"), QStringLiteral("3")), EInOutError);
    }
    EXPECT_EQ(Conteudo(arquivo), antes);
}
