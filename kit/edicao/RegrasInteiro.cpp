/*
 * Holds the rules for typing, cleaning, reading and writing whole numbers as text, without
 * touching any widget. The readers share Le, which checks syntax and range in one pass;
 * LimpaInteiro instead repairs a text and says where the cursor goes.
 */
#include "kit/edicao/RegrasInteiro.h"
#include <limits>

namespace {
bool EhDigito(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }
bool EhSinal(QChar c) { return c == u'+' || c == u'-'; }

// Decimal reading with an optional sign; false on anything else or outside [minimo, maximo].
bool Le(const QString& texto, int64_t minimo, int64_t maximo, int64_t& valor)
{
    qsizetype i = 0;
    const qsizetype n = texto.size();
    bool negativo = false;
    if (i < n && EhSinal(texto[i]))
        negativo = texto[i++] == u'-';
    // An empty text or a lone sign has no digits and is refused.
    if (i == n)
        return false;
    uint64_t acumulado = 0;
    for (; i < n; ++i) {
        if (!EhDigito(texto[i]))
            return false;
        const uint64_t digito = uint64_t(texto[i].unicode() - '0');
        // Checked before multiplying, so the accumulator never wraps round however many digits
        // come.
        if (acumulado > (std::numeric_limits<uint64_t>::max() - digito) / 10)
            return false;
        acumulado = acumulado * 10 + digito;
    }
    // The magnitudes the type allows: maximo, and -minimo (one more than maximo) for negatives.
    const uint64_t limite = negativo ? uint64_t(-(minimo + 1)) + 1 : uint64_t(maximo);
    if (acumulado > limite)
        return false;
    // Subtracting 1 before negating keeps the lowest int64_t within range; for a magnitude of 5 it
    // gives -4 - 1 = -5.
    valor = negativo ? (acumulado == 0 ? 0 : -int64_t(acumulado - 1) - 1) : int64_t(acumulado);
    return true;
}
}

bool TeclaInteiraPermitida(QChar tecla, bool sinal)
{
    return tecla == QChar(8) || tecla == QChar(13) || EhDigito(tecla) || (sinal && EhSinal(tecla));
}

TEstadoEdicao LimpaInteiro(const TEstadoEdicao& estado, bool sinal)
{
    QString t = estado.texto;
    qsizetype i = 0;
    while (i < t.size()) {
        const QChar c = t[i];
        if (EhDigito(c)) {
            ++i;
        } else if (sinal && EhSinal(c)) {
            // A sign found after the start moves to the front: "12-3" becomes "-123".
            if (i > 0) {
                t.remove(i, 1);
                if (EhSinal(t[0]))
                    t[0] = c;
                else
                    t.prepend(c);
            }
            ++i;
        } else {
            // The index stays, because the next character has slid into this place.
            t.remove(i, 1);
        }
    }
    // An unchanged length keeps cursor and selection; a shortened text puts the cursor at its end
    // with nothing selected.
    if (t.size() == estado.texto.size())
        return {t, estado.cursor, estado.selecao};
    return {t, int(t.size()), 0};
}

int32_t LeInteiro32(const QString& texto)
{
    int64_t v = 0;
    // Unreadable or out of range gives 0, so "2147483648" reads the same as "0".
    return Le(texto, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), v)
        ? int32_t(v) : 0;
}

int64_t LeInteiro64(const QString& texto)
{
    int64_t v = 0;
    return Le(texto, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), v) ? v : 0;
}

bool InteiroValido64(const QString& texto)
{
    int64_t v = 0;
    return Le(texto, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), v);
}

QString TextoDeInteiro(int64_t valor, bool sinal, bool ligado)
{
    if (ligado && valor < 0 && !sinal)
        return QString();
    return QString::number(valor);
}

QString RemovePrimeiroSinal(const QString& texto)
{
    QString t = texto;
    // A plus anywhere is taken before any minus, and only one sign goes: "-1+2" becomes "-12".
    qsizetype i = t.indexOf(u'+');
    if (i < 0)
        i = t.indexOf(u'-');
    if (i >= 0)
        t.remove(i, 1);
    return t;
}
