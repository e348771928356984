/*
 * Builds tool windows whose button strip is filled by a callback, then checks item positions,
 * button groups, links to actions, closing, and life inside a dock. CriaFerramenta stores the
 * callback and runs Inicializa, which reaches CriaBotoes and through it the callback; the tests
 * then read the result from Itens() and PainelBotoes(). The expected positions are exact, built on
 * buttons 24 pixels wide in a strip 25 pixels thick. The dock tests hand the window to a
 * TDocaFerramenta and move it between docked and floating, since the title widget and the strip's
 * direction depend on that state.
 */
#include "JanelasTeste.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "kit/janelas/TBotaoTitulo.h"
#include "kit/janelas/TDocaFerramenta.h"
#include "kit/janelas/TPegadorDoca.h"
#include "kit/janelas/TPainelMoldura.h"
#include "kit/janelas/TVinhetariumFormFerramenta.h"
#include "support/CensoTeste.h"
#include "support/ServicosJanelaFalsos.h"
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A tool window whose strip is filled by the test.
class TFerramentaTeste : public TVinhetariumFormFerramenta {
public:
    // Must be set before Inicializa, because CriaBotoes runs it from there; set later, it would
    // miss the one fill.
    std::function<void(TFerramentaTeste&)> preenche;
    int criacoes = 0;
    using TVinhetariumFormFerramenta::AdicionaBotao;

protected:
    void CriaBotoes() override
    {
        ++criacoes;
        setObjectName(QStringLiteral("frmBarraTeste"));
        // Calling an empty std::function throws std::bad_function_call, so a window created with
        // {} skips the fill and ends up with no items.
        if (preenche)
            preenche(*this);
    }
};

// The order inside matters: construct, store the callback, then Inicializa. The caller gets a
// window that is filled and laid out but not shown.
std::unique_ptr<TFerramentaTeste> CriaFerramenta(std::function<void(TFerramentaTeste&)> preenche)
{
    auto f = std::make_unique<TFerramentaTeste>();
    f->preenche = std::move(preenche);
    f->Inicializa();
    return f;
}

void Botoes(TFerramentaTeste& f, int n, int grupo = 0, bool todosLevantados = false)
{
    auto glifo = BibliotecaImagens().ImagemNovaHQ();
    for (int i = 0; i < n; ++i)
        f.AdicionaBotaoEvento(glifo.get(), QStringLiteral("dica"), todosLevantados, grupo, nullptr);
}

TEST(Ferramenta, FaixaHorizontalDimensionaAJanela)
{
    for (int look : {0, 1}) {
        SCOPED_TRACE(look);
        TLookTeste l(look);
        auto f = CriaFerramenta([](TFerramentaTeste& f) {
            Botoes(f, 4);
            f.AdicionaSeparador();
            Botoes(f, 4);
        });
        EXPECT_EQ(f->criacoes, 1);
        EXPECT_EQ(f->SecaoIni(), QStringLiteral("Form_frmBarraTeste"));
        // Four buttons take 96 pixels, the separator 6 (a gap of 2, a line of 2, a gap of 2) and
        // four more buttons 96: 96 + 6 + 96 = 198.
        EXPECT_EQ(f->PainelBotoes()->geometry(), QRect(5, 5, 198, 25));
        EXPECT_EQ(f->LarguraCliente(), 208);
        // The strip's 25 and margins of 5 above and below make 35; look 0 adds its own 22-pixel
        // title bar, giving 57.
        EXPECT_EQ(f->AlturaCliente(), look == 0 ? 57 : 35);
        const QList<QWidget*>& itens = f->Itens();
        // 4 + 1 + 4: the separator counts as an item and shifts the index of the buttons after it.
        ASSERT_EQ(itens.size(), 9);
        EXPECT_EQ(itens[3]->geometry(), QRect(72, 0, 24, 24));
        EXPECT_EQ(itens[4]->geometry(), QRect(98, 0, 2, 25)); // the separator
        EXPECT_EQ(itens[5]->pos(), QPoint(102, 0));
        for (QWidget* item : itens)
            EXPECT_EQ(item->parentWidget(), f->PainelBotoes());
        auto* botao = qobject_cast<QToolButton*>(itens[0]);
        ASSERT_NE(botao, nullptr);
        EXPECT_TRUE(botao->autoRaise());
        EXPECT_TRUE(botao->text().isEmpty());
        EXPECT_EQ(botao->toolTip(), QStringLiteral("dica"));
        EXPECT_FALSE(botao->icon().isNull());
        // Only the close button in the short title bar.
        EXPECT_EQ(f->IconesBorda(), biSystemMenu);
    }
}

