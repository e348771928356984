#include "platform/Geometria.h"
#include "model/componentes/TSeta.h"
#include "model/componentes/RegistrosComponente.h"
#include "model/comum/Bitmaps.h"
#include "model/comum/Textos.h"
#include "model/comum/AuxiliaresCanvas.h"
#include "model/comum/GeometriaReta.h"
#include "model/comum/ListasEscolha.h"
#include "platform/Arredondamento.h"
#include <algorithm>
#include <climits>

namespace {

TPoint Ponto(int64_t x, int64_t y)
{
    return TPoint(SaturaInt(x), SaturaInt(y));
}

} // namespace

TSeta::TSeta()
{
    // The arrow is placed by its points, not by its box.
    SetPropriedadeVisivel(Textos::PropEsquerda, false);
    SetPropriedadeVisivel(Textos::PropTopo, false);
    SetPropriedadeVisivel(Textos::PropLargura, false);
    SetPropriedadeVisivel(Textos::PropAltura, false);

    PropXInicio = CriaPropriedade<TPropertyInteger>(Textos::PropEsquerda);
    PropXInicio->OnAltera = [this](int32_t v) { SetXInicio(v); };
    PropYInicio = CriaPropriedade<TPropertyInteger>(Textos::PropTopo);
    PropYInicio->OnAltera = [this](int32_t v) { SetYInicio(v); };
    PropXFim = CriaPropriedade<TPropertyInteger>(Textos::PropSetaEsquerdaFim);
    PropXFim->OnAltera = [this](int32_t v) { SetXFim(v); };
    PropYFim = CriaPropriedade<TPropertyInteger>(Textos::PropSetaTopoFim);
    PropYFim->OnAltera = [this](int32_t v) { SetYFim(v); };

    PropTipoSeta = CriaPropriedade<TPropertyList>(Textos::PropSetaTipo);
    PropTipoSeta->AdicionaItens({Textos::SetaLinhaSimples, Textos::SetaTradicionalBaseHorizontal,
        Textos::SetaTradicional, Textos::SetaPensamento, Textos::SetaDirecional});
    PropTipoSeta->SetItemIndex(tsLinhaSimples);
    PropTipoSeta->OnAltera = [this](int32_t v) { SetTipo(v); };

    PropEspacamento = CriaPropriedade<TPropertyInteger>(Textos::PropSetaEspacamento);
    PropEspacamento->SetValor(10);
    PropEspacamento->OnAltera = [this](int32_t v) { SetEspacamento(v); };

    PropEspessura = CriaPropriedade<TPropertyInteger>(Textos::PropSetaEspessuraBorda);
    PropEspessura->Minimo = 0;
    PropEspessura->Maximo = 30;
    PropEspessura->Limitado = false;
    PropEspessura->SetValor(1);
    PropEspessura->OnAltera = [this](int32_t v) { SetEspessura(v); };

    PropCorBorda = CriaPropriedade<TPropertyColor>(Textos::PropSetaCorBorda);
    PropCorBorda->SetCor(clBlack);
    PropCorBorda->OnAltera = [this](TColor v) { SetCorBorda(v); };

    PropTipoBorda = CriaPropriedade<TPropertyList>(Textos::PropSetaTipoBorda);
    QStringList estilos;
    PreencheTiposBorda(estilos);
    PropTipoBorda->AdicionaItens(estilos);
    PropTipoBorda->SetItemIndex(0);
    PropTipoBorda->OnAltera = [this](int32_t v) { SetTipoBordaIndice(v); };
}

// --- points and box ---

void TSeta::SeguePontos() const
{
    if (m_caixaPontos != std::array<int, 4> {Esquerda, Topo, Largura, Altura})
        const_cast<TSeta*>(this)->AjustaPontos();
}

void TSeta::AjustaPontos()
{
    // The end point counts as the smaller one on a tie, so a vertical or horizontal arrow keeps its
    // direction too.
    const int64_t direita = int64_t(Esquerda) + Largura, base = int64_t(Topo) + Altura;
    const int esquerda = LimitaPosicao(Esquerda), topo = LimitaPosicao(Topo);
    if (PropXInicio->GetValor() < PropXFim->GetValor()) {
        PropXInicio->SetValor(esquerda);
        PropXFim->SetValor(LimitaPosicao(direita));
    } else {
        PropXFim->SetValor(esquerda);
        PropXInicio->SetValor(LimitaPosicao(direita));
    }
    if (PropYInicio->GetValor() < PropYFim->GetValor()) {
        PropYInicio->SetValor(topo);
        PropYFim->SetValor(LimitaPosicao(base));
    } else {
        PropYFim->SetValor(topo);
        PropYInicio->SetValor(LimitaPosicao(base));
    }
    m_caixaPontos = {Esquerda, Topo, Largura, Altura};
}

