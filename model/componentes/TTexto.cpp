#include "platform/Geometria.h"
#include "model/componentes/TTexto.h"
#include "model/componentes/LeiauteTexto.h"
#include "model/comum/Ocorrencias.h"
#include "model/comum/Pastas.h"
#include "model/componentes/RegistrosComponente.h"
#include "model/comum/Textos.h"
#include "model/comum/Unidades.h"
#include "platform/Arredondamento.h"
#include "platform/Fontes.h"
#include "platform/MedidorTexto.h"
#include <algorithm>
#include <climits>

namespace {

// Class data of versions 2.2 and 2.1 (followed by the lines).
namespace Dados22 {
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
constexpr int Tamanho = 272;
constexpr int NomeFonte = 0; // string[255]
constexpr int TamanhoFonte = 256;
constexpr int CorFonte = 260;
constexpr int EstiloFonte = 264; // low byte of an int32
constexpr int QuantidadeLinhas = 268;
} // namespace Dados1x

constexpr int TamanhoNomeFonte = 80;
constexpr int TamanhoNomeFonte1x = 255;
constexpr int TamanhoLinha = 255;
constexpr int EstilosFonte = fsBold | fsItalic | fsUnderline | fsStrikeOut;

QStringList TextosAlinhamento(const std::array<QString, 3>& textos)
{
    return QStringList(textos.begin(), textos.end());
}

} // namespace

TTexto::TTexto()
{
    // The fill colour is not offered for texts; it stays white.
    SetPropriedadeVisivel(Textos::PropCor, false);

    PropTamanhoAutomatico = CriaPropriedade<TPropertyBoolean>(Textos::PropTamanhoAutomatico);
    PropTamanhoAutomatico->OnAltera = [this](bool v) { SetTamanhoAutomatico(v); };

    PropTexto = CriaPropriedade<TPropertyMemo>(Textos::PropTexto);
    PropTexto->OnAltera = [this](const QStringList& v) { SetTexto(v); };

    PropFonte = CriaPropriedade<TPropertyFonte>(Textos::PropFonte);
    TFont& fonte = PropFonte->GetFonte();
    fonte.Name = QStringLiteral("Arial");
    fonte.SetSize(12);
    fonte.Color = clBlack;
    fonte.Style = 0;
    PropFonte->OnAltera = [this](const TFont& v) { SetFonte(v); };

    PropAlinhamentoHorizontal = CriaPropriedade<TPropertyList>(Textos::PropAlinhamentoHorizontal);
    PropAlinhamentoHorizontal->AdicionaItens(TextosAlinhamento(AlinhamentosHorizontais()));
    PropAlinhamentoHorizontal->SetItemIndex(AlinhaEsquerda);
    PropAlinhamentoHorizontal->OnAltera = [this](int32_t v) { SetAlinhamentoHorizontal(v); };

    PropAlinhamentoVertical = CriaPropriedade<TPropertyList>(Textos::PropAlinhamentoVertical);
    PropAlinhamentoVertical->AdicionaItens(TextosAlinhamento(AlinhamentosVerticais()));
    PropAlinhamentoVertical->SetItemIndex(AlinhaTopo);
    PropAlinhamentoVertical->OnAltera = [this](int32_t v) { SetAlinhamentoVertical(v); };

    PropEspacamentoHorizontal = CriaPropriedade<TPropertyInteger>(Textos::PropEspacamentoHorizontal);
    PropEspacamentoHorizontal->OnAltera = [this](int32_t v) { SetEspacamentoHorizontal(v); };
    PropEspacamentoVertical = CriaPropriedade<TPropertyInteger>(Textos::PropEspacamentoVertical);
    PropEspacamentoVertical->OnAltera = [this](int32_t v) { SetEspacamentoVertical(v); };
    PropEspacamentoLinha = CriaPropriedade<TPropertyInteger>(Textos::PropEspacamentoLinha);
    PropEspacamentoLinha->OnAltera = [this](int32_t v) { SetEspacamentoLinha(v); };
}

// --- settings ---

const QStringList& TTexto::GetTexto() const
{
    return PropTexto->GetLinhas();
}

void TTexto::SetTexto(const QStringList& linhas)
{
    PropTexto->GetLinhas() = linhas;
    MarcaModificado();
    MarcaRedesenhar();
    if (GetTamanhoAutomatico())
        AjustaTamanho();
}

const TFont& TTexto::GetFonte() const
{
    return PropFonte->GetFonte();
}

void TTexto::SetFonte(const TFont& fonte)
{
    PropFonte->SetFonte(fonte);
    MarcaModificado();
    MarcaRedesenhar();
}

QString TTexto::GetNomeFonte() const
{
    return GetFonte().Name;
}

void TTexto::SetNomeFonte(const QString& nome)
{
    if (nome == GetNomeFonte())
        return;
    PropFonte->GetFonte().Name = nome;
    MarcaModificado();
    MarcaRedesenhar();
}

int TTexto::GetTamanhoFonte() const
{
    return GetFonte().Size();
}

