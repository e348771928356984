/*
 * Runs the kit's dialogs against real Qt widgets: message boxes, the text prompt, font and colour
 * dialogs, the fixing of a window's size, and Qt's own translations. A modal dialog blocks its
 * caller, so those tests first queue a zero-delay timer that clicks, closes or finishes the dialog
 * from inside its loop, and then check the result that comes back. Some tests change state shared
 * by the whole process (the dialog hooks, TipoFormulario, Qt's message handler, the installed
 * translator) and put it back before they end, as the tests after them run in the same process.
 */
#include "kit/Aplicacao.h"
#include "kit/DialogosPadrao.h"
#include "kit/aparencia/Aparencia.h"
#include "kit/janelas/TVinhetariumFormDialogoConfirmacao.h"
#include "kit/janelas/TPainelMoldura.h"
#include "model/comum/Caminhos.h"
#include "model/comum/Mensagens.h"
#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The buttons of a box from left to right, as laid out.
QStringList LegendasDaEsquerdaParaDireita(QMessageBox& caixa)
{
    // The layout gives the buttons their positions when the box is shown, so the box is shown and
    // its events are run before the positions are read.
    caixa.show();
    QApplication::processEvents();
    QList<QAbstractButton*> botoes = caixa.buttons();
    // The order of buttons() need not be the order on screen, so the list is sorted by x.
    // Positions are mapped to the window because a button's own x() counts from its direct parent.
    std::sort(botoes.begin(), botoes.end(), [](QAbstractButton* a, QAbstractButton* b) {
        return a->mapTo(a->window(), QPoint()).x() < b->mapTo(b->window(), QPoint()).x();
    });
    QStringList legendas;
    for (QAbstractButton* b : botoes)
        legendas << b->text();
    caixa.hide();
    return legendas;
}

TEST(CaixaMensagem, BotoesNaOrdemFixaComLegendasPortuguesas)
{
    // Joining the flags with | keeps no order, so the left-to-right order checked below comes from
    // the kit and not from how this mask is written.
    const TMsgDlgButtons botoes = Botao(mbYes) | Botao(mbNo) | Botao(mbNoToAll) | Botao(mbYesToAll);
    auto caixa = CriaCaixaMensagem(TituloAplicacao(), "Substituir?", mtConfirmation, botoes, LegendasBotoes(botoes));
    EXPECT_EQ(caixa->windowTitle(), QStringLiteral("Vinhetarium 2.3"));
    EXPECT_EQ(caixa->text(), QStringLiteral("Substituir?"));
    EXPECT_EQ(caixa->icon(), QMessageBox::Question);
    EXPECT_EQ(
        LegendasDaEsquerdaParaDireita(*caixa), QStringList({"&Sim", "&Não", "Não para To&dos", "Sim para &Todos"}));
}

TEST(CaixaMensagem, IconePorTipo)
{
    const std::vector<std::pair<TMsgDlgType, QMessageBox::Icon>> casos = {
        {mtWarning, QMessageBox::Warning},
        {mtError, QMessageBox::Critical},
        {mtInformation, QMessageBox::Information},
        {mtConfirmation, QMessageBox::Question},
    };
    for (const auto& [tipo, icone] : casos)
        EXPECT_EQ(CriaCaixaMensagem("t", "x", tipo, Botao(mbOK), {"&Ok"})->icon(), icone);
}

// Runs the box with an action scheduled inside its modal loop.
int ExecutaCom(QMessageBox& caixa, std::function<void()> acao)
{
    // A zero-delay timer fires once an event loop runs, here the one the box starts in the next
    // line. With the box as context object, the action is dropped if the box is destroyed first.
    QTimer::singleShot(0, &caixa, std::move(acao));
    return ExecutaCaixaMensagem(caixa);
}

// The caption has to match exactly, & included. A caption that no button has gives null, so
// callers check the result before clicking.
QAbstractButton* BotaoComLegenda(QMessageBox& caixa, const QString& legenda)
{
    for (QAbstractButton* b : caixa.buttons())
        if (b->text() == legenda)
            return b;
    return nullptr;
}

