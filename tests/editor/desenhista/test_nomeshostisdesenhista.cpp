/*
 * Takes the editor's core through loading and saving under awkward file names and checks what the
 * user would be told. A fake service answers both file dialogs with a preset path and keeps the
 * messages, so arquivo has to be set before Carrega or Grava is called. The parameterized test
 * writes a drawing at the hostile path, loads it, renames it, saves it and reads it back, or
 * checks the refusal. The last test forces three failures and compares the exact error text.
 */
#include "editor/desenhista/TNucleoDesenhista.h"
#include "model/comum/Textos.h"
#include "platform/ExcecoesPlataforma.h"
#include "platform/Registro.h"
#include "support/NomesHostis.h"
#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The outline editor's ".bap" files under hostile names, and the words its file errors reach the user
// in: the program's own language, whatever went wrong.

namespace {

class TServicosDesenhista : public IServicosDesenhista {
public:
    void MostraMensagem(const QString& texto) override { mensagens << texto; }
    void MostraErro(const QString& texto) override { erros << texto; }
    bool NomeArquivoGravar(const QString&, QString& nome) override
    {
        nome = arquivo;
        return true;
    }
    bool NomeArquivoCarregar(const QString&, QString& nome) override
    {
        nome = arquivo;
        return true;
    }
    void AbreMenu(const TPoint&) override {}
    void EditaPropriedades(TElementoDesenho&) override {}

