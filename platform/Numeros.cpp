/*
 * Converts numbers to text and back with fixed thousands and decimal separators, whatever the
 * process locale. Output prints the value once in scientific form into a Decimal, and rounding,
 * padding and grouping then work on its digit characters instead of binary arithmetic. Input is
 * checked character by character; reals are rebuilt as a C-locale number, integers accumulated
 * directly. The Try functions return false and leave the target untouched on bad text, while
 * StrToFloat and StrToInt wrap them and throw EConvertError.
 */
#include "Numeros.h"
#include "platform/ExcecoesPlataforma.h"
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

// A finite value as decimal digits: value = 0.d1d2d3... x 10^expoente, without a sign. `digitos` holds
// `precisao` significant digits, correctly rounded from the binary value.
struct Decimal {
    QByteArray digitos;
    // Position of the decimal point relative to the digits: 1234.5 has 4, 0.5 has 0 and 0.05 has
    // -1.
    int expoente = 0;
    bool negativo = false;
};

Decimal ParaDecimal(long double valor, int precisao)
{
    Decimal d;
    d.negativo = std::signbit(valor);
    char texto[80];
    std::snprintf(texto, sizeof texto, "%.*Le", precisao - 1, std::fabs(valor));
    // "d.ddddde+XX" is printed with '.' whatever the locale's decimal point: read only digits and 'e'.
    const char* p = texto;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digitos += *p;
    // The printed form has one digit before the point and Decimal has none, hence the +1: 1234.5
    // prints with e+03 and gets 4. Zero is set to exponent 0 below.
    d.expoente = (*p == 'e' ? std::atoi(p + 1) : 0) + 1;
    if (d.digitos.count('0') == d.digitos.size())
        d.expoente = 0;
    return d;
}

// Rounds to `casas` digits after the decimal point, halves away from zero on the decimal digits (as the
// old formatting did). The result keeps only the digits up to that place.
void ArredondaCasas(Decimal& d, int casas)
{
    // Number of leading digits that survive. 1234.5 with no decimals keeps 4; the next digit, 5,
    // rounds the result up to 1235.
    const qsizetype manter = qsizetype(d.expoente) + casas;
    if (manter >= d.digitos.size())
        return;
    // The first digit lies more than one place beyond the last kept, so even a 9 cannot round up:
    // 0.004 to one decimal is zero.
    if (manter < 0) {
        d.digitos = "0";
        d.expoente = 0;
        return;
    }
    const bool sobe = d.digitos[manter] >= '5';
    d.digitos.truncate(manter);
    if (sobe) {
        // Carries through trailing nines. When every kept digit was 9, or none was kept, a new
        // leading 1 moves the point: 9.96 to one decimal goes from 99 to 100 with exponent 2, and
        // 0.6 to none becomes 1.
        qsizetype i = d.digitos.size() - 1;
        for (; i >= 0; --i) {
            if (d.digitos[i] == '9') {
                d.digitos[i] = '0';
            } else {
                d.digitos[i] = char(d.digitos[i] + 1);
                break;
            }
        }
        if (i < 0) {
            d.digitos.prepend('1');
            ++d.expoente;
        }
    }
    if (d.digitos.isEmpty() || d.digitos.count('0') == d.digitos.size()) {
        d.digitos = "0";
        d.expoente = 0;
    }
}

bool Zero(const Decimal& d)
{
    return d.digitos.count('0') == d.digitos.size();
}

char Digito(const Decimal& d, int posicao) // posicao 0 is the first digit of d.digitos
{
    // Positions outside the stored digits read as zero. Negative ones supply the zeros after the
    // point in 0.05, and those past the end fill places dropped by rounding.
    return posicao >= 0 && posicao < d.digitos.size() ? d.digitos[posicao] : '0';
}

QString Agrupa(const QString& inteiro)
{
    QString saida;
    const qsizetype n = inteiro.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Counts from the right, so the first group may be short: 1234567 is split before the 2
        // and before the 5.
        if (i > 0 && (n - i) % 3 == 0)
            saida += SeparadorMilhar;
        saida += inteiro[i];
    }
    return saida;
}

QString Especial(long double valor)
{
    if (std::isnan(valor))
        return QStringLiteral("NAN");
    return valor < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

} // namespace

