// The text's records: the base, the font and layout block and the lines.
#include "model/componentes/TTexto.h"
#include "model/componentes/RegistrosComponente.h"

namespace {

// Class data of versions 2.2 and 2.1 (followed by the lines).
namespace Dados22 {
// A string[80] is a length byte plus 80 characters, so the name covers offsets 1 to 81 and the two
// reserved bytes bring the font size to 84. The line count at 116 ends the record at 120.
constexpr int Tamanho = 120;
constexpr int TamanhoAutomatico = 0;
constexpr int NomeFonte = 1; // string[80], then 2 reserved bytes
constexpr int TamanhoFonte = 84;
constexpr int CorFonte = 88;
constexpr int EstiloFonte = 92; // one byte, then 3 reserved
constexpr int AlinhamentoHorizontal = 96;
constexpr int AlinhamentoVertical = 100;
constexpr int EspacamentoHorizontal = 104;
constexpr int EspacamentoVertical = 108;
constexpr int EspacamentoLinha = 112;
constexpr int QuantidadeLinhas = 116;
} // namespace Dados22

// Version 2.0: the same without the automatic size in front and without the line spacing.
namespace Dados20 {
// The name starts one byte earlier but has one more reserved byte, so the fields from the font
// size to the vertical spacing keep their 2.2 offsets. Only offset 112 differs: here it holds the
// line count, there the line spacing.
constexpr int Tamanho = 116;
constexpr int NomeFonte = 0; // string[80], then 3 reserved bytes
constexpr int TamanhoFonte = 84;
constexpr int CorFonte = 88;
constexpr int EstiloFonte = 92;
constexpr int AlinhamentoHorizontal = 96;
constexpr int AlinhamentoVertical = 100;
constexpr int EspacamentoHorizontal = 104;
constexpr int EspacamentoVertical = 108;
constexpr int QuantidadeLinhas = 112;
} // namespace Dados20

// Versions 1.1 and 1.0.
namespace Dados1x {
// The name takes 256 bytes with its length byte, and the line count at 268 ends the record at 272.
// There are no fields for alignments or spacings.
constexpr int Tamanho = 272;
constexpr int NomeFonte = 0; // string[255]
constexpr int TamanhoFonte = 256;
constexpr int CorFonte = 260;
constexpr int EstiloFonte = 264; // low byte of an int32
constexpr int QuantidadeLinhas = 268;
} // namespace Dados1x

// The longest name in characters, without the length byte.
constexpr int TamanhoNomeFonte = 80;

constexpr int TamanhoNomeFonte1x = 255;

// Writer and reader must use the same limit for a line, or the reader would lose its place after
// the first one.
constexpr int TamanhoLinha = 255;

// Applied both when writing and when reading, so bits other than these four styles neither reach a
// file nor enter the font.
constexpr int EstilosFonte = fsBold | fsItalic | fsUnderline | fsStrikeOut;

} // namespace

// The order is base record, fixed block, then the lines. The block carries the line count, which
// is how the loader knows how many strings follow.
void TTexto::SalvaArquivo(TGravadorArquivo& arquivo)
{
    TComponentePagina::SalvaArquivo(arquivo);
    TRegistro r(Dados22::Tamanho);
    r.SetBool(Dados22::TamanhoAutomatico, GetTamanhoAutomatico());
    r.SetString(Dados22::NomeFonte, TamanhoNomeFonte, GetNomeFonte());
    r.SetInt32(Dados22::TamanhoFonte, GetTamanhoFonte());
    r.SetInt32(Dados22::CorFonte, GetCorFonte());
    r.SetByte(Dados22::EstiloFonte, uint8_t(GetEstiloFonte() & EstilosFonte));
    r.SetInt32(Dados22::AlinhamentoHorizontal, GetAlinhamentoHorizontal());
    r.SetInt32(Dados22::AlinhamentoVertical, GetAlinhamentoVertical());
    r.SetInt32(Dados22::EspacamentoHorizontal, GetEspacamentoHorizontal());
    r.SetInt32(Dados22::EspacamentoVertical, GetEspacamentoVertical());
    r.SetInt32(Dados22::EspacamentoLinha, GetEspacamentoLinha());
    // More lines than the reader takes would save a book that does not load.
    if (GetTexto().size() > QuantidadeMaximaRegistro)
        FalhaAoGravar();
    r.SetInt32(Dados22::QuantidadeLinhas, int32_t(GetTexto().size()));
    arquivo.Grava(r);
    for (const QString& linha : GetTexto())
        arquivo.GravaString(TamanhoLinha, linha);
}

// The lines lie directly after the fixed block, so this may run only once that block has been
// read.
QStringList TTexto::LeLinhas(TLeitorArquivo& arquivo, int32_t quantidade)
{
    // Read one by one: a count larger than the file fails at the file's end, never by a huge allocation.
    ConfereQuantidade(quantidade);
    QStringList linhas;
    for (int32_t i = 0; i < quantidade; ++i)
        linhas.append(arquivo.LeString(TamanhoLinha));
    return linhas;
}

