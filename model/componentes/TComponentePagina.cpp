#include "model/componentes/TComponentePagina.h"
#include "model/comum/Bitmaps.h"
#include "model/componentes/RegistrosComponente.h"
#include "model/comum/Textos.h"
#include "model/comum/CoresChave.h"
#include "model/comum/ListasEscolha.h"
#include "model/comum/Retangulos.h"
#include "model/comum/Unidades.h"
#include "platform/Arredondamento.h"
#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>

// Sums of coordinates saturate instead of overflowing (SomaSaturada): a component can be pushed far off
// its parent by scaling, and its rectangle must still be a rectangle.

namespace {
std::atomic<uint64_t> g_proximoId{1};
}

TComponentePagina::TComponentePagina()
    : m_id(g_proximoId.fetch_add(1, std::memory_order_relaxed))
{
    // A name typed in the inspector marks the component modified like any other saved change.
    Nome->OnAltera = [this](const QString& nome) { SetNome(nome); };

    PropCor = CriaPropriedade<TPropertyColor>(Textos::PropCor);
    PropCor->SetCor(clWhite);
    PropCor->OnAltera = [this](TColor cor) { SetCor(cor); };

    PropUnidade = CriaPropriedade<TPropertyList>(Textos::PropUnidadeMedida);
    PreencheUnidades(PropUnidade->GetTextos());
    PropUnidade->SetItemIndex(Pixels);
    PropUnidade->OnAltera = [this](int32_t i) { SetUnidade(i); };

    PropDPI = CriaPropriedade<TPropertyInteger>(Textos::PropDPI);
    PropDPI->PermiteNegativo = false;
    PropDPI->SetVisivel(false);
    PropDPI->SetValor(48);
    PropDPI->OnAltera = [this](int32_t dpi) { SetDPI(dpi); };

    PropLargura = CriaPropriedade<TPropertyReal>(Textos::PropLargura);
    PropLargura->PermiteNegativo = false;
    PropLargura->CasasDecimais = 0;
    PropLargura->OnAltera = [this](long double v) { SetLarguraUnidade(v); };

    PropAltura = CriaPropriedade<TPropertyReal>(Textos::PropAltura);
    PropAltura->PermiteNegativo = false;
    PropAltura->CasasDecimais = 0;
    PropAltura->OnAltera = [this](long double v) { SetAlturaUnidade(v); };

    PropEsquerda = CriaPropriedade<TPropertyReal>(Textos::PropEsquerda);
    PropEsquerda->CasasDecimais = 0;
    PropEsquerda->OnAltera = [this](long double v) { SetEsquerdaUnidade(v); };

    PropTopo = CriaPropriedade<TPropertyReal>(Textos::PropTopo);
    PropTopo->CasasDecimais = 0;
    PropTopo->OnAltera = [this](long double v) { SetTopoUnidade(v); };
}

TComponentePagina::~TComponentePagina()
{
    LiberaFilhos();
    Cache.reset();
}

void TComponentePagina::LiberaFilhos()
{
    // Emptied before the children go, so that none of them sees a list holding freed siblings.
    std::vector<std::unique_ptr<TComponentePagina>> filhos;
    filhos.swap(Filhos);
    filhos.clear();
}

// --- virtual slots ---

void TComponentePagina::OcultaPropriedadesBasicas()
{
    for (const QString& titulo : {Textos::PropNome, Textos::PropEsquerda, Textos::PropTopo, Textos::PropLargura,
             Textos::PropAltura, Textos::PropCor})
        SetPropriedadeVisivel(titulo, false);
}

std::unique_ptr<TBitmap> TComponentePagina::CriaBitmap()
{
    std::unique_ptr<TBitmap> bitmap = ::CriaBitmap();
    if (Largura > 0 && Altura > 0) {
        const TColor fundo = GetCorFundo();
        // Made in its colour at once: at print resolution a second pass over the pixels costs as much as
        // the drawing on top. The canvas keeps the brush the subclasses expect to find.
        bitmap->Recria(Largura, Altura, fundo);
        TCanvas& canvas = bitmap->Canvas();
        canvas.Brush.Color = fundo;
        canvas.Brush.Style = bsSolid;
    }
    return bitmap;
}

void TComponentePagina::DesenhaDireto(TCanvas&)
{
}

int TComponentePagina::LimitaPosicaoPixels(int64_t v) const
{
    return LimitaPosicao(v);
}

