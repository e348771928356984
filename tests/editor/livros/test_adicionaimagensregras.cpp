#include "editor/livros/TfrmAdicionaImagensHQ.h"
#include "kit/dialogos/TfrmProgresso.h"
#include "kit/tabela/TVinhetariumGridTabela.h"
#include "model/comum/Dialogos.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

// "Adicionar Imagens à HQ" as a user meets it: what the lists show, in which colours, what a double
// click does, and when the window closes after OK.

namespace {

class RegrasAdicionaImagens : public ::testing::Test {
protected:
    void SetUp() override
    {
        origem = QDir(temp.path()).canonicalPath() + QStringLiteral("/fotos");
        livro = QDir(temp.path()).canonicalPath() + QStringLiteral("/livro/Imagens");
        ASSERT_TRUE(QDir().mkpath(origem));
        ASSERT_TRUE(QDir().mkpath(livro));
        for (const char* n : {"a.jpg", "b.bmp", "c.jpg", ".oculta.jpg"})
            Cria(origem + u'/' + QString::fromUtf8(n));
        for (const char* n : {"ja.bmp", ".escondida.bmp"})
            Cria(livro + u'/' + QString::fromUtf8(n));
        antigos = GanchosDialogo();
        GanchosDialogo().MostraDialogoBotoes
            = [this](const QString&, const QString& texto, TMsgDlgType, TMsgDlgButtons botoes, const QStringList&) {
                  mensagens << texto;
                  this->botoes.push_back(botoes);
                  return resposta;
              };
        janela.SetHQExistente(true);
        janela.SetPastaImagensHQ(livro);
        janela.Prepara();
        janela.SetPastaAtual(origem);
        janela.show();
    }
    void TearDown() override { GanchosDialogo() = antigos; }
    static void Cria(const QString& caminho)
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    static QStringList Nomes(TVinhetariumGridTabela* g)
    {
        QStringList l;
        for (int n = 1; n <= g->NumeroLinhas(); ++n)
            l << g->Celula(2, n);
        return l;
    }
    static int Linha(TVinhetariumGridTabela* g, const QString& nome) { return int(Nomes(g).indexOf(nome)) + 1; }
    void Enfileira(const QString& nome, QPushButton* botao)
    {
        const int n = Linha(janela.GradePasta, nome);
        ASSERT_GT(n, 0);
        janela.GradePasta->DefineCelula(1, n, TGridTabela::CheckMarcado);
        QTest::mouseClick(botao, Qt::LeftButton);
    }
    // A double click as the mouse gives it: a click, then the second press.
    void DuploClique(const QPoint& ponto)
    {
        QWidget* v = janela.grPastaAtual->viewport();
        QTest::mouseClick(v, Qt::LeftButton, {}, ponto);
        QTest::mouseDClick(v, Qt::LeftButton, {}, ponto);
    }
    // Pixels of exactly that colour in the cell of the right-hand list, as the list paints it.
    int PixelsDaCor(int linha, int coluna, QColor cor)
    {
        QTableWidget* g = janela.grImagensDiponiveis;
        const QImage imagem = g->viewport()->grab().toImage();
        const QRect celula = g->visualRect(g->model()->index(linha, coluna));
        int n = 0;
        for (int y = celula.top(); y <= celula.bottom(); ++y)
            for (int x = celula.left(); x <= celula.right(); ++x)
                n += QColor(imagem.pixel(x, y)) == cor;
        return n;
    }

