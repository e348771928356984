/*
 * Checks the library of glyph bitmaps: lookup by name, accessors that hand out copies, and
 * swatches drawn for a colour, a line thickness or a font colour. The size table drives the first
 * test, with Cores counting the colours of a picture. The bottom-left pixel of a picture holds its
 * key colour, which PixmapGlifo and IconeGlifo turn into transparency while cutting a multi-state
 * picture into its states. Each test asks BibliotecaImagens() for its own bitmaps, so none relies
 * on another having run.
 */
#include "kit/glifos/TBibliotecaImagens.h"
#include "model/comum/Unidades.h"
#include <QSet>
#include <gtest/gtest.h>

namespace {

struct TTamanho {
    const char* nome;
    // Width of the whole bitmap, with its states side by side: 32 x 16 is two states of 16 x 16,
    // 48 x 16 is three.
    int largura;
    int altura;
};

// Every picture with its size.
const TTamanho Tamanhos[] = {{"ImOk", 19, 19}, {"ImCancela", 19, 19}, {"ImExcluir", 19, 19}, {"ImAdicionar", 19, 19},
    {"ImLupa", 20, 19}, {"ImProprietario", 32, 32}, {"ImSair", 32, 32}, {"ImLixo", 16, 16}, {"ImLogoAplicativo", 182, 98},
    {"ImMiniLupa", 16, 16}, {"ImLixoXP", 16, 16}, {"ImEdita", 32, 16}, {"ImFecha", 32, 16}, {"ImPrimeiraPagina", 32, 16},
    {"ImProximaPagina", 32, 16}, {"ImPaginaAnterior", 32, 16}, {"ImUltimaPagina", 32, 16}, {"ImImpressora", 16, 16},
    {"ImLimpaSelecao", 24, 19}, {"ImSelecionaTodos", 22, 20}, {"ImBalao", 24, 24}, {"ImQuadrinhoFerramenta", 24, 24},
    {"ImTextoFerramenta", 24, 24}, {"ImImagemFerramenta", 24, 24}, {"ImBalaoFerramenta", 24, 24}, {"ImSeta", 24, 24},
    {"ImIrParaPagina", 24, 24}, {"ImNovaHQ", 24, 24}, {"ImNovaPagina", 24, 24}, {"ImAbrirHQ", 24, 24},
    {"ImPropriedadesPagina", 24, 24}, {"ImVisualizarHQ", 24, 24}, {"ImSalvar", 24, 24}, {"ImRemover", 24, 24},
    {"ImNegrito", 24, 24}, {"ImSublinhado", 24, 24}, {"ImItalico", 24, 24}, {"ImAlinharEsquerda", 24, 24},
    {"ImAlinharDireita", 24, 24}, {"ImCentralizar", 24, 24}, {"ImCorFonte", 24, 24}, {"ImNovaPasta", 32, 16},
    {"imAdicionarNovasImagens", 22, 18}, {"btImagem", 17, 16}, {"ImLimpar", 18, 16}, {"ImbtPagina", 18, 17},
    {"ImPropriedadesHQ", 24, 24}, {"ImFecha2", 48, 16}, {"ImMaisZoom", 16, 16}, {"ImMenosZoom", 16, 16},
    {"ImCalculadora", 32, 16}, {"ImAlinharAcima", 24, 24}, {"ImAlinharCentroVertical", 24, 24},
    {"ImAlinharAbaixo", 24, 24}, {"ImPaisagem", 32, 32}, {"ImRetrato", 32, 32}, {"ImLeiaute", 24, 24}};

// The distinct colours a bitmap uses.
QSet<TColor> Cores(const TBitmap& b)
{
    QSet<TColor> cores;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            cores.insert(b.Pixel(x, y));
    return cores;
}

TEST(BibliotecaImagens, CadaNomeDaUmaFiguraDoTamanhoCertoComFundoChave)
{
    // Compared first, so that a picture added to the library without a row in the table fails here
    // instead of going unchecked.
    ASSERT_EQ(TBibliotecaImagens::NomesImagens().size(), int(std::size(Tamanhos)));
    for (const TTamanho& t : Tamanhos) {
        SCOPED_TRACE(t.nome);
        auto b = BibliotecaImagens().Imagem(QString::fromLatin1(t.nome));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Width(), t.largura);
        EXPECT_EQ(b->Height(), t.altura);
        // The button leaves the bottom-left pixel's colour unpainted: it is the key colour, and there
        // is a drawing on it.
        EXPECT_TRUE(b->Transparent);
        EXPECT_EQ(b->Pixel(0, b->Height() - 1), b->TransparentColor);
        // A second colour proves that something is drawn over the key colour; a blank bitmap would
        // give 1.
        EXPECT_GE(Cores(*b).size(), 2);
        // Each state of a multi-state picture holds a drawing of its own.
        const int estados = t.largura == 3 * t.altura ? 3 : t.largura == 2 * t.altura ? 2 : 1;
        // The pixmap holds the first state alone: ImFecha2, 48 x 16, counts as three states and
        // must give 48 / 3 = 16 pixels. A picture of 18 x 16 matches neither ratio and stays
        // whole.
        const QPixmap primeiro = PixmapGlifo(*b);
        EXPECT_EQ(primeiro.width(), t.largura / estados);
        EXPECT_TRUE(primeiro.hasAlphaChannel());
    }
    EXPECT_EQ(BibliotecaImagens().Imagem(QStringLiteral("ImInexistente")), nullptr);
}

