#pragma once
#include <QString>
#include <QStringList>

class IAvisosSuperficie;

// The status texts around rendering a page: the waiting text before it, the error indicator after it
// from the occurrences the components registered, and the occurrences as the user reads them.
class TStatusCarga {
public:
    static QString TextoCarregando();
    static QString TextoErros();
    static QString TituloErros();
    static QString MensagemErros();
    // After a render: the error indicator when the occurrence list holds a line, else a clear status.
    static void Mostra(IAvisosSuperficie& avisos, const QStringList& ocorrencias);
    // Each occurrence line ("001C:\\x.jpg") as a sentence; a line whose code is unknown is kept as it is.
    static QStringList LinhasErros(const QStringList& ocorrencias);
};
