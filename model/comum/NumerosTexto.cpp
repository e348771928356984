/*
 * Turns numbers into display texts through fixed patterns and zero padding.
 */
#include "model/comum/NumerosTexto.h"
#include "platform/Numeros.h"
#include <cmath>

QString FormataInteiro(int valor)
{
    return FormatFloat(QStringLiteral("#,###,###,##0"), valor);
}

QString FormataReal(long double valor, int decimais)
{
    QString padrao = QStringLiteral("#,###,###,##0");
    // With 2 decimals the pattern ends in ".##", whose '#' places show no trailing zeros; with 0
    // or less it has no decimal part.
    if (decimais > 0)
        padrao += u'.' + QString(decimais, u'#');
    return FormatFloat(padrao, valor);
}

QString CompletaComZeros(int valor, int tamanho)
{
    QString texto = QString::number(valor);
    // Pads but never cuts: 7 at width 3 gives "007", while 1234 stays whole.
    if (texto.size() < tamanho)
        texto.prepend(QString(tamanho - texto.size(), u'0'));
    return texto;
}

long double ValorAbsoluto(long double valor)
{
    return valor >= 0 ? valor : -valor;
}
