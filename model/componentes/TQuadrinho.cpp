#include "model/componentes/TQuadrinho.h"
#include "model/comum/Bitmaps.h"
#include "model/componentes/TImagem.h"
#include "model/componentes/TPoligono.h"
#include "model/comum/Textos.h"
#include "model/comum/AuxiliaresCanvas.h"
#include "model/comum/CoresChave.h"
#include "model/comum/ListasEscolha.h"
#include <algorithm>

namespace {

// Shapes a panel does not offer: the custom outline and the two built-in ones with a tail-like spike.
const char* const FormatosExcluidos[] = {"7", "6", "9"};

constexpr QRgb MascaraRGB = 0x00FFFFFF;

} // namespace

TQuadrinho::TQuadrinho()
    : m_imagem(std::make_unique<TImagem>())
    , m_poligono(std::make_unique<TPoligono>())
{
    m_poligono->RenomeiaTipo(Textos::PropFormatoQuadrinho);
    for (const char* valor : FormatosExcluidos)
        m_poligono->GetPropTipo()->RemoveItemValor(QString::fromLatin1(valor));
    ImportaItens();
}

TQuadrinho::~TQuadrinho() = default;

void TQuadrinho::ImportaItens()
{
    // The parts' items are shown as the panel's own; each change goes through the panel, which marks
    // itself for redrawing (the parts' own flags are not the panel's).
    TImagem* imagem = m_imagem.get();
    TPoligono* moldura = m_poligono.get();
    const auto importa = [this](TComponentePagina* parte, TPropertyItem* item) {
        return ImportaPropriedade(parte, item->GetTitulo(), QString(), true);
    };
    if (auto* item = dynamic_cast<TPropertyButton*>(importa(imagem, imagem->GetPropImagem())))
        item->OnAltera = [this](const QString& arquivo) { SetImagem(arquivo); };
    if (auto* item = dynamic_cast<TPropertyList*>(importa(moldura, moldura->GetPropTipo())))
        item->OnAltera = [this](int32_t i) {
            m_poligono->SetTipoPorIndice(i);
            Redesenhar = true;
            MarcaModificado();
        };
    if (auto* item = dynamic_cast<TPropertyColor*>(importa(moldura, moldura->GetPropCorBorda())))
        item->OnAltera = [this](TColor cor) { SetCorBorda(cor); };
    if (auto* item = dynamic_cast<TPropertyInteger*>(importa(moldura, moldura->GetPropEspessura())))
        item->OnAltera = [this](int32_t v) { SetEspessuraBorda(v); };
    if (auto* item = dynamic_cast<TPropertyInteger*>(importa(moldura, moldura->GetPropArredondamento())))
        item->OnAltera = [this](int32_t v) {
            if (v != m_poligono->GetArredondamento())
                SetArredondamento(v);
        };
    if (auto* item = dynamic_cast<TPropertyList*>(importa(moldura, moldura->GetPropTipoBorda())))
        item->OnAltera = [this](int32_t i) { SetTipoBorda(IndiceParaEstiloCaneta(i)); };
    if (auto* item = dynamic_cast<TPropertyList*>(importa(imagem, imagem->GetPropTipoTransparencia())))
        item->OnAltera = [this](int32_t i) { SetTipoTransparencia(IndiceParaTipoTransparencia(i)); };
    if (auto* item = dynamic_cast<TPropertyColor*>(importa(imagem, imagem->GetPropCorTransparente())))
        item->OnAltera = [this](TColor cor) { SetCorTransparente(cor); };
}

// --- rendering ---

TColor TQuadrinho::GetCorFundo() const
{
    if (m_imagem->GetArquivo().trimmed().isEmpty())
        return EscolheCorTransparente({GetCor(), m_poligono->GetCorBorda()}, {});
    return m_imagem->GetCorFundo();
}

TRect TQuadrinho::GetAreaCliente() const
{
    const int caneta = m_poligono->LarguraCaneta();
    const int d = caneta >= 1 ? caneta / 2 + 1 : 0;
    return TRect(d, d, Largura - d, Altura - d);
}

