#pragma once
#include <QString>
#include <QStringList>

class IAvisosSuperficie;

// The status texts around rendering a page: the waiting text before it, the error indicator after it
// from the occurrences the components registered, and the occurrences as the user reads them. A
// rendering that could not be made at all (memory) is told the same way: its own indicator, and the
// reason as one more line of the list.
class TStatusCarga {
public:
    static QString TextoCarregando();
    static QString TextoErros();
    static QString TextoFalha();
    static QString TituloErros();
    static QString MensagemErros();
    // The line of the list that says why the page could not be rendered.
    static QString LinhaFalha(const QString& motivo);
    // After a render: the failure indicator when it failed, the error indicator when the occurrence list
    // holds a line, else a clear status.
    static void Mostra(IAvisosSuperficie& avisos, const QStringList& ocorrencias, bool falhou = false);
    // Each occurrence line ("001C:\\x.jpg") as a sentence; a line whose code is unknown is kept as it is.
    static QStringList LinhasErros(const QStringList& ocorrencias);
};
