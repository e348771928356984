/*
 * Checks how the controller handles creating and configuring a book, adding pictures and storing
 * the options, with the dialogs replaced by scripted answers. A test sets the answer in
 * TInteracaoLivroFalsa, calls the controller, then reads the fake's log and the resulting book,
 * title, buttons or ini file. An unset answer means the user cancelled, while a set one keeps
 * applying to each later dialog until it is replaced. TAmbienteLivro keeps files in a temporary
 * folder and puts the global TipoFormulario back afterwards, so tests do not affect one another.
 */
#include "kit/aparencia/Aparencia.h"
#include "model/comum/Textos.h"
#include "tests/editor/controlador/FalsosControlador.h"
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <functional>

namespace {

// The book dialog, the options and the add-pictures window answered from a script.
struct TInteracaoLivroFalsa : TInteracaoFalsa {
    // Fills the book as the user would in the dialog; unset: the dialog is cancelled.
    std::function<void(THQ&)> PreencheHQ;
    std::vector<bool> LivrosPedidos; // `nova` of every book dialog opened
    // The book's name as the dialog received it, stored before PreencheHQ can overwrite it.
    QString NomeVisto;
    // What the user picks in the options dialog, as type and easy mode; unset means cancel.
    std::optional<std::pair<int, bool>> OpcoesEscolhidas;
    // The values the controller passed in, logged even when the dialog is then cancelled.
    std::optional<std::pair<int, bool>> OpcoesRecebidas;
    QStringList PastasImagens;

    bool EditaHQ(THQ& hq, bool nova) override
    {
        LivrosPedidos.push_back(nova);
        NomeVisto = hq.GetNome();
        if (!PreencheHQ)
            return false;
        PreencheHQ(hq);
        return true;
    }
    bool EditaOpcoes(int& tipo, bool& facil) override
    {
        // Both parameters are in and out: they are recorded first, then overwritten if an answer
        // is set. On cancel they keep the values they came with.
        OpcoesRecebidas = std::make_pair(tipo, facil);
        if (!OpcoesEscolhidas)
            return false;
        tipo = OpcoesEscolhidas->first;
        facil = OpcoesEscolhidas->second;
        return true;
    }
    void AdicionaImagens(const QString& pasta) override { PastasImagens << pasta; }
};

// The members are declared in order of dependence: the controller is built on the four fakes
// before it and is destroyed ahead of them and of the temporary folder.
struct TAmbienteLivro {
    QTemporaryDir Temp;
    TPrincipalFalsa Principal;
    TVistaFalsa Vista;
    TFerramentasFalsas Ferramentas;
    TInteracaoLivroFalsa Interacao;
    TControlador Controlador {Principal, Vista, Ferramentas, Interacao};
    int Leiautes = 0;
    // Read before the constructor body runs Inicializa, and restored by the destructor.
    int TipoAntes = TipoFormulario;