void TTexto::LeDados2x(TLeitorArquivo& arquivo, bool versao21ouMais)
{
    if (versao21ouMais) {
        TRegistro r(Dados22::Tamanho);
        arquivo.Le(r);
        // Values go through the setters, so a font size or alignment index out of range is ignored
        // and the text keeps what it had.
        SetTamanhoAutomatico(r.Bool(Dados22::TamanhoAutomatico));
        SetNomeFonte(r.String(Dados22::NomeFonte, TamanhoNomeFonte));
        SetTamanhoFonte(r.Int32(Dados22::TamanhoFonte));
        SetCorFonte(r.Int32(Dados22::CorFonte));
        SetEstiloFonte(r.Byte(Dados22::EstiloFonte) & EstilosFonte);
        SetAlinhamentoHorizontal(r.Int32(Dados22::AlinhamentoHorizontal));
        SetAlinhamentoVertical(r.Int32(Dados22::AlinhamentoVertical));
        SetEspacamentoHorizontal(r.Int32(Dados22::EspacamentoHorizontal));
        SetEspacamentoVertical(r.Int32(Dados22::EspacamentoVertical));
        SetEspacamentoLinha(r.Int32(Dados22::EspacamentoLinha));
        // The text comes last on purpose. With automatic size on, SetTexto fits the box, and by
        // now the font and spacings it measures with are the loaded ones.
        SetTexto(LeLinhas(arquivo, r.Int32(Dados22::QuantidadeLinhas)));
    } else {
        TRegistro r(Dados20::Tamanho);
        arquivo.Le(r);
        // Version 2.0 stores neither this switch nor the line spacing, so both are set explicitly;
        // otherwise an object already in use would keep its earlier values.
        SetTamanhoAutomatico(false);
        SetNomeFonte(r.String(Dados20::NomeFonte, TamanhoNomeFonte));
        SetTamanhoFonte(r.Int32(Dados20::TamanhoFonte));
        SetCorFonte(r.Int32(Dados20::CorFonte));
        SetEstiloFonte(r.Byte(Dados20::EstiloFonte) & EstilosFonte);
        SetAlinhamentoHorizontal(r.Int32(Dados20::AlinhamentoHorizontal));
        SetAlinhamentoVertical(r.Int32(Dados20::AlinhamentoVertical));
        SetEspacamentoHorizontal(r.Int32(Dados20::EspacamentoHorizontal));
        SetEspacamentoVertical(r.Int32(Dados20::EspacamentoVertical));
        SetEspacamentoLinha(0);
        SetTexto(LeLinhas(arquivo, r.Int32(Dados20::QuantidadeLinhas)));
    }
    MarcaRedesenhar();
    // SetTexto always marks the text modified, so the mark is cleared after the last setter.
    LimpaModificadoProprio();
}

// Alignments and the horizontal and vertical spacings are absent from the record and are left as
// they are, which for a new object means the constructor's values.
void TTexto::LeDados1x(TLeitorArquivo& arquivo)
{
    TRegistro r(Dados1x::Tamanho);
    arquivo.Le(r);
    // Old texts always followed their lines.
    SetTamanhoAutomatico(true);
    SetNomeFonte(r.String(Dados1x::NomeFonte, TamanhoNomeFonte1x));
    SetTamanhoFonte(r.Int32(Dados1x::TamanhoFonte));
    SetCorFonte(r.Int32(Dados1x::CorFonte));
    // Only the first byte of the stored int32 is read, which is its low byte in a little-endian
    // file.
    SetEstiloFonte(r.Byte(Dados1x::EstiloFonte) & EstilosFonte);
    SetEspacamentoLinha(0);
    // As with 2.x, the lines follow the font so that the automatic fit measures with the loaded
    // one.
    SetTexto(LeLinhas(arquivo, r.Int32(Dados1x::QuantidadeLinhas)));
    MarcaRedesenhar();
    LimpaModificadoProprio();
}

// Versions 2.2 and 2.1 differ here only in the base record; the text's own block is the same.
void TTexto::CarregaArquivo22(TLeitorArquivo& arquivo)
{
    TComponentePagina::CarregaArquivo22(arquivo);
    LeDados2x(arquivo, true);
}

void TTexto::CarregaArquivo21(TLeitorArquivo& arquivo)
{
    TComponentePagina::CarregaArquivo21(arquivo);
    LeDados2x(arquivo, true);
}

void TTexto::CarregaArquivo20(TLeitorArquivo& arquivo)
{
    TComponentePagina::CarregaArquivo20(arquivo);
    // False selects the shorter 2.0 block.
    LeDados2x(arquivo, false);
}

// The base loader must run first, as it moves the reader past its own record to the start of this
// one.
void TTexto::CarregaArquivo11(TLeitorArquivo& arquivo)
{
    TComponentePagina::CarregaArquivo11(arquivo);
    LeDados1x(arquivo);
}

void TTexto::CarregaArquivo10(TLeitorArquivo& arquivo)
{
    TComponentePagina::CarregaArquivo10(arquivo);
    LeDados1x(arquivo);
}
