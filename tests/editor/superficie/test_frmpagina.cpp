#include "FalsosSuperficie.h"
#include "editor/superficie/TAreaEdicao.h"
#include "editor/superficie/TReguaPagina.h"
#include "editor/superficie/TfrmPagina.h"
#include "model/componentes/TQuadrinho.h"
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <gtest/gtest.h>

namespace {

// Events are sent as the platform sends them (QApplication::sendEvent), in Qt's own order.
// The page window over a 400 x 600 page (margins 20, 10, 30, 40) with one panel at (50, 50), i.e. at
// (70, 60)-(170, 160) in the edit area at 100 %.
struct TCenarioJanela : TLivroFalso {
    TGradeAjuste Grade;
    TPadroesFalsos Padroes;
    TDialogosFalsos Dialogos;
    TAvisosFalsos Avisos;
    TPagina& Pagina = *Hq.NovaPagina();
    TQuadrinho* Quadrinho;
    TfrmPagina Janela { Grade, Padroes, Dialogos, &Avisos };

    TCenarioJanela()
    {
        Pagina.SetLargura(400);
        Pagina.SetAltura(600);
        Pagina.SetMargemEsquerda(20);
        Pagina.SetMargemSuperior(10);
        Pagina.SetMargemDireita(30);
        Pagina.SetMargemInferior(40);
        Quadrinho = static_cast<TQuadrinho*>(Pagina.AdicionaFilho(std::make_unique<TQuadrinho>()));
        Quadrinho->SetEsquerda(50);
        Quadrinho->SetTopo(50);
        Quadrinho->SetLargura(100);
        Quadrinho->SetAltura(100);
        Janela.GetNucleo().DefineEdicao(&Edicao);
        Edicao.AdicionaOuvinte(&Janela);
        Janela.resize(700, 500);
        Janela.show();
        Janela.CarregaPagina(&Pagina);
    }
    TAreaEdicao* Area() const { return Janela.GetAreaEdicao(); }
    void Mouse(QEvent::Type tipo, QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        const Qt::MouseButtons botoes = tipo == QEvent::MouseButtonRelease || tipo == QEvent::MouseMove ? Qt::NoButton : b;
        QMouseEvent e(tipo, p, w->mapToGlobal(p), tipo == QEvent::MouseMove ? Qt::NoButton : b,
            tipo == QEvent::MouseMove ? Qt::MouseButtons(b) : botoes, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    void Tecla(QEvent::Type tipo, int tecla, bool repeticao)
    {
        QKeyEvent e(tipo, tecla, Qt::NoModifier, QString(), repeticao);
        QApplication::sendEvent(&Janela, &e);
    }
};

TEST(JanelaPagina, MostraAPaginaComZoomESemErros)
{
    TCenarioJanela s;
    EXPECT_TRUE(s.Area()->GetRenderizada());
    EXPECT_EQ(s.Area()->size(), QSize(400, 600));
    EXPECT_TRUE(s.Avisos.Mensagem.isEmpty()); // the waiting text was cleared: no occurrences
    s.Janela.SetZoom(0.5L);
    EXPECT_EQ(s.Area()->size(), QSize(200, 300));
    // The page's own picture keeps the page's size: the area stretches it as it paints.
    EXPECT_EQ(s.Area()->GetImagem().size(), QSize(400, 600));
}

TEST(JanelaPagina, ArrastarComOMouseMoveERenderizaUmaVez)
{
    TCenarioJanela s;
    s.Mouse(QEvent::MouseButtonPress, s.Area(), QPoint(100, 100));
    s.Mouse(QEvent::MouseMove, s.Area(), QPoint(110, 100));
    s.Mouse(QEvent::MouseMove, s.Area(), QPoint(120, 105));
    EXPECT_TRUE(s.Janela.GetNucleo().GetRetanguloArrasto());
    s.Mouse(QEvent::MouseButtonRelease, s.Area(), QPoint(120, 105));
    EXPECT_EQ(QPoint(s.Quadrinho->GetEsquerda(), s.Quadrinho->GetTopo()), QPoint(70, 55));
    EXPECT_EQ(s.Ouvinte.Alterados, 1);
    EXPECT_TRUE(s.Registrado(toPosicao));
    EXPECT_TRUE(s.Janela.hasFocus() || !QApplication::focusWidget());
}

TEST(JanelaPagina, DuploCliqueNaOrdemDoQtNaoEngoleOProximoClique)
{
    TCenarioJanela s;
    s.Mouse(QEvent::MouseButtonPress, s.Area(), QPoint(100, 100));
    s.Mouse(QEvent::MouseButtonRelease, s.Area(), QPoint(100, 100));
    s.Mouse(QEvent::MouseButtonDblClick, s.Area(), QPoint(100, 100));
    s.Mouse(QEvent::MouseButtonRelease, s.Area(), QPoint(100, 100));
    ASSERT_EQ(s.Dialogos.Editados, std::vector<uint64_t>({ s.Quadrinho->GetId() }));
    EXPECT_EQ(s.Quadrinho->GetEsquerda(), 50);
    s.Mouse(QEvent::MouseButtonPress, s.Area(), QPoint(100, 100));
    s.Mouse(QEvent::MouseMove, s.Area(), QPoint(110, 100));
    s.Mouse(QEvent::MouseButtonRelease, s.Area(), QPoint(110, 100));
    EXPECT_EQ(s.Quadrinho->GetEsquerda(), 60);
}

TEST(JanelaPagina, SetaSeguradaEUmSoEmpurraoEIgnoraSolturasRepetidas)
{
    TCenarioJanela s;
    s.Janela.GetNucleo().SelecionaComponente(s.Quadrinho);
    s.Tecla(QEvent::KeyPress, Qt::Key_Right, false);
    EXPECT_TRUE(s.Janela.GetTimerTeclado().isActive());
    EXPECT_EQ(s.Janela.GetTimerTeclado().interval(), 100);
    // The platform's auto-repeat: release and press marked auto-repeated.
    for (int i = 0; i < 3; ++i) {
        s.Tecla(QEvent::KeyRelease, Qt::Key_Right, true);
        s.Tecla(QEvent::KeyPress, Qt::Key_Right, true);
        s.Janela.GetNucleo().TickTeclado(); // what the timer does
    }
    EXPECT_TRUE(s.Janela.GetTimerTeclado().isActive());
    EXPECT_EQ(s.Quadrinho->GetEsquerda(), 50);
    s.Tecla(QEvent::KeyRelease, Qt::Key_Right, false);
    EXPECT_FALSE(s.Janela.GetTimerTeclado().isActive());
    EXPECT_EQ(s.Quadrinho->GetEsquerda(), 54);
    EXPECT_TRUE(s.Registrado(toAlteracao));
    EXPECT_EQ(s.Ouvinte.Alterados, 1);
}

// A change made elsewhere (a dialog, the inspector, a command) reaches the page window as the edit
// road's notice: the page is rendered again at once, and a change of another book's page is ignored.
TEST(JanelaPagina, MudancaPelaEstradaRenderizaAPagina)
{
    TCenarioJanela s;
    s.Quadrinho->SetCor(0xFFFFFF);
    s.Janela.Redesenha();
    const QPoint dentro(120, 110);
    ASSERT_EQ(s.Area()->GetImagem().pixelColor(dentro), QColor(Qt::white));
    ASSERT_TRUE(s.Edicao.Altera(*s.Quadrinho, toAlteracao, [&] { s.Quadrinho->SetCor(0x0000FF); }));
    EXPECT_EQ(s.Area()->GetImagem().pixelColor(dentro), QColor(255, 0, 0));

    // The page's own size, changed through the road, lays the page out again.
    ASSERT_TRUE(s.Edicao.Altera(s.Pagina, toAlteracao, [&] { s.Pagina.SetLargura(500); }));
    EXPECT_EQ(s.Area()->size(), QSize(500, 600));

    // A page the window does not show changes nothing here.
    TLivroFalso outro;
    TPagina* alheia = outro.Hq.NovaPagina();
    outro.Edicao.AdicionaOuvinte(&s.Janela);
    ASSERT_TRUE(outro.Edicao.Altera(*alheia, toAlteracao, [&] { alheia->SetLargura(900); }));
    EXPECT_EQ(s.Area()->size(), QSize(500, 600));
    outro.Edicao.RemoveOuvinte(&s.Janela);
}

TEST(JanelaPagina, ArrastarAMargemNaRegua)
{
    TCenarioJanela s;
    TReguaPagina* acima = s.Janela.GetReguaAcima();
    s.Mouse(QEvent::MouseButtonPress, acima, QPoint(20, 10));
    s.Mouse(QEvent::MouseMove, acima, QPoint(45, 10));
    ASSERT_TRUE(s.Janela.GetNucleo().GetArrastoMargem().GetLinha());
    s.Mouse(QEvent::MouseButtonRelease, acima, QPoint(45, 10));
    EXPECT_EQ(s.Pagina.GetMargemEsquerda(), 45);
    // Through the edit road: the book is modified, and no undo step is left.
    EXPECT_TRUE(s.Hq.GetModificado());
    EXPECT_EQ(s.Ouvinte.Componentes, 1);
    EXPECT_TRUE(s.Slot().GetVazia());
    EXPECT_FALSE(s.Janela.GetNucleo().GetArrastoMargem().GetLinha());
    EXPECT_EQ(s.Janela.GetNucleo().GetArrastoMargem().GetModo(), TArrastoMargem::Nenhum);
}

TEST(JanelaPagina, AlcasPintadasSobreAPagina)
{
    TCenarioJanela s;
    s.Janela.GetNucleo().SelecionaComponente(s.Quadrinho);
    const QImage quadro = s.Area()->grab().toImage();
    // Handle (167, 157)-(173, 163): black outline, white inside.
    EXPECT_EQ(quadro.pixelColor(167, 157), QColor(Qt::black));
    EXPECT_EQ(quadro.pixelColor(170, 160), QColor(Qt::white));
    EXPECT_EQ(quadro.pixelColor(172, 162), QColor(Qt::black));
}

} // namespace
