#include "editor/controlador/FalsosControlador.h"
#include "editor/controlador/TArquivoConfiguracao.h"
#include "editor/inspetor/TfrmPropriedades.h"
#include "editor/janela/TLeiauteJanelas.h"
#include "editor/janela/TProgramaEditor.h"
#include "editor/janela/TfrmPrincipal.h"
#include "editor/superficie/TAreaEdicao.h"
#include "editor/superficie/TfrmPagina.h"
#include "kit/aparencia/Aparencia.h"
#include "kit/janelas/TDocaFerramenta.h"
#include "kit/janelas/TVinhetariumFormFerramenta.h"
#include "model/componentes/TTexto.h"
#include "platform/IniFile.h"
#include <QAction>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include "support/CensoTeste.h"
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A temporary program folder with its settings file.
struct TPastaPrograma {
    QTemporaryDir pasta;
    QString Ini() const { return pasta.filePath(QStringLiteral("vinhetarium.ini")); }
    void Escreve(const QByteArray& conteudo) const
    {
        QFile f(Ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    QByteArray Le() const
    {
        QFile f(Ini());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A book of one page holding a text, saved in the folder.
    QString CriaLivro() const
    {
        THQ hq;
        hq.SetNome(QStringLiteral("Aventuras"));
        hq.SetPasta(pasta.path());
        hq.SetNomeArquivo(QStringLiteral("aventuras.hq"));
        TPagina* p = hq.NovaPagina();
        TTexto* t = p->AdicionaTexto();
        t->SetEsquerda(20);
        t->SetTopo(20);
        t->SetLargura(100);
        t->SetAltura(40);
        EXPECT_TRUE(hq.Salva());
        return pasta.filePath(QStringLiteral("aventuras.hq"));
    }
};

struct TProgramaTeste {
    TInteracaoFalsa interacao;
    std::unique_ptr<TProgramaEditor> programa;
    explicit TProgramaTeste(const TPastaPrograma& pasta)
        : programa(std::make_unique<TProgramaEditor>(pasta.Ini(), &interacao))
    {
    }
    TProgramaEditor* operator->() const { return programa.get(); }
};

const TJanelaLeiaute* Janela(const TProgramaEditor& p, const QString& secao)
{
    for (const TJanelaLeiaute& j : p.Janelas())
        if (j.Secao == secao)
            return &j;
    return nullptr;
}

// Shows the main window and waits until it is on the screen, where the floating tool windows show too.
void MostraNaTela(TfrmPrincipal& principal)
{
    principal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));
    QCoreApplication::processEvents();
}

// What a first start shows, whatever the settings file held, once the main window is on the screen.
void ConfereInicioPadrao(TProgramaEditor& p)
{
    MostraNaTela(p.Principal());
    ASSERT_FALSE(p.Janelas().isEmpty());
    for (const TJanelaLeiaute& j : p.Janelas()) {
        SCOPED_TRACE(j.Secao.toStdString());
        EXPECT_EQ(p.Principal().DocadoEm(j.Doca), j.DocadoPadrao);
        EXPECT_FALSE(j.Doca->isHidden());
        EXPECT_TRUE(j.AcaoExibir->isChecked());
    }
    EXPECT_EQ(p.Principal().DocadoEm(Janela(p, QStringLiteral("Form Propriedades"))->Doca), 0);
    EXPECT_FALSE(p.Controlador().GetUsaGrade());
    EXPECT_TRUE(p.Controlador().GetUsaRegua());
    EXPECT_FALSE(p.Principal().Rodape()->isHidden());
    EXPECT_TRUE(p.Principal().Acao(TAcao::acExibirBarraEstatus)->isChecked());
    for (TAcao a : {TAcao::acSalvar, TAcao::acFecharHQ, TAcao::acNovaPagina, TAcao::acProximaPagina,
             TAcao::acMaisZoom, TAcao::acExcluiPagina, TAcao::acDesfazer, TAcao::acColar})
        EXPECT_FALSE(p.Principal().Acao(a)->isEnabled()) << NomeAcao(a).toStdString();
    for (TAcao a : {TAcao::acNovaHQ, TAcao::acAbrirHQ, TAcao::acSair, TAcao::acOpcoes})
        EXPECT_TRUE(p.Principal().Acao(a)->isEnabled()) << NomeAcao(a).toStdString();
    EXPECT_EQ(p.Principal().windowTitle(), QStringLiteral("Vinhetarium 2.3"));
}

TEST(Programa, IniciaComArquivoDeConfiguracaoAusenteVazioOuDanificado)
{
    const std::optional<QByteArray> arquivos[] = {
        std::nullopt,
        QByteArray(),
        QByteArray("\x00\xff\xfe[[[=\n=\n[Form Zoom\nDocado\n", 22),
        QByteArray("[Form Zoom]\nDocado=abc\nExibir=talvez\n[OPCOES]\nTipoFormulario=9\n[Form_frmPrincipal]\nLeft=x\n"),
    };
    for (const auto& conteudo : arquivos) {
        SCOPED_TRACE(conteudo ? conteudo->toStdString() : std::string("(sem arquivo)"));
        TPastaPrograma pasta;
        if (conteudo)
            pasta.Escreve(*conteudo);
        TProgramaTeste p(pasta);
        ConfereInicioPadrao(*p.programa);
        EXPECT_EQ(p->Controlador().GetValorGrade(), 10);
        EXPECT_EQ(TipoFormulario, 0);
    }
}

TEST(Programa, LeiauteIdaEVoltaPeloArquivoDeConfiguracao)
{
    for (int look : {0, 1}) {
        SCOPED_TRACE(look);
        TPastaPrograma pasta;
        pasta.Escreve(QByteArray("[OPCOES]\nTipoFormulario=") + QByteArray::number(look) + "\n");
        {
            TProgramaTeste p(pasta);
            EXPECT_EQ(p->Principal().GetTipoFormulario(), look);
            p->Principal().show();
            TfrmPrincipal& principal = p->Principal();
            // Inspector docked at the left; every other window moved to its other place or hidden.
            principal.DocaJanela(Janela(*p.programa, QStringLiteral("Form Propriedades"))->Doca, 2);
            for (const TJanelaLeiaute& j : p->Janelas()) {
                if (j.Secao == QLatin1String("Form Propriedades"))
                    continue;
                if (j.Secao == QLatin1String("Form Sair")) {
                    j.Doca->close();
                    continue;
                }
                principal.DocaJanela(j.Doca, j.DocadoPadrao == 1 && (j.Doca->Janela()->Tag() & 2) ? 2 : 0);
            }
            principal.Acao(TAcao::acExibirBarraEstatus)->trigger();
            EXPECT_TRUE(principal.Rodape()->isHidden());
            EXPECT_TRUE(principal.close());
        }
        const QByteArray salvo = pasta.Le();
        EXPECT_TRUE(salvo.contains("[Form Propriedades]")) << salvo.toStdString();
        EXPECT_TRUE(salvo.contains("pnRodapeVisivel=0"));
        TProgramaTeste p(pasta);
        EXPECT_EQ(p->Principal().GetTipoFormulario(), look);
        MostraNaTela(p->Principal());
        for (const TJanelaLeiaute& j : p->Janelas()) {
            SCOPED_TRACE(j.Secao.toStdString());
            if (j.Secao == QLatin1String("Form Propriedades")) {
                EXPECT_EQ(p->Principal().DocadoEm(j.Doca), 2);
            } else if (j.Secao == QLatin1String("Form Sair")) {
                EXPECT_TRUE(j.Doca->isHidden());
                EXPECT_FALSE(j.AcaoExibir->isChecked());
            } else {
                EXPECT_EQ(p->Principal().DocadoEm(j.Doca), j.DocadoPadrao == 1 && (j.Doca->Janela()->Tag() & 2) ? 2 : 0);
                EXPECT_FALSE(j.Doca->isHidden());
            }
            // Docked windows never show their own title bar, and in the left bar their strip is a column
            // whatever the look.
            if (!j.Doca->isFloating())
                EXPECT_FALSE(j.Doca->Janela()->TituloVisivel());
            const auto& itens = j.Doca->Janela()->Itens();
            if (p->Principal().DocadoEm(j.Doca) == 2 && itens.size() > 1)
                EXPECT_GT(itens[1]->pos().y(), 0);
        }
        EXPECT_TRUE(p->Principal().Rodape()->isHidden());
        EXPECT_FALSE(p->Principal().Acao(TAcao::acExibirBarraEstatus)->isChecked());
    }
}

TEST(Programa, InspetorRecolhidoVoltaRecolhido)
{
    TPastaPrograma pasta;
    {
        TProgramaTeste p(pasta);
        p->Principal().show();
        TDocaFerramenta* doca = Janela(*p.programa, QStringLiteral("Form Propriedades"))->Doca;
        ASSERT_TRUE(doca->isFloating());
        TLeiauteJanelas::Recolhe(*doca, true);
        EXPECT_TRUE(p->Principal().close());
    }
    TProgramaTeste p(pasta);
    MostraNaTela(p->Principal());
    EXPECT_TRUE(TLeiauteJanelas::Recolhida(*Janela(*p.programa, QStringLiteral("Form Propriedades"))->Doca));
}

TEST(Programa, DocadoDesconhecidoFlutuaEPosicaoForaVoltaParaACliente)
{
    TPastaPrograma pasta;
    pasta.Escreve("[Form Propriedades]\nDocado=7\n[Form_frmPropriedadesObjetos]\nLeft=-300\nTop=5000\n"
                  "[Form_frmPrincipal]\nLeft=0\nTop=0\nWidth=600\nHeight=500\n");
    TProgramaTeste p(pasta);
    TfrmPrincipal& principal = p->Principal();
    TDocaFerramenta* doca = Janela(*p.programa, QStringLiteral("Form Propriedades"))->Doca;
    principal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));
    EXPECT_EQ(principal.DocadoEm(doca), 0);
    EXPECT_TRUE(doca->isFloating());
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(tela.intersects(principal.frameGeometry()));
    EXPECT_TRUE(tela.intersects(doca->frameGeometry()));
    // Inside the client area: at its left edge and 20 pixels above its bottom.
    const QPoint cliente = principal.ClienteArea()->mapTo(&principal, QPoint(0, 0));
    const QPoint relativo = doca->pos() - principal.pos() - cliente;
    EXPECT_LE(relativo.y(), principal.ClienteArea()->height() - 20);
    EXPECT_LE(std::abs(relativo.x()), 2);
}

