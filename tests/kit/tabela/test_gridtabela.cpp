/*
 * Exercises a table controller that drives a QTableWidget it is handed, from cell comparison and
 * sorting to batches, painting and teardown. Two numberings meet here: the controller takes rows
 * and column ids from 1, while the widget and column positions count from 0, so each check has to
 * pick the right one. The fixture supplies a three-column table whose rows can carry objects, and
 * the tests read it back both through the controller and straight from the widget. Tests about
 * lifetime, batches or other defaults build their own grid, because they control when the
 * controller starts and ends.
 */
#include "kit/tabela/TDelegadoGridTabela.h"
#include "kit/tabela/TGridTabela.h"
#include "kit/tabela/TVinhetariumGridTabela.h"
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Reads a column by id rather than by position, so the result stays the same after columns are
// moved. The loop is bounded by the controller's own count, so the blank row of an empty table is
// left out and the list comes back empty.
QStringList Coluna(const TGridTabela& t, int id)
{
    QStringList r;
    for (int n = 1; n <= t.NumeroLinhas(); ++n)
        r << t.Celula(id, n);
    return r;
}

// The grid is declared before its controller, so it is built first and destroyed last, and the
// controller never outlives it here.
struct TabelaTeste : ::testing::Test {
    QTableWidget grade;
    TGridTabela tabela{&grade};
    TabelaTeste()
    {
        grade.resize(400, 300);
        tabela.DefineColunas({QStringLiteral("Nome"), QStringLiteral("Tamanho"), QStringLiteral("Copiar")});
        tabela.AdicionaTipoColuna(1, TGridTabela::tcTexto);
        tabela.AdicionaTipoColuna(2, TGridTabela::tcNumero);
        tabela.AdicionaTipoColuna(3, TGridTabela::tcCheckBox);
    }
    // Objects are numbered from row 1 on every call, so the table must be empty beforehand;
    // otherwise they would land on the rows already there. The third line, for example, gets 300,
    // which lets a test tell which row an object came from.
    void Preenche(const QList<QStringList>& linhas)
    {
        int n = 0;
        for (const QStringList& l : linhas) {
            tabela.AdicionaLinha(l);
            ++n;
            tabela.DefineObjetoLinha(n, n * 100);
        }
    }
};

TEST(ComparaCelulas, Tabela)
{
    // The comma is the decimal mark in the numeric cases. For 1,0 against 2,5 the difference of
    // -1,5 rounds to -2, and only its sign comes back, so -1 is expected.
    const struct {
        const char* a;
        const char* b;
        bool numerica;
        int esperado;
    } casos[] = {
        {"9", "10", false, -1},       // integers compare as numbers
        {"100", "10", false, 1},
        {"B", "a", false, -1},        // character codes, case-sensitive
        {"a", "b", false, -1},
        {"x", "x", false, 0},
        {"-2147483648", "2147483647", false, -1}, // compared, not subtracted: no overflow
        {"2147483647", "-2147483648", false, 1},
        {"1,2", "1,4", true, 0},      // the difference rounds to 0
        {"1,0", "1,5", true, 0},      // half rounds to even: 0
        {"1,0", "2,5", true, -1},
        {"1.234,5", "999", true, 1},  // grouping dots ignored
        {"abc", "0", true, 0},        // unreadable sorts as 0
    };
    for (const auto& c : casos)
        EXPECT_EQ(TGridTabela::ComparaCelulas(QString::fromUtf8(c.a), QString::fromUtf8(c.b), c.numerica), c.esperado)
            << c.a << " " << c.b;
}

TEST_F(TabelaTeste, TabelaNovaTemUmaLinhaEmBranco)
{
    EXPECT_EQ(tabela.NumeroLinhas(), 0);
    // The widget keeps one row even with no data, so its rowCount cannot tell an empty table from
    // a table of one line; NumeroLinhas can.
    EXPECT_EQ(grade.rowCount(), 1);
    EXPECT_FALSE(tabela.ObjetoLinha(1).isValid());
    tabela.DefineObjetoLinha(1, 7); // a blank row carries nothing
    EXPECT_FALSE(tabela.ObjetoLinha(1).isValid());
    // The first line fills the blank row instead of going below it, so the widget still has one
    // row.
    tabela.AdicionaLinha({QStringLiteral("a"), QStringLiteral("1")});
    EXPECT_EQ(tabela.NumeroLinhas(), 1);
    EXPECT_EQ(grade.rowCount(), 1);
    EXPECT_EQ(tabela.Celula(1, 1), QStringLiteral("a"));
}

