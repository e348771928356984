#include "model/componentes/TQuadrinho.h"
#include "model/comum/Bitmaps.h"
#include "model/componentes/TImagem.h"
#include "model/componentes/TPoligono.h"
#include "model/comum/Textos.h"
#include "model/comum/AuxiliaresCanvas.h"
#include "model/comum/CoresChave.h"
#include "model/comum/ListasEscolha.h"
#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Shapes a panel does not offer: the custom outline and the two built-in ones with a tail-like spike.
const char* const FormatosExcluidos[] = {"7", "6", "9"};

constexpr QRgb MascaraRGB = 0x00FFFFFF;

// A frame drawn in its fill, its border colour and its background (chosen unlike the other two) tells
// outside, border and inside apart by colour alone, when it is one of the plain shapes (the others are
// drawn from drawings that may hold more colours) and its fill and border differ.
bool FormaPelasCores(const TPoligono& moldura)
{
    const int tipo = moldura.GetTipo();
    const bool geometrica = tipo == fpElipse || tipo == fpRetanguloArredondado || tipo == fpTriangulo
        || tipo == fpLosango || tipo == fpMoldura;
    return geometrica && (ParaQRgb(moldura.GetCor()) & MascaraRGB) != (ParaQRgb(moldura.GetCorBorda()) & MascaraRGB);
}

// An opaque picture cut to such a frame: stretched straight onto the result where the picture part would
// lie centred in the frame, then every pixel outside the shape or on its border, and every pixel of the
// shape the picture does not reach, taken from the frame's colours. The same pixels as the picture
// part's own rendering cut to the frame, without that rendering.
std::unique_ptr<TBitmap> RecortaFiguraOpaca(const TBitmap& quadro, const TPoligono& moldura, const TBitmap& original,
    int iw, int ih, QRgb chave, QRgb vazio)
{
    const int largura = quadro.Width();
    const int altura = quadro.Height();
    std::unique_ptr<TBitmap> resultado = ::CriaBitmap();
    resultado->RecriaSemPreencher(largura, altura);
    if (resultado->Empty())
        return resultado;
    const int ox = (largura - iw) / 2;
    const int oy = (altura - ih) / 2;
    if (iw > 0 && ih > 0 && !original.Empty())
        resultado->Canvas().StretchDraw(TRect(ox, oy, ox + iw, oy + ih), original);
    const bool temFigura = iw > 0 && ih > 0 && !original.Empty();
    const int x0 = temFigura ? std::clamp(ox, 0, largura) : 0;
    const int x1 = temFigura ? int(std::clamp<int64_t>(int64_t(ox) + iw, x0, largura)) : 0;
    const int y0 = temFigura ? std::clamp(oy, 0, altura) : 0;
    const int y1 = temFigura ? int(std::clamp<int64_t>(int64_t(oy) + ih, y0, altura)) : 0;
    const QRgb fora = ParaQRgb(moldura.GetCorFundo()) & MascaraRGB;
    const QRgb borda = ParaQRgb(moldura.GetCorBorda()) & MascaraRGB;
    // Most of the frame is inside the shape and under the picture, where the picture's pixels stay: the
    // frame's fill there is compared a block at a time with a row of it, as memory.
    constexpr int Bloco = 64;
    const QRgb preenchimento = ParaQRgb(moldura.GetCor());
    QRgb cheia[Bloco];
    std::fill(cheia, cheia + Bloco, preenchimento);
    for (int y = 0; y < altura; ++y) {
        QRgb* r = resultado->ScanLine(y);
        const QRgb* f = quadro.ScanLine(y);
        const bool linhaComFigura = y >= y0 && y < y1;
        int x = 0;
        while (x < largura) {
            if (linhaComFigura && x >= x0 && x + Bloco <= x1 && std::memcmp(f + x, cheia, sizeof cheia) == 0) {
                x += Bloco;
                continue;
            }
            for (const int fim = std::min(x + Bloco, largura); x < fim; ++x) {
                const QRgb c = f[x] & MascaraRGB;
                if (c == fora)
                    r[x] = chave;
                else if (c == borda)
                    r[x] = f[x];
                else if (!linhaComFigura || x < x0 || x >= x1)
                    r[x] = vazio;
            }
        }
    }
    return resultado;
}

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
    if (auto* item = dynamic_cast<TPropertyButton*>(importa(imagem, imagem->GetPropImagem()))) {
        item->OnAltera = [this](const QString& arquivo) { SetImagem(arquivo); };
        // The chooser sets the inner picture directly; the panel is what the page draws, so a new choice
        // must redraw it (and mark it changed), or the panel kept showing its former picture.
        item->OnClique = [this, escolhe = item->OnClique](TPropertyItem* botao) {
            const QString arquivo = GetImagem();
            const QString pasta = GetPastaImagem();
            if (escolhe)
                escolhe(botao);
            if (GetImagem() != arquivo || GetPastaImagem() != pasta)
                MarcaModificado();
            MarcaRedesenhar();
        };
    }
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
    // So is one inside a frame of another shape that tells its pixels apart by colour: the picture's own
    // rendering would only be copied into the cut.
    const bool pelasCores = moldura.GetTipo() != 0 && FormaPelasCores(moldura);
    const TBitmap* direta = retangular || pelasCores ? m_imagem->FiguraOpaca() : nullptr;
    std::unique_ptr<TBitmap> figura = direta ? nullptr : m_imagem->ObtemBitmap(true, false);
    std::unique_ptr<TBitmap> quadro = moldura.ObtemBitmap(false, false);
    // The parts' renderings live on in the panel's own: kept, they would double the panel's memory and
    // make the frame be copied before the picture is drawn on it. The picture part keeps its decoded
    // file, so rendering the panel again does not read the file again.
    m_imagem->LiberaCache();
    moldura.LiberaCache();
    if (direta && pelasCores) {
        if (!quadro)
            return quadro;
        return RecortaFiguraOpaca(*quadro, moldura, *direta, m_imagem->GetLargura(), m_imagem->GetAltura(),
            ParaQRgb(GetCorFundo()), ParaQRgb(m_imagem->GetCorFundo()));
    }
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

