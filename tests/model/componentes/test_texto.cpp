#include "model/comum/ExcecoesVinhetarium.h"
#include "model/componentes/FabricaComponentes.h"
#include "model/componentes/LeiauteTexto.h"
#include "model/comum/Ocorrencias.h"
#include "model/componentes/RegistrosComponente.h"
#include "model/componentes/TTexto.h"
#include "platform/Arredondamento.h"
#include "platform/ExcecoesPlataforma.h"
#include "platform/MedidorTexto.h"
#include "platform/Registro.h"
#include "support/ComponentesTeste.h"
#include <QBuffer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

// Shows the row's name in failure messages.
template <class T> auto operator<<(std::ostream& os, const T& linha) -> decltype(linha.caso, os)
{
    return os << linha.caso;
}

// Every character 10 pixels wide, every line 20 high, for the duration of a test.
class MedidorFixoTeste : public ::testing::Test {
protected:
    void SetUp() override { m_anterior = DefineMedidorTexto(&m_fixo); }
    void TearDown() override { DefineMedidorTexto(m_anterior); }
    TMedidorFixo m_fixo {10, 20};
    TMedidorTexto* m_anterior = nullptr;
};

std::function<int(const QString&)> DezPorLetra()
{
    return [](const QString& s) { return int(s.size()) * 10; };
}

// --- word wrap ---

struct LinhaQuebra {
    const char* caso;
    QStringList origem;
    int largura; // pixels, 10 per character
    QStringList esperadas;
};

class Quebra : public ::testing::TestWithParam<LinhaQuebra> { };

TEST_P(Quebra, LinhasDeSaida)
{
    EXPECT_EQ(QuebraLinhas(GetParam().origem, GetParam().largura, DezPorLetra()), GetParam().esperadas);
}

INSTANTIATE_TEST_SUITE_P(Texto, Quebra,
    ::testing::Values(LinhaQuebra {"SemLinhas", {}, 50, {}}, LinhaQuebra {"CabeInteira", {"ab cd"}, 50, {"ab cd"}},
        // The space that ends a line stays at its end; the next line starts with the word.
        LinhaQuebra {"SegundaPalavraNaoCabe", {"ab cde"}, 50, {"ab ", "cde"}},
        // A word that fits on the next line is never split.
        LinhaQuebra {"PalavrasQueCabemSozinhas", {"aaa bbb ccc"}, 50, {"aaa ", "bbb ", "ccc"}},
        LinhaQuebra {"QuatroPalavras", {"aa bb cc dd"}, 50, {"aa bb ", "cc dd"}},
        // A word wider than the box: the longest prefixes that fit, each on a line of its own.
        LinhaQuebra {"PalavraLonga", {"abcdefgh"}, 30, {"abc", "def", "gh"}},
        LinhaQuebra {"PalavraLongaNoFim", {"abcd"}, 30, {"abc", "d"}},
        // ...also after other words: broken at the box edge, never overflowing it.
        LinhaQuebra {"PalavraLongaDepoisDeOutra", {"xx abcdefgh"}, 50, {"xx ", "abcde", "fgh"}},
        LinhaQuebra {"PalavraLongaNoMeio", {"xx abcdefgh yy"}, 50, {"xx ", "abcde", "fgh ", "yy"}},
        // A box narrower than one character: one character a line, no empty line in front.
        LinhaQuebra {"CaixaEstreita", {"ab"}, 5, {"a", "b"}},
        LinhaQuebra {"CaixaEstreitaComEspaco", {"a b"}, 5, {"a ", "b"}},
        LinhaQuebra {"CaixaVazia", {"abc"}, 0, {"a", "b", "c"}},
        // An empty source line gives an empty output line between the others.
        LinhaQuebra {"LinhaVazia", {"ab", "", "cd"}, 50, {"ab", "", "cd"}},
        // Text still pending at the end of a line comes out before the empty line that follows.
        LinhaQuebra {"PendenteAntesDeLinhaVazia", {"abcd", "", "x"}, 30, {"abc", "d", "", "x"}},
        LinhaQuebra {"PalavraMovidaAntesDeLinhaVazia", {"aaa bbb", "", "c"}, 50, {"aaa ", "bbb", "", "c"}},
        LinhaQuebra {"EspacoFinalCabe", {"ab "}, 50, {"ab "}},
        LinhaQuebra {"EspacoFinalPassaDaBorda", {"abcde "}, 50, {"abcde "}},
        LinhaQuebra {"VariosEspacos", {"aaa   bbb"}, 40, {"aaa  ", " bbb"}},
        LinhaQuebra {"DuasLinhas", {"aa bb", "cc dd ee"}, 50, {"aa bb", "cc dd ", "ee"}}),
    [](const auto& info) { return std::string(info.param.caso); });

// --- placement ---

struct LinhaLeiaute {
    const char* caso;
    QStringList linhas;
    TCaixaTexto caixa;
    std::vector<TLinhaPosicionada> esperadas;
    int quantidade = -1;
};

class Leiaute : public ::testing::TestWithParam<LinhaLeiaute> { };

TEST_P(Leiaute, PosicoesDasLinhas)
{
    EXPECT_EQ(PosicionaLinhas(GetParam().linhas, GetParam().caixa, 20, DezPorLetra(), GetParam().quantidade),
        GetParam().esperadas);
}

