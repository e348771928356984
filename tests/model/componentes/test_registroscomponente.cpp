/*
 * Checks how component records are written to and read from binary files against bytes assembled
 * by hand. Bytes and the small block builders make the expected records; Grava runs the writer for
 * comparison, and Le feeds bytes to the reader a Versao value picks and requires that none are
 * left over. Good records are checked field by field, while malformed ones must end in a load
 * failure. Children are created from a class name in the record, so the fixture registers the test
 * component first, and after each test it checks that the nesting depth is back at zero.
 */
#include "model/comum/ExcecoesVinhetarium.h"
#include "model/componentes/RegistrosComponente.h"
#include "model/comum/Unidades.h"
#include "support/TComponenteTeste.h"
#include <QBuffer>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using Comp = TComponenteTeste;

// Little-endian bytes built from the record layout by hand.
struct Bytes {
    // Each append returns the same object, so a chain can start from a temporary Bytes; reading b
    // at its end copies the array out before that temporary is destroyed.
    QByteArray b;
    Bytes& I32(int32_t v)
    {
        // Shifting the unsigned value keeps negatives well defined: -5 becomes 0xFFFFFFFB and is
        // written as FB FF FF FF.
        for (int i = 0; i < 4; ++i)
            b.append(char((uint32_t(v) >> (8 * i)) & 0xFF));
        return *this;
    }
    // string[n]: length byte, the characters, zeros up to n.
    Bytes& Str(int n, const QByteArray& s)
    {
        // s must not be longer than n, and n must fit in one byte. "Ab" in a field of 255 gives
        // the length 2, two characters and 253 zeros, 256 bytes in all.
        b.append(char(s.size()));
        b.append(s);
        b.append(QByteArray(n - s.size(), '\0'));
        return *this;
    }
    Bytes& Add(const QByteArray& outros)
    {
        b.append(outros);
        return *this;
    }
};

// Seven integers and a name field: 28 + 256 = 284 bytes. n is the number of child records that
// follow, and w and h are sizes, not edges. Both V22 and V21 are fed this layout.
QByteArray Bloco22(
    int32_t cor, int32_t l, int32_t t, int32_t w, int32_t h, int32_t n, int32_t unidade, const QByteArray& nome)
{
    return Bytes().I32(cor).I32(l).I32(t).I32(w).I32(h).I32(n).I32(unidade).Str(255, nome).b;
}

// The same block without the unit, so 24 + 256 = 280 bytes.
QByteArray Bloco20(int32_t cor, int32_t l, int32_t t, int32_t w, int32_t h, int32_t n, const QByteArray& nome)
{
    return Bytes().I32(cor).I32(l).I32(t).I32(w).I32(h).I32(n).Str(255, nome).b;
}

// Five integers, 20 bytes: here r and b are the right and bottom edges, and there is neither a
// child count nor a name.
QByteArray Bloco1x(int32_t cor, int32_t l, int32_t t, int32_t r, int32_t b)
{
    return Bytes().I32(cor).I32(l).I32(t).I32(r).I32(b).b;
}

// Stands before each child's block. The outermost record has none, because the caller already
// holds the object being read.
QByteArray Classe(const QByteArray& nome)
{
    return Bytes().Str(255, nome).b;
}

// The bytes are taken while the writer is still alive, so everything must have reached the buffer
// by the time SalvaArquivo returns.
QByteArray Grava(TComponentePagina& c)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TGravadorArquivo gravador(buffer);
    c.SalvaArquivo(gravador);
    return buffer.data();
}

enum Versao { V22, V21, V20, V11, V10 };

// Reads the bytes with the reader of the version and checks that the whole record was consumed.
void Le(TComponentePagina& c, const QByteArray& bytes, Versao v)
{
    // QBuffer takes a pointer to a modifiable array and does not own it, so the copy is declared
    // first and outlives the buffer.
    QByteArray copia = bytes;
    QBuffer buffer(&copia);
    buffer.open(QIODevice::ReadOnly);
    TLeitorArquivo leitor(buffer);
    // Read as the book reader reads, with its one error boundary.
    FronteiraLeituraLivro([&] {
        switch (v) {
        case V22:
            c.CarregaArquivo22(leitor);
            break;
        case V21:
            c.CarregaArquivo21(leitor);
            break;
        case V20:
            c.CarregaArquivo20(leitor);
            break;
        case V11:
            c.CarregaArquivo11(leitor);
            break;
        case V10:
            c.CarregaArquivo10(leitor);
            break;
        }
    });
    // Reached only when the reader did not throw; an exception passes through the boundary to the
    // caller, which the tests of bad records depend on.
    EXPECT_TRUE(leitor.Fim());
}

