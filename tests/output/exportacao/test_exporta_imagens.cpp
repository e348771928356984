#include "model/comum/ImagensArquivo.h"
#include "output/SuporteExportacao.h"
#include "output/exportacao/ExportacaoImagens.h"
#include "output/exportacao/NomesExportacao.h"
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ExportaImagensTeste : ::testing::Test {
    QTemporaryDir pasta;
    TOpcoesImagem opcoes;
    TProgressoGravado progresso;
    std::unique_ptr<THQ> hq = LivroExportacao(QStringLiteral("Livro"), {"Capa", "Meio", "Fim", "Extra"});

    TResultadoExportacao Exporta(const std::vector<TPagina*>& paginas)
    {
        return ExportaImagens(paginas, hq->GetNome(), opcoes, pasta.path(), &progresso);
    }
    QString Caminho(const char* nome) const { return pasta.filePath(QLatin1String(nome)); }
};

TEST_F(ExportaImagensTeste, CadaPaginaUmArquivoNoTamanhoPedido)
{
    opcoes.Padrao = QStringLiteral("pag%n");
    opcoes.Formato = exBitmap;
    opcoes.Tamanho.PorcentagemLargura = 50;
    opcoes.Tamanho.PorcentagemAltura = 200;
    const TResultadoExportacao r = Exporta(PaginasExportadas(*hq, epIntervalo, 1, 3, {}));
    EXPECT_TRUE(r.Sucesso);
    EXPECT_TRUE(r.Falhas.isEmpty());
    EXPECT_EQ(ArquivosDaPasta(pasta.path()), QStringList({"pag1.bmp", "pag2.bmp", "pag3.bmp"}));
    const QImage img(Caminho("pag2.bmp"));
    EXPECT_EQ(img.size(), QSize(20, 60));
    EXPECT_EQ(progresso.Passos, 3);
    EXPECT_EQ(progresso.Mensagens, QStringList({"Convertendo Capa...", "Convertendo Meio...", "Convertendo Fim..."}));
}

TEST_F(ExportaImagensTeste, EmPixelsTodasNoMesmoTamanho)
{
    hq->GetPagina(2)->SetLargura(80);
    opcoes.EmPixels = true;
    opcoes.Tamanho.Largura = 33;
    opcoes.Tamanho.Altura = 17;
    ASSERT_TRUE(Exporta(PaginasExportadas(*hq, epSelecao, 0, 0, {2, 1})).Sucesso);
    EXPECT_EQ(ArquivosDaPasta(pasta.path()), QStringList({"Capa.jpg", "Meio.jpg"}));
    EXPECT_EQ(QImage(Caminho("Meio.jpg")).size(), QSize(33, 17));
    EXPECT_EQ(QImage(Caminho("Capa.jpg")).size(), QSize(33, 17));
}

TEST_F(ExportaImagensTeste, ArquivoExistenteESubstituido)
{
    QFile f(Caminho("Capa.jpg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("velho");
    f.close();
    ASSERT_TRUE(Exporta({hq->GetPagina(1)}).Sucesso);
    EXPECT_FALSE(QImage(Caminho("Capa.jpg")).isNull());
}

// Two pages whose names give one file: the later one is a failure, the first file stays.
TEST_F(ExportaImagensTeste, NomesRepetidosSaoFalhas)
{
    hq->GetPagina(3)->SetNome(QStringLiteral("Capa"));
    const TResultadoExportacao r = Exporta(PaginasExportadas(*hq, epTodas, 0, 0, {}));
    EXPECT_FALSE(r.Sucesso);
    EXPECT_EQ(r.Falhas, QStringList({Caminho("Capa.jpg")}));
    EXPECT_EQ(ArquivosDaPasta(pasta.path()), QStringList({"Capa.jpg", "Extra.jpg", "Meio.jpg"}));
    EXPECT_EQ(progresso.Passos, 4);
}

// Hostile names never leave the folder; names that name no file are failures.
TEST_F(ExportaImagensTeste, NomesHostisNaoSaemDaPasta)
{
    QTemporaryDir fora;
    const QString dentro = pasta.filePath(QStringLiteral("saida"));
    ASSERT_TRUE(QDir().mkpath(dentro));
    hq->GetPagina(1)->SetNome(QStringLiteral("../fuga"));
    hq->GetPagina(2)->SetNome(QStringLiteral(".."));
    hq->GetPagina(3)->SetNome(fora.path() + QStringLiteral("/absoluto"));
    hq->GetPagina(4)->SetNome(QStringLiteral(":"));
    const TResultadoExportacao r = ExportaImagens(PaginasExportadas(*hq, epTodas, 0, 0, {}), hq->GetNome(), opcoes, dentro, &progresso);
    EXPECT_FALSE(r.Sucesso);
    EXPECT_EQ(r.Falhas.size(), 2);
    EXPECT_EQ(ArquivosDaPasta(dentro), QStringList({"absoluto.jpg", "fuga.jpg"}));
    EXPECT_TRUE(ArquivosDaPasta(pasta.path()).isEmpty());
    EXPECT_TRUE(ArquivosDaPasta(fora.path()).isEmpty());
}

TEST_F(ExportaImagensTeste, PastaInexistenteListaCadaPagina)
{
    const TResultadoExportacao r = ExportaImagens(
        PaginasExportadas(*hq, epIntervalo, 1, 2, {}), hq->GetNome(), opcoes, pasta.filePath("nao/existe"), &progresso);
    EXPECT_FALSE(r.Sucesso);
    EXPECT_EQ(r.Falhas, QStringList({pasta.filePath("nao/existe/Capa.jpg"), pasta.filePath("nao/existe/Meio.jpg")}));
}

// Cancel is read after each page: the page in hand is finished, nothing after it starts.
TEST_F(ExportaImagensTeste, CancelarParaDepoisDaPaginaAtual)
{
    progresso.CancelaApos = 2;
    const TResultadoExportacao r = Exporta(PaginasExportadas(*hq, epTodas, 0, 0, {}));
    EXPECT_TRUE(r.Sucesso);
    EXPECT_EQ(ArquivosDaPasta(pasta.path()), QStringList({"Capa.jpg", "Meio.jpg"}));
}

// An empty list writes nothing and lists nothing.
TEST_F(ExportaImagensTeste, ListaVaziaESucessoSemArquivos)
{
    const TResultadoExportacao r = Exporta({});
    EXPECT_TRUE(r.Sucesso);
    EXPECT_TRUE(ArquivosDaPasta(pasta.path()).isEmpty());
}

} // namespace
