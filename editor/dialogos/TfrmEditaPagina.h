#pragma once
#include "kit/janelas/TVinhetariumFormDialogoConfirmacao.h"
#include <QHash>
#include <QStringList>
#include <array>
#include <memory>

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TLabeledFloatSpinEdit;
class TLabeledNumericLeveledEdit;
class TPagina;
class TPreviaImagem;
class TSeta;

// "Editar Página": a page's own properties (background, border, picture, name, size with unit and DPI,
// margins, orientation) on a working copy with a live preview. Nothing reaches a real page except through
// GravaPagina.
class TfrmEditaPagina : public TVinhetariumFormDialogoConfirmacao {
    Q_OBJECT
public:
    explicit TfrmEditaPagina(QWidget* dono = nullptr);
    ~TfrmEditaPagina() override;

    // The working copy takes the page without its children; the controls show it.
    void CarregaPagina(const TPagina& pagina);
    // The controls are written into the working copy, and the page copies it without children.
    void GravaPagina(TPagina& pagina);
    // A picture a new book offers before it is copied into the book's folder.
    void AdicionaImagensFila(const QString& caminho);
    // Shown modally on its first tab; true on OK.
    bool Executa();

    const TPagina& Molde() const { return *m_molde; }

    TPreviaImagem* prPagina = nullptr;
    QTabWidget* pgPagina = nullptr;
    QWidget* tsFundo = nullptr;
    QWidget* tsDimensoes = nullptr;
    QWidget* tsAjustes = nullptr;
    QLabel* lbNomePagina = nullptr;
    QLineEdit* edNomePagina = nullptr;
    QGroupBox* gbCorBorda = nullptr;
    QFrame* shCorBorda = nullptr;
    QGroupBox* gbCorFundo = nullptr;
    QFrame* shCorFundo = nullptr;
    QAction* acCorBorda = nullptr;
    QAction* acCorFundo = nullptr;
    QLabel* lbEstiloBorda = nullptr;
    QComboBox* cbEstiloBorda = nullptr;
    TLabeledNumericLeveledEdit* edEspessura = nullptr;
    QGroupBox* gbImagem = nullptr;
    QPushButton* btTrocar = nullptr;
    QPushButton* btLimpar = nullptr;
    QGroupBox* gbDimensoes = nullptr;
    TLabeledFloatSpinEdit* edLargura = nullptr;
    TLabeledFloatSpinEdit* edAltura = nullptr;
    QLabel* lbUnidadeMedida = nullptr;
    QComboBox* cbUnidadeMedida = nullptr;
    TLabeledNumericLeveledEdit* edDPI = nullptr;
    TLabeledFloatSpinEdit* edMargemEsquerda = nullptr;
    TLabeledFloatSpinEdit* edMargemDireita = nullptr;
    TLabeledFloatSpinEdit* edMargemSuperior = nullptr;
    TLabeledFloatSpinEdit* edMargemInferior = nullptr;
    QGroupBox* gbManterProporcao = nullptr;
    QComboBox* cbManterProporcao = nullptr;
    QPushButton* btTamanhoReal = nullptr;
    QPushButton* btPelaLargura = nullptr;
    QPushButton* btPelaAltura = nullptr;
    QGroupBox* gbOrientacao = nullptr;
    QRadioButton* rbRetrato = nullptr;
    QRadioButton* rbPaisagem = nullptr;
    QLabel* ImRetrato = nullptr;
    QLabel* ImPaisagem = nullptr;

    // The handlers, public so tests run what a user's action runs.
    void CarregaControles();
    void ControlesParaPagina();
    void AtualizaPrevia();
    void cbUnidadeMedidaSelect(int indice);
    void EscolheCorFundo();
    void EscolheCorBorda();
    void btTrocarClick();
    void btLimparClick();
    void AjustaProporcao(int modo); // 0 real size, 1 by width, 2 by height
    void AplicaRegraBotoes();
    // Renders of the preview made so far (a left edit without change makes none).
    int Previas() const { return m_previas; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void AoSairEdit(QObject* edit);
    void RegraPastaFila();
    void MostraCor(QFrame* amostra, TColor cor);
    void MostraOrientacao();
    void DefineCasas();

    std::unique_ptr<TPagina> m_molde;
    std::array<TSeta*, 4> m_linhas {};
    QStringList m_fila;
    bool m_semPasta = false;
    bool m_carregando = false;
    TColor m_corFundo = 0;
    TColor m_corBorda = 0;
    QHash<QObject*, QString> m_textoEntrada;
    int m_previas = 0;
};
