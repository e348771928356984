/*
 * Tests the one-line question from the inside out: first the rule that judges a text, then the
 * dialog's answer to keys, paste, drop and input-method text, then its width and title, and the
 * modal call that hands the answer back through a reference. Typed keys are filtered one by one,
 * while text that arrives whole is kept and only disables the OK button. The fixture works on a
 * dialog that is never shown, by sending it events directly; the modal test has to queue its
 * answer before the call that blocks.
 */
#include "kit/DialogosPadrao.h"
#include "kit/aparencia/Aparencia.h"
#include "kit/dialogos/TfrmConfirmacao.h"
#include "kit/dialogos/ValidacaoTexto.h"
#include "kit/janelas/TBarraTitulo.h"
#include "kit/janelas/TBotaoTitulo.h"
#include "model/comum/Caminhos.h"
#include "model/comum/Mensagens.h"
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QDropEvent>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Sets one bit per character code; the language guarantees that '0' to '9' are consecutive, so the
// loop covers exactly the ten digits.
TConjuntoCaracteres Digitos()
{
    TConjuntoCaracteres d;
    for (char c = '0'; c <= '9'; ++c)
        d.set(size_t(c));
    return d;
}

TEST(ValidacaoTexto, TextoConfirmavelPorTabela)
{
    // As a permitted set, an empty one means no restriction: "capa" passes with it, while the
    // non-empty Digitos() refuses "12a" because of the 'a'.
    const TConjuntoCaracteres nada;
    const TConjuntoCaracteres& arquivo = CaracteresArquivoInvalidos;
    TConjuntoCaracteres digitoProibido;
    digitoProibido.set('5');
    struct TCaso {
        const char* texto;
        // The rows bind these references to temporaries from Digitos(). Brace initialisation of an
        // aggregate extends their life to that of the table; giving TCaso a constructor would end
        // that and leave the references dangling.
        const TConjuntoCaracteres& permitidos;
        const TConjuntoCaracteres& proibidos;
        bool vazio;
        bool confirmavel;
    };
    const TCaso casos[] = {
        {"capa", nada, arquivo, false, true},
        {"a/b", nada, arquivo, false, false},
        {"a\\b", nada, arquivo, false, false},
        {"c:", nada, arquivo, false, false},
        {"a*", nada, arquivo, false, false},
        {"a?", nada, arquivo, false, false},
        {"\"a\"", nada, arquivo, false, false},
        {"<a>", nada, arquivo, false, false},
        {"a|b", nada, arquivo, false, false},
        {".", nada, arquivo, false, false},
        {"..", nada, arquivo, false, false},
        {" .. ", nada, arquivo, false, false},
        {"..a", nada, arquivo, false, true},
        {"a.b", nada, arquivo, false, true},
        {"", nada, arquivo, false, false},
        {"   ", nada, arquivo, false, false},
        {"", nada, arquivo, true, true},
        {"   ", nada, nada, true, true},
        // "." only matters where the text names a file.
        {"..", nada, nada, false, true},
        {"123", Digitos(), nada, false, true},
        {"12a", Digitos(), nada, false, false},
        // Both allowed and forbidden: refused.
        {"15", Digitos(), digitoProibido, false, false},
    };
    for (const TCaso& c : casos) {
        const QString texto = QString::fromUtf8(c.texto);
        // The last argument switches on the refusal of "." and ".." and is derived from the
        // forbidden set, so ".." is refused with the file name set and accepted with the empty
        // one.
        EXPECT_EQ(TextoConfirmavel(texto, c.permitidos, c.proibidos, c.vazio, ProibidosDeNomeArquivo(c.proibidos)),
            c.confirmavel)
            << c.texto;
    }
    EXPECT_TRUE(ProibidosDeNomeArquivo(CaracteresArquivoInvalidos));
    EXPECT_FALSE(ProibidosDeNomeArquivo(nada));
}

