/*
 * Declares the panel variant of the picture dialog, which reuses the inherited handlers by
 * overriding what they call. The added controls follow the same two-way exchange with the mould.
 */
#pragma once
#include "editor/dialogos/TfrmConfiguraImagem.h"
#include <QStringList>

class TListImageBox;

// "Propriedades do Quadrinho": the picture dialog driving a panel's picture, plus its fill and border
// colours, "Li&mpa" to take the picture out, and the "&Formato" tab (frame shape, border, rounding).
class TfrmConfiguraQuadrinho : public TfrmConfiguraImagem {
    Q_OBJECT
public:
    explicit TfrmConfiguraQuadrinho(QWidget* dono = nullptr);

    void ControlesParaMolde() override;
    void MoldeParaControles() override;
    void btLimparClick();
    void acCorBordaExecute();
    // The shape code of the selected row, not the row number; -1 when no row is selected, which
    // leaves the mould's shape alone.
    int FormatoSelecionado() const;

    QPushButton* btLimpar = nullptr;
    QGroupBox* gbCorBorda = nullptr;
    TAmostraCor* shCorBorda = nullptr;
    QAction* acCorBorda = nullptr;
    QWidget* tsForma = nullptr;
    QLabel* lbFormatoQuadrinho = nullptr;
    TListImageBox* lstFormatoBalao = nullptr;
    QLabel* lbTipoBorda = nullptr;
    QComboBox* cbTipoBorda = nullptr;
    TLabeledNumericLeveledEdit* edEspessuraBorda = nullptr;
    TLabeledNumericLeveledEdit* edArredondamento = nullptr;
    // Shape codes as decimal strings, one for each list row in the same order. Empty until
    // FormCreate runs.
    QStringList ValoresFormato;

protected:
    void FormCreate() override;
    std::unique_ptr<TComponentePagina> CriaMolde() override;
    void DefineTextos() override;

    // The base's twelve accessors are all redirected, because its own versions cast the mould to
    // TImagem.
    void SetTipoTransparencia(int tipo) override;
    void SetCorTransparente(TColor cor) override;
    void SetArquivo(const QString& arquivo) override;
    void SetPastaImagem(const QString& pasta) override;
    void AjustaAltura() override;
    void AjustaLargura() override;
    void AjustaTamanho() override;
    int GetTipoTransparencia() const override;
    TColor GetCorTransparente() const override;
    QString GetPastaPadrao() const override;
    QString GetArquivo() const override;
    QString GetPastaImagem() const override;
};