QString FormatFloat(const QString& padrao0, long double valor)
{
    if (!std::isfinite(valor))
        return Especial(valor);
    // Only the first section of the pattern is used, for negative values and zero too.
    const QString padrao = padrao0.section(u';', 0, 0);
    // Literal text before the first and after the last placeholder is kept as it is.
    qsizetype primeiro = -1, ultimo = -1;
    for (qsizetype i = 0; i < padrao.size(); ++i) {
        const QChar c = padrao[i];
        if (c == u'#' || c == u'0' || c == u',' || c == u'.') {
            if (primeiro < 0)
                primeiro = i;
            ultimo = i;
        }
    }
    if (primeiro < 0)
        return FloatToStr(valor);
    const QString prefixo = padrao.left(primeiro);
    const QString sufixo = padrao.mid(ultimo + 1);
    // Between the first and last placeholder, other characters are ignored and do not reach the
    // result.
    const QString nucleo = padrao.mid(primeiro, ultimo - primeiro + 1);
    const qsizetype ponto = nucleo.indexOf(u'.');
    const QString parteInteira = ponto < 0 ? nucleo : nucleo.left(ponto);
    const QString parteDecimal = ponto < 0 ? QString() : nucleo.mid(ponto + 1);

    const bool agrupa = parteInteira.contains(u',');
    int minimoInteiro = 0;
    bool contando = false;
    // From the first 0 onwards each # counts as a required digit as well: "#,##0" needs one
    // integer digit, "0,000" needs four.
    for (const QChar c : parteInteira) {
        if (c == u'0')
            contando = true;
        if (contando && (c == u'0' || c == u'#'))
            ++minimoInteiro;
    }
    int maximoCasas = 0, minimoCasas = 0;
    for (const QChar c : parteDecimal) {
        if (c == u'0' || c == u'#')
            ++maximoCasas;
        // Decimals are required up to the last 0, so "0.0#" shows one or two, and "0.#0" shows
        // two.
        if (c == u'0')
            minimoCasas = maximoCasas;
    }

    // 18 significant digits as the old extended-precision formatting; beyond that range only the
    // general format is meaningful.
    Decimal d = ParaDecimal(valor, 18);
    // Returns without the pattern's prefix and suffix.
    if (d.expoente > 18)
        return FloatToStr(valor);
    ArredondaCasas(d, maximoCasas);

    QString inteiro;
    for (int i = 0; i < d.expoente; ++i)
        inteiro += QLatin1Char(Digito(d, i));
    while (inteiro.size() > 1 && inteiro.startsWith(u'0'))
        inteiro.remove(0, 1);
    // A zero integer part is left empty unless the pattern asks for digits: 0.5 under "#.##"
    // starts with the decimal separator, and zero under "#" gives no digits.
    if (inteiro == u"0")
        inteiro.clear();
    while (inteiro.size() < minimoInteiro)
        inteiro.prepend(u'0');
    QString casas;
    for (int i = 0; i < maximoCasas; ++i)
        casas += QLatin1Char(Digito(d, d.expoente + i));
    while (casas.size() > minimoCasas && casas.endsWith(u'0'))
        casas.chop(1);

    // Grouping comes after the padding so that added zeros are grouped too: 12 under "0,000"
    // becomes 0012 and then 0.012.
    QString texto = agrupa ? Agrupa(inteiro) : inteiro;
    if (!casas.isEmpty())
        texto += SeparadorDecimal + casas;
    // A value that rounds to zero has no sign: "-0" never appears.
    if (d.negativo && !Zero(d))
        texto.prepend(u'-');
    return prefixo + texto + sufixo;
}

// General format with up to 15 significant digits and no trailing zeros after the decimal
// separator.
QString FloatToStr(long double valor)
{
    if (!std::isfinite(valor))
        return Especial(valor);
    // Also catches negative zero, which therefore gets no sign.
    if (valor == 0)
        return QStringLiteral("0");
    constexpr int Precisao = 15;
    Decimal d = ParaDecimal(valor, Precisao);
    QByteArray digitos = d.digitos;
    while (digitos.size() > 1 && digitos.endsWith('0'))
        digitos.chop(1);
    QString texto = d.negativo ? QStringLiteral("-") : QString();
    // Plain notation covers 0.0001 (exponent -3) up to 15 integer digits; 0.00001 becomes 1E-5 and
    // 10 to the 15th becomes 1E15.
    if (d.expoente > Precisao || d.expoente < -3) {
        texto += QLatin1Char(digitos[0]);
        if (digitos.size() > 1)
            texto += SeparadorDecimal + QString::fromLatin1(digitos.mid(1));
        texto += u'E' + QString::number(d.expoente - 1);
        return texto;
    }
    if (d.expoente <= 0) {
        texto += u'0' + QString(SeparadorDecimal) + QString(-d.expoente, u'0') + QString::fromLatin1(digitos);
        return texto;
    }
    // Puts back integer zeros removed with the trailing ones: 1200 is held as "12" with exponent
    // 4.
    const QByteArray inteiro = digitos.left(d.expoente).leftJustified(d.expoente, '0');
    texto += QString::fromLatin1(inteiro);
    if (digitos.size() > d.expoente)
        texto += SeparadorDecimal + QString::fromLatin1(digitos.mid(d.expoente));
    return texto;
}

