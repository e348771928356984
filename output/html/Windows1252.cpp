/*
 * Converts text to and from single-byte Windows-1252 with one 32-entry table: the encoder searches
 * it by character and the decoder indexes it by byte. Values below 0x80 and from 0xA0 to 0xFF are
 * the same in Unicode and skip the table. LinhasWindows1252 builds on the encoder, while
 * SeparaLinhas works on plain text before any encoding.
 */
#include "output/html/Windows1252.h"

namespace {

// 0x80..0x9F; 0 where the code page defines no character.
constexpr char16_t Faixa80[32] = {0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161,
    0x203A, 0x0153, 0, 0x017E, 0x0178};

// The euro sign 0x20AC matches entry 0 and gives 0x80; U+0081 matches the empty entry 1 and gives
// 0x81. U+0080 gives -1, since the euro holds its place.
int ByteDe(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    for (int i = 0; i < 32; ++i)
        if (Faixa80[i] ? Faixa80[i] == c : c == char32_t(0x80 + i))
            return 0x80 + i;
    return -1;
}

} // namespace

QByteArray CodificaWindows1252(const QString& texto)
{
    QByteArray bytes;
    bytes.reserve(texto.size());
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = texto[i].unicode();
        // A surrogate pair counts as one character, so U+1F600 becomes the single reference
        // &#128512; a lone half is written with its own value.
        if (QChar::isHighSurrogate(c) && i + 1 < n && texto[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), texto[++i].unicode());
        const int b = ByteDe(c);
        if (b >= 0)
            bytes.append(char(b));
        else
            bytes.append("&#" + QByteArray::number(quint32(c)) + ';');
    }
    return bytes;
}

QString DecodificaWindows1252(const QByteArray& bytes)
{
    QString texto;
    texto.reserve(bytes.size());
    for (char b : bytes) {
        // Where char is signed, bytes from 0x80 up are negative and would miss the table without
        // this cast.
        const unsigned char u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u < 0xA0 && Faixa80[u - 0x80])
            texto += QChar(Faixa80[u - 0x80]);
        else
            texto += QChar(char16_t(u));
    }
    return texto;
}

QByteArray LinhasWindows1252(const QStringList& linhas)
{
    QByteArray bytes;
    for (const QString& linha : linhas) {
        bytes += CodificaWindows1252(linha);
        bytes += "\r\n";
    }
    return bytes;
}

QStringList SeparaLinhas(const QString& texto)
{
    QStringList linhas;
    QString linha;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == u'\r' || c == u'\n') {
            linhas << linha;
            linha.clear();
            if (c == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n')
                ++i;
        } else {
            linha += c;
        }
    }
    // A final line break adds no empty line: "a\n" gives one line, "a\n\n" gives two, and empty
    // text gives none.
    if (!linha.isEmpty())
        linhas << linha;
    return linhas;
}