int TComponentePagina::LimitaLado(int64_t v, int64_t outroLado) const
{
    if (ModoDesenho() == 2)
        return LimitaExtensao(v);
    int64_t maximo = LadoMaximoBitmap;
    if (outroLado > 0)
        maximo = std::min<int64_t>(maximo, PixelsMaximosBitmap / outroLado);
    return int(std::clamp<int64_t>(v, 0, maximo));
}

void TComponentePagina::AtualizaPixels()
{
    const int unidade = GetUnidade();
    if (unidade == Pixels)
        return;
    const int dpi = GetDPI();
    Esquerda = LimitaPosicaoPixels(UnidadeParaPixels(unidade, dpi, PropEsquerda->GetValor()));
    Topo = LimitaPosicaoPixels(UnidadeParaPixels(unidade, dpi, PropTopo->GetValor()));
    Largura = LimitaLado(UnidadeParaPixels(unidade, dpi, PropLargura->GetValor()), Altura);
    Altura = LimitaLado(UnidadeParaPixels(unidade, dpi, PropAltura->GetValor()), Largura);
}

void TComponentePagina::AtualizaUnidades()
{
    const int unidade = GetUnidade();
    const int dpi = GetDPI();
    PropEsquerda->SetValor(PixelsParaUnidade(Esquerda, unidade, dpi));
    PropTopo->SetValor(PixelsParaUnidade(Topo, unidade, dpi));
    PropLargura->SetValor(PixelsParaUnidade(Largura, unidade, dpi));
    PropAltura->SetValor(PixelsParaUnidade(Altura, unidade, dpi));
    AjustaCasasDecimais();
}

void TComponentePagina::AjustaCasasDecimais()
{
    const int casas = GetUnidade() == Pixels ? 0 : 2;
    PropEsquerda->CasasDecimais = casas;
    PropTopo->CasasDecimais = casas;
    PropLargura->CasasDecimais = casas;
    PropAltura->CasasDecimais = casas;
}

void TComponentePagina::DesenhaContorno(TCanvas& canvas)
{
    canvas.FillRect(TRect(0, 0, Largura, Altura));
    const TRect c = GetAreaCliente();
    const int d = SomaSaturada(c.Left, Largura);
    const int b = SomaSaturada(c.Top, Altura);
    canvas.Polyline({TPoint(c.Left, c.Top), TPoint(d, c.Top), TPoint(d, b), TPoint(c.Left, b), TPoint(c.Left, c.Top)});
    DesenhaFilhos(canvas, true);
}

std::unique_ptr<TBitmap> TComponentePagina::ObtemBitmap(bool desenhaFilhos, bool suaviza)
{
    if (PrecisaRedesenhar())
        Cache = CriaBitmap();
    std::unique_ptr<TBitmap> copia;
    if (Cache) {
        Cache->Transparent = Transparente();
        Cache->TransparentColor = GetCorFundo();
        if (desenhaFilhos && !Cache->Empty() && !Filhos.empty())
            copia = CopiaComFilhosPorFaixas();
        if (!copia) {
            copia = CopiaBitmap(Cache.get());
            if (desenhaFilhos && !copia->Empty())
                DesenhaFilhos(copia->Canvas(), false);
        }
        if (suaviza && !copia->Empty())
            copia = CopiaSuavizada(copia.get());
    }
    Redesenhar = false;
    return copia;
}

