/*
 * Limits the HTML settings' texts and stores them in the book only when they differ from those
 * already there.
 */
#include "output/html/ConfiguracaoLivroHTML.h"
#include "model/livro/THQ.h"

void AplicaConfiguracaoHTML(THQ& hq, const TRegHqHTML& cfg)
{
    TRegHqHTML limitada = cfg;
    LimitaConfiguracaoHTML(limitada);
    // Compared after cutting, so a long text that shortens to the stored one doesn't mark the book
    // modified.
    if (hq.ConfiguracaoHTML() == limitada)
        return;
    hq.ConfiguracaoHTML() = limitada;
    hq.SetModificado(true);
}

void LimitaConfiguracaoHTML(TRegHqHTML& cfg)
{
    // truncate counts UTF-16 units and leaves shorter texts alone.
    for (QString* t : {&cfg.Titulo, &cfg.ImagemPaginaAnterior, &cfg.ImagemProximaPagina, &cfg.LocalizacaoLayout})
        t->truncate(255);
    cfg.NomeFonte.truncate(80);
    for (QString* t : {&cfg.LegendaPaginaAnterior, &cfg.LegendaProximaPagina, &cfg.TagTitulo, &cfg.TagAutor,
             &cfg.TagAno, &cfg.TagImagem, &cfg.TagPagina, &cfg.TagNumeroPagina, &cfg.TagTotalPagina,
             &cfg.TagPaginaAnteriorInicio, &cfg.TagPaginaAnteriorFim, &cfg.TagProximaPaginaInicio,
             &cfg.TagProximaPaginaFim})
        t->truncate(100);
}
