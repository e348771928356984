#pragma once
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Cores.h"
#include "platform/Geometria.h"
#include <QString>
#include <QStringList>
#include <vector>

class TComponentePagina;

// Measurement, geometry, colour and choice-list routines that the whole model shares. They hold no state.

// Measurement unit index of a page component.
enum TUnidadeMedida : int { Pixels = 0, Centimetros = 1, Polegadas = 2 };

// Transparency mode of a picture, in the order of its list index.
enum TTipoTransparencia : int { ttNenhuma = 0, ttAutomatica = 1, ttManual = 2 };

constexpr long double CentimetrosPorPolegada = 2.54L;

// --- unit conversion ---
// Pixels: the floor of the value; centimetres and inches: rounded half to even. Any other unit gives 0.
int UnidadeParaPixels(int unidade, int dpi, long double valor);
// Unrounded; any other unit gives 0. A DPI of 0 or less gives 0 instead of dividing by it.
long double PixelsParaUnidade(int pixels, int unidade, int dpi);
long double CentimetrosParaPolegadas(long double valor);
long double PolegadasParaCentimetros(long double valor);

// --- choice lists (cleared, then filled; the position of a text is its value) ---
void PreencheTiposBorda(QStringList& lista);
void PreencheUnidades(QStringList& lista);
void PreencheOrientacoes(QStringList& lista);
void PreencheFormatosImagem(QStringList& lista);

// --- enumeration conversions ---
// Border style index 0..5 to pen style; anything else gives the solid pen.
TPenStyle IndiceParaEstiloCaneta(int indice);
int EstiloCanetaParaIndice(TPenStyle estilo);
TTipoTransparencia IndiceParaTipoTransparencia(int indice); // outside 0..2 gives ttNenhuma
int TipoTransparenciaParaIndice(TTipoTransparencia tipo);

// A small black triangle pointing down near the bottom-right corner (marks buttons that open a list).
// Pixels that would fall outside the bitmap are skipped.
void DesenhaIndicadorLista(TBitmap& bitmap);

// --- numbers (always in the Portuguese format) ---
QString FormataInteiro(int valor);
QString FormataReal(long double valor, int decimais);
QString CompletaComZeros(int valor, int tamanho);
long double ValorAbsoluto(long double valor);

// --- rectangles ---
TRect NormalizaRetangulo(const TRect& r);
TRect RetanguloBitmap(const TBitmap& bitmap);
TRect RetanguloCliente(const TComponentePagina& componente);
TRect RetanguloComponente(const TComponentePagina& componente);
TRect MoveRetangulo(const TRect& r, const TPoint& p);
int LarguraRetangulo(const TRect& r);
int AlturaRetangulo(const TRect& r);

// --- line and circle geometry ---
// The floor of the Euclidean distance, the squares summed in 64 bits.
int Distancia(const TPoint& p, const TPoint& q);
// The real roots of a·x² + b·x + c = 0 as texts (15 significant digits, decimal comma): none when a = 0
// or the discriminant is negative; the root with +√ first, the one with −√ only when the discriminant
// is positive.
QStringList ResolveEquacaoSegundoGrau(long double a, long double b, long double c);
// The point at distance d from Origem on the line through Origem and Destino, on Destino's side.
TPoint PontoNaReta(const TPoint& destino, const TPoint& origem, int d);
// The two points at distance d from Centro on the perpendicular to the line from Centro to Outro.
void PontosPerpendiculares(const TPoint& centro, const TPoint& outro, int d, TPoint& p1, TPoint& p2);

// --- colours ---
constexpr TColor CorTransparentePadrao = 0x840084;
// The seven key-colour candidates, in the order they are tried.
extern const TColor CoresTransparentesCandidatas[7];
// The colour-to-text name less a leading "cl" ("Red", "BtnFace", "$00123456").
QString NomeCor(TColor cor);
// The Portuguese name of one of 21 colours, else the colour-to-text result unchanged.
QString DescricaoCor(TColor cor);
// True when red, green and blue each differ by at most 10.
bool CoresProximas(TColor a, TColor b);
// The key colour of a rendering: a preferred candidate (the last one found), else the first preferred
// colour, else the first candidate not close to any used colour, else magenta.
TColor EscolheCorTransparente(const std::vector<TColor>& usadas, const std::vector<TColor>& preferidas);

// --- canvas ---
void GuardaCanetaPincel(const TCanvas& canvas, TCanetaPincel& guarda);
void RestauraCanetaPincel(TCanvas& canvas, const TCanetaPincel& guarda);
// Snap-grid dots on multiples of the spacing inside the bounds (both ends included). A spacing below 2
// draws nothing.
void DesenhaGrade(int espacamento, TCanvas& canvas, int esquerda, int topo, int direita, int base);