// At print resolution the copy of the cache and the children drawn on it are limited by memory, not by
// work: copied whole first, the page has left the processor's caches before the children are drawn on
// it. Done a band of rows at a time, each band is copied and every child's part of it drawn while it is
// still in the cache. Each pixel sees the same operations in the same order as in DesenhaFilhos, so the
// pixels are the same. Only for children drawn from their bitmaps and lying wholly inside the client
// area (no cropping); null otherwise, and the caller takes the plain road.
std::unique_ptr<TBitmap> TComponentePagina::CopiaComFilhosPorFaixas()
{
    const TRect c = GetAreaCliente();
    struct Parte {
        std::unique_ptr<TBitmap> bitmap;
        TPoint posicao;
    };
    std::vector<Parte> partes;
    partes.reserve(Filhos.size());
    for (const auto& f : Filhos) {
        if (f->ModoDesenho() == 2)
            return nullptr;
        const TRect rf = f->GetRetangulo();
        const TRect r(SomaSaturada(rf.Left, c.Left), SomaSaturada(rf.Top, c.Top), SomaSaturada(rf.Right, c.Left),
                      SomaSaturada(rf.Bottom, c.Top));
        if (r.Left < c.Left || r.Top < c.Top || r.Right > c.Right || r.Bottom > c.Bottom)
            return nullptr;
        partes.push_back({nullptr, TPoint(NormalizaRetangulo(r).Left, NormalizaRetangulo(r).Top)});
    }
    for (size_t i = 0; i < Filhos.size(); ++i)
        partes[i].bitmap = Filhos[i]->ObtemBitmap(true, false);

    const int largura = Cache->Width(), altura = Cache->Height();
    auto copia = ::CriaBitmap();
    copia->RecriaSemPreencher(largura, altura);
    copia->Transparent = Cache->Transparent;
    copia->TransparentColor = Cache->TransparentColor;
    TCanvas& canvas = copia->Canvas();
    const TBitmap& origem = *Cache;
    // About 256 KiB of rows a band: it stays in the processor's second-level cache.
    const int linhas = std::max(1, int((256 << 10) / (int64_t(largura) * 4)));
    for (int y0 = 0; y0 < altura; y0 += linhas) {
        const int y1 = std::min(altura, y0 + linhas);
        for (int y = y0; y < y1; ++y)
            std::memcpy(copia->ScanLine(y), origem.ScanLine(y), size_t(largura) * sizeof(QRgb));
        canvas.DefineRecorte(TRect(0, y0, largura, y1));
        for (const Parte& p : partes)
            if (p.bitmap && !p.bitmap->Empty() && p.posicao.y() < y1 && p.posicao.y() + p.bitmap->Height() > y0)
                canvas.Draw(p.posicao.x(), p.posicao.y(), *p.bitmap);
    }
    canvas.LimpaRecorte();
    return copia;
}

void TComponentePagina::CopiaDe(const TComponentePagina* origem, bool copiaFilhos)
{
    if (!origem || origem == this)
        return;
    SetCor(origem->GetCor());
    SetDPI(origem->GetDPI());
    SetUnidade(origem->GetUnidade());
    SetEsquerdaUnidade(origem->GetEsquerdaUnidade());
    SetTopoUnidade(origem->GetTopoUnidade());
    SetLarguraUnidade(origem->GetLarguraUnidade());
    SetAlturaUnidade(origem->GetAlturaUnidade());
    Redesenhar = true;
    SetNome(origem->GetNome());
    SetPai(origem->GetPai());
    if (copiaFilhos) {
        LiberaFilhos();
        for (const auto& filho : origem->Filhos) {
            std::unique_ptr<TComponentePagina> clone = filho->Clona();
            clone->SetPai(nullptr);
            AdicionaCopia(std::move(clone));
        }
    }
}

void TComponentePagina::Invalida()
{
    Cache.reset();
    Redesenhar = true;
    for (const auto& f : Filhos)
        f->Invalida();
}

void TComponentePagina::LiberaCache()
{
    Cache.reset();
    Redesenhar = true;
}

void TComponentePagina::Escala(long double fatorX, long double fatorY)
{
    SetEsquerda(Arredonda(Esquerda * fatorX));
    SetTopo(Arredonda(Topo * fatorY));
    SetLargura(Arredonda(Largura * fatorX));
    SetAltura(Arredonda(Altura * fatorY));
    for (const auto& f : Filhos)
        f->Escala(fatorX, fatorY);
}

void TComponentePagina::FixaLeiauteTexto()
{
    for (const auto& f : Filhos)
        f->FixaLeiauteTexto();
}

// --- dynamic operations ---

TRect TComponentePagina::GetRetangulo() const
{
    return TRect(Esquerda, Topo, SomaSaturada(Esquerda, Largura), SomaSaturada(Topo, Altura));
}

TColor TComponentePagina::GetCorFundo() const
{
    return EscolheCorTransparente({GetCor()}, {});
}

bool TComponentePagina::PrecisaRedesenhar() const
{
    return Redesenhar;
}

TRect TComponentePagina::GetAreaCliente() const
{
    return TRect(0, 0, Largura, Altura);
}

// --- geometry in pixels ---

void TComponentePagina::SetEsquerda(int v)
{
    v = LimitaPosicaoPixels(v);
    if (v == Esquerda)
        return;
    Esquerda = v;
    Modificado = true;
    PropEsquerda->SetValor(PixelsParaUnidade(v, GetUnidade(), GetDPI()));
}

