#pragma once
#include <QString>
#include <functional>
#include <memory>

class TComponentePagina;

// Creates a page component from its class name, compared in upper case with "TPAGINA", "TBALAO",
// "TQUADRINHO", "TTEXTO", "TIMAGEM", "TPOLIGONO", "TSETA" in this order; null for any other name (the
// record readers take that as a damaged file).
//
// The table is in FabricaComponentes.cpp. Each component class adds its own line there (and the include
// of its header) when it exists; there is no self-registration by static initialisers, which static
// libraries would drop.
std::unique_ptr<TComponentePagina> CriaComponente(const QString& nomeClasse);

using TFabricaComponente = std::function<std::unique_ptr<TComponentePagina>()>;
// Adds (or replaces) a class after the built-in ones; for tests and their own component classes.
void RegistraClasseComponente(const QString& nomeClasse, TFabricaComponente fabrica);
