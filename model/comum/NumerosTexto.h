#pragma once
#include <QString>

// Numbers as texts, always in the Portuguese format.

QString FormataInteiro(int valor);
QString FormataReal(long double valor, int decimais);
QString CompletaComZeros(int valor, int tamanho);
long double ValorAbsoluto(long double valor);
