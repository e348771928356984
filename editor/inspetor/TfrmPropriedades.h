#pragma once
#include <utility>
#include "editor/edicao/TEdicaoLivro.h"
#include "kit/janelas/TVinhetariumFormFerramenta.h"
#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <typeinfo>

class QComboBox;
class QLineEdit;
class QScrollArea;
class QSplitter;
class QWidget;
class TBoundedEditButton;
class TComponentePagina;
class TControlador;
class TFloatLeveledEdit;
class TNumericLeveledEdit;
class TPanelPropriedades;
class TPropertyItem;

// The property inspector ("Propriedades", settings section "Form Propriedades"): a drop-down list of the
// shown page's components and, for the chosen one, a two-column grid of its visible property items, each
// edited in place with an editor of its kind. Tag 2: it docks only in the main window's left bar; its
// button strip stays empty.
//
// Made once at start-up, with the controller and without owner or parent (the main window docks it).
// Run Inicializa() after construction, as for every window.
//
// Undo: every committed change goes through the edit road as a change of the chosen component
// (TEdicaoLivro::IniciaAlteracao / ConcluiAlteracao): the pending snapshot taken at selection is the one
// undone, so two edits of one selection undo together; nothing is recorded when the item did not tell
// its owner of a change (the owner's OnAlteraPropriedade, hooked by the inspector only while its own
// edit runs). An item that a component shows for one of its parts (a balloon's text and outline items)
// tells that part; the change is recorded and announced as the chosen component's.
//
// The object list keeps each component's id, never a pointer: an entry whose component has left the
// book is never shown nor read. The inspector hears the edit road: a component added to the listed page
// is listed, a component leaving takes its entries (its children's too) and its rows with it, a change
// made elsewhere is shown at once, and an undo empties the inspector without committing anything.
class TfrmPropriedadesObjetos : public TVinhetariumFormFerramenta, public IOuvinteEdicao {
    Q_OBJECT
public:
    explicit TfrmPropriedadesObjetos(TControlador& controlador);
    ~TfrmPropriedadesObjetos() override;

    // --- used by the page window and the controller ---
    // Appends an entry with the component's name (a page: its formatted name) carrying the component.
    void AdicionaObjeto(TComponentePagina* componente);
    // Deletes the component's entry; when it was the chosen one the grid is emptied.
    void RemoveObjeto(TComponentePagina* componente);
    // Chooses the component's entry (nothing when it has none); when the window is visible its rows are
    // shown as if the user had chosen it, without calling OnObjetoEscolhido. Null chooses nothing.
    void SelecionaObjeto(TComponentePagina* componente);
    // Empties the grid and the list.
    void LimpaObjetos();
    // Every row reads its value from the object again and the editor is put away (after changes made
    // outside the inspector: moves, formatting and colour commands). TJanelasFerramenta's
    // AtualizaValoresInspetor forwards here.
    void AtualizaValores();

    // The component of the chosen entry, or null.
    TComponentePagina* ObjetoEscolhidoNaLista() const;
    // The object whose rows are shown, or null.
    TComponentePagina* ObjetoAtual() const { return FObjetoAtual; }
    // Commits the row being edited (also done by choosing another row or object). False when the typed
    // text was refused (a colour that names no colour): the item keeps its value and the action that
    // committed goes no further.
    bool AplicaEdicao();

    // Runs when the user chooses an entry; by default asks the controller to select that component
    // (TControlador::ObjetoEscolhido).
    std::function<void(TfrmPropriedadesObjetos&)> OnObjetoEscolhido;

    // --- for tests and the settings ---
    int QuantidadeLinhas() const { return int(FItens.size()); }
    TPropertyItem* ItemDaLinha(int linha) const { return FItens.value(linha); }
    int LinhaAtual() const;
    void SelecionaLinha(int linha);
    QWidget* EditorAtual() const { return FEditorAtual; }
    TPanelPropriedades* CelulaValor(int linha) const { return FPaineisValores.value(linha); }
    TPanelPropriedades* CelulaCampo(int linha) const { return FPaineisCampos.value(linha); }
    // --- the edit road's notices ---
    void ComponenteAlterado(TComponentePagina* componente) override;
    void ComponentesAlterados(TPagina* pagina) override;
    void ComponenteSaindo(TComponentePagina* componente) override;
    void AntesDeRestaurar() override;

