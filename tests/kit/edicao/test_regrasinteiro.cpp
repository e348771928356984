/*
 * Checks the integer text rules as free functions, with no widget. The cleaning cases are a
 * parameterised suite, so each row runs and fails on its own; the other tests loop over tables or
 * call the functions directly. Together they cover which keys are let in, how changed text is
 * cleaned along with its caret, and how text and numbers turn into each other, including numbers
 * too large for the type.
 */
#include "kit/edicao/RegrasInteiro.h"
#include <gtest/gtest.h>
#include <limits>

namespace {

// The first four fields are the input and the last three the expected state. The rows are filled
// by position, so a new field has to be added to every row.
struct CasoLimpeza {
    const char* texto;
    int cursor;
    int selecao;
    bool sinal;
    const char* esperado;
    int cursorEsperado;
    int selecaoEsperada;
};

class LimpezaInteiro : public ::testing::TestWithParam<CasoLimpeza> {};

TEST_P(LimpezaInteiro, LimpaEPosicionaOCursor)
{
    const CasoLimpeza& c = GetParam();
    const TEstadoEdicao r = LimpaInteiro({QString::fromUtf8(c.texto), c.cursor, c.selecao}, c.sinal);
    // The caret and the selection are compared as well as the text, since correct text with a
    // misplaced caret would disturb the next key typed.
    EXPECT_EQ(r.texto, QString::fromUtf8(c.esperado));
    EXPECT_EQ(r.cursor, c.cursorEsperado);
    EXPECT_EQ(r.selecao, c.selecaoEsperada);
}

INSTANTIATE_TEST_SUITE_P(Tabela, LimpezaInteiro,
    ::testing::Values(
        // a paste of 1a2b3 becomes 123 with the caret at the end
        CasoLimpeza{"1a2b3", 5, 0, false, "123", 3, 0},
        // nothing to clean: caret and selection stay
        CasoLimpeza{"123", 1, 2, false, "123", 1, 2},
        // a sign typed after the digits goes in front
        CasoLimpeza{"123-", 4, 0, true, "-123", 4, 0},
        // a new sign replaces the old one (length shrinks: caret to the end)
        CasoLimpeza{"-123+", 5, 0, true, "+123", 4, 0},
        // without the sign allowed signs are removed
        CasoLimpeza{"-12", 3, 0, false, "12", 2, 0},
        // a sign in front is kept
        CasoLimpeza{"-12", 1, 0, true, "-12", 1, 0},
        // blanks and separators go
        CasoLimpeza{"1 234.5", 7, 0, false, "12345", 5, 0},
        CasoLimpeza{"abc", 3, 0, true, "", 0, 0}));

TEST(ValorInteiro, LeTextos)
{
    // A number outside the type reads as 0, not as the nearest limit, so 2147483648 is 0 in 32
    // bits and intact in 64. The lowest value of each type must still be read, although its
    // magnitude is one more than the maximum. One stray character voids the whole text: "12a" is
    // 0, not 12.
    const struct {
        const char* texto;
        int32_t v32;
        int64_t v64;
    } casos[] = {
        {"", 0, 0},
        {"0", 0, 0},
        {"123", 123, 123},
        {"-42", -42, -42},
        {"+7", 7, 7},
        {"-", 0, 0},
        {"2147483647", 2147483647, 2147483647},
        {"2147483648", 0, 2147483648LL},
        {"-2147483648", std::numeric_limits<int32_t>::min(), -2147483648LL},
        {"9223372036854775807", 0, std::numeric_limits<int64_t>::max()},
        {"-9223372036854775808", 0, std::numeric_limits<int64_t>::min()},
        {"9223372036854775808", 0, 0},
        {"99999999999999999999999", 0, 0},
        {"12a", 0, 0},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(LeInteiro32(QString::fromUtf8(c.texto)), c.v32) << c.texto;
        EXPECT_EQ(LeInteiro64(QString::fromUtf8(c.texto)), c.v64) << c.texto;
    }
}

TEST(ValorInteiro, AtribuicaoDeNegativoSemSinalEsvazia)
{
    // The last argument turns the sign rule on. With it false, -5 is written as "-5" even though
    // no sign is allowed; with it true, the sign must be allowed or the text is empty.
    EXPECT_EQ(TextoDeInteiro(-5, false, true), QString());
    EXPECT_EQ(TextoDeInteiro(-5, true, true), QStringLiteral("-5"));
    EXPECT_EQ(TextoDeInteiro(-5, false, false), QStringLiteral("-5"));
    EXPECT_EQ(TextoDeInteiro(12, false, true), QStringLiteral("12"));
}

TEST(ValorInteiro, TeclasPermitidas)
{
    EXPECT_TRUE(TeclaInteiraPermitida(u'5', false));
    // Character 8 is Backspace, which arrives as a key like the others; refusing it would make
    // deleting impossible.
    EXPECT_TRUE(TeclaInteiraPermitida(QChar(8), false));
    EXPECT_FALSE(TeclaInteiraPermitida(u'-', false));
    EXPECT_TRUE(TeclaInteiraPermitida(u'-', true));
    EXPECT_TRUE(TeclaInteiraPermitida(u'+', true));
    EXPECT_FALSE(TeclaInteiraPermitida(u'[', true));
    EXPECT_FALSE(TeclaInteiraPermitida(u',', true));
}

TEST(ValorInteiro, DesligarOSinalRemoveOPrimeiro)
{
    EXPECT_EQ(RemovePrimeiroSinal(QStringLiteral("-42")), QStringLiteral("42"));
    EXPECT_EQ(RemovePrimeiroSinal(QStringLiteral("+42")), QStringLiteral("42"));
    // Text without a sign comes back unchanged, so its first digit is not lost.
    EXPECT_EQ(RemovePrimeiroSinal(QStringLiteral("42")), QStringLiteral("42"));
}

} // namespace
