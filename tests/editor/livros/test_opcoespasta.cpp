/*
 * Checks the options window and the folder picker by driving their widgets and methods and reading
 * back the result. The picker tests run on a temporary folder tree, with the program-wide dialog
 * hooks replaced, so that no real question or message opens. A test puts the scripted answer in
 * the fixture before acting; the hooks return it and record what was asked and reported. The
 * earlier hooks are put back after each test.
 */
#include "editor/livros/TConteudoAbrirHQ.h"
#include "editor/livros/TfrmOpcoes.h"
#include "editor/livros/TfrmSelecionaPasta.h"
#include "kit/aparencia/ComponentesVinhetarium.h"
#include "model/comum/Caminhos.h"
#include "model/comum/Dialogos.h"
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The options window shows what it is given and gives back what the user picked.
struct CasoOpcoes {
    int tipo;
    bool facil;
    // Differs from tipo when the given value is none the window offers.
    int tipoMostrado;
};

class Opcoes : public ::testing::TestWithParam<CasoOpcoes> { };

TEST_P(Opcoes, MostraEDevolve)
{
    TfrmOpcoes dialogo;
    dialogo.Carrega(GetParam().tipo, GetParam().facil);
    EXPECT_EQ(dialogo.TipoFormularioEscolhido(), GetParam().tipoMostrado);
    EXPECT_EQ(dialogo.ModoFacilEscolhido(), GetParam().facil);
    // The getter and the radio button must agree: type 0 is the original look, any other shown
    // type leaves that button unchecked.
    EXPECT_EQ(dialogo.rbOriginal->isChecked(), GetParam().tipoMostrado == 0);
}

// 7 and -1 match no choice and fall back to 0, while the easy-mode flag passes through unchanged.
INSTANTIATE_TEST_SUITE_P(Casos, Opcoes,
    ::testing::Values(CasoOpcoes {0, true, 0}, CasoOpcoes {1, false, 1}, CasoOpcoes {7, true, 0},
        CasoOpcoes {-1, false, 0}));

TEST(OpcoesJanela, CliquesDoUsuario)
{
    TfrmOpcoes dialogo;
    dialogo.Carrega(0, true);
    dialogo.Inicializa();
    dialogo.show();
    EXPECT_EQ(dialogo.GetTitulo(), QStringLiteral("Opções"));
    EXPECT_EQ(dialogo.rgTipoFormulario->title(), QStringLiteral("Tipo de Formulário"));
    EXPECT_EQ(dialogo.chModoFacil->text(), QStringLiteral("&Modo Fácil"));
    EXPECT_TRUE(dialogo.chModoFacil->toolTip().startsWith(QStringLiteral("Estabelece uma forma mais simples")));
    // Clicks 5 pixels from the left edge at mid height, on the button's indicator. The default
    // click point is the widget's centre, which can lie past the text, where a radio button or
    // check box does not react.
    QTest::mouseClick(dialogo.rbPadraoWindows, Qt::LeftButton, {}, QPoint(5, dialogo.rbPadraoWindows->height() / 2));
    // Easy mode was loaded as true, so one click turns it off.
    QTest::mouseClick(dialogo.chModoFacil, Qt::LeftButton, {}, QPoint(5, dialogo.chModoFacil->height() / 2));
    EXPECT_EQ(dialogo.TipoFormularioEscolhido(), 1);
    EXPECT_FALSE(dialogo.ModoFacilEscolhido());
    QTest::mouseClick(dialogo.btOk, Qt::LeftButton);
    EXPECT_EQ(dialogo.result(), int(mrOk));
}

// The folder picker on a temporary tree; the name question and the message dialog are scripted.
class SeletorPasta : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Resolves links in the temporary path, so that the paths compared below do not differ
        // just by a link.
        raiz = QDir(temp.path()).canonicalPath();
        ASSERT_TRUE(QDir(raiz).mkpath(QStringLiteral("HQs")));
        // Must be copied before either hook is replaced. Otherwise TearDown would put the scripted
        // ones back, and their captured fixture is gone once the test ends.
        antigos = GanchosDialogo();
        GanchosDialogo().PerguntaConfirmacao = [this](const QString& rotulo, const QString& titulo,
                                                   const TConjuntoCaracteres&, const TConjuntoCaracteres& proibidos,
                                                   int tamanho, bool permiteVazio, QString& texto) {
            perguntas << titulo + u'|' + rotulo;
            proibidosVistos = proibidos;
            tamanhoVisto = tamanho;
            permiteVazioVisto = permiteVazio;
            // No scripted name plays the user cancelling: false is returned and texto stays
            // untouched.
            if (!nome)
                return false;
            texto = *nome;
            return true;
        };
        GanchosDialogo().MostraDialogoBotoes
            = [this](const QString&, const QString& texto, TMsgDlgType tipo, TMsgDlgButtons, const QStringList&) {
                  mensagens << texto;
                  tipos.push_back(tipo);
                  return int(mrOk);
              };
    }
    void TearDown() override { GanchosDialogo() = antigos; }

    QTemporaryDir temp;
    QString raiz;
    TGanchosDialogo antigos;
    // Set it before the action that asks, since the hook reads it during the call; left empty, the
    // question is cancelled.
    std::optional<QString> nome;
    QStringList perguntas;
    QStringList mensagens;
    std::vector<TMsgDlgType> tipos;
    TConjuntoCaracteres proibidosVistos;
    int tamanhoVisto = 0;
    // Starts as the opposite of what the picker should pass, so a false seen later proves the hook
    // received it.
    bool permiteVazioVisto = true;
};

