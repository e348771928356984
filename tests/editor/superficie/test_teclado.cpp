#include "FalsosSuperficie.h"
#include "model/componentes/TQuadrinho.h"
#include <gtest/gtest.h>

namespace {

struct TCenarioTeclado : TCenarioSuperficie {
    TQuadrinho* Quadrinho;
    explicit TCenarioTeclado(long double zoom = 1.0L, int largura = 100, int altura = 100)
        : TCenarioSuperficie(zoom)
    {
        Quadrinho = Adiciona<TQuadrinho>(Pagina, 50, 50, largura, altura);
        Superficie.SelecionaComponente(Quadrinho);
    }
};

TEST(Teclado, SegurarADireitaSegueOCronogramaEAplicaUmaVez)
{
    TCenarioTeclado s;
    TInteracaoSuperficie& sup = s.Superficie;
    sup.TeclaPressionada(Qt::Key_Right, false);
    // The first step comes at once.
    EXPECT_EQ(sup.GetBufferTeclado().GetDelta(), QPoint(1, 0));
    std::vector<std::pair<int, int>> passos; // (distance after the tick, interval it ran at)
    while (sup.GetBufferTeclado().GetDelta().x() < 60) {
        const int intervalo = sup.GetIntervaloTeclado();
        sup.TickTeclado();
        // Auto-repeat presses and releases of the held key change nothing.
        sup.TeclaPressionada(Qt::Key_Right, false);
        sup.TeclaSolta(Qt::Key_Right, true);
        passos.emplace_back(sup.GetBufferTeclado().GetDelta().x(), intervalo);
    }
    std::vector<std::pair<int, int>> esperado;
    for (int d = 2; d <= 11; ++d)
        esperado.emplace_back(d, 100);
    for (int d = 13; d <= 51; d += 2)
        esperado.emplace_back(d, 50);
    for (int d = 54; d <= 60; d += 3)
        esperado.emplace_back(d, 25);
    EXPECT_EQ(passos, esperado);
    EXPECT_EQ(sup.GetIntervaloTeclado(), 25);
    // Nothing reaches the component before the release.
    EXPECT_EQ(s.Quadrinho->GetEsquerda(), 50);
    ASSERT_TRUE(sup.GetRetanguloTeclado());
    EXPECT_EQ(*sup.GetRetanguloTeclado(), TRect(130, 60, 230, 160));

    sup.TeclaSolta(Qt::Key_Right, false);
    EXPECT_EQ(s.Quadrinho->GetEsquerda(), 110);
    EXPECT_EQ(sup.GetIntervaloTeclado(), 0);
    EXPECT_FALSE(sup.GetRetanguloTeclado());
    // One undo step: the snapshot registered at the first step, committed once, told once.
    EXPECT_TRUE(s.Registrado(toAlteracao));
    EXPECT_EQ(s.Ouvinte.Alterados, 1);
    // A new press starts over at 100 ms.
    sup.TeclaPressionada(Qt::Key_Up, false);
    EXPECT_EQ(sup.GetIntervaloTeclado(), 100);
    EXPECT_EQ(sup.GetBufferTeclado().GetDelta(), QPoint(0, -1));
}

TEST(Teclado, OutraTeclaOuUmCliqueAplicamOMovimento)
{
    TCenarioTeclado s;
    s.Superficie.TeclaPressionada(Qt::Key_Down, false);
    s.Superficie.TickTeclado();
    s.Superficie.TeclaPressionada(Qt::Key_Left, false); // applies the 2 down, starts 1 left
    EXPECT_EQ(s.Quadrinho->GetTopo(), 52);
    s.Superficie.Pressiona(s.E(300, 300)); // a press applies it too
    EXPECT_EQ(s.Quadrinho->GetEsquerda(), 49);
    EXPECT_EQ(s.Ouvinte.Alterados, 2);
    // The last nudge is the step undone: its snapshot was taken at its first step.
    ASSERT_TRUE(s.Edicao.Desfaz());
    const TComponentePagina& q = *s.Pagina->GetFilho(0);
    EXPECT_EQ(QPoint(q.GetEsquerda(), q.GetTopo()), QPoint(50, 52));
}

struct CasoRedimensiona {
    long double Zoom;
    int Largura;
    int Tecla;
    int Ticks;
    int LarguraFinal;
};

TEST(Teclado, ShiftRedimensionaSemNuncaChegarAZero)
{
    const CasoRedimensiona casos[] = {
        { 1.0L, 100, Qt::Key_Right, 4, 105 },
        { 1.0L, 100, Qt::Key_Left, 4, 95 },
        // At 25 % a step is under a screen pixel: the size is still counted in page pixels.
        { 0.25L, 3, Qt::Key_Left, 5, 1 },
        { 0.25L, 2, Qt::Key_Left, 0, 1 },
        { 0.1L, 30, Qt::Key_Left, 40, 1 },
    };
    for (const auto& c : casos) {
        TCenarioTeclado s(c.Zoom, c.Largura, 50);
        s.Superficie.TeclaPressionada(c.Tecla, true);
        for (int i = 0; i < c.Ticks; ++i)
            s.Superficie.TickTeclado();
        ASSERT_TRUE(s.Superficie.GetRetanguloTeclado());
        const TRect r = *s.Superficie.GetRetanguloTeclado();
        const TVistaPagina& v = s.Superficie.GetVista();
        EXPECT_EQ(r, TRect(v.ParaTela(70), v.ParaTela(60), v.ParaTela(70 + c.LarguraFinal), v.ParaTela(110)));
        s.Superficie.TeclaSolta(c.Tecla, false);
        EXPECT_EQ(s.Quadrinho->GetLargura(), c.LarguraFinal) << double(c.Zoom) << " " << c.Largura;
        EXPECT_EQ(s.Quadrinho->GetEsquerda(), 50);
    }
    // A component 1 page pixel wide: Shift+Left changes nothing and leaves no undo step.
    TCenarioTeclado s(1.0L, 1, 50);
    s.Superficie.TeclaPressionada(Qt::Key_Left, true);
    s.Superficie.TeclaSolta(Qt::Key_Left, false);
    EXPECT_EQ(s.Quadrinho->GetLargura(), 1);
    EXPECT_TRUE(s.Slot().GetVazia());
    EXPECT_EQ(s.Ouvinte.Alterados, 0);
}

TEST(Teclado, SemSelecaoNadaAconteceEEscCancelaOArrasto)
{
    TCenarioSuperficie s;
    s.Superficie.TeclaPressionada(Qt::Key_Right, false);
    EXPECT_EQ(s.Superficie.GetIntervaloTeclado(), 0);
    EXPECT_TRUE(s.SemRegistro());
    s.Superficie.GetArrastoMargem().Pressiona(true, 20, 0);
    s.Superficie.TeclaPressionada(Qt::Key_Escape, false);
    EXPECT_EQ(s.Superficie.GetArrastoMargem().GetModo(), TArrastoMargem::Nenhum);
}

} // namespace
