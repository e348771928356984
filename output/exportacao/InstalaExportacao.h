#pragma once
#include <vector>

class TProgramaEditor;

// Puts the image and HTML exports into the editor's "Transformar em Imagem" and "Transformar em HTML".
void InstalaExportacao(TProgramaEditor& programa);

// The exports of the open book with the pages handed over (1-based numbers, the viewer's selection):
// with pages the choice starts on "Seleção", without them on "Todas". Nothing without a book.
bool TransformaEmImagem(TProgramaEditor& programa, const std::vector<int>& selecao = {});
bool TransformaEmHTML(TProgramaEditor& programa, const std::vector<int>& selecao = {});
