#pragma once

class TProgramaEditor;

// Gives the editor's "&Visualizar HQ..." its window: the viewer on the open book; when it closes, the
// editor shows the book's current page again (the viewer may have moved it, deleted or reordered pages).
void InstalaVisualizador(TProgramaEditor& programa);
