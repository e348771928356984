#pragma once
#include "kit/janelas/TVinhetariumFormDialogoConfirmacao.h"
#include "model/livro/TRecOpcoesImpressao.h"
#include <vector>

class QCheckBox;
class QLabel;
class QRadioButton;
class THQ;
class TServicosImpressao;
class TVinhetariumGroupBox;
class TVinhetariumNumericEdit;

// The print dialog: which pages of the book (all, the current one, a range, or the selection handed
// over by the viewer), drawing-paper rulers, the preview, the print settings and the printer. OK builds
// the page list in book order and prints it with a private copy of the book's print settings, which
// never goes back into the book.
class TfrmImpressao : public TVinhetariumFormDialogoConfirmacao {
    Q_OBJECT
public:
    TfrmImpressao(QWidget* dono, TServicosImpressao& servicos);

    // The pages selected elsewhere (1-based numbers, any order, repeats allowed).
    void DefineSelecao(const std::vector<int>& paginas);
    // The page choice: 0 all, 1 current page, 2 range, 3 selection; other values change nothing.
    int SelecaoPagina() const;
    void SetSelecaoPagina(int valor);
    // Takes the book's print settings, enables "Seleção" for two or more selected pages, runs the
    // window modally and gives its modal result.
    int Executa(THQ& hq);
    // The same steps without the modal run, for Executa and for tests.
    void Prepara(THQ& hq);

    // OK: checks the range, builds the page list and prints; the window closes once printed and stays
    // open on a message or a failure.
    void btOkClick();
    void btOpcoesImpressaoClick();
    void btPropriedadeImpressaoClick();

    // The pages the last confirmation printed, in book order.
    const std::vector<int>& ListaPaginas() const { return m_lista; }
    // The private copy of the print settings.
    TRecOpcoesImpressao& Opcoes() { return m_opcoes; }

    TVinhetariumGroupBox* gbPaginas = nullptr;
    QRadioButton* rbTodas = nullptr;
    QRadioButton* rbPaginaAtual = nullptr;
    QRadioButton* rbIntervalo = nullptr;
    TVinhetariumNumericEdit* edPaginaInicial = nullptr;
    QLabel* lbA = nullptr;
    TVinhetariumNumericEdit* edPaginaFim = nullptr;
    QRadioButton* rbSelecao = nullptr;
    QCheckBox* chPapelParaDesenho = nullptr;
    QCheckBox* chVerPrevia = nullptr;
    QPushButton* btOpcoesImpressao = nullptr;
    QPushButton* btPropriedadeImpressao = nullptr;

protected:
    void Configura() override;

private:
    bool ValidaIntervalo();
    std::vector<int> MontaLista() const;

    TServicosImpressao& m_servicos;
    std::vector<int> m_selecao;
    TRecOpcoesImpressao m_opcoes {};
    THQ* m_hq = nullptr;
    std::vector<int> m_lista;
};
