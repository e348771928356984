/*
 * Tests the HTML viewer window and the copying of documents against real files in temporary
 * directories. A test writes a page to disk, hands its path to Prepara, acts through an action, a
 * key or a mouse click, and then looks at the text, messages, files or pixels that result. Fakes
 * for the browser and the printer record what the window asks of them, so the request can be read
 * back without leaving the test. The rules for copies, colours, line breaks and encodings are
 * driven by tables of cases.
 */
#include "output/SuporteExportacao.h"
#include "output/html/TfrmNavegadorHTML.h"
#include "support/LimiteGravacao.h"
#include <QAction>
#include <QApplication>
#include <QPrinter>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

// The bytes go out unchanged, since no text mode is asked for, so "\r\n" and single-byte accents
// reach the disk as written. The file is closed when f goes out of scope, before the caller reads
// it. A failed ASSERT leaves only this helper; the calling test carries on.
void Grava(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Keeps the addresses in the order they were asked for. The window holds a pointer to this object,
// so the fixtures declare it before the window.
struct TNavegadorFalso : IAbreNavegador {
    QList<QUrl> Abertos;
    void Abre(const QUrl& endereco) override { Abertos << endereco; }
};

// Says how the target relates to the document. MesmoArquivo, MesmoComOutraGrafia and
// LinkParaDocumento all lead back to the document itself, and the other two to a separate file.
enum class Alvo { MesmoArquivo, OutroNome, Existente, LinkParaDocumento, MesmoComOutraGrafia };

struct CasoCopia {
    Alvo alvo;
    QByteArray esperadoNoAlvo;
};

class CopiaDocumento : public ::testing::TestWithParam<CasoCopia> {};

// The document is never lost, whatever the target names; another file is replaced by a whole copy.
TEST_P(CopiaDocumento, RegrasDaCopia)
{
    QTemporaryDir pasta;
    const QString documento = pasta.filePath(QStringLiteral("capa.html"));
    Grava(documento, "<html>documento</html>");
    QString alvo;
    switch (GetParam().alvo) {
    case Alvo::MesmoArquivo: alvo = documento; break;
    // The subdirectory is made here, so the case does not depend on the copy creating it.
    case Alvo::OutroNome: alvo = pasta.filePath(QStringLiteral("outra/copia.html")); QDir().mkpath(pasta.filePath("outra")); break;
    case Alvo::Existente:
        alvo = pasta.filePath(QStringLiteral("velho.html"));
        // The old content has 37 bytes and the document 22, so writing over it without truncating
        // would leave a tail of 15 bytes and fail the comparison.
        Grava(alvo, "velho e mais comprido que o documento");
        break;
    case Alvo::LinkParaDocumento:
        alvo = pasta.filePath(QStringLiteral("atalho.html"));
        ASSERT_TRUE(QFile::link(documento, alvo));
        break;
    // The path text differs from the document's but resolves to the same file, so comparing
    // strings would not notice. "sub" has to exist for the system to walk through "sub/..".
    case Alvo::MesmoComOutraGrafia: alvo = pasta.filePath(QStringLiteral("./sub/../capa.html")); QDir().mkpath(pasta.filePath("sub")); break;
    }
    EXPECT_TRUE(GravaCopiaDocumento(documento, alvo));
    // When source and target are one file, opening the target for writing before reading the
    // source would empty both; this line catches that.
    EXPECT_EQ(LeArquivo(documento), QByteArray("<html>documento</html>"));
    EXPECT_EQ(LeArquivo(alvo), GetParam().esperadoNoAlvo);
    // A link that leads to the document itself stays a link. One that leads to another file is
    // replaced, as the last test of the window shows.
    if (GetParam().alvo == Alvo::LinkParaDocumento)
        EXPECT_TRUE(QFileInfo(alvo).isSymLink());
}

INSTANTIATE_TEST_SUITE_P(Tabela, CopiaDocumento,
    ::testing::Values(CasoCopia {Alvo::MesmoArquivo, "<html>documento</html>"},
        CasoCopia {Alvo::OutroNome, "<html>documento</html>"}, CasoCopia {Alvo::Existente, "<html>documento</html>"},
        CasoCopia {Alvo::LinkParaDocumento, "<html>documento</html>"},
        CasoCopia {Alvo::MesmoComOutraGrafia, "<html>documento</html>"}));

TEST(CopiaDocumento, DocumentoAusenteNaoApagaOAlvo)
{
    QTemporaryDir pasta;
    const QString alvo = pasta.filePath(QStringLiteral("alvo.html"));
    Grava(alvo, "alvo");
    // The source does not exist, so the call has to fail before it touches the target, whose four
    // bytes are compared next.
    EXPECT_FALSE(GravaCopiaDocumento(pasta.filePath(QStringLiteral("sumiu.html")), alvo));
    EXPECT_EQ(LeArquivo(alvo), QByteArray("alvo"));
}

TEST(EnderecoArquivo, BrancosEAcentosViramUmEnderecoValido)
{
    const QUrl url = EnderecoArquivo(QStringLiteral("/tmp/Meus Documentos/hq/Html/capa ç.html"));
    EXPECT_EQ(url.scheme(), QStringLiteral("file"));
    EXPECT_EQ(url.toLocalFile(), QStringLiteral("/tmp/Meus Documentos/hq/Html/capa ç.html"));
    // The space becomes %20 and "ç" becomes its two UTF-8 bytes, %C3%A7. Checking toLocalFile as
    // well shows that the encoding can be undone.
    EXPECT_EQ(url.toString(QUrl::FullyEncoded), QStringLiteral("file:///tmp/Meus%20Documentos/hq/Html/capa%20%C3%A7.html"));
}

// Member order matters: pasta comes before documento, whose initializer uses it, and navegador
// before janela, which takes its address. Destruction runs the other way, so the window goes
// before the fake it points to.
struct Visualizador : ::testing::Test {
    QTemporaryDir pasta;
    TMensagensGravadas mensagens;
    TNavegadorFalso navegador;
    TfrmNavegadorHTML janela {nullptr, &navegador};
    QString documento = pasta.filePath(QStringLiteral("capa.html"));

    // The bytes E7 and E3 are "ç" and "ã" in Windows-1252 and do not form valid UTF-8. The page
    // declares no encoding, so the reader has to settle on one by itself.
    Visualizador() { Grava(documento, "<HTML><Body><P>Cora\xE7\xE3o</P></Body></HTML>\r\n"); }
};

TEST_F(Visualizador, MostraODocumentoEmWindows1252)
{
    ASSERT_TRUE(janela.Prepara(documento, QStringLiteral("Livro"), documento));
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Visualizador de Documento HTML - Livro"));
    EXPECT_TRUE(janela.Navegador->toPlainText().contains(QStringLiteral("Coração")));
    EXPECT_EQ(janela.size(), QSize(800, 570));
    // isVisibleTo tells whether the button would show if the window did. The window is never shown
    // here, so isVisible would be false for a button that is not hidden too.
    EXPECT_FALSE(janela.btImprimir->isVisibleTo(&janela));
    EXPECT_EQ(janela.acIrParaNavegador->toolTip(), QStringLiteral("Visualizar no Navegador"));
}

TEST_F(Visualizador, DocumentoAusenteSoAMensagem)
{
    EXPECT_FALSE(janela.Prepara(pasta.filePath(QStringLiteral("nao.html")), QStringLiteral("x"), QString()));
    // Comparing the whole list also fixes the count: one message and no second one.
    EXPECT_EQ(mensagens.Textos, QStringList({"Houve um erro ao carregar o arquivo HTML."}));
}

TEST_F(Visualizador, IrParaNavegadorAbreODocumentoSemMexerNele)
{
    ASSERT_TRUE(janela.Prepara(documento, QStringLiteral("Livro"), documento));
    const QByteArray antes = LeArquivo(documento);
    janela.acIrParaNavegador->trigger();
    // ASSERT rather than EXPECT, because the next line indexes the list and must not run when it
    // is empty.
    ASSERT_EQ(navegador.Abertos.size(), 1);
    EXPECT_EQ(navegador.Abertos[0], QUrl::fromLocalFile(documento));
    EXPECT_EQ(LeArquivo(documento), antes);
}

TEST_F(Visualizador, GravarCopiaNoArquivoEscolhido)
{
    ASSERT_TRUE(janela.Prepara(documento, QStringLiteral("Livro"), documento));
    const QString copia = pasta.filePath(QStringLiteral("copia.html"));
    QString proposto;
    // Takes the place of the file dialog: it receives the proposed path by reference, overwrites
    // it with the chosen one and returns true to go ahead. The lambda captures locals by
    // reference, so the action may be triggered only while this test body runs.
    janela.EscolheArquivo = [&](QString& arquivo) {
        proposto = arquivo;
        arquivo = copia;
        return true;
    };
    janela.acGravar->trigger();
    EXPECT_EQ(proposto, documento);
    EXPECT_EQ(LeArquivo(copia), LeArquivo(documento));
}

} // namespace

