#include "platform/Geometria.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/RegistrosComponente.h"
#include "model/comum/Textos.h"
#include "model/comum/CoresChave.h"
#include "model/comum/ListasEscolha.h"
#include "platform/Arredondamento.h"
#include <algorithm>
#include <climits>

namespace {

// The masks of the tail merge are drawn in black (border) and white (inside) over this colour, which is
// neither: what lies outside a mask is told apart without ever looking at the balloon's key colour.
constexpr TColor ForaDaMascara = clGray;
constexpr QRgb Rgb = 0x00FFFFFF;

} // namespace

TBalao::TBalao()
    : PartePoligono(std::make_unique<TPoligono>())
    , ParteTexto(std::make_unique<TTexto>())
    , ParteSeta(std::make_unique<TSeta>())
{
    PartePoligono->RenomeiaTipo(Textos::PropFormatoBalao);
    PartePoligono->SetEmBalao(true);
    ImportaItens();
}

TBalao::~TBalao() = default;

void TBalao::Marca()
{
    MarcaModificado();
    MarcaRedesenhar();
}

void TBalao::ImportaItens()
{
    // The parts' items are shown as the balloon's own; each edit goes through the balloon, which marks
    // itself (the parts' flags are not the balloon's).
    auto importa = [this](TComponentePagina* parte, const QString& titulo) {
        return ImportaPropriedade(parte, titulo, QString(), true);
    };
    TPoligono* contorno = PartePoligono.get();
    if (auto* i = dynamic_cast<TPropertyColor*>(importa(contorno, Textos::PropPoligonoCorBorda)))
        i->OnAltera = [this](TColor v) { SetCorBorda(v); };
    if (auto* i = dynamic_cast<TPropertyList*>(importa(contorno, Textos::PropFormatoBalao)))
        i->OnAltera = [this](int32_t v) { SetFormatoPorIndice(v); };
    // Its button still runs the custom balloon editor on the outline's drawing.
    if (auto* i = dynamic_cast<TPropertyButton*>(importa(contorno, Textos::PropPoligonoPersonalizado)))
        i->OnAltera = [this](const QString&) { Marca(); };
    if (auto* i = dynamic_cast<TPropertyList*>(importa(contorno, Textos::PropPoligonoTipoBorda)))
        i->OnAltera = [this](int32_t v) { SetTipoBordaIndice(v); };
    if (auto* i = dynamic_cast<TPropertyInteger*>(importa(contorno, Textos::PropPoligonoEspessuraBorda)))
        i->OnAltera = [this](int32_t v) { SetEspessura(v); };
    if (auto* i = dynamic_cast<TPropertyInteger*>(importa(contorno, Textos::PropPoligonoArredondamento)))
        i->OnAltera = [this](int32_t v) { SetArredondamento(v); };

    TTexto* texto = ParteTexto.get();
    if (auto* i = dynamic_cast<TPropertyMemo*>(importa(texto, Textos::PropTexto)))
        i->OnAltera = [this](const QStringList& v) { SetTexto(v); };
    if (auto* i = dynamic_cast<TPropertyFonte*>(importa(texto, Textos::PropFonte)))
        i->OnAltera = [this](const TFont& v) { SetFonte(v); };
    if (auto* i = dynamic_cast<TPropertyList*>(importa(texto, Textos::PropAlinhamentoHorizontal)))
        i->OnAltera = [this](int32_t v) { SetAlinhamentoHorizontal(v); };
    if (auto* i = dynamic_cast<TPropertyList*>(importa(texto, Textos::PropAlinhamentoVertical)))
        i->OnAltera = [this](int32_t v) { SetAlinhamentoVertical(v); };
    if (auto* i = dynamic_cast<TPropertyInteger*>(importa(texto, Textos::PropEspacamentoHorizontal)))
        i->OnAltera = [this](int32_t v) { SetEspacamentoHorizontal(v); };
    if (auto* i = dynamic_cast<TPropertyInteger*>(importa(texto, Textos::PropEspacamentoVertical)))
        i->OnAltera = [this](int32_t v) { SetEspacamentoVertical(v); };
    if (auto* i = dynamic_cast<TPropertyInteger*>(importa(texto, Textos::PropEspacamentoLinha)))
        i->OnAltera = [this](int32_t v) { SetEspacamentoLinha(v); };

    // The balloon's own items are created between the imported ones: creation appends to the list,
    // whose order is the display order.
    PropUsaSeta = CriaPropriedade<TPropertyBoolean>(Textos::PropUsaSeta);
    PropUsaSeta->OnAltera = [this](bool v) { SetUsaSeta(v); };
    if (auto* i = dynamic_cast<TPropertyList*>(importa(ParteSeta.get(), Textos::PropSetaTipo)))
        i->OnAltera = [this](int32_t v) { SetTipoSeta(v); };
    PropEspacamentoSeta = CriaPropriedade<TPropertyInteger>(Textos::PropEspacamentoSeta);
    PropEspacamentoSeta->PermiteNegativo = false;
    PropEspacamentoSeta->SetValor(10);
    PropEspacamentoSeta->OnAltera = [this](int32_t v) { SetEspacamentoSeta(v); };
    PropXInicioSeta = CriaPropriedade<TPropertyInteger>(Textos::PropXInicioSeta);
    PropXInicioSeta->PermiteNegativo = false;
    PropXInicioSeta->OnAltera = [this](int32_t v) { SetXInicioSeta(v); };
    PropYInicioSeta = CriaPropriedade<TPropertyInteger>(Textos::PropYInicioSeta);
    PropYInicioSeta->OnAltera = [this](int32_t v) { SetYInicioSeta(v); };
    PropXFimSeta = CriaPropriedade<TPropertyInteger>(Textos::PropXFimSeta);
    PropXFimSeta->OnAltera = [this](int32_t v) { SetXFimSeta(v); };
    PropYFimSeta = CriaPropriedade<TPropertyInteger>(Textos::PropYFimSeta);
    PropYFimSeta->OnAltera = [this](int32_t v) { SetYFimSeta(v); };
}

