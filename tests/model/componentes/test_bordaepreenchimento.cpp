#include "model/comum/Ocorrencias.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TPoligono.h"
#include "model/componentes/TQuadrinho.h"
#include "support/ComponentesTeste.h"
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

// Fill and border of every shape come from one geometry: rendered in three colours (the key colour
// outside, the border colour, the fill or picture inside), no inside pixel touches the outside or the
// bitmap's edge through a side, in outlines, panels and balloons, for every shape, border width and
// style, over many sizes. A dashed or dotted style only recolours border pixels of the solid one-pixel
// shape, and "Sem Borda" fills what that shape covers and nothing beyond it. Panels show a picture of
// one colour, which must stay inside the frame as the fill does.

namespace {

constexpr TColor Preenchimento = clYellow;
constexpr TColor Borda = clBlack;
constexpr TColor Figura = 0x33AA55;

struct Tamanho {
    int largura, altura;
};

const Tamanho Tamanhos[] = {{5, 5}, {6, 9}, {7, 7}, {8, 5}, {9, 16}, {10, 10}, {11, 23}, {13, 12}, {16, 16},
    {17, 40}, {20, 7}, {23, 31}, {31, 23}, {32, 32}, {40, 17}, {47, 60}, {50, 50}, {64, 33}, {77, 20}, {99, 101},
    {100, 60}, {120, 47}, {161, 97}};

const int Espessuras[] = {0, 1, 2, 3, 4, 5, 8};

enum Estilo { Solida = 0, Tracejada = 1, Pontilhada = 2, TracoPonto = 3, TracoPontoPonto = 4, SemBorda = 5 };

// A pixel's colour without the padding byte, as the bitmaps hold it; tests run over every pixel of
// thousands of renderings, so they read the rows straight.
inline QRgb Rgb(QRgb p)
{
    return p & 0x00FFFFFF;
}

// The first pixel that breaks the rule, described; empty when none does. Inside pixels are those of
// neither the outside colour nor the border colour.
std::string ProcuraVazamento(const TBitmap& b, TColor corFora, TColor corBorda)
{
    const int w = b.Width(), h = b.Height();
    const QRgb fora = Rgb(ParaQRgb(corFora)), borda = Rgb(ParaQRgb(corBorda));
    for (int y = 0; y < h; ++y) {
        const QRgb* linha = b.ScanLine(y);
        const QRgb* acima = y > 0 ? b.ScanLine(y - 1) : nullptr;
        const QRgb* abaixo = y + 1 < h ? b.ScanLine(y + 1) : nullptr;
        for (int x = 0; x < w; ++x) {
            const QRgb c = Rgb(linha[x]);
            if (c == fora || c == borda)
                continue;
            const bool toca = x == 0 || x == w - 1 || !acima || !abaixo || Rgb(linha[x - 1]) == fora
                || Rgb(linha[x + 1]) == fora || Rgb(acima[x]) == fora || Rgb(abaixo[x]) == fora;
            if (toca) {
                std::ostringstream s;
                s << "inside pixel (" << x << "," << y << ") touches the outside or the edge";
                return s.str();
            }
        }
    }
    return {};
}

// Another style's rendering against the solid one-pixel rendering of the same shape. A dashed or dotted
// border only recolours border pixels: the same pixels outside, the same colour where the solid one is
// inside. Without a border (`semBorda`) the shape shows inside every pixel the solid one shows inside and
// nowhere outside it (a shape of open strokes, with nothing inside, shows nothing at all).
std::string ComparaGeometria(
    const TBitmap& solida, const TBitmap& outra, TColor corFora, TColor corBorda, bool semBorda)
{
    if (solida.Width() != outra.Width() || solida.Height() != outra.Height())
        return "sizes differ";
    const QRgb fora = Rgb(ParaQRgb(corFora)), borda = Rgb(ParaQRgb(corBorda));
    for (int y = 0; y < solida.Height(); ++y) {
        const QRgb* ls = solida.ScanLine(y);
        const QRgb* lo = outra.ScanLine(y);
        for (int x = 0; x < solida.Width(); ++x) {
            const QRgb s = Rgb(ls[x]), o = Rgb(lo[x]);
            const bool dentro = s != fora && s != borda;
            const bool falha = semBorda ? ((s == fora && o != fora) || (dentro && o != s) || o == borda)
                                        : ((s == fora) != (o == fora) || (dentro && o != s));
            if (falha) {
                std::ostringstream t;
                t << "pixel (" << x << "," << y << ") is " << std::hex << o << " against " << s;
                return t.str();
            }
        }
    }
    return {};
}

std::string Caso(const char* o, int forma, Tamanho t, int espessura, int estilo)
{
    std::ostringstream s;
    s << o << " shape " << forma << " " << t.largura << "x" << t.altura << " width " << espessura << " style "
      << estilo;
    return s.str();
}

// Runs the checks for one kind of component: `renderiza` draws it with a shape, size, width and style
// and gives the bitmap and its outside colour.
struct Resultado {
    std::unique_ptr<TBitmap> bitmap;
    TColor fora;
};
using Renderizador = std::function<Resultado(int forma, Tamanho t, int espessura, int estilo)>;

// The shapes drawn from a drawing place their outer points at 97 % of the box and round them to the
// nearest pixel: in a box under 17 pixels these fall on the pixel past the edge, the outline is not
// closed and the seed floods the outside. A pen wider than an eighth of the box covers the seed, which
// then floods the pen's own pixels. Both are what a drawing does; they are checked where neither happens.
bool UsaDesenho(int forma)
{
    return forma == 5 || forma == 6 || forma == 7 || forma == 9;
}
bool DesenhoFechado(int forma, Tamanho t, int espessura)
{
    const int lado = std::min(t.largura, t.altura);
    return !UsaDesenho(forma) || (lado >= 17 && espessura <= lado / 8);
}

void VerificaTodos(const char* nome, std::initializer_list<int> formas, const Renderizador& renderiza)
{
    for (int forma : formas) {
        for (const Tamanho& t : Tamanhos) {
            if (!DesenhoFechado(forma, t, 1))
                continue;
            for (int espessura : Espessuras) {
                if (!DesenhoFechado(forma, t, espessura))
                    continue;
                const Resultado r = renderiza(forma, t, espessura, Solida);
                ASSERT_TRUE(r.bitmap) << Caso(nome, forma, t, espessura, Solida);
                EXPECT_EQ(ProcuraVazamento(*r.bitmap, r.fora, Borda), "") << Caso(nome, forma, t, espessura, Solida);
            }
            const Resultado fina = renderiza(forma, t, 1, Solida);
            for (int estilo : {Tracejada, Pontilhada, TracoPonto, TracoPontoPonto, SemBorda}) {
                const Resultado r = renderiza(forma, t, 1, estilo);
                EXPECT_EQ(ComparaGeometria(*fina.bitmap, *r.bitmap, fina.fora, Borda, estilo == SemBorda), "")
                    << Caso(nome, forma, t, 1, estilo);
            }
        }
    }
}

// A custom outline with every closed element: a rectangle, an ellipse and five lines round a seed
// that stays clear of the widest pen checked from the smallest box on.
void DesenhoPersonalizado(TListaElementos& d)
{
    d.AdicionaRetangulo(5, 5, 45, 40);
    d.AdicionaElipse(55, 8, 95, 45);
    d.AdicionaLinha(5, 50, 90, 55);
    d.AdicionaLinha(90, 55, 95, 95);
    d.AdicionaLinha(95, 95, 50, 85);
    d.AdicionaLinha(50, 85, 5, 95);
    d.AdicionaLinha(5, 95, 5, 50);
    d.AdicionaPreenchimento(50, 70);
}

} // namespace

