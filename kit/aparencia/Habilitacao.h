#pragma once

class QWidget;

// Greys out or restores an edit field the way every dialog does: enabled with the window colour of the
// colour scheme, disabled with the button-face colour. For labelled edits the label follows the edit.
void HabilitaControle(QWidget* controle, bool habilita);
// As HabilitaControle, but an enabled field is white in the program's own look (TipoFormulario 0) and
// keeps the button-face colour in the desktop look.
void HabilitaCampo(QWidget* campo, bool habilita);
