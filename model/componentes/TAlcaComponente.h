#pragma once
#include <cstdint>

class TComponentePagina;
class THQ;

// What the editor keeps of a component across user actions (selection, undo slot, clipboard source):
// the component's run-wide id, never a pointer to dereference. Every use resolves it against a tree
// first, so a component that was deleted, detached or replaced by an undo is simply not found.
class TAlcaComponente {
public:
    TAlcaComponente() = default;
    explicit TAlcaComponente(const TComponentePagina* componente);

    bool Vazia() const { return m_id == 0; }
    uint64_t GetId() const { return m_id; }
    // The component when it lies in raiz's tree (raiz itself included), else null.
    TComponentePagina* Resolve(const TComponentePagina* raiz) const;
    // The component when it lies on any page of the book or its template page, else null.
    TComponentePagina* Resolve(const THQ& hq) const;

    friend bool operator==(const TAlcaComponente&, const TAlcaComponente&) = default;

private:
    uint64_t m_id = 0;
};

// The component with that id in raiz's tree, else null.
TComponentePagina* ProcuraPorId(const TComponentePagina* raiz, uint64_t id);
