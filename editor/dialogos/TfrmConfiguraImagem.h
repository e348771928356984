#pragma once
#include "editor/dialogos/TfrmConfiguraComponente.h"
#include "platform/Cores.h"

class QButtonGroup;
class QPushButton;
class QRadioButton;

// "Propriedades da Imagem": the picture of a picture component, its transparency and its size presets.
// Every control reaches the mould through the forwarders below, which the panel dialog overrides so the
// same controls drive a panel's picture.
class TfrmConfiguraImagem : public TfrmConfiguraComponente {
    Q_OBJECT
public:
    explicit TfrmConfiguraImagem(QWidget* dono = nullptr);

    void ControlesParaMolde() override;
    void MoldeParaControles() override;
    void btTrocarClick();
    void btLarguraClick();
    void btAlturaClick();
    void btRealClick();
    void acCorTransparenteExecute();
    void rgTransparenciaClick();

    QWidget* tsImagem = nullptr;
    QGroupBox* gbImagem = nullptr;
    QPushButton* btTrocar = nullptr;
    QGroupBox* gbRedimensionar = nullptr;
    QPushButton* btLargura = nullptr;
    QPushButton* btAltura = nullptr;
    QPushButton* btReal = nullptr;
    QGroupBox* rgTransparencia = nullptr;
    QButtonGroup* grupoTransparencia = nullptr;
    QRadioButton* rbTransparencia[3] = {};
    QGroupBox* gbCorTransparente = nullptr;
    TAmostraCor* shCorTransparente = nullptr;
    QAction* acCorTransparente = nullptr;

    // The transparency radio's index (-1: none chosen).
    int IndiceTransparencia() const;

protected:
    void FormCreate() override;
    std::unique_ptr<TComponentePagina> CriaMolde() override;
    void DefineTextos() override;

    virtual void SetTipoTransparencia(int tipo);
    virtual void SetCorTransparente(TColor cor);
    virtual void SetArquivo(const QString& arquivo);
    virtual void SetPastaImagem(const QString& pasta);
    virtual void AjustaAltura();
    virtual void AjustaLargura();
    virtual void AjustaTamanho();
    virtual int GetTipoTransparencia() const;
    virtual TColor GetCorTransparente() const;
    virtual QString GetPastaPadrao() const;
    virtual QString GetArquivo() const;
    virtual QString GetPastaImagem() const;

    bool m_carregandoTransparencia = false;
};