std::unique_ptr<TBitmap> TQuadrinho::CriaBitmap()
{
    TPoligono& moldura = *m_poligono;
    moldura.SetLargura(Largura);
    moldura.SetAltura(Altura);
    moldura.SetCor(GetCor());
    const bool solida = moldura.GetTipoBorda() == psSolid;
    // A solid border covers its width inside the frame, and a width of 0 still draws a one-pixel line:
    // the picture stays inside it.
    const int borda = solida ? std::max(moldura.GetEspessura(), 1) : 0;
    const int64_t e2 = 2 * int64_t(borda);
    m_imagem->SetLargura(int(std::clamp<int64_t>(Largura - e2, 0, Largura)));
    m_imagem->SetAltura(int(std::clamp<int64_t>(Altura - e2, 0, Altura)));
    m_imagem->SetCor(GetCor());
    moldura.SetEmBalao(true);
    moldura.SetCorFundoBalao(EscolheCorTransparente({moldura.GetCorBorda(), moldura.GetCor()}, {}));

    // An opaque picture inside a rectangular frame is stretched straight onto the frame: the same pixels
    // as its own rendering drawn there, one pass over them fewer.
    const bool retangular = moldura.GetTipo() == 0 && (solida || moldura.GetTipoBorda() == psClear);
    const TBitmap* direta = retangular ? m_imagem->FiguraOpaca() : nullptr;
    std::unique_ptr<TBitmap> figura = direta ? nullptr : m_imagem->ObtemBitmap(true, false);
    std::unique_ptr<TBitmap> quadro = moldura.ObtemBitmap(false, false);
    // The parts' renderings live on in the panel's own: kept, they would double the panel's memory and
    // make the frame be copied before the picture is drawn on it. The picture part keeps its decoded
    // file, so rendering the panel again does not read the file again.
    m_imagem->LiberaCache();
    moldura.LiberaCache();
    if (direta) {
        const int w = borda;
        const int iw = m_imagem->GetLargura(), ih = m_imagem->GetAltura();
        if (quadro && !quadro->Empty() && iw > 0 && ih > 0)
            quadro->Canvas().StretchDraw(TRect(w, w, w + iw, w + ih), *direta);
        return quadro;
    }
    if (!figura || !quadro)
        return quadro;

    if (moldura.GetTipo() != 0)
        return RecortaNaMoldura(*quadro, *figura);

    if (solida || moldura.GetTipoBorda() == psClear) {
        // The border stays visible around the picture; the frame's fill shows through the picture's
        // transparent pixels.
        if (!quadro->Empty() && !figura->Empty())
            quadro->Canvas().Draw(borda, borda, *figura);
        return quadro;
    }
    // Dashed and dotted borders are drawn over the whole picture.
    std::unique_ptr<TBitmap> resultado = CopiaBitmap(figura.get());
    if (!resultado->Empty()) {
        TCanvas& canvas = resultado->Canvas();
        TCanetaPincel guarda;
        GuardaCanetaPincel(canvas, guarda);
        canvas.Pen.Style = moldura.GetTipoBorda();
        canvas.Pen.Color = moldura.GetCorBorda();
        canvas.Pen.Width = moldura.LarguraCaneta();
        canvas.Pen.Mode = pmCopy;
        canvas.Brush.Style = bsClear;
        const int w = resultado->Width();
        const int h = resultado->Height();
        canvas.Polyline({TPoint(0, 0), TPoint(0, h - 1), TPoint(w - 1, h - 1), TPoint(w - 1, 0), TPoint(0, 0)});
        RestauraCanetaPincel(canvas, guarda);
    }
    return resultado;
}

