/*
 * Turns zoom texts into percentages and moves through a fixed ascending list of steps, keeping the
 * shown text and its index together. A typed text that is not spelled exactly like a step keeps
 * index -1; the next step in or out then starts from its number, and from there on the index alone
 * leads.
 */
#include "output/visualizador/ZoomVisualizador.h"
#include <algorithm>
#include <cstdlib>

const std::array<QString, TZoomVisualizador::QuantidadePassos>& TZoomVisualizador::Passos()
{
    static const std::array<QString, QuantidadePassos> passos {QStringLiteral("10 %"), QStringLiteral("25 %"),
        QStringLiteral("30 %"), QStringLiteral("50 %"), QStringLiteral("66 %"), QStringLiteral("75 %"),
        QStringLiteral("90 %"), QStringLiteral("100 %"), QStringLiteral("120 %"), QStringLiteral("150 %"),
        QStringLiteral("200 %"), QStringLiteral("300 %"), QStringLiteral("400 %"), QStringLiteral("600 %")};
    return passos;
}

int TZoomVisualizador::ValorZoom(const QString& texto)
{
    long long valor = 0;
    bool algum = false;
    for (QChar c : texto) {
        if (c == u' ' || c == u'%')
            continue;
        if (c < u'0' || c > u'9')
            return 0;
        algum = true;
        valor = valor * 10 + (c.unicode() - u'0');
        // Far beyond any step: held before it can overflow, and the caller holds it to the last step.
        if (valor > 1000000)
            valor = 1000000;
    }
    return algum ? int(valor) : 0;
}

int TZoomVisualizador::IndiceZoomMaisProximo(int valor)
{
    int melhor = 0;
    int diferenca = -1;
    for (int i = 0; i < QuantidadePassos; ++i) {
        const int d = std::abs(ValorZoom(Passos()[size_t(i)]) - valor);
        // The strict comparison keeps the first step found at a distance: 110 is 10 away from both
        // 100 and 120, and 100 stays.
        if (diferenca < 0 || d < diferenca) {
            melhor = i;
            diferenca = d;
        }
    }
    return melhor;
}

double TZoomVisualizador::Fator() const
{
    const int v = std::min(ValorZoom(m_texto), ValorZoom(Passos().back()));
    return v / 100.0;
}

void TZoomVisualizador::Seleciona(int indice)
{
    // Holds requests from just outside the list: a typed "600%" has index -1, so a step in asks
    // for 14 and gets 13.
    m_indice = std::clamp(indice, 0, QuantidadePassos - 1);
    m_texto = Passos()[size_t(m_indice)];
}

bool TZoomVisualizador::Aproxima()
{
    if (m_indice >= 0) {
        if (m_indice == QuantidadePassos - 1)
            return false;
        Seleciona(m_indice + 1);
        return true;
    }
    const int v = ValorZoom(m_texto);
    const int n = IndiceZoomMaisProximo(v);
    // The nearest step may lie on either side of the value: 140 is nearest to 150, which is
    // already the step in, while 110 is nearest to 100, so the one after it is taken, 120.
    Seleciona(ValorZoom(Passos()[size_t(n)]) > v ? n : n + 1);
    return true;
}

bool TZoomVisualizador::Afasta()
{
    if (m_indice >= 0) {
        if (m_indice == 0)
            return false;
        Seleciona(m_indice - 1);
        return true;
    }
    const int v = ValorZoom(m_texto);
    const int n = IndiceZoomMaisProximo(v);
    Seleciona(ValorZoom(Passos()[size_t(n)]) < v ? n : n - 1);
    return true;
}

bool TZoomVisualizador::DefineTexto(const QString& texto)
{
    const int v = ValorZoom(texto);
    if (v == 0)
        return false;
    if (v > ValorZoom(Passos().back())) {
        Seleciona(QuantidadePassos - 1);
        return true;
    }
    m_texto = texto;
    const auto i = std::find(Passos().begin(), Passos().end(), texto);
    m_indice = i == Passos().end() ? -1 : int(i - Passos().begin());
    return true;
}
