/*
 * Keeps pixels and percentages of a base size in step. Each change handler stores the edited value
 * and derives its counterpart on the same axis. With ManterProporcao on, it then copies that
 * percentage to the other axis and derives the pixels there.
 */
#include "output/exportacao/TTamanhoExportacao.h"
#include <cmath>

namespace {

double DuasCasas(double valor)
{
    // 33.333 becomes 3333.3, then 3333, then 33.33.
    return std::nearbyint(valor * 100.0) / 100.0;
}

} // namespace

void TTamanhoExportacao::CalculaPorcentagens()
{
    if (LarguraBase != 0)
        PorcentagemLargura = DuasCasas(double(Largura) / LarguraBase * 100.0);
    if (AlturaBase != 0)
        PorcentagemAltura = DuasCasas(double(Altura) / AlturaBase * 100.0);
}

int TTamanhoExportacao::PixelsDe(int base, double porcentagem)
{
    // The default rounding mode rounds halves to even, as the dialogs always did.
    const double valor = std::nearbyint(double(base) * (porcentagem / 100.0));
    // Written as a negation so that NaN, which fails both comparisons, also gives 0; converting an
    // out-of-range double to int is undefined.
    if (!(valor >= -2147483648.0 && valor <= 2147483647.0))
        return 0;
    return int(valor);
}

void TTamanhoExportacao::LarguraAlterada(int largura)
{
    Largura = largura;
    CalculaPorcentagens();
    if (ManterProporcao) {
        // With a 600 x 900 base, width 200 gives 33.33 percent and height 299.97, rounded to 300.
        PorcentagemAltura = PorcentagemLargura;
        Altura = PixelsDe(AlturaBase, PorcentagemAltura);
    }
}

void TTamanhoExportacao::AlturaAlterada(int altura)
{
    Altura = altura;
    CalculaPorcentagens();
    if (ManterProporcao) {
        PorcentagemLargura = PorcentagemAltura;
        Largura = PixelsDe(LarguraBase, PorcentagemLargura);
    }
}

void TTamanhoExportacao::PorcentagemLarguraAlterada(double porcentagem)
{
    PorcentagemLargura = DuasCasas(porcentagem);
    Largura = PixelsDe(LarguraBase, PorcentagemLargura);
    if (ManterProporcao) {
        PorcentagemAltura = PorcentagemLargura;
        Altura = PixelsDe(AlturaBase, PorcentagemAltura);
    }
}

void TTamanhoExportacao::PorcentagemAlturaAlterada(double porcentagem)
{
    PorcentagemAltura = DuasCasas(porcentagem);
    Altura = PixelsDe(AlturaBase, PorcentagemAltura);
    if (ManterProporcao) {
        PorcentagemLargura = PorcentagemAltura;
        Largura = PixelsDe(LarguraBase, PorcentagemLargura);
    }
}