    TAmbienteLivro()
    {
        // The path must be set before Inicializa, so that the settings come from the empty
        // temporary folder and each test starts from the defaults.
        Controlador.DefineCaminhoArquivoIni(Caminho(QStringLiteral("vinhetarium.ini")));
        Controlador.Inicializa();
        // Stands in for the layout chooser: requests are just counted.
        Controlador.AoPedirLeiaute = [this] { ++Leiautes; };
    }
    ~TAmbienteLivro() { TipoFormulario = TipoAntes; }
    QString Caminho(const QString& nome) const { return QDir(Temp.path()).filePath(nome); }
    // The dialog's answer for a new book in `pasta`.
    void RespondeLivro(const QString& nome, const QString& pasta)
    {
        // Name and folder are captured by value because the lambda runs later, when the controller
        // opens the dialog and the parameters are gone.
        Interacao.PreencheHQ = [nome, pasta](THQ& hq) {
            hq.SetNome(nome);
            hq.SetAutor(QStringLiteral("Bia"));
            hq.SetPasta(pasta);
        };
    }
    QString Ini() const
    {
        QFile f(Caminho(QStringLiteral("vinhetarium.ini")));
        // A missing file reads as an empty string, so a test can check that nothing was written
        // without looking for the file first.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

TEST(NovaHQ, SemLivroCriaPastasEPrimeiraPagina)
{
    TAmbienteLivro a;
    const QString pasta = a.Caminho(QStringLiteral("Minha HQ"));
    a.RespondeLivro(QStringLiteral("Minha HQ"), pasta);
    a.Controlador.NovaHQ();
    ASSERT_NE(a.Controlador.HQ(), nullptr);
    EXPECT_EQ(a.Interacao.LivrosPedidos, std::vector<bool> {true});
    THQ& hq = *a.Controlador.HQ();
    EXPECT_EQ(hq.GetNome(), QStringLiteral("Minha HQ"));
    EXPECT_EQ(hq.QuantidadePaginas(), 1);
    EXPECT_EQ(a.Vista.Pagina, hq.GetPagina(1));
    // The folder did not exist, so Imagens is created inside it and becomes the default picture
    // folder. AdicionaImagens below covers a book that already has one called images.
    EXPECT_TRUE(QFileInfo(pasta + QStringLiteral("/Imagens")).isDir());
    EXPECT_EQ(hq.GetModelo()->GetPastaPadrao(), pasta + QStringLiteral("/Imagens"));
    EXPECT_EQ(a.Leiautes, 1); // easy mode is on by default: the layout chooser opens
    EXPECT_TRUE(a.Principal.Habilitada(TAcao::acSalvar));
    EXPECT_TRUE(a.Principal.Habilitada(TAcao::acConfigurarHQ));
}

TEST(NovaHQ, ModoFacilDesligadoNaoAbreOsLeiautes)
{
    TAmbienteLivro a;
    // Easy mode is switched off through the options dialog, which has to come before NovaHQ, where
    // the setting is consulted.
    a.Interacao.OpcoesEscolhidas = std::make_pair(0, false);
    a.Controlador.Opcoes();
    a.RespondeLivro(QStringLiteral("Sem leiaute"), a.Caminho(QStringLiteral("x")));
    a.Controlador.NovaHQ();
    ASSERT_NE(a.Controlador.HQ(), nullptr);
    EXPECT_EQ(a.Leiautes, 0);
}

TEST(NovaHQ, DialogoCanceladoSemLivro)
{
    TAmbienteLivro a;
    a.Controlador.NovaHQ();
    EXPECT_EQ(a.Controlador.HQ(), nullptr);
    EXPECT_EQ(a.Interacao.LivrosPedidos.size(), 1u);
    EXPECT_FALSE(a.Principal.Habilitada(TAcao::acSalvar));
}

TEST(NovaHQ, PastasQueNaoPodemSerCriadasDeixamSemLivro)
{
    TAmbienteLivro a;
    // A plain file takes the place of a folder, so a path below it cannot be created. The inner
    // block closes the file before the controller tries.
    const QString arquivo = a.Caminho(QStringLiteral("ocupado"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    a.RespondeLivro(QStringLiteral("Impossivel"), arquivo + QStringLiteral("/livro"));
    a.Controlador.NovaHQ();
    EXPECT_EQ(a.Controlador.HQ(), nullptr);
    EXPECT_EQ(a.Vista.Pagina, nullptr);
    // Stops the test if no message was shown, since back() on an empty container is undefined.
    ASSERT_FALSE(a.Interacao.Perguntas.empty());
    EXPECT_EQ(a.Interacao.Perguntas.back().Tipo, mtError);
    EXPECT_FALSE(a.Principal.Habilitada(TAcao::acSalvar));
}

// A new book while a modified one is open, by the answer to the save question and the book dialog.
struct CasoNovaSobreModificada {
    const char* nome;
    int resposta;
    // Whether the second dialog would be confirmed if it opened. It is true in the Cancel case, so
    // keeping "Velha" there is due to the save question and not to the dialog.
    bool dialogoConfirma;
    bool dialogoAberto;
    const char* livroDepois; // null: no book
};

class NovaSobreModificada : public ::testing::TestWithParam<CasoNovaSobreModificada> { };

TEST_P(NovaSobreModificada, Resposta)
{
    const auto& c = GetParam();
    TAmbienteLivro a;
    a.RespondeLivro(QStringLiteral("Velha"), a.Caminho(QStringLiteral("velha")));
    a.Controlador.NovaHQ();
    ASSERT_NE(a.Controlador.HQ(), nullptr);
    // Forces the save question, which resposta then answers.
    a.Controlador.HQ()->SetModificado(true);
    // Drops the entry left by the creation of "Velha", so that what remains belongs to the second
    // call.
    a.Interacao.LivrosPedidos.clear();
    a.Interacao.Respostas = {c.resposta};
    // The filler for "Velha" would still answer, so a cancelled dialog needs it cleared
    // explicitly.
    if (c.dialogoConfirma)
        a.RespondeLivro(QStringLiteral("Nova"), a.Caminho(QStringLiteral("nova")));
    else
        a.Interacao.PreencheHQ = {};
    a.Controlador.NovaHQ();
    EXPECT_EQ(!a.Interacao.LivrosPedidos.empty(), c.dialogoAberto);
    // Answering No gives up the old book before the dialog opens. Cancelling that dialog therefore
    // leaves no book at all, an empty view and the bare program title, rather than a return to
    // "Velha".
    if (!c.livroDepois) {
        EXPECT_EQ(a.Controlador.HQ(), nullptr);
        EXPECT_EQ(a.Vista.Pagina, nullptr);
        EXPECT_EQ(a.Principal.Titulo, QStringLiteral("Vinhetarium 2.3"));
    } else {
        ASSERT_NE(a.Controlador.HQ(), nullptr);
        EXPECT_EQ(a.Controlador.HQ()->GetNome(), QString::fromUtf8(c.livroDepois));
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, NovaSobreModificada,
    ::testing::Values(CasoNovaSobreModificada {"CancelaNadaMuda", mrCancel, true, false, "Velha"},
        CasoNovaSobreModificada {"NaoEDialogoCanceladoSemLivro", mrNo, false, true, nullptr},
        CasoNovaSobreModificada {"NaoEDialogoConfirmadoLivroNovo", mrNo, true, true, "Nova"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(ConfiguraHQ, CanceladoNaoMudaNada)
{
    TAmbienteLivro a;
    a.RespondeLivro(QStringLiteral("Original"), a.Caminho(QStringLiteral("o")));
    a.Controlador.NovaHQ();
    ASSERT_NE(a.Controlador.HQ(), nullptr);
    // Clears the flag so that, when it is found set at the end, ConfiguraHQ must have set it.
    a.Controlador.HQ()->SetModificado(false);
    const bool modificadoAntes = a.Controlador.HQ()->GetModificado();
    a.Interacao.LivrosPedidos.clear();
    a.Interacao.PreencheHQ = [](THQ& hq) {
        hq.SetNome(QStringLiteral("Mudado"));
        hq.OpcoesImpressao().Porcentagem = 33;
    };
    // The dialog changes its copy and then is cancelled.
    auto preenche = a.Interacao.PreencheHQ;
    // An unset filler is what makes the fake cancel, so the real one is kept aside in preenche for
    // the second, confirmed call.
    a.Interacao.PreencheHQ = {};
    a.Controlador.ConfiguraHQ();
    EXPECT_EQ(a.Interacao.LivrosPedidos, std::vector<bool> {false});
    EXPECT_EQ(a.Interacao.NomeVisto, QStringLiteral("Original")); // the dialog was given the book's data
    EXPECT_EQ(a.Controlador.HQ()->GetNome(), QStringLiteral("Original"));
    EXPECT_EQ(a.Controlador.HQ()->GetModificado(), modificadoAntes);

    a.Interacao.PreencheHQ = preenche;
    a.Controlador.ConfiguraHQ();
    EXPECT_EQ(a.Controlador.HQ()->GetNome(), QStringLiteral("Mudado"));
    EXPECT_EQ(a.Controlador.HQ()->OpcoesImpressao().Porcentagem, 33);
    EXPECT_TRUE(a.Controlador.HQ()->GetModificado());
    EXPECT_EQ(a.Controlador.HQ()->QuantidadePaginas(), 1); // the pages are not the dialog's
    EXPECT_TRUE(a.Principal.Titulo.contains(QStringLiteral("Mudado"))) << a.Principal.Titulo.toStdString();
}

TEST(ConfiguraHQ, SemLivroNaoAbre)
{
    TAmbienteLivro a;
    // This filler would confirm any dialog, but without a book neither command may get as far as
    // opening one.
    a.Interacao.PreencheHQ = [](THQ&) { };
    a.Controlador.ConfiguraHQ();
    a.Controlador.AdicionaImagens();
    EXPECT_TRUE(a.Interacao.LivrosPedidos.empty());
    EXPECT_TRUE(a.Interacao.PastasImagens.isEmpty());
}

TEST(AdicionaImagens, RecebeAPastaDeImagensDoLivro)
{
    TAmbienteLivro a;
    const QString pasta = a.Caminho(QStringLiteral("livro"));
    // The folder has to exist before NovaHQ, which then adopts images instead of creating Imagens.
    ASSERT_TRUE(QDir().mkpath(pasta + QStringLiteral("/images")));
    a.RespondeLivro(QStringLiteral("L"), pasta);
    a.Controlador.NovaHQ();
    a.Controlador.AdicionaImagens();
    EXPECT_EQ(a.Interacao.PastasImagens, QStringList {pasta + QStringLiteral("/images")});
}

TEST(Opcoes, SemSecaoAbreComOriginalEModoFacil)
{
    TAmbienteLivro a;
    a.Controlador.Opcoes();
    // Must hold before the optional is dereferenced on the next line.
    ASSERT_TRUE(a.Interacao.OpcoesRecebidas);
    EXPECT_EQ(*a.Interacao.OpcoesRecebidas, std::make_pair(0, true));
    // Cancelled: nothing written.
    EXPECT_FALSE(a.Ini().contains(QStringLiteral("OPCOES")));
}

// Confirming the options writes both keys; the look global follows the choice.
struct CasoOpcoes {
    const char* nome;
    int tipo;
    bool facil;
};

class OpcoesGravadas : public ::testing::TestWithParam<CasoOpcoes> { };

TEST_P(OpcoesGravadas, AmbasAsChaves)
{
    TAmbienteLivro a;
    // Starts the global at a known value, so that the cases choosing type 1 show a real change.
    TipoFormulario = 0;
    a.Interacao.OpcoesEscolhidas = std::make_pair(GetParam().tipo, GetParam().facil);
    a.Controlador.Opcoes();
    // A separate reader opens the same ini file, which proves that the values reached the disk and
    // not just the controller's memory.
    TArquivoConfiguracao ini(a.Caminho(QStringLiteral("vinhetarium.ini")));
    EXPECT_EQ(ini.GetTipoFormulario(), GetParam().tipo);
    EXPECT_EQ(ini.GetModoFacil(), GetParam().facil);
    // Both keys are written even when one keeps its default, as with type 0 in SoModoFacil or easy
    // mode in SoAparencia.
    EXPECT_TRUE(a.Ini().contains(QStringLiteral("TipoFormulario")));
    EXPECT_TRUE(a.Ini().contains(QStringLiteral("ModoFacil")));
    EXPECT_EQ(a.Controlador.GetModoFacil(), GetParam().facil);
    EXPECT_EQ(a.Controlador.GetTipoFormulario(), GetParam().tipo);
    EXPECT_EQ(TipoFormulario, GetParam().tipo);
    // The dialog opens next time on what was stored.
    a.Interacao.OpcoesEscolhidas.reset();
    a.Controlador.Opcoes();
    EXPECT_EQ(*a.Interacao.OpcoesRecebidas, std::make_pair(GetParam().tipo, GetParam().facil));
}

// The defaults are type 0 with easy mode on. Each case departs from them in one value or both, so
// a choice that was not stored cannot pass unnoticed.
INSTANTIATE_TEST_SUITE_P(Casos, OpcoesGravadas,
    ::testing::Values(CasoOpcoes {"SoModoFacil", 0, false}, CasoOpcoes {"SoAparencia", 1, true},
        CasoOpcoes {"Ambos", 1, false}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
