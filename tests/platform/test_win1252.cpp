/*
 * Checks the Windows-1252 conversions at two levels: chosen byte and character pairs in both
 * directions, then whole strings, including replacement of unmappable characters and explicit
 * lengths.
 */
#include "platform/Win1252.h"
#include <gtest/gtest.h>

struct CasoCaractere {
    uint8_t byte;
    char16_t unicode;
};

class Win1252Tabela : public ::testing::TestWithParam<CasoCaractere> { };

TEST_P(Win1252Tabela, MapsBothWays)
{
    EXPECT_EQ(CaractereWin1252(GetParam().byte), GetParam().unicode);
    EXPECT_EQ(ByteWin1252(GetParam().unicode), GetParam().byte);
}

// Bytes the code page leaves unassigned, such as 0x81 and 0x9D, must map to the control character
// of equal value, or the full round trip below would lose them.
INSTANTIATE_TEST_SUITE_P(Casos, Win1252Tabela,
    ::testing::Values(CasoCaractere {0x41, u'A'}, CasoCaractere {0x80, 0x20AC}, CasoCaractere {0x81, 0x0081},
        CasoCaractere {0x82, 0x201A}, CasoCaractere {0x8A, 0x0160}, CasoCaractere {0x8D, 0x008D},
        CasoCaractere {0x8F, 0x008F}, CasoCaractere {0x90, 0x0090}, CasoCaractere {0x93, 0x201C},
        CasoCaractere {0x96, 0x2013}, CasoCaractere {0x99, 0x2122}, CasoCaractere {0x9D, 0x009D},
        CasoCaractere {0x9F, 0x0178}, CasoCaractere {0xA0, 0x00A0}, CasoCaractere {0xE7, u'ç'},
        CasoCaractere {0xFF, u'ÿ'}));

TEST(Win1252, EveryByteRoundTrips)
{
    // Starts with byte 0, so decoding must go by the array's size, not stop at a terminator.
    QByteArray todos;
    for (int i = 0; i < 256; ++i)
        todos.append(char(i));
    const QString texto = DeWin1252(todos);
    ASSERT_EQ(texto.size(), 256);
    EXPECT_EQ(ParaWin1252(texto), todos);
}

TEST(Win1252, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(ParaWin1252(QStringLiteral("a\u0101b")), QByteArray("a?b"));
    EXPECT_EQ(ParaWin1252(QString::fromUtf8("x\xF0\x9F\x98\x80y")), QByteArray("x?y")); // one character, one '?'
    EXPECT_EQ(ByteWin1252(0x0100), -1);
    EXPECT_EQ(ParaWin1252(QStringLiteral("Ação €")), QByteArray("A\xE7\xE3o \x80"));
}

TEST(Win1252, DecodesAGivenLength)
{
    EXPECT_EQ(DeWin1252("abc\x80", 4), QStringLiteral("abc€"));
    EXPECT_EQ(DeWin1252("abc", 0), QString());
    // A null pointer yields an empty string even with a nonzero length.
    EXPECT_EQ(DeWin1252(nullptr, 3), QString());
}
