/*
 * Checks the surface's two context menus, the page's and a component's, at two levels. The entry
 * lists are compared first as plain item codes, through the filter that keeps the visible ones.
 * The menu built from such a list is then checked for its captions and for the code each action
 * carries.
 */
#include "editor/superficie/TMenusSuperficie.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TImagem.h"
#include "model/componentes/TQuadrinho.h"
#include "model/componentes/TSeta.h"
#include "model/componentes/TTexto.h"
#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

using I = TItemMenuSuperficie;

TEST(MenusSuperficie, PaginaColarSoComAlgoCopiado)
{
    EXPECT_EQ(ItensVisiveis(EntradasMenuPagina(true)),
        (std::vector<I> {I::Colar, I::ClonarPagina, I::Separador, I::PropriedadesPagina}));
    EXPECT_EQ(ItensVisiveis(EntradasMenuPagina(false)),
        (std::vector<I> {I::ClonarPagina, I::Separador, I::PropriedadesPagina}));
}

// One component class, with a factory so that the test builds its own object, and whether the two
// panel association items are expected.
struct CasoMenu {
    // Used as the test's name suffix, so it must be unique and made only of letters, digits or
    // underscores.
    const char* Nome;
    std::function<std::unique_ptr<TComponentePagina>()> Cria;
    bool Associa;
};

class MenuComponente : public testing::TestWithParam<CasoMenu> { };

TEST_P(MenuComponente, ItensPorClasse)
{
    const auto c = GetParam().Cria();
    std::vector<I> esperado {I::TrazerPraFrente, I::JogarPraTras, I::Separador, I::Recortar, I::Copiar, I::Separador};
    if (GetParam().Associa) {
        esperado.push_back(I::AssociarQuadrinho);
        esperado.push_back(I::DesassociarQuadrinho);
    }
    // Without the association items this separator directly follows the previous one: the visible
    // list does not merge neighbouring separators.
    for (I i : {I::Separador, I::Excluir, I::Separador, I::PropriedadesComponente})
        esperado.push_back(i);
    EXPECT_EQ(ItensVisiveis(EntradasMenuComponente(*c)), esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, MenuComponente,
    testing::Values(CasoMenu {"Quadrinho", [] { return std::make_unique<TQuadrinho>(); }, false},
        CasoMenu {"Balao", [] { return std::make_unique<TBalao>(); }, true},
        CasoMenu {"Texto", [] { return std::make_unique<TTexto>(); }, true},
        CasoMenu {"Imagem", [] { return std::make_unique<TImagem>(); }, true},
        CasoMenu {"Seta", [] { return std::make_unique<TSeta>(); }, true}),
    [](const auto& info) { return std::string(info.param.Nome); });

TEST(MenusSuperficie, MenuDeWidgetTemAsLegendas)
{
    TQuadrinho q;
    const auto menu = CriaMenuSuperficie(EntradasMenuComponente(q));
    QStringList visiveis;
    // The menu may hold hidden actions as well, so only visible ones with a caption are compared.
    for (QAction* a : menu->actions())
        if (a->isVisible() && !a->isSeparator())
            visiveis << a->text();
    EXPECT_EQ(visiveis,
        (QStringList {QStringLiteral("Trazer Pra &Frente"), QStringLiteral("Jogar Pra &Trás"),
            QStringLiteral("&Recortar"), QStringLiteral("&Copiar"), QStringLiteral("&Excluir"),
            QStringLiteral("&Propriedades")}));
    const auto pagina = CriaMenuSuperficie(EntradasMenuPagina(true));
    EXPECT_EQ(pagina->actions().at(0)->text(), QStringLiteral("Co&lar"));
    EXPECT_EQ(pagina->actions().at(1)->text(), QStringLiteral("&Clonar Página"));
    // The action's data holds the item code as an integer, which links a chosen action to its item
    // without relying on the caption.
    EXPECT_EQ(pagina->actions().at(0)->data().toInt(), int(I::Colar));
}

} // namespace
