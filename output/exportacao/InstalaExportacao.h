#pragma once
#include <vector>

class QWidget;
class TProgramaEditor;

// Puts the image and HTML exports into the editor's "Transformar em Imagem" and "Transformar em HTML".
void InstalaExportacao(TProgramaEditor& programa);

// The exports of the open book with the pages handed over (1-based numbers, the viewer's selection):
// with pages the choice starts on "Seleção", without them on "Todas". Nothing without a book.
bool TransformaEmImagem(TProgramaEditor& programa, const std::vector<int>& selecao = {});
bool TransformaEmHTML(TProgramaEditor& programa, const std::vector<int>& selecao = {});

// The same exports opened from another window (`dono`, the viewer) on the pages it hands over and the
// page choice it asks for (1 "Página Atual" with no pages, 3 "Seleção" with them).
bool TransformaSelecaoEmImagem(TProgramaEditor& programa, QWidget* dono, const std::vector<int>& selecao, int escolha);
bool TransformaSelecaoEmHTML(TProgramaEditor& programa, QWidget* dono, const std::vector<int>& selecao, int escolha);
