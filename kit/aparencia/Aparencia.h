#pragma once
#include <QFont>

class QWidget;

// The window look of the whole run: 0 the program's own flat look with its own title bars, 1 the
// desktop's look. Read from the settings file at start-up; every window applies the value current when
// it is created.
extern int TipoFormulario;

// The 3-D look of a control. Qt has no such setting, so it is kept as a property of the widget; a
// control that was not given one takes its parent's, as controls placed on a flat panel turn flat.
// Without any setting up the chain the look is 3-D.
void DefineCtl3D(QWidget* controle, bool valor);
bool Ctl3D(const QWidget* controle);

// The height a one-line edit takes with this font: the character height plus 8 pixels of border with
// the 3-D look, 6 without.
int AlturaEdit(const QFont& fonte, bool ctl3D);
