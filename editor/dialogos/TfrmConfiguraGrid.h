#pragma once
#include "kit/janelas/TVinhetariumFormDialogoConfirmacao.h"

class QCheckBox;
class QPushButton;
class TVinhetariumLabeledNumericSpinEdit;

// The grid dialog: the grid step (0 to 100 page pixels) and the grid switch, with OK and Cancel.
class TfrmConfiguraGrid : public TVinhetariumFormDialogoConfirmacao {
    Q_OBJECT
public:
    // The designed client area, below the title bar.
    static constexpr int LarguraDesenho = 193;
    static constexpr int AlturaDesenho = 226;
    static constexpr int ValorMaximo = 100;

    explicit TfrmConfiguraGrid(QWidget* dono = nullptr);
    ~TfrmConfiguraGrid() override;

    void SetValorGrade(int valor);
    // The step shown, held to 0..100 whatever was typed.
    int GetValorGrade() const;
    void SetUsaGrade(bool usa);
    bool GetUsaGrade() const;
    // Shown modally with a fixed border; true when closed with OK.
    bool Executa();
    // The designed size: the client area plus the title bar (when it shows) and the border.
    QSize sizeHint() const override;

    TVinhetariumLabeledNumericSpinEdit* edValorGrid = nullptr;
    QCheckBox* chUsaGrid = nullptr;

    TVinhetariumLabeledNumericSpinEdit* EdValorGrid() const { return edValorGrid; }
    QCheckBox* ChUsaGrid() const { return chUsaGrid; }
    QPushButton* BtOk() const { return btOk; }
    QPushButton* BtCancela() const { return btCancela; }

protected:
    void FormCreate() override;
    void Configura() override;

private:
    // Shows the typed step back inside the range once the edit is left.
    void LimitaValor();
};
