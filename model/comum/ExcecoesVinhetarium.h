#pragma once
#include "platform/ExcecoesPlataforma.h"

// The program's own errors. Each carries only its message text; the kind tells callers what went wrong.

// Base of the program's file errors; never raised itself.
class EVinhetariumException : public Exception {
public:
    using Exception::Exception;
};

// File problems; never raised itself.
class EVinhetariumArquivo : public EVinhetariumException {
public:
    using EVinhetariumException::EVinhetariumException;
};

// A chosen book file is empty or has no known header.
class EVinhetariumArquivoInvalido : public EVinhetariumArquivo {
public:
    explicit EVinhetariumArquivoInvalido(const QString& arquivo);
};

// Reading a book failed for any other reason.
class EVinhetariumFalhaAoCarregar : public EVinhetariumArquivo {
public:
    EVinhetariumFalhaAoCarregar();
    explicit EVinhetariumFalhaAoCarregar(QString mensagem)
        : EVinhetariumArquivo(std::move(mensagem))
    {
    }
};

// A book sub-folder cannot be created. Deliberately not a file error: callers that catch file errors
// while loading must not swallow it.
class EVinhetariumCriarDiretorio : public Exception {
public:
    explicit EVinhetariumCriarDiretorio(const QString& caminho);
};

// A picture whose name (or chosen folder) the book file cannot hold as it is: a save stops rather than
// write another name in its place. The message is the reason; `Onde` names the picture's place, from the
// outermost component that knows it (the page adds itself when the book reports it).
class EVinhetariumNomeImagem : public EVinhetariumArquivo {
public:
    EVinhetariumNomeImagem(const QString& motivo, QString onde)
        : EVinhetariumArquivo(motivo)
        , m_onde(std::move(onde))
    {
    }
    const QString& Onde() const { return m_onde; }

private:
    QString m_onde;
};
