/*
 * Creates page components by looking up a class name in one shared table. Lookup and registration
 * both pass the name through MaiusculasAscii first, so "TBalao" and "TBALAO" reach the same entry.
 * Registration edits the table that creation reads, so a replaced factory serves the next
 * creation.
 */
#include "model/componentes/FabricaComponentes.h"
#include "model/componentes/TComponentePagina.h"
#include <vector>

// Each component class adds its include here...
#include "model/componentes/TPagina.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TQuadrinho.h"
#include "model/componentes/TImagem.h"
#include "model/componentes/TTexto.h"
#include "model/componentes/TPoligono.h"
#include "model/componentes/TSeta.h"
#include "platform/Ascii.h"

namespace {

struct TClasseComponente {
    QString nome; // upper case
    TFabricaComponente fabrica;
};

template <class T> std::unique_ptr<TComponentePagina> Fabrica()
{
    return std::make_unique<T>();
}

// A function-local static exists before its first use, whatever the order of static
// initialisation. Names listed here must already be upper case, because the search compares them
// exactly.
std::vector<TClasseComponente>& Classes()
{
    // ...and its line here, in this order.
    static std::vector<TClasseComponente> classes = {
        {QStringLiteral("TPAGINA"), Fabrica<TPagina>},
        {QStringLiteral("TBALAO"), Fabrica<TBalao>},
        {QStringLiteral("TQUADRINHO"), Fabrica<TQuadrinho>},
        {QStringLiteral("TTEXTO"), Fabrica<TTexto>},
        {QStringLiteral("TIMAGEM"), Fabrica<TImagem>},
        {QStringLiteral("TPOLIGONO"), Fabrica<TPoligono>},
        {QStringLiteral("TSETA"), Fabrica<TSeta>},
    };
    return classes;
}

} // namespace

std::unique_ptr<TComponentePagina> CriaComponente(const QString& nomeClasse)
{
    const QString nome = MaiusculasAscii(nomeClasse);
    for (const TClasseComponente& c : Classes())
        if (c.nome == nome)
            return c.fabrica();
    return nullptr;
}

void RegistraClasseComponente(const QString& nomeClasse, TFabricaComponente fabrica)
{
    const QString nome = MaiusculasAscii(nomeClasse);
    for (TClasseComponente& c : Classes())
        if (c.nome == nome) {
            // Replaced in place: a second entry with this name would never be reached, as lookup
            // stops at the first match.
            c.fabrica = std::move(fabrica);
            return;
        }
    Classes().push_back({nome, std::move(fabrica)});
}
