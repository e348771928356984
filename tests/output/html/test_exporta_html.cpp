/*
 * Exports a three-page book to HTML in a temporary folder and compares what lands there with what
 * is expected: the exact bytes of a page in each layout, the files present and the failures
 * reported. The fixture holds the book, the picture options and the layout settings; a test
 * changes them, exports, then reads the folder and the result. Expected names follow the page
 * names, so "Página Dois" is looked for as pagina_dois.html and pagina_dois.jpg.
 */
#include "model/comum/ImagensArquivo.h"
#include "output/SuporteExportacao.h"
#include "output/exportacao/NomesExportacao.h"
#include "output/html/ExportacaoHTML.h"
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Dados(const char* nome)
{
    return QStringLiteral(VH_TEST_DATA "/html/") + QLatin1String(nome);
}

// GoogleTest builds a new fixture for each test, so a test may change the book or the settings and
// the next one still starts from an empty folder.
struct ExportaHTMLTeste : ::testing::Test {
    QTemporaryDir pasta;
    TOpcoesImagem opcoes;
    TRegHqHTML cfg;
    TProgressoGravado progresso;
    std::unique_ptr<THQ> hq = LivroExportacao(QStringLiteral("Aventuras de Zé"), {"Capa", "Página Dois", "Fim"});

    ExportaHTMLTeste()
    {
        InicializaRegHqHTML(cfg);
        opcoes.Padrao = QStringLiteral("%p");
        hq->SetAutor(QStringLiteral("Ana"));
        hq->SetAno(1999);
    }
    TResultadoExportacao Exporta(const std::vector<TPagina*>& paginas)
    {
        return ExportaHTML(*hq, paginas, opcoes, cfg, pasta.path(), &progresso);
    }
    TResultadoExportacao ExportaTodas() { return Exporta(PaginasExportadas(*hq, epTodas, 0, 0, {})); }
    QString Caminho(const char* nome) const { return pasta.filePath(QLatin1String(nome)); }
};

TEST_F(ExportaHTMLTeste, LeiauteSimplesByteAByte)
{
    const TResultadoExportacao r = ExportaTodas();
    ASSERT_TRUE(r.Sucesso) << r.Falhas.join(' ').toStdString();
    EXPECT_EQ(r.PrimeiraPagina, Caminho("capa.html"));
    EXPECT_EQ(ArquivosDaPasta(pasta.path()),
        QStringList({"capa.html", "capa.jpg", "fim.html", "fim.jpg", "pagina_dois.html", "pagina_dois.jpg"}));
    EXPECT_EQ(LeArquivo(Caminho("pagina_dois.html")), LeArquivo(Dados("simples_pagina_dois.html")));
}

TEST_F(ExportaHTMLTeste, ModeloByteAByte)
{
    cfg.TipoLayout = 1;
    cfg.LocalizacaoLayout = Dados("modelo.html");
    const TResultadoExportacao r = ExportaTodas();
    ASSERT_TRUE(r.Sucesso) << r.Falhas.join(' ').toStdString();
    EXPECT_EQ(LeArquivo(Caminho("pagina_dois.html")), LeArquivo(Dados("modelo_pagina_dois.html")));
}

struct CasoModeloRuim {
    const char* nome;
    const char* conteudo; // nullptr: the file is not made
};

class ModeloRecusado : public ExportaHTMLTeste, public ::testing::WithParamInterface<CasoModeloRuim> {};

