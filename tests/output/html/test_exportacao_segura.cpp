/*
 * Exports small books to HTML under awkward conditions and checks both the files left in the
 * folder and the failures the result reports. The conditions are a size limit on writing, links or
 * folders lying in the way, unusual page names, templates in several encodings, and FIFOs or
 * folders picked as input. The fixture keeps the output folder one level below a temporary root,
 * so templates, button pictures and link targets sit outside the folder being checked. A test
 * prepares those files, runs the export, then lists the folder, compares bytes or follows the
 * addresses in the page.
 */
#include "model/comum/ImagensArquivo.h"
#include "output/SuporteExportacao.h"
#include "output/exportacao/NomesExportacao.h"
#include "output/html/ExportacaoHTML.h"
#include "support/LimiteGravacao.h"
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QUrl>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {

// Hidden and system entries are listed too, so a temporary file left behind, a FIFO or a broken
// link shows up. The order is by name, and expected lists have to be written in that order.
QStringList TudoNaPasta(const QString& pasta)
{
    return QDir(pasta).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name);
}

// ASSERT_TRUE returns from this helper only: if the file cannot be opened, the test is marked as
// failed but goes on. The file is closed on return, so the export reads it whole.
void Grava(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QString DesfazEntidades(QString texto)
{
    // Numeric references go first, one at a time from the start of the text until none is left;
    // for instance &#8211; becomes the dash of "Fim – Épico".
    const QRegularExpression numerica(QStringLiteral("&#(\\d+);"));
    for (auto m = numerica.match(texto); m.hasMatch(); m = numerica.match(texto))
        texto.replace(m.capturedStart(), m.capturedLength(), QString::fromUcs4(std::u32string(1, char32_t(m.captured(1).toUInt())).data(), 1));
    // The ampersand is undone last. Done first, &amp;lt; would turn into &lt; and then into '<',
    // one step too far.
    return texto.replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">")).replace(QLatin1String("&amp;"), QLatin1String("&"));
}

// The files the page's links (href) or pictures (src) lead to, as a browser resolves them against the page.
QStringList Destinos(const QString& pagina, const char* atributo)
{
    const QString texto = QString::fromLatin1(LeArquivo(pagina));
    // Only addresses in double quotes are found. Case is ignored because the built-in layout
    // writes HRef and Src.
    const QRegularExpression re(QLatin1String(atributo) + QLatin1String("\\s*=\\s*\"([^\"]*)\""),
        QRegularExpression::CaseInsensitiveOption);
    QStringList destinos;
    // Resolving against the page has two effects the tests count on: an empty address comes out as
    // the page itself, and a bare '#' starts a fragment, so an unescaped "nº_#1.html" would come
    // out as "nº_" and match no file.
    const QUrl base = QUrl::fromLocalFile(pagina);
    for (auto m = re.globalMatch(texto); m.hasNext();)
        destinos << base.resolved(QUrl(DesfazEntidades(m.next().captured(1)))).toLocalFile();
    return destinos;
}

struct ExportacaoSegura : ::testing::Test {
    QTemporaryDir raiz;
    // Members are set up in the order they are declared, so raiz has to stay above pasta, whose
    // path is made from it.
    QString pasta = raiz.filePath(QStringLiteral("saida"));
    TOpcoesImagem opcoes;
    TRegHqHTML cfg;
    TProgressoGravado progresso;
    std::unique_ptr<THQ> hq = LivroExportacao(QStringLiteral("Saga da Ação"), {"Capa", "Meio", "Fim"});

    ExportacaoSegura()
    {
        InicializaRegHqHTML(cfg);
        opcoes.Padrao = QStringLiteral("%p");
        hq->SetAutor(QStringLiteral("Zé"));
        // Up to here pasta is only a path; the folder has to exist before a test plants links or
        // folders in it.
        QDir().mkpath(pasta);
    }
    TResultadoExportacao Exporta() { return ExportaHTML(*hq, PaginasExportadas(*hq, epTodas, 0, 0, {}), opcoes, cfg, pasta, &progresso); }
    QString Caminho(const QString& nome) const { return QDir(pasta).filePath(nome); }
    QString Fora(const QString& nome) const { return raiz.filePath(nome); }
    // Writes the template beside the output folder, where it does not appear in the folder's
    // listing, and switches to the template layout. A test that runs both layouts has to set
    // TipoLayout after this call, or the built-in one would not be tried.
    void UsaModelo(const QByteArray& bytes, const QString& nome = QStringLiteral("modelo.html"))
    {
        Grava(Fora(nome), bytes);
        cfg.TipoLayout = 1;
        cfg.LocalizacaoLayout = Fora(nome);
    }
};

