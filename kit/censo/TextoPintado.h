#pragma once
#include <QMargins>
#include <QString>
#include <QVariant>
#include <QWidget>

// A control that paints its own text (no label, no button) tells the window census what it paints and the
// margins it leaves inside its rectangle, so the census can measure that text against the room like any
// label's.
inline void DeclaraTextoPintado(QWidget& controle, const QString& texto, const QMargins& margens)
{
    controle.setProperty("vhTextoPintado", texto);
    controle.setProperty("vhMargensTexto",
        QVariant::fromValue(QRect(QPoint(margens.left(), margens.top()), QPoint(margens.right(), margens.bottom()))));
}
