#pragma once
#include "editor/controlador/TInterfacePagina.h"
#include "editor/superficie/IAvisosSuperficie.h"
#include <QImage>
#include <functional>

class TControlador;
class TfrmPagina;
class TGradeAjuste;

// The page window as the controller sees it, and the controller's status bar as the page window sees
// it. Grid values go to the surface's grid; the inspector's part is reached through hooks that the
// assembly sets once the inspector exists. Changes of the book never pass here: the page window and
// the inspector hear them from the edit road.
class TPaginaControlador : public TInterfacePagina, public IAvisosSuperficie {
public:
    TPaginaControlador(TfrmPagina& pagina, TGradeAjuste& grade);

    // The status bar's owner (null: none, while the program is built or shut down).
    void DefineControlador(TControlador* controlador) { m_controlador = controlador; }
    // The selection changed: the inspector shows it.
    std::function<void()> AoMudarSelecao;
    // Runs on a double click on the load-error message (the list of occurrences).
    std::function<void()> AoListarErros;

    std::function<void()> AoAtualizarInspetor;
    std::function<void()> AoLimparInspetor;
    std::function<void(TComponentePagina*)> AoRegistrarNoInspetor;

    void CarregaPagina(TPagina* pagina) override;
    void DescarregaPagina() override;
    TPagina* PaginaMostrada() const override;
    void Exibe(bool visivel) override;
    void Foca() override;
    void SetUsaRegua(bool usa) override;
    void SetUsaGrade(bool usa) override;
    void SetValorGrade(int valor) override;
    void SetZoom(long double zoom) override;
    long double GetZoom() const override;
    void Atualiza() override;
    void Redesenha() override;
    TComponentePagina* ComponenteSelecionado() const override;
    void SelecionaComponente(TComponentePagina* componente) override;
    void EsqueceSelecao() override;
    void SetFerramenta(TFerramentaSelecionada ferramenta) override;
    void InsereComponente() override;
    void AtualizaInspetor() override;
    void LimpaInspetor() override;
    void RegistraNoInspetor(TComponentePagina* componente) override;
    void TeclaPressionada(int tecla, Qt::KeyboardModifiers modificadores) override;
    void TeclaSolta(int tecla, Qt::KeyboardModifiers modificadores) override;
    void DefineEdicao(TEdicaoLivro* edicao) override;

    // --- the page window's notices ---
    void MostraPosicao(int x, int y) override;
    void MostraMensagem(const QString& texto) override;
    void LimpaMensagem() override;
    void MostraErrosCarga(const QString& texto) override;
    void SelecaoAlterada(const TAlcaComponente& selecao) override;

private:
    TfrmPagina& m_pagina;
    TGradeAjuste& m_grade;
    TControlador* m_controlador = nullptr;
    QImage m_imagemErro;
};