INSTANTIATE_TEST_SUITE_P(Texto, Leiaute,
    ::testing::Values(
        LinhaLeiaute {"EsquerdaTopo", {"ab", "abcd"}, {100, 100, 0, 0, 0, 0, 0}, {{0, 0, "ab"}, {0, 20, "abcd"}}},
        LinhaLeiaute {
            "EsquerdaTopoComEspacos", {"ab", "abcd"}, {100, 100, 0, 0, 5, 7, 3}, {{5, 7, "ab"}, {5, 30, "abcd"}}},
        // Bottom: 100 - 40 - 7 - 3 = 50; right: 100 - w - 5.
        LinhaLeiaute {"DireitaBaixo", {"ab", "abcd"}, {100, 100, 1, 1, 5, 7, 3}, {{75, 50, "ab"}, {55, 73, "abcd"}}},
        // Centred: (100 - 40 - 3) div 2 + 7 = 35; (100 - w) div 2 + 5.
        LinhaLeiaute {"Centralizado", {"ab", "abcd"}, {100, 100, 2, 2, 5, 7, 3}, {{45, 35, "ab"}, {35, 58, "abcd"}}},
        // Lines that would start below the box are not placed: 20 * 3 + 1 > 50 stops the fourth.
        LinhaLeiaute {"CortaAbaixoDaCaixa", {"a", "b", "c", "d", "e"}, {100, 50, 0, 0, 0, 0, 0},
            {{0, 0, "a"}, {0, 20, "b"}, {0, 40, "c"}}},
        // Taller text than the box: the centring uses the box height, not the text's.
        LinhaLeiaute {"CentralizadoMaisAltoQueACaixa", {"a", "b", "c"}, {100, 50, 0, 2, 0, 0, 0},
            {{0, 0, "a"}, {0, 20, "b"}, {0, 40, "c"}}},
        LinhaLeiaute {"LinhaVaziaOcupaAltura", {"a", "", "c"}, {100, 100, 0, 0, 0, 0, 0},
            {{0, 0, "a"}, {0, 20, ""}, {0, 40, "c"}}},
        // The lines another size kept are placed whether or not they start inside the box...
        LinhaLeiaute {"QuantidadeDadaNaoCorta", {"a", "b", "c", "d"}, {100, 50, 0, 0, 0, 0, 0},
            {{0, 0, "a"}, {0, 20, "b"}, {0, 40, "c"}, {0, 60, "d"}}, 4},
        // ...and only they, centred as the whole text is: (100 - 60) div 2 = 20.
        LinhaLeiaute {"QuantidadeMenorCentralizada", {"a", "b", "c"}, {100, 100, 0, 2, 0, 0, 0}, {{0, 20, "a"}}, 1},
        // Spacings at the ends of the int32 range saturate instead of overflowing.
        LinhaLeiaute {"EspacamentosExtremos", {"a", "b"}, {100, 100, 1, 0, INT32_MIN, INT32_MAX, INT32_MAX},
            {{INT32_MAX, INT32_MAX, "a"}, {INT32_MAX, INT32_MAX, "b"}}}),
    [](const auto& info) { return std::string(info.param.caso); });

// --- the same lines at another scale ---

// A measurer whose glyphs are hinted to whole pixels: each character ceil(0.6 x size) wide, each line
// the size plus 2 high. At a small size text is wider than in proportion.
int LarguraDica(int tamanho, const QString& s)
{
    return int(s.size()) * ((tamanho * 6 + 9) / 10);
}

int AlturaDica(int tamanho)
{
    return tamanho + 2;
}

struct LinhaEscala {
    const char* caso;
    QStringList origem;
    TCaixaTexto caixa; // at the page's size, where the font is 16 pixels
    long double fator;
    TCaixaTexto caixaEscalada;
    int tamanhoEsperado;
    std::vector<TLinhaPosicionada> esperadas;
    bool medidorSegueOTamanho = true;
};

class EscalaDoLeiaute : public ::testing::TestWithParam<LinhaEscala> { };

TEST_P(EscalaDoLeiaute, MesmasLinhasNoTamanhoQueCabe)
{
    const LinhaEscala& c = GetParam();
    auto mede = [&c](int tamanho, const QString& s) { return LarguraDica(c.medidorSegueOTamanho ? tamanho : 16, s); };
    const TLeiauteTexto leiaute
        = FazLeiaute(c.origem, c.caixa, AlturaDica(16), [&](const QString& s) { return mede(16, s); });
    const TLeiauteEscalado escalado
        = EscalaLeiaute(leiaute, c.caixaEscalada, c.fator, c.fator, Arredonda(16 * c.fator), mede, AlturaDica);
    EXPECT_EQ(escalado.TamanhoFonte, c.tamanhoEsperado);
    EXPECT_EQ(escalado.Linhas, c.esperadas);
}

