#include "output/SuporteExportacao.h"
#include "output/html/TfrmNavegadorHTML.h"
#include <QAction>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

void Grava(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

struct TNavegadorFalso : IAbreNavegador {
    QList<QUrl> Abertos;
    void Abre(const QUrl& endereco) override { Abertos << endereco; }
};

enum class Alvo { MesmoArquivo, OutroNome, Existente, LinkParaDocumento, MesmoComOutraGrafia };

struct CasoCopia {
    Alvo alvo;
    QByteArray esperadoNoAlvo;
};

class CopiaDocumento : public ::testing::TestWithParam<CasoCopia> {};

// The document is never lost, whatever the target names; another file is replaced by a whole copy.
TEST_P(CopiaDocumento, RegrasDaCopia)
{
    QTemporaryDir pasta;
    const QString documento = pasta.filePath(QStringLiteral("capa.html"));
    Grava(documento, "<html>documento</html>");
    QString alvo;
    switch (GetParam().alvo) {
    case Alvo::MesmoArquivo: alvo = documento; break;
    case Alvo::OutroNome: alvo = pasta.filePath(QStringLiteral("outra/copia.html")); QDir().mkpath(pasta.filePath("outra")); break;
    case Alvo::Existente:
        alvo = pasta.filePath(QStringLiteral("velho.html"));
        Grava(alvo, "velho e mais comprido que o documento");
        break;
    case Alvo::LinkParaDocumento:
        alvo = pasta.filePath(QStringLiteral("atalho.html"));
        ASSERT_TRUE(QFile::link(documento, alvo));
        break;
    case Alvo::MesmoComOutraGrafia: alvo = pasta.filePath(QStringLiteral("./sub/../capa.html")); QDir().mkpath(pasta.filePath("sub")); break;
    }
    EXPECT_TRUE(GravaCopiaDocumento(documento, alvo));
    EXPECT_EQ(LeArquivo(documento), QByteArray("<html>documento</html>"));
    EXPECT_EQ(LeArquivo(alvo), GetParam().esperadoNoAlvo);
    if (GetParam().alvo == Alvo::LinkParaDocumento)
        EXPECT_TRUE(QFileInfo(alvo).isSymLink());
}

INSTANTIATE_TEST_SUITE_P(Tabela, CopiaDocumento,
    ::testing::Values(CasoCopia {Alvo::MesmoArquivo, "<html>documento</html>"},
        CasoCopia {Alvo::OutroNome, "<html>documento</html>"}, CasoCopia {Alvo::Existente, "<html>documento</html>"},
        CasoCopia {Alvo::LinkParaDocumento, "<html>documento</html>"},
        CasoCopia {Alvo::MesmoComOutraGrafia, "<html>documento</html>"}));

TEST(CopiaDocumento, DocumentoAusenteNaoApagaOAlvo)
{
    QTemporaryDir pasta;
    const QString alvo = pasta.filePath(QStringLiteral("alvo.html"));
    Grava(alvo, "alvo");
    EXPECT_FALSE(GravaCopiaDocumento(pasta.filePath(QStringLiteral("sumiu.html")), alvo));
    EXPECT_EQ(LeArquivo(alvo), QByteArray("alvo"));
}

TEST(EnderecoArquivo, BrancosEAcentosViramUmEnderecoValido)
{
    const QUrl url = EnderecoArquivo(QStringLiteral("/tmp/Meus Documentos/hq/Html/capa ç.html"));
    EXPECT_EQ(url.scheme(), QStringLiteral("file"));
    EXPECT_EQ(url.toLocalFile(), QStringLiteral("/tmp/Meus Documentos/hq/Html/capa ç.html"));
    EXPECT_EQ(url.toString(QUrl::FullyEncoded), QStringLiteral("file:///tmp/Meus%20Documentos/hq/Html/capa%20%C3%A7.html"));
}

struct Visualizador : ::testing::Test {
    QTemporaryDir pasta;
    TMensagensGravadas mensagens;
    TNavegadorFalso navegador;
    TfrmNavegadorHTML janela {nullptr, &navegador};
    QString documento = pasta.filePath(QStringLiteral("capa.html"));

    Visualizador() { Grava(documento, "<HTML><Body><P>Cora\xE7\xE3o</P></Body></HTML>\r\n"); }
};

TEST_F(Visualizador, MostraODocumentoEmWindows1252)
{
    ASSERT_TRUE(janela.Prepara(documento, QStringLiteral("Livro"), documento));
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Visualizador de Documento HTML - Livro"));
    EXPECT_TRUE(janela.Navegador->toPlainText().contains(QStringLiteral("Coração")));
    EXPECT_EQ(janela.size(), QSize(800, 570));
    EXPECT_FALSE(janela.btImprimir->isVisibleTo(&janela));
    EXPECT_EQ(janela.acIrParaNavegador->toolTip(), QStringLiteral("Visualizar no Navegador"));
}

TEST_F(Visualizador, DocumentoAusenteSoAMensagem)
{
    EXPECT_FALSE(janela.Prepara(pasta.filePath(QStringLiteral("nao.html")), QStringLiteral("x"), QString()));
    EXPECT_EQ(mensagens.Textos, QStringList({"Houve um erro ao carregar o arquivo HTML."}));
}

TEST_F(Visualizador, IrParaNavegadorAbreODocumentoSemMexerNele)
{
    ASSERT_TRUE(janela.Prepara(documento, QStringLiteral("Livro"), documento));
    const QByteArray antes = LeArquivo(documento);
    janela.acIrParaNavegador->trigger();
    ASSERT_EQ(navegador.Abertos.size(), 1);
    EXPECT_EQ(navegador.Abertos[0], QUrl::fromLocalFile(documento));
    EXPECT_EQ(LeArquivo(documento), antes);
}

TEST_F(Visualizador, GravarCopiaNoArquivoEscolhido)
{
    ASSERT_TRUE(janela.Prepara(documento, QStringLiteral("Livro"), documento));
    const QString copia = pasta.filePath(QStringLiteral("copia.html"));
    QString proposto;
    janela.EscolheArquivo = [&](QString& arquivo) {
        proposto = arquivo;
        arquivo = copia;
        return true;
    };
    janela.acGravar->trigger();
    EXPECT_EQ(proposto, documento);
    EXPECT_EQ(LeArquivo(copia), LeArquivo(documento));
}

} // namespace
