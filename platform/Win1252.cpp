/*
 * Converts text between Windows-1252 bytes and UTF-16. The two one-character functions hold the
 * mapping, a table for 0x80 to 0x9F and the same number elsewhere, and the string functions apply
 * them one character at a time. Decoding gives one UTF-16 unit per byte, while encoding can
 * shorten a text because a surrogate pair becomes a single byte.
 */
#include "Win1252.h"
#include <array>

namespace {

// 0x80..0x9F; the five bytes Windows-1252 leaves undefined map to the C1 code points of the same value
// so every byte round-trips.
constexpr char16_t Tabela80[32] = {
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x017D,
    0x008F,
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x017E,
    0x0178,
};

} // namespace

char16_t CaractereWin1252(uint8_t byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return Tabela80[byte - 0x80];
    return char16_t(byte);
}

int ByteWin1252(char16_t c)
{
    // 0x80 to 0x9F is left out because the table decides there: U+0081 is found at index 1 and
    // gives 0x81, while U+0080 is not in the table and ends as -1.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    for (int i = 0; i < 32; ++i)
        if (Tabela80[i] == c)
            return 0x80 + i;
    return -1;
}

QString DeWin1252(const char* bytes, int tamanho)
{
    QString texto;
    // A null pointer or a length of zero or less gives an empty text.
    if (!bytes || tamanho <= 0)
        return texto;
    texto.resize(tamanho);
    QChar* saida = texto.data();
    for (int i = 0; i < tamanho; ++i)
        saida[i] = QChar(CaractereWin1252(uint8_t(bytes[i])));
    return texto;
}

QString DeWin1252(const QByteArray& bytes)
{
    return DeWin1252(bytes.constData(), int(bytes.size()));
}

QByteArray ParaWin1252(const QString& texto)
{
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = texto.at(i).unicode();
        // A character outside the basic plane (a surrogate pair) is one character: one '?'.
        if (QChar::isHighSurrogate(c) && i + 1 < texto.size() && QChar::isLowSurrogate(texto.at(i + 1).unicode())) {
            bytes.append('?');
            // Steps over the low half too, which would otherwise add a second '?'.
            ++i;
            continue;
        }
        const int b = ByteWin1252(c);
        bytes.append(b < 0 ? '?' : char(b));
    }
    return bytes;
}
