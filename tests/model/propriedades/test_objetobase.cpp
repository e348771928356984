/*
 * Tests an object that keeps an ordered list of property items, and the items themselves: text,
 * numbers, lists, colours, fonts, memos and buttons. An item belongs to the object that created
 * it, but another object can import it and then lists the same item without owning it. An edit
 * goes through Altera, which stores the value or hands it to the item's OnAltera, and then
 * notifies the owner through OnAlteraPropriedade. Plain setters and hooks that stand in for the
 * dialogs let the tests follow that path without a window. Several lifetime tests rely on ASan to
 * report a double free or a read of a freed item.
 */
#include "model/comum/Dialogos.h"
#include "model/propriedades/TObjetoBase.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// Adds only an empty override, so the behaviour the tests see comes from TObjetoBase itself.
class TObjeto : public TObjetoBase {
public:
    void OcultaPropriedadesBasicas() override { }
};

// Keeps the dialog hooks of the run and gives them back after each test.
class ObjetoBase : public ::testing::Test {
protected:
    // GanchosDialogo() gives access to shared hooks, so this takes a copy. The tests install
    // lambdas that capture their own locals by reference; one left in place after its test would
    // refer to variables that no longer exist.
    void SetUp() override { m_ganchos = GanchosDialogo(); }
    void TearDown() override { GanchosDialogo() = m_ganchos; }

    // Counts the owner's notifications and remembers the item of the last one.
    void Observa(TObjetoBase& o)
    {
        // The handler captures the fixture, which outlives the objects declared in a test body.
        o.OnAlteraPropriedade = [this](TPropertyItem* item) {
            ++notificacoes;
            ultimo = item;
        };
    }
    // Both start fresh for each test, because gtest builds a new fixture every time.
    int notificacoes = 0;
    TPropertyItem* ultimo = nullptr;

private:
    TGanchosDialogo m_ganchos;
};

// The base creates the "Nome" item itself, so an item added by a test starts at index 1 and a new
// object already counts one item. SetNome and GetNome work on that same item, as its text shows.
TEST_F(ObjetoBase, NomeEhOPrimeiroItem)
{
    TObjeto o;
    auto* s = o.CriaPropriedade<TPropertyString>("Outro");
    ASSERT_EQ(o.QuantidadeItens(), 2);
    EXPECT_EQ(o.GetItem(0)->GetTitulo(), "Nome");
    EXPECT_EQ(o.GetItem(1), s);
    EXPECT_TRUE(s->GetVisivel());
    EXPECT_EQ(s->GetDono(), &o);
    o.SetNome("Quadro 1");
    EXPECT_EQ(o.GetNome(), "Quadro 1");
    EXPECT_EQ(o.GetItem(0)->GetTexto(), "Quadro 1");
}

// Two items may carry the same title. The search stops at the first match, so the second "X"
// cannot be reached by title.
TEST_F(ObjetoBase, SetPropriedadeVisivelSoNoPrimeiroComOTitulo)
{
    TObjeto o;
    auto* a = o.CriaPropriedade<TPropertyString>("X");
    auto* b = o.CriaPropriedade<TPropertyString>("X");
    o.SetPropriedadeVisivel("X", false);
    EXPECT_FALSE(a->GetVisivel());
    EXPECT_TRUE(b->GetVisivel());
    o.SetPropriedadeVisivel("x", false); // case-sensitive: no match
    EXPECT_TRUE(b->GetVisivel());
}

// One row of the limit table: whether limits apply, the value tried, and the value the item must
// hold afterwards.
struct LinhaLimite {
    bool limitado;
    long double valor;
    long double esperado;
};

class LimitesNumericos : public ::testing::TestWithParam<LinhaLimite> { };

TEST_P(LimitesNumericos, InteiroERealRespeitamLimitesInclusivos)
{
    const LinhaLimite l = GetParam();
    TObjeto o;
    auto& i = *o.CriaPropriedade<TPropertyInteger>("I");
    auto& r = *o.CriaPropriedade<TPropertyReal>("R");
    // The range is filled in for every row, but it counts only when Limitado is true: with it
    // false, 1000 is stored although Maximo is 10.
    i.Limitado = r.Limitado = l.limitado;
    i.Minimo = -10;
    i.Maximo = 10;
    r.Minimo = -10;
    r.Maximo = 10;
    // A starting value inside the range. A refused value leaves it in place and is not clamped:
    // trying 11 with a maximum of 10 must give 3, not 10. The limits themselves, 10 and -10, are
    // accepted.
    i.SetValor(3);
    r.SetValor(3);
    i.SetValor(int32_t(l.valor));
    r.SetValor(l.valor);
    EXPECT_EQ(i.GetValor(), int32_t(l.esperado));
    EXPECT_EQ(r.GetValor(), l.esperado);
}

