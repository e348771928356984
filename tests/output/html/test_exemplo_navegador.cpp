#include "model/comum/ImagensArquivo.h"
#include "model/componentes/TBalao.h"
#include "output/SuporteExportacao.h"
#include "output/exportacao/NomesExportacao.h"
#include "output/html/ExportacaoHTML.h"
#include "platform/Bitmap.h"
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A small book exported to HTML with every part of the built-in layout: accented names, the index,
// both captions and both button pictures. The browser check of the continuous integration exports it
// into the folder named by VH_PASTA_EXEMPLO_HTML and opens every page in a real browser; here it runs
// into a temporary folder and checks that every link and picture names a file that was written.
TEST(ExemploNavegador, LivroCompletoComLinksEImagens)
{
    QTemporaryDir temporaria;
    const QByteArray pedida = qgetenv("VH_PASTA_EXEMPLO_HTML");
    const QString pasta = pedida.isEmpty() ? temporaria.path() : QString::fromLocal8Bit(pedida);
    ASSERT_TRUE(QDir().mkpath(pasta));
    QTemporaryDir botoes;
    TBitmap botao;
    botao.SetSize(16, 16);
    const QString volta = botoes.filePath(QStringLiteral("volta.bmp"));
    const QString segue = botoes.filePath(QStringLiteral("segue.jpg"));
    ASSERT_TRUE(SalvaImagem(volta, botao, exBitmap));
    ASSERT_TRUE(SalvaImagem(segue, botao, exJPEG));

    auto hq = LivroExportacao(QStringLiteral("Aventuras de Zé & Cia"), {"Capa", "Coração", "Fim"});
    hq->SetAutor(QStringLiteral("Ana"));
    for (int n = 1; n <= hq->QuantidadePaginas(); ++n) {
        TBalao* b = hq->GetPagina(n)->AdicionaBalao();
        b->SetLargura(30);
        b->SetAltura(20);
    }
    TRegHqHTML cfg;
    InicializaRegHqHTML(cfg);
    cfg.UsarImagem = true;
    cfg.ImagemPaginaAnterior = volta;
    cfg.ImagemProximaPagina = segue;
    cfg.CorFundo = 0x332211;
    TOpcoesImagem opcoes;
    opcoes.Padrao = QStringLiteral("%p");
    opcoes.Tamanho.PorcentagemLargura = 400;
    opcoes.Tamanho.PorcentagemAltura = 400;
    const TResultadoExportacao r = ExportaHTML(*hq, PaginasExportadas(*hq, epTodas, 0, 0, {}), opcoes, cfg, pasta, nullptr);
    ASSERT_TRUE(r.Sucesso) << r.Falhas.join(' ').toStdString();
    EXPECT_EQ(ArquivosDaPasta(pasta),
        QStringList({"capa.html", "capa.jpg", "coracao.html", "coracao.jpg", "fim.html", "fim.jpg", "segue.jpg", "volta.bmp"}));
    const QString meio = QString::fromLatin1(LeArquivo(QDir(pasta).filePath(QStringLiteral("coracao.html"))));
    for (const char* alvo : {"capa.html", "fim.html", "coracao.jpg", "volta.bmp", "segue.jpg"})
        EXPECT_TRUE(meio.contains(QLatin1Char('"') + QLatin1String(alvo) + QLatin1Char('"'))) << alvo;
}

} // namespace