bool TryStrToFloat(const QString& texto, long double& valor)
{
    // Accepted: spaces, sign, digits with optional thousands dots in groups of three, decimal comma,
    // digits, exponent. Built into a C-locale number for strtold.
    const QString t = texto.trimmed();
    qsizetype i = 0;
    const qsizetype n = t.size();
    QByteArray numero;
    if (i < n && (t[i] == u'+' || t[i] == u'-'))
        numero += char(t[i++].unicode());
    int digitosInteiros = 0, grupo = 0;
    bool agrupou = false;
    while (i < n) {
        const QChar c = t[i];
        if (c.unicode() >= '0' && c.unicode() <= '9') {
            numero += char(c.unicode());
            ++digitosInteiros;
            ++grupo;
            if (agrupou && grupo > 3)
                return false;
            ++i;
        } else if (c == SeparadorMilhar) {
            // A separator needs digits before it, one to three in the first group and exactly
            // three in later ones, so "1234.567" is refused.
            if (digitosInteiros == 0 || (agrupou ? grupo != 3 : grupo > 3))
                return false;
            agrupou = true;
            grupo = 0;
            ++i;
        } else {
            break;
        }
    }
    // The last group must be complete, which refuses "1.5" instead of reading it as 15.
    if (agrupou && grupo != 3)
        return false;
    int digitosDecimais = 0;
    if (i < n && t[i] == SeparadorDecimal) {
        numero += '.';
        ++i;
        while (i < n && t[i].unicode() >= '0' && t[i].unicode() <= '9') {
            numero += char(t[i++].unicode());
            ++digitosDecimais;
        }
    }
    // Digits on one side of the decimal separator are enough: ",5" and "5," pass, a lone "," does
    // not.
    if (digitosInteiros + digitosDecimais == 0)
        return false;
    if (i < n && (t[i] == u'E' || t[i] == u'e')) {
        numero += 'e';
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-'))
            numero += char(t[i++].unicode());
        int digitosExpoente = 0;
        while (i < n && t[i].unicode() >= '0' && t[i].unicode() <= '9') {
            numero += char(t[i++].unicode());
            ++digitosExpoente;
        }
        if (digitosExpoente == 0)
            return false;
    }
    if (i != n)
        return false;
    // Created once and kept for later calls. The text built above uses '.', which strtold would
    // not accept under a locale with a decimal comma.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    char* fim = nullptr;
    const long double v = strtold_l(numero.constData(), &fim, c);
    // The whole text must be consumed, and an overflow to infinity such as "1E99999" counts as
    // failure.
    if (fim != numero.constData() + numero.size() || !std::isfinite(v))
        return false;
    valor = v;
    return true;
}

long double StrToFloat(const QString& texto)
{
    long double v;
    if (!TryStrToFloat(texto, v))
        throw EConvertError(TextosPlataforma::RealNaoValido.arg(texto));
    return v;
}

// As the old integer reading: leading spaces, a sign, decimal digits or hexadecimal after '$' or "0x";
// nothing after the digits.
bool TryStrToInt(const QString& texto, int& valor)
{
    qsizetype i = 0;
    const qsizetype n = texto.size();
    while (i < n && texto[i] == u' ')
        ++i;
    bool negativo = false;
    if (i < n && (texto[i] == u'+' || texto[i] == u'-'))
        negativo = texto[i++] == u'-';
    int base = 10;
    if (i < n && texto[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < n && texto[i] == u'0' && (texto[i + 1] == u'x' || texto[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // No digits after the sign or base prefix: "", "-" and "$" are refused.
    if (i == n)
        return false;
    quint64 v = 0;
    for (; i < n; ++i) {
        const char16_t c = texto[i].unicode();
        int digito;
        if (c >= '0' && c <= '9')
            digito = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digito = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digito = c - 'A' + 10;
        else
            return false;
        v = v * base + digito;
        // Checked after each digit, so v stays within 32 bits before the next multiplication and
        // long input cannot wrap the 64-bit total.
        if (v > 0xFFFFFFFFull)
            return false;
    }
    if (base == 10) {
        // The negative side reaches one further: "-2147483648" is valid, "2147483648" is not. The
        // negation is done in 64 bits because that magnitude does not fit an int.
        if (v > (negativo ? 2147483648ull : 2147483647ull))
            return false;
        valor = negativo ? int(-qint64(v)) : int(v);
    } else {
        // Hexadecimal fills the 32 bits: "$FFFFFFFF" is -1.
        const int32_t bits = int32_t(uint32_t(v));
        // The sign applies after the bits are read as signed, so "-$FFFFFFFF" is 1.
        valor = negativo ? int(-qint64(bits)) : bits;
    }
    return true;
}

int StrToInt(const QString& texto)
{
    int v;
    if (!TryStrToInt(texto, v))
        throw EConvertError(TextosPlataforma::InteiroNaoValido.arg(texto));
    return v;
}