void TComponentePagina::SetTopo(int v)
{
    v = LimitaPosicaoPixels(v);
    if (v == Topo)
        return;
    Topo = v;
    Modificado = true;
    PropTopo->SetValor(PixelsParaUnidade(v, GetUnidade(), GetDPI()));
}

void TComponentePagina::SetLargura(int v)
{
    v = LimitaLado(v, Altura);
    if (v == Largura)
        return;
    Largura = v;
    Modificado = true;
    Redesenhar = true;
    PropLargura->SetValor(PixelsParaUnidade(v, GetUnidade(), GetDPI()));
}

void TComponentePagina::SetAltura(int v)
{
    v = LimitaLado(v, Largura);
    if (v == Altura)
        return;
    Altura = v;
    Modificado = true;
    Redesenhar = true;
    PropAltura->SetValor(PixelsParaUnidade(v, GetUnidade(), GetDPI()));
}

// --- geometry in the unit ---

long double TComponentePagina::GetEsquerdaUnidade() const
{
    return PropEsquerda->GetValor();
}

long double TComponentePagina::GetTopoUnidade() const
{
    return PropTopo->GetValor();
}

long double TComponentePagina::GetLarguraUnidade() const
{
    return PropLargura->GetValor();
}

long double TComponentePagina::GetAlturaUnidade() const
{
    return PropAltura->GetValor();
}

void TComponentePagina::SetEsquerdaUnidade(long double v)
{
    if (v == PropEsquerda->GetValor())
        return;
    PropEsquerda->SetValor(v);
    Modificado = true;
    Esquerda = LimitaPosicaoPixels(UnidadeParaPixels(GetUnidade(), GetDPI(), PropEsquerda->GetValor()));
}

void TComponentePagina::SetTopoUnidade(long double v)
{
    if (v == PropTopo->GetValor())
        return;
    PropTopo->SetValor(v);
    Modificado = true;
    Topo = LimitaPosicaoPixels(UnidadeParaPixels(GetUnidade(), GetDPI(), PropTopo->GetValor()));
}

void TComponentePagina::SetLarguraUnidade(long double v)
{
    if (v == PropLargura->GetValor())
        return;
    PropLargura->SetValor(v < 0 ? 0 : v);
    Modificado = true;
    Redesenhar = true;
    const int pedido = UnidadeParaPixels(GetUnidade(), GetDPI(), PropLargura->GetValor());
    Largura = LimitaLado(pedido, Altura);
    // A side beyond what a bitmap may hold is cut; the item shows the side the component really has.
    if (Largura != pedido)
        PropLargura->SetValor(PixelsParaUnidade(Largura, GetUnidade(), GetDPI()));
}

void TComponentePagina::SetAlturaUnidade(long double v)
{
    if (v == PropAltura->GetValor())
        return;
    PropAltura->SetValor(v < 0 ? 0 : v);
    Modificado = true;
    Redesenhar = true;
    const int pedido = UnidadeParaPixels(GetUnidade(), GetDPI(), PropAltura->GetValor());
    Altura = LimitaLado(pedido, Largura);
    // A side beyond what a bitmap may hold is cut; the item shows the side the component really has.
    if (Altura != pedido)
        PropAltura->SetValor(PixelsParaUnidade(Altura, GetUnidade(), GetDPI()));
}

// --- unit, resolution, colour, parent, name ---

int TComponentePagina::GetUnidade() const
{
    return PropUnidade->GetItemIndex();
}

void TComponentePagina::SetUnidade(int indice)
{
    // Only the three units exist; any other index would turn every conversion into 0.
    if (indice == GetUnidade() || indice < Pixels || indice > Polegadas)
        return;
    PropUnidade->SetItemIndex(indice);
    AtualizaUnidades();
    Modificado = true;
}

int TComponentePagina::GetDPI() const
{
    return PropDPI->GetValor();
}