TEST(Ferramenta, ControlesCentradosNaFaixa)
{
    TLookTeste l(0);
    QLabel* baixo = nullptr;
    QLabel* alto = nullptr;
    auto f = CriaFerramenta([&](TFerramentaTeste& f) {
        Botoes(f, 1);
        baixo = new QLabel;
        baixo->setFixedSize(40, 15);
        f.AdicionaControle(baixo);
        alto = new QLabel;
        alto->setFixedSize(30, 30);
        f.AdicionaControle(alto);
    });
    EXPECT_EQ(baixo->geometry(), QRect(26, 5, 40, 15));
    // (25 - 30) / 2 truncates toward zero.
    EXPECT_EQ(alto->geometry(), QRect(68, -2, 30, 30));
    // A control takes its width plus a 2-pixel gap before it: 24 + (2 + 40) + (2 + 30) = 98.
    EXPECT_EQ(f->PainelBotoes()->width(), 24 + 42 + 32);
}

TEST(Ferramenta, FaixaVertical)
{
    TLookTeste l(0);
    auto f = CriaFerramenta([](TFerramentaTeste& f) {
        // A minimum width above 35 would keep the window from shrinking to the column, so it is
        // lifted first.
        f.setMinimumWidth(0);
        f.SetVertical(true);
        Botoes(f, 3);
        f.AdicionaSeparador();
    });
    // In a column the separator takes a whole 24-pixel cell, as a button does, so three buttons
    // and the separator give 4 * 24 + 1 = 97 of height.
    EXPECT_EQ(f->PainelBotoes()->geometry(), QRect(4, 4, 25, 4 * 24 + 1));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(f->Itens()[i]->pos(), QPoint(0, 24 * i));
    EXPECT_EQ(f->width(), 35);
    EXPECT_EQ(f->AlturaCliente(), 4 * 24 + 1 + 10 + 22);
}

// A separator stands in its own place in a row and in a column alike: it never runs into the button after
// it, in either look.
TEST(Ferramenta, SeparadorNaoInvadeOsBotoes)
{
    for (int look : {0, 1})
        for (bool vertical : {false, true}) {
            SCOPED_TRACE(std::to_string(look) + (vertical ? " coluna" : " linha"));
            TLookTeste l(look);
            auto f = CriaFerramenta([vertical](TFerramentaTeste& f) {
                f.setMinimumWidth(0);
                f.SetVertical(vertical);
                Botoes(f, 2);
                f.AdicionaSeparador();
                Botoes(f, 5);
            });
            f->show();
            const QStringList falhas = FalhasDoCenso(*f);
            EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QStringLiteral("; ")).toStdString();
            const QWidget* separador = f->Itens()[2];
            // Two buttons end at 2 * 24 = 48. A column starts the separator's cell right there; a
            // row leaves its 2-pixel gap first and puts the line at 50.
            EXPECT_EQ(separador->pos(), vertical ? QPoint(0, 48) : QPoint(50, 0));
            EXPECT_EQ(qobject_cast<const QFrame*>(separador)->frameShape(), vertical ? QFrame::HLine : QFrame::VLine);
        }
}

TEST(Ferramenta, SemItensEscondeAFaixa)
{
    TLookTeste l(0);
    auto f = CriaFerramenta({});
    EXPECT_TRUE(f->PainelBotoes()->isHidden());
    // With nothing to fit, the window is not shrunk around an empty strip.
    EXPECT_EQ(f->LarguraCliente(), 399);
}

