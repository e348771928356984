/*
 * Checks the JPEG functions by encoding small synthetic pictures and decoding them again, through
 * a file with GravaJpeg and LeJpeg or in memory with CodificaJpeg and DecodificaJpeg. Where a
 * round trip would prove too little, the tests call libjpeg directly, to inspect the encoded
 * header or to produce a greyscale stream. Damaged data must raise EJPEG with libjpeg's own code,
 * while trouble with the file itself raises EInOutError.
 */
#include "platform/ExcecoesPlataforma.h"
#include "platform/Jpeg.h"
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <jerror.h>
#include <jpeglib.h>

namespace {

// Four flat colour quarters: JPEG keeps flat areas close to their colour.
QImage Quartos(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y,
                y < h / 2 ? (x < w / 2 ? qRgb(200, 30, 30) : qRgb(30, 200, 30))
                          : (x < w / 2 ? qRgb(30, 30, 200) : qRgb(240, 240, 240)));
    return img;
}

// Compares channel by channel, because JPEG is lossy and exact equality would fail. Alpha is
// ignored.
bool Perto(QRgb a, QRgb b, int tolerancia)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerancia && std::abs(qGreen(a) - qGreen(b)) <= tolerancia
        && std::abs(qBlue(a) - qBlue(b)) <= tolerancia;
}

} // namespace

TEST(Jpeg, WrittenAndReadBackKeepsSizeAndColours)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("x.jpg"));
    const QImage origem = Quartos(64, 48);
    GravaJpeg(arquivo, origem);
    const QImage lida = LeJpeg(arquivo);
    ASSERT_EQ(lida.size(), origem.size());
    EXPECT_EQ(lida.format(), QImage::Format_RGB32);
    // One point in each quarter, at least 16 pixels from the inner edges, where compression may
    // mix neighbouring colours.
    for (const QPoint p : {QPoint(8, 8), QPoint(56, 8), QPoint(8, 40), QPoint(56, 40)})
        EXPECT_TRUE(Perto(lida.pixel(p), origem.pixel(p), 6)) << p.x() << "," << p.y();
    // JPEG stores no alpha, so decoded pixels must come out opaque.
    EXPECT_EQ(qAlpha(lida.pixel(3, 3)), 255);
}

TEST(Jpeg, BaselineColourQuality90)
{
    const QByteArray dados = CodificaJpeg(Quartos(16, 16));
    jpeg_decompress_struct info {};
    jpeg_error_mgr erro {};
    // libjpeg needs the error manager in place before jpeg_create_decompress, which may already
    // report errors through it.
    info.err = jpeg_std_error(&erro);
    jpeg_create_decompress(&info);
    // libjpeg reads straight from this memory without copying it, so dados has to outlive info.
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(dados.constData()), (unsigned long)dados.size());
    ASSERT_EQ(jpeg_read_header(&info, TRUE), JPEG_HEADER_OK);
    EXPECT_FALSE(info.progressive_mode);
    EXPECT_EQ(info.num_components, 3);
    EXPECT_EQ(info.jpeg_color_space, JCS_YCbCr);
    // Quality 90 scales the standard luminance table by 20%: its first entry 16 becomes 3.
    ASSERT_NE(info.quant_tbl_ptrs[0], nullptr);
    // With libjpeg's rounding this is (16 * 20 + 50) / 100 = 3 in integer arithmetic.
    EXPECT_EQ(info.quant_tbl_ptrs[0]->quantval[0], 3);
    jpeg_destroy_decompress(&info);
}

