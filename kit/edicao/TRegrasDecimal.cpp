/*
 * Turns the text of a decimal edit into its grouped form and back into a number. A text passes
 * through Limpa, Corta and Formata in that order, because Corta counts characters and so needs the
 * thousands separators gone. The caret survives regrouping by counting the significant characters
 * before it in the old text and looking up the same count in the new one. The limits and Sinal are
 * public and read at each call, so a change acts from the next call on.
 */
#include "kit/edicao/TRegrasDecimal.h"

namespace {
bool EhDigito(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }
bool EhSinal(QChar c) { return c == u'+' || c == u'-'; }
}

TRegrasDecimal::TRegrasDecimal(QChar decimal, QChar milhar) : m_decimal(decimal), m_milhar(milhar)
{
    if (m_milhar == m_decimal)
        m_milhar = m_decimal == u'.' ? u',' : u'.';
}

QString TRegrasDecimal::Limpa(const QString& texto) const
{
    if (texto.isEmpty() || texto == u"0")
        return texto;
    QString r;
    // The loop meets this sign again and overwrites it with itself, so it is not doubled.
    if (Sinal && EhSinal(texto[0]))
        r = texto[0];
    bool temSeparador = false;
    for (const QChar c : texto) {
        if (EhSinal(c)) {
            if (!Sinal)
                continue;
            // A sign typed anywhere replaces the one in front, so a text never holds two.
            if (!r.isEmpty() && EhSinal(r[0]))
                r[0] = c;
            else
                r.prepend(c);
        } else if (EhDigito(c)) {
            r += c;
        } else if (c == m_decimal && !temSeparador) {
            // Later decimal separators fall out, like the thousands separators: with a decimal
            // comma "1.234,5,6" becomes "1234,56".
            r += c;
            temSeparador = true;
        }
    }
    return r;
}

QString TRegrasDecimal::Formata(const QString& texto, bool completa) const
{
    QString s = texto;
    if (!completa && (s.isEmpty() || s == u"0"))
        return s;
    // The zero right before the separator stays: "007" becomes "7", but "00,5" becomes "0,5".
    while (s.size() >= 2 && s[0] == u'0' && s[1] != m_decimal)
        s.remove(0, 1);
    const qsizetype p = s.indexOf(m_decimal);
    const bool temSeparador = p >= 0;
    const QString parteInteira = temSeparador ? s.left(p) : s;
    QString decimais = temSeparador ? s.mid(p + 1) : QString();
    const int casas = qMax(0, TamanhoDecimal);
    if (completa && decimais.size() != casas) {
        if (decimais.size() < casas)
            decimais = decimais.leftJustified(casas, u'0');
        else
            decimais.truncate(casas);
    }
    QString r = decimais;
    // A separator just typed is kept without decimals, so "12," can be continued; completing "12"
    // to two decimals gives "12,00".
    if ((casas != 0 && completa) || temSeparador)
        r.prepend(m_decimal);

    QString inteiros;
    int lidos = 0;
    QChar sinal;
    for (qsizetype i = parteInteira.size() - 1; i >= 0; --i) {
        const QChar c = parteInteira[i];
        if (EhSinal(c)) {
            sinal = c;
            break;
        }
        ++lidos;
        // Surplus digits are skipped instead of ending the loop, since a sign may still stand
        // further left.
        if (lidos > Tamanho)
            continue;
        // Counted from the right, the separator goes in before the 4th digit, the 7th and so on:
        // "1234" becomes "1.234".
        if (lidos > 1 && (lidos - 1) % 3 == 0)
            inteiros.prepend(m_milhar);
        inteiros.prepend(c);
    }
    // A number without integer digits gets a 0 in front of its separator, also after a sign: "-,5"
    // would not read back as a number.
    if (inteiros.isEmpty() && !r.isEmpty() && r[0] == m_decimal)
        inteiros = QStringLiteral("0");
    r.prepend(inteiros);
    if (!sinal.isNull() && Sinal)
        r.prepend(sinal);
    return r;
}

int TRegrasDecimal::DigitosInteiros(const QString& texto) const
{
    const QString c = Limpa(texto);
    int n = 0;
    for (const QChar ch : c) {
        if (ch == m_decimal)
            break;
        if (!EhSinal(ch))
            ++n;
    }
    return n;
}

int TRegrasDecimal::DigitosDecimais(const QString& texto) const
{
    const QString c = Limpa(texto);
    const qsizetype p = c.indexOf(m_decimal);
    return p < 0 ? 0 : int(c.size() - p - 1);
}

// The caller keeps separadorVisto through one walk from left to right, so that only the first
// decimal separator counts, as in Limpa.
bool TRegrasDecimal::Significativo(const QString& texto, qsizetype i, bool& separadorVisto) const
{
    const QChar c = texto[i];
    if (EhDigito(c) || (Sinal && EhSinal(c)))
        return true;
    if (c == m_decimal && !separadorVisto) {
        separadorVisto = true;
        return true;
    }
    return false;
}

int TRegrasDecimal::ContaSignificativos(const QString& texto, int n) const
{
    int conta = 0;
    bool visto = false;
    for (qsizetype i = 0; i < texto.size() && i < n; ++i)
        if (Significativo(texto, i, visto))
            ++conta;
    return conta;
}

// Gives the caret position just after the nth significant character: in "1.234" n = 2 gives 3. If
// there are fewer, the result is the end of the text.
int TRegrasDecimal::PosicaoSignificativos(const QString& texto, int n) const
{
    if (n < 1)
        return 0;
    int conta = 0;
    bool visto = false;
    for (qsizetype i = 0; i < texto.size(); ++i)
        if (Significativo(texto, i, visto) && ++conta == n)
            return int(i + 1);
    return int(texto.size());
}

