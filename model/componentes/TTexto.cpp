/*
 * Keeps a text box's settings in property objects, breaks its lines to fit the box and draws them
 * on a canvas. Setters write the property and then call Altera, which marks the component and
 * drops any fixed layout. DesenhaTexto first refits an automatic-size box, because the box is part
 * of what the layout depends on, and then asks LinhasADesenhar for lines and font. Those come from
 * a cached layout of the current settings or, once FixaLeiauteTexto has run, from the fixed layout
 * scaled by the factors Escala has gathered.
 */
#include "platform/Geometria.h"
#include "model/componentes/TTexto.h"
#include "model/componentes/LeiauteTexto.h"
#include "model/comum/Ocorrencias.h"
#include "model/comum/Pastas.h"
#include "model/componentes/RegistrosComponente.h"
#include "model/comum/Textos.h"
#include "model/comum/AuxiliaresCanvas.h"
#include "model/comum/CoresChave.h"
#include "platform/Arredondamento.h"
#include "platform/Fontes.h"
#include "platform/MedidorTexto.h"
#include <algorithm>
#include <climits>

namespace {

QStringList TextosAlinhamento(const std::array<QString, 3>& textos)
{
    return QStringList(textos.begin(), textos.end());
}

} // namespace

// Each OnAltera sends an edit made through the property to the matching setter. Starting font and
// alignments are written before their callback is attached, so construction cannot run those
// setters. The callbacks capture this, which is why Clona builds a new object and copies values
// into it.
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

void TTexto::Altera()
{
    MarcaModificado();
    MarcaRedesenhar();
    // A fixed layout describes the old settings, so it cannot outlive a change. The cached layout
    // needs no reset here: LeiauteProprio compares its key and notices the difference.
    m_fixo.reset();
}

const QStringList& TTexto::GetTexto() const
{
    return PropTexto->GetLinhas();
}

void TTexto::SetTexto(const QStringList& linhas)
{
    // There is no test for equal text, so setting the same lines again still marks the component
    // modified.
    PropTexto->GetLinhas() = linhas;
    Altera();
    // This follows Altera because AjustaTamanho restores the modified state it finds, which by now
    // is set.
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
    Altera();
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
    Altera();
}

int TTexto::GetTamanhoFonte() const
{
    return GetFonte().Size();
}

void TTexto::SetTamanhoFonte(int tamanho)
{
    // An unusable size is refused, not clamped. Scaling a size of 12 by 0.01 rounds to 0, so the
    // text keeps 12.
    if (tamanho < 1 || tamanho > TamanhoMaximoFonte || tamanho == GetTamanhoFonte())
        return;
    PropFonte->GetFonte().SetSize(tamanho);
    Altera();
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
    Altera();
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
    Altera();
}

int TTexto::GetAlinhamentoHorizontal() const
{
    return PropAlinhamentoHorizontal->GetItemIndex();
}

void TTexto::SetAlinhamentoHorizontal(int indice)
{
    // A bad index, for instance from a file, leaves the current alignment in place.
    if (indice < 0 || indice > 2 || indice == GetAlinhamentoHorizontal())
        return;
    PropAlinhamentoHorizontal->SetItemIndex(indice);
    Altera();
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
    Altera();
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
    Altera();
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
    Altera();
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
    Altera();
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
    Altera();
    // Switching on fits the box at once; switching off leaves it at the size it last had.
    if (valor)
        AjustaTamanho();
}

TColor TTexto::GetCorFundo() const
{
    std::vector<TColor> preferidas;
    if (GetPai())
        preferidas.push_back(GetPai()->GetCor());
    // The fill and font colours are the ones to stay away from. Without a parent the list of
    // preferences is empty.
    return EscolheCorTransparente({GetCor(), GetCorFonte()}, preferidas);
}

// --- layout and drawing ---

