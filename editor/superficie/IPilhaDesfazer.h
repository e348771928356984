#pragma once
#include <cstdint>

class TComponentePagina;

// The undo slot as the page surface records into it. The controller's undo slot implements it: a
// code-0 record is only pending until ConfirmaOperacao; the other codes are recorded at once.
class IPilhaDesfazer {
public:
    // Operation codes, as the undo slot stores them.
    static constexpr uint8_t toAlteracao = 0;
    static constexpr uint8_t toPosicao = 1;
    static constexpr uint8_t toExclusao = 2;
    static constexpr uint8_t toInclusaoPagina = 3;
    static constexpr uint8_t toExclusaoPagina = 4;
    static constexpr uint8_t toInclusao = 5;

    virtual ~IPilhaDesfazer() = default;
    // Takes a snapshot of the component now (the component is live and belongs to the shown page).
    virtual void RegistraOperacao(TComponentePagina* componente, uint8_t codigo) = 0;
    virtual void ConfirmaOperacao() = 0;
};
