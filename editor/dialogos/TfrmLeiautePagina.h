#pragma once
#include "editor/leiautes/TListaLeiautes.h"
#include "kit/janelas/TVinhetariumFormDialogoConfirmacao.h"
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class TLabeledFloatSpinEdit;
class TLabeledNumericLeveledEdit;
class TListImageBox;
class TPagina;
class TPainelMoldura;
class TPreviaImagem;

// "Seleção de Leiaute da Página": the built-in layouts as thumbnails, the gap between panels in the
// page's unit and the panels' border width, with a preview. It only chooses: the caller applies the
// chosen layout to its page, as one undo step. Kept by its caller, so the gap survives between uses.
class TfrmLeiautePagina : public TVinhetariumFormDialogoConfirmacao {
    Q_OBJECT
public:
    explicit TfrmLeiautePagina(QWidget* dono = nullptr);
    ~TfrmLeiautePagina() override;

    // Shows the dialog for a page, starting on `ultimo` (the layout applied last, or none: layout 11);
    // true on OK, when LeiauteSelecionado holds the chosen layout with its gap and border width.
    bool Executa(const TPagina& pagina, const TLeiautePagina* ultimo);
    // The steps of Executa before the modal show, apart so tests drive the dialog without it.
    void Prepara(const TPagina& pagina, const TLeiautePagina* ultimo);
    TLeiautePagina* LeiauteSelecionado() const;
    // The gap between panels in page pixels.
    int Margem() const { return m_margem; }

    TListImageBox* libLeiautes = nullptr;
    TPainelMoldura* pnPrevia = nullptr;
    TPreviaImagem* prPrevia = nullptr;
    QGroupBox* gbMargem = nullptr;
    TLabeledFloatSpinEdit* edTamanhoMargem = nullptr;
    QLabel* lbUnidadeMedida = nullptr;
    QComboBox* cbUnidadeMedida = nullptr;
    TLabeledNumericLeveledEdit* edDPI = nullptr;
    TLabeledNumericLeveledEdit* edLarguraBorda = nullptr;

    const TListaLeiautes& Lista() const { return m_lista; }
    const TPagina& PaginaPrevia() const { return *m_previa; }

    void btOkClick();
    void AtualizaPrevia();
    void LeMargem();
    void cbUnidadeMedidaSelect(int indice);

private:
    void PreencheLista();
    void MostraMargem();
    int Unidade() const;
    int DPI() const;

    TListaLeiautes m_lista;
    std::unique_ptr<TPagina> m_previa;
    int m_margem = 10;
};