INSTANTIATE_TEST_SUITE_P(Texto, EscalaDoLeiaute,
    ::testing::Values(
        // At the page's size: 10 pixels a character, 18 a line; "aaaa bb" breaks after "aaaa ".
        LinhaEscala {"MesmoTamanho", {"aaaa bb"}, {40, 40, 0, 0, 0, 0, 0}, 1, {40, 40, 0, 0, 0, 0, 0}, 16,
            {{0, 0, "aaaa "}, {0, 18, "bb"}}},
        // Half: 8 pixels, 5 a character, 10 a line: in proportion, and it fits.
        LinhaEscala {"Metade", {"aaaa bb"}, {40, 40, 0, 0, 0, 0, 0}, 0.5L, {20, 20, 0, 0, 0, 0, 0}, 8,
            {{0, 0, "aaaa "}, {0, 10, "bb"}}},
        // A quarter: at 4 pixels "aaaa " takes 15 of a box of 10, further past it than its trailing space
        // reached at the page's size (10 x 0.25, rounded up to 3); at 3 pixels it takes 10.
        LinhaEscala {"QuartoMenorQueAProporcao", {"aaaa bb"}, {40, 40, 0, 0, 0, 0, 0}, 0.25L, {10, 10, 0, 0, 0, 0, 0},
            3, {{0, 0, "aaaa "}, {0, 5, "bb"}}},
        // Larger: 24 pixels, 15 a character, 26 a line; the box of 60 would fit "aaaa bb" on one line.
        LinhaEscala {"UmEMeio", {"aaaa bb"}, {40, 40, 0, 0, 0, 0, 0}, 1.5L, {60, 60, 0, 0, 0, 0, 0}, 24,
            {{0, 0, "aaaa "}, {0, 26, "bb"}}},
        // Wide enough, but at 5 pixels two lines take 14 rows of a box of 12: 4 pixels take 12.
        LinhaEscala {"AlturaDaCaixa", {"aaaa bb"}, {40, 40, 0, 0, 0, 0, 0}, 0.3L, {12, 12, 0, 0, 0, 0, 0}, 4,
            {{0, 0, "aaaa "}, {0, 6, "bb"}}},
        // Right-aligned and centred lines are placed again from their widths at the new size.
        LinhaEscala {"DireitaBaixo", {"aaa", "b"}, {40, 50, 1, 1, 0, 0, 4}, 0.5L, {20, 25, 1, 1, 0, 0, 2}, 8,
            {{5, 3, "aaa"}, {15, 15, "b"}}},
        // A line that reached past its box at the page's size (the centred trailing space) may reach as
        // far, in proportion: 2 and 3 pixels past a box of 45 at the page's size, 1 and 2 past 22 at half.
        LinhaEscala {"ExcessoProporcional", {"aaaa b"}, {45, 40, 2, 0, 0, 0, 0}, 0.5L, {22, 20, 2, 0, 0, 0, 0}, 8,
            {{-1, 0, "aaaa "}, {8, 10, "b"}}},
        // Spacings scaled with the box (the caller's part) count as the page's did.
        LinhaEscala {"ComEspacamentos", {"aa", "bb"}, {40, 60, 0, 0, 8, 6, 4}, 0.5L, {20, 30, 0, 0, 4, 3, 2}, 8,
            {{4, 3, "aa"}, {4, 15, "bb"}}},
        // A measurer that does not follow the size: no size keeps the lines in, the scaled one is used.
        LinhaEscala {"MedidorFixo", {"aaaa bb"}, {40, 40, 0, 0, 0, 0, 0}, 0.5L, {20, 20, 0, 0, 0, 0, 0}, 8,
            {{0, 0, "aaaa "}, {0, 10, "bb"}}, false}),
    [](const auto& info) { return std::string(info.param.caso); });

// --- automatic size ---

using TextoFixo = MedidorFixoTeste;

TEST_F(TextoFixo, TamanhoAutomatico)
{
    TTexto t;
    t.SetTexto({"ab", "abcd"});
    t.SetTamanhoAutomatico(true);
    EXPECT_EQ(t.GetLargura(), 40);
    EXPECT_EQ(t.GetAltura(), 40);
    t.SetEspacamentoLinha(3);
    t.SetEspacamentoVertical(5);
    t.SetEspacamentoHorizontal(4);
    t.AjustaTamanho();
    EXPECT_EQ(t.GetLargura(), 44); // the horizontal spacing is added once
    EXPECT_EQ(t.GetAltura(), 48);
}

// The size is saved with the text: however large the spacings, it stays inside what the reader takes back.
TEST_F(TextoFixo, TamanhoAutomaticoFicaNoQueORegistroAceita)
{
    TTexto t;
    t.SetEspacamentoHorizontal(INT32_MAX);
    t.SetEspacamentoVertical(INT32_MAX);
    t.SetTexto({"ab"});
    t.SetTamanhoAutomatico(true);
    EXPECT_EQ(t.GetLargura(), ExtensaoMaximaRegistro);
    EXPECT_EQ(t.GetAltura(), ExtensaoMaximaRegistro);
    TTexto lido;
    const QByteArray bytes = SalvaComponente(t);
    EXPECT_EQ(CarregaComponente(lido, bytes, VersaoRegistro::v22), bytes.size());
    EXPECT_EQ(SalvaComponente(lido), bytes);
}

TEST_F(TextoFixo, TamanhoAutomaticoSemLinhas)
{
    TTexto t;
    t.SetEspacamentoHorizontal(6);
    t.SetEspacamentoVertical(5);
    t.SetEspacamentoLinha(3);
    t.SetTamanhoAutomatico(true);
    EXPECT_EQ(t.GetLargura(), 6);
    EXPECT_EQ(t.GetAltura(), 2); // 5 - 3
    t.SetEspacamentoLinha(9);
    t.AjustaTamanho();
    EXPECT_EQ(t.GetAltura(), 0); // negative becomes 0
    EXPECT_TRUE(t.Leiaute().empty());
}

TEST_F(TextoFixo, TamanhoAutomaticoNaoMarcaModificado)
{
    TTexto t;
    t.SetTexto({"abc"});
    t.LimpaModificado();
    t.AjustaTamanho();
    EXPECT_EQ(t.GetLargura(), 30);
    EXPECT_FALSE(t.GetModificado());
}

