/*
 * Works out a drop as a list of old indices, touching no page itself.
 */
#include "output/visualizador/ReordenaPaginas.h"
#include <algorithm>
#include <numeric>

std::vector<int> OrdemAposSoltar(int quantidade, const std::vector<bool>& selecionados, int alvo)
{
    std::vector<int> ordem(size_t(std::max(quantidade, 0)));
    std::iota(ordem.begin(), ordem.end(), 0);
    auto selecionado = [&](int i) { return i >= 0 && size_t(i) < selecionados.size() && selecionados[size_t(i)]; };
    if (alvo < 0 || alvo >= quantidade || selecionado(alvo))
        return ordem;
    std::vector<int> movidas;
    for (int i = quantidade - 1; i >= 0; --i)
        if (selecionado(i))
            movidas.push_back(i);
    // Five pages, 3 and 4 dropped on 1: moving 4 gives 0 4 1 2 3, then moving 3 gives 0 3 4 1 2.
    for (int pagina : movidas) {
        ordem.erase(std::find(ordem.begin(), ordem.end(), pagina));
        ordem.insert(ordem.begin() + alvo, pagina);
    }
    return ordem;
}
