/*
 * Creates the editor's seven tool windows and the shape picker, and is the one object through
 * which the controller and the page surface reach them. Most calls go straight to the bar that
 * holds the value, so colours, zoom, font and shapes are not copied here. A TIdFerramenta leads to
 * its window, its section name and the action that shows it. DefineControlador hands the
 * controller to all seven windows and may be called again to replace it.
 */
#include "TConjuntoFerramentas.h"
#include "editor/controlador/TControlador.h"
#include "TBarraCores.h"
#include "TBarraEdicaoControles.h"
#include "TBarraHQ.h"
#include "TBarraNavegacaoHistoria.h"
#include "TBarraSair.h"
#include "TBarraZoom.h"
#include "TfrmEdicaoFontes.h"
#include "TfrmSelecionaPoligono.h"

TConjuntoFerramentas::TConjuntoFerramentas(TControlador* controlador, TFonteAcoes acoes, QWidget* pai)
{
    // The source is passed on without a move because every window needs it.
    m_palheta = new TBarraEdicaoControles(acoes, pai);
    m_hq = new TBarraHQ(acoes, pai);
    m_navegacao = new TBarraNavegacaoHistoria(acoes, pai);
    m_fontes = new TfrmEdicaoFontes(acoes, pai);
    m_cores = new TBarraCores(acoes, pai);
    m_zoom = new TBarraZoom(acoes, pai);
    m_sair = new TBarraSair(acoes, pai);
    // This loop starts once all seven pointers are set, as Janela reads them. The ids must run
    // from 0 without gaps and each needs a case in Janela, or a null pointer is used here.
    for (int i = 0; i < QuantidadeFerramentas; ++i)
        Janela(TIdFerramenta(i))->Inicializa();
    // The picker is made once, hidden, and reused for every choice.
    m_seletor = new TfrmSelecionaPoligono(pai);
    m_seletor->Inicializa();
    m_seletor->hide();
    m_palheta->DefineEscolhaFormato(m_seletor);
    // The controller comes last, so while the windows are being built Controlador() is still null
    // and their handlers do nothing.
    DefineControlador(controlador);
}

// No window is deleted here: each was given `pai` as its parent.
TConjuntoFerramentas::~TConjuntoFerramentas() = default;

void TConjuntoFerramentas::DefineControlador(TControlador* controlador)
{
    m_controlador = controlador;
    // Janela returns the wider base type, so the cast holds only while every tool window derives
    // from TBarraFerramentaEditor.
    for (int i = 0; i < QuantidadeFerramentas; ++i)
        static_cast<TBarraFerramentaEditor*>(Janela(TIdFerramenta(i)))->DefineControlador(controlador);
}

void TConjuntoFerramentas::DefineInteracao(TInteracaoUsuario* interacao)
{
    m_fontes->DefineInteracao(interacao);
}

void TConjuntoFerramentas::DefineEscolhaFormato(IEscolhaFormato* escolha)
{
    // Null brings back the built-in picker, so the palette is not left without one.
    m_palheta->DefineEscolhaFormato(escolha ? escolha : m_seletor);
}

TVinhetariumFormFerramenta* TConjuntoFerramentas::Janela(TIdFerramenta id) const
{
    switch (id) {
    case TIdFerramenta::Componentes: return m_palheta;
    case TIdFerramenta::HQ: return m_hq;
    case TIdFerramenta::Navegacao: return m_navegacao;
    case TIdFerramenta::Formatacao: return m_fontes;
    case TIdFerramenta::Cores: return m_cores;
    case TIdFerramenta::Zoom: return m_zoom;
    case TIdFerramenta::Sair: return m_sair;
    }
    // Reached only by a value outside the enumeration.
    return nullptr;
}

// The names are literals and not entries of Textos, so a change to the interface texts leaves them
// alone.
QString TConjuntoFerramentas::Secao(TIdFerramenta id)
{
    switch (id) {
    case TIdFerramenta::Componentes: return QStringLiteral("Form Componentes");
    case TIdFerramenta::HQ: return QStringLiteral("Form HQ");
    case TIdFerramenta::Navegacao: return QStringLiteral("Form Navegacao");
    case TIdFerramenta::Formatacao: return QStringLiteral("Form Formatacao");
    case TIdFerramenta::Cores: return QStringLiteral("Form Cores");
    case TIdFerramenta::Zoom: return QStringLiteral("Form Zoom");
    case TIdFerramenta::Sair: return QStringLiteral("Form Sair");
    }
    return {};
}

