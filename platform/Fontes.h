#pragma once
#include <QString>
#include <QStringList>

// Fonts named in books are Windows faces. "Arial", "Times New Roman" and "Courier New" count as
// installed when their metric-compatible faces are (one alias table, here).
bool FonteInstalada(const QString& nome);
// The installed family to draw a face with: the face itself, its alias, or the default sans face.
QString FamiliaInstalada(const QString& nome);
// The families of the screen's font list (sorted, each once by its plain name), for font choosers.
QStringList FontesDisponiveis();
// A family as the platform lists it, without the foundry it adds when two foundries share a name
// ("C059 [UKWN]" is "C059").
QString FamiliaSemFundicao(const QString& familia);
// The face name a text keeps after a font chooser answered the family `escolhida` for its face `atual`:
// `atual` itself while the answer is the family the face is drawn with (so "Arial" stays "Arial", not its
// stand-in), otherwise the chosen family by its plain name.
QString NomeFonteEscolhida(const QString& atual, const QString& escolhida);
