// The outline's records: the base, the outline's own data and its custom drawing.
#include "model/componentes/TPoligono.h"
#include "model/componentes/RegistrosComponente.h"
#include "model/comum/ListasEscolha.h"

namespace {

// Class data after the base record: five int32 values (four in version 2.0, without the rounding), then
// the custom drawing block.
namespace DadosPoligono {
constexpr int Tamanho = 20;
constexpr int Tamanho20 = 16;
constexpr int Espessura = 0;
constexpr int Tipo = 4;
constexpr int CorBorda = 8;
constexpr int TipoBorda = 12;
constexpr int Arredondamento = 16;
} // namespace DadosPoligono

} // namespace

void TPoligono::SalvaArquivo(TGravadorArquivo& arquivo)
{
    TComponentePagina::SalvaArquivo(arquivo);
    TRegistro r(DadosPoligono::Tamanho);
    r.SetInt32(DadosPoligono::Espessura, GetEspessura());
    r.SetInt32(DadosPoligono::Tipo, GetTipo());
    r.SetInt32(DadosPoligono::CorBorda, GetCorBorda());
    r.SetInt32(DadosPoligono::TipoBorda, EstiloCanetaParaIndice(GetTipoBorda()));
    r.SetInt32(DadosPoligono::Arredondamento, GetArredondamento());
    arquivo.Grava(r);
    m_desenho->SalvaArquivo(arquivo);
}

void TPoligono::LeDados(TLeitorArquivo& arquivo, bool comArredondamento)
{
    TRegistro r(comArredondamento ? DadosPoligono::Tamanho : DadosPoligono::Tamanho20);
    arquivo.Le(r);
    // Widths and roundings beyond any page are damage, not settings.
    ConferePosicao(r.Int32(DadosPoligono::Espessura));
    SetEspessura(r.Int32(DadosPoligono::Espessura));
    int tipo = r.Int32(DadosPoligono::Tipo);
    // Version 2.0 knew no "Grito!": its value 5 was the custom outline.
    if (!comArredondamento && tipo == fpGrito)
        tipo = fpPersonalizado;
    SetTipo(tipo);
    SetCorBorda(r.Int32(DadosPoligono::CorBorda));
    SetTipoBorda(IndiceParaEstiloCaneta(r.Int32(DadosPoligono::TipoBorda)));
    if (comArredondamento) {
        ConferePosicao(r.Int32(DadosPoligono::Arredondamento));
        SetArredondamento(r.Int32(DadosPoligono::Arredondamento));
    } else {
        SetArredondamento(10);
    }
    m_desenho->CarregaArquivo(arquivo);
    MarcaRedesenhar();
    LimpaModificadoProprio();
}

void TPoligono::CarregaArquivo22(TLeitorArquivo& arquivo)
{
    TComponentePagina::CarregaArquivo22(arquivo);
    LeDados(arquivo, true);
}

void TPoligono::CarregaArquivo21(TLeitorArquivo& arquivo)
{
    TComponentePagina::CarregaArquivo21(arquivo);
    LeDados(arquivo, true);
}

void TPoligono::CarregaArquivo20(TLeitorArquivo& arquivo)
{
    TComponentePagina::CarregaArquivo20(arquivo);
    LeDados(arquivo, false);
}