TEST(Programa, JanelaPrincipalForaDasTelasVoltaParaUmaTela)
{
    TPastaPrograma pasta;
    pasta.Escreve("[Form_frmPrincipal]\nLeft=100000\nTop=-90000\nWidth=600\nHeight=500\n");
    TProgramaTeste p(pasta);
    p->Principal().show();
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(tela.contains(p->Principal().geometry()));
    for (const TJanelaLeiaute& j : p->Janelas())
        if (j.Doca->isFloating())
            EXPECT_TRUE(tela.intersects(j.Doca->geometry())) << j.Secao.toStdString();
}

TEST(Programa, FecharComCancelarContinuaENaoGravaNada)
{
    TPastaPrograma pasta;
    const QString livro = pasta.CriaLivro();
    TProgramaTeste p(pasta);
    TfrmPrincipal& principal = p->Principal();
    principal.show();
    ASSERT_TRUE(p->Controlador().AbreArquivoHQ(livro));
    // Opening a book enables the book and page actions.
    for (TAcao a : {TAcao::acSalvar, TAcao::acFecharHQ, TAcao::acNovaPagina, TAcao::acMaisZoom, TAcao::acExcluiPagina})
        EXPECT_TRUE(principal.Acao(a)->isEnabled()) << NomeAcao(a).toStdString();
    EXPECT_EQ(principal.windowTitle().left(29), QStringLiteral("Vinhetarium 2.3 - Aventuras -"));
    EXPECT_TRUE(p->Pagina().isVisible());
    p->Controlador().HQ()->SetModificado(true);
    const QByteArray antes = pasta.Le();
    p.interacao.Respostas = {mrCancel};
    EXPECT_FALSE(principal.close());
    EXPECT_TRUE(principal.isVisible());
    ASSERT_NE(p->Controlador().HQ(), nullptr);
    EXPECT_EQ(pasta.Le(), antes);
    ASSERT_EQ(p.interacao.Perguntas.size(), 1u);
    // "No" closes without saving the book, and the settings are written.
    p.interacao.Respostas = {mrNo};
    EXPECT_TRUE(principal.close());
    EXPECT_FALSE(principal.isVisible());
    EXPECT_EQ(p->Controlador().HQ(), nullptr);
    EXPECT_TRUE(pasta.Le().contains("[Form_frmPrincipal]"));
}

