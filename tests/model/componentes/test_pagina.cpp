/*
 * Checks a page's state, names, margins, presets, copying and drawing, and how it is read and
 * written in the record layouts of versions 1.0 to 2.2. The record tests build bytes by hand with
 * the helpers below, load them with CarregaComponente and compare the getters, the number of bytes
 * consumed and, for some, the bytes SalvaComponente writes back. Many tests clear the modified
 * flag or draw once before the change they measure, since a fresh edit would otherwise hide the
 * result. The list of occurrences is global, so the fixture that works with picture files empties
 * it before and after each test.
 */
#include "model/comum/ExcecoesVinhetarium.h"
#include "model/componentes/FabricaComponentes.h"
#include "model/comum/Ocorrencias.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TImagem.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TPoligono.h"
#include "model/componentes/TQuadrinho.h"
#include "model/componentes/TSeta.h"
#include "model/componentes/TTexto.h"
#include "model/comum/ListasEscolha.h"
#include "model/comum/Unidades.h"
#include "platform/Real80.h"
#include "support/ComponentesTeste.h"
#include "support/TComponenteTeste.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Titles come in item order, so comparing this list with an expected one fixes the order of the
// property panel as well as its contents.
QStringList Titulos(const TObjetoBase& o)
{
    QStringList t;
    for (TPropertyItem* item : o.GetItens())
        t << item->GetTitulo();
    return t;
}

// The 368 bytes of page data of versions 2.2 and 2.1; each real in a 16-byte slot.
struct DadosPagina {
    // The defaults describe a new page as TPagina builds it: 400 x 400 pixels at 48 DPI, no
    // margins. A test sets just the fields it is about, and the rest still match what a fresh page
    // saves.
    QString nome = QStringLiteral("Página %N");
    int numero = 0;
    long double largura = 400, altura = 400;
    long double margemDireita = 0, margemEsquerda = 0, margemSuperior = 0, margemInferior = 0;
    int orientacao = 0, unidade = 0, dpi = 48;

    // The values are passed by position, so their order must follow the fields of the structure
    // Pagina22 takes: right, left, top, bottom for the margins. Swapping two of them still
    // compiles, since the reals share one type.
    TMontadorBytes Bytes() const
    {
        return TMontadorBytes(LivroTeste::Pagina22({nome, numero, largura, altura, margemDireita, margemEsquerda,
            margemSuperior, margemInferior, orientacao, unidade, dpi}));
    }
};

// The background panel's complete record as a new page holds it (never rendered): solid black border of
// width 1, rectangle, no picture.
TMontadorBytes FundoPadrao(int versao, const QString& imagem = QString())
{
    // The same arguments serve versions 22, 21 and 20; only the version number changes the layout
    // produced. The 1 is the border width and clBlack its colour, which must agree with a new
    // page's own background or the byte comparisons fail.
    return TMontadorBytes(LivroTeste::Fundo2x({}, versao, imagem, 1, int32_t(clBlack), 0));
}

TMontadorBytes FundoPadrao22(const QString& imagem = QString())
{
    return FundoPadrao(22, imagem);
}

// A child entry: the class name, then the child's record.
TMontadorBytes EntradaImagem22(
    int esq, int topo, int larg, int alt, int unidade, const QString& nome, const QString& arquivo)
{
    // The record is the base block followed directly by the picture's data. Position and size are
    // whole pixels even when unidade is another unit; the unit only says how the component is
    // measured for the user.
    return TMontadorBytes(LivroTeste::Filho(QStringLiteral("TImagem"),
        BlocoBase22(clWhite, esq, topo, larg, alt, 0, unidade, nome).Dados()
            + LivroTeste::Imagem22(arquivo, QString(), 0, int32_t(clWhite))));
}

// A panel child entry with a default panel inside (never rendered).
TMontadorBytes EntradaQuadrinho22(int esq, int topo, int larg, int alt, const QString& nome)
{
    // The entry opens with a 256-byte slot for the class name, which the loader uses to decide
    // what to create.
    TMontadorBytes b(256);
    b.Str(0, 255, QStringLiteral("TQuadrinho"));
    TMontadorBytes fundo = FundoPadrao22();
    // The same layout as a page's background panel, under the panel's own base block.
    TMontadorBytes base = BlocoBase22(clWhite, esq, topo, larg, alt, 0, 0, nome);
    // The background panel's record starts with its own 284-byte base block. mid(284) drops it, so
    // that the panel's base block, with its real position and name, takes its place and only the
    // class data is reused.
    b.Anexa(base);
    b.Anexa(fundo.Dados().mid(284));
    return b;
}

// Joins the parts in the order the page writes them: base block, children, page data, background.
// The number of children is stored in the base block, so the count given to BlocoBase22 must equal
// filhos.size(); with another count the loader would take page data for a child, or a child for
// page data.
TMontadorBytes Pagina22(const TMontadorBytes& base, const std::vector<TMontadorBytes>& filhos, const DadosPagina& dados,
    const TMontadorBytes& fundo)
{
    TMontadorBytes r = base;
    for (const TMontadorBytes& f : filhos)
        r.Anexa(f);
    r.Anexa(dados.Bytes());
    r.Anexa(fundo);
    return r;
}

// The ten bytes are an extended real, low byte first: bytes 0 to 7 hold the significand, bytes 8
// and 9 the exponent and sign. It is built by hand so that the exact bit pattern reaches the
// loader without passing through a floating-point value.
QByteArray RealInvalido()
{
    // Exponent all ones with a set integer bit: an infinity.
    QByteArray b(10, '\0');
    b[7] = char(0x80);
    b[8] = char(0xFF);
    b[9] = char(0x7F);
    return b;
}

// Gives a test a temporary folder for its pictures and an empty list of occurrences. Tests that
// draw pictures count the entries of that list, so one left by an earlier test would make them
// fail.
class PaginaComArquivos : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        ListaOcorrencias().clear();
    }
    void TearDown() override { ListaOcorrencias().clear(); }
    // The final slash matters: callers append the file name directly, and the same text is given
    // to SetPastaPadrao.
    QString Pasta() const { return pasta.path() + "/"; }
    QTemporaryDir pasta;
};

} // namespace

// --- state and items ---

TEST(Pagina, EstadoInicialEItens)
{
    TPagina p;
    EXPECT_EQ(p.GetNome(), QStringLiteral("Página %N"));
    EXPECT_EQ(p.GetLargura(), 400);
    EXPECT_EQ(p.GetAltura(), 400);
    EXPECT_EQ(p.GetUnidade(), Pixels);
    EXPECT_EQ(p.GetDPI(), 48);
    EXPECT_EQ(p.GetOrientacao(), 0);
    EXPECT_EQ(p.GetNumero(), 0);
    EXPECT_EQ(p.GetMargemDireita() + p.GetMargemEsquerda() + p.GetMargemSuperior() + p.GetMargemInferior(), 0);
    EXPECT_TRUE(p.GetPastaImagemFundo().isEmpty());
    EXPECT_FALSE(p.GetModificado());
    EXPECT_EQ(Titulos(p),
        QStringList({"Nome da Página", "Cor de Fundo", "Unidade Medida", "DPI", "Largura", "Altura", "Esquerda", "Topo",
            "Margem Direita", "Margem Esquerda", "Margem Superior", "Margem Inferior", "Orientação",
            "Espessura da Borda do Fundo", "Tipo de Borda do Fundo", "Cor da Borda do Fundo", "Imagem de Fundo"}));
    EXPECT_TRUE(p.ProcuraItem(QStringLiteral("DPI"))->GetVisivel());
    EXPECT_FALSE(p.ProcuraItem(QStringLiteral("Esquerda"))->GetVisivel());
    EXPECT_FALSE(p.ProcuraItem(QStringLiteral("Topo"))->GetVisivel());
    // Items 0 to 12 belong to the page itself; the four from 13 on edit the background panel. An
    // item inserted before them shifts this start.
    for (int i = 13; i < p.QuantidadeItens(); ++i)
        EXPECT_TRUE(p.GetItem(i)->GetVisivel());
    EXPECT_EQ(p.GetPropOrientacao()->GetTextos(), QStringList({"Retrato", "Paisagem"}));
    EXPECT_EQ(p.GetPropMargemDireita()->PermiteNegativo, false);
}

