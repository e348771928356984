/*
 * Stands in for the editor's windows in a benchmark, with one object answering through four
 * interfaces. A page given to CarregaPagina is what PaginaMostrada returns until DescarregaPagina
 * invalidates and forgets it, and GetZoom returns the last SetZoom. Other setters drop their value
 * and other getters give fixed answers.
 */
#pragma once
#include "bench/InteracaoMuda.h"
#include "editor/controlador/TInterfacePagina.h"
#include "editor/controlador/TInterfacePrincipal.h"
#include "editor/controlador/TJanelasFerramenta.h"
#include "model/componentes/TPagina.h"

// The editor's windows for a benchmark, doing nothing: they only remember the page shown and the zoom.
struct TJanelasMudas : TInterfacePrincipal, TInterfacePagina, TJanelasFerramenta, TInteracaoMuda {
    // Not owned: a page loaded here must stay alive until it is unloaded or replaced, since
    // unloading calls into it.
    TPagina* Pagina = nullptr;
    long double Zoom = 1.0L;

    void HabilitaAcao(TAcao, bool) override { }
    void MarcaAcao(TAcao, bool) override { }
    void DefineTitulo(const QString&) override { }
    // The callback is dropped without being called.
    void DefineMensagem(const QString&, const QImage*, std::function<void()>) override { }
    void DefinePosicao(const QString&) override { }
    void ExibeBarraEstatus(bool) override { }
    bool TemControleAtivo() const override { return false; }
    void CarregaPagina(TPagina* p) override { Pagina = p; }
    void DescarregaPagina() override
    {
        // Unloading with no page loaded is harmless. Invalidating makes the page's next rendering
        // start afresh instead of from its caches.
        if (Pagina)
            Pagina->Invalida();
        Pagina = nullptr;
    }
    TPagina* PaginaMostrada() const override { return Pagina; }
    void Exibe(bool) override { }
    void Foca() override { }
    void SetUsaRegua(bool) override { }
    void SetUsaGrade(bool) override { }
    void SetValorGrade(int) override { }
    void SetZoom(long double z) override { Zoom = z; }
    long double GetZoom() const override { return Zoom; }
    void Atualiza() override { }
    void Redesenha() override { }
    // Null even after SelecionaComponente, which keeps nothing.
    TComponentePagina* ComponenteSelecionado() const override { return nullptr; }
    void SelecionaComponente(TComponentePagina*) override { }
    void EsqueceSelecao() override { }
    void SetFerramenta(TFerramentaSelecionada) override { }
    void InsereComponente() override { }
    void AtualizaInspetor() override { }
    void LimpaInspetor() override { }
    void RegistraNoInspetor(TComponentePagina*) override { }
    void TeclaPressionada(int, Qt::KeyboardModifiers) override { }
    void TeclaSolta(int, Qt::KeyboardModifiers) override { }
    void PressionaCursor() override { }
    bool ConsomeDuploClique() override { return false; }
    void MostraZoom(int) override { }
    void HabilitaZoom(bool) override { }
    // Gives back p in both directions: 100 stays 100, so stepping never changes the zoom.
    int ProximoZoom(int p, bool) override { return p; }
    TColor GetCorBorda() const override { return 0; }
    void SetCorBorda(TColor) override { }
    TColor GetCorPreenchimento() const override { return 0; }
    void SetCorPreenchimento(TColor) override { }
    // Still 1 after SetEspessuraBorda(5).
    int GetEspessuraBorda() const override { return 1; }
    void SetEspessuraBorda(int) override { }
    void AtualizaValoresInspetor() override { }
};
