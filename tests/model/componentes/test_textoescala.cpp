#include "model/componentes/TBalao.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TTexto.h"
#include "platform/Arredondamento.h"
#include "platform/MedidorTexto.h"
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// A page rendered at another size (an export, a print, the viewer, a thumbnail) draws its texts with the
// lines they have at the page's own size: a balloon that reads well in the editor reads the same on paper.

namespace {

template <class T> auto operator<<(std::ostream& os, const T& linha) -> decltype(linha.caso, os)
{
    return os << linha.caso;
}

constexpr TColor CorTexto = clRed; // the one colour nothing else on the page uses

// A line of text as it shows in a rendering: its rows and the columns its ink reaches.
struct TFaixa {
    int topo = 0, base = 0, esquerda = 0, direita = 0;
};

// The lines of ink of the text colour inside `area`, top to bottom: runs of rows with ink, apart from the
// next by at least one row without.
std::vector<TFaixa> Faixas(const TBitmap& b, const TRect& area)
{
    std::vector<TFaixa> faixas;
    bool dentro = false;
    for (int y = std::max(0, area.Top); y < std::min(b.Height(), area.Bottom); ++y) {
        int esquerda = INT_MAX, direita = INT_MIN;
        for (int x = std::max(0, area.Left); x < std::min(b.Width(), area.Right); ++x)
            if (b.Pixel(x, y) == CorTexto) {
                esquerda = std::min(esquerda, x);
                direita = std::max(direita, x + 1);
            }
        if (esquerda == INT_MAX) {
            dentro = false;
            continue;
        }
        if (!dentro)
            faixas.push_back({y, y + 1, esquerda, direita});
        dentro = true;
        TFaixa& f = faixas.back();
        f.base = y + 1;
        f.esquerda = std::min(f.esquerda, esquerda);
        f.direita = std::max(f.direita, direita);
    }
    return faixas;
}

// The width of line i over the width of the widest line.
double Proporcao(const std::vector<TFaixa>& faixas, size_t i)
{
    int maior = 0;
    for (const TFaixa& f : faixas)
        maior = std::max(maior, f.direita - f.esquerda);
    return double(faixas[i].direita - faixas[i].esquerda) / std::max(1, maior);
}

// The bounding box of the pixels of the text colour.
TRect Tinta(const TBitmap& b)
{
    TRect r(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.Pixel(x, y) == CorTexto) {
                r.Left = std::min(r.Left, x);
                r.Top = std::min(r.Top, y);
                r.Right = std::max(r.Right, x + 1);
                r.Bottom = std::max(r.Bottom, y + 1);
            }
    return r;
}

// How far the ink reaches beyond each side of `r` (0 on a side it keeps within).
TRect Excesso(const TRect& tinta, const TRect& r)
{
    return TRect(std::max(0, r.Left - tinta.Left), std::max(0, r.Top - tinta.Top), std::max(0, tinta.Right - r.Right),
        std::max(0, tinta.Bottom - r.Bottom));
}

TRect EscalaRetangulo(const TRect& r, int porcento)
{
    auto e = [porcento](int v) { return Arredonda(v * porcento / 100.0L); };
    return TRect(e(r.Left), e(r.Top), e(r.Right), e(r.Bottom));
}

// The user's balloon: two lines at the page's size, the first as wide as the box allows.
const QStringList Fala {QStringLiteral("Ação! Você não vê? (6)")};
const QString PrimeiraLinha = QStringLiteral("Ação! Você não vê?");

TFont FonteFala()
{
    TFont f;
    f.Name = QStringLiteral("Arial");
    f.SetSize(12);
    f.Color = CorTexto;
    return f;
}

enum class TipoCaixa { Balao, BalaoGrito, Texto, TextoAutomatico };

struct LinhaCaixa {
    const char* caso;
    TipoCaixa tipo;
};

// A page holding one box of the fala, centred both ways with some line spacing (so that the lines stay
// apart even at a quarter of the size); gives the box's text region on the page.
TRect MontaPagina(TPagina& pagina, TipoCaixa tipo)
{
    pagina.SetLargura(480);
    pagina.SetAltura(360);
    pagina.SetCor(clWhite);
    const int largura = MedidorTexto().Largura(FonteFala(), PrimeiraLinha);
    if (tipo == TipoCaixa::Balao || tipo == TipoCaixa::BalaoGrito) {
        TBalao* b = pagina.AdicionaBalao();
        b->SetEsquerda(40);
        b->SetTopo(40);
        b->SetFormato(tipo == TipoCaixa::BalaoGrito ? fpGrito : fpRetangulo);
        b->SetTexto(Fala);
        b->SetFonte(FonteFala());
        b->SetAlinhamentoHorizontal(TTexto::AlinhaCentro);
        b->SetAlinhamentoVertical(TTexto::AlinhaMeio);
        b->SetEspacamentoLinha(12);
        if (tipo == TipoCaixa::Balao) {
            b->SetLargura(largura);
            b->SetAltura(100);
        } else {
            // The shape's text region is narrower than its box: the box is grown until the region has
            // the width of the first line.
            b->SetAltura(200);
            int caixa = largura;
            for (b->SetLargura(caixa), b->SincronizaPartes(); b->GetParteTexto().GetLargura() < largura;
                 b->SetLargura(++caixa), b->SincronizaPartes()) {
            }
        }
        b->SincronizaPartes();
        const TTexto& t = b->GetParteTexto();
        return TRect(40 + t.GetEsquerda(), 40 + t.GetTopo(), 40 + t.GetEsquerda() + t.GetLargura(),
            40 + t.GetTopo() + t.GetAltura());
    }
    TTexto* t = pagina.AdicionaTexto();
    t->SetEsquerda(40);
    t->SetTopo(40);
    t->SetTexto(tipo == TipoCaixa::TextoAutomatico ? QStringList {PrimeiraLinha, QStringLiteral("(6)")} : Fala);
    t->SetFonte(FonteFala());
    t->SetAlinhamentoHorizontal(TTexto::AlinhaCentro);
    t->SetAlinhamentoVertical(TTexto::AlinhaMeio);
    t->SetEspacamentoLinha(12);
    if (tipo == TipoCaixa::TextoAutomatico) {
        t->SetTamanhoAutomatico(true);
    } else {
        t->SetLargura(largura);
        t->SetAltura(100);
    }
    return TRect(40, 40, 40 + t->GetLargura(), 40 + t->GetAltura());
}

class TextoEmEscala : public ::testing::TestWithParam<LinhaCaixa> { };

TEST_P(TextoEmEscala, MesmasLinhasDentroDaCaixa)
{
    TPagina pagina;
    const TRect regiao = MontaPagina(pagina, GetParam().tipo);
    std::unique_ptr<TBitmap> propria = pagina.ObtemBitmap(true, false);
    ASSERT_TRUE(propria);
    // The premise: at the page's own size the fala takes two lines in its box.
    const std::vector<TFaixa> linhas = Faixas(*propria, TRect(0, 0, propria->Width(), propria->Height()));
    ASSERT_EQ(linhas.size(), 2u);
    // Glyphs may reach a little past the box that holds their advances (a line's trailing space counts
    // when it is centred); at another size no more than that, scaled.
    const TRect excessoProprio = Excesso(Tinta(*propria), regiao);

    for (const int porcento : {25, 50, 100, 200, 400}) {
        SCOPED_TRACE(testing::Message() << porcento << " %");
        std::unique_ptr<TBitmap> b = pagina.GeraBitmapEscala(true, false, porcento / 100.0L, porcento / 100.0L);
        ASSERT_TRUE(b);
        const TRect r = EscalaRetangulo(regiao, porcento);
        const TRect excesso = Excesso(Tinta(*b), r);
        const TRect permitido = EscalaRetangulo(excessoProprio, porcento);
        EXPECT_LE(excesso.Left, permitido.Left + 1);
        EXPECT_LE(excesso.Top, permitido.Top + 1);
        EXPECT_LE(excesso.Right, permitido.Right + 1);
        EXPECT_LE(excesso.Bottom, permitido.Bottom + 1);

        const std::vector<TFaixa> faixas = Faixas(*b, TRect(0, 0, b->Width(), b->Height()));
        ASSERT_EQ(faixas.size(), linhas.size());
        // The same words on each line: each line as wide, in proportion to the widest, as at the page's
        // own size (the font may be a pixel smaller than the scale asks, to keep the lines in their box). A
        // word moved to another line changes that by far more than the tolerance.
        for (size_t i = 0; i < linhas.size(); ++i)
            EXPECT_NEAR(Proporcao(faixas, i), Proporcao(linhas, i), 0.08) << "linha " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Texto, TextoEmEscala,
    ::testing::Values(LinhaCaixa {"BalaoRetangular", TipoCaixa::Balao}, LinhaCaixa {"BalaoGrito", TipoCaixa::BalaoGrito},
        LinhaCaixa {"TextoLivre", TipoCaixa::Texto}, LinhaCaixa {"TextoTamanhoAutomatico", TipoCaixa::TextoAutomatico}),
    [](const auto& info) { return std::string(info.param.caso); });

} // namespace