TEST(Ferramenta, GruposDeBotoes)
{
    TLookTeste l(0);
    struct TCaso {
        bool agrupados;
        int grupo;
        bool todosLevantados;
        bool exclusivos;
    };
    // Group -1 leaves the choice to BotoesAgrupados, as the first two rows show; a number such as
    // 2 makes the buttons exclusive even with that flag off. The last row also lets the pressed
    // button come up again.
    const TCaso casos[] = {
        {true, -1, false, true},
        {false, -1, false, false},
        {false, 2, false, true},
        {true, 1, true, true},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.agrupados << " " << c.grupo << " " << c.todosLevantados);
        auto f = CriaFerramenta([&](TFerramentaTeste& f) {
            f.BotoesAgrupados = c.agrupados;
            Botoes(f, 3, c.grupo, c.todosLevantados);
        });
        auto* a = qobject_cast<QToolButton*>(f->Itens()[0]);
        auto* b = qobject_cast<QToolButton*>(f->Itens()[1]);
        EXPECT_EQ(a->isCheckable(), c.exclusivos);
        if (!c.exclusivos)
            continue;
        a->click();
        EXPECT_TRUE(a->isChecked());
        b->click();
        EXPECT_TRUE(b->isChecked());
        EXPECT_FALSE(a->isChecked());
        // Pressing the down button again: it stays down unless every button may be up.
        b->click();
        EXPECT_EQ(b->isChecked(), !c.todosLevantados);
    }
}

TEST(Ferramenta, BotaoLigadoAAcao)
{
    TLookTeste l(0);
    QAction acao(QStringLiteral("Negrito"));
    acao.setCheckable(true);
    int disparos = 0;
    // QAction emits triggered for a click but not for setChecked(), so the count ends at 1
    // although the check mark changes twice.
    QObject::connect(&acao, &QAction::triggered, [&] { ++disparos; });
    QToolButton* botao = nullptr;
    auto f = CriaFerramenta([&](TFerramentaTeste& f) {
        auto glifo = BibliotecaImagens().ImagemNegrito();
        botao = f.AdicionaBotao(glifo.get(), QStringLiteral("Negrito"), true, 0, &acao);
    });
    EXPECT_TRUE(botao->text().isEmpty());
    acao.setEnabled(false);
    EXPECT_FALSE(botao->isEnabled());
    acao.setEnabled(true);
    acao.setChecked(true);
    EXPECT_TRUE(botao->isChecked());
    // The click toggles the action from checked to unchecked and the button follows it.
    botao->click();
    EXPECT_EQ(disparos, 1);
    EXPECT_FALSE(acao.isChecked());
    EXPECT_FALSE(botao->isChecked());
}

TEST(Ferramenta, FecharDesmarcaAAcaoQueAExibe)
{
    TLookTeste l(0);
    TServicosJanelaFalsos servicos;
    QAction exibir(QStringLiteral("Livro"));
    exibir.setCheckable(true);
    exibir.setChecked(true);
    auto f = CriaFerramenta([](TFerramentaTeste& f) { Botoes(f, 2); });
    // Ties the window to the action that shows it: closing must also clear the check mark, or the
    // action would still say that the window is shown.
    f->SetAcaoExibir(&exibir);
    f->show();
    f->BarraTitulo()->pnFechar->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(exibir.isChecked());
    // Without an action closing does nothing more.
    auto g = CriaFerramenta([](TFerramentaTeste& f) { Botoes(f, 2); });
    g->show();
    g->close();
    EXPECT_FALSE(g->isVisible());
}

