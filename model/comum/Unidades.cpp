#include "model/comum/Unidades.h"
#include "model/comum/Textos.h"
#include "platform/Arredondamento.h"
#include "platform/Numeros.h"
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

int UnidadeParaPixels(int unidade, int dpi, long double valor)
{
    switch (unidade) {
    case Pixels:
        return Piso(valor);
    case Centimetros:
        return Arredonda(valor / CentimetrosPorPolegada * dpi);
    case Polegadas:
        return Arredonda(valor * dpi);
    default:
        return 0;
    }
}

long double PixelsParaUnidade(int pixels, int unidade, int dpi)
{
    if (unidade == Pixels)
        return pixels;
    if (dpi <= 0)
        return 0;
    switch (unidade) {
    case Centimetros:
        return static_cast<long double>(pixels) / dpi * CentimetrosPorPolegada;
    case Polegadas:
        return static_cast<long double>(pixels) / dpi;
    default:
        return 0;
    }
}

long double CentimetrosParaPolegadas(long double valor)
{
    return valor / CentimetrosPorPolegada;
}

long double PolegadasParaCentimetros(long double valor)
{
    return valor * CentimetrosPorPolegada;
}

void PreencheTiposBorda(QStringList& lista)
{
    lista = {Textos::BordaSolida, Textos::BordaTracejada, Textos::BordaPontilhada, Textos::BordaPontilhadaTracejada,
        Textos::BordaDoisPontosTracejada, Textos::BordaSemBorda};
}

void PreencheUnidades(QStringList& lista)
{
    lista = {Textos::UnidadePixels, Textos::UnidadeCentimetros, Textos::UnidadePolegadas};
}

void PreencheOrientacoes(QStringList& lista)
{
    lista = {Textos::OrientacaoRetrato, Textos::OrientacaoPaisagem};
}

void PreencheFormatosImagem(QStringList& lista)
{
    lista = {Textos::FormatoBitmap, Textos::FormatoJPEG};
}

TPenStyle IndiceParaEstiloCaneta(int indice)
{
    static constexpr TPenStyle estilos[] = {psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear};
    if (indice < 0 || indice > 5)
        return psSolid;
    return estilos[indice];
}

int EstiloCanetaParaIndice(TPenStyle estilo)
{
    switch (estilo) {
    case psSolid:
        return 0;
    case psDash:
        return 1;
    case psDot:
        return 2;
    case psDashDot:
        return 3;
    case psDashDotDot:
        return 4;
    case psClear:
        return 5;
    }
    return 0;
}

TTipoTransparencia IndiceParaTipoTransparencia(int indice)
{
    switch (indice) {
    case 1:
        return ttAutomatica;
    case 2:
        return ttManual;
    default:
        return ttNenhuma;
    }
}

int TipoTransparenciaParaIndice(TTipoTransparencia tipo)
{
    return static_cast<int>(tipo);
}

void DesenhaIndicadorLista(TBitmap& bitmap)
{
    const int x = bitmap.Width() - 4;
    const int y = bitmap.Height() - 3;
    // SetPixel ignores points outside the bitmap, so a bitmap smaller than the mark gets what fits.
    for (int linha = 0; linha < 3; ++linha) {
        for (int dx = -linha; dx <= linha; ++dx)
            bitmap.SetPixel(x + dx, y - linha, clBlack);
    }
}

QString FormataInteiro(int valor)
{
    return FormatFloat(QStringLiteral("#,###,###,##0"), valor);
}

QString FormataReal(long double valor, int decimais)
{
    QString padrao = QStringLiteral("#,###,###,##0");
    if (decimais > 0)
        padrao += u'.' + QString(decimais, u'#');
    return FormatFloat(padrao, valor);
}

QString CompletaComZeros(int valor, int tamanho)
{
    QString texto = QString::number(valor);
    if (texto.size() < tamanho)
        texto.prepend(QString(tamanho - texto.size(), u'0'));
    return texto;
}

long double ValorAbsoluto(long double valor)
{
    return valor >= 0 ? valor : -valor;
}

TRect NormalizaRetangulo(const TRect& r)
{
    return TRect(
        std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right), std::max(r.Top, r.Bottom));
}

TRect RetanguloBitmap(const TBitmap& bitmap)
{
    return TRect(0, 0, bitmap.Width(), bitmap.Height());
}

TRect MoveRetangulo(const TRect& r, const TPoint& p)
{
    return TRect(p.x(), p.y(), p.x() + r.Width(), p.y() + r.Height());
}

int LarguraRetangulo(const TRect& r)
{
    return r.Right - r.Left;
}

int AlturaRetangulo(const TRect& r)
{
    return r.Bottom - r.Top;
}

