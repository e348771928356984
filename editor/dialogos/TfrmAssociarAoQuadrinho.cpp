/*
 * Lets the user pick one of a page's panels from a grid of thumbnails and hands the choice back as
 * a component handle. Carrega fills the list widget and the handle vector side by side, so a row
 * number means the same panel in both. SelecionaQuadrinho then marks the starting choice, Executa
 * shows the dialog, and OK copies the chosen row's handle into QuadrinhoSelecionado before
 * closing. Carrega must come before SelecionaQuadrinho, which can only find panels already listed.
 */
#include "editor/dialogos/TfrmAssociarAoQuadrinho.h"
#include "editor/dialogos/TextosComponentes.h"
#include "kit/imagens/TListImageBox.h"
#include "kit/janelas/TPainelMoldura.h"
#include "model/componentes/TQuadrinho.h"
#include "model/comum/Dialogos.h"
#include <QPushButton>
#include <QVBoxLayout>

std::vector<int> OrdemListagemQuadrinhos(int n)
{
    std::vector<int> ordem;
    if (n <= 0)
        return ordem;
    ordem.reserve(size_t(n));
    // An odd count gives the extra child to the first half: for n = 5 metade is 3 and the result
    // is 0, 3, 1, 4, 2.
    const int metade = n / 2 + n % 2;
    for (int i = 1; i <= n; ++i)
        ordem.push_back(i % 2 ? i / 2 : i / 2 + metade - 1);
    return ordem;
}

TfrmAssociarAoQuadrinho::TfrmAssociarAoQuadrinho(QWidget* dono)
    : TVinhetariumFormDialogoConfirmacao(dono)
{
    setObjectName(QStringLiteral("frmAssociarAoQuadrinho"));
    auto* corpo = new QVBoxLayout(pnPrincipal);
    corpo->setContentsMargins(8, 8, 8, 8);
    ListaQuadrinhos = new TListImageBox(pnPrincipal);
    ListaQuadrinhos->setObjectName(QStringLiteral("ListaQuadrinhos"));
    ListaQuadrinhos->SetTamanhoImagem(100);
    ListaQuadrinhos->setViewMode(QListView::IconMode);
    ListaQuadrinhos->setFlow(QListView::LeftToRight);
    ListaQuadrinhos->setWrapping(true);
    ListaQuadrinhos->setMovement(QListView::Static);
    ListaQuadrinhos->setResizeMode(QListView::Adjust);
    ListaQuadrinhos->setGridSize(QSize(130, ListaQuadrinhos->AlturaItem()));
    ListaQuadrinhos->setMinimumSize(3 * 130 + 24, 2 * ListaQuadrinhos->AlturaItem() + 8);
    corpo->addWidget(ListaQuadrinhos);
    btOk->setEnabled(false);
    DefineTitulo(Textos::TituloAssociarQuadrinho);
    connect(ListaQuadrinhos, &QListWidget::itemSelectionChanged, this, [this] { AtualizaOk(); });
    connect(ListaQuadrinhos, &QListWidget::itemDoubleClicked, this, [this] {
        if (btOk->isEnabled())
            btOk->click();
    });
    // This drops every handler already tied to OK, so it must stay before the connect below; the
    // selection is then read before done() closes the dialog.
    disconnect(btOk, &QPushButton::clicked, nullptr, nullptr);
    connect(btOk, &QPushButton::clicked, this, [this] {
        LeSelecao();
        done(mrOk);
    });
}

void TfrmAssociarAoQuadrinho::Carrega(const TComponentePagina& pagina)
{
    ListaQuadrinhos->Limpa();
    Quadrinhos.clear();
    for (int i : OrdemListagemQuadrinhos(pagina.QuantidadeFilhos())) {
        // Children of other kinds are skipped in both lists, which keeps rows and handles aligned.
        const auto* q = dynamic_cast<const TQuadrinho*>(pagina.GetFilho(i));
        if (!q)
            continue;
        std::unique_ptr<TBitmap> figura = const_cast<TQuadrinho*>(q)->ObtemBitmap(false, false);
        ListaQuadrinhos->AdicionaImagem(q->GetNome(), figura.get());
        Quadrinhos.emplace_back(q);
    }
    AtualizaOk();
}

void TfrmAssociarAoQuadrinho::SelecionaQuadrinho(const TComponentePagina* quadrinho)
{
    QuadrinhoSelecionado = TAlcaComponente(quadrinho);
    const TAlcaComponente alca(quadrinho);
    int linha = -1;
    for (size_t i = 0; i < Quadrinhos.size(); ++i)
        if (quadrinho && Quadrinhos[i] == alca)
            linha = int(i);
    ListaQuadrinhos->setCurrentRow(linha);
    // A null or unlisted panel leaves linha at -1, so no entry stays selected and OK is greyed.
    if (linha < 0)
        ListaQuadrinhos->clearSelection();
    AtualizaOk();
}

void TfrmAssociarAoQuadrinho::AtualizaOk()
{
    btOk->setEnabled(!ListaQuadrinhos->selectedItems().isEmpty());
}

void TfrmAssociarAoQuadrinho::LeSelecao()
{
    const int linha = ListaQuadrinhos->currentRow();
    // A list can keep a current row with nothing selected, so both are checked; otherwise the
    // earlier choice stands.
    if (linha >= 0 && size_t(linha) < Quadrinhos.size() && !ListaQuadrinhos->selectedItems().isEmpty())
        QuadrinhoSelecionado = Quadrinhos[size_t(linha)];
}

bool TfrmAssociarAoQuadrinho::Executa()
{
    AtualizaOk();
    return exec() == mrOk;
}
