#include "output/impressao/LeiauteFolha.h"
#include <gtest/gtest.h>

using namespace LeiauteFolha;

namespace {

struct CasoTotal {
    int Paginas;
    int Uma;
    int Duas;
};

TEST(LeiauteFolha, TotalFolhasNosDoisFormatos)
{
    const CasoTotal casos[] = { { 0, 0, 0 }, { 1, 1, 1 }, { 2, 2, 1 }, { 3, 3, 2 }, { 5, 5, 3 }, { 8, 8, 4 }, { -1, 0, 0 } };
    for (const CasoTotal& c : casos) {
        EXPECT_EQ(TotalFolhas(c.Paginas, 0), c.Uma) << c.Paginas;
        EXPECT_EQ(TotalFolhas(c.Paginas, 1), c.Duas) << c.Paginas;
    }
}

struct CasoPares {
    int Paginas;
    std::vector<TPosicoesFolha> Folhas;
};

TEST(LeiauteFolha, ParesDoLivreto)
{
    const CasoPares casos[] = {
        { 8, { { 1, 8 }, { 7, 2 }, { 3, 6 }, { 5, 4 } } },
        { 6, { { 1, 6 }, { 5, 2 }, { 3, 4 } } },
        { 5, { { 1, 5 }, { 4, 2 }, { 3, 0 } } },
        { 3, { { 1, 3 }, { 0, 2 } } },
        { 2, { { 1, 2 } } },
        { 1, { { 1, 0 } } },
    };
    for (const CasoPares& c : casos) {
        ASSERT_EQ(TotalFolhas(c.Paginas, 1), int(c.Folhas.size())) << c.Paginas;
        for (int s = 1; s <= int(c.Folhas.size()); ++s) {
            const TPosicoesFolha f = PosicoesDaFolha(c.Paginas, s, 1);
            EXPECT_EQ(f, c.Folhas[size_t(s - 1)]) << c.Paginas << " folha " << s << ": " << f.Primeira << "," << f.Segunda;
        }
    }
    // one page a sheet: the page at the sheet's position; no sheet outside the count
    EXPECT_EQ(PosicoesDaFolha(5, 4, 0), (TPosicoesFolha { 4, 0 }));
    EXPECT_EQ(PosicoesDaFolha(5, 6, 0), TPosicoesFolha {});
    EXPECT_EQ(PosicoesDaFolha(0, 1, 1), TPosicoesFolha {});
}

TEST(LeiauteFolha, QuatroGiros)
{
    struct Caso {
        int Orientacao, Formato, Angulo;
    };
    const Caso casos[] = { { 0, 0, 0 }, { 1, 0, 270 }, { 0, 1, 270 }, { 1, 1, 180 } };
    for (const Caso& c : casos)
        EXPECT_EQ(AnguloPagina(c.Orientacao, c.Formato), c.Angulo) << c.Orientacao << c.Formato;
}

struct CasoArea {
    const char* Nome;
    int W, H, PW, PH, Orientacao, Formato;
    long double Porcentagem;
    bool Manter;
    QSize Esperado;
};

TEST(LeiauteFolha, TamanhoNaAreaDeImpressao)
{
    const CasoArea casos[] = {
        // keeping the proportion on a portrait sheet: the width fills, the height follows the page
        { "retrato cheio", 700, 1000, 400, 500, 0, 0, 100, true, QSize(700, 875) },
        // a page taller than the sheet's aspect is limited by the sheet's height
        { "pagina alta", 700, 1000, 400, 800, 0, 0, 100, true, QSize(500, 1000) },
        // half of the shorter side; 437.5 rounds half to even
        { "metade", 700, 1000, 400, 500, 0, 0, 50, true, QSize(350, 438) },
        // without the proportion both sides take the percentage
        { "sem proporcao", 700, 1000, 400, 500, 0, 0, 50, false, QSize(350, 500) },
        { "sem proporcao cheio", 700, 1000, 123, 45, 0, 0, 100, false, QSize(700, 1000) },
        // a landscape page on one page a sheet is measured on the turned area (1000 x 700)
        { "paisagem", 700, 1000, 500, 400, 1, 0, 100, true, QSize(875, 700) },
        { "paisagem sem proporcao", 700, 1000, 500, 400, 1, 0, 100, false, QSize(1000, 700) },
        // two pages a sheet: a portrait page on a turned half (area 700 x 500 becomes 500 x 700)
        { "duas retrato", 700, 500, 400, 500, 0, 1, 100, true, QSize(500, 625) },
        // two pages a sheet, landscape page: not turned
        { "duas paisagem", 700, 500, 600, 300, 1, 1, 100, true, QSize(700, 350) },
        // a wide page on a wide area limited by the width
        { "larga", 1000, 700, 2000, 500, 1, 1, 100, true, QSize(1000, 250) },
        // a percentage from a file beyond the edit's limits counts as 100, or as 0 below it
        { "porcentagem enorme", 700, 1000, 400, 500, 0, 0, 1e12L, true, QSize(700, 875) },
        { "porcentagem negativa", 700, 1000, 400, 500, 0, 0, -50, false, QSize(0, 0) },
        // a page without a side gives nothing to draw
        { "vazia", 700, 1000, 0, 500, 0, 0, 100, true, QSize(0, 0) },
    };
    for (const CasoArea& c : casos)
        EXPECT_EQ(TamanhoAreaImpressao(c.W, c.H, c.PW, c.PH, c.Orientacao, c.Formato, c.Porcentagem, c.Manter),
            c.Esperado)
            << c.Nome;
}

TEST(LeiauteFolha, Alinhamento)
{
    struct Caso {
        int Area, Tamanho, Alinhamento, Esperado;
    };
    const Caso casos[] = {
        { 100, 40, 0, 0 }, { 100, 40, 1, 60 }, { 100, 40, 2, 30 }, { 100, 41, 2, 29 },
        // larger than its area: cut on both sides when centred, only at the far edge otherwise
        { 100, 140, 0, 0 }, { 100, 140, 1, -40 }, { 100, 140, 2, -20 }, { 100, 141, 2, -20 },
    };
    for (const Caso& c : casos)
        EXPECT_EQ(PosicaoAlinhada(c.Area, c.Tamanho, c.Alinhamento), c.Esperado)
            << c.Area << " " << c.Tamanho << " " << c.Alinhamento;
}

TEST(LeiauteFolha, MetricasDoExemplo)
{
    // A printable width of 4800 device pixels at 600 dpi is 20.32 cm: 720 pixels in the preview, 2400 on
    // paper; 2362 pixels at 300 dpi are 19.998 cm: 709 and 2362.
    struct Caso {
        int Pixels, Dpi;
        long double Cm;
        int Previa, Impressao;
    };
    const Caso casos[] = { { 4800, 600, 20.32L, 720, 2400 }, { 2362, 300, 19.998267L, 709, 2362 },
        { 2000, 254, 20.0L, 709, 2362 }, { 2800, 254, 28.0L, 992, 3307 }, { 0, 300, 0, 0, 0 } };
    for (const Caso& c : casos) {
        const long double cm = PixelsParaCm(c.Pixels, c.Dpi);
        EXPECT_NEAR(double(cm), double(c.Cm), 1e-4) << c.Pixels;
        EXPECT_EQ(CmParaPixels(cm, DPIPrevia), c.Previa) << c.Pixels;
        EXPECT_EQ(CmParaPixels(cm, DPIImpressao), c.Impressao) << c.Pixels;
    }
}

TEST(LeiauteFolha, PaginaEmPixelsTemNoPapelOTamanhoDaPrevia)
{
    // one page pixel is 1/90 inch on paper and on screen alike
    EXPECT_EQ(TamanhoProprioPixels(200, 100, DPIPrevia), QSize(200, 100));
    EXPECT_EQ(TamanhoProprioPixels(200, 100, DPIImpressao), QSize(667, 333));
    EXPECT_EQ(TamanhoProprioPixels(900, 90, DPIImpressao), QSize(3000, 300));
}

TEST(LeiauteFolha, MarcasDaReguaEmVinteCentimetros)
{
    const std::vector<TMarcaRegua> marcas = MarcasRegua(200);
    ASSERT_EQ(marcas.size(), 187u); // 7 .. 193
    EXPECT_EQ(marcas.front().Posicao, 7);
    EXPECT_EQ(marcas.back().Posicao, 193);
    int rotulos = 0;
    for (const TMarcaRegua& m : marcas) {
        const int d = m.Posicao - 7;
        if (d % 10 == 0) {
            EXPECT_TRUE(m.Rotulo) << m.Posicao;
            EXPECT_EQ(m.Comprimento, 6) << m.Posicao;
            EXPECT_EQ(m.Valor, rotulos) << m.Posicao;
            ++rotulos;
        } else if (d % 5 == 0) {
            EXPECT_FALSE(m.Rotulo);
            EXPECT_EQ(m.Comprimento, 4) << m.Posicao;
        } else {
            EXPECT_FALSE(m.Rotulo);
            EXPECT_EQ(m.Comprimento, 2) << m.Posicao;
        }
    }
    EXPECT_EQ(rotulos, 19); // 0 .. 18 at 7, 17, ..., 187
    EXPECT_EQ(marcas[size_t(192 - 7)].Comprimento, 4);
    EXPECT_TRUE(MarcasRegua(14).size() == 1u);
    EXPECT_TRUE(MarcasRegua(13).empty());
    EXPECT_TRUE(MarcasRegua(0).empty());
    EXPECT_EQ(Milimetros(20.0L), 200);
    EXPECT_EQ(Milimetros(19.99L), 199);
    EXPECT_EQ(Milimetros(PixelsParaCm(2000, 254)), 200);
}

TEST(LeiauteFolha, PassosDeZoom)
{
    EXPECT_EQ(TabelaZoom[IndiceZoom100], 100);
    EXPECT_EQ(TabelaZoom.front(), 10);
    EXPECT_EQ(TabelaZoom.back(), 400);
    EXPECT_EQ(LarguraZoom(709, 66), 468); // 467.94
    EXPECT_EQ(LarguraZoom(5, 50), 2); // 2.5 to even
    EXPECT_EQ(AlturaZoom(496, 50, true), 496);
    EXPECT_EQ(AlturaZoom(992, 50, false), 496);

    struct Caso {
        int Largura, Altura;
        bool Duas;
        int CW, CH, Indice;
    };
    const Caso casos[] = {
        { 709, 992, false, 1000, 0, 6 }, // 100 % = 709 fits, 150 % = 1064 does not
        { 709, 992, false, 1000, 700, 4 }, // the height limits: 66 % = 655, 75 % = 744
        { 709, 496, true, 1000, 700, 4 }, // two areas: the height is both halves (654)
        { 709, 992, false, 50, 0, 0 }, // even 10 % is too wide
        { 10, 10, false, 5000, 5000, 10 }, // everything fits: the largest step
    };
    for (const Caso& c : casos)
        EXPECT_EQ(IndiceZoomAjustado(c.Largura, c.Altura, c.Duas, c.CW, c.CH), c.Indice) << c.CW << "x" << c.CH;
}

TEST(LeiauteFolha, EsbocoDaFolha)
{
    struct Caso {
        int Formato, H, V;
        std::vector<QRect> Esperado;
    };
    const Caso casos[] = {
        { 0, 0, 0, { QRect(1, 1, 94, 114) } },
        { 0, 1, 1, { QRect(46, 58, 94, 114) } },
        { 0, 2, 2, { QRect(23, 29, 94, 114) } },
        // two a sheet: turned boxes; the vertical alignment moves them sideways
        { 1, 0, 0, { QRect(1, 39, 57, 47), QRect(1, 125, 57, 47) } },
        { 1, 1, 1, { QRect(83, 1, 57, 47), QRect(83, 87, 57, 47) } },
        // horizontal "Centralizado" centres both boxes in their halves, as they are printed
        { 1, 2, 2, { QRect(42, 19, 57, 47), QRect(42, 105, 57, 47) } },
    };
    for (const Caso& c : casos)
        EXPECT_EQ(RetangulosEsboco(141, 173, c.Formato, c.H, c.V), c.Esperado) << c.Formato << c.H << c.V;
}

} // namespace
