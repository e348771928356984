/*
 * Saves and loads pictures through real files and checks what names, formats and failures lead to.
 * The extension of a name decides how a file is read, while saving goes by a format number, 0 for
 * bitmap and 1 for JPEG, and completes the name to match. The fixture gives each test its own
 * temporary folder, and Amostra supplies the two-coloured picture that is written and compared
 * after reading. Failures show in three ways: false when saving, a null pointer for an unsupported
 * name, and an exception for a missing or broken file.
 */
#include "model/comum/ImagensArquivo.h"
#include "platform/Arquivos.h"
#include "platform/ExcecoesPlataforma.h"
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

TEST(TipoImagem, PelaExtensao)
{
    // The part after the last dot of the file name decides, whatever its letter case. So
    // "capa.bmp.png" is refused for its ".png", and "pasta.bmp/capa" has no extension because its
    // dot belongs to the folder.
    const std::vector<std::pair<QString, TExtensao>> casos = {
        {"capa.bmp", exBitmap},
        {"CAPA.BMP", exBitmap},
        {"capa.Jpeg", exJPEG},
        {"capa.jpg", exJPEG},
        {"capa.JPG", exJPEG},
        {"capa.gif", exInvalida},
        {"capa", exInvalida},
        {"capa.png", exInvalida},
        {"pasta.bmp/capa", exInvalida},
        {"C:\\fotos\\x.jpeg", exJPEG},
        {"capa.bmp.png", exInvalida},
        {"", exInvalida},
    };
    for (const auto& [nome, tipo] : casos) {
        EXPECT_EQ(TipoImagem(nome), tipo) << nome.toStdString();
        EXPECT_EQ(ExtensaoImagemValida(nome), tipo != exInvalida);
    }
    EXPECT_EQ(NomeTipoImagem("a.bmp"), QStringLiteral("Bitmap"));
    EXPECT_EQ(NomeTipoImagem("a.jpg"), QStringLiteral("JPEG"));
    EXPECT_EQ(NomeTipoImagem("a.png"), QStringLiteral("Desconhecida"));
    EXPECT_EQ(ExtensaoFormato(0), QStringLiteral(".bmp"));
    EXPECT_EQ(ExtensaoFormato(1), QStringLiteral(".jpg"));
    EXPECT_EQ(ExtensaoFormato(2), QString());
}

// The colour changes at x = 8, so the points the JPEG test reads back at x = 2 and x = 13 lie
// several pixels away from the edge, where the two colours may blend.
std::unique_ptr<TBitmap> Amostra()
{
    auto b = std::make_unique<TBitmap>(16, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            b->SetPixel(x, y, x < 8 ? RGB(200, 30, 40) : RGB(20, 40, 220));
    return b;
}

class ImagensArquivo : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running in a folder that could not be created.
    void SetUp() override { ASSERT_TRUE(temp.isValid()); }
    QString Caminho(const QString& nome) const { return temp.path() + u'/' + nome; }
    QTemporaryDir temp;
};

