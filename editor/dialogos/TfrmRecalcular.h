#pragma once
#include "editor/leiautes/TCalculoRedimensiona.h"
#include "kit/janelas/TVinhetariumFormDialogoConfirmacao.h"

class QCheckBox;
class QComboBox;
class QLabel;
class TFloatLeveledEdit;
class TLabeledFloatSpinEdit;
class TLabeledNumericLeveledEdit;

// "Redimensionar Página": a new page size as width and height in a unit or as percentages of the size
// given, optionally keeping the proportion. It touches no page: the caller reads the fields back.
class TfrmRecalcular : public TVinhetariumFormDialogoConfirmacao {
    Q_OBJECT
public:
    explicit TfrmRecalcular(QWidget* dono = nullptr);
    ~TfrmRecalcular() override;

    // Before Executa: the reference size in the unit; after OK: the new size.
    long double Largura = 0;
    long double Altura = 0;
    bool RedimensionamentoOtimo = false;
    int DPI = 48;
    int Unidade = 0;

    bool RedimensionamentoOtimoVisivel() const;
    void SetRedimensionamentoOtimoVisivel(bool visivel);

    // Loads the fields into the controls, shows the dialog modally and reads DPI and unit back whatever
    // the answer; true on OK.
    bool Executa();
    // The steps of Executa around the modal show, apart so tests can drive the dialog without it.
    void Prepara();
    void Conclui();
    // The size in pixels, at least one a side, at a DPI of at least 1.
    int LarguraPixels() const;
    int AlturaPixels() const;

    TLabeledFloatSpinEdit* edLargura = nullptr;
    TLabeledFloatSpinEdit* edAltura = nullptr;
    QLabel* lbPorcentagem = nullptr;
    TFloatLeveledEdit* edPorcentagemLargura = nullptr;
    TFloatLeveledEdit* edPorcentagemAltura = nullptr;
    QCheckBox* chManterProporcao = nullptr;
    QCheckBox* chRedimensionamentoOtimo = nullptr;
    QLabel* lbUnidadeMedida = nullptr;
    QComboBox* cbUnidadeMedida = nullptr;
    TLabeledNumericLeveledEdit* edDPI = nullptr;

    const TCalculoRedimensiona& Calculo() const { return m_calculo; }

    void btOkClick();
    void cbUnidadeMedidaSelect(int indice);

private:
    enum class TOrigem { Largura, Altura, PorcentagemLargura, PorcentagemAltura };
    void Recalcula(TOrigem origem);
    // Shows the arithmetic in every edit except the one being typed in.
    void MostraCalculo(const QWidget* exceto);
    void DefineCasas();
    int DPIControle() const;

    TCalculoRedimensiona m_calculo;
};