// --- outline ---

int TBalao::GetFormato() const
{
    return PartePoligono->GetTipo();
}

void TBalao::SetFormato(int formato)
{
    EncaminhaValor(*PartePoligono, &TPoligono::GetTipo, &TPoligono::SetTipo, formato);
}

void TBalao::SetFormatoPorIndice(int indice)
{
    // The inspector's list: marks the balloon whatever the index (the one setter without the equality
    // test, as the list's item handler has always behaved).
    PartePoligono->SetTipoPorIndice(indice);
    Marca();
}

TColor TBalao::GetCorBorda() const
{
    return PartePoligono->GetCorBorda();
}

void TBalao::SetCorBorda(TColor cor)
{
    EncaminhaValor(*PartePoligono, &TPoligono::GetCorBorda, &TPoligono::SetCorBorda, cor);
}

int TBalao::GetArredondamento() const
{
    return PartePoligono->GetArredondamento();
}

void TBalao::SetArredondamento(int valor)
{
    EncaminhaValor(*PartePoligono, &TPoligono::GetArredondamento, &TPoligono::SetArredondamento, LimitaPosicao(valor));
}

TListaElementos& TBalao::GetPoligonoPersonalizado()
{
    return PartePoligono->GetDesenho();
}

int TBalao::GetEspessura() const
{
    return PartePoligono->GetEspessura();
}

void TBalao::SetEspessura(int valor)
{
    // The tail's border is the outline's.
    if (valor >= 0 && EncaminhaValor(*PartePoligono, &TPoligono::GetEspessura, &TPoligono::SetEspessura, LimitaPosicao(valor)))
        ParteSeta->SetEspessura(GetEspessura());
}

TPenStyle TBalao::GetTipoBorda() const
{
    return PartePoligono->GetTipoBorda();
}

void TBalao::SetTipoBorda(TPenStyle estilo)
{
    // The tail's border is the outline's.
    if (EncaminhaValor(*PartePoligono, &TPoligono::GetTipoBorda, &TPoligono::SetTipoBorda, estilo))
        ParteSeta->SetTipoBorda(GetTipoBorda());
}

void TBalao::SetTipoBordaIndice(int indice)
{
    // The inspector's list: sets both parts and marks the balloon without the equality test.
    const TPenStyle estilo = IndiceParaEstiloCaneta(indice);
    ParteSeta->SetTipoBorda(estilo);
    PartePoligono->SetTipoBorda(estilo);
    Marca();
}

// --- text ---

const QStringList& TBalao::GetTexto() const
{
    return ParteTexto->GetTexto();
}

void TBalao::SetTexto(const QStringList& linhas)
{
    EncaminhaValor(*ParteTexto, &TTexto::GetTexto, &TTexto::SetTexto, linhas);
}