std::unique_ptr<TBitmap> TQuadrinho::RecortaNaMoldura(const TBitmap& quadro, const TBitmap& figura)
{
    const int largura = quadro.Width();
    const int altura = quadro.Height();
    // The picture centred on a bitmap of the frame's size, unless it already has that size.
    std::unique_ptr<TBitmap> centrada;
    const TBitmap* q = &figura;
    if (figura.Width() != largura || figura.Height() != altura) {
        centrada = ::CriaBitmap();
        centrada->SetSize(largura, altura);
        centrada->Transparent = figura.Transparent;
        centrada->TransparentColor = figura.TransparentColor;
        if (!centrada->Empty()) {
            TCanvas& canvas = centrada->Canvas();
            canvas.Brush.Color = figura.TransparentColor;
            canvas.Brush.Style = bsSolid;
            canvas.FillRect(TRect(0, 0, largura, altura));
            if (!figura.Empty())
                canvas.Draw((largura - figura.Width()) / 2, (altura - figura.Height()) / 2, figura);
        }
        q = centrada.get();
    }

    // The shape itself, white inside and black on the border, tells the three kinds of pixel apart.
    TPoligono mascara;
    mascara.CopiaDe(m_poligono.get(), true);
    mascara.SetCor(clWhite);
    mascara.SetCorBorda(clBlack);
    std::unique_ptr<TBitmap> mb = mascara.ObtemBitmap(false, false);

    std::unique_ptr<TBitmap> resultado = ::CriaBitmap();
    if (!mb)
        return resultado;
    resultado->SetSize(mb->Width(), mb->Height());
    if (resultado->Empty())
        return resultado;

    const QRgb fora = ParaQRgb(mascara.ObtemCorFundo()) & MascaraRGB;
    const QRgb borda = ParaQRgb(clBlack) & MascaraRGB;
    const QRgb chave = ParaQRgb(GetCorFundo());
    const bool qTransparente = q->Transparent;
    const QRgb chaveQ = ParaQRgb(q->TransparentColor) & MascaraRGB;
    const int w = std::min({resultado->Width(), largura, q->Width()});
    const int h = std::min({resultado->Height(), altura, q->Height()});
    for (int y = 0; y < resultado->Height(); ++y) {
        QRgb* r = resultado->ScanLine(y);
        std::fill(r, r + resultado->Width(), chave);
        if (y >= h)
            continue;
        const QRgb* m = mb->ScanLine(y);
        const QRgb* f = quadro.ScanLine(y);
        const QRgb* p = q->ScanLine(y);
        for (int x = 0; x < w; ++x) {
            const QRgb cm = m[x] & MascaraRGB;
            if (cm == fora)
                continue;
            if (cm == borda || (qTransparente && (p[x] & MascaraRGB) == chaveQ))
                r[x] = f[x];
            else
                r[x] = p[x];
        }
    }
    return resultado;
}

void TQuadrinho::Invalida()
{
    m_poligono->Invalida();
    m_imagem->Invalida();
    TComponentePagina::Invalida();
}

// --- forwarding setters ---

void TQuadrinho::SetImagem(const QString& arquivo)
{
    EncaminhaValor(*m_imagem, &TImagem::GetArquivo, &TImagem::SetArquivo, arquivo);
}

QString TQuadrinho::GetImagem() const
{
    return m_imagem->GetArquivo();
}

void TQuadrinho::SetPastaPadrao(const QString& pasta)
{
    if (pasta == GetPastaPadrao())
        return;
    m_imagem->SetPastaPadrao(pasta);
    Redesenhar = true;
}

QString TQuadrinho::GetPastaPadrao() const
{
    return m_imagem->GetPastaPadrao();
}

void TQuadrinho::SetPastaImagem(const QString& pasta)
{
    if (pasta == GetPastaImagem())
        return;
    m_imagem->SetPastaImagem(pasta);
    Redesenhar = true;
}

QString TQuadrinho::GetPastaImagem() const
{
    return m_imagem->GetPastaImagem();
}

void TQuadrinho::SetTipoTransparencia(int tipo)
{
    EncaminhaValor(*m_imagem, &TImagem::GetTipoTransparencia, &TImagem::SetTipoTransparencia, tipo);
}

int TQuadrinho::GetTipoTransparencia() const
{
    return m_imagem->GetTipoTransparencia();
}

