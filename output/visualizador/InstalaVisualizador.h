#pragma once

class TProgramaEditor;
class TfrmVisualizarHQ;
struct TJanelasSaida;

// Gives the editor's "&Visualizar HQ..." its window: the viewer on the open book; when it closes, the
// editor shows the book's current page again (the viewer may have moved it, deleted or reordered pages).
void InstalaVisualizador(TProgramaEditor& programa);

// The viewer's print and export commands handed to the page-list entries of `saidas` (which must outlive
// the viewer), with the viewer as the owner of the window they open.
void LigaEntregaVisualizador(TfrmVisualizarHQ& visualizador, const TJanelasSaida& saidas);
