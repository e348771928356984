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

// While one lives, the occurrences its thread registers go to its own list instead of the run's: a page
// rendered on a worker thread keeps its occurrences apart, and the thread that asked for the page adds
// them to the run's list in page order. One per thread at a time; the previous destination comes back
// when it is destroyed.
class TDesvioOcorrencias {
public:
    TDesvioOcorrencias();
    ~TDesvioOcorrencias();
    TDesvioOcorrencias(const TDesvioOcorrencias&) = delete;
    TDesvioOcorrencias& operator=(const TDesvioOcorrencias&) = delete;
    const QStringList& Lista() const { return m_lista; }

private:
    QStringList m_lista;
    QStringList* m_anterior;
};