TEST_F(SeletorPasta, SetPastaSoComPastaQueExiste)
{
    TfrmSelecionaPasta seletor;
    seletor.SetPasta(raiz + QStringLiteral("/HQs"));
    EXPECT_EQ(seletor.GetPasta(), raiz + QStringLiteral("/HQs"));
    // A missing folder is ignored, and the last valid one stays current.
    seletor.SetPasta(raiz + QStringLiteral("/naoexiste/mesmo"));
    EXPECT_EQ(seletor.GetPasta(), raiz + QStringLiteral("/HQs"));
    EXPECT_EQ(seletor.GetTitulo(), QStringLiteral("Seleção de Pasta"));
    EXPECT_EQ(seletor.btCriaPasta->toolTip(), QStringLiteral("Cria Nova Pasta"));
    EXPECT_FALSE(seletor.btOk->isDefault());
}

TEST_F(SeletorPasta, CriaPastaEAFazAtual)
{
    TfrmSelecionaPasta seletor;
    seletor.SetPasta(raiz + QStringLiteral("/HQs"));
    nome = QStringLiteral("Capitulo 1");
    QTest::mouseClick(seletor.btCriaPasta, Qt::LeftButton);
    // Fatal, because perguntas[0] is read next. The hook stores each question as title, '|',
    // label.
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0], QStringLiteral("Cria Nova Pasta|Digite o nome da pasta"));
    EXPECT_EQ(tamanhoVisto, 255);
    EXPECT_FALSE(permiteVazioVisto);
    EXPECT_EQ(proibidosVistos, CaracteresArquivoInvalidos);
    EXPECT_TRUE(QDir(raiz + QStringLiteral("/HQs/Capitulo 1")).exists());
    EXPECT_EQ(seletor.GetPasta(), raiz + QStringLiteral("/HQs/Capitulo 1"));
    EXPECT_TRUE(mensagens.isEmpty());
}

// Names that cannot become a new folder: reported, and the picker stays where it was.
class NomePastaRecusado : public SeletorPasta, public ::testing::WithParamInterface<const char*> { };

// CriaPasta is called directly for its return value: a refusal gives false, exactly one error
// message and an unchanged folder.
TEST_P(NomePastaRecusado, FicaNaPastaAnterior)
{
    // A plain file that takes the name the first case asks for. The temporary QFile closes at the
    // end of the statement and leaves an empty file behind.
    ASSERT_TRUE(QFile(raiz + QStringLiteral("/HQs/arquivo")).open(QIODevice::WriteOnly));
    TfrmSelecionaPasta seletor;
    seletor.SetPasta(raiz + QStringLiteral("/HQs"));
    nome = QString::fromUtf8(GetParam());
    EXPECT_FALSE(seletor.CriaPasta());
    EXPECT_EQ(seletor.GetPasta(), raiz + QStringLiteral("/HQs"));
    ASSERT_EQ(mensagens.size(), 1);
    // Safe to index after the size check, as the hook fills tipos and mensagens together.
    EXPECT_EQ(tipos[0], mtError);
    EXPECT_TRUE(QFileInfo(raiz + QStringLiteral("/HQs/arquivo")).isFile());
}

// A name held by a plain file, the parent folder, and blanks alone. The scripted question hands
// back even the blanks as accepted, so the picker itself has to refuse them.
INSTANTIATE_TEST_SUITE_P(Casos, NomePastaRecusado, ::testing::Values("arquivo", "..", "   "));

// nome is left unset, so the question reports a cancel. That is no error: no folder appears and no
// message is shown.
TEST_F(SeletorPasta, PerguntaCanceladaNaoCriaNada)
{
    TfrmSelecionaPasta seletor;
    seletor.SetPasta(raiz + QStringLiteral("/HQs"));
    EXPECT_FALSE(seletor.CriaPasta());
    EXPECT_EQ(QDir(raiz + QStringLiteral("/HQs")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 0);
    EXPECT_TRUE(mensagens.isEmpty());
}

} // namespace
