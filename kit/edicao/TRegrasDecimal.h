#pragma once
#include "kit/edicao/RegrasInteiro.h"
#include "platform/Numeros.h"

// The text rules of the decimal edit: at most Tamanho integer digits and TamanhoDecimal decimals, a
// thousands separator every three integer digits, the caret kept after the same significant character
// (a digit, an allowed sign or the decimal separator) while the text is regrouped.
class TRegrasDecimal {
public:
    // When both separators are the same the grouping uses the other character, so that a grouped
    // "1.234" can never read back as 1,234.
    explicit TRegrasDecimal(QChar decimal = SeparadorDecimal, QChar milhar = SeparadorMilhar);

    bool Sinal = false;
    int Tamanho = 6;
    int TamanhoDecimal = 2;

    QChar Decimal() const { return m_decimal; }
    QChar Milhar() const { return m_milhar; }

    // Digits, the first decimal separator and (with Sinal) one sign in front; nothing else.
    QString Limpa(const QString& texto) const;
    // Groups the integer digits, drops leading zeros and, when completing, pads or cuts the decimals to
    // TamanhoDecimal. Keeps at most Tamanho integer digits, the rightmost ones.
    QString Formata(const QString& texto, bool completa) const;
    int DigitosInteiros(const QString& texto) const;
    int DigitosDecimais(const QString& texto) const;
    int ContaSignificativos(const QString& texto, int n) const;
    int PosicaoSignificativos(const QString& texto, int n) const;
    // Cuts a cleaned text to Tamanho integer digits (the leading ones) and TamanhoDecimal decimals.
    QString Corta(const QString& limpo) const;

    // After any change of the text (typing, pasting, dropping, input methods): cleaned, cut, regrouped,
    // with the caret after the same significant character.
    TEstadoEdicao AplicaMudanca(const TEstadoEdicao& estado) const;
    // An assigned text: cleaned, cut to the leading digits and completed. Empty stays empty.
    QString TextoAtribuido(const QString& texto) const;
    // Leaving the field: decimals completed, separators renewed.
    QString TextoAoSair(const QString& texto) const;

    // What a typed key does to the edit.
    enum class TAcaoTecla { Aceita, Recusa, TrocaPorDecimal, ApagaMilhar };
    TAcaoTecla AvaliaTecla(QChar tecla, const TEstadoEdicao& estado) const;
    // Backspace just after a thousands separator: the separator and the digit before it go, the caret
    // stays after the significant character before them.
    TEstadoEdicao ApagaMilhar(const TEstadoEdicao& estado) const;

    long double Valor(const QString& texto) const;
    // Shortest decimal text of the value through the assignment rule; a negative value without Sinal
    // empties the edit.
    QString TextoDeValor(long double valor) const;

private:
    bool Significativo(const QString& texto, qsizetype i, bool& separadorVisto) const;
    QChar m_decimal;
    QChar m_milhar;
};
