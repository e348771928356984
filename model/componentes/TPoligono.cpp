#include "model/componentes/TPoligono.h"
#include "model/comum/Dialogos.h"
#include "model/desenhos/PoligonosIrregulares.h"
#include "model/comum/Textos.h"
#include "model/comum/CoresChave.h"
#include "model/comum/ListasEscolha.h"
#include "model/componentes/RegistrosComponente.h"
#include "platform/Arredondamento.h"
#include <algorithm>

namespace {

// A wider pen than this covers any bitmap the program makes; it also keeps 2E - 1 inside 32 bits.
constexpr int64_t LarguraCanetaMaxima = 2 * int64_t(LadoMaximoBitmap) + 1;

bool DesenhoTemSemente(const TListaElementos& desenho)
{
    for (int i = 0; i < desenho.QuantidadeElementos(); ++i) {
        if (dynamic_cast<const TPreenchimento*>(desenho.Elemento(i)))
            return true;
    }
    return false;
}

} // namespace

TPoligono::TPoligono()
    : m_desenho(std::make_unique<TListaElementos>())
    , m_desenhoPredefinido(std::make_unique<TListaElementos>())
{
    PropTipo = CriaPropriedade<TPropertyList>(Textos::PropPoligonoTipo);
    PropTipo->AdicionaItemValor(Textos::PoligonoRetangulo, QStringLiteral("0"));
    PropTipo->AdicionaItemValor(Textos::PoligonoElipse, QStringLiteral("1"));
    PropTipo->AdicionaItemValor(Textos::PoligonoRetanguloArredondado, QStringLiteral("2"));
    PropTipo->AdicionaItemValor(Textos::PoligonoTriangulo, QStringLiteral("3"));
    PropTipo->AdicionaItemValor(Textos::PoligonoLosango, QStringLiteral("4"));
    PropTipo->AdicionaItemValor(Textos::PoligonoGrito, QStringLiteral("5"));
    PropTipo->AdicionaItemValor(Textos::PoligonoGrito2, QStringLiteral("6"));
    PropTipo->AdicionaItemValor(Textos::PoligonoMoldura, QStringLiteral("8"));
    PropTipo->AdicionaItemValor(Textos::PoligonoAnuncio, QStringLiteral("9"));
    PropTipo->AdicionaItemValor(Textos::PoligonoPersonalizado, QStringLiteral("7"));
    PropTipo->SetValor(QStringLiteral("0"));
    PropTipo->OnAltera = [this](int32_t indice) { SetTipoPorIndice(indice); };

    PropEspessura = CriaPropriedade<TPropertyInteger>(Textos::PropPoligonoEspessuraBorda);
    PropEspessura->Minimo = 0;
    PropEspessura->Maximo = 30;
    PropEspessura->Limitado = false;
    PropEspessura->PermiteNegativo = false;
    PropEspessura->SetValor(1);
    PropEspessura->OnAltera = [this](int32_t v) { SetEspessura(v); };

    PropArredondamento = CriaPropriedade<TPropertyInteger>(Textos::PropPoligonoArredondamento);
    PropArredondamento->Minimo = 0;
    PropArredondamento->Maximo = 200;
    PropArredondamento->Limitado = false;
    PropArredondamento->PermiteNegativo = false;
    PropArredondamento->SetValor(10);
    PropArredondamento->OnAltera = [this](int32_t v) { SetArredondamento(v); };

    PropCorBorda = CriaPropriedade<TPropertyColor>(Textos::PropPoligonoCorBorda);
    PropCorBorda->SetCor(clBlack);
    PropCorBorda->OnAltera = [this](TColor cor) { SetCorBorda(cor); };

    PropTipoBorda = CriaPropriedade<TPropertyList>(Textos::PropPoligonoTipoBorda);
    QStringList estilos;
    PreencheTiposBorda(estilos);
    PropTipoBorda->AdicionaItens(estilos);
    PropTipoBorda->SetItemIndex(0);
    PropTipoBorda->OnAltera = [this](int32_t indice) { SetTipoBordaIndice(indice); };

    PropPoligonoPersonalizado = CriaPropriedade<TPropertyButton>(Textos::PropPoligonoPersonalizado);
    PropPoligonoPersonalizado->SetTexto(Textos::BotaoEditarPoligono);
    PropPoligonoPersonalizado->OnClique = [this](TPropertyItem*) { EditaPoligonoPersonalizado(); };
    PropPoligonoPersonalizado->OnAltera = [this](const QString&) { Marca(); };
}

TPoligono::~TPoligono() = default;

void TPoligono::Marca()
{
    MarcaModificado();
    MarcaRedesenhar();
}

// ---------------------------------------------------------------------------------------------------
// Accessors

int TPoligono::GetTipo() const
{
    return PropTipo->GetValor().toInt();
}