TEST(Programa, DeleteNumCampoDeEdicaoNaoApagaComponente)
{
    TPastaPrograma pasta;
    const QString livro = pasta.CriaLivro();
    TProgramaTeste p(pasta);
    TfrmPrincipal& principal = p->Principal();
    principal.show();
    QApplication::setActiveWindow(&principal);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principal));
    ASSERT_TRUE(p->Controlador().AbreArquivoHQ(livro));
    TPagina* pagina = p->Controlador().HQ()->GetPaginaAtual();
    ASSERT_EQ(pagina->QuantidadeFilhos(), 1);
    TComponentePagina* texto = pagina->GetFilho(0);
    p->Controlador().ObjetoEscolhido(texto);
    ASSERT_EQ(p->Controlador().ComponenteSelecionado(), texto);
    // A combo box of the main window holds the focus: Delete stays with it.
    auto* caixa = new QComboBox(principal.ClienteArea());
    caixa->setEditable(true);
    caixa->show();
    caixa->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return caixa->hasFocus(); }));
    QTest::keyClick(caixa, Qt::Key_Delete);
    EXPECT_EQ(pagina->QuantidadeFilhos(), 1);
    // The page window holds it: Delete deletes the selection, once.
    p->Pagina().setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return p->Pagina().hasFocus(); }));
    QTest::keyClick(&p->Pagina(), Qt::Key_Delete);
    EXPECT_EQ(pagina->QuantidadeFilhos(), 0);
    // Undo brings it back.
    principal.Acao(TAcao::acDesfazer)->trigger();
    EXPECT_EQ(p->Controlador().HQ()->GetPaginaAtual()->QuantidadeFilhos(), 1);
    p.interacao.Respostas = {mrNo};
    principal.close();
}

