#pragma once
#include <QString>
#include <exception>
#include <new>
#include <string>

// The platform's own error texts, in the program's language like every other message.
namespace TextosPlataforma {
inline const QString LeituraAlemDoFim = QStringLiteral("Leitura além do fim do arquivo");
inline const QString NaoAbreArquivo = QStringLiteral("Não foi possível abrir o arquivo \"%1\"");
inline const QString NaoLeArquivo = QStringLiteral("Não foi possível ler o arquivo \"%1\"");
inline const QString NaoCriaArquivo = QStringLiteral("Não foi possível criar o arquivo \"%1\"");
inline const QString NaoArquivoComum = QStringLiteral("O arquivo \"%1\" não é um arquivo comum");
inline const QString NaoGravaEm = QStringLiteral("Não foi possível gravar em %1");
inline const QString ErroGravacaoDisco = QStringLiteral("Erro de gravação no disco");
// Why a file was not written, after its name.
inline const QString MotivoNaoArquivoComum = QStringLiteral("não é um arquivo comum");
inline const QString MotivoSomenteLeitura = QStringLiteral("o arquivo está marcado como somente leitura");
inline const QString ErroJPEG = QStringLiteral("Erro JPEG nº %1");
inline const QString MemoriaBitmap = QStringLiteral("Memória insuficiente para um bitmap de %1 x %2");
inline const QString TamanhoBitmapInvalido = QStringLiteral("Tamanho de bitmap inválido: %1 x %2");
inline const QString BitmapInvalido = QStringLiteral("A imagem bitmap não é válida");
inline const QString AcessoForaRegistro
    = QStringLiteral("Acesso na posição %1 (%2 bytes) fora de um registro de %3 bytes");
inline const QString RealInvalidoEm = QStringLiteral("Número real inválido na posição %1");
inline const QString RealInvalido = QStringLiteral("Número real inválido");
inline const QString TextoMaiorQueCampo = QStringLiteral("Texto de tamanho %1 maior que seu campo de %2 na posição %3");
inline const QString RealNaoValido = QStringLiteral("'%1' não é um número real válido");
inline const QString InteiroNaoValido = QStringLiteral("'%1' não é um número inteiro válido");
inline const QString MemoriaInsuficiente = QStringLiteral("Memória insuficiente.");
inline const QString ErroInesperado = QStringLiteral("Ocorreu um erro inesperado.");
} // namespace TextosPlataforma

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
    static EInOutError LeituraAposFim() { return EInOutError(LeituraAlemDoFim, TextosPlataforma::LeituraAlemDoFim); }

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
    explicit EJPEG(int codigo) : Exception(TextosPlataforma::ErroJPEG.arg(codigo)), m_codigo(codigo) {}
    int Codigo() const { return m_codigo; }

private:
    int m_codigo;
};

// What the user is shown for an error: the program's own text, never a library's English one.
inline QString TextoExcecao(const std::exception& e)
{
    if (const auto* p = dynamic_cast<const Exception*>(&e))
        return p->Message();
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return TextosPlataforma::MemoriaInsuficiente;
    return TextosPlataforma::ErroInesperado;
}
