#include "JanelasTeste.h"
#include "kit/DialogosPadrao.h"
#include "kit/dialogos/TfrmProgresso.h"
#include "kit/janelas/DonoJanela.h"
#include "kit/janelas/PosicaoTela.h"
#include "kit/janelas/TBarraTitulo.h"
#include "kit/janelas/TVinhetariumFormDialogoConfirmacao.h"
#include "model/comum/Mensagens.h"
#include "platform/IniFile.h"
#include "support/ArquivosTeste.h"
#include "support/ServicosJanelaFalsos.h"
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::unique_ptr<TVinhetariumFormPrincipal> NovaJanela()
{
    auto j = std::make_unique<TVinhetariumFormPrincipal>();
    j->setObjectName(QStringLiteral("frmTeste"));
    j->Inicializa();
    return j;
}

bool TamanhoFixo(const QWidget& w)
{
    return w.minimumSize() == w.maximumSize();
}

class Lugares : public TPastaTeste {
protected:
    TServicosJanelaFalsos servicos;
};

} // namespace

// The own maximize of the own look fixes the window to the work area (it has no desktop frame); in the
// desktop's look the desktop maximizes it, so its caption stays on the screen and it can be restored.
// A change of look while maximized re-fits the window the new look's way.
TEST_F(Lugares, MaximizadaCabeNaTelaNosDoisLooks)
{
    for (int tipo : {0, 1}) {
        SCOPED_TRACE(tipo);
        TLookTeste look(tipo);
        auto j = NovaJanela();
        j->resize(400, 300);
        j->show();
        j->Maximiza();
        EXPECT_EQ(j->GetEstadoJanela(), 2);
        if (tipo == 0) {
            EXPECT_TRUE(TamanhoFixo(*j));
            EXPECT_EQ(j->size(), AreaTrabalhoDaJanela(j->frameGeometry(), AreasDasTelas()).size());
        } else {
            EXPECT_FALSE(TamanhoFixo(*j));
            EXPECT_TRUE(j->windowState() & Qt::WindowMaximized);
        }
        // The other look while maximized.
        j->SetTipoFormulario(1 - tipo);
        EXPECT_EQ(j->GetEstadoJanela(), 2);
        EXPECT_EQ(TamanhoFixo(*j), tipo == 1);
        EXPECT_EQ(bool(j->windowState() & Qt::WindowMaximized), tipo == 0);
        if (tipo == 1)
            EXPECT_EQ(j->size(), AreaTrabalhoDaJanela(j->frameGeometry(), AreasDasTelas()).size());
        j->Restaura();
        EXPECT_FALSE(TamanhoFixo(*j));
        EXPECT_FALSE(j->windowState() & Qt::WindowMaximized);
    }
}

// A window saved own-maximized comes back in the desktop's look maximized by the desktop, not fixed at
// the screen's size under a caption that would stand off the screen.
TEST_F(Lugares, MaximizadaSalvaVoltaNoLookDaPlataforma)
{
    TIniFile ini(Caminho("maximizada.ini"));
    {
        TLookTeste look(0);
        auto j = NovaJanela();
        j->setGeometry(50, 60, 400, 300);
        j->Maximiza();
        j->SalvaConfiguracao(ini);
    }
    TLookTeste look(1);
    auto j = NovaJanela();
    j->CarregaConfiguracao(ini);
    j->show();
    EXPECT_EQ(j->GetEstadoJanela(), 2);
    EXPECT_FALSE(TamanhoFixo(*j));
    EXPECT_TRUE(j->windowState() & Qt::WindowMaximized);
}

// A window kept between uses and opened again after the look changed shows the new look.
TEST_F(Lugares, JanelaGuardadaAbreNoLookAtual)
{
    for (int tipo : {0, 1}) {
        SCOPED_TRACE(tipo);
        TLookTeste look(tipo);
        TVinhetariumFormDialogoConfirmacao dialogo;
        dialogo.Inicializa();
        EXPECT_EQ(dialogo.GetTipoFormulario(), tipo);
        TipoFormulario = 1 - tipo;
        dialogo.show();
        EXPECT_EQ(dialogo.GetTipoFormulario(), 1 - tipo);
        EXPECT_EQ(dialogo.TituloVisivel(), tipo == 1);
        dialogo.hide();
    }
}

