/*
 * Builds the border colour controls and the outline list at fixed positions. Each widget goes
 * under a Qt parent that deletes it, so the pointers handed back must not be deleted. No caption
 * is set and nothing is connected here; both are left to the caller.
 */
#include "editor/dialogos/ControlesContorno.h"
#include "editor/dialogos/TAmostraCor.h"
#include "kit/imagens/TListImageBox.h"
#include <QAction>
#include <QGroupBox>

void CriaCorBorda(QWidget& dialogo, QWidget* aba, QGroupBox*& grupo, TAmostraCor*& amostra, QAction*& acao)
{
    grupo = new QGroupBox(aba);
    grupo->setObjectName(QStringLiteral("gbCorBorda"));
    grupo->setGeometry(120, 170, 100, 56);
    amostra = new TAmostraCor(grupo);
    amostra->setObjectName(QStringLiteral("shCorBorda"));
    // Relative to the group, not the tab: 12 + 76 = 88 of its 100 pixels, which leaves 12 free on
    // either side.
    amostra->setGeometry(12, 22, 76, 24);
    acao = new QAction(&dialogo);
    acao->setObjectName(QStringLiteral("acCorBorda"));
    dialogo.addAction(acao);
}

TListImageBox* CriaListaFormatos(QWidget* aba, int altura)
{
    auto* lista = new TListImageBox(aba);
    lista->setObjectName(QStringLiteral("lstFormatoBalao"));
    lista->SetTamanhoImagem(50);
    lista->setViewMode(QListView::IconMode);
    lista->setFlow(QListView::LeftToRight);
    lista->setWrapping(true);
    // Icon mode lets the user drag items by default; Static pins them.
    lista->setMovement(QListView::Static);
    lista->setResizeMode(QListView::Adjust);
    lista->setGeometry(8, 22, 352, altura);
    lista->setWordWrap(true);
    return lista;
}
