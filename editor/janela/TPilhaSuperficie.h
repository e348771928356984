#pragma once
#include "editor/superficie/IPilhaDesfazer.h"

class TControlador;

// The surface's undo records, through the controller to the open book's undo slot (which changes
// with each book; without a book nothing is recorded).
class TPilhaSuperficie : public IPilhaDesfazer {
public:
    void DefineControlador(TControlador* controlador) { m_controlador = controlador; }
    void RegistraOperacao(TComponentePagina* componente, uint8_t codigo) override;
    void ConfirmaOperacao() override;

private:
    TControlador* m_controlador = nullptr;
};
