#pragma once
#include "editor/superficie/IAvisosSuperficie.h"
#include <QImage>
#include <functional>

class TControlador;

// What the page surface tells the rest of the editor: the status bar through the controller, and the
// inspector through hooks the assembly sets once the inspector exists.
class TAvisosEditor : public IAvisosSuperficie {
public:
    void DefineControlador(TControlador* controlador) { m_controlador = controlador; }
    // Runs on a double click on the load-error message (the list of occurrences).
    std::function<void()> AoListarErros;

    std::function<void(const TAlcaComponente&)> AoMudarSelecao;
    std::function<void(TComponentePagina&)> AoIncluirComponente;
    std::function<void(TComponentePagina&)> AoRemoverComponente;
    std::function<void()> AoAtualizarValores;

    void MostraPosicao(int x, int y) override;
    void MostraMensagem(const QString& texto) override;
    void LimpaMensagem() override;
    void MostraErrosCarga(const QString& texto) override;
    void SelecaoAlterada(const TAlcaComponente& selecao) override;
    void ComponenteIncluido(TComponentePagina& componente) override;
    void ComponenteRemovido(TComponentePagina& componente) override;
    void AtualizaValores() override;
    void PaginaAlterada(bool reorganiza) override {}

private:
    TControlador* m_controlador = nullptr;
    QImage m_imagemErro;
};
