/*
 * Tests the decimal text rules with no widget: each case hands text, and where needed a caret and
 * a selection, to a TRegrasDecimal and compares what comes back. The tables follow an edit's life:
 * a key is judged, the changed text is cleaned and regrouped, the decimals are completed on
 * leaving, and the text is read as a number. Formatting and assignment cut surplus digits at
 * opposite ends, so their tables must not be merged.
 */
#include "kit/edicao/TRegrasDecimal.h"
#include <gtest/gtest.h>

namespace {

QString T(const char* s) { return QString::fromUtf8(s); }

// The defaults are no sign, six integer digits and two decimals; the expected texts below depend
// on them.
TRegrasDecimal Regras(bool sinal = false, int tamanho = 6, int decimais = 2)
{
    TRegrasDecimal r;
    r.Sinal = sinal;
    r.Tamanho = tamanho;
    r.TamanhoDecimal = decimais;
    return r;
}

TEST(RegrasDecimal, Limpa)
{
    // Cleaning removes the thousands separators and everything after the first decimal comma that
    // is not a digit, so "1,2,3" joins into "1,23". Of several signs the last one wins and moves
    // to the front: "-12+" gives "+12". Without sinal every sign is dropped.
    const struct {
        const char* texto;
        bool sinal;
        const char* esperado;
    } casos[] = {
        {"", false, ""},
        {"0", false, "0"},
        {"1.234,56", false, "1234,56"},
        {"1,2,3", false, "1,23"},
        {"-12", false, "12"},
        {"-12", true, "-12"},
        {"12-", true, "-12"},
        {"-12+", true, "+12"},
        {"1-2-3", true, "-123"},
        {"a1b", false, "1"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Regras(c.sinal).Limpa(T(c.texto)), T(c.esperado)) << c.texto;
}

TEST(RegrasDecimal, Formata)
{
    // Formata keeps the last six integer digits, so 1234567 loses its leading 1. Surplus decimals
    // are cut, not rounded: ",678" becomes ",67". With completa off, an empty text and a trailing
    // comma stay as typed, since the user may be halfway through a number; with it on, missing
    // zeros are added on both sides of the comma.
    const struct {
        const char* texto;
        bool completa;
        bool sinal;
        const char* esperado;
    } casos[] = {
        {"1234567", true, false, "234.567,00"},
        {"0,5", false, false, "0,5"},
        {",5", true, false, "0,50"},
        {"", true, false, "0,00"},
        {"", false, false, ""},
        {"0", false, false, "0"},
        {"007", false, false, "7"},
        {"-12345,678", true, true, "-12.345,67"},
        {"1234", false, false, "1.234"},
        {"1234,", false, false, "1.234,"},
        {"123456", true, false, "123.456,00"},
        {"-,5", true, true, "-0,50"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Regras(c.sinal).Formata(T(c.texto), c.completa), T(c.esperado)) << c.texto;
}

TEST(RegrasDecimal, ContagensDeDigitosESignificativos)
{
    const TRegrasDecimal r = Regras(true);
    EXPECT_EQ(r.DigitosInteiros(T("-1.234,5")), 4);
    EXPECT_EQ(r.DigitosDecimais(T("-1.234,5")), 1);
    EXPECT_EQ(r.DigitosDecimais(T("1.234")), 0);
    EXPECT_EQ(r.ContaSignificativos(T("-1.234,5"), 3), 2); // '-' and '1'; the '.' does not count
    // The inverse of the count: the position just after the third significant character. In
    // "-1.234,5" those are "-", "1" and "2", and "2" ends at 4. A count beyond the text gives its
    // length, as 9 does in the next case but one.
    EXPECT_EQ(r.PosicaoSignificativos(T("-1.234,5"), 3), 4);
    EXPECT_EQ(r.PosicaoSignificativos(T("1.234"), 0), 0);
    EXPECT_EQ(r.PosicaoSignificativos(T("1.234"), 9), 5);
}

// Every change of the text, whatever its road: the text and caret afterwards.
TEST(RegrasDecimal, MudancasMantemOCursorNoMesmoDigito)
{
    // The input is the text just after the change, before regrouping, with the caret where the
    // change left it. The caret is carried over by counting the significant characters before it:
    // in "1.2345" at 3 those are "1" and "2", so in "12.345" it goes to 2. Keeping the raw offset
    // would put it on the wrong side of a moved dot.
    const struct {
        const char* texto;
        int cursor;
        bool sinal;
        const char* esperado;
        int cursorEsperado;
    } casos[] = {
        {"1234", 4, false, "1.234", 5},        // typing the fourth digit regroups
        {"12345", 2, false, "12.345", 2},      // caret stays after the "2"
        {"1.2345", 3, false, "12.345", 2},     // digit typed before the dot
        {"1.234,", 6, false, "1.234,", 6},
        {"05", 2, false, "5", 1},              // a leading zero goes
        // a paste with more digits than allowed keeps the leading ones, the sign and two decimals
        {"-12345678,999", 13, true, "-123.456,99", 11},
        {"abc", 3, false, "", 0},
    };
    for (const auto& c : casos) {
        const TEstadoEdicao r = Regras(c.sinal).AplicaMudanca({T(c.texto), c.cursor, 0});
        EXPECT_EQ(r.texto, T(c.esperado)) << c.texto;
        EXPECT_EQ(r.cursor, c.cursorEsperado) << c.texto;
    }
}

TEST(RegrasDecimal, TextoAtribuidoGuardaOsDigitosDaFrente)
{
    // Empty text stays empty, but text that holds nothing usable, such as "abc", becomes "0,00".
    const struct {
        const char* texto;
        bool sinal;
        const char* esperado;
    } casos[] = {
        {"1234567", false, "123.456,00"}, // the leading six digits, not 234.567
        {"-12345678,999", true, "-123.456,99"},
        {"1,5", false, "1,50"},
        {"", false, ""},
        {"abc", false, "0,00"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Regras(c.sinal).TextoAtribuido(T(c.texto)), T(c.esperado)) << c.texto;
}

TEST(RegrasDecimal, SairDoCampoCompletaAsCasas)
{
    const TRegrasDecimal r = Regras();
    EXPECT_EQ(r.TextoAoSair(T("1.234")), T("1.234,00"));
    EXPECT_EQ(r.TextoAoSair(T("123.456")), T("123.456,00"));
    EXPECT_EQ(r.TextoAoSair(T("0,5")), T("0,50"));
    // A field left empty stays empty and is not filled with zeros.
    EXPECT_EQ(r.TextoAoSair(T("")), T(""));
    EXPECT_EQ(Regras(false, 6, 1).TextoAoSair(T("1,25")), T("1,2"));
}

TEST(RegrasDecimal, Teclas)
{
    using A = TRegrasDecimal::TAcaoTecla;
    // The caret decides which limit applies: in "1,23" a digit at 4 would be a third decimal and
    // is refused, while at 1 it joins the integer part and is accepted. A selection makes room,
    // because its characters are replaced.
    const struct {
        const char* texto;
        int cursor;
        int selecao;
        QChar tecla;
        bool sinal;
        A esperado;
    } casos[] = {
        {"1.234", 5, 0, u'.', false, A::TrocaPorDecimal}, // '.' enters the decimal separator
        {"1.234,", 6, 0, u',', false, A::Recusa},         // only one decimal separator
        {"1.234", 5, 0, u',', false, A::Aceita},
        {"123.456", 7, 0, u'7', false, A::Recusa},       // seventh integer digit
        {"1,23", 4, 0, u'4', false, A::Recusa},          // third decimal
        {"1,23", 1, 0, u'4', false, A::Aceita},          // integer part still has room
        {"123.456", 0, 7, u'7', false, A::Aceita},       // the selection is replaced
        {"12", 2, 0, u'-', false, A::Recusa},
        {"12", 2, 0, u'-', true, A::Aceita},
        {"12", 2, 0, u'a', true, A::Recusa},
        {"12", 2, 0, u'[', true, A::Recusa},
        {"1.234", 2, 0, QChar(8), false, A::ApagaMilhar},
        {"1.234", 3, 0, QChar(8), false, A::Aceita},
        {"1.234", 2, 1, QChar(8), false, A::Aceita},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Regras(c.sinal).AvaliaTecla(c.tecla, {T(c.texto), c.cursor, c.selecao}), c.esperado)
            << c.texto << " " << int(c.tecla.unicode());
}

TEST(RegrasDecimal, ApagarOSeparadorDeMilharLevaODigitoAnterior)
{
    // The caret stands after the dot. The "1" and the dot go together, leaving "234" with the
    // caret at 0. In "12.345" the "2" goes, 1345 is grouped again as "1.345", and the caret stays
    // after the "1".
    const TEstadoEdicao r = Regras().ApagaMilhar({T("1.234"), 2, 0});
    EXPECT_EQ(r.texto, T("234"));
    EXPECT_EQ(r.cursor, 0);
    const TEstadoEdicao r2 = Regras().ApagaMilhar({T("12.345"), 3, 0});
    EXPECT_EQ(r2.texto, T("1.345"));
    EXPECT_EQ(r2.cursor, 1);
}

TEST(RegrasDecimal, Valores)
{
    const TRegrasDecimal r = Regras(true);
    EXPECT_EQ(r.Valor(T("")), 0.0L);
    // Halves and quarters are exact in binary, so these values can be compared without a
    // tolerance.
    EXPECT_EQ(r.Valor(T("1.234,5")), 1234.5L);
    EXPECT_EQ(r.Valor(T("-0,25")), -0.25L);
    EXPECT_EQ(r.Valor(T("5,")), 5.0L);
    // Half-typed text must still read as a number: a lone sign is 0 and "5," is 5.
    EXPECT_EQ(r.Valor(T("-")), 0.0L);
    EXPECT_EQ(r.TextoDeValor(1234.5L), T("1.234,50"));
    EXPECT_EQ(Regras(false).TextoDeValor(-1.0L), T(""));
    EXPECT_EQ(r.TextoDeValor(-1.0L), T("-1,00"));
    // magnitudes written with an exponent keep their leading digits
    EXPECT_EQ(r.TextoDeValor(1e20L), T("100.000,00"));
}

// With both separators the same character, grouping uses the other one, so the grouped text reads
// back as the same number.
TEST(RegrasDecimal, SeparadoresIguais)
{
    // If "," served both purposes, 1234 would be grouped as "1,234" and read back as 1.234. The
    // last case has two different separators, and the chosen one is kept.
    const struct {
        QChar decimal;
        QChar milhar;
        QChar milharEsperado;
    } casos[] = {{u',', u',', u'.'}, {u'.', u'.', u','}, {u',', u'.', u'.'}};
    for (const auto& c : casos) {
        TRegrasDecimal r(c.decimal, c.milhar);
        EXPECT_EQ(r.Milhar(), c.milharEsperado);
        const QString agrupado = r.Formata(QStringLiteral("1234"), false);
        EXPECT_EQ(agrupado, QStringLiteral("1") + c.milharEsperado + QStringLiteral("234"));
        EXPECT_EQ(r.Valor(agrupado), 1234.0L);
    }
}

} // namespace
