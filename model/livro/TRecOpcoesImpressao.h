#pragma once
#include <cstdint>

class TLeitorArquivo;
class TGravadorArquivo;

// The print settings a book carries in its file, after its HTML settings. A plain value record: the
// print settings dialog edits a copy and the print engine reads it.
struct TRecOpcoesImpressao {
    int32_t AlinhamentoVertical = 0; // 0 top, 1 bottom, 2 centred
    int32_t AlinhamentoHorizontal = 0; // 0 left, 1 right, 2 centred
    int32_t TamanhoImagem = 0; // 0 the page's own size, 1 the print area
    long double Porcentagem = 0;
    bool ManterProporcao = false;
    bool RedimensionamentoOtimo = false;
    int32_t FormatoPagina = 0; // 0 one page per sheet, 1 two

    bool operator==(const TRecOpcoesImpressao&) const = default;
};

constexpr int TamanhoRecOpcoesImpressao = 32;

void InicializaRecOpcoesImpressao(TRecOpcoesImpressao& registro);
// All 2.x versions. A short read raises the platform's read error; a non-finite percentage raises
// EFormatoInvalido. The record is changed only when the whole record was read.
void CarregaRecOpcoesImpressao(TLeitorArquivo& arquivo, TRecOpcoesImpressao& registro);
void SalvaRecOpcoesImpressao(TGravadorArquivo& arquivo, const TRecOpcoesImpressao& registro);
