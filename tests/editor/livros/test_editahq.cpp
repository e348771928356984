/*
 * Drives the book dialog through its public widgets and handlers, with a fake picture queue and
 * lambdas in place of the windows it would open. Configura chooses between a new and an existing
 * book, CarregaHQ fills the boxes from a book, and GravaHQ writes them to one. In between, edits
 * live in the dialog's own copy, which the tests read through Copia. The lambdas change their
 * argument even when they answer false, which shows whether a cancelled change leaks into that
 * copy. Configura has to run before a test queues pictures, because preparing a new book empties
 * the queue.
 */
#include "FilaImagensFalsa.h"
#include "editor/livros/TfrmEditaHQ.h"
#include "kit/aparencia/Aparencia.h"
#include "kit/aparencia/ComponentesVinhetarium.h"
#include "kit/janelas/TPainelMoldura.h"
#include "model/comum/Dialogos.h"
#include "model/comum/Pastas.h"
#include "model/comum/Textos.h"
#include "model/componentes/TPagina.h"
#include "model/livro/THQ.h"
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Folder names tried besides the standard one when the dialog looks for a book's picture folder.
const QStringList Alternativas {Textos::PastaImagensIngles};

// A book as the open one would be: its data filled, its folder in a temporary folder.
std::unique_ptr<THQ> LivroExistente(const QString& pasta, int ano = 1987)
{
    // The left margin of 7 differs from the 20 a new book's template gets, so a test can tell that
    // the template came from this book and not from the dialog's defaults.
    auto hq = std::make_unique<THQ>();
    hq->SetNome(QStringLiteral("Saga"));
    hq->SetAutor(QStringLiteral("Ana"));
    hq->SetGenero(QStringLiteral("Terror"));
    hq->SetAno(ano);
    hq->SetPasta(pasta);
    hq->SetNomeArquivo(QDir(pasta).filePath(QStringLiteral("saga.hq")));
    hq->OpcoesImpressao().Porcentagem = 80;
    hq->GetModelo()->SetMargemEsquerda(7);
    return hq;
}

TEST(DialogoLivro, PreparadoParaLivroNovo)
{
    TFilaImagensFalsa fila;
    // Put in before Configura, so an empty list afterwards proves that preparing a new book
    // cleared it.
    fila.Fila << QStringLiteral("/tmp/de-outro-livro.jpg");
    TfrmEditaHQ dialogo(&fila);
    dialogo.Configura(true, Textos::PastaImagens, Alternativas);

    EXPECT_EQ(dialogo.GetTitulo(), QStringLiteral("Criar Nova HQ"));
    EXPECT_FALSE(dialogo.btTrocar->isHidden());
    EXPECT_EQ(dialogo.edCaminhoHQ->text(), THQ().GetPasta());
    EXPECT_TRUE(dialogo.edCaminhoHQ->isReadOnly());
    EXPECT_TRUE(dialogo.edAno->text().isEmpty());
    // A queue left by an earlier book never reaches this one.
    EXPECT_TRUE(fila.ListaArquivosFila().isEmpty());
    EXPECT_GE(fila.Limpezas, 1);
    ASSERT_FALSE(fila.Existente.empty());
    // The last mode given to the queue is the one that counts, hence back(): it must say that the
    // book is not an existing one.
    EXPECT_FALSE(fila.Existente.back());

    const TPagina* modelo = dialogo.Copia().GetModelo();
    EXPECT_EQ(modelo->GetMargemEsquerda(), 20);
    EXPECT_EQ(modelo->GetMargemSuperior(), 20);
    EXPECT_EQ(modelo->GetMargemDireita(), 20);
    EXPECT_EQ(modelo->GetMargemInferior(), 20);
    // The expected height is worked out by a second page: it gets the template's width and
    // AjustaAltura sets the height that goes with it. The test thus holds the proportion and not a
    // fixed size; the next check adds that the page stands upright.
    TPagina a4;
    a4.SetLargura(modelo->GetLargura());
    a4.AjustaAltura(0);
    EXPECT_EQ(modelo->GetAltura(), a4.GetAltura());
    EXPECT_GT(modelo->GetAltura(), modelo->GetLargura());
}