// The keys of the book commands reach the program as a new user types them: the focus starts on the main
// window (not in the formatting bar's font box, where Ctrl+A would select the box's text), goes to the
// page when a book opens, comes back to the page once a tool-window box took a value with Enter, and to
// the main window when the book closes or the empty client area is clicked.
TEST(Programa, FocoComecaNaJanelaPrincipalVaiParaAPaginaEVolta)
{
    TPastaPrograma pasta;
    const QString livro = pasta.CriaLivro();
    TProgramaTeste p(pasta);
    p.interacao.ArquivoHQ = livro;
    TfrmPrincipal& principal = p->Principal();
    principal.show();
    QApplication::setActiveWindow(&principal);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principal));
    EXPECT_EQ(QApplication::focusWidget(), principal.ClienteArea());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_NE(p->Controlador().HQ(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), &p->Pagina());

    auto* zoom = principal.findChild<QComboBox*>(QStringLiteral("cbZoom"));
    ASSERT_NE(zoom, nullptr);
    zoom->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return zoom->hasFocus(); }));
    zoom->lineEdit()->selectAll();
    QTest::keyClicks(zoom, QStringLiteral("250"));
    QTest::keyClick(zoom, Qt::Key_Return);
    EXPECT_EQ(qRound(double(p->Controlador().GetZoom() * 100)), 250);
    EXPECT_EQ(QApplication::focusWidget(), &p->Pagina());

    principal.Acao(TAcao::acFecharHQ)->trigger();
    ASSERT_EQ(p->Controlador().HQ(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), principal.ClienteArea());

    auto* fonte = principal.findChild<QComboBox*>(QStringLiteral("cbNomeFonte"));
    ASSERT_NE(fonte, nullptr);
    fonte->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fonte->hasFocus(); }));
    QTest::mouseClick(principal.ClienteArea(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(QApplication::focusWidget(), principal.ClienteArea());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_NE(p->Controlador().HQ(), nullptr);
    p.interacao.Respostas = {mrNo};
    principal.close();
}

// Delete in a tool window (the inspector's scroll area, docked or floating) never deletes the selected
// component; from the page it does.
TEST(Programa, DeleteDentroDeUmaJanelaDeFerramentaNaoApagaComponente)
{
    for (const bool docado : {true, false}) {
        SCOPED_TRACE(docado ? "docked" : "floating");
        TPastaPrograma pasta;
        const QString livro = pasta.CriaLivro();
        TProgramaTeste p(pasta);
        TfrmPrincipal& principal = p->Principal();
        principal.show();
        QApplication::setActiveWindow(&principal);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&principal));
        const TJanelaLeiaute* inspetor = Janela(*p.programa, QStringLiteral("Form Propriedades"));
        ASSERT_NE(inspetor, nullptr);
        if (docado)
            principal.DocaJanela(inspetor->Doca, 2);
        else
            inspetor->Doca->setFloating(true);
        ASSERT_TRUE(p->Controlador().AbreArquivoHQ(livro));
        TPagina* pagina = p->Controlador().HQ()->GetPaginaAtual();
        ASSERT_EQ(pagina->QuantidadeFilhos(), 1);
        p->Controlador().ObjetoEscolhido(pagina->GetFilho(0));
        auto* rolagem = inspetor->Doca->findChild<QAbstractScrollArea*>(QStringLiteral("sbPropriedades"));
        ASSERT_NE(rolagem, nullptr);
        QApplication::setActiveWindow(rolagem->window());
        rolagem->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return rolagem->hasFocus(); }));
        QTest::keyClick(rolagem, Qt::Key_Delete);
        EXPECT_EQ(pagina->QuantidadeFilhos(), 1);
        QApplication::setActiveWindow(&principal);
        p->Pagina().setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return p->Pagina().hasFocus(); }));
        QTest::keyClick(&p->Pagina(), Qt::Key_Delete);
        EXPECT_EQ(pagina->QuantidadeFilhos(), 0);
        p.interacao.Respostas = {mrNo};
        principal.close();
    }
}

