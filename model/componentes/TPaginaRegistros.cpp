// The page's records: the base with the components, the page's own block and its background panel
// (2.x); the page files and blocks of versions 1.x, with their tagged components.
#include "model/componentes/TPagina.h"
#include "model/componentes/RegistrosComponente.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TImagem.h"
#include "model/componentes/TQuadrinho.h"
#include "model/componentes/TTexto.h"
#include "model/comum/ExcecoesVinhetarium.h"
#include "model/comum/NomesImagem.h"
#include "model/comum/Unidades.h"
#include "platform/Geometria.h"

namespace {

// Adds the components of c's tree, c included, to their classes' counts.
void ContaClasses(const TComponentePagina& c, std::map<QString, int>& contagem)
{
    ++contagem[c.NomeClasse()];
    for (int i = 0; i < c.QuantidadeFilhos(); ++i)
        ContaClasses(*c.GetFilho(i), contagem);
}

// Tags and header of the files of versions 1.x (file contents, never shown).
const QString EtiquetaQuadrinho = QStringLiteral("TQuadrinho");
const QString EtiquetaBalao = QStringLiteral("TBalao");
const QString EtiquetaTexto = QStringLiteral("TTexto");
const QString EtiquetaImagem = QStringLiteral("TImagem");
const QString EtiquetaFimPagina = QStringLiteral("FIMPAGINA");
const QString CabecalhoPagina10 = QStringLiteral("Vinhetarium ver 1.0 - Arquivo de Pagina");

// Class data of versions 2.2 and 2.1. The reals sit in 16-byte slots whose last 6 bytes are reserved.
namespace Reg22 {
constexpr int Nome = 0; // string[255]
constexpr int Numero = 256;
constexpr int Largura = 264;
constexpr int Altura = 280;
constexpr int MargemDireita = 296;
constexpr int MargemEsquerda = 312;
constexpr int MargemSuperior = 328;
constexpr int MargemInferior = 344;
constexpr int Orientacao = 356;
constexpr int Unidade = 360;
constexpr int DPI = 364;
} // namespace Reg22

// Version 2.0: everything in pixels.
namespace Reg20 {
constexpr int Nome = 0; // string[255]
constexpr int Numero = 256;
constexpr int Largura = 260;
constexpr int Altura = 264;
constexpr int MargemDireita = 268;
constexpr int MargemEsquerda = 272;
constexpr int MargemSuperior = 276;
constexpr int MargemInferior = 280;
} // namespace Reg20

// The page block of versions 1.x.
namespace Bloco1x {
constexpr int Cor = 0;
constexpr int Imagem = 4; // string[255]
constexpr int Largura = 264;
constexpr int Altura = 268;
constexpr int MargemDireita = 272;
constexpr int MargemEsquerda = 276;
constexpr int MargemSuperior = 280;
constexpr int MargemInferior = 284;
} // namespace Bloco1x

constexpr int TamanhoEtiqueta = 256; // string[255] before each component of versions 1.x

long double LeReal(const TRegistro& registro, int deslocamento)
{
    return ConfereReal(registro.Extended(deslocamento));
}

// Every component of the tree gets the resolution stored with the page as its DPI, without rescaling,
// and its unit values from its pixels at that resolution.
void AplicaDPI(TComponentePagina& c, int dpi)
{
    c.GetPropDPI()->SetValor(dpi);
    c.AtualizaUnidades();
    for (int i = 0; i < c.QuantidadeFilhos(); ++i)
        AplicaDPI(*c.GetFilho(i), dpi);
}

} // namespace

void TPagina::SalvaArquivo(TGravadorArquivo& arquivo)
{
    TComponentePagina::SalvaArquivo(arquivo);
    TRegistro dados(TamanhoRegistro22);
    dados.SetString(Reg22::Nome, TamanhoTextoRegistro, GetNome());
    dados.SetInt32(Reg22::Numero, m_numero);
    dados.SetExtended(Reg22::Largura, GetLarguraUnidade());
    dados.SetExtended(Reg22::Altura, GetAlturaUnidade());
    dados.SetExtended(Reg22::MargemDireita, GetMargemDireitaUnidade());
    dados.SetExtended(Reg22::MargemEsquerda, GetMargemEsquerdaUnidade());
    dados.SetExtended(Reg22::MargemSuperior, GetMargemSuperiorUnidade());
    dados.SetExtended(Reg22::MargemInferior, GetMargemInferiorUnidade());
    dados.SetInt32(Reg22::Orientacao, GetOrientacao());
    dados.SetInt32(Reg22::Unidade, GetUnidade());
    dados.SetInt32(Reg22::DPI, GetDPI());
    arquivo.Grava(dados);
    try {
        m_fundo->SalvaArquivo(arquivo);
    } catch (const EVinhetariumNomeImagem& e) {
        throw EVinhetariumNomeImagem(e.Message(), TextosNomesImagem::OndeFundo);
    }
}