// Choosing the orientation records it and marks the page, but does not swap width and height; the
// presets are what use it. Choosing the value already set must leave the page unmarked.
TEST(Pagina, OrientacaoPeloPainelMarcaAPagina)
{
    TPagina p;
    p.GetPropOrientacao()->Altera(1);
    EXPECT_EQ(p.GetOrientacao(), 1);
    EXPECT_TRUE(p.GetModificado());
    EXPECT_EQ(p.GetLargura(), 400); // the size is not changed
    p.LimpaModificado();
    p.GetPropOrientacao()->Altera(1);
    EXPECT_FALSE(p.GetModificado());
}

TEST(Pagina, ItensDoFundoMarcamAPagina)
{
    TPagina p;
    // Drawing first clears the need to redraw. Without it GetPrecisaRedesenhar would be true
    // already and the check after the change would prove nothing.
    p.ObtemBitmap(false, false);
    dynamic_cast<TPropertyInteger*>(p.ProcuraItem(QStringLiteral("Espessura da Borda do Fundo")))->Altera(7);
    EXPECT_EQ(p.GetEspessuraBordaFundo(), 7);
    EXPECT_TRUE(p.GetModificado());
    EXPECT_TRUE(p.GetPrecisaRedesenhar());

    p.ObtemBitmap(false, false);
    p.LimpaModificado();
    // The list item takes an index, not a style: index 5 is the sixth entry, psClear.
    dynamic_cast<TPropertyList*>(p.ProcuraItem(QStringLiteral("Tipo de Borda do Fundo")))->Altera(5);
    EXPECT_EQ(p.GetTipoBordaFundo(), psClear);
    EXPECT_TRUE(p.GetModificado());

    p.LimpaModificado();
    dynamic_cast<TPropertyColor*>(p.ProcuraItem(QStringLiteral("Cor da Borda do Fundo")))->Altera(clRed);
    EXPECT_EQ(p.GetCorBordaFundo(), clRed);
    EXPECT_TRUE(p.GetModificado());

    p.LimpaModificado();
    // The folder part is not kept in the name: "/a/b.jpg" leaves "b.jpg" as the background
    // picture.
    dynamic_cast<TPropertyButton*>(p.ProcuraItem(QStringLiteral("Imagem de Fundo")))
        ->Altera(QStringLiteral("/a/b.jpg"));
    EXPECT_EQ(p.GetImagemFundo(), QStringLiteral("b.jpg"));
    EXPECT_TRUE(p.GetModificado());
}

// The values set first are the ones a new page already has, so neither the modified flag nor the
// redraw flag may rise. A setter that skipped the comparison would mark a page as changed just for
// being filled in again.
TEST(Pagina, SetoresDoFundoSoMudamOQueDifere)
{
    TPagina p;
    p.ObtemBitmap(false, false);
    p.SetCorBordaFundo(clBlack);
    p.SetEspessuraBordaFundo(1);
    p.SetTipoBordaFundo(psSolid);
    p.SetImagemFundo(QString());
    EXPECT_FALSE(p.GetModificado());
    EXPECT_FALSE(p.GetPrecisaRedesenhar());
    p.SetPastaImagemFundo(QStringLiteral("/fora/"));
    EXPECT_TRUE(p.GetModificado());
    EXPECT_EQ(p.GetFundo()->GetPastaImagem(), QStringLiteral("/fora/"));
}

// The page asks its whole tree, not only itself: the change is made two levels down, in a picture
// inside a panel. LimpaModificado must reach the same depth, or the flags raised by adding the
// components would still show.
TEST(Pagina, ModificadoOlhaAArvore)
{
    TPagina p;
    TQuadrinho* q = p.AdicionaQuadrinho();
    auto* filho = static_cast<TImagem*>(q->AdicionaFilho(std::make_unique<TImagem>()));
    p.LimpaModificado();
    EXPECT_FALSE(p.GetModificado());
    filho->SetCor(clRed);
    EXPECT_TRUE(p.GetModificado());
}

// --- margins ---

TEST(Pagina, MargensEmPixelsNaoLimitamNemMovem)
{
    // The pixel setters store what they are given. A left margin of 500 on a page 400 wide is
    // kept, and the picture spanning 390 to 420 stays where it is. Loading old records relies on
    // this, because limits would alter stored values.
    TPagina p;
    auto* t = p.AdicionaImagem();
    t->SetEsquerda(390);
    t->SetLargura(30);
    p.SetMargemDireita(50);
    p.SetMargemEsquerda(500);
    EXPECT_EQ(p.GetMargemEsquerda(), 500);
    EXPECT_EQ(p.GetMargemEsquerdaUnidade(), 500);
    EXPECT_EQ(t->GetEsquerda(), 390);
    EXPECT_TRUE(p.GetModificado());
}

// The unit setters limit a margin to what its opposite leaves free: 400 wide minus 50 on the right
// leaves 350, so 500 becomes 350. The usable width is then 0 and never negative, and the client
// area is an empty rectangle from x = 350 to x = 350.
TEST(Pagina, MargemNaUnidadeLimitadaAPagina)
{
    TPagina p;
    p.SetMargemDireitaUnidade(50);
    p.SetMargemEsquerdaUnidade(500);
    EXPECT_EQ(p.GetMargemEsquerda(), 350);
    EXPECT_EQ(p.GetMargemEsquerdaUnidade(), 350);
    EXPECT_EQ(p.LarguraUtil(), 0);
    EXPECT_EQ(p.GetAreaCliente(), TRect(350, 0, 350, 400));
}

TEST(Pagina, MargemNaUnidadeReajustaOsFilhos)
{
    TPagina p;
    auto* texto = p.AdicionaImagem();
    texto->SetEsquerda(390);
    texto->SetLargura(30);
    texto->SetAltura(10);
    auto* quadrinho = p.AdicionaQuadrinho();
    quadrinho->SetEsquerda(100);
    quadrinho->SetLargura(350);
    quadrinho->SetAltura(10);
    auto* outro = p.AdicionaImagem();
    outro->SetEsquerda(100);
    outro->SetLargura(350);
    outro->SetAltura(10);
    auto* baixo = p.AdicionaImagem();
    baixo->SetTopo(385);
    baixo->SetAltura(10);
    baixo->SetLargura(10);

    // Setting one margin refits the children on both axes, in client coordinates. The usable area
    // becomes 400 x 390, so the picture spanning 390 to 420 moves left to 370. The panel spanning
    // 100 to 450 keeps its left edge and shrinks to 300, while a picture with the same span keeps
    // its width of 350 and moves to 50. The low one, ending at 395, moves up to 380.
    p.SetMargemSuperiorUnidade(10);
    EXPECT_EQ(p.LarguraUtil(), 400);
    EXPECT_EQ(p.AlturaUtil(), 390);
    EXPECT_EQ(texto->GetEsquerda(), 370);
    EXPECT_EQ(quadrinho->GetEsquerda(), 100);
    EXPECT_EQ(quadrinho->GetLargura(), 300);
    EXPECT_EQ(outro->GetEsquerda(), 50);
    EXPECT_EQ(outro->GetLargura(), 350);
    EXPECT_EQ(baixo->GetTopo(), 380);

    // The same value again refits nothing.
    texto->SetEsquerda(395);
    p.SetMargemSuperiorUnidade(10);
    EXPECT_EQ(texto->GetEsquerda(), 395);
}

