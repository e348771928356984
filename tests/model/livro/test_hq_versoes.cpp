/*
 * Builds books of the older formats byte by byte, loads them with THQ and checks the pages and
 * components that come out. Each test joins the header and blocks in the order its version uses,
 * writes the result to the test folder and loads it from there. The 2.x books and the 1.1 book
 * hold their pages inside the book, while a 1.0 book only names page files kept in a subfolder.
 * The truncation tests cut a book at one length after another and expect either an end between
 * records or an exception that leaves no pages.
 */
#include "model/comum/ExcecoesVinhetarium.h"
#include "model/componentes/TBalao.h"
#include "model/livro/THQ.h"
#include "model/componentes/TImagem.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TQuadrinho.h"
#include "model/componentes/TTexto.h"
#include "support/ArquivosTeste.h"
#include "support/LivroTeste.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

using namespace LivroTeste;

namespace {

using VersoesHQ = TPastaTeste;

// --- versions 2.1 and 2.0 ---

// A page record of version 2.1 (the 2.2 base block, the 2.1 picture data) with its background panel.
QByteArray Pagina21(const Base& base, const QByteArray& filhos, const Pagina& dados)
{
    // The child records stand between the base block and the page data, so base.Filhos has to
    // equal the number of records in filhos, or the bytes after the base block no longer line up.
    return Base22(base) + filhos + Pagina22(dados) + FundoPagina(base, 21);
}

QByteArray Pagina20Completa(const Base& base, const QByteArray& filhos, const QByteArray& dados)
{
    // The order is the same as in 2.1, but the page data comes in as finished bytes because
    // Pagina20 takes its values one by one.
    return Base20(base) + filhos + dados + FundoPagina(base, 20);
}

QByteArray Impressao(int32_t formato)
{
    // The extended number takes 10 bytes, 16 to 25, so the next field starts at 26. The 50 is read
    // back as Porcentagem and the value at 28 as FormatoPagina, which ends the 32-byte block.
    return TMontadorBytes(32).Int32(0, 1).Int32(4, 0).Extended(16, 50.0L).Byte(26, 1).Int32(28, formato).Dados();
}

} // namespace