namespace {

// Each call adds one entry to both lists, so the same index in Textos and Titulos belongs to the
// same print job.
struct TImpressoraFalsa : IImprimeDocumento {
    QStringList Textos;
    QStringList Titulos;
    QString Pdf; // when set, the document is printed into this PDF file
    bool Imprime(QWidget*, const QTextDocument& documento, const QString& titulo) override
    {
        Textos << documento.toPlainText();
        Titulos << titulo;
        // Printing through a real QPrinter makes Qt lay out and draw the document, so a test can
        // look for the picture in the PDF bytes, which toPlainText would not reveal.
        if (!Pdf.isEmpty()) {
            QPrinter impressora(QPrinter::HighResolution);
            impressora.setOutputFormat(QPrinter::PdfFormat);
            impressora.setOutputFileName(Pdf);
            documento.print(&impressora);
        }
        return true;
    }
};

// Unlike the fixture above it writes no page of its own; each test makes its pages with Pagina.
// The fakes again come before the window that points to them.
struct VisualizadorComoNavegador : ::testing::Test {
    QTemporaryDir pasta;
    TMensagensGravadas mensagens;
    TNavegadorFalso navegador;
    TImpressoraFalsa impressora;
    TfrmNavegadorHTML janela {nullptr, &navegador, &impressora};

