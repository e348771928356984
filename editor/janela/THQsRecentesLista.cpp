/*
 * Adds a book through a TListaHQs that lives for one call.
 */
#include "editor/janela/THQsRecentesLista.h"
#include "editor/livros/TListaHQs.h"

void THQsRecentesLista::RegistraHQRecente(const THQ& hq)
{
    TListaHQs lista(m_ini());
    lista.AdicionaHQ(hq);
}
