/*
 * Supplies fixed lists of interface texts and pairs of folder names, then resolves a pair to a
 * path under a base folder. Each list or pair is a function-local static built from the text table
 * on first call, so callers share one constant array by reference. A caller picks a folder's pair
 * and hands it to ProcuraPastaPar.
 */
#include "model/comum/Pastas.h"
#include "model/comum/Caminhos.h"
#include "model/comum/Textos.h"

const std::array<QString, 13>& GenerosHQ()
{
    // The array size is fixed at 13: a missing entry would still compile and leave an empty text
    // at the end.
    static const std::array<QString, 13> generos = {
        Textos::GeneroAdulto,
        Textos::GeneroAventura,
        Textos::GeneroEpico,
        Textos::GeneroEuropeu,
        Textos::GeneroFiccaoCientifica,
        Textos::GeneroFuturista,
        Textos::GeneroHentai,
        Textos::GeneroHerois,
        Textos::GeneroHumor,
        Textos::GeneroInfantil,
        Textos::GeneroManga,
        Textos::GeneroRomance,
        Textos::GeneroTerror,
    };
    return generos;
}

const std::array<QString, 3>& AlinhamentosHorizontais()
{
    // Centred is index 2, after right, so an index of 1 means right.
    static const std::array<QString, 3> lista
        = {Textos::AlinhamentoEsquerda, Textos::AlinhamentoDireita, Textos::AlinhamentoCentralizado};
    return lista;
}

const std::array<QString, 3>& AlinhamentosVerticais()
{
    static const std::array<QString, 3> lista
        = {Textos::AlinhamentoTopo, Textos::AlinhamentoBaixo, Textos::AlinhamentoCentralizado};
    return lista;
}

const TParPastas& PastasHQs()
{
    static const TParPastas par = {Textos::PastaHQs, Textos::PastaHQsIngles};
    return par;
}

const TParPastas& PastasImagens()
{
    static const TParPastas par = {Textos::PastaImagens, Textos::PastaImagensIngles};
    return par;
}

const TParPastas& PastasPaginasGeradas()
{
    static const TParPastas par = {Textos::PastaPaginasGeradas, Textos::PastaPaginasGeradasIngles};
    return par;
}

const TParPastas& PastasHtml()
{
    static const TParPastas par = {Textos::PastaHtml, Textos::PastaHtmlIngles};
    return par;
}

const TParPastas& PastasTemp()
{
    // These two names differ only in case, so a file system that ignores case treats them as one
    // folder.
    static const TParPastas par = {Textos::PastaTemp, Textos::PastaTempIngles};
    return par;
}

const TParPastas& PastasBaloes()
{
    static const TParPastas par = {Textos::PastaBaloes, Textos::PastaBaloesIngles};
    return par;
}

const TParPastas& PastasLeiautes()
{
    static const TParPastas par = {Textos::PastaLeiautes, Textos::PastaLeiautesIngles};
    return par;
}

QString ProcuraPastaPar(const QString& base, const TParPastas& par)
{
    // The main name is the folder's text-table name, the pair the alternatives.
    return ProcuraPasta(base, par[0], {par[0], par[1]});
}
