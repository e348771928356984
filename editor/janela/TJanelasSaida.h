#pragma once
#include <functional>

// The windows of the output layer (viewer, printing, exports), which live above the editor: the program
// installs each one's opening when it is put together, tests install their own. A command whose window is
// not installed does nothing.
struct TJanelasSaida {
    std::function<void()> ImprimeHQ;
    std::function<void()> PapelParaDesenhista;
    std::function<void()> TransformaEmImagem;
    std::function<void()> TransformaEmHTML;
    std::function<void()> VisualizaHQ;
};
