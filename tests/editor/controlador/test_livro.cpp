/*
 * Tests a book's life in the controller: closing it with the save question, naming and saving it,
 * failed saves, opening, the making of its folders, and the caption and actions in each state.
 * Books are real files in temporary folders, while the dialogs are fakes: Respostas answers
 * questions, Textos answers name prompts and ArquivoHQ is the file picked to open. These have to
 * be filled before the command that asks, and a std::nullopt in Textos is a cancelled prompt.
 * ConfereSemLivro states what having no book looks like, and the failure tests return to it to
 * show that nothing half open is left behind.
 */
#include "model/comum/Textos.h"
#include "model/componentes/TImagem.h"
#include "tests/editor/controlador/FalsosControlador.h"
#include "support/LimiteGravacao.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Actions that need an open book but not a page: they stay on after the last page is deleted.
constexpr TAcao AcoesLivro[] = {TAcao::acNovaPagina, TAcao::acPrimeiraPagina, TAcao::acProximaPagina,
    TAcao::acPaginaAnterior, TAcao::acUltimaPagina, TAcao::acIrParaPagina, TAcao::acFecharHQ, TAcao::acSalvar,
    TAcao::acSalvarComo, TAcao::acAdicionarImagens, TAcao::acConfigurarHQ, TAcao::acVisualizarHQ,
    TAcao::acTransformarEmImagem, TAcao::acTransformarEmHTML, TAcao::acImprimirHQ};
// Actions that need a current page as well: they go off when the last page is deleted and come
// back when undo restores it.
constexpr TAcao AcoesDaPagina[] = {TAcao::acConfiguraPagina, TAcao::acRedimensionaPagina, TAcao::acConfiguraGrid,
    TAcao::acConfiguraRegua, TAcao::acMenosZoom, TAcao::acMaisZoom, TAcao::acAplicaLeiaute};