// The sign is set apart so that it takes no digit place. With the limits 6 and 2, "-1234567,891"
// becomes "-123456,89".
QString TRegrasDecimal::Corta(const QString& limpo) const
{
    QString c = limpo;
    const qsizetype p = c.indexOf(m_decimal);
    const QString sinal = !c.isEmpty() && EhSinal(c[0]) ? c.left(1) : QString();
    QString inteiros = (p < 0 ? c : c.left(p)).mid(sinal.size());
    QString resto = p < 0 ? QString() : c.mid(p); // separator and decimals
    if (inteiros.size() > Tamanho)
        inteiros.truncate(qMax(0, Tamanho));
    if (resto.size() - 1 > TamanhoDecimal)
        resto.truncate(1 + qMax(0, TamanhoDecimal));
    return sinal + inteiros + resto;
}

TEstadoEdicao TRegrasDecimal::AplicaMudanca(const TEstadoEdicao& estado) const
{
    if (estado.texto.isEmpty())
        return estado;
    // Must be counted on the old text: a 4 typed after "123" leaves the caret at 4, and after
    // regrouping to "1.234" it belongs at 5.
    const int n = ContaSignificativos(estado.texto, estado.cursor);
    const QString texto = Formata(Corta(Limpa(estado.texto)), false);
    return {texto, PosicaoSignificativos(texto, n), 0};
}

QString TRegrasDecimal::TextoAtribuido(const QString& texto) const
{
    // Cut before formatting: formatting alone keeps the rightmost digits, which would change the
    // number's magnitude; typing and pasting keep the leading ones.
    return texto.isEmpty() ? QString() : Formata(Corta(Limpa(texto)), true);
}

QString TRegrasDecimal::TextoAoSair(const QString& texto) const
{
    return TextoAtribuido(texto);
}

TRegrasDecimal::TAcaoTecla TRegrasDecimal::AvaliaTecla(QChar tecla, const TEstadoEdicao& estado) const
{
    if (!Sinal && EhSinal(tecla))
        return TAcaoTecla::Recusa;
    const bool separador = tecla == m_decimal || tecla == m_milhar;
    if (!(tecla == QChar(8) || EhSinal(tecla) || EhDigito(tecla) || separador))
        return TAcaoTecla::Recusa;
    // The thousands key stands for the decimal one, since grouping is put in by Formata and need
    // not be typed.
    if (separador) {
        if (estado.texto.contains(m_decimal))
            return TAcaoTecla::Recusa;
        return tecla == m_milhar ? TAcaoTecla::TrocaPorDecimal : TAcaoTecla::Aceita;
    }
    if (EhDigito(tecla)) {
        // Limits are judged on the text the digit will join: a selection is replaced by it.
        QString t = estado.texto;
        int cursor = estado.cursor;
        if (estado.selecao > 0) {
            t.remove(cursor, estado.selecao);
        }
        const qsizetype p = t.indexOf(m_decimal);
        // From here on the caret is behind the separator, so the decimal limit applies: in "12,3"
        // that is caret 3 or 4.
        if (p >= 0 && p + 1 <= cursor)
            return DigitosDecimais(t) >= TamanhoDecimal ? TAcaoTecla::Recusa : TAcaoTecla::Aceita;
        return DigitosInteiros(t) >= Tamanho ? TAcaoTecla::Recusa : TAcaoTecla::Aceita;
    }
    // Deleting the separator alone would change nothing, because regrouping puts it back; hence
    // the action of its own.
    if (tecla == QChar(8) && estado.cursor >= 1 && estado.selecao == 0
        && estado.cursor <= estado.texto.size() && estado.texto[estado.cursor - 1] == m_milhar)
        return TAcaoTecla::ApagaMilhar;
    return TAcaoTecla::Aceita;
}

TEstadoEdicao TRegrasDecimal::ApagaMilhar(const TEstadoEdicao& estado) const
{
    const int posicao = ContaSignificativos(estado.texto, estado.cursor);
    QString t = estado.texto;
    // In "12.345" with the caret at 3 this removes "2.", leaving "1345", which is shown as "1.345"
    // with the caret at 1.
    const int inicio = qMax(0, estado.cursor - 2);
    t.remove(inicio, estado.cursor - inicio);
    const QString novo = Formata(Corta(Limpa(t)), false);
    return {novo, PosicaoSignificativos(novo, posicao - 1), 0};
}

long double TRegrasDecimal::Valor(const QString& texto) const
{
    if (texto.isEmpty())
        return 0;
    QString c = Limpa(texto);
    // The conversion works with SeparadorDecimal, so an edit with another separator translates
    // here and back again in TextoDeValor.
    if (m_decimal != SeparadorDecimal)
        c.replace(m_decimal, SeparadorDecimal);
    long double v = 0;
    return TryStrToFloat(c, v) ? v : 0;
}

QString TRegrasDecimal::TextoDeValor(long double valor) const
{
    if (valor < 0 && !Sinal)
        return QString();
    QString t = FloatToStr(valor);
    // Magnitudes that need an exponent are written out in full, so the leading digits are kept.
    if (t.contains(u'E'))
        t = QString::number(double(valor), 'f', qMax(0, TamanhoDecimal)).replace(u'.', SeparadorDecimal);
    if (m_decimal != SeparadorDecimal)
        t.replace(SeparadorDecimal, m_decimal);
    return TextoAtribuido(t);
}