TEST(CaixaMensagem, ResultadosDosBotoesEFechamento)
{
    // Builds the set of the buttons from mbYes up to the one before mbHelp, which relies on the
    // enumerators having consecutive values.
    TMsgDlgButtons todos = 0;
    for (int b = mbYes; b < mbHelp; ++b)
        todos |= Botao(TMsgDlgBtn(b));
    const QStringList legendas = LegendasBotoes(todos);
    // Paired with legendas by index, so this order has to be the order in which LegendasBotoes
    // gives its captions. One more button before mbHelp needs one more result here, or the loop
    // reads past the tenth entry.
    const int resultados[] = {mrYes, mrNo, mrOk, mrCancel, mrAbort, mrRetry, mrIgnore, mrAll, mrNoToAll, mrYesToAll};
    for (int i = 0; i < legendas.size(); ++i) {
        auto caixa = CriaCaixaMensagem("t", "x", mtWarning, todos, legendas);
        QAbstractButton* botao = BotaoComLegenda(*caixa, legendas[i]);
        ASSERT_NE(botao, nullptr);
        EXPECT_EQ(ExecutaCom(*caixa, [botao] { botao->click(); }), resultados[i]) << legendas[i].toStdString();
    }
    // The close box gives cancel, even without a cancel button.
    auto simNao = CriaCaixaMensagem("t", "x", mtConfirmation, Botao(mbYes) | Botao(mbNo), {"&Sim", "&Não"});
    QMessageBox* p = simNao.get();
    EXPECT_EQ(ExecutaCom(*simNao, [p] { p->close(); }), mrCancel);
    // Escape answers No when there is no Cancel.
    auto escape = CriaCaixaMensagem("t", "x", mtConfirmation, Botao(mbYes) | Botao(mbNo), {"&Sim", "&Não"});
    p = escape.get();
    EXPECT_EQ(ExecutaCom(*escape,
                  [p] {
                      // The key goes straight to the box, so the test does not depend on which
                      // widget has the focus. sendEvent returns after the event is handled, so an
                      // event on the stack lives long enough.
                      QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                      QApplication::sendEvent(p, &tecla);
                  }),
        mrNo);
}