// A FIFO in the settings file's place neither blocks the start nor is replaced; the user is told once.
TEST(Programa, ArquivoDeConfiguracaoQueNaoEArquivoComumAvisaUmaVezEFicaComoEstava)
{
    TPastaPrograma pasta;
    const QByteArray nome = QFile::encodeName(pasta.Ini());
    ASSERT_EQ(::mkfifo(nome.constData(), 0600), 0);
    {
        TProgramaTeste p(pasta);
        p->Principal().show();
        ConfereInicioPadrao(*p.programa);
        ASSERT_EQ(p.interacao.Perguntas.size(), 1u);
        EXPECT_TRUE(p.interacao.Perguntas[0].Texto.contains(pasta.Ini()));
        EXPECT_EQ(p.interacao.Perguntas[0].Tipo, mtWarning);
        p->Principal().hide();
        p->Principal().show();
        EXPECT_EQ(p.interacao.Perguntas.size(), 1u);
        p->Principal().close();
    }
    struct stat st {};
    ASSERT_EQ(::lstat(nome.constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// The inspector's names column keeps its width from one run to the next, and a width no window can
// hold comes back inside the inspector.
TEST(Programa, LarguraDaColunaDoInspetorIdaEVolta)
{
    const struct {
        const char* salvo;
        bool dentro;
        int esperado;
    } casos[] = {{"77", true, 77}, {"2147483647", false, 0}, {"-5", false, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.salvo);
        TPastaPrograma pasta;
        pasta.Escreve(QByteArray("[Form_frmPropriedadesObjetos]\r\nCamposWidth=") + c.salvo + "\r\n");
        TProgramaTeste p(pasta);
        MostraNaTela(p->Principal());
        auto* inspetor = p->Principal().findChild<TfrmPropriedadesObjetos*>();
        ASSERT_NE(inspetor, nullptr);
        if (c.dentro)
            EXPECT_EQ(inspetor->LarguraCampos(), c.esperado);
        EXPECT_GE(inspetor->LarguraCampos(), 1);
        EXPECT_LT(inspetor->LarguraCampos(), inspetor->width());
        inspetor->SetLarguraCampos(60);
        const int largura = inspetor->LarguraCampos();
        p->Principal().close();
        TIniFile ini(pasta.Ini());
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("Form_frmPropriedadesObjetos"), QStringLiteral("CamposWidth"), -1), largura);
    }
}

// Without its dialog the text tool makes no text: one would be empty, of no size, beyond any click.
TEST(Programa, FerramentaDeTextoNaoCriaTextoVazio)
{
    TPastaPrograma pasta;
    const QString livro = pasta.CriaLivro();
    TProgramaTeste p(pasta);
    TfrmPrincipal& principal = p->Principal();
    principal.show();
    ASSERT_TRUE(p->Controlador().AbreArquivoHQ(livro));
    TPagina* pagina = p->Controlador().HQ()->GetPaginaAtual();
    const int antes = pagina->QuantidadeFilhos();
    for (const QPoint ponto : {QPoint(200, 200), QPoint(250, 150)}) {
        principal.Acao(TAcao::acTexto)->trigger();
        QTest::mouseClick(p->Pagina().GetAreaEdicao(), Qt::LeftButton, {}, ponto);
        EXPECT_EQ(pagina->QuantidadeFilhos(), antes);
    }
    p.interacao.Respostas = {mrNo};
    principal.close();
}

// The floating tool windows are tool windows of the main window's (a window manager keeps them above
// it), from the first show and again after the look changes.
TEST(Programa, FerramentasFlutuantesPertencemAJanelaPrincipal)
{
    for (int look : {0, 1}) {
        SCOPED_TRACE(look);
        TPastaPrograma pasta;
        pasta.Escreve(QByteArray("[OPCOES]\nTipoFormulario=") + QByteArray::number(look)
            + "\n[Form Cores]\nDocado=0\n");
        TProgramaTeste p(pasta);
        TfrmPrincipal& principal = p->Principal();
        principal.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));
        const auto confere = [&] {
            int flutuantes = 0;
            for (const TJanelaLeiaute& j : p->Janelas()) {
                if (!j.Doca->isFloating())
                    continue;
                SCOPED_TRACE(j.Secao.toStdString());
                ++flutuantes;
                EXPECT_TRUE(j.Doca->isVisible());
                EXPECT_TRUE(j.Doca->windowFlags().testFlag(Qt::Tool));
                ASSERT_NE(j.Doca->windowHandle(), nullptr);
                EXPECT_EQ(j.Doca->windowHandle()->transientParent(), principal.windowHandle());
            }
            EXPECT_EQ(flutuantes, 2);
        };
        confere();
        TipoFormulario = 1 - look;
        p->AplicaTipoFormulario();
        confere();
        TipoFormulario = 0;
    }
}

