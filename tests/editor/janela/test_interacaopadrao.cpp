/*
 * Checks TInteracaoPadrao in two ways. Questions and errors go through the global dialog hooks,
 * which the cases replace with lambdas that record their arguments and give an answer. The grid
 * dialog is the real one, operated by timers that fire while it is open. The hooks are shared by
 * the whole process, so a case that replaces them holds a guard that restores them.
 */
#include "editor/janela/TInteracaoPadrao.h"
#include "editor/dialogos/TfrmConfiguraGrid.h"
#include "kit/janelas/TBarraTitulo.h"
#include "model/comum/Dialogos.h"
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Installs fake hooks for one test and puts the previous ones back.
struct GanchosTemporarios {
    // Copied when the guard is built, so the guard has to be declared before the case sets its
    // first hook. The whole set is kept, which lets a case clear every hook at once.
    TGanchosDialogo Antigos = GanchosDialogo();
    ~GanchosTemporarios() { GanchosDialogo() = Antigos; }
};

TEST(InteracaoPadrao, PerguntasPassamPelosGanchos)
{
    GanchosTemporarios guarda;
    QString titulo, texto;
    QStringList legendas;
    GanchosDialogo().MostraDialogoBotoes = [&](const QString& t, const QString& x, TMsgDlgType, TMsgDlgButtons,
                                               const QStringList& l) {
        titulo = t;
        texto = x;
        legendas = l;
        return int(mrNo);
    };
    GanchosDialogo().PerguntaConfirmacao = [](const QString&, const QString&, const TConjuntoCaracteres&,
                                               const TConjuntoCaracteres&, int tamanho, bool, QString& t) {
        // The size is put into the answer, so "resposta 5" shows both that the argument arrived
        // and that the text came back.
        t = QStringLiteral("resposta %1").arg(tamanho);
        return true;
    };
    GanchosDialogo().EscolheCor = [](TColor& c) {
        c = 0x00FF00;
        return true;
    };

    TInteracaoPadrao i;
    EXPECT_EQ(i.Pergunta(QStringLiteral("Salvar?"), mtConfirmation, Botao(mbYes) | Botao(mbNo) | Botao(mbCancel)), mrNo);
    EXPECT_EQ(titulo, QStringLiteral("Vinhetarium 2.3"));
    EXPECT_EQ(texto, QStringLiteral("Salvar?"));
    EXPECT_EQ(legendas, (QStringList {QStringLiteral("&Sim"), QStringLiteral("&Não"), QStringLiteral("&Cancela")}));
    QString t;
    EXPECT_TRUE(i.PerguntaTexto(QString(), QString(), {}, {}, 5, false, t));
    EXPECT_EQ(t, QStringLiteral("resposta 5"));
    TColor c = 0;
    EXPECT_TRUE(i.EscolheCor(c));
    EXPECT_EQ(c, TColor(0x00FF00));

    // no hooks installed: every question is cancelled
    GanchosDialogo() = TGanchosDialogo {};
    EXPECT_EQ(i.Pergunta(QStringLiteral("x"), mtError, Botao(mbOK)), mrCancel);
    EXPECT_FALSE(i.EscolheCor(c));
}

TEST(InteracaoPadrao, ErroNaoTratadoTemOTituloDoProgramaEPontoFinal)
{
    GanchosTemporarios guarda;
    // A full stop is added unless the text already ends in one. An exclamation mark does not count
    // as one, so "disco!" is shown as "disco!.".
    const struct {
        const char* texto;
        const char* mostrado;
    } casos[] = {
        {"Falha ao carregar o arquivo em disco!", "Falha ao carregar o arquivo em disco!."},
        {"Falha ao criar o caminho /x.", "Falha ao criar o caminho /x."},
        {"sem ponto", "sem ponto."},
    };
    for (const auto& c : casos) {
        QString titulo, texto;
        // Type and buttons start with values other than the expected ones, so a hook that is never
        // called fails the checks.
        TMsgDlgType tipo = mtCustom;
        TMsgDlgButtons botoes = 0;
        GanchosDialogo().MostraDialogoBotoes = [&](const QString& t, const QString& x, TMsgDlgType k,
                                                   TMsgDlgButtons b, const QStringList&) {
            titulo = t;
            texto = x;
            tipo = k;
            botoes = b;
            return int(mrOk);
        };
        TInteracaoPadrao i;
        i.MostraErroNaoTratado(QString::fromUtf8(c.texto));
        EXPECT_EQ(titulo, QStringLiteral("Vinhetarium"));
        EXPECT_EQ(texto, QString::fromUtf8(c.mostrado));
        EXPECT_EQ(tipo, mtError);
        EXPECT_EQ(botoes, Botao(mbOK));
    }
}

// The real grid dialog, answered by a timer (a second one closes it whatever happens, so nothing can
// block the test).
TEST(InteracaoPadrao, DialogoDaGradeDevolveOsValores)
{
    QSize tamanho;
    // Queued before ConfiguraGrade because that call does not return until the dialog closes; the
    // timer fires in the dialog's own event loop. If another window or none is active it does
    // nothing, and the second timer ends the wait.
    QTimer::singleShot(0, [&] {
        auto* d = dynamic_cast<TfrmConfiguraGrid*>(QApplication::activeModalWidget());
        if (!d)
            return;
        // the designed client area, below the title bar
        tamanho = QSize(d->LarguraCliente(), d->AlturaCliente() - (d->TituloVisivel() ? d->BarraTitulo()->height() : 0));
        // The dialog must open with the caller's values, 10 and off, before the new ones are typed
        // in.
        EXPECT_EQ(d->GetValorGrade(), 10);
        EXPECT_FALSE(d->GetUsaGrade());
        d->SetValorGrade(33);
        d->SetUsaGrade(true);
        d->BtOk()->click();
    });
    QTimer::singleShot(3000, [] {
        if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            w->reject();
    });
    TInteracaoPadrao i;
    int valor = 10;
    bool usa = false;
    EXPECT_TRUE(i.ConfiguraGrade(valor, usa));
    EXPECT_EQ(valor, 33);
    EXPECT_TRUE(usa);
    EXPECT_GE(tamanho.width(), 193);
    EXPECT_EQ(tamanho.height(), 226);

    // cancelled: the values stay
    QTimer::singleShot(0, [] {
        if (auto* d = dynamic_cast<TfrmConfiguraGrid*>(QApplication::activeModalWidget())) {
            d->SetValorGrade(50);
            d->BtCancela()->click();
        }
    });
    QTimer::singleShot(3000, [] {
        if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            w->reject();
    });
    EXPECT_FALSE(i.ConfiguraGrade(valor, usa));
    // The 50 set in the dialog is dropped with the cancel, so the 33 accepted earlier is still
    // there.
    EXPECT_EQ(valor, 33);
}

} // namespace
