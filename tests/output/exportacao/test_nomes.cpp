/*
 * Checks file names and page choice for exports with tables: each row reaches its test through
 * GetParam(), a fresh book is built by LivroExportacao, and what the naming or listing function
 * returns is compared with the row. Names grow from a pattern plus the page's own name and number,
 * and what could lead out of the folder is cut. A picture exported alone may be refused a name,
 * whereas each HTML row expects one for the picture and for its page. The last table covers which
 * pages an export takes and in what order.
 */
#include "model/comum/ImagensArquivo.h"
#include "output/SuporteExportacao.h"
#include "output/exportacao/NomesExportacao.h"
#include <gtest/gtest.h>

namespace {

// Row of two tables that read `esperado` differently: for NomesImagem it is the whole file name
// with extension, for NomesHTML only the base name, to which the test adds each extension.
struct CasoNome {
    const char* padrao;
    const char* pagina;
    // Counted from 1, and the page must exist in the book the test builds: up to 12 in
    // NomesImagem, up to 3 in NomesHTML.
    int numero;
    const char* livro;
    int formato;
    const char* esperado; // nullptr: refused
};

class NomesImagem : public ::testing::TestWithParam<CasoNome> {};

TEST_P(NomesImagem, ExpandeCortaEForcaExtensao)
{
    const CasoNome& c = GetParam();
    // Twelve pages, so that the row numbered 12 has a page and shows a two-digit number in
    // "pag12.bmp".
    auto hq = LivroExportacao(QString::fromUtf8(c.livro), {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"});
    TPagina* p = hq->GetPagina(c.numero);
    p->SetNome(QString::fromUtf8(c.pagina));
    // The page name is expanded as well as the pattern: "%P" on page 4 named "Pág %N" gives "Pág
    // 4.jpg".
    const auto nome = NomeImagemExportada(QString::fromUtf8(c.padrao), *p, hq->GetNome(), c.formato);
    if (!c.esperado)
        EXPECT_FALSE(nome.has_value()) << nome.value_or(QString()).toStdString();
    else
        EXPECT_EQ(nome.value_or(QStringLiteral("<recusado>")), QString::fromUtf8(c.esperado));
}

// What follows the last slash, backslash or colon is kept: "../x" gives "x" and "c:x" gives "x".
// If that leaves nothing, "." or "..", the name is refused, which is why "x/" and "x/.." fail
// although they hold an "x". An extension of the chosen format stays as typed ("Capa.JPG");
// another one counts as part of the name, so "%P.bmp" as JPEG ends in ".bmp.jpg".
INSTANTIATE_TEST_SUITE_P(Tabela, NomesImagem,
    ::testing::Values(CasoNome {"%P", "Capa", 1, "Livro", exJPEG, "Capa.jpg"},
        CasoNome {"%P.jpg", "Capa", 1, "Livro", exJPEG, "Capa.jpg"},
        CasoNome {"%P.JPG", "Capa", 1, "Livro", exJPEG, "Capa.JPG"},
        CasoNome {"%P.bmp", "Capa", 1, "Livro", exJPEG, "Capa.bmp.jpg"},
        CasoNome {"pag%n", "x", 3, "Livro", exBitmap, "pag3.bmp"},
        CasoNome {"pag%N", "x", 12, "Livro", exBitmap, "pag12.bmp"},
        CasoNome {"%h-%p", "Fim", 2, "Aventuras", exJPEG, "Aventuras-Fim.jpg"},
        CasoNome {"%P", "Pág %N", 4, "Livro", exJPEG, "Pág 4.jpg"},
        CasoNome {"%P", "../x", 1, "Livro", exJPEG, "x.jpg"},
        CasoNome {"%P", "a/b", 1, "Livro", exJPEG, "b.jpg"},
        CasoNome {"%P", "a\\b", 1, "Livro", exJPEG, "b.jpg"},
        CasoNome {"%P", "c:x", 1, "Livro", exJPEG, "x.jpg"},
        CasoNome {"%H", "p", 1, "../../etc/passwd", exJPEG, "passwd.jpg"},
        CasoNome {"%P", ":", 1, "Livro", exJPEG, nullptr},
        CasoNome {"%P", "", 1, "Livro", exJPEG, nullptr},
        CasoNome {"%P", "..", 1, "Livro", exJPEG, nullptr},
        CasoNome {"%P", ".", 1, "Livro", exJPEG, nullptr},
        CasoNome {"%P", "x/..", 1, "Livro", exJPEG, nullptr},
        CasoNome {"%P", "x/", 1, "Livro", exBitmap, nullptr},
        CasoNome {"%H", "p", 1, "", exJPEG, nullptr}));

class NomesHTML : public ::testing::TestWithParam<CasoNome> {};

TEST_P(NomesHTML, ImagemEPaginaDividemONome)
{
    const CasoNome& c = GetParam();
    auto hq = LivroExportacao(QString::fromUtf8(c.livro), {"a", "b", "c"});
    TPagina* p = hq->GetPagina(c.numero);
    p->SetNome(QString::fromUtf8(c.pagina));
    // Both names come from the same pattern and page and may differ only in extension, so that a
    // page and its picture stay a pair.
    const QString imagem = NomeImagemHTML(QString::fromUtf8(c.padrao), *p, hq->GetNome(), c.formato);
    const QString pagina = NomePaginaHTML(QString::fromUtf8(c.padrao), *p, hq->GetNome(), c.formato);
    const QString base = QString::fromUtf8(c.esperado);
    EXPECT_EQ(imagem, base + ExtensaoFormato(c.formato));
    EXPECT_EQ(pagina, base + QStringLiteral(".html"));
}

// Names are also lower-cased, lose their accents and get underscores for spaces: "Ação" with "%H
// %n" on page 2 gives "acao_2". In "Fim – ? | * :" a cut at the colon would leave nothing, so the
// whole name is kept and the four spaces and four signs after the dash become eight underscores.
INSTANTIATE_TEST_SUITE_P(Tabela, NomesHTML,
    ::testing::Values(CasoNome {"%p", "Página Um", 1, "Livro", exJPEG, "pagina_um"},
        CasoNome {"%H %n", "x", 2, "Ação", exBitmap, "acao_2"},
        CasoNome {"%p", "../../fora", 1, "Livro", exJPEG, "fora"},
        CasoNome {"%p", "a:b", 3, "Livro", exJPEG, "b"},
        // The pages link to one another: a name the cut leaves empty is mended, never refused.
        CasoNome {"%p", "Fim – ? | * :", 3, "Livro", exJPEG, "fim_–________"},
        CasoNome {"%p", "x/..", 1, "Livro", exBitmap, "x_.."},
        CasoNome {"%p", "..", 1, "Livro", exJPEG, "__"},
        CasoNome {"%p", ".", 1, "Livro", exJPEG, "_"},
        CasoNome {"%p", "", 1, "Livro", exJPEG, "_"},
        CasoNome {"%p", ":", 1, "Livro", exJPEG, "_"}));

// No expected name here: the test checks length, ending and shared base, which hold for any long
// name.
struct CasoNomeLongo {
    const char* descricao;
    QString pagina;
    int formato;
};

class NomesHTMLLongos : public ::testing::TestWithParam<CasoNomeLongo> {};

// The system takes names of at most 255 bytes: a longer page name is cut so that both files are written,
// still sharing their base name.
TEST_P(NomesHTMLLongos, CortadosAte255Bytes)
{
    const CasoNomeLongo& c = GetParam();
    auto hq = LivroExportacao(QStringLiteral("Livro"), {"a"});
    TPagina* p = hq->GetPagina(1);
    p->SetNome(c.pagina);
    const QString imagem = NomeImagemHTML(QStringLiteral("%p"), *p, hq->GetNome(), c.formato);
    const QString pagina = NomePaginaHTML(QStringLiteral("%p"), *p, hq->GetNome(), c.formato);
    EXPECT_LE(imagem.toUtf8().size(), 255);
    // The lower bound catches a cut that takes too much. ".html" leaves 250 bytes for the base;
    // with four-byte characters 62 fit, 248 bytes, which makes 253 in all.
    EXPECT_EQ(pagina.toUtf8().size() > 250, true) << pagina.toStdString();
    EXPECT_LE(pagina.toUtf8().size(), 255);
    ASSERT_TRUE(pagina.endsWith(QStringLiteral(".html")));
    ASSERT_TRUE(imagem.endsWith(ExtensaoFormato(c.formato)));
    // Drops ".html" (5) from one and ".jpg" or ".bmp" (4) from the other. The bases match only if
    // the picture is cut to the room left by the longer extension.
    EXPECT_EQ(pagina.chopped(5), imagem.chopped(4));
    EXPECT_TRUE(c.pagina.toLower().startsWith(pagina.chopped(5)));
}

// Each name is too long for both files: 252 letters make 256 bytes with ".jpg" and 257 with
// ".html". The last two are short in characters but take 360 and 400 bytes, so a limit counted in
// characters would let them through.
INSTANTIATE_TEST_SUITE_P(Tabela, NomesHTMLLongos,
    ::testing::Values(CasoNomeLongo {"ascii", QString(252, u'a'), exJPEG}, CasoNomeLongo {"ascii_bmp", QString(400, u'b'), exBitmap},
        CasoNomeLongo {"tres_bytes", QString(120, QChar(0x6F2B)), exJPEG},
        CasoNomeLongo {"quatro_bytes", QString::fromUtf8("\xF0\x9F\x98\x80").repeated(100), exJPEG}),
    [](const ::testing::TestParamInfo<CasoNomeLongo>& info) { return std::string(info.param.descricao); });

struct CasoLista {
    int escolha;
    int inicial;
    int final;
    std::vector<int> selecao;
    int atual;
    std::vector<int> esperadas;
};

class ListaPaginas : public ::testing::TestWithParam<CasoLista> {};

TEST_P(ListaPaginas, PaginasEmOrdemDoLivroCadaUmaUmaVez)
{
    const CasoLista& c = GetParam();
    auto hq = LivroExportacao(QStringLiteral("L"), {"1", "2", "3", "4", "5", "6"});
    hq->SetPaginaAtual(c.atual);
    std::vector<int> numeros;
    for (TPagina* p : PaginasExportadas(*hq, c.escolha, c.inicial, c.final, c.selecao))
        numeros.push_back(p->GetNumero());
    EXPECT_EQ(numeros, c.esperadas);
}

// A reversed interval is put in order: 5 to 2 gives 2, 3, 4, 5. The selection {5, 5, 0, -1, 9, 2}
// in a book of six loses the repeat and the numbers outside 1 to 6, then comes out as {2, 5}. An
// unknown choice such as 7 gives no pages, even with page 1 selected.
INSTANTIATE_TEST_SUITE_P(Tabela, ListaPaginas,
    ::testing::Values(CasoLista {epTodas, 0, 0, {}, 1, {1, 2, 3, 4, 5, 6}},
        CasoLista {epPaginaAtual, 0, 0, {}, 4, {4}},
        CasoLista {epIntervalo, 2, 5, {}, 1, {2, 3, 4, 5}},
        CasoLista {epIntervalo, 5, 2, {}, 1, {2, 3, 4, 5}},
        CasoLista {epIntervalo, 6, 6, {}, 1, {6}},
        CasoLista {epSelecao, 0, 0, {3, 1}, 1, {1, 3}},
        CasoLista {epSelecao, 0, 0, {5, 5, 0, -1, 9, 2}, 1, {2, 5}},
        CasoLista {epSelecao, 0, 0, {}, 1, {}},
        CasoLista {7, 0, 0, {1}, 1, {}}));

} // namespace