    // The name is taken as UTF-8, so it may hold letters outside ASCII, while the content is kept
    // as raw bytes in whatever encoding the test wants.
    QString Pagina(const char* nome, const QByteArray& bytes)
    {
        const QString caminho = pasta.filePath(QString::fromUtf8(nome));
        Grava(caminho, bytes);
        return caminho;
    }
    // Events are processed after show so that pending layout is done before the grab. Only the
    // viewport is captured, so colours of the toolbar or frame cannot satisfy a colour test.
    QImage Tela()
    {
        janela.show();
        QApplication::processEvents();
        return janela.Navegador->viewport()->grab().toImage();
    }
    // A click on the middle of the link's text, where the user clicks.
    void ClicaNoLink(const QString& texto)
    {
        // Called for its effect, not its image: the text must be laid out before cursorRect can
        // give a real position.
        Tela();
        const QTextBlock bloco = BlocoCom(texto);
        ASSERT_TRUE(bloco.isValid());
        QTextCursor cursor(bloco);
        // The cursor starts at the beginning of the block and moves to the middle of the text:
        // "Fora" at offset 0 gives 0 + 4 / 2 = 2 steps.
        cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, int(bloco.text().indexOf(texto) + texto.size() / 2));
        // cursorRect answers in viewport coordinates, so the click goes to the viewport and not to
        // the browser widget around it.
        QTest::mouseClick(janela.Navegador->viewport(), Qt::LeftButton, {}, janela.Navegador->cursorRect(cursor).center());
        QApplication::processEvents();
    }
    // Returns the first block in document order that holds the text, or an invalid block when
    // there is none, which callers check with isValid.
    QTextBlock BlocoCom(const QString& texto) const
    {
        for (QTextBlock b = janela.Navegador->document()->begin(); b.isValid(); b = b.next())
            if (b.text().contains(texto))
                return b;
        return QTextBlock();
    }
};

// One pixel close enough is sufficient. Closeness is the sum of the three channel differences,
// below 40, to allow for smoothed glyph edges: against white, (245, 245, 245) differs by 30 and
// matches, (240, 240, 240) by 45 and does not.
bool TemCor(const QImage& imagem, QColor cor)
{
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x) {
            const QColor p = imagem.pixelColor(x, y);
            if (std::abs(p.red() - cor.red()) + std::abs(p.green() - cor.green()) + std::abs(p.blue() - cor.blue()) < 40)
                return true;
        }
    return false;
}

