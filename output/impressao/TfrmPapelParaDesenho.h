#pragma once
#include "kit/janelas/TVinhetariumFormDialogoConfirmacao.h"

class QCheckBox;
class TServicosImpressao;
class TVinhetariumGroupBox;
class TVinhetariumLabeledFloatSpinEdit;
class TVinhetariumLabeledNumericSpinEdit;

// Drawing paper: a blank sheet with millimetre rulers along its edges, optionally with a frame at
// margins given in centimetres, printed in copies or previewed first.
class TfrmPapelParaDesenho : public TVinhetariumFormDialogoConfirmacao {
    Q_OBJECT
public:
    TfrmPapelParaDesenho(QWidget* dono, TServicosImpressao& servicos);
    ~TfrmPapelParaDesenho() override;

    // Runs the window modally; true when it closed with OK (after printing).
    bool Executa();
    void HabilitaMargens();
    // OK: prints (or previews) the sheet; the window closes once done and stays open on a failure.
    void btOkClick();
    // The printer's paper and orientation; nothing is printed.
    void btImprimirClick();
    // The copies held to 1..9999, shown in the edit as they print.
    int LimitaCopias();
    static constexpr int CopiasMinimo = 1;
    static constexpr int CopiasMaximo = 9999;

    TVinhetariumGroupBox* gbMargens = nullptr;
    QCheckBox* chUsarMargens = nullptr;
    TVinhetariumLabeledFloatSpinEdit* edMargemEsquerda = nullptr;
    TVinhetariumLabeledFloatSpinEdit* edMargemInferior = nullptr;
    TVinhetariumLabeledFloatSpinEdit* edMargemSuperior = nullptr;
    TVinhetariumLabeledFloatSpinEdit* edMargemDireita = nullptr;
    TVinhetariumLabeledNumericSpinEdit* edNumeroCopias = nullptr;
    QCheckBox* chVerPrevia = nullptr;
    QPushButton* btImprimir = nullptr;

protected:
    void Configura() override;

private:
    TServicosImpressao& m_servicos;
};
