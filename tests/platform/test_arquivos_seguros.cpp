#include "support/LimiteGravacao.h"
#include "platform/ArquivosSeguros.h"
#include "platform/ExcecoesPlataforma.h"
#include "platform/IniFile.h"
#include "platform/Jpeg.h"
#include "support/ArquivosTeste.h"
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <gtest/gtest.h>

namespace {

class ArquivosSeguros : public TPastaTeste {};

// What is already at the name a file is written under.
enum class NoCaminho { Nada, Arquivo, LinkParaFora, LinkParaPasta, LinkQuebrado, Fila, Pasta };

struct CasoObstaculo {
    NoCaminho obstaculo;
    bool grava;         // the file ends up written
    const char* motivo; // the reason when it is not
};

class GravacaoComObstaculo : public TPastaTeste, public ::testing::WithParamInterface<CasoObstaculo> {
protected:
    QString Fora() const { return m_fora.filePath(QStringLiteral("vitima.txt")); }
    QTemporaryDir m_fora;
};

// Whatever is at the name, the bytes end up in a regular file under it or the write fails; nothing
// outside the folder changes and no temporary file stays behind.
TEST_P(GravacaoComObstaculo, NuncaEscreveAtravesDeLinks)
{
    const QString alvo = Caminho(QStringLiteral("capa.html"));
    ASSERT_TRUE(GravaArquivoTeste(Fora(), "intocado"));
    ASSERT_TRUE(QDir().mkpath(m_fora.filePath(QStringLiteral("pasta"))));
    switch (GetParam().obstaculo) {
    case NoCaminho::Nada: break;
    case NoCaminho::Arquivo: ASSERT_TRUE(GravaArquivoTeste(alvo, "velho e mais longo")); break;
    case NoCaminho::LinkParaFora: ASSERT_TRUE(QFile::link(Fora(), alvo)); break;
    case NoCaminho::LinkParaPasta: ASSERT_TRUE(QFile::link(m_fora.filePath(QStringLiteral("pasta")), alvo)); break;
    case NoCaminho::LinkQuebrado: ASSERT_TRUE(QFile::link(m_fora.filePath(QStringLiteral("nada")), alvo)); break;
    case NoCaminho::Fila: ASSERT_EQ(mkfifo(QFile::encodeName(alvo).constData(), 0600), 0); break;
    case NoCaminho::Pasta: ASSERT_TRUE(QDir().mkpath(alvo)); break;
    }
    const TResultadoArquivo r = GravaArquivo(alvo, "novo");
    EXPECT_EQ(r.Sucesso, GetParam().grava);
    EXPECT_EQ(r.Motivo, QString::fromUtf8(GetParam().motivo));
    if (GetParam().grava) {
        EXPECT_FALSE(QFileInfo(alvo).isSymLink());
        EXPECT_EQ(LeArquivoTeste(alvo), QByteArray("novo"));
    }
    EXPECT_EQ(LeArquivoTeste(Fora()), QByteArray("intocado"));
    EXPECT_EQ(QDir(m_fora.filePath(QStringLiteral("pasta"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    EXPECT_EQ(QDir(Pasta()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList({"capa.html"}));
}

INSTANTIATE_TEST_SUITE_P(Tabela, GravacaoComObstaculo,
    ::testing::Values(CasoObstaculo {NoCaminho::Nada, true, ""}, CasoObstaculo {NoCaminho::Arquivo, true, ""},
        CasoObstaculo {NoCaminho::LinkParaFora, true, ""}, CasoObstaculo {NoCaminho::LinkParaPasta, true, ""},
        CasoObstaculo {NoCaminho::LinkQuebrado, true, ""}, CasoObstaculo {NoCaminho::Fila, true, ""},
        CasoObstaculo {NoCaminho::Pasta, false, "há uma pasta com esse nome"}));

// A disk that fills up: the write fails with the reason, the file that was there stays whole and no
// piece of the new one is left.
TEST_F(ArquivosSeguros, DiscoCheioDeixaOArquivoAntigoInteiro)
{
    const QString alvo = Caminho(QStringLiteral("pagina.html"));
    ASSERT_TRUE(GravaArquivoTeste(alvo, "antigo"));
    TResultadoArquivo r;
    {
        TLimiteGravacao limite(100);
        r = GravaArquivo(alvo, QByteArray(5000, 'x'));
    }
    EXPECT_FALSE(r.Sucesso);
    EXPECT_EQ(r.Motivo, QStringLiteral("o arquivo excede o tamanho máximo permitido"));
    EXPECT_EQ(LeArquivoTeste(alvo), QByteArray("antigo"));
    EXPECT_EQ(QDir(Pasta()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList({"pagina.html"}));
}

TEST_F(ArquivosSeguros, SemSubstituirNadaQueJaExistaEMudado)
{
    const QString arquivo = Caminho(QStringLiteral("a.bmp"));
    const QString link = Caminho(QStringLiteral("b.bmp"));
    ASSERT_TRUE(GravaArquivoTeste(arquivo, "antigo"));
    ASSERT_TRUE(QFile::link(Caminho(QStringLiteral("nada")), link));
    for (const QString& alvo : {arquivo, link}) {
        TArquivoNovo novo(alvo, TArquivoNovo::NaoSubstitui);
        EXPECT_FALSE(novo.Escreve("novo") && novo.Conclui()) << alvo.toStdString();
        EXPECT_TRUE(novo.Existia());
    }
    EXPECT_EQ(LeArquivoTeste(arquivo), QByteArray("antigo"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(Caminho(QStringLiteral("nada"))));
    EXPECT_TRUE(GravaArquivo(Caminho(QStringLiteral("c.bmp")), "novo", TArquivoNovo::NaoSubstitui).Sucesso);
    EXPECT_EQ(LeArquivoTeste(Caminho(QStringLiteral("c.bmp"))), QByteArray("novo"));
}

TEST_F(ArquivosSeguros, NomeLongoDemaisEFalhaSemCortarONome)
{
    const QString nome = QString(252, u'a') + QStringLiteral(".html");
    const TResultadoArquivo r = GravaArquivo(Caminho(nome), "x");
    EXPECT_FALSE(r.Sucesso);
    EXPECT_EQ(r.Motivo, QStringLiteral("o nome é longo demais"));
    EXPECT_TRUE(QDir(Pasta()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
}

enum class Lido { Arquivo, LinkParaArquivo, Fila, LinkParaFila, Pasta, Dispositivo, Ausente };

struct CasoLeitura {
    Lido tipo;
    bool le;
    const char* motivo;
};

class LeituraRegular : public TPastaTeste, public ::testing::WithParamInterface<CasoLeitura> {};

// Only regular files are read; a FIFO is refused without being opened (opening one would wait for a
// writer for ever).
TEST_P(LeituraRegular, SoArquivosComuns)
{
    const QString arquivo = Caminho(QStringLiteral("modelo.html"));
    ASSERT_TRUE(GravaArquivoTeste(arquivo, "<html>"));
    const QString fila = Caminho(QStringLiteral("fila.html"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fila).constData(), 0600), 0);
    QString lido;
    switch (GetParam().tipo) {
    case Lido::Arquivo: lido = arquivo; break;
    case Lido::LinkParaArquivo: lido = Caminho(QStringLiteral("l.html")); ASSERT_TRUE(QFile::link(arquivo, lido)); break;
    case Lido::Fila: lido = fila; break;
    case Lido::LinkParaFila: lido = Caminho(QStringLiteral("l.html")); ASSERT_TRUE(QFile::link(fila, lido)); break;
    case Lido::Pasta: lido = Pasta(); break;
    case Lido::Dispositivo: lido = QStringLiteral("/dev/zero"); break;
    case Lido::Ausente: lido = Caminho(QStringLiteral("nada.html")); break;
    }
    QByteArray bytes;
    const TResultadoArquivo r = LeArquivoRegular(lido, bytes);
    EXPECT_EQ(r.Sucesso, GetParam().le);
    EXPECT_EQ(r.Motivo, QString::fromUtf8(GetParam().motivo));
    EXPECT_EQ(bytes, GetParam().le ? QByteArray("<html>") : QByteArray());
    EXPECT_EQ(ArquivoRegular(lido), GetParam().le);
}

INSTANTIATE_TEST_SUITE_P(Tabela, LeituraRegular,
    ::testing::Values(CasoLeitura {Lido::Arquivo, true, ""}, CasoLeitura {Lido::LinkParaArquivo, true, ""},
        CasoLeitura {Lido::Fila, false, "não é um arquivo comum"},
        CasoLeitura {Lido::LinkParaFila, false, "não é um arquivo comum"},
        CasoLeitura {Lido::Pasta, false, "é uma pasta, não um arquivo"},
        CasoLeitura {Lido::Dispositivo, false, "não é um arquivo comum"},
        CasoLeitura {Lido::Ausente, false, "o arquivo ou a pasta não existe"}));

TEST_F(ArquivosSeguros, CopiaDeUmaFilaERecusada)
{
    const QString fila = Caminho(QStringLiteral("fila.bmp"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fila).constData(), 0600), 0);
    const TResultadoArquivo r = CopiaArquivoRegular(fila, Caminho(QStringLiteral("copia.bmp")), TArquivoNovo::Substitui);
    EXPECT_FALSE(r.Sucesso);
    EXPECT_EQ(r.Motivo, QStringLiteral("não é um arquivo comum"));
    EXPECT_FALSE(QFileInfo::exists(Caminho(QStringLiteral("copia.bmp"))));
}

} // namespace

namespace {

const QString MotivoLimite = QStringLiteral("o arquivo excede o tamanho máximo permitido");

// The writers of the program, each past a limit of 1000 bytes: the text of its failure (empty when it
// wrote).
struct CasoLimite {
    const char* nome;
    QString (*grava)(const QString& alvo);
};

QString GravaInteiro(const QString& alvo)
{
    return GravaArquivo(alvo, QByteArray(5000, 'x')).Motivo;
}

// Small records, as a book or a drawing is written: a refused record stops the writer, which drops the
// file (the book's writer raises, and its handler drops it).
QString GravaEmRegistros(const QString& alvo)
{
    TArquivoNovo novo(alvo);
    for (int i = 0; i < 20000; ++i)
        if (novo.Arquivo().write(QByteArray(10, 'r')) != 10) {
            novo.Descarta();
            return novo.Motivo();
        }
    return novo.Conclui() ? QString() : novo.Motivo();
}

QString GravaConfiguracao(const QString& alvo)
{
    try {
        TIniFile(alvo).WriteString(QStringLiteral("A"), QStringLiteral("b"), QString(5000, u'v'));
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

QString GravaFoto(const QString& alvo)
{
    QImage ruido(200, 200, QImage::Format_RGB32);
    QRandomGenerator gerador(7);
    for (int y = 0; y < ruido.height(); ++y)
        for (int x = 0; x < ruido.width(); ++x)
            ruido.setPixel(x, y, gerador.generate() | 0xFF000000u);
    try {
        GravaJpeg(alvo, ruido);
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

void PrintTo(const CasoLimite& caso, std::ostream* saida) { *saida << caso.nome; }

class LimiteTamanhoArquivo : public ::testing::TestWithParam<CasoLimite> {};

// Run in a process of its own, with the system's default for the signal of the limit. Exits with 0 when
// the write failed with the limit as its reason, the old file stayed whole and nothing was left beside it.
[[noreturn]] void GravaSobLimite(const CasoLimite& caso)
{
    QTemporaryDir pasta;
    const QString alvo = pasta.filePath(QStringLiteral("alvo"));
    bool certo = GravaArquivoTeste(alvo, "antigo");
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limite {};
    getrlimit(RLIMIT_FSIZE, &limite);
    limite.rlim_cur = 1000;
    certo = certo && setrlimit(RLIMIT_FSIZE, &limite) == 0;
    SobreviveLimiteTamanhoArquivo();
    const QString falha = caso.grava(alvo);
    const QStringList restam = QDir(pasta.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    certo = certo && falha.contains(MotivoLimite) && LeArquivoTeste(alvo) == "antigo" && restam == QStringList({"alvo"});
    std::fprintf(stderr, "falha: \"%s\"; na pasta: %s\n", qPrintable(falha), qPrintable(restam.join(u' ')));
    pasta.remove();
    std::_Exit(certo ? 0 : 1);
}

} // namespace

// A user's file-size limit (ulimit -f) makes a write fail as a full disk does: with its reason, the old
// file whole, nothing left beside it, and the program alive to say so.
TEST_P(LimiteTamanhoArquivo, GravacaoAlemDoLimiteFalhaComOMotivoEOProgramaSegue)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(GravaSobLimite(GetParam()), ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Gravadores, LimiteTamanhoArquivo,
    ::testing::Values(CasoLimite {"inteiro", GravaInteiro}, CasoLimite {"registros", GravaEmRegistros},
        CasoLimite {"configuracoes", GravaConfiguracao}, CasoLimite {"jpeg", GravaFoto}),
    [](const ::testing::TestParamInfo<CasoLimite>& info) { return std::string(info.param.nome); });