TEST_F(TabelaTeste, RemoverEsvaziarELimparLargamOObjeto)
{
    Preenche({{QStringLiteral("a")}, {QStringLiteral("b")}, {QStringLiteral("c")}});
    tabela.RemoveLinha(2);
    EXPECT_EQ(Coluna(tabela, 1), QStringList({QStringLiteral("a"), QStringLiteral("c")}));
    // Row c moved up from 3 to 2 and brought its object, 300, along.
    EXPECT_EQ(tabela.ObjetoLinha(2).toInt(), 300);
    // With two lines left, 0 and 3 fall just outside the valid range 1 to 2 and must be ignored.
    tabela.RemoveLinha(0);
    tabela.RemoveLinha(3);
    EXPECT_EQ(tabela.NumeroLinhas(), 2);
    // Removing row 1 twice takes both lines, since the second moves up after the first goes. The
    // last removal leaves the blank row behind, without an object.
    tabela.RemoveLinha(1);
    tabela.RemoveLinha(1);
    EXPECT_EQ(tabela.NumeroLinhas(), 0);
    EXPECT_EQ(grade.rowCount(), 1);
    EXPECT_FALSE(tabela.ObjetoLinha(1).isValid());

    Preenche({{QStringLiteral("d")}});
    EXPECT_EQ(tabela.ObjetoLinha(1).toInt(), 100);
    tabela.Limpa();
    EXPECT_EQ(tabela.NumeroLinhas(), 0);
    EXPECT_FALSE(tabela.ObjetoLinha(1).isValid());
    tabela.AdicionaLinha({QStringLiteral("e")});
    EXPECT_FALSE(tabela.ObjetoLinha(1).isValid()); // nothing left over from before the clear
}

TEST_F(TabelaTeste, OrdenaPorTextoENumeroEInverteNoSegundoClique)
{
    Preenche({{QStringLiteral("10"), QStringLiteral("3,0")},
        {QStringLiteral("9"), QStringLiteral("1,0")},
        {QStringLiteral("100"), QStringLiteral("2,0")}});
    tabela.OrdenaPorColuna(1, false);
    // Column 1 is a text column, yet cells holding integers compare as numbers; by characters the
    // order would be 10, 100, 9.
    EXPECT_EQ(Coluna(tabela, 1), QStringList({QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("100")}));
    EXPECT_EQ(tabela.ObjetoLinha(1).toInt(), 200); // objects travel with their rows
    tabela.OrdenaPorColuna(1, false);
    EXPECT_EQ(Coluna(tabela, 1), QStringList({QStringLiteral("100"), QStringLiteral("10"), QStringLiteral("9")}));
    EXPECT_EQ(tabela.ObjetoLinha(1).toInt(), 300);
    tabela.Ordena(2);
    EXPECT_EQ(Coluna(tabela, 2), QStringList({QStringLiteral("1,0"), QStringLiteral("2,0"), QStringLiteral("3,0")}));
    tabela.Ordena(2); // keeps the order: sorts again, never reverses
    EXPECT_EQ(Coluna(tabela, 2), QStringList({QStringLiteral("1,0"), QStringLiteral("2,0"), QStringLiteral("3,0")}));
}

