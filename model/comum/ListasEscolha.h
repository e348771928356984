#pragma once
#include "platform/Canvas.h"
#include <QStringList>

// The choice lists the property items offer and the conversions between their indexes and values.

// Transparency mode of a picture, in the order of its list index.
enum TTipoTransparencia : int { ttNenhuma = 0, ttAutomatica = 1, ttManual = 2 };

void PreencheTiposBorda(QStringList& lista);
void PreencheUnidades(QStringList& lista);
void PreencheOrientacoes(QStringList& lista);
void PreencheFormatosImagem(QStringList& lista);
// Border style index 0..5 to pen style; anything else gives the solid pen.
TPenStyle IndiceParaEstiloCaneta(int indice);
int EstiloCanetaParaIndice(TPenStyle estilo);
TTipoTransparencia IndiceParaTipoTransparencia(int indice); // outside 0..2 gives ttNenhuma
int TipoTransparenciaParaIndice(TTipoTransparencia tipo);