TEST_F(TextoFixo, DesenhoRecalculaOTamanhoAutomatico)
{
    TTexto t;
    t.SetTamanhoAutomatico(true);
    t.GetPropTexto()->GetLinhas() = QStringList {"abcdef"}; // bypassing the setter
    TBitmap b(200, 100);
    t.DesenhaTexto(b.Canvas(), TPoint(0, 0));
    EXPECT_EQ(t.GetLargura(), 60);
    EXPECT_EQ(t.GetAltura(), 20);
}

TEST_F(TextoFixo, LeiauteUsaAQuebraNaLarguraDaCaixa)
{
    TTexto t;
    t.SetLargura(50);
    t.SetAltura(100);
    t.SetTexto({"aaa bbb ccc"});
    t.SetAlinhamentoHorizontal(TTexto::AlinhaDireita);
    const std::vector<TLinhaPosicionada> esperadas {{10, 0, "aaa "}, {10, 20, "bbb "}, {20, 40, "ccc"}};
    EXPECT_EQ(t.Leiaute(), esperadas);
}

// --- drawing ---

// The bounding box of the pixels that are not `fundo`, or an empty rect.
TRect Tinta(const TBitmap& b, TColor fundo)
{
    TRect r(b.Width(), b.Height(), 0, 0);
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.Pixel(x, y) != fundo) {
                r.Left = std::min(r.Left, x);
                r.Top = std::min(r.Top, y);
                r.Right = std::max(r.Right, x + 1);
                r.Bottom = std::max(r.Bottom, y + 1);
            }
    return r;
}

TEST(Texto, DesenhaNaOrigemEAlinhado)
{
    TTexto t;
    t.SetLargura(200);
    t.SetAltura(60);
    t.SetTexto({"III"});
    t.SetCorFonte(clRed);

    TBitmap esquerda(300, 100);
    esquerda.Canvas().Brush.Color = clWhite;
    esquerda.Canvas().FillRect(TRect(0, 0, 300, 100));
    t.DesenhaTexto(esquerda.Canvas(), TPoint(50, 20));
    const TRect r1 = Tinta(esquerda, clWhite);
    ASSERT_FALSE(r1.IsEmpty());
    EXPECT_GE(r1.Left, 50);
    EXPECT_LT(r1.Left, 60);
    EXPECT_GE(r1.Top, 20);

    t.SetAlinhamentoHorizontal(TTexto::AlinhaDireita);
    t.SetAlinhamentoVertical(TTexto::AlinhaBaixo);
    TBitmap direita(300, 100);
    direita.Canvas().Brush.Color = clWhite;
    direita.Canvas().FillRect(TRect(0, 0, 300, 100));
    t.DesenhaTexto(direita.Canvas(), TPoint(50, 20));
    const TRect r2 = Tinta(direita, clWhite);
    ASSERT_FALSE(r2.IsEmpty());
    EXPECT_LE(r2.Right, 250);
    EXPECT_GT(r2.Right, 240);
    EXPECT_LE(r2.Bottom, 80);
    EXPECT_GT(r2.Left, r1.Left + 100);
}

TEST(Texto, DesenhoDeixaOFundoEACanetaComoEstavam)
{
    TTexto t;
    t.SetLargura(100);
    t.SetAltura(40);
    t.SetTexto({"a"});
    TBitmap b(100, 40);
    TCanvas& c = b.Canvas();
    c.Brush.Color = clLime;
    c.FillRect(TRect(0, 0, 100, 40));
    c.Pen.Color = clBlue;
    c.Pen.Width = 3;
    t.DesenhaTexto(c, TPoint(0, 0));
    EXPECT_EQ(c.Brush.Color, clLime);
    EXPECT_EQ(c.Brush.Style, bsSolid);
    EXPECT_EQ(c.Pen.Color, clBlue);
    EXPECT_EQ(c.Pen.Width, 3);
    // Transparent text: the cell background around the glyph keeps the bitmap's colour.
    EXPECT_EQ(b.Pixel(99, 0), clLime);
    EXPECT_EQ(b.Pixel(0, 0), clLime);
}

TEST(Texto, FonteNaoInstaladaRegistraUmaOcorrenciaPorDesenho)
{
    ListaOcorrencias().clear();
    TTexto t;
    t.SetLargura(100);
    t.SetAltura(40);
    t.SetTexto({"a", "b"});
    t.SetNomeFonte(QStringLiteral("Fonte Que Nao Existe"));
    TBitmap b(100, 40);
    t.DesenhaTexto(b.Canvas(), TPoint(0, 0));
    EXPECT_EQ(ListaOcorrencias(), QStringList {"002Fonte Que Nao Existe"});

    ListaOcorrencias().clear();
    t.SetNomeFonte(QStringLiteral("Arial"));
    t.DesenhaTexto(b.Canvas(), TPoint(0, 0));
    EXPECT_TRUE(ListaOcorrencias().isEmpty());
}

