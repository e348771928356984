#include "editor/livros/TfrmAdicionaImagensHQ.h"
#include "kit/tabela/TVinhetariumGridTabela.h"
#include "model/comum/Dialogos.h"
#include "support/NomesHostis.h"
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// "Adicionar Imagens à HQ" driven through its buttons on each hostile name: the row the user ticks is
// the file copied, moved or deleted, and nothing else in or out of the folders changes.

namespace {

const QByteArray Ext = ".bmp";
const QByteArray Escolhido = "o arquivo escolhido";
const QByteArray Isca = "outro arquivo";
const QByteArray Fora = "fora da pasta";

class NomesHostisImagens : public ::testing::TestWithParam<TNomeHostil> {
protected:
    void SetUp() override
    {
        const QByteArray raiz = BytesDeNome(QDir(temp.path()).canonicalPath());
        origem = raiz + "/fotos";
        livro = raiz + "/livro/Imagens";
        fora = raiz + "/fora.bmp";
        ASSERT_TRUE(QDir().mkpath(NomeDeBytes(origem)));
        ASSERT_TRUE(QDir().mkpath(NomeDeBytes(livro)));
        antigos = GanchosDialogo();
        GanchosDialogo().MostraDialogoBotoes
            = [this](const QString&, const QString& texto, TMsgDlgType, TMsgDlgButtons, const QStringList&) {
                  mensagens << texto;
                  return int(mrYes);
              };
    }
    void TearDown() override { GanchosDialogo() = antigos; }

    const TNomeHostil& N() const { return GetParam(); }
    QByteArray Nome() const { return NomeCompleto(N(), Ext); }
    QString NomeNaLista() const { return NomeDeBytes(Nome()); }
    QByteArray NomeIsca() const { return N().Isca.isEmpty() ? QByteArray() : N().Isca + Ext; }

    // The hostile entry in `pasta`, and the decoy beside it.
    void Povoa(const QByteArray& pasta)
    {
        CriaEntrada(N(), UneBytes(pasta, Nome()), Escolhido, fora);
        if (!NomeIsca().isEmpty())
            ASSERT_TRUE(GravaBytes(UneBytes(pasta, NomeIsca()), Isca));
    }
    static int Linha(TVinhetariumGridTabela* g, const QString& nome)
    {
        for (int n = 1; n <= g->NumeroLinhas(); ++n)
            if (g->Celula(2, n) == nome)
                return n;
        return 0;
    }
    void IscaIntacta(const QByteArray& pasta)
    {
        if (!NomeIsca().isEmpty())
            EXPECT_EQ(LeBytes(UneBytes(pasta, NomeIsca())), Isca);
    }
    // A name the book file cannot hold is refused with its reason: it stays on the left, nothing is
    // queued, copied or moved.
    void ConfereRecusado(TfrmAdicionaImagensHQ& janela)
    {
        ASSERT_EQ(mensagens.size(), 1);
        EXPECT_TRUE(mensagens[0].contains(QStringLiteral("UTF-8"))) << mensagens[0].toStdString();
        EXPECT_TRUE(mensagens[0].contains(QStringLiteral("E9"))) << mensagens[0].toStdString();
        EXPECT_GT(Linha(janela.GradePasta, NomeNaLista()), 0);
        EXPECT_EQ(Linha(janela.GradeHQ, NomeNaLista()), 0);
        janela.show();
        QTest::mouseClick(janela.btOk, Qt::LeftButton);
        EXPECT_EQ(TipoEm(UneBytes(livro, Nome())), mode_t(0));
        EXPECT_EQ(LeBytes(UneBytes(origem, Nome())), Escolhido);
        IscaIntacta(origem);
        mensagens.clear();
    }
    void ForaIntacto()
    {
        if (N().Tipo == TTipoHostil::Ligacao)
            EXPECT_EQ(LeBytes(fora), Escolhido);
    }

