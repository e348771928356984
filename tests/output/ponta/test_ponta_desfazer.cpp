// Undo as an author meets it: the real menu commands and the program's real dialogs, worked with clicks
// and keys, and the book read back from the file saved afterwards.
#include "editor/ponta/ProgramaPonta.h"
#include "editor/dialogos/TfrmEditaPagina.h"
#include "editor/dialogos/TfrmLeiautePagina.h"
#include "editor/dialogos/TfrmRecalcular.h"
#include "editor/janela/TInteracaoPadrao.h"
#include "editor/livros/TEscolhaHQ.h"
#include "kit/edicao/TFloatLeveledEdit.h"
#include "kit/imagens/TListImageBox.h"
#include "kit/janelas/TBarraTitulo.h"
#include "kit/janelas/TBotaoTitulo.h"
#include "model/comum/Dialogos.h"
#include "model/comum/Mensagens.h"
#include "model/comum/Unidades.h"
#include "model/componentes/TTexto.h"
#include "output/visualizador/InstalaVisualizador.h"
#include "output/visualizador/TfrmVisualizarHQ.h"
#include "support/JanelaModal.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

void Clica(QWidget* botao)
{
    ASSERT_TRUE(botao->isEnabled()) << botao->objectName().toStdString();
    QTest::mouseClick(botao, Qt::LeftButton);
}

// Types into an edit and leaves it, as a user does.
void Digita(QLineEdit* campo, const QString& texto)
{
    campo->setFocus();
    campo->selectAll();
    QTest::keyClicks(campo, texto);
    QTest::keyClick(campo, Qt::Key_Tab);
}

// The book's file: a first page of 600 x 800 pixels whose components are measured in other units than
// the page (a panel in centimetres holding a balloon in inches, a panel in inches, one in pixels, a text
// in centimetres), and further pages named "P2", "P3"...
QString CriaLivro(const QString& pasta, int paginas)
{
    THQ hq;
    hq.SetNome(QStringLiteral("Desfazer"));
    hq.SetPasta(pasta);
    hq.SetNomeArquivo(QStringLiteral("desfazer.hq"));
    const auto mede = [](TComponentePagina* c, const QString& nome, int unidade, QRect r) {
        c->SetNome(nome);
        c->SetUnidade(unidade);
        c->SetEsquerda(r.x());
        c->SetTopo(r.y());
        c->SetLargura(r.width());
        c->SetAltura(r.height());
        return c;
    };
    for (int n = 1; n <= paginas; ++n) {
        TPagina* p = hq.NovaPagina();
        p->SetNome(QStringLiteral("P%1").arg(n));
        p->SetLargura(600);
        p->SetAltura(800);
        if (n > 1)
            continue;
        auto* cm = static_cast<TQuadrinho*>(mede(p->AdicionaQuadrinho(), QStringLiteral("cm"), Centimetros, {13, 17, 281, 207}));
        TBalao* balao = p->AdicionaBalao();
        cm->TransfereFilho(balao);
        mede(balao, QStringLiteral("pol"), Polegadas, {40, 50, 91, 63});
        mede(p->AdicionaQuadrinho(), QStringLiteral("polegadas"), Polegadas, {310, 17, 250, 207});
        mede(p->AdicionaQuadrinho(), QStringLiteral("pixels"), Pixels, {13, 240, 547, 200});
        mede(p->AdicionaTexto(), QStringLiteral("texto"), Centimetros, {33, 470, 123, 45});
    }
    hq.PrimeiraPagina();
    EXPECT_TRUE(hq.Salva());
    return QDir(pasta).filePath(QStringLiteral("desfazer.hq"));
}

struct TEscolhaArquivo : TEscolhaHQ {
    QString Caminho;
    bool EscolheHQ(QString& arquivo) override
    {
        arquivo = Caminho;
        return true;
    }
};

