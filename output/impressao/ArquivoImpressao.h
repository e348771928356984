#pragma once
#include <QString>

// The file a print goes to at the user's choice: what may take it, and how a failure is told.
namespace ArquivoImpressao {

// Why `caminho` cannot take a printed file, found without opening it (opening a FIFO waits for a
// reader): a symbolic link, a folder, a FIFO or a device, a folder that does not exist. Empty when it is
// a regular file or a new one in an existing folder.
QString Recusa(const QString& caminho);

// The cause of a failed system call (an errno value) as the message tells it.
QString Causa(int erro);

// The printing failure and, on the next line, the file (or the printer) and the cause.
QString Falha(const QString& detalhe);
QString FalhaArquivo(const QString& caminho, const QString& causa);
QString FalhaImpressora(const QString& impressora, const QString& causa);

} // namespace ArquivoImpressao
