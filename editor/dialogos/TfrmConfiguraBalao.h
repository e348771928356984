/*
 * Declares a dialog that works on a TBalao mould through two sets of members: controls copied to
 * and from it in bulk, and overrides that pass font and text values directly to it.
 */
#pragma once
#include "editor/dialogos/TfrmConfiguraTexto.h"

class TListImageBox;

// "Propriedades do Balão": the text dialog driving a balloon's text, plus its fill and border colours and
// the "&Formato" tab (outline shape, border, tail, rounding and the custom outline editor).
class TfrmConfiguraBalao : public TfrmConfiguraTexto {
    Q_OBJECT
public:
    // Builds the controls only; the shape, border and tail lists stay empty until FormCreate runs.
    explicit TfrmConfiguraBalao(QWidget* dono = nullptr);

    // Both directions run the base version first and then handle the balloon's own fields, so a
    // new control needs a line in each.
    void ControlesParaMolde() override;
    void MoldeParaControles() override;
    // Tail controls follow "Usa Seta"; once loaded, the mould and the preview follow too.
    void chTemSetaClick();
    // Opens the outline editor on the mould's own polygon, then redraws the preview.
    void btEditaPoligonoClick();
    void acCorBordaExecute();
    // The shape chosen in the list (-1: none).
    int FormatoSelecionado() const;

    // The raw pointers are not deleted here: the widgets belong to their Qt parents.
    QGroupBox* gbCorBorda = nullptr;
    TAmostraCor* shCorBorda = nullptr;
    QAction* acCorBorda = nullptr;
    QWidget* tsFormato = nullptr;
    QLabel* lbFormatoBalao = nullptr;
    TListImageBox* lstFormatoBalao = nullptr;
    QLabel* lbTipoBorda = nullptr;
    QComboBox* cbTipoBorda = nullptr;
    TLabeledNumericLeveledEdit* edEspessuraBorda = nullptr;
    QGroupBox* gbSeta = nullptr;
    QCheckBox* chTemSeta = nullptr;
    QLabel* lbTipoSeta = nullptr;
    QComboBox* cbTipoSeta = nullptr;
    TLabeledNumericLeveledEdit* edEspassamento = nullptr;
    TLabeledNumericLeveledEdit* edXInicio = nullptr;
    TLabeledNumericLeveledEdit* edYInicio = nullptr;
    TLabeledNumericLeveledEdit* edXFim = nullptr;
    TLabeledNumericLeveledEdit* edYFim = nullptr;
    // Enabled only while the mould's shape is the custom one.
    QPushButton* btEditaPoligono = nullptr;
    TLabeledNumericLeveledEdit* edArredondamento = nullptr;
    // Shape values as text, one for each row of lstFormatoBalao and in the same order.
    QStringList ValoresFormato;

protected:
    void FormCreate() override;
    std::unique_ptr<TComponentePagina> CriaMolde() override;
    void DefineTextos() override;
    // Goes with FormCreate, which hides the automatic size box.
    bool UsaTamanhoAutomatico() const override { return false; }

    void SetAlinhamentoHorizontal(int indice) override;
    void SetAlinhamentoVertical(int indice) override;
    void SetEstiloFonte(TFontStyles estilo) override;
    void SetNomeFonte(const QString& nome) override;
    void SetTamanhoFonte(int tamanho) override;
    void SetEspacamentoHorizontal(int valor) override;
    void SetEspacamentoVertical(int valor) override;
    void SetCorFonte(TColor cor) override;
    void SetTexto(const QStringList& linhas) override;
    void SetEspacamentoLinha(int valor) override;
    int GetAlinhamentoHorizontal() const override;
    int GetAlinhamentoVertical() const override;
    TFontStyles GetEstiloFonte() const override;
    QString GetNomeFonte() const override;
    int GetTamanhoFonte() const override;
    int GetEspacamentoHorizontal() const override;
    int GetEspacamentoVertical() const override;
    TColor GetCorFonte() const override;
    QStringList GetTexto() const override;
    int GetEspacamentoLinha() const override;

private:
    void FormatoAlterado();
    // False only while MoldeParaControles fills the balloon's controls; handlers then leave the
    // mould alone.
    bool m_carregado = true;
};