void TPoligono::SetTipo(int tipo)
{
    if (tipo == GetTipo())
        return;
    // Only a value the list offers (a panel's list lacks some): otherwise the built-in drawing could be
    // rebuilt for a shape the outline does not take, and no longer match the one it has.
    const QString valor = QString::number(tipo);
    const int indice = int(PropTipo->GetValores().indexOf(valor));
    if (indice < 0)
        return;
    PropTipo->SetValor(valor);
    PropTipo->SetItemIndex(indice);
    MarcaRedesenhar();
    switch (tipo) {
    case fpGrito:
        CriaPoligonoGrito(*m_desenhoPredefinido);
        break;
    case fpGrito2:
        CriaPoligonoGrito2(*m_desenhoPredefinido);
        break;
    case fpAnuncio:
        CriaPoligonoAnuncio(*m_desenhoPredefinido);
        break;
    default:
        break;
    }
}

void TPoligono::SetTipoPorIndice(int indice)
{
    if (indice == PropTipo->GetItemIndex() || indice < 0 || indice >= PropTipo->GetValores().size())
        return;
    SetTipo(PropTipo->GetValores().at(indice).toInt());
}

int TPoligono::GetEspessura() const
{
    return PropEspessura->GetValor();
}

// Typed, scaled or read from an old book, a width or rounding stays inside what the readers accept: a book
// saved with more would not open again.
void TPoligono::SetEspessura(int espessura)
{
    PropEspessura->SetValor(LimitaPosicao(espessura));
    Marca();
}

TColor TPoligono::GetCorBorda() const
{
    return PropCorBorda->GetCor();
}

void TPoligono::SetCorBorda(TColor cor)
{
    PropCorBorda->SetCor(cor);
    Marca();
}

TPenStyle TPoligono::GetTipoBorda() const
{
    return IndiceParaEstiloCaneta(PropTipoBorda->GetItemIndex());
}

void TPoligono::SetTipoBorda(TPenStyle estilo)
{
    PropTipoBorda->SetItemIndex(EstiloCanetaParaIndice(estilo));
    Marca();
}

void TPoligono::SetTipoBordaIndice(int indice)
{
    PropTipoBorda->SetItemIndex(indice);
    Marca();
}

int TPoligono::GetArredondamento() const
{
    return PropArredondamento->GetValor();
}

void TPoligono::SetArredondamento(int arredondamento)
{
    PropArredondamento->SetValor(LimitaPosicao(arredondamento));
    MarcaRedesenhar();
}

void TPoligono::SetEmBalao(bool emBalao)
{
    m_emBalao = emBalao;
    Marca();
}

void TPoligono::SetCorFundoBalao(TColor cor)
{
    m_corFundoBalao = cor;
}

void TPoligono::RenomeiaTipo(const QString& titulo)
{
    PropTipo->SetTitulo(titulo);
}

TColor TPoligono::GetCorFundo() const
{
    if (m_emBalao)
        return m_corFundoBalao;
    return EscolheCorTransparente({GetCor(), GetCorBorda()}, {});
}

int TPoligono::LarguraCaneta() const
{
    const TPenStyle estilo = GetTipoBorda();
    if (estilo == psClear)
        return 0;
    if (estilo != psSolid)
        return 1;
    const int64_t e = GetEspessura();
    if (e <= 0)
        return 0;
    switch (GetTipo()) {
    case fpRetangulo:
    case fpRetanguloArredondado:
    case fpTriangulo:
    case fpLosango:
    case fpMoldura:
        // These are drawn on their edge: half the pen falls outside, so it is made twice as wide.
        return int(std::min(2 * e - 1, LarguraCanetaMaxima));
    default:
        return int(std::min(e, LarguraCanetaMaxima));
    }
}

bool TPoligono::UsaDesenho() const
{
    const int tipo = GetTipo();
    return tipo == fpGrito || tipo == fpGrito2 || tipo == fpPersonalizado || tipo == fpAnuncio;
}

TRect TPoligono::GetRegiaoTexto() const
{
    switch (GetTipo()) {
    case fpGrito:
    case fpGrito2:
    case fpAnuncio:
        return m_desenhoPredefinido->ObtemRetanguloTexto(Largura, Altura);
    case fpPersonalizado:
        return m_desenho->ObtemRetanguloTexto(Largura, Altura);
    default:
        return TRect(0, 0, Largura, Altura);
    }
}

void TPoligono::EditaPoligonoPersonalizado()
{
    if (GanchosDialogo().EditaBalaoPersonalizado)
        GanchosDialogo().EditaBalaoPersonalizado(*m_desenho);
    // The outline itself, whoever lists the item...
    Marca();
    // ...and, through the item's handler (replaced by a balloon that shows the item as its own), the
    // owner; then the owner's change event, as for any edit made in the panel.
    PropPoligonoPersonalizado->Altera(PropPoligonoPersonalizado->GetTextoBotao());
}

// ---------------------------------------------------------------------------------------------------
// Rendering

TRect TPoligono::RetanguloDesenho() const
{
    TRect r(0, 0, Largura, Altura);
    const int tipo = GetTipo();
    // Shapes 1, 3, 4 and 9 are drawn with their pen centred on the line, so the box is inset by half the
    // pen. Shape 9 is drawn from its drawing over the whole box (see CriaBitmap), so only 1, 3 and 4 use
    // this rectangle.
    if (tipo == fpElipse || tipo == fpTriangulo || tipo == fpLosango || tipo == fpAnuncio) {
        const int h = LarguraCaneta() / 2;
        r = TRect(h, h, Largura - h, Altura - h);
    }
    // Without a border the rectangle stays the same: the canvas's shapes drawn with the clear pen cover
    // the pixels that a one-pixel border and its fill cover, so the shape keeps its size.
    return r;
}

