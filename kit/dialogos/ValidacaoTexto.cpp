/*
 * Decides which characters and whole texts an input may hold, by testing Windows-1252 codes
 * against an allowed and a forbidden set. An empty allowed set means no restriction.
 */
#include "ValidacaoTexto.h"
#include "platform/Win1252.h"

bool CaractereAceito(QChar c, const TConjuntoCaracteres& permitidos, const TConjuntoCaracteres& proibidos)
{
    const int codigo = ByteWin1252(c.unicode());
    if (codigo >= 0 && proibidos.test(size_t(codigo)))
        return false;
    if (permitidos.none())
        return true;
    // Tested after the forbidden set, which can therefore still refuse these three.
    if (codigo == 8 || codigo == 13 || codigo == 23)
        return true;
    return codigo >= 0 && permitidos.test(size_t(codigo));
}

int PrimeiroCaractereRecusado(const QString& texto, const TConjuntoCaracteres& permitidos, const TConjuntoCaracteres& proibidos)
{
    for (int i = 0; i < texto.size(); ++i) {
        if (!CaractereAceito(texto[i], permitidos, proibidos))
            return i;
    }
    return -1;
}

bool ProibidosDeNomeArquivo(const TConjuntoCaracteres& proibidos)
{
    return proibidos.test('/') && proibidos.test('\\');
}

bool TextoConfirmavel(const QString& texto, const TConjuntoCaracteres& permitidos, const TConjuntoCaracteres& proibidos,
    bool permiteVazio, bool nomeArquivo)
{
    if (PrimeiroCaractereRecusado(texto, permitidos, proibidos) >= 0)
        return false;
    // Trimming serves the tests only: " .. " is refused as a file name, but the caller's text
    // keeps its spaces.
    const QString limpo = texto.trimmed();
    if (nomeArquivo && (limpo == QLatin1String(".") || limpo == QLatin1String("..")))
        return false;
    return permiteVazio || !limpo.isEmpty();
}