void TQuadrinho::SetCorTransparente(TColor cor)
{
    EncaminhaValor(*m_imagem, &TImagem::GetCorTransparente, &TImagem::SetCorTransparente, cor);
}

TColor TQuadrinho::GetCorTransparente() const
{
    return m_imagem->GetCorTransparente();
}

void TQuadrinho::SetCorBorda(TColor cor)
{
    EncaminhaValor(*m_poligono, &TPoligono::GetCorBorda, &TPoligono::SetCorBorda, cor);
}

TColor TQuadrinho::GetCorBorda() const
{
    return m_poligono->GetCorBorda();
}

void TQuadrinho::SetEspessuraBorda(int espessura)
{
    EncaminhaValor(*m_poligono, &TPoligono::GetEspessura, &TPoligono::SetEspessura, espessura);
}

int TQuadrinho::GetEspessuraBorda() const
{
    return m_poligono->GetEspessura();
}

void TQuadrinho::SetTipoBorda(TPenStyle estilo)
{
    EncaminhaValor(*m_poligono, &TPoligono::GetTipoBorda, &TPoligono::SetTipoBorda, estilo);
}

TPenStyle TQuadrinho::GetTipoBorda() const
{
    return m_poligono->GetTipoBorda();
}

void TQuadrinho::SetFormato(int formato)
{
    EncaminhaValor(*m_poligono, &TPoligono::GetTipo, &TPoligono::SetTipo, formato);
}

int TQuadrinho::GetFormato() const
{
    return m_poligono->GetTipo();
}

void TQuadrinho::SetArredondamento(int arredondamento)
{
    EncaminhaValor(*m_poligono, &TPoligono::GetArredondamento, &TPoligono::SetArredondamento, arredondamento);
}

int TQuadrinho::GetArredondamento() const
{
    return m_poligono->GetArredondamento();
}

// --- size presets ---

void TQuadrinho::AjustaTamanho(int modo)
{
    m_imagem->AjustaTamanho(modo);
    SetUnidade(m_imagem->GetUnidade());
    SetDPI(m_imagem->GetDPI());
    SetLarguraUnidade(m_imagem->GetLarguraUnidade());
    SetAlturaUnidade(m_imagem->GetAlturaUnidade());
}

void TQuadrinho::AjustaLargura(int modo)
{
    m_imagem->SetAltura(Altura);
    m_imagem->AjustaLargura(modo);
    SetLargura(m_imagem->GetLargura());
}

void TQuadrinho::AjustaAltura(int modo)
{
    m_imagem->SetLargura(Largura);
    m_imagem->AjustaAltura(modo);
    SetAltura(m_imagem->GetAltura());
}

// --- copy and scaling ---

void TQuadrinho::CopiaDe(const TComponentePagina* origem, bool copiaFilhos)
{
    TComponentePagina::CopiaDe(origem, copiaFilhos);
    const auto* quadrinho = dynamic_cast<const TQuadrinho*>(origem);
    if (!quadrinho || quadrinho == this)
        return;
    SetImagem(quadrinho->GetImagem());
    SetPastaPadrao(quadrinho->GetPastaPadrao());
    SetTipoTransparencia(quadrinho->GetTipoTransparencia());
    SetCorTransparente(quadrinho->GetCorTransparente());
    SetPastaImagem(quadrinho->GetPastaImagem());
    SetTipoBorda(quadrinho->GetTipoBorda());
    SetEspessuraBorda(quadrinho->GetEspessuraBorda());
    SetCorBorda(quadrinho->GetCorBorda());
    SetFormato(quadrinho->GetFormato());
    SetArredondamento(quadrinho->GetArredondamento());
}

std::unique_ptr<TComponentePagina> TQuadrinho::Clona() const
{
    auto clone = std::make_unique<TQuadrinho>();
    clone->CopiaDe(this, true);
    return clone;
}

void TQuadrinho::Escala(long double fatorX, long double fatorY)
{
    TComponentePagina::Escala(fatorX, fatorY);
    m_poligono->Escala(fatorX, fatorY);
}