INSTANTIATE_TEST_SUITE_P(Tabela, LimitesNumericos,
    ::testing::Values(LinhaLimite {true, 10, 10}, LinhaLimite {true, -10, -10}, LinhaLimite {true, 11, 3},
        LinhaLimite {true, -11, 3}, LinhaLimite {false, 1000, 1000}, LinhaLimite {false, -1000, -1000}));

// SetValor does not enforce PermiteNegativo: with the flag off, -4 and -4.5 are stored unchanged.
TEST_F(ObjetoBase, PermiteNegativoNaoImpedeValorNegativo)
{
    TObjeto o;
    auto& i = *o.CriaPropriedade<TPropertyInteger>("I");
    auto& r = *o.CriaPropriedade<TPropertyReal>("R");
    i.PermiteNegativo = r.PermiteNegativo = false;
    i.SetValor(-4);
    r.SetValor(-4.5L);
    EXPECT_EQ(i.GetValor(), -4);
    EXPECT_EQ(r.GetValor(), -4.5L);
}

// One row of the formatting table: the number, the most decimals to show, and the expected text.
struct LinhaReal {
    long double valor;
    int casas;
    const char* texto;
};

class TextoReal : public ::testing::TestWithParam<LinhaReal> { };

TEST_P(TextoReal, PadraoComCasasOpcionais)
{
    TObjeto o;
    auto& r = *o.CriaPropriedade<TPropertyReal>("R");
    r.SetValor(GetParam().valor);
    // Set after the value, so the text has to be worked out when GetTexto is called, not when the
    // value is stored.
    r.CasasDecimais = GetParam().casas;
    EXPECT_EQ(r.GetTexto(), QString::fromUtf8(GetParam().texto));
}

INSTANTIATE_TEST_SUITE_P(Tabela, TextoReal,
    ::testing::Values(LinhaReal {12.5L, 2, "12,5"}, LinhaReal {3.0L, 2, "3"}, LinhaReal {2.54L, 2, "2,54"},
        LinhaReal {2.718L, 2, "2,72"}, LinhaReal {12.3L, 0, "12"}, LinhaReal {0.25L, 3, "0,25"},
        LinhaReal {1234567.5L, 1, "1234567,5"}, LinhaReal {0, 2, "0"}, LinhaReal {-7.25L, 2, "-7,25"}));

// The texts are in Portuguese: "Sim" and "Não" for a boolean, the colour's name for a colour. A
// font is shown by its name alone.
TEST_F(ObjetoBase, TextosDosOutrosTipos)
{
    TObjeto o;
    auto& b = *o.CriaPropriedade<TPropertyBoolean>("B");
    EXPECT_EQ(b.GetTexto(), "Não");
    b.SetValor(true);
    EXPECT_EQ(b.GetTexto(), "Sim");

    auto& i = *o.CriaPropriedade<TPropertyInteger>("I");
    i.SetValor(-42);
    EXPECT_EQ(i.GetTexto(), "-42");

    auto& c = *o.CriaPropriedade<TPropertyColor>("C");
    c.SetCor(clRed);
    EXPECT_EQ(c.GetTexto(), "Vermelho");

    auto& f = *o.CriaPropriedade<TPropertyFonte>("F");
    f.GetFonte().Name = "Courier New";
    EXPECT_EQ(f.GetTexto(), "Courier New");

    auto& bt = *o.CriaPropriedade<TPropertyButton>("Bt");
    bt.SetTexto("arquivo.jpg");
    EXPECT_EQ(bt.GetTexto(), "arquivo.jpg");
}

// A memo is summed up by its first line, with "..." added only when more lines follow. GetLinhas
// gives the item's own list, so assigning to it changes the memo directly.
TEST_F(ObjetoBase, TextoDoMemo)
{
    TObjeto o;
    auto& m = *o.CriaPropriedade<TPropertyMemo>("M");
    EXPECT_EQ(m.GetTexto(), "");
    m.GetLinhas() = QStringList {"a"};
    EXPECT_EQ(m.GetTexto(), "a");
    m.GetLinhas() = QStringList {"a", "b", "c"};
    EXPECT_EQ(m.GetTexto(), "a...");
}

