/*
 * Checks the dialog helpers without opening a window, and the texts and base classes of the
 * program's exceptions. The helpers reach the user interface through the shared hooks that
 * GanchosDialogo() returns by reference, so a test installs a fake there, calls a helper, and then
 * looks at what arrived and what came back. Responde must therefore run before the helper it
 * scripts. The fixture empties the hooks before each test and restores them afterwards, which
 * keeps one test's fakes out of the next.
 */
#include "model/comum/ExcecoesVinhetarium.h"
#include "model/comum/Mensagens.h"
#include <gtest/gtest.h>
#include <type_traits>

namespace {

// One call as the fake dialog received it. The members are values, not references, so they can
// still be read after the helper has returned and its arguments are gone.
struct Chamada {
    QString titulo, texto;
    TMsgDlgType tipo;
    TMsgDlgButtons botoes;
    QStringList legendas;
};

// Replaces the hooks with scripted fakes for each test and gives the real ones back afterwards.
class Mensagens : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The copy must be taken before the hooks are emptied; in the other order TearDown would
        // put back an empty set.
        m_guardados = GanchosDialogo();
        GanchosDialogo() = TGanchosDialogo {};
    }
    // This runs even when an assertion ends the test body early. The fakes capture the fixture or
    // local variables by reference, so they must not stay installed once those are gone.
    void TearDown() override { GanchosDialogo() = m_guardados; }

    void Responde(int resultado)
    {
        // The answer is captured by value because the parameter is gone when the dialog is shown.
        // A further call to Responde replaces the answer but leaves the recorded calls in place.
        GanchosDialogo().MostraDialogoBotoes
            = [this, resultado](const QString& titulo, const QString& texto, TMsgDlgType tipo, TMsgDlgButtons botoes,
                  const QStringList& legendas) {
                  chamadas.push_back({titulo, texto, tipo, botoes, legendas});
                  return resultado;
              };
    }

    std::vector<Chamada> chamadas;

private:
    TGanchosDialogo m_guardados;
};

TEST_F(Mensagens, LegendasNaOrdemDosBotoes)
{
    Responde(mrYesToAll);
    // The buttons are combined in a different order from the expected captions: the set is a bit
    // mask, so the order in which it was built is lost and the captions follow a fixed order of
    // their own.
    const int r = MostraDialogo(QStringLiteral("Substituir?"), mtConfirmation,
        Botao(mbYesToAll) | Botao(mbNoToAll) | Botao(mbNo) | Botao(mbYes));
    EXPECT_EQ(r, mrYesToAll);
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].titulo, QStringLiteral("Vinhetarium 2.3"));
    EXPECT_EQ(chamadas[0].texto, QStringLiteral("Substituir?"));
    EXPECT_EQ(chamadas[0].tipo, mtConfirmation);
    EXPECT_EQ(chamadas[0].legendas, QStringList({"&Sim", "&Não", "Não para To&dos", "Sim para &Todos"}));
}

TEST_F(Mensagens, TodasAsLegendas)
{
    TMsgDlgButtons todos = 0;
    // The loop relies on the button values running without gaps from mbYes to mbHelp, which gives
    // the eleven captions below.
    for (int b = mbYes; b <= mbHelp; ++b)
        todos |= Botao(TMsgDlgBtn(b));
    EXPECT_EQ(LegendasBotoes(todos),
        QStringList({"&Sim", "&Não", "&Ok", "&Cancela", "Aborta", "Tenta de Novo", "&Ignora", "Todos",
            "Não para To&dos", "Sim para &Todos", "&Ajuda"}));
    EXPECT_TRUE(LegendasBotoes(0).isEmpty());
}

TEST_F(Mensagens, MostraMensagemSoComOk)
{
    Responde(mrOk);
    MostraMensagem(QStringLiteral("Pronto"));
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].tipo, mtInformation);
    EXPECT_EQ(chamadas[0].botoes, Botao(mbOK));
    EXPECT_EQ(chamadas[0].legendas, QStringList({"&Ok"}));
}

TEST_F(Mensagens, ConfirmaSoComSim)
{
    // Cancelling counts as a refusal: mrYes alone gives true.
    const std::vector<std::pair<int, bool>> casos = {{mrYes, true}, {mrNo, false}, {mrCancel, false}};
    for (const auto& [resultado, esperado] : casos) {
        // Without this the calls of earlier cases would add up, and the size check would fail from
        // the second case on.
        chamadas.clear();
        Responde(resultado);
        EXPECT_EQ(Confirma(QStringLiteral("Salvar?")), esperado) << resultado;
        ASSERT_EQ(chamadas.size(), 1u);
        EXPECT_EQ(chamadas[0].tipo, mtConfirmation);
        EXPECT_EQ(chamadas[0].legendas, QStringList({"&Sim", "&Não"}));
    }
}

