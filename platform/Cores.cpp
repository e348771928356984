/*
 * Converts colour values between three forms: the 32-bit integers kept in files, Qt's QColor and
 * QRgb, and text. On the way to Qt, a value first has any system colour resolved, from the palette
 * or from a fixed table, and then its red and blue bytes change places. The way back from Qt
 * yields plain colours, so the link to a system colour is lost there. The text functions work on
 * the unresolved value, so a system colour keeps its identity through them; both search one name
 * table.
 */
#include "Cores.h"
#include <QGuiApplication>
#include <QPalette>

namespace {

// The classic Windows colours, used when there is no application palette to ask.
constexpr TColor CoresSistemaPadrao[25] = {
    0xC0C0C0, // clScrollBar
    0x808000, // clBackground
    0x800000, // clActiveCaption
    0x808080, // clInactiveCaption
    0xC0C0C0, // clMenu
    0xFFFFFF, // clWindow
    0x000000, // clWindowFrame
    0x000000, // clMenuText
    0x000000, // clWindowText
    0xFFFFFF, // clCaptionText
    0xC0C0C0, // clActiveBorder
    0xC0C0C0, // clInactiveBorder
    0x808080, // clAppWorkSpace
    0x800000, // clHighlight
    0xFFFFFF, // clHighlightText
    0xC0C0C0, // clBtnFace
    0x808080, // clBtnShadow
    0x808080, // clGrayText
    0x000000, // clBtnText
    0xC0C0C0, // clInactiveCaptionText
    0xFFFFFF, // clBtnHighlight
    0x000000, // cl3DDkShadow
    0xC0C0C0, // cl3DLight
    0x000000, // clInfoText
    0xE1FFFF, // clInfoBk
};

// An entry's position is the system colour's index, so this table and the default one must keep
// the order of the constants in the header.
struct PapelPaleta {
    QPalette::ColorGroup grupo;
    QPalette::ColorRole papel;
    // When false, the group and role are ignored and the fixed default is used even with an
    // application running.
    bool temPapel;
};

// Where each system colour lives in a Qt palette; the desktop background has no palette role.
constexpr PapelPaleta PapeisSistema[25] = {
    {QPalette::Active, QPalette::Button, true}, // clScrollBar
    {QPalette::Active, QPalette::Window, false}, // clBackground
    {QPalette::Active, QPalette::Highlight, true}, // clActiveCaption
    {QPalette::Active, QPalette::Mid, true}, // clInactiveCaption
    {QPalette::Active, QPalette::Window, true}, // clMenu
    {QPalette::Active, QPalette::Base, true}, // clWindow
    {QPalette::Active, QPalette::Shadow, true}, // clWindowFrame
    {QPalette::Active, QPalette::WindowText, true}, // clMenuText
    {QPalette::Active, QPalette::Text, true}, // clWindowText
    {QPalette::Active, QPalette::HighlightedText, true}, // clCaptionText
    {QPalette::Active, QPalette::Button, true}, // clActiveBorder
    {QPalette::Active, QPalette::Button, true}, // clInactiveBorder
    {QPalette::Active, QPalette::Dark, true}, // clAppWorkSpace
    {QPalette::Active, QPalette::Highlight, true}, // clHighlight
    {QPalette::Active, QPalette::HighlightedText, true}, // clHighlightText
    {QPalette::Active, QPalette::Button, true}, // clBtnFace
    {QPalette::Active, QPalette::Dark, true}, // clBtnShadow
    {QPalette::Disabled, QPalette::Text, true}, // clGrayText
    {QPalette::Active, QPalette::ButtonText, true}, // clBtnText
    {QPalette::Active, QPalette::Light, true}, // clInactiveCaptionText
    {QPalette::Active, QPalette::Light, true}, // clBtnHighlight
    {QPalette::Active, QPalette::Shadow, true}, // cl3DDkShadow
    {QPalette::Active, QPalette::Midlight, true}, // cl3DLight
    {QPalette::Active, QPalette::ToolTipText, true}, // clInfoText
    {QPalette::Active, QPalette::ToolTipBase, true}, // clInfoBk
};

struct NomeCor {
    TColor cor;
    const char* nome;
};

// Values and names are both unique here, so the order of entries does not affect either search.
constexpr NomeCor NomesCores[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clActiveBorder, "clActiveBorder"},
    {clActiveCaption, "clActiveCaption"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clBackground, "clBackground"},
    {clBtnFace, "clBtnFace"},
    {clBtnHighlight, "clBtnHighlight"},
    {clBtnShadow, "clBtnShadow"},
    {clBtnText, "clBtnText"},
    {clCaptionText, "clCaptionText"},
    {clDefault, "clDefault"},
    {clGrayText, "clGrayText"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clInactiveBorder, "clInactiveBorder"},
    {clInactiveCaption, "clInactiveCaption"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clInfoBk, "clInfoBk"},
    {clInfoText, "clInfoText"},
    {clMenu, "clMenu"},
    {clMenuText, "clMenuText"},
    {clNone, "clNone"},
    {clScrollBar, "clScrollBar"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clWindowText, "clWindowText"},
};

} // namespace

