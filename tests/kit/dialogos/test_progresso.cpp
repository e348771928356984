/*
 * Tests the progress window, the memo editor and the list of occurrences. The progress tests drive
 * the window directly: its height follows the visible parts, Incrementa moves one of two gauges,
 * and a work loop polls Cancelado after each step. Where a memo or occurrences dialog runs
 * modally, its checks and clicks are queued on a zero-delay timer before the call that blocks,
 * since nothing after that call runs until the dialog ends.
 */
#include "kit/DialogosPadrao.h"
#include "kit/dialogos/TTermometro.h"
#include "kit/dialogos/TfrmDialogoEdicaoMemo.h"
#include "kit/dialogos/TfrmOcorrencias.h"
#include "kit/dialogos/TfrmProgresso.h"
#include "kit/janelas/TBotaoTitulo.h"
#include "kit/janelas/TPainelMoldura.h"
#include "model/comum/Mensagens.h"
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(Progresso, AlturaPelasPartesVisiveis)
{
    struct TCaso {
        bool cancela;
        bool mensagem;
        bool parcial;
        // How much lower the window is than one that shows all its parts.
        int menos;
    };
    // Hiding the footer takes away 48 and hiding the partial gauge 41; the two add up, so with
    // both hidden the window loses 89.
    const TCaso casos[] = {
        {true, true, true, 0},
        {false, true, false, 48 + 41},
        {true, true, false, 41},
        {false, true, true, 48},
        // The message line does not change the height.
        {true, false, true, 0},
    };
    // Measured on a temporary window with all the parts on, so the cases check differences and do
    // not depend on an absolute height.
    const int cheia = TfrmProgresso(nullptr, 10, {}, true, true, true, 10).height();
    for (const TCaso& c : casos) {
        TfrmProgresso p(nullptr, 10, QString(), c.cancela, c.mensagem, c.parcial, 20);
        // AlturaCheia stays the same whichever parts are hidden; only height() shrinks.
        EXPECT_EQ(p.AlturaCheia(), cheia);
        EXPECT_EQ(p.height(), cheia - c.menos) << c.cancela << c.mensagem << c.parcial;
        EXPECT_EQ(p.RodapeVisivel(), c.cancela);
        EXPECT_EQ(p.MensagemVisivel(), c.mensagem);
        EXPECT_EQ(p.ParcialVisivel(), c.parcial);
    }
    // Showing a part again gives the height back.
    TfrmProgresso p(nullptr, 10, QString(), false, true, false, 0);
    // This window starts with both parts hidden, at cheia - 89, and the two setters have to bring
    // back the whole difference.
    p.SetRodapeVisivel(true);
    p.SetParcialVisivel(true);
    EXPECT_EQ(p.height(), cheia);
}

TEST(Progresso, TituloMaximosEIncrementos)
{
    // Without the partial gauge, the first maximum, 8, goes to the total gauge and the 99 at the
    // end does not reach it. The empty title is replaced by a default one.
    TfrmProgresso total(nullptr, 8, QString(), true, true, false, 99);
    EXPECT_EQ(total.windowTitle(), QStringLiteral("Progresso..."));
    EXPECT_EQ(total.TermometroTotal->MaxValue(), 8);
    EXPECT_EQ(total.btCancela->text(), QStringLiteral("&Cancela"));
    total.Incrementa(3);
    EXPECT_EQ(total.TermometroTotal->Progress(), 3);
    // 3 of 8 is 37.5 per cent, which is cut to 37 and not rounded up.
    EXPECT_EQ(total.TermometroTotal->PercentDone(), 37);
    total.Completa();
    EXPECT_EQ(total.TermometroTotal->Progress(), 8);
    // Escape is Cancel where Cancel shows.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent does not take ownership, so the same event on the stack can be sent again to the
    // second window.
    QApplication::sendEvent(&total, &esc);
    EXPECT_TRUE(total.Cancelado);
    TfrmProgresso semCancela(nullptr, 8, QString(), false, false, false, 0);
    QApplication::sendEvent(&semCancela, &esc);
    EXPECT_FALSE(semCancela.Cancelado);

    // With the partial gauge on, the roles change: the first maximum, 5, belongs to the partial
    // gauge and the last argument, 50, to the total. Incrementa then moves the partial gauge and
    // leaves the total at 0.
    TfrmProgresso parcial(nullptr, 5, QStringLiteral("Exportando"), true, true, true, 50);
    EXPECT_EQ(parcial.windowTitle(), QStringLiteral("Exportando"));
    EXPECT_EQ(parcial.TermometroParcial->MaxValue(), 5);
    EXPECT_EQ(parcial.TermometroTotal->MaxValue(), 50);
    parcial.Incrementa(2);
    EXPECT_EQ(parcial.TermometroParcial->Progress(), 2);
    EXPECT_EQ(parcial.TermometroTotal->Progress(), 0);
    parcial.Incrementa(100);
    EXPECT_EQ(parcial.TermometroParcial->Progress(), 5); // never past the maximum
    parcial.AtualizaMensagem(QStringLiteral("Página 2"));
    EXPECT_EQ(parcial.lbMensagem->text(), QStringLiteral("Página 2"));
}

