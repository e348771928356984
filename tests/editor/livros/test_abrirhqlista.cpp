#include "LivrosRecentesTeste.h"
#include "editor/livros/TConteudoAbrirHQLista.h"
#include "editor/livros/TSeletorArquivoHQ.h"
#include "editor/livros/TfrmAbrirHQLista.h"
#include "kit/aparencia/Aparencia.h"
#include "kit/janelas/TBarraTitulo.h"
#include "kit/janelas/TPainelMoldura.h"
#include "model/comum/Dialogos.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// The browser answered by the test: what it returns, and how often it was asked.
class TNavegadorFalso : public TSeletorArquivoHQ {
public:
    bool SelecionaArquivoHQ(QString& arquivo) override
    {
        ++Chamadas;
        if (Resposta)
            arquivo = Arquivo;
        return Resposta;
    }
    bool Resposta = false;
    QString Arquivo;
    int Chamadas = 0;
};

// The list window with the test's books, run through a script instead of a modal loop: the script
// acts on the shown window; a window it leaves open counts as cancelled.
class AbrirHQLista : public ::testing::Test {
protected:
    using TRoteiro = std::function<void(TfrmAbrirHQLista&)>;

    bool Executa(TRoteiro roteiro)
    {
        janela = std::make_unique<TfrmAbrirHQLista>(livros.Ini(), navegador);
        janela->DefineExecutor([this, roteiro](QDialog& d) {
            ++exibicoes;
            d.show();
            roteiro(*janela);
            ficouAberta = d.isVisible();
            if (ficouAberta)
                d.reject();
            return d.result();
        });
        return janela->Executa();
    }

    QListWidget* Lista() const { return janela->Conteudo()->lbListaHQs; }
    QStringList Itens() const
    {
        QStringList itens;
        for (int i = 0; i < Lista()->count(); ++i)
            itens << Lista()->item(i)->text();
        return itens;
    }
    void Clica(int linha) const
    {
        QTest::mouseClick(Lista()->viewport(), Qt::LeftButton, {}, Lista()->visualItemRect(Lista()->item(linha)).center());
    }
    void ClicaDuasVezes(int linha) const
    {
        const QPoint ponto = Lista()->visualItemRect(Lista()->item(linha)).center();
        QTest::mouseClick(Lista()->viewport(), Qt::LeftButton, {}, ponto);
        QTest::mouseDClick(Lista()->viewport(), Qt::LeftButton, {}, ponto);
    }
    QStringList Campos() const
    {
        const TConteudoAbrirHQLista* c = janela->Conteudo();
        return {c->edCaminhoHQ->text(), c->edAutorHQ->text(), c->edAno->text(), c->edGenero->text()};
    }

    TLivrosRecentesTeste livros;
    TNavegadorFalso navegador;
    std::unique_ptr<TfrmAbrirHQLista> janela;
    int exibicoes = 0;
    bool ficouAberta = false;
};

} // namespace

TEST_F(AbrirHQLista, JanelaComTextosDoLeiaute)
{
    livros.Executa(QStringLiteral("A"));
    Executa([](TfrmAbrirHQLista& j) {
        EXPECT_EQ(j.windowTitle(), QStringLiteral("Abrir HQ"));
        EXPECT_EQ(j.Conteudo()->lbListaHQ->text(), QStringLiteral("Lista de Histórias"));
        EXPECT_EQ(j.btProcurar->text(), QStringLiteral("&Localizar..."));
        EXPECT_EQ(j.btProcurar->toolTip(), QStringLiteral("Localiza uma história não presente na lista"));
        EXPECT_EQ(j.btOk->text(), QStringLiteral("&Ok"));
        EXPECT_EQ(j.btCancela->text(), QStringLiteral("&Cancela"));
        EXPECT_TRUE(j.btOk->isDefault());
        for (QLineEdit* e : j.findChildren<QLineEdit*>())
            EXPECT_TRUE(e->isReadOnly());
        QStringList rotulos;
        for (QLabel* l : j.findChildren<QLabel*>())
            rotulos << l->text();
        for (const char* r : {"Localização da História", "Autor", "Ano", "Gênero"})
            EXPECT_TRUE(rotulos.contains(QString::fromUtf8(r))) << r;
    });
}