class RegistrosComponente : public ::testing::Test {
protected:
    // Runs before every test, so registering the same class repeatedly has to be harmless.
    void SetUp() override { RegistraComponenteTeste(); }
    // Also runs after records that throw midway, so a nesting level entered but not undone during
    // unwinding shows up here.
    void TearDown() override { EXPECT_EQ(TGuardaAninhamento::Profundidade(), 0); }
};

TEST_F(RegistrosComponente, GravaOBlocoBaseEOsFilhosByteAByte)
{
    Comp c;
    c.SetCor(0x0000FF);
    c.SetEsquerda(1);
    c.SetTopo(2);
    c.SetLargura(3);
    c.SetAltura(4);
    c.SetNome("Ab");
    c.SetUnidade(Centimetros);
    // The child gets no unit of its own, yet its expected block carries unit 1: it takes the
    // parent's centimetres. The parent owns it from here on.
    auto* f = static_cast<Comp*>(c.AdicionaFilho(std::make_unique<Comp>()));
    f->SetCor(0x00FF00);
    f->SetEsquerda(-5);
    f->SetTopo(6);
    f->SetLargura(7);
    f->SetAltura(8);
    f->SetNome("c");

    const QByteArray esperado = Bytes()
                                    .Add(Bloco22(0x0000FF, 1, 2, 3, 4, 1, 1, "Ab"))
                                    .Add(Classe("TTeste"))
                                    .Add(Bloco22(0x00FF00, -5, 6, 7, 8, 0, 1, "c"))
                                    .b;
    ASSERT_EQ(esperado.size(), 284 + 256 + 284);
    EXPECT_EQ(Grava(c), esperado);
    // Saving the parent clears the modified mark on the whole tree, not just on the object that
    // was saved.
    EXPECT_FALSE(c.GetModificado());
    EXPECT_FALSE(f->GetModificado());

    Comp lido;
    Le(lido, esperado, V22);
    EXPECT_EQ(lido.GetCor(), 0x0000FF);
    // The rectangle holds edges: left 1 plus width 3 gives 4, top 2 plus height 4 gives 6.
    EXPECT_EQ(lido.GetRetangulo(), TRect(1, 2, 4, 6));
    EXPECT_EQ(lido.GetNome(), "Ab");
    EXPECT_EQ(lido.GetUnidade(), int(Centimetros));
    EXPECT_EQ(lido.GetLarguraUnidade(), PixelsParaUnidade(3, Centimetros, 48));
    ASSERT_EQ(lido.QuantidadeFilhos(), 1);
    TComponentePagina* lf = lido.GetFilho(0);
    EXPECT_EQ(lf->NomeClasse(), "TTeste");
    EXPECT_EQ(lf->GetPai(), &lido);
    EXPECT_EQ(lf->GetRetangulo(), TRect(-5, 6, 2, 14));
    EXPECT_EQ(lf->GetCor(), 0x00FF00);
    EXPECT_EQ(lf->GetNome(), "c");
    EXPECT_FALSE(lido.GetModificado());
    EXPECT_FALSE(lf->GetModificado());
    // A component just loaded counts as unmodified but still has to be drawn.
    EXPECT_TRUE(lido.GetPrecisaRedesenhar());
    EXPECT_TRUE(lf->GetPrecisaRedesenhar());
    EXPECT_EQ(Grava(lido), esperado);
}

TEST_F(RegistrosComponente, SemFilhosSoOBloco)
{
    Comp c;
    c.SetLargura(10);
    EXPECT_EQ(Grava(c), Bloco22(clWhite, 0, 0, 10, 0, 0, 0, ""));
}

