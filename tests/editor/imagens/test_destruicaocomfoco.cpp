#include "editor/imagens/TfrmSelecionaImagem.h"
#include "support/DestruicaoComFoco.h"
#include <gtest/gtest.h>

// The picture chooser destroyed while a box holds the focus with a pending edit: no handler of it may run
// once its own destructor has run (the sanitizers report one that does).

namespace {

TEST(DestruicaoComFoco, NenhumManipuladorRodaNoSeletorMeioDestruido)
{
    const auto cria = [] {
        auto s = std::make_unique<TfrmSelecionaImagem>();
        s->Inicializa();
        return std::unique_ptr<QWidget>(std::move(s));
    };
    EXPECT_GT(DestroiComFocoEmCadaCaixa(cria), 0);
}

} // namespace