TEST_F(ImagensArquivo, IdaEVoltaEmBitmap)
{
    auto b = Amostra();
    ASSERT_TRUE(SalvaImagem(Caminho("capa"), *b, 0));
    ASSERT_TRUE(FileExists(Caminho("capa.bmp")));
    auto lido = CarregaImagem(Caminho("capa.bmp"));
    ASSERT_TRUE(lido);
    ASSERT_EQ(lido->Width(), 16);
    ASSERT_EQ(lido->Height(), 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            EXPECT_EQ(lido->Pixel(x, y), b->Pixel(x, y));
}

TEST_F(ImagensArquivo, IdaEVoltaEmJPEG)
{
    auto b = Amostra();
    ASSERT_TRUE(SalvaImagem(Caminho("capa.JPG"), *b, 1));
    // ".JPG" already counts as the extension of format 1, so nothing is appended.
    EXPECT_FALSE(FileExists(Caminho("capa.JPG.jpg")));
    auto lido = CarregaImagem(Caminho("capa.JPG"));
    ASSERT_TRUE(lido);
    ASSERT_EQ(lido->Width(), 16);
    ASSERT_EQ(lido->Height(), 8);
    // Lossy, but the colours of the two halves must survive.
    for (auto [x, y] : {std::pair {2, 4}, {13, 4}}) {
        const TColor antes = b->Pixel(x, y), depois = lido->Pixel(x, y);
        // Each channel may drift by up to 12: a red of 200 passes as anything from 188 to 212.
        EXPECT_LE(std::abs(GetRValue(antes) - GetRValue(depois)), 12);
        EXPECT_LE(std::abs(GetGValue(antes) - GetGValue(depois)), 12);
        EXPECT_LE(std::abs(GetBValue(antes) - GetBValue(depois)), 12);
    }
}

TEST_F(ImagensArquivo, ExtensaoForcadaAoSalvar)
{
    auto b = Amostra();
    EXPECT_TRUE(SalvaImagem(Caminho("Capa.BMP"), *b, 0));
    EXPECT_TRUE(FileExists(Caminho("Capa.BMP")));
    // A foreign extension is kept and the right one added after it.
    EXPECT_TRUE(SalvaImagem(Caminho("foto.jpg"), *b, 0));
    EXPECT_TRUE(FileExists(Caminho("foto.jpg.bmp")));
    EXPECT_FALSE(FileExists(Caminho("foto.jpg")));
    // An unknown format writes nothing.
    EXPECT_TRUE(SalvaImagem(Caminho("nada"), *b, 2));
    EXPECT_FALSE(FileExists(Caminho("nada")));
}

TEST_F(ImagensArquivo, FalhasAoSalvarDaoFalso)
{
    auto b = Amostra();
    EXPECT_FALSE(SalvaImagem(Caminho("nao/existe/capa"), *b, 0));
    EXPECT_FALSE(SalvaImagem(Caminho("nao/existe/capa"), *b, 1));
    TBitmap vazio;
    EXPECT_FALSE(SalvaImagem(Caminho("vazio"), vazio, 1)); // no encoder accepts an empty picture
}

TEST_F(ImagensArquivo, CarregarNomeDesconhecidoNaoLeNada)
{
    EXPECT_EQ(CarregaImagem(Caminho("nao_existe.png")), nullptr);
    QFile png(Caminho("existe.png"));
    ASSERT_TRUE(png.open(QIODevice::WriteOnly));
    png.write("lixo");
    png.close();
    EXPECT_EQ(CarregaImagem(Caminho("existe.png")), nullptr);
}

TEST_F(ImagensArquivo, ArquivoAusenteOuEstragadoLevantaErro)
{
    EXPECT_THROW(CarregaImagem(Caminho("falta.bmp")), Exception);
    EXPECT_THROW(CarregaImagem(Caminho("falta.jpg")), Exception);
    for (const char* nome : {"lixo.jpg", "lixo.bmp"}) {
        QFile f(Caminho(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\xFF\xD8\xFF\xE0 nao e uma imagem de verdade", 32));
        // Closing flushes the buffered bytes to disk before CarregaImagem opens the same file.
        f.close();
        EXPECT_THROW(CarregaImagem(Caminho(nome)), Exception) << nome;
    }
}

TEST_F(ImagensArquivo, NomeComOutrasMaiusculasEhAchado)
{
    auto b = Amostra();
    ASSERT_TRUE(SalvaImagem(Caminho("Foto.bmp"), *b, 0));
    auto lido = CarregaImagem(Caminho("FOTO.BMP"));
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Width(), 16);
    ASSERT_TRUE(SalvaImagem(Caminho("Retrato.jpg"), *b, 1));
    EXPECT_TRUE(CarregaImagem(Caminho("retrato.JPG")));
}

} // namespace
