#pragma once
#include "platform/Cores.h"
#include <QString>
#include <vector>

// Colour names and the choice of the key colour of a rendering.

constexpr TColor CorTransparentePadrao = 0x840084;
// The seven key-colour candidates, in the order they are tried.
extern const TColor CoresTransparentesCandidatas[7];
// The colour-to-text name less a leading "cl" ("Red", "BtnFace", "$00123456").
QString NomeCor(TColor cor);
// The Portuguese name of one of 21 colours, else the colour-to-text result unchanged.
QString DescricaoCor(TColor cor);
// True when red, green and blue each differ by at most 10.
bool CoresProximas(TColor a, TColor b);
// The key colour of a rendering: a preferred candidate (the last one found), else the first preferred
// colour, else the first candidate not close to any used colour, else magenta.
TColor EscolheCorTransparente(const std::vector<TColor>& usadas, const std::vector<TColor>& preferidas);
