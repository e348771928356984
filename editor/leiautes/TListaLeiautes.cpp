/*
 * Builds the built-in layouts from two tables, the grids first and then the layouts by rows, and
 * hands out plain pointers to layouts the list owns. Positions and numbered names follow table
 * order, so inserting an entry renames those after it. Cria destroys every layout held, so
 * pointers from Leiaute or Adiciona must not be used after it.
 */
#include "editor/leiautes/TListaLeiautes.h"

namespace {
struct TGradePadrao {
    int Colunas;
    int Linhas;
};
// In list order: 1 column by 1 to 5 rows, 2 to 5 columns by 1 row, 2 and 3 columns by 2 to 5 rows.
constexpr TGradePadrao GradesPadrao[] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 1}, {3, 1}, {4, 1}, {5, 1},
    {2, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 2}, {3, 3}, {3, 4}, {3, 5}};
// Panels per row, from the top: {1, 2} is one wide panel above two.
const std::vector<std::vector<int>> LinhasPadrao = {{1, 2}, {2, 1}, {1, 2, 2}, {2, 1, 2}, {2, 2, 1}, {2, 1, 1},
    {1, 2, 1}, {1, 1, 2}, {2, 3, 3}, {3, 2, 3}, {3, 3, 2}, {3, 2, 2}, {2, 3, 2}, {2, 2, 3}, {3, 2}, {2, 3}};
// In percent, and provisional: AplicaNaPagina recomputes the gap from the page size.
constexpr long double EspacoInicial = 1;
} // namespace

void TListaLeiautes::Cria()
{
    m_leiautes.clear();
    m_contador = 0;
    auto novo = [this] {
        auto l = std::make_unique<TLeiautePagina>();
        l->Padrao = true;
        l->Nome = QStringLiteral("Leiaute Padrão %1").arg(++m_contador);
        return l;
    };
    for (const TGradePadrao& g : GradesPadrao) {
        auto l = novo();
        l->CriaGrade(g.Colunas, g.Linhas, EspacoInicial, EspacoInicial);
        m_leiautes.push_back(std::move(l));
    }
    for (const std::vector<int>& linhas : LinhasPadrao) {
        auto l = novo();
        l->CriaPorLinhas(linhas, EspacoInicial, EspacoInicial);
        m_leiautes.push_back(std::move(l));
    }
}

TLeiautePagina* TListaLeiautes::Leiaute(int indice) const
{
    if (indice < 0 || indice >= Quantidade())
        return nullptr;
    return m_leiautes[size_t(indice)].get();
}

int TListaLeiautes::IndicePorNome(const QString& nome) const
{
    // Adiciona does not refuse a repeated name; the earliest layout wins, so a built-in one is
    // found before an added one.
    for (int i = 0; i < Quantidade(); ++i)
        if (m_leiautes[size_t(i)]->Nome == nome)
            return i;
    return -1;
}

TLeiautePagina* TListaLeiautes::Adiciona(std::unique_ptr<TLeiautePagina> leiaute)
{
    if (!leiaute)
        return nullptr;
    m_leiautes.push_back(std::move(leiaute));
    return m_leiautes.back().get();
}
