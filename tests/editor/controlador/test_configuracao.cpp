/*
 * Checks how settings are stored and used, from the bare file up to the controller, and the
 * keyboard shortcuts of the actions. The first tests write through one TArquivoConfiguracao and
 * read through another, so values have to pass through the disk. The controller tests then start
 * and save with such a file, including a missing one, a hand-edited one and one that cannot be
 * written. Every file lives in a temporary folder owned by the test.
 */
#include "editor/controlador/Acoes.h"
#include "editor/controlador/TArquivoConfiguracao.h"
#include "editor/controlador/TInterfacePrincipal.h"
#include "tests/editor/controlador/FalsosControlador.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

namespace {

// Builds the path only. The file does not exist until something is written, which the test of the
// defaults relies on.
QString ArquivoTemp(const QTemporaryDir& d)
{
    return QDir(d.path()).filePath(QStringLiteral("vinhetarium.ini"));
}

TEST(Configuracao, SemArquivoDaOsPadroes)
{
    QTemporaryDir d;
    const TArquivoConfiguracao ini(ArquivoTemp(d));
    EXPECT_EQ(ini.GetTipoFormulario(), 0);
    EXPECT_TRUE(ini.GetModoFacil());
    EXPECT_EQ(ini.GetValorGrade(), 10);
    EXPECT_FALSE(ini.GetUsaGrade());
    EXPECT_TRUE(ini.GetUsaRegua());
    for (const TLeiauteFerramenta& l : LeiautesFerramentas()) {
        // The getters with a second argument hand it back when the key is missing, so each tool's
        // own default docking is both passed in and expected.
        EXPECT_EQ(ini.GetDocado(l.Secao, l.Docado), l.Docado);
        EXPECT_TRUE(ini.GetExibir(l.Secao, true));
    }
    EXPECT_TRUE(ini.GetBooleanoJanela(ChavesIni::JanelaPrincipal, ChavesIni::RodapeVisivel, true));
    EXPECT_EQ(ini.GetInteiroJanela(ChavesIni::JanelaPrincipal, ChavesIni::ControlBar1, 321), 321);
    TPosicaoJanela padrao;
    padrao.Left = 7;
    EXPECT_EQ(ini.GetPosicaoJanela(QStringLiteral("frmX"), padrao), padrao);
    EXPECT_EQ(ini.GetHQRecente(1), TRegistroHQRecente());
    // Reading alone must not create the file.
    EXPECT_FALSE(QFileInfo::exists(ArquivoTemp(d)));
}

TEST(Configuracao, CadaChaveVaiEVoltaPeloArquivo)
{
    QTemporaryDir d;
    {
        // This object lives only inside the block. The one opened after it has to get everything
        // from the file, so a value kept only in memory would show up as a failure.
        TArquivoConfiguracao ini(ArquivoTemp(d));
        ini.SetTipoFormulario(1);
        ini.SetModoFacil(false);
        ini.SetValorGrade(37);
        ini.SetUsaGrade(true);
        ini.SetUsaRegua(false);
        int i = 0;
        for (const TLeiauteFerramenta& l : LeiautesFerramentas()) {
            // Docking cycles through 0, 1, 2 and visibility alternates, so neighbouring tools get
            // different values and a mix-up of sections is noticed.
            ini.SetDocado(l.Secao, i % 3);
            ini.SetExibir(l.Secao, i % 2 == 0);
            ++i;
        }
        // Nearly all fields have different numbers, so two swapped fields would not compare equal
        // when read back.
        ini.SetPosicaoJanela(ChavesIni::JanelaPrincipal, {1, 2, 3, 4, 2, 5, 6, 7, 8, 1});
        ini.SetBooleanoJanela(ChavesIni::JanelaPrincipal, ChavesIni::RodapeVisivel, false);
        ini.SetInteiroJanela(ChavesIni::JanelaPrincipal, ChavesIni::ControlBar1, 611);
        ini.SetInteiroJanela(ChavesIni::JanelaPrincipal, ChavesIni::ControlBar2, 58);
        ini.SetInteiroJanela(QStringLiteral("frmPropriedadesObjetos"), ChavesIni::CamposWidth, 120);
        ini.SetBooleanoJanela(QStringLiteral("frmSelecionaImagem"), ChavesIni::MostraPrevia, true);
        ini.SetInteiroJanela(QStringLiteral("frmSelecionaImagem"), ChavesIni::TamanhoScroller, 90);
        ini.SetBooleanoJanela(QStringLiteral("frmVisualizarHQ"), ChavesIni::Previa, false);
        ini.SetBooleanoJanela(QStringLiteral("frmVisualizarHQ"), ChavesIni::Navegacao, true);
        // Each place gets its own title, year and path: place 1 has 1991 and hq1.hq. The accents
        // in the title also have to survive the file's encoding.
        for (int s = 1; s <= ChavesIni::QuantidadeHQsRecentes; ++s)
            ini.SetHQRecente(s,
                {QStringLiteral("Título %1 ção").arg(s), QStringLiteral("Autor"), QStringLiteral("Humor"), 1990 + s,
                    QStringLiteral("/livros/hq%1.hq").arg(s)});
        // Place 11 lies past the last one kept. The write is expected to be ignored, which the
        // check for a missing HQ11 section confirms below.
        ini.SetHQRecente(11, {QStringLiteral("fora"), {}, {}, 0, {}});
    }
    const TArquivoConfiguracao ini(ArquivoTemp(d));
    EXPECT_EQ(ini.GetTipoFormulario(), 1);
    EXPECT_FALSE(ini.GetModoFacil());
    EXPECT_EQ(ini.GetValorGrade(), 37);
    EXPECT_TRUE(ini.GetUsaGrade());
    EXPECT_FALSE(ini.GetUsaRegua());
    // Counts again from 0 over the same list, so each tool meets the same i, and thus the same
    // expected values, as when it was written.
    int i = 0;
    for (const TLeiauteFerramenta& l : LeiautesFerramentas()) {
        // The default 9 was never written and the visibility default is the opposite of the
        // expected value, so a missing key cannot pass as a correct one. The other reads below
        // also use defaults that differ from what was stored.
        EXPECT_EQ(ini.GetDocado(l.Secao, 9), i % 3) << l.Secao.toStdString();
        EXPECT_EQ(ini.GetExibir(l.Secao, i % 2 != 0), i % 2 == 0) << l.Secao.toStdString();
        ++i;
    }
    EXPECT_EQ(ini.GetPosicaoJanela(ChavesIni::JanelaPrincipal, {}), (TPosicaoJanela {1, 2, 3, 4, 2, 5, 6, 7, 8, 1}));
    EXPECT_FALSE(ini.GetBooleanoJanela(ChavesIni::JanelaPrincipal, ChavesIni::RodapeVisivel, true));
    EXPECT_EQ(ini.GetInteiroJanela(ChavesIni::JanelaPrincipal, ChavesIni::ControlBar1, 0), 611);
    EXPECT_EQ(ini.GetInteiroJanela(ChavesIni::JanelaPrincipal, ChavesIni::ControlBar2, 0), 58);
    EXPECT_EQ(ini.GetInteiroJanela(QStringLiteral("frmPropriedadesObjetos"), ChavesIni::CamposWidth, 0), 120);
    EXPECT_TRUE(ini.GetBooleanoJanela(QStringLiteral("frmSelecionaImagem"), ChavesIni::MostraPrevia, false));
    EXPECT_EQ(ini.GetInteiroJanela(QStringLiteral("frmSelecionaImagem"), ChavesIni::TamanhoScroller, 0), 90);
    EXPECT_FALSE(ini.GetBooleanoJanela(QStringLiteral("frmVisualizarHQ"), ChavesIni::Previa, true));
    EXPECT_TRUE(ini.GetBooleanoJanela(QStringLiteral("frmVisualizarHQ"), ChavesIni::Navegacao, false));
    for (int s = 1; s <= ChavesIni::QuantidadeHQsRecentes; ++s)
        EXPECT_EQ(ini.GetHQRecente(s),
            (TRegistroHQRecente {QStringLiteral("Título %1 ção").arg(s), QStringLiteral("Autor"), QStringLiteral("Humor"),
                1990 + s, QStringLiteral("/livros/hq%1.hq").arg(s)}));
    EXPECT_FALSE(ini.Ini().SectionExists(QStringLiteral("HQ11")));

    // The file holds the names the old files hold, with booleans as 1 and 0.
    QFile f(ArquivoTemp(d));
    // ASSERT stops the test here, since without the bytes each check below would fail for the
    // wrong reason.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Compares raw bytes, so a renamed key or section fails here even when writing and reading
    // still agree with each other. The search covers the whole file and does not tie a key to its
    // section.
    for (const char* trecho : {"[OPCOES]", "TipoFormulario=1", "ModoFacil=0", "[Grade]", "Valor=37", "Ligado=1",
             "[Regua]", "[Form Propriedades]", "Docado=0", "[Form_frmPrincipal]", "pnRodapeVisivel=0",
             "VinhetariumWindowState=1", "[HQ10]", "CaminhoHQ=/livros/hq10.hq"})
        EXPECT_TRUE(bytes.contains(trecho)) << trecho;
}

TEST(Configuracao, PastaDoArquivo)
{
    // With the flag true the program's folder wins over the other two, and its trailing slash is
    // dropped.
    EXPECT_EQ(EscolhePastaConfiguracao(QStringLiteral("/opt/vh/"), true, QStringLiteral("/x/cfg"), QStringLiteral("/home/u")),
        QStringLiteral("/opt/vh"));
    // With the flag false an absolute configuration folder is used, with the program's own
    // subfolder added.
    EXPECT_EQ(EscolhePastaConfiguracao(QStringLiteral("/opt/vh/"), false, QStringLiteral("/x/cfg"), QStringLiteral("/home/u")),
        QStringLiteral("/x/cfg/vinhetarium"));
    EXPECT_EQ(EscolhePastaConfiguracao(QStringLiteral("/opt/vh/"), false, QString(), QStringLiteral("/home/u")),
        QStringLiteral("/home/u/.config/vinhetarium"));
    // a relative XDG_CONFIG_HOME is ignored
    EXPECT_EQ(EscolhePastaConfiguracao(QStringLiteral("/opt/vh/"), false, QStringLiteral("cfg"), QStringLiteral("/home/u")),
        QStringLiteral("/home/u/.config/vinhetarium"));
}

TEST(Configuracao, ControladorAbreUmaVezEReabreQuandoPedido)
{
    TAmbienteControlador a;
    TArquivoConfiguracao* primeiro = &a.Controlador.ArquivoIni();
    // The same address means the second call returned the object already open instead of opening
    // the file again.
    EXPECT_EQ(&a.Controlador.ArquivoIni(), primeiro);
    EXPECT_EQ(primeiro->Caminho(), a.Caminho(QStringLiteral("vinhetarium.ini")));
    a.Controlador.FechaArquivoIni();
    EXPECT_FALSE(a.Controlador.ArquivoIniAberto());
    // Called only for its effect: asking for the file after it was closed opens it again.
    a.Controlador.ArquivoIni();
    EXPECT_TRUE(a.Controlador.ArquivoIniAberto());
}

TEST(Configuracao, InicioLeEFimGravaGradeERegua)
{
    // The environment's constructor has already run Inicializa on a folder with no settings file,
    // so the checks that follow see the defaults.
    TAmbienteControlador a;
    // first start, no file: grid off with step 10, rulers on, all book and page actions off
    EXPECT_EQ(a.Controlador.GetValorGrade(), 10);
    EXPECT_FALSE(a.Controlador.GetUsaGrade());
    EXPECT_TRUE(a.Controlador.GetUsaRegua());
    EXPECT_TRUE(a.Controlador.GetModoFacil());
    EXPECT_TRUE(a.Principal.Marcadas[TAcao::acConfiguraRegua]);
    EXPECT_EQ(a.Ferramentas.Zoom, 100);

    // Scripts the grid dialog's reply. ConfiguraGrade then takes step 15 with the grid on, and
    // AlternaRegua turns the rulers from on to off.
    a.Interacao.Grade = std::make_pair(15, true);
    a.Controlador.ConfiguraGrade();
    a.Controlador.AlternaRegua();
    a.Controlador.SalvaConfiguracoes();

    // A separate reader on the same path while the first controller still exists, so
    // SalvaConfiguracoes itself must have put the values on disk.
    TArquivoConfiguracao ini(a.Caminho(QStringLiteral("vinhetarium.ini")));
    EXPECT_EQ(ini.GetValorGrade(), 15);
    EXPECT_TRUE(ini.GetUsaGrade());
    EXPECT_FALSE(ini.GetUsaRegua());
    ini.SetValorGrade(-40); // a hand-edited file
    ini.SetTipoFormulario(1);
    ini.SetModoFacil(false);

    TPrincipalFalsa principal;
    TVistaFalsa vista;
    TFerramentasFalsas ferramentas;
    TInteracaoFalsa interacao;
    // A second start on the edited file. The object ini is still alive here, so its setters must
    // have reached the file without waiting for its destruction.
    TControlador outro(principal, vista, ferramentas, interacao);
    outro.DefineCaminhoArquivoIni(a.Caminho(QStringLiteral("vinhetarium.ini")));
    outro.Inicializa();
    // The step of -40 is brought up to 0, while the other settings of the same file are still
    // taken as written.
    EXPECT_EQ(outro.GetValorGrade(), 0);
    EXPECT_TRUE(outro.GetUsaGrade());
    EXPECT_FALSE(outro.GetUsaRegua());
    EXPECT_FALSE(principal.Marcadas[TAcao::acConfiguraRegua]);
    EXPECT_EQ(outro.GetTipoFormulario(), 1);
    EXPECT_FALSE(outro.GetModoFacil());
}

TEST(Configuracao, FalhaAoGravarNaSaidaEEngolida)
{
    TAmbienteControlador a;
    // the settings "file" is a folder: nothing can be written, and nothing is thrown
    QDir(a.Pasta()).mkpath(QStringLiteral("pasta.ini"));
    // The controller has already started with a usable path and only now gets the bad one, so the
    // test covers saving and not starting.
    a.Controlador.DefineCaminhoArquivoIni(a.Caminho(QStringLiteral("pasta.ini")));
    EXPECT_NO_THROW(a.Controlador.SalvaConfiguracoes());
}

// --- keys of the actions ---

TEST(Acoes, RefazerTemTeclasProprias)
{
    // Compared with the whole list, so undo must have Ctrl+Z and no other key. Redo is checked key
    // by key and may have more.
    EXPECT_EQ(AtalhosAcao(TAcao::acDesfazer), QList<QKeySequence> {QKeySequence(QStringLiteral("Ctrl+Z"))});
    const QList<QKeySequence> refazer = AtalhosAcao(TAcao::acRefazer);
    EXPECT_TRUE(refazer.contains(QKeySequence(QStringLiteral("Ctrl+Y"))));
    EXPECT_TRUE(refazer.contains(QKeySequence(QStringLiteral("Ctrl+Shift+Z"))));
    EXPECT_FALSE(refazer.contains(QKeySequence(QStringLiteral("Ctrl+Z"))));
}

TEST(Acoes, NenhumaTeclaServeDuasAcoes)
{
    // Collects each key as text over all the actions. insert reports false when the key is already
    // there, and the message then names the second action that claims it. Going from 0 to
    // QuantidadeAcoes needs the enumerators to be numbered without gaps.
    std::set<QString> vistas;
    for (int i = 0; i < QuantidadeAcoes; ++i)
        for (const QKeySequence& k : AtalhosAcao(TAcao(i)))
            EXPECT_TRUE(vistas.insert(k.toString()).second) << NomeAcao(TAcao(i)).toStdString() << " "
                                                           << k.toString().toStdString();
    EXPECT_EQ(NomeAcao(TAcao::acNovaHQ), QStringLiteral("acNovaHQ"));
    EXPECT_EQ(NomeAcao(TAcao::acEspessuraBorda), QStringLiteral("acEspessuraBorda"));
}

} // namespace