// A template that is missing, or is no text file, writes the pictures and no page, and every page is
// listed: the run is no success.
TEST_P(ModeloRecusado, CadaPaginaEFalha)
{
    QTemporaryDir outra;
    const QString modelo = outra.filePath(QLatin1String(GetParam().nome));
    if (GetParam().conteudo) {
        QFile f(modelo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(GetParam().conteudo);
    }
    cfg.TipoLayout = 1;
    cfg.LocalizacaoLayout = modelo;
    const TResultadoExportacao r = ExportaTodas();
    EXPECT_FALSE(r.Sucesso);
    // Failures come in page order (capa, pagina_dois, fim), while the folder list below is in name
    // order (capa, fim, pagina_dois).
    EXPECT_EQ(r.Falhas, QStringList({Caminho("capa.html"), Caminho("pagina_dois.html"), Caminho("fim.html")}));
    EXPECT_EQ(ArquivosDaPasta(pasta.path()), QStringList({"capa.jpg", "fim.jpg", "pagina_dois.jpg"}));
    EXPECT_TRUE(r.PrimeiraPagina.isEmpty());
}

// The last two files exist and hold a usable tag, so it is the extension alone that has them
// refused.
INSTANTIATE_TEST_SUITE_P(Tabela, ModeloRecusado,
    ::testing::Values(CasoModeloRuim {"falta.html", nullptr}, CasoModeloRuim {"segredo.key", "<TITULO>"},
        CasoModeloRuim {"sem_extensao", "<TITULO>"}));

TEST_F(ExportaHTMLTeste, ModeloTxtEHtmAceitos)
{
    for (const char* nome : {"m.txt", "m.HTM", "m.Html"}) {
        EXPECT_TRUE(ModeloAceito(QLatin1String(nome))) << nome;
    }
    // Only the end of the name counts: neither an earlier extension nor one in a folder's name
    // makes a template.
    EXPECT_FALSE(ModeloAceito(QStringLiteral("m.html.exe")));
    EXPECT_FALSE(ModeloAceito(QStringLiteral("/pasta.html/arquivo")));
}

TEST_F(ExportaHTMLTeste, IntervaloLigaSoAsPaginasExportadas)
{
    ASSERT_TRUE(Exporta(PaginasExportadas(*hq, epIntervalo, 2, 3, {})).Sucesso);
    const QString texto = QString::fromLatin1(LeArquivo(Caminho("pagina_dois.html")));
    EXPECT_FALSE(texto.contains(QStringLiteral("capa.html")));
    // The counter numbers the pages of the run and not of the book: the book's page 2 shows as 1
    // and its page 3 as 2.
    EXPECT_TRUE(texto.contains(QStringLiteral("1 <A HRef=\"fim.html\"> 2 </A>")));
    EXPECT_FALSE(QFileInfo::exists(Caminho("capa.html")));
}

TEST_F(ExportaHTMLTeste, NomesRepetidosSaoFalhas)
{
    // File names ignore case, so this page asks for capa.jpg and capa.html, which page 1 already
    // has. The later page loses, and it is listed once, by its picture.
    hq->GetPagina(3)->SetNome(QStringLiteral("CAPA"));
    const TResultadoExportacao r = ExportaTodas();
    EXPECT_FALSE(r.Sucesso);
    EXPECT_EQ(r.Falhas, QStringList({Caminho("capa.jpg")}));
    EXPECT_EQ(ArquivosDaPasta(pasta.path()), QStringList({"capa.html", "capa.jpg", "pagina_dois.html", "pagina_dois.jpg"}));
    EXPECT_TRUE(QString::fromLatin1(LeArquivo(Caminho("capa.html"))).contains(QStringLiteral("capa.jpg")));
}

// A page whose picture would pass the largest page (here 8000 % of a 400 x 400 page, as 32000 x 32000):
// the run writes no picture and no page, and lists that page with the limit's message.
TEST_F(ExportaHTMLTeste, TamanhoAlemDoLimiteNadaEscrito)
{
    hq->GetPagina(2)->SetLargura(400);
    hq->GetPagina(2)->SetAltura(400);
    // Each side is 400 * 80 = 32000, under 32767, so it is the total of 1,024,000,000 pixels that
    // passes the limit. The other pages, 40 x 30, would come to 3200 x 2400 and fit; they are not
    // written either.
    opcoes.Tamanho.PorcentagemLargura = 8000;
    opcoes.Tamanho.PorcentagemAltura = 8000;
    const TResultadoExportacao r = ExportaTodas();
    EXPECT_FALSE(r.Sucesso);
    EXPECT_EQ(r.Falhas, QStringList({Caminho("pagina_dois.jpg")}));
    EXPECT_EQ(r.Motivos, QStringList({QStringLiteral("O tamanho máximo de uma página é de 32.767 pixels de largura ou de "
                                                     "altura e de 120.000.000 pixels no total.")}));
    EXPECT_EQ(ArquivosDaPasta(pasta.path()), QStringList());
    EXPECT_TRUE(r.PrimeiraPagina.isEmpty());
}

TEST_F(ExportaHTMLTeste, PaginaQueNaoPodeSerEscritaEFalha)
{
    ASSERT_TRUE(QDir().mkpath(Caminho("fim.html"))); // a folder where the page should go
    const TResultadoExportacao r = ExportaTodas();
    EXPECT_FALSE(r.Sucesso);
    EXPECT_EQ(r.Falhas, QStringList({Caminho("fim.html")}));
}

TEST_F(ExportaHTMLTeste, ImagensDosBotoesSoFigurasESemSobrescrever)
{
    QTemporaryDir origem;
    const QString volta = origem.filePath(QStringLiteral("volta.bmp"));
    const QString segue = origem.filePath(QStringLiteral("segue.jpg"));
    const QString texto = origem.filePath(QStringLiteral("segredo.txt"));
    for (const QString& c : {volta, segue, texto}) {
        QFile f(c);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Plain text in place of a picture shows that the file is copied byte for byte and not
        // decoded.
        f.write("novo");
    }
    {
        // A file of that name already in the folder is kept, and the page links to it as it is.
        QFile f(Caminho("segue.jpg"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antigo");
    }
    cfg.UsarImagem = true;
    cfg.ImagemPaginaAnterior = volta;
    cfg.ImagemProximaPagina = segue;
    ASSERT_TRUE(ExportaTodas().Sucesso);
    EXPECT_EQ(LeArquivo(Caminho("volta.bmp")), QByteArray("novo"));
    EXPECT_EQ(LeArquivo(Caminho("segue.jpg")), QByteArray("antigo"));
    EXPECT_TRUE(QString::fromLatin1(LeArquivo(Caminho("capa.html"))).contains(QStringLiteral("<Img Src=\"segue.jpg\">")));

    // A file without a picture's extension is neither copied nor named in the page, yet the run
    // still succeeds.
    cfg.ImagemProximaPagina = texto;
    ASSERT_TRUE(ExportaTodas().Sucesso);
    EXPECT_FALSE(QFileInfo::exists(Caminho("segredo.txt")));
    EXPECT_FALSE(QString::fromLatin1(LeArquivo(Caminho("capa.html"))).contains(QStringLiteral("segredo")));
}

TEST_F(ExportaHTMLTeste, CancelarParaDepoisDaPaginaAtual)
{
    progresso.CancelaApos = 1;
    const TResultadoExportacao r = ExportaTodas();
    // Cancelling is no failure: the result stays a success and the page already done keeps both
    // its files.
    EXPECT_TRUE(r.Sucesso);
    EXPECT_EQ(ArquivosDaPasta(pasta.path()), QStringList({"capa.html", "capa.jpg"}));
}

} // namespace
