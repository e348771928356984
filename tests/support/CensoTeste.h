#pragma once
#include "kit/censo/VerificacaoJanela.h"
#include <QStringList>
#include <QWidget>

// What the window census would find wrong in a window as it stands (controls outside their parents,
// overlapping, without a size or with cut text), one line per fault; empty when the window is whole.
// Only for test programs that link the kit.
inline QStringList FalhasDoCenso(const QWidget& janela)
{
    QStringList falhas;
    for (const TFalhaJanela& f : VerificaControles(janela))
        falhas << f.Verificacao + QStringLiteral(": ") + f.Controle + QStringLiteral(" (") + f.Detalhe + QStringLiteral(")");
    return falhas;
}
