#include "model/componentes/LeiauteTexto.h"
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The state of one wrap: the committed part of the current line and the word being read.
class TQuebra {
public:
    TQuebra(int largura, const std::function<int(const QString&)>& mede)
        : m_largura(largura)
        , m_mede(mede)
    {
    }

    void Linha(const QString& linha)
    {
        if (linha.isEmpty()) {
            m_saida.append(QString());
            return;
        }
        const int ultimo = int(linha.size()) - 1;
        for (int i = 0; i <= ultimo; ++i) {
            const QChar c = linha.at(i);
            if (c == QLatin1Char(' '))
                Espaco();
            else if (i < ultimo)
                Letra(c);
            else
                UltimaLetra(c);
        }
        // Whatever the last character left behind belongs to this source line: it is written out before
        // the next one (an empty line included), never joined to it.
        m_linha += m_palavra;
        m_palavra.clear();
        Emite(m_linha);
    }

    QStringList Resultado() const { return m_saida; }

private:
    bool Cabe(const QString& texto) const { return m_mede(texto) <= m_largura; }

    void Emite(QString& texto)
    {
        // Only a box narrower than one character could produce an empty piece here; it is not a line.
        if (!texto.isEmpty())
            m_saida.append(texto);
        texto.clear();
    }

    void Letra(QChar c)
    {
        // A word that no longer fits even on a line of its own is broken here, at the box edge, on a line
        // of its own.
        if (!Cabe(m_palavra + c)) {
            Emite(m_linha);
            Emite(m_palavra);
        }
        m_palavra += c;
    }

    void Espaco()
    {
        // The space itself is not measured: it may hang past the edge at the end of the line.
        if (Cabe(m_linha + m_palavra)) {
            m_linha += m_palavra + QLatin1Char(' ');
        } else {
            // The word moves whole to the next line, which it fits by itself (Letra keeps every word
            // within the box).
            Emite(m_linha);
            m_linha = m_palavra + QLatin1Char(' ');
        }
        m_palavra.clear();
    }

    void UltimaLetra(QChar c)
    {
        const QString palavra = m_palavra + c;
        m_palavra.clear();
        if (Cabe(m_linha + palavra)) {
            m_linha += palavra;
            return;
        }
        Emite(m_linha);
        if (Cabe(palavra)) {
            m_linha = palavra;
        } else {
            m_linha = palavra.left(palavra.size() - 1);
            Emite(m_linha);
            m_linha = QString(c);
        }
    }

    int m_largura;
    const std::function<int(const QString&)>& m_mede;
    QString m_linha;
    QString m_palavra;
    QStringList m_saida;
};

} // namespace

QStringList QuebraLinhas(const QStringList& linhas, int largura, const std::function<int(const QString&)>& mede)
{
    TQuebra quebra(largura, mede);
    for (const QString& linha : linhas)
        quebra.Linha(linha);
    return quebra.Resultado();
}

namespace {

// PosicionaLinhas, keeping in `larguras` the width measured for each line placed.
std::vector<TLinhaPosicionada> Posiciona(const QStringList& linhas, const TCaixaTexto& caixa, int alturaLinha,
    const std::function<int(const QString&)>& mede, int quantidade, std::vector<int>& larguras)
{
    auto satura = [](int64_t v) { return int(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); };
    std::vector<TLinhaPosicionada> saida;
    larguras.clear();
    if (linhas.isEmpty())
        return saida;
    const int64_t n = linhas.size();
    const int64_t h = alturaLinha;
    const int64_t largura = caixa.Largura, altura = caixa.Altura;
    const int64_t eh = caixa.EspacamentoHorizontal, ev = caixa.EspacamentoVertical, el = caixa.EspacamentoLinha;
    const int64_t total = std::min(h * n, altura);
    int64_t y0;
    switch (caixa.AlinhamentoVertical) {
    case 1:
        y0 = altura - total - ev - (n - 1) * el;
        break;
    case 2:
        y0 = (altura - total - (n - 1) * el) / 2 + ev;
        break;
    default:
        y0 = ev;
        break;
    }
    const int64_t limite = quantidade < 0 ? n : std::min<int64_t>(quantidade, n);
    for (int64_t k = 0; k < limite; ++k) {
        if (quantidade < 0 && h * k + 1 > altura)
            break;
        const QString& linha = linhas.at(k);
        const int64_t w = mede(linha);
        int64_t x;
        switch (caixa.AlinhamentoHorizontal) {
        case 1:
            x = largura - w - eh;
            break;
        case 2:
            x = (largura - w) / 2 + eh;
            break;
        default:
            x = eh;
            break;
        }
        saida.push_back({satura(x), satura(y0 + k * el), linha});
        larguras.push_back(satura(w));
        y0 += h;
    }
    return saida;
}

// How far the span [inicio, inicio + extensao) reaches out of [0, limite): before 0 and past the limit.
std::pair<int64_t, int64_t> Fora(int64_t inicio, int64_t extensao, int64_t limite)
{
    return {std::max<int64_t>(0, -inicio), std::max<int64_t>(0, inicio + extensao - limite)};
}

int64_t EscalaParaCima(int64_t v, long double fator)
{
    const long double r = std::ceil(v * fator);
    return std::isfinite(r) ? int64_t(std::clamp<long double>(r, 0, INT_MAX)) : INT_MAX;
}

} // namespace

