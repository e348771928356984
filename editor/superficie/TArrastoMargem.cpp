/*
 * Turns mouse positions on a ruler into page margins. Pressiona picks the margin under the mouse
 * and keeps it in m_modo, Move turns the position into a feedback line without touching the page,
 * and Solta converts the release point to page pixels and hands the new margin to the edit road. A
 * press outside the grab zones leaves Nenhum, which makes the following Move and Solta do nothing.
 */
#include "editor/superficie/TArrastoMargem.h"
#include "editor/superficie/TVistaPagina.h"
#include "editor/edicao/TEdicaoLivro.h"
#include "model/componentes/TPagina.h"
#include "platform/Arredondamento.h"
#include <cstdlib>

TArrastoMargem::TModo TArrastoMargem::ZonaEm(bool horizontal, int coordenada, int rolagem) const
{
    const TPagina* p = m_vista.GetPagina();
    if (!p)
        return Nenhum;
    // Compared in screen pixels, so the zone is equally wide at any zoom: an edge at screen 40
    // with a scroll of 10 lies at 30 and answers to 28 through 32.
    const auto dentro = [&](int64_t borda) {
        const int64_t pos = int64_t(m_vista.ParaTela(borda)) - rolagem;
        return std::llabs(int64_t(coordenada) - pos) < 3;
    };
    if (horizontal) {
        if (dentro(p->GetMargemEsquerda()))
            return Esquerda;
        if (dentro(int64_t(p->GetLargura()) - p->GetMargemDireita()))
            return Direita;
    } else {
        if (dentro(p->GetMargemSuperior()))
            return Superior;
        if (dentro(int64_t(p->GetAltura()) - p->GetMargemInferior()))
            return Inferior;
    }
    return Nenhum;
}

TCursorSuperficie TArrastoMargem::CursorSobre(bool horizontal, int coordenada, int rolagem) const
{
    if (ZonaEm(horizontal, coordenada, rolagem) == Nenhum)
        return TCursorSuperficie::Padrao;
    return horizontal ? TCursorSuperficie::DivideHorizontal : TCursorSuperficie::DivideVertical;
}

void TArrastoMargem::Pressiona(bool horizontal, int coordenada, int rolagem)
{
    m_modo = ZonaEm(horizontal, coordenada, rolagem);
    m_linha.reset();
}

void TArrastoMargem::Move(bool horizontal, int coordenada, int rolagem)
{
    const bool doTopo = m_modo == Esquerda || m_modo == Direita;
    const bool doLado = m_modo == Superior || m_modo == Inferior;
    // Each ruler moves only its own pair of margins; a move that does not match the grabbed one
    // leaves the line alone.
    if ((horizontal && !doTopo) || (!horizontal && !doLado))
        return;
    const int c = SomaSaturada(rolagem, coordenada);
    m_linha = horizontal ? TRect(c, 0, SomaSaturada(c, 2), m_vista.AlturaNaTela())
                         : TRect(0, c, m_vista.LarguraNaTela(), SomaSaturada(c, 2));
}

bool TArrastoMargem::Solta(int coordenada, int rolagem)
{
    const TModo modo = m_modo;
    // The drag ends before any early return, so a release that sets nothing leaves no line behind;
    // the mode was copied first for the switch.
    Cancela();
    TPagina* p = m_vista.GetPagina();
    // Only the open book's edit road writes the page.
    if (modo == Nenhum || !p || !m_edicao)
        return false;
    const int c = SomaSaturada(rolagem, coordenada);
    int valor = 0;
    switch (modo) {
    case Esquerda:
    case Superior:
        // A release before the page's start gives a margin of 0, not a negative one.
        valor = c < 0 ? 0 : m_vista.ParaPagina(c);
        break;
    case Direita:
        // Measured back from the far edge and rounded once after the subtraction: a page 800 wide
        // released at 750.4 gives 49.6, so 50. Past the edge it is 0.
        valor = c > m_vista.LarguraNaTela() ? 0 : Arredonda(p->GetLargura() - m_vista.ParaPaginaExato(c));
        break;
    case Inferior:
        valor = c > m_vista.AlturaNaTela() ? 0 : Arredonda(p->GetAltura() - m_vista.ParaPaginaExato(c));
        break;
    default:
        break;
    }
    // A margin drag leaves no undo step; it still reaches the book through its edit road, which marks it
    // modified, tells the windows and keeps the margin in the undo slot's snapshot of the page.
    m_edicao->AlteraSemDesfazer(*p, [modo, valor](TComponentePagina& componente) {
        auto* pagina = dynamic_cast<TPagina*>(&componente);
        if (!pagina)
            return;
        switch (modo) {
        case Esquerda: pagina->SetMargemEsquerda(valor); break;
        case Direita: pagina->SetMargemDireita(valor); break;
        case Superior: pagina->SetMargemSuperior(valor); break;
        case Inferior: pagina->SetMargemInferior(valor); break;
        default: break;
        }
    });
    return true;
}

void TArrastoMargem::Cancela()
{
    m_modo = Nenhum;
    m_linha.reset();
}
