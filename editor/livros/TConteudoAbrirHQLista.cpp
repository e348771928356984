/*
 * Builds the panel's widgets and lays them out: a captioned list on the left and a grid of
 * captioned read-only fields on the right, which takes the spare width. All of it happens in the
 * constructor, which leaves the list and the fields empty and connects no signals, so filling them
 * and reacting to a selection is done from outside through the public pointers.
 */
#include "editor/livros/TConteudoAbrirHQLista.h"
#include "kit/aparencia/ComponentesVinhetarium.h"
#include "model/comum/Textos.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

// A read-only edit with its caption above it, as one column of the grid.
QLineEdit* CampoRotulado(QGridLayout* grade, int linha, int coluna, int colunas, const QString& rotulo,
    const QString& nome, QWidget* pai)
{
    // Takes two grid rows, the caption in `linha` and the edit in `linha + 1`, so callers step by
    // two: 0, 2, 4.
    auto* edit = new TVinhetariumEdit(pai);
    edit->setObjectName(nome);
    edit->setReadOnly(true);
    auto* legenda = new TVinhetariumLabel(pai);
    legenda->setText(rotulo);
    legenda->setBuddy(edit);
    grade->addWidget(legenda, linha, coluna, 1, colunas);
    grade->addWidget(edit, linha + 1, coluna, 1, colunas);
    return edit;
}

} // namespace

TConteudoAbrirHQLista::TConteudoAbrirHQLista(QWidget* parent)
    : QWidget(parent)
{
    lbListaHQs = new TVinhetariumListBox(this);
    lbListaHQs->setObjectName(QStringLiteral("lbListaHQs"));
    lbListaHQs->setSelectionMode(QAbstractItemView::SingleSelection);
    lbListaHQs->setMinimumSize(200, 200);
    lbListaHQ = new TVinhetariumLabel(this);
    lbListaHQ->setText(Textos::RotuloListaHistorias);
    lbListaHQ->setObjectName(QStringLiteral("lbListaHQ"));
    lbListaHQ->setBuddy(lbListaHQs);

    auto* lista = new QVBoxLayout;
    lista->setSpacing(4);
    lista->addWidget(lbListaHQ);
    lista->addWidget(lbListaHQs, 1);

    auto* campos = new QGridLayout;
    campos->setHorizontalSpacing(10);
    campos->setVerticalSpacing(4);
    edCaminhoHQ = CampoRotulado(campos, 0, 0, 2, Textos::RotuloLocalizacaoHistoria, QStringLiteral("edCaminhoHQ"), this);
    edAutorHQ = CampoRotulado(campos, 2, 0, 2, Textos::RotuloAutorHQ, QStringLiteral("edAutorHQ"), this);
    edAno = CampoRotulado(campos, 4, 0, 1, Textos::RotuloAnoHQ, QStringLiteral("edAno"), this);
    edGenero = CampoRotulado(campos, 4, 1, 1, Textos::RotuloGeneroHQ, QStringLiteral("edGenero"), this);
    edCaminhoHQ->setMinimumWidth(320);
    edAno->setMaximumWidth(80);
    campos->setColumnStretch(1, 1);
    // The three pairs fill rows 0 to 5; the empty row 6 absorbs the spare height and keeps the
    // fields packed at the top.
    campos->setRowStretch(6, 1);

    auto* principal = new QHBoxLayout(this);
    principal->setContentsMargins(0, 0, 0, 0);
    principal->setSpacing(12);
    principal->addLayout(lista);
    principal->addLayout(campos, 1);
}