TEST(Progresso, CancelaParaOLacoNaProximaConferencia)
{
    QWidget chamador;
    auto* ok = new QPushButton(QStringLiteral("&Ok"), &chamador);
    chamador.show();
    TfrmProgresso p(&chamador, 100, QStringLiteral("Copiando"), true, true, false, 0);
    // Mostra returns with the window still open, so the work runs in the caller's own loop while
    // the window is modal.
    p.Mostra(false);
    // The caller takes no input while the work runs; the progress window does.
    EXPECT_EQ(p.windowModality(), Qt::WindowModal);
    EXPECT_EQ(QApplication::activeModalWidget(), &p);
    EXPECT_TRUE(p.BarraTitulo()->pnFechar->isHidden());
    EXPECT_TRUE(p.btCancela->isEnabled());
    EXPECT_FALSE(p.Cancelado);
    // The click is only queued here. The loop below calls nothing but Incrementa, so that call has
    // to process pending events for Cancelado to turn true before step 100.
    QTimer::singleShot(0, p.btCancela, &QPushButton::click);
    int passos = 0;
    while (passos < 100) {
        ++passos;
        p.Incrementa(1);
        // Cancelling does not interrupt the work by itself; the caller has to test the flag
        // between steps and leave the loop.
        if (p.Cancelado)
            break;
    }
    EXPECT_TRUE(p.Cancelado);
    EXPECT_LT(passos, 100);
    // The window neither closes nor resets the flag; Escape does not close it either.
    EXPECT_TRUE(p.isVisible());
    // A further step must not clear the flag, so a caller that checks late still sees the cancel.
    p.Incrementa(1);
    EXPECT_TRUE(p.Cancelado);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&p, &esc);
    EXPECT_TRUE(p.isVisible());
    // Closing is left to the caller, and it also ends the window's hold on the caller's input.
    p.close();
    EXPECT_NE(QApplication::activeModalWidget(), &p);
    Q_UNUSED(ok);
    // Without a caller window the whole application waits.
    TfrmProgresso semDono(nullptr, 1, QString(), true, false, false, 0);
    EXPECT_EQ(semDono.windowModality(), Qt::ApplicationModal);
}

TEST(Memo, LimpaEConfirma)
{
    TfrmDialogoEdicaoMemo d;
    d.Inicializa();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Editando Texto"));
    EXPECT_EQ(d.btLimpeza->text(), QStringLiteral("&Limpa"));
    // The empty middle line must survive the round trip, since it is part of the text.
    d.DefineLinhas({QStringLiteral("um"), QString(), QStringLiteral("três")});
    EXPECT_EQ(d.Linhas(), QStringList({"um", "", "três"}));
    d.btLimpeza->click();
    // A cleared box has to give a list with no items; plainly splitting an empty text at line
    // breaks would give one empty line instead.
    EXPECT_TRUE(d.Linhas().isEmpty());
}

void RespondeMemo(std::function<void(TfrmDialogoEdicaoMemo&)> acao)
{
    // The timer fires once, inside the event loop of the dialog that opens next, so each Executa
    // or hook call needs its own answer queued first.
    QTimer::singleShot(0, [acao] {
        if (auto* d = qobject_cast<TfrmDialogoEdicaoMemo*>(QApplication::activeModalWidget()))
            acao(*d);
        else if (QWidget* outro = QApplication::activeModalWidget())
            outro->close(); // never leave a test waiting on a window it did not expect
    });
}

TEST(Memo, EditorDevolveLinhasSoNoOk)
{
    TVinhetariumMemoEdit editor;
    editor.Linhas = QStringList({"a", "b"});
    RespondeMemo([](TfrmDialogoEdicaoMemo& d) {
        EXPECT_EQ(d.Linhas(), QStringList({"a", "b"}));
        // The box is cleared before cancelling, so that a change leaking into Linhas would show up
        // in the check after Executa.
        d.btLimpeza->click();
        d.btCancela->click();
    });
    EXPECT_FALSE(editor.Executa());
    EXPECT_EQ(editor.Linhas, QStringList({"a", "b"}));
    RespondeMemo([](TfrmDialogoEdicaoMemo& d) {
        d.btLimpeza->click();
        d.btOk->click();
    });
    EXPECT_TRUE(editor.Executa());
    EXPECT_TRUE(editor.Linhas.isEmpty());
    // Through the model's hook.
    const TGanchosDialogo guardados = GanchosDialogo();
    // This replaces global hooks, which is why they were copied just before and are put back at
    // the end of the test.
    InstalaDialogosPadrao();
    QStringList linhas = {"x"};
    RespondeMemo([](TfrmDialogoEdicaoMemo& d) {
        d.Memo->setPlainText(QStringLiteral("y\nz"));
        d.btOk->click();
    });
    // linhas goes in and comes out through the same reference: the box text "y\nz" returns as two
    // items in place of "x".
    EXPECT_TRUE(GanchosDialogo().EditaMemo(linhas));
    EXPECT_EQ(linhas, QStringList({"y", "z"}));
    GanchosDialogo() = guardados;
}

TEST(Ocorrencias, MostraTituloMensagemELinhas)
{
    TfrmOcorrencias d;
    const QStringList linhas = {"001C:\\Fotos\\capa.jpg", "002Comic Sans MS"};
    // Passing &d as the context drops the timer if the dialog is destroyed first, which matters
    // because the lambda holds it by reference. The click on OK at its end is what lets Mostra
    // return.
    QTimer::singleShot(0, &d, [&d] {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Ocorrências"));
        EXPECT_EQ(d.lbMensagem->text(), QStringLiteral("Problemas encontrados:"));
        // The lines appear as given, leading digits included, joined by line breaks.
        EXPECT_EQ(d.meOcorrencias->toPlainText(), QStringLiteral("001C:\\Fotos\\capa.jpg\n002Comic Sans MS"));
        EXPECT_TRUE(d.meOcorrencias->isReadOnly());
        EXPECT_TRUE(d.btOK->isDefault());
        EXPECT_TRUE(d.Redimensionavel());
        d.btOK->click();
    });
    d.Mostra(QStringLiteral("Ocorrências"), QStringLiteral("Problemas encontrados:"), linhas);
    EXPECT_EQ(d.result(), int(mrOk));
}

} // namespace