// Every pixel of the result is written once, from the frame and the picture where it lies centred in the
// frame: a rounded panel needs no bitmap of its size beyond the frame, the picture and the result (at
// print resolution each one is megabytes, and the pixel reserve keeps what is freed). The frame's three
// colours tell its pixels apart: outside (its background, chosen unlike the other two), border and
// inside. Only when the fill and the border share a colour, or the shape is drawn from a drawing that may
// hold other colours, is the shape drawn again in white with a black border to tell them apart.
std::unique_ptr<TBitmap> TQuadrinho::RecortaNaMoldura(const TBitmap& quadro, const TBitmap& figura)
{
    const int largura = quadro.Width();
    const int altura = quadro.Height();
    const TPoligono& moldura = *m_poligono;
    const QRgb chave = ParaQRgb(GetCorFundo());

    QRgb fora = ParaQRgb(moldura.GetCorFundo()) & MascaraRGB;
    QRgb borda = ParaQRgb(moldura.GetCorBorda()) & MascaraRGB;
    std::unique_ptr<TBitmap> mb;
    const TBitmap* forma = &quadro;
    if (!FormaPelasCores(moldura)) {
        TPoligono mascara;
        mascara.CopiaDe(m_poligono.get(), true);
        mascara.SetCor(clWhite);
        mascara.SetCorBorda(clBlack);
        mb = mascara.ObtemBitmap(false, false);
        if (!mb)
            return ::CriaBitmap();
        forma = mb.get();
        fora = ParaQRgb(mascara.ObtemCorFundo()) & MascaraRGB;
        borda = ParaQRgb(clBlack) & MascaraRGB;
    }

    std::unique_ptr<TBitmap> resultado = ::CriaBitmap();
    resultado->RecriaSemPreencher(forma->Width(), forma->Height());
    if (resultado->Empty())
        return resultado;

    // Where the picture does not reach, the frame sees the picture's key colour.
    const int ox = (largura - figura.Width()) / 2;
    const int oy = (altura - figura.Height()) / 2;
    const int x0 = std::clamp(ox, 0, largura);
    const int x1 = int(std::clamp<int64_t>(int64_t(ox) + figura.Width(), x0, largura));
    const QRgb vazio = ParaQRgb(figura.TransparentColor);
    const bool qTransparente = figura.Transparent;
    const QRgb chaveQ = ParaQRgb(figura.TransparentColor) & MascaraRGB;
    const int larguraR = resultado->Width();
    const int w = std::min(larguraR, largura);
    const int h = std::min(resultado->Height(), altura);
    for (int y = 0; y < resultado->Height(); ++y) {
        QRgb* r = resultado->ScanLine(y);
        if (y >= h) {
            std::fill(r, r + larguraR, chave);
            continue;
        }
        const QRgb* m = forma->ScanLine(y);
        const QRgb* f = quadro.ScanLine(y);
        const int yf = y - oy;
        const QRgb* p = yf >= 0 && yf < figura.Height() && !figura.Empty() ? figura.ScanLine(yf) : nullptr;
        for (int x = 0; x < w; ++x) {
            const QRgb cm = m[x] & MascaraRGB;
            if (cm == fora) {
                r[x] = chave;
                continue;
            }
            if (cm == borda) {
                r[x] = f[x];
                continue;
            }
            const QRgb pv = p && x >= x0 && x < x1 ? p[x - ox] : vazio;
            r[x] = qTransparente && (pv & MascaraRGB) == chaveQ ? f[x] : pv;
        }
        std::fill(r + w, r + larguraR, chave);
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

