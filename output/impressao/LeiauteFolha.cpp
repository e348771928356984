/*
 * Works out which pages share a sheet, how they are turned, sized and aligned, and the figures for
 * preview zoom, rulers and the settings sketch. The functions keep no state, so results depend on
 * the arguments and the header's constants alone. TotalFolhas sets the range of sheets
 * PosicoesDaFolha accepts, and IndiceZoomAjustado tries the same zoomed sizes that LarguraZoom and
 * AlturaZoom give. Lengths are computed in long double and rounded to whole pixels by Arredonda.
 */
#include "LeiauteFolha.h"
#include "model/comum/Unidades.h"
#include "platform/Arredondamento.h"
#include <algorithm>
#include <cmath>
#include <utility>

namespace LeiauteFolha {

int TotalFolhas(int quantidadePaginas, int formatoPagina)
{
    if (quantidadePaginas <= 0)
        return 0;
    // Adding one rounds up: five pages two a sheet need (5 + 1) / 2 = 3 sheets.
    return formatoPagina == 1 ? (quantidadePaginas + 1) / 2 : quantidadePaginas;
}

TPosicoesFolha PosicoesDaFolha(int quantidadePaginas, int folha, int formatoPagina)
{
    if (folha < 1 || folha > TotalFolhas(quantidadePaginas, formatoPagina))
        return {};
    if (formatoPagina != 1)
        return { folha, 0 };
    // With eight pages, sheet 1 holds 1 and 8, and sheet 2 starts as 2 and 7 and is swapped to 7
    // and 2.
    TPosicoesFolha r { folha, quantidadePaginas - folha + 1 };
    if (r.Segunda == folha)
        r.Segunda = 0; // the middle sheet of an odd count holds one page
    // The swap follows the middle-sheet test, so an even middle sheet has its page in the second
    // area: three pages give sheet 2 as 0 and 2.
    if (folha % 2 == 0)
        std::swap(r.Primeira, r.Segunda);
    return r;
}

int AnguloPagina(int orientacao, int formatoPagina)
{
    if (formatoPagina == 1)
        return orientacao == 1 ? 180 : 270;
    return orientacao == 1 ? 270 : 0;
}

QSize TamanhoAreaImpressao(int larguraArea, int alturaArea, int larguraPagina, int alturaPagina, int orientacao,
    int formatoPagina, long double porcentagem, bool manterProporcao)
{
    // These are the two cases where AnguloPagina answers 270, a quarter turn that exchanges width
    // and height. The 0 and 180 degree cases keep the area as it is.
    const bool troca = (orientacao == 1 && formatoPagina == 0) || (orientacao == 0 && formatoPagina == 1);
    long double W = larguraArea;
    long double H = alturaArea;
    if (troca)
        std::swap(W, H);
    // The settings edit allows 0 to 100; a book file may hold any number, which would ask for bitmaps
    // no memory holds.
    const long double p = std::clamp(porcentagem, 0.0L, 100.0L) / 100.0L;
    if (!manterProporcao)
        return QSize(Arredonda(W * p), Arredonda(H * p));
    // A page without a side has no aspect to keep: nothing is drawn.
    if (larguraPagina <= 0 || alturaPagina <= 0)
        return QSize(0, 0);
    const long double PW = larguraPagina;
    const long double PH = alturaPagina;
    int w;
    int h;
    // Fits the shorter side first, then falls back to the longer one if the page overflows. An
    // area of 700 x 1000 at 100 % and a page of 600 x 1200 give w = 700 and h = 1400; as 1400
    // exceeds 1000, h becomes 1000 and w 500.
    if (H > W) {
        w = Arredonda(W * p);
        h = Arredonda(PH * w / PW);
        if (H < h) {
            h = int(H);
            w = Arredonda(PW * h / PH);
        }
    } else {
        h = Arredonda(H * p);
        w = Arredonda(PW * h / PH);
        if (W < w) {
            w = int(W);
            h = Arredonda(PH * w / PW);
        }
    }
    return QSize(w, h);
}

QSize TamanhoProprioPixels(int larguraPagina, int alturaPagina, int resolucao)
{
    if (resolucao == DPIPrevia)
        return QSize(larguraPagina, alturaPagina);
    // At 300 dpi the factor is 300 / 90, so 900 page pixels become 3000.
    const long double fator = static_cast<long double>(resolucao) / DPIPrevia;
    return QSize(Arredonda(larguraPagina * fator), Arredonda(alturaPagina * fator));
}

int PosicaoAlinhada(int area, int tamanho, int alinhamento)
{
    switch (alinhamento) {
    case 1:
        return area - tamanho;
    case 2:
        // Integer division drops the fraction towards zero: a page of 105 in an area of 100 starts
        // at -2.
        return (area - tamanho) / 2;
    default:
        return 0;
    }
}

long double PixelsParaCm(int pixels, int dpi)
{
    return PixelsParaUnidade(pixels, Centimetros, dpi);
}

int CmParaPixels(long double cm, int dpi)
{
    return UnidadeParaPixels(Centimetros, dpi, cm);
}

int LarguraZoom(int larguraPrevia, int porcentagem)
{
    return Arredonda(static_cast<long double>(larguraPrevia) * porcentagem / 100.0L);
}

int AlturaZoom(int alturaPrevia, int porcentagem, bool duasAreas)
{
    const int h = Arredonda(static_cast<long double>(alturaPrevia) * porcentagem / 100.0L);
    // Rounding comes before doubling so both areas get the same height: 101 at 50 % is 50.5,
    // rounded to 50, and the total is 100.
    return duasAreas ? h * 2 : h;
}

int IndiceZoomAjustado(int larguraPrevia, int alturaPrevia, bool duasAreas, int larguraCliente, int alturaCliente)
{
    int indice = 0;
    for (int i = 0; i < int(TabelaZoom.size()); ++i) {
        const bool cabe = LarguraZoom(larguraPrevia, TabelaZoom[size_t(i)]) <= larguraCliente
            && (alturaCliente <= 0 || AlturaZoom(alturaPrevia, TabelaZoom[size_t(i)], duasAreas) <= alturaCliente);
        // The steps ascend, so the first one that does not fit ends the search. A preview 800 wide
        // in a client width of 1000 fits at 100 % but needs 1200 at 150 %, which gives index 6 if
        // the height allows it.
        if (!cabe)
            break;
        indice = i;
    }
    return indice;
}

std::vector<TMarcaRegua> MarcasRegua(int milimetros)
{
    std::vector<TMarcaRegua> marcas;
    // A side under 14 mm yields no ticks. The tick at 7 is labelled 0, the one at 12 is of medium
    // length and the one at 17 is labelled 1.
    for (int p = 7; p <= milimetros - 7; ++p) {
        TMarcaRegua m;
        m.Posicao = p;
        m.Valor = (p - 7) / 10;
        if ((p - 7) % 10 == 0) {
            m.Comprimento = 6;
            m.Rotulo = true;
        } else if ((p - 7) % 5 == 0) {
            m.Comprimento = 4;
        } else {
            m.Comprimento = 2;
        }
        marcas.push_back(m);
    }
    return marcas;
}

int Milimetros(long double cm)
{
    // A hair below a whole millimetre after the unit conversion still counts as that millimetre.
    return int(std::floor(cm * 10.0L + 1e-9L));
}

std::vector<QRect> RetangulosEsboco(
    int largura, int altura, int formatoPagina, int alinhamentoHorizontal, int alinhamentoVertical)
{
    const int W = largura;
    const int H = altura;
    auto porAlinhamento = [](int alinhamento, int inicio, int fim, int centro) {
        return alinhamento == 1 ? fim : alinhamento == 2 ? centro : inicio;
    };
    if (formatoPagina != 1) {
        // Dividing before doubling keeps the size even: W = 100 gives a box of 66, placed at 1, 33
        // or 17 for start, end or centre.
        const int bw = (W / 3) * 2;
        const int bh = (H / 3) * 2;
        const int x = porAlinhamento(alinhamentoHorizontal, 1, W - bw - 1, (W - bw) / 2);
        const int y = porAlinhamento(alinhamentoVertical, 1, H - bh - 1, (H - bh) / 2);
        return { QRect(x, y, bw, bh) };
    }
    // The boxes are turned as the pages are on the sheet.
    const int bw = H / 3;
    const int bh = W / 3;
    const int metade = H / 2;
    // On the turned boxes the page's vertical alignment moves them sideways, and the horizontal
    // one chooses their tops below.
    const int x = porAlinhamento(alinhamentoVertical, 1, W - bw - 1, (W - bw) / 2);
    int topo1;
    int topo2;
    switch (alinhamentoHorizontal) {
    case 1:
        topo1 = 1;
        topo2 = 1 + metade;
        break;
    case 2:
        // Centred in each half, as the engine prints them.
        topo1 = (metade - bh) / 2;
        topo2 = metade + (metade - bh) / 2;
        break;
    default:
        // Start alignment puts each box at the bottom of its half and end alignment at the top.
        // For W = 90 and H = 120 the boxes are 40 x 30, with tops at 30 and 90 for start, and 1
        // and 61 for end.
        topo1 = metade - bh;
        topo2 = metade - bh + metade;
        break;
    }
    return { QRect(x, topo1, bw, bh), QRect(x, topo2, bw, bh) };
}

} // namespace LeiauteFolha