TEST(Programa, PosicoesDoPrimeiroInicio)
{
    using P = TLeiauteJanelas;
    struct TLinha {
        const char* Caso;
        QRect Area;
        QRect Principal;
        QSize Inspetor;
        QRect PrincipalEsperado;
        QRect InspetorEsperado;
    };
    const TLinha tabela[] = {
        {"room on the right", {0, 0, 1280, 900}, {0, 0, 1000, 570}, {252, 474}, {0, 0, 1000, 570},
            {1000, 0, 260, 474}},
        {"centred: to the left edge, narrower", {0, 0, 1280, 900}, {128, 100, 1024, 570}, {252, 474},
            {0, 100, 1020, 570}, {1020, 100, 260, 474}},
        {"small screen: over the right edge", {0, 0, 800, 600}, {0, 0, 800, 570}, {252, 474}, {0, 0, 800, 570},
            {540, 0, 260, 474}},
        {"second screen", {1280, 50, 1920, 1030}, {1280, 50, 800, 600}, {252, 474}, {1280, 50, 800, 600},
            {2080, 50, 260, 474}},
        {"wider inspector kept", {0, 0, 1280, 900}, {0, 0, 800, 570}, {300, 474}, {0, 0, 800, 570},
            {800, 0, 300, 474}},
        {"taller than the area", {0, 0, 1024, 400}, {0, 0, 600, 380}, {250, 900}, {0, 0, 600, 380},
            {600, 0, 260, 400}},
        {"narrower inspector on the right before the main window moves", {0, 0, 800, 600}, {0, 0, 500, 570},
            {330, 474}, {0, 0, 500, 570}, {500, 0, 300, 474}},
        {"frame a pixel past the left edge", {0, 0, 1280, 900}, {-1, 105, 950, 595}, {300, 474},
            {0, 105, 950, 595}, {950, 105, 300, 474}},
        {"low main window: inspector kept on screen", {0, 0, 1280, 800}, {0, 500, 600, 280}, {250, 474},
            {0, 500, 600, 280}, {600, 326, 260, 474}},
    };
    for (const TLinha& l : tabela) {
        SCOPED_TRACE(l.Caso);
        const P::TPosicoesIniciais r = P::PosicoesIniciais(l.Area, l.Principal, l.Inspetor);
        EXPECT_EQ(r.Principal, l.PrincipalEsperado);
        EXPECT_EQ(r.Inspetor, l.InspetorEsperado);
        EXPECT_TRUE(l.Area.contains(r.Inspetor));
    }
}

// With no place saved for the inspector it opens beside the main window, wide enough to read, and on
// the screen; never over the page.
TEST(Programa, PrimeiroInicioPoeOInspetorAoLadoDaJanelaPrincipal)
{
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    for (bool comPrincipal : {true, false}) {
        SCOPED_TRACE(comPrincipal);
        TPastaPrograma pasta;
        if (comPrincipal)
            pasta.Escreve("[Form_frmPrincipal]\nLeft=0\nTop=0\nWidth=500\nHeight=400\n");
        TProgramaTeste p(pasta);
        TfrmPrincipal& principal = p->Principal();
        principal.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));
        TDocaFerramenta* inspetor = Janela(*p.programa, QStringLiteral("Form Propriedades"))->Doca;
        ASSERT_TRUE(inspetor->isFloating());
        EXPECT_TRUE(tela.contains(inspetor->frameGeometry()));
        EXPECT_TRUE(tela.contains(principal.frameGeometry()));
        EXPECT_GE(inspetor->width(), TLeiauteJanelas::LarguraInspetorInicial);
        if (comPrincipal || tela.width() >= TLeiauteJanelas::LarguraPrincipalMinima + inspetor->width()) {
            EXPECT_FALSE(inspetor->frameGeometry().intersects(principal.frameGeometry()));
        }
        EXPECT_TRUE(principal.close());
    }
}

