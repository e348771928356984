/*
 * Fills the choice lists and converts between a position in a list and the value it stands for.
 * Order alone ties the two together: the border texts, the pen style table and the switch that
 * reverses it must agree, so a new style goes into all three at the same position.
 */
#include "model/comum/ListasEscolha.h"
#include "model/comum/Textos.h"

void PreencheTiposBorda(QStringList& lista)
{
    lista = {Textos::BordaSolida, Textos::BordaTracejada, Textos::BordaPontilhada, Textos::BordaPontilhadaTracejada,
        Textos::BordaDoisPontosTracejada, Textos::BordaSemBorda};
}

void PreencheUnidades(QStringList& lista)
{
    lista = {Textos::UnidadePixels, Textos::UnidadeCentimetros, Textos::UnidadePolegadas};
}

void PreencheOrientacoes(QStringList& lista)
{
    lista = {Textos::OrientacaoRetrato, Textos::OrientacaoPaisagem};
}

void PreencheFormatosImagem(QStringList& lista)
{
    // The positions must follow TExtensao, 0 for bitmap and 1 for JPEG, because the exports use
    // its values as the format index.
    lista = {Textos::FormatoBitmap, Textos::FormatoJPEG};
}

TPenStyle IndiceParaEstiloCaneta(int indice)
{
    static constexpr TPenStyle estilos[] = {psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear};
    // Guards the array read below; the limit must grow with the table.
    if (indice < 0 || indice > 5)
        return psSolid;
    return estilos[indice];
}

int EstiloCanetaParaIndice(TPenStyle estilo)
{
    switch (estilo) {
    case psSolid:
        return 0;
    case psDash:
        return 1;
    case psDot:
        return 2;
    case psDashDot:
        return 3;
    case psDashDotDot:
        return 4;
    case psClear:
        return 5;
    }
    // Reached by a style outside the six cases, which is shown as the solid line, the same
    // fallback as in the opposite conversion.
    return 0;
}

TTipoTransparencia IndiceParaTipoTransparencia(int indice)
{
    switch (indice) {
    case 1:
        return ttAutomatica;
    case 2:
        return ttManual;
    default:
        return ttNenhuma;
    }
}

int TipoTransparenciaParaIndice(TTipoTransparencia tipo)
{
    // The cast holds only while the enumerators keep the numbers of their list positions.
    return static_cast<int>(tipo);
}