// 254 DPI makes the numbers round: 1 cm is 254 / 2.54 = 100 pixels. Changing the unit must convert
// the value shown and also switch the item between two decimals and none, as pixels are whole.
TEST(Pagina, MargensEmCentimetros)
{
    TPagina p;
    p.SetUnidade(Centimetros);
    p.SetDPI(254);
    p.SetMargemEsquerdaUnidade(1.0L);
    EXPECT_EQ(p.GetMargemEsquerda(), 100);
    EXPECT_EQ(p.GetPropMargemEsquerda()->CasasDecimais, 2);
    p.SetUnidade(Pixels);
    EXPECT_EQ(p.GetMargemEsquerdaUnidade(), 100);
    EXPECT_EQ(p.GetPropMargemEsquerda()->CasasDecimais, 0);
}

// Halves round to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Rounding halves up would
// give 3 for the right margin and 5 for the top one. The background's border is scaled along with
// the page, from 4 to 2.
TEST(Pagina, EscalaAsMargensComMeioParaPar)
{
    TPagina p;
    p.SetMargemDireita(5);
    p.SetMargemEsquerda(7);
    p.SetMargemSuperior(9);
    p.SetMargemInferior(3);
    p.SetEspessuraBordaFundo(4);
    p.Escala(0.5L, 0.5L);
    EXPECT_EQ(p.GetLargura(), 200);
    EXPECT_EQ(p.GetMargemDireita(), 2); // 2.5
    EXPECT_EQ(p.GetMargemEsquerda(), 4); // 3.5
    EXPECT_EQ(p.GetMargemSuperior(), 4); // 4.5
    EXPECT_EQ(p.GetMargemInferior(), 2); // 1.5
    EXPECT_EQ(p.GetEspessuraBordaFundo(), 2);
}

// --- names ---

struct CasoNome {
    // Used as the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* nome;
    const char* texto;
    int numero;
    const char* nomePagina; // nullptr: no page
    const char* livro;
    const char* esperado;
};

class PaginaFormataNome : public ::testing::TestWithParam<CasoNome> { };

// The page pointer is null when nomePagina is null, which is different from a page with an empty
// name. The strings go through fromUtf8 because they contain accented letters.
TEST_P(PaginaFormataNome, ExpandeAsMacros)
{
    const CasoNome& c = GetParam();
    TPagina pagina;
    if (c.nomePagina)
        pagina.SetNome(QString::fromUtf8(c.nomePagina));
    EXPECT_EQ(TPagina::FormataNome(
                  QString::fromUtf8(c.texto), c.numero, c.nomePagina ? &pagina : nullptr, QString::fromUtf8(c.livro)),
        QString::fromUtf8(c.esperado));
}

// Inside the page's own name the book title and the page name expand to nothing, which also stops
// a page name from expanding itself without end: "a%Pb" gives "ab". A percent sign followed by an
// unknown character is kept and the scan goes on from that character, so "%%N" with number 5 gives
// "%5".
INSTANTIATE_TEST_SUITE_P(Macros, PaginaFormataNome,
    ::testing::Values(CasoNome {"titulo_html", "%h - %p", 2, "Cap. %N", "Saga", "Saga - Cap. 2"},
        CasoNome {"livro_vazio_dentro_da_pagina", "%P", 2, "%H %N", "Saga", " 2"},
        CasoNome {"pagina_dentro_da_pagina_vazia", "[%P]", 4, "a%Pb", "", "[ab]"},
        CasoNome {"padrao", "Página %N", 3, nullptr, "", "Página 3"},
        CasoNome {"minusculas", "%n/%h", 7, nullptr, "X", "7/X"},
        CasoNome {"sem_pagina", "<%P>", 1, nullptr, "L", "<>"},
        CasoNome {"outro_caractere", "100%x%", 1, nullptr, "", "100%x%"},
        CasoNome {"dois_por_cento", "%%N", 5, nullptr, "", "%5"}, CasoNome {"vazio", "", 1, nullptr, "L", ""}),
    [](const auto& info) { return std::string(info.param.nome); });

// Here the page formats its own name, with no book title and no outer page name: %H and %P vanish,
// the space before "fim" remains, and %N takes the page's number.
TEST(Pagina, NomeFormatadoUsaOProprioNumero)
{
    TPagina p;
    p.SetNumero(3);
    EXPECT_EQ(p.GetNomeFormatado(), QStringLiteral("Página 3"));
    p.SetNome(QStringLiteral("%H%P fim %N"));
    EXPECT_EQ(p.GetNomeFormatado(), QStringLiteral(" fim 3"));
}

// The number in a default name counts components of that class in the page's whole tree, not just
// the direct children. The picture moved into the panel therefore still counts, and the next one
// is "Imagem 2"; looking at direct children alone would repeat "Imagem 1".
TEST(Pagina, NomesPadraoDosComponentes)
{
    TPagina p;
    p.SetPastaPadrao(QStringLiteral("/livro/Imagens/"));
    EXPECT_EQ(p.AdicionaBalao()->GetNome(), QStringLiteral("Balão 1"));
    TQuadrinho* q = p.AdicionaQuadrinho();
    EXPECT_EQ(q->GetNome(), QStringLiteral("Quadrinho 1"));
    EXPECT_EQ(q->GetPastaPadrao(), QStringLiteral("/livro/Imagens/"));
    TImagem* primeira = p.AdicionaImagem();
    EXPECT_EQ(primeira->GetNome(), QStringLiteral("Imagem 1"));
    EXPECT_EQ(primeira->GetPastaPadrao(), QStringLiteral("/livro/Imagens/"));
    EXPECT_TRUE(q->TransfereFilho(primeira)); // attached to the panel, still in the page's tree
    // The panel's own inner picture is not a child and does not count.
    EXPECT_EQ(p.AdicionaImagem()->GetNome(), QStringLiteral("Imagem 2"));
    EXPECT_EQ(p.AdicionaTexto()->GetNome(), QStringLiteral("Texto 1"));
    EXPECT_EQ(p.AdicionaSeta()->GetNome(), QStringLiteral("Seta 1"));
    EXPECT_EQ(p.AdicionaQuadrinho()->GetNome(), QStringLiteral("Quadrinho 2"));
    EXPECT_EQ(p.AdicionaBalao()->GetNome(), QStringLiteral("Balão 2"));
    TPoligono poligono;
    EXPECT_EQ(p.GeraNomePadrao(poligono), QStringLiteral("Polígono 1"));
    TComponenteTeste outro;
    // For this test class GeraNomePadrao has no default name to build, so it gives back the name
    // the component already has.
    outro.SetNome(QStringLiteral("meu nome"));
    EXPECT_EQ(p.GeraNomePadrao(outro), QStringLiteral("meu nome"));
    // Eight components were added and one of them moved into the first panel, which leaves seven
    // on the page.
    EXPECT_EQ(p.QuantidadeFilhos(), 7);
    EXPECT_EQ(q->QuantidadeFilhos(), 1);
}

// A new component starts with the page's unit and DPI, so that its sizes are shown on the same
// scale as the page's. The pair is set before the component is added, which is when it is taken
// over.
TEST(Pagina, NovoComponenteTomaUnidadeEDPIDaPagina)
{
    TPagina p;
    p.SetUnidade(Centimetros);
    p.SetDPI(300);
    TImagem* i = p.AdicionaImagem();
    EXPECT_EQ(i->GetUnidade(), Centimetros);
    EXPECT_EQ(i->GetDPI(), 300);
}

