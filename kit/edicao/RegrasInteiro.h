#pragma once
#include <QChar>
#include <QString>
#include <cstdint>

// The text rules of the integer edit, kept apart from the widget so that typed, pasted, dropped,
// input-method and assigned text all pass the same functions and the rules can be tested as tables.

// What an edit shows after a change: the text, the caret and the length of the selection after it.
struct TEstadoEdicao {
    QString texto;
    int cursor = 0;
    int selecao = 0;
    bool operator==(const TEstadoEdicao&) const = default;
};

// The keys the integer edit lets reach its text: backspace, enter, the digits and, with the sign
// allowed, '+' and '-'.
bool TeclaInteiraPermitida(QChar tecla, bool sinal);

// Removes every character that is not a digit (or an allowed sign) and moves a sign typed after the
// first position to the front, replacing a sign already there. When the length did not change the caret
// and selection stay; otherwise the caret goes to the end with nothing selected.
TEstadoEdicao LimpaInteiro(const TEstadoEdicao& estado, bool sinal);

// The value of a text; 0 for an empty or unreadable text and for one that does not fit the type.
int32_t LeInteiro32(const QString& texto);
int64_t LeInteiro64(const QString& texto);
bool InteiroValido64(const QString& texto);

// The text an assigned value becomes: a negative value without the sign allowed empties the edit
// (only while the filtering is on).
QString TextoDeInteiro(int64_t valor, bool sinal, bool ligado);

// Switching the sign off removes the first '+', or when there is none the first '-'.
QString RemovePrimeiroSinal(const QString& texto);
