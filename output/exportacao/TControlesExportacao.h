#pragma once
#include "output/exportacao/ExportacaoImagens.h"
#include "output/exportacao/NomesExportacao.h"
#include <QWidget>
#include <vector>

class QGridLayout;
class THQ;
class TVinhetariumCheckBox;
class TVinhetariumComboBox;
class TVinhetariumEdit;
class TVinhetariumFloatSpinEdit;
class TVinhetariumGroupBox;
class TVinhetariumLabel;
class TVinhetariumNumericEdit;
class TVinhetariumNumericSpinEdit;
class TVinhetariumRadioButton;

// The controls the image and HTML exports share: the picture size (percentage or pixels, kept in step),
// the pages (all, current, range, the viewer's selection), the name pattern, the format and smoothing.
// Each export dialog puts one of these in its window.
class TControlesExportacao : public QWidget {
    Q_OBJECT
public:
    explicit TControlesExportacao(QWidget* pai = nullptr);
    ~TControlesExportacao() override;

    TVinhetariumGroupBox* gbTamanhoImagem = nullptr;
    TVinhetariumRadioButton* rbPorcentagem = nullptr;
    TVinhetariumRadioButton* rbEmPixels = nullptr;
    TVinhetariumLabel* lbLargura = nullptr;
    TVinhetariumNumericSpinEdit* edLargura = nullptr;
    TVinhetariumLabel* lbAltura = nullptr;
    TVinhetariumNumericSpinEdit* edAltura = nullptr;
    TVinhetariumLabel* lbPorcentagem = nullptr;
    TVinhetariumFloatSpinEdit* edPorcentagemLargura = nullptr;
    TVinhetariumFloatSpinEdit* edPorcentagemAltura = nullptr;
    TVinhetariumCheckBox* chManterProporcao = nullptr;
    TVinhetariumGroupBox* gbPaginas = nullptr;
    TVinhetariumRadioButton* rbTodas = nullptr;
    TVinhetariumRadioButton* rbPaginaAtual = nullptr;
    TVinhetariumRadioButton* rbIntervalo = nullptr;
    TVinhetariumNumericEdit* edPaginaInicial = nullptr;
    TVinhetariumLabel* lbA = nullptr;
    TVinhetariumNumericEdit* edPaginaFim = nullptr;
    TVinhetariumRadioButton* rbSelecao = nullptr;
    TVinhetariumGroupBox* gbNome = nullptr;
    TVinhetariumEdit* edNome = nullptr;
    TVinhetariumGroupBox* gbFormato = nullptr;
    TVinhetariumComboBox* cbFormato = nullptr;
    TVinhetariumCheckBox* chRedimensionamentoOtimo = nullptr;

    // The pages the viewer handed over, 1-based, in its order.
    void DefineSelecao(const std::vector<int>& paginas);
    const std::vector<int>& Selecao() const { return m_selecao; }
    // 0 all, 1 current, 2 range, 3 selection; another value changes nothing.
    int SelecaoPagina() const;
    void SetSelecaoPagina(int escolha);
    // 0 percentage, 1 pixels.
    int SelecaoTamanhoImagem() const;
    void SetSelecaoTamanhoImagem(int modo);
    int PaginaInicial() const;
    int PaginaFinal() const;
    int ExtensaoEscolhida() const;

    // The book of the run: the pixel edits start from the base page's size, the percentages at 100.
    void Prepara(const THQ* hq, const QString& padraoNome);
    // Enabling by the choices, and the base size from the book.
    void AtualizaControles();
    // The checks before a run, in order; a failure shows its message, focuses the control and gives
    // false. A range given backwards is turned round without a word. Last, every page's picture must fit
    // the largest page the program renders.
    bool Valida();
    // The choices as the export runs take them.
    TOpcoesImagem Opcoes() const;
    std::vector<TPagina*> Paginas() const;

    // Size edits changed by the user (typing, arrows or leaving the edit).
    void LarguraAlterada();
    void AlturaAlterada();
    void PorcentagemLarguraAlterada();
    void PorcentagemAlturaAlterada();

    QGridLayout* Grade() const { return m_grade; }

private:
    TTamanhoExportacao Tamanho() const;
    void MostraTamanho(const TTamanhoExportacao& t);
    void LigaEdicao(QWidget* edit, void (TControlesExportacao::*alterado)());

    const THQ* m_hq = nullptr;
    std::vector<int> m_selecao;
    QGridLayout* m_grade = nullptr;
    bool m_sincronizando = false;
};
