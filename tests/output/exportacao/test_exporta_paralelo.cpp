#include "model/comum/ImagensArquivo.h"
#include "model/comum/ListasEscolha.h"
#include "model/comum/Ocorrencias.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TPoligono.h"
#include "model/componentes/TQuadrinho.h"
#include "model/componentes/TTexto.h"
#include "output/SuporteExportacao.h"
#include "output/exportacao/ExportacaoImagens.h"
#include "output/exportacao/FilaRenderizacao.h"
#include "output/exportacao/NomesExportacao.h"
#include "output/html/ExportacaoHTML.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Pages rendered on worker threads must come out exactly as rendered one after the other on the calling
// thread: the same bytes in the same files, the same messages, failures and occurrences in page order,
// and nothing written past the page where Cancel stopped the run.

namespace {

// A book of small pages with what touches shared state while rendering: pictures decoded, rounded
// panels, balloons and texts measured with fonts, and one picture file that is not there.
struct LivroParalelo {
    QTemporaryDir origem;
    std::unique_ptr<THQ> hq;

    explicit LivroParalelo(int paginas)
    {
        TBitmap figura(30, 20);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x)
                figura.SetPixel(x, y, RGB(x * 8, y * 12, (x + y) * 5));
        figura.SaveToFile(origem.filePath("f.bmp"));
        hq = std::make_unique<THQ>();
        hq->SetNome(QStringLiteral("Paralelo"));
        for (int p = 0; p < paginas; ++p) {
            TPagina* pagina = hq->NovaPagina();
            pagina->SetNome(QStringLiteral("Pagina %1").arg(p + 1));
            pagina->SetLargura(120);
            pagina->SetAltura(90);
            pagina->SetPastaPadrao(origem.path() + "/");
            for (int i = 0; i < 2; ++i) {
                TQuadrinho* q = pagina->AdicionaQuadrinho();
                q->SetEsquerda(4 + i * 58);
                q->SetTopo(4);
                q->SetLargura(54);
                q->SetAltura(40 + p % 3);
                q->SetFormato(i == 0 ? fpRetanguloArredondado : fpRetangulo);
                q->SetArredondamento(8);
                // Every third page names a picture that is not there: an occurrence of that page.
                q->SetImagem(p % 3 == 2 && i == 1 ? QStringLiteral("falta%1.bmp").arg(p) : QStringLiteral("f.bmp"));
            }
            TBalao* b = pagina->AdicionaBalao();
            b->SetEsquerda(10);
            b->SetTopo(50);
            b->SetLargura(60);
            b->SetAltura(30);
            b->SetTexto({QStringLiteral("Olá %1").arg(p)});
            b->SetUsaSeta(true);
            b->SetTipoSeta(tsTradicional);
            TTexto* t = pagina->AdicionaTexto();
            t->SetEsquerda(75);
            t->SetTopo(55);
            t->SetLargura(40);
            t->SetAltura(30);
            t->SetTexto({QStringLiteral("Fim")});
        }
    }
};

struct Execucao {
    QTemporaryDir pasta;
    TProgressoGravado progresso;
    TResultadoExportacao resultado;
    QStringList ocorrencias;
};

void ExportaCom(LivroParalelo& livro, int trabalhadores, Execucao& e, int cancelaApos = -1, bool html = false)
{
    TOpcoesImagem opcoes;
    opcoes.Formato = exBitmap; // bytes that say every pixel
    opcoes.Trabalhadores = trabalhadores;
    opcoes.Tamanho.PorcentagemLargura = 150;
    opcoes.Tamanho.PorcentagemAltura = 150;
    e.progresso.CancelaApos = cancelaApos;
    ListaOcorrencias().clear();
    const std::vector<TPagina*> paginas = PaginasExportadas(*livro.hq, epTodas, 0, 0, {});
    if (html) {
        TRegHqHTML cfg;
        InicializaRegHqHTML(cfg);
        e.resultado = ExportaHTML(*livro.hq, paginas, opcoes, cfg, e.pasta.path(), &e.progresso);
    } else {
        e.resultado = ExportaImagens(paginas, livro.hq->GetNome(), opcoes, e.pasta.path(), &e.progresso);
    }
    e.ocorrencias = ListaOcorrencias();
    ListaOcorrencias().clear();
}

// The failures' file names (each run writes into a folder of its own).
QStringList NomesFalhas(const Execucao& e)
{
    QStringList nomes;
    for (const QString& f : e.resultado.Falhas)
        nomes << QFileInfo(f).fileName();
    return nomes;
}

void ComparaPastas(const Execucao& a, const Execucao& b)
{
    const QStringList arquivos = ArquivosDaPasta(a.pasta.path());
    ASSERT_EQ(arquivos, ArquivosDaPasta(b.pasta.path()));
    for (const QString& arquivo : arquivos)
        EXPECT_TRUE(LeArquivo(a.pasta.filePath(arquivo)) == LeArquivo(b.pasta.filePath(arquivo)))
            << arquivo.toStdString();
}

