#include "model/comum/CoresChave.h"
#include "model/comum/ListasEscolha.h"
#include "model/comum/Ocorrencias.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TImagem.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TPoligono.h"
#include "model/componentes/TQuadrinho.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>

// A panel of any shape but the rectangle cuts its picture to the frame pixel by pixel. These tests hold
// the panel's pixels to a plain, obviously right clip built here from the panel's parts: the frame
// rendered, the shape rendered again in white with a black border, the picture centred on a bitmap of
// the frame's size; outside the shape the panel's key colour, on its border the frame, inside it the
// picture unless the picture's key colour lets the frame show through.

namespace {

constexpr TColor Magenta = 0xFF00FF;

// A picture with a different colour on almost every pixel, and a block in `chave` in its middle, so a
// pixel taken from the wrong place or a key colour ignored shows.
void GravaFigura(const QString& caminho, int largura, int altura, TColor chave)
{
    TBitmap b(largura, altura);
    for (int y = 0; y < altura; ++y) {
        QRgb* linha = b.ScanLine(y);
        for (int x = 0; x < largura; ++x)
            linha[x] = qRgb((x * 7 + 20) & 0xFF, (y * 11 + 30) & 0xFF, ((x ^ y) * 5 + 40) & 0xFF);
    }
    b.Canvas().Brush.Color = chave;
    b.Canvas().Brush.Style = bsSolid;
    b.Canvas().FillRect(TRect(largura / 3, altura / 3, 2 * largura / 3, 2 * altura / 3));
    b.SaveToFile(caminho);
}

// The straightforward clip, from the parts of a panel just rendered (their sizes are set then).
std::unique_ptr<TBitmap> RecorteReferencia(const TQuadrinho& q)
{
    TPoligono moldura;
    moldura.CopiaDe(q.GetPoligonoBorda(), true);
    std::unique_ptr<TBitmap> quadro = moldura.ObtemBitmap(false, false);
    std::unique_ptr<TComponentePagina> imagem = q.GetImagemInterna()->Clona();
    std::unique_ptr<TBitmap> figura = imagem->ObtemBitmap(true, false);
    if (!figura)
        return quadro;
    const int largura = quadro->Width(), altura = quadro->Height();

    TBitmap centrada(largura, altura);
    centrada.Canvas().Brush.Color = figura->TransparentColor;
    centrada.Canvas().Brush.Style = bsSolid;
    centrada.Canvas().FillRect(TRect(0, 0, largura, altura));
    if (!figura->Empty())
        centrada.Canvas().Draw((largura - figura->Width()) / 2, (altura - figura->Height()) / 2, *figura);

    TPoligono mascara;
    mascara.CopiaDe(q.GetPoligonoBorda(), true);
    mascara.SetCor(clWhite);
    mascara.SetCorBorda(clBlack);
    std::unique_ptr<TBitmap> mb = mascara.ObtemBitmap(false, false);
    const TColor fora = mascara.ObtemCorFundo();

    auto resultado = std::make_unique<TBitmap>(largura, altura);
    for (int y = 0; y < altura; ++y)
        for (int x = 0; x < largura; ++x) {
            const TColor m = mb->Pixel(x, y);
            const TColor p = centrada.Pixel(x, y);
            TColor cor;
            if (m == fora)
                cor = q.GetCorFundo();
            else if (m == clBlack || (figura->Transparent && p == (figura->TransparentColor & 0xFFFFFF)))
                cor = quadro->Pixel(x, y);
            else
                cor = p;
            resultado->SetPixel(x, y, cor);
        }
    return resultado;
}

struct CasoMoldura {
    const char* nome;
    int formato;
    TPenStyle estilo;
    int espessura;
    TColor cor; // the frame's fill, seen through the picture's key colour
    TColor corBorda;
    int transparencia;
    int largura, altura;
};

class RecorteNaMoldura : public ::testing::TestWithParam<CasoMoldura> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        ListaOcorrencias().clear();
    }
    void TearDown() override { ListaOcorrencias().clear(); }
    QTemporaryDir pasta;
};

TEST_P(RecorteNaMoldura, PixelsDoRecorteDeReferencia)
{
    const CasoMoldura& c = GetParam();
    GravaFigura(pasta.filePath("f.bmp"), 37, 29, Magenta);
    TQuadrinho q;
    q.SetPastaPadrao(pasta.path() + "/");
    q.SetImagem(QStringLiteral("f.bmp"));
    q.SetLargura(c.largura);
    q.SetAltura(c.altura);
    q.SetFormato(c.formato);
    q.SetArredondamento(15);
    q.SetTipoBorda(c.estilo);
    q.SetEspessuraBorda(c.espessura);
    q.SetCor(c.cor);
    q.SetCorBorda(c.corBorda);
    q.SetTipoTransparencia(c.transparencia);
    q.SetCorTransparente(Magenta);

    const std::unique_ptr<TBitmap> b = q.ObtemBitmap(false, false);
    ASSERT_NE(b, nullptr);
    const std::unique_ptr<TBitmap> r = RecorteReferencia(q);
    ASSERT_EQ(b->Width(), r->Width());
    ASSERT_EQ(b->Height(), r->Height());
    ASSERT_EQ(b->Width(), c.largura);
    int diferentes = 0;
    for (int y = 0; y < r->Height(); ++y)
        for (int x = 0; x < r->Width(); ++x)
            if (b->Pixel(x, y) != r->Pixel(x, y) && diferentes++ < 5)
                ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << b->Pixel(x, y) << " instead of "
                              << r->Pixel(x, y);
    EXPECT_EQ(diferentes, 0);
    // The same panel rendered again (its decoded picture reused) gives the same pixels.
    q.Invalida();
    const std::unique_ptr<TBitmap> outra = q.ObtemBitmap(false, false);
    EXPECT_TRUE(outra->Imagem() == b->Imagem());
}

