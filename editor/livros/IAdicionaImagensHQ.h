#pragma once
#include <QString>
#include <QStringList>

// The add-pictures window as the book dialog and the controller use it: for a book that exists its
// copies and moves run at its own OK; for a book still being created they wait in a queue that runs
// when the book dialog is confirmed and the book's folder is known.
class IAdicionaImagensHQ {
public:
    virtual ~IAdicionaImagensHQ() = default;
    // True: operations run at once; false: they are queued.
    virtual void SetHQExistente(bool existente) = 0;
    // The book's picture folder, where the pictures go.
    virtual void SetPastaImagensHQ(const QString& pasta) = 0;
    // Runs the window modally.
    virtual void Executa() = 0;
    // Runs the queued operations into the picture folder (made when missing); false when the user
    // aborted or an operation failed, and then what was not done stays queued.
    virtual bool ExecutaFila() = 0;
    // The full paths of the queued pictures.
    virtual QStringList ListaArquivosFila() const = 0;
    // Forgets every queued operation, so one book's pictures never reach another book's folder.
    virtual void LimpaFila() = 0;
};