void TTexto::SetTamanhoFonte(int tamanho)
{
    if (tamanho < 1 || tamanho > TamanhoMaximoFonte || tamanho == GetTamanhoFonte())
        return;
    PropFonte->GetFonte().SetSize(tamanho);
    MarcaModificado();
    MarcaRedesenhar();
}

TFontStyles TTexto::GetEstiloFonte() const
{
    return GetFonte().Style;
}

void TTexto::SetEstiloFonte(TFontStyles estilo)
{
    if (estilo == GetEstiloFonte())
        return;
    PropFonte->GetFonte().Style = estilo;
    MarcaModificado();
    MarcaRedesenhar();
}

TColor TTexto::GetCorFonte() const
{
    return GetFonte().Color;
}

void TTexto::SetCorFonte(TColor cor)
{
    if (cor == GetCorFonte())
        return;
    PropFonte->GetFonte().Color = cor;
    MarcaModificado();
    MarcaRedesenhar();
}

int TTexto::GetAlinhamentoHorizontal() const
{
    return PropAlinhamentoHorizontal->GetItemIndex();
}

void TTexto::SetAlinhamentoHorizontal(int indice)
{
    if (indice < 0 || indice > 2 || indice == GetAlinhamentoHorizontal())
        return;
    PropAlinhamentoHorizontal->SetItemIndex(indice);
    MarcaModificado();
    MarcaRedesenhar();
}

int TTexto::GetAlinhamentoVertical() const
{
    return PropAlinhamentoVertical->GetItemIndex();
}

void TTexto::SetAlinhamentoVertical(int indice)
{
    if (indice < 0 || indice > 2 || indice == GetAlinhamentoVertical())
        return;
    PropAlinhamentoVertical->SetItemIndex(indice);
    MarcaModificado();
    MarcaRedesenhar();
}

int TTexto::GetEspacamentoHorizontal() const
{
    return PropEspacamentoHorizontal->GetValor();
}

void TTexto::SetEspacamentoHorizontal(int valor)
{
    if (valor == GetEspacamentoHorizontal())
        return;
    PropEspacamentoHorizontal->SetValor(valor);
    MarcaModificado();
    MarcaRedesenhar();
}

int TTexto::GetEspacamentoVertical() const
{
    return PropEspacamentoVertical->GetValor();
}

void TTexto::SetEspacamentoVertical(int valor)
{
    if (valor == GetEspacamentoVertical())
        return;
    PropEspacamentoVertical->SetValor(valor);
    MarcaModificado();
    MarcaRedesenhar();
}

int TTexto::GetEspacamentoLinha() const
{
    return PropEspacamentoLinha->GetValor();
}

void TTexto::SetEspacamentoLinha(int valor)
{
    if (valor == GetEspacamentoLinha())
        return;
    PropEspacamentoLinha->SetValor(valor);
    MarcaModificado();
    MarcaRedesenhar();
}

bool TTexto::GetTamanhoAutomatico() const
{
    return PropTamanhoAutomatico->GetValor();
}

void TTexto::SetTamanhoAutomatico(bool valor)
{
    if (valor == GetTamanhoAutomatico())
        return;
    PropTamanhoAutomatico->SetValor(valor);
    MarcaModificado();
    MarcaRedesenhar();
    if (valor)
        AjustaTamanho();
}

TColor TTexto::GetCorFundo() const
{
    std::vector<TColor> preferidas;
    if (GetPai())
        preferidas.push_back(GetPai()->GetCor());
    return EscolheCorTransparente({GetCor(), GetCorFonte()}, preferidas);
}

// --- layout and drawing ---

void TTexto::AjustaTamanho()
{
    // Measured straight through the text measurer with the text's font: the same numbers a canvas with
    // that font reports, without making a bitmap for it.
    const TMedidorTexto& medidor = MedidorTexto();
    const TFont& fonte = GetFonte();
    const int64_t h = medidor.Altura(fonte, QStringLiteral("0"));
    int64_t larguraMaxima = 0;
    for (const QString& linha : GetTexto())
        larguraMaxima = std::max<int64_t>(larguraMaxima, medidor.Largura(fonte, linha));
    const int64_t n = GetTexto().size();

    const bool modificadoAntes = GetModificado();
    // The size is written with the text: held inside what the reader takes back (no text wider than that
    // fits any page).
    SetLargura(LimitaExtensao(int64_t(GetEspacamentoHorizontal()) + larguraMaxima));
    SetAltura(LimitaExtensao((n - 1) * GetEspacamentoLinha() + GetEspacamentoVertical() + n * h));
    if (!modificadoAntes)
        LimpaModificadoProprio();
}

TCaixaTexto TTexto::Caixa() const
{
    return {Largura, Altura, GetAlinhamentoHorizontal(), GetAlinhamentoVertical(), GetEspacamentoHorizontal(),
        GetEspacamentoVertical(), GetEspacamentoLinha()};
}

