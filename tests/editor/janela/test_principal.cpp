/*
 * Drives the real main window: its actions and menus, the bars where tool windows dock, the status
 * bar and the keys. A window is constructed and then given Inicializa before anything else is
 * asked of it. Cases that depend on geometry or focus also show it and wait until it is exposed or
 * active. The callbacks AoExecutar and AoTeclaPressionada take the controller's place and collect
 * what the window sends out. The look is the global TipoFormulario, so cases that change it put it
 * back.
 */
#include "editor/janela/PlataformaGrafica.h"
#include "editor/janela/TfrmPrincipal.h"
#include "kit/aparencia/Aparencia.h"
#include "kit/janelas/TDocaFerramenta.h"
#include "kit/janelas/TVinhetariumFormFerramenta.h"
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QCursor>
#include <QTimer>
#include "support/CensoTeste.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A mouse event sent to a widget, with the buttons held during it.
void EnviaMouse(QWidget* w, QEvent::Type tipo, QPoint p, Qt::MouseButton botao, Qt::MouseButtons botoes)
{
    // The point is in the widget's own coordinates, and the global one is worked out at the moment
    // of sending, so it follows a widget that has moved since the last event. The event is
    // delivered before the function returns, and the real cursor stays where it is.
    QMouseEvent e(tipo, QPointF(p), QPointF(w->mapToGlobal(p)), botao, botoes, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Sets the look to 0 before building, so a window never takes over the look an earlier case left
// behind. A case that wants the other look has to set it after this call or build the window
// itself.
std::unique_ptr<TfrmPrincipal> CriaPrincipal()
{
    TipoFormulario = 0;
    auto p = std::make_unique<TfrmPrincipal>();
    p->Inicializa();
    return p;
}

// One row of the table of actions. Captions hold accented letters and are read as UTF-8. An empty
// shortcut matches an action without keys, because an empty key sequence turns into an empty
// string.
struct TLinhaAcao {
    TAcao Acao;
    const char* Nome;
    const char* Legenda;
    const char* Atalho; // the first key, portable text ("" none)
};

// Every action with a menu item: its name, caption and first key.
const std::vector<TLinhaAcao> TabelaAcoes = {
    {TAcao::acNovaHQ, "acNovaHQ", "&Nova HQ", "Ctrl+H"},
    {TAcao::acAbrirHQ, "acAbrirHQ", "&Abrir HQ...", "Ctrl+A"},
    {TAcao::acSalvar, "acSalvar", "&Salvar HQ", ""},
    {TAcao::acSalvarComo, "acSalvarComo", "Salvar HQ C&omo...", ""},
    {TAcao::acFecharHQ, "acFecharHQ", "&Fechar HQ", "Ctrl+F4"},
    {TAcao::acImprimirHQ, "acImprimirHQ", "&Imprimir HQ", "Ctrl+I"},
    {TAcao::acConfigurarHQ, "acConfigurarHQ", "&Configurar HQ...", ""},
    {TAcao::acVisualizarHQ, "acVisualizarHQ", "&Visualizar HQ...", ""},
    {TAcao::acDesfazer, "acDesfazer", "&Desfazer", "Ctrl+Z"},
    {TAcao::acRefazer, "acRefazer", "Re&fazer", "Ctrl+Y"},
    {TAcao::acRecortar, "acRecortar", "Recor&tar", "Ctrl+X"},
    {TAcao::acCopiar, "acCopiar", "&Copiar", "Ctrl+C"},
    {TAcao::acColar, "acColar", "Co&lar", "Ctrl+V"},
    {TAcao::acConfiguraGrid, "acConfiguraGrid", "Configura &Grade", ""},
    {TAcao::acConfiguraRegua, "acConfiguraRegua", "&Régua", ""},
    {TAcao::acMenosZoom, "acMenosZoom", "Recuar Imagem", "Ctrl+-"},
    {TAcao::acMaisZoom, "acMaisZoom", "Aproximar Imagem", "Ctrl++"},
    {TAcao::acExibirPropriedades, "acExibirPropriedades", "&Propriedades", "F11"},
    {TAcao::acExibirPalhetaComponentes, "acExibirPalhetaComponentes", "&Componentes", ""},
    {TAcao::acExibirNavegacaoHistoria, "acExibirNavegacaoHistoria", "&Navegação", ""},
    {TAcao::acExibirFormatacao, "acExibirFormatacao", "&Barra de Fontes", ""},
    {TAcao::acExibirBarraHQ, "acExibirBarraHQ", "Operações na &HQ", ""},
    {TAcao::acExibirBarraZoom, "acExibirBarraZoom", "Barra de &Zoom", ""},
    {TAcao::acExibirBarraCores, "acExibirBarraCores", "Barra de Cores", ""},
    {TAcao::acExibirBarraSair, "acExibirBarraSair", "Barra de &Saída", ""},
    {TAcao::acExibirBarraEstatus, "acExibirBarraEstatus", "Barra de Es&tatus", ""},
    {TAcao::acNovaPagina, "acNovaPagina", "&Nova Página", "Ctrl+N"},
    {TAcao::acPrimeiraPagina, "acPrimeiraPagina", "Pri&meira Página", ""},
    {TAcao::acPaginaAnterior, "acPaginaAnterior", "Página &Anterior", "Ctrl+O"},
    {TAcao::acProximaPagina, "acProximaPagina", "&Próxima Página", "Ctrl+P"},
    {TAcao::acUltimaPagina, "acUltimaPagina", "&Última Página", ""},
    {TAcao::acIrParaPagina, "acIrParaPagina", "&Ir Para Página...", ""},
    {TAcao::acConfiguraPagina, "acConfiguraPagina", "&Configura Página", ""},
    {TAcao::acRedimensionaPagina, "acRedimensionaPagina", "&Redimensiona Página", ""},
    {TAcao::acAplicaLeiaute, "acAplicaLeiaute", "Aplica &Leiaute", ""},
    {TAcao::acExcluiPagina, "acExcluiPagina", "&Exclui Página", "Ctrl+E"},
    {TAcao::acAdicionarImagens, "acAdicionarImagens", "&Adicionar Imagens à HQ", ""},
    {TAcao::acTransformarEmImagem, "acTransformarEmImagem", "Transformar em &Imagem", ""},
    {TAcao::acTransformarEmHTML, "acTransformarEmHTML", "Transformar em &HTML", ""},
    {TAcao::acPapelParaDesenho, "acPapelParaDesenho", "&Papel Para Desenhista", ""},
    {TAcao::acOpcoes, "acOpcoes", "&Opções", ""},
    {TAcao::acManualOnline, "acManualOnline", "&Manual", ""},
    {TAcao::acAjudaSobre, "acAjudaSobre", "&Sobre", ""},
    {TAcao::acSair, "acSair", "Confirma &Sair", "Ctrl+Q"},
};

TEST(Principal, CadaAcaoTemNomeLegendaEAtalho)
{
    auto p = CriaPrincipal();
    for (const TLinhaAcao& l : TabelaAcoes) {
        // Names the row in a failure message, which would otherwise give just a line shared by
        // every action.
        SCOPED_TRACE(l.Nome);
        QAction* a = p->Acao(l.Acao);
        EXPECT_EQ(a->objectName(), QString::fromLatin1(l.Nome));
        EXPECT_EQ(a->text(), QString::fromUtf8(l.Legenda));
        // QAction::shortcut gives the first key alone; further keys are seen through shortcuts(),
        // as the zoom check below does.
        EXPECT_EQ(a->shortcut().toString(QKeySequence::PortableText), QString::fromLatin1(l.Atalho));
    }
    // Zoom in answers Ctrl+= as well, and redo has keys of its own instead of sharing undo's.
    EXPECT_TRUE(p->Acao(TAcao::acMaisZoom)->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+="))));
    EXPECT_FALSE(p->Acao(TAcao::acRefazer)->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Z"))));
    // The title and the start height.
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Vinhetarium 2.3"));
    EXPECT_EQ(p->height(), 570);
}

TEST(Principal, BarraDeMenuComOsBotoesNaOrdemECadaUmAbreOSeuMenu)
{
    auto p = CriaPrincipal();
    const QStringList esperados = {QStringLiteral("&História"), QStringLiteral("&Editar"), QStringLiteral("E&xibir"),
        QStringLiteral("&Página"), QStringLiteral("&Ferramentas"), QStringLiteral("&Ajuda"), QStringLiteral("&Sair")};
    const QList<QToolButton*> botoes = p->BotoesMenu();
    // Stops the case when the count is wrong, since the lines below index the buttons up to 6.
    ASSERT_EQ(botoes.size(), esperados.size());
    for (int i = 0; i < botoes.size(); ++i) {
        EXPECT_EQ(botoes[i]->text(), esperados[i]);
        ASSERT_NE(botoes[i]->menu(), nullptr);
        EXPECT_EQ(botoes[i]->menu()->title(), esperados[i]);
        EXPECT_EQ(botoes[i]->popupMode(), QToolButton::InstantPopup);
    }
    // No menu bar anywhere in the window.
    EXPECT_TRUE(p->findChildren<QMenuBar*>().isEmpty());
    // The "Editar" menu in order, separators as "-".
    QStringList itens;
    // Turning separators into "-" lets one string comparison check the groups as well as the order
    // of the items.
    for (QAction* a : botoes[1]->menu()->actions())
        itens << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    EXPECT_EQ(itens.join(u' '),
        QStringLiteral("acDesfazer acRefazer - acRecortar acCopiar acColar - acConfiguraGrid acConfiguraRegua - "
                       "acMenosZoom acMaisZoom"));
    EXPECT_EQ(botoes[6]->menu()->actions().size(), 1);
    // The menu holds the very action that Acao returns, not a second one with the same caption.
    EXPECT_EQ(botoes[6]->menu()->actions()[0], p->Acao(TAcao::acSair));
}

// A tool window with a few buttons.
class TFerramentaTeste : public TVinhetariumFormFerramenta {
public:
    using TVinhetariumFormFerramenta::TVinhetariumFormFerramenta;

protected:
    // The cases that dock this window compare the place of its second button with the first, so it
    // needs at least two buttons to tell a row from a column.
    void CriaBotoes() override
    {
        for (int i = 0; i < 4; ++i)
            AdicionaBotaoEvento(nullptr, QStringLiteral("b%1").arg(i), false, 0, [] {});
    }
};

TEST(Principal, BarrasAceitamAsJanelasPeloTag)
{
    struct TLinha {
        int Tag;
        int Pedido;
        int Resultado;
    };
    // The tag works as a set of bits: 1 allows the top bar, 2 the left one, 3 both and 0 none. A
    // request must also name a real bar: 7 is refused for tag 3, although 3 & 7 is not zero.
    const TLinha tabela[] = {
        {1, 1, 1}, {1, 2, 0}, {2, 1, 0}, {2, 2, 2}, {3, 1, 1}, {3, 2, 2}, {0, 1, 0}, {3, 0, 0}, {3, 7, 0},
    };
    auto p = CriaPrincipal();
    p->show();
    for (const TLinha& l : tabela) {
        SCOPED_TRACE(QStringLiteral("tag %1 barra %2").arg(l.Tag).arg(l.Pedido).toStdString());
        // The static rule and the docking itself are checked against the same row, so they cannot
        // drift apart unnoticed.
        EXPECT_EQ(TfrmPrincipal::BarraAceita(l.Tag, l.Pedido), l.Resultado != 0);
        auto* janela = new TFerramentaTeste();
        janela->SetTag(l.Tag);
        janela->Inicializa();
        TDocaFerramenta* doca = p->AdicionaFerramenta(janela);
        p->DocaJanela(doca, l.Pedido);
        EXPECT_EQ(p->DocadoEm(doca), l.Resultado);
        // Docked, the window's own title bar is hidden; the strip lies in a row at the top, in a column
        // at the left.
        if (l.Resultado != 0) {
            EXPECT_FALSE(janela->TituloVisivel());
            const QPoint segundo = janela->Itens()[1]->pos();
            if (l.Resultado == 1)
                EXPECT_GT(segundo.x(), 0);
            else
                EXPECT_GT(segundo.y(), 0);
        }
        // Removed before the next row, so each window meets bars without the previous one in them.
        delete doca;
    }
}

// A window dragged by its handle onto another docked window lands beside it, never as a tab over it:
// both strips keep every button in sight.
TEST(Principal, JanelaSoltaSobreOutraNaoAEscondeNumaAba)
{
    for (int look : {0, 1}) {
        SCOPED_TRACE(look);
        auto p = CriaPrincipal();
        // CriaPrincipal has just set the global back to 0, so the look is set after it, both in
        // the global and in the window already built.
        TipoFormulario = look;
        p->SetTipoFormulario(look);
        p->resize(800, 600);
        TDocaFerramenta* docas[2] {};
        // The reference to the pointer lets the loop fill the array itself.
        for (auto*& doca : docas) {
            auto* janela = new TFerramentaTeste();
            janela->SetTag(3);
            janela->Inicializa();
            doca = p->AdicionaFerramenta(janela);
            p->DocaJanela(doca, TfrmPrincipal::NaBarraLateral);
        }
        p->show();
        // The drag below is computed from real positions, which are settled only once the window
        // is on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(p.get()));
        QWidget* pegador = docas[1]->titleBarWidget();
        ASSERT_NE(pegador, nullptr);
        ASSERT_GT(pegador->height(), 0);
        // From the second window's handle to the middle of the first one.
        const QPoint inicio = pegador->rect().center();
        // The events go to the handle, so the middle of the first window is translated into the
        // handle's coordinates by way of the screen.
        const QPoint alvo = pegador->mapFromGlobal(docas[0]->mapToGlobal(docas[0]->rect().center()));
        EnviaMouse(pegador, QEvent::MouseButtonPress, inicio, Qt::LeftButton, Qt::LeftButton);
        // Six even steps with the button held, the last landing exactly on the target: with 120
        // pixels to go, each move covers 20. The button is given as NoButton because a move
        // changes none.
        for (int i = 1; i <= 6; ++i)
            EnviaMouse(pegador, QEvent::MouseMove, inicio + (alvo - inicio) * i / 6, Qt::NoButton, Qt::LeftButton);
        EnviaMouse(pegador, QEvent::MouseButtonRelease, alvo, Qt::LeftButton, Qt::NoButton);
        QCoreApplication::processEvents();
        for (TDocaFerramenta* doca : docas) {
            EXPECT_TRUE(p->AreaDocas()->tabifiedDockWidgets(doca).isEmpty());
            EXPECT_TRUE(doca->Janela()->isVisible());
            // isVisible stays true for a button that is clipped away by its parents; an empty
            // visible region catches that case.
            for (QWidget* item : doca->Janela()->Itens())
                EXPECT_FALSE(item->visibleRegion().isEmpty());
        }
        EXPECT_FALSE(p->AreaDocas()->dockOptions().testFlag(QMainWindow::AllowTabbedDocks));
        for (TDocaFerramenta* doca : docas)
            delete doca;
    }
    // Puts the global back for cases that build their window without CriaPrincipal.
    TipoFormulario = 0;
}

TEST(Principal, RodapeMostraPosicaoMensagemEAviso)
{
    auto p = CriaPrincipal();
    p->show();
    int duplos = 0;
    QImage aviso(20, 20, QImage::Format_RGB32);
    aviso.fill(Qt::red);
    p->DefineMensagem(QStringLiteral("       Erros"), &aviso, [&] { ++duplos; });
    EXPECT_TRUE(p->AvisoVisivel());
    EXPECT_EQ(p->TextoMensagem(), QStringLiteral("       Erros"));
    // The label is found by its object name, so the double click reaches the same widget the user
    // would hit.
    QLabel* mensagens = p->findChild<QLabel*>(QStringLiteral("pnMensagens"));
    ASSERT_NE(mensagens, nullptr);
    QTest::mouseDClick(mensagens, Qt::LeftButton);
    EXPECT_EQ(duplos, 1);
    // An empty text, no image and no callback clear the message. The second double click then has
    // nothing to run, and the count staying at 1 shows that the old callback was dropped.
    p->DefineMensagem(QString(), nullptr, {});
    EXPECT_FALSE(p->AvisoVisivel());
    QTest::mouseDClick(mensagens, Qt::LeftButton);
    EXPECT_EQ(duplos, 1);
    p->DefinePosicao(QStringLiteral("X=10, Y=20"));
    EXPECT_EQ(p->TextoPosicao(), QStringLiteral("X=10, Y=20"));
    p->ExibeBarraEstatus(false);
    // isHidden tells whether the bar itself was hidden, whatever the state of its window. The menu
    // action must follow, so its check mark agrees with what is shown.
    EXPECT_TRUE(p->Rodape()->isHidden());
    EXPECT_FALSE(p->Acao(TAcao::acExibirBarraEstatus)->isChecked());
}

// Every status text shows whole, in both looks: a panel is widened past its designed width when its
// text needs it, and the panels after it move along without overlapping.
TEST(Principal, RodapeMostraCadaTextoInteiro)
{
    // The window is built directly in this case, because CriaPrincipal would force look 0 on both
    // rounds.
    const int tipoAntes = TipoFormulario;
    // The texts go through the same window one after another, long ones, wide coordinates and
    // empty ones, so a panel has to follow each change and not just the first.
    const struct {
        const char* mensagem;
        const char* posicao;
    } casos[] = {
        {"       Houve erros ao carregar a página", "X=10, Y=20"},
        {"Carregando Página, aguarde...", "X=-32768, Y=-32768"},
        {"Falha ao carregar o arquivo de imagem /home/usuario/quadrinhos/imagens/capa.jpg", ""},
        {"", "X=1, Y=1"},
    };
    for (int tipo : {0, 1}) {
        TipoFormulario = tipo;
        TfrmPrincipal p;
        p.Inicializa();
        p.show();
        QLabel* regua = p.findChild<QLabel*>(QStringLiteral("pnRegua"));
        QLabel* mensagens = p.findChild<QLabel*>(QStringLiteral("pnMensagens"));
        ASSERT_NE(regua, nullptr);
        ASSERT_NE(mensagens, nullptr);
        QImage aviso(20, 20, QImage::Format_RGB32);
        for (const auto& c : casos) {
            const QString mensagem = QString::fromUtf8(c.mensagem);
            const QString posicao = QString::fromUtf8(c.posicao);
            p.DefinePosicao(posicao);
            p.DefineMensagem(mensagem, &aviso, {});
            for (QLabel* painel : {regua, mensagens}) {
                // The room for text is the contents rectangle less the label's indent; comparing
                // with the full width would let a text pass with its end cut off.
                const int livre = painel->contentsRect().width() - painel->indent();
                EXPECT_GE(livre, painel->fontMetrics().horizontalAdvance(painel->text()))
                    << tipo << " " << painel->text().toStdString();
                EXPECT_EQ(painel->height(), 22);
            }
            EXPECT_GE(regua->width(), 99);
            EXPECT_GE(mensagens->width(), 220);
            EXPECT_EQ(regua->x(), 3);
            // QRect::right is x + width - 1. At the designed sizes that is 3 + 99 - 1 = 101, and
            // the messages start at 108; a wider first panel has to push them further right.
            EXPECT_GT(mensagens->x(), regua->geometry().right()) << tipo << " " << c.mensagem;
        }
        // back to short texts: the designed places again
        p.DefinePosicao(QStringLiteral("X=1, Y=1"));
        p.DefineMensagem(QStringLiteral("ok"), nullptr, {});
        EXPECT_EQ(regua->geometry(), QRect(3, 2, 99, 22));
        EXPECT_EQ(mensagens->geometry(), QRect(108, 2, 220, 22));
    }
    TipoFormulario = tipoAntes;
}

TEST(Principal, TeclasVaoAoControladorSoSemCampoDeEdicaoComFoco)
{
    auto p = CriaPrincipal();
    // The field and the button are children of the client area, so they are destroyed with the
    // window.
    auto* campo = new QLineEdit(p->ClienteArea());
    auto* botao = new QPushButton(QStringLiteral("b"), p->ClienteArea());
    p->ClienteArea()->layout()->addWidget(campo);
    p->ClienteArea()->layout()->addWidget(botao);
    std::vector<int> teclas;
    p->AoTeclaPressionada = [&](int t, Qt::KeyboardModifiers) { teclas.push_back(t); };
    p->show();
    QApplication::setActiveWindow(p.get());
    // A widget reports focus only in the active window, so the focus steps below depend on this
    // wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(p.get()));
    campo->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return campo->hasFocus(); }));
    // While a text field has the focus the window counts it as the active control, and Delete must
    // edit the text instead of reaching the controller.
    EXPECT_TRUE(p->TemControleAtivo());
    QTest::keyClick(campo, Qt::Key_Delete);
    EXPECT_TRUE(teclas.empty());
    botao->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return botao->hasFocus(); }));
    // A button takes the focus but edits no text, so the same key now goes through to the
    // callback.
    EXPECT_FALSE(p->TemControleAtivo());
    QTest::keyClick(botao, Qt::Key_Delete);
    EXPECT_EQ(teclas, std::vector<int>{Qt::Key_Delete});
}