TAcao TConjuntoFerramentas::AcaoExibir(TIdFerramenta id)
{
    switch (id) {
    case TIdFerramenta::Componentes: return TAcao::acExibirPalhetaComponentes;
    case TIdFerramenta::HQ: return TAcao::acExibirBarraHQ;
    case TIdFerramenta::Navegacao: return TAcao::acExibirNavegacaoHistoria;
    case TIdFerramenta::Formatacao: return TAcao::acExibirFormatacao;
    case TIdFerramenta::Cores: return TAcao::acExibirBarraCores;
    case TIdFerramenta::Zoom: return TAcao::acExibirBarraZoom;
    case TIdFerramenta::Sair: return TAcao::acExibirBarraSair;
    }
    // A TAcao has no empty value to give here, so an id outside the enumeration falls back to the
    // exit bar's action.
    return TAcao::acExibirBarraSair;
}

// --- controller ---

void TConjuntoFerramentas::PressionaCursor() { m_palheta->PressionaCursor(); }

// Reading also clears the flag, so one double click is answered once: the first call gives true
// and the next false, until the palette raises it again.
bool TConjuntoFerramentas::ConsomeDuploClique()
{
    const bool havia = m_palheta->FInseridoDuploClique;
    m_palheta->FInseridoDuploClique = false;
    return havia;
}

// SetZoom only stores and shows the percent without notifying the controller, so a controller that
// calls this is not called back.
void TConjuntoFerramentas::MostraZoom(int porcento) { m_zoom->SetZoom(porcento); }
void TConjuntoFerramentas::HabilitaZoom(bool habilitado) { m_zoom->HabilitaControles(habilitado); }
// From 110, which is not an entry, more zoom gives 120 and less gives 100; from 600, more zoom
// stays at 600.
int TConjuntoFerramentas::ProximoZoom(int porcento, bool aproxima) { return TBarraZoom::ProximoZoom(porcento, aproxima); }
TColor TConjuntoFerramentas::GetCorBorda() const { return m_cores->GetCorBorda(); }
void TConjuntoFerramentas::SetCorBorda(TColor cor) { m_cores->SetCorBorda(cor); }
TColor TConjuntoFerramentas::GetCorPreenchimento() const { return m_cores->GetCorPreenchimento(); }
void TConjuntoFerramentas::SetCorPreenchimento(TColor cor) { m_cores->SetCorPreenchimento(cor); }
int TConjuntoFerramentas::GetEspessuraBorda() const { return m_cores->GetEspessuraBorda(); }
void TConjuntoFerramentas::SetEspessuraBorda(int espessura) { m_cores->SetEspessuraBorda(espessura); }

void TConjuntoFerramentas::AtualizaValoresInspetor()
{
    // The callback is optional, and calling an empty std::function would throw.
    if (AoAtualizarInspetor)
        AoAtualizarInspetor();
}

// --- page surface ---

int TConjuntoFerramentas::GetFormatoBalao() const { return m_palheta->FFormatoBalao; }
int TConjuntoFerramentas::GetFormatoQuadrinho() const { return m_palheta->FFormatoQuadrinho; }
// Only the pressed button changes; the tool's action is not run.
void TConjuntoFerramentas::PressionaFerramenta(TFerramentaSelecionada ferramenta) { m_palheta->Pressiona(ferramenta); }
QString TConjuntoFerramentas::GetNomeFonte() const { return m_fontes->GetNomeFonte(); }
int TConjuntoFerramentas::GetTamanhoFonte() const { return m_fontes->GetTamanhoFonte(); }
TFontStyles TConjuntoFerramentas::GetEstiloFonte() const { return m_fontes->GetEstiloFonte(); }
TColor TConjuntoFerramentas::GetCorFonte() const { return m_fontes->GetCorFonte(); }
int TConjuntoFerramentas::GetAlinhamento() const { return m_fontes->GetAlinhamento(); }
void TConjuntoFerramentas::ComponenteAlterado(TComponentePagina* componente)
{
    // The bars follow the selected component alone, so a change to another one leaves their values
    // as they are. Null, or having no controller, is ignored too.
    if (componente && m_controlador && componente == m_controlador->ComponenteSelecionado())
        CarregaPadroesDe(*this, *componente);
}

void TConjuntoFerramentas::CarregaFonte(const TFont& fonte) { m_fontes->CarregaFonte(fonte); }
void TConjuntoFerramentas::DefineAlinhamento(int alinhamento) { m_fontes->DefineAlinhamento(alinhamento); }

void TConjuntoFerramentas::CarregaCores(TColor corBorda, TColor corPreenchimento, int espessura)
{
    m_cores->SetCorBorda(corBorda);
    m_cores->SetCorPreenchimento(corPreenchimento);
    // A width of 0 releases all the width buttons, while a negative one is stored and leaves the
    // pressed button down, so GetEspessuraBorda goes on giving that button's number.
    m_cores->SetEspessuraBorda(espessura);
}