TEST(Texto, DesenhaDiretoNaAreaClienteDoPai)
{
    // A parent whose client area starts at (30, 10), like a page inside its margins.
    class Pai : public TTexto {
    public:
        TRect GetAreaCliente() const override { return TRect(30, 10, Largura, Altura); }
    } pai;
    pai.SetLargura(300);
    pai.SetAltura(200);
    auto* t = static_cast<TTexto*>(pai.AdicionaFilho(std::make_unique<TTexto>()));
    t->SetEsquerda(20);
    t->SetTopo(5);
    t->SetLargura(100);
    t->SetAltura(40);
    t->SetTexto({"I"});
    TBitmap b(300, 200);
    b.Canvas().Brush.Color = clWhite;
    b.Canvas().FillRect(TRect(0, 0, 300, 200));
    t->DesenhaDireto(b.Canvas());
    const TRect r = Tinta(b, clWhite);
    ASSERT_FALSE(r.IsEmpty());
    EXPECT_GE(r.Left, 50);
    EXPECT_LT(r.Left, 60);
    EXPECT_GE(r.Top, 15);
    EXPECT_LT(r.Bottom, 55);
}

// --- settings ---

TEST(Texto, EstadoInicial)
{
    TTexto t;
    EXPECT_EQ(t.GetNomeFonte(), "Arial");
    EXPECT_EQ(t.GetTamanhoFonte(), 12);
    EXPECT_EQ(t.GetCorFonte(), clBlack);
    EXPECT_EQ(t.GetEstiloFonte(), 0);
    EXPECT_EQ(t.GetAlinhamentoHorizontal(), 0);
    EXPECT_EQ(t.GetAlinhamentoVertical(), 0);
    EXPECT_FALSE(t.GetTamanhoAutomatico());
    EXPECT_TRUE(t.GetTexto().isEmpty());
    EXPECT_EQ(t.GetCor(), clWhite);
    EXPECT_EQ(t.ModoDesenho(), 2);
    QStringList titulos;
    for (TPropertyItem* item : t.GetItens())
        titulos << item->GetTitulo();
    EXPECT_EQ(titulos.mid(8),
        QStringList({"Tamanho Automático", "Texto", "Fonte", "Alinhamento Horizontal", "Alinhamento Vertical",
            "Espaçamento Horizontal", "Espaçamento Vertical", "Espaçamento Linha"}));
    EXPECT_FALSE(t.GetPropCor()->GetVisivel());
    EXPECT_EQ(t.GetPropAlinhamentoHorizontal()->GetTexto(), "Esquerda");
    EXPECT_EQ(t.GetPropAlinhamentoVertical()->GetTextos(), QStringList({"Topo", "Baixo", "Centralizado"}));
}

struct LinhaSetterTexto {
    const char* caso;
    std::function<void(TTexto&)> faz;
    bool marca;
};

class SettersTexto : public ::testing::TestWithParam<LinhaSetterTexto> { };

TEST_P(SettersTexto, MarcamSoQuandoMudam)
{
    TTexto t;
    t.SetLargura(50);
    t.SetAltura(50);
    t.SetEspacamentoLinha(2);
    t.SetAlinhamentoVertical(2);
    t.SetTexto({"a"});
    t.LimpaModificado();
    std::unique_ptr<TBitmap> b = t.ObtemBitmap(false, false); // clears Redesenhar
    ASSERT_FALSE(t.GetPrecisaRedesenhar());
    GetParam().faz(t);
    EXPECT_EQ(t.GetModificado(), GetParam().marca);
    EXPECT_EQ(t.GetPrecisaRedesenhar(), GetParam().marca);
}

INSTANTIATE_TEST_SUITE_P(Texto, SettersTexto,
    ::testing::Values(LinhaSetterTexto {"TamanhoFonteIgual", [](TTexto& t) { t.SetTamanhoFonte(12); }, false},
        LinhaSetterTexto {"TamanhoFonteZero", [](TTexto& t) { t.SetTamanhoFonte(0); }, false},
        LinhaSetterTexto {"TamanhoFonteNegativo", [](TTexto& t) { t.SetTamanhoFonte(-4); }, false},
        LinhaSetterTexto {"TamanhoFonteEnorme", [](TTexto& t) { t.SetTamanhoFonte(1 << 30); }, false},
        LinhaSetterTexto {"TamanhoFonte", [](TTexto& t) { t.SetTamanhoFonte(13); }, true},
        LinhaSetterTexto {"NomeFonteIgual", [](TTexto& t) { t.SetNomeFonte("Arial"); }, false},
        LinhaSetterTexto {"NomeFonteOutraCaixa", [](TTexto& t) { t.SetNomeFonte("ARIAL"); }, true},
        LinhaSetterTexto {"CorFonteIgual", [](TTexto& t) { t.SetCorFonte(clBlack); }, false},
        LinhaSetterTexto {"CorFonte", [](TTexto& t) { t.SetCorFonte(clRed); }, true},
        LinhaSetterTexto {"EstiloFonte", [](TTexto& t) { t.SetEstiloFonte(fsBold); }, true},
        LinhaSetterTexto {"AlinhamentoIgual", [](TTexto& t) { t.SetAlinhamentoVertical(2); }, false},
        LinhaSetterTexto {"AlinhamentoForaDaLista", [](TTexto& t) { t.SetAlinhamentoHorizontal(3); }, false},
        LinhaSetterTexto {"Alinhamento", [](TTexto& t) { t.SetAlinhamentoHorizontal(1); }, true},
        LinhaSetterTexto {"EspacamentoIgual", [](TTexto& t) { t.SetEspacamentoLinha(2); }, false},
        LinhaSetterTexto {"EspacamentoNegativo", [](TTexto& t) { t.SetEspacamentoHorizontal(-2); }, true},
        LinhaSetterTexto {"TamanhoAutomaticoIgual", [](TTexto& t) { t.SetTamanhoAutomatico(false); }, false},
        // Lines are stored without comparing.
        LinhaSetterTexto {"TextoIgual", [](TTexto& t) { t.SetTexto({"a"}); }, true},
        LinhaSetterTexto {"Fonte", [](TTexto& t) { t.SetFonte(TFont()); }, true}),
    [](const auto& info) { return std::string(info.param.caso); });