TEST_F(AbrirHQLista, SemLivrosVaiDiretoAoNavegador)
{
    // Empty list (also: only dead entries): the browser answers and the list window is never shown.
    struct TCaso {
        bool resposta;
        bool apagaLivro;
    };
    for (const TCaso caso : {TCaso {true, false}, TCaso {false, false}, TCaso {true, true}}) {
        SCOPED_TRACE(testing::Message() << caso.resposta << caso.apagaLivro);
        TLivrosRecentesTeste local;
        if (caso.apagaLivro) {
            local.Executa(QStringLiteral("A"));
            local.Executa(QStringLiteral("-A"));
        }
        TNavegadorFalso falso;
        falso.Resposta = caso.resposta;
        falso.Arquivo = QStringLiteral("/x/escolhido.hq");
        TfrmAbrirHQLista j(local.Ini(), falso);
        int mostrada = 0;
        j.DefineExecutor([&](QDialog&) { return ++mostrada, int(QDialog::Accepted); });
        EXPECT_EQ(j.Executa(), caso.resposta);
        EXPECT_EQ(falso.Chamadas, 1);
        EXPECT_EQ(mostrada, 0);
        EXPECT_EQ(j.ArquivoHQ(), caso.resposta ? falso.Arquivo : QString());
    }
}

TEST_F(AbrirHQLista, EscolheDaListaComClique)
{
    livros.Salva(QStringLiteral("Primeira"), QStringLiteral("p"), QStringLiteral("Ana"), QStringLiteral("Humor"), 2001);
    livros.Salva(QStringLiteral("Segunda"), QStringLiteral("s"), QStringLiteral("Bia"), QStringLiteral("Mangá"), 0);
    livros.Salva(QStringLiteral("Terceira"), QStringLiteral("t"), QStringLiteral("Caio"), QStringLiteral("Terror"), 1990);
    const bool escolheu = Executa([this](TfrmAbrirHQLista& j) {
        EXPECT_EQ(Itens(), QStringList({"Terceira", "Segunda", "Primeira"}));
        EXPECT_FALSE(j.btOk->isEnabled());
        Clica(1);
        EXPECT_TRUE(j.btOk->isEnabled());
        EXPECT_EQ(Campos(), QStringList({livros.Arquivo(QStringLiteral("s")), "Bia", "0", QStringLiteral("Mangá")}));
        Clica(2);
        EXPECT_EQ(Campos(), QStringList({livros.Arquivo(QStringLiteral("p")), "Ana", "2001", "Humor"}));
        QTest::mouseClick(j.btOk, Qt::LeftButton);
    });
    EXPECT_TRUE(escolheu);
    EXPECT_FALSE(ficouAberta);
    EXPECT_EQ(janela->ArquivoHQ(), livros.Arquivo(QStringLiteral("p")));
    EXPECT_EQ(navegador.Chamadas, 0);
}

TEST_F(AbrirHQLista, DuploCliqueETeclado)
{
    livros.Executa(QStringLiteral("A"));
    livros.Executa(QStringLiteral("B"));
    EXPECT_TRUE(Executa([this](TfrmAbrirHQLista&) { ClicaDuasVezes(1); }));
    EXPECT_EQ(janela->ArquivoHQ(), livros.Arquivo(QStringLiteral("A")));

    // Moving in the list with the keys selects and fills the fields; Enter presses the default OK.
    EXPECT_TRUE(Executa([this](TfrmAbrirHQLista& j) {
        Lista()->setFocus();
        QTest::keyClick(Lista(), Qt::Key_Down);
        QTest::keyClick(Lista(), Qt::Key_Down);
        EXPECT_TRUE(j.btOk->isEnabled());
        EXPECT_EQ(Campos().value(0), livros.Arquivo(QStringLiteral("A")));
        QTest::keyClick(Lista(), Qt::Key_Return);
    }));
    EXPECT_EQ(janela->ArquivoHQ(), livros.Arquivo(QStringLiteral("A")));
}

// The first arrow key in a list with nothing chosen chooses the item under the cursor: with one book,
// Down and Return open it, whether or not the list had the focus before.
TEST_F(AbrirHQLista, PrimeiraSetaEscolheOLivroSobOCursor)
{
    for (const bool focoAntes : {true, false}) {
        SCOPED_TRACE(focoAntes);
        livros.Executa(QStringLiteral("Unico"));
        EXPECT_TRUE(Executa([this, focoAntes](TfrmAbrirHQLista& j) {
            if (focoAntes)
                Lista()->setFocus();
            QTest::keyClick(Lista(), Qt::Key_Down);
            EXPECT_TRUE(j.btOk->isEnabled());
            QTest::keyClick(Lista(), Qt::Key_Return);
        }));
        EXPECT_EQ(janela->ArquivoHQ(), livros.Arquivo(QStringLiteral("Unico")));
    }
}

