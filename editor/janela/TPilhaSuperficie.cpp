/*
 * Hands undo calls on to the controller; while none is set they do nothing.
 */
#include "editor/janela/TPilhaSuperficie.h"
#include "editor/controlador/TControlador.h"

void TPilhaSuperficie::RegistraOperacao(TComponentePagina* componente, uint8_t codigo)
{
    // A code above toInclusao is dropped before the cast.
    if (m_controlador && codigo <= toInclusao)
        m_controlador->RegistraOperacao(componente, TTipoOperacao(codigo));
}

void TPilhaSuperficie::ConfirmaOperacao()
{
    if (m_controlador)
        m_controlador->ConfirmaOperacao();
}
