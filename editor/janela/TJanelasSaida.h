#pragma once
#include <functional>
#include <vector>

class QWidget;
struct TRecOpcoesImpressao;

// The windows of the output layer (viewer, printing, exports), which live above the editor: the program
// installs each one's opening when it is put together, tests install their own. A command whose window is
// not installed does nothing.
struct TJanelasSaida {
    std::function<void()> ImprimeHQ;
    std::function<void()> PapelParaDesenhista;
    std::function<void()> TransformaEmImagem;
    std::function<void()> TransformaEmHTML;
    std::function<void()> VisualizaHQ;
    // The same windows on pages chosen in another window (the viewer), which owns them: the 1-based page
    // numbers handed over and the page choice they open on (1 the current page, 3 the pages given).
    using TEntregaPaginas = std::function<void(QWidget* dono, const std::vector<int>& paginas, int escolha)>;
    TEntregaPaginas ImprimeSelecao;
    TEntregaPaginas TransformaSelecaoEmImagem;
    TEntregaPaginas TransformaSelecaoEmHTML;
    // The print settings dialog on a book's print settings record (the book dialog's "Con&figura
    // Impressão"): true when confirmed, with the record changed.
    std::function<bool(QWidget* dono, TRecOpcoesImpressao& opcoes)> ConfiguraImpressao;
};
