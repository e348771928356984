#include "model/comum/Ocorrencias.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TImagem.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TQuadrinho.h"
#include "model/comum/Unidades.h"
#include "support/ComponentesTeste.h"
#include <QFile>
#include <gtest/gtest.h>

// The renderers reuse what they can (decoded pictures, the background panel's pixels, a clone's own
// cache): these check that every shortcut gives the pixels of the long way.

namespace {

// A picture of w x h pixels in which every pixel has its own colour, so that any shift or wrong sample
// of a stretched picture shows.
QByteArray FiguraVariada(int w, int h, int semente)
{
    std::vector<TColor> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels.push_back(RGB((x * 40 + semente) & 0xFF, (y * 50 + semente) & 0xFF, (x * y * 7 + 3) & 0xFF));
    return ArquivoBmp(w, h, pixels);
}

int PixelsDiferentes(const TBitmap& a, const TBitmap& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return -1;
    int n = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            n += a.Pixel(x, y) != b.Pixel(x, y);
    return n;
}

class Renderizacao : public TPastaTeste {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_pasta.isValid());
        ListaOcorrencias().clear();
    }
    void TearDown() override { ListaOcorrencias().clear(); }
    QString PastaLivro() const { return Pasta() + "/"; }
};

} // namespace

TEST_F(Renderizacao, QuadrinhoComFiguraOpacaIgualAoCaminhoTransparente)
{
    // Without transparency the picture is stretched straight onto the frame; with a key colour that no
    // pixel has, the picture's own rendering is drawn there. Both must give the same pixels, for every
    // border the frame can have.
    ASSERT_TRUE(GravaArquivoTeste(Caminho("f.bmp"), FiguraVariada(7, 5, 1)));
    const TPenStyle bordas[] = {psSolid, psClear, psDash};
    for (TPenStyle borda : bordas)
        for (int espessura : {1, 4}) {
            TQuadrinho opaco, chave;
            for (TQuadrinho* q : {&opaco, &chave}) {
                q->SetPastaPadrao(PastaLivro());
                q->SetImagem(QStringLiteral("f.bmp"));
                q->SetLargura(61);
                q->SetAltura(37);
                q->SetTipoBorda(borda);
                q->SetEspessuraBorda(espessura);
                q->SetCorBorda(clNavy);
            }
            chave.SetTipoTransparencia(ttManual);
            chave.SetCorTransparente(RGB(1, 2, 3));
            std::unique_ptr<TBitmap> a = opaco.ObtemBitmap(true, false);
            std::unique_ptr<TBitmap> b = chave.ObtemBitmap(true, false);
            ASSERT_TRUE(a && b);
            EXPECT_EQ(PixelsDiferentes(*a, *b), 0) << "borda " << borda << ", espessura " << espessura;
        }
}

