#include "Bitmap.h"
#include "BytesBitmap.h"
#include "Canvas.h"
#include "Pixels.h"
#include "platform/ExcecoesPlataforma.h"
#include "platform/Arquivos.h"
#include "platform/ArquivosSeguros.h"
#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>

bool TamanhoBitmapValido(qint64 largura, qint64 altura)
{
    return largura >= 0 && altura >= 0 && largura <= LadoMaximoBitmap && altura <= LadoMaximoBitmap
        && largura * altura <= PixelsMaximosBitmap;
}

namespace {

// The reserve of large pixel buffers. Only buffers of at least TamanhoMinimo bytes are kept (smaller
// ones come quickly from the heap), up to LimiteBytes in all; the oldest go back to the system first. A
// buffer is taken again only for a picture of exactly its size: the renderers make the same sizes over
// and over (the page, each panel, each decoded picture). The limit holds what one cold rendering of an
// A4 page at 300 DPI with a dozen pictures frees and takes again (page, copy, panels, pictures).
class ReservaPixels {
public:
    static constexpr qsizetype TamanhoMinimo = qsizetype(256) << 10;
    static constexpr qsizetype LimiteBytes = qsizetype(160) << 20;

    static ReservaPixels& Global()
    {
        static ReservaPixels* reserva = new ReservaPixels; // never freed: bitmaps may outlive statics
        return *reserva;
    }

    // A buffer of `tamanho` bytes, with its size stored in a header before the pixels.
    uchar* Toma(qsizetype tamanho)
    {
        {
            std::lock_guard<std::mutex> guarda(m_mutex);
            for (auto it = m_livres.rbegin(); it != m_livres.rend(); ++it) {
                if (TamanhoDe(*it) == tamanho) {
                    uchar* bloco = *it;
                    m_livres.erase(std::next(it).base());
                    m_total -= tamanho;
                    return bloco;
                }
            }
        }
        auto* bloco = static_cast<uchar*>(std::malloc(size_t(tamanho) + Cabecalho));
        if (!bloco)
            return nullptr;
        std::memcpy(bloco, &tamanho, sizeof tamanho);
        return bloco;
    }

    void Devolve(uchar* bloco)
    {
        const qsizetype tamanho = TamanhoDe(bloco);
        std::deque<uchar*> excesso;
        {
            std::lock_guard<std::mutex> guarda(m_mutex);
            if (tamanho > LimiteBytes) {
                excesso.push_back(bloco);
            } else {
                m_livres.push_back(bloco);
                m_total += tamanho;
                while (m_total > LimiteBytes) {
                    m_total -= TamanhoDe(m_livres.front());
                    excesso.push_back(m_livres.front());
                    m_livres.pop_front();
                }
            }
        }
        for (uchar* b : excesso)
            std::free(b);
    }

    static uchar* Pixels(uchar* bloco) { return bloco + Cabecalho; }

    void Esvazia()
    {
        std::deque<uchar*> livres;
        {
            std::lock_guard<std::mutex> guarda(m_mutex);
            livres.swap(m_livres);
            m_total = 0;
        }
        for (uchar* b : livres)
            std::free(b);
    }

private:
    // Keeps the pixels 64-byte apart from the block's start, so their alignment is malloc's.
    static constexpr size_t Cabecalho = 64;

    static qsizetype TamanhoDe(const uchar* bloco)
    {
        qsizetype tamanho;
        std::memcpy(&tamanho, bloco, sizeof tamanho);
        return tamanho;
    }

    std::mutex m_mutex;
    std::deque<uchar*> m_livres; // oldest first
    qsizetype m_total = 0;
};

void DevolveBloco(void* bloco)
{
    ReservaPixels::Global().Devolve(static_cast<uchar*>(bloco));
}

// A Format_RGB32 picture whose pixels are not initialised; null when memory runs out.
QImage NovaImagem(int largura, int altura)
{
    const qsizetype bytesLinha = qsizetype(largura) * 4;
    const qsizetype tamanho = bytesLinha * altura;
    if (tamanho < ReservaPixels::TamanhoMinimo)
        return QImage(largura, altura, QImage::Format_RGB32);
    uchar* bloco = ReservaPixels::Global().Toma(tamanho);
    if (!bloco)
        return QImage();
    return QImage(ReservaPixels::Pixels(bloco), largura, altura, bytesLinha, QImage::Format_RGB32, DevolveBloco, bloco);
}

QImage NovaImagemOuFalha(int largura, int altura)
{
    QImage nova = NovaImagem(largura, altura);
    if (nova.isNull())
        throw Exception(TextosPlataforma::MemoriaBitmap.arg(largura).arg(altura));
    return nova;
}

} // namespace

void EsvaziaReservaPixels()
{
    ReservaPixels::Global().Esvazia();
}

QImage NovaImagemRGB32(int largura, int altura)
{
    if (largura <= 0 || altura <= 0 || !TamanhoBitmapValido(largura, altura))
        return QImage();
    return NovaImagem(largura, altura);
}

