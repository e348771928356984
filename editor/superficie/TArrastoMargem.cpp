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
    if ((horizontal && !doTopo) || (!horizontal && !doLado))
        return;
    const int c = SomaSaturada(rolagem, coordenada);
    m_linha = horizontal ? TRect(c, 0, SomaSaturada(c, 2), m_vista.AlturaNaTela())
                         : TRect(0, c, m_vista.LarguraNaTela(), SomaSaturada(c, 2));
}

bool TArrastoMargem::Solta(int coordenada, int rolagem)
{
    const TModo modo = m_modo;
    Cancela();
    TPagina* p = m_vista.GetPagina();
    if (modo == Nenhum || !p)
        return false;
    const int c = SomaSaturada(rolagem, coordenada);
    const auto mudanca = [&] {
        switch (modo) {
        case Esquerda:
            p->SetMargemEsquerda(c < 0 ? 0 : m_vista.ParaPagina(c));
            break;
        case Direita:
            p->SetMargemDireita(c > m_vista.LarguraNaTela() ? 0 : Arredonda(p->GetLargura() - m_vista.ParaPaginaExato(c)));
            break;
        case Superior:
            p->SetMargemSuperior(c < 0 ? 0 : m_vista.ParaPagina(c));
            break;
        case Inferior:
            p->SetMargemInferior(c > m_vista.AlturaNaTela() ? 0 : Arredonda(p->GetAltura() - m_vista.ParaPaginaExato(c)));
            break;
        default:
            break;
        }
    };
    // A margin drag leaves no undo step; it still reaches the book through its edit road, which marks it
    // modified and tells the windows.
    if (m_edicao)
        m_edicao->AlteraSemDesfazer(p, mudanca);
    else
        mudanca();
    return true;
}

void TArrastoMargem::Cancela()
{
    m_modo = Nenhum;
    m_linha.reset();
}