TEST_F(Mensagens, SemDialogoInstaladoEhCancelar)
{
    // With no hook the answer is the cautious one, so a question nobody could see is not taken as
    // agreed.
    EXPECT_EQ(MostraDialogo(QStringLiteral("x"), mtWarning, Botao(mbOK)), mrCancel);
    EXPECT_FALSE(Confirma(QStringLiteral("x")));
    QString texto = QStringLiteral("antes");
    EXPECT_FALSE(PerguntaConfirmacao("Nome", "Título", {}, {}, 10, false, texto));
    EXPECT_EQ(texto, QStringLiteral("antes"));
    AbreDocumento(QStringLiteral("manual.html")); // nothing installed: nothing happens
}

TEST_F(Mensagens, MostraDialogoBotoesComTituloProprio)
{
    Responde(mrRetry);
    // Captions given by the caller pass through as they are, and are not derived from the buttons.
    EXPECT_EQ(MostraDialogoBotoes("Outro", "t", mtError, Botao(mbRetry) | Botao(mbAbort), {"A", "B"}), mrRetry);
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].titulo, QStringLiteral("Outro"));
    EXPECT_EQ(chamadas[0].legendas, QStringList({"A", "B"}));
}

TEST_F(Mensagens, PerguntaConfirmacaoSoTrocaOTextoAoConfirmar)
{
    TConjuntoCaracteres recebidosPermitidos, recebidosProibidos;
    int recebidoMaximo = 0;
    // This starts as the opposite of the value passed below, so a hook that never received the
    // argument would be noticed.
    bool recebidoVazio = true;
    bool confirmar = false;
    GanchosDialogo().PerguntaConfirmacao
        = [&](const QString& rotulo, const QString& titulo, const TConjuntoCaracteres& permitidos,
              const TConjuntoCaracteres& proibidos, int maximo, bool vazio, QString& texto) {
              EXPECT_EQ(rotulo, QStringLiteral("Nome"));
              EXPECT_EQ(titulo, QStringLiteral("Renomear"));
              EXPECT_EQ(texto, QStringLiteral("Balão 1"));
              recebidosPermitidos = permitidos;
              recebidosProibidos = proibidos;
              recebidoMaximo = maximo;
              recebidoVazio = vazio;
              // The text is changed even when the answer is false, so it is up to
              // PerguntaConfirmacao to keep that change from its caller.
              texto = QStringLiteral("Novo");
              return confirmar;
          };
    TConjuntoCaracteres proibidos;
    proibidos.set('/');
    QString texto = QStringLiteral("Balão 1");
    EXPECT_FALSE(PerguntaConfirmacao("Nome", "Renomear", {}, proibidos, 30, false, texto));
    EXPECT_EQ(texto, QStringLiteral("Balão 1")); // a cancelled question leaves the text alone
    EXPECT_EQ(recebidosProibidos, proibidos);
    EXPECT_TRUE(recebidosPermitidos.none());
    EXPECT_EQ(recebidoMaximo, 30);
    EXPECT_FALSE(recebidoVazio);
    // The fake holds this variable by reference, so the same hook now confirms.
    confirmar = true;
    EXPECT_TRUE(PerguntaConfirmacao("Nome", "Renomear", {}, proibidos, 30, false, texto));
    EXPECT_EQ(texto, QStringLiteral("Novo"));
}

TEST_F(Mensagens, AbreDocumentoPassaAoGancho)
{
    QString aberto;
    GanchosDialogo().AbreDocumento = [&](const QString& d) { aberto = d; };
    AbreDocumento(QStringLiteral("/tmp/manual/manual.html"));
    EXPECT_EQ(aberto, QStringLiteral("/tmp/manual/manual.html"));
}

TEST(Excecoes, MensagensEHierarquia)
{
    const EVinhetariumArquivoInvalido invalido(QStringLiteral("capa.hq"));
    EXPECT_EQ(invalido.Message(),
        QStringLiteral("O arquivo selecionado [capa.hq] não é um arquivo válido para o Vinhetarium!"));
    EXPECT_NE(dynamic_cast<const EVinhetariumArquivo*>(&invalido), nullptr);
    EXPECT_NE(dynamic_cast<const EVinhetariumException*>(&invalido), nullptr);

    const EVinhetariumFalhaAoCarregar falha;
    EXPECT_EQ(falha.Message(), QStringLiteral("Falha ao carregar o arquivo em disco!"));
    EXPECT_NE(dynamic_cast<const EVinhetariumArquivo*>(&falha), nullptr);

    const EVinhetariumCriarDiretorio criar(QStringLiteral("/hq/Imagens"));
    EXPECT_EQ(criar.Message(),
        QStringLiteral("Falha ao criar o caminho /hq/Imagens. Verifique seus direitos de "
                       "acesso para escrita para o caminho especificado."));
    // Not a file error: handlers of file errors while loading must not swallow it.
    static_assert(!std::is_base_of_v<EVinhetariumException, EVinhetariumCriarDiretorio>);
    // A general handler for Exception still catches it.
    static_assert(std::is_base_of_v<Exception, EVinhetariumCriarDiretorio>);

    // A file name holding "%s" is inserted once, as it is.
    EXPECT_EQ(EVinhetariumArquivoInvalido(QStringLiteral("%s.hq")).Message(),
        QStringLiteral("O arquivo selecionado [%s.hq] não é um arquivo válido para o Vinhetarium!"));
}

} // namespace
