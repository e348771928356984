/*
 * Checks the window base classes and their title bar: start-up in two phases, the two looks,
 * dragging and resizing, rolling up, the tray icon and dialog results. A window is constructed
 * first and then given Inicializa, in many tests through CriaJanela, which returns one of four
 * kinds behind the TVinhetariumFormPrincipal type. TLookTeste comes before the window, so that the
 * look is in place when the window styles itself. Where the desktop would be asked to act,
 * TServicosJanelaFalsos records the request in chamadas, and the tests compare the names and their
 * order; it is declared ahead of the windows and so outlives them.
 */
#include "JanelasTeste.h"
#include "kit/aparencia/T2DCompatibleComboBox.h"
#include "kit/janelas/PosicaoTela.h"
#include "kit/janelas/TBotaoTitulo.h"
#include "kit/janelas/TPainelMoldura.h"
#include "kit/janelas/TVinhetariumFormDialogoConfirmacao.h"
#include "kit/janelas/TVinhetariumFormFerramenta.h"
#include "model/comum/Mensagens.h"
#include "platform/Cores.h"
#include "support/ServicosJanelaFalsos.h"
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A window with a look of its own: the look must be reached through the second phase.
class TJanelaComEstilo : public TVinhetariumFormBase {
public:
    int estilosAplicados = 0;
    int criacoes = 0;

protected:
    void FormCreate() override
    {
        TVinhetariumFormBase::FormCreate();
        ++criacoes;
    }
    void AplicaEstilo() override
    {
        // The base goes first because it sets the panels' colours itself; run afterwards, it would
        // paint over the green.
        TVinhetariumFormBase::AplicaEstilo();
        ++estilosAplicados;
        pnPrincipal->SetCor(Qt::green);
    }
};

// A tool window with an empty strip, enough for tests of the title bar.
class TFerramentaVazia : public TVinhetariumFormFerramenta {
protected:
    void CriaBotoes() override {}
};

class TFerramentaComCaixa : public TVinhetariumFormFerramenta {
public:
    // Stays null until Inicializa has reached CriaBotoes.
    T2DCompatibleComboBox* caixa = nullptr;

protected:
    void CriaBotoes() override
    {
        caixa = new T2DCompatibleComboBox(this);
        AdicionaControle(caixa);
    }
};

TEST(Formulario, ConstrucaoEmDuasFasesAlcancaOEstiloDerivado)
{
    TLookTeste look(1);
    TJanelaComEstilo j;
    // A virtual call made in a base constructor cannot reach the derived override, so construction
    // leaves both counters at 0 and the work waits for Inicializa.
    EXPECT_EQ(j.estilosAplicados, 0);
    EXPECT_EQ(j.criacoes, 0);
    j.Inicializa();
    EXPECT_EQ(j.criacoes, 1);
    EXPECT_EQ(j.estilosAplicados, 1);
    EXPECT_EQ(j.pnPrincipal->Cor(), QColor(Qt::green));
    EXPECT_EQ(j.GetTipoFormulario(), 1);
    // Again: nothing runs twice.
    j.Inicializa();
    EXPECT_EQ(j.estilosAplicados, 1);
    // A later change of look goes through the derived look too.
    j.SetTipoFormulario(0);
    EXPECT_EQ(j.estilosAplicados, 2);
    // 5 is not an accepted look: the call is ignored, so the style does not run a third time and
    // the type stays 0.
    j.SetTipoFormulario(5);
    EXPECT_EQ(j.estilosAplicados, 2);
    EXPECT_EQ(j.GetTipoFormulario(), 0);
}

enum TTipoJanela { tjPrincipal, tjDialogo, tjConfirmacao, tjFerramenta };

// Returns a window that is initialised but not shown. Inicializa reaches the derived class through
// virtual methods, so it can be called on the base pointer once the right class has been
// constructed.
std::unique_ptr<TVinhetariumFormPrincipal> CriaJanela(TTipoJanela tipo)
{
    std::unique_ptr<TVinhetariumFormPrincipal> j;
    switch (tipo) {
    case tjPrincipal:
        j = std::make_unique<TVinhetariumFormPrincipal>();
        break;
    case tjDialogo:
        j = std::make_unique<TVinhetariumFormDialogo>();
        break;
    case tjConfirmacao:
        j = std::make_unique<TVinhetariumFormDialogoConfirmacao>();
        break;
    case tjFerramenta:
        j = std::make_unique<TFerramentaVazia>();
        break;
    }
    j->Inicializa();
    return j;
}