    QTemporaryDir temp;
    QString origem, livro;
    TGanchosDialogo antigos;
    QStringList mensagens;
    std::vector<TMsgDlgButtons> botoes;
    int resposta = mrOk;
    TfrmAdicionaImagensHQ janela;
};

TEST_F(RegrasAdicionaImagens, ArquivosOcultosNaoSaoListados)
{
    EXPECT_EQ(Nomes(janela.GradePasta), (QStringList {QStringLiteral("a.jpg"), QStringLiteral("b.bmp"), QStringLiteral("c.jpg")}));
    EXPECT_EQ(Nomes(janela.GradeHQ), QStringList {QStringLiteral("ja.bmp")});
}

// Queued copies are painted blue and moves red, as the legend under the list says; a picture already in
// the book's folder keeps the list's own colour.
TEST_F(RegrasAdicionaImagens, FilaPintadaNasCoresDaLegenda)
{
    Enfileira(QStringLiteral("a.jpg"), janela.btCopiar);
    Enfileira(QStringLiteral("c.jpg"), janela.btMover);
    const QStringList direita = Nomes(janela.GradeHQ);
    ASSERT_EQ(direita, (QStringList {QStringLiteral("ja.bmp"), QStringLiteral("a.jpg"), QStringLiteral("c.jpg")}));
    // The row the cursor is on shows the highlight; the rows checked are the others.
    janela.grImagensDiponiveis->setCurrentCell(0, 0);
    const QColor azul(0, 0, 0xFF), vermelho(0xFF, 0, 0);
    EXPECT_GT(PixelsDaCor(1, 1, azul), 0);
    EXPECT_EQ(PixelsDaCor(1, 1, vermelho), 0);
    EXPECT_GT(PixelsDaCor(2, 1, vermelho), 0);
    EXPECT_EQ(PixelsDaCor(2, 1, azul), 0);
    janela.grImagensDiponiveis->setCurrentCell(2, 0);
    EXPECT_EQ(PixelsDaCor(0, 1, azul) + PixelsDaCor(0, 1, vermelho), 0);
}

// A double click queues that one picture for copying and leaves the other ticks alone; a name already
// on the right is told with OK alone.
TEST_F(RegrasAdicionaImagens, DuploCliqueEnfileiraSoAquelaLinha)
{
    janela.GradePasta->DefineCelula(1, 1, TGridTabela::CheckMarcado);
    janela.GradePasta->DefineCelula(1, 3, TGridTabela::CheckMarcado);
    QTableWidget* g = janela.grPastaAtual;
    const QPoint meio = g->visualRect(g->model()->index(1, 1)).center();
    DuploClique(meio);
    EXPECT_EQ(Nomes(janela.GradePasta), (QStringList {QStringLiteral("a.jpg"), QStringLiteral("c.jpg")}));
    EXPECT_EQ(Nomes(janela.GradeHQ), (QStringList {QStringLiteral("ja.bmp"), QStringLiteral("b.bmp")}));
    EXPECT_EQ(janela.GradePasta->Celula(1, 1), TGridTabela::CheckMarcado);
    EXPECT_EQ(janela.GradePasta->Celula(1, 2), TGridTabela::CheckMarcado);
    EXPECT_TRUE(mensagens.isEmpty());

    Cria(origem + QStringLiteral("/ja.bmp"));
    janela.PreenchePastaAtual();
    const int linha = Linha(janela.GradePasta, QStringLiteral("ja.bmp"));
    ASSERT_GT(linha, 0);
    DuploClique(g->visualRect(g->model()->index(linha - 1, 1)).center());
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_EQ(mensagens[0], QStringLiteral("O arquivo ja.bmp já existe ou já foi incluído na pasta de imagens da HQ."));
    EXPECT_EQ(botoes[0], Botao(mbOK));
    EXPECT_TRUE(Nomes(janela.GradePasta).contains(QStringLiteral("ja.bmp")));
}

// After OK the window closes, unless the user answered Cancel to a failed copy.
struct TCasoFechamento {
    const char* descricao;
    bool copiaFalha;
    int resposta;        // to the copy-failure message
    bool cancelaProgresso;
    bool fica;
};

class FechamentoAdicionaImagens : public RegrasAdicionaImagens, public ::testing::WithParamInterface<TCasoFechamento> {};

TEST_P(FechamentoAdicionaImagens, FechaSalvoCancelarNaFalha)
{
    const TCasoFechamento& c = GetParam();
    resposta = c.resposta;
    Enfileira(QStringLiteral("a.jpg"), janela.btCopiar);
    Enfileira(QStringLiteral("c.jpg"), janela.btCopiar);
    if (c.copiaFalha)
        ASSERT_TRUE(QFile::remove(origem + QStringLiteral("/a.jpg")));
    if (c.cancelaProgresso)
        // The progress window is a window of its own over the add-pictures window, as the user sees it.
        QTimer::singleShot(0, &janela, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* progresso = qobject_cast<TfrmProgresso*>(w); progresso && progresso->isVisible())
                    QTest::mouseClick(progresso->btCancela, Qt::LeftButton);
        });
    QTest::mouseClick(janela.btOk, Qt::LeftButton);
    EXPECT_EQ(janela.isVisible(), c.fica);
    EXPECT_EQ(mensagens.size(), c.copiaFalha ? 1 : 0);
    if (!c.fica)
        EXPECT_EQ(janela.result(), int(mrOk));
    // What was copied is there; a cancelled run copied nothing.
    EXPECT_EQ(QFileInfo::exists(livro + QStringLiteral("/c.jpg")), !c.cancelaProgresso && (c.resposta == mrOk || !c.copiaFalha));
}

INSTANTIATE_TEST_SUITE_P(Casos, FechamentoAdicionaImagens,
    ::testing::Values(TCasoFechamento {"tudo copiado", false, mrOk, false, false},
        TCasoFechamento {"falha respondida com OK", true, mrOk, false, false},
        TCasoFechamento {"falha respondida com Cancelar", true, mrCancel, false, true},
        TCasoFechamento {"Cancelar na janela de progresso", false, mrOk, true, false}),
    [](const ::testing::TestParamInfo<TCasoFechamento>& info) { return "c" + std::to_string(info.index); });

} // namespace