TEST(Texto, EdicaoPeloItemPassaPeloSetter)
{
    TTexto t;
    t.SetLargura(50);
    t.LimpaModificado();
    t.GetPropEspacamentoVertical()->Altera(9);
    EXPECT_EQ(t.GetEspacamentoVertical(), 9);
    EXPECT_TRUE(t.GetModificado());
    t.GetPropTexto()->Altera({"x", "y"});
    EXPECT_EQ(t.GetTexto(), QStringList({"x", "y"}));
}

TEST(Texto, CorDeFundo)
{
    TTexto t;
    EXPECT_EQ(t.GetCorFundo(), clFuchsia);
    t.SetCorFonte(clFuchsia);
    EXPECT_EQ(t.GetCorFundo(), clYellow);
    // Inside another component the parent's fill is the key colour, candidate or not.
    TTexto pai;
    pai.SetCor(0x123456);
    t.SetPai(&pai);
    EXPECT_EQ(t.GetCorFundo(), 0x123456);
    t.SetPai(nullptr);
}

TEST(Texto, Escala)
{
    TTexto t;
    t.SetLargura(100);
    t.SetAltura(50);
    t.SetEspacamentoHorizontal(3);
    t.SetEspacamentoVertical(5);
    t.SetEspacamentoLinha(7);
    t.Escala(2, 1);
    EXPECT_EQ(t.GetLargura(), 200);
    EXPECT_EQ(t.GetTamanhoFonte(), 18);
    EXPECT_EQ(t.GetEspacamentoHorizontal(), 6);
    EXPECT_EQ(t.GetEspacamentoVertical(), 5);
    EXPECT_EQ(t.GetEspacamentoLinha(), 7);
    t.Escala(0.5L, 0.5L); // 3.5 -> 4 (halves to even), 2.5 -> 2
    EXPECT_EQ(t.GetTamanhoFonte(), 9);
    EXPECT_EQ(t.GetEspacamentoHorizontal(), 3);
    EXPECT_EQ(t.GetEspacamentoVertical(), 2);
    EXPECT_EQ(t.GetEspacamentoLinha(), 4);
    t.Escala(0.01L, 0.01L); // the font size would round to 0: kept
    EXPECT_EQ(t.GetTamanhoFonte(), 9);
}

TEST(Texto, Clona)
{
    TTexto t;
    t.SetLargura(80);
    t.SetTexto({"um", "dois"});
    t.SetNomeFonte("Courier New");
    t.SetTamanhoFonte(20);
    t.SetEstiloFonte(fsItalic | fsUnderline);
    t.SetCorFonte(clBlue);
    t.SetAlinhamentoHorizontal(2);
    t.SetAlinhamentoVertical(1);
    t.SetEspacamentoHorizontal(4);
    t.SetEspacamentoVertical(-3);
    t.SetEspacamentoLinha(2);
    std::unique_ptr<TComponentePagina> c = t.Clona();
    auto* copia = dynamic_cast<TTexto*>(c.get());
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ(copia->GetLargura(), 80);
    EXPECT_EQ(copia->GetTexto(), t.GetTexto());
    EXPECT_EQ(copia->GetNomeFonte(), "Courier New");
    EXPECT_EQ(copia->GetTamanhoFonte(), 20);
    EXPECT_EQ(copia->GetEstiloFonte(), fsItalic | fsUnderline);
    EXPECT_EQ(copia->GetCorFonte(), clBlue);
    EXPECT_EQ(copia->GetAlinhamentoHorizontal(), 2);
    EXPECT_EQ(copia->GetAlinhamentoVertical(), 1);
    EXPECT_EQ(copia->GetEspacamentoHorizontal(), 4);
    EXPECT_EQ(copia->GetEspacamentoVertical(), -3);
    EXPECT_EQ(copia->GetEspacamentoLinha(), 2);
    EXPECT_EQ(CriaComponente("ttexto")->NomeClasse(), "TTexto");
}

// --- records ---

TMontadorBytes Base22(TColor cor, int esquerda, int topo, int largura, int altura, const QString& nome)
{
    return BlocoBase22(cor, esquerda, topo, largura, altura, 0, 0, nome);
}

// The 120 bytes of a 2.2 text, then its lines.
TMontadorBytes Dados22(bool automatico, const QString& fonte, int tamanho, TColor cor, int estilo, int ah, int av,
    int eh, int ev, int el, const QStringList& linhas)
{
    return TMontadorBytes(
        LivroTeste::Texto22({automatico, fonte, tamanho, int32_t(cor), uint8_t(estilo), ah, av, eh, ev, el, linhas}));
}