void TSeta::AtualizaGeometria()
{
    SeguePontos();
    const int xi = PropXInicio->GetValor(), xf = PropXFim->GetValor();
    const int yi = PropYInicio->GetValor(), yf = PropYFim->GetValor();
    Esquerda = std::min(xi, xf);
    Largura = SaturaInt(int64_t(std::max(xi, xf)) - Esquerda);
    Topo = std::min(yi, yf);
    Altura = SaturaInt(int64_t(std::max(yi, yf)) - Topo);
    m_caixaPontos = {Esquerda, Topo, Largura, Altura};
    // Keeps the unit values in step with the pixels (item values only, no flags), so a later change of
    // resolution does not bring back an old box.
    AtualizaUnidades();
}

int TSeta::GetXInicio() const
{
    SeguePontos();
    return PropXInicio->GetValor();
}

void TSeta::SetXInicio(int v)
{
    v = LimitaPosicao(v);
    if (v == GetXInicio())
        return;
    PropXInicio->SetValor(v);
    MarcaModificado();
    MarcaRedesenhar();
}

int TSeta::GetYInicio() const
{
    SeguePontos();
    return PropYInicio->GetValor();
}

void TSeta::SetYInicio(int v)
{
    v = LimitaPosicao(v);
    if (v == GetYInicio())
        return;
    PropYInicio->SetValor(v);
    MarcaModificado();
    MarcaRedesenhar();
}

int TSeta::GetXFim() const
{
    SeguePontos();
    return PropXFim->GetValor();
}

void TSeta::SetXFim(int v)
{
    v = LimitaPosicao(v);
    if (v == GetXFim())
        return;
    PropXFim->SetValor(v);
    MarcaModificado();
    MarcaRedesenhar();
}

int TSeta::GetYFim() const
{
    SeguePontos();
    return PropYFim->GetValor();
}

void TSeta::SetYFim(int v)
{
    v = LimitaPosicao(v);
    if (v == GetYFim())
        return;
    PropYFim->SetValor(v);
    MarcaModificado();
    MarcaRedesenhar();
}

// --- other settings ---

TTipoSeta TSeta::GetTipo() const
{
    return TTipoSeta(PropTipoSeta->GetItemIndex());
}

void TSeta::SetTipo(int tipo)
{
    if (tipo < tsLinhaSimples || tipo > tsDirecional || tipo == GetTipo())
        return;
    PropTipoSeta->SetItemIndex(tipo);
    MarcaModificado();
    MarcaRedesenhar();
}

int TSeta::GetEspacamento() const
{
    return PropEspacamento->GetValor();
}

void TSeta::SetEspacamento(int v)
{
    if (v < 0)
        return;
    v = LimitaPosicao(v);
    if (v == GetEspacamento())
        return;
    PropEspacamento->SetValor(v);
    MarcaModificado();
    MarcaRedesenhar();
}

int TSeta::GetEspessura() const
{
    return PropEspessura->GetValor();
}

void TSeta::SetEspessura(int v)
{
    PropEspessura->SetValor(LimitaPosicao(v));
    MarcaModificado();
    MarcaRedesenhar();
}

TColor TSeta::GetCorBorda() const
{
    return PropCorBorda->GetCor();
}

void TSeta::SetCorBorda(TColor cor)
{
    PropCorBorda->SetCor(cor);
    MarcaModificado();
    MarcaRedesenhar();
}

TPenStyle TSeta::GetTipoBorda() const
{
    return IndiceParaEstiloCaneta(PropTipoBorda->GetItemIndex());
}

void TSeta::SetTipoBorda(TPenStyle estilo)
{
    SetTipoBordaIndice(EstiloCanetaParaIndice(estilo));
}

void TSeta::SetTipoBordaIndice(int indice)
{
    PropTipoBorda->SetItemIndex(indice);
    MarcaModificado();
    MarcaRedesenhar();
}