TEST(BarraTitulo, BotoesPorAparenciaETipoDeJanela)
{
    struct TCaso {
        TTipoJanela tipo;
        int look;
        bool titulo;
        const char* botoes; // visible title buttons, right to left
        int alturaBarra;
    };
    // X closes, O maximizes and - minimizes. Dialogs have no O; tool windows have just X and a bar
    // of 22 instead of 38. In look 1 the own title is hidden, yet its buttons keep the same
    // states.
    const TCaso casos[] = {
        {tjPrincipal, 0, true, "XO-", 38},
        {tjDialogo, 0, true, "X-", 38},
        {tjConfirmacao, 0, true, "X-", 38},
        {tjFerramenta, 0, true, "X", 22},
        {tjPrincipal, 1, false, "XO-", 38},
        {tjFerramenta, 1, false, "X", 22},
    };
    TServicosJanelaFalsos servicos;
    for (const TCaso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.tipo << " look " << c.look);
        TLookTeste look(c.look);
        auto j = CriaJanela(c.tipo);
        j->resize(500, 300);
        j->show();
        TBarraTitulo* barra = j->BarraTitulo();
        EXPECT_EQ(j->TituloVisivel(), c.titulo);
        EXPECT_EQ(bool(j->windowFlags() & Qt::FramelessWindowHint), c.look == 0);
        EXPECT_EQ(barra->height(), c.alturaBarra);
        QString visiveis;
        int direita = barra->width();
        // Walks leftwards from the right edge: direita holds the left edge of the last visible
        // button, and the next one must end at or before it. isHidden() tells whether the button
        // itself was hidden, so it gives an answer in look 1 too, where the whole bar is not
        // visible.
        for (TBotaoTitulo* b : {barra->pnFechar, barra->pnMaximizar, barra->pnMinimizar, barra->pnTrayIcon})
            if (!b->isHidden()) {
                visiveis += b->text();
                if (c.titulo) {
                    EXPECT_LE(b->x() + b->width(), direita) << b->text().toStdString();
                }
                direita = b->x();
            }
        EXPECT_EQ(visiveis, QString::fromLatin1(c.botoes));
        EXPECT_EQ(barra->pnFechar->toolTip(), QStringLiteral("Fechar"));
        EXPECT_EQ(barra->pnMaximizar->toolTip(), QStringLiteral("Maximizar"));
        EXPECT_EQ(barra->pnMinimizar->toolTip(), QStringLiteral("Minimizar"));
        EXPECT_EQ(barra->pnTrayIcon->toolTip(), QStringLiteral("Barra de Tarefas"));
        // The title ends where the buttons begin (a hidden bar is laid out when it shows).
        if (c.titulo) {
            EXPECT_LE(barra->lbTitulo->geometry().right(), direita);
        }
    }
}

TEST(BarraTitulo, BotaoDaBandejaSoOndeHaAreaDeNotificacao)
{
    TLookTeste look(0);
    TServicosJanelaFalsos servicos;
    auto j = CriaJanela(tjFerramenta);
    j->resize(300, 100);
    j->show();
    TBarraTitulo* barra = j->BarraTitulo();
    // Availability is looked at when the button is asked for, so the same call leaves the button
    // hidden now and shows it after the flag changes.
    servicos.bandejaDisponivel = false;
    j->ExibeBotaoBandeja(true);
    EXPECT_TRUE(barra->pnTrayIcon->isHidden());
    servicos.bandejaDisponivel = true;
    j->ExibeBotaoBandeja(true);
    ASSERT_FALSE(barra->pnTrayIcon->isHidden());
    // Right beside "X", and the title ends there.
    EXPECT_EQ(barra->pnTrayIcon->x() + barra->pnTrayIcon->width(), barra->pnFechar->x());
    // QRect::right() is the last pixel inside, x + width - 1, so touching edges need the + 1.
    EXPECT_EQ(barra->lbTitulo->geometry().right() + 1, barra->pnTrayIcon->x());
    barra->pnTrayIcon->click();
    EXPECT_TRUE(j->IconeBandejaVisivel());
    EXPECT_EQ(servicos.dica, TituloAplicacao());
    j->RemoveIconeBandeja();
}

