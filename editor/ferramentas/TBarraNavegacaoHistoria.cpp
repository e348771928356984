/*
 * Sets up the navigation bar, whose buttons do no page work themselves: each is bound to an action
 * from the source given to the constructor, and is disabled when that action is absent.
 */
#include "TBarraNavegacaoHistoria.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "model/comum/Textos.h"

// Moving through the book's pages and the page commands.
TBarraNavegacaoHistoria::TBarraNavegacaoHistoria(TFonteAcoes acoes, QWidget* dono)
    : TBarraFerramentaEditor(std::move(acoes), dono)
{
    Prepara("frmNavegacaoHistoria", Textos::TituloBarraNavegacao, 3);
}

void TBarraNavegacaoHistoria::CriaBotoes()
{
    const TBibliotecaImagens& b = BibliotecaImagens();
    // Three separators make four groups: going to a given page, the four steps through the book,
    // the page's settings and size, and removal on its own.
    BotaoAcao(b.ImagemIrParaPagina(), Textos::DicaIrParaPagina, TAcao::acIrParaPagina);
    AdicionaSeparador();
    BotaoAcao(b.ImagemPrimeiraPagina(), Textos::DicaPrimeiraPagina, TAcao::acPrimeiraPagina);
    BotaoAcao(b.ImagemPaginaAnterior(), Textos::DicaPaginaAnterior, TAcao::acPaginaAnterior);
    BotaoAcao(b.ImagemProximaPagina(), Textos::DicaProximaPagina, TAcao::acProximaPagina);
    BotaoAcao(b.ImagemUltimaPagina(), Textos::DicaUltimaPagina, TAcao::acUltimaPagina);
    AdicionaSeparador();
    BotaoAcao(b.ImagemPropriedadesPagina(), Textos::DicaConfigurarPagina, TAcao::acConfiguraPagina);
    BotaoAcao(b.ImagemCalculadora(), Textos::DicaRedimensionarPagina, TAcao::acRedimensionaPagina);
    AdicionaSeparador();
    BotaoAcao(b.ImagemRemover(), Textos::DicaRemoverPagina, TAcao::acExcluiPagina);
}
