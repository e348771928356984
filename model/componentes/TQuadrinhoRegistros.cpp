// The panel's records: the base, then its picture's and frame's records (2.x), or the one block of
// versions 1.x.
#include "model/componentes/TQuadrinho.h"
#include "model/componentes/TImagem.h"
#include "model/componentes/RegistrosComponente.h"
#include "model/componentes/TPoligono.h"
#include "model/comum/ExcecoesVinhetarium.h"
#include "model/comum/ListasEscolha.h"
#include "model/comum/NomesImagem.h"

namespace {

// Class data of a version 1.1 record.
namespace Reg11 {
constexpr int Imagem = 0; // string[255]
constexpr int TipoBorda = 256;
constexpr int EspessuraBorda = 260;
constexpr int CorBorda = 264;
} // namespace Reg11

} // namespace

void TQuadrinho::SalvaArquivo(TGravadorArquivo& arquivo)
{
    TComponentePagina::SalvaArquivo(arquivo);
    try {
        m_imagem->SalvaArquivo(arquivo);
    } catch (const EVinhetariumNomeImagem& e) {
        // The inner picture is the panel's own: the user knows it by the panel's name.
        throw EVinhetariumNomeImagem(e.Message(), TextosNomesImagem::OndeQuadrinho.arg(GetNome()));
    }
    m_poligono->SalvaArquivo(arquivo);
}

void TQuadrinho::CarregaPartes(TLeitorArquivo& arquivo, int versao)
{
    m_imagem->CarregaArquivo(arquivo, versao);
    m_poligono->CarregaArquivo(arquivo, versao);
    Redesenhar = true;
    LimpaModificadoProprio();
}

void TQuadrinho::CarregaArquivo22(TLeitorArquivo& arquivo)
{
    TComponentePagina::CarregaArquivo22(arquivo);
    CarregaPartes(arquivo, 22);
}

void TQuadrinho::CarregaArquivo21(TLeitorArquivo& arquivo)
{
    TComponentePagina::CarregaArquivo21(arquivo);
    CarregaPartes(arquivo, 21);
}

void TQuadrinho::CarregaArquivo20(TLeitorArquivo& arquivo)
{
    TComponentePagina::CarregaArquivo20(arquivo);
    CarregaPartes(arquivo, 20);
}

void TQuadrinho::CarregaArquivo11(TLeitorArquivo& arquivo)
{
    TComponentePagina::CarregaArquivo11(arquivo);
    TRegistro dados(TamanhoRegistro11);
    arquivo.Le(dados);
    m_imagem->SetArquivo(dados.String(Reg11::Imagem, 255));
    SetTipoBorda(IndiceParaEstiloCaneta(dados.Int32(Reg11::TipoBorda)));
    // As in the later versions' frame: a border wider than any page is damage, not a setting.
    ConferePosicao(dados.Int32(Reg11::EspessuraBorda));
    SetEspessuraBorda(dados.Int32(Reg11::EspessuraBorda));
    SetCorBorda(dados.Int32(Reg11::CorBorda));
    Redesenhar = true;
    LimpaModificadoProprio();
}

void TQuadrinho::CarregaArquivo10(TLeitorArquivo& arquivo)
{
    TQuadrinho::CarregaArquivo11(arquivo);
}
