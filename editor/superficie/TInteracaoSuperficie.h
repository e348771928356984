#pragma once
#include "editor/superficie/TArrastoMargem.h"
#include "editor/superficie/TBufferTeclado.h"
#include "editor/superficie/TEventoSuperficie.h"
#include "editor/superficie/TVistaPagina.h"
#include "editor/superficie/TiposSuperficie.h"
#include "editor/edicao/TPilhaOperacoes.h"
#include "model/componentes/TAlcaComponente.h"
#include "platform/Geometria.h"
#include <functional>
#include <memory>
#include <optional>

class IAvisosSuperficie;
class IDialogosSuperficie;
class IGradeSuperficie;
class IPadroesComponente;
class TComponentePagina;
class TEdicaoLivro;
class TPagina;

// The page surface without widgets: the edit-mode state machine that turns mouse and key events into
// selections, moves, resizes, tail drags, creations and deletions on the shown page. Every change it
// makes goes through the book's edit road (TEdicaoLivro) with the undo code it has always had; the
// road's notice, not the surface, tells the page window and the inspector. The widget hands it events whose positions were converted once (TVistaPagina)
// and paints what it holds: handles, rubber band, keyboard rectangle, cursor.
//
// The selection is a handle, resolved against the shown page at each use: after an undo, a layout, a
// deletion or a dialog it never reaches a freed or detached component.
class TInteracaoSuperficie {
public:
    TInteracaoSuperficie(IGradeSuperficie& grade, IPadroesComponente& padroes, IDialogosSuperficie& dialogos,
        IAvisosSuperficie& avisos);

    TVistaPagina& GetVista() { return m_vista; }
    const TVistaPagina& GetVista() const { return m_vista; }
    TArrastoMargem& GetArrastoMargem() { return m_arrastoMargem; }
    const IGradeSuperficie& GetGrade() const { return m_grade; }
    TPagina* GetPagina() const { return m_vista.GetPagina(); }
    // The event of an edit-area point.
    TEventoSuperficie Evento(const QPoint& vista, Qt::MouseButton botao = Qt::LeftButton, bool shift = false) const;

    // --- page ---
    // Shows a page. The page already shown keeps its selection when it is still in the page's tree.
    void CarregaPagina(TPagina* pagina);
    void DescarregaPagina();
    // Forgets the selection only (the shown page is about to go away).
    void EsqueceSelecao();
    // Ends any operation: no ruler drag, meNavegando, the inspector shown the selection.
    void ReiniciaEdicao();

    // --- selection ---
    TComponentePagina* GetSelecao() const;
    // The open book's edit road (null: none, and then nothing on the page is changed). Every change of
    // the page goes through it.
    void DefineEdicao(TEdicaoLivro* edicao)
    {
        m_edicao = edicao;
        m_arrastoMargem.DefineEdicao(edicao);
    }
    TEdicaoLivro* GetEdicao() const { return m_edicao; }
    const TAlcaComponente& GetAlcaSelecao() const { return m_selecao; }
    void SelecionaComponente(TComponentePagina* componente);
    // The deepest topmost component under an edit-area point; the page (when incluiPagina) or null
    // when none.
    TComponentePagina* ComponenteEm(const QPoint& ponto, bool incluiPagina) const;

    struct TAlcas {
        TRect SuperiorEsquerda, SuperiorDireita, InferiorEsquerda, InferiorDireita;
        TRect SetaInicio, SetaFim;
    };
    // The selection's handles in edit-area pixels; those that do not apply lie off-screen and are empty.
    std::optional<TAlcas> GetAlcas() const;
    static TRect AlcaEm(int x, int y) { return TRect(x - 3, y - 3, x + 3, y + 3); }
    static constexpr TRect AlcaFora = TRect(-100, -100, -100, -100);

    // --- tool and mode ---
    TModoEdicao GetModoEdicao() const { return m_modo; }
    void SetModoEdicao(TModoEdicao modo);
    TFerramentaSelecionada GetFerramentaSelecionada() const { return m_ferramenta; }
    void SetFerramentaSelecionada(TFerramentaSelecionada ferramenta);
    TCursorSuperficie GetCursor() const { return m_cursor; }