void TPagina::CarregaPagina2x(TLeitorArquivo& arquivo, int versao)
{
    // A page is read over a clone of the book's template: the template's components must not be added
    // again in front of the stored ones at every load.
    LiberaFilhos();
    CarregaBase2x(arquivo, versao);

    if (versao == 20) {
        DistribuiPastaPadrao(*this);
        TRegistro dados(TamanhoRegistro20);
        arquivo.Le(dados);
        DefineGeometriaLida(dados.Int32(Reg20::Largura), dados.Int32(Reg20::Altura),
            {dados.Int32(Reg20::MargemDireita), dados.Int32(Reg20::MargemEsquerda),
                dados.Int32(Reg20::MargemSuperior), dados.Int32(Reg20::MargemInferior)});
        SetNome(LeTexto(dados, Reg20::Nome));
        SetNumero(dados.Int32(Reg20::Numero));
        m_fundo->CarregaArquivo20(arquivo);
    } else {
        TRegistro dados(TamanhoRegistro22);
        arquivo.Le(dados);
        const QString nome = LeTexto(dados, Reg22::Nome);
        const long double largura = LeReal(dados, Reg22::Largura);
        const long double altura = LeReal(dados, Reg22::Altura);
        const long double margens[4] = {LeReal(dados, Reg22::MargemDireita), LeReal(dados, Reg22::MargemEsquerda),
            LeReal(dados, Reg22::MargemSuperior), LeReal(dados, Reg22::MargemInferior)};
        const int32_t orientacao = dados.Int32(Reg22::Orientacao);
        const int32_t unidade = dados.Int32(Reg22::Unidade);
        const int32_t dpi = dados.Int32(Reg22::DPI);
        // The DPI divides every conversion; the size must make a bitmap; the margins must keep the
        // client area's sums inside 32 bits.
        ConfereDPI(dpi);
        if (unidade < Pixels || unidade > Polegadas || orientacao < 0 || orientacao > 1)
            FalhaAoCarregar();
        ConfereTamanho(UnidadeParaPixels(unidade, dpi, largura), UnidadeParaPixels(unidade, dpi, altura));
        int pixelsMargens[4];
        for (int i = 0; i < 4; ++i) {
            pixelsMargens[i] = UnidadeParaPixels(unidade, dpi, margens[i]);
            ConferePosicao(pixelsMargens[i]);
        }

        DistribuiPastaPadrao(*this);
        AplicaDPI(*this, dpi);
        SetNome(nome);
        SetNumero(dados.Int32(Reg22::Numero));
        PropDPI->SetValor(dpi);
        PropUnidade->SetItemIndex(unidade);
        SetLarguraUnidade(largura);
        SetAlturaUnidade(altura);
        // The margins are taken as stored. The unit setters would limit each one against the margins of
        // the template still in place and move the components read above; a page saved with margins that
        // differ from the template's must come back as it was.
        const Lado lados[4] = {Direita, Esquerda, Superior, Inferior};
        for (int i = 0; i < 4; ++i) {
            ItemMargem(lados[i])->SetValor(margens[i]);
            Margem(lados[i]) = pixelsMargens[i];
        }
        AjustaCasasDecimais();
        SetOrientacao(orientacao);
        if (versao == 22)
            m_fundo->CarregaArquivo22(arquivo);
        else
            m_fundo->CarregaArquivo21(arquivo);
    }
    Redesenhar = true;
    // Handing out the book's folder and the DPI above touched the components: a page just read is not
    // modified anywhere in its tree.
    LimpaModificado();
}

void TPagina::CarregaArquivo22(TLeitorArquivo& arquivo)
{
    CarregaPagina2x(arquivo, 22);
}