TBitmap::TBitmap() = default;
TBitmap::TBitmap(int largura, int altura)
{
    SetSize(largura, altura);
}
TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int largura, int altura)
{
    if (!TamanhoBitmapValido(largura, altura))
        throw Exception(TextosPlataforma::TamanhoBitmapInvalido.arg(largura).arg(altura));
    if (largura == Width() && altura == Height())
        return;
    if (largura == 0 || altura == 0) {
        m_imagem = QImage();
        m_larguraVazia = largura;
        m_alturaVazia = altura;
        return;
    }
    QImage nova = NovaImagemOuFalha(largura, altura);
    // The overlap keeps its pixels; the rest is black.
    const int w = qMin(largura, m_imagem.width());
    const int h = qMin(altura, m_imagem.height());
    const QRgb preto = qRgb(0, 0, 0);
    for (int y = 0; y < altura; ++y) {
        auto* linha = reinterpret_cast<QRgb*>(nova.scanLine(y));
        if (y < h) {
            std::memcpy(linha, m_imagem.constScanLine(y), size_t(w) * sizeof(QRgb));
            PreenchePixels(linha + w, largura - w, preto);
        } else {
            PreenchePixels(linha, largura, preto);
        }
    }
    m_imagem = std::move(nova);
    m_larguraVazia = m_alturaVazia = 0;
}

void TBitmap::Recria(int largura, int altura, TColor cor)
{
    RecriaSemPreencher(largura, altura);
    if (m_imagem.isNull())
        return;
    const QRgb pixel = ParaQRgb(cor);
    // Rows without padding are one run.
    if (m_imagem.bytesPerLine() == qsizetype(largura) * 4) {
        PreenchePixels(reinterpret_cast<QRgb*>(m_imagem.bits()), largura * altura, pixel);
        return;
    }
    for (int y = 0; y < altura; ++y)
        PreenchePixels(reinterpret_cast<QRgb*>(m_imagem.scanLine(y)), largura, pixel);
}

void TBitmap::RecriaSemPreencher(int largura, int altura)
{
    if (!TamanhoBitmapValido(largura, altura))
        throw Exception(TextosPlataforma::TamanhoBitmapInvalido.arg(largura).arg(altura));
    if (largura == 0 || altura == 0) {
        m_imagem = QImage();
        m_larguraVazia = largura;
        m_alturaVazia = altura;
        return;
    }
    // Pixels of its own of the right size are simply written over.
    if (m_imagem.width() != largura || m_imagem.height() != altura || !m_imagem.isDetached())
        m_imagem = NovaImagemOuFalha(largura, altura);
    m_larguraVazia = m_alturaVazia = 0;
}

void TBitmap::Desacopla()
{
    if (m_imagem.isNull() || m_imagem.isDetached())
        return;
    QImage nova = NovaImagemOuFalha(m_imagem.width(), m_imagem.height());
    const size_t bytes = size_t(m_imagem.width()) * sizeof(QRgb);
    for (int y = 0; y < m_imagem.height(); ++y)
        std::memcpy(nova.scanLine(y), m_imagem.constScanLine(y), bytes);
    m_imagem = std::move(nova);
}

void TBitmap::Assign(const TBitmap& outro)
{
    m_imagem = outro.m_imagem;
    m_larguraVazia = outro.m_larguraVazia;
    m_alturaVazia = outro.m_alturaVazia;
    Transparent = outro.Transparent;
    TransparentColor = outro.TransparentColor;
}

std::unique_ptr<TBitmap> TBitmap::Copia() const
{
    auto c = std::make_unique<TBitmap>();
    c->Assign(*this);
    return c;
}

TCanvas& TBitmap::Canvas()
{
    if (!m_canvas)
        m_canvas = std::make_unique<TCanvas>(*this);
    return *m_canvas;
}

QRgb* TBitmap::ScanLine(int y)
{
    Desacopla();
    return reinterpret_cast<QRgb*>(m_imagem.scanLine(y));
}
const QRgb* TBitmap::ScanLine(int y) const
{
    return reinterpret_cast<const QRgb*>(m_imagem.constScanLine(y));
}

TColor TBitmap::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return -1;
    return DeQRgb(ScanLine(y)[x]);
}

void TBitmap::SetPixel(int x, int y, TColor cor)
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return;
    ScanLine(y)[x] = ParaQRgb(cor);
}

void TBitmap::DefineImagem(const QImage& imagem)
{
    if (!TamanhoBitmapValido(imagem.width(), imagem.height()))
        throw Exception(TextosPlataforma::TamanhoBitmapInvalido.arg(imagem.width()).arg(imagem.height()));
    m_imagem = imagem.convertToFormat(QImage::Format_RGB32);
    m_larguraVazia = m_alturaVazia = 0;
}

