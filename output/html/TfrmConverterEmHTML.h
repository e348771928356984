#pragma once
#include "editor/dialogos/TAmostraCor.h"
#include "kit/janelas/TVinhetariumFormDialogoConfirmacao.h"
#include "model/livro/TRegHqHTML.h"
#include "output/exportacao/TfrmConverterEmImagem.h"
#include <QFrame>
#include <functional>
#include <vector>

class QToolButton;
class THQ;
class TControlesExportacao;
class TVinhetariumCheckBox;
class TVinhetariumComboBox;
class TVinhetariumEdit;
class TVinhetariumEditButton;
class TVinhetariumGroupBox;
class TVinhetariumNumericSpinEdit;
class TVinhetariumPageControl;
class TVinhetariumRadioButton;

// "Transformar em HTML": the image export's choices plus one HTML page per page, in the built-in layout
// or the author's template. The settings start from the book's and go back into it after a successful
// run; cancelling leaves the book as it was.
class TfrmConverterEmHTML : public TVinhetariumFormDialogoConfirmacao {
    Q_OBJECT
public:
    explicit TfrmConverterEmHTML(QWidget* dono = nullptr);
    ~TfrmConverterEmHTML() override;

    TVinhetariumPageControl* pgOpcoesHTML = nullptr;
    TControlesExportacao* Controles = nullptr;
    TVinhetariumGroupBox* rbTipoLayout = nullptr;
    TVinhetariumRadioButton* rbLeiauteSimples = nullptr;
    TVinhetariumRadioButton* rbLeiautePersonalizado = nullptr;
    TVinhetariumCheckBox* chPrevisualizar = nullptr;

    TVinhetariumEdit* edTitulo = nullptr;
    TVinhetariumGroupBox* gbCorFundo = nullptr;
    TAmostraCor* shCorBorda = nullptr;
    TVinhetariumGroupBox* gbCorFonte = nullptr;
    TAmostraCor* shCorFonte = nullptr;
    TVinhetariumGroupBox* gbCorFonte2 = nullptr;
    TAmostraCor* shCorFonte2 = nullptr;
    TVinhetariumGroupBox* gbBarraNavegacao = nullptr;
    TVinhetariumGroupBox* gbUsarTexto = nullptr;
    TVinhetariumComboBox* cbNomeFonte = nullptr;
    TVinhetariumNumericSpinEdit* edTamanhoFonte = nullptr;
    QToolButton* spNegrito = nullptr;
    QToolButton* spItalico = nullptr;
    QToolButton* spSublinhado = nullptr;
    TVinhetariumCheckBox* chUsarIndice = nullptr;
    TVinhetariumEdit* edPaginaAnterior = nullptr;
    TVinhetariumEdit* edProximaPagina = nullptr;
    TVinhetariumGroupBox* gbImagem = nullptr;
    TVinhetariumEditButton* edLocalizacaoImagemPaginaAnterior = nullptr;
    TVinhetariumEditButton* edLocalizacaoImagemProximaPagina = nullptr;

    TVinhetariumEditButton* edLocalizacaoLayout = nullptr;
    TVinhetariumEdit* edTagTitulo = nullptr;
    TVinhetariumEdit* edTagAutor = nullptr;
    TVinhetariumEdit* edTagAno = nullptr;
    TVinhetariumEdit* edTagImagem = nullptr;
    TVinhetariumEdit* edTagPagina = nullptr;
    TVinhetariumEdit* edTagNumeroPagina = nullptr;
    TVinhetariumEdit* edTagTotalPagina = nullptr;
    TVinhetariumEdit* edTagPaginaAnteriorInicio = nullptr;
    TVinhetariumEdit* edTagPaginaAnteriorFim = nullptr;
    TVinhetariumEdit* edTagProximaPaginaInicio = nullptr;
    TVinhetariumEdit* edTagProximaPaginaFim = nullptr;

    TMostraFalhas MostraFalhas = MostraFalhasOcorrencias;
    // The preview of the first page written (the HTML viewer); tests replace it.
    std::function<void(const QString& documento, const QString& titulo)> Visualiza;
    // The template's open-file question; true with the chosen path.
    std::function<bool(QString& arquivo)> EscolheModelo;
    // How a changed setting reaches the book: the program runs it on the edit road (modified flag and
    // notices); without it, the settings are written into the book directly.
    std::function<void(const std::function<void()>& mudanca)> AlteraLivro;

    void DefineSelecao(const std::vector<int>& paginas);
    // Everything Executa does before showing the window; false (after the message) for a book without
    // pages.
    bool Prepara(THQ& hq, const QString& pasta);
    // Shows the window modally; after a successful run the settings go into the book. True then.
    bool Executa(THQ& hq, const QString& pasta);
    // Everything Executa does after the window closed.
    bool Conclui();
    bool Sucesso() const { return m_sucesso; }

    void CarregaConfiguracaoHTML(const TRegHqHTML& cfg);
    TRegHqHTML GravaConfiguracaoHTML() const;
    void AtualizaControles();
    void btOkClick();
    bool Converte();
    void SelecionaCor(TAmostraCor* amostra);
    void edLocalizacaoLayoutButtonClick();
    void edLocalizacaoImagemButtonClick(TVinhetariumEditButton* edit);
    const QString& PrimeiraPagina() const { return m_primeiraPagina; }

private:
    THQ* m_hq = nullptr;
    QString m_pasta;
    QString m_primeiraPagina;
    bool m_sucesso = false;
};
