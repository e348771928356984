#pragma once
#include "kit/janelas/TVinhetariumFormDialogoConfirmacao.h"
#include "model/livro/TRecOpcoesImpressao.h"
#include <QWidget>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QRadioButton;
class TServicosImpressao;
class TVinhetariumFloatSpinEdit;
class TVinhetariumGroupBox;
class TVinhetariumRadioGroup;
class TfrmConfiguraImpressaoPagina;

// The sketch of where the page or pages land on the sheet.
class TEsbocoFolha : public QWidget {
    Q_OBJECT
public:
    explicit TEsbocoFolha(TfrmConfiguraImpressaoPagina& dialogo, QWidget* pai);
    // The sketch as the window paints it.
    std::unique_ptr<TBitmap> Desenha() const;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    TfrmConfiguraImpressaoPagina& m_dialogo;
};

// The print settings dialog: how big a page prints, one or two pages a sheet, the alignment, and the
// sketch. It edits a copy of a print settings record.
class TfrmConfiguraImpressaoPagina : public TVinhetariumFormDialogoConfirmacao {
    Q_OBJECT
public:
    TfrmConfiguraImpressaoPagina(QWidget* dono, TServicosImpressao& servicos);
    ~TfrmConfiguraImpressaoPagina() override;

    // Shows the record, runs the window modally; true when confirmed with OK.
    bool Executa(const TRecOpcoesImpressao& registro);
    void CarregaRegistro(const TRecOpcoesImpressao& registro);
    // The controls written over a copy of `base` (fields the window does not show stay as they were).
    TRecOpcoesImpressao GravaRegistro(const TRecOpcoesImpressao& base = {}) const;
    const TBitmap& GlifoEsboco() const { return *m_glifo; }
    // The share of the print area, held to 0..100 whatever was typed.
    long double Porcentagem() const;
    static constexpr long double PorcentagemMaxima = 100;

    TVinhetariumGroupBox* gbTamanhoImagem = nullptr;
    QRadioButton* rbTamanhoOriginal = nullptr;
    QRadioButton* rbAreaImpressao = nullptr;
    TVinhetariumFloatSpinEdit* edPorcentagem = nullptr;
    QCheckBox* chManterProporcao = nullptr;
    TVinhetariumRadioGroup* rbFormatoPagina = nullptr;
    QCheckBox* chRedimensionamentoOtimo = nullptr;
    TVinhetariumRadioGroup* rbAlinharHorizontalmente = nullptr;
    TVinhetariumRadioGroup* rbAlinharVertical = nullptr;
    TVinhetariumGroupBox* gbVisualizacaoPagina = nullptr;
    TEsbocoFolha* pbPagina = nullptr;
    // The items of the three groups, by the index stored in the record.
    QButtonGroup* Formato = nullptr;
    QButtonGroup* Horizontal = nullptr;
    QButtonGroup* Vertical = nullptr;

protected:
    void Configura() override;

private:
    void HabilitaArea(bool area);

    TServicosImpressao& m_servicos;
    TRecOpcoesImpressao m_registro {};
    std::unique_ptr<TBitmap> m_glifo;
};
