#include "editor/controlador/FalsosControlador.h"
#include "editor/janela/TProgramaEditor.h"
#include "editor/janela/TfrmPrincipal.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TTexto.h"
#include "model/livro/THQ.h"
#include "support/DestruicaoComFoco.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The main window, with its docked tool windows and inspector, destroyed while one of their boxes holds
// the focus with a pending edit: no handler of a window may run on it once its own destructor has run
// (the sanitizers report one that does).

namespace {

// The program on its own folder with a book of one page holding a text open, the text chosen.
struct TProgramaAberto {
    QTemporaryDir Pasta;
    TInteracaoFalsa Interacao;
    std::unique_ptr<TProgramaEditor> Programa;

    TProgramaAberto()
    {
        THQ hq;
        hq.SetNome(QStringLiteral("Aventuras"));
        hq.SetPasta(Pasta.path());
        hq.SetNomeArquivo(QStringLiteral("aventuras.hq"));
        TTexto* texto = hq.NovaPagina()->AdicionaTexto();
        texto->SetLargura(100);
        texto->SetAltura(40);
        EXPECT_TRUE(hq.Salva());
        Programa = std::make_unique<TProgramaEditor>(Pasta.filePath(QStringLiteral("vinhetarium.ini")), &Interacao);
        EXPECT_TRUE(Programa->Controlador().AbreArquivoHQ(Pasta.filePath(QStringLiteral("aventuras.hq"))));
        Programa->Controlador().ObjetoEscolhido(Programa->Controlador().HQ()->GetPaginaAtual()->GetFilho(0));
    }
};

TEST(DestruicaoComFoco, NenhumManipuladorRodaNaJanelaPrincipalMeioDestruida)
{
    const int focadas = DestroiComFocoEmCadaCaixa<TProgramaAberto>([] { return std::make_unique<TProgramaAberto>(); },
        [](TProgramaAberto& p) -> QWidget& { return p.Programa->Principal(); });
    EXPECT_GT(focadas, 0);
}

} // namespace
