#pragma once
#include "editor/janela/TJanelasSaida.h"
#include "editor/janela/TDialogosSuperficie.h"
#include "editor/janela/TLeiauteJanelas.h"
#include <QList>
#include <QString>
#include <memory>

class TComponentePagina;
class TConjuntoFerramentas;
class TControlador;
class IJanelasComponente;
class TDialogosSuperficie;
class TDocaFerramenta;
class TEscolhaHQJanelas;
class TGradeAjuste;
class THQsRecentesLista;
class TInteracaoPadrao;
class TInteracaoUsuario;
class TPaginaControlador;
class TfrmPagina;
class TfrmPrincipal;
class TfrmPropriedadesObjetos;
enum class TAcao;

// The editor put together: the main window, the page window, the tool windows and the inspector, the
// controller and the adapters between them. Building it is the program's start-up (the settings file's
// look first, then the windows, the controller's start-up and the saved layout); closing the main
// window is the shut-down (the save question, then the layout and settings written while every window
// still exists).
class TProgramaEditor {
public:
    // `caminhoIni`: the settings file (empty: the program's). `interacao`: the questions and dialogs
    // (null: the real ones); tests give a fake so nothing modal ever runs.
    explicit TProgramaEditor(const QString& caminhoIni = QString(), TInteracaoUsuario* interacao = nullptr);
    ~TProgramaEditor();
    TProgramaEditor(const TProgramaEditor&) = delete;
    TProgramaEditor& operator=(const TProgramaEditor&) = delete;

    TfrmPrincipal& Principal() const { return *m_principal; }
    TControlador& Controlador() const { return *m_controlador; }
    TfrmPagina& Pagina() const { return *m_pagina; }
    TConjuntoFerramentas& Ferramentas() const { return *m_ferramentas; }
    TfrmPropriedadesObjetos& Propriedades() const { return *m_propriedades; }
    // The eight tool windows' layout entries, in the order they are restored: inspector, palette,
    // colours, exit, zoom, navigation, book bar, formatting.
    const QList<TJanelaLeiaute>& Janelas() const { return m_janelas; }
    TDocaFerramenta* Doca(const QString& secao) const;
    // The viewer, printing and the exports, installed by the program (or a test) from the output layer.
    TJanelasSaida& JanelasSaida() { return m_saida; }

    // Runs an action's command.
    void Executa(TAcao acao);
    // The layout from the settings file (the file is opened again first).
    // The floating windows are placed when the main window shows (its client area is laid out then).
    void CarregaLeiauteJanelas();
    // The layout, grid and ruler to the settings file; a failure is swallowed and stops saving there.
    void SalvaConfiguracoes();
    // The look in force to the main window and the inspector, palette, navigation, formatting and book
    // windows.
    void AplicaTipoFormulario();
    // The windows behind the page's component dialogs, picker and menus (null: the program's own, or
    // every dialog cancelled when the program was given its questions' answers).
    void DefineJanelasComponente(IJanelasComponente* janelas);

private:
    TComandosSuperficie ComandosSuperficie();
    void PosicionaFlutuantes();
    bool PedeFechamento();
    void Fecha();
    void AtualizaInspetor();
    void RegistraNoInspetor(TComponentePagina* componente);
    void ExibeJanela(const QString& secao, bool visivel);

    std::unique_ptr<TInteracaoPadrao> m_interacaoPadrao;
    TInteracaoUsuario* m_interacao = nullptr; // the questions in force: the real dialogs or the caller's
    std::unique_ptr<TEscolhaHQJanelas> m_escolhaHQ;
    std::unique_ptr<THQsRecentesLista> m_recentes;
    std::unique_ptr<TGradeAjuste> m_grade;
    std::unique_ptr<IJanelasComponente> m_janelasComponente;
    std::unique_ptr<TDialogosSuperficie> m_dialogos;
    std::unique_ptr<TfrmPrincipal> m_principal;
    std::unique_ptr<TConjuntoFerramentas> m_ferramentas;
    TfrmPagina* m_pagina = nullptr; // a child of the main window's client area
    std::unique_ptr<TPaginaControlador> m_vista;
    std::unique_ptr<TControlador> m_controlador;
    TfrmPropriedadesObjetos* m_propriedades = nullptr; // in a dock of the main window
    QList<TJanelaLeiaute> m_janelas;
    TJanelasSaida m_saida;
    bool m_liberado = false;
    bool m_flutuantesPendentes = false;
};
