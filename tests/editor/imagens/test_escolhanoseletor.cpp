#include "editor/dialogos/TInstalaDialogosImagem.h"
#include "editor/imagens/TfrmSelecionaImagem.h"
#include "model/comum/Dialogos.h"
#include "model/comum/NomesImagem.h"
#include "model/componentes/TImagem.h"
#include "platform/Arquivos.h"
#include "support/ComponentesTeste.h"
#include "support/JanelaModal.h"
#include "support/NomesHostis.h"
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// "Selecione a Imagem" opened from a picture's "Imagem" button, as the program installs it: the file the
// user clicks is the file the picture keeps and shows, and a file whose name the book file cannot hold is
// refused, with the reason, while the window stays open for another choice.

namespace {

constexpr TColor Escolhida = clRed;
constexpr TColor Outra = clBlue;

class EscolhaNoSeletor : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        pasta = QDir(dir.path()).canonicalPath() + u'/';
        antigos = GanchosDialogo();
        InstalaDialogosImagem(nullptr, {});
        GanchosDialogo().MostraDialogoBotoes
            = [this](const QString&, const QString& texto, TMsgDlgType, TMsgDlgButtons, const QStringList&) {
                  mensagens << texto;
                  return int(mrOk);
              };
        imagem.SetPastaPadrao(pasta);
        imagem.SetLargura(8);
        imagem.SetAltura(8);
    }
    void TearDown() override { GanchosDialogo() = antigos; }

    void Figura(const QString& nome, TColor cor)
    {
        ASSERT_TRUE(GravaArquivoTeste(pasta + nome, ArquivoBmp(4, 4, std::vector<TColor>(16, cor))));
    }
    // A picture file whose name is these bytes, as a folder may hold it.
    void FiguraBytes(const QByteArray& nome, TColor cor)
    {
        ASSERT_TRUE(GravaBytes(UneBytes(BytesDeNome(pasta), nome), ArquivoBmp(4, 4, std::vector<TColor>(16, cor))));
    }
    TColor Centro()
    {
        std::unique_ptr<TBitmap> b = imagem.ObtemBitmap(false, false);
        return b ? b->Pixel(4, 4) : TColor(0x1000000);
    }
    // The user clicks the entry in the list.
    static void ClicaEntrada(TfrmSelecionaImagem& s, const QString& nome)
    {
        const QList<QListWidgetItem*> itens = s.lsArquivos->findItems(nome, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_EQ(itens.size(), 1) << qPrintable(nome);
        s.lsArquivos->scrollToItem(itens[0]);
        QTest::mouseClick(
            s.lsArquivos->viewport(), Qt::LeftButton, Qt::NoModifier, s.lsArquivos->visualItemRect(itens[0]).center());
    }
    // Runs the picture's "Imagem" button with `passo` acting in the picker.
    void Escolhe(const std::function<void(TfrmSelecionaImagem&)>& passo)
    {
        int vezes = 0;
        QuandoAbrirModal<TfrmSelecionaImagem>(passo, &vezes);
        imagem.GetPropImagem()->Clica();
        EXPECT_EQ(vezes, 1);
    }

    QTemporaryDir dir;
    QString pasta;
    TGanchosDialogo antigos;
    QStringList mensagens;
    TImagem imagem;
};

} // namespace

TEST_F(EscolhaNoSeletor, OArquivoClicadoEOQueAImagemGuardaEMostra)
{
    const std::pair<QString, QString> casos[] = {
        {QStringLiteral("capa:01.bmp"), QStringLiteral("01.bmp")},
        {QStringLiteral("a\\b.bmp"), QStringLiteral("b.bmp")},
    };
    for (const auto& [nome, homonimo] : casos) {
        SCOPED_TRACE(qPrintable(nome));
        Figura(nome, Escolhida);
        Figura(homonimo, Outra);
        Escolhe([&](TfrmSelecionaImagem& s) {
            ClicaEntrada(s, nome);
            QTest::mouseClick(s.btOk, Qt::LeftButton);
        });
        EXPECT_EQ(imagem.GetArquivo(), nome);
        EXPECT_TRUE(imagem.GetPastaImagem().isEmpty());
        EXPECT_EQ(Centro(), Escolhida);
        EXPECT_TRUE(mensagens.isEmpty()) << qPrintable(mensagens.join(u'|'));
    }
}

TEST_F(EscolhaNoSeletor, NomeQueOLivroNaoGuardaERecusadoEAJanelaFica)
{
    const std::pair<QByteArray, QStringList> casos[] = {
        {"foto\xE9\xFF.bmp", {QStringLiteral("E9"), QStringLiteral("FF"), QStringLiteral("UTF-8")}},
        {"foto\xE6\x97\xA5.bmp", {QStringLiteral("“日” (U+65E5)"), QStringLiteral("Windows-1252")}},
    };
    Figura(QStringLiteral("boa.bmp"), Escolhida);
    for (const auto& [bytes, trechos] : casos) {
        const QString nome = NomeDeBytes(bytes);
        SCOPED_TRACE(qPrintable(NomeImagemParaMensagem(nome)));
        FiguraBytes(bytes, Outra);
        mensagens.clear();
        imagem.SetArquivo(QStringLiteral("antes.bmp"));
        Escolhe([&](TfrmSelecionaImagem& s) {
            ClicaEntrada(s, nome);
            QTest::mouseClick(s.btOk, Qt::LeftButton);
            EXPECT_TRUE(s.isVisible());
            EXPECT_FALSE(s.Selecionou());
            ASSERT_EQ(mensagens.size(), 1);
            EXPECT_TRUE(mensagens[0].contains(NomeImagemParaMensagem(nome))) << qPrintable(mensagens[0]);
            for (const QString& t : trechos)
                EXPECT_TRUE(mensagens[0].contains(t)) << qPrintable(mensagens[0]);
            // Another choice is still the user's to make.
            ClicaEntrada(s, QStringLiteral("boa.bmp"));
            QTest::mouseClick(s.btOk, Qt::LeftButton);
        });
        EXPECT_EQ(imagem.GetArquivo(), QStringLiteral("boa.bmp"));
        EXPECT_EQ(Centro(), Escolhida);
    }
}