// Gives an empty array when the file cannot be opened, so a missing file and an empty one look the
// same to the caller.
QByteArray Le(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces what the file held. The function returns void because ASSERT_TRUE needs that, and a
// failed assert leaves this function but not the test that called it. The file is closed on
// return, so the caller can open it at once.
void Grava(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Every action of a group has the expected state.
void ConfereGrupo(const TPrincipalFalsa& p, const TAcao* inicio, const TAcao* fim, bool esperado)
{
    // The range is half open, as std::begin and std::end give it; the action's name goes into the
    // message because one check serves the whole group.
    for (const TAcao* a = inicio; a != fim; ++a)
        EXPECT_EQ(p.Habilitada(*a), esperado) << NomeAcao(*a).toStdString();
}

// The editor holds no book and nothing can reach one.
void ConfereSemLivro(const TAmbienteControlador& a)
{
    EXPECT_EQ(a.Controlador.HQ(), nullptr);
    EXPECT_EQ(a.Controlador.PilhaOperacoes(), nullptr);
    EXPECT_FALSE(a.Vista.Visivel);
    EXPECT_EQ(a.Vista.Pagina, nullptr);
    ConfereGrupo(a.Principal, std::begin(AcoesLivro), std::end(AcoesLivro), false);
    ConfereGrupo(a.Principal, std::begin(AcoesDaPagina), std::end(AcoesDaPagina), false);
    // These six are outside both groups because their state does not follow the group's: paste,
    // undo and redo, for instance, are off in a new book too.
    for (TAcao x : {TAcao::acExcluiPagina, TAcao::acDesfazer, TAcao::acRefazer, TAcao::acRecortar, TAcao::acCopiar,
             TAcao::acColar})
        EXPECT_FALSE(a.Principal.Habilitada(x)) << NomeAcao(x).toStdString();
    EXPECT_EQ(a.Principal.Titulo, QStringLiteral("Vinhetarium 2.3"));
}

// Every command, run without a book, does nothing and does not fail.
void ExecutaTudoSemLivro(TAmbienteControlador& a)
{
    TControlador& c = a.Controlador;
    c.NovaPagina();
    c.PrimeiraPagina();
    c.ProximaPagina();
    c.PaginaAnterior();
    c.UltimaPagina();
    c.IrParaPagina();
    c.ExcluiPagina();
    // Without a book there is no page, component or operation to hand over, so this call and the
    // two further down pass null and must cope with it.
    c.ClonaPagina(nullptr);
    c.Desfaz();
    c.Refaz();
    c.Copia();
    c.Recorta();
    c.Cola();
    c.SelecionaBalao();
    c.InsereComponente();
    c.AplicaEstiloFonte(fsBold);
    c.EscolheCorBorda();
    c.AplicaEspessuraBorda(-1);
    c.ObjetoEscolhido(nullptr);
    c.RegistraOperacao(nullptr, toInclusao);
    c.ConfirmaOperacao();
    // Both calls report success: with no book there is nothing to lose, so whoever asked may go
    // on.
    EXPECT_TRUE(c.SalvaHQ());
    EXPECT_TRUE(c.ConfirmaFecharHQ(true));
}

// --- the save question ---

enum class Estado { SemLivro, NaoModificado, Modificado };
// The last two say yes to saving and then fail, one because the folder is gone and the other
// because the name prompt is cancelled. Both must end as Cancelar does, with the book still open.
enum class Resposta { Sim, Nao, Cancelar, SimFalhaGravar, SimNomeCancelado };

struct CasoFechar {
    const char* Nome;
    Estado Livro;
    Resposta Escolha;
    // What ConfirmaFecharHQ returns: true when the caller may go on, either because there was
    // nothing to save or because the user settled it.
    bool Resultado;
    bool Fechado; // no book afterwards
    bool Gravado; // the book's file exists
    int PerguntasSalvar;
};

class PerguntaSalvar : public ::testing::TestWithParam<CasoFechar> { };

TEST_P(PerguntaSalvar, DecideSeFechaESalva)
{
    const CasoFechar c = GetParam();
    TAmbienteControlador a;
    // The name typed below is "livro"; the extension is added on saving, which gives this path.
    const QString arquivo = a.Caminho(QStringLiteral("livro.hq"));
    if (c.Livro != Estado::SemLivro) {
        THQ& hq = a.NovoLivro(2);
        // Saving clears the modified mark that a new book starts with. The file is then removed,
        // so finding it after the close would mean that an unmodified book had been written again.
        if (c.Livro == Estado::NaoModificado) {
            hq.SetNomeArquivo(arquivo);
            ASSERT_TRUE(hq.Salva());
            ASSERT_FALSE(hq.GetModificado());
            QFile::remove(arquivo);
        }
    }
    // The answer is queued even in the rows that expect no question. Those rows use Cancelar, so a
    // question asked by mistake would also turn the result to false.
    switch (c.Escolha) {
    case Resposta::Sim:
        a.Interacao.Respostas = {mrYes};
        a.Interacao.Textos = {QStringLiteral("livro")};
        break;
    case Resposta::Nao:
        a.Interacao.Respostas = {mrNo};
        break;
    case Resposta::Cancelar:
        a.Interacao.Respostas = {mrCancel};
        break;
    case Resposta::SimFalhaGravar:
        a.Interacao.Respostas = {mrYes};
        a.Interacao.Textos = {QStringLiteral("livro")};
        // Points the book at a folder that does not exist, so the yes is followed by a write that
        // fails. The check is there because HQ() is null when no book is open.
        if (THQ* hq = a.Controlador.HQ())
            hq->SetPasta(a.Caminho(QStringLiteral("sumiu")));
        break;
    case Resposta::SimNomeCancelado:
        a.Interacao.Respostas = {mrYes};
        a.Interacao.Textos = {std::nullopt};
        break;
    }

    EXPECT_EQ(a.Controlador.ConfirmaFecharHQ(true), c.Resultado);
    EXPECT_EQ(a.Controlador.HQ() == nullptr, c.Fechado);
    EXPECT_EQ(QFileInfo::exists(arquivo), c.Gravado);
    // Counts the save question alone, so an error message shown after it does not disturb the
    // number.
    EXPECT_EQ(a.Interacao.TextosPerguntas().count(Textos::PerguntaSalvarHQ), c.PerguntasSalvar);
    if (c.Fechado) {
        ConfereSemLivro(a);
    } else {
        // still open, still modified, still shown
        ASSERT_NE(a.Controlador.HQ(), nullptr);
        EXPECT_TRUE(a.Controlador.HQ()->GetModificado());
        EXPECT_NE(a.Controlador.PilhaOperacoes(), nullptr);
        EXPECT_TRUE(a.Vista.Visivel);
        EXPECT_TRUE(a.Principal.Habilitada(TAcao::acSalvar));
    }
    // Uses filter, which matches part of a text, because the message goes on with the file and the
    // reason after the fixed sentence.
    if (c.Escolha == Resposta::SimFalhaGravar) {
        EXPECT_EQ(a.Interacao.TextosPerguntas().filter(Textos::FalhaSalvarHQ).size(), 1);
    }
}

// The lambda names the tests after the Nome field, so these names have to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Controlador, PerguntaSalvar,
    ::testing::Values(CasoFechar {"SemLivro", Estado::SemLivro, Resposta::Cancelar, true, true, false, 0},
        CasoFechar {"NaoModificado", Estado::NaoModificado, Resposta::Cancelar, true, true, false, 0},
        CasoFechar {"Sim", Estado::Modificado, Resposta::Sim, true, true, true, 1},
        CasoFechar {"Nao", Estado::Modificado, Resposta::Nao, true, true, false, 1},
        CasoFechar {"Cancelar", Estado::Modificado, Resposta::Cancelar, false, false, false, 1},
        CasoFechar {"FalhaAoGravar", Estado::Modificado, Resposta::SimFalhaGravar, false, false, false, 1},
        CasoFechar {"NomeCancelado", Estado::Modificado, Resposta::SimNomeCancelado, false, false, false, 1}),
    [](const auto& info) { return std::string(info.param.Nome); });

TEST(Livro, FecharSemFecharSoPergunta)
{
    TAmbienteControlador a;
    a.NovoLivro(1);
    a.Interacao.Respostas = {mrNo};
    // With false the method asks and answers but leaves the book open, even after a "no" that
    // would otherwise close it.
    EXPECT_TRUE(a.Controlador.ConfirmaFecharHQ(false));
    EXPECT_NE(a.Controlador.HQ(), nullptr);
}

// --- the file name ---

struct CasoNome {
    const char* Digitado;
    const char* Gravado; // null: refused
};

class NomeArquivo : public ::testing::TestWithParam<CasoNome> { };

TEST_P(NomeArquivo, ValidadoInteiroDentroDaPasta)
{
    const CasoNome c = GetParam();
    TAmbienteControlador a;
    a.NovoLivro(1);
    // The nullopt is for the refused names: after the error the prompt comes back, and cancelling
    // it ends the save. An accepted name uses up the first entry alone.
    a.Interacao.Textos = {QString::fromUtf8(c.Digitado), std::nullopt};
    const bool salvo = a.Controlador.SalvaHQ();
    EXPECT_EQ(salvo, c.Gravado != nullptr);
    if (c.Gravado) {
        EXPECT_TRUE(QFileInfo::exists(a.Caminho(QString::fromUtf8(c.Gravado))));
        EXPECT_EQ(a.Controlador.HQ()->GetNomeArquivo(), a.Caminho(QString::fromUtf8(c.Gravado)));
        EXPECT_EQ(a.Interacao.PerguntasTexto.size(), 1u);
    } else {
        // refused with a message and asked again (then cancelled); nothing written anywhere
        EXPECT_EQ(a.Interacao.PerguntasTexto.size(), 2u);
        ASSERT_FALSE(a.Interacao.Perguntas.empty());
        EXPECT_EQ(a.Interacao.Perguntas[0].Tipo, mtError);
        // Looks for both spellings of the extension because a name typed with ".HQ" keeps it.
        EXPECT_TRUE(QDir(a.Pasta()).entryList({QStringLiteral("*.hq"), QStringLiteral("*.HQ")}, QDir::Files).isEmpty());
        // This is where "../fora" would have ended up, beside the book's folder and not in it.
        EXPECT_FALSE(QFileInfo::exists(QDir(a.Pasta()).filePath(QStringLiteral("../fora.hq"))));
        // A refused name must not stick to the book, or the next plain save would use it without
        // asking.
        EXPECT_TRUE(a.Controlador.HQ()->GetNomeArquivo().isEmpty());
        EXPECT_TRUE(a.Controlador.HQ()->GetModificado());
    }
}

// Accepted names lose the spaces around them and get ".hq" unless they already end in it, in
// either case. The others are refused whole and not cut down to a usable part: "a/b" is not saved
// as "b".
INSTANTIATE_TEST_SUITE_P(Controlador, NomeArquivo,
    ::testing::Values(CasoNome {"Minha", "Minha.hq"}, CasoNome {"Minha.HQ", "Minha.HQ"},
        CasoNome {"  Minha  ", "Minha.hq"}, CasoNome {"Saga do Herói", "Saga do Herói.hq"}, CasoNome {"a/b", nullptr},
        CasoNome {"../fora", nullptr}, CasoNome {"..", nullptr}, CasoNome {".", nullptr}, CasoNome {"   ", nullptr},
        CasoNome {"x:y", nullptr}, CasoNome {"a\\b", nullptr}, CasoNome {"que?", nullptr},
        CasoNome {"tab\tulado", nullptr}));

TEST(Livro, PerguntaDoNomeComoNoModelo)
{
    TAmbienteControlador a;
    // The book's name looks like a Windows path; the prompt starts with what follows the last
    // backslash, "Minha".
    a.NovoLivro(1, QStringLiteral("C:\\x\\Minha"));
    a.Controlador.SalvaHQ();
    ASSERT_EQ(a.Interacao.PerguntasTexto.size(), 1u);
    // The reference points into the list of prompts, so it holds as long as no further prompt is
    // added.
    const auto& p = a.Interacao.PerguntasTexto[0];
    EXPECT_EQ(p.Inicial, QStringLiteral("Minha"));
    EXPECT_EQ(p.Titulo, QStringLiteral("Salvar HQ Como..."));
    EXPECT_EQ(p.Rotulo, QStringLiteral("Digite o nome de sua história"));
    EXPECT_EQ(p.TamanhoMaximo, 255);
    EXPECT_FALSE(p.PermiteVazio);
    EXPECT_TRUE(p.Proibidos.test(':'));
    EXPECT_TRUE(p.Proibidos.test('/'));
}

TEST(Livro, SalvarComoSemprePerguntaAPartirDoNomeAtual)
{
    TAmbienteControlador a;
    a.NovoLivro(1);
    a.Interacao.Textos = {QStringLiteral("primeiro")};
    // The first save has to ask, because the new book has no file yet; from then on the book knows
    // its file.
    ASSERT_TRUE(a.Controlador.SalvaHQ());
    // a plain save does not ask again
    ASSERT_TRUE(a.Controlador.SalvaHQ());
    EXPECT_EQ(a.Interacao.PerguntasTexto.size(), 1u);
    // save as asks, starting from the file name
    a.Interacao.Textos = {QStringLiteral("segundo")};
    ASSERT_TRUE(a.Controlador.SalvaHQComo());
    ASSERT_EQ(a.Interacao.PerguntasTexto.size(), 2u);
    // Here the prompt starts from the file name with its extension, while a book that was never
    // saved starts from the book's name.
    EXPECT_EQ(a.Interacao.PerguntasTexto[1].Inicial, QStringLiteral("primeiro.hq"));
    EXPECT_TRUE(QFileInfo::exists(a.Caminho(QStringLiteral("segundo.hq"))));
    // saved over its own file: no question about replacing it
    a.Interacao.Textos = {QStringLiteral("segundo.hq")};
    ASSERT_TRUE(a.Controlador.SalvaHQComo());
    EXPECT_TRUE(a.Interacao.Perguntas.empty());
    // each successful save reached the recent-books list; nothing else did
    EXPECT_EQ(a.Recentes.Registrados.size(), 4);
    // An entry is the book's name, a bar and the full path. The four entries are two saves as
    // "primeiro" and two as "segundo".
    EXPECT_EQ(a.Recentes.Registrados.last(), QStringLiteral("Aventuras|") + a.Caminho(QStringLiteral("segundo.hq")));
}

TEST(Livro, PerguntaAntesDeSobrescreverOutroArquivo)
{
    TAmbienteControlador a;
    a.NovoLivro(1);
    const QString outro = a.Caminho(QStringLiteral("outro.hq"));
    // The content is not a book at all, so any write to the file shows up when it is compared.
    Grava(outro, "de outro livro");

    // No: asked again, then cancelled; the other file is untouched
    a.Interacao.Textos = {QStringLiteral("outro"), std::nullopt};
    a.Interacao.Respostas = {mrNo};
    EXPECT_FALSE(a.Controlador.SalvaHQ());
    EXPECT_EQ(a.Interacao.Perguntas.size(), 1u);
    EXPECT_EQ(a.Interacao.Perguntas[0].Texto, QStringLiteral("O arquivo outro.hq já existe. Deseja substituí-lo?"));
    EXPECT_EQ(Le(outro), QByteArray("de outro livro"));
    // Turning down the replacement also leaves the book without a name, so the next save asks
    // again.
    EXPECT_TRUE(a.Controlador.HQ()->GetNomeArquivo().isEmpty());

    // Yes: replaced
    a.Interacao.Textos = {QStringLiteral("outro")};
    a.Interacao.Respostas = {mrYes};
    EXPECT_TRUE(a.Controlador.SalvaHQ());
    EXPECT_NE(Le(outro), QByteArray("de outro livro"));
}

// A book opened from a file whose name holds ':' or '\': "Salvar como" starts from that very name, and
// the book whose name a Windows reading would give is another file, replaced only after the question.
TEST(Livro, SalvarComoDeLivroComNomeHostilPerguntaAntesDeSobrescrever)
{
    // Both characters are allowed in a Linux file name. Read as Windows paths, "capa:01.hq" and
    // "a\01.hq" would both shrink to "01.hq", which is the other file created below.
    for (const QString& nome : {QStringLiteral("capa:01.hq"), QStringLiteral("a\\01.hq")}) {
        TAmbienteControlador a;
        {
            // Lives in its own block so that the book is written and gone before the controller
            // opens it from disk.
            THQ hq;
            hq.SetNome(QStringLiteral("Escolhido"));
            hq.SetPasta(a.Pasta());
            hq.SetNomeArquivo(nome);
            hq.NovaPagina();
            ASSERT_TRUE(hq.Salva());
        }
        const QString outro = a.Caminho(QStringLiteral("01.hq"));
        Grava(outro, "de outro livro");
        ASSERT_TRUE(a.Controlador.AbreArquivoHQ(a.Caminho(nome)));
        // "01" becomes "01.hq", which exists, so the question appears. The "no" brings the prompt
        // back, and the nullopt cancels it.
        a.Interacao.Textos = {QStringLiteral("01"), std::nullopt};
        a.Interacao.Respostas = {mrNo};
        EXPECT_FALSE(a.Controlador.SalvaHQComo());
        ASSERT_FALSE(a.Interacao.PerguntasTexto.empty());
        EXPECT_EQ(a.Interacao.PerguntasTexto[0].Inicial, nome);
        EXPECT_EQ(a.Interacao.TextosPerguntas(), QStringList {QStringLiteral("O arquivo 01.hq já existe. Deseja substituí-lo?")});
        EXPECT_EQ(Le(outro), QByteArray("de outro livro"));
        // A plain save still goes to the book's own file.
        EXPECT_TRUE(a.Controlador.SalvaHQ());
        EXPECT_EQ(Le(outro), QByteArray("de outro livro"));
        // Read back from disk by a separate object: the book's name shows that the plain save went
        // to the file with the odd name.
        THQ relido;
        relido.Carrega(a.Caminho(nome));
        EXPECT_EQ(relido.GetNome(), QStringLiteral("Escolhido"));
    }
}

// A picture whose name the book file would change stops the save; the message says which and why, not
// that the disk failed.
TEST(Livro, NomeDeImagemQueOArquivoTrocariaDizPorQueNaoSalvou)
{
    TAmbienteControlador a;
    THQ& hq = a.NovoLivro(1);
    a.Interacao.Textos = {QStringLiteral("livro")};
    ASSERT_TRUE(a.Controlador.SalvaHQ());
    const QString arquivo = a.Caminho(QStringLiteral("livro.hq"));
    // Content of the last good save; the refused save must leave these bytes exactly as they are.
    const QByteArray antigo = Le(arquivo);

    // The character in this name is the one that the message gives as U+65E5.
    hq.GetPagina(1)->AdicionaImagem()->SetArquivo(QStringLiteral("foto日.jpg"));
    EXPECT_FALSE(a.Controlador.SalvaHQ());
    // Read after the failed save, which is what fills it in. It names the page, the picture and
    // the character, so the user can find what to rename.
    const QString motivo = hq.GetMotivoFalhaSalvar();
    EXPECT_TRUE(motivo.contains(QStringLiteral("página 1, imagem \"Imagem 1\""))) << qPrintable(motivo);
    EXPECT_TRUE(motivo.contains(QStringLiteral("U+65E5"))) << qPrintable(motivo);
    EXPECT_TRUE(a.Interacao.TextosPerguntas().contains(motivo));
    EXPECT_FALSE(a.Interacao.TextosPerguntas().contains(Textos::FalhaSalvarHQ));
    EXPECT_EQ(Le(arquivo), antigo);
    EXPECT_TRUE(hq.GetModificado());
    EXPECT_EQ(hq.GetNomeArquivo(), arquivo);
}

TEST(Livro, FalhaAoSalvarMantemArquivoAntigoENome)
{
    TAmbienteControlador a;
    THQ& hq = a.NovoLivro(1);
    a.Interacao.Textos = {QStringLiteral("livro")};
    ASSERT_TRUE(a.Controlador.SalvaHQ());
    const QString arquivo = a.Caminho(QStringLiteral("livro.hq"));
    const QByteArray antigo = Le(arquivo);
    // Drops the entry from the good save, so the list can be checked as empty after the failed
    // one.
    a.Recentes.Registrados.clear();

    // save as into a folder that is gone: the message, the old name kept, still modified
    hq.GetPagina(1)->AdicionaBalao();
    hq.SetPasta(a.Caminho(QStringLiteral("sumiu")));
    a.Interacao.Textos = {QStringLiteral("novo")};
    EXPECT_FALSE(a.Controlador.SalvaHQComo());
    EXPECT_EQ(a.Interacao.TextosPerguntas().filter(Textos::FalhaSalvarHQ).size(), 1);
    // The name typed in the prompt may replace the old one only after the write works; otherwise a
    // plain save would go to a file that was never made.
    EXPECT_EQ(hq.GetNomeArquivo(), arquivo);
    EXPECT_TRUE(hq.GetModificado());
    EXPECT_TRUE(a.Recentes.Registrados.isEmpty());
    // Back to the real folder, since the saves below must be able to succeed.
    hq.SetPasta(a.Pasta());

    // a folder that cannot be written (meaningless for root, who writes anyway)
    if (geteuid() != 0) {
        QFile::setPermissions(a.Pasta(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_FALSE(a.Controlador.SalvaHQ());
        // Write permission comes back before the checks. The failed save above uses EXPECT and not
        // ASSERT, so this line runs even if that check fails, and the last save depends on it.
        QFile::setPermissions(a.Pasta(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_TRUE(hq.GetModificado());
        EXPECT_EQ(Le(arquivo), antigo);
    }
    // the program goes on: the next save works
    EXPECT_TRUE(a.Controlador.SalvaHQ());
    // The same book object saves normally once the obstacle is gone, and only then stops being
    // modified.
    EXPECT_FALSE(hq.GetModificado());
    EXPECT_NE(a.Controlador.PilhaOperacoes(), nullptr);
}

namespace {

// What stands in the way of saving the book again, and the reason its message then gives.
enum class Obstaculo { LimiteTamanho, PastaComONome, PastaSumiu, SomenteLeitura };

struct CasoFalhaSalvar {
    const char* nome;
    Obstaculo obstaculo;
    const char* arquivo; // the file the message names, in the book's folder
    const char* motivo;
};

// GoogleTest finds this by the namespace of its argument, so it has to stay beside
// CasoFalhaSalvar. Failures then show the case's name and not the raw bytes of the struct.
void PrintTo(const CasoFalhaSalvar& caso, std::ostream* saida) { *saida << caso.nome; }

class FalhaAoSalvar : public ::testing::TestWithParam<CasoFalhaSalvar> {};

} // namespace

// The fixed advice about a read-only file is not the whole story when the disk is full: the message goes
// on with the file and the reason. The book stays modified and its old file whole.
TEST_P(FalhaAoSalvar, MensagemDizOArquivoEOMotivo)
{
    const CasoFalhaSalvar& c = GetParam();
    TAmbienteControlador a;
    THQ& hq = a.NovoLivro(2);
    a.Interacao.Textos = {QStringLiteral("livro")};
    ASSERT_TRUE(a.Controlador.SalvaHQ());
    const QString arquivo = a.Caminho(QStringLiteral("livro.hq"));
    // Taken before the obstacle is set up, when the file is known to be whole.
    const QByteArray antigo = Le(arquivo);
    // Nothing may be left beside the book.
    QStringList arquivos = QDir(a.Pasta()).entryList(QDir::Files | QDir::Hidden);
    // Gives the book an unsaved change, so that it must still be marked as modified after the
    // failure.
    hq.GetPagina(1)->AdicionaBalao();
    // A pointer, so that the limit can start inside one case of the switch and be lifted right
    // after the save.
    std::unique_ptr<TLimiteGravacao> limite;
    switch (c.obstaculo) {
    case Obstaculo::LimiteTamanho:
        // Half the size of the old file: if that has 1000 bytes the limit is 500, and the same
        // book with one more balloon cannot fit.
        limite = std::make_unique<TLimiteGravacao>(rlim_t(antigo.size() / 2));
        break;
    case Obstaculo::PastaComONome:
        // A folder takes the file's name. The name also leaves the expected list, because the
        // listing asks for files and a folder does not appear in it.
        ASSERT_TRUE(QFile::remove(arquivo));
        ASSERT_TRUE(QDir(a.Pasta()).mkdir(QStringLiteral("livro.hq")));
        arquivos.removeOne(QStringLiteral("livro.hq"));
        break;
    case Obstaculo::PastaSumiu:
        hq.SetPasta(a.Caminho(QStringLiteral("sumiu")));
        break;
    case Obstaculo::SomenteLeitura:
        // The folder itself stays writable, so it is the file's own mark that has to stop the
        // save.
        ASSERT_TRUE(QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        break;
    }
    const bool salvo = a.Controlador.SalvaHQ();
    // Lifted before the checks, so that the limit covers the save and nothing else.
    limite.reset();

    EXPECT_FALSE(salvo);
    ASSERT_FALSE(a.Interacao.Perguntas.empty());
    // The fixed text comes first, then a new line with the file and the reason, such as "Arquivo
    // .../sumiu/livro.hq: o arquivo ou a pasta não existe." Both values go into one arg call, so a
    // percent sign in the path is not taken for a placeholder.
    EXPECT_EQ(a.Interacao.Perguntas.back().Texto,
        Textos::FalhaSalvarHQ + QStringLiteral("\nArquivo %1: %2.").arg(a.Caminho(QString::fromUtf8(c.arquivo)), QString::fromUtf8(c.motivo)));
    EXPECT_EQ(a.Interacao.Perguntas.back().Tipo, mtError);
    EXPECT_TRUE(hq.GetModificado());
    // In the other two cases the save does not aim at the old file: it was removed on purpose, or
    // the path leads into another folder.
    if (c.obstaculo == Obstaculo::LimiteTamanho || c.obstaculo == Obstaculo::SomenteLeitura)
        EXPECT_EQ(Le(arquivo), antigo);
    // Hidden files are listed too, so a temporary file left by the failed save would show up here.
    EXPECT_EQ(QDir(a.Pasta()).entryList(QDir::Files | QDir::Hidden), arquivos);
}

INSTANTIATE_TEST_SUITE_P(Controlador, FalhaAoSalvar,
    ::testing::Values(
        CasoFalhaSalvar {"LimiteTamanho", Obstaculo::LimiteTamanho, "livro.hq", "o arquivo excede o tamanho máximo permitido"},
        CasoFalhaSalvar {"PastaComONome", Obstaculo::PastaComONome, "livro.hq", "há uma pasta com esse nome"},
        CasoFalhaSalvar {"PastaSumiu", Obstaculo::PastaSumiu, "sumiu/livro.hq", "o arquivo ou a pasta não existe"},
        CasoFalhaSalvar {"SomenteLeitura", Obstaculo::SomenteLeitura, "livro.hq", "o arquivo está marcado como somente leitura"}),
    [](const ::testing::TestParamInfo<CasoFalhaSalvar>& info) { return std::string(info.param.nome); });

// --- opening ---

TEST(Livro, AbrirLivroMostraPrimeiraPaginaSemRegistrarRecente)
{
    TAmbienteControlador a;
    {
        THQ hq;
        hq.SetPasta(a.Pasta());
        hq.SetNome(QStringLiteral("Salvo"));
        hq.SetNomeArquivo(QStringLiteral("salvo.hq"));
        hq.NovaPagina();
        hq.NovaPagina();
        ASSERT_TRUE(hq.Salva());
    }
    // Zoom is changed before the book is opened, so the 1.0 found afterwards shows that opening
    // resets it. GetZoom gives a factor, while the tool window shows the same value as 100 per
    // cent.
    a.Controlador.AplicaZoom(300);
    a.Interacao.ArquivoHQ = a.Caminho(QStringLiteral("salvo.hq"));
    a.Controlador.AbreHQ();
    ASSERT_NE(a.Controlador.HQ(), nullptr);
    EXPECT_NE(a.Controlador.PilhaOperacoes(), nullptr);
    EXPECT_EQ(a.Controlador.HQ()->GetNumeroPaginaAtual(), 1);
    EXPECT_EQ(a.Vista.Pagina, a.Controlador.HQ()->GetPagina(1));
    EXPECT_TRUE(a.Vista.Visivel);
    EXPECT_EQ(a.Controlador.GetZoom(), 1.0L);
    EXPECT_EQ(a.Ferramentas.Zoom, 100);
    EXPECT_EQ(a.Principal.Titulo, QStringLiteral("Vinhetarium 2.3 - Salvo - Página 1 [1/2]"));
    // Opening by itself adds nothing to the recent books, whereas a successful save does.
    EXPECT_TRUE(a.Recentes.Registrados.isEmpty());
    // Opening also creates the book's working folders beside its file.
    for (const char* pasta : {"Html", "Paginas Geradas", "Imagens", "Temp"})
        EXPECT_TRUE(QFileInfo(a.Caminho(QString::fromLatin1(pasta))).isDir()) << pasta;
}

TEST(Livro, AbrirCanceladoMantemOLivroAtual)
{
    TAmbienteControlador a;
    THQ& hq = a.NovoLivro(2);
    // The "no" permits closing, but the book may go only once another file has been chosen; with
    // none chosen it stays.
    a.Interacao.Respostas = {mrNo};
    a.Controlador.AbreHQ(); // no file chosen
    EXPECT_EQ(a.Controlador.HQ(), &hq);
    // Cancel at the save question: the dialog is not even opened
    a.Interacao.Respostas = {mrCancel};
    a.Controlador.AbreHQ();
    // Still 1, from the first attempt: cancelling the save question ends the command before the
    // file dialog.
    EXPECT_EQ(a.Interacao.ChamadasArquivo, 1);
    EXPECT_EQ(a.Controlador.HQ(), &hq);
}

TEST(Livro, AbrirArquivoInvalidoDeixaSemLivro)
{
    TAmbienteControlador a;
    a.NovoLivro(2);
    const QString lixo = a.Caminho(QStringLiteral("lixo.hq"));
    Grava(lixo, "isto não é um livro, só texto qualquer");
    // The old book is given up before the new file is read, so when the reading fails there is no
    // book to go back to.
    a.Interacao.Respostas = {mrNo};
    a.Interacao.ArquivoHQ = lixo;
    a.Controlador.AbreHQ();
    ConfereSemLivro(a);
    EXPECT_TRUE(a.Interacao.TextosPerguntas().contains(
        QStringLiteral("O arquivo selecionado [lixo.hq] não é um arquivo válido para o Vinhetarium!")));
    // Run in the state that a failure leaves, not just in a fresh editor, and followed by the same
    // check to show that no command brought part of a book back.
    ExecutaTudoSemLivro(a);
    ConfereSemLivro(a);
}

TEST(Livro, FalhaAoCriarPastasDeixaSemLivro)
{
    TAmbienteControlador a;
    const QString pasta = a.Caminho(QStringLiteral("livros"));
    QDir().mkpath(pasta);
    {
        THQ hq;
        hq.SetPasta(pasta);
        hq.SetNomeArquivo(QStringLiteral("livro.hq"));
        hq.NovaPagina();
        ASSERT_TRUE(hq.Salva());
    }
    // "Html" is a file, so the folder cannot be made (for root too)
    Grava(QDir(pasta).filePath(QStringLiteral("Html")), "x");
    // Another book is open at this point, so the failure must also leave that one closed.
    a.NovoLivro(1);
    a.Interacao.Respostas = {mrNo};
    a.Interacao.ArquivoHQ = QDir(pasta).filePath(QStringLiteral("livro.hq"));
    a.Controlador.AbreHQ();
    ConfereSemLivro(a);
    // the loaded book's folder is the file's folder, written with its final separator
    const QString esperado = QString(Textos::FalhaCriarDiretorio).replace(QStringLiteral("%s"), pasta + u'/');
    EXPECT_TRUE(a.Interacao.TextosPerguntas().contains(esperado)) << a.Interacao.TextosPerguntas().join(u'\n').toStdString();
    ExecutaTudoSemLivro(a);
    ConfereSemLivro(a);

    // a new book in that folder is refused the same way
    auto nova = std::make_unique<THQ>();
    nova->SetPasta(pasta);
    // Ownership goes into the call, so the refused book cannot be used here afterwards.
    EXPECT_FALSE(a.Controlador.AssumeNovaHQ(std::move(nova)));
    ConfereSemLivro(a);
}

TEST(Livro, CriaPastasAceitaNomeAlternativo)
{
    QTemporaryDir d;
    QDir(d.path()).mkpath(QStringLiteral("images"));
    // An existing "images" counts as the picture folder, so no second one called "Imagens" is made
    // next to it.
    EXPECT_TRUE(TControlador::CriaPastas(d.path(), QStringLiteral("Imagens"), {QStringLiteral("images")}));
    EXPECT_FALSE(QFileInfo::exists(QDir(d.path()).filePath(QStringLiteral("Imagens"))));
    // When neither name exists, the folder is created with the main name, "Temp", not with the
    // alternative.
    EXPECT_TRUE(TControlador::CriaPastas(d.path(), QStringLiteral("Temp"), {QStringLiteral("temp")}));
    EXPECT_TRUE(QFileInfo(QDir(d.path()).filePath(QStringLiteral("Temp"))).isDir());
}

namespace {
// Keeps unhandled errors in a list of their own, so the test can tell them from ordinary messages,
// which land in Perguntas.
struct TInteracaoComErros : TInteracaoFalsa {
    QStringList Erros;
    void MostraErroNaoTratado(const QString& texto) override { Erros << texto; }
};
} // namespace

// A book that cannot be read and a folder that cannot be made are errors no command handles: they go to
// the program's own error display, not to the message dialog titled with the version.
TEST(Livro, ErrosDeCargaEPastasVaoAoMostradorDeErrosDoPrograma)
{
    enum class Falha { ArquivoInvalido, PastaBloqueada };
    for (const Falha falha : {Falha::ArquivoInvalido, Falha::PastaBloqueada}) {
        QTemporaryDir d;
        TPrincipalFalsa principal;
        TVistaFalsa vista;
        TFerramentasFalsas ferramentas;
        TInteracaoComErros interacao;
        TRecentesFalsos recentes;
        // Put together by hand because the test needs its own interaction object. The controller
        // is declared after the fakes it is given, so it is destroyed before them.
        TControlador c {principal, vista, ferramentas, interacao, &recentes};
        // Set ahead of Inicializa, so the settings file is already placed in the temporary folder
        // when the controller starts up.
        c.DefineCaminhoArquivoIni(QDir(d.path()).filePath(QStringLiteral("vinhetarium.ini")));
        c.Inicializa();
        const QString livro = QDir(d.path()).filePath(QStringLiteral("livro.hq"));
        if (falha == Falha::ArquivoInvalido) {
            Grava(livro, "isto nao e um livro");
        } else {
            THQ hq;
            hq.SetPasta(d.path());
            hq.SetNomeArquivo(QStringLiteral("livro.hq"));
            hq.NovaPagina();
            ASSERT_TRUE(hq.Salva());
            // The book itself is good here; a plain file called "Temp" is what prevents the folder
            // of that name from being made.
            Grava(QDir(d.path()).filePath(QStringLiteral("Temp")), "x");
        }
        EXPECT_FALSE(c.AbreArquivoHQ(livro));
        EXPECT_EQ(c.HQ(), nullptr);
        // Exactly one error, and no ordinary message beside it: the same failure must not be
        // reported twice.
        EXPECT_EQ(interacao.Erros.size(), 1);
        EXPECT_TRUE(interacao.Perguntas.empty());
    }
}

TEST(Livro, CriaPastasAceitaQualquerGrafiaDaPastaExistente)
{
    // Letter case is ignored for the main name and for the alternative alike.
    for (const char* grafia : {"imagens", "IMAGENS", "Images", "iMaGeS", "Imagens"}) {
        QTemporaryDir d;
        QDir(d.path()).mkpath(QString::fromLatin1(grafia));
        EXPECT_TRUE(TControlador::CriaPastas(d.path(), QStringLiteral("Imagens"), {QStringLiteral("Images")})) << grafia;
        // The full listing shows both that the old spelling is kept and that no second folder was
        // added.
        EXPECT_EQ(QDir(d.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList {QString::fromLatin1(grafia)})
            << grafia;
    }
}

// --- caption and actions per state ---

TEST(Livro, TituloEmCadaEstado)
{
    TAmbienteControlador a;
    EXPECT_EQ(a.Principal.Titulo, QStringLiteral("Vinhetarium 2.3"));
    THQ& hq = a.NovoLivro(12);
    EXPECT_EQ(a.Principal.Titulo, QStringLiteral("Vinhetarium 2.3 - Aventuras - Página 1 [1/12]"));
    hq.SetPaginaAtual(3);
    // Changing the page on the book does not go through the controller, so the controller has to
    // be told to show it before the caption is checked.
    a.Controlador.MostraPaginaAtual();
    EXPECT_EQ(a.Principal.Titulo, QStringLiteral("Vinhetarium 2.3 - Aventuras - Página 3 [3/12]"));
    // %N in a page name stands for the page's number, so on page 3 this reads "Capítulo 3".
    hq.GetPagina(3)->SetNome(QStringLiteral("Capítulo %N"));
    a.Controlador.AtualizaTitulo();
    EXPECT_EQ(a.Principal.Titulo, QStringLiteral("Vinhetarium 2.3 - Aventuras - Capítulo 3 [3/12]"));
    a.Interacao.Respostas = {mrNo};
    a.Controlador.FechaHQ();
    EXPECT_EQ(a.Principal.Titulo, QStringLiteral("Vinhetarium 2.3"));
}

TEST(Livro, TituloMostraONomeDaPaginaComoEle)
{
    // Apart from %N, percent signs in a page name are plain text. They must survive the building
    // of the caption, where a chain of arg calls would take "%1" for a placeholder: "%N: %1" on
    // page 2 becomes "2: %1".
    const struct {
        const char* nome;
        const char* titulo;
    } casos[] = {
        {"%1", "Vinhetarium 2.3 - Aventuras - %1 [2/3]"},
        {"%2 de %3", "Vinhetarium 2.3 - Aventuras - %2 de %3 [2/3]"},
        {"100%", "Vinhetarium 2.3 - Aventuras - 100% [2/3]"},
        {"%N: %1", "Vinhetarium 2.3 - Aventuras - 2: %1 [2/3]"},
    };
    for (const auto& c : casos) {
        TAmbienteControlador a;
        THQ& hq = a.NovoLivro(3);
        hq.SetPaginaAtual(2);
        hq.GetPagina(2)->SetNome(QString::fromUtf8(c.nome));
        a.Controlador.MostraPaginaAtual();
        EXPECT_EQ(a.Principal.Titulo, QString::fromUtf8(c.titulo)) << c.nome;
    }
}

TEST(Livro, AcoesEmCadaEstado)
{
    TAmbienteControlador a;
    ConfereSemLivro(a);

    // book with a page shown
    THQ& hq = a.NovoLivro(1, QStringLiteral("A"));
    ConfereGrupo(a.Principal, std::begin(AcoesLivro), std::end(AcoesLivro), true);
    ConfereGrupo(a.Principal, std::begin(AcoesDaPagina), std::end(AcoesDaPagina), true);
    EXPECT_TRUE(a.Principal.Habilitada(TAcao::acExcluiPagina));
    // Copy and cut are on although nothing has been selected yet; paste, undo and redo wait for
    // something to paste, undo or redo.
    EXPECT_TRUE(a.Principal.Habilitada(TAcao::acCopiar));
    EXPECT_TRUE(a.Principal.Habilitada(TAcao::acRecortar));
    EXPECT_FALSE(a.Principal.Habilitada(TAcao::acColar));
    EXPECT_FALSE(a.Principal.Habilitada(TAcao::acDesfazer));
    EXPECT_FALSE(a.Principal.Habilitada(TAcao::acRefazer));
    EXPECT_EQ(a.Ferramentas.ZoomHabilitado, std::optional<bool>(true));
    EXPECT_TRUE(a.Vista.Visivel);

    // book without a current page: the last page deleted
    a.Interacao.Respostas = {mrYes};
    a.Controlador.ExcluiPagina();
    EXPECT_EQ(hq.QuantidadePaginas(), 0);
    ConfereGrupo(a.Principal, std::begin(AcoesLivro), std::end(AcoesLivro), true);
    ConfereGrupo(a.Principal, std::begin(AcoesDaPagina), std::end(AcoesDaPagina), false);
    // Stays on even with no page left, so the command itself has to cope with that, as the second
    // call below checks.
    EXPECT_TRUE(a.Principal.Habilitada(TAcao::acExcluiPagina));
    EXPECT_EQ(a.Ferramentas.ZoomHabilitado, std::optional<bool>(false));
    EXPECT_FALSE(a.Vista.Visivel);
    EXPECT_EQ(a.Vista.Pagina, nullptr);
    // With no current page the caption stops after the book's name, here "A".
    EXPECT_EQ(a.Principal.Titulo, QStringLiteral("Vinhetarium 2.3 - A"));
    // deleting again asks nothing and does nothing
    const size_t perguntas = a.Interacao.Perguntas.size();
    a.Controlador.ExcluiPagina();
    EXPECT_EQ(a.Interacao.Perguntas.size(), perguntas);
    // undo brings the page back and shows it
    EXPECT_TRUE(a.Principal.Habilitada(TAcao::acDesfazer));
    // The deleted page is kept by the undo step; bringing it back also makes it the page shown,
    // which turns the page actions on again.
    a.Controlador.Desfaz();
    EXPECT_EQ(hq.QuantidadePaginas(), 1);
    EXPECT_TRUE(a.Vista.Visivel);
    ConfereGrupo(a.Principal, std::begin(AcoesDaPagina), std::end(AcoesDaPagina), true);
}

} // namespace
