#pragma once
#include <QRect>
#include <QSize>
#include <array>
#include <vector>

// The arithmetic of laying book pages on printer sheets, without widgets or bitmaps, so every rule of
// the sheet layout is checked on its own: sheet counts, booklet order, turns, sizes, alignment, zoom
// steps, ruler ticks and the sketch of the print settings dialog.
namespace LeiauteFolha {

// The preview draws at 90 dots per inch and printing at 300, whatever the printer's own resolution.
constexpr int DPIPrevia = 90;
constexpr int DPIImpressao = 300;

// Zoom steps of the preview, in percent; the step at IndiceZoom100 is 100 %.
constexpr std::array<int, 11> TabelaZoom = { 10, 25, 40, 50, 66, 75, 100, 150, 200, 300, 400 };
constexpr int IndiceZoom100 = 6;

// Sheets needed for that many pages: one a sheet (formato 0) or two a sheet (formato 1).
int TotalFolhas(int quantidadePaginas, int formatoPagina);

// The 1-based positions into the page list that a sheet holds, upper (or only) area first; 0 for none.
// Two a sheet is booklet order: sheet s holds s and n - s + 1, swapped on even sheets, so the folded
// stack reads in order.
struct TPosicoesFolha {
    int Primeira = 0;
    int Segunda = 0;
    bool operator==(const TPosicoesFolha&) const = default;
};
TPosicoesFolha PosicoesDaFolha(int quantidadePaginas, int folha, int formatoPagina);

// The turn a page takes on its sheet (0, 180 or 270 degrees) by its orientation (0 portrait,
// 1 landscape) and the sheet format.
int AnguloPagina(int orientacao, int formatoPagina);

// The size of a page fitted to its print area (the "Área para Impressão" mode): the percentage applies
// to the area's shorter side and, keeping the proportion, the other side follows the page's aspect,
// limited by the area's full longer side. The area is taken turned when the page will be turned. The
// percentage counts between 0 and 100.
QSize TamanhoAreaImpressao(int larguraArea, int alturaArea, int larguraPagina, int alturaPagina, int orientacao,
    int formatoPagina, long double porcentagem, bool manterProporcao);

// The page's own size drawn at a resolution: a page in a physical unit keeps its size; a page in pixels
// counts one pixel as 1/90 inch, so paper shows it as large as the preview does.
QSize TamanhoProprioPixels(int larguraPagina, int alturaPagina, int resolucao);

// Left or top of a page of `tamanho` in an area of `area` for alignment 0 (start), 1 (end), 2 (centre);
// negative when the page is larger than its area (it is cut at the edges).
int PosicaoAlinhada(int area, int tamanho, int alinhamento);

// Printable size in centimetres of a printer page given in device pixels, both sides at the horizontal
// resolution.
long double PixelsParaCm(int pixels, int dpi);
// A length in centimetres at a resolution, in pixels.
int CmParaPixels(long double cm, int dpi);

// Zoomed preview sizes (halves to even); with two areas the preview height is half a sheet and the
// zoomed height covers both.
int LarguraZoom(int larguraPrevia, int porcentagem);
int AlturaZoom(int alturaPrevia, int porcentagem, bool duasAreas);
// The largest zoom step whose width fits `larguraCliente` (and, with a positive `alturaCliente`, whose
// height fits too); step 0 when none fits.
int IndiceZoomAjustado(int larguraPrevia, int alturaPrevia, bool duasAreas, int larguraCliente, int alturaCliente);

// A millimetre tick of the drawing-paper rulers.
struct TMarcaRegua {
    int Posicao = 0; // mm from the sheet's edge
    int Comprimento = 0; // mm: 6 with a label, 4 at the half centimetre, 2 elsewhere
    bool Rotulo = false;
    int Valor = 0; // the label: whole centimetres from the first tick
    bool operator==(const TMarcaRegua&) const = default;
};
// The ticks along a side of `milimetros`: every millimetre from 7 to 7 before the far edge.
std::vector<TMarcaRegua> MarcasRegua(int milimetros);
// Millimetres of a side in centimetres (whole millimetres, rounded down).
int Milimetros(long double cm);

// The boxes of the print settings dialog's sketch on a paint box of W x H: one box for one page a
// sheet, two turned boxes (upper first) for two.
std::vector<QRect> RetangulosEsboco(
    int largura, int altura, int formatoPagina, int alinhamentoHorizontal, int alinhamentoVertical);

} // namespace LeiauteFolha