// --- presets ---

TEST(Pagina, PresetA4NasDuasOrientacoes)
{
    TPagina retrato;
    retrato.SetDPI(300);
    // Preset 0 sets the unit and the DPI as well as the size: the 300 DPI chosen before is
    // replaced by 48.
    retrato.AjustaTamanho(0);
    EXPECT_EQ(retrato.GetUnidade(), Centimetros);
    EXPECT_EQ(retrato.GetDPI(), 48);
    EXPECT_EQ(retrato.GetLarguraUnidade(), 21.0L);
    EXPECT_EQ(retrato.GetAlturaUnidade(), 29.7L);

    TPagina paisagem;
    paisagem.SetOrientacao(1);
    paisagem.AjustaTamanho(0);
    EXPECT_EQ(paisagem.GetLarguraUnidade(), 29.7L);
    EXPECT_EQ(paisagem.GetAlturaUnidade(), 21.0L);
    // At 48 DPI, 29.7 / 2.54 * 48 = 561.26 and 21 / 2.54 * 48 = 396.85, rounded to 561 and 397.
    EXPECT_EQ(paisagem.GetLargura(), 561);
    EXPECT_EQ(paisagem.GetAltura(), 397);
}

TEST(Pagina, PresetsDeLarguraEAltura)
{
    TPagina p;
    p.SetAltura(594);
    p.AjustaLargura(0);
    EXPECT_EQ(p.GetLargura(), 420);
    p.SetLargura(210);
    p.AjustaAltura(0);
    EXPECT_EQ(p.GetAltura(), 297);
}

// Preset 1 takes the proportions of the background picture. The whole size becomes the picture's
// 60 x 30, and with a height of 100 the width is 100 * 60 / 30 = 200. The folder has to be set for
// the picture to be found.
TEST_F(PaginaComArquivos, PresetsDaImagemDeFundo)
{
    ASSERT_TRUE(GravaArquivoTeste(Pasta() + "fundo.bmp", ArquivoBmp(60, 30, std::vector<TColor>(1800, clRed))));
    TPagina p;
    p.SetPastaPadrao(Pasta());
    p.SetImagemFundo(QStringLiteral("fundo.bmp"));
    p.AjustaTamanho(1);
    EXPECT_EQ(p.GetLargura(), 60);
    EXPECT_EQ(p.GetAltura(), 30);
    p.SetAltura(100);
    p.AjustaLargura(1);
    EXPECT_EQ(p.GetLargura(), 200);
}

// --- copy ---

TEST(Pagina, CloneCopiaTudoSemLimitarNemMover)
{
    TPagina origem;
    origem.SetMargemDireita(30);
    origem.SetMargemEsquerda(20);
    origem.SetMargemSuperior(10);
    origem.SetMargemInferior(40);
    origem.SetNumero(7);
    origem.SetOrientacao(1);
    origem.SetPastaPadrao(QStringLiteral("/livro/"));
    origem.SetImagemFundo(QStringLiteral("f.jpg"));
    origem.SetPastaImagemFundo(QStringLiteral("/fora/"));
    origem.SetCorBordaFundo(clRed);
    origem.SetEspessuraBordaFundo(3);
    origem.SetTipoBordaFundo(psDot);
    TImagem* filho = origem.AdicionaImagem();
    filho->SetEsquerda(360);
    filho->SetLargura(40); // reaches past the usable width: copying must not move it

    std::unique_ptr<TComponentePagina> c = origem.Clona();
    auto* p = dynamic_cast<TPagina*>(c.get());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetMargemDireita(), 30);
    EXPECT_EQ(p->GetMargemEsquerda(), 20);
    EXPECT_EQ(p->GetMargemSuperior(), 10);
    EXPECT_EQ(p->GetMargemInferior(), 40);
    EXPECT_EQ(p->GetNumero(), 7);
    EXPECT_EQ(p->GetOrientacao(), 1);
    EXPECT_EQ(p->GetPastaPadrao(), QStringLiteral("/livro/"));
    EXPECT_EQ(p->GetImagemFundo(), QStringLiteral("f.jpg"));
    EXPECT_EQ(p->GetPastaImagemFundo(), QStringLiteral("/fora/"));
    EXPECT_EQ(p->GetCorBordaFundo(), clRed);
    EXPECT_EQ(p->GetEspessuraBordaFundo(), 3);
    EXPECT_EQ(p->GetTipoBordaFundo(), psDot);
    // The copied child must have the clone as its parent; one still pointing at the original page
    // would be left with a dangling parent once that page is destroyed.
    ASSERT_EQ(p->QuantidadeFilhos(), 1);
    EXPECT_EQ(p->GetFilho(0)->GetEsquerda(), 360);
    EXPECT_EQ(p->GetFilho(0)->GetPai(), p);
}

// --- rendering ---

TEST_F(PaginaComArquivos, FundoEFilhosDentroDasMargens)
{
    ASSERT_TRUE(GravaArquivoTeste(Pasta() + "v.bmp", ArquivoBmp(1, 1, {clRed})));
    TPagina p;
    p.SetPastaPadrao(Pasta());
    p.SetLargura(40);
    p.SetAltura(30);
    p.SetCor(clYellow);
    p.SetMargemEsquerda(5);
    p.SetMargemSuperior(6);
    p.SetMargemDireita(5);
    p.SetMargemInferior(6);
    TImagem* a = p.AdicionaImagem();
    a->SetArquivo(QStringLiteral("v.bmp"));
    a->SetLargura(4);
    a->SetAltura(4);
    TImagem* b = p.AdicionaImagem();
    b->SetArquivo(QStringLiteral("v.bmp"));
    b->SetEsquerda(25);
    b->SetTopo(10);
    b->SetLargura(10);
    b->SetAltura(10);

    // Children are placed relative to the client area, which runs from (5, 6) to (35, 24). The
    // first, at 0, 0 and 4 wide, covers x = 5 to 8. The second starts at 5 + 25 = 30 and would end
    // at 40, but drawing stops at the margin.
    std::unique_ptr<TBitmap> r = p.ObtemBitmap(true, false);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->Width(), 40);
    EXPECT_EQ(r->Pixel(0, 0), clBlack); // the background's border
    EXPECT_EQ(r->Pixel(3, 3), clYellow);
    EXPECT_EQ(r->Pixel(5, 6), clRed); // the first child at the client area's corner
    EXPECT_EQ(r->Pixel(8, 9), clRed);
    EXPECT_EQ(r->Pixel(9, 10), clYellow);
    EXPECT_EQ(r->Pixel(34, 16), clRed); // the second child is cut at the right margin (x = 35)
    EXPECT_EQ(r->Pixel(35, 16), clYellow);
    EXPECT_TRUE(ListaOcorrencias().isEmpty());
}