namespace {

uint32_t Le32(const uchar* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint16_t Le16(const uchar* p)
{
    return uint16_t(p[0] | (p[1] << 8));
}

void Grava32(uchar* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uchar(v >> (8 * i));
}

Exception BitmapInvalido()
{
    return Exception(TextosPlataforma::BitmapInvalido);
}

constexpr int TamanhoCabecalhoArquivo = 14;

} // namespace

// The header is checked by hand before the picture is decoded: sizes no bitmap could hold and pixel
// data cut short are refused rather than half read.
void TBitmap::LoadFromFile(const QString& arquivo)
{
    QFile f;
    const TAbertura abertura = AbreLeituraRegular(f, arquivo);
    if (abertura == TAbertura::NaoRegular)
        throw EInOutError(EInOutError::ErroGeral, TextosPlataforma::NaoArquivoComum.arg(arquivo));
    if (abertura != TAbertura::Aberto) {
        if (abertura == TAbertura::NaoEncontrado)
            throw EInOutError(
                EInOutError::ArquivoNaoEncontrado, TextosPlataforma::NaoAbreArquivo.arg(arquivo));
        throw EInOutError(EInOutError::ErroGeral, TextosPlataforma::NaoAbreArquivo.arg(arquivo));
    }
    // Largest file a valid bitmap can be: 32 bits a pixel, a palette and headers.
    if (f.size() > PixelsMaximosBitmap * 4 + 65536)
        throw BitmapInvalido();
    const QByteArray dados = f.readAll();
    const auto* p = reinterpret_cast<const uchar*>(dados.constData());
    const qint64 tamanho = dados.size();
    if (tamanho < TamanhoCabecalhoArquivo + 12 || p[0] != 'B' || p[1] != 'M')
        throw BitmapInvalido();
    const uint32_t inicioPixels = Le32(p + 10);
    const uint32_t tamanhoInfo = Le32(p + 14);
    if (tamanhoInfo < 12 || TamanhoCabecalhoArquivo + qint64(tamanhoInfo) > tamanho)
        throw BitmapInvalido();
    qint64 largura, altura;
    int bits;
    uint32_t compressao = 0;
    if (tamanhoInfo == 12) {
        largura = Le16(p + 18);
        altura = Le16(p + 20);
        bits = Le16(p + 24);
    } else {
        if (tamanhoInfo < 40)
            throw BitmapInvalido();
        largura = int32_t(Le32(p + 18));
        altura = int32_t(Le32(p + 22));
        bits = Le16(p + 28);
        compressao = Le32(p + 30);
    }
    if (altura < 0)
        altura = -altura;
    if (largura < 0 || !TamanhoBitmapValido(largura, altura))
        throw BitmapInvalido();
    if (largura == 0 || altura == 0) {
        SetSize(int(largura), int(altura));
        return;
    }
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        throw BitmapInvalido();
    if (compressao == 0 || compressao == 3) { // uncompressed rows: all of them must be in the file
        const qint64 bytesLinha = ((largura * bits + 31) / 32) * 4;
        if (qint64(inicioPixels) + bytesLinha * altura > tamanho)
            throw BitmapInvalido();
    }
    QImage imagem;
    if (!imagem.loadFromData(dados, "BMP") || imagem.width() != largura || imagem.height() != altura)
        throw BitmapInvalido();
    m_imagem = imagem.convertToFormat(QImage::Format_RGB32);
    m_larguraVazia = m_alturaVazia = 0;
}

// Written as a 24-bit bottom-up file, 3 bytes a pixel in the order blue, green, red, rows padded to 4 bytes.
QByteArray BytesArquivoBitmap(const TBitmap& bitmap)
{
    const int largura = bitmap.Width();
    const int altura = bitmap.Height();
    const qint64 bytesLinha = ((qint64(largura) * 24 + 31) / 32) * 4;
    const qint64 tamanhoPixels = bytesLinha * altura;
    constexpr int inicio = TamanhoCabecalhoArquivo + 40;
    QByteArray dados(inicio + tamanhoPixels, '\0');
    auto* p = reinterpret_cast<uchar*>(dados.data());
    p[0] = 'B';
    p[1] = 'M';
    Grava32(p + 2, uint32_t(dados.size()));
    Grava32(p + 10, inicio);
    Grava32(p + 14, 40);
    Grava32(p + 18, uint32_t(largura));
    Grava32(p + 22, uint32_t(altura));
    p[26] = 1; // planes
    p[28] = 24; // bits per pixel
    Grava32(p + 34, uint32_t(tamanhoPixels));
    Grava32(p + 38, 3780); // 96 pixels per inch
    Grava32(p + 42, 3780);
    for (int y = 0; y < altura; ++y) {
        const QRgb* linha = bitmap.ScanLine(y);
        uchar* saida = p + inicio + (altura - 1 - y) * bytesLinha;
        for (int x = 0; x < largura; ++x) {
            saida[3 * x] = uchar(qBlue(linha[x]));
            saida[3 * x + 1] = uchar(qGreen(linha[x]));
            saida[3 * x + 2] = uchar(qRed(linha[x]));
        }
    }
    return dados;
}

void TBitmap::SaveToFile(const QString& arquivo) const
{
    const QByteArray dados = BytesArquivoBitmap(*this);
    // Whole or not at all, and a failure tells why (a full disk, the file-size limit).
    const TResultadoArquivo gravado = GravaArquivo(arquivo, dados);
    if (!gravado)
        throw EInOutError(
            EInOutError::ErroDeEscrita, TextosPlataforma::NaoCriaArquivo.arg(arquivo) + QStringLiteral(": ") + gravado.Motivo);
}
