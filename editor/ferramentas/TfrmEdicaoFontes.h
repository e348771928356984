#pragma once
#include "TBarraFerramentaEditor.h"
#include "platform/Canvas.h"

class QComboBox;
class TInteracaoUsuario;

// The formatting bar: font name, size, bold/italic/underline, alignment and font colour. New balloons
// and texts take these values, a selected balloon or text is shown back here, and each change is
// applied at once to the selection.
class TfrmEdicaoFontes : public TBarraFerramentaEditor {
    Q_OBJECT
public:
    TfrmEdicaoFontes(TFonteAcoes acoes, QWidget* dono);

    // The shared colour dialog's road (null: the font colour cannot be chosen).
    void DefineInteracao(TInteracaoUsuario* interacao) { m_interacao = interacao; }

    void CarregaFonte(const TFont& fonte);
    // 0 left, 1 right, 2 centre; other values change nothing.
    void DefineAlinhamento(int alinhamento);
    QString GetNomeFonte() const;
    // The size box's text as a whole number of 1 or more; 0 when it is not one.
    int GetTamanhoFonte() const;
    TFontStyles GetEstiloFonte() const;
    int GetAlinhamento() const;
    TColor GetCorFonte() const { return FCorFonte; }

    QComboBox* cbNomeFonte = nullptr;
    QComboBox* cbTamanhoFonte = nullptr;
    QToolButton* btNegrito = nullptr;
    QToolButton* btItalico = nullptr;
    QToolButton* btSublinhado = nullptr;
    QToolButton* btAlinharEsquerda = nullptr;
    QToolButton* btCentralizar = nullptr;
    QToolButton* btAlinharDireita = nullptr;
    QToolButton* btCorFonte = nullptr;
    TColor FCorFonte = 0;

    // The sizes the size box offers.
    static QStringList TamanhosFonte();
    // A size text as a font size: a whole number of 1 or more, else 0.
    static int TamanhoDoTexto(const QString& texto);

    void cbNomeFonteSelect();
    void cbTamanhoFonteSelect();
    void btNegritoClick();
    void btAlinhamentoClick();
    void btCorFonteClick();

protected:
    void CriaBotoes() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void MostraCorFonte();
    TInteracaoUsuario* m_interacao = nullptr;
};
