#include "model/comum/ImagensArquivo.h"
#include "model/componentes/TBalao.h"
#include "output/SuporteExportacao.h"
#include "output/exportacao/NomesExportacao.h"
#include "output/html/ExportacaoHTML.h"
#include "platform/Bitmap.h"
#include "platform/Cores.h"
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Three books exported to HTML with names that test a browser ('#', '%', '&', accents, a dash): one in
// the built-in layout (index, both captions, both button pictures), one through a Windows-1252 template
// and one through a UTF-8 template (both with a page counter). Each page has a balloon of its own colour
// in a place of its own, and two pages share one size, so that a picture shown on the wrong page is told
// apart by its content and not only by its size. The browser check of the continuous integration
// (tools/verifica_html.sh) exports them into the folder named by VH_PASTA_EXEMPLO_HTML, with a
// description of each book in livros.json and each page as the program renders it (a lossless bitmap
// under referencias/), and opens every page in a real browser; here they go to a temporary folder and
// only the runs are checked.
TEST(ExemploNavegador, TresLivrosComNomesDificeis)
{
    QTemporaryDir temporaria;
    const QByteArray pedida = qgetenv("VH_PASTA_EXEMPLO_HTML");
    const QString raiz = pedida.isEmpty() ? temporaria.path() : QString::fromLocal8Bit(pedida);
    ASSERT_TRUE(QDir().mkpath(raiz));
    QTemporaryDir botoes;
    TBitmap botao;
    botao.SetSize(16, 16);
    const QString volta = botoes.filePath(QStringLiteral("volta.bmp"));
    const QString segue = botoes.filePath(QStringLiteral("segue.jpg"));
    ASSERT_TRUE(SalvaImagem(volta, botao, exBitmap));
    ASSERT_TRUE(SalvaImagem(segue, botao, exJPEG));

    const char* nomes[] = {"Capa", "Nº #1", "Cap %41", "Coração & Alma", "Fim – Épico"};
    const int larguras[] = {40, 44, 48, 48, 56};
    const int alturas[] = {30, 33, 36, 36, 42};
    const TColor cores[] = {RGB(200, 30, 30), RGB(30, 160, 40), RGB(40, 60, 210), RGB(230, 200, 20), RGB(150, 40, 170)};
    const struct {
        const char* pasta;
        int leiaute;
        const char* modelo;
        const char* anterior;
        const char* proxima;
    } livros[] = {{"simples", 0, nullptr, "Voltar", "Próxima"},
        {"modelo_1252", 1, "navegador_1252.html", "Anterior", "Próxima"},
        {"modelo_utf8", 1, "navegador_utf8.html", "Anterior", "Próxima"}};
    QJsonArray descricao;
    for (const auto& l : livros) {
        auto hq = LivroExportacao(QStringLiteral("Saga da Ação & Cia"), {});
        hq->SetAutor(QStringLiteral("Zé Ninguém"));
        for (int i = 0; i < 5; ++i) {
            TPagina* pagina = hq->NovaPagina();
            pagina->SetNome(QString::fromUtf8(nomes[i]));
            pagina->SetLargura(larguras[i]);
            pagina->SetAltura(alturas[i]);
            TBalao* b = pagina->AdicionaBalao();
            b->SetEsquerda(2 + 3 * i);
            b->SetTopo(2 + 2 * i);
            b->SetLargura(24);
            b->SetAltura(18);
            b->SetCor(cores[i]);
        }
        TRegHqHTML cfg;
        InicializaRegHqHTML(cfg);
        cfg.TipoLayout = l.leiaute;
        if (l.modelo)
            cfg.LocalizacaoLayout = QStringLiteral(VH_TEST_DATA "/html/") + QLatin1String(l.modelo);
        cfg.UsarImagem = true;
        cfg.ImagemPaginaAnterior = volta;
        cfg.ImagemProximaPagina = segue;
        cfg.CorFundo = 0x332211;
        TOpcoesImagem opcoes;
        opcoes.Padrao = QStringLiteral("%p");
        opcoes.Tamanho.PorcentagemLargura = 200;
        opcoes.Tamanho.PorcentagemAltura = 200;
        const QString pasta = QDir(raiz).filePath(QLatin1String(l.pasta));
        ASSERT_TRUE(QDir().mkpath(pasta));
        const QString referencias = QStringLiteral("referencias/") + QLatin1String(l.pasta);
        ASSERT_TRUE(QDir(raiz).mkpath(referencias));
        QJsonArray paginas;
        for (int n = 1; n <= hq->QuantidadePaginas(); ++n) {
            const TPagina* pagina = hq->GetPagina(n);
            const std::unique_ptr<TBitmap> desenho = RenderizaPagina(*pagina, opcoes);
            ASSERT_TRUE(desenho);
            const QString referencia = referencias + QStringLiteral("/%1.bmp").arg(n);
            ASSERT_TRUE(SalvaImagem(QDir(raiz).filePath(referencia), *desenho, exBitmap));
            paginas.append(QJsonObject {{"nome", pagina->GetNomeFormatado()}, {"numero", n},
                {"largura", desenho->Width()}, {"altura", desenho->Height()}, {"referencia", referencia}});
        }
        const TResultadoExportacao r
            = ExportaHTML(*hq, PaginasExportadas(*hq, epTodas, 0, 0, {}), opcoes, cfg, pasta, nullptr);
        ASSERT_TRUE(r.Sucesso) << LinhasFalhas(r).join(' ').toStdString();
        EXPECT_EQ(ArquivosDaPasta(pasta).filter(QStringLiteral(".html")).size(), 5);
        descricao.append(QJsonObject {{"pasta", QLatin1String(l.pasta)}, {"livro", hq->GetNome()},
            {"autor", hq->GetAutor()}, {"anterior", QString::fromUtf8(l.anterior)},
            {"proxima", QString::fromUtf8(l.proxima)}, {"contador", l.modelo != nullptr},
            {"total", hq->QuantidadePaginas()}, {"paginas", paginas}});
    }
    QFile arquivo(QDir(raiz).filePath(QStringLiteral("livros.json")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(QJsonDocument(descricao).toJson());
}

} // namespace