void TBalao::SetFonte(const TFont& fonte)
{
    SetNomeFonte(fonte.Name);
    SetTamanhoFonte(fonte.Size());
    SetEstiloFonte(fonte.Style);
    SetCorFonte(fonte.Color);
}

QString TBalao::GetNomeFonte() const
{
    return ParteTexto->GetNomeFonte();
}

void TBalao::SetNomeFonte(const QString& nome)
{
    EncaminhaValor(*ParteTexto, &TTexto::GetNomeFonte, &TTexto::SetNomeFonte, nome);
}

int TBalao::GetTamanhoFonte() const
{
    return ParteTexto->GetTamanhoFonte();
}

void TBalao::SetTamanhoFonte(int tamanho)
{
    EncaminhaValor(*ParteTexto, &TTexto::GetTamanhoFonte, &TTexto::SetTamanhoFonte, tamanho);
}

TFontStyles TBalao::GetEstiloFonte() const
{
    return ParteTexto->GetEstiloFonte();
}

void TBalao::SetEstiloFonte(TFontStyles estilo)
{
    EncaminhaValor(*ParteTexto, &TTexto::GetEstiloFonte, &TTexto::SetEstiloFonte, estilo);
}

TColor TBalao::GetCorFonte() const
{
    return ParteTexto->GetCorFonte();
}

void TBalao::SetCorFonte(TColor cor)
{
    EncaminhaValor(*ParteTexto, &TTexto::GetCorFonte, &TTexto::SetCorFonte, cor);
}

int TBalao::GetAlinhamentoHorizontal() const
{
    return ParteTexto->GetAlinhamentoHorizontal();
}

void TBalao::SetAlinhamentoHorizontal(int indice)
{
    EncaminhaValor(*ParteTexto, &TTexto::GetAlinhamentoHorizontal, &TTexto::SetAlinhamentoHorizontal, indice);
}

int TBalao::GetAlinhamentoVertical() const
{
    return ParteTexto->GetAlinhamentoVertical();
}

void TBalao::SetAlinhamentoVertical(int indice)
{
    EncaminhaValor(*ParteTexto, &TTexto::GetAlinhamentoVertical, &TTexto::SetAlinhamentoVertical, indice);
}

int TBalao::GetEspacamentoHorizontal() const
{
    return ParteTexto->GetEspacamentoHorizontal();
}

void TBalao::SetEspacamentoHorizontal(int valor)
{
    EncaminhaValor(*ParteTexto, &TTexto::GetEspacamentoHorizontal, &TTexto::SetEspacamentoHorizontal, valor);
}

int TBalao::GetEspacamentoVertical() const
{
    return ParteTexto->GetEspacamentoVertical();
}

void TBalao::SetEspacamentoVertical(int valor)
{
    EncaminhaValor(*ParteTexto, &TTexto::GetEspacamentoVertical, &TTexto::SetEspacamentoVertical, valor);
}

int TBalao::GetEspacamentoLinha() const
{
    return ParteTexto->GetEspacamentoLinha();
}

void TBalao::SetEspacamentoLinha(int valor)
{
    EncaminhaValor(*ParteTexto, &TTexto::GetEspacamentoLinha, &TTexto::SetEspacamentoLinha, valor);
}

// --- tail ---

bool TBalao::GetUsaSeta() const
{
    return PropUsaSeta->GetValor();
}

void TBalao::SetUsaSeta(bool valor)
{
    EncaminhaValor(*PropUsaSeta, &TPropertyBoolean::GetValor, &TPropertyBoolean::SetValor, valor);
}

TTipoSeta TBalao::GetTipoSeta() const
{
    return ParteSeta->GetTipo();
}

void TBalao::SetTipoSeta(int tipo)
{
    EncaminhaValor(*ParteSeta, &TSeta::GetTipo, &TSeta::SetTipo, tipo);
}

int TBalao::GetXInicioSeta() const
{
    return PropXInicioSeta->GetValor();
}

void TBalao::SetXInicioSeta(int valor)
{
    EncaminhaValor(*PropXInicioSeta, &TPropertyInteger::GetValor, &TPropertyInteger::SetValor, LimitaPosicao(valor));
}

int TBalao::GetYInicioSeta() const
{
    return PropYInicioSeta->GetValor();
}

