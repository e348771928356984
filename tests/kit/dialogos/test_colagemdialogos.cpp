/*
 * Checks, for two dialogs, what Ctrl+V does to the multi-line box under three clipboard states. A
 * table gives a factory and a way to reach the box, so one loop runs the dialog and clipboard
 * combinations, each on a newly built dialog. The text is expected to change only where the box is
 * editable and the clipboard holds text.
 */
#include "kit/dialogos/TfrmDialogoEdicaoMemo.h"
#include "kit/dialogos/TfrmOcorrencias.h"
#include "support/ColagemTeste.h"
#include <QPlainTextEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// The multi-line boxes of the kit's dialogs with nothing, a picture or text on the clipboard: Ctrl+V with
// an empty clipboard killed the program; now it does nothing, and only text is pasted.

namespace {

struct TCaixaDeDialogo {
    const char* Nome;
    std::function<std::unique_ptr<QWidget>()> Cria;
    // The static_cast in each accessor relies on getting the widget that the factory of the same
    // row built; mixing rows would be undefined behaviour.
    std::function<QPlainTextEdit*(QWidget&)> Caixa;
    bool Editavel;
};

const TCaixaDeDialogo Caixas[] = {
    {"memo",
        [] {
            auto d = std::make_unique<TfrmDialogoEdicaoMemo>();
            d->Inicializa();
            d->DefineLinhas({QStringLiteral("antes")});
            return std::unique_ptr<QWidget>(std::move(d));
        },
        [](QWidget& j) { return static_cast<TfrmDialogoEdicaoMemo&>(j).Memo; }, true},
    {"ocorrências",
        [] {
            auto d = std::make_unique<TfrmOcorrencias>();
            d->Prepara(QStringLiteral("Ocorrências"), QStringLiteral("Problemas:"), {QStringLiteral("antes")});
            return std::unique_ptr<QWidget>(std::move(d));
        },
        [](QWidget& j) { return static_cast<TfrmOcorrencias&>(j).meOcorrencias; }, false},
};

TEST(ColagemNosDialogos, SoTextoEntraNasCaixas)
{
    const QString colado = QStringLiteral(" e depois");
    for (const TCaixaDeDialogo& c : Caixas) {
        for (TAreaTransferencia area :
            {TAreaTransferencia::Vazia, TAreaTransferencia::SoImagem, TAreaTransferencia::Texto}) {
            SCOPED_TRACE(std::string(c.Nome) + ", área " + std::to_string(int(area)));
            std::unique_ptr<QWidget> janela = c.Cria();
            QPlainTextEdit* caixa = c.Caixa(*janela);
            // The paste goes in at the cursor, which is moved to the end so that the result reads
            // "antes e depois" and not the other way round.
            caixa->moveCursor(QTextCursor::End);
            ColaComCtrlV(*janela, *caixa, area, colado);
            const bool cola = c.Editavel && area == TAreaTransferencia::Texto;
            EXPECT_EQ(caixa->toPlainText(), cola ? QStringLiteral("antes") + colado : QStringLiteral("antes"));
        }
    }
}

} // namespace
