/*
 * Runs ExportaImagens on a four-page book in a temporary folder and checks the outcome three ways:
 * the files on disk, the result's lists of failures and reasons, and the steps counted by the
 * progress recorder. The fixture holds the options, recorder and book, so a test changes these
 * first, picks pages with PaginasExportadas and then exports. A second, parameterised fixture
 * reuses this setup to compare TamanhosCabem with what an export does when a picture would be too
 * large.
 */
#include "model/comum/ImagensArquivo.h"
#include "output/SuporteExportacao.h"
#include "output/exportacao/ExportacaoImagens.h"
#include "output/exportacao/NomesExportacao.h"
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture for each test, so renamed pages, options and step counts do not
// carry over. The recorder starts with CancelaApos at -1, which means no cancelling.
struct ExportaImagensTeste : ::testing::Test {
    QTemporaryDir pasta;
    TOpcoesImagem opcoes;
    TProgressoGravado progresso;
    std::unique_ptr<THQ> hq = LivroExportacao(QStringLiteral("Livro"), {"Capa", "Meio", "Fim", "Extra"});

    TResultadoExportacao Exporta(const std::vector<TPagina*>& paginas)
    {
        return ExportaImagens(paginas, hq->GetNome(), opcoes, pasta.path(), &progresso);
    }
    // Latin-1 reads one character per byte, so pass only ASCII names here; an accented UTF-8
    // literal would give a different path.
    QString Caminho(const char* nome) const { return pasta.filePath(QLatin1String(nome)); }
};

TEST_F(ExportaImagensTeste, CadaPaginaUmArquivoNoTamanhoPedido)
{
    opcoes.Padrao = QStringLiteral("pag%n");
    opcoes.Formato = exBitmap;
    // The two sides scale separately: a 40 x 30 page at 50 % and 200 % comes out as 20 x 60.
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
    // The wider page shows that pixel sizes ignore the page's own: 80 x 30 and 40 x 30 both become
    // 33 x 17.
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
    // Closing flushes the old text to disk before the export replaces it. That text is no picture,
    // so a readable image afterwards proves the replacement.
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
    // The page refused for its repeated name still counts as a step, so progress reaches the full
    // four.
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
    // ArquivosDaPasta lists files only, so the "saida" folder itself does not show up here; a
    // picture that escaped through "../" would.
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
    // Cancelado turns true once two steps are counted, so Capa and Meio are written. Stopping
    // early is not a failure: Sucesso stays true.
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

struct CasoLimite {
    const char* descricao;
    bool emPixels;
    int largura; // pixels, or the percentage of both sides
    int altura;
    int ladoPagina; // page 3 is square; the others are 40 x 30
    bool cabe;
    int falhas; // the pages listed
};

class LimiteDePixels : public ExportaImagensTeste, public ::testing::WithParamInterface<CasoLimite> {};

// A picture past the largest page the program renders would come out cut to fit (the top strip of the
// page, reported as written): the run writes nothing and says why, whatever the percentage.
TEST_P(LimiteDePixels, AlemDoLimiteNadaEscrito)
{
    // Page 3, named Fim, is resized before the page list is checked, so it alone can break the
    // limit in percentage mode.
    const CasoLimite& c = GetParam();
    hq->GetPagina(3)->SetLargura(c.ladoPagina);
    hq->GetPagina(3)->SetAltura(c.ladoPagina);
    opcoes.EmPixels = c.emPixels;
    if (c.emPixels) {
        opcoes.Tamanho.Largura = c.largura;
        opcoes.Tamanho.Altura = c.altura;
    } else {
        opcoes.Tamanho.PorcentagemLargura = c.largura;
        opcoes.Tamanho.PorcentagemAltura = c.altura;
    }
    const std::vector<TPagina*> paginas = PaginasExportadas(*hq, epTodas, 0, 0, {});
    EXPECT_EQ(TamanhosCabem(paginas, opcoes), c.cabe);
    // Rows that fit check only the prediction, which spares rendering pictures of almost 120
    // million pixels.
    if (!c.cabe) {
        const TResultadoExportacao r = Exporta(paginas);
        EXPECT_FALSE(r.Sucesso);
        EXPECT_EQ(ArquivosDaPasta(pasta.path()), QStringList());
        // Without this check an empty list of reasons would pass the loop below unnoticed.
        ASSERT_FALSE(r.Motivos.isEmpty());
        for (const QString& motivo : r.Motivos)
            EXPECT_EQ(motivo, QStringLiteral("O tamanho máximo de uma página é de 32.767 pixels de largura ou de altura e de "
                                             "120.000.000 pixels no total."));
        EXPECT_EQ(r.Falhas.size(), c.falhas);
        if (c.falhas == 1) {
            EXPECT_EQ(r.Falhas, QStringList({Caminho("Fim.jpg")}));
        }
        // No step at all means the refusal comes before the first page, even when only one of the
        // four is too large.
        EXPECT_EQ(progresso.Passos, 0);
    }
}

// The rows sit on both sides of each limit. In pixels, 32767 x 3662 is 119,992,754 and fits, while
// 32000 x 3751 is 120,032,000 and does not. For a 400-pixel square, 2738 % gives sides of 10952
// (119,946,304 in total) and 2739 % gives 10956 (120,033,936). The descriptions become test names,
// so keep them unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tabela, LimiteDePixels,
    ::testing::Values(CasoLimite {"pixels_no_limite", true, 32767, 3662, 40, true, 0},
        CasoLimite {"pixels_lado_demais", true, 32768, 10, 40, false, 4},
        CasoLimite {"pixels_altura_demais", true, 10, 32768, 40, false, 4},
        CasoLimite {"pixels_total_demais", true, 32000, 3751, 40, false, 4},
        CasoLimite {"porcentagem_que_cabe", false, 200, 200, 40, true, 0},
        // One page bigger than the others: its own size is what the percentage scales.
        CasoLimite {"porcentagem_de_uma_pagina", false, 8000, 8000, 400, false, 1},
        CasoLimite {"porcentagem_no_limite_de_uma_pagina", false, 2738, 2738, 400, true, 0},
        CasoLimite {"porcentagem_alem_do_limite_de_uma_pagina", false, 2739, 2739, 400, false, 1},
        CasoLimite {"porcentagem_enorme", false, 100000, 100000, 40, false, 4}),
    [](const ::testing::TestParamInfo<CasoLimite>& info) { return std::string(info.param.descricao); });

} // namespace