TEST_F(ObjetoBase, ListaSemValoresDaOIndiceComoValor)
{
    TObjeto o;
    auto& l = *o.CriaPropriedade<TPropertyList>("L");
    EXPECT_EQ(l.GetTexto(), "");
    EXPECT_EQ(l.GetValor(), "");
    l.AdicionaItens({"um", "dois"});
    // Adding entries selects none of them. Entries without a value of their own report the index
    // as text, so no selection reads as "-1".
    EXPECT_EQ(l.GetValor(), "-1");
    l.SetItemIndex(1);
    EXPECT_EQ(l.GetValor(), "1");
    EXPECT_EQ(l.GetTexto(), "dois");
    // With two entries the accepted indexes run from -1 to 1, where -1 clears the selection.
    // Others leave the index as it was.
    l.SetItemIndex(2); // past the end: ignored
    l.SetItemIndex(-2); // below -1: ignored
    EXPECT_EQ(l.GetItemIndex(), 1);
    l.SetItemIndex(-1);
    EXPECT_EQ(l.GetTexto(), "");
}

TEST_F(ObjetoBase, ListaSetValor)
{
    TObjeto o;
    auto& l = *o.CriaPropriedade<TPropertyList>("L");
    l.AdicionaItemValor("Um", "1");
    l.AdicionaItemValor("Dois", "2");
    l.SetValor("9"); // absent
    EXPECT_EQ(l.GetItemIndex(), -1);
    l.SetValor("2");
    EXPECT_EQ(l.GetItemIndex(), 1);
    EXPECT_EQ(l.GetValor(), "2");
    // This moves the index but not the value SetValor remembers, so the selected entry and
    // GetValorEscolhido now disagree.
    l.SetItemIndex(0);
    l.SetValor("2"); // equal to the value last chosen: nothing, though the index moved since
    EXPECT_EQ(l.GetItemIndex(), 0);
    EXPECT_EQ(l.GetValorEscolhido(), "2");
}

// One row of the removal table: the selection before, the value to remove, and the selection and
// value expected after it.
struct LinhaRemocao {
    int indice; // chosen before
    const char* valor; // removed
    int indiceDepois;
    const char* valorDepois;
};

class RemocaoLista : public ::testing::TestWithParam<LinhaRemocao> { };

// The chosen index keeps pointing at the same entry, or at nothing when it is the one removed.
TEST_P(RemocaoLista, IndiceContinuaValido)
{
    const LinhaRemocao l = GetParam();
    TObjeto o;
    auto& lista = *o.CriaPropriedade<TPropertyList>("L");
    lista.AdicionaItemValor("A", "a");
    lista.AdicionaItemValor("B", "b");
    lista.AdicionaItemValor("C", "c");
    lista.SetItemIndex(l.indice);
    // Removing "a" while C is selected at 2 moves the selection to 1, where C now sits. Removing
    // "c" while A is selected at 0 changes nothing, and neither does the unknown "x". With no
    // selection, the index must stay at -1 and not drop to -2.
    lista.RemoveItemValor(l.valor);
    EXPECT_EQ(lista.GetItemIndex(), l.indiceDepois);
    EXPECT_EQ(lista.GetValor(), l.valorDepois);
    EXPECT_LT(lista.GetItemIndex(), lista.GetTextos().size());
}

INSTANTIATE_TEST_SUITE_P(Tabela, RemocaoLista,
    ::testing::Values(LinhaRemocao {2, "c", -1, ""}, LinhaRemocao {2, "a", 1, "c"}, LinhaRemocao {1, "b", -1, ""},
        LinhaRemocao {0, "c", 0, "a"}, LinhaRemocao {-1, "a", -1, ""}, LinhaRemocao {1, "x", 1, "b"}));

// SetValor ignores a value equal to the one last chosen. Removing the entry must therefore also
// forget that value, or the second SetValor("a") would do nothing and leave the list without a
// selection.
TEST_F(ObjetoBase, RemoverOValorEscolhidoPermiteEscolheLoDeNovo)
{
    TObjeto o;
    auto& l = *o.CriaPropriedade<TPropertyList>("L");
    l.AdicionaItemValor("A", "a");
    l.SetValor("a");
    l.RemoveItemValor("a");
    l.AdicionaItemValor("A", "a");
    l.SetValor("a");
    EXPECT_EQ(l.GetItemIndex(), 0);
}