TEST(RegistroTexto, GravaVersao22)
{
    TTexto t;
    t.SetNome("Texto 1");
    t.SetEsquerda(10);
    t.SetTopo(20);
    t.SetLargura(150);
    t.SetAltura(60);
    t.SetNomeFonte("Times New Roman");
    t.SetTamanhoFonte(14);
    t.SetCorFonte(0x00336699);
    t.SetEstiloFonte(fsBold | fsStrikeOut);
    t.SetAlinhamentoHorizontal(2);
    t.SetAlinhamentoVertical(1);
    t.SetEspacamentoHorizontal(-4);
    t.SetEspacamentoVertical(5);
    t.SetEspacamentoLinha(6);
    t.SetTexto({"Olá, mundo", "", "fim"});
    t.SetTamanhoAutomatico(false);

    TMontadorBytes esperado = Base22(clWhite, 10, 20, 150, 60, "Texto 1");
    esperado.Anexa(Dados22(false, "Times New Roman", 14, 0x00336699, 9, 2, 1, -4, 5, 6, {"Olá, mundo", "", "fim"}));
    EXPECT_EQ(SalvaComponente(t), esperado.Dados());
    EXPECT_FALSE(t.GetModificado());
}

TEST(RegistroTexto, GravaCortaNomeDaFonteELinhasLongas)
{
    TTexto t;
    const QString nome(100, QChar('f'));
    const QString linha(300, QChar('x'));
    t.SetNomeFonte(nome);
    t.SetTexto({linha});
    const QByteArray b = SalvaComponente(t);
    ASSERT_EQ(b.size(), 284 + 120 + 256);
    EXPECT_EQ(uint8_t(b[284 + 1]), 80);
    EXPECT_EQ(uint8_t(b[284 + 120]), 255);
    TTexto lido;
    CarregaComponente(lido, b, VersaoRegistro::v22);
    EXPECT_EQ(lido.GetNomeFonte(), nome.left(80));
    EXPECT_EQ(lido.GetTexto(), QStringList {linha.left(255)});
}

class RegistroTextoFixo : public MedidorFixoTeste { };

TEST_F(RegistroTextoFixo, LeVersoes22E21)
{
    for (auto versao : {VersaoRegistro::v22, VersaoRegistro::v21}) {
        TMontadorBytes bytes = Base22(clYellow, 7, 8, 90, 45, "Fala");
        bytes.Anexa(Dados22(false, "Courier New", 16, clRed, 2, 1, 2, 3, 4, 5, {"a b", "c"}));
        bytes.Anexa(QByteArray("resto"));
        TTexto t;
        EXPECT_EQ(CarregaComponente(t, bytes, versao), bytes.Tamanho() - 5);
        EXPECT_EQ(t.GetCor(), clYellow);
        EXPECT_EQ(t.GetRetangulo(), TRect(7, 8, 97, 53));
        EXPECT_EQ(t.GetNome(), "Fala");
        EXPECT_EQ(t.GetNomeFonte(), "Courier New");
        EXPECT_EQ(t.GetTamanhoFonte(), 16);
        EXPECT_EQ(t.GetCorFonte(), clRed);
        EXPECT_EQ(t.GetEstiloFonte(), fsItalic);
        EXPECT_EQ(t.GetAlinhamentoHorizontal(), 1);
        EXPECT_EQ(t.GetAlinhamentoVertical(), 2);
        EXPECT_EQ(t.GetEspacamentoHorizontal(), 3);
        EXPECT_EQ(t.GetEspacamentoVertical(), 4);
        EXPECT_EQ(t.GetEspacamentoLinha(), 5);
        EXPECT_EQ(t.GetTexto(), QStringList({"a b", "c"}));
        EXPECT_FALSE(t.GetModificado());
        EXPECT_TRUE(t.GetPrecisaRedesenhar());
    }
}

TEST_F(RegistroTextoFixo, LeVersao22ComTamanhoAutomatico)
{
    TMontadorBytes bytes = Base22(clWhite, 0, 0, 999, 999, "");
    bytes.Anexa(Dados22(true, "Arial", 12, clBlack, 0, 0, 0, 0, 0, 0, {"abc", "a"}));
    TTexto t;
    CarregaComponente(t, bytes, VersaoRegistro::v22);
    EXPECT_TRUE(t.GetTamanhoAutomatico());
    EXPECT_EQ(t.GetLargura(), 30);
    EXPECT_EQ(t.GetAltura(), 40);
    EXPECT_FALSE(t.GetModificado());
}

TEST_F(RegistroTextoFixo, LeVersao20)
{
    TMontadorBytes bytes = BlocoBase20(clWhite, 1, 2, 80, 40, 0, QString());
    bytes.Anexa(LivroTeste::Texto20({false, "Arial", 10, int32_t(clGreen), 1, 2, 1, 6, 7, 0, {"linha"}}));
    TTexto t;
    t.SetEspacamentoLinha(9);
    t.SetTamanhoAutomatico(true);
    EXPECT_EQ(CarregaComponente(t, bytes, VersaoRegistro::v20), bytes.Tamanho());
    EXPECT_FALSE(t.GetTamanhoAutomatico());
    EXPECT_EQ(t.GetEspacamentoLinha(), 0);
    EXPECT_EQ(t.GetTamanhoFonte(), 10);
    EXPECT_EQ(t.GetCorFonte(), clGreen);
    EXPECT_EQ(t.GetEstiloFonte(), fsBold);
    EXPECT_EQ(t.GetAlinhamentoHorizontal(), 2);
    EXPECT_EQ(t.GetAlinhamentoVertical(), 1);
    EXPECT_EQ(t.GetEspacamentoHorizontal(), 6);
    EXPECT_EQ(t.GetEspacamentoVertical(), 7);
    EXPECT_EQ(t.GetTexto(), QStringList {"linha"});
    EXPECT_EQ(t.GetRetangulo(), TRect(1, 2, 81, 42));
    EXPECT_FALSE(t.GetModificado());
}