struct CasoParalelo {
    const char* nome;
    int trabalhadores;
    bool html;
};

class ExportaParalelo : public ::testing::TestWithParam<CasoParalelo> { };

TEST_P(ExportaParalelo, IgualAUmaPaginaDepoisDaOutra)
{
    const CasoParalelo& c = GetParam();
    LivroParalelo livro(7);
    Execucao serial, paralela;
    ExportaCom(livro, 1, serial, -1, c.html);
    ExportaCom(livro, c.trabalhadores, paralela, -1, c.html);
    EXPECT_GE(ArquivosDaPasta(serial.pasta.path()).size(), c.html ? 14 : 7);
    ComparaPastas(serial, paralela);
    EXPECT_EQ(paralela.progresso.Mensagens, serial.progresso.Mensagens);
    EXPECT_EQ(paralela.progresso.Passos, 7);
    EXPECT_EQ(paralela.resultado.Sucesso, serial.resultado.Sucesso);
    EXPECT_EQ(NomesFalhas(paralela), NomesFalhas(serial));
    EXPECT_EQ(paralela.resultado.PrimeiraPagina.isEmpty(), serial.resultado.PrimeiraPagina.isEmpty());
    // The missing pictures of pages 3 and 6, in page order, as the serial run registers them.
    ASSERT_EQ(serial.ocorrencias.size(), 2);
    EXPECT_TRUE(serial.ocorrencias[0].endsWith("falta2.bmp"));
    EXPECT_TRUE(serial.ocorrencias[1].endsWith("falta5.bmp"));
    EXPECT_EQ(paralela.ocorrencias, serial.ocorrencias);
}

INSTANTIATE_TEST_SUITE_P(Trabalhadores, ExportaParalelo,
    ::testing::Values(CasoParalelo {"dois", 2, false}, CasoParalelo {"quatro", 4, false},
        CasoParalelo {"mais_que_paginas", 9, false}, CasoParalelo {"html_tres", 3, true}),
    [](const auto& info) { return std::string(info.param.nome); });

// Pages rendered ahead of a Cancel are dropped: no file beyond the page in hand.
TEST(ExportaParaleloCancelar, NadaGravadoDepoisDaPaginaAtual)
{
    LivroParalelo livro(8);
    Execucao e;
    ExportaCom(livro, 4, e, 3);
    EXPECT_EQ(ArquivosDaPasta(e.pasta.path()), QStringList({"Pagina 1.bmp", "Pagina 2.bmp", "Pagina 3.bmp"}));
    EXPECT_EQ(e.progresso.Mensagens.size(), 3);
    EXPECT_EQ(e.progresso.Passos, 3);
    EXPECT_EQ(e.ocorrencias.size(), 1); // page 3's; page 6, rendered or not, is not part of the run
}

// A failure on the way (a name refused) keeps its place among the pages written.
TEST(ExportaParaleloFalhas, FalhaNaOrdemDasPaginas)
{
    LivroParalelo livro(5);
    livro.hq->GetPagina(2)->SetNome(QStringLiteral(".."));
    livro.hq->GetPagina(4)->SetNome(QStringLiteral("Pagina 1"));
    Execucao serial, paralela;
    ExportaCom(livro, 1, serial);
    ExportaCom(livro, 3, paralela);
    EXPECT_FALSE(paralela.resultado.Sucesso);
    ASSERT_EQ(NomesFalhas(paralela).size(), 2);
    EXPECT_EQ(NomesFalhas(paralela).back(), QStringLiteral("Pagina 1.bmp"));
    EXPECT_EQ(NomesFalhas(paralela), NomesFalhas(serial));
    ComparaPastas(serial, paralela);
}

TEST(FilaRenderizacao, TrabalhadoresPeloTamanhoDasPaginas)
{
    TPagina pequena, grande;
    pequena.SetLargura(100);
    pequena.SetAltura(100);
    grande.SetLargura(20000);
    grande.SetAltura(20000); // 1.5 GiB of pixels: one page at a time
    TOpcoesImagem opcoes;
    EXPECT_EQ(TFilaRenderizacao::TrabalhadoresPara({&grande, &pequena}, opcoes), 1);
    EXPECT_EQ(TFilaRenderizacao::TrabalhadoresPara({&pequena}, opcoes), 1); // one page, one worker
    EXPECT_EQ(TFilaRenderizacao::TrabalhadoresPara({nullptr, nullptr}, opcoes), 1);
    const int n = TFilaRenderizacao::TrabalhadoresPara({&pequena, &pequena, &pequena}, opcoes);
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 3);
    opcoes.EmPixels = true;
    opcoes.Tamanho.Largura = 2480;
    opcoes.Tamanho.Altura = 3508;
    std::vector<const TPagina*> muitas(50, &pequena);
    EXPECT_LE(TFilaRenderizacao::TrabalhadoresPara(muitas, opcoes), 7); // A4 at 300 DPI
}

} // namespace
