#include "model/componentes/TBalao.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TTexto.h"
#include "model/comum/Unidades.h"
#include "platform/Arredondamento.h"
#include "platform/MedidorTexto.h"
#include "support/TintaTexto.h"
#include <gtest/gtest.h>
#include <functional>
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

TRect EscalaRetangulo(const TRect& r, int porcento)
{
    auto e = [porcento](int v) { return Arredonda(v * porcento / 100.0L); };
    return TRect(e(r.Left), e(r.Top), e(r.Right), e(r.Bottom));
}

// A user's balloon: two lines at the page's size, the first as wide as the box allows.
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
        b->SetLargura(largura);
        b->SetAltura(tipo == TipoCaixa::Balao ? 100 : 200);
        // The shape's text region is narrower than its box: the box grows until the region has the width
        // of the first line.
        for (b->SincronizaPartes(); b->GetParteTexto().GetLargura() < largura; b->SincronizaPartes())
            b->SetLargura(b->GetLargura() + 1);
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
    const std::vector<TFaixaTinta> linhas = FaixasDeTinta(*propria, CorTexto);
    ASSERT_EQ(linhas.size(), 2u);
    // Glyphs may reach a little past the box that holds their advances (a line's trailing space counts
    // when it is centred); at another size no more than that, scaled.
    const TRect excessoProprio = ExcessoDaTinta(CaixaDeTinta(*propria, CorTexto), regiao);

    for (const int porcento : {25, 50, 100, 200, 400}) {
        SCOPED_TRACE(testing::Message() << porcento << " %");
        std::unique_ptr<TBitmap> b = pagina.GeraBitmapEscala(true, false, porcento / 100.0L, porcento / 100.0L);
        ASSERT_TRUE(b);
        const TRect excesso = ExcessoDaTinta(CaixaDeTinta(*b, CorTexto), EscalaRetangulo(regiao, porcento));
        const TRect permitido = EscalaRetangulo(excessoProprio, porcento);
        EXPECT_LE(excesso.Left, permitido.Left + 1);
        EXPECT_LE(excesso.Top, permitido.Top + 1);
        EXPECT_LE(excesso.Right, permitido.Right + 1);
        EXPECT_LE(excesso.Bottom, permitido.Bottom + 1);

        // The same words on each line (the font may be a pixel smaller than the scale asks, to keep the
        // lines in their box; the proportions between the lines stay).
        const std::vector<TFaixaTinta> faixas = FaixasDeTinta(*b, CorTexto);
        ASSERT_EQ(faixas.size(), linhas.size());
        const std::vector<double> proporcoes = ProporcoesDasFaixas(faixas);
        const std::vector<double> esperadas = ProporcoesDasFaixas(linhas);
        for (size_t i = 0; i < linhas.size(); ++i)
            EXPECT_NEAR(proporcoes[i], esperadas[i], 0.08) << "linha " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Texto, TextoEmEscala,
    ::testing::Values(LinhaCaixa {"BalaoRetangular", TipoCaixa::Balao},
        LinhaCaixa {"BalaoGrito", TipoCaixa::BalaoGrito}, LinhaCaixa {"TextoLivre", TipoCaixa::Texto},
        LinhaCaixa {"TextoTamanhoAutomatico", TipoCaixa::TextoAutomatico}),
    [](const auto& info) { return std::string(info.param.caso); });

// --- the lines kept through scaling ---

// Every character 10 pixels wide whatever the font, every line 20 high: a layout made again at a wider
// box puts more words on a line.
class TextoFixado : public ::testing::Test {
protected:
    void SetUp() override { m_anterior = DefineMedidorTexto(&m_fixo); }
    void TearDown() override { DefineMedidorTexto(m_anterior); }
    TMedidorFixo m_fixo {10, 20};
    TMedidorTexto* m_anterior = nullptr;
};

QStringList TextosDe(const std::vector<TLinhaPosicionada>& linhas)
{
    QStringList textos;
    for (const TLinhaPosicionada& l : linhas)
        textos << l.Texto;
    return textos;
}

const QStringList LinhasEstreitas {"aaa ", "bbb ", "ccc"}; // "aaa bbb ccc" in 50 pixels
const QStringList LinhasLargas {"aaa bbb ", "ccc"}; // the same in 100

struct LinhaFixacao {
    const char* caso;
    std::function<void(TTexto&)> faz;
    QStringList esperadas; // after the text, fixed at 50 pixels, was doubled and then `faz` ran
};

class FixacaoDoLeiaute : public TextoFixado, public ::testing::WithParamInterface<LinhaFixacao> { };

TEST_P(FixacaoDoLeiaute, LinhasMantidasAteUmaEdicao)
{
    TTexto t;
    t.SetLargura(50);
    t.SetAltura(200);
    t.SetTexto({"aaa bbb ccc"});
    ASSERT_EQ(TextosDe(t.Leiaute()), LinhasEstreitas);
    t.FixaLeiauteTexto();
    t.Escala(2, 2);
    ASSERT_EQ(t.GetLargura(), 100);
    GetParam().faz(t);
    EXPECT_EQ(TextosDe(t.Leiaute()), GetParam().esperadas);
}

