/*
 * Passes the surface's notices on: status texts go to the controller, selection and component
 * changes to the hooks. Each target is tested at the moment of the call, so a notice that comes
 * before its target is set is dropped.
 */
#include "editor/janela/TAvisosEditor.h"
#include "editor/controlador/TControlador.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "platform/Bitmap.h"

void TAvisosEditor::MostraPosicao(int x, int y)
{
    if (m_controlador && m_controlador->GetUsaRegua())
        m_controlador->MostraPosicao(x, y);
}

void TAvisosEditor::MostraMensagem(const QString& texto)
{
    if (m_controlador)
        m_controlador->MostraMensagem(texto);
}

void TAvisosEditor::LimpaMensagem()
{
    if (m_controlador)
        m_controlador->LimpaMensagem();
}

void TAvisosEditor::MostraErrosCarga(const QString& texto)
{
    if (!m_controlador)
        return;
    // Fetched at the first load error and kept in the member, so the address passed below stays
    // valid after this call returns.
    if (m_imagemErro.isNull())
        m_imagemErro = BibliotecaImagens().ImagemCancela()->Imagem();
    m_controlador->MostraMensagem(texto, &m_imagemErro, [this] {
        // Tested when the callback runs, so a hook set after the message still counts.
        if (AoListarErros)
            AoListarErros();
    });
}

void TAvisosEditor::SelecaoAlterada(const TAlcaComponente& selecao)
{
    if (AoMudarSelecao)
        AoMudarSelecao(selecao);
}

void TAvisosEditor::ComponenteIncluido(TComponentePagina& componente)
{
    if (AoIncluirComponente)
        AoIncluirComponente(componente);
}

void TAvisosEditor::ComponenteRemovido(TComponentePagina& componente)
{
    if (AoRemoverComponente)
        AoRemoverComponente(componente);
}

void TAvisosEditor::AtualizaValores()
{
    if (AoAtualizarValores)
        AoAtualizarValores();
}