int Distancia(const TPoint& p, const TPoint& q)
{
    // The squares are summed in wide integers: far-apart points overflow 32 bits (and their sum even a
    // signed 64-bit value), and an overflowed sum would give a wrong or negative distance.
    const int64_t dx = int64_t(q.x()) - p.x();
    const int64_t dy = int64_t(q.y()) - p.y();
    const unsigned __int128 ax = uint64_t(dx < 0 ? -dx : dx), ay = uint64_t(dy < 0 ? -dy : dy);
    const unsigned __int128 soma = ax * ax + ay * ay;
    auto quadrado = [](uint64_t r) { return (unsigned __int128)r * r; };
    uint64_t raiz = uint64_t(std::sqrt(static_cast<long double>(soma)));
    // The floating root may be one off for large sums; settle it exactly.
    while (raiz > 0 && quadrado(raiz) > soma)
        --raiz;
    while (quadrado(raiz + 1) <= soma)
        ++raiz;
    return raiz > uint64_t(INT_MAX) ? INT_MAX : int(raiz);
}

QStringList ResolveEquacaoSegundoGrau(long double a, long double b, long double c)
{
    QStringList raizes;
    if (a == 0)
        return raizes;
    const double discriminante = static_cast<double>(b * b - 4 * a * c);
    if (!(discriminante >= 0))
        return raizes;
    const double raizDisc = std::sqrt(discriminante);
    const double x1 = static_cast<double>((-b + raizDisc) / (2 * a));
    raizes << FloatToStr(x1);
    if (discriminante > 0) {
        const double x2 = static_cast<double>((-b - raizDisc) / (2 * a));
        raizes << FloatToStr(x2);
    }
    return raizes;
}

TPoint PontoNaReta(const TPoint& destino, const TPoint& origem, int d)
{
    const long double ox = origem.x(), oy = origem.y();
    if (origem.x() == destino.x())
        return origem.y() >= destino.y() ? TPoint(origem.x(), origem.y() - d) : TPoint(origem.x(), origem.y() + d);
    const long double m = (oy - destino.y()) / (ox - destino.x());
    const long double c = destino.y() - destino.x() * m;
    const long double dd = d;
    const QStringList raizes = ResolveEquacaoSegundoGrau(
        1 + m * m, 2 * m * c - 2 * ox - 2 * oy * m, c * c + ox * ox - 2 * oy * c + oy * oy - dd * dd);
    if (raizes.isEmpty())
        return TPoint(origem.x(), origem.y() - d);
    const int x1 = Arredonda(StrToFloat(raizes[0]));
    TPoint ponto(x1, Arredonda(x1 * m + c));
    if (raizes.size() > 1) {
        const int x2 = Arredonda(StrToFloat(raizes[1]));
        const TPoint outro(x2, Arredonda(x2 * m + c));
        if (Distancia(outro, destino) < Distancia(ponto, destino))
            ponto = outro;
    }
    return ponto;
}

void PontosPerpendiculares(const TPoint& centro, const TPoint& outro, int d, TPoint& p1, TPoint& p2)
{
    if (centro.x() == outro.x()) {
        p1 = TPoint(centro.x() + d, centro.y());
        p2 = TPoint(centro.x() - d, centro.y());
        return;
    }
    const long double cx = centro.x(), cy = centro.y();
    const long double m = (static_cast<long double>(outro.y()) - cy) / (static_cast<long double>(outro.x()) - cx);
    if (m == 0) {
        p1 = TPoint(centro.x(), centro.y() + d);
        p2 = TPoint(centro.x(), centro.y() - d);
        return;
    }
    const long double k = -1 / m;
    const long double c = cy - k * cx;
    const long double dd = d;
    const QStringList raizes = ResolveEquacaoSegundoGrau(
        1 + k * k, 2 * k * c - 2 * cx - 2 * cy * k, c * c + cx * cx - 2 * cy * c + cy * cy - dd * dd);
    if (raizes.isEmpty()) {
        // Only reached when rounding makes a tiny negative discriminant: both points fall on the centre.
        p1 = p2 = centro;
        return;
    }
    const int x1 = Arredonda(StrToFloat(raizes[0]));
    p1 = TPoint(x1, Arredonda(x1 * k + c));
    const int x2 = raizes.size() > 1 ? Arredonda(StrToFloat(raizes[1])) : x1;
    p2 = TPoint(x2, Arredonda(x2 * k + c));
}

const TColor CoresTransparentesCandidatas[7] = {0xFF00FF, 0x00FFFF, 0xFF0000, 0xFFFFFF, 0x000000, 0x00FF00, 0x0000FF};