// A one-pixel picture stretched over the page shows at both corners that it covers the whole area;
// the border is cleared so that it does not hide them. When the file is missing, the page falls
// back to its white colour and one occurrence is recorded.
TEST_F(PaginaComArquivos, ImagemDeFundoEImagemAusente)
{
    ASSERT_TRUE(GravaArquivoTeste(Pasta() + "f.bmp", ArquivoBmp(1, 1, {clBlue})));
    TPagina p;
    p.SetPastaPadrao(Pasta());
    p.SetLargura(20);
    p.SetAltura(20);
    p.SetTipoBordaFundo(psClear);
    p.SetImagemFundo(QStringLiteral("f.bmp"));
    std::unique_ptr<TBitmap> r = p.ObtemBitmap(true, false);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Pixel(0, 0), clBlue);
    EXPECT_EQ(r->Pixel(19, 19), clBlue);

    p.SetImagemFundo(QStringLiteral("sumiu.bmp"));
    r = p.ObtemBitmap(true, false);
    ASSERT_NE(r, nullptr); // the page is still drawn
    EXPECT_EQ(r->Pixel(10, 10), clWhite);
    ASSERT_EQ(ListaOcorrencias().size(), 1);
    EXPECT_TRUE(ListaOcorrencias().at(0).startsWith(QStringLiteral("001")));
    EXPECT_TRUE(ListaOcorrencias().at(0).endsWith(QStringLiteral("sumiu.bmp")));
    // The second request is answered without drawing again. Were the missing picture tried at each
    // request, the list would gain the same entry every time the page is shown.
    r = p.ObtemBitmap(true, false); // nothing changed: not rendered again
    EXPECT_EQ(ListaOcorrencias().size(), 1);
}

// --- records ---

TEST(PaginaRegistro, Versao22EscritaByteAByte)
{
    TPagina p;
    p.SetCor(0x112233);
    p.SetNumero(4);
    p.SetMargemDireita(10);
    p.SetMargemEsquerda(20);
    p.SetMargemSuperior(30);
    p.SetMargemInferior(40);
    p.SetOrientacao(1);
    TImagem* i = p.AdicionaImagem();
    i->SetEsquerda(3);
    i->SetTopo(4);
    i->SetLargura(50);
    i->SetAltura(60);
    i->SetArquivo(QStringLiteral("a.jpg"));

    DadosPagina d;
    d.numero = 4;
    d.margemDireita = 10;
    d.margemEsquerda = 20;
    d.margemSuperior = 30;
    d.margemInferior = 40;
    d.orientacao = 1;
    const TMontadorBytes esperado = Pagina22(BlocoBase22(0x112233, 0, 0, 400, 400, 1, 0, QStringLiteral("Página %N")),
        {EntradaImagem22(3, 4, 50, 60, 0, QStringLiteral("Imagem 1"), QStringLiteral("a.jpg"))}, d, FundoPadrao22());
    EXPECT_EQ(SalvaComponente(p), esperado.Dados());
    EXPECT_FALSE(p.GetModificado());
}

TEST(PaginaRegistro, Versao22LidaEReescritaIgual)
{
    DadosPagina d;
    d.nome = QStringLiteral("Cap. %N");
    d.numero = 2;
    d.largura = 21.0L;
    d.altura = 29.7L;
    d.margemDireita = 1.5L;
    d.margemEsquerda = 2.0L;
    d.margemSuperior = 0.5L;
    d.margemInferior = 1.0L;
    d.unidade = Centimetros;
    d.dpi = 300;
    // 21 cm and 29.7 cm at 300 DPI are 2480 x 3508 pixels.
    const TMontadorBytes bytes
        = Pagina22(BlocoBase22(0x00FFFF, 0, 0, 2480, 3508, 2, Centimetros, QStringLiteral("Cap. %N")),
            {EntradaImagem22(30, 40, 500, 600, Centimetros, QStringLiteral("Imagem 1"), QStringLiteral("x.bmp")),
                EntradaQuadrinho22(100, 700, 1000, 800, QStringLiteral("Quadrinho 1"))},
            d, FundoPadrao22(QStringLiteral("fundo.jpg")));

    TPagina p;
    p.SetPastaPadrao(QStringLiteral("/livro/Imagens/"));
    // The result is the number of bytes consumed. It must equal the full length, because whatever
    // follows a page in a book is read from that position.
    EXPECT_EQ(CarregaComponente(p, bytes, VersaoRegistro::v22), bytes.Tamanho());
    EXPECT_EQ(p.GetNome(), QStringLiteral("Cap. %N"));
    EXPECT_EQ(p.GetNumero(), 2);
    EXPECT_EQ(p.GetCor(), 0x00FFFF);
    EXPECT_EQ(p.GetUnidade(), Centimetros);
    EXPECT_EQ(p.GetDPI(), 300);
    EXPECT_EQ(p.GetLargura(), 2480);
    EXPECT_EQ(p.GetAltura(), 3508);
    // The exact comparison holds only if the stored real is kept: recomputed from 2480 pixels at
    // 300 DPI, the width would be about 20.997.
    EXPECT_EQ(p.GetLarguraUnidade(), 21.0L);
    EXPECT_EQ(p.GetMargemDireitaUnidade(), 1.5L);
    EXPECT_EQ(p.GetMargemDireita(), 177); // 1.5 / 2.54 * 300 = 177.17
    EXPECT_EQ(p.GetMargemEsquerda(), 236); // 236.22
    EXPECT_EQ(p.GetMargemSuperior(), 59); // 59.06
    EXPECT_EQ(p.GetMargemInferior(), 118); // 118.11
    EXPECT_EQ(p.GetPropMargemDireita()->CasasDecimais, 2);
    EXPECT_EQ(p.GetImagemFundo(), QStringLiteral("fundo.jpg"));
    ASSERT_EQ(p.QuantidadeFilhos(), 2);
    auto* imagem = dynamic_cast<TImagem*>(p.GetFilho(0));
    auto* quadrinho = dynamic_cast<TQuadrinho*>(p.GetFilho(1));
    ASSERT_NE(imagem, nullptr);
    ASSERT_NE(quadrinho, nullptr);
    // The DPI comes in the page data, which follows the children in the record, so it has to be
    // handed to them after they were read.
    EXPECT_EQ(imagem->GetDPI(), 300);
    EXPECT_EQ(imagem->GetEsquerda(), 30);
    EXPECT_EQ(imagem->GetLarguraUnidade(), PixelsParaUnidade(500, Centimetros, 300));
    EXPECT_EQ(imagem->GetPastaPadrao(), QStringLiteral("/livro/Imagens/"));
    EXPECT_EQ(quadrinho->GetPastaPadrao(), QStringLiteral("/livro/Imagens/"));
    EXPECT_EQ(quadrinho->GetLargura(), 1000);
    EXPECT_FALSE(p.GetModificado());
    EXPECT_TRUE(p.GetPrecisaRedesenhar());
    // Writing back the same bytes also proves that margins are not rounded through pixels: 177
    // pixels would come back as about 1.4986 cm instead of 1.5.
    EXPECT_EQ(SalvaComponente(p), bytes.Dados());
}

TEST(PaginaRegistro, Versao21MesmoLeiaute)
{
    DadosPagina d;
    d.margemSuperior = 25;
    const TMontadorBytes bytes
        = Pagina22(BlocoBase22(clWhite, 0, 0, 400, 400, 0, 0, QStringLiteral("Página %N")), {}, d, FundoPadrao(21));
    TPagina p;
    EXPECT_EQ(CarregaComponente(p, bytes, VersaoRegistro::v21), bytes.Tamanho());
    EXPECT_EQ(p.GetMargemSuperior(), 25);
    EXPECT_EQ(p.GetNome(), QStringLiteral("Página %N"));
}

