#include "model/comum/AuxiliaresCanvas.h"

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