// A first start docks the book, navigation, zoom and exit bars in one row of the top bar and the formatting
// bar in a row below them: the main window shows every bar whole, none over another, in both looks.
TEST(Programa, PrimeiroInicioBarraSuperiorEmDuasLinhas)
{
    const int tipoAntes = TipoFormulario;
    for (int look : {0, 1}) {
        SCOPED_TRACE(look);
        TPastaPrograma pasta;
        pasta.Escreve(QByteArray("[OPCOES]\nTipoFormulario=") + QByteArray::number(look) + "\n");
        TProgramaTeste p(pasta);
        TfrmPrincipal& principal = p->Principal();
        principal.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));
        QCoreApplication::processEvents();
        const auto doca = [&p](const char* secao) { return Janela(*p.programa, QString::fromLatin1(secao))->Doca; };
        const int linha = doca("Form HQ")->y();
        for (const char* secao : {"Form Navegacao", "Form Zoom", "Form Sair"})
            EXPECT_EQ(doca(secao)->y(), linha) << secao;
        EXPECT_GE(doca("Form Formatacao")->y(), doca("Form HQ")->geometry().bottom());
        const QStringList falhas = FalhasDoCenso(principal);
        EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QStringLiteral("; ")).toStdString();
        EXPECT_TRUE(principal.close());
    }
    TipoFormulario = tipoAntes;
}

// The desktop frames the main window as it shows it, after the first start placed the windows; once the
// main window is on the screen they are placed again by its frame as it is: the inspector beside it, not over
// the frame's edge.
TEST(Programa, PrimeiroInicioRefeitoPelaMolduraDaJanelaPrincipal)
{
    TPastaPrograma pasta;
    pasta.Escreve("[OPCOES]\nTipoFormulario=1\n[Form_frmPrincipal]\nLeft=0\nTop=0\nWidth=500\nHeight=400\n");
    const int tipoAntes = TipoFormulario;
    {
        TProgramaTeste p(pasta);
        TfrmPrincipal& principal = p->Principal();
        principal.show();
        // What a frame does to the place: the window stands a few pixels off where it was put.
        principal.move(principal.pos() + QPoint(7, 3));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));
        QCoreApplication::processEvents();
        TDocaFerramenta* inspetor = Janela(*p.programa, QStringLiteral("Form Propriedades"))->Doca;
        ASSERT_TRUE(inspetor->isFloating());
        EXPECT_EQ(inspetor->frameGeometry().left(), principal.frameGeometry().right() + 1);
        EXPECT_FALSE(inspetor->frameGeometry().intersects(principal.frameGeometry()));
        EXPECT_TRUE(principal.close());
    }
    TipoFormulario = tipoAntes;
}

