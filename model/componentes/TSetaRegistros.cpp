// The arrow's records: the base, then its points and settings.
#include "model/componentes/TSeta.h"
#include "model/componentes/RegistrosComponente.h"
#include "model/comum/ListasEscolha.h"

namespace {

// Class data of every 2.x version: nine int32 values.
namespace DadosSeta {
// Nine fields of four bytes fill the record: Espacamento starts at 32 and ends at 36. The writer
// and the three loaders share these offsets, so moving one changes how existing files are read.
constexpr int Tamanho = 36;
constexpr int XInicio = 0;
constexpr int YInicio = 4;
constexpr int XFim = 8;
constexpr int YFim = 12;
constexpr int Tipo = 16;
constexpr int Espessura = 20;
constexpr int CorBorda = 24;
constexpr int TipoBorda = 28;
constexpr int Espacamento = 32;
} // namespace DadosSeta

} // namespace

// The base record goes first because each loader reads the base before calling LeDados.
void TSeta::SalvaArquivo(TGravadorArquivo& arquivo)
{
    TComponentePagina::SalvaArquivo(arquivo);
    TRegistro r(DadosSeta::Tamanho);
    r.SetInt32(DadosSeta::XInicio, GetXInicio());
    r.SetInt32(DadosSeta::YInicio, GetYInicio());
    r.SetInt32(DadosSeta::XFim, GetXFim());
    r.SetInt32(DadosSeta::YFim, GetYFim());
    r.SetInt32(DadosSeta::Tipo, GetTipo());
    r.SetInt32(DadosSeta::Espessura, GetEspessura());
    r.SetInt32(DadosSeta::CorBorda, GetCorBorda());
    // The pen style is stored as its list index, not its enum value; LeDados turns it back with
    // IndiceParaEstiloCaneta.
    r.SetInt32(DadosSeta::TipoBorda, EstiloCanetaParaIndice(GetTipoBorda()));
    r.SetInt32(DadosSeta::Espacamento, GetEspacamento());
    arquivo.Grava(r);
}

void TSeta::LeDados(TLeitorArquivo& arquivo)
{
    TRegistro r(DadosSeta::Tamanho);
    arquivo.Le(r);
    // Coordinates, widths and spacings beyond any page keep every sum of them inside 32 bits.
    for (int off : {DadosSeta::XInicio, DadosSeta::YInicio, DadosSeta::XFim, DadosSeta::YFim, DadosSeta::Espessura,
             DadosSeta::Espacamento})
        ConferePosicao(r.Int32(off));
    // The raw values are checked before this point because the setters hold an excessive value at
    // the limit, which would hide a damaged record.
    SetXInicio(r.Int32(DadosSeta::XInicio));
    SetYInicio(r.Int32(DadosSeta::YInicio));
    SetXFim(r.Int32(DadosSeta::XFim));
    SetYFim(r.Int32(DadosSeta::YFim));
    // A kind outside 0..4 is ignored by the setter, so the arrow keeps the kind it had before
    // loading.
    SetTipo(r.Int32(DadosSeta::Tipo));
    SetEspessura(r.Int32(DadosSeta::Espessura));
    SetEspacamento(r.Int32(DadosSeta::Espacamento));
    SetCorBorda(r.Int32(DadosSeta::CorBorda));
    SetTipoBorda(IndiceParaEstiloCaneta(r.Int32(DadosSeta::TipoBorda)));
    MarcaRedesenhar();
    // Clearing comes last, so that nothing the setters marked makes a freshly loaded arrow count
    // as edited.
    LimpaModificadoProprio();
}

void TSeta::CarregaArquivo22(TLeitorArquivo& arquivo)
{
    TComponentePagina::CarregaArquivo22(arquivo);
    LeDados(arquivo);
}

void TSeta::CarregaArquivo21(TLeitorArquivo& arquivo)
{
    TComponentePagina::CarregaArquivo21(arquivo);
    LeDados(arquivo);
}

void TSeta::CarregaArquivo20(TLeitorArquivo& arquivo)
{
    TComponentePagina::CarregaArquivo20(arquivo);
    LeDados(arquivo);
}
