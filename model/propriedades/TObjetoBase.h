#pragma once
#include "model/propriedades/TPropertyItem.h"
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// An object that publishes its settings as a list of property items, so that the inspector and a few
// dialogs edit it without knowing its class. The "Nome" item is created first and is always the first
// item. The list holds the object's own items in creation order, then items imported from other
// objects; that is the display order.
//
// Ownership: the object owns exactly the items made by its `CriaPropriedade`, once each, whatever the
// list holds; items imported from another object stay that object's, which must outlive the importer's
// use of them (in practice the importer owns the object it imports from).
class TObjetoBase {
public:
    TObjetoBase();
    virtual ~TObjetoBase();
    TObjetoBase(const TObjetoBase&) = delete;
    TObjetoBase& operator=(const TObjetoBase&) = delete;

    // A new item owned by this object and appended to its list; the pointer stays valid as long as the
    // object lives.
    template <class T, class... Argumentos>
    T* CriaPropriedade(const QString& titulo, Argumentos&&... argumentos)
    {
        auto item = std::make_unique<T>(this, titulo, std::forward<Argumentos>(argumentos)...);
        T* p = item.get();
        m_itens.append(p);
        m_proprios.push_back(std::move(item));
        return p;
    }

    // Hides the basic items of an object embedded in another one.
    virtual void OcultaPropriedadesBasicas() = 0;

    QString GetNome() const;
    // Here only stores the name; components also mark themselves modified.
    virtual void SetNome(const QString& nome);
    TPropertyString* GetPropNome() const { return Nome; }

    const QList<TPropertyItem*>& GetItens() const { return m_itens; }
    int QuantidadeItens() const { return int(m_itens.size()); }
    TPropertyItem* GetItem(int i) const { return m_itens.at(i); }
    // The first item with exactly this caption, or null.
    TPropertyItem* ProcuraItem(const QString& titulo) const;

    // The first item with exactly this caption gets `visivel`; nothing when none matches.
    void SetPropriedadeVisivel(const QString& titulo, bool visivel);
    // Finds the first item of `origem` captioned `titulo`; renames it to `novoTitulo` unless that is
    // empty (the rename shows in both objects), and lists it here unless it is already one of this
    // object's own items.
    void ImportaPropriedade(TObjetoBase* origem, const QString& titulo, const QString& novoTitulo);
    // The same search and rename; lists the item here (without the owner test), gives it `visivel` and
    // returns it, or null when not found.
    TPropertyItem* ImportaPropriedade(
        TObjetoBase* origem, const QString& titulo, const QString& novoTitulo, bool visivel);

    // Fired after an editor changed an item's value (last step of the change protocol). Assigned by the
    // page editing surface, never by the object itself.
    std::function<void(TPropertyItem*)> OnAlteraPropriedade;

protected:
    TPropertyString* Nome;

private:
    QList<TPropertyItem*> m_itens;
    std::vector<std::unique_ptr<TPropertyItem>> m_proprios; // made by CriaPropriedade
};