void TPagina::CarregaArquivo21(TLeitorArquivo& arquivo)
{
    CarregaPagina2x(arquivo, 21);
}

void TPagina::CarregaArquivo20(TLeitorArquivo& arquivo)
{
    CarregaPagina2x(arquivo, 20);
}

void TPagina::DefineGeometriaLida(int32_t largura, int32_t altura, const std::array<int32_t, 4>& margens)
{
    ConfereTamanho(largura, altura);
    for (int32_t m : margens)
        ConferePosicao(m);
    SetLargura(largura);
    SetAltura(altura);
    SetMargemDireita(margens[0]);
    SetMargemEsquerda(margens[1]);
    SetMargemSuperior(margens[2]);
    SetMargemInferior(margens[3]);
}

void TPagina::LeBloco1x(TLeitorArquivo& arquivo)
{
    TRegistro bloco(TamanhoBloco1x);
    arquivo.Le(bloco);
    const TColor cor = bloco.Int32(Bloco1x::Cor);
    const QString imagem = LeTexto(bloco, Bloco1x::Imagem);
    DefineGeometriaLida(bloco.Int32(Bloco1x::Largura), bloco.Int32(Bloco1x::Altura),
        {bloco.Int32(Bloco1x::MargemDireita), bloco.Int32(Bloco1x::MargemEsquerda),
            bloco.Int32(Bloco1x::MargemSuperior), bloco.Int32(Bloco1x::MargemInferior)});
    SetImagemFundo(imagem);
    SetPastaImagemFundo(QString());
    SetCorBordaFundo(cor);
    SetCor(cor);
}

void TPagina::CarregaPagina1x(TLeitorArquivo& arquivo, bool versao10)
{
    // Counted from what the page already holds, as AdicionaNomeado would.
    std::map<QString, int> contagem;
    for (int i = 0; i < QuantidadeFilhos(); ++i)
        ContaClasses(*GetFilho(i), contagem);
    m_contagemCarga = &contagem;
    struct TFimContagem {
        TPagina* pagina;
        ~TFimContagem() { pagina->m_contagemCarga = nullptr; }
    } fim {this};
    LeBloco1x(arquivo);
    while (arquivo.Restante() > 0) {
        const QString etiqueta = arquivo.LeString(TamanhoTextoRegistro);
        // A 1.0 page file ends only at its end; a 1.1 page at its end tag.
        if (!versao10 && etiqueta == EtiquetaFimPagina)
            break;
        TComponentePagina* componente = nullptr;
        if (etiqueta == EtiquetaQuadrinho)
            componente = AdicionaQuadrinho();
        else if (etiqueta == EtiquetaBalao)
            componente = AdicionaBalao();
        else if (etiqueta == EtiquetaTexto)
            componente = AdicionaTexto();
        else if (etiqueta == EtiquetaImagem)
            componente = AdicionaImagem();
        else
            continue;
        // A page fuller than the tree may hold.
        if (!componente)
            FalhaAoCarregar();
        // Each component in its own version's layout: a 1.0 balloon's block is shorter than a 1.1 one's.
        if (versao10)
            componente->CarregaArquivo10(arquivo);
        else
            componente->CarregaArquivo11(arquivo);
        // These versions measure positions from the page's corner; the model from the client area.
        componente->SetEsquerda(SaturaInt(int64_t(componente->GetEsquerda()) - m_margemEsquerda));
        componente->SetTopo(SaturaInt(int64_t(componente->GetTopo()) - m_margemSuperior));
    }
    Redesenhar = true;
    LimpaModificado();
}

void TPagina::CarregaArquivo11(TLeitorArquivo& arquivo)
{
    LiberaFilhos();
    CarregaPagina1x(arquivo, false);
}

void TPagina::CarregaArquivo10(TLeitorArquivo& arquivo)
{
    LiberaFilhos();
    // An empty file, another header or a missing page block leave the page as the template made it.
    if (arquivo.Restante() < TamanhoEtiqueta)
        return;
    QString cabecalho;
    try {
        cabecalho = arquivo.LeString(TamanhoTextoRegistro);
    } catch (const EFormatoInvalido&) {
        return;
    }
    if (cabecalho != CabecalhoPagina10 || arquivo.Restante() < TamanhoBloco1x)
        return;
    CarregaPagina1x(arquivo, true);
}