void TBalao::SetYInicioSeta(int valor)
{
    EncaminhaValor(*PropYInicioSeta, &TPropertyInteger::GetValor, &TPropertyInteger::SetValor, LimitaPosicao(valor));
}

int TBalao::GetXFimSeta() const
{
    return PropXFimSeta->GetValor();
}

void TBalao::SetXFimSeta(int valor)
{
    EncaminhaValor(*PropXFimSeta, &TPropertyInteger::GetValor, &TPropertyInteger::SetValor, LimitaPosicao(valor));
}

int TBalao::GetYFimSeta() const
{
    return PropYFimSeta->GetValor();
}

void TBalao::SetYFimSeta(int valor)
{
    EncaminhaValor(*PropYFimSeta, &TPropertyInteger::GetValor, &TPropertyInteger::SetValor, LimitaPosicao(valor));
}

int TBalao::GetEspacamentoSeta() const
{
    return PropEspacamentoSeta->GetValor();
}

void TBalao::SetEspacamentoSeta(int valor)
{
    EncaminhaValor(*PropEspacamentoSeta, &TPropertyInteger::GetValor, &TPropertyInteger::SetValor, LimitaPosicao(valor));
}

// --- parts and rendering ---

TColor TBalao::GetCorFundo() const
{
    // The outline takes the balloon's fill and the tail the outline's border when they are synchronised;
    // the balloon's own values are used so the key colour does not depend on whether that happened yet.
    return EscolheCorTransparente({GetCor(), GetCorBorda(), GetCorBorda(), GetCorFonte()}, {});
}

void TBalao::SincronizaPartes()
{
    TPoligono& contorno = *PartePoligono;
    contorno.SetEsquerda(0);
    contorno.SetTopo(0);
    contorno.SetLargura(Largura);
    contorno.SetAltura(Altura);
    contorno.SetCor(GetCor());
    contorno.SetEmBalao(true);
    contorno.SetCorFundoBalao(GetCorFundo());

    TTexto& texto = *ParteTexto;
    texto.SetTamanhoAutomatico(false);
    const TRect regiao = contorno.UsaDesenho() ? contorno.GetRegiaoTexto() : TRect(0, 0, Largura, Altura);
    // Derived, but written with the balloon: held inside what the reader takes back.
    texto.SetEsquerda(LimitaPosicao(regiao.Left));
    texto.SetTopo(LimitaPosicao(regiao.Top));
    texto.SetLargura(LimitaExtensao(int64_t(regiao.Right) - regiao.Left));
    texto.SetAltura(LimitaExtensao(int64_t(regiao.Bottom) - regiao.Top));
    texto.SetCor(GetCor());

    if (GetUsaSeta()) {
        TSeta& seta = *ParteSeta;
        const TSetaSincronizada calculada = CalculaSeta();
        seta.SetXInicio(calculada.xInicio);
        seta.SetYInicio(calculada.yInicio);
        seta.SetXFim(calculada.xFim);
        seta.SetYFim(calculada.yFim);
        seta.SetEspessura(contorno.GetEspessura());
        seta.SetCorBorda(contorno.GetCorBorda());
        seta.SetTipoBorda(contorno.GetTipoBorda());
        seta.SetCor(GetCor());
        seta.SetEspacamento(calculada.espacamento);
        seta.SetPai(this);
    }
}

TBalao::TSetaSincronizada TBalao::CalculaSeta() const
{
    const int64_t cx = Arredonda(Largura / 2.0L), cy = Arredonda(Altura / 2.0L);
    // The tail holds its points inside the positions a record may hold (its setters limit them the
    // same way); a point that far out is never drawn anyway, as no bitmap can hold the grown rendering.
    TSetaSincronizada s;
    s.xInicio = LimitaPosicao(cx + GetXInicioSeta());
    s.yInicio = LimitaPosicao(cy + GetYInicioSeta());
    s.xFim = LimitaPosicao(cx + GetXFimSeta());
    s.yFim = LimitaPosicao(cy + GetYFimSeta());
    const int espacamento
        = Arredonda((static_cast<long double>(Largura) + Altura) / 2 * GetEspacamentoSeta() / 100);
    // The tail's setter ignores a negative spacing and keeps the one it has.
    s.espacamento = espacamento < 0 ? ParteSeta->GetEspacamento() : LimitaPosicao(espacamento);
    return s;
}

