#pragma once
#include "kit/janelas/TVinhetariumFormBase.h"
#include "output/visualizador/TFilaMiniaturas.h"
#include "output/visualizador/TListaPagina.h"
#include "output/visualizador/ZoomVisualizador.h"
#include <QKeySequence>
#include <QList>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenuBar;
class QScrollArea;
class QTimer;
class QToolBar;
class THQ;
class TPagina;
class TBitmap;
class TControlador;
class TEdicaoLivro;
class TListImageBox;
struct TDadosRedimensiona;
class TImagemPaginaVisualizador;

// Where the viewer hands its selected pages: the image export, the HTML export or printing. Page choice
// 3 ("Seleção") with the 1-based page numbers, or 1 (the current page) with an empty list.
enum class TSaidaVisualizador { Imagem, HTML, Impressao };

// "Visualizar HQ": leafing through the whole book at one of fourteen zoom steps, with a strip of page
// thumbnails (drawn in the background, dragged to reorder the pages) and deleting pages. The page is
// drawn scaled from its full-size rendering as it is painted, so a high zoom never allocates a zoomed
// copy of the page. Deleting and reordering change the book itself; the rest only changes the view and
// the book's current page.
class TfrmVisualizarHQ : public TVinhetariumFormBase {
    Q_OBJECT
public:
    // `controlador` (not owned): the settings file, the page-number question and letting the surface go
    // of a page before it is deleted.
    explicit TfrmVisualizarHQ(TControlador& controlador, QWidget* dono = nullptr);
    ~TfrmVisualizarHQ() override;

    // Everything Executa does before running the window: the book, the strip and the first page.
    void Prepara(THQ& hq);
    // Shows the window modally on the book where the user left it (maximized the first time); returns
    // when it closes (the pages are renumbered).
    void Executa(THQ& hq);
    // Closing: the pages renumbered; the window's place (once Executa placed it), the strip's and the
    // bar's state to the settings file.
    void done(int resultado) override;

    // The hand-over to the exports and printing (unset: the actions do nothing).
    std::function<void(TSaidaVisualizador saida, const QList<int>& paginas, int escolha)> Entrega;
    // "&Recalcular"'s question: the page resize dialog, starting on the size of the shown rendering in
    // the page's unit and DPI; on true `dados` holds the size wanted and `suaviza` the dialog's optimal
    // resize. The window sets the real dialog; tests put their own answer.
    std::function<bool(TDadosRedimensiona& dados, bool& suaviza)> PerguntaTamanho;

    // --- commands (the actions call these) ---
    void PrimeiraPagina();
    void PaginaAnterior();
    void ProximaPagina();
    void UltimaPagina();
    void IrParaPagina();
    void MaisZoom();
    void MenosZoom();
    void ExibePrevias(bool exibe);
    void RemovePaginas();
    // The current page rendered again at a size the user chooses; only the viewer's picture changes.
    void Recalcula();
    void EntregaSelecao(TSaidaVisualizador saida);
    // The selected strip items dropped on item `alvo` (0-based).
    void SoltaSelecao(int alvo);
    // Draws one pending thumbnail; false when none was pending.
    bool DesenhaProximaMiniatura();

    // --- state, for the window's own use and for tests ---
    THQ* HQ() const { return m_hq; }
    TListaPagina& Cache() { return m_cache; }
    TFilaMiniaturas& Tarefas() { return m_tarefas; }
    const TZoomVisualizador& Zoom() const { return m_zoom; }
    QString TextoPagina() const;
    QString TextoZoom() const;
    // The page shown (null: none) and the size it is drawn at.
    TPagina* PaginaMostrada() const { return m_paginaMostrada; }
    QSize TamanhoExibido() const;

    // The menu groups "&Exibir", "&Página", "&Ferramentas" and "&Sair" (the only way to the HTML export).
    QMenuBar* MenuVisualizarHQ = nullptr;
    QToolBar* pnCabecalho = nullptr;
    QWidget* pnPrevia = nullptr;
    TListImageBox* ListaPrevias = nullptr;
    QScrollArea* pnCliente = nullptr;
    TImagemPaginaVisualizador* ImPagina = nullptr;
    QLabel* pnPagina = nullptr;
    QLabel* pnZoom = nullptr;
    QAction* acExibirPrevias = nullptr;
    QAction* acExibirBarraAtalhos = nullptr;
    QAction* acPrimeiraPagina = nullptr;
    QAction* acPaginaAnterior = nullptr;
    QAction* acProximaPagina = nullptr;
    QAction* acUltimaPagina = nullptr;
    QAction* acIrParaPagina = nullptr;
    QAction* acRemoverPaginas = nullptr;
    QAction* acRecalcular = nullptr;
    QAction* acTransformarEmImagem = nullptr;
    QAction* acImprimir = nullptr;
    QAction* acTransformarEmHTML = nullptr;
    QAction* acMaisZoom = nullptr;
    QAction* acMenosZoom = nullptr;
    QAction* acSair = nullptr;

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    QAction* CriaAcao(const QString& legenda, const QString& dica, std::unique_ptr<TBitmap> glifo, QKeySequence atalho,
        void (TfrmVisualizarHQ::*comando)());
    void CarregaPrevias();
    void AtualizaDicas(bool previas);
    void MostraPagina(TPagina* pagina);
    void MostraSemPagina();
    void DesenhaPagina(TPagina* pagina);
    void AplicaZoom();
    void AtualizaNomesPrevias();
    // False (nothing done) when the book is not the one open in the editor.
    bool RemovePagina(TPagina* pagina);
    // The edit road of the book shown, when it is the editor's open book (null otherwise: then the viewer
    // changes nothing in it).
    TEdicaoLivro* Estrada() const;
    void AgendaMiniaturas();
    QList<int> Selecao() const;
    bool TemSelecao() const;

    TControlador& m_controlador;
    THQ* m_hq = nullptr;
    TListaPagina m_cache;
    TFilaMiniaturas m_tarefas;
    TZoomVisualizador m_zoom;
    TPagina* m_paginaMostrada = nullptr;
    QTimer* m_timerMiniaturas = nullptr;
    uint64_t m_proximaChave = 1;
    // Placed from the settings file by Executa, so its place is written back when it closes.
    bool m_guardaLugar = false;
};
