#include "editor/dialogos/TJanelasComponente.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TImagem.h"
#include "model/componentes/TQuadrinho.h"
#include "model/componentes/TTexto.h"
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Answers the modal dialog that opens next with Cancel, noting which window it was.
void CancelaODialogoQueAbrir(QPointer<QWidget>& aberto)
{
    QTimer::singleShot(0, [&aberto] {
        QWidget* modal = QApplication::activeModalWidget();
        aberto = modal;
        if (auto* dialogo = qobject_cast<QDialog*>(modal))
            dialogo->reject();
    });
}

struct CasoMolde {
    const char* Nome;
    std::function<std::unique_ptr<TComponentePagina>()> Cria;
};

} // namespace

// The component dialogs are kept between uses by the set that opens them, over the window they belong
// to. The program frees its main window before that set: each dialog must have one owner, so nothing
// is freed twice (the sanitizer catches the second free) and the window is not the dialog's Qt parent.
TEST(DonoDasJanelas, DialogosDeComponenteSobrevivemAJanelaDona)
{
    const CasoMolde casos[] = {
        {"quadrinho", [] { return std::unique_ptr<TComponentePagina>(new TQuadrinho); }},
        {"balao", [] { return std::unique_ptr<TComponentePagina>(new TBalao); }},
        {"imagem", [] { return std::unique_ptr<TComponentePagina>(new TImagem); }},
        {"texto", [] { return std::unique_ptr<TComponentePagina>(new TTexto); }},
    };
    for (const CasoMolde& c : casos) {
        SCOPED_TRACE(c.Nome);
        auto dono = std::make_unique<QWidget>();
        dono->setGeometry(100, 80, 500, 400);
        dono->show();
        auto janelas = std::make_unique<TJanelasComponente>(dono.get(), [] { return nullptr; });
        auto molde = c.Cria();
        QPointer<QWidget> aberto;
        CancelaODialogoQueAbrir(aberto);
        EXPECT_FALSE(janelas->EditaMolde(*molde));
        ASSERT_TRUE(aberto);
        EXPECT_NE(aberto->parentWidget(), dono.get());
        EXPECT_TRUE(dono->findChildren<QDialog*>().isEmpty());
        // Used again: the same kept dialog.
        QPointer<QWidget> deNovo;
        CancelaODialogoQueAbrir(deNovo);
        janelas->EditaMolde(*molde);
        EXPECT_EQ(deNovo, aberto);
        // The owner window goes first, as at the program's end; the dialog lives on with its set.
        dono.reset();
        EXPECT_TRUE(aberto);
        janelas.reset();
        EXPECT_FALSE(aberto);
    }
}