TEST(Jpeg, TruncatedOrDamagedFilesRaiseEJPEG)
{
    const QByteArray bom = CodificaJpeg(Quartos(64, 64));
    // Cut anywhere, the file is refused rather than read as half a picture.
    for (qsizetype n : {qsizetype(0), qsizetype(2), qsizetype(100), bom.size() / 2, bom.size() - 2}) {
        // The longest cut removes only the two-byte end marker. libjpeg treats a premature end as
        // a warning and carries on with a made-up marker, so the decoder has to turn that warning
        // into an exception.
        EXPECT_THROW(DecodificaJpeg(bom.left(n)), EJPEG) << n;
    }
    try {
        DecodificaJpeg(bom.left(bom.size() / 2));
        ADD_FAILURE();
    } catch (const EJPEG& e) {
        EXPECT_EQ(e.Codigo(), JWRN_JPEG_EOF);
        EXPECT_EQ(e.Message(), QStringLiteral("Erro JPEG nº %1").arg(JWRN_JPEG_EOF));
    }
    // No JPEG start marker here, so this fails at the first bytes and not at the end of the data.
    QByteArray lixo(200, 'x');
    try {
        DecodificaJpeg(lixo);
        ADD_FAILURE();
    } catch (const EJPEG& e) {
        EXPECT_EQ(e.Codigo(), JERR_NO_SOI);
    }
    // Scrambled picture data (past the headers) is refused as well.
    QByteArray estragado = bom;
    // FF DA starts the scan. For three components its header takes 14 bytes with the marker, so an
    // offset of 20 lands inside the compressed data.
    const qsizetype inicioDados = estragado.indexOf(QByteArray("\xFF\xDA", 2)) + 20;
    // The last two bytes are spared: the end marker stays intact, and the refusal must come from
    // the damaged data and not from a missing end.
    for (qsizetype i = inicioDados; i < estragado.size() - 2; i += 7)
        estragado[i] = char(0xFF);
    EXPECT_THROW(DecodificaJpeg(estragado), EJPEG);
}

TEST(Jpeg, MissingFileIsAnIoError)
{
    QTemporaryDir pasta;
    try {
        LeJpeg(pasta.filePath(QStringLiteral("nada.jpg")));
        ADD_FAILURE();
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode(), EInOutError::ArquivoNaoEncontrado);
    }
    EXPECT_THROW(GravaJpeg(pasta.filePath(QStringLiteral("nao/existe.jpg")), Quartos(8, 8)), EInOutError);
}

TEST(Jpeg, EmptyPictureCannotBeWritten)
{
    EXPECT_THROW(CodificaJpeg(QImage()), EJPEG);
}

TEST(Jpeg, ReadsGreyscaleFiles)
{
    QImage cinza(16, 8, QImage::Format_Grayscale8);
    cinza.fill(100);
    QByteArray dados;
    {
        // Encode greyscale straight through libjpeg.
        jpeg_compress_struct info {};
        jpeg_error_mgr erro {};
        info.err = jpeg_std_error(&erro);
        jpeg_create_compress(&info);
        // A null pointer and zero size make jpeg_mem_dest allocate the output buffer itself. The
        // caller owns it, so it is freed below, after the bytes have been copied into dados.
        unsigned char* saida = nullptr;
        unsigned long tamanho = 0;
        jpeg_mem_dest(&info, &saida, &tamanho);
        info.image_width = 16;
        info.image_height = 8;
        info.input_components = 1;
        info.in_color_space = JCS_GRAYSCALE;
        jpeg_set_defaults(&info);
        jpeg_start_compress(&info, TRUE);
        // jpeg_write_scanlines advances next_scanline, which ends the loop.
        while (info.next_scanline < info.image_height) {
            JSAMPROW linha = cinza.scanLine(int(info.next_scanline));
            jpeg_write_scanlines(&info, &linha, 1);
        }
        jpeg_finish_compress(&info);
        jpeg_destroy_compress(&info);
        dados = QByteArray(reinterpret_cast<const char*>(saida), qsizetype(tamanho));
        free(saida);
    }
    const QImage lida = DecodificaJpeg(dados);
    ASSERT_EQ(lida.size(), QSize(16, 8));
    // A single grey channel must come back as equal red, green and blue, not as a one-channel
    // picture.
    EXPECT_TRUE(Perto(lida.pixel(5, 5), qRgb(100, 100, 100), 2));
}
