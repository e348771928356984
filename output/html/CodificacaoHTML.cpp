/*
 * Turns the bytes of an HTML page into text and back, and file names into link addresses.
 * DecodificaHTML goes from the surest evidence to the weakest: the byte order mark, the declared
 * charset, then the bytes themselves. The encoding it reports can be handed to the Codifica
 * functions to write the text back the same way.
 */
#include "output/html/CodificacaoHTML.h"
#include "output/html/Windows1252.h"
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

const QByteArray MarcaUTF8("\xEF\xBB\xBF");

enum class TDeclaracao { Nenhuma, UTF8, Windows1252 };

// The names browsers give these two encodings.
TDeclaracao DeclaracaoDoNome(const QString& nome)
{
    static const QStringList utf8 {"utf-8", "utf8", "unicode-1-1-utf-8", "unicode11utf8", "unicode20utf8",
        "x-unicode20utf8"};
    static const QStringList w1252 {"ansi_x3.4-1968", "ascii", "cp1252", "cp819", "csisolatin1", "ibm819",
        "iso-8859-1", "iso-ir-100", "iso8859-1", "iso88591", "iso_8859-1", "iso_8859-1:1987", "l1", "latin1",
        "us-ascii", "windows-1252", "x-cp1252"};
    // The lists are in lower case, so the name must be too. A name in neither list, such as
    // "utf-16", counts as no declaration.
    const QString n = nome.toLower();
    if (utf8.contains(n))
        return TDeclaracao::UTF8;
    if (w1252.contains(n))
        return TDeclaracao::Windows1252;
    return TDeclaracao::Nenhuma;
}

// The charset of the first <meta> of the head that names one.
TDeclaracao Declaracao(const QByteArray& bytes)
{
    // The search stops at the body, or after 8192 bytes, so a charset mentioned in the page's text
    // isn't taken for a declaration.
    QByteArray cabeca = bytes.left(8192);
    const qsizetype corpo = cabeca.toLower().indexOf("<body");
    if (corpo >= 0)
        cabeca.truncate(corpo);
    // Staying inside one tag, this matches both charset="utf-8" and content="text/html;
    // charset=utf-8", capturing "utf-8" from each.
    static const QRegularExpression meta(QStringLiteral("<meta\\b[^>]*?charset\\s*=\\s*[\"']?\\s*([-\\w.:]+)"),
        QRegularExpression::CaseInsensitiveOption);
    // Latin-1 maps each byte to one character, so the search works before the real encoding is
    // known.
    const QRegularExpressionMatch m = meta.match(QString::fromLatin1(cabeca));
    return m.hasMatch() ? DeclaracaoDoNome(m.captured(1)) : TDeclaracao::Nenhuma;
}

bool SoASCII(const QByteArray& bytes)
{
    for (char b : bytes)
        if (static_cast<unsigned char>(b) >= 0x80)
            return false;
    return true;
}

QString DecodificaUTF8(const QByteArray& bytes, bool* erro = nullptr)
{
    // The mark is kept: a page written from the text keeps saying it is UTF-8.
    QStringDecoder decodificador(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString texto = decodificador.decode(bytes);
    if (erro)
        *erro = decodificador.hasError();
    return texto;
}

} // namespace

TTextoHTML DecodificaHTML(const QByteArray& bytes)
{
    TTextoHTML r;
    if (bytes.startsWith(MarcaUTF8)) {
        r.Codificacao = TCodificacaoHTML::UTF8;
        r.Declarada = true;
        r.Texto = DecodificaUTF8(bytes);
        return r;
    }
    switch (Declaracao(bytes)) {
    case TDeclaracao::UTF8:
        r.Codificacao = TCodificacaoHTML::UTF8;
        r.Declarada = true;
        // Errors are not asked for here: a declared encoding holds even if some bytes are invalid,
        // and those become replacement characters.
        r.Texto = DecodificaUTF8(bytes);
        return r;
    case TDeclaracao::Windows1252:
        r.Declarada = true;
        r.Texto = DecodificaWindows1252(bytes);
        return r;
    case TDeclaracao::Nenhuma:
        break;
    }
    // Plain ASCII reads the same in both encodings, so it keeps the Windows-1252 default.
    // Otherwise the bytes C3 A9 pass as UTF-8 "é", while a lone E9 before a letter is an error and
    // falls through to Windows-1252.
    if (!SoASCII(bytes)) {
        bool erro = false;
        QString texto = DecodificaUTF8(bytes, &erro);
        if (!erro) {
            r.Codificacao = TCodificacaoHTML::UTF8;
            r.Texto = std::move(texto);
            return r;
        }
    }
    r.Texto = DecodificaWindows1252(bytes);
    return r;
}

QByteArray CodificaTextoHTML(const QString& texto, TCodificacaoHTML codificacao)
{
    return codificacao == TCodificacaoHTML::UTF8 ? texto.toUtf8() : CodificaWindows1252(texto);
}

QByteArray CodificaLinhasHTML(const QStringList& linhas, TCodificacaoHTML codificacao)
{
    QByteArray bytes;
    for (const QString& linha : linhas) {
        bytes += CodificaTextoHTML(linha, codificacao);
        bytes += "\r\n";
    }
    return bytes;
}

QString EnderecoNomeArquivo(const QString& nome)
{
    static const char hex[] = "0123456789ABCDEF";
    QString r;
    r.reserve(nome.size());
    for (char b : nome.toUtf8()) {
        // Where char is signed, bytes from 0x80 up would be negative, spoiling the comparisons and
        // the index into hex.
        const unsigned char u = static_cast<unsigned char>(b);
        // '%' is escaped as well, so a name holding "%20" goes out as "%2520" and comes back
        // unchanged.
        const bool especial = u <= 0x20 || u >= 0x7F || u == '#' || u == '%' || u == '?' || u == ':' || u == '\\'
            || u == '[' || u == ']' || u == '^' || u == '`' || u == '{' || u == '|' || u == '}';
        if (especial) {
            r += u'%';
            // The high four bits come first: "é" is C3 A9 and becomes "%C3%A9".
            r += QLatin1Char(hex[u >> 4]);
            r += QLatin1Char(hex[u & 15]);
        } else {
            r += QLatin1Char(char(u));
        }
    }
    return r;
}
