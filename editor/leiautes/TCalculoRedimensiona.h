#pragma once

// The arithmetic of the page resize dialog, without widgets: the width and height edits, their
// percentages of the reference size and the proportion, kept consistent as any one of them changes.
struct TCalculoRedimensiona {
    // The edits.
    long double Largura = 0;
    long double Altura = 0;
    long double PorcentagemLargura = 100;
    long double PorcentagemAltura = 100;
    // The size the percentages refer to, in the current unit.
    long double ReferenciaLargura = 0;
    long double ReferenciaAltura = 0;
    bool ManterProporcao = true;

    static constexpr long double PorcentagemMaxima = 999999;

    void Inicia(long double largura, long double altura);
    // A typed width or height keeps its decimals; both percentages follow it.
    void AlteraLargura(long double valor);
    void AlteraAltura(long double valor);
    // A size computed from a percentage is a whole number in the current unit (50 % of 21 cm is 10 cm).
    void AlteraPorcentagemLargura(long double valor);
    void AlteraPorcentagemAltura(long double valor);
    // The reference size read in pixels with the old unit and DPI and shown in the new unit at the new DPI
    // becomes the new reference and the edits; typed sizes are dropped, the percentages are kept.
    void TrocaUnidade(int unidadeAntiga, int dpiAntigo, int unidadeNova, int dpiNovo);

    // The percentage a value is of a reference. A reference of 0 gives no percentage: it stays as it was,
    // rather than dividing by zero.
    static long double Porcentagem(long double valor, long double referencia, long double anterior);
    // The whole size for a percentage of a reference.
    static long double DaPorcentagem(long double porcentagem, long double referencia);

private:
    void RecalculaPorcentagens();
};
