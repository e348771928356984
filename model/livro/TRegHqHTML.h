#pragma once
#include "platform/Cores.h"
#include <QString>
#include <cstdint>

class TLeitorArquivo;
class TGravadorArquivo;

// The HTML export settings a book carries in its file, right after the template page. A plain value
// record: the export dialog edits it and the page generator reads it.
struct TRegHqHTML {
    QString Titulo; // page title template (%H book, %P page)
    int32_t TipoLayout = 0; // 0 built-in layout, 1 template file
    TColor CorFundo = 0;
    TColor CorFonte = 0;
    TColor CorFonte2 = 0;
    bool UsarNavegacao = false;
    bool UsarTexto = false;
    QString NomeFonte;
    int32_t TamanhoFonte = 0;
    bool Negrito = false;
    bool Italico = false;
    bool Sublinhado = false;
    bool UsarIndice = false;
    QString LegendaPaginaAnterior;
    QString LegendaProximaPagina;
    bool UsarImagem = false;
    QString ImagemProximaPagina;
    QString ImagemPaginaAnterior;
    QString LocalizacaoLayout;
    QString TagTitulo;
    QString TagAutor;
    QString TagAno;
    QString TagImagem;
    QString TagPagina;
    QString TagNumeroPagina;
    QString TagTotalPagina;
    QString TagPaginaAnteriorInicio;
    QString TagProximaPaginaInicio;
    QString TagPaginaAnteriorFim;
    QString TagProximaPaginaFim;

    bool operator==(const TRegHqHTML&) const = default;
};

// Stored sizes: the current layout and the one of version 2.0 books, which had no total-pages tag.
constexpr int TamanhoRegHqHTML = 2448;
constexpr int TamanhoRegHqHTML20 = 2348;

void InicializaRegHqHTML(TRegHqHTML& registro);
// Versions 2.1 and 2.2. A short read raises the platform's read error; a string length over its field
// raises EFormatoInvalido. The record is changed only when the whole record was read.
void CarregaRegHqHTML(TLeitorArquivo& arquivo, TRegHqHTML& registro);
// Version 2.0: the defaults, then every stored field; the total-pages tag keeps its default.
void CarregaRegHqHTML20(TLeitorArquivo& arquivo, TRegHqHTML& registro);
void SalvaRegHqHTML(TGravadorArquivo& arquivo, const TRegHqHTML& registro);