TEST(CaixaMensagem, GanchoInstaladoUsaACaixa)
{
    // A copy, not a reference: the next line overwrites the hooks, and the old ones are needed at
    // the end.
    const TGanchosDialogo guardados = GanchosDialogo();
    InstalaDialogosPadrao();
    ASSERT_TRUE(GanchosDialogo().MostraDialogoBotoes);
    ASSERT_TRUE(GanchosDialogo().PerguntaConfirmacao);
    ASSERT_TRUE(GanchosDialogo().EditaMemo);
    ASSERT_TRUE(GanchosDialogo().EscolheCor);
    ASSERT_TRUE(GanchosDialogo().EscolheFonte);
    ASSERT_TRUE(GanchosDialogo().AbreDocumento);
    // Confirma is false when the window is closed: close whatever modal box opens.
    QTimer::singleShot(0, [] {
        // Confirma makes its box internally, so the test has no pointer to it and finds it through
        // the application. If no box is open, the timer does nothing.
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    EXPECT_FALSE(Confirma(QStringLiteral("Salvar?")));
    GanchosDialogo() = guardados;
}

TEST(Pergunta, CaracteresAceitos)
{
    // The arguments are the character, the allowed set and the forbidden set. An empty allowed set
    // restricts nothing, and an empty forbidden set bars nothing, so one empty set serves for
    // both.
    TConjuntoCaracteres vazio;
    EXPECT_TRUE(CaractereAceito(u'a', vazio, vazio));
    EXPECT_TRUE(CaractereAceito(QChar(0x20AC), vazio, vazio)); // the euro sign is in Windows-1252
    EXPECT_FALSE(CaractereAceito(u'/', vazio, CaracteresArquivoInvalidos));
    EXPECT_FALSE(CaractereAceito(u':', vazio, CaracteresArquivoInvalidos));
    EXPECT_TRUE(CaractereAceito(u'a', vazio, CaracteresArquivoInvalidos));
    EXPECT_TRUE(CaractereAceito(u'a', CaracteresNomeValidos, vazio));
    EXPECT_TRUE(CaractereAceito(QChar(0xE7), CaracteresNomeValidos, vazio)); // ç
    EXPECT_FALSE(CaractereAceito(QChar(0xE9), CaracteresNomeValidos, vazio)); // é is not in the set
    EXPECT_FALSE(CaractereAceito(u'!', CaracteresNomeValidos, vazio));
    EXPECT_FALSE(CaractereAceito(QChar(0x4E2D), CaracteresNomeValidos, vazio)); // no Windows-1252 byte
    // Codes 8 and 13, backspace and carriage return, pass together with the name characters.
    EXPECT_TRUE(CaractereAceito(QChar(8), CaracteresNomeValidos, vazio));
    EXPECT_TRUE(CaractereAceito(QChar(13), CaracteresNomeValidos, vazio));
    // Forbidden wins over allowed.
    TConjuntoCaracteres proibeA;
    // The same 'a' passed above with this allowed set, so the refusal below can come from the
    // forbidden set alone.
    proibeA.set('a');
    EXPECT_FALSE(CaractereAceito(u'a', CaracteresNomeValidos, proibeA));
}

// Sends one key press per character, so the prompt's filter judges them one by one as it does for
// typing. Setting the text directly would go round the key handling under test.
void Digita(QLineEdit* edicao, const QString& texto)
{
    for (QChar c : texto) {
        // The key code can be 0 because QLineEdit inserts the text that the event carries.
        QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edicao, &tecla);
    }
}

TEST(Pergunta, FiltraTeclasEHabilitaOk)
{
    // After the label and the title come the allowed set (empty, so no restriction), the forbidden
    // set, the maximum length, whether an empty answer is accepted, and the initial text.
    auto dialogo = CriaDialogoPergunta("Nome", "Salvar como", {}, CaracteresArquivoInvalidos, 8, false, "");
    EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Salvar como"));
    // The controls are found by object name, so renaming them in the dialog gives null here and
    // stops the test at the assertion.
    auto* edicao = dialogo->findChild<QLineEdit*>(QStringLiteral("edConfirmacao"));
    auto* ok = dialogo->findChild<QPushButton*>(QStringLiteral("btOk"));
    ASSERT_TRUE(edicao && ok);
    EXPECT_EQ(ok->text(), QStringLiteral("&Ok"));
    EXPECT_FALSE(ok->isEnabled());
    Digita(edicao, QStringLiteral("   "));
    EXPECT_FALSE(ok->isEnabled()); // blanks only
    // The three blanks would count towards the limit of 8 and show up in the text compared next.
    edicao->clear();
    // Of these ten characters /, : and * are dropped and the two dots stay, which leaves seven.
    Digita(edicao, QStringLiteral("a/b:c*d..e"));
    EXPECT_EQ(edicao->text(), QStringLiteral("abcd..e"));
    EXPECT_TRUE(ok->isEnabled());
    // Seven characters are in, so there is room for f and the other four are refused.
    Digita(edicao, QStringLiteral("fghij"));
    EXPECT_EQ(edicao->text(), QStringLiteral("abcd..ef")); // at most 8 characters

    auto vazioPermitido = CriaDialogoPergunta("Nome", "t", {}, {}, 0, true, "");
    EXPECT_TRUE(vazioPermitido->findChild<QPushButton*>(QStringLiteral("btOk"))->isEnabled());
    // A maximum length of 0 does not cut the text: the eight characters of "Página 1" stay whole.
    auto comTexto = CriaDialogoPergunta("Nome", "t", {}, {}, 0, false, "Página 1");
    EXPECT_TRUE(comTexto->findChild<QPushButton*>(QStringLiteral("btOk"))->isEnabled());
    EXPECT_EQ(comTexto->findChild<QLineEdit*>(QStringLiteral("edConfirmacao"))->text(), QStringLiteral("Página 1"));
}

TEST(Fonte, IdaEVoltaPeloDialogo)
{
    TFont fonte;
    // Name, size and style start different from those of the chosen font, so a field that is not
    // taken over shows up below.
    fonte.Name = QStringLiteral("Times New Roman");
    fonte.SetSize(14);
    fonte.Color = 0x0000FF;
    fonte.Style = fsBold | fsUnderline;
    fonte.Charset = 0;
    QFont escolhida(QStringLiteral("Courier New"));
    escolhida.setPointSize(20);
    escolhida.setItalic(true);
    FonteDoDialogo(escolhida, fonte);
    EXPECT_EQ(fonte.Name, QStringLiteral("Courier New"));
    EXPECT_EQ(fonte.Size(), 20);
    // The style is replaced, not merged: bold and underline are gone once the dialog's font has
    // italic alone.
    EXPECT_EQ(fonte.Style, fsItalic);
    EXPECT_EQ(fonte.Color, 0x0000FF); // the dialog has no colour: it stays
    EXPECT_EQ(fonte.Charset, 0);
    const QFont mostrada = FonteParaDialogo(fonte);
    EXPECT_TRUE(mostrada.italic());
    EXPECT_FALSE(mostrada.bold());
}

namespace {

// Counts Qt's warnings about negative widget sizes while it lives.
class ContaAvisos {
public:
    ContaAvisos()
    {
        // The counter is static and restarts here, so two of these objects must not be alive at
        // the same time.
        s_avisos = 0;
        // Qt takes a plain function pointer, so the lambda cannot capture this and counts in a
        // static member. The call returns the handler it replaces, which the destructor puts back.
        // Until then messages stop here and are not passed on.
        m_anterior = qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
            if (tipo == QtWarningMsg && texto.contains(QLatin1String("Negative size"), Qt::CaseInsensitive))
                ++s_avisos;
        });
    }
    ~ContaAvisos() { qInstallMessageHandler(m_anterior); }
    int Avisos() const { return s_avisos; }

private:
    static inline int s_avisos = 0;
    QtMessageHandler m_anterior;
};

} // namespace

