/*
 * Sets up the book bar and binds its buttons to the main window's actions; the constructor leaves
 * the buttons to CriaBotoes.
 */
#include "TBarraHQ.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "model/comum/Textos.h"

// The book commands: new, open, save, print, view and the book's properties.
TBarraHQ::TBarraHQ(TFonteAcoes acoes, QWidget* dono)
    : TBarraFerramentaEditor(std::move(acoes), dono)
{
    Prepara("frmBarraHQ", Textos::TituloBarraHQ, 3);
}

void TBarraHQ::CriaBotoes()
{
    const TBibliotecaImagens& b = BibliotecaImagens();
    // The returned buttons are not kept, as nothing here changes them later. A command whose
    // action the source lacks still gets its button, but disabled.
    BotaoAcao(b.ImagemNovaHQ(), Textos::DicaNovaHQ, TAcao::acNovaHQ);
    BotaoAcao(b.ImagemNovaPagina(), Textos::DicaNovaPagina, TAcao::acNovaPagina);
    BotaoAcao(b.ImagemAbrirHQ(), Textos::DicaAbrirHQ, TAcao::acAbrirHQ);
    BotaoAcao(b.ImagemSalvar(), Textos::DicaSalvarHQ, TAcao::acSalvar);
    AdicionaSeparador();
    BotaoAcao(b.ImagemImpressora(), Textos::DicaImprimeHQ, TAcao::acImprimirHQ);
    BotaoAcao(b.ImagemVisualizarHQ(), Textos::DicaVisualizarHQ, TAcao::acVisualizarHQ);
    BotaoAcao(b.ImagemPropriedadesHQ(), Textos::DicaConfigurarHQ, TAcao::acConfigurarHQ);
}