// Version 2.0 has no reals, unit or DPI: size and margins are 32-bit integers in a 284-byte block.
// The unit and DPI therefore stay at pixels and 48. The name in the page data, "Antiga %N", wins
// over "P20" from the base block.
TEST(PaginaRegistro, Versao20EmPixels)
{
    TMontadorBytes bytes = BlocoBase20(clAqua, 0, 0, 300, 200, 1, QStringLiteral("P20"));
    TMontadorBytes filho(256);
    filho.Str(0, 255, QStringLiteral("TImagem"));
    filho.Anexa(BlocoBase20(clWhite, 7, 8, 20, 10, 0, QStringLiteral("Imagem 1")));
    TMontadorBytes dadosFilho(264);
    dadosFilho.Str(0, 255, QStringLiteral("y.bmp"));
    filho.Anexa(dadosFilho);
    bytes.Anexa(filho);
    TMontadorBytes dados(284);
    dados.Str(0, 255, QStringLiteral("Antiga %N")).Int32(256, 9).Int32(260, 300).Int32(264, 200);
    dados.Int32(268, 250).Int32(272, 100).Int32(276, 15).Int32(280, 16);
    bytes.Anexa(dados);
    bytes.Anexa(FundoPadrao(20));

    TPagina p;
    p.SetPastaPadrao(QStringLiteral("/livro/"));
    EXPECT_EQ(CarregaComponente(p, bytes, VersaoRegistro::v20), bytes.Tamanho());
    EXPECT_EQ(p.GetNome(), QStringLiteral("Antiga %N"));
    EXPECT_EQ(p.GetNumero(), 9);
    EXPECT_EQ(p.GetLargura(), 300);
    EXPECT_EQ(p.GetAltura(), 200);
    // Pixel setters: stored as they are, even past the page, and nothing is moved.
    EXPECT_EQ(p.GetMargemDireita(), 250);
    EXPECT_EQ(p.GetMargemEsquerda(), 100);
    EXPECT_EQ(p.GetMargemSuperior(), 15);
    EXPECT_EQ(p.GetMargemInferior(), 16);
    EXPECT_EQ(p.GetDPI(), 48);
    EXPECT_EQ(p.GetUnidade(), Pixels);
    ASSERT_EQ(p.QuantidadeFilhos(), 1);
    EXPECT_EQ(p.GetFilho(0)->GetEsquerda(), 7);
    EXPECT_EQ(dynamic_cast<TImagem*>(p.GetFilho(0))->GetPastaPadrao(), QStringLiteral("/livro/"));
    EXPECT_FALSE(p.GetModificado());
}

// A page saved with margins of 0 over a template with margins reads back with margins of 0 and every
// component where it was; a stored margin is not limited by the template's.
TEST(PaginaRegistro, MargensLidasComoGravadasSemMoverComponentes)
{
    TPagina modelo;
    modelo.SetMargemDireitaUnidade(50);
    modelo.SetMargemEsquerdaUnidade(50);
    modelo.SetMargemSuperiorUnidade(50);
    modelo.SetMargemInferiorUnidade(50);

    const TMontadorBytes semMargens = Pagina22(BlocoBase22(clWhite, 0, 0, 400, 400, 1, 0, QStringLiteral("Página %N")),
        {EntradaQuadrinho22(0, 0, 400, 400, QStringLiteral("Quadrinho 1"))}, DadosPagina(), FundoPadrao22());
    // The load goes over a clone that still has the template's margins of 50, a client area of 300
    // x 300. Refitting against it would shrink the 400 x 400 panel, so the stored margins must be
    // applied without touching the children.
    std::unique_ptr<TComponentePagina> c = modelo.Clona();
    auto* p = static_cast<TPagina*>(c.get());
    CarregaComponente(*p, semMargens, VersaoRegistro::v22);
    EXPECT_EQ(p->GetMargemDireita(), 0);
    EXPECT_EQ(p->GetMargemEsquerda(), 0);
    EXPECT_EQ(p->GetMargemSuperior(), 0);
    EXPECT_EQ(p->GetMargemInferior(), 0);
    EXPECT_EQ(p->GetMargemEsquerdaUnidade(), 0);
    ASSERT_EQ(p->QuantidadeFilhos(), 1);
    EXPECT_EQ(p->GetFilho(0)->GetEsquerda(), 0);
    EXPECT_EQ(p->GetFilho(0)->GetTopo(), 0);
    EXPECT_EQ(p->GetFilho(0)->GetLargura(), 400);
    EXPECT_EQ(p->GetFilho(0)->GetAltura(), 400);
    EXPECT_EQ(SalvaComponente(*p), semMargens.Dados());

    // The template's left margin of 300 leaves only 100 pixels. A limited setter applied to the
    // right margin before the left one is replaced would store 100 instead of 200.
    TPagina modeloLargo;
    modeloLargo.SetMargemEsquerdaUnidade(300);
    DadosPagina d;
    d.margemDireita = 200;
    const TMontadorBytes margemDireita
        = Pagina22(BlocoBase22(clWhite, 0, 0, 400, 400, 0, 0, QStringLiteral("Página %N")), {}, d, FundoPadrao22());
    c = modeloLargo.Clona();
    p = static_cast<TPagina*>(c.get());
    CarregaComponente(*p, margemDireita, VersaoRegistro::v22);
    EXPECT_EQ(p->GetMargemDireita(), 200);
    EXPECT_EQ(p->GetMargemEsquerda(), 0);
}

// Pages are read over clones of the book's template; its components must not pile up at every load.
TEST(PaginaRegistro, ComponentesDoModeloNaoSeMultiplicam)
{
    TPagina modelo;
    modelo.AdicionaQuadrinho()->SetLargura(100);
    std::unique_ptr<TComponentePagina> primeira = modelo.Clona();
    ASSERT_EQ(primeira->QuantidadeFilhos(), 1);
    QByteArray bytes = SalvaComponente(*primeira);
    for (int carga = 0; carga < 3; ++carga) {
        std::unique_ptr<TComponentePagina> nova = modelo.Clona();
        CarregaComponente(*nova, bytes, VersaoRegistro::v22);
        EXPECT_EQ(nova->QuantidadeFilhos(), 1) << "load " << carga;
        const QByteArray regravado = SalvaComponente(*nova);
        EXPECT_EQ(regravado, bytes);
        bytes = regravado;
    }
}

struct CasoInvalido {
    const char* nome;
    std::function<void(TMontadorBytes&)> estraga; // on the 368 bytes of page data
};

// Each case damages one field of an otherwise valid page, so a failure to load can be put down to
// that field.
class PaginaRegistroInvalido : public ::testing::TestWithParam<CasoInvalido> { };

TEST_P(PaginaRegistroInvalido, FalhaAoCarregar)
{
    TMontadorBytes dados = DadosPagina().Bytes();
    GetParam().estraga(dados);
    const TMontadorBytes bytes = Pagina22(
        BlocoBase22(clWhite, 0, 0, 400, 400, 0, 0, QStringLiteral("Página %N")), {}, DadosPagina(), FundoPadrao22());
    TMontadorBytes estragado = BlocoBase22(clWhite, 0, 0, 400, 400, 0, 0, QStringLiteral("Página %N"));
    estragado.Anexa(dados);
    estragado.Anexa(FundoPadrao22());
    // Equal lengths show that the damage changed values only; otherwise the load could fail for
    // being short and the range checks would go untested.
    ASSERT_EQ(estragado.Tamanho(), bytes.Tamanho());
    TPagina p;
    EXPECT_THROW(CarregaComponente(p, estragado, VersaoRegistro::v22), EVinhetariumFalhaAoCarregar);
}

