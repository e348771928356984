#pragma once
#include "kit/janelas/TVinhetariumFormDialogoConfirmacao.h"
#include "model/componentes/TAlcaComponente.h"
#include <vector>

class TComponentePagina;
class TListImageBox;

// The order in which the attach dialog visits a page's n children (0-based): the first half and the
// second half interleaved (for 6: 0, 3, 1, 4, 2, 5), so panels laid out in two columns read row by row.
std::vector<int> OrdemListagemQuadrinhos(int n);

// The panel a component is to be attached to, chosen among thumbnails of the page's panels. The dialog
// keeps handles, not pointers: the caller resolves the choice against the page once it closes.
class TfrmAssociarAoQuadrinho : public TVinhetariumFormDialogoConfirmacao {
    Q_OBJECT
public:
    explicit TfrmAssociarAoQuadrinho(QWidget* dono = nullptr);

    // Lists the page's direct children that are panels.
    void Carrega(const TComponentePagina& pagina);
    // Selects the panel's entry (none when it is not listed).
    void SelecionaQuadrinho(const TComponentePagina* quadrinho);
    // Shown modally; true on OK, with QuadrinhoSelecionado the chosen panel.
    bool Executa();
    // OK's step: the selected entry's panel becomes the choice.
    void LeSelecao();
    void AtualizaOk();

    TAlcaComponente QuadrinhoSelecionado;
    std::vector<TAlcaComponente> Quadrinhos;
    TListImageBox* ListaQuadrinhos = nullptr;
};