// An import shares the item and does not copy it: the new title shows in the origin as well, and
// the owner stays the origin. Asking for a title the origin lacks adds nothing.
TEST_F(ObjetoBase, ImportarComNovoTituloRenomeiaNaOrigem)
{
    TObjeto origem;
    auto* item = origem.CriaPropriedade<TPropertyInteger>("Largura");
    {
        // The inner block destroys the importer first, so that the item is used afterwards with
        // only its owner alive.
        TObjeto destino;
        destino.ImportaPropriedade(&origem, "Largura", "Largura do Fundo");
        ASSERT_EQ(destino.QuantidadeItens(), 2);
        EXPECT_EQ(destino.GetItem(1), item);
        EXPECT_EQ(item->GetTitulo(), "Largura do Fundo");
        EXPECT_EQ(origem.ProcuraItem("Largura do Fundo"), item);
        EXPECT_EQ(item->GetDono(), &origem);
        destino.ImportaPropriedade(&origem, "Inexistente", "X");
        EXPECT_EQ(destino.QuantidadeItens(), 2);
    }
    // The importer is gone; the item is still its owner's.
    item->SetValor(7);
    EXPECT_EQ(item->GetValor(), 7);
    EXPECT_EQ(origem.QuantidadeItens(), 2);
}

// This overload also sets the visibility, on the shared item itself, and returns the item it
// listed, or nullptr when the origin has none with that title.
TEST_F(ObjetoBase, ImportarComVisivel)
{
    TObjeto origem;
    auto* item = origem.CriaPropriedade<TPropertyString>("Cor");
    TObjeto destino;
    EXPECT_EQ(destino.ImportaPropriedade(&origem, "Cor", "", false), item);
    EXPECT_EQ(item->GetTitulo(), "Cor");
    EXPECT_FALSE(item->GetVisivel());
    EXPECT_EQ(destino.ImportaPropriedade(&origem, "Nada", "", true), nullptr);
}

// An object that lists its own item again (the overload without the owner test), or imports an item
// twice, frees each of its items once and never one of another object (ASan checks both).
TEST_F(ObjetoBase, ImportarDuasVezesNaoLiberaDuasVezes)
{
    TObjeto origem;
    auto* alheio = origem.CriaPropriedade<TPropertyString>("A");
    {
        // Destroyed at the end of the block, with one of its own items and one foreign item each
        // listed twice. The count goes from 2 to 3 with the repeated own item, then to 5 with the
        // two foreign entries.
        auto o = std::make_unique<TObjeto>();
        auto* proprio = o->CriaPropriedade<TPropertyString>("P");
        EXPECT_EQ(o->ImportaPropriedade(o.get(), "P", "", true), proprio);
        o->ImportaPropriedade(o.get(), "P", "");
        EXPECT_EQ(o->QuantidadeItens(), 3); // the first overload does not list its own item again
        o->ImportaPropriedade(&origem, "A", "");
        o->ImportaPropriedade(&origem, "A", "", true);
        EXPECT_EQ(o->QuantidadeItens(), 5);
    }
    // Reads the foreign item after the importer is gone; it must still be alive in its owner.
    EXPECT_EQ(alheio->GetTitulo(), "A");
}

namespace {

// An item that notes its caption in a list when it is freed.
class TItemAnotado : public TPropertyString {
public:
    // CriaPropriedade passes the owner and the title first and then its extra arguments, so the
    // list comes last.
    TItemAnotado(TObjetoBase* dono, const QString& titulo, QStringList& liberados)
        : TPropertyString(dono, titulo)
        , m_liberados(liberados)
    {
    }
    // Notes the title held at the moment of destruction, so a rename by an importer shows up. The
    // list is held by reference and must outlive the item.
    ~TItemAnotado() override { m_liberados.append(GetTitulo()); }

private:
    QStringList& m_liberados;
};

} // namespace