    QStringList mensagens;
    QStringList erros;
    QString arquivo;
};

// Serializes a one-rectangle drawing in memory. The rectangle is fixed, so the name is what tells
// one file's content from another's after a load.
QByteArray DesenhoChamado(const QString& nome)
{
    TListaElementos desenho;
    desenho.SetNome(nome);
    desenho.AdicionaRetanguloPixels(TPoint(10, 10), TPoint(90, 90), 200, 200);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    TGravadorArquivo g(b);
    desenho.SalvaArquivo(g);
    return bytes;
}

class NomesHostisDesenhista : public ::testing::TestWithParam<TNomeHostil> {};

TEST_P(NomesHostisDesenhista, CarregaEGravaOArquivoEscolhido)
{
    const TNomeHostil& n = GetParam();
    QTemporaryDir temp;
    // Paths are joined as bytes because a file name on disk is a byte sequence that need not be
    // valid text. The canonical root keeps links in the temporary folder's own path out of the
    // case.
    const QByteArray raiz = BytesDeNome(QDir(temp.path()).canonicalPath());
    const QByteArray pasta = raiz + "/Baloes";
    ASSERT_EQ(::mkdir(pasta.constData(), 0755), 0);
    const QByteArray caminho = UneBytes(pasta, NomeCompleto(n, ".bap"));
    const QByteArray escolhido = DesenhoChamado(QStringLiteral("Escolhido"));
    const QByteArray isca = DesenhoChamado(QStringLiteral("Isca"));
    CriaEntrada(n, caminho, escolhido, raiz + "/fora.bap");
    // Only some cases name a decoy. It sits in the same folder under its own name, so opening the
    // wrong file would show up as a drawing called "Isca".
    const QByteArray caminhoIsca = n.Isca.isEmpty() ? QByteArray() : UneBytes(pasta, n.Isca + ".bap");
    if (!caminhoIsca.isEmpty())
        ASSERT_TRUE(GravaBytes(caminhoIsca, isca));

    TServicosDesenhista servicos;
    TNucleoDesenhista nucleo(servicos, 200, 200);
    nucleo.Desenho().SetNome(QStringLiteral("Do autor"));
    servicos.arquivo = NomeDeBytes(caminho);
    bool carregou = false;
    // Opening a FIFO can block until its other end is opened, so the call goes through the helper.
    SemEsperarFila(caminho, [&] { carregou = nucleo.Carrega(); });
    ASSERT_EQ(carregou, Regular(n));
    if (!carregou) {
        // Refused in words of the program, and the author's drawing is still there.
        EXPECT_EQ(servicos.erros, QStringList {TextosPlataforma::NaoArquivoComum.arg(NomeDeBytes(caminho))});
        EXPECT_EQ(nucleo.Desenho().GetNome(), QStringLiteral("Do autor"));
        // Starts true so that a save that never ran fails the check below.
        bool gravou = true;
        SemEsperarFila(caminho, [&] { gravou = nucleo.Grava(); });
        EXPECT_FALSE(gravou);
        // The refused save must not replace the entry: a FIFO stays a FIFO and a directory stays a
        // directory.
        EXPECT_EQ(TipoEm(caminho), n.Tipo == TTipoHostil::Fila ? mode_t(S_IFIFO) : mode_t(S_IFDIR));
        return;
    }
    EXPECT_EQ(nucleo.Desenho().GetNome(), QStringLiteral("Escolhido"));

    nucleo.Desenho().SetNome(QStringLiteral("Mudado"));
    ASSERT_TRUE(nucleo.Grava());
    EXPECT_TRUE(servicos.erros.isEmpty()) << servicos.erros.join(u'|').toStdString();
    // A fresh core has no earlier drawing, so the name "Mudado" can only come from the disk.
    TServicosDesenhista outro;
    TNucleoDesenhista relido(outro, 200, 200);
    outro.arquivo = NomeDeBytes(caminho);
    ASSERT_TRUE(relido.Carrega());
    EXPECT_EQ(relido.Desenho().GetNome(), QStringLiteral("Mudado"));
    if (!caminhoIsca.isEmpty())
        EXPECT_EQ(LeBytes(caminhoIsca), isca);
    // Saved through a link, the link stays and its file holds the drawing, as an editor saves it.
    if (n.Tipo == TTipoHostil::Ligacao)
        EXPECT_EQ(TipoEm(caminho), mode_t(S_IFLNK));
}

// Cases are named by index (n0, n1) because gtest accepts only letters, digits and underscores in
// these names.
INSTANTIATE_TEST_SUITE_P(Casos, NomesHostisDesenhista, ::testing::ValuesIn(NomesHostis()),
    [](const ::testing::TestParamInfo<TNomeHostil>& info) { return "n" + std::to_string(info.index); });

// Each way a file can fail, with the exact message the user reads.
TEST(MensagensDesenhista, ErrosDeArquivoEmPortugues)
{
    QTemporaryDir temp;
    const QString pasta = temp.path();
    const QByteArray inteiro = DesenhoChamado(QStringLiteral("Nuvem"));
    // The first 300 bytes end in the middle of the data, so the reader runs past the end.
    ASSERT_TRUE(GravaBytes(BytesDeNome(pasta + QStringLiteral("/cortado.bap")), inteiro.left(300)));
    struct TCaso {
        const char* descricao;
        QString arquivo;
        // True runs Grava, false runs Carrega.
        bool grava;
        QString mensagem;
    };
    const QString cortado = pasta + QStringLiteral("/cortado.bap");
    const QString ausente = pasta + QStringLiteral("/nao existe.bap");
    const QString semPasta = pasta + QStringLiteral("/sem pasta/x.bap");
    for (const TCaso& c : {TCaso {"arquivo cortado", cortado, false, QStringLiteral("Leitura além do fim do arquivo")},
             TCaso {"arquivo ausente", ausente, false, QStringLiteral("Não foi possível abrir o arquivo \"%1\"").arg(ausente)},
             TCaso {"pasta ausente", semPasta, true, QStringLiteral("Não foi possível criar o arquivo \"%1\"").arg(semPasta)}}) {
        TServicosDesenhista servicos;
        TNucleoDesenhista nucleo(servicos, 200, 200);
        servicos.arquivo = c.arquivo;
        EXPECT_FALSE(c.grava ? nucleo.Grava() : nucleo.Carrega()) << c.descricao;
        EXPECT_EQ(servicos.erros, QStringList {c.mensagem}) << c.descricao;
    }
}

} // namespace
