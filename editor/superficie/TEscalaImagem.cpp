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
    std::vector<int> colunas(size_t(largura), 0);
    for (int i = 0; i < largura; ++i)
        colunas[size_t(i)] = m_x.Origem(parte.left() + i);
    int anterior = -1;
    for (int j = 0; j < parte.height(); ++j) {
        auto* destino = reinterpret_cast<QRgb*>(faixa.scanLine(j));
        const int y = m_y.Origem(parte.top() + j);
        // Zoomed in, rows repeat: the row above is copied whole.
        if (y == anterior) {
            std::memcpy(destino, faixa.constScanLine(j - 1), size_t(largura) * sizeof(QRgb));
            continue;
        }
        const auto* linha = reinterpret_cast<const QRgb*>(imagem.constScanLine(y));
        for (int i = 0; i < largura; ++i)
            destino[i] = linha[colunas[size_t(i)]];
        anterior = y;
    }
}