QString NomeCor(TColor cor)
{
    QString nome = ColorToString(cor);
    if (nome.startsWith(QLatin1String("cl")))
        nome.remove(0, 2);
    return nome;
}

QString DescricaoCor(TColor cor)
{
    struct Nome {
        TColor cor;
        const QString* texto;
    };
    static const Nome nomes[] = {
        {0x000000, &Textos::CorPreto},
        {0x000080, &Textos::CorMarrom},
        {0x008000, &Textos::CorVerde},
        {0x008080, &Textos::CorOliva},
        {0x800000, &Textos::CorAzulEscuro},
        {0x800080, &Textos::CorRoxo},
        {0x808000, &Textos::CorVerdeMusgo},
        {0x808080, &Textos::CorCinzaEscuro},
        {0xC0C0C0, &Textos::CorPrata},
        {0x0000FF, &Textos::CorVermelho},
        {0x00FF00, &Textos::CorLima},
        {0x00FFFF, &Textos::CorAmarelo},
        {0xFF0000, &Textos::CorAzul},
        {0xFF00FF, &Textos::CorRosa},
        {0xFFFF00, &Textos::CorAgua},
        {0xFFFFFF, &Textos::CorBranco},
        {0xC0DCC0, &Textos::CorVerdeDinheiro},
        {0xF0CAA6, &Textos::CorAzulCeleste},
        {0xF0FBFF, &Textos::CorCreme},
        {0xA4A0A0, &Textos::CorCinza},
        {0x0080FF, &Textos::CorLaranja},
    };
    for (const Nome& n : nomes) {
        if (n.cor == cor)
            return *n.texto;
    }
    return ColorToString(cor);
}

bool CoresProximas(TColor a, TColor b)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= 10 && std::abs(GetGValue(a) - GetGValue(b)) <= 10
        && std::abs(GetBValue(a) - GetBValue(b)) <= 10;
}

TColor EscolheCorTransparente(const std::vector<TColor>& usadas, const std::vector<TColor>& preferidas)
{
    TColor resultado = 0xFF00FF;
    bool achou = false;
    for (TColor cor : preferidas) {
        for (TColor candidata : CoresTransparentesCandidatas) {
            if (cor == candidata) {
                resultado = cor;
                achou = true;
            }
        }
    }
    if (achou)
        return resultado;
    if (!preferidas.empty())
        return preferidas.front();
    for (TColor candidata : CoresTransparentesCandidatas) {
        bool proxima = false;
        for (TColor usada : usadas) {
            if (CoresProximas(candidata, ColorToRGB(usada))) {
                proxima = true;
                break;
            }
        }
        if (!proxima)
            return candidata;
    }
    return resultado;
}

void GuardaCanetaPincel(const TCanvas& canvas, TCanetaPincel& guarda)
{
    guarda.Pen = canvas.Pen;
    guarda.Brush = canvas.Brush;
}

void RestauraCanetaPincel(TCanvas& canvas, const TCanetaPincel& guarda)
{
    canvas.Pen = guarda.Pen;
    canvas.Brush = guarda.Brush;
}

void DesenhaGrade(int espacamento, TCanvas& canvas, int esquerda, int topo, int direita, int base)
{
    // A spacing of 0 would divide by zero and 1 would fill the area solid; neither is a grid.
    if (espacamento < 2)
        return;
    const int64_t s = espacamento;
    int64_t iInicio = esquerda / s, iFim = direita / s;
    int64_t jInicio = topo / s, jFim = base / s;
    // Dots wholly outside the canvas paint nothing; skipping them keeps huge bounds from taking forever.
    if (canvas.Width() > 0) {
        iInicio = std::max<int64_t>(iInicio, -1);
        iFim = std::min<int64_t>(iFim, canvas.Width() / s + 1);
    }
    if (canvas.Height() > 0) {
        jInicio = std::max<int64_t>(jInicio, -1);
        jFim = std::min<int64_t>(jFim, canvas.Height() / s + 1);
    }
    const TPenStyle estilo = canvas.Pen.Style;
    const TColor corCaneta = canvas.Pen.Color;
    const TColor corPincel = canvas.Brush.Color;
    canvas.Pen.Style = psDot;
    canvas.Pen.Color = clGray;
    canvas.Brush.Color = clBlack;
    for (int64_t i = iInicio; i <= iFim; ++i) {
        for (int64_t j = jInicio; j <= jFim; ++j)
            canvas.Ellipse(int(i * s - 1), int(j * s - 1), int(i * s + 1), int(j * s + 1));
    }
    canvas.Pen.Style = estilo;
    canvas.Pen.Color = corCaneta;
    canvas.Brush.Color = corPincel;
}
