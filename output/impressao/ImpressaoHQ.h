#pragma once
#include <vector>

class QWidget;
struct TRecOpcoesImpressao;
class THQ;
class TProgramaEditor;
class TServicosImpressao;

// The ways into printing from the rest of the program.

// The print dialog for the book. `selecao`: page numbers chosen elsewhere (the viewer's selected pages,
// any order, repeats allowed); "Seleção" is offered when it holds two or more. `selecaoPagina`: the page
// choice the dialog starts on (0 all, 1 current page, 2 range, 3 selection). The viewer hands its
// selection over with ImprimePaginas(dono, hq, selecionadas, 3).
void ImprimePaginas(QWidget* dono, THQ& hq, const std::vector<int>& selecao = {}, int selecaoPagina = 0);
// The drawing-paper dialog.
void ImprimePapelParaDesenhista(QWidget* dono);
// The print settings dialog on a book's record; true on OK, with the record changed.
bool ConfiguraImpressaoHQ(QWidget* dono, TRecOpcoesImpressao& opcoes);

// The printer and the dialogs in force: the real ones unless a test installed its own (null puts the
// real ones back).
TServicosImpressao& ServicosImpressao();
void DefineServicosImpressao(TServicosImpressao* servicos);

// The main window's "&Imprimir HQ" (the open book; nothing without one) and "&Papel Para Desenhista",
// and the book dialog's "Con&figura Impressão".
void InstalaImpressao(TProgramaEditor& programa);
