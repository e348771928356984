/*
 * Checks numbers taken from component records and limits how deeply records nest. A value out of
 * range ends in the load exception, so the caller never goes on with it. Each nesting guard holds
 * one level of a shared counter for its lifetime.
 */
#include "model/componentes/RegistrosComponente.h"
#include "model/comum/ExcecoesVinhetarium.h"
#include "platform/Bitmap.h"
#include "platform/ExcecoesPlataforma.h"
#include <cmath>

namespace {
// Indexed by TSentido, so levels open in writing do not count against reading.
int g_profundidade[2] = {0, 0};
}

void FalhaAoCarregar()
{
    throw EVinhetariumFalhaAoCarregar();
}

void FalhaAoGravar()
{
    throw EInOutError(EInOutError::ErroDeEscrita, TextosPlataforma::ErroGravacaoDisco);
}

void ConfereTamanho(int64_t largura, int64_t altura)
{
    // Each side is checked on its own too: a size of 0 on one axis must not let the other be anything.
    if (!TamanhoBitmapValido(std::max<int64_t>(largura, 1), std::max<int64_t>(altura, 1)))
        FalhaAoCarregar();
}

void ConfereExtensao(int64_t largura, int64_t altura)
{
    if (largura > ExtensaoMaximaRegistro || altura > ExtensaoMaximaRegistro)
        FalhaAoCarregar();
}

void ConfereDPI(int64_t dpi)
{
    if (dpi < 1)
        FalhaAoCarregar();
}

void ConfereQuantidade(int64_t quantidade)
{
    if (quantidade < 0 || quantidade > QuantidadeMaximaRegistro)
        FalhaAoCarregar();
}

void ConferePosicao(int64_t posicao)
{
    if (posicao < -PosicaoMaximaRegistro || posicao > PosicaoMaximaRegistro)
        FalhaAoCarregar();
}

long double ConfereReal(long double valor)
{
    // NaN must be caught here, since it would pass a range test made of < and > comparisons.
    if (!std::isfinite(valor))
        FalhaAoCarregar();
    return valor;
}

TGuardaAninhamento::TGuardaAninhamento(TSentido sentido)
    : m_sentido(sentido)
{
    // Tested before the increment: a constructor that throws runs no destructor, so a refused
    // level must leave the count unchanged. With 64 levels open, the 65th is refused.
    if (g_profundidade[sentido] >= ProfundidadeMaximaRegistro) {
        if (sentido == Gravacao)
            FalhaAoGravar();
        FalhaAoCarregar();
    }
    ++g_profundidade[sentido];
}

TGuardaAninhamento::~TGuardaAninhamento()
{
    --g_profundidade[m_sentido];
}

int TGuardaAninhamento::Profundidade(TSentido sentido)
{
    return g_profundidade[sentido];
}