TEST_F(TabelaTeste, SegundaChaveDesempata)
{
    Preenche({{QStringLiteral("b"), QStringLiteral("1")},
        {QStringLiteral("a"), QStringLiteral("2")},
        {QStringLiteral("a"), QStringLiteral("1")}});
    // The latest column sorted becomes the first key and the earlier one breaks ties. The two rows
    // with a in column 1 therefore end up ordered 1, 2 by column 2, and b comes last.
    tabela.OrdenaPorColuna(2, false);
    tabela.OrdenaPorColuna(1, false);
    EXPECT_EQ(tabela.ChavesOrdenacao(), QList<int>({1, 2}));
    EXPECT_EQ(Coluna(tabela, 1), QStringList({QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(Coluna(tabela, 2), QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1")}));
    // A new line is not put in its sorted place, so the keys no longer describe the order and are
    // dropped.
    tabela.AdicionaLinha({QStringLiteral("c")});
    EXPECT_TRUE(tabela.ChavesOrdenacao().isEmpty());
}

TEST_F(TabelaTeste, CliqueNoTituloOrdena)
{
    Preenche({{QStringLiteral("b")}, {QStringLiteral("a")}});
    grade.show();
    QHeaderView* h = grade.horizontalHeader();
    // Ten pixels in from the section's left edge keeps the click off the border, where the header
    // would take it as a resize.
    const QPoint meio(h->sectionViewportPosition(0) + 10, h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, meio);
    EXPECT_EQ(Coluna(tabela, 1), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
}

TEST_F(TabelaTeste, MoverColunaMantemIdsEObjetos)
{
    Preenche({{QStringLiteral("a"), QStringLiteral("1"), TGridTabela::CheckLimpo}});
    // Positions count from 0 and ids from 1. Moving position 0 to 2 leaves the ids in the order 2,
    // 3, 1, while id 1 still reaches the same cells.
    tabela.MoveColuna(0, 2);
    EXPECT_EQ(tabela.IdColuna(2), 1);
    EXPECT_EQ(tabela.IndiceColuna(1), 2);
    EXPECT_EQ(tabela.IdColuna(0), 2);
    EXPECT_EQ(tabela.Celula(1, 1), QStringLiteral("a"));
    EXPECT_EQ(tabela.ObjetoLinha(1).toInt(), 100);
    tabela.DefineLarguraColuna(1, 77);
    EXPECT_EQ(tabela.LarguraColuna(1), 77);
    // new titles bring the ids back in order
    tabela.DefineColunas({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
    EXPECT_EQ(tabela.IdColuna(0), 1);
}

TEST_F(TabelaTeste, ArrastarTituloMoveAColuna)
{
    Preenche({{QStringLiteral("a"), QStringLiteral("1")}});
    grade.show();
    QHeaderView* h = grade.horizontalHeader();
    const int y = h->height() / 2;
    const QPoint de(h->sectionViewportPosition(0) + 10, y);
    const QPoint para(h->sectionViewportPosition(2) + h->sectionSize(2) - 5, y);
    QTest::mousePress(h->viewport(), Qt::LeftButton, {}, de);
    for (int x = de.x(); x <= para.x(); x += 10) {
        // The event is built by hand to report the left button as held; the header drops a drag
        // when a move arrives with no button down.
        QMouseEvent movimento(QEvent::MouseMove, QPointF(x, y), h->viewport()->mapToGlobal(QPointF(x, y)),
            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(h->viewport(), &movimento);
    }
    QTest::mouseRelease(h->viewport(), Qt::LeftButton, {}, para);
    EXPECT_NE(tabela.IndiceColuna(1), 0);
    EXPECT_EQ(tabela.Celula(1, 1), QStringLiteral("a"));
    EXPECT_EQ(Coluna(tabela, 1), QStringList({QStringLiteral("a")})); // not sorted by a click either
}

TEST_F(TabelaTeste, CaixasDeMarcarComEdicao)
{
    Preenche({{QStringLiteral("a"), QStringLiteral("1"), TGridTabela::CheckLimpo},
        {QStringLiteral("b"), QStringLiteral("2"), TGridTabela::CheckMarcado}});
    grade.show();
    // Widget cell (0, 2) is Celula(3, 1) for the controller. The same rectangle serves both
    // clicks, before and after editing is enabled.
    const QRect celula = grade.visualItemRect(grade.item(0, 2));
    QTest::mouseClick(grade.viewport(), Qt::LeftButton, {}, celula.center());
    EXPECT_EQ(tabela.Celula(3, 1), TGridTabela::CheckLimpo); // editing not enabled yet
    tabela.HabilitaEdicao();
    QTest::mouseClick(grade.viewport(), Qt::LeftButton, {}, celula.center());
    EXPECT_EQ(tabela.Celula(3, 1), TGridTabela::CheckMarcado);
    grade.setCurrentCell(1, 2);
    QTest::keyClick(&grade, Qt::Key_Space);
    EXPECT_EQ(tabela.Celula(3, 2), TGridTabela::CheckLimpo);
    EXPECT_TRUE(tabela.PodeEditar(1));
    EXPECT_FALSE(tabela.PodeEditar(3));
}

TEST_F(TabelaTeste, CoresAlternadasELinhaAtual)
{
    Preenche({{QStringLiteral("a")}, {QStringLiteral("b")}, {QStringLiteral("c")}});
    // Grid lines would otherwise be drawn near the cell corners where the colours are sampled.
    grade.setShowGrid(false);
    grade.show();
    grade.setCurrentCell(2, 0);
    const QImage tela = grade.viewport()->grab().toImage();
    // Samples a pixel just inside the bottom right corner, away from the text. Column 1 is
    // preferred, with column 0 as the fallback when that cell has no item.
    auto cor = [&](int linha) {
        const QRect r = grade.visualItemRect(grade.item(linha, 1) ? grade.item(linha, 1) : grade.item(linha, 0));
        return tela.pixelColor(r.right() - 1, r.bottom() - 1);
    };
    EXPECT_EQ(cor(0), tabela.CorLinha1);
    EXPECT_EQ(cor(1), tabela.CorLinha2);
    EXPECT_EQ(cor(2), grade.palette().color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(tabela.CorLinha2, QColor(0xD5, 0xEF, 0xFF));
}

TEST(TabelaDialogo, SemIndicadorETodaBranca)
{
    QTableWidget grade;
    TVinhetariumGridTabela t(&grade);
    EXPECT_FALSE(t.Indicador());
    EXPECT_EQ(t.CorLinha1, QColor(Qt::white));
    EXPECT_EQ(t.CorLinha2, QColor(Qt::white));
}

TEST(TabelaLote, OperacoesEnfileiradasAteOFim)
{
    QTableWidget grade;
    TGridTabela t(&grade);
    t.DefineColunas({QStringLiteral("A")});
    t.AdicionaLinha({QStringLiteral("velha")});
    t.IniciaAtualizacao();
    t.AdicionaLinha({QStringLiteral("x")});
    // The count already includes the queued line, while the widget stays untouched until the batch
    // ends.
    EXPECT_EQ(t.NumeroLinhas(), 2);
    EXPECT_EQ(grade.rowCount(), 1);
    // Clearing inside a batch discards both the line present before it and the one queued in it,
    // so only y and z remain at the end.
    t.Limpa();
    EXPECT_EQ(t.NumeroLinhas(), 0);
    t.AdicionaLinha({QStringLiteral("y")});
    // An object can be given to a line that is still queued, and it must reach the same line when
    // the batch is applied.
    t.DefineObjetoLinha(1, 5);
    t.AdicionaLinha({QStringLiteral("z")});
    EXPECT_EQ(t.NumeroLinhas(), 2);
    t.FinalizaAtualizacao();
    EXPECT_EQ(Coluna(t, 1), QStringList({QStringLiteral("y"), QStringLiteral("z")}));
    EXPECT_EQ(t.ObjetoLinha(1).toInt(), 5);
    EXPECT_FALSE(t.ObjetoLinha(2).isValid());
}

TEST(TabelaIndicador, DevolveAGradeAoSair)
{
    QTableWidget grade;
    // Sets triggers that differ from the widget's default, so the final check proves they were
    // restored and not merely reset.
    grade.setEditTriggers(QAbstractItemView::AllEditTriggers);
    QAbstractItemDelegate* delegado = grade.itemDelegate();
    {
        TGridTabela t(&grade);
        EXPECT_TRUE(t.Indicador());
        EXPECT_EQ(grade.verticalHeader()->width(), 12);
        // The grid is never shown, so isVisible would be false either way; isVisibleTo tells
        // whether the header itself was hidden.
        t.AtivaIndicador(false);
        EXPECT_FALSE(grade.verticalHeader()->isVisibleTo(&grade));
        t.AtivaIndicador(true);
    }
    EXPECT_EQ(grade.itemDelegate(), delegado);
    EXPECT_EQ(grade.editTriggers(), QAbstractItemView::AllEditTriggers);
}

TEST(TabelaDesenho, CaixaETique)
{
    // The 12 pixel box is centred in the cell: 10 + (60 - 12) / 2 = 34 across, and 20 + (19 - 12)
    // / 2 = 23 down, with the half pixel dropped.
    EXPECT_EQ(TDelegadoGridTabela::CaixaCheck(QRect(10, 20, 60, 19)), QRect(34, 23, 12, 12));
    EXPECT_EQ(TDelegadoGridTabela::PixelsTique().size(), 21);
    EXPECT_TRUE(TDelegadoGridTabela::PixelsTique().contains(QPoint(7, 0)));
}

} // namespace

namespace {

// A dialog deletes its children in creation order; the table must survive either order.
TEST(TabelaDono, GradeDestruidaAntesDoControlador)
{
    auto* dialogo = new QWidget;
    auto* grade = new QTableWidget(dialogo);
    // Created after the grid under the same parent, so the controller is still alive when the grid
    // is deleted.
    auto* t = new TGridTabela(grade, dialogo);
    t->DefineColunas({QStringLiteral("A")});
    t->AdicionaLinha({QStringLiteral("a")});
    t->AdicionaLinha({QStringLiteral("b")});
    dialogo->show();
    grade->setCurrentCell(1, 0);
    delete dialogo;
    // Getting here without a crash is the whole test.
    SUCCEED();
}

TEST(TabelaDono, ControladorDestruidoAntes)
{
    QTableWidget grade;
    auto* t = new TGridTabela(&grade);
    t->DefineColunas({QStringLiteral("A")});
    t->AdicionaLinha({QStringLiteral("a")});
    delete t;
    // The grid must go on working, with its cells intact, once the controller is gone.
    grade.show();
    EXPECT_EQ(grade.item(0, 0)->text(), QStringLiteral("a"));
}

} // namespace