TEST_F(RegistrosComponente, NomeCortadoEm255)
{
    Comp c;
    c.SetNome(QString(300, QLatin1Char('x')));
    const QByteArray bytes = Grava(c);
    // The length is a single byte, so 255 is the longest name that can be stored; the other 45
    // characters are dropped without an error.
    EXPECT_EQ(bytes, Bloco22(clWhite, 0, 0, 0, 0, 0, 0, QByteArray(255, 'x')));
    Comp lido;
    Le(lido, bytes, V22);
    EXPECT_EQ(lido.GetNome(), QString(255, QLatin1Char('x')));
}

TEST_F(RegistrosComponente, Versao21RestauraAUnidadeGuardada)
{
    const QByteArray bytes = Bytes()
                                 .Add(Bloco22(0, 0, 0, 96, 48, 1, 1, "p"))
                                 .Add(Classe("tteste")) // class names in any letter case
                                 .Add(Bloco22(0, 48, 0, 24, 24, 0, 2, "f"))
                                 .b;
    Comp lido;
    Le(lido, bytes, V21);
    EXPECT_EQ(lido.GetUnidade(), int(Centimetros));
    EXPECT_EQ(lido.GetLarguraUnidade(), PixelsParaUnidade(96, Centimetros, 48));
    ASSERT_EQ(lido.QuantidadeFilhos(), 1);
    EXPECT_EQ(lido.GetFilho(0)->GetUnidade(), int(Polegadas));
    // 48 pixels read back as one inch and 24 as half an inch. Both values are exact in binary, so
    // comparing them for equality is sound.
    EXPECT_EQ(lido.GetFilho(0)->GetEsquerdaUnidade(), 1.0L);
    EXPECT_EQ(lido.GetFilho(0)->GetLarguraUnidade(), 0.5L);
}

TEST_F(RegistrosComponente, Versao20HerdaAUnidadeDoPai)
{
    const QByteArray bytes = Bytes()
                                 .Add(Bloco20(0x123456, 7, 8, 96, 48, 1, "p"))
                                 .Add(Classe("TTeste"))
                                 .Add(Bloco20(0x654321, 1, 2, 3, 4, 0, "f"))
                                 .b;
    ASSERT_EQ(bytes.size(), 280 + 256 + 280);
    Comp topo;
    Le(topo, bytes, V20);
    EXPECT_EQ(topo.GetUnidade(), int(Pixels));
    EXPECT_EQ(topo.GetCor(), 0x123456);
    EXPECT_EQ(topo.GetRetangulo(), TRect(7, 8, 103, 56));
    EXPECT_EQ(topo.GetNome(), "p");
    ASSERT_EQ(topo.QuantidadeFilhos(), 1);
    EXPECT_EQ(topo.GetFilho(0)->GetRetangulo(), TRect(1, 2, 4, 6));
    EXPECT_EQ(topo.GetFilho(0)->GetNome(), "f");

    // A parent already in centimetres passes its unit on.
    Comp emCm;
    // This layout has no unit field, so the reader leaves the unit already set on the object and
    // hands it to the children. The pixel rectangles stay the same; only the unit differs.
    emCm.SetUnidade(Centimetros);
    Le(emCm, bytes, V20);
    EXPECT_EQ(emCm.GetUnidade(), int(Centimetros));
    EXPECT_EQ(emCm.GetFilho(0)->GetUnidade(), int(Centimetros));
    EXPECT_EQ(emCm.GetFilho(0)->GetRetangulo(), TRect(1, 2, 4, 6));
}