std::unique_ptr<TBitmap> TPoligono::CriaBitmap()
{
    std::unique_ptr<TBitmap> bitmap = TComponentePagina::CriaBitmap();
    if (!bitmap || bitmap->Empty())
        return bitmap;
    TCanvas& c = bitmap->Canvas();
    c.Brush.Color = GetCor();
    c.Brush.Style = bsSolid;
    c.Pen.Color = GetCorBorda();
    c.Pen.Width = LarguraCaneta();
    c.Pen.Style = GetTipoBorda();
    c.Pen.Mode = pmCopy;

    const TRect r = RetanguloDesenho();
    const int cx = (r.Left + r.Right + 1) / 2;
    const int cy = (r.Top + r.Bottom + 1) / 2;
    switch (GetTipo()) {
    case fpRetangulo:
        c.Rectangle(r);
        break;
    case fpElipse:
        c.Ellipse(r);
        break;
    case fpRetanguloArredondado: {
        const int k = (LarguraCaneta() - 1) / 2;
        const int canto = int(std::clamp<int64_t>(2 * int64_t(GetArredondamento()), 0, LarguraCanetaMaxima));
        c.RoundRect(TRect(r.Left + k, r.Top + k, r.Right - k, r.Bottom - k), canto, canto);
        break;
    }
    case fpTriangulo:
        c.Polygon({TPoint(r.Right - 1, r.Bottom - 1), TPoint(cx, r.Top), TPoint(r.Left, r.Bottom - 1)});
        break;
    case fpLosango:
        c.Polygon({TPoint(cx, r.Top), TPoint(r.Left, cy), TPoint(cx, r.Bottom - 1), TPoint(r.Right - 1, cy)});
        break;
    case fpMoldura: {
        const int m = int((int64_t(Largura) + Altura) / 2);
        const int64_t corte = Arredonda(GetArredondamento() / 100.0L * (m / 2));
        const int k = int(std::clamp<int64_t>(corte, -LarguraCanetaMaxima, LarguraCanetaMaxima));
        const int l = r.Left, t = r.Top, rt = r.Right, b = r.Bottom;
        c.Polygon(
            {TPoint(l + k, t), TPoint(l, t + k), TPoint(l, b - k - 1), TPoint(l + k, b - 1), TPoint(rt - k - 1, b - 1),
                TPoint(rt - 1, b - k - 1), TPoint(rt - 1, t + k), TPoint(rt - k - 1, t), TPoint(l + k, t)});
        break;
    }
    case fpGrito:
    case fpGrito2:
    case fpAnuncio:
        DesenhaComDesenho(c, *m_desenhoPredefinido);
        break;
    case fpPersonalizado:
        DesenhaComDesenho(c, *m_desenho);
        break;
    default:
        break;
    }
    return bitmap;
}

void TPoligono::DesenhaComDesenho(TCanvas& canvas, TListaElementos& desenho)
{
    // A fill seed floods whatever the lines drawn before it close. A dashed or dotted border closes the
    // outline as well as a solid one (its gaps are painted with the brush, the fill colour), but with no
    // border at all the seed would flood the whole box. The outline is then drawn in the fill colour, as
    // if it were all gaps: it closes the shape and shows as the fill's own edge. A drawing without seeds
    // fills nothing and stays invisible.
    if (canvas.Pen.Style == psClear && DesenhoTemSemente(desenho)) {
        canvas.Pen.Style = psSolid;
        canvas.Pen.Color = canvas.Brush.Color;
    }
    desenho.Desenha(canvas, Largura, true, Altura);
}

// ---------------------------------------------------------------------------------------------------
// Copy and scaling

void TPoligono::CopiaDe(const TComponentePagina* origem, bool copiaFilhos)
{
    TComponentePagina::CopiaDe(origem, copiaFilhos);
    const auto* o = dynamic_cast<const TPoligono*>(origem);
    if (!o || o == this)
        return;
    SetEspessura(o->GetEspessura());
    SetTipo(o->GetTipo());
    SetCorBorda(o->GetCorBorda());
    SetTipoBorda(o->GetTipoBorda());
    SetEmBalao(o->GetEmBalao());
    SetCorFundoBalao(o->GetCorFundoBalao());
    m_desenho->CopiaDe(*o->m_desenho);
    SetArredondamento(o->GetArredondamento());
}

std::unique_ptr<TComponentePagina> TPoligono::Clona() const
{
    auto copia = std::make_unique<TPoligono>();
    copia->CopiaDe(this, true);
    return copia;
}

void TPoligono::Escala(long double fatorX, long double fatorY)
{
    TComponentePagina::Escala(fatorX, fatorY);
    SetEspessura(Arredonda(GetEspessura() * (fatorX + fatorY) / 2));
}

// ---------------------------------------------------------------------------------------------------
// Records
