// The book dialog's "Con&figura Impressão" in the program put together as it starts (the real dialogs,
// printing installed from the output layer): it opens the print settings dialog on the book's record, and
// what is confirmed there is what the saved book keeps.
#include "editor/janela/TInteracaoPadrao.h"
#include "editor/livros/TConteudoAbrirHQLista.h"
#include "editor/livros/TfrmAbrirHQLista.h"
#include "editor/livros/TfrmEditaHQ.h"
#include "editor/livros/TfrmSelecionaPasta.h"
#include "support/JanelaModal.h"
#include "editor/ponta/ProgramaPonta.h"
#include "kit/aparencia/ComponentesVinhetarium.h"
#include "model/comum/Dialogos.h"
#include "output/impressao/ImpressaoHQ.h"
#include "output/impressao/TfrmConfiguraImpressaoPagina.h"
#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void Clica(QWidget* botao)
{
    ASSERT_TRUE(botao->isEnabled()) << botao->objectName().toStdString();
    QTest::mouseClick(botao, Qt::LeftButton);
}

// A radio button picked by a click on its mark.
void Marca(QAbstractButton* botao)
{
    ASSERT_TRUE(botao->isEnabled()) << botao->objectName().toStdString();
    QTest::mouseClick(botao, Qt::LeftButton, Qt::NoModifier, QPoint(6, botao->height() / 2));
    ASSERT_TRUE(botao->isChecked());
}

// The program as it starts, on a temporary program folder holding a book among the recent ones; no
// question is asked on the way, so the real message boxes never open.
struct TProgramaReal {
    TPastaProgramaPonta Pasta;
    std::unique_ptr<TProgramaEditor> Programa;

    TProgramaReal()
    {
        THQ hq;
        hq.SetNome(QStringLiteral("Aventuras"));
        hq.SetPasta(Pasta.Pasta.path());
        hq.SetNomeArquivo(QStringLiteral("aventuras.hq"));
        hq.NovaPagina();
        EXPECT_TRUE(hq.Salva());
        TIniFile ini(Pasta.Ini());
        TListaHQs(ini).AdicionaHQ(hq);
        // No layout chooser after a new book.
        ini.WriteBool(QStringLiteral("OPCOES"), QStringLiteral("ModoFacil"), false);

        Programa = std::make_unique<TProgramaEditor>(Pasta.Ini());
        InstalaImpressao(*Programa);
        Programa->Principal().show();
        QApplication::setActiveWindow(&Programa->Principal());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Programa->Principal()));
    }
    ~TProgramaReal() { Programa->Principal().close(); }

    void Executa(TAcao a) const
    {
        QAction* acao = Programa->Principal().Acao(a);
        ASSERT_TRUE(acao->isEnabled()) << NomeAcao(a).toStdString();
        acao->trigger();
    }
    void AbreLivro() const
    {
        int vezes = 0;
        QuandoAbrirModal<TfrmAbrirHQLista>(
            [](TfrmAbrirHQLista& a) {
                QListWidget* lista = a.Conteudo()->lbListaHQs;
                ASSERT_EQ(lista->count(), 1);
                QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier,
                    lista->visualItemRect(lista->item(0)).center());
                Clica(a.btOk);
            },
            &vezes);
        Executa(TAcao::acAbrirHQ);
        ASSERT_EQ(vezes, 1);
        ASSERT_NE(Programa->Controlador().HQ(), nullptr);
    }
    // The print settings changed through the book dialog's button: two pages a sheet, at the right and at
    // the bottom (a new book's are one page, centred both ways). True when the print dialog opened.
    static bool MudaImpressao(TfrmEditaHQ& d)
    {
        int vezes = 0;
        QuandoAbrirModal<TfrmConfiguraImpressaoPagina>(
            [](TfrmConfiguraImpressaoPagina& c) {
                EXPECT_TRUE(c.Formato->button(0)->isChecked());
                Marca(c.Formato->button(1));
                Marca(c.Horizontal->button(1));
                Marca(c.Vertical->button(1));
                Clica(c.btOk);
            },
            &vezes);
        EXPECT_TRUE(d.btConfiguraImpressao->isVisible());
        Clica(d.btConfiguraImpressao);
        return vezes == 1;
    }
};