TEST_F(VersoesHQ, Version21RestoresUnitsAndReadsTheOlderPictureData)
{
    Base base;
    base.Cor = 0xABCDEF;
    base.Largura = 480;
    base.Altura = 960;
    base.Unidade = 2; // inches, 48 DPI: 10 x 20
    base.Nome = QStringLiteral("Folha");
    base.Filhos = 1;
    Base imagem;
    imagem.Esquerda = 48;
    imagem.Topo = 96;
    imagem.Largura = 96;
    imagem.Altura = 48;
    imagem.Unidade = 2;
    imagem.Nome = QStringLiteral("Foto");
    // The class tag is in lower case on purpose: the loader must still make a TImagem from it, as
    // the cast further down checks.
    const QByteArray filhos
        = Filho(QStringLiteral("timagem"), Base22(imagem) + Imagem21(QStringLiteral("a.jpg"), 2, 0x00FF00));
    Pagina dados;
    dados.Nome = QStringLiteral("Folha");
    dados.Largura = 10;
    dados.Altura = 20;
    // Half an inch at 48 DPI is 0.5 x 48 = 24 pixels, the margin expected after loading.
    dados.MargemEsquerda = 0.5L;
    dados.Unidade = 2;
    Pagina modelo;
    modelo.Numero = 0;
    Base baseModelo;
    baseModelo.Largura = baseModelo.Altura = 400;
    baseModelo.Nome = modelo.Nome;

    // A string of up to 100 characters takes 101 bytes with its length byte. Version 2.1 has the
    // total-pages tag at 1941, which pushes the tags behind it 101 bytes on from their 2.0 places:
    // the last one moves from 2244 to 2345.
    TMontadorBytes html(2448);
    html.Str(0, 255, QStringLiteral("%P"))
        .Str(1941, 100, QStringLiteral("[total]"))
        .Str(2345, 100, QStringLiteral("[fim]"));
    // The order is fixed: header, book block, template page, HTML record, print options, then the
    // page with its name in front as a 255-character string. A block of the wrong length would
    // shift everything read after it.
    const QByteArray livro = CabecalhoHQ("2.1")
        + BlocoHQ(QStringLiteral("Velho"), QStringLiteral("Bia"), QString(), 2005)
        + Pagina21(baseModelo, QByteArray(), modelo) + html.Dados() + Impressao(1) + Str(255, QStringLiteral("Folha"))
        + Pagina21(base, filhos, dados);
    ASSERT_TRUE(GravaArquivoTeste(Caminho(QStringLiteral("v21.hq")), livro));

    THQ hq;
    hq.Carrega(Caminho(QStringLiteral("v21.hq")));
    EXPECT_EQ(hq.GetNome(), QStringLiteral("Velho"));
    EXPECT_EQ(hq.GetAno(), 2005);
    EXPECT_EQ(hq.ConfiguracaoHTML().Titulo, QStringLiteral("%P"));
    EXPECT_EQ(hq.ConfiguracaoHTML().TagTotalPagina, QStringLiteral("[total]"));
    EXPECT_EQ(hq.ConfiguracaoHTML().TagProximaPaginaFim, QStringLiteral("[fim]"));
    EXPECT_EQ(hq.OpcoesImpressao().FormatoPagina, 1);
    EXPECT_EQ(hq.OpcoesImpressao().Porcentagem, 50.0L);
    ASSERT_EQ(hq.QuantidadePaginas(), 1);
    TPagina* p = hq.GetPagina(1);
    EXPECT_EQ(p->GetUnidade(), 2);
    // The size comes back in both measures: 480 pixels / 48 DPI = 10 inches.
    EXPECT_EQ(p->GetLarguraUnidade(), 10.0L);
    EXPECT_EQ(p->GetLargura(), 480);
    EXPECT_EQ(p->GetMargemEsquerda(), 24);
    EXPECT_EQ(p->GetCor(), 0xABCDEF);
    ASSERT_EQ(p->QuantidadeFilhos(), 1);
    auto* foto = dynamic_cast<TImagem*>(p->GetFilho(0));
    ASSERT_NE(foto, nullptr);
    EXPECT_EQ(foto->GetNome(), QStringLiteral("Foto"));
    EXPECT_EQ(foto->GetArquivo(), QStringLiteral("a.jpg"));
    EXPECT_EQ(foto->GetTipoTransparencia(), ttManual);
    EXPECT_EQ(foto->GetCorTransparente(), 0x00FF00);
    EXPECT_EQ(foto->GetEsquerda(), 48);
    EXPECT_EQ(foto->GetUnidade(), 2);
    EXPECT_FALSE(hq.GetModificado());
}

