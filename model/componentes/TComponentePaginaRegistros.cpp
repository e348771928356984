// The base part of every component record: the base block of each book version and the children.
#include "model/componentes/TComponentePagina.h"
#include "model/componentes/FabricaComponentes.h"
#include "model/componentes/RegistrosComponente.h"
#include "model/comum/Unidades.h"
#include <QIODevice>

namespace {

// Bytes a child entry takes at the least: its class name and a version 2.0 base block.
constexpr int64_t TamanhoMinimoFilho = 1 + TamanhoNomeComponente + BaseBloco20::Tamanho;

} // namespace

void TComponentePagina::CarregaArquivo(TLeitorArquivo& arquivo, int versao)
{
    switch (versao) {
    case 22:
        CarregaArquivo22(arquivo);
        break;
    case 21:
        CarregaArquivo21(arquivo);
        break;
    case 20:
        CarregaArquivo20(arquivo);
        break;
    case 11:
        CarregaArquivo11(arquivo);
        break;
    case 10:
        CarregaArquivo10(arquivo);
        break;
    default:
        FalhaAoCarregar();
    }
}

void TComponentePagina::SalvaArquivo(TGravadorArquivo& arquivo)
{
    // What the reader would refuse is not written: the save fails instead of leaving a book that does
    // not load.
    TGuardaAninhamento guarda(TGuardaAninhamento::Gravacao);
    if (QuantidadeFilhos() > QuantidadeMaximaRegistro)
        FalhaAoGravar();
    TRegistro bloco(BaseBloco22::Tamanho);
    bloco.SetInt32(BaseBloco22::Cor, GetCor());
    bloco.SetInt32(BaseBloco22::Esquerda, Esquerda);
    bloco.SetInt32(BaseBloco22::Topo, Topo);
    bloco.SetInt32(BaseBloco22::Largura, Largura);
    bloco.SetInt32(BaseBloco22::Altura, Altura);
    bloco.SetInt32(BaseBloco22::QuantidadeFilhos, QuantidadeFilhos());
    bloco.SetInt32(BaseBloco22::Unidade, GetUnidade());
    bloco.SetString(BaseBloco22::Nome, TamanhoNomeComponente, GetNome());
    arquivo.Grava(bloco);
    for (const auto& f : Filhos) {
        arquivo.GravaString(TamanhoNomeComponente, f->NomeClasse());
        f->SalvaArquivo(arquivo);
    }
    Modificado = false;
}

void TComponentePagina::ConfereTamanhoLido(int64_t largura, int64_t altura) const
{
    // Only what is rendered through a cache must fit a bitmap; a component drawn straight on the canvas
    // never becomes a bitmap of its box (an arrow's box is the span of its points).
    if (ModoDesenho() == 2)
        ConfereExtensao(largura, altura);
    else
        ConfereTamanho(largura, altura);
}

void TComponentePagina::CarregaBase2x(TLeitorArquivo& arquivo, int versao)
{
    TGuardaAninhamento guarda;
    const bool comUnidade = versao != 20;
    TRegistro bloco(comUnidade ? BaseBloco22::Tamanho : BaseBloco20::Tamanho);
    arquivo.Le(bloco);

    // The offsets of the first six fields are the same in both blocks.
    const TColor cor = bloco.Int32(BaseBloco22::Cor);
    const int32_t esquerda = bloco.Int32(BaseBloco22::Esquerda);
    const int32_t topo = bloco.Int32(BaseBloco22::Topo);
    const int32_t largura = bloco.Int32(BaseBloco22::Largura);
    const int32_t altura = bloco.Int32(BaseBloco22::Altura);
    const int32_t quantidade = bloco.Int32(BaseBloco22::QuantidadeFilhos);
    const QString nome = LeTexto(bloco, comUnidade ? BaseBloco22::Nome : BaseBloco20::Nome);
    const int32_t unidade = comUnidade ? bloco.Int32(BaseBloco22::Unidade) : Pixels;
    ConferePosicao(esquerda);
    ConferePosicao(topo);
    ConfereTamanhoLido(largura, altura);
    ConfereQuantidade(quantidade);
    if (unidade < Pixels || unidade > Polegadas)
        FalhaAoCarregar();
    QIODevice& dispositivo = arquivo.Dispositivo();
    if (!dispositivo.isSequential() && quantidade * TamanhoMinimoFilho > arquivo.Restante())
        FalhaAoCarregar();

    SetCor(cor);
    SetEsquerda(esquerda);
    SetTopo(topo);
    SetLargura(largura);
    SetAltura(altura);
    SetNome(nome);
    if (comUnidade)
        SetUnidade(unidade);

    for (int32_t i = 0; i < quantidade; ++i) {
        std::unique_ptr<TComponentePagina> novo = CriaComponente(arquivo.LeString(TamanhoNomeComponente));
        if (!novo)
            FalhaAoCarregar();
        // Owned by this component from here on, so a failure below frees it with the tree. Refused past
        // the limits the tree keeps, which are the reader's.
        TComponentePagina* filho = AdicionaFilho(std::move(novo));
        if (!filho)
            FalhaAoCarregar();
        filho->CarregaArquivo(arquivo, versao);
        filho->LimpaModificado();
    }
    Redesenhar = true;
    Modificado = false;
}

void TComponentePagina::CarregaBase1x(TLeitorArquivo& arquivo)
{
    TRegistro bloco(BaseBloco1x::Tamanho);
    arquivo.Le(bloco);
    const TColor cor = bloco.Int32(BaseBloco1x::Cor);
    const int32_t esquerda = bloco.Int32(BaseBloco1x::Esquerda);
    const int32_t topo = bloco.Int32(BaseBloco1x::Topo);
    const int64_t largura = int64_t(bloco.Int32(BaseBloco1x::Direita)) - esquerda;
    const int64_t altura = int64_t(bloco.Int32(BaseBloco1x::Base)) - topo;
    ConferePosicao(esquerda);
    ConferePosicao(topo);
    ConfereTamanhoLido(largura, altura);

    SetCor(cor);
    SetEsquerda(esquerda);
    SetTopo(topo);
    SetLargura(largura < 0 ? 0 : int(largura));
    SetAltura(altura < 0 ? 0 : int(altura));
    Redesenhar = true;
    Modificado = false;
}

void TComponentePagina::CarregaArquivo22(TLeitorArquivo& arquivo)
{
    CarregaBase2x(arquivo, 22);
}

void TComponentePagina::CarregaArquivo21(TLeitorArquivo& arquivo)
{
    CarregaBase2x(arquivo, 21);
}

void TComponentePagina::CarregaArquivo20(TLeitorArquivo& arquivo)
{
    CarregaBase2x(arquivo, 20);
}

void TComponentePagina::CarregaArquivo11(TLeitorArquivo& arquivo)
{
    CarregaBase1x(arquivo);
}

void TComponentePagina::CarregaArquivo10(TLeitorArquivo& arquivo)
{
    CarregaBase1x(arquivo);
}
