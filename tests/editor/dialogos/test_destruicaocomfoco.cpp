/*
 * Builds the component, grid, page, layout, resize and panel choice dialogs through small
 * factories and hands each factory to DestroiComFocoEmCadaCaixa, which destroys the dialogs with a
 * field in focus. The factories return the dialog already loaded, so its fields hold real values
 * when it is torn down. They own nothing afterwards: the unique_ptr passes the dialog to the
 * helper.
 */
#include "editor/dialogos/TfrmAssociarAoQuadrinho.h"
#include "editor/dialogos/TfrmConfiguraBalao.h"
#include "editor/dialogos/TfrmConfiguraGrid.h"
#include "editor/dialogos/TfrmConfiguraImagem.h"
#include "editor/dialogos/TfrmConfiguraQuadrinho.h"
#include "editor/dialogos/TfrmConfiguraTexto.h"
#include "editor/dialogos/TfrmEditaPagina.h"
#include "editor/dialogos/TfrmLeiautePagina.h"
#include "editor/dialogos/TfrmRecalcular.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TImagem.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TQuadrinho.h"
#include "model/componentes/TTexto.h"
#include "model/livro/THQ.h"
#include "support/DestruicaoComFoco.h"
#include <gtest/gtest.h>

// Closing a dialog while one of its fields holds the focus with a pending edit ran the field's
// editingFinished handler on the half-destroyed dialog. Under the sanitizers any such run is reported.

namespace {

// The component dies when this returns, while the dialog lives on, so the dialog has to work from
// its own mould. Carrega comes before Prepara because Prepara readies the controls from what was
// loaded.
template <class Dialogo, class Componente> std::unique_ptr<QWidget> DialogoDeComponente()
{
    auto d = std::make_unique<Dialogo>();
    d->Inicializa();
    Componente c;
    c.SetLargura(120);
    c.SetAltura(60);
    d->Carrega(c);
    d->Prepara();
    return d;
}

template <class Dialogo> std::unique_ptr<QWidget> Inicializado()
{
    auto d = std::make_unique<Dialogo>();
    d->Inicializa();
    return d;
}

TEST(DestruicaoComFoco, NenhumManipuladorRodaNoDialogoMeioDestruido)
{
    const struct {
        const char* Nome;
        std::function<std::unique_ptr<QWidget>()> Cria;
    } dialogos[] = {
        {"imagem", DialogoDeComponente<TfrmConfiguraImagem, TImagem>},
        {"texto", DialogoDeComponente<TfrmConfiguraTexto, TTexto>},
        {"balão", DialogoDeComponente<TfrmConfiguraBalao, TBalao>},
        {"quadrinho", DialogoDeComponente<TfrmConfiguraQuadrinho, TQuadrinho>},
        {"grade", Inicializado<TfrmConfiguraGrid>},
        {"página",
            [] {
                auto d = std::make_unique<TfrmEditaPagina>();
                d->Inicializa();
                // This page is local too and is gone before the dialog is destroyed.
                TPagina pagina;
                d->CarregaPagina(pagina);
                return std::unique_ptr<QWidget>(std::move(d));
            }},
        {"leiaute",
            [] {
                auto d = std::make_unique<TfrmLeiautePagina>();
                d->Inicializa();
                TPagina pagina;
                d->Prepara(pagina, nullptr);
                return std::unique_ptr<QWidget>(std::move(d));
            }},
        {"redimensiona",
            [] {
                auto d = std::make_unique<TfrmRecalcular>();
                d->Inicializa();
                d->Prepara();
                return std::unique_ptr<QWidget>(std::move(d));
            }},
        {"associa",
            [hq = std::make_shared<THQ>()] {
                // The lambda may run many times over the same shared book, so the page and its
                // panel are created on the first run and reused later. GetPagina(1) asks for the
                // first page, as pages are counted from 1. The captured pointer keeps the book
                // alive longer than the dialogs that list its panels.
                TPagina* pagina = hq->QuantidadePaginas() ? hq->GetPagina(1) : hq->NovaPagina();
                if (pagina->QuantidadeFilhos() == 0)
                    pagina->AdicionaQuadrinho()->SetNome(QStringLiteral("um"));
                auto d = std::make_unique<TfrmAssociarAoQuadrinho>();
                d->Inicializa();
                d->Carrega(*pagina);
                return std::unique_ptr<QWidget>(std::move(d));
            }},
    };
    for (const auto& d : dialogos) {
        SCOPED_TRACE(d.Nome);
        // A result of zero would mean that nothing was exercised, and the test would otherwise
        // pass without proving anything.
        EXPECT_GT(DestroiComFocoEmCadaCaixa(d.Cria), 0);
    }
}

} // namespace
