#pragma once
#include <QString>
#include <QStringList>

// The occurrences of the last full redraw of a page (a missing picture file, a font that is not
// installed), one line each: the code in three digits followed directly by the text ("001C:\x.jpg").
// The page editing surface clears the list before each full redraw and shows its lines.

// Codes in use.
constexpr int OcorrenciaArquivoAusente = 1;
constexpr int OcorrenciaFonteAusente = 2;

// The one list of the whole run.
QStringList& ListaOcorrencias();
// Appends the code, left-padded with "0" to at least three digits, followed by the text.
void RegistraOcorrencia(int codigo, const QString& texto);