struct CasoCorTexto {
    const char* corpo;
    QColor cor;
};

class CorDoTexto : public VisualizadorComoNavegador, public ::testing::WithParamInterface<CasoCorTexto> {};

// Text without a colour of its own is drawn in the colour the body sets, as the browser draws it (the
// current page's number in the index was black on black).
TEST_P(CorDoTexto, TextoNaCorDoCorpo)
{
    const QByteArray pagina = QByteArray("<HTML><Body ") + GetParam().corpo + "><h1>1 2 3</h1><P>gerado pelo Vinhetarium</P></Body></HTML>";
    ASSERT_TRUE(janela.Prepara(Pagina("p.html", pagina), QStringLiteral("Livro"), QString()));
    EXPECT_TRUE(TemCor(Tela(), GetParam().cor));
}

// The background is black in all four rows, so the colour found can only come from the text. The
// rows vary the spelling: names, quoted hexadecimal values and an inline style.
INSTANTIATE_TEST_SUITE_P(Tabela, CorDoTexto,
    ::testing::Values(CasoCorTexto {"bgColor = Black LeftMargin=0 text=White topMargin=0", Qt::white},
        CasoCorTexto {"bgColor = Black text=Yellow", Qt::yellow},
        CasoCorTexto {"bgcolor=\"#000000\" text=\"#FF8000\"", QColor(0xFF, 0x80, 0x00)},
        CasoCorTexto {"style=\"background-color: black; color: lime\"", QColor(0, 0xFF, 0)}));

struct CasoBloco {
    const char* descricao;
    const char* corpo;
    bool juntos; // the navigation line shares the picture's line, as in a browser
};

class LinhaDeNavegacao : public VisualizadorComoNavegador, public ::testing::WithParamInterface<CasoBloco> {};

// A template's navigation line stays where a browser puts it: below the picture when a block ends in
// between, beside it only when they share a paragraph.
TEST_P(LinhaDeNavegacao, ComoNoNavegador)
{
    QImage figura(20, 10, QImage::Format_RGB32);
    figura.fill(Qt::red);
    ASSERT_TRUE(figura.save(pasta.filePath(QStringLiteral("capa.jpg"))));
    const QByteArray pagina = QByteArray("<html><body>") + GetParam().corpo + "</body></html>";
    ASSERT_TRUE(janela.Prepara(Pagina("p.html", pagina), QStringLiteral("Livro"), QString()));
    const QTextBlock navegacao = BlocoCom(QStringLiteral("Anterior"));
    // Qt stores an inline picture as this single character in the block's text, so searching for
    // it finds the block that holds the picture.
    const QTextBlock figuraBloco = BlocoCom(QString(QChar::ObjectReplacementCharacter));
    ASSERT_TRUE(navegacao.isValid());
    ASSERT_TRUE(figuraBloco.isValid());
    EXPECT_EQ(navegacao == figuraBloco, GetParam().juntos) << janela.Navegador->toPlainText().toStdString();
    // Whatever happens to the picture, both navigation items and the bar between them must stay on
    // one line, with the blanks of the source collapsed.
    EXPECT_TRUE(BlocoCom(QStringLiteral("Anterior | Próxima")).isValid());
}

// In the first five rows a block element ends or begins between picture and navigation. In "solto"
// the paragraph closes before the picture, and a plain newline in the source does not separate
// picture and link, so they share a line.
INSTANTIATE_TEST_SUITE_P(Tabela, LinhaDeNavegacao,
    ::testing::Values(
        CasoBloco {"centro", "<center><img src=\"capa.jpg\"></center>\n<A HRef=\"a.html\"> Anterior</a> | <A HRef=\"b.html\"> Próxima</a>", false},
        CasoBloco {"titulo", "<h1>Saga</h1>\n<img src=\"capa.jpg\">\n<p>Anterior | Próxima</p>", false},
        CasoBloco {"div", "<div align=center><img src=\"capa.jpg\"></div><a href=\"a.html\">Anterior</a> | Próxima", false},
        CasoBloco {"nav", "<h1>Saga</h1><img src=\"capa.jpg\"><nav><a href=\"a.html\">Anterior</a> | Próxima</nav>", false},
        CasoBloco {"figure", "<figure><img src=\"capa.jpg\"><figcaption>Capa</figcaption></figure><footer>Anterior | Próxima</footer>", false},
        CasoBloco {"paragrafo", "<p><img src=\"capa.jpg\"> <a href=\"a.html\">Anterior</a> | Próxima</p>", true},
        CasoBloco {"solto", "<p>Saga</p>\n<img src=\"capa.jpg\">\n<a href=\"a.html\">Anterior</a> | Próxima", true}),
    [](const ::testing::TestParamInfo<CasoBloco>& info) { return std::string(info.param.descricao); });