std::vector<TLinhaPosicionada> PosicionaLinhas(const QStringList& linhas, const TCaixaTexto& caixa, int alturaLinha,
    const std::function<int(const QString&)>& mede, int quantidade)
{
    std::vector<int> larguras;
    return Posiciona(linhas, caixa, alturaLinha, mede, quantidade, larguras);
}

TLeiauteTexto FazLeiaute(const QStringList& origem, const TCaixaTexto& caixa, int alturaLinha,
    const std::function<int(const QString&)>& mede)
{
    TLeiauteTexto l;
    l.Caixa = caixa;
    l.AlturaLinha = alturaLinha;
    l.Linhas = QuebraLinhas(origem, caixa.Largura, mede);
    l.Desenhadas = Posiciona(l.Linhas, caixa, alturaLinha, mede, -1, l.Larguras);
    return l;
}

TLeiauteEscalado EscalaLeiaute(const TLeiauteTexto& leiaute, const TCaixaTexto& caixa, long double fatorX,
    long double fatorY, int tamanho, const std::function<int(int, const QString&)>& mede,
    const std::function<int(int)>& alturaLinha)
{
    // How far each line may reach out of the box at this scale: as far as it did at the page's size.
    struct TFolga {
        int64_t esquerda, direita, topo, base;
    };
    std::vector<TFolga> folgas;
    const int quantidade = int(leiaute.Desenhadas.size());
    for (int k = 0; k < quantidade; ++k) {
        const TLinhaPosicionada& l = leiaute.Desenhadas[size_t(k)];
        const auto [esquerda, direita] = Fora(l.X, leiaute.Larguras[size_t(k)], leiaute.Caixa.Largura);
        const auto [topo, base] = Fora(l.Y, leiaute.AlturaLinha, leiaute.Caixa.Altura);
        folgas.push_back({EscalaParaCima(esquerda, fatorX), EscalaParaCima(direita, fatorX),
            EscalaParaCima(topo, fatorY), EscalaParaCima(base, fatorY)});
    }

    auto coloca = [&](int tamanhoFonte, bool& cabe) {
        const std::function<int(const QString&)> medeNoTamanho
            = [&](const QString& s) { return mede(tamanhoFonte, s); };
        const int h = alturaLinha(tamanhoFonte);
        std::vector<int> larguras;
        std::vector<TLinhaPosicionada> linhas
            = Posiciona(leiaute.Linhas, caixa, h, medeNoTamanho, quantidade, larguras);
        cabe = true;
        for (size_t k = 0; k < linhas.size() && cabe; ++k) {
            const auto [esquerda, direita] = Fora(linhas[k].X, larguras[k], caixa.Largura);
            const auto [topo, base] = Fora(linhas[k].Y, h, caixa.Altura);
            const TFolga& f = folgas[k];
            cabe = esquerda <= f.esquerda && direita <= f.direita && topo <= f.topo && base <= f.base;
        }
        return linhas;
    };

    const int inicial = std::max(1, tamanho);
    bool cabe = false;
    std::vector<TLinhaPosicionada> linhas = coloca(inicial, cabe);
    if (cabe)
        return {inicial, std::move(linhas)};
    // The largest smaller size that keeps the lines in; widths grow with the size, give or take a pixel of
    // hinting, so a halving search finds it in a few measurements.
    int baixo = 1, alto = inicial - 1, melhor = 0;
    std::vector<TLinhaPosicionada> melhores;
    while (baixo <= alto) {
        const int meio = baixo + (alto - baixo) / 2;
        std::vector<TLinhaPosicionada> tentativa = coloca(meio, cabe);
        if (cabe) {
            melhor = meio;
            melhores = std::move(tentativa);
            baixo = meio + 1;
        } else {
            alto = meio - 1;
        }
    }
    if (melhor == 0)
        return {inicial, std::move(linhas)};
    return {melhor, std::move(melhores)};
}
