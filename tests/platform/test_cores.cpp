/*
 * Checks how colours are packed, converted and named. Literal values fix the channel order and the
 * trip to and from Qt's colour types, while system colours are compared with what the application
 * palette holds at that moment. The naming cases write each colour as text and read it back, so
 * both directions must agree on one spelling.
 */
#include "platform/Cores.h"
#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

TEST(Cores, ValuesAreBlueGreenRed)
{
    EXPECT_EQ(RGB(0xFF, 0, 0), clRed);
    // Blue sits in the high byte and red in the low one, so 0x123456 splits into red 0x56, green
    // 0x34 and blue 0x12. Qt's QRgb has them the other way round, which is why qRgb(1, 2, 3) must
    // become 0x030201.
    EXPECT_EQ(GetRValue(0x123456), 0x56);
    EXPECT_EQ(GetGValue(0x123456), 0x34);
    EXPECT_EQ(GetBValue(0x123456), 0x12);
    EXPECT_EQ(ParaQRgb(clRed), qRgb(255, 0, 0));
    EXPECT_EQ(DeQRgb(qRgb(1, 2, 3)), 0x030201);
    EXPECT_EQ(DeQColor(QColor(10, 20, 30)), RGB(10, 20, 30));
    EXPECT_EQ(ParaQColor(clBlue), QColor(0, 0, 255));
}

TEST(Cores, SystemColoursComeFromThePalette)
{
    const QColor botao = QGuiApplication::palette().color(QPalette::Active, QPalette::Button);
    EXPECT_EQ(ColorToRGB(clBtnFace), RGB(botao.red(), botao.green(), botao.blue()));
    const QColor base = QGuiApplication::palette().color(QPalette::Active, QPalette::Base);
    EXPECT_EQ(ColorToRGB(clWindow), RGB(base.red(), base.green(), base.blue()));
    EXPECT_EQ(ColorToRGB(clRed), clRed);
    EXPECT_EQ(ColorToRGB(clSystemColor | 200), clBlack); // no such system colour
    // The mask keeps only the alpha byte, so this asks for an opaque result whatever the button
    // colour is.
    EXPECT_EQ(ParaQRgb(clBtnFace) & 0xFF000000u, 0xFF000000u);
}

TEST(Cores, ColourNamesBothWays)
{
    struct Caso {
        TColor cor;
        const char* texto;
    };
    const Caso casos[] = {
        {clRed, "clRed"},
        {clBlack, "clBlack"},
        {clWhite, "clWhite"},
        {clMoneyGreen, "clMoneyGreen"},
        {clMedGray, "clMedGray"},
        {clNone, "clNone"},
        {clDefault, "clDefault"},
        {clBtnFace, "clBtnFace"},
        {clScrollBar, "clScrollBar"},
        {clInfoBk, "clInfoBk"},
        {cl3DDkShadow, "cl3DDkShadow"},
        {0x0080FF, "$000080FF"},
        {0x00FF8040, "$00FF8040"},
        {TColor(0x80000040), "$80000040"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(ColorToString(c.cor), QLatin1String(c.texto));
        // A start value outside the table, so a call that returned true without writing the colour
        // would be noticed.
        TColor lida = 12345;
        EXPECT_TRUE(StringToColor(QLatin1String(c.texto), lida)) << c.texto;
        EXPECT_EQ(lida, c.cor) << c.texto;
    }
    TColor cor = 0;
    EXPECT_TRUE(StringToColor(QStringLiteral("CLRED"), cor));
    EXPECT_EQ(cor, clRed);
    EXPECT_TRUE(StringToColor(QStringLiteral("255"), cor));
    EXPECT_EQ(cor, clRed);
    EXPECT_TRUE(StringToColor(QStringLiteral("-1"), cor));
    EXPECT_EQ(cor, -1);
    EXPECT_FALSE(StringToColor(QStringLiteral("clRosa"), cor));
    EXPECT_FALSE(StringToColor(QStringLiteral("$"), cor));
    // Nine hexadecimal digits need more than 32 bits and must be refused, not cut down to the low
    // eight.
    EXPECT_FALSE(StringToColor(QStringLiteral("$1FFFFFFFF"), cor));
    EXPECT_FALSE(StringToColor(QString(), cor));
}