// AjustaBordaJanela runs the dialog modally and returns its result. With true the minimum and
// maximum sizes end up equal, so the user cannot resize the window; with false a fixed size is
// released.
TEST(Janela, AjustaBordaJanela)
{
    // Without a layout a dialog has no size hint: the fixed size is the size it was given, with no
    // warning from Qt about a negative size.
    QDialog fixa;
    fixa.resize(200, 100);
    ASSERT_FALSE(fixa.sizeHint().isValid());
    QTimer::singleShot(0, &fixa, [&fixa] { fixa.done(mrOk); });
    {
        ContaAvisos avisos;
        EXPECT_EQ(AjustaBordaJanela(fixa, true), mrOk);
        EXPECT_EQ(avisos.Avisos(), 0);
    }
    EXPECT_EQ(fixa.minimumSize(), QSize(200, 100));
    EXPECT_EQ(fixa.maximumSize(), QSize(200, 100));
    // With a layout it takes the size its layout asks for.
    QDialog comLeiaute;
    auto* leiaute = new QVBoxLayout(&comLeiaute);
    // addWidget gives the button to the layout's dialog, which deletes it.
    leiaute->addWidget(new QPushButton(QStringLiteral("Ok")));
    // Read before the call, because fixing the size must not influence the value it is compared
    // with.
    const QSize dica = comLeiaute.sizeHint();
    ASSERT_TRUE(dica.isValid());
    QTimer::singleShot(0, &comLeiaute, [&comLeiaute] { comLeiaute.done(mrOk); });
    EXPECT_EQ(AjustaBordaJanela(comLeiaute, true), mrOk);
    EXPECT_EQ(comLeiaute.minimumSize(), dica);
    EXPECT_EQ(comLeiaute.maximumSize(), dica);
    QDialog livre;
    // Starts with equal minimum and maximum sizes, so the last check shows that passing false
    // undoes them.
    livre.setFixedSize(200, 100);
    QTimer::singleShot(0, &livre, [&livre] { livre.reject(); });
    EXPECT_EQ(AjustaBordaJanela(livre, false), int(QDialog::Rejected));
    EXPECT_NE(livre.minimumSize(), livre.maximumSize());
}