struct Linha1x {
    int32_t l, t, r, b;
    TRect esperado;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type; without it a failing row would be shown as raw bytes.
void PrintTo(const Linha1x& l, std::ostream* os)
{
    *os << l.l << ", " << l.t << ", " << l.r << ", " << l.b;
}

// Adds the parameter through WithParamInterface, since TestWithParam would bring in a second Test
// base beside the one the fixture already has.
class Blocos1x : public RegistrosComponente, public ::testing::WithParamInterface<Linha1x> { };

TEST_P(Blocos1x, LimitesViramTamanho)
{
    const Linha1x p = GetParam();
    const QByteArray bytes = Bloco1x(0x00ABCDEF, p.l, p.t, p.r, p.b);
    for (Versao v : {V11, V10}) {
        Comp c;
        c.SetNome("fica");
        Le(c, bytes, v);
        EXPECT_EQ(c.GetCor(), 0x00ABCDEF);
        EXPECT_EQ(c.GetRetangulo(), p.esperado);
        EXPECT_EQ(c.GetNome(), "fica"); // no name in these versions
        EXPECT_FALSE(c.GetModificado());
        EXPECT_TRUE(c.GetPrecisaRedesenhar());
    }
}

// Widths are right minus left: 110 - 10 = 100 in the first row. In the third, 40 - 50 = -10
// becomes 0, so the right edge falls back to 50.
INSTANTIATE_TEST_SUITE_P(Tabela, Blocos1x,
    ::testing::Values(Linha1x {10, 20, 110, 70, TRect(10, 20, 110, 70)}, Linha1x {-4, -6, 0, 0, TRect(-4, -6, 0, 0)},
        // reversed bounds: negative sizes are stored as 0
        Linha1x {50, 50, 40, 10, TRect(50, 50, 50, 50)},
        Linha1x {0, 0, std::numeric_limits<int32_t>::min(), 5, TRect(0, 0, 0, 5)}));

TEST_F(RegistrosComponente, TamanhoNegativoGuardadoComoZero)
{
    Comp c;
    Le(c, Bloco22(0, 3, 4, -10, -1, 0, 0, ""), V22);
    EXPECT_EQ(c.GetRetangulo(), TRect(3, 4, 3, 4));
}

// Byte sequences of 'profundidade' nested components, each the only child of the one before.
QByteArray Aninhados(int profundidade)
{
    Bytes b;
    for (int i = 0; i < profundidade; ++i) {
        // Only the innermost block has a count of 0, and no class name follows it. A depth of 2
        // gives a block with count 1, a class name and a block with count 0.
        b.Add(Bloco22(0, 0, 0, 1, 1, i + 1 < profundidade ? 1 : 0, 0, ""));
        if (i + 1 < profundidade)
            b.Add(Classe("TTeste"));
    }
    return b.b;
}

TEST_F(RegistrosComponente, AninhamentoDe64NiveisEhLido)
{
    Comp c;
    Le(c, Aninhados(ProfundidadeMaximaRegistro), V22);
    // Starts at 1 because the outermost component counts as a level. The limit itself must still
    // load; one level more is among the failing rows.
    int niveis = 1;
    for (TComponentePagina* p = &c; p->QuantidadeFilhos() == 1; p = p->GetFilho(0))
        ++niveis;
    EXPECT_EQ(niveis, ProfundidadeMaximaRegistro);
}

// nome also becomes the test's name, so it must be unique and use only characters GoogleTest
// accepts there.
struct LinhaHostil {
    const char* nome;
    QByteArray bytes;
    Versao versao;
};

void PrintTo(const LinhaHostil& l, std::ostream* os)
{
    *os << l.nome;
}

class RegistrosHostis : public RegistrosComponente, public ::testing::WithParamInterface<LinhaHostil> { };

TEST_P(RegistrosHostis, FalhamAoCarregarSemQuebrar)
{
    Comp c;
    EXPECT_THROW(Le(c, GetParam().bytes, GetParam().versao), EVinhetariumFalhaAoCarregar);
}

// A well-formed block without children, so that in the rows with a bad class name the name is what
// makes the load fail.
const QByteArray Filho22 = Bloco22(0, 0, 0, 1, 1, 0, 0, "");

// Some rows aim at one check in particular. AlturaEnormeSemLargura has an area of 0, so the height
// must be refused on its own. AreaEnorme multiplies to 400 million pixels. FilhoHostil has a good
// parent, so the checks must run at every level. In Bloco1xLarguraEnorme, 2147483647 - (-1000000)
// does not fit in 32 bits; wrapped around it would be negative and pass as a width of 0.
INSTANTIATE_TEST_SUITE_P(Tabela, RegistrosHostis,
    ::testing::Values(LinhaHostil {"QuantidadeNegativa", Bloco22(0, 0, 0, 1, 1, -1, 0, ""), V22},
        LinhaHostil {"QuantidadeEnorme", Bloco22(0, 0, 0, 1, 1, 100001, 0, ""), V22},
        LinhaHostil {"QuantidadeAlemDoFim", Bloco22(0, 0, 0, 1, 1, 1000, 0, ""), V22},
        LinhaHostil {"ClasseDesconhecida",
            Bytes().Add(Bloco22(0, 0, 0, 1, 1, 1, 0, "")).Add(Classe("TNada")).Add(Filho22).b, V22},
        LinhaHostil {"ClasseVazia", Bytes().Add(Bloco20(0, 0, 0, 1, 1, 1, "")).Add(Classe("")).Add(Filho22).b, V20},
        LinhaHostil {"UnidadeTres", Bloco22(0, 0, 0, 1, 1, 0, 3, ""), V22},
        LinhaHostil {"UnidadeNegativa", Bloco22(0, 0, 0, 1, 1, 0, -1, ""), V21},
        LinhaHostil {"LarguraEnorme", Bloco22(0, 0, 0, 40000, 1, 0, 0, ""), V22},
        LinhaHostil {"AlturaEnormeSemLargura", Bloco20(0, 0, 0, 0, 2000000000, 0, ""), V20},
        LinhaHostil {"AreaEnorme", Bloco22(0, 0, 0, 20000, 20000, 0, 0, ""), V22},
        LinhaHostil {"EsquerdaLonge", Bloco22(0, 1 << 30, 0, 1, 1, 0, 0, ""), V22},
        LinhaHostil {"TopoLonge", Bloco20(0, 0, std::numeric_limits<int32_t>::min(), 1, 1, 0, ""), V20},
        LinhaHostil {"FilhoHostil",
            Bytes()
                .Add(Bloco22(0, 0, 0, 1, 1, 1, 0, ""))
                .Add(Classe("TTeste"))
                .Add(Bloco22(0, 0, 0, 1, 1, -7, 0, ""))
                .b,
            V22},
        LinhaHostil {"Aninhamento65", Aninhados(ProfundidadeMaximaRegistro + 1), V22},
        LinhaHostil {"Bloco1xLarguraEnorme", Bloco1x(0, -1000000, 0, std::numeric_limits<int32_t>::max(), 1), V11},
        LinhaHostil {"Bloco1xPosicaoLonge", Bloco1x(0, 0, std::numeric_limits<int32_t>::min(), 0, 0), V10}),
    [](const ::testing::TestParamInfo<LinhaHostil>& info) { return std::string(info.param.nome); });

TEST_F(RegistrosComponente, ArquivoQueAcabaNoMeioEhErroDeLeitura)
{
    const QByteArray inteiro = Bytes().Add(Bloco22(0, 0, 0, 1, 1, 1, 0, "")).Add(Classe("TTeste")).Add(Filho22).b;
    // The cuts fall before the first byte, inside the third integer, one byte short of the
    // parent's end, inside the class name, and at 823 of 824 bytes. Here any Exception will do,
    // not just the load failure.
    for (int corte : {0, 10, 283, 284 + 100, 284 + 256 + 283}) {
        Comp c;
        EXPECT_THROW(Le(c, inteiro.left(corte), V22), Exception) << corte;
    }
}

TEST_F(RegistrosComponente, ConferenciasDosLeitores)
{
    for (int dpi : {0, -1, -300})
        EXPECT_THROW(ConfereDPI(dpi), EVinhetariumFalhaAoCarregar);
    EXPECT_NO_THROW(ConfereDPI(1));
    EXPECT_THROW(ConfereReal(std::numeric_limits<long double>::quiet_NaN()), EVinhetariumFalhaAoCarregar);
    EXPECT_THROW(ConfereReal(-std::numeric_limits<long double>::infinity()), EVinhetariumFalhaAoCarregar);
    EXPECT_NO_THROW(ConfereReal(1e300L));
    // Negative sizes pass this check because the component stores them as 0.
    EXPECT_NO_THROW(ConfereTamanho(-5, 10));
    EXPECT_NO_THROW(ConfereTamanho(LadoMaximoBitmap, 1));
    // The largest side is itself allowed. One more is refused even with the other side at 0, so
    // the area alone does not decide.
    EXPECT_THROW(ConfereTamanho(LadoMaximoBitmap + 1, 0), EVinhetariumFalhaAoCarregar);
    EXPECT_THROW(ConfereQuantidade(QuantidadeMaximaRegistro + 1), EVinhetariumFalhaAoCarregar);
    EXPECT_NO_THROW(ConfereQuantidade(0));
}

} // namespace