// An importer may outlive the object it imported from inside its own destruction (a page frees its
// background panel before its own items): the importer must not look at those items then, and frees
// only the items it owns.
TEST_F(ObjetoBase, ImportadorNaoTocaItensJaLiberados)
{
    // Declared before both objects, so it is still there when their items are freed.
    QStringList liberados;
    auto importador = std::make_unique<TObjeto>();
    importador->CriaPropriedade<TItemAnotado>("P", liberados);
    {
        TObjeto origem;
        auto* importado = origem.CriaPropriedade<TItemAnotado>("A", liberados);
        // The importer now lists three items: its "Nome", "P" and the shared one. When origem dies
        // at the end of the block, the third entry refers to a freed item, so the importer cannot
        // ask that item who its owner is.
        importador->ImportaPropriedade(&origem, "A", "B");
        EXPECT_EQ(importador->ProcuraItem("B"), importado);
        EXPECT_EQ(importador->QuantidadeItens(), 3);
    }
    EXPECT_EQ(liberados, QStringList {"B"}); // freed by its owner, under the caption it was given
    // The imported item is gone; ASan also reports a use after free if the destructor reads it.
    importador.reset();
    EXPECT_EQ(liberados, (QStringList {"B", "P"}));
}

// --- change protocol ---

TEST_F(ObjetoBase, ProtocoloSemOnAlteraGuardaNoItem)
{
    TObjeto o;
    Observa(o);
    auto& s = *o.CriaPropriedade<TPropertyString>("S");
    auto& b = *o.CriaPropriedade<TPropertyBoolean>("B");
    auto& i = *o.CriaPropriedade<TPropertyInteger>("I");
    auto& r = *o.CriaPropriedade<TPropertyReal>("R");
    auto& l = *o.CriaPropriedade<TPropertyList>("L");
    auto& bt = *o.CriaPropriedade<TPropertyButton>("Bt");
    auto& c = *o.CriaPropriedade<TPropertyColor>("C");
    auto& f = *o.CriaPropriedade<TPropertyFonte>("F");
    auto& m = *o.CriaPropriedade<TPropertyMemo>("M");
    l.AdicionaItens({"x", "y"});
    TFont fonte;
    fonte.Name = "Times New Roman";

    s.Altera("novo");
    b.Altera(true);
    i.Altera(5);
    r.Altera(1.5L);
    l.Altera(1);
    bt.Altera("t");
    c.Altera(clBlue);
    f.Altera(fonte);
    m.Altera({"l1", "l2"});
    EXPECT_EQ(notificacoes, 9);
    EXPECT_EQ(ultimo, &m);
    EXPECT_EQ(s.GetValor(), "novo");
    EXPECT_TRUE(b.GetValor());
    EXPECT_EQ(i.GetValor(), 5);
    EXPECT_EQ(r.GetValor(), 1.5L);
    EXPECT_EQ(l.GetItemIndex(), 1);
    EXPECT_EQ(bt.GetTexto(), "t");
    EXPECT_EQ(c.GetCor(), clBlue);
    EXPECT_EQ(f.GetFonte().Name, "Times New Roman");
    EXPECT_EQ(m.GetLinhas(), QStringList({"l1", "l2"}));
}

// With OnAltera assigned, the item keeps its old value, here 0, 0 and -1, and storing the new one
// is left to the handler. The owner is still notified once for each edit.
TEST_F(ObjetoBase, ProtocoloComOnAlteraDeixaOValorAoManipulador)
{
    TObjeto o;
    Observa(o);
    auto& i = *o.CriaPropriedade<TPropertyInteger>("I");
    auto& c = *o.CriaPropriedade<TPropertyColor>("C");
    auto& l = *o.CriaPropriedade<TPropertyList>("L");
    l.AdicionaItens({"x", "y"});
    int32_t recebido = 0;
    TColor corRecebida = 0;
    // An index no list accepts, so the check below cannot pass unless the handler ran.
    int32_t indiceRecebido = -5;
    i.OnAltera = [&](int32_t v) { recebido = v; };
    c.OnAltera = [&](TColor v) { corRecebida = v; };
    l.OnAltera = [&](int32_t v) { indiceRecebido = v; };
    i.Altera(9);
    c.Altera(clLime);
    l.Altera(1);
    EXPECT_EQ(recebido, 9);
    EXPECT_EQ(i.GetValor(), 0);
    EXPECT_EQ(corRecebida, clLime);
    EXPECT_EQ(c.GetCor(), 0);
    EXPECT_EQ(indiceRecebido, 1);
    EXPECT_EQ(l.GetItemIndex(), -1);
    EXPECT_EQ(notificacoes, 3);
}