TEST(BarraTitulo, CorAtivaEInativa)
{
    TLookTeste look(0);
    auto a = CriaJanela(tjPrincipal);
    auto b = CriaJanela(tjPrincipal);
    a->show();
    a->activateWindow();
    // Activation arrives from the window system as an event, so the colour is read after the wait
    // has succeeded.
    ASSERT_TRUE(EsperaAtiva(a.get()));
    EXPECT_EQ(a->BarraTitulo()->CorFundo(), QColor(0, 0, 255));
    b->show();
    b->activateWindow();
    ASSERT_TRUE(EsperaAtiva(b.get()));
    // Activating b takes the activation away from a, which turns grey without a call on it.
    EXPECT_EQ(a->BarraTitulo()->CorFundo(), QColor(192, 192, 192));
    EXPECT_EQ(b->BarraTitulo()->CorFundo(), QColor(0, 0, 255));
}

TEST(BarraTitulo, MaximizaERestauraPeloBotaoEPeloDuploClique)
{
    TLookTeste look(0);
    TServicosJanelaFalsos servicos;
    auto j = CriaJanela(tjPrincipal);
    // This rectangle is what restoring has to bring back, and it also picks the screen whose work
    // area the maximized window must fill.
    j->move(40, 50);
    j->resize(320, 240);
    TBarraTitulo* barra = j->BarraTitulo();
    barra->pnMaximizar->click();
    EXPECT_EQ(j->GetEstadoJanela(), 2);
    EXPECT_EQ(QRect(j->pos(), j->size()), AreaTrabalhoDaJanela(QRect(40, 50, 320, 240), AreasDasTelas()));
    EXPECT_EQ(barra->pnMaximizar->text(), QStringLiteral("o"));
    EXPECT_EQ(barra->pnMaximizar->toolTip(), QStringLiteral("Restaurar"));
    // Dragging the title of a maximized window does nothing.
    EnviaMouse(barra, QEvent::MouseButtonPress, QPoint(100, 10), Qt::LeftButton, Qt::LeftButton);
    EnviaMouse(barra, QEvent::MouseMove, QPoint(120, 10), Qt::NoButton, Qt::LeftButton);
    EnviaMouse(barra, QEvent::MouseButtonRelease, QPoint(120, 10), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(servicos.chamadas.contains(QStringLiteral("Move")));
    EnviaMouse(barra, QEvent::MouseButtonDblClick, QPoint(100, 10), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(j->GetEstadoJanela(), 0);
    EXPECT_EQ(QRect(j->pos(), j->size()), QRect(40, 50, 320, 240));
    EXPECT_EQ(barra->pnMaximizar->text(), QStringLiteral("O"));
    // Now the drag moves the window, past 2 pixels only.
    EnviaMouse(barra, QEvent::MouseButtonPress, QPoint(100, 10), Qt::LeftButton, Qt::LeftButton);
    // One pixel in x and in y stays under the threshold. The next point lies 4 pixels from the
    // press at x = 100 and starts the move, which must be requested once.
    EnviaMouse(barra, QEvent::MouseMove, QPoint(101, 11), Qt::NoButton, Qt::LeftButton);
    EXPECT_FALSE(servicos.chamadas.contains(QStringLiteral("Move")));
    EnviaMouse(barra, QEvent::MouseMove, QPoint(104, 10), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(servicos.chamadas.count(QStringLiteral("Move")), 1);
    // A dialog has no maximize: a double click on its title does nothing.
    auto d = CriaJanela(tjDialogo);
    EnviaMouse(d->BarraTitulo(), QEvent::MouseButtonDblClick, QPoint(100, 10), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(d->GetEstadoJanela(), 0);
}

TEST(BarraTitulo, MinimizarAJanelaPrincipalMinimizaAAplicacao)
{
    TLookTeste look(0);
    TServicosJanelaFalsos servicos;
    auto principal = CriaJanela(tjPrincipal);
    // This flag sends minimizing to the services, for the whole application. Without it, the
    // second window below minimizes by itself and the list keeps its single entry.
    principal->DefineJanelaPrincipal(true);
    principal->BarraTitulo()->pnMinimizar->click();
    EXPECT_EQ(servicos.chamadas, QStringList({"Minimiza"}));
    auto outra = CriaJanela(tjPrincipal);
    outra->show();
    outra->BarraTitulo()->pnMinimizar->click();
    EXPECT_TRUE(outra->isMinimized());
    EXPECT_EQ(servicos.chamadas, QStringList({"Minimiza"}));
}

TEST(Formulario, RecolheEAbreAAreaCliente)
{
    TLookTeste look(0);
    auto j = CriaJanela(tjPrincipal);
    const int inicial = j->height();
    EXPECT_EQ(j->minimumHeight(), 43);
    j->resize(300, 250);
    j->BarraTitulo()->btTitulo->click();
    EXPECT_FALSE(j->IsClientAreaOpen());
    // Rolled up, the window has its minimum height of 43, of which the title bar takes 38.
    EXPECT_EQ(j->height(), 43);
    EXPECT_TRUE(j->AreaCliente()->isHidden());
    // A second call must not store 43 as the height to go back to, or the click below would open
    // the window to 43 and not to 250.
    j->RecolheAreaCliente(); // already rolled up
    j->BarraTitulo()->btTitulo->click();
    EXPECT_TRUE(j->IsClientAreaOpen());
    EXPECT_EQ(j->height(), 250);
    j->AbreAreaCliente(); // already open: nothing changes
    EXPECT_EQ(j->height(), 250);
    // Rolled up from the minimum height, it opens to the height it had when created.
    j->resize(300, 43);
    j->RecolheAreaCliente();
    j->AbreAreaCliente();
    EXPECT_EQ(j->height(), inicial);
    // A maximized window does not roll up.
    j->Maximiza();
    j->RecolheAreaCliente();
    EXPECT_TRUE(j->IsClientAreaOpen());
}

TEST(Formulario, FocoEspecialFocaAJanelaESemControle)
{
    TLookTeste look(0);
    TVinhetariumFormBase j;
    auto* edicao = new QLineEdit(j.pnPrincipal);
    j.Inicializa();
    j.show();
    j.activateWindow();
    ASSERT_TRUE(EsperaAtiva(&j));
    edicao->setFocus();
    j.SetFocusType(ftSpecial);
    // With ftSpecial the focus goes from the edit to the window itself, so that no control holds
    // it; with ftClassic, below, the edit keeps it.
    j.Foca();
    EXPECT_FALSE(edicao->hasFocus());
    EXPECT_EQ(j.focusWidget(), &j);
    EXPECT_EQ(j.FocusType(), ftSpecial);
    j.SetFocusType(ftClassic);
    edicao->setFocus();
    j.Foca();
    EXPECT_TRUE(edicao->hasFocus());
}

TEST(Formulario, ArrastaPelaAreaClienteERedimensionaPelasBordas)
{
    TServicosJanelaFalsos servicos;
    {
        TLookTeste look(0);
        TVinhetariumFormBase j;
        auto* botao = new QPushButton(QStringLiteral("b"), j.pnPrincipal);
        j.Inicializa();
        j.resize(400, 300);
        const QPoint meio = j.AreaCliente()->rect().center();
        // Dragging by the client area is off until SetDragOnMouseDown(true), so this press asks
        // for nothing.
        EnviaMouse(j.AreaCliente(), QEvent::MouseButtonPress, meio, Qt::LeftButton, Qt::LeftButton);
        EXPECT_TRUE(servicos.chamadas.isEmpty());
        j.SetDragOnMouseDown(true);
        EnviaMouse(j.AreaCliente(), QEvent::MouseButtonPress, meio, Qt::LeftButton, Qt::LeftButton);
        EXPECT_EQ(servicos.chamadas, QStringList({"Move"}));
        // A press on a control reaches the control.
        EnviaMouse(botao, QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton, Qt::LeftButton);
        EnviaMouse(botao, QEvent::MouseButtonRelease, QPoint(2, 2), Qt::LeftButton, Qt::NoButton);
        // Still the one Move from before: the button takes the press, and no second drag starts.
        EXPECT_EQ(servicos.chamadas, QStringList({"Move"}));
        // A frameless window resizes from its edge.
        servicos.chamadas.clear();
        // x = 0 lies on the left edge. The second press, at (399, 299), is on the last pixel of a
        // 400 by 300 window and so hits right and bottom together; bordas is compared with the
        // edges of that latest request.
        EnviaMouse(&j, QEvent::MouseButtonPress, QPoint(0, 150), Qt::LeftButton, Qt::LeftButton);
        EnviaMouse(&j, QEvent::MouseButtonPress, QPoint(399, 299), Qt::LeftButton, Qt::LeftButton);
        EXPECT_EQ(servicos.chamadas, QStringList({"Redimensiona", "Redimensiona"}));
        EXPECT_EQ(servicos.bordas, Qt::RightEdge | Qt::BottomEdge);
    }
    servicos.chamadas.clear();
    {
        // With the desktop's frame, or in a dialog, the edges are the desktop's business.
        TLookTeste look(1);
        auto j = CriaJanela(tjPrincipal);
        j->resize(400, 300);
        EnviaMouse(j.get(), QEvent::MouseButtonPress, QPoint(0, 150), Qt::LeftButton, Qt::LeftButton);
        // The dialog is tried in look 0, where it is frameless too, so the missing resize comes
        // from its being a dialog and not from a desktop frame.
        TLookTeste look0(0);
        auto d = CriaJanela(tjDialogo);
        d->resize(400, 300);
        EnviaMouse(d.get(), QEvent::MouseButtonPress, QPoint(0, 150), Qt::LeftButton, Qt::LeftButton);
        EXPECT_TRUE(servicos.chamadas.isEmpty());
    }
}

// Records how the application stood when the window was asked to close.
class TJanelaQueFecha : public TVinhetariumFormPrincipal {
public:
    // Must be set before the window can close, because closeEvent reads it without a null check.
    TServicosJanelaFalsos* servicos = nullptr;
    QStringList noFechamento;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        // Copied before the base handles the event, so it holds the requests made up to that point
        // and no later ones.
        noFechamento = servicos->chamadas;
        TVinhetariumFormPrincipal::closeEvent(e);
    }
};

TEST(Formulario, BandejaComMenuRestauraEFecha)
{
    TLookTeste look(0);
    TServicosJanelaFalsos servicos;
    TJanelaQueFecha j;
    j.servicos = &servicos;
    j.Inicializa();
    j.show();
    j.MinimizaParaBandeja(QString(100, QLatin1Char('a')));
    // The application is hidden before the icon appears. The hint of 100 letters is cut to 63, as
    // the next check shows.
    EXPECT_EQ(servicos.chamadas, QStringList({"Oculta", "Mostra"}));
    EXPECT_EQ(servicos.dica.size(), 63);
    ASSERT_TRUE(j.IconeBandejaVisivel());
    ASSERT_EQ(servicos.menu, j.MenuBandeja());
    const QList<QAction*> itens = servicos.menu->actions();
    ASSERT_EQ(itens.size(), 3);
    EXPECT_EQ(itens[0]->text(), QStringLiteral("&Restaurar"));
    EXPECT_TRUE(itens[1]->isSeparator());
    EXPECT_EQ(itens[2]->text(), QStringLiteral("&Fechar"));
    // A double click on the icon brings the application back.
    servicos.duploClique();
    EXPECT_FALSE(j.IconeBandejaVisivel());
    // Coming back, the icon is removed before the application is shown.
    EXPECT_EQ(servicos.chamadas, QStringList({"Oculta", "Mostra", "Remove", "MostraAplicacao"}));
    // "&Fechar" brings the application back before the window closes.
    j.MinimizaParaBandeja(QStringLiteral("Vinhetarium"));
    servicos.chamadas.clear();
    // This action was read at the first trip to the tray, so the window must keep the same menu
    // and actions from one trip to the next.
    itens[2]->trigger();
    EXPECT_EQ(j.noFechamento, QStringList({"Remove", "MostraAplicacao"}));
    EXPECT_FALSE(j.isVisible());
    EXPECT_FALSE(j.IconeBandejaVisivel());
    // A menu handed in replaces the window's own.
    auto* menu = new QMenu;
    j.MinimizaParaBandeja(QStringLiteral("x"), menu);
    EXPECT_EQ(j.MenuBandeja(), menu);
    // As the menu's parent, the window deletes it along with itself, so the test does not free it.
    EXPECT_EQ(menu->parent(), &j);
}

TEST(Formulario, EscapeFechaSoDialogos)
{
    TLookTeste look(0);
    auto dialogo = CriaJanela(tjConfirmacao);
    // exec() does not return until the dialog ends, so the key is queued first and delivered from
    // inside the dialog's own event loop.
    QTimer::singleShot(0, dialogo.get(), [&] {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(dialogo.get(), &esc);
    });
    EXPECT_EQ(dialogo->exec(), int(mrCancel));
    auto j = CriaJanela(tjPrincipal);
    j->show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(j.get(), &esc);
    EXPECT_TRUE(j->isVisible());
}

TEST(Formulario, ResultadosDoOkDoCancelaEDoFechamento)
{
    TLookTeste look(0);
    struct TCaso {
        const char* nome;
        std::function<void(TVinhetariumFormDialogoConfirmacao&)> acao;
        int resultado;
    };
    const TCaso casos[] = {
        {"ok", [](TVinhetariumFormDialogoConfirmacao& d) { d.btOk->click(); }, mrOk},
        {"cancela", [](TVinhetariumFormDialogoConfirmacao& d) { d.btCancela->click(); }, mrCancel},
        {"fechar", [](TVinhetariumFormDialogoConfirmacao& d) { d.BarraTitulo()->pnFechar->click(); }, mrCancel},
    };
    for (const TCaso& c : casos) {
        TVinhetariumFormDialogoConfirmacao d;
        d.Inicializa();
        EXPECT_EQ(d.btOk->text(), QStringLiteral("&Ok"));
        EXPECT_EQ(d.btCancela->text(), QStringLiteral("&Cancela"));
        EXPECT_FALSE(d.btOk->icon().isNull());
        EXPECT_TRUE(d.btOk->isDefault());
        // The lambda refers to c and d, which both live until exec() has returned in this round of
        // the loop. Queued after exec(), it would never get to end the dialog.
        QTimer::singleShot(0, &d, [&] { c.acao(d); });
        EXPECT_EQ(d.exec(), c.resultado) << c.nome;
    }
}

TEST(Formulario, MoldurasDasDuasAparencias)
{
    for (int tipo : {0, 1}) {
        SCOPED_TRACE(tipo);
        TLookTeste look(tipo);
        TVinhetariumFormDialogo d;
        auto* caixa = new QCheckBox(QStringLiteral("c"), d.pnPrincipal);
        auto* rotulo = new QLabel(QStringLiteral("r"), d.pnPrincipal);
        d.Inicializa();
        // Look 0 has a flat navy frame and footer around an inner panel with a light shape; look 1
        // uses the button-face colour and raised bevels, with the shape turned off.
        if (tipo == 0) {
            EXPECT_EQ(d.pnExterno->Cor(), ParaQColor(clNavy));
            EXPECT_TRUE(d.pnExterno->BordaSimples());
            EXPECT_TRUE(d.pnPrincipal->Forma());
            EXPECT_EQ(d.pnPrincipal->CorForma(), ParaQColor(CorConteudoPropria));
            EXPECT_EQ(d.pnRodape->Cor(), ParaQColor(clNavy));
        } else {
            EXPECT_EQ(d.pnExterno->Cor(), ParaQColor(clBtnFace));
            EXPECT_EQ(d.pnExterno->ChanfroExterno(), chElevado);
            EXPECT_FALSE(d.pnPrincipal->Forma());
            EXPECT_EQ(d.pnPrincipal->Cor(), ParaQColor(clBtnFace));
            EXPECT_EQ(d.pnPrincipal->ChanfroExterno(), chNenhum);
            EXPECT_EQ(d.pnRodape->ChanfroExterno(), chElevado);
        }
        // A box on the inner panel keeps the light colour in both looks; a label stays transparent.
        EXPECT_TRUE(caixa->autoFillBackground());
        EXPECT_EQ(caixa->palette().color(QPalette::Window), ParaQColor(CorConteudoPropria));
        EXPECT_FALSE(rotulo->autoFillBackground());
    }
}

// The combo boxes of a dialog or a tool window paint themselves flat in the own look (their window's
// panels are flat) and take the desktop's 3-D combo in the desktop look.
TEST(Formulario, CaixasDeCombinacaoPlanasNaAparenciaPropria)
{
    for (int tipo : {0, 1}) {
        SCOPED_TRACE(tipo);
        TLookTeste look(tipo);
        TVinhetariumFormDialogoConfirmacao d;
        auto* naJanela = new T2DCompatibleComboBox(d.pnPrincipal);
        auto* noRodape = new T2DCompatibleComboBox(d.pnRodape);
        d.Inicializa();
        // The expected answer follows from the look: false, meaning flat, in look 0 and true in
        // look 1, on the inner panel and the footer alike.
        EXPECT_EQ(Ctl3D(naJanela), tipo != 0);
        EXPECT_EQ(Ctl3D(noRodape), tipo != 0);
        EXPECT_EQ(Ctl3D(d.pnExterno), tipo != 0);

        TFerramentaComCaixa f;
        f.Inicializa();
        ASSERT_NE(f.caixa, nullptr);
        EXPECT_EQ(Ctl3D(f.caixa), tipo != 0);
    }
}

// Rolled up is the title bar only, for a fixed-size dialog too; it opens again to its fixed size.
TEST(Formulario, DialogoDeTamanhoFixoRecolheAteOTitulo)
{
    // The own title bar (look 0) is where a window rolls up.
    for (const QSize tamanho : {QSize(193, 226), QSize(400, 120)}) {
        SCOPED_TRACE(tamanho.height());
        TLookTeste look(0);
        // A resizable dialog is rolled up first to give the height that the fixed one is then
        // measured against.
        auto livre = CriaJanela(tjDialogo);
        livre->resize(tamanho);
        livre->RecolheAreaCliente();
        const int soTitulo = livre->height();
        // Below 100 is smaller than both test heights, 226 and 120; without this check, a
        // reference dialog that had not rolled up could still serve as the measure.
        ASSERT_LT(soTitulo, 100);

        auto fixo = CriaJanela(tjDialogo);
        // setFixedSize makes the minimum and maximum equal to the size. Qt would hold the height
        // at 226 or 120 if those limits stayed, so rolling up has to loosen them.
        fixo->setFixedSize(tamanho);
        fixo->show();
        fixo->BarraTitulo()->btTitulo->click();
        EXPECT_FALSE(fixo->IsClientAreaOpen());
        EXPECT_NEAR(fixo->height(), soTitulo, 1);
        EXPECT_EQ(fixo->width(), tamanho.width());
        fixo->AlternaAreaCliente();
        EXPECT_TRUE(fixo->IsClientAreaOpen());
        EXPECT_EQ(fixo->size(), tamanho);
        // Opening has to put both limits back, or the dialog would be resizable after its first
        // roll-up.
        EXPECT_EQ(fixo->minimumSize(), tamanho);
        EXPECT_EQ(fixo->maximumSize(), tamanho);
    }
}

TEST(Formulario, SecaoEAlturaDoCliente)
{
    TLookTeste look(0);
    auto j = CriaJanela(tjPrincipal);
    j->setObjectName(QStringLiteral("frmBarraSair"));
    EXPECT_EQ(j->SecaoIni(), QStringLiteral("Form_frmBarraSair"));
    j->DefineAlturaCliente(100);
    // The height asked for leaves out the title bar, while AlturaCliente() counts it: 100 + 38 =
    // 138. Docked, the title is hidden and the same request gives 100.
    EXPECT_EQ(j->AlturaCliente(), 138);
    j->SetDocado(true);
    EXPECT_FALSE(j->TituloVisivel());
    j->DefineAlturaCliente(100);
    EXPECT_EQ(j->AlturaCliente(), 100);
    j->SetDocado(false);
    EXPECT_TRUE(j->TituloVisivel());
    j->DefineTitulo(QStringLiteral("Livro"));
    EXPECT_EQ(j->GetTitulo(), QStringLiteral("Livro"));
    EXPECT_EQ(j->BarraTitulo()->Titulo(), QStringLiteral("Livro"));
}

} // namespace