void TTexto::AjustaTamanho()
{
    // Measured straight through the text measurer with the text's font: the same numbers a canvas with
    // that font reports, without making a bitmap for it.
    const TMedidorTexto& medidor = MedidorTexto();
    const TFont& fonte = GetFonte();
    // One height, measured on a digit, serves every line, so an empty line takes as much room as a
    // full one.
    const int64_t h = medidor.Altura(fonte, QStringLiteral("0"));
    int64_t larguraMaxima = 0;
    for (const QString& linha : GetTexto())
        larguraMaxima = std::max<int64_t>(larguraMaxima, medidor.Largura(fonte, linha));
    const int64_t n = GetTexto().size();

    // The size setters may mark the component modified. The earlier state is remembered so that a
    // refit during drawing does not count as an edit.
    const bool modificadoAntes = GetModificado();
    // The size is written with the text: held inside what the reader takes back (no text wider than that
    // fits any page).
    SetLargura(LimitaExtensao(int64_t(GetEspacamentoHorizontal()) + larguraMaxima));
    // Line spacing falls only between lines. Three lines of height 15 with line spacing 2 and
    // vertical spacing 4 give 2*2 + 4 + 3*15 = 53. The sum is made in 64 bits and limited
    // afterwards.
    SetAltura(LimitaExtensao((n - 1) * GetEspacamentoLinha() + GetEspacamentoVertical() + n * h));
    if (!modificadoAntes)
        LimpaModificadoProprio();
}

TCaixaTexto TTexto::Caixa() const
{
    // These values are both the input of FazLeiaute and part of the cache key, so a setting that
    // affects line breaks or positions has to be included here.
    return {Largura, Altura, GetAlinhamentoHorizontal(), GetAlinhamentoVertical(), GetEspacamentoHorizontal(),
        GetEspacamentoVertical(), GetEspacamentoLinha()};
}

const TLeiauteTexto& TTexto::LeiauteProprio() const
{
    // The text is drawn straight on the canvas at every redraw of its page: broken into lines only when
    // what the lines depend on changed.
    const TMedidorTexto& medidor = MedidorTexto();
    TChaveLeiaute chave {&medidor, GetTexto(), GetFonte(), Caixa()};
    // An empty key never equals a filled one, so the first call always makes a layout. The
    // measurer's address is in the key, so another measurer also causes a new one.
    if (m_chaveLeiaute != chave) {
        const TFont& fonte = chave.Fonte;
        m_leiaute = FazLeiaute(chave.Texto, chave.Caixa, medidor.Altura(fonte, QStringLiteral("0")),
            [&](const QString& s) { return medidor.Largura(fonte, s); });
        // The key is moved only after FazLeiaute has finished, since fonte and the measuring
        // lambda refer into it. If the layout throws, the old key and old layout still match each
        // other.
        m_chaveLeiaute = std::move(chave);
    }
    return m_leiaute;
}

std::vector<TLinhaPosicionada> TTexto::LinhasADesenhar(TFont& fonte) const
{
    // Without a fixed layout the lines and font are those of the current settings. The font is
    // returned through the parameter because a fixed layout may need a different one.
    if (!m_fixo) {
        fonte = GetFonte();
        return LeiauteProprio().Desenhadas;
    }
    // The lines of the size the layout was fixed at, in the box as it is now, with the spacings and the
    // font scaled from that size.
    const TLeiauteFixo& fixo = *m_fixo;
    TCaixaTexto caixa = fixo.Leiaute.Caixa;
    caixa.Largura = Largura;
    caixa.Altura = Altura;
    // Spacings are scaled from the values at fixing time by the total factors, so repeated
    // scalings do not pile up rounding errors.
    caixa.EspacamentoHorizontal = Arredonda(caixa.EspacamentoHorizontal * fixo.FatorX);
    caixa.EspacamentoVertical = Arredonda(caixa.EspacamentoVertical * fixo.FatorY);
    caixa.EspacamentoLinha = Arredonda(caixa.EspacamentoLinha * fixo.FatorY);
    const TMedidorTexto& medidor = MedidorTexto();
    // Gives the fixed font at another pixel height; a negative Height means the height of the
    // characters themselves. At the original size the font stays untouched and measures as it did
    // when fixed.
    auto noTamanho = [&fixo](int pixels) {
        TFont f = fixo.Fonte;
        if (pixels != fixo.PixelsFonte)
            f.Height = -pixels;
        return f;
    };
    // The requested font size uses the mean of both factors and is at least 1: 16 pixels at
    // factors 0.5 and 1 ask for 16*1.5/2 = 12. The callbacks let EscalaLeiaute measure at other
    // sizes too.
    TLeiauteEscalado escalado = EscalaLeiaute(
        fixo.Leiaute, caixa, fixo.FatorX, fixo.FatorY,
        std::max(1, Arredonda(fixo.PixelsFonte * (fixo.FatorX + fixo.FatorY) / 2)),
        [&](int pixels, const QString& s) { return medidor.Largura(noTamanho(pixels), s); },
        [&](int pixels) { return medidor.Altura(noTamanho(pixels), QStringLiteral("0")); });
    // The font follows the size EscalaLeiaute reports, not the one requested, so the glyphs match
    // the returned positions.
    fonte = noTamanho(escalado.TamanhoFonte);
    // A member of a local is not moved implicitly on return, so without std::move the lines would
    // be copied.
    return std::move(escalado.Linhas);
}