TEST_F(ObjetoBase, BotaoChamaOnClique)
{
    TObjeto o;
    Observa(o);
    auto& bt = *o.CriaPropriedade<TPropertyButton>("Bt");
    bt.Clica(); // unassigned: nothing
    TPropertyItem* recebido = nullptr;
    bt.SetOnClique([&](TPropertyItem* item) { recebido = item; });
    bt.Clica();
    EXPECT_EQ(recebido, &bt);
    EXPECT_EQ(notificacoes, 0); // the owner's handler runs the protocol itself
}

TEST_F(ObjetoBase, BotaoDaCorUsaODialogoUmaVezPorEscolha)
{
    TObjeto o;
    Observa(o);
    auto& c = *o.CriaPropriedade<TPropertyColor>("C");
    c.SetCor(clGreen);
    TColor mostrada = -1;
    bool aceita = false;
    // Stands in for the colour dialog: it receives the current colour, overwrites it and answers
    // whether the user accepted. It writes navy even when it answers false, so the item has to
    // ignore the changed colour on cancel and stay green.
    GanchosDialogo().EscolheCor = [&](TColor& cor) {
        mostrada = cor;
        cor = clNavy;
        return aceita;
    };
    c.Clica(); // cancelled: nothing, no event
    EXPECT_EQ(mostrada, clGreen);
    EXPECT_EQ(c.GetCor(), clGreen);
    EXPECT_EQ(notificacoes, 0);
    // The hook captured aceita by reference, so the same hook now accepts. The choice goes through
    // the change protocol and is notified once.
    aceita = true;
    c.Clica();
    EXPECT_EQ(c.GetCor(), clNavy);
    EXPECT_EQ(notificacoes, 1);
    EXPECT_EQ(ultimo, &c);
    // With OnAltera the value goes to the handler only.
    TColor recebida = 0;
    c.OnAltera = [&](TColor v) { recebida = v; };
    GanchosDialogo().EscolheCor = [](TColor& cor) {
        cor = clMaroon;
        return true;
    };
    c.Clica();
    EXPECT_EQ(recebida, clMaroon);
    EXPECT_EQ(c.GetCor(), clNavy);
    EXPECT_EQ(notificacoes, 2);
}

// The font follows the same rules as the colour: an accepted dialog stores name and style and
// notifies once, and a cancelled one leaves "Courier New" although the hook had already written
// "X".
TEST_F(ObjetoBase, BotaoDaFonte)
{
    TObjeto o;
    Observa(o);
    auto& f = *o.CriaPropriedade<TPropertyFonte>("F");
    f.GetFonte().Name = "Arial";
    QString mostrada;
    GanchosDialogo().EscolheFonte = [&](TFont& fonte) {
        mostrada = fonte.Name;
        fonte.Name = "Courier New";
        fonte.Style = fsBold;
        return true;
    };
    f.Clica();
    EXPECT_EQ(mostrada, "Arial");
    EXPECT_EQ(f.GetFonte().Name, "Courier New");
    EXPECT_EQ(f.GetFonte().Style, fsBold);
    EXPECT_EQ(notificacoes, 1);
    GanchosDialogo().EscolheFonte = [](TFont& fonte) {
        fonte.Name = "X";
        return false;
    };
    f.Clica();
    EXPECT_EQ(f.GetFonte().Name, "Courier New");
    EXPECT_EQ(notificacoes, 1);
}

TEST_F(ObjetoBase, BotaoDoMemo)
{
    TObjeto o;
    Observa(o);
    auto& m = *o.CriaPropriedade<TPropertyMemo>("M");
    m.GetLinhas() = QStringList {"velha"};
    QStringList mostradas;
    // Copies the lines it was given before replacing them, to show that the editor opens with the
    // memo's current text.
    GanchosDialogo().EditaMemo = [&](QStringList& linhas) {
        mostradas = linhas;
        linhas = QStringList {"nova", "segunda"};
        return true;
    };
    m.Clica();
    EXPECT_EQ(mostradas, QStringList {"velha"});
    EXPECT_EQ(m.GetLinhas(), QStringList({"nova", "segunda"}));
    EXPECT_EQ(notificacoes, 1);
    // An empty hook has to be detected before it is called. The count stays at 1 from the accepted
    // edit above.
    GanchosDialogo().EditaMemo = nullptr; // no editor installed counts as cancelled
    m.Clica();
    EXPECT_EQ(notificacoes, 1);
}

} // namespace