TEST_F(AbrirHQLista, DoisLivrosDeMesmoTituloCadaUmOSeu)
{
    // The newer A took the dead slot 1 and the older one survives in slot 2: the list shows both, and
    // each item gives its own file.
    for (const char* passo : {"Z", "A", "-Z", "A:a2"})
        livros.Executa(QString::fromUtf8(passo));
    for (int linha : {0, 1}) {
        EXPECT_TRUE(Executa([this, linha](TfrmAbrirHQLista&) {
            EXPECT_EQ(Itens(), QStringList({"A", "A"}));
            ClicaDuasVezes(linha);
        }));
        EXPECT_EQ(janela->ArquivoHQ(), livros.Arquivo(linha == 0 ? QStringLiteral("A") : QStringLiteral("a2")));
    }
}

TEST_F(AbrirHQLista, CancelaOuNadaSelecionado)
{
    livros.Executa(QStringLiteral("A"));
    EXPECT_FALSE(Executa([](TfrmAbrirHQLista& j) { QTest::mouseClick(j.btCancela, Qt::LeftButton); }));
    EXPECT_FALSE(ficouAberta);
    EXPECT_TRUE(janela->ArquivoHQ().isEmpty());

    // OK stays disabled with nothing selected, so Enter does nothing.
    EXPECT_FALSE(Executa([this](TfrmAbrirHQLista& j) {
        QTest::keyClick(&j, Qt::Key_Return);
        EXPECT_FALSE(j.btOk->isEnabled());
        Clica(0);
        Lista()->clearSelection();
        EXPECT_FALSE(j.btOk->isEnabled());
    }));
    EXPECT_TRUE(ficouAberta);
    EXPECT_TRUE(janela->ArquivoHQ().isEmpty());
}

TEST_F(AbrirHQLista, LocalizarUsaONavegador)
{
    livros.Executa(QStringLiteral("A"));
    navegador.Arquivo = QStringLiteral("/outro/lugar.hq");

    navegador.Resposta = true;
    EXPECT_TRUE(Executa([](TfrmAbrirHQLista& j) { QTest::mouseClick(j.btProcurar, Qt::LeftButton); }));
    EXPECT_FALSE(ficouAberta);
    EXPECT_EQ(janela->ArquivoHQ(), navegador.Arquivo);

    // The browser cancelled: the list window stays open for another choice.
    navegador.Resposta = false;
    EXPECT_TRUE(Executa([this](TfrmAbrirHQLista& j) {
        QTest::mouseClick(j.btProcurar, Qt::LeftButton);
        EXPECT_TRUE(j.isVisible());
        ClicaDuasVezes(0);
    }));
    EXPECT_EQ(janela->ArquivoHQ(), livros.Arquivo(QStringLiteral("A")));
    EXPECT_EQ(navegador.Chamadas, 2);
}

// The window is the kit's OK/Cancel dialog in both looks: its footer holds "&Localizar..." (with the
// magnifier glyph) at the left and the base's OK and Cancel at the right, every caption whole; Escape,
// sent where the focus is, cancels.
TEST_F(AbrirHQLista, DialogoDoKitNasDuasAparencias)
{
    const int tipoAntes = TipoFormulario;
    livros.Executa(QStringLiteral("A"));
    for (int tipo : {0, 1}) {
        SCOPED_TRACE(tipo);
        TipoFormulario = tipo;
        EXPECT_FALSE(Executa([this, tipo](TfrmAbrirHQLista& j) {
            EXPECT_EQ(j.GetTipoFormulario(), tipo);
            EXPECT_EQ(j.Conteudo()->parentWidget(), j.pnPrincipal);
            for (QPushButton* b : {j.btProcurar, j.btOk, j.btCancela}) {
                EXPECT_EQ(b->parentWidget(), j.pnRodape) << b->text().toStdString();
                EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
            }
            EXPECT_FALSE(j.btProcurar->icon().isNull());
            EXPECT_LT(j.btProcurar->x(), j.btOk->x());
            EXPECT_LT(j.btOk->x(), j.btCancela->x());
            if (tipo == 0) {
                const QLabel* titulo = j.BarraTitulo()->lbTitulo;
                EXPECT_GE(titulo->width(), titulo->fontMetrics().horizontalAdvance(titulo->text()));
            }
            // the keys go to the list from the start, not to the footer's buttons
            ASSERT_EQ(j.focusWidget(), Lista());
            QTest::keyClick(j.focusWidget(), Qt::Key_Down);
            ASSERT_TRUE(j.btOk->isEnabled());
            QWidget* foco = j.focusWidget();
            ASSERT_NE(foco, nullptr);
            QTest::keyClick(foco, Qt::Key_Escape);
            EXPECT_FALSE(j.isVisible());
            EXPECT_EQ(j.result(), int(mrCancel));
        }));
        EXPECT_FALSE(ficouAberta);
        EXPECT_TRUE(janela->ArquivoHQ().isEmpty());
    }
    TipoFormulario = tipoAntes;
}