TEST(Ferramenta, NaDocaSemBarraPropriaEFlutuandoComABarraDaDoca)
{
    TLookTeste l(0);
    TServicosJanelaFalsos servicos;
    QMainWindow principal;
    // release() gives up the unique_ptr's ownership, because the window goes into the dock below.
    auto* f = CriaFerramenta([](TFerramentaTeste& f) {
        f.SetTag(3);
        Botoes(f, 4);
    }).release();
    QAction exibir(QStringLiteral("Livro"));
    exibir.setCheckable(true);
    exibir.setChecked(true);
    f->SetAcaoExibir(&exibir);
    auto* doca = new TDocaFerramenta(f, &principal);
    principal.addDockWidget(Qt::TopDockWidgetArea, doca);
    principal.show();
    EXPECT_EQ(doca->allowedAreas(), Qt::TopDockWidgetArea | Qt::LeftDockWidgetArea);
    EXPECT_TRUE(f->Docado());
    EXPECT_FALSE(f->TituloVisivel());
    EXPECT_NE(doca->titleBarWidget(), doca->BarraFlutuante());
    doca->setFloating(true);
    EXPECT_EQ(doca->titleBarWidget(), doca->BarraFlutuante());
    // The dock drags by our bar: the bar leaves the drag to it and moves nothing itself.
    EnviaMouse(doca->BarraFlutuante(), QEvent::MouseButtonPress, QPoint(50, 5), Qt::LeftButton, Qt::LeftButton);
    EnviaMouse(doca->BarraFlutuante(), QEvent::MouseMove, QPoint(60, 5), Qt::NoButton, Qt::LeftButton);
    EnviaMouse(doca->BarraFlutuante(), QEvent::MouseButtonRelease, QPoint(60, 5), Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(servicos.chamadas.isEmpty());
    // Docked on the left, the strip turns into a column.
    doca->setFloating(false);
    principal.addDockWidget(Qt::LeftDockWidgetArea, doca);
    // The fourth button now stands 3 * 24 = 72 down the column.
    EXPECT_EQ(f->Itens()[3]->pos(), QPoint(0, 72));
    doca->BarraFlutuante()->pnFechar->click();
    doca->close();
    EXPECT_FALSE(exibir.isChecked());
}

// Drags a dock by its handle: press in the handle's middle, then the mouse moves by `deslocamento` in
// steps (the dock starts its drag past the drag distance) and is released there.
void ArrastaPeloPegador(TDocaFerramenta* doca, QPoint deslocamento)
{
    // Taken once: when the dock starts to float, titleBarWidget() changes to another widget or to
    // null, while the rest of the drag must still go to the handle that was pressed.
    QWidget* pegador = doca->titleBarWidget();
    const QPoint inicio = pegador->rect().center();
    EnviaMouse(pegador, QEvent::MouseButtonPress, inicio, Qt::LeftButton, Qt::LeftButton);
    // The pointer moves by quarters and ends at the full offset. QPoint division rounds, so an
    // offset of 250 gives 63, 125, 188 and 250.
    for (int i = 1; i <= 4; ++i)
        EnviaMouse(pegador, QEvent::MouseMove, inicio + deslocamento * i / 4, Qt::NoButton, Qt::LeftButton);
    EnviaMouse(pegador, QEvent::MouseButtonRelease, inicio + deslocamento, Qt::LeftButton, Qt::NoButton);
}

TEST(Ferramenta, DocadaTemPegadorPeloQualSaiDaDocaNosDoisVisuais)
{
    struct TLinha {
        int Look;
        Qt::DockWidgetArea Area;
    };
    const TLinha tabela[] = {
        {0, Qt::TopDockWidgetArea},
        {0, Qt::LeftDockWidgetArea},
        {1, Qt::TopDockWidgetArea},
        {1, Qt::LeftDockWidgetArea},
    };
    for (const TLinha& l : tabela) {
        SCOPED_TRACE(QStringLiteral("look %1 area %2").arg(l.Look).arg(int(l.Area)).toStdString());
        TLookTeste look(l.Look);
        QMainWindow principal;
        principal.setCentralWidget(new QWidget);
        principal.resize(600, 400);
        auto* f = CriaFerramenta([](TFerramentaTeste& f) {
            f.SetTag(3);
            Botoes(f, 4);
        }).release();
        auto* doca = new TDocaFerramenta(f, &principal);
        principal.addDockWidget(l.Area, doca);
        principal.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));
        // Docked, the handle is the title: a row's stands at its left, a column's on top, 8 pixels thick.
        ASSERT_EQ(doca->titleBarWidget(), doca->Pegador());
        EXPECT_TRUE(doca->Pegador()->isVisible());
        const QRect pegador = doca->Pegador()->geometry();
        const QRect faixa = f->geometry();
        if (l.Area == Qt::TopDockWidgetArea) {
            EXPECT_EQ(pegador.width(), TPegadorDoca::Espessura);
            EXPECT_GE(pegador.height(), 24);
            EXPECT_LE(pegador.right(), faixa.left());
        } else {
            EXPECT_EQ(pegador.height(), TPegadorDoca::Espessura);
            EXPECT_GE(pegador.width(), 24);
            EXPECT_LE(pegador.bottom(), faixa.top());
        }
        // Dragged away from the bars, it floats, with the title of its look.
        ArrastaPeloPegador(doca, QPoint(250, 250));
        EXPECT_TRUE(doca->isFloating());
        // With a null title bar widget, QDockWidget falls back to its standard or native title,
        // which is what look 1 uses while floating.
        EXPECT_EQ(doca->titleBarWidget(), l.Look == 0 ? static_cast<QWidget*>(doca->BarraFlutuante()) : nullptr);
        EXPECT_FALSE(doca->Pegador()->isVisible());
        // Docked again (the drop of a drag, checked by hand under a window manager), it has its handle
        // back, and a row is as tall as its strip, not as the floating window was.
        if (l.Look == 0) {
            // Gives the floating window a height unlike the strip's, so that the comparison below
            // would show it if the dock kept that height.
            doca->resize(doca->width(), 140);
            principal.addDockWidget(l.Area, doca);
            doca->setFloating(false);
            QCoreApplication::processEvents();
            EXPECT_FALSE(doca->isFloating());
            EXPECT_EQ(principal.dockWidgetArea(doca), l.Area);
            EXPECT_EQ(doca->titleBarWidget(), doca->Pegador());
            // A left dock gets its height from the main window's area, so just the row can be
            // compared with the strip.
            if (l.Area == Qt::TopDockWidgetArea)
                EXPECT_EQ(doca->height(), f->sizeHint().height());
        }
    }
}