void TComponentePagina::SetDPI(int dpi)
{
    // The DPI divides every conversion from pixels and the rescaling factor.
    if (dpi < 1 || dpi == GetDPI())
        return;
    const int antigo = GetDPI();
    PropDPI->SetValor(dpi);
    Redesenhar = true;
    Modificado = true;
    AtualizaPixels();
    const long double fator = static_cast<long double>(GetDPI()) / antigo;
    const bool fisica = GetUnidade() != Pixels;
    for (const auto& f : Filhos) {
        const int unidade = f->GetUnidade();
        try {
            // In pixels the child keeps its pixels under its own DPI change; the rescaling below then
            // moves the whole subtree once.
            f->SetUnidade(Pixels);
            f->SetDPI(dpi);
            if (fisica)
                f->Escala(fator, fator);
        } catch (...) {
            f->SetUnidade(unidade);
            throw;
        }
        f->SetUnidade(unidade);
    }
}

TColor TComponentePagina::GetCor() const
{
    return PropCor->GetCor();
}

void TComponentePagina::SetCor(TColor cor)
{
    if (cor == GetCor())
        return;
    PropCor->SetCor(cor);
    Modificado = true;
    Redesenhar = true;
}

void TComponentePagina::SetPai(TComponentePagina* pai)
{
    if (pai == Pai)
        return;
    Pai = pai;
    Modificado = true;
    Redesenhar = true;
}

void TComponentePagina::SetNome(const QString& nome)
{
    if (nome == GetNome())
        return;
    TObjetoBase::SetNome(nome);
    Modificado = true;
}

// --- tree ---

int TComponentePagina::IndiceFilho(const TComponentePagina* f) const
{
    const auto it = std::find_if(Filhos.begin(), Filhos.end(), [f](const auto& p) { return p.get() == f; });
    return it == Filhos.end() ? -1 : int(it - Filhos.begin());
}

TPoint TComponentePagina::OrigemClienteAbsoluta() const
{
    const TPoint p = GetPosicaoAbsoluta();
    const TRect c = GetAreaCliente();
    return TPoint(SomaSaturada(p.x(), c.Left), SomaSaturada(p.y(), c.Top));
}

int TComponentePagina::NivelRegistro() const
{
    int nivel = 1;
    for (const TComponentePagina* a = Pai; a; a = a->Pai)
        ++nivel;
    return nivel;
}

int TComponentePagina::NiveisSubarvore() const
{
    int niveis = 0;
    for (const auto& f : Filhos)
        niveis = std::max(niveis, f->NiveisSubarvore());
    return niveis + 1;
}

bool TComponentePagina::AceitaFilho(const TComponentePagina& f) const
{
    // A component inside its own subtree would own itself.
    if (f.Contem(this))
        return false;
    // What the reader refuses is never built: a book that saves must load again.
    if (QuantidadeFilhos() >= QuantidadeMaximaRegistro)
        return false;
    return NivelRegistro() + f.NiveisSubarvore() <= ProfundidadeMaximaRegistro;
}

void TComponentePagina::Acolhe(TComponentePagina* f, TComponentePagina* antigo)
{
    TPoint origemAntiga, origemNova;
    if (antigo) {
        // The component stays where it is on the page: from the old parent's client area to the new
        // one's, whatever the old parent is (margins and frames included).
        origemAntiga = antigo->OrigemClienteAbsoluta();
        origemNova = OrigemClienteAbsoluta();
    }
    f->SetPai(this);
    if (antigo) {
        f->SetEsquerda(SaturaInt(int64_t(f->Esquerda) + origemAntiga.x() - origemNova.x()));
        f->SetTopo(SaturaInt(int64_t(f->Topo) + origemAntiga.y() - origemNova.y()));
    }
    f->SetUnidade(GetUnidade());
    f->SetDPI(GetDPI());
    Modificado = true;
}

TComponentePagina* TComponentePagina::AdicionaCopia(std::unique_ptr<TComponentePagina> f)
{
    // A copy is exact, like a book read back from its file: each child keeps the unit and resolution it
    // had. Adopting it (AdicionaFilho) would give it this component's, and a panel measured in
    // centimetres on a page in pixels would come back from a copy (an undo, a cloned page) in pixels.
    if (!f || !AceitaFilho(*f))
        return nullptr;
    TComponentePagina* p = f.get();
    Filhos.push_back(std::move(f));
    p->SetPai(this);
    Modificado = true;
    return p;
}