TEST(Principal, ZoomPorCtrlMaisCtrlIgualECtrlMenos)
{
    auto p = CriaPrincipal();
    std::vector<TAcao> executadas;
    p->AoExecutar = [&](TAcao a) { executadas.push_back(a); };
    p->show();
    QApplication::setActiveWindow(p.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(p.get()));
    // The keys are sent to the window itself, and the shortcuts turn them into actions. Plus and
    // equal both give the zoom in action, so three keys leave three entries in the order pressed.
    QTest::keyClick(p.get(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(p.get(), Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(p.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(executadas, (std::vector<TAcao>{TAcao::acMaisZoom, TAcao::acMaisZoom, TAcao::acMenosZoom}));
}

TEST(Principal, WaylandIniciaPeloXcbQuandoOUsuarioNaoEscolheu)
{
    struct TLinha {
        const char* Qpa;
        const char* Wayland;
        const char* Sessao;
        const char* Resultado;
    };
    // With no platform chosen, either sign of Wayland, the display name or the session type, is
    // enough for "xcb". A choice already made wins, even "wayland" in a Wayland session. An empty
    // result means that nothing is imposed.
    const TLinha tabela[] = {
        {"", "wayland-0", "wayland", "xcb"},
        {"", "", "wayland", "xcb"},
        {"", "wayland-0", "", "xcb"},
        {"", "", "x11", ""},
        {"", "", "", ""},
        {"wayland", "wayland-0", "wayland", ""},
        {"offscreen", "", "", ""},
    };
    for (const TLinha& l : tabela)
        EXPECT_EQ(PlataformaParaIniciar(l.Qpa, l.Wayland, l.Sessao), QByteArray(l.Resultado))
            << l.Qpa << "/" << l.Wayland << "/" << l.Sessao;
}

} // namespace

// A menu title lit under the pointer when its menu opened goes back to plain once the menu closes with
// the pointer elsewhere: the open menu held the mouse, so the title never heard the pointer leave.
TEST(Principal, TituloDeMenuApagaQuandoOMenuFecha)
{
    auto p = CriaPrincipal();
    p->setGeometry(300, 300, 800, 500);
    p->show();
    // The window starts at (300, 300), so a pointer at (5, 5) is well outside it when the menu
    // closes.
    QCursor::setPos(5, 5);
    const QList<QToolButton*> botoes = p->BotoesMenu();
    ASSERT_GE(botoes.size(), 3);
    for (QToolButton* botao : {botoes[0], botoes[2]}) {
        SCOPED_TRACE(botao->text().toStdString());
        // Set by hand to imitate a title lit by the pointer, since the real cursor is kept away.
        botao->setAttribute(Qt::WA_UnderMouse, true);
        bool aberto = false;
        // Queued before the click, because the open menu runs an event loop of its own and the
        // click returns only after it closes. The flag shows that a menu really opened, without
        // which the checks below would prove little.
        QTimer::singleShot(0, botao, [&aberto] {
            if (QWidget* menu = QApplication::activePopupWidget()) {
                aberto = true;
                menu->close();
            }
        });
        botao->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(aberto);
        EXPECT_FALSE(botao->testAttribute(Qt::WA_UnderMouse));
        EXPECT_FALSE(botao->isDown());
    }
}

// The top bar holds rows of windows: a window docked into it goes to the end of the last row or starts a
// row below; windows of a row stand side by side, rows one under the other, none over another; a window
// docked again is in the bar once.
TEST(Principal, BarraSuperiorEmLinhas)
{
    auto p = CriaPrincipal();
    p->resize(800, 570);
    std::vector<TDocaFerramenta*> docas;
    for (int i = 0; i < 5; ++i) {
        auto* janela = new TFerramentaTeste();
        janela->SetTag(1);
        janela->setObjectName(QStringLiteral("frmLinha%1").arg(i));
        janela->Inicializa();
        docas.push_back(p->AdicionaFerramenta(janela));
        // The last argument asks for a new row. It is true for window 3 alone, so 0, 1 and 2 share
        // the first row, 3 starts the second and 4 joins it.
        p->DocaJanela(docas.back(), TfrmPrincipal::NaBarraSuperior, i == 3);
    }
    p->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p.get()));
    QCoreApplication::processEvents();
    // Takes the expected rows as indices into docas. Windows of a row must share their top and go
    // from left to right, each row must start no higher than the bottom of the first window of the
    // row above, and no two windows may overlap, whichever rows they are in.
    const auto confere = [&docas](const std::vector<std::vector<int>>& linhas) {
        for (const std::vector<int>& linha : linhas)
            for (size_t k = 1; k < linha.size(); ++k) {
                EXPECT_EQ(docas[linha[k]]->y(), docas[linha[0]]->y()) << linha[k];
                EXPECT_GT(docas[linha[k]]->x(), docas[linha[k - 1]]->x()) << linha[k];
            }
        for (size_t l = 1; l < linhas.size(); ++l)
            EXPECT_GE(docas[linhas[l][0]]->y(), docas[linhas[l - 1][0]]->geometry().bottom()) << l;
        for (size_t a = 0; a < docas.size(); ++a)
            for (size_t b = a + 1; b < docas.size(); ++b)
                EXPECT_FALSE(docas[a]->geometry().intersects(docas[b]->geometry())) << a << " " << b;
    };
    confere({{0, 1, 2}, {3, 4}});
    // Docked again into the bar: to the end of the last row, once.
    p->DocaJanela(docas[1], TfrmPrincipal::NaBarraSuperior);
    // Lets the pending layout work run, so that confere reads the new positions and not the old
    // ones.
    QCoreApplication::processEvents();
    confere({{0, 2}, {3, 4, 1}});
    // Docking again must move the window, not add another: there are still five docks.
    EXPECT_EQ(p->AreaDocas()->findChildren<TDocaFerramenta*>().size(), docas.size());
    // And into a row of its own.
    p->DocaJanela(docas[0], TfrmPrincipal::NaBarraSuperior, true);
    QCoreApplication::processEvents();
    // Window 0 leaves the first row, which stays with 2 alone, and gets a third row below the
    // others.
    confere({{2}, {3, 4, 1}, {0}});
    // The census returns a list of failure texts, so an empty list is a pass and the texts go into
    // the message otherwise.
    const QStringList falhas = FalhasDoCenso(*p);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QStringLiteral("; ")).toStdString();
}