TColor ColorToRGB(TColor cor)
{
    // The type is signed, so a set top bit means negative. Everything else passes unchanged,
    // clNone and clDefault included.
    if (cor >= 0)
        return cor;
    const int indice = cor & 0xFF;
    // Bits 8 to 30 must be clear: 0x80000005 gives index 5, while 0x80000105 is refused although
    // its low byte is also 5. This check also keeps the index inside both tables.
    if ((cor & 0x7FFFFF00) != 0 || indice > 24)
        return clBlack; // no such system colour
    // A plain QCoreApplication has no palette, so the cast fails and the fixed table answers.
    if (PapeisSistema[indice].temPapel && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const QColor c = QGuiApplication::palette().color(PapeisSistema[indice].grupo, PapeisSistema[indice].papel);
        return RGB(c.red(), c.green(), c.blue());
    }
    return CoresSistemaPadrao[indice];
}

QRgb ParaQRgb(TColor cor)
{
    const TColor c = ColorToRGB(cor);
    // Only the low three bytes are read, so clNone (0x1FFFFFFF) comes out white and clDefault
    // (0x20000000) black.
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

QColor ParaQColor(TColor cor)
{
    return QColor(ParaQRgb(cor));
}

// Alpha is dropped, and the top byte of the result is zero.
TColor DeQColor(const QColor& cor)
{
    const QColor rgb = cor.toRgb();
    return RGB(rgb.red(), rgb.green(), rgb.blue());
}

TColor DeQRgb(QRgb rgb)
{
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

QString ColorToString(TColor cor)
{
    for (const NomeCor& n : NomesCores)
        if (n.cor == cor)
            return QString::fromLatin1(n.nome);
    // The unsigned cast lets a value with the top bit set print as its eight digits: an unnamed
    // 0x80000019 becomes "$80000019".
    return QStringLiteral("$%1").arg(quint32(cor), 8, 16, QLatin1Char('0')).toUpper();
}

// Names are tried before numbers, ignoring case and outer blanks. On failure `cor` is left
// untouched.
bool StringToColor(const QString& texto, TColor& cor)
{
    const QString t = texto.trimmed();
    for (const NomeCor& n : NomesCores) {
        if (t.compare(QLatin1String(n.nome), Qt::CaseInsensitive) == 0) {
            cor = n.cor;
            return true;
        }
    }
    // A number as the old integer reading took it: decimal, "$hex" or "0xhex", optionally signed.
    QString numero = t;
    bool negativo = false;
    if (numero.startsWith(u'-') || numero.startsWith(u'+')) {
        negativo = numero.startsWith(u'-');
        numero.remove(0, 1);
    }
    // Stays false when no branch below applies, so empty text or hex without a prefix, such as
    // "FF8040", is refused.
    bool ok = false;
    qint64 v = 0;
    if (numero.startsWith(u'$'))
        v = numero.mid(1).toLongLong(&ok, 16);
    else if (numero.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = numero.mid(2).toLongLong(&ok, 16);
    else if (!numero.isEmpty() && numero.at(0).isDigit())
        v = numero.toLongLong(&ok, 10);
    // Qt's conversion skips leading blanks, so "$ FF" would otherwise pass.
    if (!ok || numero.contains(u' '))
        return false;
    if (negativo)
        v = -v;
    // Accepts both the unsigned and the signed reading of 32 bits: "$80000005" and "-2147483643"
    // both end up as clWindow.
    if (v > qint64(0xFFFFFFFFu) || v < qint64(INT32_MIN))
        return false;
    cor = TColor(quint32(v));
    return true;
}