std::vector<TLinhaPosicionada> TTexto::Leiaute() const
{
    TFont fonte;
    return LinhasADesenhar(fonte);
}

void TTexto::DesenhaTexto(TCanvas& canvas, const TPoint& origem)
{
    // A text fixed at its page's size keeps the size that page gave it, scaled like any box.
    if (GetTamanhoAutomatico() && !m_fixo)
        AjustaTamanho();

    // The canvas belongs to the caller and may be shared with other components, so its settings
    // are put back on both the normal and the failing path.
    TCanetaPincel guarda;
    GuardaCanetaPincel(canvas, guarda);
    try {
        const TFont& fonte = GetFonte();
        // A missing font is only recorded; drawing continues with the same font name.
        if (!FonteInstalada(fonte.Name))
            RegistraOcorrencia(OcorrenciaFonteAusente, fonte.Name);
        TFont usada;
        // This call fills usada, so it must come before the canvas font is assigned.
        const std::vector<TLinhaPosicionada> linhas = LinhasADesenhar(usada);
        canvas.Font = usada;
        canvas.Brush.Style = bsClear; // the text leaves its cells' background untouched
        // Line positions are relative to the box. The origin is added in 64 bits and saturated, so
        // a far-off box cannot wrap round to a visible place.
        for (const TLinhaPosicionada& l : linhas)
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
    // On its own bitmap the text starts at the corner, whereas DesenhaDireto places it at the
    // component's client position.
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
    // A fixed layout is not copied: the copy breaks its lines anew from the settings it receives.
    m_fixo.reset();
    TComponentePagina::CopiaDe(origem, copiaFilhos);
    const auto* o = dynamic_cast<const TTexto*>(origem);
    // A source of another class contributes only what the base copies.
    if (!o)
        return;
    SetTamanhoAutomatico(o->GetTamanhoAutomatico());
    // The font and spacings set after this do not refit the box; with automatic size the next
    // drawing does.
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
    // The setters let a fixed layout go; scaling is what it is kept through.
    std::optional<TLeiauteFixo> fixo = std::move(m_fixo);
    // A moved-from optional still holds a value, so it must be emptied explicitly.
    m_fixo.reset();
    TComponentePagina::Escala(fatorX, fatorY);
    // A font has one size for two factors, so their mean is used: 12 scaled by 2 and 1 becomes 18.
    SetTamanhoFonte(Arredonda(GetTamanhoFonte() * (fatorX + fatorY) / 2));
    SetEspacamentoHorizontal(Arredonda(GetEspacamentoHorizontal() * fatorX));
    SetEspacamentoVertical(Arredonda(GetEspacamentoVertical() * fatorY));
    SetEspacamentoLinha(Arredonda(GetEspacamentoLinha() * fatorY));
    if (fixo) {
        // Factors multiply over successive scalings: halving twice leaves 0.25 of the size at
        // which the layout was fixed.
        fixo->FatorX *= fatorX;
        fixo->FatorY *= fatorY;
        m_fixo = std::move(fixo);
    }
}

void TTexto::FixaLeiauteTexto()
{
    // A second call keeps the first layout, so the lines remain those of the size fixed first.
    if (!m_fixo) {
        // This is the last automatic fit, because DesenhaTexto skips it while a layout is fixed.
        if (GetTamanhoAutomatico())
            AjustaTamanho();
        m_fixo = TLeiauteFixo {LeiauteProprio(), GetFonte(), ParaQFont(GetFonte()).pixelSize()};
    }
    TComponentePagina::FixaLeiauteTexto();
}