// A dialog that loads its place from a settings file without one opens over its owner, not in the
// screen's corner; one with a saved place opens there.
TEST_F(Lugares, DialogoSemLugarSalvoAbreSobreODono)
{
    QWidget dono;
    dono.setGeometry(100, 80, 500, 400);
    dono.show();
    struct TCaso {
        const char* nome;
        bool salvo;
    };
    for (const TCaso& c : {TCaso {"sem lugar", false}, TCaso {"com lugar", true}}) {
        SCOPED_TRACE(c.nome);
        TIniFile ini(Caminho(QStringLiteral("%1.ini").arg(c.salvo)));
        if (c.salvo) {
            ini.WriteInteger("Form_frmTeste", "Left", 20);
            ini.WriteInteger("Form_frmTeste", "Top", 30);
        }
        ini.WriteInteger("Form_frmTeste", "Width", 200);
        ini.WriteInteger("Form_frmTeste", "Height", 150);
        TVinhetariumFormDialogoConfirmacao dialogo;
        dialogo.setObjectName(QStringLiteral("frmTeste"));
        AssociaDono(dialogo, &dono);
        dialogo.Inicializa();
        dialogo.CarregaConfiguracao(ini);
        dialogo.show();
        EXPECT_EQ(DonoDe(dialogo), &dono);
        EXPECT_EQ(dialogo.parentWidget(), nullptr);
        if (c.salvo)
            EXPECT_EQ(dialogo.pos(), QPoint(20, 30));
        else
            EXPECT_LE((dialogo.frameGeometry().center() - dono.frameGeometry().center()).manhattanLength(), 2);
        dialogo.hide();
    }
}

// A window that opens maximized by the desktop (the viewer in the desktop's look) is not centred over its
// owner first: that move would take it out of the maximized state before the desktop saw it, leaving it at
// the screen's size under a frame that runs past the screen.
TEST_F(Lugares, JanelaMaximizadaNaoEPostaSobreODono)
{
    TLookTeste look(1);
    QWidget dono;
    dono.setGeometry(100, 80, 500, 400);
    dono.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dono));
    auto j = NovaJanela();
    AssociaDono(*j, &dono);
    j->resize(400, 300);
    j->Maximiza();
    j->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(j->windowState() & Qt::WindowMaximized);
}

// A dialog is placed once, as it shows; whenever the user (or the window manager) moves it after that, in
// its first instants or later, it stays where it was put: nothing of the program's sends it back. The wait
// runs well past any moment the program could act on its own.
TEST_F(Lugares, DialogoMovidoPeloUsuarioFicaOndeFoiPosto)
{
    for (int tipo : {0, 1}) {
        for (int aposMs : {0, 400}) {
            SCOPED_TRACE(testing::Message() << "look " << tipo << ", movido " << aposMs << " ms depois");
            TLookTeste look(tipo);
            QWidget dono;
            dono.setGeometry(100, 80, 500, 400);
            dono.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dono));
            TVinhetariumFormDialogoConfirmacao dialogo;
            AssociaDono(dialogo, &dono);
            dialogo.Inicializa();
            dialogo.resize(200, 150);
            dialogo.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
            EXPECT_LE((dialogo.frameGeometry().center() - dono.frameGeometry().center()).manhattanLength(), 2);
            if (aposMs > 0)
                QTest::qWait(aposMs);
            const QPoint posto = dialogo.pos() + QPoint(37, 23);
            dialogo.move(posto);
            QTest::qWait(2000);
            EXPECT_EQ(dialogo.pos(), posto);
            dialogo.hide();
        }
    }
}

// A dialog is placed frame and all: over an owner at the screen's top edge its whole frame stays on the
// screen, never a title bar above the top.
TEST_F(Lugares, DialogoSobreDonoNoAltoDaTelaFicaInteiroNaTela)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (int tipo : {0, 1}) {
        SCOPED_TRACE(tipo);
        TLookTeste look(tipo);
        QWidget dono;
        dono.setGeometry(area.left() + 10, area.top(), 300, 120);
        dono.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dono));
        TVinhetariumFormDialogoConfirmacao dialogo;
        AssociaDono(dialogo, &dono);
        dialogo.Inicializa();
        dialogo.resize(240, 200);
        dialogo.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
        const QRect moldura = dialogo.frameGeometry();
        EXPECT_TRUE(area.contains(moldura)) << moldura.x() << "," << moldura.y();
        EXPECT_EQ(moldura.top(), area.top());
        EXPECT_LE(std::abs(moldura.center().x() - dono.frameGeometry().center().x()), 1);
        dialogo.hide();
    }
}