TComponentePagina* TComponentePagina::AdicionaFilho(std::unique_ptr<TComponentePagina> f)
{
    if (!f)
        return nullptr;
    TComponentePagina* p = f.get();
    // The caller owns f, so no list holds it; only a misuse could leave it in this one, and then the
    // tree keeps the one owner it has. Searched only when f points here, so that loading a page of
    // many children stays linear.
    if (p->Pai == this && IndiceFilho(p) >= 0) {
        (void)f.release();
        return p;
    }
    if (!AceitaFilho(*p))
        return nullptr; // still the caller's: freed with f
    Filhos.push_back(std::move(f));
    // f's old parent is never looked at: a clone in the clipboard outlives the component it was copied
    // from, and its parent pointer may be stale.
    Acolhe(p, nullptr);
    return p;
}

bool TComponentePagina::TransfereFilho(TComponentePagina* f)
{
    if (!f)
        return false;
    TComponentePagina* antigo = f->Pai;
    if (antigo == this && IndiceFilho(f) >= 0)
        return true;
    if (!antigo || antigo == this)
        return false;
    const int i = antigo->IndiceFilho(f);
    if (i < 0 || !AceitaFilho(*f))
        return false;
    std::unique_ptr<TComponentePagina> dono = std::move(antigo->Filhos[size_t(i)]);
    antigo->Filhos.erase(antigo->Filhos.begin() + i);
    antigo->Modificado = true;
    Filhos.push_back(std::move(dono));
    Acolhe(f, antigo);
    return true;
}

std::unique_ptr<TComponentePagina> TComponentePagina::RemoveFilho(TComponentePagina* f)
{
    const int i = IndiceFilho(f);
    if (i < 0)
        return nullptr;
    std::unique_ptr<TComponentePagina> dono = std::move(Filhos[size_t(i)]);
    Filhos.erase(Filhos.begin() + i);
    Modificado = true;
    return dono;
}

void TComponentePagina::EnviaParaTras(TComponentePagina* f)
{
    const int i = IndiceFilho(f);
    if (i <= 0)
        return;
    std::rotate(Filhos.begin(), Filhos.begin() + i, Filhos.begin() + i + 1);
    Modificado = true;
    Redesenhar = true;
}

void TComponentePagina::TrazParaFrente(TComponentePagina* f)
{
    const int i = IndiceFilho(f);
    if (i < 0 || i == QuantidadeFilhos() - 1)
        return;
    std::rotate(Filhos.begin() + i, Filhos.begin() + i + 1, Filhos.end());
    Modificado = true;
    Redesenhar = true;
}

bool TComponentePagina::Contem(const TComponentePagina* c) const
{
    if (c == this)
        return true;
    for (const auto& f : Filhos)
        if (f->Contem(c))
            return true;
    return false;
}

TPoint TComponentePagina::GetPosicaoAbsoluta() const
{
    int x = Esquerda;
    int y = Topo;
    for (const TComponentePagina* a = Pai; a; a = a->Pai) {
        const TRect c = a->GetAreaCliente();
        x = SaturaInt(int64_t(x) + a->Esquerda + c.Left);
        y = SaturaInt(int64_t(y) + a->Topo + c.Top);
    }
    return TPoint(x, y);
}

int TComponentePagina::GetXCliente() const
{
    return SomaSaturada(SomaSaturada(Esquerda, GetAreaCliente().Left), Pai ? Pai->GetAreaCliente().Left : 0);
}

int TComponentePagina::GetYCliente() const
{
    return SomaSaturada(SomaSaturada(Topo, GetAreaCliente().Top), Pai ? Pai->GetAreaCliente().Top : 0);
}

// --- drawing ---

void TComponentePagina::Desenha(TCanvas& canvas, bool desenhaFilhos)
{
    if (ModoDesenho() == 2) {
        DesenhaDireto(canvas);
        return;
    }
    if (PrecisaRedesenhar())
        Cache = CriaBitmap();
    if (Cache && !Cache->Empty()) {
        if (desenhaFilhos)
            DesenhaFilhos(Cache->Canvas(), false);
        Cache->Transparent = Transparente();
        Cache->TransparentColor = GetCorFundo();
        canvas.StretchDraw(GetRetangulo(), *Cache);
    }
    Redesenhar = false;
}

void TComponentePagina::DesenhaFilhos(TCanvas& canvas, bool contorno)
{
    DesenhaFilhos(canvas, contorno, false);
}