bool TBalao::CalculaCrescimento(TCrescimento& c) const
{
    const TSetaSincronizada seta = CalculaSeta();
    const int64_t m = TSeta::Margem(ParteSeta->GetTipo(), PartePoligono->GetTipoBorda(),
        LimitaPosicao(PartePoligono->GetEspessura()), seta.espacamento);
    const int64_t xi = seta.xInicio, xf = seta.xFim, yi = seta.yInicio, yf = seta.yFim;
    const int64_t esquerda = std::max<int64_t>(0, -(std::min(xi, xf) - m));
    const int64_t topo = std::max<int64_t>(0, -(std::min(yi, yf) - m));
    const int64_t direita = std::max<int64_t>(0, std::max(xi, xf) + m - Largura);
    const int64_t base = std::max<int64_t>(0, std::max(yi, yf) + m - Altura);
    // A tail reaching absurdly far would need a rendering no bitmap can hold: the balloon is then shown
    // without it rather than failing every redraw of its page.
    if (!TamanhoBitmapValido(Largura + esquerda + direita, Altura + topo + base))
        return false;
    c = {int(esquerda), int(topo), int(direita), int(base)};
    return true;
}

bool TBalao::SetaDesenhada() const
{
    if (!GetUsaSeta() || GetFormato() == fpGrito2)
        return false;
    TCrescimento c;
    return CalculaCrescimento(c);
}

TRect TBalao::GetRetangulo() const
{
    const TRect r = TComponentePagina::GetRetangulo();
    if (!SetaDesenhada())
        return r;
    TCrescimento c;
    CalculaCrescimento(c);
    return TRect(SaturaInt(int64_t(r.Left) - c.esquerda), SaturaInt(int64_t(r.Top) - c.topo),
        SaturaInt(int64_t(r.Right) + c.direita), SaturaInt(int64_t(r.Bottom) + c.base));
}

std::unique_ptr<TBitmap> TBalao::CriaBitmap()
{
    SincronizaPartes();
    TCrescimento c;
    std::unique_ptr<TBitmap> resultado;
    if (GetUsaSeta() && GetFormato() != fpGrito2 && CalculaCrescimento(c)) {
        resultado = RenderizaComSeta(c);
    } else {
        resultado = PartePoligono->ObtemBitmap(false, false);
        if (resultado && !resultado->Empty()) {
            ParteTexto->MarcaRedesenhar();
            ParteTexto->DesenhaDireto(resultado->Canvas());
        }
    }
    Redesenhar = false;
    return resultado;
}

std::unique_ptr<TBitmap> TBalao::RenderizaComSeta(const TCrescimento& c)
{
    const int dx = c.esquerda, dy = c.topo;
    const int largura = Largura + c.esquerda + c.direita;
    const int altura = Altura + c.topo + c.base;
    TSeta& seta = *ParteSeta;
    seta.SetXInicio(seta.GetXInicio() + dx);
    seta.SetYInicio(seta.GetYInicio() + dy);
    seta.SetXFim(seta.GetXFim() + dx);
    seta.SetYFim(seta.GetYFim() + dy);

    // Two masks, each drawn by a clone in black and white over a colour that is neither.
    // Each pixel is written once: a balloon typed far larger than its page makes masks of a hundred
    // million pixels.
    auto novaMascara = [largura, altura]() {
        auto b = std::make_unique<TBitmap>();
        b->Recria(largura, altura, ForaDaMascara);
        b->Canvas().Brush.Color = ForaDaMascara;
        b->Canvas().Brush.Style = bsSolid;
        return b;
    };
    std::unique_ptr<TBitmap> mascaraContorno = novaMascara();
    std::unique_ptr<TBitmap> mascaraSeta = novaMascara();
    {
        std::unique_ptr<TComponentePagina> clone = PartePoligono->Clona();
        auto& contorno = static_cast<TPoligono&>(*clone);
        contorno.SetCorBorda(clBlack);
        contorno.SetCor(clWhite);
        contorno.SetEmBalao(true);
        contorno.SetCorFundoBalao(ForaDaMascara);
        contorno.SetEsquerda(dx);
        contorno.SetTopo(dy);
        contorno.Desenha(mascaraContorno->Canvas(), true);
    }
    {
        std::unique_ptr<TComponentePagina> clone = seta.Clona();
        auto& cauda = static_cast<TSeta&>(*clone);
        cauda.SetCorBorda(clBlack);
        cauda.SetCor(clWhite);
        cauda.Desenha(mascaraSeta->Canvas(), true);
    }

    // Where the tail's inside crosses the outline's border it covers it, so the tail opens into the
    // balloon; everywhere else the outline keeps its border.
    const QRgb fora = ParaQRgb(ForaDaMascara) & Rgb;
    const QRgb chave = ParaQRgb(GetCorFundo());
    const QRgb preenchimentoContorno = ParaQRgb(PartePoligono->GetCor());
    const QRgb bordaContorno = ParaQRgb(PartePoligono->GetCorBorda());
    const QRgb preenchimentoSeta = ParaQRgb(seta.GetCor());
    const QRgb bordaSeta = ParaQRgb(seta.GetCorBorda());
    auto resultado = std::make_unique<TBitmap>();
    resultado->RecriaSemPreencher(largura, altura); // the loop below writes every pixel
    for (int y = 0; y < altura; ++y) {
        const QRgb* o = mascaraContorno->ScanLine(y);
        const QRgb* t = mascaraSeta->ScanLine(y);
        QRgb* r = resultado->ScanLine(y);
        for (int x = 0; x < largura; ++x) {
            const QRgb pc = o[x] & Rgb, ps = t[x] & Rgb;
            if (pc == fora)
                r[x] = ps == fora ? chave : (ps == Rgb ? preenchimentoSeta : bordaSeta);
            else if (pc == 0)
                r[x] = ps == Rgb ? preenchimentoSeta : bordaContorno;
            else
                r[x] = preenchimentoContorno;
        }
    }

    TTexto& texto = *ParteTexto;
    texto.SetEsquerda(SaturaInt(int64_t(texto.GetEsquerda()) + dx));
    texto.SetTopo(SaturaInt(int64_t(texto.GetTopo()) + dy));
    texto.MarcaRedesenhar();
    texto.DesenhaDireto(resultado->Canvas());
    return resultado;
}