TEST(BordaEPreenchimento, Contornos)
{
    VerificaTodos("outline", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, [](int forma, Tamanho t, int espessura, int estilo) {
        TPoligono p;
        DesenhoPersonalizado(p.GetDesenho());
        p.SetTipo(forma);
        p.SetLargura(t.largura);
        p.SetAltura(t.altura);
        p.SetCor(Preenchimento);
        p.SetCorBorda(Borda);
        p.SetEspessura(espessura);
        p.SetTipoBordaIndice(estilo);
        return Resultado {p.ObtemBitmap(false, false), p.GetCorFundo()};
    });
}

TEST(BordaEPreenchimento, Quadrinhos)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    ASSERT_TRUE(GravaArquivoTeste(pasta.path() + "/f.bmp", ArquivoBmp(1, 1, {Figura})));
    ListaOcorrencias().clear();
    // A panel offers every shape but 6, 7 and 9.
    VerificaTodos("panel", {0, 1, 2, 3, 4, 5, 8}, [&pasta](int forma, Tamanho t, int espessura, int estilo) {
        TQuadrinho q;
        q.SetPastaPadrao(pasta.path() + "/");
        q.SetImagem(QStringLiteral("f.bmp"));
        q.SetFormato(forma);
        q.SetLargura(t.largura);
        q.SetAltura(t.altura);
        q.SetCor(Preenchimento);
        q.SetCorBorda(Borda);
        q.SetEspessuraBorda(espessura);
        q.SetTipoBorda(TPenStyle(estilo));
        return Resultado {q.ObtemBitmap(false, false), q.GetCorFundo()};
    });
    EXPECT_TRUE(ListaOcorrencias().isEmpty());
}

namespace {

void VerificaBaloes(bool seta)
{
    VerificaTodos(seta ? "balloon with tail" : "balloon", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
        [seta](int forma, Tamanho t, int espessura, int estilo) {
            TBalao b;
            DesenhoPersonalizado(b.GetPoligonoPersonalizado());
            b.SetFormato(forma);
            b.SetLargura(t.largura);
            b.SetAltura(t.altura);
            b.SetCor(Preenchimento);
            b.SetCorBorda(Borda);
            b.SetEspessura(espessura);
            b.SetTipoBordaIndice(estilo);
            b.SetTexto({});
            b.SetUsaSeta(seta);
            b.SetTipoSeta(tsTradicional);
            // Down and right beyond the box, or up and left, by the size's parity.
            const int sentido = (t.largura + t.altura) % 2 == 0 ? 1 : -1;
            b.SetXFimSeta(sentido * t.largura);
            b.SetYFimSeta(sentido * t.altura);
            return Resultado {b.ObtemBitmap(false, false), b.GetCorFundo()};
        });
}

} // namespace

TEST(BordaEPreenchimento, Baloes)
{
    VerificaBaloes(false);
}

// Where the tail's inside crosses the outline's border it opens into the balloon: inside meets inside.
TEST(BordaEPreenchimento, BaloesComSeta)
{
    VerificaBaloes(true);
}