TEST_F(VersoesHQ, Version20ReadsPixelsAndTheShorterHtmlRecord)
{
    Base base;
    base.Largura = 300;
    base.Altura = 500;
    base.Nome = QStringLiteral("P %N");
    base.Filhos = 1;
    Base texto;
    texto.Esquerda = 10;
    texto.Topo = 20;
    texto.Largura = 100;
    texto.Altura = 40;
    texto.Nome = QStringLiteral("Fala");
    Texto t;
    t.Fonte = QStringLiteral("Courier New");
    t.Tamanho = 14;
    t.Linhas = QStringList({QStringLiteral("olá"), QStringLiteral("mundo")});
    const QByteArray filhos = Filho(QStringLiteral("TTexto"), Base20(texto) + Texto20(t));
    Base baseModelo;
    baseModelo.Largura = 200;
    baseModelo.Altura = 250;

    // There is no total-pages tag in this record, so 1941 holds the tag for the previous page at
    // the start. The last tag ends at 2244 + 101 = 2345, within the 2348 bytes.
    TMontadorBytes html(2348);
    html.Str(0, 255, QStringLiteral("%H"))
        .Str(1840, 100, QStringLiteral("[num]"))
        .Str(1941, 100, QStringLiteral("[ai]"))
        .Str(2042, 100, QStringLiteral("[pi]"))
        .Str(2143, 100, QStringLiteral("[af]"))
        .Str(2244, 100, QStringLiteral("[pf]"));
    // The last four numbers of Pagina20 are the right, left, top and bottom margins. The values 5,
    // 6, 7 and 8 all differ, so two margins read in the wrong order would show up below.
    const QByteArray livro = CabecalhoHQ("2.0") + BlocoHQ(QStringLiteral("Antigo"), QString(), QString(), 0)
        + Pagina20Completa(baseModelo, QByteArray(), Pagina20(QStringLiteral("Página %N"), 0, 200, 250, 0, 0, 0, 0))
        + html.Dados() + Impressao(0) + Str(255, QStringLiteral("P %N"))
        + Pagina20Completa(base, filhos, Pagina20(QStringLiteral("P %N"), 1, 300, 500, 5, 6, 7, 8));
    ASSERT_TRUE(GravaArquivoTeste(Caminho(QStringLiteral("v20.hq")), livro));

    THQ hq;
    hq.Carrega(Caminho(QStringLiteral("v20.hq")));
    const TRegHqHTML& h = hq.ConfiguracaoHTML();
    EXPECT_EQ(h.Titulo, QStringLiteral("%H"));
    EXPECT_EQ(h.TagNumeroPagina, QStringLiteral("[num]"));
    // Nothing in the 2.0 record supplies this tag, so the expected text is the book's own default.
    EXPECT_EQ(h.TagTotalPagina, QStringLiteral("<TOTAL_PAGINA>"));
    EXPECT_EQ(h.TagPaginaAnteriorInicio, QStringLiteral("[ai]"));
    EXPECT_EQ(h.TagProximaPaginaInicio, QStringLiteral("[pi]"));
    EXPECT_EQ(h.TagPaginaAnteriorFim, QStringLiteral("[af]"));
    EXPECT_EQ(h.TagProximaPaginaFim, QStringLiteral("[pf]"));
    EXPECT_EQ(hq.GetModelo()->GetLargura(), 200);
    ASSERT_EQ(hq.QuantidadePaginas(), 1);
    TPagina* p = hq.GetPagina(1);
    EXPECT_EQ(p->GetLargura(), 300);
    EXPECT_EQ(p->GetAltura(), 500);
    EXPECT_EQ(p->GetMargemDireita(), 5);
    EXPECT_EQ(p->GetMargemEsquerda(), 6);
    EXPECT_EQ(p->GetMargemSuperior(), 7);
    EXPECT_EQ(p->GetMargemInferior(), 8);
    // No unit was given for this page, so its 300 x 500 are plain pixels: unit 0, with 48 DPI.
    EXPECT_EQ(p->GetUnidade(), 0);
    EXPECT_EQ(p->GetDPI(), 48);
    ASSERT_EQ(p->QuantidadeFilhos(), 1);
    auto* fala = dynamic_cast<TTexto*>(p->GetFilho(0));
    ASSERT_NE(fala, nullptr);
    EXPECT_EQ(fala->GetTexto(), QStringList({QStringLiteral("olá"), QStringLiteral("mundo")}));
    EXPECT_EQ(fala->GetNomeFonte(), QStringLiteral("Courier New"));
    EXPECT_EQ(fala->GetEsquerda(), 10);

    // Saved again it is a 2.2 book with the same content.
    hq.SetPasta(Pasta());
    // Saving under a second name leaves the 2.0 file as it was.
    hq.SetNomeArquivo(QStringLiteral("v22.hq"));
    ASSERT_TRUE(hq.Salva());
    // The header fills the first 256 bytes, so comparing them whole shows that the book was
    // written as 2.2 and not under the version it was loaded from.
    EXPECT_EQ(LeArquivoTeste(Caminho(QStringLiteral("v22.hq"))).left(256), CabecalhoHQ("2.2"));
    THQ relido;
    relido.Carrega(Caminho(QStringLiteral("v22.hq")));
    // The settings now include the default total-pages tag, which the 2.2 file has to keep
    // although the 2.0 file had none.
    EXPECT_EQ(relido.ConfiguracaoHTML(), h);
    EXPECT_EQ(relido.GetPagina(1)->GetMargemInferior(), 8);
    EXPECT_EQ(dynamic_cast<TTexto*>(relido.GetPagina(1)->GetFilho(0))->GetTexto().size(), 2);
}

// --- version 1.1 ---

