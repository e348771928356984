// The balloon's records: the base, the three parts' records and the balloon's own data (2.x), or the
// one block of versions 1.x.
#include "model/componentes/TBalao.h"
#include "model/componentes/RegistrosComponente.h"
#include "model/comum/ListasEscolha.h"
#include "platform/Geometria.h"

namespace {

// The balloon's own data after the three parts' records.
namespace DadosBalao {
// Five int32 fields take bytes 0 to 19, the flag byte 20 and the reserve 21 to 23. A new field has
// to fit in that reserve, or the record no longer matches files already written.
constexpr int Tamanho = 24;
constexpr int XInicioSeta = 0;
constexpr int YInicioSeta = 4;
constexpr int XFimSeta = 8;
constexpr int YFimSeta = 12;
constexpr int EspacamentoSeta = 16;
constexpr int UsaSeta = 20; // one byte, then 3 reserved
} // namespace DadosBalao

// The one block of versions 1.1 (316 bytes) and 1.0 (312 bytes, without the last field).
namespace DadosBalao1x {
constexpr int Tamanho11 = 316;
constexpr int Tamanho10 = 312;
constexpr int TipoBorda = 0;
constexpr int Espessura = 4;
constexpr int CorBorda = 8;
constexpr int Tipo = 12;
// A length byte plus 255 characters fill bytes 16 to 271, so the next field starts at 272.
constexpr int NomeFonte = 16; // string[255]
constexpr int TamanhoFonte = 272;
constexpr int CorFonte = 276;
constexpr int EstiloFonte = 280; // low byte of an int32
constexpr int QuantidadeLinhas = 284;
constexpr int AlinhamentoHorizontal = 288; // byte
constexpr int AlinhamentoVertical = 289; // byte: 0 centred, 1 top, 2 bottom
constexpr int XPonta = 292; // in the page's pixels
constexpr int YPonta = 296;
constexpr int EspacamentoVertical = 300;
constexpr int EspacamentoHorizontal = 304;
// Ends at byte 312, so this field lies inside both block sizes and can be read without asking the
// version.
constexpr int EspacamentoSeta = 308;
} // namespace DadosBalao1x

constexpr int TamanhoNomeFonte1x = 255;

constexpr int TamanhoLinha = 255;

} // namespace

void TBalao::SalvaArquivo(TGravadorArquivo& arquivo)
{
    // The parts' records carry their derived geometry as of now, whatever was last drawn.
    SincronizaPartes();
    // With the tail off, SincronizaPartes does not place the tail, so there is no new geometry to
    // work out; its record is still written below, which keeps the sequence of records fixed.
    if (GetUsaSeta())
        ParteSeta->AtualizaGeometria();
    // The order is base, outline, tail, text, own data. Nothing written here tells a reader which
    // part comes next, so LeDados2x must read in exactly this order.
    TComponentePagina::SalvaArquivo(arquivo);
    PartePoligono->SalvaArquivo(arquivo);
    ParteSeta->SalvaArquivo(arquivo);
    ParteTexto->SalvaArquivo(arquivo);
    TRegistro r(DadosBalao::Tamanho);
    r.SetInt32(DadosBalao::XInicioSeta, GetXInicioSeta());
    r.SetInt32(DadosBalao::YInicioSeta, GetYInicioSeta());
    r.SetInt32(DadosBalao::XFimSeta, GetXFimSeta());
    r.SetInt32(DadosBalao::YFimSeta, GetYFimSeta());
    r.SetInt32(DadosBalao::EspacamentoSeta, GetEspacamentoSeta());
    r.SetBool(DadosBalao::UsaSeta, GetUsaSeta());
    arquivo.Grava(r);
}

// Expects the base record to have been read already, and passes the version on so that each part
// picks its own layout.
void TBalao::LeDados2x(TLeitorArquivo& arquivo, int versao)
{
    PartePoligono->CarregaArquivo(arquivo, versao);
    ParteSeta->CarregaArquivo(arquivo, versao);
    ParteTexto->CarregaArquivo(arquivo, versao);
    TRegistro r(DadosBalao::Tamanho);
    arquivo.Le(r);
    // The raw values are checked before the setters run, because the setters pull a value into
    // range and would hide a bad one.
    for (int off : {DadosBalao::XInicioSeta, DadosBalao::YInicioSeta, DadosBalao::XFimSeta, DadosBalao::YFimSeta,
             DadosBalao::EspacamentoSeta})
        ConferePosicao(r.Int32(off));
    SetXInicioSeta(r.Int32(DadosBalao::XInicioSeta));
    SetYInicioSeta(r.Int32(DadosBalao::YInicioSeta));
    SetXFimSeta(r.Int32(DadosBalao::XFimSeta));
    SetYFimSeta(r.Int32(DadosBalao::YFimSeta));
    SetEspacamentoSeta(r.Int32(DadosBalao::EspacamentoSeta));
    SetUsaSeta(r.Bool(DadosBalao::UsaSeta));
    MarcaRedesenhar();
    LimpaModificadoProprio();
}

