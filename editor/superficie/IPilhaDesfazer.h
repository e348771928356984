#pragma once
#include "editor/edicao/TPilhaOperacoes.h"
#include <cstdint>

class TComponentePagina;

// The undo slot as the page surface records into it. The controller's undo slot implements it: a
// code-0 record is only pending until ConfirmaOperacao; the other codes are recorded at once.
class IPilhaDesfazer {
public:
    // Codes are the undo slot's (TTipoOperacao).
    virtual ~IPilhaDesfazer() = default;
    // Takes a snapshot of the component now (the component is live and belongs to the shown page).
    virtual void RegistraOperacao(TComponentePagina* componente, uint8_t codigo) = 0;
    virtual void ConfirmaOperacao() = 0;
};