// descricao becomes part of the test's name, so it must be unique in its table and hold only
// letters, digits and underscores.
struct CasoTexto {
    const char* descricao;
    QByteArray bytes;
};

class CodificacaoDaPagina : public VisualizadorComoNavegador, public ::testing::WithParamInterface<CasoTexto> {};

// The page is read in the encoding a browser reads it in.
TEST_P(CodificacaoDaPagina, TextoComoNoNavegador)
{
    ASSERT_TRUE(janela.Prepara(Pagina("p.html", GetParam().bytes), QStringLiteral("Livro"), QString()));
    EXPECT_EQ(janela.Navegador->toPlainText().trimmed(), QStringLiteral("Saga da Ação — Zé"));
}

// The first three rows hold UTF-8: undeclared, with a byte order mark, and declared with entities
// mixed in. The last two hold Windows-1252; byte 97 is a dash there but a control character in
// Latin-1, so reading them as Latin-1 would fail.
INSTANTIATE_TEST_SUITE_P(Tabela, CodificacaoDaPagina,
    ::testing::Values(CasoTexto {"utf8", "<html><body><p>Saga da A\xC3\xA7\xC3\xA3o \xE2\x80\x94 Z\xC3\xA9</p></body></html>"},
        CasoTexto {"utf8_marca", "\xEF\xBB\xBF<p>Saga da A\xC3\xA7\xC3\xA3o \xE2\x80\x94 Z\xC3\xA9</p>"},
        CasoTexto {"utf8_declarado", "<meta charset=\"utf-8\"><p>Saga da A\xC3\xA7\xC3\xA3o &#8212; Z&eacute;</p>"},
        CasoTexto {"windows1252", "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
                                  "<p>Saga da A\xE7\xE3o \x97 Z\xE9</p>"},
        CasoTexto {"sem_declaracao", "<p>Saga da A\xE7\xE3o \x97 Z\xE9</p>"}),
    [](const ::testing::TestParamInfo<CasoTexto>& info) { return std::string(info.param.descricao); });

// A link to another page of the book opens it in the window, read as the first one was, whatever
// letters its name holds.
TEST_F(VisualizadorComoNavegador, LinkAbreAProximaPaginaNaJanela)
{
    // In the link %C2%BA is "º" and %23 is "#", so it decodes to "nº_#1.html". A bare "#" would
    // begin a fragment and cut the name short.
    const QString primeira = Pagina("capa.html",
        "<html><body bgcolor=black text=white><p><A HRef=\"n%C2%BA_%231.html\">Pr\xC3\xB3xima</A></p></body></html>");
    const QString segunda = Pagina("nº_#1.html", "<html><body><p>P\xC3\xA1gina um</p></body></html>");
    ASSERT_TRUE(janela.Prepara(primeira, QStringLiteral("Livro"), primeira));
    ClicaNoLink(QStringLiteral("Próxima"));
    EXPECT_EQ(janela.Documento(), segunda);
    EXPECT_EQ(janela.Navegador->toPlainText().trimmed(), QStringLiteral("Página um"));
    EXPECT_TRUE(navegador.Abertos.isEmpty());
    // The second page sets no text colour: the first one's white does not stay.
    EXPECT_NE(janela.Navegador->palette().color(QPalette::Text), QColor(Qt::white));
}

