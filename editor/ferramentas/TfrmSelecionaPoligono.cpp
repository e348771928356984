/*
 * Shows a modal grid of shape pictures and turns the picked row into a shape number.
 * EscolheFormato calls Seleciona, which fills the list through Prepara, runs the window and has
 * LeValor copy the choice into FValor. FValores runs parallel to the rows of the list, so both
 * must be filled together and in the same order.
 */
#include "TfrmSelecionaPoligono.h"
#include "editor/formas/FormasBalao.h"
#include "kit/imagens/TListImageBox.h"
#include "kit/janelas/TPainelMoldura.h"
#include "model/comum/Dialogos.h"
#include "model/comum/Textos.h"

TfrmSelecionaPoligono::TfrmSelecionaPoligono(QWidget* dono)
    : TVinhetariumFormDialogoConfirmacao(dono)
{
    setObjectName(QStringLiteral("frmSelecionaPoligono"));
    lstFormatoBalao = new TListImageBox(pnPrincipal);
    lstFormatoBalao->setObjectName(QStringLiteral("lstFormatoBalao"));
    lstFormatoBalao->SetTamanhoImagem(50);
    lstFormatoBalao->setGeometry(24, 14, 457, 171);
    lstFormatoBalao->setViewMode(QListView::IconMode);
    lstFormatoBalao->setFlow(QListView::LeftToRight);
    lstFormatoBalao->setWrapping(true);
    lstFormatoBalao->setResizeMode(QListView::Adjust);
    lstFormatoBalao->setMovement(QListView::Static);
    // A double click on a shape is the same as choosing it and pressing OK.
    connect(lstFormatoBalao, &QListWidget::itemDoubleClicked, this, [this] { done(mrOk); });
    resize(505 + 2 * BorderWidth(), 199 + 20 + 48 + 22 + 2 * BorderWidth());
}

void TfrmSelecionaPoligono::Prepara(bool quadrinho, int atual)
{
    // Five columns of pictures; the list scrolls downwards.
    const int coluna = (lstFormatoBalao->viewport()->width() > 0 ? lstFormatoBalao->width() - 20 : 437) / 5;
    lstFormatoBalao->Limpa();
    FValores.clear();
    PreencheFormatosBalao(*lstFormatoBalao, quadrinho, FValores);
    lstFormatoBalao->AjustaGrade(coluna);
    // The row is found by the number's text, since rows and shape numbers differ: for a panel,
    // shape 8 is at row 6. A shape that is not offered gives -1 and leaves nothing selected.
    lstFormatoBalao->setCurrentRow(int(FValores.indexOf(QString::number(atual))));
    if (lstFormatoBalao->currentRow() < 0)
        lstFormatoBalao->clearSelection();
    FQuadrinho = quadrinho;
    FValor = atual;
    DefineTitulo(quadrinho ? Textos::TituloFormatoQuadrinho : Textos::TituloFormatoBalao);
}

void TfrmSelecionaPoligono::LeValor()
{
    const int linha = lstFormatoBalao->currentRow();
    const auto selecionados = lstFormatoBalao->selectedItems();
    // A list can keep a current row with nothing selected, so both are tested before FValor
    // changes.
    if (linha < 0 || linha >= FValores.size() || selecionados.isEmpty())
        return;
    bool ok = false;
    const int valor = FValores[linha].toInt(&ok);
    if (ok)
        FValor = valor;
}

bool TfrmSelecionaPoligono::Seleciona(bool quadrinho, int atual)
{
    Prepara(quadrinho, atual);
    const bool confirmado = exec() == mrOk;
    // Read after a cancel too, so FValor may then hold a shape that was not confirmed;
    // EscolheFormato copies it out only on true.
    LeValor();
    return confirmado;
}

bool TfrmSelecionaPoligono::EscolheFormato(bool quadrinho, int& valor)
{
    if (!Seleciona(quadrinho, valor))
        return false;
    valor = FValor;
    return true;
}