void TBalao::Invalida()
{
    TComponentePagina::Invalida();
    PartePoligono->Invalida();
    ParteTexto->Invalida();
    ParteSeta->Invalida();
}

// --- copy and scaling ---

void TBalao::CopiaDe(const TComponentePagina* origem, bool copiaFilhos)
{
    TComponentePagina::CopiaDe(origem, copiaFilhos);
    const auto* o = dynamic_cast<const TBalao*>(origem);
    if (!o || o == this)
        return;
    SetTipoBorda(o->GetTipoBorda());
    SetEspessura(o->GetEspessura());
    SetCorBorda(o->GetCorBorda());
    SetXInicioSeta(o->GetXInicioSeta());
    SetYInicioSeta(o->GetYInicioSeta());
    SetXFimSeta(o->GetXFimSeta());
    SetYFimSeta(o->GetYFimSeta());
    SetEspacamentoSeta(o->GetEspacamentoSeta());
    SetUsaSeta(o->GetUsaSeta());
    SetFormato(o->GetFormato());
    SetTipoSeta(o->GetTipoSeta());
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
    PartePoligono->GetDesenho().CopiaDe(o->PartePoligono->GetDesenho());
    SetArredondamento(o->GetArredondamento());
}

std::unique_ptr<TComponentePagina> TBalao::Clona() const
{
    auto copia = std::make_unique<TBalao>();
    copia->CopiaDe(this, true);
    return copia;
}

void TBalao::Escala(long double fatorX, long double fatorY)
{
    TComponentePagina::Escala(fatorX, fatorY);
    SetXInicioSeta(Arredonda(GetXInicioSeta() * fatorX));
    SetYInicioSeta(Arredonda(GetYInicioSeta() * fatorY));
    SetXFimSeta(Arredonda(GetXFimSeta() * fatorX));
    SetYFimSeta(Arredonda(GetYFimSeta() * fatorY));
    // The outline's border and the text's font and spacings scale with their parts; the tail's border is
    // the outline's at once (a balloon without a tail is never synchronised, and a copy of it would
    // otherwise differ from it), the rest of the tail follows at the next synchronisation.
    PartePoligono->Escala(fatorX, fatorY);
    ParteSeta->SetEspessura(PartePoligono->GetEspessura());
    ParteTexto->Escala(fatorX, fatorY);
    MarcaRedesenhar();
}

void TBalao::FixaLeiauteTexto()
{
    SincronizaPartes();
    ParteTexto->FixaLeiauteTexto();
    TComponentePagina::FixaLeiauteTexto();
}
