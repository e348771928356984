/*
 * Converts the print settings between memory and a fixed 32-byte record, and supplies their
 * defaults. Loading and saving share one set of byte offsets, so both directions stay in step when
 * a field moves. Each goes through a TRegistro buffer that is read or written as a whole.
 */
#include "model/livro/TRecOpcoesImpressao.h"
#include "platform/Registro.h"

namespace {

constexpr int OffAlinhamentoVertical = 0;
constexpr int OffAlinhamentoHorizontal = 4;
constexpr int OffTamanhoImagem = 8;
// 12..15 reserved
constexpr int OffPorcentagem = 16; // 80-bit real
// The 80-bit real fills ten bytes, 16..25, so the two one-byte flags follow directly at 26 and 27,
// and the last integer ends the record at byte 31.
constexpr int OffManterProporcao = 26;
constexpr int OffRedimensionamentoOtimo = 27;
constexpr int OffFormatoPagina = 28;

} // namespace

void InicializaRecOpcoesImpressao(TRecOpcoesImpressao& registro)
{
    registro = TRecOpcoesImpressao {};
    registro.AlinhamentoVertical = 2;
    registro.AlinhamentoHorizontal = 2;
    registro.TamanhoImagem = 0;
    registro.Porcentagem = 100.0L;
    registro.ManterProporcao = true;
    registro.RedimensionamentoOtimo = false;
    registro.FormatoPagina = 0;
}

void CarregaRecOpcoesImpressao(TLeitorArquivo& arquivo, TRecOpcoesImpressao& registro)
{
    TRegistro r(TamanhoRecOpcoesImpressao);
    arquivo.Le(r);
    // The fields go into a local first because decoding the percentage can raise; the caller's
    // record is assigned only after all seven reads have succeeded.
    TRecOpcoesImpressao lido;
    lido.AlinhamentoVertical = r.Int32(OffAlinhamentoVertical);
    lido.AlinhamentoHorizontal = r.Int32(OffAlinhamentoHorizontal);
    lido.TamanhoImagem = r.Int32(OffTamanhoImagem);
    lido.Porcentagem = r.Extended(OffPorcentagem);
    lido.ManterProporcao = r.Bool(OffManterProporcao);
    lido.RedimensionamentoOtimo = r.Bool(OffRedimensionamentoOtimo);
    lido.FormatoPagina = r.Int32(OffFormatoPagina);
    registro = lido;
}

void SalvaRecOpcoesImpressao(TGravadorArquivo& arquivo, const TRecOpcoesImpressao& registro)
{
    TRegistro r(TamanhoRecOpcoesImpressao);
    r.SetInt32(OffAlinhamentoVertical, registro.AlinhamentoVertical);
    r.SetInt32(OffAlinhamentoHorizontal, registro.AlinhamentoHorizontal);
    r.SetInt32(OffTamanhoImagem, registro.TamanhoImagem);
    r.SetExtended(OffPorcentagem, registro.Porcentagem);
    r.SetBool(OffManterProporcao, registro.ManterProporcao);
    r.SetBool(OffRedimensionamentoOtimo, registro.RedimensionamentoOtimo);
    r.SetInt32(OffFormatoPagina, registro.FormatoPagina);
    arquivo.Grava(r);
}
