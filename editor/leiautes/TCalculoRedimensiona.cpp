/*
 * Keeps four linked numbers in step: width, height and the percentage each is of a reference size.
 * Each edit method stores the value given, derives its counterpart through Porcentagem or
 * DaPorcentagem and, when ManterProporcao is set, copies that percentage to the other side and
 * recomputes that side's size. Sizes are derived from the reference and not from the previous
 * edit, so repeated changes do not pile up rounding.
 */
#include "editor/leiautes/TCalculoRedimensiona.h"
#include "model/comum/Unidades.h"
#include "platform/Arredondamento.h"
#include <algorithm>

long double TCalculoRedimensiona::Porcentagem(long double valor, long double referencia, long double anterior)
{
    if (referencia == 0)
        return anterior;
    return std::clamp<long double>(valor / referencia * 100, 0, PorcentagemMaxima);
}

long double TCalculoRedimensiona::DaPorcentagem(long double porcentagem, long double referencia)
{
    return Arredonda(porcentagem / 100 * referencia);
}

void TCalculoRedimensiona::Inicia(long double largura, long double altura)
{
    Largura = ReferenciaLargura = largura;
    Altura = ReferenciaAltura = altura;
    PorcentagemLargura = PorcentagemAltura = 100;
}

void TCalculoRedimensiona::RecalculaPorcentagens()
{
    PorcentagemLargura = Porcentagem(Largura, ReferenciaLargura, PorcentagemLargura);
    PorcentagemAltura = Porcentagem(Altura, ReferenciaAltura, PorcentagemAltura);
}

void TCalculoRedimensiona::AlteraLargura(long double valor)
{
    Largura = valor;
    RecalculaPorcentagens();
    // With a reference of 20 by 30, a width of 10 gives 50 %, and the height becomes 15. This
    // replaces the height percentage that RecalculaPorcentagens has just taken from the old
    // height.
    if (ManterProporcao) {
        PorcentagemAltura = PorcentagemLargura;
        Altura = DaPorcentagem(PorcentagemAltura, ReferenciaAltura);
    }
}

void TCalculoRedimensiona::AlteraAltura(long double valor)
{
    Altura = valor;
    RecalculaPorcentagens();
    if (ManterProporcao) {
        PorcentagemLargura = PorcentagemAltura;
        Largura = DaPorcentagem(PorcentagemLargura, ReferenciaLargura);
    }
}

void TCalculoRedimensiona::AlteraPorcentagemLargura(long double valor)
{
    // Clamped before the size is derived, so the size matches the percentage kept: -5 gives 0 %
    // and a width of 0.
    PorcentagemLargura = std::clamp<long double>(valor, 0, PorcentagemMaxima);
    Largura = DaPorcentagem(PorcentagemLargura, ReferenciaLargura);
    if (ManterProporcao) {
        PorcentagemAltura = PorcentagemLargura;
        Altura = DaPorcentagem(PorcentagemAltura, ReferenciaAltura);
    }
}

void TCalculoRedimensiona::AlteraPorcentagemAltura(long double valor)
{
    PorcentagemAltura = std::clamp<long double>(valor, 0, PorcentagemMaxima);
    Altura = DaPorcentagem(PorcentagemAltura, ReferenciaAltura);
    if (ManterProporcao) {
        PorcentagemLargura = PorcentagemAltura;
        Largura = DaPorcentagem(PorcentagemLargura, ReferenciaLargura);
    }
}

void TCalculoRedimensiona::TrocaUnidade(int unidadeAntiga, int dpiAntigo, int unidadeNova, int dpiNovo)
{
    // Whole pixels are the step between the two units, and both counts must be read before the
    // references are overwritten below.
    const int larguraPixels = UnidadeParaPixels(unidadeAntiga, dpiAntigo, ReferenciaLargura);
    const int alturaPixels = UnidadeParaPixels(unidadeAntiga, dpiAntigo, ReferenciaAltura);
    Largura = ReferenciaLargura = PixelsParaUnidade(larguraPixels, unidadeNova, dpiNovo);
    Altura = ReferenciaAltura = PixelsParaUnidade(alturaPixels, unidadeNova, dpiNovo);
}