// The program's real dialogs; the message questions are the script's (a message box would block).
struct TInteracaoDesfazer : TInteracaoPadrao {
    using TInteracaoPadrao::TInteracaoPadrao;
    QStringList Perguntas;
    QStringList Erros;
    int Pergunta(const QString& texto, TMsgDlgType, TMsgDlgButtons botoes) override
    {
        Perguntas << texto;
        return (botoes & Botao(mbNo)) ? mrNo : mrOk;
    }
    void MostraErroNaoTratado(const QString& texto) override { Erros << texto; }
};

// One start of the program, wired as it wires itself, on a temporary program folder, with the book open
// through "Abrir HQ"; the viewer's confirmations are answered yes.
struct TSessao {
    QTemporaryDir Pasta;
    QString Arquivo;
    TEscolhaArquivo Escolha;
    TGanchosDialogo Antigos = GanchosDialogo();
    QStringList Confirmacoes;
    std::unique_ptr<TInteracaoDesfazer> Interacao;
    std::unique_ptr<TProgramaEditor> Programa;

    explicit TSessao(int paginas = 1, const QString& ini = QString())
    {
        Arquivo = CriaLivro(Pasta.path(), paginas);
        Escolha.Caminho = Arquivo;
        GanchosDialogo().MostraDialogoBotoes
            = [this](const QString&, const QString& texto, TMsgDlgType, TMsgDlgButtons, const QStringList&) {
                  Confirmacoes << texto;
                  return int(mrYes);
              };
        Abre(ini.isEmpty() ? Pasta.filePath(QStringLiteral("vinhetarium.ini")) : ini);
    }
    ~TSessao()
    {
        Fecha();
        GanchosDialogo() = Antigos;
    }
    void Abre(const QString& ini)
    {
        Interacao = std::make_unique<TInteracaoDesfazer>(&Escolha);
        Programa = std::make_unique<TProgramaEditor>(ini, Interacao.get());
        InstalaVisualizador(*Programa);
        Programa->Principal().show();
        QApplication::setActiveWindow(&Programa->Principal());
        Executa(TAcao::acAbrirHQ);
    }
    void Fecha()
    {
        if (!Programa)
            return;
        EXPECT_TRUE(Interacao->Erros.isEmpty()) << Interacao->Erros.join(u'|').toStdString();
        EXPECT_TRUE(Programa->Principal().close());
        Programa.reset();
        Interacao.reset();
    }
    TfrmPrincipal& Principal() const { return Programa->Principal(); }
    THQ& Livro() const { return *Programa->Controlador().HQ(); }
    void Executa(TAcao a) const
    {
        QAction* acao = Principal().Acao(a);
        ASSERT_TRUE(acao->isEnabled()) << NomeAcao(a).toStdString();
        acao->trigger();
    }
    bool Habilitada(TAcao a) const { return Principal().Acao(a)->isEnabled(); }
    // "Salvar", then the file's bytes.
    QByteArray Salvo() const
    {
        Executa(TAcao::acSalvar);
        EXPECT_FALSE(Livro().GetModificado());
        QFile f(Arquivo);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    // The open book as text, to show what differs when the saved bytes do.
    QString Descricao() const
    {
        QStringList l;
        std::function<void(const TComponentePagina*, int)> desce = [&](const TComponentePagina* c, int nivel) {
            l << QString(nivel * 2, u' ')
                    + QStringLiteral("%1 %2 u%3 dpi%4 %5,%6 %7x%8 [%9,%10 %11x%12]")
                          .arg(c->NomeClasse(), c->GetNome())
                          .arg(c->GetUnidade())
                          .arg(c->GetDPI())
                          .arg(c->GetEsquerda())
                          .arg(c->GetTopo())
                          .arg(c->GetLargura())
                          .arg(c->GetAltura())
                          .arg(double(c->GetEsquerdaUnidade()))
                          .arg(double(c->GetTopoUnidade()))
                          .arg(double(c->GetLarguraUnidade()))
                          .arg(double(c->GetAlturaUnidade()));
            for (int i = 0; i < c->QuantidadeFilhos(); ++i)
                desce(c->GetFilho(i), nivel + 1);
        };
        for (int n = 1; n <= Livro().QuantidadePaginas(); ++n)
            desce(Livro().GetPagina(n), 0);
        return l.join(u'\n');
    }
    // A click on the page itself, away from every component: the page is selected.
    void SelecionaPagina() const
    {
        TAreaEdicao* area = Programa->Pagina().GetAreaEdicao();
        const QPoint vazio(300, 700);
        EnviaMouse(area, QEvent::MouseButtonPress, vazio);
        EnviaMouse(area, QEvent::MouseButtonRelease, vazio);
        ASSERT_EQ(Programa->Controlador().ComponenteSelecionado(), Livro().GetPaginaAtual());
    }
};

// --- the commands, each through its dialog ---

void AplicaLeiaute(const TSessao& s, int linha)
{
    int vezes = 0;
    QuandoAbrirModal<TfrmLeiautePagina>(
        [linha](TfrmLeiautePagina& j) {
            QListWidgetItem* item = j.libLeiautes->item(linha);
            j.libLeiautes->scrollToItem(item);
            QTest::mouseClick(j.libLeiautes->viewport(), Qt::LeftButton, Qt::NoModifier, j.libLeiautes->visualItemRect(item).center());
            Clica(j.btOk);
        },
        &vezes);
    s.Executa(TAcao::acAplicaLeiaute);
    EXPECT_EQ(vezes, 1);
}

void ConfiguraPagina(const TSessao& s, const QString& nome)
{
    int vezes = 0;
    QuandoAbrirModal<TfrmEditaPagina>(
        [nome](TfrmEditaPagina& d) {
            Digita(d.edNomePagina, nome);
            Clica(d.btOk);
        },
        &vezes);
    s.Executa(TAcao::acConfiguraPagina);
    EXPECT_EQ(vezes, 1);
}

void RedimensionaPagina(const TSessao& s, const QString& porcentagem)
{
    int vezes = 0;
    QuandoAbrirModal<TfrmRecalcular>(
        [porcentagem](TfrmRecalcular& d) {
            Digita(d.edPorcentagemLargura->Edit(), porcentagem);
            Clica(d.btOk);
        },
        &vezes);
    s.Executa(TAcao::acRedimensionaPagina);
    EXPECT_EQ(vezes, 1);
}

// --- a layout's undo gives back every panel as it was ---

class PontaDesfazerLeiaute : public ::testing::TestWithParam<int> { };

TEST_P(PontaDesfazerLeiaute, DesfazerDevolveOLivroGravadoIgual)
{
    TSessao s;
    const QByteArray antes = s.Salvo();
    const QString textoAntes = s.Descricao();
    AplicaLeiaute(s, GetParam());
    const QByteArray comLeiaute = s.Salvo();
    const QString textoComLeiaute = s.Descricao();
    ASSERT_NE(comLeiaute, antes);
    s.Executa(TAcao::acDesfazer);
    EXPECT_TRUE(s.Salvo() == antes) << textoAntes.toStdString() << "\n---\n" << s.Descricao().toStdString();
    s.Executa(TAcao::acRefazer);
    EXPECT_TRUE(s.Salvo() == comLeiaute) << textoComLeiaute.toStdString() << "\n---\n" << s.Descricao().toStdString();
}

// One panel (the others go), four (one more comes), six in rows of two, three and three.
INSTANTIATE_TEST_SUITE_P(Leiautes, PontaDesfazerLeiaute, ::testing::Values(0, 9, 25));

// --- one command is one step, and a change without a step of its own is never undone ---

using TComando = std::function<void(const TSessao&)>;

struct CasoDoisComandos {
    const char* Nome;
    bool PaginaSelecionada;
    TComando Primeiro;
    TComando Segundo;
};

class PontaDesfazerUmPasso : public ::testing::TestWithParam<CasoDoisComandos> { };

// "Desfazer" after the second command goes back to the book as it was saved between the two, whatever
// the first was (a resize, which has no step of its own, or another command); "Refazer" goes forward again.
TEST_P(PontaDesfazerUmPasso, DesfazerVoltaAoLivroEntreOsDois)
{
    TSessao s;
    if (GetParam().PaginaSelecionada)
        s.SelecionaPagina();
    GetParam().Primeiro(s);
    const QByteArray entre = s.Salvo();
    const QString textoEntre = s.Descricao();
    GetParam().Segundo(s);
    const QByteArray depois = s.Salvo();
    const QString textoDepois = s.Descricao();
    ASSERT_NE(depois, entre);
    s.Executa(TAcao::acDesfazer);
    EXPECT_TRUE(s.Salvo() == entre) << textoEntre.toStdString() << "\n---\n" << s.Descricao().toStdString();
    s.Executa(TAcao::acRefazer);
    EXPECT_TRUE(s.Salvo() == depois) << textoDepois.toStdString() << "\n---\n" << s.Descricao().toStdString();
}

const TComando Redimensiona = [](const TSessao& s) { RedimensionaPagina(s, QStringLiteral("50")); };
const TComando Leiaute10 = [](const TSessao& s) { AplicaLeiaute(s, 9); };
const TComando Leiaute2 = [](const TSessao& s) { AplicaLeiaute(s, 1); };
const TComando PaginaCapa = [](const TSessao& s) { ConfiguraPagina(s, QStringLiteral("Capa")); };
const TComando PaginaFim = [](const TSessao& s) { ConfiguraPagina(s, QStringLiteral("Fim")); };

INSTANTIATE_TEST_SUITE_P(Comandos, PontaDesfazerUmPasso,
    ::testing::Values(CasoDoisComandos {"RedimensionaELeiaute", true, Redimensiona, Leiaute10},
        CasoDoisComandos {"RedimensionaEPagina", true, Redimensiona, PaginaCapa},
        CasoDoisComandos {"RedimensionaELeiauteSemSelecao", false, Redimensiona, Leiaute10},
        CasoDoisComandos {"DoisLeiautes", false, Leiaute10, Leiaute2},
        CasoDoisComandos {"DuasPaginas", false, PaginaCapa, PaginaFim},
        CasoDoisComandos {"LeiauteEPagina", false, Leiaute10, PaginaFim},
        CasoDoisComandos {"DoisLeiautesComPaginaSelecionada", true, Leiaute10, Leiaute2},
        CasoDoisComandos {"DuasPaginasComPaginaSelecionada", true, PaginaCapa, PaginaFim}),
    [](const auto& info) { return std::string(info.param.Nome); });

// --- the viewer's deletion ---

struct CasoExclusao {
    const char* Nome;
    std::vector<int> Selecionadas; // 1-based thumbnails, clicked with Ctrl
    QStringList Restam;
};

class PontaDesfazerVisualizador : public ::testing::TestWithParam<CasoExclusao> { };

// Pages deleted in the viewer (thumbnails clicked, Delete, yes) are gone for good: "Desfazer" offers
// nothing afterwards, neither a part of the deletion nor the step recorded before it.
TEST_P(PontaDesfazerVisualizador, ExclusaoNaoVoltaPelaMetade)
{
    TSessao s(6);
    AplicaLeiaute(s, 0);
    ASSERT_TRUE(s.Habilitada(TAcao::acDesfazer));
    int vezes = 0;
    const std::vector<int> selecionadas = GetParam().Selecionadas;
    QuandoAbrirModal<TfrmVisualizarHQ>(
        [selecionadas](TfrmVisualizarHQ& v) {
            QListWidget* faixa = v.ListaPrevias;
            for (int n : selecionadas) {
                QListWidgetItem* item = faixa->item(n - 1);
                faixa->scrollToItem(item);
                QTest::mouseClick(faixa->viewport(), Qt::LeftButton, Qt::ControlModifier, faixa->visualItemRect(item).center());
            }
            ASSERT_EQ(faixa->selectedItems().size(), qsizetype(selecionadas.size()));
            QTest::keyClick(&v, Qt::Key_Delete);
            v.acSair->trigger();
        },
        &vezes);
    s.Executa(TAcao::acVisualizarHQ);
    EXPECT_EQ(vezes, 1);
    EXPECT_EQ(s.Confirmacoes, QStringList {QStringLiteral("Confirma excluir as páginas selecionadas?")});
    EXPECT_FALSE(s.Habilitada(TAcao::acDesfazer));
    EXPECT_FALSE(s.Habilitada(TAcao::acRefazer));
    // Ctrl+Z as well: nothing comes back.
    s.Programa->Controlador().Desfaz();
    const QByteArray salvo = s.Salvo();
    s.Fecha();
    THQ lido;
    lido.Carrega(s.Arquivo);
    QStringList restam;
    for (int n = 1; n <= lido.QuantidadePaginas(); ++n)
        restam << lido.GetPagina(n)->GetNome();
    EXPECT_EQ(restam, GetParam().Restam);
    EXPECT_FALSE(salvo.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Selecoes, PontaDesfazerVisualizador,
    ::testing::Values(CasoExclusao {"Duas", {2, 4}, {QStringLiteral("P1"), QStringLiteral("P3"), QStringLiteral("P5"), QStringLiteral("P6")}},
        CasoExclusao {"Todas", {1, 2, 3, 4, 5, 6}, {}},
        CasoExclusao {"Uma", {3}, {QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P4"), QStringLiteral("P5"), QStringLiteral("P6")}}),
    [](const auto& info) { return std::string(info.param.Nome); });

// --- the viewer keeps its place ---

// Closed from its own menu, "&Sair" > "Confirma &Sair".
void FechaPeloMenu(TfrmVisualizarHQ& v)
{
    QAction* sair = v.findChild<QAction*>(QStringLiteral("MenuSairConfirmaSair"));
    ASSERT_NE(sair, nullptr);
    sair->trigger();
}

// The viewer opens maximized the first time; then where and as the author left it, also after the
// program starts again.
TEST(PontaVisualizador, VoltaOndeOAutorODeixou)
{
    TSessao s(2);
    const QRect lugar(40, 30, 600, 420);
    int vezes = 0;
    QuandoAbrirModal<TfrmVisualizarHQ>(
        [&](TfrmVisualizarHQ& v) {
            EXPECT_TRUE(v.Maximizada());
            Clica(v.BarraTitulo()->pnMaximizar);
            ASSERT_FALSE(v.Maximizada());
            // Moved and resized as the desktop does it for the author.
            v.move(lugar.topLeft());
            v.resize(lugar.size());
            FechaPeloMenu(v);
        },
        &vezes);
    s.Executa(TAcao::acVisualizarHQ);
    QuandoAbrirModal<TfrmVisualizarHQ>(
        [&](TfrmVisualizarHQ& v) {
            EXPECT_FALSE(v.Maximizada());
            EXPECT_EQ(QRect(v.pos(), v.size()), lugar);
            Clica(v.BarraTitulo()->pnMaximizar);
            EXPECT_TRUE(v.Maximizada());
            FechaPeloMenu(v);
        },
        &vezes);
    s.Executa(TAcao::acVisualizarHQ);
    const QString ini = s.Programa->Controlador().ArquivoIni().Caminho();
    s.Fecha();
    s.Abre(ini);
    QuandoAbrirModal<TfrmVisualizarHQ>(
        [&](TfrmVisualizarHQ& v) {
            EXPECT_TRUE(v.Maximizada());
            Clica(v.BarraTitulo()->pnMaximizar);
            EXPECT_EQ(QRect(v.pos(), v.size()), lugar);
            FechaPeloMenu(v);
        },
        &vezes);
    s.Executa(TAcao::acVisualizarHQ);
    EXPECT_EQ(vezes, 3);
    TIniFile arquivo(ini);
    EXPECT_TRUE(arquivo.ValueExists(QStringLiteral("Form_frmVisualizarHQ"), QStringLiteral("Left")));
}

} // namespace
