#include "model/comum/ImagensArquivo.h"
#include "platform/Bitmap.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Encoding a picture on one thread and writing it on another gives the same file as SalvaImagem.

namespace {

QByteArray Le(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct CasoCodificada {
    const char* nome;
    int formato;
    const char* arquivo; // as given
    const char* gravado; // as written, the format's extension forced
};

class ImagemCodificada : public ::testing::TestWithParam<CasoCodificada> { };

TEST_P(ImagemCodificada, MesmosBytesQueSalvaImagem)
{
    const CasoCodificada& c = GetParam();
    QTemporaryDir a, b;
    TBitmap bitmap(13, 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x)
            bitmap.SetPixel(x, y, RGB(x * 19, y * 31, 128));
    ASSERT_TRUE(SalvaImagem(a.filePath(c.arquivo), bitmap, c.formato));
    const QByteArray bytes = CodificaImagem(bitmap, c.formato);
    ASSERT_TRUE(GravaImagemCodificada(b.filePath(c.arquivo), bytes, c.formato));
    EXPECT_FALSE(bytes.isEmpty());
    EXPECT_EQ(Le(b.filePath(c.gravado)), Le(a.filePath(c.gravado)));
    EXPECT_EQ(Le(b.filePath(c.gravado)), bytes);
}

INSTANTIATE_TEST_SUITE_P(Formatos, ImagemCodificada,
    ::testing::Values(CasoCodificada {"bitmap", exBitmap, "p.bmp", "p.bmp"},
        CasoCodificada {"bitmap_sem_extensao", exBitmap, "p", "p.bmp"},
        CasoCodificada {"jpeg", exJPEG, "p.jpg", "p.jpg"}, CasoCodificada {"jpeg_outra_extensao", exJPEG, "p.png", "p.png.jpg"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(ImagemCodificadaFalhas, PastaInexistenteEFormatoDesconhecido)
{
    QTemporaryDir a;
    TBitmap bitmap(3, 3);
    EXPECT_FALSE(GravaImagemCodificada(a.filePath("nao/existe/p.jpg"), CodificaImagem(bitmap, exJPEG), exJPEG));
    // No format: nothing encoded, nothing written, as SalvaImagem does.
    EXPECT_TRUE(CodificaImagem(bitmap, 7).isEmpty());
    EXPECT_TRUE(GravaImagemCodificada(a.filePath("p.x"), QByteArray(), 7));
    EXPECT_FALSE(QFile::exists(a.filePath("p.x")));
    // A bitmap without pixels: the two steps succeed or fail as SalvaImagem does.
    TBitmap vazio;
    bool emDoisPassos = false;
    try {
        emDoisPassos = GravaImagemCodificada(a.filePath("w.jpg"), CodificaImagem(vazio, exJPEG), exJPEG);
    } catch (...) {
        emDoisPassos = false;
    }
    EXPECT_EQ(emDoisPassos, SalvaImagem(a.filePath("v.jpg"), vazio, exJPEG));
}

} // namespace