// Offsets are within the page data: width at 264, height at 280, margins from 296 in steps of 16,
// then orientation, unit and DPI at 356, 360 and 364. A height of 1e6 is tested in inches because
// the limit applies after conversion: at 48 DPI it is 48 million pixels. Margins of 1e12 do not
// fit a 32-bit integer, with either sign.
INSTANTIATE_TEST_SUITE_P(Dados, PaginaRegistroInvalido,
    ::testing::Values(CasoInvalido {"dpi_zero", [](TMontadorBytes& d) { d.Int32(364, 0); }},
        CasoInvalido {"dpi_negativo", [](TMontadorBytes& d) { d.Int32(364, -48); }},
        CasoInvalido {"unidade_desconhecida", [](TMontadorBytes& d) { d.Int32(360, 3); }},
        CasoInvalido {"orientacao_desconhecida", [](TMontadorBytes& d) { d.Int32(356, 2); }},
        CasoInvalido {"largura_enorme", [](TMontadorBytes& d) { d.Extended(264, 1e9L); }},
        CasoInvalido {"altura_enorme_em_polegadas",
            [](TMontadorBytes& d) {
                d.Int32(360, Polegadas);
                d.Extended(280, 1e6L);
            }},
        CasoInvalido {"largura_infinita", [](TMontadorBytes& d) { d.Bytes(264, RealInvalido()); }},
        CasoInvalido {"margem_infinita", [](TMontadorBytes& d) { d.Bytes(312, RealInvalido()); }},
        CasoInvalido {"margem_enorme", [](TMontadorBytes& d) { d.Extended(344, 1e12L); }},
        CasoInvalido {"margem_enorme_negativa", [](TMontadorBytes& d) { d.Extended(296, -1e12L); }}),
    [](const auto& info) { return std::string(info.param.nome); });

// The base block has a possible size, 300 x 200, and only the page data asks for 100000 x 100000,
// so the check must cover the size the page actually takes.
TEST(PaginaRegistro, Versao20TamanhoImpossivelFalha)
{
    TMontadorBytes bytes = BlocoBase20(clWhite, 0, 0, 300, 200, 0, QStringLiteral("P"));
    TMontadorBytes dados(284);
    dados.Int32(260, 100000).Int32(264, 100000);
    bytes.Anexa(dados);
    bytes.Anexa(FundoPadrao(20));
    TPagina p;
    EXPECT_THROW(CarregaComponente(p, bytes, VersaoRegistro::v20), EVinhetariumFalhaAoCarregar);
}

// The first cut falls 300 bytes into the 368 of page data, the second removes just the last byte
// of the background. Both must throw, whatever the exception type; a partial read must not pass
// for a page.
TEST(PaginaRegistro, CortadoFalha)
{
    const TMontadorBytes bytes = Pagina22(
        BlocoBase22(clWhite, 0, 0, 400, 400, 0, 0, QStringLiteral("Página %N")), {}, DadosPagina(), FundoPadrao22());
    TPagina p;
    EXPECT_ANY_THROW(CarregaComponente(p, bytes.Dados().left(284 + 300), VersaoRegistro::v22));
    TPagina q;
    EXPECT_ANY_THROW(CarregaComponente(q, bytes.Dados().left(bytes.Tamanho() - 1), VersaoRegistro::v22));
}

// The lower-case name shows that the factory ignores case when it looks up a class.
TEST(PaginaRegistro, FabricaCriaPeloNome)
{
    std::unique_ptr<TComponentePagina> c = CriaComponente(QStringLiteral("tpagina"));
    ASSERT_NE(dynamic_cast<TPagina*>(c.get()), nullptr);
}

// --- versions 1.x ---

namespace {

// The page block of versions 1.x is 288 bytes: colour, picture name, size, then the right, left,
// top and bottom margins. There is no page name, child count or unit, so where the children end
// depends on the labels that follow.
TMontadorBytes Bloco1x(TColor cor, const QString& imagem, int larg, int alt, int md, int me, int ms, int mi)
{
    TMontadorBytes b(288);
    b.Int32(0, cor).Str(4, 255, imagem).Int32(264, larg).Int32(268, alt);
    b.Int32(272, md).Int32(276, me).Int32(280, ms).Int32(284, mi);
    return b;
}

TMontadorBytes Etiqueta(const QString& texto)
{
    return TMontadorBytes(LivroTeste::Etiqueta(texto));
}

// A child of these versions is a label, a base block and its class data. The base block holds the
// right and bottom edges, not a width and height: edges 50 and 150 give a width of 100. In the
// data, the 2 at offset 260 is read back as the border width.
TMontadorBytes QuadrinhoEtiquetado11(int esq, int topo, int dir, int base, const QString& imagem)
{
    TMontadorBytes b = Etiqueta(QStringLiteral("TQuadrinho"));
    b.Anexa(BlocoBase1x(clWhite, esq, topo, dir, base));
    TMontadorBytes dados(268);
    dados.Str(0, 255, imagem).Int32(256, 0).Int32(260, 2).Int32(264, clBlack);
    b.Anexa(dados);
    return b;
}

// Takes edges in the same way as the panel above. The byte 1 at offset 256 is read as manual
// transparency, with the colour at offset 260.
TMontadorBytes ImagemEtiquetada11(int esq, int topo, int dir, int base, const QString& imagem)
{
    TMontadorBytes b = Etiqueta(QStringLiteral("TImagem"));
    b.Anexa(BlocoBase1x(clWhite, esq, topo, dir, base));
    TMontadorBytes dados(264);
    dados.Str(0, 255, imagem).Byte(256, 1).Int32(260, clLime);
    b.Anexa(dados);
    return b;
}

// A copy of a page is the page: each component keeps the unit it is measured in, whatever the page's
// unit, so the copy writes the very record the page writes (an undo restores a page from such a copy).
class PaginaCopiaExata : public ::testing::TestWithParam<int> { };

// Runs once for each page unit, with children measured in all three. A copy that gave its children
// the page's unit would match in some runs and differ in others.
TEST_P(PaginaCopiaExata, CloneECopiaGravamOMesmoRegistro)
{
    TPagina origem;
    origem.SetLargura(800);
    origem.SetAltura(1100);
    origem.SetDPI(150);
    origem.SetUnidade(GetParam());
    // The unit is set first and the positions after it in pixels, with odd sizes that do not
    // convert to round values. Rounding through the unit while copying would then change a byte.
    const auto mede = [](TComponentePagina* c, int unidade, int x, int y, int l, int a) {
        c->SetUnidade(unidade);
        c->SetEsquerda(x);
        c->SetTopo(y);
        c->SetLargura(l);
        c->SetAltura(a);
        return c;
    };
    TQuadrinho* quadro = static_cast<TQuadrinho*>(mede(origem.AdicionaQuadrinho(), Centimetros, 13, 17, 301, 207));
    TBalao* balao = origem.AdicionaBalao();
    mede(balao, Polegadas, 40, 50, 91, 63);
    quadro->TransfereFilho(balao);
    // The unit is set again after the transfer, so the nested balloon is measured in inches
    // whatever the move to the panel did to it.
    balao->SetUnidade(Polegadas);
    mede(origem.AdicionaTexto(), Centimetros, 333, 444, 123, 45);
    mede(origem.AdicionaSeta(), Polegadas, 10, 700, 77, 33);
    mede(origem.AdicionaQuadrinho(), Pixels, 420, 17, 301, 207);
    const QByteArray registro = SalvaComponente(origem);

    std::unique_ptr<TComponentePagina> clone = origem.Clona();
    EXPECT_EQ(SalvaComponente(*clone), registro);
    EXPECT_EQ(clone->GetFilho(0)->GetFilho(0)->GetUnidade(), int(Polegadas));

    TPagina copia;
    copia.CopiaDe(&origem, true);
    // The number is set apart, so this comparison does not show that CopiaDe carries it.
    copia.SetNumero(origem.GetNumero());
    EXPECT_EQ(SalvaComponente(copia), registro);

    // Halved (a balloon's outline border of 1 becomes 0, and its tail's with it), then copied again.
    balao->SetUsaSeta(false);
    // Exactly half of 800 x 1100. Odd sizes such as 301 and 207 do not halve evenly, so the copy
    // is tested again on values that were just rounded.
    origem.Redimensiona(400, 550);
    const QByteArray metade = SalvaComponente(origem);
    EXPECT_EQ(SalvaComponente(*origem.Clona()), metade);
}

INSTANTIATE_TEST_SUITE_P(UnidadeDaPagina, PaginaCopiaExata, ::testing::Values(int(Pixels), int(Centimetros), int(Polegadas)));

} // namespace

