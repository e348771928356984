/*
 * Drives the viewer with random input and checks after each step that the book, the strip of
 * thumbnails, the cache, the queue and the editor's view still agree. One seeded generator picks
 * the actions and also the answers to the dialogs, which are replaced by functions so that nothing
 * blocks the run. Each pass of the loop does one action, throws away unused answers and calls
 * verifica. At the end the remaining thumbnails are drawn, the viewer is closed, and the book is
 * saved and loaded again for comparison.
 */
#include "kit/imagens/TListImageBox.h"
#include "model/comum/Dialogos.h"
#include "editor/leiautes/TDadosRedimensiona.h"
#include "output/visualizador/TfrmVisualizarHQ.h"
#include "tests/editor/controlador/FalsosControlador.h"
#include <QAction>
#include <QApplication>
#include <QScrollArea>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <random>
#include <set>

namespace {

// Reads a positive whole number from the environment; a variable that is missing, not a number,
// zero or negative gives the default.
int Ambiente(const char* nome, int padrao)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(nome, &ok);
    return ok && v > 0 ? v : padrao;
}

// The viewer on a book of twenty pages, driven at random as a user would (thumbnails clicked with and
// without Ctrl and Shift, dropped on each other, the bar's buttons, the keys, deletions answered yes or
// no, re-rendering at odd sizes, the strip switched off and on, thumbnails drawn in between); after each
// step the book, the strip, the cache and the editor must still agree.
TEST(MacacoVisualizador, EntradasAleatoriasMantemLivroFaixaECacheDeAcordo)
{
    const int eventos = Ambiente("VH_MONKEY_EVENTOS", 600);
    // The same seed and number of events repeat the same draws, so a failing run can be replayed
    // from the values printed at the end.
    const unsigned semente = unsigned(Ambiente("VH_MONKEY_SEMENTE", 20261217));
    std::mt19937 sorteio(semente);
    // Both bounds are included.
    auto numero = [&](int de, int ate) { return std::uniform_int_distribution<int>(de, ate)(sorteio); };

    TAmbienteControlador a;
    THQ& hq = a.NovoLivro(20, QStringLiteral("Saga"));
    // These addresses are only compared, never followed, so those of pages deleted during the run
    // may stay in the set.
    std::set<const TPagina*> originais;
    for (int i = 1; i <= hq.QuantidadePaginas(); ++i) {
        // Widths run from 67 to 200 and differ from page to page, so the comparison after loading
        // can notice a page out of place.
        hq.GetPagina(i)->SetLargura(60 + 7 * i);
        hq.GetPagina(i)->SetAltura(90);
        originais.insert(hq.GetPagina(i));
    }
    const TGanchosDialogo antigos = GanchosDialogo();
    int perguntas = 0;
    GanchosDialogo().MostraDialogoBotoes
        = [&](const QString&, const QString&, TMsgDlgType, TMsgDlgButtons, const QStringList&) {
              ++perguntas;
              // One answer in three is yes.
              return numero(0, 2) == 0 ? mrYes : mrNo; // mostly no, so the book lasts the run
          };

    TfrmVisualizarHQ v(a.Controlador);
    int entregas = 0;
    v.Entrega = [&](TSaidaVisualizador, const QList<int>& paginas, int escolha) {
        ++entregas;
        // Only pages the book holds, in strip order, each once; the choice follows the list.
        EXPECT_EQ(escolha, paginas.isEmpty() ? 1 : 3);
        for (int i = 0; i < paginas.size(); ++i) {
            EXPECT_GE(paginas[i], 1);
            EXPECT_LE(paginas[i], hq.QuantidadePaginas());
            if (i > 0) {
                EXPECT_LT(paginas[i - 1], paginas[i]);
            }
        }
    };
    v.PerguntaTamanho = [&](TDadosRedimensiona& d, bool& suaviza) {
        // Zero, a negative and a huge size are among them on purpose: the viewer has to cope with
        // whatever the dialog returns.
        static const long double tamanhos[] = {0, 1, 7, 40, 333, -5, 1e12L};
        d.Largura = tamanhos[numero(0, 6)];
        d.Altura = tamanhos[numero(0, 6)];
        suaviza = numero(0, 1) == 1;
        // One time in four the dialog is cancelled, with the sizes already filled in.
        return numero(0, 3) != 0;
    };
    v.Prepara(hq);
    v.resize(700, 500);
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));

    TListImageBox& faixa = *v.ListaPrevias;
    const std::vector<QAction*> botoes {v.acExibirPrevias, v.acImprimir, v.acTransformarEmImagem, v.acRecalcular,
        v.acRemoverPaginas, v.acIrParaPagina, v.acPrimeiraPagina, v.acPaginaAnterior, v.acProximaPagina,
        v.acUltimaPagina, v.acMaisZoom, v.acMenosZoom};
    const Qt::Key teclas[] = {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right,
        Qt::Key_Home, Qt::Key_End, Qt::Key_Delete};
    const Qt::Key atalhos[] = {Qt::Key_P, Qt::Key_A, Qt::Key_R, Qt::Key_U, Qt::Key_I};
    // Answers for the question about the page to go to, with some that name no page of the book:
    // zero, a number far too high and an empty text.
    static const char* const numeros[] = {"1", "3", "12", "0", "99999", ""};

    // An ASSERT in here leaves only this lambda; the loop below looks at HasFatalFailure to stop
    // the run.
    auto verifica = [&](int n) {
        const int paginas = hq.QuantidadePaginas();
        // Must hold before the loop goes on, since the items are then read by page number.
        ASSERT_EQ(faixa.count(), paginas) << "passo " << n;
        std::set<const TPagina*> vistas;
        for (int i = 1; i <= paginas; ++i) {
            const TPagina* p = hq.GetPagina(i);
            // Membership is checked before the page is read, so a stray pointer stops the check
            // instead of being followed.
            ASSERT_TRUE(originais.count(p)) << "passo " << n;
            ASSERT_TRUE(vistas.insert(p).second) << "a page twice in the book, passo " << n;
            EXPECT_EQ(p->GetNumero(), i) << "passo " << n;
            EXPECT_EQ(faixa.item(i - 1)->text(), p->GetNomeFormatado()) << "passo " << n;
        }
        for (const TPagina* p : v.Cache().Paginas())
            EXPECT_TRUE(vistas.count(p)) << "a cached rendering of a deleted page, passo " << n;
        // No page may have more than one thumbnail waiting.
        EXPECT_LE(v.Tarefas().Pendentes(), paginas);
        // A book that has lost all its pages shows none, and its page text is then "--".
        EXPECT_EQ(v.PaginaMostrada(), paginas > 0 ? hq.GetPaginaAtual() : nullptr) << "passo " << n;
        EXPECT_EQ(v.TextoPagina(),
            paginas > 0 ? QStringLiteral("%1 de %2").arg(hq.GetNumeroPaginaAtual()).arg(paginas) : QStringLiteral("--"))
            << "passo " << n;
        // The editor never keeps a page the viewer deleted.
        EXPECT_TRUE(a.Vista.Pagina == nullptr || vistas.count(a.Vista.Pagina)) << "passo " << n;
    };

    for (int n = 0; n < eventos && !HasFatalFailure(); ++n) {
        const int tipo = numero(0, 99);
        // When the strip is hidden or empty, draws below 42 fall through to the toolbar branch,
        // which can switch the strip on again.
        if (tipo < 30 && faixa.count() > 0 && faixa.isVisible()) {
            QListWidgetItem* item = faixa.item(numero(0, faixa.count() - 1));
            faixa.scrollToItem(item);
            // Ctrl comes one time in three, Shift in a quarter of the rest (one in six overall),
            // and half of the clicks have no modifier.
            const Qt::KeyboardModifiers m = numero(0, 2) == 0 ? Qt::ControlModifier
                : numero(0, 3) == 0                          ? Qt::ShiftModifier
                                                             : Qt::NoModifier;
            const QPoint p = faixa.visualItemRect(item).center();
            if (numero(0, 5) == 0)
                QTest::mouseDClick(faixa.viewport(), Qt::LeftButton, m, p);
            else
                QTest::mouseClick(faixa.viewport(), Qt::LeftButton, m, p);
        } else if (tipo < 42 && faixa.count() > 0 && faixa.isVisible()) {
            // What the strip does when thumbnails are dropped on an item.
            v.SoltaSelecao(numero(-1, faixa.count()));
        } else if (tipo < 65) {
            QAction* acao = botoes[size_t(numero(0, int(botoes.size()) - 1))];
            // The question is answered from this list, so the text has to be there before the
            // click.
            if (acao == v.acIrParaPagina)
                a.Interacao.Textos.push_back(QString::fromLatin1(numeros[numero(0, 5)]));
            // The click goes to the button and not to the action, so a disabled command stays
            // without effect, as for a user.
            if (auto* b = qobject_cast<QToolButton*>(v.pnCabecalho->widgetForAction(acao)))
                QTest::mouseClick(b, Qt::LeftButton);
        } else if (tipo < 80) {
            QTest::keyClick(&v, teclas[numero(0, 8)]);
        } else if (tipo < 85) {
            const Qt::Key k = atalhos[numero(0, 4)];
            if (k == Qt::Key_I)
                a.Interacao.Textos.push_back(QString::fromLatin1(numeros[numero(0, 5)]));
            QTest::keyClick(&v, k, Qt::ControlModifier);
        } else if (tipo < 88) {
            v.acTransformarEmHTML->trigger();
        } else {
            // Draws one to four thumbnails by hand, so that the other actions meet the queue at
            // different stages.
            for (int t = numero(1, 4); t > 0; --t)
                v.DesenhaProximaMiniatura();
            QCoreApplication::processEvents();
        }
        // An answer stays unused when its button was disabled; left here, it would go to a later
        // question.
        a.Interacao.Textos.clear();
        verifica(n);
    }
    // Empties the queue, so the last check sees the viewer with no thumbnail waiting.
    while (v.DesenhaProximaMiniatura()) {
    }
    verifica(eventos);
    // A run that never asked a question or delivered pages would have tested too little. Very few
    // events may fail here for that reason alone.
    EXPECT_GT(perguntas, 0);
    EXPECT_GT(entregas, 0);
    std::printf("[macaco visualizador] eventos=%d semente=%u perguntas=%d entregas=%d paginas=%d\n", eventos, semente,
        perguntas, entregas, hq.QuantidadePaginas());

    // Closing leaves a book that saves and loads with the same pages.
    QTest::mouseClick(qobject_cast<QToolButton*>(v.pnCabecalho->widgetForAction(v.acSair)), Qt::LeftButton);
    EXPECT_FALSE(v.isVisible());
    // The replaced function refers to local variables of this test, so the old ones must be back
    // before it ends.
    GanchosDialogo() = antigos;
    hq.SetNomeArquivo(QStringLiteral("macaco.hq"));
    ASSERT_TRUE(hq.Salva());
    THQ lido;
    // Read into a new book, so that the comparison is with the file and not with what is in
    // memory.
    ASSERT_NO_THROW(lido.Carrega(a.Caminho(QStringLiteral("macaco.hq"))));
    ASSERT_EQ(lido.QuantidadePaginas(), hq.QuantidadePaginas());
    for (int i = 1; i <= hq.QuantidadePaginas(); ++i)
        EXPECT_EQ(lido.GetPagina(i)->GetLargura(), hq.GetPagina(i)->GetLargura()) << "página " << i;
}

} // namespace
