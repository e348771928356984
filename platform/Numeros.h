#pragma once
#include <QString>

// Numbers are shown and typed in Brazilian Portuguese for the whole run, whatever the machine's locale:
// decimal comma, thousands dot.
constexpr QChar SeparadorDecimal = u',';
constexpr QChar SeparadorMilhar = u'.';

// Formats with a pattern of '#', '0', ',' (thousands grouping) and '.' (decimal point) as the old
// float formatting read them: "#,###,###,##0.##" gives "1.234,5" for 1234.5. Rounds to nearest.
QString FormatFloat(const QString& padrao, long double valor);
// General format with 15 significant digits ("0,1", "1E20"), decimal comma.
QString FloatToStr(long double valor);
// Reads "1.234,5", "1234,5", "-3", "1E5"; raises EConvertError with "'%s' is not a valid floating point
// value" on anything else.
long double StrToFloat(const QString& texto);
bool TryStrToFloat(const QString& texto, long double& valor);
// Raises EConvertError with "'%s' is not a valid integer value".
int StrToInt(const QString& texto);
bool TryStrToInt(const QString& texto, int& valor);