// --- reach ---

namespace {

// The reach of the pen beyond a point: 0 unless solid, else the width less one.
int AlcanceCanetaDe(TPenStyle estilo, int espessura)
{
    if (estilo != psSolid)
        return 0;
    return std::max(0, espessura - 1);
}

// The reach of the heads beyond the points (kinds 1 to 4).
int AlcancePontaDe(TTipoSeta tipo, int e)
{
    switch (tipo) {
    case tsTradicional:
        // The base is 2e wide, centred on the start: it reaches e beyond it.
        return e;
    case tsTradicionalBaseHorizontal:
    case tsPensamento:
    case tsDirecional:
        return e / 2;
    default:
        return 0;
    }
}

} // namespace

int TSeta::AlcanceCaneta() const
{
    return AlcanceCanetaDe(GetTipoBorda(), GetEspessura());
}

int TSeta::AlcancePonta() const
{
    return AlcancePontaDe(GetTipo(), GetEspacamento());
}

int TSeta::Margem(TTipoSeta tipo, TPenStyle estilo, int espessura, int espacamento)
{
    return SaturaInt(int64_t(AlcanceCanetaDe(estilo, espessura)) + AlcancePontaDe(tipo, espacamento));
}

int TSeta::Margem() const
{
    return Margem(GetTipo(), GetTipoBorda(), GetEspessura(), GetEspacamento());
}

TRect TSeta::GetRetangulo() const
{
    const TRect r = TComponentePagina::GetRetangulo();
    auto cresce = [&r](int64_t horizontal, int64_t vertical) {
        return TRect(SaturaInt(r.Left - horizontal), SaturaInt(r.Top - vertical), SaturaInt(r.Right + horizontal),
            SaturaInt(r.Bottom + vertical));
    };
    switch (GetTipo()) {
    case tsLinhaSimples: {
        const int64_t m = std::max(0, GetEspessura() - 1);
        return cresce(m, m);
    }
    // The kinds whose heads reach sideways from the start grow as far as Margem says, so a balloon that
    // grows its rendering by Margem holds the whole head.
    case tsTradicionalBaseHorizontal:
        return cresce(Margem(), AlcanceCaneta());
    case tsTradicional:
        return cresce(Margem(), Margem());
    default:
        return r;
    }
}

// --- drawing ---

void TSeta::DesenhaDeslocada(TCanvas& canvas, int dx, int dy)
{
    const TPoint s = Ponto(int64_t(GetXInicio()) + dx, int64_t(GetYInicio()) + dy);
    const TPoint f = Ponto(int64_t(GetXFim()) + dx, int64_t(GetYFim()) + dy);
    const int e = GetEspacamento();

    TCanetaPincel guarda;
    GuardaCanetaPincel(canvas, guarda);
    try {
        const TPenStyle estilo = GetTipoBorda();
        canvas.Pen.Color = GetCorBorda();
        canvas.Pen.Style = estilo;
        canvas.Pen.Width = estilo == psSolid ? std::max(0, GetEspessura()) : (estilo == psClear ? 0 : 1);
        canvas.Brush.Color = GetCor();
        canvas.Brush.Style = bsSolid;

        switch (GetTipo()) {
        case tsLinhaSimples:
            canvas.Polyline({s, f});
            break;
        case tsTradicionalBaseHorizontal:
            canvas.Polygon({Ponto(int64_t(s.x()) - e / 2, s.y()), Ponto(int64_t(s.x()) + e / 2, s.y()), f});
            break;
        case tsTradicional: {
            TPoint p1, p2;
            PontosPerpendiculares(s, f, e, p1, p2);
            canvas.Polygon({p1, p2, f});
            break;
        }
        case tsPensamento: {
            // Circles smaller than two pixels across cannot be told from a line: a spacing of 0 or 1 (a
            // tiny balloon's tail) draws none, which also keeps the count from dividing by zero.
            const int r = e / 2;
            if (r < 1)
                break;
            const int distancia = Distancia(s, f);
            const int n = std::clamp(Arredonda(static_cast<long double>(distancia) / e), 1, int(MaximoCirculos));
            const long double passoX = n > 1 ? (static_cast<long double>(f.x()) - s.x()) / (n - 1) : 0;
            const long double passoY = n > 1 ? (static_cast<long double>(f.y()) - s.y()) / (n - 1) : 0;
            for (int k = 0; k < n; ++k) {
                const int64_t cx = int64_t(s.x()) + Arredonda(k * passoX);
                const int64_t cy = int64_t(s.y()) + Arredonda(k * passoY);
                canvas.Ellipse(SaturaInt(cx - r), SaturaInt(cy - r), SaturaInt(cx + r), SaturaInt(cy + r));
            }
            break;
        }
        case tsDirecional: {
            const TPoint base = PontoNaReta(s, f, e);
            TPoint p1, p2;
            PontosPerpendiculares(base, f, e / 2, p1, p2);
            canvas.Polyline({s, f});
            canvas.Polygon({p1, p2, Ponto(int64_t(f.x()) - 1, int64_t(f.y()) - 1)});
            break;
        }
        default:
            break;
        }
    } catch (...) {
        RestauraCanetaPincel(canvas, guarda);
        throw;
    }
    RestauraCanetaPincel(canvas, guarda);
}

