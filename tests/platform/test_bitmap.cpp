/*
 * Checks a bitmap's size rules, pixel access, copying and round trip through a file. Resizing
 * keeps the pixels that both sizes share, a copy has pixels of its own, and negative or too large
 * sizes raise. The file tests save a small bitmap and then look at its bytes, or damage them to
 * see the load fail.
 */
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Bitmap, GrowingKeepsTheOverlapAndAddsBlack)
{
    TBitmap b(2, 2);
    b.SetPixel(0, 0, clRed);
    b.SetPixel(1, 1, clBlue);
    b.SetSize(3, 3);
    EXPECT_EQ(b.Pixel(0, 0), clRed);
    EXPECT_EQ(b.Pixel(1, 1), clBlue);
    EXPECT_EQ(b.Pixel(2, 2), clBlack);
    // Shrinking to one column keeps column 0 and drops columns 1 and 2.
    b.SetSize(1, 3);
    EXPECT_EQ(b.Pixel(0, 0), clRed);
    EXPECT_EQ(b.Width(), 1);
}

TEST(Bitmap, OneSideAtATime)
{
    TBitmap b;
    EXPECT_TRUE(b.Empty());
    b.SetWidth(40);
    EXPECT_EQ(b.Width(), 40);
    // 40 by 0 holds no pixels, yet the width has to be remembered until a height arrives.
    EXPECT_TRUE(b.Empty());
    b.SetHeight(30);
    EXPECT_EQ(b.Width(), 40);
    EXPECT_EQ(b.Height(), 30);
    EXPECT_FALSE(b.Empty());
}

TEST(Bitmap, RefusesSizesNoBitmapCouldHold)
{
    TBitmap b;
    EXPECT_THROW(b.SetSize(-1, 5), Exception);
    EXPECT_THROW(b.SetSize(40000, 5), Exception);
    // Both sides are within the side limit here, so it is the area of 400 million pixels that is
    // refused.
    EXPECT_THROW(b.SetSize(20000, 20000), Exception);
    EXPECT_TRUE(TamanhoBitmapValido(0, 0));
    EXPECT_TRUE(TamanhoBitmapValido(32767, 3000));
    EXPECT_FALSE(TamanhoBitmapValido(32768, 1));
}

TEST(Bitmap, AssignAndCopyTakeSizePixelsAndTransparency)
{
    TBitmap a(3, 2);
    a.SetPixel(2, 1, clLime);
    a.Transparent = true;
    a.TransparentColor = clFuchsia;
    auto c = a.Copia();
    EXPECT_EQ(c->Width(), 3);
    EXPECT_EQ(c->Pixel(2, 1), clLime);
    EXPECT_TRUE(c->Transparent);
    EXPECT_EQ(c->TransparentColor, clFuchsia);
    c->SetPixel(2, 1, clRed); // the copy is its own
    EXPECT_EQ(a.Pixel(2, 1), clLime);
}

TEST(Bitmap, SavesA24BitFileAndReadsItBack)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("x.bmp"));
    TBitmap b(3, 2);
    b.SetPixel(0, 0, RGB(1, 2, 3));
    b.SetPixel(2, 1, clWhite);
    b.SaveToFile(arquivo);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray dados = f.readAll();
    ASSERT_EQ(dados.size(), 54 + 2 * 12); // rows of 9 bytes padded to 12
    EXPECT_EQ(dados.left(2), QByteArray("BM"));
    EXPECT_EQ(uint8_t(dados[28]), 24);
    // Bottom-up: the top row is last, blue first.
    EXPECT_EQ(dados.mid(54 + 12, 3), QByteArray("\x03\x02\x01"));
    TBitmap lido;
    lido.LoadFromFile(arquivo);
    EXPECT_EQ(lido.Width(), 3);
    EXPECT_EQ(lido.Height(), 2);
    EXPECT_EQ(lido.Pixel(0, 0), RGB(1, 2, 3));
    EXPECT_EQ(lido.Pixel(2, 1), clWhite);
    EXPECT_EQ(lido.Imagem().format(), QImage::Format_RGB32);
}

TEST(Bitmap, LoadErrors)
{
    QTemporaryDir pasta;
    TBitmap b;
    try {
        b.LoadFromFile(pasta.filePath(QStringLiteral("nada.bmp")));
        // Reached only if the load did not raise.
        ADD_FAILURE();
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode(), EInOutError::ArquivoNaoEncontrado);
    }
    TBitmap bom(4, 4);
    const QString arquivo = pasta.filePath(QStringLiteral("x.bmp"));
    bom.SaveToFile(arquivo);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray dados = f.readAll();
    f.close();
    auto grava = [&](const QByteArray& d) {
        const QString nome = pasta.filePath(QStringLiteral("ruim.bmp"));
        QFile r(nome);
        EXPECT_TRUE(r.open(QIODevice::WriteOnly | QIODevice::Truncate));
        r.write(d);
        return nome;
    };
    // Bytes 18 to 21 hold the width, low byte first. It was 4, so the middle two bytes are 0 and
    // the new value is 0x7F0000FF, far past the side limit.
    QByteArray enorme = dados;
    enorme[18] = char(0xFF); // width 0x7FFF00FF... no: 0x000000FF | 0x7F << 24
    enorme[21] = char(0x7F);
    // The good file has 54 + 4 * 12 = 102 bytes, so 60 cuts it within the pixels and 10 within the
    // header.
    for (const QByteArray& ruim : {dados.left(60), dados.left(10), QByteArray("BMxx"), QByteArray(), enorme}) {
        EXPECT_THROW(b.LoadFromFile(grava(ruim)), Exception);
    }
    EXPECT_THROW(bom.SaveToFile(pasta.filePath(QStringLiteral("nao/existe/x.bmp"))), EInOutError);
}
