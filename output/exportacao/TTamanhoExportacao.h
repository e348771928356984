#pragma once

// The size of the exported pictures as the export dialogs keep it: pixels and percentages of a base
// page size, kept in step as the user types in either. Percentages are shown with two decimals, so
// they are kept rounded to two.
struct TTamanhoExportacao {
    int LarguraBase = 0;
    int AlturaBase = 0;
    int Largura = 0;
    int Altura = 0;
    double PorcentagemLargura = 100.0;
    double PorcentagemAltura = 100.0;
    bool ManterProporcao = true;

    // The percentages from the pixel sizes; an axis whose base is 0 keeps its percentage.
    void CalculaPorcentagens();
    // The pixel size of a percentage of a base: rounded to the nearest, halves to even.
    static int PixelsDe(int base, double porcentagem);

    void LarguraAlterada(int largura);
    void AlturaAlterada(int altura);
    void PorcentagemLarguraAlterada(double porcentagem);
    void PorcentagemAlturaAlterada(double porcentagem);
};