// What one run leaves in the settings file, the next run shows and writes back unchanged: the bars'
// windows in their order, the left bar's width, the floating windows' places.
TEST(Programa, LeiauteDepoisDeReiniciarEOLeiauteDeAntes)
{
    struct TLinha {
        const char* Caso;
        bool InspetorNaLateral;
        int LarguraLateral;
    };
    const TLinha tabela[] = {
        {"narrow left bar", false, 123},
        {"inspector in the left bar", true, 330},
    };
    const auto ordemNaBarra = [](const TProgramaEditor& p, int barra) {
        QList<std::pair<int, QString>> docadas;
        for (const TJanelaLeiaute& j : p.Janelas())
            if (p.Principal().DocadoEm(j.Doca) == barra)
                docadas.append({barra == 1 ? j.Doca->x() : j.Doca->y(), j.Secao});
        std::sort(docadas.begin(), docadas.end());
        QStringList secoes;
        for (const auto& d : docadas)
            secoes.append(d.second);
        return secoes;
    };
    for (int look : {0, 1})
        for (const TLinha& l : tabela) {
            SCOPED_TRACE(std::string(l.Caso) + (look ? " (look 1)" : " (look 0)"));
            TPastaPrograma pasta;
            pasta.Escreve(QByteArray("[OPCOES]\nTipoFormulario=") + QByteArray::number(look) + "\n");
            QStringList superior;
            QStringList lateral;
            {
                TProgramaTeste p(pasta);
                TfrmPrincipal& principal = p->Principal();
                principal.show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));
                // The book bar goes to the end of the top bar, the colour bar to a row of its own below
                // and the exit bar to the left one (which the palette and the colour bar fill on a screen
                // this small).
                principal.DocaJanela(Janela(*p.programa, QStringLiteral("Form HQ"))->Doca, 1);
                principal.DocaJanela(Janela(*p.programa, QStringLiteral("Form Cores"))->Doca, 1, true);
                principal.DocaJanela(Janela(*p.programa, QStringLiteral("Form Sair"))->Doca, 2);
                if (l.InspetorNaLateral)
                    principal.DocaJanela(Janela(*p.programa, QStringLiteral("Form Propriedades"))->Doca, 2);
                principal.SetLarguraControlBar2(l.LarguraLateral);
                QCoreApplication::processEvents();
                EXPECT_EQ(principal.LarguraControlBar2(), l.LarguraLateral);
                superior = ordemNaBarra(*p.programa, 1);
                lateral = ordemNaBarra(*p.programa, 2);
                EXPECT_EQ(superior.last(), QStringLiteral("Form HQ"));
                EXPECT_GT(Janela(*p.programa, QStringLiteral("Form Cores"))->Doca->y(),
                    Janela(*p.programa, QStringLiteral("Form HQ"))->Doca->y());
                EXPECT_TRUE(lateral.contains(QStringLiteral("Form Sair")));
                EXPECT_TRUE(principal.close());
            }
            const QByteArray antes = pasta.Le();
            EXPECT_TRUE(antes.contains("ControlBar2=" + QByteArray::number(l.LarguraLateral))) << antes.toStdString();
            {
                TProgramaTeste p(pasta);
                TfrmPrincipal& principal = p->Principal();
                principal.show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));
                QCoreApplication::processEvents();
                EXPECT_EQ(principal.LarguraControlBar2(), l.LarguraLateral);
                EXPECT_EQ(ordemNaBarra(*p.programa, 1), superior);
                EXPECT_EQ(ordemNaBarra(*p.programa, 2), lateral);
                EXPECT_TRUE(principal.close());
            }
            const QList<QByteArray> linhasAntes = antes.split('\n');
            const QList<QByteArray> linhasDepois = pasta.Le().split('\n');
            ASSERT_EQ(linhasDepois.size(), linhasAntes.size());
            QByteArray secao;
            for (qsizetype i = 0; i < linhasAntes.size(); ++i) {
                if (linhasAntes[i].startsWith('['))
                    secao = linhasAntes[i].trimmed();
                EXPECT_EQ(linhasDepois[i].toStdString(), linhasAntes[i].toStdString()) << secao.toStdString();
            }
        }
    TipoFormulario = 0;
}

// A floating window saved partly above the screen (a place from the other look) comes back with its
// top edge, where its title is grabbed, on the screen; one saved on the screen beside the main window
// stays there.
TEST(Programa, FlutuanteVoltaComOTituloNaTela)
{
    const struct {
        int Left;
        int Top;
        bool Exato;
    } casos[] = {{40, -300, false}, {620, 10, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Top);
        TPastaPrograma pasta;
        pasta.Escreve(QByteArray("[Form_frmPrincipal]\nLeft=0\nTop=100\nWidth=600\nHeight=400\n"
                                 "[Form_frmPropriedadesObjetos]\nLeft=")
            + QByteArray::number(c.Left) + "\nTop=" + QByteArray::number(c.Top) + "\nWidth=170\nHeight=300\n");
        TProgramaTeste p(pasta);
        TfrmPrincipal& principal = p->Principal();
        principal.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));
        TDocaFerramenta* doca = Janela(*p.programa, QStringLiteral("Form Propriedades"))->Doca;
        const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_GE(doca->frameGeometry().top(), tela.top());
        const QPoint cliente = principal.pos() + principal.ClienteArea()->mapTo(&principal, QPoint(0, 0));
        if (c.Exato) {
            EXPECT_EQ(doca->pos() - cliente, QPoint(c.Left, c.Top));
        }
        EXPECT_EQ(doca->x() - cliente.x(), c.Left);
    }
}

} // namespace
