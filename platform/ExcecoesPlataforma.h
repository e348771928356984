#pragma once
#include <QString>
#include <exception>
#include <string>

// Base of every error the program raises. The text is what the user sees in the message box.
class Exception : public std::exception {
public:
    explicit Exception(QString mensagem) : m_mensagem(std::move(mensagem)), m_utf8(m_mensagem.toStdString()) {}
    const QString& Message() const { return m_mensagem; }
    const char* what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_mensagem;
    std::string m_utf8;
};

// File input/output failure (a read past the end of a file, a file that cannot be opened or written).
class EInOutError : public Exception {
public:
    enum Codigo { ErroGeral = 0, ArquivoNaoEncontrado = 2, LeituraAlemDoFim = 38, ErroDeEscrita = 101 };
    EInOutError(int codigo, QString mensagem) : Exception(std::move(mensagem)), m_codigo(codigo) {}
    int ErrorCode() const { return m_codigo; }
    static EInOutError LeituraAposFim() { return EInOutError(LeituraAlemDoFim, QStringLiteral("Read beyond end of file")); }

private:
    int m_codigo;
};

// Text that cannot be read as a number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A JPEG library failure; the message carries libjpeg's message code ("JPEG error #%d").
class EJPEG : public Exception {
public:
    explicit EJPEG(int codigo) : Exception(QStringLiteral("JPEG error #%1").arg(codigo)), m_codigo(codigo) {}
    int Codigo() const { return m_codigo; }

private:
    int m_codigo;
};
