/*
 * Tests the text of exported HTML pages: font tags, colour names, the navigation bar, the simple
 * page, the template page and the conversion to Windows-1252. Page tests start from the default
 * configuration, change a few fields, pair it with a context holding the list of page files and
 * the current index, and compare the resulting lines. Many expectations are exact strings, so a
 * changed default or a moved blank shows up here.
 */
#include "model/livro/TRegHqHTML.h"
#include "output/SuporteExportacao.h"
#include "output/html/PaginaHTML.h"
#include "output/html/Windows1252.h"
#include "platform/Cores.h"
#include <gtest/gtest.h>

namespace {

// Returns a fresh copy for each test to alter. Several expectations lean on the defaults
// themselves, such as bold on, size 3, and white text on black.
TRegHqHTML Padrao()
{
    TRegHqHTML cfg;
    InicializaRegHqHTML(cfg);
    return cfg;
}

// indice counts from 0, so 1 in a list of three is the middle page. Fields not set here keep the
// values the type gives them.
TContextoPaginaHTML Contexto(std::vector<QString> arquivos, int indice)
{
    TContextoPaginaHTML ctx;
    ctx.ArquivosHTML = std::move(arquivos);
    ctx.Indice = indice;
    return ctx;
}

struct CasoFonte {
    bool negrito, italico, sublinhado;
    const char* abre;
    const char* fecha;
};

class TagsFonte : public ::testing::TestWithParam<CasoFonte> {};

TEST_P(TagsFonte, AbreEFechaNaOrdemFixa)
{
    const CasoFonte& c = GetParam();
    TRegHqHTML cfg = Padrao();
    cfg.Negrito = c.negrito;
    cfg.Italico = c.italico;
    cfg.Sublinhado = c.sublinhado;
    cfg.NomeFonte = QStringLiteral("Arial");
    cfg.TamanhoFonte = 5;
    EXPECT_EQ(AbreFonte(cfg), QLatin1String(c.abre));
    EXPECT_EQ(FechaFonte(cfg), QLatin1String(c.fecha));
}

INSTANTIATE_TEST_SUITE_P(Tabela, TagsFonte,
    ::testing::Values(CasoFonte {false, false, false, "<font face=\"Arial\" size=5>", "</font>"},
        CasoFonte {true, false, false, "<B><font face=\"Arial\" size=5>", "</font></B>"},
        CasoFonte {false, true, false, "<I><font face=\"Arial\" size=5>", "</font></I>"},
        CasoFonte {false, false, true, "<U><font face=\"Arial\" size=5>", "</font></U>"},
        CasoFonte {true, true, false, "<B><I><font face=\"Arial\" size=5>", "</font></B></I>"},
        CasoFonte {true, false, true, "<B><U><font face=\"Arial\" size=5>", "</font></B></U>"},
        CasoFonte {false, true, true, "<I><U><font face=\"Arial\" size=5>", "</font></I></U>"},
        CasoFonte {true, true, true, "<B><I><U><font face=\"Arial\" size=5>", "</font></B></I></U>"}));

TEST(TagsFonte, NomeDaFonteNaoFechaOAtributo)
{
    TRegHqHTML cfg = Padrao();
    cfg.NomeFonte = QStringLiteral("A\" onload=\"x");
    // The quotes in the name become &quot;, so the whole name stays inside the face attribute and
    // "onload" does not become an attribute of its own.
    EXPECT_EQ(AbreFonte(cfg), QStringLiteral("<B><font face=\"A&quot; onload=&quot;x\" size=3>"));
}

struct CasoCor {
    TColor cor;
    const char* nome;
};

class CoresHTML : public ::testing::TestWithParam<CasoCor> {};

TEST_P(CoresHTML, NomesPadraoOuHexadecimal)
{
    EXPECT_EQ(CorHTML(GetParam().cor), QLatin1String(GetParam().nome));
}

// Only an exact match gets a name: blue FE, one step below Blue, is written in hexadecimal. Red
// comes first and each channel has two digits, so RGB(1, 0, 0) gives "#010000".
INSTANTIATE_TEST_SUITE_P(Tabela, CoresHTML,
    ::testing::Values(CasoCor {clBlack, "Black"}, CasoCor {clMaroon, "Maroon"}, CasoCor {clGreen, "Green"},
        CasoCor {clOlive, "Olive"}, CasoCor {clNavy, "Navy"}, CasoCor {clPurple, "Purple"}, CasoCor {clTeal, "Teal"},
        CasoCor {clGray, "Gray"}, CasoCor {clSilver, "Silver"}, CasoCor {clRed, "Red"}, CasoCor {clLime, "Lime"},
        CasoCor {clYellow, "Yellow"}, CasoCor {clBlue, "Blue"}, CasoCor {clFuchsia, "Fuchsia"},
        CasoCor {clAqua, "Aqua"}, CasoCor {clWhite, "White"},
        CasoCor {RGB(0xC0, 0xDC, 0xC0), "#C0DCC0"}, // a named colour of the platform, unknown to browsers
        CasoCor {RGB(0x12, 0x34, 0x56), "#123456"}, CasoCor {RGB(1, 0, 0), "#010000"},
        CasoCor {RGB(0, 0, 0xFE), "#0000FE"}));

// With one page there is nothing before or after it, so the outer cells hold no link and the index
// is a plain "1 ". The whole list is compared, order included.
TEST(BarraNavegacao, LivroDeUmaPaginaComOPadrao)
{
    QStringList linhas;
    EscreveBarraNavegacao(linhas, Padrao(), Contexto({"p1.html"}, 0));
    EXPECT_EQ(linhas,
        QStringList({"<Table border=\"0\" cellpadding=\"0\" width=\"100%\">", "<tr>", "<td width=\"33%\"> <h1>",
            "</h1> </td>", "<td width=\"33%\"> <h1 align=center>", "<B><font face=\"Times New Roman\" size=3>", "1 ",
            "</font></B>", "</h1> </td>", "<td width=\"33%\">", "</td>", "</font></B>", "</tr> </table>"}));
}

struct CasoIndice {
    int indice;
    const char* linha;
};

class IndiceNavegacao : public ::testing::TestWithParam<CasoIndice> {};

// The number shown is the position plus one. For index 1 of three, "2 " is plain text and 1 and 3
// are links. The full bar is printed if the line is missing.
TEST_P(IndiceNavegacao, PosicoesNaListaComLinksParaAsOutras)
{
    QStringList linhas;
    EscreveBarraNavegacao(linhas, Padrao(), Contexto({"p1.html", "p2.html", "p3.html"}, GetParam().indice));
    EXPECT_TRUE(linhas.contains(QLatin1String(GetParam().linha))) << linhas.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tabela, IndiceNavegacao,
    ::testing::Values(CasoIndice {0, "1 <A HRef=\"p2.html\"> 2 </A><A HRef=\"p3.html\"> 3 </A>"},
        CasoIndice {1, "<A HRef=\"p1.html\"> 1 </A>2 <A HRef=\"p3.html\"> 3 </A>"},
        CasoIndice {2, "<A HRef=\"p1.html\"> 1 </A><A HRef=\"p2.html\"> 2 </A>3 "}));

TEST(BarraNavegacao, PrimeiraPaginaSemCelulaAnteriorUltimaSemProxima)
{
    QStringList primeira, ultima;
    EscreveBarraNavegacao(primeira, Padrao(), Contexto({"a.html", "b.html"}, 0));
    EscreveBarraNavegacao(ultima, Padrao(), Contexto({"a.html", "b.html"}, 1));
    // contains on a string list compares whole lines, so each caption has to stand on a line of
    // its own. "Voltar" and "Próxima" come from the default configuration.
    EXPECT_FALSE(primeira.contains(QStringLiteral("Voltar")));
    EXPECT_TRUE(primeira.contains(QStringLiteral("Próxima")));
    EXPECT_TRUE(ultima.contains(QStringLiteral("Voltar")));
    EXPECT_FALSE(ultima.contains(QStringLiteral("Próxima")));
}

TEST(BarraNavegacao, SemIndiceNemImagemQueNaoSejaFigura)
{
    TRegHqHTML cfg = Padrao();
    cfg.UsarIndice = false;
    cfg.UsarImagem = true;
    // Only the file name reaches the page, without its directory, and the picture's extension is
    // accepted in capitals. The path on the next line has no picture extension and must not appear
    // at all.
    cfg.ImagemPaginaAnterior = QStringLiteral("/botoes/volta.JPG");
    cfg.ImagemProximaPagina = QStringLiteral("/etc/passwd");
    cfg.LegendaPaginaAnterior = QStringLiteral("<volta>");
    QStringList linhas;
    // The middle page of three is used so that both the previous and the next cell are written.
    EscreveBarraNavegacao(linhas, cfg, Contexto({"a.html", "b.html", "c.html"}, 1));
    const QString texto = linhas.join('\n');
    EXPECT_TRUE(linhas.contains(QStringLiteral("<Img Src=\"volta.JPG\" align=\"center\">")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("&lt;volta&gt;")));
    // The lines are joined here because the search is for a fragment, which the list's own
    // contains would not find inside a longer line.
    EXPECT_FALSE(texto.contains(QStringLiteral("passwd")));
    EXPECT_FALSE(texto.contains(QStringLiteral("> 1 </A>")));
}

TEST(PaginaSimples, CoresPadraoNoEstiloENoCorpo)
{
    const QStringList linhas = LinhasPaginaSimples(Padrao(), Contexto({"a.html"}, 0));
    EXPECT_TRUE(linhas.contains(QStringLiteral("a:link {color:White; text-decoration:none}")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("a:visited {color:Yellow; text-decoration:none}")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("<Body bgColor = Black LeftMargin=0 text=White topMargin=0>")));
}

TEST(PaginaSimples, SemNavegacaoNenhumaTabela)
{
    TRegHqHTML cfg = Padrao();
    cfg.UsarNavegacao = false;
    // There is a second page to link to, so the missing table comes from UsarNavegacao alone.
    const QStringList linhas = LinhasPaginaSimples(cfg, Contexto({"a.html", "b.html"}, 0));
    EXPECT_FALSE(linhas.join('\n').contains(QStringLiteral("<Table")));
}

TEST(PaginaSimples, TituloENomeDaImagemEscapados)
{
    auto hq = LivroExportacao(QStringLiteral("A & B"), {"<script>"});
    TContextoPaginaHTML ctx = Contexto({"a.html"}, 0);
    ctx.NomeLivro = hq->GetNome();
    // GetPagina counts from 1 while Indice counts from 0, so this is the page at index 0.
    ctx.Pagina = hq->GetPagina(1);
    ctx.Imagem = QStringLiteral("x\".jpg");
    const QStringList linhas = LinhasPaginaSimples(Padrao(), ctx);
    EXPECT_TRUE(linhas.contains(QStringLiteral("<Title> A &amp; B - &lt;script&gt;</Title>")));
    EXPECT_TRUE(linhas.join('\n').contains(QStringLiteral("src=\"x&quot;.jpg\"")));
}

struct CasoModelo {
    const char* linha;
    int ano;
    const char* esperado;
};

class ModeloTags : public ::testing::TestWithParam<CasoModelo> {};

// The tags are replaced in their fixed order, without regard to letter case, and a later tag is found in
// what an earlier one inserted.
TEST_P(ModeloTags, SubstituiNaOrdem)
{
    const CasoModelo& c = GetParam();
    // The book's name holds the author tag on purpose: "$TITULO$" becomes "Livro $AUTOR$", and the
    // later author step turns that into "Livro Ana".
    auto hq = LivroExportacao(QStringLiteral("Livro $AUTOR$"), {"Um", "Dois"});
    TRegHqHTML cfg = Padrao();
    cfg.TagTitulo = QStringLiteral("$TITULO$");
    cfg.TagAutor = QStringLiteral("$AUTOR$");
    TContextoPaginaHTML ctx = Contexto({"um.html", "dois.html"}, 1);
    ctx.NomeLivro = hq->GetNome();
    ctx.Autor = QStringLiteral("Ana");
    ctx.Ano = c.ano;
    ctx.TotalPaginas = 2;
    ctx.Pagina = hq->GetPagina(2);
    ctx.Imagem = QStringLiteral("dois.jpg");
    EXPECT_EQ(LinhasPaginaPersonalizada({QString::fromUtf8(c.linha)}, cfg, ctx), QStringList({QString::fromUtf8(c.esperado)}));
}

// A year of 0 leaves the tag's place empty. The page is the last of two, so the pair of tags for
// the next page vanishes and leaves a bare "p", while the previous one becomes a link to
// "um.html".
INSTANTIATE_TEST_SUITE_P(Tabela, ModeloTags,
    ::testing::Values(CasoModelo {"$autor$", 0, "Ana"}, CasoModelo {"[<ano>]", 0, "[]"},
        CasoModelo {"[<Ano>]", 2001, "[2001]"}, CasoModelo {"$TITULO$", 0, "Livro Ana"},
        CasoModelo {"<PAGINA> <NUMERO_PAGINA>/<TOTAL_PAGINA>", 0, "Dois 2/2"},
        CasoModelo {"<PAGINA_ANTERIOR>v</PAGINA_ANTERIOR>|<PROXIMA_PAGINA>p</PROXIMA_PAGINA>", 0,
            "<A HRef=\"um.html\"> v</a>|p"},
        CasoModelo {"<img src=\"<IMAGEM>\">", 0, "<img src=\"dois.jpg\">"}));

TEST(Windows1252, CodificaEDecodificaSemPerdas)
{
    EXPECT_EQ(CodificaWindows1252(QStringLiteral("Zé €“”")), QByteArray("Z\xE9 \x80\x93\x94"));
    // A character outside the code page becomes a decimal reference: U+65E5 is 26085. The next
    // line covers a character stored as two UTF-16 units, which must give one reference, 128512,
    // and not two.
    EXPECT_EQ(CodificaWindows1252(QStringLiteral("日")), QByteArray("&#26085;"));
    EXPECT_EQ(CodificaWindows1252(QString::fromUcs4(U"\U0001F600")), QByteArray("&#128512;"));
    QByteArray todos;
    for (int b = 0; b < 256; ++b)
        todos.append(char(b));
    // Every byte value must survive the round trip, including the five, such as 81 and 8D, to
    // which Windows-1252 assigns no character.
    EXPECT_EQ(CodificaWindows1252(DecodificaWindows1252(todos)), todos);
    EXPECT_EQ(LinhasWindows1252({"a", "", "b"}), QByteArray("a\r\n\r\nb\r\n"));
    EXPECT_EQ(SeparaLinhas(QStringLiteral("a\r\nb\nc\rd")), QStringList({"a", "b", "c", "d"}));
    // A final line break ends a line and does not begin another, so "a\n\n" gives "a" and one
    // empty line. In the case above, "\r\n" counts as one break.
    EXPECT_EQ(SeparaLinhas(QStringLiteral("a\n\n")), QStringList({"a", ""}));
}

} // namespace