INSTANTIATE_TEST_SUITE_P(Texto, FixacaoDoLeiaute,
    ::testing::Values(LinhaFixacao {"SoEscalado", [](TTexto&) {}, LinhasEstreitas},
        LinhaFixacao {"EscaladoDeNovo", [](TTexto& t) { t.Escala(1.5L, 1.5L); }, LinhasEstreitas},
        // The box of a balloon's text is given again at each rendering.
        LinhaFixacao {"CaixaDadaDeNovo", [](TTexto& t) { t.SetLargura(120); }, LinhasEstreitas},
        LinhaFixacao {"FixadoDeNovo", [](TTexto& t) { t.FixaLeiauteTexto(); }, LinhasEstreitas},
        // Any edit of the text's own settings lays it out again at the size it has.
        LinhaFixacao {"Texto", [](TTexto& t) { t.SetTexto({"aaa bbb ccc"}); }, LinhasLargas},
        LinhaFixacao {"NomeFonte", [](TTexto& t) { t.SetNomeFonte("Courier New"); }, LinhasLargas},
        LinhaFixacao {"TamanhoFonte", [](TTexto& t) { t.SetTamanhoFonte(40); }, LinhasLargas},
        LinhaFixacao {"Alinhamento", [](TTexto& t) { t.SetAlinhamentoHorizontal(TTexto::AlinhaCentro); }, LinhasLargas},
        LinhaFixacao {"Espacamento", [](TTexto& t) { t.SetEspacamentoLinha(1); }, LinhasLargas},
        LinhaFixacao {"CopiaDe",
            [](TTexto& t) {
                TTexto outro;
                outro.SetLargura(100);
                outro.SetAltura(200);
                outro.SetTexto({"aaa bbb ccc"});
                t.CopiaDe(&outro, true);
            },
            LinhasLargas}),
    [](const auto& info) { return std::string(info.param.caso); });

// The layout is kept between drawings; whatever it depends on, changed by any road, makes it again.
TEST_F(TextoFixado, LeiauteGuardadoAcompanhaOQueMuda)
{
    TTexto t;
    t.SetLargura(50);
    t.SetAltura(200);
    t.SetTexto({"aaa bbb ccc"});
    EXPECT_EQ(TextosDe(t.Leiaute()), LinhasEstreitas);
    t.GetPropTexto()->GetLinhas() = QStringList {"cc dd"}; // bypassing the setter
    EXPECT_EQ(TextosDe(t.Leiaute()), QStringList {"cc dd"});
    t.SetLargura(30);
    EXPECT_EQ(TextosDe(t.Leiaute()), QStringList({"cc ", "dd"}));
    t.SetAlinhamentoHorizontal(TTexto::AlinhaDireita);
    EXPECT_EQ(t.Leiaute(), (std::vector<TLinhaPosicionada> {{0, 0, "cc "}, {10, 20, "dd"}}));
    t.SetAltura(10); // the second line would start below the box
    EXPECT_EQ(TextosDe(t.Leiaute()), QStringList {"cc "});
    TMedidorFixo estreito(5, 10);
    TMedidorTexto* anterior = DefineMedidorTexto(&estreito);
    EXPECT_EQ(t.Leiaute(), (std::vector<TLinhaPosicionada> {{5, 0, "cc dd"}}));
    DefineMedidorTexto(anterior);
}

// A page measured in centimetres is printed from a copy given the printer's resolution, which scales its
// components: the copy made for drawing keeps the lines of the page.
TEST_F(TextoFixado, CopiaParaDesenhoEmOutraResolucao)
{
    TPagina pagina;
    pagina.SetLargura(400);
    pagina.SetAltura(400);
    TTexto* texto = pagina.AdicionaTexto();
    texto->SetLargura(50);
    texto->SetAltura(200);
    texto->SetTexto({"aaa bbb ccc"});
    TBalao* balao = pagina.AdicionaBalao();
    balao->SetLargura(50);
    balao->SetAltura(200);
    balao->SetTexto({"aaa bbb ccc"});
    pagina.SetUnidade(Centimetros);

    for (const bool paraDesenho : {true, false}) {
        SCOPED_TRACE(paraDesenho ? "copia para desenho" : "copia simples");
        std::unique_ptr<TComponentePagina> copia = paraDesenho ? pagina.ClonaParaDesenho() : pagina.Clona();
        copia->SetDPI(pagina.GetDPI() * 2);
        auto& t = static_cast<TTexto&>(*copia->GetFilho(0));
        auto& b = static_cast<TBalao&>(*copia->GetFilho(1));
        b.SincronizaPartes();
        ASSERT_EQ(t.GetLargura(), 100);
        ASSERT_EQ(b.GetParteTexto().GetLargura(), 100);
        // A plain copy is a page of its own, laid out at its new size.
        const QStringList esperadas = paraDesenho ? LinhasEstreitas : LinhasLargas;
        EXPECT_EQ(TextosDe(t.Leiaute()), esperadas);
        EXPECT_EQ(TextosDe(b.GetParteTexto().Leiaute()), esperadas);
    }
}

} // namespace
