#include "FalsosImpressao.h"
#include "ServicosFalsos.h"
#include "output/impressao/TfrmConfiguraImpressaoPagina.h"
#include "output/impressao/TfrmImpressao.h"
#include "output/impressao/TfrmPapelParaDesenho.h"
#include "support/DestruicaoComFoco.h"
#include <QRadioButton>
#include <gtest/gtest.h>

// The print dialogs destroyed while a field holds the focus with a pending edit: the percentage and the
// copies fields ran their editingFinished handlers on a dialog already half destroyed.

namespace {

TEST(DestruicaoComFoco, NenhumManipuladorRodaNoDialogoMeioDestruido)
{
    TServicosFalsos servicos;
    THQ hq;
    PreencheLivro(hq, 3);
    const struct {
        const char* Nome;
        std::function<std::unique_ptr<QWidget>()> Cria;
    } dialogos[] = {
        {"impressão",
            [&] {
                auto d = std::make_unique<TfrmImpressao>(nullptr, servicos);
                d->Inicializa();
                d->Prepara(hq);
                return std::unique_ptr<QWidget>(std::move(d));
            }},
        {"página",
            [&] {
                auto d = std::make_unique<TfrmConfiguraImpressaoPagina>(nullptr, servicos);
                d->Inicializa();
                // The percentage takes typing only for the print area.
                d->rbAreaImpressao->setChecked(true);
                return std::unique_ptr<QWidget>(std::move(d));
            }},
        {"papel para desenho",
            [&] {
                auto d = std::make_unique<TfrmPapelParaDesenho>(nullptr, servicos);
                d->Inicializa();
                return std::unique_ptr<QWidget>(std::move(d));
            }},
    };
    for (const auto& d : dialogos) {
        SCOPED_TRACE(d.Nome);
        EXPECT_GT(DestroiComFocoEmCadaCaixa(d.Cria), 0);
    }
}

} // namespace
