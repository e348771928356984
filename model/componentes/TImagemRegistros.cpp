// The picture's records: the base, then the file name, the folder (2.2 only) and the transparency.
#include "model/componentes/TImagem.h"
#include "model/componentes/RegistrosComponente.h"
#include "model/comum/ExcecoesVinhetarium.h"
#include "model/comum/NomesImagem.h"

namespace {

// Offsets of the class data.
namespace Reg22 {
constexpr int Arquivo = 0; // string[255]
constexpr int PastaImagem = 256; // string[255]
constexpr int Transparencia = 512;
constexpr int CorTransparente = 516;
} // namespace Reg22

// Versions 2.1, 2.0 and 1.1 (in 1.1 the byte is a Boolean: manual or none).
namespace Reg21 {
constexpr int Arquivo = 0; // string[255]
constexpr int Transparencia = 256;
constexpr int CorTransparente = 260;
} // namespace Reg21

} // namespace

void TImagem::SalvaArquivo(TGravadorArquivo& arquivo)
{
    // A name or folder the fields cannot hold would be written as another one, and the picture lost when
    // the book is opened again: the save is refused instead, before a byte of this record is written.
    const QString motivo = MotivoImagemRecusada(GetArquivo(), m_pastaImagem);
    if (!motivo.isEmpty())
        throw EVinhetariumNomeImagem(motivo, TextosNomesImagem::OndeImagem.arg(GetNome()));
    TComponentePagina::SalvaArquivo(arquivo);
    TRegistro dados(TamanhoRegistro22);
    dados.SetString(Reg22::Arquivo, TamanhoTextoRegistro, GetArquivo());
    dados.SetString(Reg22::PastaImagem, TamanhoTextoRegistro, m_pastaImagem);
    dados.SetByte(Reg22::Transparencia, uint8_t(GetTipoTransparencia()));
    dados.SetInt32(Reg22::CorTransparente, GetCorTransparente());
    arquivo.Grava(dados);
}

void TImagem::CarregaDados(TLeitorArquivo& arquivo, int versao)
{
    const bool v22 = versao == 22;
    TRegistro dados(v22 ? TamanhoRegistro22 : TamanhoRegistro21);
    arquivo.Le(dados);
    const QString nome = LeTexto(dados, v22 ? Reg22::Arquivo : Reg21::Arquivo);
    const QString pasta = v22 ? LeTexto(dados, Reg22::PastaImagem) : QString();
    const uint8_t modo = dados.Byte(v22 ? Reg22::Transparencia : Reg21::Transparencia);
    const TColor cor = dados.Int32(v22 ? Reg22::CorTransparente : Reg21::CorTransparente);

    // Kept as written: a Windows path of an old book is still found by its name part (LocalizaImagem).
    SetArquivo(nome);
    SetPastaImagem(pasta);
    if (versao == 11)
        SetTipoTransparencia(modo != 0 ? ttManual : ttNenhuma);
    else
        SetTipoTransparencia(modo <= ttManual ? int(modo) : int(ttNenhuma));
    SetCorTransparente(cor);
    Redesenhar = true;
    LimpaModificadoProprio();
}

void TImagem::CarregaArquivo22(TLeitorArquivo& arquivo)
{
    TComponentePagina::CarregaArquivo22(arquivo);
    CarregaDados(arquivo, 22);
}

void TImagem::CarregaArquivo21(TLeitorArquivo& arquivo)
{
    TComponentePagina::CarregaArquivo21(arquivo);
    CarregaDados(arquivo, 21);
}

void TImagem::CarregaArquivo20(TLeitorArquivo& arquivo)
{
    TComponentePagina::CarregaArquivo20(arquivo);
    CarregaDados(arquivo, 20);
}

void TImagem::CarregaArquivo11(TLeitorArquivo& arquivo)
{
    TComponentePagina::CarregaArquivo11(arquivo);
    CarregaDados(arquivo, 11);
}

void TImagem::CarregaArquivo10(TLeitorArquivo& arquivo)
{
    TImagem::CarregaArquivo11(arquivo);
}
