#pragma once
#include "editor/edicao/TEdicaoLivro.h"
#include "editor/superficie/IAvisosSuperficie.h"
#include "editor/superficie/TInteracaoSuperficie.h"
#include <QTimer>
#include <QWidget>

class QScrollArea;
class TAreaEdicao;
class TPagina;
class TReguaPagina;

// The page window: the edit area in a scroll area with the two rulers. A thin shell: it turns Qt's
// events into calls on the surface core, runs the nudge timer at the interval the core asks for, and
// renders the page again when the book's edit road says the shown page changed (it listens to the road,
// IOuvinteEdicao). The core's status and selection notices go on to `avisos`.
class TfrmPagina : public QWidget, public IOuvinteEdicao, private IAvisosSuperficie {
    Q_OBJECT
public:
    TfrmPagina(IGradeSuperficie& grade, IPadroesComponente& padroes, IDialogosSuperficie& dialogos,
        IAvisosSuperficie* avisos, QWidget* pai = nullptr);
    // Where the status and selection notices go (null: nowhere).
    void DefineAvisos(IAvisosSuperficie* avisos) { m_avisos = avisos; }

    // --- the edit road's notices: the shown page is rendered again ---
    void ComponenteAlterado(TComponentePagina* componente) override;
    void ComponentesAlterados(TPagina* pagina) override;

    TInteracaoSuperficie& GetNucleo() { return m_nucleo; }
    TAreaEdicao* GetAreaEdicao() const { return m_area; }
    TReguaPagina* GetReguaAcima() const { return m_reguaAcima; }
    TReguaPagina* GetReguaLado() const { return m_reguaLado; }
    QScrollArea* GetRolagem() const { return m_rolagem; }
    const QTimer& GetTimerTeclado() const { return m_timer; }

    // Shows the page, rendered anew, scrolled to its top-left corner.
    void CarregaPagina(TPagina* pagina);
    void DescarregaPagina();
    // Full refresh: edit state reset, load-error indicator; the page is rendered only when it has no
    // picture yet (its changes are rendered as the edit road tells them).
    void Atualiza();
    // After a component changed: render again.
    void Redesenha();
    // After the page's size or margins changed: lay out and render again, keeping the scroll position.
    void ReorganizaPagina();
    // Screen pixels per page pixel. The page is not rendered again: the area stretches its picture as it
    // paints. The zoom it already has changes nothing.
    void SetZoom(long double zoom);
    void SetUsaRegua(bool usa);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    // The notices of the core go to the controller.
    void MostraPosicao(int x, int y) override
    {
        if (m_avisos)
            m_avisos->MostraPosicao(x, y);
    }
    void MostraMensagem(const QString& t) override
    {
        if (m_avisos)
            m_avisos->MostraMensagem(t);
    }
    void LimpaMensagem() override
    {
        if (m_avisos)
            m_avisos->LimpaMensagem();
    }
    void MostraErrosCarga(const QString& t) override
    {
        if (m_avisos)
            m_avisos->MostraErrosCarga(t);
    }
    void SelecaoAlterada(const TAlcaComponente& s) override;

    void AposEvento();
    void AtualizaReguas();
    void Recarrega(bool renderiza);
    // Renders the page; a failure, or the first rendering that works after one, shows in the status.
    void Renderiza();
    void MostraStatusCarga();

    IAvisosSuperficie* m_avisos;
    TInteracaoSuperficie m_nucleo;
    QScrollArea* m_rolagem;
    TAreaEdicao* m_area;
    TReguaPagina* m_reguaAcima;
    TReguaPagina* m_reguaLado;
    QWidget* m_espacador;
    QTimer m_timer;
    // The status shows that the page could not be rendered.
    bool m_falhaMostrada = false;
};