    // --- mouse (edit area) ---
    void Pressiona(const TEventoSuperficie& e);
    void Move(const TEventoSuperficie& e);
    void Solta(const TEventoSuperficie& e);
    void DuploClique(const TEventoSuperficie& e);
    // The rubber band, once a drag has started.
    const std::optional<TRect>& GetRetanguloArrasto() const { return m_retanguloArrasto; }

    // --- keyboard ---
    // tecla is a Qt::Key. Arrows nudge the selection (Shift resizes), Esc ends any operation, Delete
    // deletes the selection.
    void TeclaPressionada(int tecla, bool shift);
    // Applies a buffered nudge. Auto-repeated releases are ignored: a held key is one nudge.
    void TeclaSolta(int tecla, bool autoRepeticao);
    // One timer tick of the nudge; the widget's timer runs at GetIntervaloTeclado() while it is not 0.
    void TickTeclado();
    int GetIntervaloTeclado() const { return m_teclado.Ativo() ? m_teclado.GetIntervalo() : 0; }
    const TBufferTeclado& GetBufferTeclado() const { return m_teclado; }
    // The nudged rectangle while a nudge is buffered.
    const std::optional<TRect>& GetRetanguloTeclado() const { return m_retanguloTeclado; }
    void ConfirmaMovimentoTeclado();

    // --- commands ---
    // Deletes the selection (never the page) with its children.
    void ExcluiComponente();
    // A component of the current tool at the selection's position (or 0, 0), with the insert sizes.
    TComponentePagina* InsereComponente();
    // The formatting and colour bars take the font, alignment and colours of a balloon, text or panel.
    void CarregaBarrasDe(TComponentePagina& componente);

    // Default sizes of a component made by a plain click, and inserted from the palette, in page pixels.
    static QPoint TamanhoClique(TFerramentaSelecionada ferramenta, const TPagina& pagina);
    static QPoint TamanhoInsercao(TFerramentaSelecionada ferramenta, const TPagina& pagina);

private:
    // A component of the current tool for the shown page, not yet in it (null: none, or a dialog was
    // cancelled).
    std::unique_ptr<TComponentePagina> CriaComponente(int esquerda, int topo, int largura, int altura);
    // The new component with the bars' defaults into the page (undo code 5), then selected.
    TComponentePagina* InsereNaPagina(std::unique_ptr<TComponentePagina> novo);
    void AplicaPadroesComponente(TComponentePagina& componente);
    // A change of a component of the shown page with its undo code, through the edit road (none: nothing
    // changes).
    bool Altera(TComponentePagina& componente, TTipoOperacao codigo, const std::function<void()>& mudanca);
    void DefineSelecao(TComponentePagina* componente);
    void MostraPosicao(const QPoint& p);
    void DesenhaArrasto(const TRect& r);
    void PassoTeclado();
    TRect RetanguloComDelta(const TComponentePagina& c) const;
    void AtualizaCursorSobre(const QPoint& ponto);
    QPoint Ajustado(const TEventoSuperficie& e) const { return e.PosicaoAjustada - m_desvioGrade; }

    TEdicaoLivro* m_edicao = nullptr;
    IGradeSuperficie& m_grade;
    IPadroesComponente& m_padroes;
    IDialogosSuperficie& m_dialogos;
    IAvisosSuperficie& m_avisos;
    TVistaPagina m_vista;
    TArrastoMargem m_arrastoMargem { m_vista };
    TBufferTeclado m_teclado;

    TModoEdicao m_modo = meNavegando;
    TFerramentaSelecionada m_ferramenta = feCursor;
    TCursorSuperficie m_cursor = TCursorSuperficie::Padrao;
    TAlcaComponente m_selecao;
    QPoint m_ancora;
    QPoint m_atual;
    QPoint m_origemArrasto;
    QPoint m_desvioGrade;
    QPoint m_ultimoAjustado;
    bool m_arrastoIniciado = false;
    std::optional<TRect> m_retanguloArrasto;
    TRect m_retanguloTrabalho;
    TRect m_alcaSetaArrastada;
    std::optional<TRect> m_retanguloTeclado;
};