TEST_F(EscolhaNoSeletor, LocalizarRecusaNomeEPastaQueOLivroNaoGuarda)
{
    Figura(QStringLiteral("boa.bmp"), Escolhida);
    const std::pair<QString, QString> recusados[] = {
        {QStringLiteral("/fotos/日本/capa.bmp"), QStringLiteral("A pasta \"/fotos/日本/\"")},
        {QStringLiteral("/fotos/capa\u0152\u2603.bmp"), QStringLiteral("U+2603")},
        {NomeDeBytes("/fotos/\xE9/capa.bmp"), QStringLiteral("E9")},
    };
    for (const auto& [caminho, trecho] : recusados) {
        SCOPED_TRACE(qPrintable(NomeImagemParaMensagem(caminho)));
        mensagens.clear();
        Escolhe([&](TfrmSelecionaImagem& s) {
            s.AoLocalizar = [&](const QString&, const QString&, QString& escolhido) {
                escolhido = caminho;
                return true;
            };
            QTest::mouseClick(s.btLocaliza, Qt::LeftButton);
            EXPECT_TRUE(s.isVisible());
            EXPECT_TRUE(s.PastaExterna().isEmpty());
            ASSERT_EQ(mensagens.size(), 1);
            EXPECT_TRUE(mensagens[0].contains(trecho)) << qPrintable(mensagens[0]);
        });
        EXPECT_TRUE(imagem.GetArquivo().isEmpty());
        EXPECT_TRUE(imagem.GetPastaImagem().isEmpty());
    }
    // A name the book holds, ':' and all, comes with its folder.
    Escolhe([&](TfrmSelecionaImagem& s) {
        s.AoLocalizar = [](const QString&, const QString&, QString& escolhido) {
            escolhido = QStringLiteral("/fotos/ação/capa:01.bmp");
            return true;
        };
        QTest::mouseClick(s.btLocaliza, Qt::LeftButton);
    });
    EXPECT_EQ(imagem.GetArquivo(), QStringLiteral("capa:01.bmp"));
    EXPECT_EQ(imagem.GetPastaImagem(), QStringLiteral("/fotos/ação/"));
}

// With no picture in the book's folder the desktop's open dialog comes straight away; a refused file is
// not taken either.
TEST_F(EscolhaNoSeletor, SemListaODialogoDiretoTambemRecusa)
{
    TfrmSelecionaImagem s;
    s.Inicializa();
    s.AoLocalizar = [](const QString&, const QString&, QString& escolhido) {
        escolhido = QStringLiteral("/fotos/foto日.bmp");
        return true;
    };
    EXPECT_FALSE(s.Executa(QString()));
    EXPECT_TRUE(s.PastaExterna().isEmpty());
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].contains(QStringLiteral("U+65E5"))) << qPrintable(mensagens[0]);
}

// A picture queued for a book being created is listed by its full name; one whose name the book cannot
// hold (here longer than its field) is refused when chosen.
TEST_F(EscolhaNoSeletor, NaFilaNomeLongoDemaisERecusado)
{
    TfrmSelecionaImagem s;
    s.Inicializa();
    const QString longo = QString(252, u'x') + QStringLiteral(".bmp");
    s.AdicionaArquivosFila({QStringLiteral("/fotos/") + longo});
    s.SelecionaArquivo(longo);
    ASSERT_TRUE(s.btOk->isEnabled());
    s.btOk->click();
    EXPECT_FALSE(s.Selecionou());
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].contains(QStringLiteral("256"))) << qPrintable(mensagens[0]);
}

// The plain form of the picker (a full path in and out, as the HTML export's link pictures use it) reads
// the path it is given as a path of this system: the file of that name is listed and chosen.
TEST_F(EscolhaNoSeletor, CaminhoInteiroVoltaComONomeEscolhido)
{
    Figura(QStringLiteral("capa:01.bmp"), Escolhida);
    Figura(QStringLiteral("01.bmp"), Outra);
    QString arquivo = pasta + QStringLiteral("capa:01.bmp");
    int vezes = 0;
    QuandoAbrirModal<TfrmSelecionaImagem>(
        [&](TfrmSelecionaImagem& s) {
            EXPECT_EQ(s.ArquivoSelecionado(), QStringLiteral("capa:01.bmp"));
            QTest::mouseClick(s.btOk, Qt::LeftButton);
        },
        &vezes);
    ASSERT_TRUE(GanchosDialogo().EscolheImagem(arquivo));
    EXPECT_EQ(vezes, 1);
    EXPECT_EQ(arquivo, pasta + QStringLiteral("capa:01.bmp"));
}
