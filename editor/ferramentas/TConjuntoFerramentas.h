#pragma once
#include "editor/controlador/Acoes.h"
#include "editor/controlador/TJanelasFerramenta.h"
#include "editor/edicao/TEdicaoLivro.h"
#include "editor/ferramentas/IEscolhaFormato.h"
#include "editor/superficie/IPadroesComponente.h"
#include <QString>
#include <functional>
#include <memory>

class QAction;
class QWidget;
class TControlador;
class TInteracaoUsuario;
class TVinhetariumFormFerramenta;
class TBarraEdicaoControles;
class TBarraHQ;
class TBarraNavegacaoHistoria;
class TfrmEdicaoFontes;
class TBarraCores;
class TBarraZoom;
class TBarraSair;
class TfrmSelecionaPoligono;

// The seven tool windows of the editor, in the order the main window lists them.
enum class TIdFerramenta { Componentes, HQ, Navegacao, Formatacao, Cores, Zoom, Sair };
constexpr int QuantidadeFerramentas = 7;

// Creates and holds the seven tool windows and answers for them to the controller (TJanelasFerramenta)
// and to the page surface (IPadroesComponente), so the main window hands this one object to both.
//
// The buttons are bound to the main window's actions, so the actions must exist before this object is
// built: `acoes` gives the action of each TAcao (null: the button is made without one and stays
// disabled). The controller is built after this object (it takes it as its TJanelasFerramenta), so it
// may be given later with DefineControlador; until then the handlers that call it do nothing.
// The windows are children of `pai` (which the main window moves into its docks); they go with it, so
// this object must not outlive `pai`'s children.
class TConjuntoFerramentas : public TJanelasFerramenta, public IPadroesComponente, public IOuvinteEdicao {
public:
    using TFonteAcoes = std::function<QAction*(TAcao)>;

    TConjuntoFerramentas(TControlador* controlador, TFonteAcoes acoes, QWidget* pai);
    ~TConjuntoFerramentas() override;
    TConjuntoFerramentas(const TConjuntoFerramentas&) = delete;
    TConjuntoFerramentas& operator=(const TConjuntoFerramentas&) = delete;

    void DefineControlador(TControlador* controlador);
    // The shared colour dialog's road, for the font colour (null: the font colour cannot be chosen).
    void DefineInteracao(TInteracaoUsuario* interacao);
    // The palette's shape picker; by default the program's own picker window (created hidden here).
    // Tests give a fake. Null restores the own picker.
    void DefineEscolhaFormato(IEscolhaFormato* escolha);

    TVinhetariumFormFerramenta* Janela(TIdFerramenta id) const;
    // The settings section of a window's docking keys ("Form Componentes", ...).
    static QString Secao(TIdFerramenta id);
    // The action that shows or hides a window (acExibirPalhetaComponentes, ...).
    static TAcao AcaoExibir(TIdFerramenta id);

    TBarraEdicaoControles* Palheta() const { return m_palheta; }
    TBarraHQ* BarraHQ() const { return m_hq; }
    TBarraNavegacaoHistoria* Navegacao() const { return m_navegacao; }
    TfrmEdicaoFontes* Formatacao() const { return m_fontes; }
    TBarraCores* Cores() const { return m_cores; }
    TBarraZoom* Zoom() const { return m_zoom; }
    TBarraSair* Sair() const { return m_sair; }
    TfrmSelecionaPoligono* Seletor() const { return m_seletor; }

    // --- the edit road: a change of the selection (an inspector edit, a dialog) shows in the bars ---
    void ComponenteAlterado(TComponentePagina* componente) override;

    // --- TJanelasFerramenta ---
    void PressionaCursor() override;
    bool ConsomeDuploClique() override;
    void MostraZoom(int porcento) override;
    void HabilitaZoom(bool habilitado) override;
    int ProximoZoom(int porcento, bool aproxima) override;
    TColor GetCorBorda() const override;
    void SetCorBorda(TColor cor) override;
    TColor GetCorPreenchimento() const override;
    void SetCorPreenchimento(TColor cor) override;
    int GetEspessuraBorda() const override;
    void SetEspessuraBorda(int espessura) override;
    // The inspector is not one of these windows; whoever holds it answers (may be left unset).
    void AtualizaValoresInspetor() override;
    std::function<void()> AoAtualizarInspetor;

    // --- IPadroesComponente (colours and border width as above) ---
    int GetFormatoBalao() const override;
    int GetFormatoQuadrinho() const override;
    void PressionaFerramenta(TFerramentaSelecionada ferramenta) override;
    QString GetNomeFonte() const override;
    int GetTamanhoFonte() const override;
    TFontStyles GetEstiloFonte() const override;
    TColor GetCorFonte() const override;
    int GetAlinhamento() const override;
    void CarregaFonte(const TFont& fonte) override;
    void DefineAlinhamento(int alinhamento) override;
    void CarregaCores(TColor corBorda, TColor corPreenchimento, int espessura) override;

private:
    TControlador* m_controlador = nullptr;
    TBarraEdicaoControles* m_palheta = nullptr;
    TBarraHQ* m_hq = nullptr;
    TBarraNavegacaoHistoria* m_navegacao = nullptr;
    TfrmEdicaoFontes* m_fontes = nullptr;
    TBarraCores* m_cores = nullptr;
    TBarraZoom* m_zoom = nullptr;
    TBarraSair* m_sair = nullptr;
    TfrmSelecionaPoligono* m_seletor = nullptr;
    std::unique_ptr<IEscolhaFormato> m_escolhaPropria;
};