// A window whose owner is not on the screen (the print preview, which prints without showing itself)
// opens over the window that owner belongs to: the progress of printing over the print dialog, not at
// the screen's corner.
TEST_F(Lugares, ComODonoForaDaTelaAbreSobreODonoDele)
{
    for (int tipo : {0, 1}) {
        SCOPED_TRACE(tipo);
        TLookTeste look(tipo);
        QWidget principal;
        principal.setGeometry(300, 200, 700, 500);
        principal.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));
        TVinhetariumFormDialogoConfirmacao dialogo;
        AssociaDono(dialogo, &principal);
        dialogo.Inicializa();
        dialogo.resize(420, 300);
        dialogo.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
        TVinhetariumFormDialogoConfirmacao previa;
        AssociaDono(previa, &dialogo);
        previa.Inicializa();
        TfrmProgresso progresso(&previa, 10, QStringLiteral("Progresso..."), true, false, false, 10);
        progresso.Inicializa();
        progresso.Mostra(false);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&progresso));
        EXPECT_TRUE(dialogo.frameGeometry().contains(progresso.frameGeometry().center()))
            << progresso.x() << "," << progresso.y();
        progresso.close();
        dialogo.hide();
    }
}

// A message raised while a dialog is in front opens centred over that dialog, and belongs to whoever
// asked for it alone.
TEST_F(Lugares, MensagemAbreSobreAJanelaQueAPediu)
{
    const TGanchosDialogo antigos = GanchosDialogo();
    InstalaDialogosPadrao();
    TVinhetariumFormDialogoConfirmacao dialogo;
    dialogo.Inicializa();
    dialogo.setGeometry(300, 200, 420, 260);
    QRect caixa;
    QRect lugarDialogo;
    QObject* pai = reinterpret_cast<QObject*>(1);
    QTimer::singleShot(0, &dialogo, [&] {
        lugarDialogo = dialogo.frameGeometry();
        QTimer::singleShot(0, &dialogo, [&] {
            auto* aberta = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (aberta) {
                caixa = aberta->frameGeometry();
                pai = aberta->parent();
                aberta->done(0);
            }
        });
        MostraDialogo(QStringLiteral("Preencha o intervalo inicial."), mtInformation, Botao(mbOK));
        dialogo.done(mrCancel);
    });
    dialogo.exec();
    GanchosDialogo() = antigos;
    ASSERT_FALSE(caixa.isEmpty());
    EXPECT_EQ(pai, nullptr);
    EXPECT_LE((caixa.center() - lugarDialogo.center()).manhattanLength(), 2)
        << caixa.x() << "," << caixa.y() << " " << caixa.width() << "x" << caixa.height();
}

// A window never opens narrower than its own title bar's whole title.
TEST_F(Lugares, JanelaAbreComOTituloInteiro)
{
    TLookTeste look(0);
    auto j = NovaJanela();
    j->DefineTitulo(QStringLiteral("Inspetor de Objetos com um título bem comprido"));
    j->resize(150, 200);
    j->show();
    EXPECT_GE(j->width(), j->BarraTitulo()->LarguraTituloInteiro() + 2 * j->BorderWidth());
}

// A dialog made with no owner opens centred over the window in front when it is shown (here another
// dialog), not wherever the desktop would put a new window.
TEST_F(Lugares, DialogoSemDonoAbreSobreAJanelaDaFrente)
{
    TVinhetariumFormDialogoConfirmacao fora;
    fora.Inicializa();
    fora.setGeometry(420, 260, 460, 300);
    QRect lugarFora;
    QRect lugarDentro;
    QObject* pai = reinterpret_cast<QObject*>(1);
    QTimer::singleShot(0, &fora, [&] {
        lugarFora = fora.frameGeometry();
        TVinhetariumFormDialogoConfirmacao dentro;
        dentro.Inicializa();
        dentro.resize(240, 160);
        QTimer::singleShot(0, &dentro, [&] {
            lugarDentro = dentro.frameGeometry();
            pai = dentro.parent();
            dentro.done(mrCancel);
        });
        dentro.exec();
        fora.done(mrCancel);
    });
    fora.exec();
    ASSERT_FALSE(lugarDentro.isEmpty());
    EXPECT_EQ(pai, nullptr);
    EXPECT_LE((lugarDentro.center() - lugarFora.center()).manhattanLength(), 2)
        << lugarDentro.x() << "," << lugarDentro.y() << " over " << lugarFora.x() << "," << lugarFora.y();
}
