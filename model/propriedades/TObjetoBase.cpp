#include "model/propriedades/TObjetoBase.h"
#include "model/comum/Textos.h"

TObjetoBase::TObjetoBase()
{
    Nome = CriaPropriedade<TPropertyString>(Textos::PropNome);
}

// Only the items made here are freed, each once (by m_proprios): the list may hold an item twice
// (imported again) and items of other objects, which may already be gone.
TObjetoBase::~TObjetoBase() = default;

QString TObjetoBase::GetNome() const
{
    return Nome->GetValor();
}

void TObjetoBase::SetNome(const QString& nome)
{
    Nome->SetValor(nome);
}

TPropertyItem* TObjetoBase::ProcuraItem(const QString& titulo) const
{
    for (TPropertyItem* item : m_itens)
        if (item->GetTitulo() == titulo)
            return item;
    return nullptr;
}

void TObjetoBase::SetPropriedadeVisivel(const QString& titulo, bool visivel)
{
    if (TPropertyItem* item = ProcuraItem(titulo))
        item->SetVisivel(visivel);
}

void TObjetoBase::ImportaPropriedade(TObjetoBase* origem, const QString& titulo, const QString& novoTitulo)
{
    TPropertyItem* item = origem ? origem->ProcuraItem(titulo) : nullptr;
    if (!item)
        return;
    if (!novoTitulo.isEmpty())
        item->SetTitulo(novoTitulo);
    if (item->GetDono() != this)
        m_itens.append(item);
}

TPropertyItem* TObjetoBase::ImportaPropriedade(
    TObjetoBase* origem, const QString& titulo, const QString& novoTitulo, bool visivel)
{
    TPropertyItem* item = origem ? origem->ProcuraItem(titulo) : nullptr;
    if (!item)
        return nullptr;
    if (!novoTitulo.isEmpty())
        item->SetTitulo(novoTitulo);
    m_itens.append(item);
    item->SetVisivel(visivel);
    return item;
}
