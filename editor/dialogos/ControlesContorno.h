#pragma once

class QAction;
class QGroupBox;
class QWidget;
class TAmostraCor;
class TListImageBox;

// The outline controls the balloon and panel dialogs share, built alike in both.

// The border colour's group and swatch on `aba`, and the action that asks for the colour (added to
// `dialogo` so its shortcut works from any tab).
void CriaCorBorda(QWidget& dialogo, QWidget* aba, QGroupBox*& grupo, TAmostraCor*& amostra, QAction*& acao);

// The list of outline shapes as pictures, `altura` pixels high under its caption.
TListImageBox* CriaListaFormatos(QWidget* aba, int altura);