// A dialog whose controls are placed by hand opens, fixed, at a size that shows every control whole:
// never cut to the title and buttons its layout alone would ask for, never smaller than the size it was
// given, in either look.
TEST(Janela, DialogoPostoAMaoCabeInteiro)
{
    struct Caso {
        const char* nome;
        bool base; // the kit's dialog base, controls on its content panel; else a bare dialog
        QSize dado; // the size given before showing (empty: none)
    };
    // An empty {} makes an invalid QSize, which the isValid tests below skip. The controls reach x
    // = 12 + 420 = 432 and y = 316 + 25 = 341, so 199 x 110 and 120 x 80 are too small for them
    // and 760 x 560 has room to spare.
    const Caso casos[] = {
        {"base sem tamanho", true, {}},
        {"base pequena", true, {199, 110}},
        {"base maior", true, {760, 560}},
        {"dialogo simples", false, {}},
        {"dialogo simples pequeno", false, {120, 80}},
    };
    const int tipoAntes = TipoFormulario;
    for (int tipo : {0, 1}) {
        TipoFormulario = tipo;
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.nome) + " look " + std::to_string(tipo));
            std::unique_ptr<QDialog> janela;
            QWidget* painel = nullptr;
            if (c.base) {
                auto dialogo = std::make_unique<TVinhetariumFormDialogoConfirmacao>();
                // Taken before the move empties dialogo. The move hands over ownership and leaves
                // the dialog where it is, so the pointer stays valid.
                painel = dialogo->pnPrincipal;
                janela = std::move(dialogo);
            } else {
                janela = std::make_unique<QDialog>();
                painel = janela.get();
            }
            auto* edit = new QLineEdit(painel);
            edit->setGeometry(12, 12, 300, 21);
            auto* caixa = new QGroupBox(QStringLiteral("Grupo"), painel);
            caixa->setGeometry(12, 44, 420, 260);
            auto* botao = new QPushButton(QStringLiteral("Botão"), painel);
            botao->setGeometry(340, 316, 92, 25);
            // Called after the controls are placed, so the base dialog is set up with them already
            // on its panel.
            if (auto* base = dynamic_cast<TVinhetariumFormDialogoConfirmacao*>(janela.get()))
                base->Inicializa();
            if (c.dado.isValid())
                janela->resize(c.dado);
            QRect cliente;
            QList<QRect> controles;
            // Measures while the dialog is open, inside its loop. Capturing by reference works
            // because AjustaBordaJanela returns within this pass of the loop, while the variables
            // still exist.
            QTimer::singleShot(0, janela.get(), [&] {
                cliente = QRect(painel->mapTo(janela.get(), QPoint()), painel->size());
                if (painel == janela.get())
                    cliente = janela->rect();
                for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(caixa), static_cast<QWidget*>(botao)})
                    controles << QRect(w->mapTo(janela.get(), QPoint()), w->size());
                janela->done(mrOk);
            });
            EXPECT_EQ(AjustaBordaJanela(*janela, true), mrOk);
            EXPECT_EQ(janela->minimumSize(), janela->maximumSize());
            // Fails if the timer did not measure. Without it an empty controles would let the loop
            // below pass without a single check.
            ASSERT_FALSE(cliente.isEmpty());
            EXPECT_TRUE(janela->rect().contains(cliente));
            for (const QRect& r : controles)
                EXPECT_TRUE(cliente.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
            if (c.dado.isValid()) {
                EXPECT_GE(janela->width(), c.dado.width());
                EXPECT_GE(janela->height(), c.dado.height());
            }
        }
    }
    TipoFormulario = tipoAntes;
}

TEST(Cor, DialogoUnicoNaExecucao)
{
    // Comparing addresses shows that both calls give the same object, not two equal dialogs.
    QColorDialog& primeiro = DialogoCorCompartilhado();
    QColorDialog& segundo = DialogoCorCompartilhado();
    EXPECT_EQ(&primeiro, &segundo);
}

} // namespace

namespace {

// Qt's standard dialogs speak the program's language once the application object is made.
TEST(TraducoesQt, DialogosPadraoEmPortugues)
{
    // The translator comes back installed and belongs to the caller, which removes and deletes it
    // at the end.
    QTranslator* traducao = TAplicacao::InstalaTraducoesQt(*QCoreApplication::instance());
    ASSERT_NE(traducao, nullptr) << "qtbase_pt_BR.qm is missing: tools/setup.sh installs qt6-translations-l10n";
    const struct {
        const char* contexto;
        const char* ingles;
    } casos[] = {
        {"QColorDialog", "Select Color"},
        {"QFontDialog", "Select Font"},
        {"QFileDialog", "Look in:"},
        {"QPlatformTheme", "Cancel"},
        {"QPrintDialog", "Print"},
    };
    // translate returns the source text when it finds no translation, so a different text proves
    // that one was found in that context.
    for (const auto& c : casos)
        EXPECT_NE(QCoreApplication::translate(c.contexto, c.ingles), QString::fromLatin1(c.ingles)) << c.ingles;
    {
        QColorDialog cor;
        // With a native dialog the buttons would not be Qt widgets, and findChildren would have
        // none to check.
        cor.setOption(QColorDialog::DontUseNativeDialog);
        EXPECT_NE(cor.windowTitle(), QStringLiteral("Select Color"));
        for (QAbstractButton* b : cor.findChildren<QAbstractButton*>())
            EXPECT_NE(b->text(), QStringLiteral("Cancel"));
    }
    QCoreApplication::removeTranslator(traducao);
    delete traducao;
}

} // namespace