TEST_F(Renderizacao, FiguraDecodificadaReaproveitadaAteOArquivoMudar)
{
    ASSERT_TRUE(GravaArquivoTeste(Caminho("f.bmp"), ArquivoBmp(2, 1, {clRed, clRed})));
    TQuadrinho q;
    q.SetPastaPadrao(PastaLivro());
    q.SetImagem(QStringLiteral("f.bmp"));
    q.SetEspessuraBorda(1);
    q.SetLargura(20);
    q.SetAltura(20);
    ASSERT_EQ(q.ObtemBitmap(true, false)->Pixel(10, 10), clRed);
    const TBitmap* figura = q.GetImagemInterna()->GetFigura();
    ASSERT_NE(figura, nullptr);

    // A new size renders again from the picture already decoded.
    q.SetLargura(30);
    EXPECT_EQ(q.ObtemBitmap(true, false)->Pixel(15, 10), clRed);
    EXPECT_EQ(q.GetImagemInterna()->GetFigura(), figura);

    // The file replaced by another picture: the next rendering reads it.
    ASSERT_TRUE(GravaArquivoTeste(Caminho("f.bmp"), ArquivoBmp(3, 1, {clBlue, clBlue, clBlue})));
    q.SetLargura(31);
    EXPECT_EQ(q.ObtemBitmap(true, false)->Pixel(15, 10), clBlue);
    EXPECT_EQ(q.GetImagemInterna()->GetFigura()->Width(), 3);

    // Another file name, then the file gone: nothing of the old picture is kept.
    ASSERT_TRUE(GravaArquivoTeste(Caminho("g.bmp"), ArquivoBmp(1, 1, {clYellow})));
    q.SetImagem(QStringLiteral("g.bmp"));
    EXPECT_EQ(q.ObtemBitmap(true, false)->Pixel(15, 10), clYellow);
    ASSERT_TRUE(QFile::remove(Caminho("g.bmp")));
    q.SetLargura(32);
    q.ObtemBitmap(true, false);
    EXPECT_EQ(q.GetImagemInterna()->GetFigura(), nullptr);
    EXPECT_EQ(ListaOcorrencias().size(), 1); // the missing file, once

    q.Invalida();
    EXPECT_EQ(q.GetImagemInterna()->GetFigura(), nullptr);
}

TEST_F(Renderizacao, GeraBitmapDoTamanhoDaPaginaIgualAoObtemBitmap)
{
    // The export's road (a clone whose cache becomes the result, each child freed once drawn) against the
    // editor's (the page's cache copied, the children drawn on the copy).
    ASSERT_TRUE(GravaArquivoTeste(Caminho("a.bmp"), FiguraVariada(9, 6, 2)));
    ASSERT_TRUE(GravaArquivoTeste(Caminho("b.bmp"), FiguraVariada(4, 7, 9)));
    TPagina pagina;
    pagina.SetPastaPadrao(PastaLivro());
    pagina.SetLargura(300);
    pagina.SetAltura(420);
    pagina.SetCor(clCream);
    pagina.SetMargemEsquerda(12);
    pagina.SetMargemSuperior(9);
    pagina.SetCorBordaFundo(clMaroon);
    pagina.SetEspessuraBordaFundo(3);
    const QString arquivos[] = {QStringLiteral("a.bmp"), QStringLiteral("b.bmp")};
    for (int i = 0; i < 4; ++i) {
        TQuadrinho* q = pagina.AdicionaQuadrinho();
        q->SetEsquerda(10 + (i % 2) * 140);
        q->SetTopo(10 + (i / 2) * 190);
        q->SetLargura(130);
        q->SetAltura(180);
        q->SetEspessuraBorda(1 + i);
        q->SetFormato(i == 3 ? 1 : 0);
        q->SetImagem(arquivos[i % 2]);
    }
    TBalao* balao = pagina.AdicionaBalao();
    balao->SetEsquerda(100);
    balao->SetTopo(150);
    balao->SetLargura(120);
    balao->SetAltura(70);
    balao->SetTexto({"Olá!"});

    std::unique_ptr<TBitmap> exportado = pagina.GeraBitmap(300, 420, true, false);
    EXPECT_EQ(pagina.GetCache(), nullptr); // the page itself is untouched
    std::unique_ptr<TBitmap> editor = pagina.ObtemBitmap(true, false);
    ASSERT_TRUE(exportado && editor);
    EXPECT_EQ(PixelsDiferentes(*exportado, *editor), 0);

    // Smoothed, both roads give the same pixels too; and the editor's road again from the caches.
    std::unique_ptr<TBitmap> exportadoSuave = pagina.GeraBitmap(300, 420, true, true);
    std::unique_ptr<TBitmap> editorSuave = pagina.ObtemBitmap(true, true);
    EXPECT_EQ(PixelsDiferentes(*exportadoSuave, *editorSuave), 0);
    EXPECT_EQ(PixelsDiferentes(*pagina.ObtemBitmap(true, false), *editor), 0);
}
