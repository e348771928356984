/*
 * Sets up a bar with a single button, bound to the exit action and disabled when there is none.
 */
#include "TBarraSair.h"
#include "kit/glifos/TBibliotecaImagens.h"
#include "model/comum/Textos.h"

TBarraSair::TBarraSair(TFonteAcoes acoes, QWidget* dono)
    : TBarraFerramentaEditor(std::move(acoes), dono)
{
    Prepara("frmBarraSair", Textos::TituloBarraSair, 3);
}

void TBarraSair::CriaBotoes()
{
    BotaoAcao(BibliotecaImagens().ImagemFecha2(), Textos::DicaSairVinhetarium, TAcao::acSair);
}