enum class Escrito { PaginaSimples, PaginaModelo, Botao };

class DiscoCheio : public ExportacaoSegura, public ::testing::WithParamInterface<Escrito> {};

// A disk that fills up: the page, template page or button picture that was not written whole is listed
// with the reason, and none of them is left behind empty or cut.
TEST_P(DiscoCheio, CadaArquivoIncompletoEListado)
{
    // Pictures of 4 x 3 pixels are a few dozen bytes, well within the limit; the pages are not.
    opcoes.Formato = exBitmap;
    opcoes.Tamanho.PorcentagemLargura = 10;
    opcoes.Tamanho.PorcentagemAltura = 10;
    QString esperado;
    QString motivo = QStringLiteral("o arquivo excede o tamanho máximo permitido");
    if (GetParam() == Escrito::PaginaModelo) {
        UsaModelo("<html><body><TITULO> " + QByteArray(4000, 'x') + " <IMAGEM></body></html>");
        esperado = Caminho("capa.html");
    } else if (GetParam() == Escrito::PaginaSimples) {
        esperado = Caminho("capa.html");
    } else {
        Grava(Fora("seta.bmp"), QByteArray(4000, 'b'));
        cfg.UsarImagem = true;
        cfg.ImagemProximaPagina = Fora("seta.bmp");
        esperado = Caminho("seta.bmp");
        // Both arguments go into one call, so a '%' in the path is not taken for a place to fill.
        // The reason set above becomes the end of the longer message.
        motivo = QStringLiteral("a imagem do botão %1 não pôde ser copiada: %2").arg(Fora("seta.bmp"), motivo);
    }
    TResultadoExportacao r;
    {
        // The limit ends with this block: the files above are written before it and the checks run
        // after it.
        TLimiteGravacao limite(1000);
        r = Exporta();
    }
    EXPECT_FALSE(r.Sucesso);
    // The pages pass the limit in the button case as well, so the list can hold more than the file
    // looked for. Falhas and Motivos run in parallel: the same index gives a file and its reason.
    const qsizetype i = r.Falhas.indexOf(esperado);
    ASSERT_GE(i, 0) << r.Falhas.join(' ').toStdString();
    EXPECT_EQ(r.Motivos[i], motivo);
    for (const QString& nome : TudoNaPasta(pasta))
        EXPECT_TRUE(nome.endsWith(QLatin1String(".bmp")) && !nome.startsWith(u'.') && nome != QLatin1String("seta.bmp"))
            << nome.toStdString();
    EXPECT_TRUE(r.PrimeiraPagina.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Tabela, DiscoCheio, ::testing::Values(Escrito::PaginaSimples, Escrito::PaginaModelo, Escrito::Botao));

class LinksNaPasta : public ExportacaoSegura, public ::testing::WithParamInterface<int> {};

// Links planted in the folder under the export's names: the pages and pictures replace them and the
// files they point to stay as they were; a link under a button picture's name is left alone, never
// written through.
TEST_P(LinksNaPasta, NadaEscritoForaDaPasta)
{
    cfg.TipoLayout = GetParam();
    UsaModelo("<html><body><TITULO> <IMAGEM></body></html>");
    // UsaModelo has just set the layout to 1, so the parameter goes in after it.
    cfg.TipoLayout = GetParam();
    Grava(Fora("vitima.txt"), "um");
    Grava(Fora("vitima2.txt"), "dois");
    Grava(Fora("vitima3.txt"), "tres");
    Grava(Fora("volta.bmp"), "botao");
    // The targets are relative to the folder that holds the links, so they lead from saida up to
    // the files in raiz.
    ASSERT_TRUE(QFile::link(QStringLiteral("../vitima.txt"), Caminho("capa.jpg")));
    ASSERT_TRUE(QFile::link(QStringLiteral("../vitima2.txt"), Caminho("capa.html")));
    ASSERT_TRUE(QFile::link(QStringLiteral("../vitima3.txt"), Caminho("volta.bmp")));
    cfg.UsarImagem = true;
    cfg.ImagemPaginaAnterior = Fora("volta.bmp");
    const TResultadoExportacao r = Exporta();
    // A button picture whose name is already taken in the folder is no failure, even when a link
    // has it.
    EXPECT_TRUE(r.Sucesso) << LinhasFalhas(r).join(' ').toStdString();
    EXPECT_EQ(LeArquivo(Fora("vitima.txt")), QByteArray("um"));
    EXPECT_EQ(LeArquivo(Fora("vitima2.txt")), QByteArray("dois"));
    EXPECT_EQ(LeArquivo(Fora("vitima3.txt")), QByteArray("tres"));
    EXPECT_FALSE(QFileInfo(Caminho("capa.jpg")).isSymLink());
    EXPECT_FALSE(QFileInfo(Caminho("capa.html")).isSymLink());
    EXPECT_TRUE(QFileInfo(Caminho("volta.bmp")).isSymLink());
    // A picture of the page's own size shows that the link gave way to a whole file and was not
    // merely removed.
    EXPECT_EQ(QImage(Caminho("capa.jpg")).size(), QSize(40, 30));
    EXPECT_TRUE(LeArquivo(Caminho("capa.html")).contains("capa.jpg"));
}

INSTANTIATE_TEST_SUITE_P(Tabela, LinksNaPasta, ::testing::Values(0, 1));

// A template with one line of a million characters: Cancel is taken within the page, which is then not
// written, and nothing after it starts.
TEST_F(ExportacaoSegura, CancelarDentroDeUmaPaginaLonga)
{
    QByteArray linha;
    // Each turn adds 18 characters and two tags, so the page is one line of 900,000 characters
    // with 100,000 tags to replace.
    for (int i = 0; i < 50000; ++i)
        linha += "<TITULO>-<PAGINA>|";
    UsaModelo("<html><body>" + linha + "</body></html>");
    // Cancel pressed as soon as the first page starts.
    struct TProgressoCancela : TProgressoGravado {
        // Mensagens stops being empty once the first page is announced, so from then on the answer
        // is yes.
        bool Cancelado() const override { return !Mensagens.isEmpty(); }
    } cancela;
    const TResultadoExportacao r = ExportaHTML(*hq, PaginasExportadas(*hq, epTodas, 0, 0, {}), opcoes, cfg, pasta, &cancela);
    EXPECT_TRUE(r.Sucesso);
    EXPECT_EQ(cancela.Mensagens, QStringList({"Convertendo Capa..."}));
    // The picture is written before its page, so it is already there when the cancel takes effect.
    EXPECT_EQ(TudoNaPasta(pasta), QStringList({"capa.jpg"}));
}

// The same template exported whole: every tag replaced, in one piece per line.
TEST_F(ExportacaoSegura, ModeloLongoInteiro)
{
    QByteArray linha;
    for (int i = 0; i < 20000; ++i)
        linha += "<titulo>-<PAGINA>|";
    UsaModelo("<html><body>" + linha + "</body></html>");
    ASSERT_TRUE(Exporta().Sucesso);
    QByteArray esperada;
    // The template is plain ASCII, so the title goes in as Windows-1252, with one byte each for ç
    // (E7) and ã (E3).
    for (int i = 0; i < 20000; ++i)
        esperada += "Saga da A\xE7\xE3o-Meio|";
    // The template has no line break, yet its last line is written with CR LF.
    EXPECT_EQ(LeArquivo(Caminho("meio.html")), "<html><body>" + esperada + "</body></html>\r\n");
}

class EnderecosDosNomes : public ExportacaoSegura, public ::testing::WithParamInterface<int> {};

// Names with '#', '%', '&', '?', accents and marks of other scripts: every link and picture of every page
// leads, as a browser reads it, to the file that was written for it.
TEST_P(EnderecosDosNomes, CadaLinkLevaAoSeuArquivo)
{
    hq = LivroExportacao(QStringLiteral("Saga"), {"Nº #1", "Cap %41", "A & B?", "Fim – Épico", "日本"});
    UsaModelo("<html><body><IMAGEM>|<img src=\"<IMAGEM>\">"
              "<PAGINA_ANTERIOR>a</PAGINA_ANTERIOR><PROXIMA_PAGINA>p</PROXIMA_PAGINA></body></html>");
    cfg.TipoLayout = GetParam();
    const TResultadoExportacao r = Exporta();
    ASSERT_TRUE(r.Sucesso) << LinhasFalhas(r).join(' ').toStdString();
    // Names go to lower case, spaces and '?' become '_' and É loses its accent, while '#', '%',
    // '&', the long dash and the Japanese letters stay. An address therefore has to escape a '%'
    // or a '#': cap_%41.html written as it is would lead to cap_A.html, so its '%' must appear as
    // %25.
    const QStringList paginas {"nº_#1.html", "cap_%41.html", "a_&_b_.html", "fim_–_epico.html", "日本.html"};
    const QStringList figuras {"nº_#1.jpg", "cap_%41.jpg", "a_&_b_.jpg", "fim_–_epico.jpg", "日本.jpg"};
    for (int i = 0; i < paginas.size(); ++i) {
        const QString pagina = Caminho(paginas[i]);
        ASSERT_TRUE(QFileInfo::exists(pagina)) << TudoNaPasta(pasta).join(' ').toStdString();
        EXPECT_EQ(Destinos(pagina, "src"), QStringList({Caminho(figuras[i])})) << paginas[i].toStdString();
        QStringList vizinhas;
        if (i > 0)
            vizinhas << Caminho(paginas[i - 1]);
        if (i + 1 < paginas.size())
            vizinhas << Caminho(paginas[i + 1]);
        // The same neighbour may be linked more than once in a page, so repeats are dropped before
        // the comparison.
        QStringList links = Destinos(pagina, "href");
        links.removeDuplicates();
        for (const QString& link : links)
            EXPECT_TRUE(paginas.contains(QFileInfo(link).fileName()) && QFileInfo(link).path() == pasta)
                << paginas[i].toStdString() << " -> " << link.toStdString();
        for (const QString& vizinha : vizinhas)
            EXPECT_TRUE(links.contains(vizinha)) << paginas[i].toStdString() << " lacks " << vizinha.toStdString();
    }
    // In UTF-8 'º' is C2 BA and '#' is 23, which gives n%C2%BA_%231.jpg for nº_#1.jpg.
    if (GetParam() == 1) {
        // The picture tag stands for the address; written as text it is the address too.
        EXPECT_TRUE(LeArquivo(Caminho(paginas[0])).contains("<body>n%C2%BA_%231.jpg|"));
    }
}

INSTANTIATE_TEST_SUITE_P(Tabela, EnderecosDosNomes, ::testing::Values(0, 1));

struct CasoCodificacao {
    // Also used as the test's name, so it has to be unique in the table and made of letters,
    // digits and underscores.
    const char* descricao;
    QByteArray modelo;
    QByteArray esperado; // the page of "Capa"
};

class CodificacaoDoModelo : public ExportacaoSegura, public ::testing::WithParamInterface<CasoCodificacao> {};

// A template that is UTF-8 gets the book's text in UTF-8 and says so; a Windows-1252 one stays as it is.
TEST_P(CodificacaoDoModelo, ValoresNaCodificacaoDoModelo)
{
    UsaModelo(GetParam().modelo);
    ASSERT_TRUE(Exporta().Sucesso);
    EXPECT_EQ(LeArquivo(Caminho("capa.html")), GetParam().esperado);
}

// The cases fix how the encoding is decided. A declared charset wins, even Windows-1252 over bytes
// that are valid UTF-8: C3 A9 passes through untouched while the author's é goes in as E9. Without
// a declaration, accented text that is valid UTF-8 makes the page UTF-8, and a byte-order mark is
// added to say so; plain ASCII or other bytes mean Windows-1252. Line ends come out as CR LF in
// each case.
INSTANTIATE_TEST_SUITE_P(Tabela, CodificacaoDoModelo,
    ::testing::Values(
        CasoCodificacao {"utf8_sem_declarar", "<p>Hist\xC3\xB3ria: <TITULO> \xE2\x80\x94 <AUTOR></p>\n",
            "\xEF\xBB\xBF<p>Hist\xC3\xB3ria: Saga da A\xC3\xA7\xC3\xA3o \xE2\x80\x94 Z\xC3\xA9</p>\r\n"},
        CasoCodificacao {"utf8_com_marca", "\xEF\xBB\xBF<p><TITULO></p>", "\xEF\xBB\xBF<p>Saga da A\xC3\xA7\xC3\xA3o</p>\r\n"},
        CasoCodificacao {"utf8_declarado_so_ascii", "<meta charset=\"UTF-8\"><p><TITULO></p>",
            "<meta charset=\"UTF-8\"><p>Saga da A\xC3\xA7\xC3\xA3o</p>\r\n"},
        CasoCodificacao {"utf8_declarado_no_content",
            "<META http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"><p><AUTOR></p>",
            "<META http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"><p>Z\xC3\xA9</p>\r\n"},
        CasoCodificacao {"windows1252", "<p>Hist\xF3ria: <TITULO> \x97 <AUTOR></p>",
            "<p>Hist\xF3ria: Saga da A\xE7\xE3o \x97 Z\xE9</p>\r\n"},
        CasoCodificacao {"windows1252_declarado_e_utf8_valido", "<meta charset=windows-1252><p>\xC3\xA9 <AUTOR></p>",
            "<meta charset=windows-1252><p>\xC3\xA9 Z\xE9</p>\r\n"},
        CasoCodificacao {"so_ascii", "<p><AUTOR></p>", "<p>Z\xE9</p>\r\n"}),
    [](const ::testing::TestParamInfo<CasoCodificacao>& info) { return std::string(info.param.descricao); });

// The credit names the program with the text of the table and links nowhere.
TEST_F(ExportacaoSegura, CreditoSemEndereco)
{
    ASSERT_TRUE(Exporta().Sucesso);
    const QByteArray pagina = LeArquivo(Caminho("meio.html"));
    EXPECT_TRUE(pagina.contains("<P align=\"right\"><font size=\"2\">gerado pelo Vinhetarium<br><br></font></P>\r\n"));
    EXPECT_FALSE(pagina.contains("example"));
    EXPECT_FALSE(pagina.contains("://"));
}

struct CasoNomePagina {
    const char* descricao;
    QString pagina;
    QString base; // the page's files are base.jpg and base.html
    const char* motivo;
};

class NomeDePaginaHostil : public ExportacaoSegura, public ::testing::WithParamInterface<CasoNomePagina> {};

TEST_P(NomeDePaginaHostil, ArquivosCertosNaPastaCerta)
{
    const CasoNomePagina& c = GetParam();
    hq->GetPagina(1)->SetNome(c.pagina);
    const TResultadoExportacao r = ExportaHTML(*hq, {hq->GetPagina(1)}, opcoes, cfg, pasta, nullptr);
    if (c.base.isEmpty()) {
        EXPECT_FALSE(r.Sucesso);
        EXPECT_EQ(r.Motivos, QStringList({QString::fromUtf8(c.motivo)}));
        EXPECT_EQ(TudoNaPasta(pasta), QStringList());
    } else {
        EXPECT_TRUE(r.Sucesso) << LinhasFalhas(r).join(' ').toStdString();
        EXPECT_EQ(TudoNaPasta(pasta), QStringList({c.base + ".html", c.base + ".jpg"}));
        EXPECT_EQ(QImage(Caminho(c.base + ".jpg")).size(), QSize(40, 30));
        EXPECT_EQ(Destinos(Caminho(c.base + ".html"), "src"), QStringList({Caminho(c.base + ".jpg")}));
    }
    // Nothing may appear beside the output folder, which is where a name with "../" would lead.
    EXPECT_EQ(TudoNaPasta(raiz.path()), QStringList({"saida"}));
}

// What comes before the last '/', '\' or ':' is dropped, so "../../Fuga" becomes fuga; when
// nothing follows the mark, as in "Fim :", the name is kept and the mark becomes '_'. Line breaks
// and the NUL become '_' too, and fromUtf16 needs the length 3 because a NUL would otherwise end
// the string. The longest name is 250 characters, which with ".html" makes 255, the usual limit
// for a file name on Linux.
INSTANTIATE_TEST_SUITE_P(Tabela, NomeDePaginaHostil,
    ::testing::Values(CasoNomePagina {"dois_pontos", "a:b", "b", ""}, CasoNomePagina {"barra_invertida", "a\\b", "b", ""},
        CasoNomePagina {"barras", "../../Fuga", "fuga", ""},
        CasoNomePagina {"nul", QString::fromUtf16(u"a\u0000b", 3), "a_b", ""},
        CasoNomePagina {"quebra_de_linha", "a\nb", "a_b", ""}, CasoNomePagina {"hifen", "-rf", "-rf", ""},
        CasoNomePagina {"cerquilha", "Nº #1", "nº_#1", ""}, CasoNomePagina {"porcento", "%41", "%41", ""},
        CasoNomePagina {"acentos", "Ação", "acao", ""},
        // The other pages link to every page: a name that cannot be a file's is mended, not refused.
        CasoNomePagina {"ponto_ponto", "..", "__", ""}, CasoNomePagina {"dois_pontos_no_fim", "Fim :", "fim__", ""},
        CasoNomePagina {"longo_demais", QString(252, u'a'), QString(250, u'a'), ""}),
    [](const ::testing::TestParamInfo<CasoNomePagina>& info) { return std::string(info.param.descricao); });

struct CasoLinks {
    const char* descricao;
    QString meio; // the name of the second of three pages
    QStringList escritas; // the pages written, in order
    // Creating a folder under the name of a file the run needs makes that one write fail.
    QString pasta = {}; // a folder in the way of this file of the run
};

class LinksSoParaPaginasEscritas : public ExportacaoSegura,
                                   public ::testing::WithParamInterface<std::tuple<CasoLinks, int>> {};

// Every link of every page written opens another page the run wrote, the previous and next ones among
// them: never the page itself (an empty address) nor another page under a name a page did not get.
TEST_P(LinksSoParaPaginasEscritas, NenhumLinkParaPaginaNaoEscrita)
{
    const CasoLinks& c = std::get<0>(GetParam());
    hq->GetPagina(2)->SetNome(c.meio);
    if (!c.pasta.isEmpty()) {
        ASSERT_TRUE(QDir().mkpath(Caminho(c.pasta)));
    }
    UsaModelo("<html><body><img src=\"<IMAGEM>\">"
              "<PAGINA_ANTERIOR>a</PAGINA_ANTERIOR><PROXIMA_PAGINA>p</PROXIMA_PAGINA></body></html>");
    cfg.TipoLayout = std::get<1>(GetParam());
    const TResultadoExportacao r = Exporta();
    EXPECT_EQ(r.Sucesso, c.escritas.size() == 3) << LinhasFalhas(r).join(' ').toStdString();
    QStringList achadas = ArquivosDaPasta(pasta).filter(QStringLiteral(".html"));
    QStringList esperadas = c.escritas;
    // escritas follows the order of the book, which the loop below needs, so the comparison is
    // made on sorted copies.
    achadas.sort();
    esperadas.sort();
    EXPECT_EQ(achadas, esperadas);
    for (int i = 0; i < c.escritas.size(); ++i) {
        const QString pagina = Caminho(c.escritas[i]);
        ASSERT_TRUE(QFileInfo::exists(pagina)) << TudoNaPasta(pasta).join(' ').toStdString();
        QStringList links = Destinos(pagina, "href");
        for (const QString& link : links)
            EXPECT_TRUE(link != pagina && c.escritas.contains(QFileInfo(link).fileName()) && QFileInfo(link).path() == pasta)
                << c.escritas[i].toStdString() << " -> " << link.toStdString();
        // Neighbours are taken among the pages written: with the middle one missing, capa.html has
        // to link to fim.html and back.
        if (i > 0) {
            EXPECT_TRUE(links.contains(Caminho(c.escritas[i - 1]))) << c.escritas[i].toStdString();
        }
        if (i + 1 < c.escritas.size()) {
            EXPECT_TRUE(links.contains(Caminho(c.escritas[i + 1]))) << c.escritas[i].toStdString();
        }
    }
}

// Seven names by two layouts make 14 runs. In "Fim – ? | * :" the eight characters after the dash,
// spaces included, become eight '_', which keeps the file apart from the third page's fim.html. An
// empty name becomes '_'.
INSTANTIATE_TEST_SUITE_P(Tabela, LinksSoParaPaginasEscritas,
    ::testing::Combine(::testing::Values(CasoLinks {"dois_pontos", "Fim – ? | * :", {"capa.html", "fim_–________.html", "fim.html"}},
                           CasoLinks {"ponto_ponto", "..", {"capa.html", "__.html", "fim.html"}},
                           CasoLinks {"vazio", "", {"capa.html", "_.html", "fim.html"}},
                           CasoLinks {"longo", QString(300, u'm'), {"capa.html", QString(250, u'm') + ".html", "fim.html"}},
                           // Its name taken by the first page, it is not written; the others link past it.
                           CasoLinks {"repetido", "CAPA", {"capa.html", "fim.html"}},
                           // Its picture or its page cannot be written: the pages before it no longer link to it.
                           CasoLinks {"figura_nao_gravada", "Meio", {"capa.html", "fim.html"}, "meio.jpg"},
                           CasoLinks {"pagina_nao_gravada", "Meio", {"capa.html", "fim.html"}, "meio.html"}),
        ::testing::Values(0, 1)),
    [](const ::testing::TestParamInfo<std::tuple<CasoLinks, int>>& info) {
        // Both layouts share the case's name, so the suffix keeps the test names unique.
        return std::string(std::get<0>(info.param).descricao) + (std::get<1>(info.param) ? "_modelo" : "_simples");
    });

enum class Tipo { Arquivo, LinkParaArquivo, Fila, LinkParaFila, Pasta, BytesForaDoUTF8 };

struct CasoArquivoEscolhido {
    const char* descricao;
    const char* nome;
    Tipo tipo;
    const char* motivo; // empty: read and used
};

class ModeloEscolhido : public ExportacaoSegura, public ::testing::WithParamInterface<CasoArquivoEscolhido> {};

// A template the user picked is read by its own name, whatever letters it holds; anything but a regular
// file (a FIFO, a folder) is refused without being opened, so nothing hangs.
TEST_P(ModeloEscolhido, SoOArquivoEscolhido)
{
    const CasoArquivoEscolhido& c = GetParam();
    const QString nome = QString::fromUtf8(c.nome);
    const QString real = Fora(QStringLiteral("real.html"));
    Grava(real, "<p>modelo <TITULO></p>");
    QString caminho = Fora(nome);
    switch (c.tipo) {
    case Tipo::Arquivo: Grava(caminho, "<p>modelo <TITULO></p>"); break;
    case Tipo::LinkParaArquivo: ASSERT_TRUE(QFile::link(real, caminho)); break;
    // Opening a FIFO for reading waits until someone opens it for writing, and here nobody does,
    // so an export that opened it would hang.
    case Tipo::Fila: ASSERT_EQ(mkfifo(QFile::encodeName(caminho).constData(), 0600), 0); break;
    case Tipo::LinkParaFila:
        // The kind has to be judged by the target, since the link alone does not show that a FIFO
        // lies behind it.
        ASSERT_EQ(mkfifo(QFile::encodeName(Fora("fila")).constData(), 0600), 0);
        ASSERT_TRUE(QFile::link(Fora("fila"), caminho));
        break;
    case Tipo::Pasta: ASSERT_TRUE(QDir().mkpath(caminho)); break;
    case Tipo::BytesForaDoUTF8: {
        // A name whose bytes are no UTF-8: the name the program holds is another one, which is not there.
        const QByteArray bruto = QFile::encodeName(raiz.path()) + "/mod\xE9lo.html";
        // POSIX calls make the file because the byte E9 followed by 'l' is no UTF-8, and a name
        // held in a QString could not give it back.
        const int fd = ::open(bruto.constData(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "<p>modelo <TITULO></p>", 22), 22);
        ::close(fd);
        caminho = QFile::decodeName(bruto);
        break;
    }
    }
    cfg.TipoLayout = 1;
    cfg.LocalizacaoLayout = caminho;
    const TResultadoExportacao r = ExportaHTML(*hq, {hq->GetPagina(1)}, opcoes, cfg, pasta, nullptr);
    if (*c.motivo == 0) {
        EXPECT_TRUE(r.Sucesso) << LinhasFalhas(r).join(' ').toStdString();
        EXPECT_EQ(LeArquivo(Caminho("capa.html")), "<p>modelo Saga da A\xE7\xE3o</p>\r\n");
    } else {
        EXPECT_FALSE(r.Sucesso);
        EXPECT_EQ(LinhasFalhas(r),
            QStringList({Caminho("capa.html") + QStringLiteral(" (o leiaute %1 não pôde ser lido: %2)").arg(caminho, QString::fromUtf8(c.motivo))}));
        // A refused template costs the page only; its picture is written all the same.
        EXPECT_EQ(TudoNaPasta(pasta), QStringList({"capa.jpg"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Tabela, ModeloEscolhido,
    ::testing::Values(CasoArquivoEscolhido {"dois_pontos", "mo:delo.html", Tipo::Arquivo, ""},
        CasoArquivoEscolhido {"barra_invertida", "mo\\delo.html", Tipo::Arquivo, ""},
        CasoArquivoEscolhido {"quebra_de_linha", "mo\ndelo.html", Tipo::Arquivo, ""},
        CasoArquivoEscolhido {"hifen", "-modelo.html", Tipo::Arquivo, ""},
        CasoArquivoEscolhido {"cerquilha", "#modelo.html", Tipo::Arquivo, ""},
        CasoArquivoEscolhido {"porcento", "%41modelo.htm", Tipo::Arquivo, ""},
        CasoArquivoEscolhido {"e_comercial", "a&b.txt", Tipo::Arquivo, ""},
        CasoArquivoEscolhido {"acentos", "ação.html", Tipo::Arquivo, ""},
        CasoArquivoEscolhido {"longo", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
                                       "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
                                       "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.html", Tipo::Arquivo, ""},
        CasoArquivoEscolhido {"link", "link.html", Tipo::LinkParaArquivo, ""},
        CasoArquivoEscolhido {"fila", "fila.html", Tipo::Fila, "não é um arquivo comum"},
        CasoArquivoEscolhido {"link_para_fila", "link.html", Tipo::LinkParaFila, "não é um arquivo comum"},
        CasoArquivoEscolhido {"pasta", "pasta.html", Tipo::Pasta, "é uma pasta, não um arquivo"},
        CasoArquivoEscolhido {"bytes_fora_do_utf8", "", Tipo::BytesForaDoUTF8, "o arquivo ou a pasta não existe"}),
    [](const ::testing::TestParamInfo<CasoArquivoEscolhido>& info) { return std::string(info.param.descricao); });

class BotaoEscolhido : public ExportacaoSegura, public ::testing::WithParamInterface<CasoArquivoEscolhido> {};

// A button picture is copied from the file picked, under the name the page shows; one that is not a
// regular file is a failure that says why, and nothing hangs.
TEST_P(BotaoEscolhido, CopiaDoArquivoEscolhido)
{
    const CasoArquivoEscolhido& c = GetParam();
    const QString nome = QString::fromUtf8(c.nome);
    const QString caminho = Fora(nome);
    // The text differs from that of the picked file, so the copy shows which of the two was read.
    Grava(Fora("real.bmp"), "BM real");
    switch (c.tipo) {
    case Tipo::Arquivo: Grava(caminho, "BM escolhido"); break;
    case Tipo::LinkParaArquivo: ASSERT_TRUE(QFile::link(Fora("real.bmp"), caminho)); break;
    case Tipo::Fila: ASSERT_EQ(mkfifo(QFile::encodeName(caminho).constData(), 0600), 0); break;
    case Tipo::LinkParaFila:
        ASSERT_EQ(mkfifo(QFile::encodeName(Fora("fila")).constData(), 0600), 0);
        ASSERT_TRUE(QFile::link(Fora("fila"), caminho));
        break;
    case Tipo::Pasta: ASSERT_TRUE(QDir().mkpath(caminho)); break;
    case Tipo::BytesForaDoUTF8: break;
    }
    cfg.UsarImagem = true;
    cfg.ImagemPaginaAnterior = caminho;
    const TResultadoExportacao r = Exporta();
    const QString copia = Caminho(ParteNomeArquivo(nome));
    if (*c.motivo == 0) {
        EXPECT_TRUE(r.Sucesso) << LinhasFalhas(r).join(' ').toStdString();
        // A link is copied as the file it leads to, under the link's own name.
        EXPECT_EQ(LeArquivo(copia), c.tipo == Tipo::Arquivo ? QByteArray("BM escolhido") : QByteArray("BM real"));
        // The middle page has a page before it, so the picture for going back shows twice, once
        // before and once after the page's own.
        EXPECT_EQ(Destinos(Caminho("meio.html"), "src"), QStringList({copia, Caminho("meio.jpg"), copia}));
    } else {
        EXPECT_EQ(LinhasFalhas(r), QStringList({copia + QStringLiteral(" (a imagem do botão %1 não pôde ser copiada: %2)")
                                                           .arg(caminho, QString::fromUtf8(c.motivo))}));
        EXPECT_FALSE(QFileInfo::exists(copia));
    }
    // Unlike a refused template, a button picture that cannot be copied does not stop the pages.
    EXPECT_EQ(TudoNaPasta(pasta).filter(QStringLiteral(".html")), QStringList({"capa.html", "fim.html", "meio.html"}));
}

INSTANTIATE_TEST_SUITE_P(Tabela, BotaoEscolhido,
    ::testing::Values(CasoArquivoEscolhido {"dois_pontos", "vol:ta.bmp", Tipo::Arquivo, ""},
        CasoArquivoEscolhido {"quebra_de_linha", "vol\nta.bmp", Tipo::Arquivo, ""},
        CasoArquivoEscolhido {"hifen", "-volta.bmp", Tipo::Arquivo, ""},
        CasoArquivoEscolhido {"cerquilha", "#1.bmp", Tipo::Arquivo, ""},
        CasoArquivoEscolhido {"porcento", "%41.jpg", Tipo::Arquivo, ""},
        CasoArquivoEscolhido {"e_comercial", "a&b.jpeg", Tipo::Arquivo, ""},
        CasoArquivoEscolhido {"acentos", "seta à esquerda.bmp", Tipo::Arquivo, ""},
        CasoArquivoEscolhido {"link", "link.bmp", Tipo::LinkParaArquivo, ""},
        CasoArquivoEscolhido {"fila", "fila.bmp", Tipo::Fila, "não é um arquivo comum"},
        CasoArquivoEscolhido {"link_para_fila", "link.bmp", Tipo::LinkParaFila, "não é um arquivo comum"},
        CasoArquivoEscolhido {"pasta", "pasta.bmp", Tipo::Pasta, "é uma pasta, não um arquivo"}),
    [](const ::testing::TestParamInfo<CasoArquivoEscolhido>& info) { return std::string(info.param.descricao); });

} // namespace
