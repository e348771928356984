/*
 * Converts the HTML export settings between memory and their fixed-size record in the book file,
 * and supplies their defaults. Text fields are described by tables that pair a member with its
 * offset and capacity, and generic loops walk those tables; numbers and flags are copied one by
 * one. Two layouts can be read, sharing one routine for the part they have in common, but only the
 * current layout is written.
 */
#include "model/livro/TRegHqHTML.h"
#include "model/comum/Textos.h"
#include "platform/Registro.h"

namespace {

// Byte offsets of the stored record. Both layouts agree up to the page-number tag; version 2.0 then
// stored the four navigation tags directly, with no total-pages tag in between.
constexpr int OffTitulo = 0;
// A string[N] field takes N + 1 bytes, its length byte included, so the 255-character title fills
// 0..255 and the next field starts at 256.
constexpr int OffTipoLayout = 256;
constexpr int OffCorFundo = 260;
constexpr int OffCorFonte = 264;
constexpr int OffCorFonte2 = 268;
constexpr int OffUsarNavegacao = 272;
constexpr int OffUsarTexto = 273;
constexpr int OffNomeFonte = 274;
// The font name at 274 holds 80 characters in 81 bytes and ends at 354. Byte 355 is padding that
// brings this integer to a multiple of four; no field uses it.
constexpr int OffTamanhoFonte = 356;
constexpr int OffNegrito = 360;
constexpr int OffItalico = 361;
constexpr int OffSublinhado = 362;
constexpr int OffUsarIndice = 363;
constexpr int OffLegendaPaginaAnterior = 364;
constexpr int OffLegendaProximaPagina = 465;
// From here on nothing is aligned: this flag is a single byte, so the first picture name starts at
// the odd offset 567.
constexpr int OffUsarImagem = 566;
constexpr int OffImagemProximaPagina = 567;
constexpr int OffImagemPaginaAnterior = 823;
constexpr int OffLocalizacaoLayout = 1079;
constexpr int OffTagTitulo = 1335;
constexpr int OffTagAutor = 1436;
constexpr int OffTagAno = 1537;
constexpr int OffTagImagem = 1638;
constexpr int OffTagPagina = 1739;
constexpr int OffTagNumeroPagina = 1840;
constexpr int OffTagTotalPagina = 1941;
constexpr int OffTagPaginaAnteriorInicio = 2042;
constexpr int OffTagProximaPaginaInicio = 2143;
constexpr int OffTagPaginaAnteriorFim = 2244;
constexpr int OffTagProximaPaginaFim = 2345;

// Each tag occupies 101 bytes with its length byte, which is the step between neighbouring tag
// offsets: 1335, 1436, 1537 and so on.
constexpr int TamanhoTag = 100; // string[100]

// Ties one text member of the settings to its place in the record. The pointer to member lets the
// same table entry serve both reading and writing.
struct TCampoTexto {
    QString TRegHqHTML::*Campo;
    int Offset;
    // Capacity in characters, without the length byte; it must match the gap to the next offset,
    // or a long text would run into the neighbouring field.
    int Tamanho;
};

// Text fields common to both layouts (through the page-number tag).
constexpr TCampoTexto CamposComuns[] = {
    {&TRegHqHTML::Titulo, OffTitulo, 255},
    {&TRegHqHTML::NomeFonte, OffNomeFonte, 80},
    {&TRegHqHTML::LegendaPaginaAnterior, OffLegendaPaginaAnterior, 100},
    {&TRegHqHTML::LegendaProximaPagina, OffLegendaProximaPagina, 100},
    {&TRegHqHTML::ImagemProximaPagina, OffImagemProximaPagina, 255},
    {&TRegHqHTML::ImagemPaginaAnterior, OffImagemPaginaAnterior, 255},
    {&TRegHqHTML::LocalizacaoLayout, OffLocalizacaoLayout, 255},
    {&TRegHqHTML::TagTitulo, OffTagTitulo, TamanhoTag},
    {&TRegHqHTML::TagAutor, OffTagAutor, TamanhoTag},
    {&TRegHqHTML::TagAno, OffTagAno, TamanhoTag},
    {&TRegHqHTML::TagImagem, OffTagImagem, TamanhoTag},
    {&TRegHqHTML::TagPagina, OffTagPagina, TamanhoTag},
    {&TRegHqHTML::TagNumeroPagina, OffTagNumeroPagina, TamanhoTag},
};

// The rest of the current layout, read and written after the common fields. The last tag starts at
// 2345 and ends at 2445.
constexpr TCampoTexto CamposFinais[] = {
    {&TRegHqHTML::TagTotalPagina, OffTagTotalPagina, TamanhoTag},
    {&TRegHqHTML::TagPaginaAnteriorInicio, OffTagPaginaAnteriorInicio, TamanhoTag},
    {&TRegHqHTML::TagProximaPaginaInicio, OffTagProximaPaginaInicio, TamanhoTag},
    {&TRegHqHTML::TagPaginaAnteriorFim, OffTagPaginaAnteriorFim, TamanhoTag},
    {&TRegHqHTML::TagProximaPaginaFim, OffTagProximaPaginaFim, TamanhoTag},
};

// Version 2.0: the four navigation tags one slot earlier.
constexpr TCampoTexto CamposFinais20[] = {
    {&TRegHqHTML::TagPaginaAnteriorInicio, 1941, TamanhoTag},
    {&TRegHqHTML::TagProximaPaginaInicio, 2042, TamanhoTag},
    {&TRegHqHTML::TagPaginaAnteriorFim, 2143, TamanhoTag},
    {&TRegHqHTML::TagProximaPaginaFim, 2244, TamanhoTag},
};

// Taking the table by reference to an array lets the compiler deduce its length, so tables of 13,
// 5 and 4 entries share this loop and an added entry needs no count changed.
template <std::size_t N> void LeTextos(const TRegistro& r, TRegHqHTML& registro, const TCampoTexto (&campos)[N])
{
    for (const TCampoTexto& c : campos)
        registro.*(c.Campo) = r.String(c.Offset, c.Tamanho);
}

// The mirror of LeTextos: given the same table, it puts each text back at the offset it was read
// from.
template <std::size_t N> void GravaTextos(TRegistro& r, const TRegHqHTML& registro, const TCampoTexto (&campos)[N])
{
    for (const TCampoTexto& c : campos)
        r.SetString(c.Offset, c.Tamanho, registro.*(c.Campo));
}

// Reads what lies at the same offsets in both layouts, so both loaders call it and then add their
// own final tags. A new number or flag has to be added here and in SalvaRegHqHTML, as neither is
// driven by a table.
void LeCamposComuns(const TRegistro& r, TRegHqHTML& registro)
{
    LeTextos(r, registro, CamposComuns);
    registro.TipoLayout = r.Int32(OffTipoLayout);
    registro.CorFundo = r.Int32(OffCorFundo);
    registro.CorFonte = r.Int32(OffCorFonte);
    registro.CorFonte2 = r.Int32(OffCorFonte2);
    registro.UsarNavegacao = r.Bool(OffUsarNavegacao);
    registro.UsarTexto = r.Bool(OffUsarTexto);
    registro.TamanhoFonte = r.Int32(OffTamanhoFonte);
    registro.Negrito = r.Bool(OffNegrito);
    registro.Italico = r.Bool(OffItalico);
    registro.Sublinhado = r.Bool(OffSublinhado);
    registro.UsarIndice = r.Bool(OffUsarIndice);
    registro.UsarImagem = r.Bool(OffUsarImagem);
}

} // namespace

