#pragma once
#include "editor/controlador/TInterfacePagina.h"
#include <functional>

class TfrmPagina;
class TGradeSuperficie;

// The page window as the controller sees it. Grid values go to the surface's grid; the inspector's
// part is reached through hooks that the assembly sets once the inspector exists.
class TPaginaControlador : public TInterfacePagina {
public:
    TPaginaControlador(TfrmPagina& pagina, TGradeSuperficie& grade);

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

private:
    TfrmPagina& m_pagina;
    TGradeSuperficie& m_grade;
};