    QTemporaryDir temp;
    QByteArray origem, livro, fora;
    TGanchosDialogo antigos;
    QStringList mensagens;
};

TEST_P(NomesHostisImagens, CopiaEExcluiOArquivoEscolhido)
{
    Povoa(origem);
    TfrmAdicionaImagensHQ janela;
    janela.SetHQExistente(true);
    janela.SetPastaImagensHQ(NomeDeBytes(livro));
    janela.Prepara();
    janela.SetPastaAtual(NomeDeBytes(origem));
    const int linha = Linha(janela.GradePasta, NomeNaLista());
    // A FIFO or a folder is no picture to copy: it is not listed.
    if (!Regular(N())) {
        EXPECT_EQ(linha, 0);
        return;
    }
    ASSERT_GT(linha, 0);
    janela.GradePasta->DefineCelula(1, linha, TGridTabela::CheckMarcado);
    QTest::mouseClick(janela.btCopiar, Qt::LeftButton);
    if (!N().CabeNoLivro) {
        ConfereRecusado(janela);
        // A picture of that name already in the book's folder can still be deleted from it.
        ASSERT_TRUE(GravaBytes(UneBytes(livro, Nome()), Escolhido));
    } else {
        janela.show();
        QTest::mouseClick(janela.btOk, Qt::LeftButton);
        EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(u'|').toStdString();
        EXPECT_EQ(LeBytes(UneBytes(livro, Nome())), Escolhido);
        EXPECT_EQ(TipoEm(UneBytes(livro, Nome())), mode_t(S_IFREG));
        if (!NomeIsca().isEmpty())
            EXPECT_EQ(TipoEm(UneBytes(livro, NomeIsca())), mode_t(0));
        const mode_t tipo = N().Tipo == TTipoHostil::Ligacao ? mode_t(S_IFLNK) : mode_t(S_IFREG);
        EXPECT_EQ(TipoEm(UneBytes(origem, Nome())), tipo);
        IscaIntacta(origem);
        ForaIntacto();
    }

    // Deleting that row in the book's folder removes that file, and only it.
    if (!NomeIsca().isEmpty())
        ASSERT_TRUE(GravaBytes(UneBytes(livro, NomeIsca()), Isca));
    janela.Prepara();
    const int naHQ = Linha(janela.GradeHQ, NomeNaLista());
    ASSERT_GT(naHQ, 0);
    janela.GradeHQ->DefineCelula(1, naHQ, TGridTabela::CheckMarcado);
    QTest::mouseClick(janela.btExcluir, Qt::LeftButton);
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_EQ(mensagens[0], TextosImagensHQ::ConfirmaExclusao.arg(NomeNaLista()));
    EXPECT_EQ(TipoEm(UneBytes(livro, Nome())), mode_t(0));
    IscaIntacta(livro);
    EXPECT_EQ(LeBytes(UneBytes(origem, Nome())), Escolhido);
    ForaIntacto();
}

TEST_P(NomesHostisImagens, MoveOArquivoEscolhido)
{
    Povoa(origem);
    TfrmAdicionaImagensHQ janela;
    janela.SetHQExistente(true);
    janela.SetPastaImagensHQ(NomeDeBytes(livro));
    janela.Prepara();
    janela.SetPastaAtual(NomeDeBytes(origem));
    const int linha = Linha(janela.GradePasta, NomeNaLista());
    if (!Regular(N())) {
        EXPECT_EQ(linha, 0);
        return;
    }
    ASSERT_GT(linha, 0);
    janela.GradePasta->DefineCelula(1, linha, TGridTabela::CheckMarcado);
    QTest::mouseClick(janela.btMover, Qt::LeftButton);
    if (!N().CabeNoLivro) {
        ConfereRecusado(janela);
        return;
    }
    janela.show();
    QTest::mouseClick(janela.btOk, Qt::LeftButton);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(u'|').toStdString();
    EXPECT_EQ(LeBytes(UneBytes(livro, Nome())), Escolhido);
    // The entry moved goes; a link goes as a link, the file it pointed to stays.
    EXPECT_EQ(TipoEm(UneBytes(origem, Nome())), mode_t(0));
    IscaIntacta(origem);
    ForaIntacto();
}

INSTANTIATE_TEST_SUITE_P(Casos, NomesHostisImagens, ::testing::ValuesIn(NomesHostis()),
    [](const ::testing::TestParamInfo<TNomeHostil>& info) { return "n" + std::to_string(info.index); });

} // namespace