TEST(Ferramenta, FlutuandoPertenceAJanelaPrincipal)
{
    // Shown before the main window has a native window (as at start-up), floated later, and after the
    // main window gets a new native window: a window manager keeps it above the main window each time.
    struct TPrincipalTeste : QMainWindow {
        using QWidget::destroy;
    };
    TLookTeste look(0);
    TPrincipalTeste principal;
    principal.setCentralWidget(new QWidget);
    auto* f = CriaFerramenta([](TFerramentaTeste& f) {
        f.SetTag(3);
        Botoes(f, 2);
    }).release();
    auto* doca = new TDocaFerramenta(f, &principal);
    principal.addDockWidget(Qt::TopDockWidgetArea, doca);
    // Floats before principal has been shown, so there is no native main window yet to own the
    // dock; the link has to be made when principal appears.
    doca->setFloating(true);
    doca->show();
    principal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));
    ASSERT_TRUE(doca->isWindow());
    EXPECT_TRUE(doca->windowFlags().testFlag(Qt::Tool));
    ASSERT_NE(doca->windowHandle(), nullptr);
    // The transient parent is what a window manager goes by to keep one window above another.
    EXPECT_EQ(doca->windowHandle()->transientParent(), principal.windowHandle());
    EXPECT_TRUE(doca->isVisible());

    doca->setFloating(false);
    doca->setFloating(true);
    doca->show();
    // The handle is read again, because docking and floating can give the dock another QWindow,
    // and an old pointer would say nothing about it.
    EXPECT_EQ(doca->windowHandle()->transientParent(), principal.windowHandle());

    principal.hide();
    // Destroys principal's own native window but not its subwindows, so that show() creates a new
    // QWindow. The dock must then point to the new one, not to the one that is gone.
    principal.destroy(true, false);
    principal.show();
    ASSERT_NE(principal.windowHandle(), nullptr);
    EXPECT_EQ(doca->windowHandle()->transientParent(), principal.windowHandle());
    EXPECT_TRUE(doca->isVisible());
}

} // namespace