// A link to a page that is not there says so and leaves the page shown; a link out of the book goes to the
// desktop's browser.
TEST_F(VisualizadorComoNavegador, LinkParaPaginaAusenteOuExterna)
{
    const QString primeira = Pagina("capa.html",
        "<html><body><p><a href=\"sumiu.html\">Sumiu</a></p><p><a href=\"https://exemplo.invalid/x\">Fora</a></p></body></html>");
    ASSERT_TRUE(janela.Prepara(primeira, QStringLiteral("Livro"), primeira));
    ClicaNoLink(QStringLiteral("Sumiu"));
    EXPECT_EQ(mensagens.Textos, QStringList({"Houve um erro ao carregar o arquivo HTML."}));
    EXPECT_EQ(janela.Documento(), primeira);
    // This second click also depends on the failed one having left the first page in place, since
    // its link is on that page.
    ClicaNoLink(QStringLiteral("Fora"));
    EXPECT_EQ(navegador.Abertos, QList<QUrl>({QUrl(QStringLiteral("https://exemplo.invalid/x"))}));
    EXPECT_EQ(janela.Documento(), primeira);
}

// "Imprimir" (Ctrl+I) prints the page as shown, pictures included, through the print dialog; the
// browser is not opened.
TEST_F(VisualizadorComoNavegador, ImprimirImprime)
{
    QImage figura(20, 10, QImage::Format_RGB32);
    figura.fill(Qt::red);
    ASSERT_TRUE(figura.save(pasta.filePath(QStringLiteral("capa.jpg"))));
    const QString documento = Pagina("capa.html", "<html><body><p>Saga da A\xE7\xE3o</p><img src=\"capa.jpg\"></body></html>");
    impressora.Pdf = pasta.filePath(QStringLiteral("impresso.pdf"));
    ASSERT_TRUE(janela.Prepara(documento, QStringLiteral("Livro"), documento));
    janela.show();
    janela.activateWindow();
    // A shortcut is delivered only to an active window, so the key press waits for activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    QTest::keyClick(&janela, Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(impressora.Textos.size(), 1);
    EXPECT_TRUE(impressora.Textos[0].contains(QStringLiteral("Saga da Ação")));
    EXPECT_EQ(impressora.Titulos[0], QStringLiteral("Visualizador de Documento HTML - Livro"));
    EXPECT_TRUE(navegador.Abertos.isEmpty());
    // A PDF marks an embedded picture with this entry in the object's dictionary, so finding it
    // shows that the picture was drawn.
    EXPECT_TRUE(LeArquivo(impressora.Pdf).contains("/Subtype /Image"));
}

// A copy that the disk cannot take whole is reported with the reason, and nothing of it is left; a link
// at the target is replaced by the copy, never written through.
TEST_F(VisualizadorComoNavegador, CopiaIncompletaEAvisadaELinkSubstituido)
{
    // The page has 4000 bytes, four times the limit set below, so the first save cannot finish.
    const QString documento = Pagina("capa.html", QByteArray(4000, 'x'));
    ASSERT_TRUE(janela.Prepara(documento, QStringLiteral("Livro"), documento));
    const QString alvo = pasta.filePath(QStringLiteral("copia.html"));
    janela.EscolheArquivo = [&](QString& arquivo) {
        arquivo = alvo;
        return true;
    };
    {
        // The limit lasts as long as this object. The inner block ends it before the second save,
        // which has to write all 4000 bytes.
        TLimiteGravacao limite(1000);
        janela.acGravar->trigger();
    }
    EXPECT_EQ(mensagens.Textos,
        QStringList({QStringLiteral("Não foi possível gravar %1: o arquivo excede o tamanho máximo permitido.").arg(alvo)}));
    EXPECT_FALSE(QFileInfo::exists(alvo));

    QTemporaryDir fora;
    const QString vitima = fora.filePath(QStringLiteral("vitima.html"));
    Grava(vitima, "intocado");
    // Creating a link fails if the name is taken, so this also relies on the first save having
    // left nothing at the target.
    ASSERT_TRUE(QFile::link(vitima, alvo));
    // EscolheArquivo is still set, so the save goes to the same path, now a link to a file in
    // another directory.
    janela.acGravar->trigger();
    EXPECT_EQ(LeArquivo(vitima), QByteArray("intocado"));
    EXPECT_FALSE(QFileInfo(alvo).isSymLink());
    EXPECT_EQ(LeArquivo(alvo), QByteArray(4000, 'x'));
}

} // namespace
