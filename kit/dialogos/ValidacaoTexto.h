#pragma once
#include "model/comum/Dialogos.h"
#include <QChar>
#include <QString>

// Whether a character may be typed into the one-line input: refused when forbidden, or when an allowed
// set is given and it is not in it (backspace, return and Ctrl+W always pass). Characters outside
// Windows-1252 count as not allowed when an allowed set is given.
bool CaractereAceito(QChar c, const TConjuntoCaracteres& permitidos, const TConjuntoCaracteres& proibidos);

// The position of the first character of the text that the sets refuse; -1 when there is none.
int PrimeiroCaractereRecusado(const QString& texto, const TConjuntoCaracteres& permitidos, const TConjuntoCaracteres& proibidos);

// Whether the forbidden set is the one of file names (it holds both path separators): then the text
// names a file or folder.
bool ProibidosDeNomeArquivo(const TConjuntoCaracteres& proibidos);

// Whether OK may confirm the whole text: no refused character, not blank unless empty input is allowed,
// and, when it names a file or folder, not "." or "..", which would name the folder itself or its parent.
bool TextoConfirmavel(const QString& texto, const TConjuntoCaracteres& permitidos, const TConjuntoCaracteres& proibidos,
    bool permiteVazio, bool nomeArquivo);