namespace {

Bloco1x BlocoLivro()
{
    // The 1.x tests share these values. The four margins differ so that a swap is noticed, and the
    // left and top ones, 20 and 10, are what the loader takes off each component's stored
    // position.
    Bloco1x b;
    b.Nome = QStringLiteral("Clássico");
    b.Autor = QStringLiteral("Caio");
    b.Cor = 0x336699;
    b.ImagemFundo = QStringLiteral("fundo.bmp");
    b.Largura = 500;
    b.Altura = 700;
    b.MargemDireita = 11;
    b.MargemEsquerda = 20;
    b.MargemSuperior = 10;
    b.MargemInferior = 13;
    return b;
}

// A picture stored at page position (50, 40), 100 x 60.
QByteArray ImagemMarcada()
{
    // Base1x takes the right and bottom edges, not a width and height: 150 - 50 = 100 wide and 100
    // - 40 = 60 high.
    return Etiqueta(QStringLiteral("TImagem")) + Base1x(0xFFFFFF, 50, 40, 150, 100)
        + Imagem21(QStringLiteral("a.jpg"), 0, 0);
}

QByteArray QuadrinhoMarcado()
{
    // The name takes 256 bytes with its length byte, and three 4-byte numbers follow: 256 + 12 =
    // 268. The one at 260 is read back as the border thickness and the one at 264 as the border
    // colour.
    return Etiqueta(QStringLiteral("TQuadrinho")) + Base1x(0xEEEEEE, 30, 30, 230, 130)
        + TMontadorBytes(268)
              .Str(0, 255, QStringLiteral("q.jpg"))
              .Int32(256, 1)
              .Int32(260, 3)
              .Int32(264, 0x0000FF)
              .Dados();
}

QByteArray TextoMarcado()
{
    return Etiqueta(QStringLiteral("TTexto")) + Base1x(0xFFFFFF, 60, 70, 160, 110)
        + Texto1x(QStringLiteral("Arial"), 10, 0, 1, QStringList({QStringLiteral("oi")}));
}

// An ellipse balloon with a tail stored at page position (120, 90), 200 x 100, its tip at (400, 300); its
// block is 316 bytes long in a 1.1 book and 312 in a 1.0 page file.
QByteArray BalaoMarcado(bool versao11)
{
    Balao1x b;
    b.Tipo = 4;
    b.Espessura = 2;
    b.CorBorda = 0x0000FF;
    b.XPonta = 400;
    b.YPonta = 300;
    b.EspacamentoSeta = 15;
    b.Linhas = QStringList({QStringLiteral("Olá"), QStringLiteral("você")});
    return Etiqueta(QStringLiteral("TBalao")) + Base1x(0xFFFFFF, 120, 90, 320, 190) + Balao1xDados(b, versao11);
}

} // namespace

