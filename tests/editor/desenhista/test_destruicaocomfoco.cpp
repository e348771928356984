/*
 * Builds the drawing window and three element dialogs through factories and hands each factory to
 * a helper that destroys the window with the focus in its boxes. The dialogs edit elements of one
 * drawing shared by the whole test.
 */
#include "editor/desenhista/DialogosElemento.h"
#include "editor/desenhista/TfrmPoligonos.h"
#include "model/desenhos/ElementosDesenho.h"
#include "model/desenhos/TListaElementos.h"
#include "support/DestruicaoComFoco.h"
#include <gtest/gtest.h>

// The drawing editor and its vertex dialogs destroyed while a field holds the focus with a pending edit:
// the field's editingFinished wrote into the vertex groups of a dialog already half destroyed.

namespace {

TEST(DestruicaoComFoco, NenhumManipuladorRodaNaJanelaMeioDestruida)
{
    // Declared before the factories, which capture plain pointers to its elements, so the drawing
    // outlives every dialog that writes to them.
    auto desenho = std::make_shared<TListaElementos>();
    TLinha* linha = desenho->AdicionaLinha(25.5L, 10, 80, 80);
    TRetangulo* retangulo = desenho->AdicionaRetangulo(10, 10, 50, 50);
    TCurva* curva = desenho->AdicionaCurva(10, 10, 20, 5, 40, 20, 50, 50);
    const struct {
        const char* Nome;
        // A factory rather than a finished window, because a window can be destroyed only once.
        std::function<std::unique_ptr<QWidget>()> Cria;
    } janelas[] = {
        {"desenhista",
            [] {
                auto j = std::make_unique<TfrmPoligonos>();
                j->Inicializa();
                return std::unique_ptr<QWidget>(std::move(j));
            }},
        {"vértice",
            [linha] {
                auto d = std::make_unique<TfrmPropriedadesVertice>();
                d->Inicializa();
                d->SetVertice(*linha->Vertice1());
                return std::unique_ptr<QWidget>(std::move(d));
            }},
        {"polígono",
            [retangulo] {
                auto d = std::make_unique<TfrmPropriedadesPoligono>();
                d->Inicializa();
                d->SetElemento(*retangulo);
                return std::unique_ptr<QWidget>(std::move(d));
            }},
        {"curva",
            [curva] {
                auto d = std::make_unique<TfrmPropriedadesCurva>();
                d->Inicializa();
                d->SetCurva(*curva);
                return std::unique_ptr<QWidget>(std::move(d));
            }},
    };
    for (const auto& j : janelas) {
        // Names the window in a failure, since one expectation serves all four.
        SCOPED_TRACE(j.Nome);
        // A result of zero fails, so a run that counted nothing cannot pass unnoticed.
        EXPECT_GT(DestroiComFocoEmCadaCaixa(j.Cria), 0);
    }
}

} // namespace