TEST_F(RegistroTextoFixo, LeVersoes11E10)
{
    for (auto versao : {VersaoRegistro::v11, VersaoRegistro::v10}) {
        TMontadorBytes bytes = BlocoBase1x(clWhite, 30, 40, 130, 90);
        TMontadorBytes dados(LivroTeste::Texto1x("Times New Roman", 11, int32_t(clNavy), 0, {"ab", "abcde"}));
        dados.Int32(264, 0x7704); // the style is the low byte of an int32
        bytes.Anexa(dados);
        TTexto t;
        EXPECT_EQ(CarregaComponente(t, bytes, versao), bytes.Tamanho());
        EXPECT_TRUE(t.GetTamanhoAutomatico());
        EXPECT_EQ(t.GetNomeFonte(), "Times New Roman");
        EXPECT_EQ(t.GetTamanhoFonte(), 11);
        EXPECT_EQ(t.GetCorFonte(), clNavy);
        EXPECT_EQ(t.GetEstiloFonte(), fsUnderline); // the low byte only
        EXPECT_EQ(t.GetAlinhamentoHorizontal(), 0);
        EXPECT_EQ(t.GetEspacamentoLinha(), 0);
        EXPECT_EQ(t.GetTexto(), QStringList({"ab", "abcde"}));
        // Automatic size: the stored bounds give way to the text's size.
        EXPECT_EQ(t.GetRetangulo(), TRect(30, 40, 80, 80));
        EXPECT_FALSE(t.GetModificado());
    }
}

struct LinhaRegistroRuim {
    const char* caso;
    std::function<void(TMontadorBytes&)> estraga;
};

class RegistroTextoRuim : public ::testing::TestWithParam<LinhaRegistroRuim> { };

TEST_P(RegistroTextoRuim, FalhaSemCair)
{
    TMontadorBytes dados = Dados22(false, "Arial", 12, clBlack, 0, 0, 0, 0, 0, 0, {"a"});
    GetParam().estraga(dados);
    TMontadorBytes bytes = Base22(clWhite, 0, 0, 10, 10, "");
    bytes.Anexa(dados);
    TTexto t;
    // Damaged fields and reads past the end alike end the book's load with its one failure.
    EXPECT_THROW(CarregaComponente(t, bytes, VersaoRegistro::v22), EVinhetariumFalhaAoCarregar);
}

INSTANTIATE_TEST_SUITE_P(Texto, RegistroTextoRuim,
    ::testing::Values(LinhaRegistroRuim {"QuantidadeNegativa", [](TMontadorBytes& b) { b.Int32(116, -1); }},
        LinhaRegistroRuim {"QuantidadeAbsurda", [](TMontadorBytes& b) { b.Int32(116, INT32_MAX); }},
        LinhaRegistroRuim {"QuantidadeAlemDoArquivo", [](TMontadorBytes& b) { b.Int32(116, 5000); }},
        LinhaRegistroRuim {"NomeDaFonteLongoDemais", [](TMontadorBytes& b) { b.Byte(1, 81); }},
        LinhaRegistroRuim {"Truncado", [](TMontadorBytes& b) { b = TMontadorBytes(100); }}),
    [](const auto& info) { return std::string(info.param.caso); });

// A text is drawn straight on the canvas, never as a bitmap of its box: a box wider than any bitmap is
// read, one beyond the span of two positions is damage.
TEST(RegistroTexto, CaixaMaiorQueUmBitmap)
{
    for (const int largura : {40000, ExtensaoMaximaRegistro, ExtensaoMaximaRegistro + 1}) {
        TMontadorBytes bytes = Base22(clWhite, 0, 0, largura, 30, "");
        bytes.Anexa(Dados22(false, "Arial", 12, clBlack, 0, 0, 0, 0, 0, 0, {"a"}));
        TTexto t;
        if (largura > ExtensaoMaximaRegistro) {
            EXPECT_THROW(CarregaComponente(t, bytes, VersaoRegistro::v22), EVinhetariumFalhaAoCarregar);
            continue;
        }
        EXPECT_EQ(CarregaComponente(t, bytes, VersaoRegistro::v22), bytes.Tamanho());
        EXPECT_EQ(t.GetLargura(), largura);
        EXPECT_EQ(SalvaComponente(t), bytes.Dados());
    }
}

TEST(RegistroTexto, TamanhoDeFonteAbsurdoNaoEAplicado)
{
    TMontadorBytes bytes = Base22(clWhite, 0, 0, 10, 10, "");
    bytes.Anexa(Dados22(false, "Arial", 2000000000, clBlack, 0, 0, 0, 0, 0, 0, {}));
    TTexto t;
    CarregaComponente(t, bytes, VersaoRegistro::v22);
    EXPECT_EQ(t.GetTamanhoFonte(), 12);
}

TEST(RegistroTexto, IdaEVolta)
{
    TTexto t;
    t.SetLargura(77);
    t.SetTexto({"x y z", "w"});
    t.SetCorFonte(clPurple);
    t.SetEspacamentoLinha(-2);
    t.SetTamanhoAutomatico(false);
    const QByteArray b = SalvaComponente(t);
    TTexto lido;
    CarregaComponente(lido, b, VersaoRegistro::v22);
    EXPECT_EQ(SalvaComponente(lido), b);
}

} // namespace