void InicializaRegHqHTML(TRegHqHTML& registro)
{
    // The reset clears whatever the record held. The two picture names and the layout location are
    // not assigned below, so they keep the value this gives them.
    registro = TRegHqHTML {};
    registro.Titulo = Textos::HTMLTituloPadrao;
    registro.TipoLayout = 0;
    registro.CorFundo = clBlack;
    registro.CorFonte = clWhite;
    registro.CorFonte2 = clYellow;
    registro.UsarNavegacao = true;
    registro.UsarTexto = true;
    registro.NomeFonte = Textos::HTMLNomeFontePadrao;
    registro.TamanhoFonte = 3;
    registro.Negrito = true;
    registro.Italico = false;
    registro.Sublinhado = false;
    registro.UsarIndice = true;
    registro.LegendaPaginaAnterior = Textos::HTMLLegendaPaginaAnterior;
    registro.LegendaProximaPagina = Textos::HTMLLegendaProximaPagina;
    registro.UsarImagem = false;
    registro.TagTitulo = Textos::HTMLTagTitulo;
    registro.TagAutor = Textos::HTMLTagAutor;
    registro.TagAno = Textos::HTMLTagAno;
    registro.TagImagem = Textos::HTMLTagImagem;
    registro.TagPagina = Textos::HTMLTagPagina;
    registro.TagNumeroPagina = Textos::HTMLTagNumeroPagina;
    registro.TagTotalPagina = Textos::HTMLTagTotalPagina;
    registro.TagPaginaAnteriorInicio = Textos::HTMLTagPaginaAnteriorInicio;
    registro.TagProximaPaginaInicio = Textos::HTMLTagProximaPaginaInicio;
    registro.TagPaginaAnteriorFim = Textos::HTMLTagPaginaAnteriorFim;
    registro.TagProximaPaginaFim = Textos::HTMLTagProximaPaginaFim;
}

