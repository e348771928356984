/*
 * Finds a component again from its stored id by walking component trees, with id 0 standing for no
 * component. The result points into the tree searched, so it lasts only as long as that component.
 */
#include "model/componentes/TAlcaComponente.h"
#include "model/componentes/TComponentePagina.h"
#include "model/componentes/TPagina.h"
#include "model/livro/THQ.h"

TAlcaComponente::TAlcaComponente(const TComponentePagina* componente)
    : m_id(componente ? componente->GetId() : 0)
{
}

TComponentePagina* ProcuraPorId(const TComponentePagina* raiz, uint64_t id)
{
    if (!raiz || id == 0)
        return nullptr;
    if (raiz->GetId() == id)
        return const_cast<TComponentePagina*>(raiz);
    // Depth first; the first match ends the search.
    for (int i = 0; i < raiz->QuantidadeFilhos(); ++i)
        if (auto* achado = ProcuraPorId(raiz->GetFilho(i), id))
            return achado;
    return nullptr;
}

TComponentePagina* TAlcaComponente::Resolve(const TComponentePagina* raiz) const
{
    return ProcuraPorId(raiz, m_id);
}

TComponentePagina* TAlcaComponente::Resolve(const THQ& hq) const
{
    if (m_id == 0)
        return nullptr;
    for (int n = 1; n <= hq.QuantidadePaginas(); ++n)
        if (auto* achado = ProcuraPorId(hq.GetPagina(n), m_id))
            return achado;
    // The template comes last, after the pages, which are numbered from 1.
    return ProcuraPorId(hq.GetModelo(), m_id);
}
