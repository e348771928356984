/*
 * A table pairs five dialogs with functions that build them, and a shared helper receives each
 * function in turn. Passing a function instead of a finished dialog lets the helper build as many
 * as it needs. The objects the functions capture by reference are locals of the test declared
 * before the table, so they outlive the dialogs.
 */
#include "LivrosRecentesTeste.h"
#include "editor/livros/TSeletorArquivoHQ.h"
#include "editor/livros/TfrmAbrirHQ.h"
#include "editor/livros/TfrmAbrirHQLista.h"
#include "editor/livros/TfrmAdicionaImagensHQ.h"
#include "editor/livros/TfrmEditaHQ.h"
#include "editor/livros/TfrmSelecionaPasta.h"
#include "model/comum/Textos.h"
#include "support/DestruicaoComFoco.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The book dialogs destroyed while a box holds the focus with a pending edit: no handler of a dialog may
// run on it once its own destructor has run (the sanitizers report one that does).

namespace {

// The recent-books dialog takes a file picker; this one reports a cancel at once and opens no
// window.
class TNenhumArquivo : public TSeletorArquivoHQ {
public:
    bool SelecionaArquivoHQ(QString&) override { return false; }
};

TEST(DestruicaoComFoco, NenhumManipuladorRodaNoDialogoMeioDestruido)
{
    QTemporaryDir pasta;
    const QString raiz = pasta.path();
    TLivrosRecentesTeste recentes;
    // Saved before the dialog is built, so its list has a book to show.
    recentes.Salva(QStringLiteral("Saga"), QStringLiteral("saga"));
    TNenhumArquivo navegador;
    const struct {
        const char* Nome;
        std::function<std::unique_ptr<QWidget>()> Cria;
    } dialogos[] = {
        {"livro",
            [] {
                auto d = std::make_unique<TfrmEditaHQ>();
                d->Configura(true, Textos::PastaImagens, {});
                return std::unique_ptr<QWidget>(std::move(d));
            }},
        {"pasta",
            [raiz] {
                auto d = std::make_unique<TfrmSelecionaPasta>();
                d->SetPasta(raiz);
                return std::unique_ptr<QWidget>(std::move(d));
            }},
        {"abrir", [raiz] { return std::unique_ptr<QWidget>(std::make_unique<TfrmAbrirHQ>(raiz)); }},
        {"recentes",
            [&] { return std::unique_ptr<QWidget>(std::make_unique<TfrmAbrirHQLista>(recentes.Ini(), navegador)); }},
        {"imagens",
            [raiz] {
                auto d = std::make_unique<TfrmAdicionaImagensHQ>();
                d->SetHQExistente(true);
                d->SetPastaImagensHQ(raiz);
                d->Prepara();
                return std::unique_ptr<QWidget>(std::move(d));
            }},
    };
    for (const auto& d : dialogos) {
        SCOPED_TRACE(d.Nome);
        // The result must be above zero, so a dialog in which nothing was tried cannot pass
        // unnoticed.
        EXPECT_GT(DestroiComFocoEmCadaCaixa(d.Cria), 0);
    }
}

} // namespace