TEST(DialogoLivro, GenerosOrdenadosEDigitadoFica)
{
    TfrmEditaHQ dialogo;
    QStringList itens;
    for (int i = 0; i < dialogo.cbGenero->count(); ++i)
        itens << dialogo.cbGenero->itemText(i);
    // Equal sizes show that sorting the list neither dropped nor added a genre.
    EXPECT_EQ(itens.size(), int(GenerosHQ().size()));
    QStringList ordenados = itens;
    // Compared by locale, since plain code-point order would put accented letters after z.
    std::sort(ordenados.begin(), ordenados.end(), [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
    EXPECT_EQ(itens, ordenados);
    EXPECT_TRUE(itens.contains(QStringLiteral("Ficção Científica")));

    dialogo.cbGenero->setFocus();
    dialogo.cbGenero->lineEdit()->clear();
    // A genre outside the list is typed as a user would, and GravaHQ must save the typed text
    // instead of the nearest list item.
    QTest::keyClicks(dialogo.cbGenero, QStringLiteral("Faroeste"));
    THQ hq;
    dialogo.GravaHQ(hq);
    EXPECT_EQ(hq.GetGenero(), QStringLiteral("Faroeste"));
}

TEST(DialogoLivro, LivroExistenteCarregaEGrava)
{
    QTemporaryDir temp;
    auto hq = LivroExistente(temp.path());
    TfrmEditaHQ dialogo;
    dialogo.Configura(false, QDir(temp.path()).filePath(Textos::PastaImagens), Alternativas);
    dialogo.CarregaHQ(*hq);
    EXPECT_EQ(dialogo.GetTitulo(), QStringLiteral("Editar HQ"));
    EXPECT_TRUE(dialogo.btTrocar->isHidden());
    EXPECT_EQ(dialogo.edNome->text(), QStringLiteral("Saga"));
    EXPECT_EQ(dialogo.edAutor->text(), QStringLiteral("Ana"));
    EXPECT_EQ(dialogo.cbGenero->currentText(), QStringLiteral("Terror"));
    EXPECT_EQ(dialogo.edAno->text(), QStringLiteral("1987"));
    EXPECT_EQ(dialogo.edCaminhoHQ->text(), temp.path());

    dialogo.edNome->setText(QStringLiteral("Saga II"));
    dialogo.edAno->clear();
    // Saving into a blank book means that each value checked below came from the dialog. That
    // covers the ones with no box to edit, such as the file name and the template's margin of 7,
    // which must travel through the dialog's copy.
    THQ alvo;
    dialogo.GravaHQ(alvo);
    EXPECT_EQ(alvo.GetNome(), QStringLiteral("Saga II"));
    EXPECT_EQ(alvo.GetAutor(), QStringLiteral("Ana"));
    EXPECT_EQ(alvo.GetAno(), 0); // an empty year is 0
    EXPECT_EQ(alvo.GetPasta(), temp.path());
    EXPECT_EQ(alvo.GetNomeArquivo(), hq->GetNomeArquivo());
    EXPECT_EQ(alvo.GetModelo()->GetMargemEsquerda(), 7);
    // The template page's default folder is the picture folder, not the book's own folder.
    EXPECT_EQ(alvo.GetModelo()->GetPastaPadrao(), QDir(temp.path()).filePath(Textos::PastaImagens));
    // The book given to CarregaHQ is only read.
    EXPECT_EQ(hq->GetNome(), QStringLiteral("Saga"));
}

// Year 0 stands for no year: it is shown as an empty box, and saving that empty box gives 0 again,
// so opening and saving a book does not invent a year.
TEST(DialogoLivro, AnoZeroFicaVazioEContinuaZero)
{
    QTemporaryDir temp;
    auto hq = LivroExistente(temp.path(), 0);
    TfrmEditaHQ dialogo;
    dialogo.Configura(false, QDir(temp.path()).filePath(Textos::PastaImagens), Alternativas);
    dialogo.CarregaHQ(*hq);
    EXPECT_TRUE(dialogo.edAno->text().isEmpty());
    dialogo.GravaHQ(*hq);
    EXPECT_EQ(hq->GetAno(), 0);
}

// Which picture folder an existing book's add-pictures window works on, by what its folder holds.
struct CasoPastaImagens {
    const char* nome;
    // Subfolders created in the book's folder before the dialog is configured.
    QStringList existentes;
    QString esperada;
};

class PastaImagensLivro : public ::testing::TestWithParam<CasoPastaImagens> { };

TEST_P(PastaImagensLivro, EscolheAPastaQueExiste)
{
    QTemporaryDir temp;
    // Canonical, so that a temporary folder reached through a symbolic link cannot make the path
    // comparison differ.
    const QString raiz = QDir(temp.path()).canonicalPath();
    for (const QString& p : GetParam().existentes)
        ASSERT_TRUE(QDir(raiz).mkpath(p));
    TFilaImagensFalsa fila;
    TfrmEditaHQ dialogo(&fila);
    // The standard folder is always the one asked for. With only "images" on disk the queue must
    // be given raiz/images; with both folders or neither it must stay on raiz/Imagens.
    dialogo.Configura(false, raiz + QStringLiteral("/Imagens"), Alternativas);
    ASSERT_FALSE(fila.Pastas.isEmpty());
    EXPECT_EQ(fila.Pastas.back(), raiz + u'/' + GetParam().esperada);
    ASSERT_FALSE(fila.Existente.empty());
    EXPECT_TRUE(fila.Existente.back());
    EXPECT_EQ(fila.Limpezas, 0); // the open book's window runs at once; nothing of it is queued
}

INSTANTIATE_TEST_SUITE_P(Casos, PastaImagensLivro,
    ::testing::Values(CasoPastaImagens {"SoIngles", {QStringLiteral("images")}, QStringLiteral("images")},
        CasoPastaImagens {"Nenhuma", {}, QStringLiteral("Imagens")},
        CasoPastaImagens {"AsDuas", {QStringLiteral("images"), QStringLiteral("Imagens")}, QStringLiteral("Imagens")}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(DialogoLivro, TrocarPastaPeloSeletor)
{
    TfrmEditaHQ dialogo;
    dialogo.Configura(true, Textos::PastaImagens, Alternativas);
    const QString inicial = dialogo.edCaminhoHQ->text();
    QString recebida;
    // Empty means that the user cancels the picker; a value is the folder picked.
    std::optional<QString> resposta;
    dialogo.EscolhePasta = [&](QString& pasta) {
        recebida = pasta;
        if (!resposta)
            return false;
        pasta = *resposta;
        return true;
    };
    QTest::mouseClick(dialogo.btTrocar, Qt::LeftButton);
    EXPECT_EQ(recebida, inicial); // the picker opens on the folder shown
    EXPECT_EQ(dialogo.edCaminhoHQ->text(), inicial); // cancelled

    resposta = QStringLiteral("/tmp/HQs/Capitulo 1");
    QTest::mouseClick(dialogo.btTrocar, Qt::LeftButton);
    EXPECT_EQ(dialogo.edCaminhoHQ->text(), *resposta);
    THQ hq;
    dialogo.GravaHQ(hq);
    EXPECT_EQ(hq.GetPasta(), *resposta);
    // The picture folder follows the new choice: "/tmp/HQs/Capitulo 1" gives "/tmp/HQs/Capitulo
    // 1/Imagens".
    EXPECT_EQ(hq.GetModelo()->GetPastaPadrao(), QStringLiteral("/tmp/HQs/Capitulo 1/Imagens"));
}

TEST(DialogoLivro, ImpressaoSoChegaAoLivroPeloGrava)
{
    QTemporaryDir temp;
    auto hq = LivroExistente(temp.path());
    TfrmEditaHQ dialogo;
    dialogo.Configura(false, QDir(temp.path()).filePath(Textos::PastaImagens), Alternativas);
    dialogo.CarregaHQ(*hq);
    bool confirma = false;
    // Writes 55 before answering, even on a cancel, so the dialog has to hand out a scratch copy
    // and take it over only when the answer is true.
    dialogo.ConfiguraImpressao = [&](TRecOpcoesImpressao& opcoes) {
        opcoes.Porcentagem = 55;
        opcoes.ManterProporcao = true;
        return confirma;
    };
    dialogo.Inicializa();
    dialogo.show();
    // A click on a disabled button does nothing, and the cancelled case below would then pass
    // without the callback having run.
    ASSERT_TRUE(dialogo.btConfiguraImpressao->isEnabled());
    QTest::mouseClick(dialogo.btConfiguraImpressao, Qt::LeftButton);
    EXPECT_EQ(dialogo.Copia().OpcoesImpressao().Porcentagem, 80); // cancelled: the copy is as it was
    confirma = true;
    QTest::mouseClick(dialogo.btConfiguraImpressao, Qt::LeftButton);
    EXPECT_EQ(dialogo.Copia().OpcoesImpressao().Porcentagem, 55);
    // The dialog cancelled: the book keeps its settings.
    dialogo.reject();
    EXPECT_EQ(hq->OpcoesImpressao().Porcentagem, 80);
    // Only this call carries the 55 to the book; until here it still holds its 80, although the
    // dialog's copy already changed.
    dialogo.GravaHQ(*hq);
    EXPECT_EQ(hq->OpcoesImpressao().Porcentagem, 55);
    EXPECT_TRUE(hq->OpcoesImpressao().ManterProporcao);
}

TEST(DialogoLivro, PaginaPadraoEditadaNumaCopia)
{
    TfrmEditaHQ dialogo;
    dialogo.Configura(true, Textos::PastaImagens, Alternativas);
    dialogo.EscolhePasta = [](QString& pasta) {
        pasta = QStringLiteral("/livros/Nova");
        return true;
    };
    QTest::mouseClick(dialogo.btTrocar, Qt::LeftButton);
    bool confirma = false;
    QString pastaVista;
    // Same scheme as the print options: the margin becomes 45 in what the callback receives, and
    // the template keeps its 20 unless the answer is true.
    dialogo.EditaPagina = [&](TPagina& pagina, const QStringList&) {
        pastaVista = pagina.GetPastaPadrao();
        pagina.SetMargemSuperior(45);
        return confirma;
    };
    dialogo.btPaginaPadraoClick();
    // The page editor must already see the folder picked above, so the template's folder is
    // updated before the callback runs.
    EXPECT_EQ(pastaVista, QStringLiteral("/livros/Nova/Imagens"));
    EXPECT_EQ(dialogo.Copia().GetModelo()->GetMargemSuperior(), 20); // cancelled
    confirma = true;
    dialogo.btPaginaPadraoClick();
    EXPECT_EQ(dialogo.Copia().GetModelo()->GetMargemSuperior(), 45);
}

// A new book's pictures are only queued; the template page's dialog is offered them, so its picker can
// list them before the book's folder exists.
TEST(DialogoLivro, PaginaPadraoRecebeAsImagensDaFila)
{
    TFilaImagensFalsa fila;
    TfrmEditaHQ dialogo(&fila);
    dialogo.Configura(true, Textos::PastaImagens, Alternativas);
    // Queued after the dialog was prepared (preparing a new book empties the queue).
    fila.Fila << QStringLiteral("/fotos/capa.jpg") << QStringLiteral("/fotos/fundo.bmp");
    QStringList oferecidas;
    int chamadas = 0;
    dialogo.EditaPagina = [&](TPagina&, const QStringList& f) {
        ++chamadas;
        oferecidas = f;
        // Cancelled on purpose, as only the list handed over matters here.
        return false;
    };
    dialogo.btPaginaPadraoClick();
    ASSERT_EQ(chamadas, 1);
    EXPECT_EQ(oferecidas, fila.Fila);
    // The second call must offer an empty list, which shows that the queue is read at each click
    // and not remembered from the first.
    fila.Fila.clear();
    dialogo.btPaginaPadraoClick();
    EXPECT_TRUE(oferecidas.isEmpty());
}

// OK of a new book runs the queue into the chosen folder; a queue that fails or is aborted keeps the
// dialog open.
struct CasoOk {
    const char* nome;
    // True for a new book, whose pictures wait in the queue until OK; false for an existing one.
    bool nova;
    bool filaFunciona;
    // How often OK must run the queue: once for a new book, even if that run fails, and not at all
    // for an existing one.
    int execucoesFila;
    bool fecha;
};

class OkDialogoLivro : public ::testing::TestWithParam<CasoOk> { };

TEST_P(OkDialogoLivro, FilaDecideSeFecha)
{
    const CasoOk& c = GetParam();
    QTemporaryDir temp;
    TFilaImagensFalsa fila;
    fila.FilaFunciona = c.filaFunciona;
    TfrmEditaHQ dialogo(&fila);
    // A new book starts from the bare folder name and gets its place from the picker below; an
    // existing one is given the full path at once.
    dialogo.Configura(c.nova, c.nova ? Textos::PastaImagens : temp.path() + QStringLiteral("/Imagens"), Alternativas);
    dialogo.EscolhePasta = [&](QString& pasta) {
        pasta = temp.path();
        return true;
    };
    if (c.nova)
        QTest::mouseClick(dialogo.btTrocar, Qt::LeftButton);
    // Added after Configura, which would have emptied it for a new book.
    fila.Fila << QStringLiteral("/fotos/a.jpg");
    dialogo.Inicializa();
    dialogo.show();
    QTest::mouseClick(dialogo.btOk, Qt::LeftButton);
    EXPECT_EQ(fila.ExecucoesFila, c.execucoesFila);
    EXPECT_EQ(dialogo.isVisible(), !c.fecha);
    if (c.fecha)
        EXPECT_EQ(dialogo.result(), int(mrOk));
    // The queue must have been pointed at the folder chosen in the picker, not at the one the
    // dialog started with.
    if (c.nova)
        EXPECT_EQ(fila.Pastas.back(), temp.path() + QStringLiteral("/Imagens"));
    // Still open when the queue was aborted; it is closed here before its destructor runs.
    if (dialogo.isVisible())
        dialogo.reject();
}

INSTANTIATE_TEST_SUITE_P(Casos, OkDialogoLivro,
    ::testing::Values(CasoOk {"NovaFilaBoa", true, true, 1, true}, CasoOk {"NovaFilaAbortada", true, false, 1, false},
        CasoOk {"ExistenteNaoUsaFila", false, false, 0, true}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(DialogoLivro, AdicionarImagensDeLivroNovoUsaAPastaEscolhida)
{
    QTemporaryDir temp;
    const QString raiz = QDir(temp.path()).canonicalPath();
    // With only "images" in the chosen folder, a new book has to settle on it just as an existing
    // book does, instead of on the standard name.
    ASSERT_TRUE(QDir(raiz).mkpath(QStringLiteral("images")));
    TFilaImagensFalsa fila;
    TfrmEditaHQ dialogo(&fila);
    dialogo.Configura(true, Textos::PastaImagens, Alternativas);
    dialogo.EscolhePasta = [&](QString& pasta) {
        pasta = raiz;
        return true;
    };
    QTest::mouseClick(dialogo.btTrocar, Qt::LeftButton);
    dialogo.btAdicionarImagensClick();
    EXPECT_EQ(fila.Execucoes, 1);
    EXPECT_EQ(fila.Pastas.back(), raiz + QStringLiteral("/images"));
}

// Both looks: the program's own title bar must not push the row of buttons out of the panel.
class LookDialogoLivro : public ::testing::TestWithParam<int> { };

TEST_P(LookDialogoLivro, BotoesCabemNoPainel)
{
    const int antes = TipoFormulario;
    // A program-wide setting, so it is changed before the dialog is built and put back at the end
    // for the tests that follow. The inner block makes sure the dialog is destroyed while its own
    // look is still in force.
    TipoFormulario = GetParam();
    {
        TfrmEditaHQ dialogo;
        dialogo.Configura(true, Textos::PastaImagens, Alternativas);
        dialogo.Inicializa();
        dialogo.show();
        // Lets pending layout and show events run, so that the geometry read below is final.
        QCoreApplication::processEvents();
        for (QPushButton* b : {dialogo.btPaginaPadrao, dialogo.btAdicionarImagens, dialogo.btConfiguraImpressao}) {
            // geometry() is relative to the parent, so comparing it with the panel's height means
            // something only if the panel is that parent.
            ASSERT_EQ(b->parentWidget(), static_cast<QWidget*>(dialogo.pnPrincipal));
            // Leaves a small margin: in a panel 300 pixels high, a button's bottom edge may be at
            // 296 at most.
            EXPECT_LE(b->geometry().bottom(), dialogo.pnPrincipal->height() - 4) << b->objectName().toStdString();
        }
        dialogo.reject();
    }
    TipoFormulario = antes;
}

INSTANTIATE_TEST_SUITE_P(Looks, LookDialogoLivro, ::testing::Values(0, 1));

TEST(DialogoLivro, SemJanelaDeImagensOBotaoFicaDesligado)
{
    // Built without a picture queue and without a print callback, so both buttons that depend on
    // them must be off, and OK must still close the dialog with nothing to run.
    TfrmEditaHQ dialogo;
    dialogo.Inicializa();
    dialogo.show();
    EXPECT_FALSE(dialogo.btAdicionarImagens->isEnabled());
    EXPECT_FALSE(dialogo.btConfiguraImpressao->isEnabled());
    dialogo.btAdicionarImagensClick(); // nothing to run, nothing fails
    QTest::mouseClick(dialogo.btOk, Qt::LeftButton);
    EXPECT_EQ(dialogo.result(), int(mrOk));
}

} // namespace
