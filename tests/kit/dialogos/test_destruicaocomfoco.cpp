#include "kit/dialogos/TfrmConfirmacao.h"
#include "kit/dialogos/TfrmDialogoEdicaoMemo.h"
#include "kit/dialogos/TfrmOcorrencias.h"
#include "support/DestruicaoComFoco.h"
#include <gtest/gtest.h>

// A dialog destroyed while one of its boxes holds the focus with a pending edit: no handler of the dialog
// may run on it once its own destructor has run (the sanitizers report one that does).

namespace {

TEST(DestruicaoComFoco, NenhumManipuladorRodaNoDialogoMeioDestruido)
{
    const struct {
        const char* Nome;
        std::function<std::unique_ptr<QWidget>()> Cria;
    } dialogos[] = {
        {"confirmação",
            [] {
                auto d = std::make_unique<TfrmConfirmacao>();
                d->Inicializa();
                d->DefineTexto(QStringLiteral("capa"));
                return std::unique_ptr<QWidget>(std::move(d));
            }},
        {"memo",
            [] {
                auto d = std::make_unique<TfrmDialogoEdicaoMemo>();
                d->Inicializa();
                d->DefineLinhas({QStringLiteral("um")});
                return std::unique_ptr<QWidget>(std::move(d));
            }},
        {"ocorrências",
            [] {
                auto d = std::make_unique<TfrmOcorrencias>();
                d->Prepara(QStringLiteral("Ocorrências"), QStringLiteral("Problemas:"), {QStringLiteral("um")});
                return std::unique_ptr<QWidget>(std::move(d));
            }},
    };
    for (const auto& d : dialogos) {
        SCOPED_TRACE(d.Nome);
        EXPECT_GT(DestroiComFocoEmCadaCaixa(d.Cria), 0);
    }
}

} // namespace
