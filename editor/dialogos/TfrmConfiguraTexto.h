#pragma once
#include "editor/dialogos/TfrmConfiguraComponente.h"
#include "platform/Canvas.h"
#include <QStringList>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QPlainTextEdit;
class QToolButton;

// The size typed or chosen in a font size box: a whole number of at least 1, or nothing (a size of 0
// or "12a" cannot be drawn, so the caller keeps the size it had).
std::optional<int> LeTamanhoFonte(const QString& texto);

// "Propriedades do Texto": the lines, alignment, font and spacing of a text box. Every control reaches
// the mould through the forwarders, which the balloon dialog overrides to drive a balloon's text.
class TfrmConfiguraTexto : public TfrmConfiguraComponente {
    Q_OBJECT
public:
    explicit TfrmConfiguraTexto(QWidget* dono = nullptr);

    // Opens on the text tab with the memo focused.
    void Prepara() override;
    void ControlesParaMolde() override;
    void MoldeParaControles() override;
    void acCorFonteExecute();

    QWidget* tsTexto = nullptr;
    QLabel* lbTexto = nullptr;
    QPlainTextEdit* meTexto = nullptr;
    QToolButton* btAlinharHorizontalEsquerda = nullptr;
    QToolButton* btAlinharHorizontalCentralizado = nullptr;
    QToolButton* btAlinharHorizontalDireita = nullptr;
    QToolButton* btAlinharVerticalAcima = nullptr;
    QToolButton* btAlinharVerticalCentro = nullptr;
    QToolButton* btAlinharVerticalAbaixo = nullptr;
    QToolButton* btNegrito = nullptr;
    QToolButton* btItalico = nullptr;
    QToolButton* btSublinhado = nullptr;
    QButtonGroup* grupoHorizontal = nullptr;
    QButtonGroup* grupoVertical = nullptr;
    QLabel* lbNomeFonte = nullptr;
    QComboBox* cbNomeFonte = nullptr;
    QLabel* lbTamanhoFonte = nullptr;
    QComboBox* cbTamanhoFonte = nullptr;
    QGroupBox* gbCorFonte = nullptr;
    TAmostraCor* shCorFonte = nullptr;
    QAction* acCorFonte = nullptr;
    QGroupBox* gbEspacamento = nullptr;
    TLabeledNumericLeveledEdit* edHorizontal = nullptr;
    TLabeledNumericLeveledEdit* edVertical = nullptr;
    TLabeledNumericLeveledEdit* edLinhas = nullptr;
    QCheckBox* chTamanhoAutomatico = nullptr;

protected:
    void FormCreate() override;
    std::unique_ptr<TComponentePagina> CriaMolde() override;
    void DefineTextos() override;
    bool PreviaProporcional() const override { return false; }
    // Whether the automatic-size box applies to the mould (not for balloons).
    virtual bool UsaTamanhoAutomatico() const { return true; }

    virtual void SetAlinhamentoHorizontal(int indice);
    virtual void SetAlinhamentoVertical(int indice);
    virtual void SetEstiloFonte(TFontStyles estilo);
    virtual void SetNomeFonte(const QString& nome);
    virtual void SetTamanhoFonte(int tamanho);
    virtual void SetEspacamentoHorizontal(int valor);
    virtual void SetEspacamentoVertical(int valor);
    virtual void SetCorFonte(TColor cor);
    virtual void SetTexto(const QStringList& linhas);
    virtual void SetEspacamentoLinha(int valor);
    virtual int GetAlinhamentoHorizontal() const;
    virtual int GetAlinhamentoVertical() const;
    virtual TFontStyles GetEstiloFonte() const;
    virtual QString GetNomeFonte() const;
    virtual int GetTamanhoFonte() const;
    virtual int GetEspacamentoHorizontal() const;
    virtual int GetEspacamentoVertical() const;
    virtual TColor GetCorFonte() const;
    virtual QStringList GetTexto() const;
    virtual int GetEspacamentoLinha() const;

    // False while MoldeParaControles runs, so the handlers that loading fires do nothing.
    bool m_controlesVivos = true;

private:
    void ControleAlterado();
    void chTamanhoAutomaticoClick();
    void MostraNomeFonte(const QString& nome);

    int m_fontesInstaladas = 0; // the font box's entries before a face from a book is added
};
