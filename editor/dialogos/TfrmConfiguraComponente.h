#pragma once
#include "kit/janelas/TVinhetariumFormDialogoConfirmacao.h"
#include <QSize>
#include <memory>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class TAmostraCor;
class TComponentePagina;
class TLabeledFloatSpinEdit;
class TLabeledNumericLeveledEdit;
class TPreviaImagem;

// The size a component dialog's preview renders its mould at. Scaled (to the panel's height when the
// mould is not wider than high, else to its width, the other side proportional) only when the preview
// may scale and the mould exceeds the panel on either side; otherwise the mould's own size.
struct TTamanhoPrevia {
    int Largura = 0;
    int Altura = 0;
    bool Escalada = false;
};
TTamanhoPrevia CalculaTamanhoPrevia(
    int larguraMolde, int alturaMolde, int larguraPainel, int alturaPainel, bool proporcional);

// The common base of the dialogs that edit one page component. The dialog never touches the component:
// Carrega copies it (children included) into a mould of the same class, every control edits the mould
// and the preview shows it, and only Grava copies the mould back. So Cancel leaves the component as it
// was, and the caller decides where and how the change is written.
class TfrmConfiguraComponente : public TVinhetariumFormDialogoConfirmacao {
    Q_OBJECT
public:
    explicit TfrmConfiguraComponente(QWidget* dono = nullptr);
    ~TfrmConfiguraComponente() override;

    void Carrega(const TComponentePagina& componente);
    // Fills the controls and the preview, then runs the dialog modally; true on OK.
    virtual bool Executa();
    // The controls into the mould, then the mould (children included) into the component.
    void Grava(TComponentePagina& componente);
    // The steps Executa runs before showing the window, apart so tests can drive the dialog without it.
    virtual void Prepara();

    TComponentePagina& Molde() const { return *m_molde; }

    virtual void ControlesParaMolde();
    virtual void MoldeParaControles();
    // The shared handler of leaving a control: controls into the mould, preview.
    void SaiuDoControle();
    void AtualizaPrevia();
    void cbUnidadeMedidaSelect();
    void acCorExecute();

    QTabWidget* qrControlePagina = nullptr;
    QWidget* tsPosicao = nullptr;
    QLineEdit* edNome = nullptr;
    QLabel* lbNome = nullptr;
    TLabeledFloatSpinEdit* edX = nullptr;
    TLabeledFloatSpinEdit* edY = nullptr;
    TLabeledFloatSpinEdit* edLargura = nullptr;
    TLabeledFloatSpinEdit* edAltura = nullptr;
    QComboBox* cbUnidadeMedida = nullptr;
    QLabel* lbUnidadeMedida = nullptr;
    TLabeledNumericLeveledEdit* edDPI = nullptr;
    QGroupBox* gbCor = nullptr;
    TAmostraCor* shCor = nullptr;
    QAction* acCor = nullptr;
    TPreviaImagem* prMolde = nullptr;

protected:
    void FormCreate() override;
    virtual std::unique_ptr<TComponentePagina> CriaMolde() = 0;
    virtual void DefineTextos();
    virtual bool PreviaProporcional() const { return true; }
    // Asks the shared colour dialog for a new colour for the swatch; the swatch keeps its colour on cancel.
    static void EscolheCorAmostra(TAmostraCor& amostra);
    // Connects a spin edit's leaving and its arrows to SaiuDoControle.
    void LigaSaida(QWidget* edit);

    std::unique_ptr<TComponentePagina> m_molde;
    // True while MoldeParaControles fills the controls, so the handlers they fire write nothing back.
    bool m_carregando = false;
};