std::vector<TLinhaPosicionada> TTexto::Leiaute() const
{
    const TMedidorTexto& medidor = MedidorTexto();
    const TFont& fonte = GetFonte();
    auto mede = [&](const QString& s) { return medidor.Largura(fonte, s); };
    return PosicionaLinhas(
        QuebraLinhas(GetTexto(), Largura, mede), Caixa(), medidor.Altura(fonte, QStringLiteral("0")), mede);
}

void TTexto::DesenhaTexto(TCanvas& canvas, const TPoint& origem)
{
    if (GetTamanhoAutomatico())
        AjustaTamanho();

    TCanetaPincel guarda;
    GuardaCanetaPincel(canvas, guarda);
    try {
        const TFont& fonte = GetFonte();
        if (!FonteInstalada(fonte.Name))
            RegistraOcorrencia(OcorrenciaFonteAusente, fonte.Name);
        canvas.Font = fonte;
        canvas.Brush.Style = bsClear; // the text leaves its cells' background untouched

        auto mede = [&canvas](const QString& s) { return canvas.TextWidth(s); };
        const QStringList linhas = QuebraLinhas(GetTexto(), Largura, mede);
        for (const TLinhaPosicionada& l :
            PosicionaLinhas(linhas, Caixa(), canvas.TextHeight(QStringLiteral("0")), mede))
            canvas.TextOut(SaturaInt(int64_t(origem.x()) + l.X), SaturaInt(int64_t(origem.y()) + l.Y), l.Texto);
    } catch (...) {
        RestauraCanetaPincel(canvas, guarda);
        throw;
    }
    RestauraCanetaPincel(canvas, guarda);
}

std::unique_ptr<TBitmap> TTexto::CriaBitmap()
{
    std::unique_ptr<TBitmap> bitmap = TComponentePagina::CriaBitmap();
    DesenhaTexto(bitmap->Canvas(), TPoint(0, 0));
    return bitmap;
}

void TTexto::DesenhaDireto(TCanvas& canvas)
{
    DesenhaTexto(canvas, TPoint(GetXCliente(), GetYCliente()));
}

// --- copy and scaling ---

void TTexto::CopiaDe(const TComponentePagina* origem, bool copiaFilhos)
{
    TComponentePagina::CopiaDe(origem, copiaFilhos);
    const auto* o = dynamic_cast<const TTexto*>(origem);
    if (!o)
        return;
    SetTamanhoAutomatico(o->GetTamanhoAutomatico());
    SetTexto(o->GetTexto());
    SetNomeFonte(o->GetNomeFonte());
    SetTamanhoFonte(o->GetTamanhoFonte());
    SetEstiloFonte(o->GetEstiloFonte());
    SetCorFonte(o->GetCorFonte());
    SetAlinhamentoHorizontal(o->GetAlinhamentoHorizontal());
    SetAlinhamentoVertical(o->GetAlinhamentoVertical());
    SetEspacamentoHorizontal(o->GetEspacamentoHorizontal());
    SetEspacamentoVertical(o->GetEspacamentoVertical());
    SetEspacamentoLinha(o->GetEspacamentoLinha());
}

std::unique_ptr<TComponentePagina> TTexto::Clona() const
{
    auto copia = std::make_unique<TTexto>();
    copia->CopiaDe(this, true);
    return copia;
}

void TTexto::Escala(long double fatorX, long double fatorY)
{
    TComponentePagina::Escala(fatorX, fatorY);
    SetTamanhoFonte(Arredonda(GetTamanhoFonte() * (fatorX + fatorY) / 2));
    SetEspacamentoHorizontal(Arredonda(GetEspacamentoHorizontal() * fatorX));
    SetEspacamentoVertical(Arredonda(GetEspacamentoVertical() * fatorY));
    SetEspacamentoLinha(Arredonda(GetEspacamentoLinha() * fatorY));
}

// --- records ---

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
        SetTexto(LeLinhas(arquivo, r.Int32(Dados22::QuantidadeLinhas)));
    } else {
        TRegistro r(Dados20::Tamanho);
        arquivo.Le(r);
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
    LimpaModificadoProprio();
}

void TTexto::LeDados1x(TLeitorArquivo& arquivo)
{
    TRegistro r(Dados1x::Tamanho);
    arquivo.Le(r);
    // Old texts always followed their lines.
    SetTamanhoAutomatico(true);
    SetNomeFonte(r.String(Dados1x::NomeFonte, TamanhoNomeFonte1x));
    SetTamanhoFonte(r.Int32(Dados1x::TamanhoFonte));
    SetCorFonte(r.Int32(Dados1x::CorFonte));
    SetEstiloFonte(r.Byte(Dados1x::EstiloFonte) & EstilosFonte);
    SetEspacamentoLinha(0);
    SetTexto(LeLinhas(arquivo, r.Int32(Dados1x::QuantidadeLinhas)));
    MarcaRedesenhar();
    LimpaModificadoProprio();
}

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
    LeDados2x(arquivo, false);
}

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
