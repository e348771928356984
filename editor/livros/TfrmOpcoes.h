#pragma once
#include "kit/janelas/TVinhetariumFormDialogoConfirmacao.h"

class QRadioButton;
class TVinhetariumCheckBox;
class TVinhetariumRadioGroup;

// "Opções": the window look and the easy mode. The window only shows and collects the two values; the
// controller reads them from the settings file before and stores them after OK, so Cancel writes
// nothing.
class TfrmOpcoes : public TVinhetariumFormDialogoConfirmacao {
    Q_OBJECT
public:
    explicit TfrmOpcoes(QWidget* dono = nullptr);

    // The look (0 "Original", 1 "Padrão Windows"; anything else shows "Original") and the easy mode.
    void Carrega(int tipoFormulario, bool modoFacil);
    int TipoFormularioEscolhido() const;
    bool ModoFacilEscolhido() const;
    // Shown modally with a fixed border; true when closed with OK.
    bool Executa();

    TVinhetariumRadioGroup* rgTipoFormulario = nullptr;
    QRadioButton* rbOriginal = nullptr;
    QRadioButton* rbPadraoWindows = nullptr;
    TVinhetariumCheckBox* chModoFacil = nullptr;
};
