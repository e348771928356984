#pragma once
#include <QChar>
#include <QString>

// Upper case of the letters a to z only, as file names, extensions, class names and the macros of page
// names are compared: the other letters (accented ones included) are left as they are, whatever the
// locale.
inline QChar MaiusculaAscii(QChar c)
{
    return (c >= u'a' && c <= u'z') ? QChar(c.unicode() - 32) : c;
}

inline QString MaiusculasAscii(QString texto)
{
    for (QChar& c : texto)
        c = MaiusculaAscii(c);
    return texto;
}