void CarregaRegHqHTML(TLeitorArquivo& arquivo, TRegHqHTML& registro)
{
    TRegistro r(TamanhoRegHqHTML);
    arquivo.Le(r);
    // Decoding into a local means that an exception from the read or the decoding leaves the
    // caller's settings as they were.
    TRegHqHTML lido;
    LeCamposComuns(r, lido);
    LeTextos(r, lido, CamposFinais);
    registro = std::move(lido);
}

void CarregaRegHqHTML20(TLeitorArquivo& arquivo, TRegHqHTML& registro)
{
    TRegistro r(TamanhoRegHqHTML20);
    arquivo.Le(r);
    TRegHqHTML lido;
    // Defaults must come before the reads: the 2.0 record has no total-pages tag, so that field
    // keeps its default here, while the fields the record does hold are overwritten.
    InicializaRegHqHTML(lido);
    LeCamposComuns(r, lido);
    LeTextos(r, lido, CamposFinais20);
    registro = std::move(lido);
}

void SalvaRegHqHTML(TGravadorArquivo& arquivo, const TRegHqHTML& registro)
{
    // Uses the current size and both current tables, so settings loaded from a 2.0 record are
    // saved in the newer layout, with the total-pages tag at 1941 and the navigation tags one slot
    // later.
    TRegistro r(TamanhoRegHqHTML);
    GravaTextos(r, registro, CamposComuns);
    GravaTextos(r, registro, CamposFinais);
    r.SetInt32(OffTipoLayout, registro.TipoLayout);
    r.SetInt32(OffCorFundo, registro.CorFundo);
    r.SetInt32(OffCorFonte, registro.CorFonte);
    r.SetInt32(OffCorFonte2, registro.CorFonte2);
    r.SetBool(OffUsarNavegacao, registro.UsarNavegacao);
    r.SetBool(OffUsarTexto, registro.UsarTexto);
    r.SetInt32(OffTamanhoFonte, registro.TamanhoFonte);
    r.SetBool(OffNegrito, registro.Negrito);
    r.SetBool(OffItalico, registro.Italico);
    r.SetBool(OffSublinhado, registro.Sublinhado);
    r.SetBool(OffUsarIndice, registro.UsarIndice);
    r.SetBool(OffUsarImagem, registro.UsarImagem);
    arquivo.Grava(r);
}
