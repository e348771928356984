#pragma once
#include <QString>
#include <array>

// The viewer's fourteen zoom steps and the step shown. At the start no step is chosen and the text is
// "100 %", so the first step in either direction goes to the neighbour of 100 % (120 % or 90 %).
class TZoomVisualizador {
public:
    static constexpr int QuantidadePassos = 14;
    static const std::array<QString, QuantidadePassos>& Passos();

    // The number in a zoom text: blanks and '%' are skipped, any other non-digit gives 0, as does an
    // empty text or a number too large to be a zoom.
    static int ValorZoom(const QString& texto);
    // The step whose value is nearest to `valor` (the lower one on ties).
    static int IndiceZoomMaisProximo(int valor);

    const QString& Texto() const { return m_texto; }
    // -1 while no step has been chosen.
    int Indice() const { return m_indice; }
    // The factor shown: the text's value / 100, held to the last step; 0 when the text has no value.
    double Fator() const;
    // One step in or out; false (nothing changed) at the end of the list.
    bool Aproxima();
    bool Afasta();
    // A typed text: values above the last step become the last step; false when it has no value.
    bool DefineTexto(const QString& texto);

private:
    void Seleciona(int indice);

    int m_indice = -1;
    QString m_texto = QStringLiteral("100 %");
};
