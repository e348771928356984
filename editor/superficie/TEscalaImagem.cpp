#include "editor/superficie/TEscalaImagem.h"
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Past this zoomed side the raster engine gives up its fixed point for both sides.
constexpr int LadoPontoFixo = 0x7FFF;

} // namespace

TEscalaImagem::TEscalaImagem(QSize origem, QSize destino)
{
    const bool centro = destino.width() > LadoPontoFixo || destino.height() > LadoPontoFixo;
    m_x = Eixo(origem.width(), destino.width(), centro);
    m_y = Eixo(origem.height(), destino.height(), centro);
}

TEscalaImagem::TEixo TEscalaImagem::Eixo(int origem, int destino, bool centro)
{
    TEixo e;
    if (origem <= 0 || destino <= 0)
        return e;
    if (centro) {
        e.Centro = true;
        e.LadoOrigem = origem;
        e.LadoDestino = destino;
        return e;
    }
    // The same doubles, truncation and rounding up as the raster engine's stretch, so that the same
    // columns come out; an equal size gives each pixel its own.
    const double escala = double(origem) / double(destino);
    e.Passo = int64_t(int(65536.0 * escala));
    e.Base = int64_t(std::ceil(0.5 * escala * 65536.0)) - 1;
    return e;
}

void TEscalaImagem::CopiaParte(const QImage& imagem, const QRect& parte, QImage& faixa) const
{
    if (parte.isEmpty() || imagem.isNull())
        return;
    const int largura = parte.width();
    // Runs of screen columns that show one source column: where each starts, and that column.
    std::vector<int> inicios, colunas;
    inicios.reserve(size_t(largura));
    colunas.reserve(size_t(largura));
    for (int i = 0; i < largura; ++i) {
        const int c = m_x.Origem(parte.left() + i);
        if (colunas.empty() || c != colunas.back()) {
            inicios.push_back(i);
            colunas.push_back(c);
        }
    }
    const size_t trechos = colunas.size();
    inicios.push_back(largura);
    // Zoomed in twice or more, a source pixel is written eight at a time, as one block: the next run
    // writes over what this one went past.
    const bool emBlocos = size_t(largura) >= 2 * trechos;
    int anterior = -1;
    for (int j = 0; j < parte.height(); ++j) {
        auto* destino = reinterpret_cast<QRgb*>(faixa.scanLine(j));
        const int y = m_y.Origem(parte.top() + j);
        // Zoomed in, rows repeat: the row above is copied whole.
        if (y == anterior) {
            std::memcpy(destino, faixa.constScanLine(j - 1), size_t(largura) * sizeof(QRgb));
            continue;
        }
        anterior = y;
        const auto* linha = reinterpret_cast<const QRgb*>(imagem.constScanLine(y));
        for (size_t t = 0; t < trechos; ++t) {
            const QRgb cor = linha[colunas[t]];
            int i = inicios[t];
            const int fim = inicios[t + 1];
            if (emBlocos && fim - i <= 8 && i + 8 <= largura) {
                const QRgb bloco[8] = {cor, cor, cor, cor, cor, cor, cor, cor};
                std::memcpy(destino + i, bloco, sizeof bloco);
                continue;
            }
            for (; i < fim; ++i)
                destino[i] = cor;
        }
    }
}
