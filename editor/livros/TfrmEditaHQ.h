#pragma once
#include "kit/janelas/TVinhetariumFormDialogoConfirmacao.h"
#include <QStringList>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class THQ;
class TPagina;
class IAdicionaImagensHQ;
class TVinhetariumComboBox;
class TVinhetariumLabeledEdit;
class TVinhetariumLabeledNumericEdit;
struct TRecOpcoesImpressao;

// The book dialog: name, genre, author and year, the book's folder (chosen only when the book is
// created), its template page, its print settings and the pictures to bring into its picture folder.
// Everything is edited on a working copy the dialog owns; the caller's book changes only through
// GravaHQ after OK, so Cancel leaves it as it was.
class TfrmEditaHQ : public TVinhetariumFormDialogoConfirmacao {
    Q_OBJECT
public:
    // `imagens`: the one add-pictures window of the run (not owned; null: the pictures button is off).
    explicit TfrmEditaHQ(IAdicionaImagensHQ* imagens = nullptr, QWidget* dono = nullptr);
    ~TfrmEditaHQ() override;

    // New book (`pastaImagens` is the picture folder's name) or the open one (`pastaImagens` is its
    // picture folder's full path); `alternativas` are the other names that folder may have.
    void Configura(bool nova, const QString& pastaImagens, const QStringList& alternativas);
    // The book's data (not its pages) into the working copy and the fields.
    void CarregaHQ(const THQ& hq);
    // The fields into the working copy, then the working copy's data into `hq`.
    void GravaHQ(THQ& hq);
    // Shown modally; true when closed with OK.
    bool Executa();

    bool Nova() const { return m_nova; }
    THQ& Copia() const { return *m_copia; }

    // The windows the buttons open, replaceable (tests): the folder picker (on true `pasta` holds the
    // choice; by default the real picker), the page dialog on the template page and the print settings
    // dialog (both edit the argument in place and answer true on OK; unset: their buttons are off).
    std::function<bool(QString& pasta)> EscolhePasta;
    // The page dialog is offered `fila`, the pictures waiting in the add-pictures queue (full paths).
    std::function<bool(TPagina& pagina, const QStringList& fila)> EditaPagina;
    std::function<bool(TRecOpcoesImpressao& opcoes)> ConfiguraImpressao;

    TVinhetariumLabeledEdit* edNome = nullptr;
    QLabel* lbGenero = nullptr;
    TVinhetariumComboBox* cbGenero = nullptr;
    TVinhetariumLabeledEdit* edAutor = nullptr;
    TVinhetariumLabeledNumericEdit* edAno = nullptr;
    TVinhetariumLabeledEdit* edCaminhoHQ = nullptr;
    QPushButton* btTrocar = nullptr;
    QPushButton* btPaginaPadrao = nullptr;
    QPushButton* btAdicionarImagens = nullptr;
    QPushButton* btConfiguraImpressao = nullptr;

    void btTrocarClick();
    void btPaginaPadraoClick();
    void btAdicionarImagensClick();
    void btConfiguraImpressaoClick();
    void btOkClick();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void CarregaCampos();
    void GravaCampos();
    // The picture folder under the folder in the folder field (the first existing of the names).
    QString PastaImagensDestino() const;
    void AtualizaBotoes();

    IAdicionaImagensHQ* m_imagens;
    std::unique_ptr<THQ> m_copia;
    bool m_nova = true;
    QString m_pastaImagens;
    QStringList m_alternativas;
};
