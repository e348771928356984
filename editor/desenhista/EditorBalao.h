#pragma once
#include <functional>

class TListaElementos;
class TfrmPoligonos;

// The custom balloon editor as the rest of the program reaches it.

// Runs `edita` on a copy of `desenho`; only when it confirms do the copy's vertices and elements replace
// the drawing's (its name and grid settings stay). True when confirmed.
bool EditaCopiaDesenho(TListaElementos& desenho, const std::function<bool(TListaElementos&)>& edita);

// The editor window on a copy of the drawing, written back when the window closes, by "&Fecha" or by
// the close box alike. `executa` runs the prepared window (exec() when empty).
bool EditaBalaoNoEditor(TListaElementos& desenho, const std::function<int(TfrmPoligonos&)>& executa = {});

// Installs the editor as the model's custom balloon hook (the outline's "Editar..." and the balloon
// dialog reach it there).
void InstalaEditorBalaoPersonalizado(std::function<int(TfrmPoligonos&)> executa = {});
