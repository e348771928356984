#pragma once
#include "editor/leiautes/TLeiautePagina.h"
#include <memory>
#include <vector>

// The built-in page layouts, all made in code, plus any layout added while the chooser is open.
class TListaLeiautes {
public:
    TListaLeiautes() { Cria(); }

    // Starts the list again with the 33 built-in layouts, named "Leiaute Padrão 1" to "Leiaute Padrão 33".
    void Cria();
    int Quantidade() const { return int(m_leiautes.size()); }
    TLeiautePagina* Leiaute(int indice) const;
    // The index of the layout of that name, or -1.
    int IndicePorNome(const QString& nome) const;
    TLeiautePagina* Adiciona(std::unique_ptr<TLeiautePagina> leiaute);

    static constexpr int QuantidadePadrao = 33;

private:
    int m_contador = 0;
    std::vector<std::unique_ptr<TLeiautePagina>> m_leiautes;
};