// Children are read label by label until FIMPAGINA. An unknown label is skipped alone, with no
// data after it, and the next label follows at once.
TEST(PaginaVersao1x, Pagina11AteOFimDePagina)
{
    TMontadorBytes bytes = Bloco1x(clSilver, QStringLiteral("C:\\hq\\fundo.bmp"), 500, 700, 10, 20, 10, 30);
    bytes.Anexa(QuadrinhoEtiquetado11(50, 40, 150, 140, QStringLiteral("q.jpg")));
    bytes.Anexa(Etiqueta(QStringLiteral("TDesconhecido"))); // creates nothing
    bytes.Anexa(ImagemEtiquetada11(20, 10, 60, 50, QStringLiteral("i.jpg")));
    bytes.Anexa(Etiqueta(QStringLiteral("FIMPAGINA")));
    const int fimPagina = bytes.Tamanho();
    bytes.Anexa(QByteArray(512, 'x')); // the next page's entry

    TPagina p;
    p.SetPastaPadrao(QStringLiteral("/hq/Imagens/"));
    p.AdicionaImagem(); // a template's component does not stay
    // Reading must stop right after the end label: the 512 bytes behind it belong to the next
    // entry, and consuming any of them would misplace every later page.
    EXPECT_EQ(CarregaComponente(p, bytes, VersaoRegistro::v11), fimPagina);
    EXPECT_EQ(p.GetLargura(), 500);
    EXPECT_EQ(p.GetAltura(), 700);
    EXPECT_EQ(p.GetMargemDireita(), 10);
    EXPECT_EQ(p.GetMargemEsquerda(), 20);
    EXPECT_EQ(p.GetMargemSuperior(), 10);
    EXPECT_EQ(p.GetMargemInferior(), 30);
    // The block has a single colour, used both for the page and for the border of its background.
    EXPECT_EQ(p.GetCor(), clSilver);
    EXPECT_EQ(p.GetCorBordaFundo(), clSilver);
    // Kept as the book wrote it; the picture is found by its name part.
    EXPECT_EQ(p.GetImagemFundo(), QStringLiteral("C:\\hq\\fundo.bmp"));
    ASSERT_EQ(p.QuantidadeFilhos(), 2);
    auto* q = dynamic_cast<TQuadrinho*>(p.GetFilho(0));
    ASSERT_NE(q, nullptr);
    // Stored in page coordinates: moved by the left and top margins into the client area.
    EXPECT_EQ(q->GetEsquerda(), 30);
    EXPECT_EQ(q->GetTopo(), 30);
    EXPECT_EQ(q->GetLargura(), 100);
    EXPECT_EQ(q->GetImagem(), QStringLiteral("q.jpg"));
    EXPECT_EQ(q->GetEspessuraBorda(), 2);
    EXPECT_EQ(q->GetPastaPadrao(), QStringLiteral("/hq/Imagens/"));
    EXPECT_EQ(q->GetNome(), QStringLiteral("Quadrinho 1"));
    auto* i = dynamic_cast<TImagem*>(p.GetFilho(1));
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->GetEsquerda(), 0);
    EXPECT_EQ(i->GetTopo(), 0);
    EXPECT_EQ(i->GetTipoTransparencia(), ttManual);
    EXPECT_EQ(i->GetPastaPadrao(), QStringLiteral("/hq/Imagens/"));
}

// With no end label, the end of the data closes the page and is not an error; the child read so
// far is kept.
TEST(PaginaVersao1x, Pagina11SemFimTerminaNoFimDoArquivo)
{
    TMontadorBytes bytes = Bloco1x(clWhite, QString(), 100, 100, 0, 0, 0, 0);
    bytes.Anexa(ImagemEtiquetada11(1, 2, 11, 12, QStringLiteral("i.jpg")));
    TPagina p;
    EXPECT_EQ(CarregaComponente(p, bytes, VersaoRegistro::v11), bytes.Tamanho());
    EXPECT_EQ(p.QuantidadeFilhos(), 1);
}

// A 1.0 page file starts with a header label and runs to the end of the file. FIMPAGINA is treated
// here like any unknown label, so the picture behind it is still read and the page gets two
// children.
TEST(PaginaVersao1x, ArquivoDePagina10)
{
    TMontadorBytes bytes = Etiqueta(QStringLiteral("Vinhetarium ver 1.0 - Arquivo de Pagina"));
    bytes.Anexa(Bloco1x(clAqua, QStringLiteral("f.jpg"), 300, 400, 0, 5, 6, 0));
    bytes.Anexa(QuadrinhoEtiquetado11(5, 6, 105, 106, QString()));
    bytes.Anexa(Etiqueta(QStringLiteral("FIMPAGINA"))); // not an end in 1.0 page files
    bytes.Anexa(ImagemEtiquetada11(5, 6, 10, 10, QString()));
    TPagina p;
    EXPECT_EQ(CarregaComponente(p, bytes, VersaoRegistro::v10), bytes.Tamanho());
    EXPECT_EQ(p.GetLargura(), 300);
    EXPECT_EQ(p.GetCor(), clAqua);
    ASSERT_EQ(p.QuantidadeFilhos(), 2);
    EXPECT_EQ(p.GetFilho(0)->GetEsquerda(), 0);
    EXPECT_EQ(p.GetFilho(0)->GetTopo(), 0);
}

// Unlike the failures above, an unusable 1.0 file raises nothing: the page stays as it was. The
// three cases are no data, the header of another version, and a valid header followed by 100 bytes
// where the block needs 288. The block must be checked before anything is assigned, or the width
// of 123 would be lost.
TEST(PaginaVersao1x, ArquivoDePagina10InvalidoMantemOModelo)
{
    TMontadorBytes cabecalhoErrado = Etiqueta(QStringLiteral("Vinhetarium ver 1.1 - Arquivo de Pagina"));
    cabecalhoErrado.Anexa(Bloco1x(clAqua, QString(), 300, 400, 0, 0, 0, 0));
    TMontadorBytes semBloco = Etiqueta(QStringLiteral("Vinhetarium ver 1.0 - Arquivo de Pagina"));
    semBloco.Anexa(TMontadorBytes(100));
    for (const QByteArray& bytes : {QByteArray(), cabecalhoErrado.Dados(), semBloco.Dados()}) {
        TPagina p;
        p.SetLargura(123);
        p.SetCor(clRed);
        CarregaComponente(p, bytes, VersaoRegistro::v10);
        EXPECT_EQ(p.GetLargura(), 123);
        EXPECT_EQ(p.GetCor(), clRed);
        EXPECT_EQ(p.QuantidadeFilhos(), 0);
    }
}

// The limits on size and margins hold for the old integer block too, and here they throw. The
// second page has a normal size, so only its left margin of 1 << 30 can be the cause.
TEST(PaginaVersao1x, BlocoImpossivelFalha)
{
    TMontadorBytes bytes = Bloco1x(clWhite, QString(), 50000, 100, 0, 0, 0, 0);
    TPagina p;
    EXPECT_THROW(CarregaComponente(p, bytes, VersaoRegistro::v11), EVinhetariumFalhaAoCarregar);
    TMontadorBytes margem = Bloco1x(clWhite, QString(), 100, 100, 0, 1 << 30, 0, 0);
    TPagina q;
    EXPECT_THROW(CarregaComponente(q, margem, VersaoRegistro::v11), EVinhetariumFalhaAoCarregar);
}