void TSeta::DesenhaDireto(TCanvas& canvas)
{
    if (Redesenhar)
        AtualizaGeometria();
    // The points are in the parent's client area, which need not start at the corner of the parent's
    // canvas (a page's starts inside its margins): the arrow is drawn where its box is, as a text is.
    int dx = 0, dy = 0;
    if (GetPai()) {
        const TRect cliente = GetPai()->GetAreaCliente();
        dx = cliente.Left;
        dy = cliente.Top;
    }
    DesenhaDeslocada(canvas, dx, dy);
    Redesenhar = false;
}

std::unique_ptr<TBitmap> TSeta::CriaBitmap()
{
    AtualizaGeometria();
    // The picture covers the whole rectangle, which reaches beyond the points' box as far as the heads
    // and the pen do, so the arrow is drawn whole and where the rectangle places it.
    const TRect r = GetRetangulo();
    std::unique_ptr<TBitmap> bitmap = ::CriaBitmap();
    const int largura = r.Width(), altura = r.Height();
    if (largura > 0 && altura > 0) {
        bitmap->SetSize(largura, altura);
        TCanvas& canvas = bitmap->Canvas();
        canvas.Brush.Color = GetCorFundo();
        canvas.Brush.Style = bsSolid;
        canvas.FillRect(TRect(0, 0, largura, altura));
    }
    // Drawn shifted rather than by moving the points and back, so making a picture of the arrow does
    // not mark it modified.
    DesenhaDeslocada(bitmap->Canvas(), SaturaInt(-int64_t(r.Left)), SaturaInt(-int64_t(r.Top)));
    Redesenhar = false;
    return bitmap;
}

// --- copy and scaling ---

void TSeta::CopiaDe(const TComponentePagina* origem, bool copiaFilhos)
{
    TComponentePagina::CopiaDe(origem, copiaFilhos);
    const auto* o = dynamic_cast<const TSeta*>(origem);
    if (!o)
        return;
    SetXInicio(o->GetXInicio());
    SetYInicio(o->GetYInicio());
    SetXFim(o->GetXFim());
    SetYFim(o->GetYFim());
    SetTipo(o->GetTipo());
    SetEspessura(o->GetEspessura());
    SetCorBorda(o->GetCorBorda());
    SetTipoBorda(o->GetTipoBorda());
    SetEspacamento(o->GetEspacamento());
}

std::unique_ptr<TComponentePagina> TSeta::Clona() const
{
    auto copia = std::make_unique<TSeta>();
    copia->CopiaDe(this, true);
    return copia;
}

void TSeta::Escala(long double fatorX, long double fatorY)
{
    const int xi = GetXInicio(), yi = GetYInicio(), xf = GetXFim(), yf = GetYFim();
    TComponentePagina::Escala(fatorX, fatorY);
    // The points are scaled themselves, not fitted to the scaled box.
    m_caixaPontos = {Esquerda, Topo, Largura, Altura};
    PropXInicio->SetValor(xi);
    PropYInicio->SetValor(yi);
    PropXFim->SetValor(xf);
    PropYFim->SetValor(yf);
    SetXInicio(Arredonda(xi * fatorX));
    SetYInicio(Arredonda(yi * fatorY));
    SetXFim(Arredonda(xf * fatorX));
    SetYFim(Arredonda(yf * fatorY));
    SetEspessura(Arredonda(GetEspessura() * (fatorX + fatorY) / 2));
}