struct CasoImpressaoLivro {
    const char* Nome;
    bool Confirma; // the book dialog closed with OK (else Cancel)
};
void PrintTo(const CasoImpressaoLivro& c, std::ostream* saida)
{
    *saida << c.Nome;
}

class ConfiguraImpressaoDoLivro : public testing::TestWithParam<CasoImpressaoLivro> { };

TEST_P(ConfiguraImpressaoDoLivro, EditarHQGuardaOQueOAutorConfirmou)
{
    const CasoImpressaoLivro& caso = GetParam();
    TProgramaReal p;
    p.AbreLivro();
    const TRecOpcoesImpressao antes = p.Programa->Controlador().HQ()->OpcoesImpressao();
    int vezes = 0;
    bool abriu = false;
    QuandoAbrirModal<TfrmEditaHQ>(
        [&](TfrmEditaHQ& d) {
            EXPECT_EQ(d.GetTitulo(), QStringLiteral("Editar HQ"));
            abriu = TProgramaReal::MudaImpressao(d);
            Clica(caso.Confirma ? d.btOk : d.btCancela);
        },
        &vezes);
    p.Executa(TAcao::acConfigurarHQ);
    ASSERT_EQ(vezes, 1);
    EXPECT_TRUE(abriu);
    if (caso.Confirma)
        p.Executa(TAcao::acSalvar);
    THQ lido;
    lido.Carrega(p.Pasta.Livro());
    const TRecOpcoesImpressao& r = lido.OpcoesImpressao();
    EXPECT_EQ(r.FormatoPagina, caso.Confirma ? 1 : antes.FormatoPagina);
    EXPECT_EQ(r.AlinhamentoHorizontal, caso.Confirma ? 1 : antes.AlinhamentoHorizontal);
    EXPECT_EQ(r.AlinhamentoVertical, caso.Confirma ? 1 : antes.AlinhamentoVertical);
}

INSTANTIATE_TEST_SUITE_P(Casos, ConfiguraImpressaoDoLivro,
    testing::Values(CasoImpressaoLivro {"Ok", true}, CasoImpressaoLivro {"Cancela", false}),
    [](const auto& info) { return std::string(info.param.Nome); });

// A new book takes the print settings set while it is being created.
TEST(ConfiguraImpressaoDoLivro, CriarNovaHQLevaAsOpcoesAoLivroNovo)
{
    TProgramaReal p;
    QTemporaryDir livros;
    ASSERT_TRUE(livros.isValid());
    int vezes = 0, pasta = 0;
    bool abriu = false;
    QuandoAbrirModal<TfrmEditaHQ>(
        [&](TfrmEditaHQ& d) {
            EXPECT_EQ(d.GetTitulo(), QStringLiteral("Criar Nova HQ"));
            QTest::keyClicks(d.edNome, QStringLiteral("Nova"));
            QuandoAbrirModal<TfrmSelecionaPasta>(
                [&](TfrmSelecionaPasta& s) {
                    s.SetPasta(livros.path());
                    Clica(s.btOk);
                },
                &pasta);
            Clica(d.btTrocar);
            abriu = TProgramaReal::MudaImpressao(d);
            Clica(d.btOk);
        },
        &vezes);
    p.Executa(TAcao::acNovaHQ);
    ASSERT_EQ(vezes, 1);
    EXPECT_EQ(pasta, 1);
    EXPECT_TRUE(abriu);
    THQ* hq = p.Programa->Controlador().HQ();
    ASSERT_NE(hq, nullptr);
    EXPECT_EQ(hq->GetNome(), QStringLiteral("Nova"));
    EXPECT_EQ(hq->OpcoesImpressao().FormatoPagina, 1);
    EXPECT_EQ(hq->OpcoesImpressao().AlinhamentoHorizontal, 1);
    EXPECT_EQ(hq->OpcoesImpressao().AlinhamentoVertical, 1);
    // Closing without saving the new book: "Não" to the save question (the message questions are the
    // script's).
    const TGanchosDialogo antigos = GanchosDialogo();
    QStringList perguntas;
    GanchosDialogo().MostraDialogoBotoes
        = [&](const QString&, const QString& texto, TMsgDlgType, TMsgDlgButtons, const QStringList&) {
              perguntas << texto;
              return int(mrNo);
          };
    EXPECT_TRUE(p.Programa->Principal().close());
    GanchosDialogo() = antigos;
    EXPECT_EQ(perguntas.size(), 1);
}

} // namespace