void TComponentePagina::DesenhaFilhos(TCanvas& canvas, bool contorno, bool liberaFilhos)
{
    if (Filhos.empty())
        return;
    const TRect c = GetAreaCliente();
    for (const auto& f : Filhos) {
        if (f->ModoDesenho() == 2) {
            f->DesenhaDireto(canvas);
            continue;
        }
        std::unique_ptr<TBitmap> b = f->ObtemBitmap(true, false);
        // The child's rectangle is in client coordinates: on this canvas it lies shifted by the client
        // area's corner.
        const TRect rf = f->GetRetangulo();
        const TRect r(SomaSaturada(rf.Left, c.Left), SomaSaturada(rf.Top, c.Top), SomaSaturada(rf.Right, c.Left), SomaSaturada(rf.Bottom, c.Top));
        TRect k = r;
        if (r.Left < c.Left || r.Top < c.Top || r.Right > c.Right || r.Bottom > c.Bottom) {
            k = TRect(std::max(r.Left, c.Left), std::max(r.Top, c.Top), std::min(r.Right, c.Right),
                std::min(r.Bottom, c.Bottom));
            // A child wholly outside the client area shows nothing, not even an outline.
            if (k.IsEmpty())
                continue;
            if (b)
                RecortaBitmap(b.get(), k.Left - r.Left, r.Right - k.Right, k.Top - r.Top, r.Bottom - k.Bottom);
        }
        k = NormalizaRetangulo(k);
        if (contorno) {
            canvas.Polyline({TPoint(k.Left, k.Top), TPoint(k.Right, k.Top), TPoint(k.Right, k.Bottom),
                TPoint(k.Left, k.Bottom), TPoint(k.Left, k.Top)});
        } else if (b && !b->Empty()) {
            canvas.Draw(k.Left, k.Top, *b);
        }
        if (liberaFilhos) {
            b.reset();
            f->Invalida();
        }
    }
}

std::unique_ptr<TComponentePagina> TComponentePagina::ClonaParaDesenho() const
{
    std::unique_ptr<TComponentePagina> clone = Clona();
    clone->FixaLeiauteTexto();
    return clone;
}

std::unique_ptr<TBitmap> TComponentePagina::GeraBitmap(int largura, int altura, bool desenhaFilhos, bool suaviza) const
{
    std::unique_ptr<TComponentePagina> clone = ClonaParaDesenho();
    clone->Redimensiona(largura, altura);
    return clone->ObtemBitmapUnico(desenhaFilhos, suaviza);
}

// The clone is freed right after: its rendering becomes the result instead of being copied, and each
// child's renderings are freed once drawn. A whole page for an export then needs one page-sized bitmap,
// not two or three. The pixels are those of ObtemBitmap.
std::unique_ptr<TBitmap> TComponentePagina::ObtemBitmapUnico(bool desenhaFilhos, bool suaviza)
{
    if (PrecisaRedesenhar())
        Cache = CriaBitmap();
    std::unique_ptr<TBitmap> resultado = std::move(Cache);
    Redesenhar = true;
    if (!resultado)
        return nullptr;
    resultado->Transparent = Transparente();
    resultado->TransparentColor = GetCorFundo();
    if (desenhaFilhos && !resultado->Empty())
        DesenhaFilhos(resultado->Canvas(), false, true);
    if (suaviza && !resultado->Empty())
        SuavizaBitmap(*resultado, 10); // what CopiaSuavizada does, on the bitmap that is ours already
    return resultado;
}

std::unique_ptr<TBitmap> TComponentePagina::GeraBitmapEscala(
    bool desenhaFilhos, bool suaviza, long double fatorX, long double fatorY) const
{
    return GeraBitmap(Arredonda(Largura * fatorX), Arredonda(Altura * fatorY), desenhaFilhos, suaviza);
}

// --- sizing ---

void TComponentePagina::Redimensiona(int largura, int altura)
{
    if (largura < 0 && altura < 0)
        return;
    // An axis of size 0 has no factor: it keeps its size (factor 1).
    long double fatorX = 1;
    long double fatorY = 1;
    if (largura >= 0 && Largura != 0)
        fatorX = static_cast<long double>(largura) / Largura;
    if (altura >= 0 && Altura != 0)
        fatorY = static_cast<long double>(altura) / Altura;
    if (largura < 0)
        fatorX = fatorY;
    if (altura < 0)
        fatorY = fatorX;
    Escala(fatorX, fatorY);
}

// --- persistence ---

void TComponentePagina::LimpaModificado()
{
    Modificado = false;
    for (const auto& f : Filhos)
        f->LimpaModificado();
}