INSTANTIATE_TEST_SUITE_P(Formatos, RecorteNaMoldura,
    ::testing::Values(CasoMoldura {"arredondado", fpRetanguloArredondado, psSolid, 3, clWhite, clBlack, ttNenhuma, 90, 70},
        CasoMoldura {"elipse_fina", fpElipse, psSolid, 0, clWhite, clBlack, ttNenhuma, 61, 47},
        CasoMoldura {"triangulo", fpTriangulo, psSolid, 2, 0x00FF00, 0x0000FF, ttNenhuma, 64, 80},
        CasoMoldura {"losango_tracejado", fpLosango, psDash, 2, clWhite, 0x123456, ttNenhuma, 71, 53},
        CasoMoldura {"moldura_sem_borda", fpMoldura, psClear, 3, 0x808080, clBlack, ttNenhuma, 66, 66},
        CasoMoldura {"grito", fpGrito, psSolid, 1, clWhite, clBlack, ttNenhuma, 90, 70},
        // The fill and the border in one colour: the frame's own pixels cannot tell them apart.
        CasoMoldura {"mesma_cor", fpRetanguloArredondado, psSolid, 4, 0x336699, 0x336699, ttNenhuma, 80, 60},
        CasoMoldura {"mesma_cor_sem_borda", fpElipse, psClear, 1, 0x336699, 0x336699, ttNenhuma, 80, 60},
        // The picture's key colour lets the frame's fill show through.
        CasoMoldura {"chave_manual", fpRetanguloArredondado, psSolid, 2, 0x00FFFF, clBlack, ttManual, 90, 70},
        CasoMoldura {"chave_automatica", fpElipse, psSolid, 1, clWhite, clRed, ttAutomatica, 90, 70},
        // The frame's background colour chosen away from a magenta fill; picture keyed on magenta too.
        CasoMoldura {"fundo_magenta", fpLosango, psSolid, 2, Magenta, 0x00FFFF, ttManual, 50, 90},
        // A border wider than half the panel leaves no room for the picture.
        CasoMoldura {"borda_cobre_tudo", fpRetanguloArredondado, psSolid, 40, clWhite, clBlack, ttNenhuma, 60, 50},
        CasoMoldura {"um_pixel", fpElipse, psSolid, 1, clWhite, clBlack, ttNenhuma, 1, 1}),
    [](const auto& info) { return std::string(info.param.nome); });

// FNV-1a over the colour bytes of every pixel.
uint64_t SomaPixels(const TBitmap& b)
{
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < b.Height(); ++y) {
        const QRgb* linha = b.ScanLine(y);
        for (int x = 0; x < b.Width(); ++x) {
            const uint32_t c = linha[x] & 0x00FFFFFF;
            for (int k = 0; k < 3; ++k) {
                h ^= (c >> (8 * k)) & 0xFF;
                h *= 1099511628211ull;
            }
        }
    }
    return h;
}

// A small page like the exports' anchor page: six rounded panels with pictures and balloons with tails
// over them (no text, so no font decides a pixel). Its checksum was taken from the renderer that built
// every panel-sized step as a bitmap of its own; rendering it with less memory must not move a pixel.
TEST(RecorteNaMolduraPagina, PaginaArredondadaComoAntes)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    GravaFigura(pasta.filePath("f.bmp"), 48, 36, Magenta);
    TPagina pagina;
    pagina.SetPastaPadrao(pasta.path() + "/");
    pagina.SetLargura(248);
    pagina.SetAltura(350);
    for (int i = 0; i < 6; ++i) {
        TQuadrinho* q = pagina.AdicionaQuadrinho();
        q->SetEsquerda(10 + (i % 2) * 118);
        q->SetTopo(10 + (i / 2) * 110);
        q->SetLargura(110);
        q->SetAltura(100);
        q->SetEspessuraBorda(2);
        q->SetFormato(fpRetanguloArredondado);
        q->SetArredondamento(12);
        q->SetImagem(QStringLiteral("f.bmp"));
    }
    for (int i = 0; i < 4; ++i) {
        TBalao* b = pagina.AdicionaBalao();
        b->SetEsquerda(20 + (i % 2) * 115);
        b->SetTopo(20 + (i / 2) * 160);
        b->SetLargura(60);
        b->SetAltura(30);
        b->SetUsaSeta(true);
        b->SetTipoSeta(tsTradicional);
        b->SetXInicioSeta(20);
        b->SetYInicioSeta(20);
        b->SetXFimSeta(30);
        b->SetYFimSeta(45);
    }
    const std::unique_ptr<TBitmap> b = pagina.GeraBitmap(248, 350, true, false);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(SomaPixels(*b), 0xb17506f9e0a03f61ull) << std::hex << SomaPixels(*b);
    // The export's road (a resized clone) and the editor's (the page's caches) agree.
    EXPECT_EQ(SomaPixels(*pagina.ObtemBitmap(true, false)), SomaPixels(*b));
}

} // namespace
