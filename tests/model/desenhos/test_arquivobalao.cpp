/*
 * Checks how TListaElementos is saved and loaded, using stored fixtures and blocks put together by
 * hand. Grava turns a drawing into bytes and Carrega turns bytes into a drawing, so a round trip
 * goes through that pair. For blocks the writer would not produce, Cabecalho, Vertice, Elemento
 * and Fim append the parts, and the caller must keep them in file order. The table CasosHostis
 * feeds such blocks to one parameterized test, which checks the kind of error and what the drawing
 * still holds after it.
 */
#include "model/desenhos/TListaElementos.h"
#include "model/comum/Textos.h"
#include "platform/Registro.h"
#include "support/MontadorBytes.h"
#include <QBuffer>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

// The custom balloon block: string[255] name, int32 vertex count, 36-byte vertex records (id, X at 4,
// Y at 20, exclusive flag at 30), then per element a string[255] class name and its int32 ids, and the
// string[255] "FIM_DESENHOS".

namespace {

// Uses EXPECT and not ASSERT, because a fatal assertion needs a function that returns void. If the
// file does not open, the failure is recorded, the returned array is empty and the test goes on.
QByteArray LeFixture(const char* nome)
{
    QFile f(QStringLiteral(VH_TEST_DATA "/") + QLatin1String(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return f.readAll();
}

QByteArray Grava(const TListaElementos& d)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    TGravadorArquivo g(buf);
    d.SalvaArquivo(g);
    return bytes;
}

// Reads the block; gives the position after it.
qint64 Carrega(TListaElementos& d, const QByteArray& bytes)
{
    // QBuffer works on a non-const array, hence the copy. Exceptions from the reading pass through
    // to the caller, and the damaged-block test depends on that.
    QByteArray copia = bytes;
    QBuffer buf(&copia);
    buf.open(QIODevice::ReadOnly);
    TLeitorArquivo l(buf);
    d.CarregaArquivo(l);
    return l.Posicao();
}

// An extended takes 10 bytes, so X fills 4 to 13 and Y fills 20 to 29, right up to the flag at 30.
// The flag is a byte and not a bool so that a test can store values such as 2.
TMontadorBytes Vertice(int32_t id, long double x, long double y, uint8_t exclusivo)
{
    TMontadorBytes v(36);
    v.Int32(0, id).Extended(4, x).Extended(20, y).Byte(30, exclusivo);
    return v;
}

// The count is written as given and is not tied to the records appended later, so a test can
// announce -4 or 0x7FFFFFFF vertices.
TMontadorBytes Cabecalho(const QString& nome, int32_t quantidade)
{
    TMontadorBytes b;
    b.AnexaStr(255, nome).AnexaInt32(quantidade);
    return b;
}

// The first id is the element's own and the rest are its vertices: {1, 4, 5} for a TLinha is
// element 1 from vertex 4 to vertex 5. Nothing checks that those vertices exist.
TMontadorBytes& Elemento(TMontadorBytes& b, const QString& classe, std::initializer_list<int32_t> ids)
{
    b.AnexaStr(255, classe);
    for (int32_t id : ids)
        b.AnexaInt32(id);
    return b;
}

TMontadorBytes& Fim(TMontadorBytes& b)
{
    return b.AnexaStr(255, QStringLiteral("FIM_DESENHOS"));
}

// The drawing of desenho_todos_elementos.bap, built through the add operations.
void TodosOsElementos(TListaElementos& d)
{
    // The order of the calls fixes the vertex ids. The line takes 1 and 2, the rectangle 3 and 4,
    // the ellipse 5 and 6; the curve starts on vertex 2 and adds 7, 8 and 9; the text region adds
    // 10 and 11, and the seed 12.
    d.AdicionaLinha(10, 10, 50, 50);
    d.AdicionaRetangulo(20, 20, 80, 60);
    d.AdicionaElipse(30, 30, 60, 70);
    d.AdicionaCurva(50, 50, 70, 10, 90, 30, 90, 90);
    d.AdicionaRegiaoTexto(25, 25, 75, 75);
    d.AdicionaPreenchimento(33.375L, -5.5L);
}

} // namespace

TEST(ArquivoBalao, FixturesLidasERegravadasByteAByte)
{
    for (const char* nome : {"desenho_vazio.bap", "desenho_uma_linha.bap", "desenho_todos_elementos.bap"}) {
        const QByteArray bytes = LeFixture(nome);
        TListaElementos d;
        EXPECT_EQ(Carrega(d, bytes), bytes.size()) << nome;
        EXPECT_EQ(Grava(d), bytes) << nome;
    }
}

TEST(ArquivoBalao, TamanhosDosBlocos)
{
    TListaElementos d;
    // An empty drawing is 256 bytes of name, 4 of count and 256 of terminator, 516 in all. The
    // line adds two vertex records (72) and an element of 256 + 3 * 4 = 268 bytes, which makes
    // 856.
    EXPECT_EQ(Grava(d).size(), 516);
    d.AdicionaLinha(10, 10, 50, 50);
    EXPECT_EQ(Grava(d).size(), 856);
}

TEST(ArquivoBalao, ConteudoDaFixtureCompleta)
{
    TListaElementos d;
    Carrega(d, LeFixture("desenho_todos_elementos.bap"));
    EXPECT_EQ(d.GetNome(), QStringLiteral("Balão nuvem"));
    ASSERT_EQ(d.QuantidadeVertices(), 12);
    ASSERT_EQ(d.QuantidadeElementos(), 6);
    const QStringList classes {"TLinha", "TRetangulo", "TElipse", "TCurva", "TRegiaoTexto", "TPreenchimento"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(d.Elemento(i)->NomeClasse(), classes[i]);
    auto* curva = dynamic_cast<TCurva*>(d.Elemento(3));
    ASSERT_NE(curva, nullptr);
    EXPECT_EQ(curva->Vertice1()->Id, 2);
    EXPECT_EQ(curva->Vertice2()->Id, 9);
    EXPECT_EQ(curva->Controle1()->Id, 7);
    EXPECT_EQ(curva->Controle2()->Id, 8);
    // The line's end and the curve's start are one vertex.
    EXPECT_EQ(d.Elemento(0)->Vertice2(), curva->Vertice1());
    EXPECT_EQ(curva->Vertice1()->Usuarios().size(), 2u);
    EXPECT_EQ(d.Vertice(11)->X, 33.375L);
    EXPECT_EQ(d.Vertice(11)->Y, -5.5L);
    EXPECT_TRUE(d.Vertice(2)->Exclusivo);
    EXPECT_FALSE(d.Vertice(6)->Exclusivo);

    // The same drawing made through the add operations writes the same bytes.
    TListaElementos feito;
    feito.SetNome(QStringLiteral("Balão nuvem"));
    TodosOsElementos(feito);
    EXPECT_EQ(Grava(feito), LeFixture("desenho_todos_elementos.bap"));
}

TEST(ArquivoBalao, IdaEVoltaMantemTudo)
{
    TListaElementos d;
    // A string[255] keeps at most 255 characters, so the last 45 of these 300 are lost on saving.
    d.SetNome(QString(300, QChar(u'x')));
    TodosOsElementos(d);
    d.AdicionaLinha(50, 50, 90, 10);
    d.Elemento(0)->Exclui();
    d.Vertice(0)->X = 1.0L / 3.0L; // a real that only 80 bits hold exactly
    d.EnviaParaTras(d.Elemento(3));
    // Grid settings are not part of the block: level 40 does not reach the loaded drawing, which
    // stays at 15, and the grid switched off there beforehand stays off.
    d.SetNivelGrid(40);

    TListaElementos lido;
    lido.SetUsaGrid(false);
    Carrega(lido, Grava(d));
    EXPECT_EQ(lido.GetNome(), QString(255, QChar(u'x')));
    EXPECT_FALSE(lido.GetUsaGrid());
    EXPECT_EQ(lido.GetNivelGrid(), 15);
    ASSERT_EQ(lido.QuantidadeVertices(), d.QuantidadeVertices());
    for (int i = 0; i < d.QuantidadeVertices(); ++i) {
        EXPECT_EQ(lido.Vertice(i)->Id, d.Vertice(i)->Id);
        EXPECT_EQ(lido.Vertice(i)->X, d.Vertice(i)->X);
        EXPECT_EQ(lido.Vertice(i)->Y, d.Vertice(i)->Y);
        EXPECT_EQ(lido.Vertice(i)->Exclusivo, d.Vertice(i)->Exclusivo);
        EXPECT_EQ(lido.Vertice(i)->Lista, &lido);
    }
    ASSERT_EQ(lido.QuantidadeElementos(), d.QuantidadeElementos());
    for (int i = 0; i < d.QuantidadeElementos(); ++i) {
        EXPECT_EQ(lido.Elemento(i)->NomeClasse(), d.Elemento(i)->NomeClasse());
        EXPECT_EQ(lido.Elemento(i)->Id, d.Elemento(i)->Id);
        EXPECT_FALSE(lido.Elemento(i)->Selecionado);
    }
}

TEST(ArquivoBalao, LinhasCompartilhadasDepoisDeLidas)
{
    TListaElementos d;
    d.AdicionaLinha(10, 10, 50, 50);
    d.AdicionaLinha(50, 50, 90, 10);
    TListaElementos lido;
    Carrega(lido, Grava(d));
    // The lines share (50, 50), so three vertices are read back. Deleting the first line may free
    // only (10, 10); the middle vertex still has the second line as a user, so the pointer stays
    // valid.
    TVertice* meio = lido.Elemento(0)->Vertice2();
    lido.Elemento(0)->Exclui();
    EXPECT_TRUE(lido.ContemVertice(meio));
    EXPECT_EQ(lido.QuantidadeVertices(), 2);
}

TEST(ArquivoBalao, BlocoEmbutidoParaDepoisDoTerminador)
{
    TListaElementos d;
    d.AdicionaElipse(1, 2, 3, 4);
    QByteArray bytes = Grava(d);
    const qint64 fim = bytes.size();
    // These bytes stand for data that follows the block in a larger stream. The reader must stop
    // right after the terminator and leave them unread.
    bytes.append("\x01\x02\x03\x04", 4);
    TListaElementos lido;
    EXPECT_EQ(Carrega(lido, bytes), fim);
    EXPECT_EQ(lido.QuantidadeElementos(), 1);
}

TEST(ArquivoBalao, DetalhesDoLeitor)
{
    // Any non-zero exclusive byte reads as true; duplicate vertex ids resolve to the first record.
    TMontadorBytes b = Cabecalho({}, 3);
    b.Anexa(Vertice(4, 10, 10, 2)).Anexa(Vertice(4, 20, 20, 0)).Anexa(Vertice(5, 30, 30, 0));
    Elemento(b, "TLinha", {1, 4, 5});
    Fim(b);
    TListaElementos d;
    Carrega(d, b);
    EXPECT_TRUE(d.Vertice(0)->Exclusivo);
    EXPECT_EQ(d.Elemento(0)->Vertice1(), d.Vertice(0));
    EXPECT_TRUE(d.Vertice(1)->Usuarios().empty());

    // A count of zero or below reads no vertex.
    TMontadorBytes n = Cabecalho({}, -4);
    TListaElementos e;
    EXPECT_EQ(Carrega(e, Fim(n)), 516);
    EXPECT_EQ(e.QuantidadeVertices(), 0);
}

// ---------------------------------------------------------------------------------------------------
// Damaged and hostile blocks

namespace {

// Leitura is an Exception carrying Textos::ErroLerArquivo; AposFim is an EInOutError with the code
// LeituraAlemDoFim.
enum class Erro { Leitura, AposFim };

struct CasoHostil {
    const char* nome;
    // A function and not the bytes themselves, so a block, including the very long one at the
    // vertex limit, is built only when its case runs.
    std::function<QByteArray()> bytes;
    Erro erro;
    int vertices; // what the drawing holds after the failure
    int elementos;
};

// A whole block of n shared vertices and no element.
QByteArray MuitosVertices(int n)
{
    TMontadorBytes b = Cabecalho({}, n);
    for (int i = 1; i <= n; ++i)
        b.Anexa(Vertice(i, i % 100, i / 1000, 0));
    return QByteArray(Fim(b));
}

// Two shared vertices 1 and 2, two exclusive ones 3 and 4.
TMontadorBytes QuatroVertices()
{
    TMontadorBytes b = Cabecalho(QStringLiteral("x"), 4);
    b.Anexa(Vertice(1, 10, 10, 0)).Anexa(Vertice(2, 50, 50, 0));
    b.Anexa(Vertice(3, 20, 20, 1)).Anexa(Vertice(4, 80, 80, 1));
    return b;
}

// The cut falls in whatever was appended last: taking 1 byte after Fim leaves a terminator of 255
// bytes out of 256.
QByteArray Cortado(TMontadorBytes b, int menos)
{
    QByteArray r = b.Dados();
    r.chop(menos);
    return r;
}

QByteArray ComInfinito()
{
    TMontadorBytes b = Cabecalho({}, 1);
    // Only Y is overwritten below while the id and X stay valid, so the refusal can come from that
    // one coordinate alone. The refused record is not kept, hence 0 vertices in the table.
    TMontadorBytes v = Vertice(1, 10, 10, 0);
    v.Bytes(20, QByteArray::fromHex("0000000000000080ff7f")); // infinity
    b.Anexa(v);
    return Fim(b);
}

// Where the data ends decides the error. An end right after the count or after a whole vertex
// record gives Leitura, even if the count promised more; an end inside a field, or once an element
// has been read, gives AposFim. An element counts only when its data is complete and its vertices
// are accepted, so a bad second element leaves 1.
const CasoHostil CasosHostis[] = {
    {"vertice_inexistente",
        [] {
            TMontadorBytes b = QuatroVertices();
            Elemento(b, "TLinha", {1, 1, 2});
            Elemento(b, "TLinha", {2, 2, 9});
            return QByteArray(Fim(b));
        },
        Erro::Leitura, 4, 1},
    {"controle_inexistente",
        [] {
            TMontadorBytes b = QuatroVertices();
            Elemento(b, "TCurva", {1, 1, 3, 2, 0});
            return QByteArray(Fim(b));
        },
        Erro::Leitura, 4, 0},
    {"exclusivo_em_dois_elementos",
        [] {
            TMontadorBytes b = QuatroVertices();
            Elemento(b, "TRetangulo", {1, 3, 4});
            // Vertex 4 is exclusive and already belongs to the rectangle, so the line may not use
            // it as well.
            Elemento(b, "TLinha", {1, 1, 4});
            return QByteArray(Fim(b));
        },
        Erro::Leitura, 4, 1},
    {"classe_desconhecida",
        [] {
            TMontadorBytes b = QuatroVertices();
            Elemento(b, "TLinha", {1, 1, 2});
            Elemento(b, "TTriangulo", {1, 1, 2});
            return QByteArray(Fim(b));
        },
        Erro::Leitura, 4, 1},
    {"classe_em_outra_caixa",
        [] {
            TMontadorBytes b = QuatroVertices();
            Elemento(b, "tlinha", {1, 1, 2});
            return QByteArray(Fim(b));
        },
        Erro::Leitura, 4, 0},
    {"termina_apos_vertices", [] { return QByteArray(QuatroVertices()); }, Erro::Leitura, 4, 0},
    {"contagem_enorme_termina_apos_vertices",
        [] {
            TMontadorBytes b = Cabecalho({}, 0x7FFFFFFF);
            return QByteArray(b.Anexa(Vertice(1, 1, 1, 0)));
        },
        Erro::Leitura, 1, 0},
    // More vertices than the editor could ever show: refused once past the limit, however many follow.
    {"vertices_alem_do_limite", [] { return MuitosVertices(TListaElementos::MaximoVertices + 1); }, Erro::Leitura,
        TListaElementos::MaximoVertices, 0},
    {"termina_apos_contagem_zero", [] { return QByteArray(Cabecalho({}, 0)); }, Erro::Leitura, 0, 0},
    {"coordenada_infinita", ComInfinito, Erro::Leitura, 0, 0},
    {"sem_terminador",
        [] {
            TMontadorBytes b = QuatroVertices();
            return QByteArray(Elemento(b, "TLinha", {1, 1, 2}));
        },
        Erro::AposFim, 4, 1},
    {"termina_apos_nome_de_classe",
        [] {
            TMontadorBytes b = QuatroVertices();
            Elemento(b, "TLinha", {1, 1, 2});
            return QByteArray(b.AnexaStr(255, QStringLiteral("TElipse")));
        },
        Erro::AposFim, 4, 1},
    {"dados_do_elemento_cortados",
        [] {
            TMontadorBytes b = QuatroVertices();
            return Cortado(Elemento(b, "TCurva", {1, 1, 3, 2, 4}), 2);
        },
        Erro::AposFim, 4, 0},
    {"terminador_cortado",
        [] {
            TMontadorBytes b = QuatroVertices();
            Elemento(b, "TLinha", {1, 1, 2});
            return Cortado(Fim(b), 1);
        },
        Erro::AposFim, 4, 1},
    {"vertice_cortado", [] { return Cortado(QuatroVertices(), 5); }, Erro::AposFim, 3, 0},
    {"nome_cortado", [] { return QByteArray(200, 'a'); }, Erro::AposFim, 0, 0},
    {"contagem_cortada", [] { return Cortado(Cabecalho({}, 1), 2); }, Erro::AposFim, 0, 0},
    {"arquivo_vazio", [] { return QByteArray(); }, Erro::AposFim, 0, 0},
};

class BlocoHostil : public ::testing::TestWithParam<CasoHostil> { };

// gtest finds this overload through the namespace of CasoHostil. Without it a failing case would
// be printed as the raw bytes of the struct.
void PrintTo(const CasoHostil& c, std::ostream* os)
{
    *os << c.nome;
}

} // namespace

TEST_P(BlocoHostil, FalhaComOErroCerto)
{
    const CasoHostil& c = GetParam();
    TListaElementos d;
    d.AdicionaLinha(1, 2, 3, 4); // replaced by the reading, whatever happens
    std::optional<QString> mensagem;
    std::optional<int> codigo;
    try {
        Carrega(d, c.bytes());
    } catch (const EInOutError& e) {
        // Only one of the two optionals is filled, so a case that fails with the other kind of
        // error, or does not fail at all, stops at the has_value check.
        codigo = e.ErrorCode();
    } catch (const Exception& e) {
        mensagem = e.Message();
    }
    if (c.erro == Erro::Leitura) {
        ASSERT_TRUE(mensagem.has_value());
        EXPECT_EQ(*mensagem, Textos::ErroLerArquivo);
    } else {
        ASSERT_TRUE(codigo.has_value());
        EXPECT_EQ(*codigo, EInOutError::LeituraAlemDoFim);
    }
    EXPECT_EQ(d.QuantidadeVertices(), c.vertices);
    EXPECT_EQ(d.QuantidadeElementos(), c.elementos);
    // What stayed is consistent: removing everything frees every vertex an element used.
    for (int i = 0; i < d.QuantidadeElementos(); ++i)
        for (TVertice* v : d.Elemento(i)->VerticesDistintos())
            EXPECT_TRUE(d.ContemVertice(v));
    while (d.QuantidadeElementos() > 0)
        d.Elemento(0)->Exclui();
}

// The names become part of the test names, where gtest accepts only letters, digits and
// underscores and no duplicates. New entries in the table must keep to that.
INSTANTIATE_TEST_SUITE_P(Casos, BlocoHostil, ::testing::ValuesIn(CasosHostis),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(ArquivoBalao, VerticesAteOLimiteSaoLidos)
{
    TListaElementos d;
    Carrega(d, MuitosVertices(TListaElementos::MaximoVertices));
    EXPECT_EQ(d.QuantidadeVertices(), TListaElementos::MaximoVertices);
}
