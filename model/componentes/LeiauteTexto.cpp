#include "model/componentes/LeiauteTexto.h"
#include <algorithm>
#include <climits>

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

std::vector<TLinhaPosicionada> PosicionaLinhas(const QStringList& linhas, const TCaixaTexto& caixa, int alturaLinha,
    const std::function<int(const QString&)>& mede)
{
    auto satura = [](int64_t v) { return int(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); };
    std::vector<TLinhaPosicionada> saida;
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
    for (int64_t k = 0; k < n; ++k) {
        if (h * k + 1 > altura)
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
        y0 += h;
    }
    return saida;
}