TEST(BibliotecaImagens, AcessoresDaoCopiasIndependentes)
{
    auto a = BibliotecaImagens().ImagemOk();
    auto b = BibliotecaImagens().ImagemOk();
    ASSERT_NE(a.get(), b.get());
    EXPECT_EQ(a->Imagem(), b->Imagem());
    a->SetPixel(9, 9, clFuchsia);
    EXPECT_NE(a->Imagem(), b->Imagem());
    // A third copy, taken after a was painted on, still equals b, so the change reached neither b
    // nor the picture the library copies from.
    EXPECT_EQ(BibliotecaImagens().ImagemOk()->Imagem(), b->Imagem());
    // Accessors that share a picture.
    EXPECT_EQ(BibliotecaImagens().ImagemLixo()->Imagem(), BibliotecaImagens().ImagemLixo2()->Imagem());
    EXPECT_EQ(BibliotecaImagens().ImagemBalao()->Imagem(), BibliotecaImagens().Imagem("ImBalao")->Imagem());
}

TEST(BibliotecaImagens, AmostraDeCor)
{
    for (TColor cor : {clBlack, clWhite, clRed, TColor(0xFF00FF), TColor(0x00FFFF)}) {
        SCOPED_TRACE(cor);
        auto b = BibliotecaImagens().ImagemCor(cor);
        ASSERT_EQ(b->Width(), 24);
        ASSERT_EQ(b->Height(), 24);
        // The background is read from the bitmap because it may depend on the colour asked for. It
        // is also the key colour, so if it equalled the sample, the sample would turn transparent
        // too.
        const TColor fundo = b->Pixel(0, 23);
        EXPECT_NE(fundo, cor);
        EXPECT_NE(fundo, clBlack);
        EXPECT_EQ(b->TransparentColor, fundo);
        EXPECT_EQ(b->Pixel(5, 5), cor);
        // The sample covers pixels 5 to 18 in both directions, 14 x 14; (19, 19) and (4, 10) lie
        // just outside it.
        EXPECT_EQ(b->Pixel(18, 18), cor);
        EXPECT_EQ(b->Pixel(19, 19), fundo);
        EXPECT_EQ(b->Pixel(4, 10), fundo);
    }
}

TEST(BibliotecaImagens, AmostraDeEspessura)
{
    auto fina = BibliotecaImagens().ImagemEspessura(1);
    for (int x = 0; x < 24; ++x) {
        EXPECT_EQ(fina->Pixel(x, 12), clBlack) << x;
        EXPECT_EQ(fina->Pixel(x, 11), clWhite) << x;
        EXPECT_EQ(fina->Pixel(x, 13), clWhite) << x;
    }
    auto grossa = BibliotecaImagens().ImagemEspessura(5);
    // A thickness of 5 centred on row 12 covers rows 10 to 14, two on each side.
    EXPECT_EQ(grossa->Pixel(12, 10), clBlack);
    EXPECT_EQ(grossa->Pixel(12, 14), clBlack);
    EXPECT_EQ(grossa->Pixel(12, 7), clWhite);
    EXPECT_EQ(grossa->Pixel(12, 17), clWhite);
}

TEST(BibliotecaImagens, CorDaFonteEmQuatroLinhas)
{
    auto b = BibliotecaImagens().ImagemCorFonte(clRed);
    auto original = BibliotecaImagens().Imagem("ImCorFonte");
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            // The painted band is 16 x 4 pixels, columns 3 to 18 of rows 16 to 19. Every other
            // pixel must still match the stored picture.
            const bool naFaixa = y >= 16 && y <= 19 && x >= 3 && x < 19;
            EXPECT_EQ(b->Pixel(x, y), naFaixa ? clRed : original->Pixel(x, y)) << x << "," << y;
        }
}

TEST(BibliotecaImagens, IconeComEstadoDesabilitado)
{
    auto b = BibliotecaImagens().ImagemPrimeiraPagina();
    const QIcon icone = IconeGlifo(*b);
    // The picture is 32 x 16 with two states, so one state is 16 wide.
    EXPECT_EQ(icone.pixmap(QSize(16, 16)).width(), 16);
    const QImage normal = icone.pixmap(QSize(16, 16), QIcon::Normal).toImage();
    const QImage desabilitado = icone.pixmap(QSize(16, 16), QIcon::Disabled).toImage();
    EXPECT_NE(normal, desabilitado);
    // Transparent where the key colour was.
    EXPECT_EQ(qAlpha(normal.pixel(0, 15)), 0);
}

} // namespace
