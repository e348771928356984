/*
 * Stores the 3-D flag as a widget property, looks it up through the parents and computes edit
 * heights.
 */
#include "kit/aparencia/Aparencia.h"
#include <QFontMetrics>
#include <QVariant>
#include <QWidget>

int TipoFormulario = 0;

namespace {
const char* const PropriedadeCtl3D = "vhCtl3D";
}

void DefineCtl3D(QWidget* controle, bool valor)
{
    controle->setProperty(PropriedadeCtl3D, valor);
    controle->update();
}

bool Ctl3D(const QWidget* controle)
{
    for (const QWidget* w = controle; w; w = w->parentWidget()) {
        const QVariant v = w->property(PropriedadeCtl3D);
        // A stored false is valid too and ends the walk; an unset property moves on to the parent.
        if (v.isValid())
            return v.toBool();
    }
    return true;
}

int AlturaEdit(const QFont& fonte, bool ctl3D)
{
    return QFontMetrics(fonte).height() + (ctl3D ? 8 : 6);
}
