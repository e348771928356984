/*
 * A full run of a book's life through the real program and its real book dialog: create,
 * configure, save, close and reopen. The program asks a scripted interaction object for what a
 * user would answer, so scripted values must be set before the action that needs them is
 * triggered. Two program instances run one after the other over the same folder and ini file, and
 * what the second one sees has to come from what the first one wrote.
 */
#include "ProgramaPonta.h"
#include "editor/controlador/TArquivoConfiguracao.h"
#include "editor/livros/TfrmEditaHQ.h"
#include "kit/aparencia/ComponentesVinhetarium.h"
#include "model/comum/Caminhos.h"
#include "model/comum/Textos.h"
#include <QAction>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The book dialog itself, filled through its fields as a user would, without its modal loop; the options
// answered from a script.
struct TInteracaoLivroPonta : TInteracaoPonta {
    QString Pasta;
    QString Nome;
    QString Autor;
    // Empty means the options dialog is cancelled; a pair holds the type and the easy mode flag to
    // hand back.
    std::optional<std::pair<int, bool>> Opcoes;
    int Dialogos = 0;

    bool EditaHQ(THQ& hq, bool nova) override
    {
        ++Dialogos;
        TfrmEditaHQ dialogo;
        dialogo.Configura(nova, nova ? Textos::PastaImagens : JuntaCaminho(hq.GetPasta(), Textos::PastaImagens),
            {Textos::PastaImagensIngles});
        if (!nova)
            dialogo.CarregaHQ(hq);
        // Set before btTrocar is clicked, so the click receives Pasta and no folder picker has to
        // be answered.
        dialogo.EscolhePasta = [this](QString& pasta) {
            pasta = Pasta;
            return true;
        };
        dialogo.Inicializa();
        dialogo.show();
        // Only a new book gets a folder and a name; when configuring, the loaded name must survive
        // untouched, which the test checks.
        if (nova) {
            QTest::mouseClick(dialogo.btTrocar, Qt::LeftButton);
            // Typed text with accents arrives as committed input, not as key codes.
            dialogo.edNome->setFocus();
            dialogo.edNome->insert(Nome);
        }
        // Typing adds to what the field holds: without the clear, a loaded "Bia" would become
        // "BiaBia Souza".
        dialogo.edAutor->clear();
        QTest::keyClicks(dialogo.edAutor, Autor);
        QTest::mouseClick(dialogo.btOk, Qt::LeftButton);
        // With no modal loop there is no return value from the dialog, so its result is read after
        // the click. The book is written only once the dialog has accepted.
        if (dialogo.result() != mrOk)
            return false;
        dialogo.GravaHQ(hq);
        return true;
    }
    bool EditaOpcoes(int& tipo, bool& facil) override
    {
        if (!Opcoes)
            return false;
        tipo = Opcoes->first;
        facil = Opcoes->second;
        return true;
    }
};

struct TProgramaLivroPonta {
    TInteracaoLivroPonta Interacao;
    // Declared after Interacao, whose address it receives, so the program is destroyed first and
    // never outlives its interaction.
    std::unique_ptr<TProgramaEditor> Programa;
    explicit TProgramaLivroPonta(const TPastaProgramaPonta& pasta)
    {
        Interacao.Escolha.ArquivoIni = pasta.Ini();
        Interacao.Escolha.Nome = QStringLiteral("Diário");
        Interacao.Pasta = pasta.Pasta.filePath(QStringLiteral("Diario"));
        Programa = std::make_unique<TProgramaEditor>(pasta.Ini(), &Interacao);
        Programa->Principal().show();
    }
    TControlador& C() const { return Programa->Controlador(); }
    void Executa(TAcao a) const
    {
        QAction* acao = Programa->Principal().Acao(a);
        // A fatal assertion only leaves this method: the calling test goes on, with the action not
        // triggered.
        ASSERT_TRUE(acao->isEnabled()) << NomeAcao(a).toStdString();
        acao->trigger();
    }
};

TEST(PontaLivro, NovoLivroPeloDialogoConfiguradoSalvoEReaberto)
{
    TPastaProgramaPonta pasta;
    // No ini file yet, so the settings found by the second program cannot be left over from an
    // earlier run.
    ASSERT_FALSE(QFileInfo::exists(pasta.Ini()));
    {
        TProgramaLivroPonta p(pasta);
        p.Interacao.Nome = QStringLiteral("Diário");
        p.Interacao.Autor = QStringLiteral("Bia");
        p.Executa(TAcao::acNovaHQ);
        ASSERT_NE(p.C().HQ(), nullptr);
        EXPECT_EQ(p.C().HQ()->GetNome(), QStringLiteral("Diário"));
        EXPECT_EQ(p.C().HQ()->QuantidadePaginas(), 1);
        EXPECT_EQ(p.Programa->Pagina().GetNucleo().GetPagina(), p.C().HQ()->GetPaginaAtual());
        EXPECT_TRUE(QFileInfo(p.Interacao.Pasta + QStringLiteral("/Imagens")).isDir());
        EXPECT_TRUE(p.Programa->Principal().Acao(TAcao::acConfigurarHQ)->isEnabled());

        // The settings: another author through the same dialog, for the open book.
        p.Interacao.Autor = QStringLiteral("Bia Souza");
        p.Executa(TAcao::acConfigurarHQ);
        EXPECT_EQ(p.C().HQ()->GetAutor(), QStringLiteral("Bia Souza"));
        EXPECT_EQ(p.C().HQ()->GetNome(), QStringLiteral("Diário"));

        // Easy mode off from now on.
        p.Interacao.Opcoes = std::make_pair(0, false);
        p.Executa(TAcao::acOpcoes);
        EXPECT_FALSE(p.C().GetModoFacil());

        p.Executa(TAcao::acNovaPagina);
        // Queued before saving, as the answer to the file name question; it becomes diario.hq in
        // the book's folder.
        p.Interacao.Textos.push_back(QStringLiteral("diario"));
        p.Executa(TAcao::acSalvar);
        EXPECT_FALSE(p.C().HQ()->GetModificado());
        EXPECT_TRUE(QFileInfo::exists(p.Interacao.Pasta + QStringLiteral("/diario.hq")));
        p.Programa->Principal().close();
    }
    {
        TProgramaLivroPonta p(pasta);
        // This instance has no scripted options, so easy mode can only be off because the first
        // one stored it.
        EXPECT_FALSE(p.C().GetModoFacil());
        p.Executa(TAcao::acAbrirHQ);
        ASSERT_NE(p.C().HQ(), nullptr);
        EXPECT_EQ(p.C().HQ()->GetNome(), QStringLiteral("Diário"));
        EXPECT_EQ(p.C().HQ()->GetAutor(), QStringLiteral("Bia Souza"));
        // The page the new book started with plus the one added by acNovaPagina.
        EXPECT_EQ(p.C().HQ()->QuantidadePaginas(), 2);
        EXPECT_EQ(p.C().HQ()->GetModelo()->GetMargemEsquerda(), 20);
        p.Programa->Principal().close();
    }
}

} // namespace