class Confirmacao : public ::testing::Test {
protected:
    // Builds a new dialog each time, so a test can call it repeatedly with no text or limit left
    // from the round before. The dialog's own Prepara comes last, once text, length and character
    // sets are in place.
    void Prepara(const TConjuntoCaracteres& permitidos, const TConjuntoCaracteres& proibidos, int maximo = 0,
        bool vazio = false, const QString& texto = QString())
    {
        d = std::make_unique<TfrmConfirmacao>();
        d->Inicializa();
        d->DefineTexto(texto);
        d->DefineTamanhoMaximo(maximo);
        d->DefinePermitidos(permitidos);
        d->DefineProibidos(proibidos);
        d->DefinePermiteVazio(vazio);
        d->Prepara(QStringLiteral("Nome:"), QStringLiteral("Salvar"));
    }
    void Digita(const QString& texto)
    {
        // The key code is 0, so the edit has only the event's text to go by. sendEvent delivers at
        // once, with no event loop, and the result can be checked right after.
        for (QChar c : texto) {
            QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(d->edConfirmacao, &tecla);
        }
    }
    bool Ok() const { return d->btOk->isEnabled(); }

    std::unique_ptr<TfrmConfirmacao> d;
};

TEST_F(Confirmacao, TeclasRecusadasSaoEngolidas)
{
    Prepara({}, CaracteresArquivoInvalidos, 8);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Salvar"));
    EXPECT_EQ(d->lbConfirmacao->text(), QStringLiteral("Nome:"));
    EXPECT_FALSE(Ok());
    // With a maximum of 8, the three forbidden characters drop out and leave "abcd"; of the next
    // six letters, "efgh" fills the four free places and "ij" is lost.
    Digita(QStringLiteral("a/b:c*d"));
    EXPECT_EQ(d->Texto(), QStringLiteral("abcd"));
    EXPECT_TRUE(Ok());
    Digita(QStringLiteral("efghij"));
    EXPECT_EQ(d->Texto(), QStringLiteral("abcdefgh"));
    // With digits allowed, a letter does nothing while backspace still works.
    Prepara(Digitos(), {});
    Digita(QStringLiteral("1a2"));
    EXPECT_EQ(d->Texto(), QStringLiteral("12"));
    // The event carries "\b" as its text, which is not among the digits, so a filter that looked
    // at the text alone would swallow the key.
    QKeyEvent apaga(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    QApplication::sendEvent(d->edConfirmacao, &apaga);
    EXPECT_EQ(d->Texto(), QStringLiteral("1"));
}

TEST_F(Confirmacao, PontoEPontoPontoRecusadosEmNomesDeArquivo)
{
    Prepara({}, CaracteresArquivoInvalidos);
    // The button is judged again after each key: "." and ".." are refused, and the third key makes
    // "..a", an ordinary name.
    Digita(QStringLiteral("."));
    EXPECT_FALSE(Ok());
    Digita(QStringLiteral("."));
    EXPECT_FALSE(Ok());
    Digita(QStringLiteral("a"));
    EXPECT_TRUE(Ok());
}

TEST_F(Confirmacao, TextoQueChegaPorOutrosCaminhosEJulgadoInteiro)
{
    struct TCaso {
        const char* nome;
        std::function<void(QLineEdit*)> insere;
    };
    const TCaso casos[] = {
        {"colado",
            [](QLineEdit* e) {
                QApplication::clipboard()->setText(QStringLiteral("capa:1"));
                e->paste();
            }},
        {"solto",
            [](QLineEdit* e) {
                QMimeData dados;
                dados.setText(QStringLiteral("capa:1"));
                // The drag enter comes before the drop, the order in which Qt delivers them to a
                // target. Both events keep just a pointer to dados, which must therefore outlive
                // the two calls.
                QDragEnterEvent entra(QPoint(2, 2), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(e, &entra);
                QDropEvent solta(QPointF(2, 2), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(e, &solta);
            }},
        {"metodo de entrada",
            [](QLineEdit* e) {
                QInputMethodEvent im;
                // Committed text reaches the edit with no key press, so a filter on keys does not
                // see it.
                im.setCommitString(QStringLiteral("capa:1"));
                QApplication::sendEvent(e, &im);
            }},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        Prepara({}, CaracteresArquivoInvalidos);
        c.insere(d->edConfirmacao);
        // The ':' stays in the text, unlike when it is typed; here the disabled button is what
        // keeps the name from being confirmed.
        EXPECT_EQ(d->Texto(), QStringLiteral("capa:1"));
        EXPECT_FALSE(Ok());
        // Taking the refused character out makes the text good again.
        d->edConfirmacao->setText(QStringLiteral("capa1"));
        EXPECT_TRUE(Ok());
    }
    // A text given to the dialog is judged too.
    Prepara({}, CaracteresArquivoInvalidos, 0, false, QStringLiteral("a|b"));
    EXPECT_FALSE(Ok());
}

TEST_F(Confirmacao, AtalhosDaAreaDeTransferenciaFuncionam)
{
    // Even with an allowed set that holds none of the control characters.
    Prepara(Digitos(), {});
    QApplication::clipboard()->setText(QStringLiteral("123"));
    // Ctrl+V carries the control character 0x16 as its text, and Ctrl+X below carries 0x18.
    // Neither is a digit, so the shortcut has to be let through before the permitted set is
    // applied.
    QKeyEvent colar(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
    QApplication::sendEvent(d->edConfirmacao, &colar);
    EXPECT_EQ(d->Texto(), QStringLiteral("123"));
    EXPECT_TRUE(Ok());
    d->edConfirmacao->selectAll();
    QKeyEvent recortar(QEvent::KeyPress, Qt::Key_X, Qt::ControlModifier, QString(QChar(0x18)));
    QApplication::sendEvent(d->edConfirmacao, &recortar);
    EXPECT_EQ(d->Texto(), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("123"));
}

TEST_F(Confirmacao, LarguraPeloTamanhoMaximo)
{
    // The values sit on both sides of each step: up to 12 gives 192, 13 to 30 gives 342, and 31
    // gives 484. A negative maximum takes the widest size, while 0 takes the narrowest although it
    // sets no limit.
    const std::pair<int, int> casos[] = {{0, 192}, {12, 192}, {13, 342}, {30, 342}, {31, 484}, {-1, 484}};
    for (auto [n, largura] : casos) {
        Prepara({}, {}, n);
        EXPECT_EQ(d->LarguraPedida(), largura) << n;
        EXPECT_EQ(d->LarguraCliente(), largura) << n;
    }
    Prepara({}, {}, 0);
    d->edConfirmacao->setText(QString(500, QLatin1Char('a')));
    EXPECT_EQ(d->Texto().size(), 500); // 0: no limit
}

TEST_F(Confirmacao, VazioSoQuandoPermitido)
{
    // Three spaces count as empty, so typing them does not enable the button. Where empty is
    // allowed, the button is already enabled before anything is typed.
    Prepara({}, {}, 0, false);
    Digita(QStringLiteral("   "));
    EXPECT_FALSE(Ok());
    Prepara({}, {}, 0, true);
    EXPECT_TRUE(Ok());
}

// Answers the modal question that opens next with `acao`.
void Responde(std::function<void(TfrmConfirmacao&)> acao)
{
    // Call this before the modal call, whose own event loop fires the timer, once per question.
    // The lambda copies acao because this function has returned by the time it runs.
    QTimer::singleShot(0, [acao] {
        // The cast gives null both for another kind of window and for no modal window at all; only
        // the first has something to close.
        if (auto* d = qobject_cast<TfrmConfirmacao*>(QApplication::activeModalWidget()))
            acao(*d);
        else if (QWidget* outro = QApplication::activeModalWidget())
            outro->close(); // never leave a test waiting on a window it did not expect
    });
}

TEST(PerguntaConfirmacao, CanceladaDeixaOTextoEConfirmadaOTroca)
{
    // The hooks are global, so a copy is kept and put back at the end for the tests that run
    // later.
    const TGanchosDialogo guardados = GanchosDialogo();
    InstalaDialogosPadrao();
    QString texto = QStringLiteral("Página 1");
    Responde([](TfrmConfirmacao& d) {
        d.edConfirmacao->setText(QStringLiteral("outra"));
        d.btCancela->click();
    });
    // texto carries the answer out by reference. The edit held "outra" when the dialog was
    // cancelled, and none of it may reach the caller.
    EXPECT_FALSE(PerguntaConfirmacao("Nome:", "Página", {}, CaracteresArquivoInvalidos, 40, false, texto));
    EXPECT_EQ(texto, QStringLiteral("Página 1"));
    Responde([](TfrmConfirmacao& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Página"));
        // The call passes a maximum of 40, which is above 30, hence the widest size.
        EXPECT_EQ(d.LarguraPedida(), 484);
        d.edConfirmacao->setText(QStringLiteral("Capa"));
        d.btOk->click();
    });
    EXPECT_TRUE(PerguntaConfirmacao("Nome:", "Página", {}, CaracteresArquivoInvalidos, 40, false, texto));
    EXPECT_EQ(texto, QStringLiteral("Capa"));
    // Escape cancels.
    Responde([](TfrmConfirmacao& d) {
        // The key goes to the edit, as it would while the user types, so it has to get from there
        // to the dialog to cancel it.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(d.edConfirmacao, &esc);
    });
    EXPECT_FALSE(PerguntaConfirmacao("Nome:", "Página", {}, {}, 0, false, texto));
    GanchosDialogo() = guardados;
}

} // namespace

namespace {

// The one-line question sized for a short answer (the go-to-page question takes 5 digits) still shows
// its whole title once shown, in both looks; a wide one keeps its designed width.
TEST(ConfirmacaoTitulo, TituloInteiroNasDuasAparencias)
{
    // The look is chosen by a global, so the value found here is kept and restored after the loop.
    const int tipoAntes = TipoFormulario;
    const struct {
        int maximo;
        const char* titulo;
        int larguraDesenho;
    } casos[] = {
        {5, "Vinhetarium 2.3", 192},
        {12, "Renomear a página atual do livro", 192},
        {30, "Vinhetarium 2.3", 342},
        {-1, "Vinhetarium 2.3", 484},
    };
    for (int tipo : {0, 1}) {
        TipoFormulario = tipo;
        for (const auto& c : casos) {
            const QString titulo = QString::fromUtf8(c.titulo);
            SCOPED_TRACE(testing::Message() << "tipo " << tipo << ", " << c.titulo);
            TfrmConfirmacao d;
            d.Inicializa();
            d.DefineTamanhoMaximo(c.maximo);
            d.Prepara(QStringLiteral("Ir Para Página..."), titulo);
            d.show();
            // A lower bound and not an equality: once the dialog is shown, a long title may widen
            // it beyond the designed width.
            EXPECT_GE(d.LarguraCliente(), c.larguraDesenho);
            if (tipo == 0) {
                ASSERT_TRUE(d.TituloVisivel());
                const QLabel* rotulo = d.BarraTitulo()->lbTitulo;
                EXPECT_EQ(rotulo->text(), titulo);
                // Measures the title in the label's own font; a label narrower than that would cut
                // the text.
                EXPECT_GE(rotulo->width(), rotulo->fontMetrics().horizontalAdvance(titulo));
                // the title ends before the first button of the bar
                EXPECT_LE(rotulo->geometry().right(), d.BarraTitulo()->pnMinimizar->geometry().left());
            } else {
                // In this look the title is not read from a label, so the room it needs is
                // estimated: its width in a bold version of the dialog's font plus 3 * 16 = 48
                // pixels.
                QFont negrito = d.font();
                negrito.setBold(true);
                EXPECT_GE(d.width(), QFontMetrics(negrito).horizontalAdvance(titulo) + 3 * 16);
            }
            // the answer's edit and the footer still fit the window
            EXPECT_LE(d.btCancela->mapTo(&d, QPoint(d.btCancela->width(), 0)).x(), d.width());
        }
    }
    TipoFormulario = tipoAntes;
}

} // namespace
