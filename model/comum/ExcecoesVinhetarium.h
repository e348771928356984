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