// Reads the fixed block, then the text lines, then for a custom 1.1 balloon the outline's
// elements. The base must be loaded first, since the tip's conversion uses the box.
void TBalao::LeDados1x(TLeitorArquivo& arquivo, bool versao11)
{
    using namespace DadosBalao1x;
    TRegistro r(versao11 ? Tamanho11 : Tamanho10);
    arquivo.Le(r);
    for (int off : {Espessura, XPonta, YPonta, EspacamentoVertical, EspacamentoHorizontal, EspacamentoSeta})
        ConferePosicao(r.Int32(off));

    SetTipoBorda(IndiceParaEstiloCaneta(r.Int32(TipoBorda)));
    SetEspessura(r.Int32(Espessura));
    SetCorBorda(r.Int32(CorBorda));
    // Balloon kinds: 1 rectangle, 2 ellipse, 3 and 4 the same with a tail; 1.1 added 5 (rounded
    // rectangle) and 6 (custom).
    const int tipo = r.Int32(Tipo);
    // Kind 4 takes entry 3, an ellipse, and turns the tail on. A kind outside the version's range,
    // such as 5 in a 1.0 file, leaves shape and tail as they were.
    if (tipo >= 1 && tipo <= (versao11 ? 6 : 4)) {
        static constexpr int formatos[]
            = {fpRetangulo, fpElipse, fpRetangulo, fpElipse, fpRetanguloArredondado, fpPersonalizado};
        SetFormato(formatos[tipo - 1]);
        SetUsaSeta(tipo == 3 || tipo == 4);
    }
    const int horizontal = r.Byte(AlinhamentoHorizontal);
    if (horizontal <= 2)
        SetAlinhamentoHorizontal(horizontal);
    // The stored codes are mapped by name, not passed on as an index; an unknown code keeps the
    // current alignment.
    switch (r.Byte(AlinhamentoVertical)) {
    case 0:
        SetAlinhamentoVertical(TTexto::AlinhaMeio);
        break;
    case 1:
        SetAlinhamentoVertical(TTexto::AlinhaTopo);
        break;
    case 2:
        SetAlinhamentoVertical(TTexto::AlinhaBaixo);
        break;
    default:
        break;
    }
    SetTipoSeta(tsTradicional);
    // These versions store just the tip, so the tail starts at the balloon's centre, offset zero
    // on both axes.
    SetXInicioSeta(0);
    SetYInicioSeta(0);
    // The tip was stored in the page's pixels; the offsets are from the balloon's centre.
    SetXFimSeta(SaturaInt(int64_t(r.Int32(XPonta)) - Largura / 2 - Esquerda));
    // With Topo 100, Altura 51 and a stored tip at 200, the offset is 200 - 25 - 100 = 75. The
    // subtraction runs in 64 bits so that extreme values saturate and don't overflow.
    SetYFimSeta(SaturaInt(int64_t(r.Int32(YPonta)) - Altura / 2 - Topo));
    SetEspacamentoVertical(r.Int32(EspacamentoVertical));
    SetEspacamentoHorizontal(r.Int32(EspacamentoHorizontal));
    SetEspacamentoSeta(r.Int32(EspacamentoSeta));
    SetNomeFonte(r.String(NomeFonte, TamanhoNomeFonte1x));
    SetTamanhoFonte(r.Int32(TamanhoFonte));
    SetCorFonte(r.Int32(CorFonte));
    SetEstiloFonte(r.Byte(EstiloFonte) & (fsBold | fsItalic | fsUnderline | fsStrikeOut));

    const int32_t n = r.Int32(QuantidadeLinhas);
    // The count comes from the file and drives the reads below, so it is checked before the loop.
    ConfereQuantidade(n);
    QStringList linhas;
    for (int32_t i = 0; i < n; ++i)
        linhas.append(arquivo.LeString(TamanhoLinha));
    SetTexto(linhas);

    // The elements follow the text lines in the file, so this must stay after the loop. In the
    // other cases the drawing is emptied, so none from before the load remains.
    if (versao11 && GetFormato() == fpPersonalizado)
        PartePoligono->GetDesenho().CarregaArquivo(arquivo);
    else
        PartePoligono->GetDesenho().Limpa();
    // Kept after all the setters, so that the state they leave behind does not outlast the load.
    MarcaRedesenhar();
    LimpaModificadoProprio();
}

void TBalao::CarregaArquivo22(TLeitorArquivo& arquivo)
{
    TComponentePagina::CarregaArquivo22(arquivo);
    LeDados2x(arquivo, 22);
}

void TBalao::CarregaArquivo21(TLeitorArquivo& arquivo)
{
    TComponentePagina::CarregaArquivo21(arquivo);
    LeDados2x(arquivo, 21);
}

void TBalao::CarregaArquivo20(TLeitorArquivo& arquivo)
{
    TComponentePagina::CarregaArquivo20(arquivo);
    LeDados2x(arquivo, 20);
}

void TBalao::CarregaArquivo11(TLeitorArquivo& arquivo)
{
    TComponentePagina::CarregaArquivo11(arquivo);
    LeDados1x(arquivo, true);
}

void TBalao::CarregaArquivo10(TLeitorArquivo& arquivo)
{
    TComponentePagina::CarregaArquivo10(arquivo);
    // False selects the 312-byte block, limits the kinds to 1 to 4 and skips reading a custom
    // drawing.
    LeDados1x(arquivo, false);
}