TEST_F(VersoesHQ, Version11ReadsEveryPageAfterItsEntry)
{
    const Bloco1x b = BlocoLivro();
    Bloco1x pagina = b;
    // The width differs from the book's 500, so the test can tell a page that read its own block
    // from one that only copied the template.
    pagina.Largura = 320;
    const QByteArray fim = Etiqueta(QStringLiteral("FIMPAGINA"));
    // The unknown tag has no data behind it, so the loader must step over the tag alone and find
    // the panel's tag next. The entry of page 3 starts with a picture's tag: if the loader read
    // that as a component, the page would not end up with exactly one child.
    const QByteArray livro = CabecalhoHQ("1.1")
        + BlocoHQ1x(b)
        // page 1: three components, one unknown tag skipped
        + Entrada() + BlocoPagina1x(pagina) + ImagemMarcada() + Etiqueta(QStringLiteral("TDesconhecido"))
        + QuadrinhoMarcado() + TextoMarcado()
        + fim
        // page 2 ends at its end tag; the next 512 bytes are the next entry whatever they hold
        + Entrada() + BlocoPagina1x(b)
        + fim
        // page 3: the file ends after its components, without the end tag
        + Etiqueta(QStringLiteral("TImagem")).leftJustified(512, '\0') + BlocoPagina1x(b) + ImagemMarcada();
    ASSERT_TRUE(GravaArquivoTeste(Caminho(QStringLiteral("v11.hq")), livro));

    THQ hq;
    hq.Carrega(Caminho(QStringLiteral("v11.hq")));
    EXPECT_EQ(hq.GetNome(), QStringLiteral("Clássico"));
    EXPECT_EQ(hq.GetAutor(), QStringLiteral("Caio"));
    // The book block built here gives no genre or year, so they stay empty and 0.
    EXPECT_TRUE(hq.GetGenero().isEmpty());
    EXPECT_EQ(hq.GetAno(), 0);
    TPagina* modelo = hq.GetModelo();
    EXPECT_EQ(modelo->GetCor(), 0x336699);
    EXPECT_EQ(modelo->GetImagemFundo(), QStringLiteral("fundo.bmp"));
    EXPECT_EQ(modelo->GetLargura(), 500);
    EXPECT_EQ(modelo->GetAltura(), 700);
    EXPECT_EQ(modelo->GetMargemDireita(), 11);
    EXPECT_EQ(modelo->GetMargemEsquerda(), 20);
    EXPECT_EQ(modelo->GetMargemSuperior(), 10);
    EXPECT_EQ(modelo->GetMargemInferior(), 13);
    EXPECT_EQ(modelo->GetTipoBordaFundo(), psClear);
    EXPECT_EQ(modelo->GetEspessuraBordaFundo(), 0);

    ASSERT_EQ(hq.QuantidadePaginas(), 3);
    // After a 1.1 load the last page read is the current one; a 1.0 load, tested further down,
    // ends on page 1.
    EXPECT_EQ(hq.GetNumeroPaginaAtual(), 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(hq.GetPagina(i)->GetNumero(), i);
    TPagina* p1 = hq.GetPagina(1);
    EXPECT_EQ(p1->GetLargura(), 320);
    EXPECT_EQ(p1->GetTipoBordaFundo(), psClear); // from the template
    ASSERT_EQ(p1->QuantidadeFilhos(), 3);
    EXPECT_EQ(p1->GetFilho(0)->NomeClasse(), QStringLiteral("TImagem"));
    EXPECT_EQ(p1->GetFilho(1)->NomeClasse(), QStringLiteral("TQuadrinho"));
    EXPECT_EQ(p1->GetFilho(2)->NomeClasse(), QStringLiteral("TTexto"));
    // Stored in page coordinates: moved by the left and top margins.
    EXPECT_EQ(p1->GetFilho(0)->GetEsquerda(), 30);
    // The picture was stored at (50, 40): 50 - 20 = 30 and 40 - 10 = 30. Only the position moves,
    // so the width is still 100.
    EXPECT_EQ(p1->GetFilho(0)->GetTopo(), 30);
    EXPECT_EQ(p1->GetFilho(0)->GetLargura(), 100);
    // The panel was stored at 30, so it lands at 30 - 20 = 10.
    EXPECT_EQ(p1->GetFilho(1)->GetEsquerda(), 10);
    auto* quadrinho = dynamic_cast<TQuadrinho*>(p1->GetFilho(1));
    ASSERT_NE(quadrinho, nullptr);
    EXPECT_EQ(quadrinho->GetImagem(), QStringLiteral("q.jpg"));
    EXPECT_EQ(quadrinho->GetEspessuraBorda(), 3);
    EXPECT_EQ(quadrinho->GetCorBorda(), 0x0000FF);
    EXPECT_EQ(hq.GetPagina(2)->QuantidadeFilhos(), 0);
    EXPECT_EQ(hq.GetPagina(3)->QuantidadeFilhos(), 1);
    EXPECT_TRUE(static_cast<TImagem*>(p1->GetFilho(0))->GetPastaPadrao().endsWith(QStringLiteral("Imagens/")));
    EXPECT_FALSE(hq.GetModificado());
}

TEST_F(VersoesHQ, Version11TruncatedAnywhereFailsOrEndsBetweenRecords)
{
    const Bloco1x b = BlocoLivro();
    // Remember where a file may end: after the book block, and between the tags and records of a page.
    std::set<int> limites;
    // The size is noted after each piece that may be the last in a file. An entry without its page
    // block is not such a place, which is why the two are added together.
    QByteArray livro = CabecalhoHQ("1.1") + BlocoHQ1x(b);
    limites.insert(int(livro.size()));
    livro += Entrada() + BlocoPagina1x(b);
    limites.insert(int(livro.size()));
    livro += ImagemMarcada();
    limites.insert(int(livro.size()));
    livro += TextoMarcado();
    limites.insert(int(livro.size()));
    livro += Etiqueta(QStringLiteral("FIMPAGINA"));
    limites.insert(int(livro.size()));
    livro += Entrada() + BlocoPagina1x(b);
    limites.insert(int(livro.size()));
    livro += QuadrinhoMarcado();

    const QString caminho = Caminho(QStringLiteral("cortado.hq"));
    THQ hq; // failed loads must leave it empty
    // The full length is left out, so the end of the last panel needs no place in limites.
    for (int tamanho = 0; tamanho < livro.size(); ++tamanho) {
        ASSERT_TRUE(GravaArquivoTeste(caminho, livro.left(tamanho)));
        if (limites.count(tamanho)) {
            // A cut that loads gets a book of its own: its pages would otherwise stay in hq and
            // spoil the check that failed loads leave none.
            THQ lido;
            EXPECT_NO_THROW(lido.Carrega(caminho)) << tamanho;
        } else if (tamanho < 36) {
            // With fewer than 36 bytes, an empty file included, the file is not even taken for a
            // book. From 36 on it is, so a cut there counts as a failed load, although the header
            // itself runs to 256 bytes.
            EXPECT_THROW(hq.Carrega(caminho), EVinhetariumArquivoInvalido) << tamanho;
        } else {
            EXPECT_THROW(hq.Carrega(caminho), EVinhetariumFalhaAoCarregar) << tamanho;
            // Pages read before the cut must go too: a file that breaks off in page 2 may not
            // leave page 1 behind.
            EXPECT_EQ(hq.QuantidadePaginas(), 0) << tamanho;
        }
    }
}

// --- version 1.0 ---

namespace {

QByteArray ArquivoPagina10(const Bloco1x& b, const QByteArray& componentes)
{
    // No end tag is written: the components of a 1.0 page run to the end of its file.
    return Cabecalho(QStringLiteral("Vinhetarium ver 1.0 - Arquivo de Pagina")) + BlocoPagina1x(b) + componentes;
}

} // namespace

TEST_F(VersoesHQ, Version10ReadsPageFilesOnlyFromThePagesFolder)
{
    const Bloco1x b = BlocoLivro();
    Bloco1x pagina = b;
    // A height of 900 shows that the page file was read; the template would give 700.
    pagina.Altura = 900;
    // Made on Windows: the folder and file names differ in letter case from the entries.
    ASSERT_TRUE(QDir(Pasta()).mkdir(QStringLiteral("paginas")));
    ASSERT_TRUE(GravaArquivoTeste(
        Caminho(QStringLiteral("paginas/p1.pag")), ArquivoPagina10(pagina, ImagemMarcada() + TextoMarcado())));
    // Everything after the header is a good page, so only the header can be the reason for
    // ignoring it.
    ASSERT_TRUE(GravaArquivoTeste(Caminho(QStringLiteral("paginas/P2.pag")),
        Cabecalho(QStringLiteral("Outro arquivo")) + BlocoPagina1x(pagina) + ImagemMarcada()));
    // The first entry holds a full Windows path, of which only P1.PAG counts, and that has to find
    // p1.pag.
    const QByteArray livro = CabecalhoHQ("1.0") + BlocoHQ1x(b) + Entrada(QStringLiteral("C:\\antigo\\P1.PAG"))
        + Entrada(QStringLiteral("p2.pag"));
    ASSERT_TRUE(GravaArquivoTeste(Caminho(QStringLiteral("v10.hq")), livro));

    THQ hq;
    hq.Carrega(Caminho(QStringLiteral("v10.hq")));
    ASSERT_EQ(hq.QuantidadePaginas(), 2);
    EXPECT_EQ(hq.GetNumeroPaginaAtual(), 1);
    TPagina* p1 = hq.GetPagina(1);
    EXPECT_EQ(p1->GetAltura(), 900);
    ASSERT_EQ(p1->QuantidadeFilhos(), 2);
    EXPECT_EQ(p1->GetFilho(0)->GetEsquerda(), 30);
    EXPECT_EQ(p1->GetFilho(0)->GetTopo(), 30);
    EXPECT_EQ(p1->GetFilho(1)->NomeClasse(), QStringLiteral("TTexto"));
    // A page file with a wrong header leaves the page as the template made it.
    TPagina* p2 = hq.GetPagina(2);
    // The 900 and the picture in the file are both ignored. Unlike a missing page file, a wrong
    // header does not make the whole load fail.
    EXPECT_EQ(p2->GetAltura(), 700);
    EXPECT_EQ(p2->QuantidadeFilhos(), 0);
    EXPECT_EQ(hq.GetPagina(2)->GetNumero(), 2);
}

TEST_F(VersoesHQ, Version10PageFileNamesCannotReachOutsideThePagesFolder)
{
    const Bloco1x b = BlocoLivro();
    ASSERT_TRUE(QDir(Pasta()).mkdir(QStringLiteral("Paginas")));
    ASSERT_TRUE(QDir(Pasta()).mkdir(QStringLiteral("outra")));
    const QByteArray pagina = ArquivoPagina10(b, ImagemMarcada());
    ASSERT_TRUE(GravaArquivoTeste(Caminho(QStringLiteral("Paginas/boa.pag")), pagina));
    // Real page files, but not in the pages folder.
    ASSERT_TRUE(GravaArquivoTeste(Caminho(QStringLiteral("fora.pag")), pagina));
    ASSERT_TRUE(GravaArquivoTeste(Caminho(QStringLiteral("outra/fora.pag")), pagina));

    // Real page files wait in the book's folder and in outra, so following one of these paths
    // would load a page and the test would notice. The other names leave no file to open: dots, an
    // empty name, a folder alone, and a file that does not exist.
    const std::vector<QString> nomes = {
        QStringLiteral("../fora.pag"),
        QStringLiteral("..\\fora.pag"),
        QStringLiteral("..\\outra\\fora.pag"),
        QStringLiteral("../outra/fora.pag"),
        Caminho(QStringLiteral("fora.pag")),
        QStringLiteral(".."),
        QStringLiteral("."),
        QString(),
        QStringLiteral("Paginas\\"),
        QStringLiteral("nao_existe.pag"),
    };
    for (const QString& nome : nomes) {
        // A good entry comes first, so finding no pages afterwards shows that the page already
        // loaded was dropped as well.
        ASSERT_TRUE(GravaArquivoTeste(Caminho(QStringLiteral("v10.hq")),
            CabecalhoHQ("1.0") + BlocoHQ1x(b) + Entrada(QStringLiteral("boa.pag")) + Entrada(nome)));
        THQ hq;
        EXPECT_THROW(hq.Carrega(Caminho(QStringLiteral("v10.hq"))), EVinhetariumFalhaAoCarregar) << nome.toStdString();
        EXPECT_EQ(hq.QuantidadePaginas(), 0);
    }
    // Only the name part of a Windows path is used.
    ASSERT_TRUE(GravaArquivoTeste(Caminho(QStringLiteral("v10.hq")),
        CabecalhoHQ("1.0") + BlocoHQ1x(b) + Entrada(QStringLiteral("D:\\outra\\boa.pag"))));
    THQ hq;
    // There is no boa.pag in outra, so the page can only have come from Paginas.
    hq.Carrega(Caminho(QStringLiteral("v10.hq")));
    EXPECT_EQ(hq.QuantidadePaginas(), 1);
}

TEST_F(VersoesHQ, Version10TruncatedAnywhereFails)
{
    const Bloco1x b = BlocoLivro();
    ASSERT_TRUE(QDir(Pasta()).mkdir(QStringLiteral("Paginas")));
    ASSERT_TRUE(GravaArquivoTeste(Caminho(QStringLiteral("Paginas/p.pag")), ArquivoPagina10(b, ImagemMarcada())));
    // Both entries name the same page file, which is allowed and gives two pages.
    const QByteArray livro
        = CabecalhoHQ("1.0") + BlocoHQ1x(b) + Entrada(QStringLiteral("p.pag")) + Entrada(QStringLiteral("p.pag"));
    // A 1.0 book may end after the 256-byte header and the 616-byte book block, 872 bytes, or
    // after the first 512-byte entry, 1384 bytes. The second entry brings it to its full 1896.
    const std::set<int> limites = {256 + 616, 256 + 616 + 512};
    const QString caminho = Caminho(QStringLiteral("cortado.hq"));
    THQ hq;
    // Shorter cuts are left to the 1.1 test, since they raise the other exception. The full length
    // is included here and has to load.
    for (int tamanho = 36; tamanho <= livro.size(); ++tamanho) {
        ASSERT_TRUE(GravaArquivoTeste(caminho, livro.left(tamanho)));
        if (limites.count(tamanho) || tamanho == livro.size()) {
            THQ lido;
            EXPECT_NO_THROW(lido.Carrega(caminho)) << tamanho;
        } else {
            EXPECT_THROW(hq.Carrega(caminho), EVinhetariumFalhaAoCarregar) << tamanho;
            EXPECT_EQ(hq.QuantidadePaginas(), 0) << tamanho;
        }
    }
}

// Each version's balloon block has its own length: the text stored after a balloon is found where it
// starts only when the balloon is read with the layout of the file's version.
TEST_F(VersoesHQ, BalloonIsReadWithTheBlockOfItsVersionAndTheNextComponentFollows)
{
    const Bloco1x b = BlocoLivro();
    ASSERT_TRUE(QDir(Pasta()).mkdir(QStringLiteral("Paginas")));
    ASSERT_TRUE(GravaArquivoTeste(
        Caminho(QStringLiteral("Paginas/p1.pag")), ArquivoPagina10(b, BalaoMarcado(false) + TextoMarcado())));
    ASSERT_TRUE(GravaArquivoTeste(
        Caminho(QStringLiteral("v10.hq")), CabecalhoHQ("1.0") + BlocoHQ1x(b) + Entrada(QStringLiteral("p1.pag"))));
    // The same balloon and text go into both books, but in 1.1 they lie in the book itself, behind
    // an entry and a page block, with the longer balloon block.
    ASSERT_TRUE(GravaArquivoTeste(Caminho(QStringLiteral("v11.hq")),
        CabecalhoHQ("1.1") + BlocoHQ1x(b) + Entrada() + BlocoPagina1x(b) + BalaoMarcado(true) + TextoMarcado()
            + Etiqueta(QStringLiteral("FIMPAGINA"))));

    for (const QString& livro : {QStringLiteral("v10.hq"), QStringLiteral("v11.hq")}) {
        SCOPED_TRACE(livro.toStdString());
        THQ hq;
        hq.Carrega(Caminho(livro));
        ASSERT_EQ(hq.QuantidadePaginas(), 1);
        TPagina* p = hq.GetPagina(1);
        ASSERT_EQ(p->QuantidadeFilhos(), 2);
        auto* balao = dynamic_cast<TBalao*>(p->GetFilho(0));
        ASSERT_NE(balao, nullptr);
        // Type 4 in the block stands for two settings at once: the ellipse shape and the use of a
        // tail.
        EXPECT_EQ(balao->GetFormato(), fpElipse);
        EXPECT_TRUE(balao->GetUsaSeta());
        EXPECT_EQ(balao->GetEspessura(), 2);
        EXPECT_EQ(balao->GetCorBorda(), 0x0000FF);
        EXPECT_EQ(balao->GetEspacamentoSeta(), 15);
        EXPECT_EQ(balao->GetTexto(), QStringList({QStringLiteral("Olá"), QStringLiteral("você")}));
        // Moved by the margins (20, 10); the tip from the box's centre (220, 140) in page pixels.
        EXPECT_EQ(balao->GetEsquerda(), 100);
        EXPECT_EQ(balao->GetTopo(), 80);
        // The stored box runs from (120, 90) to (320, 190), which puts its centre at (220, 140).
        // The tip at (400, 300) is then 400 - 220 = 180 across and 300 - 140 = 160 down. The
        // margins do not matter here, as they move both points alike.
        EXPECT_EQ(balao->GetXFimSeta(), 180);
        EXPECT_EQ(balao->GetYFimSeta(), 160);
        auto* texto = dynamic_cast<TTexto*>(p->GetFilho(1));
        ASSERT_NE(texto, nullptr);
        EXPECT_EQ(texto->GetTexto(), QStringList({QStringLiteral("oi")}));
        // The text was stored at (60, 70), so the margins bring it to (40, 60). Reading the
        // balloon with the other version's block would start 4 bytes off and miss this component.
        EXPECT_EQ(texto->GetEsquerda(), 40);
        EXPECT_EQ(texto->GetTopo(), 60);
    }
}