    // Runs the button of the button editor of the current row (colour, font, memo or the owner's action).
    void ClicaBotaoEditor();
    int LarguraCampos() const;
    void SetLarguraCampos(int largura);
    void CarregaConfiguracao(const TIniFile& ini) override;
    void SalvaConfiguracao(TIniFile& ini) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // What the two columns need to show whole the captions of every kind of component and the values its
    // rows start with (a choice made later may be longer; the user widens the window for it): the
    // captions column, the values column.
    std::pair<int, int> LargurasColunasPadrao() const;
    // The width the window opens with: both columns whole, with the scroll bar and the frame beside them.
    int LarguraPadrao() const;

    QWidget* pnSelecaoObjeto = nullptr;
    QComboBox* cbObjetos = nullptr;
    QScrollArea* sbPropriedades = nullptr;
    QWidget* pnContenedor = nullptr;
    QWidget* pnCampos = nullptr;
    QSplitter* Splitter1 = nullptr;
    QWidget* pnValores = nullptr;
    QLineEdit* edControleString = nullptr;
    QComboBox* cbControleLista = nullptr;
    TNumericLeveledEdit* edInteiro = nullptr;
    TFloatLeveledEdit* edReal = nullptr;
    TBoundedEditButton* edBotao = nullptr;
    QLineEdit* edCapturaTeclas = nullptr;

protected:
    void CriaBotoes() override {}
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void cbObjetosSelect();
    void ConstroiLinhas(TComponentePagina* objeto);
    QStringList TitulosVisiveis(const TComponentePagina* objeto) const;
    int IndiceDe(const TComponentePagina* componente) const;
    // The component of the list's entry i when it still lies in the book, else null.
    TComponentePagina* ComponenteDaEntrada(int i) const;
    // The current row's editor holds text that differs from its item.
    bool EditorAlterado() const;
    // The typed, uncommitted text of the current row goes back to the item's value.
    void DescartaEdicao();
    static QString NomeEntrada(const TComponentePagina* componente);
    void ArrumaLarguras();
    // The width the widest caption needs, and the captions column widened to it when there is room.
    int LarguraTitulos() const;
    void AjustaColunaTitulos();
    bool VerificaTeclas(QWidget* editor, int tecla, Qt::KeyboardModifiers modificadores);
    void cbControleListaCloseUp();
    void LimpaLinhas();
    void AdicionaLinha(TPropertyItem* item);
    void AtualizaLinhas();
    void MostraValor(int linha);
    void SelecionaLinhaInterna(int linha, bool aplica);
    void ColocaEditor(QWidget* editor, TPanelPropriedades* celula);
    void EscondeEditores();
    void RestauraEditor();
    void SelecionaTextoEditor();
    void AlteraCheckBox(int linha, bool marcado);
    // Records the undo step around one change of the chosen object's item.
    // True when the owner was told of a change (then the step is committed).
    template <class F> bool Altera(TPropertyItem* item, F&& alteracao);
    void AposAlteracao(int linha, TPropertyItem* item);

    TControlador& m_controlador;
    QList<TPropertyItem*> FItens;
    QList<TPanelPropriedades*> FPaineisCampos;
    QList<TPanelPropriedades*> FPaineisValores;
    TPanelPropriedades* FCampoAtual = nullptr;
    TPanelPropriedades* FValorAtual = nullptr;
    QWidget* FEditorAtual = nullptr;
    TComponentePagina* FObjetoAtual = nullptr;
    bool FTextoEditado = false;
    bool FSelecionandoObjeto = false;
    bool FTrocandoObjeto = false;
    // The captions of the rows, kept apart from the items: a row never reads an item of an object that
    // may be gone.
    QStringList m_titulos;
    const std::type_info* m_classeAtual = nullptr;
    bool m_notificado = false;
    bool m_alterando = false;
};
