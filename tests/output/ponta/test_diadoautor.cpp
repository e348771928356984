// An author's whole day with the program's own windows: no settings file at the start, a new book made
// through the book dialog (folder picker, pictures queued, template page with a queued background
// picture), the page laid out in easy mode, a balloon, more pages, the viewer reordering them, the save,
// and a restart that finds it all. Only the message questions and the save name are answered by a
// script; every other window is the real one, worked through its controls while it runs modally.
// It lives with the output tests because the viewer is part of the day.
#include "editor/ponta/ProgramaPonta.h"
#include "editor/janela/TInteracaoPadrao.h"
#include "editor/dialogos/IJanelasComponente.h"
#include "editor/dialogos/TInstalaDialogosImagem.h"
#include "editor/dialogos/TJanelasComponente.h"
#include "editor/dialogos/TfrmConfiguraBalao.h"
#include "editor/dialogos/TfrmEditaPagina.h"
#include "editor/dialogos/TfrmLeiautePagina.h"
#include "editor/imagens/TfrmSelecionaImagem.h"
#include "editor/livros/TConteudoAbrirHQLista.h"
#include "editor/livros/TEscolhaHQJanelas.h"
#include "editor/livros/TfrmAbrirHQLista.h"
#include "editor/livros/TfrmAdicionaImagensHQ.h"
#include "editor/livros/TfrmEditaHQ.h"
#include "editor/livros/TfrmSelecionaPasta.h"
#include "kit/aparencia/ComponentesVinhetarium.h"
#include "kit/imagens/TListImageBox.h"
#include "kit/tabela/TVinhetariumGridTabela.h"
#include "model/comum/Caminhos.h"
#include "model/comum/Dialogos.h"
#include "output/visualizador/InstalaVisualizador.h"
#include "output/visualizador/TfrmVisualizarHQ.h"
#include "support/JanelaModal.h"
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Turns the event loop until a watched window has run (or gives up after that many turns).
void EsperaJanela(const int& vezes, int esperado)
{
    for (int i = 0; i < 50000 && vezes < esperado; ++i)
        QCoreApplication::processEvents();
}

void Clica(QWidget* botao)
{
    ASSERT_TRUE(botao->isEnabled()) << botao->objectName().toStdString();
    QTest::mouseClick(botao, Qt::LeftButton);
}

// Clicks the list entry with that text, as a user picks it.
void ClicaItem(QListWidget* lista, const QString& texto)
{
    const QList<QListWidgetItem*> itens = lista->findItems(texto, Qt::MatchExactly);
    ASSERT_EQ(itens.size(), 1) << texto.toStdString();
    lista->scrollToItem(itens.first());
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, lista->visualItemRect(itens.first()).center());
}

QStringList Itens(const QListWidget* lista)
{
    QStringList l;
    for (int i = 0; i < lista->count(); ++i)
        l << lista->item(i)->text();
    return l;
}

void Figura(const QString& caminho, Qt::GlobalColor cor)
{
    QImage i(24, 16, QImage::Format_RGB32);
    i.fill(cor);
    ASSERT_TRUE(i.save(caminho, "BMP"));
}

// Components of a kind anywhere below c.
template <typename T> std::vector<T*> Todos(TComponentePagina* c)
{
    std::vector<T*> l;
    for (int i = 0; c && i < c->QuantidadeFilhos(); ++i) {
        if (auto* t = dynamic_cast<T*>(c->GetFilho(i)))
            l.push_back(t);
        for (T* f : Todos<T>(c->GetFilho(i)))
            l.push_back(f);
    }
    return l;
}

// The program's real dialogs; only the message questions, the save name and the program's uncaught
// errors are the script's (a message box would block, and an error must fail the day).
struct TInteracaoDia : TInteracaoPadrao {
    using TInteracaoPadrao::TInteracaoPadrao;
    QStringList Perguntas;
    QStringList Nomes; // answers to the one-line questions, in order
    QStringList Erros;
    int Pergunta(const QString& texto, TMsgDlgType, TMsgDlgButtons botoes) override
    {
        Perguntas << texto;
        return (botoes & Botao(mbNo)) ? mrNo : mrCancel;
    }
    bool PerguntaTexto(const QString&, const QString&, const TConjuntoCaracteres&, const TConjuntoCaracteres&, int,
        bool, QString& texto) override
    {
        if (Nomes.isEmpty())
            return false;
        texto = Nomes.takeFirst();
        return true;
    }
    void MostraErroNaoTratado(const QString& texto) override { Erros << texto; }
    void MostraOcorrencias(const QString& titulo, const QString&, const QStringList& linhas) override
    {
        Erros << titulo + QStringLiteral(": ") + linhas.join(u',');
    }
};

// The balloon's dialog (opened by a double click) worked without being shown: its text typed, then OK.
struct TJanelasDia : IJanelasComponente {
    TfrmConfiguraBalao Balao;
    int Dialogos = 0;
    TJanelasDia() { Balao.Inicializa(); }
    bool EditaMolde(TComponentePagina& molde) override
    {
        if (!dynamic_cast<TBalao*>(&molde))
            return false;
        ++Dialogos;
        Balao.Carrega(molde);
        Balao.Prepara();
        Balao.meTexto->setFocus();
        Balao.meTexto->selectAll();
        Balao.meTexto->insertPlainText(QStringLiteral("Bom dia!"));
        Balao.Grava(molde);
        return true;
    }
    bool EscolheImagem(const QString&, QString&, QString&) override { return false; }
    bool EscolheQuadrinho(const TComponentePagina&, const TComponentePagina*, TAlcaComponente&) override
    {
        return false;
    }
    TItemMenuSuperficie EscolheItemMenu(const std::vector<TEntradaMenuSuperficie>&, const QPoint&) override
    {
        return TItemMenuSuperficie::Separador;
    }
};

// One start of the program on the day's settings file, wired as the program wires itself, with the
// script's questions.
struct TDia {
    std::unique_ptr<TEscolhaHQJanelas> Escolha;
    std::unique_ptr<TInteracaoDia> Interacao;
    std::unique_ptr<TProgramaEditor> Programa;
    explicit TDia(const QString& ini)
    {
        Escolha = std::make_unique<TEscolhaHQJanelas>([this]() -> TIniFile& {
            return Programa->Controlador().ArquivoIni().Ini();
        });
        Interacao = std::make_unique<TInteracaoDia>(Escolha.get());
        Programa = std::make_unique<TProgramaEditor>(ini, Interacao.get());
        InstalaDialogosImagem(&Programa->Principal(), [this]() -> TIniFile* {
            return &Programa->Controlador().ArquivoIni().Ini();
        });
        TInteracaoDia* interacao = Interacao.get();
        TJanelasComponente::AdicionaImagens() = [interacao](const QString& pasta) {
            interacao->MostraJanelaImagens(pasta);
        };
        TJanelasComponente::FilaImagens() = [interacao] { return interacao->FilaImagens(); };
        InstalaVisualizador(*Programa);
        Programa->Principal().show();
        QApplication::setActiveWindow(&Programa->Principal());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Programa->Principal()));
    }
    ~TDia()
    {
        TJanelasComponente::AdicionaImagens() = nullptr;
        TJanelasComponente::FilaImagens() = nullptr;
    }
    TControlador& C() const { return Programa->Controlador(); }
    void Executa(TAcao a) const
    {
        QAction* acao = Programa->Principal().Acao(a);
        ASSERT_TRUE(acao->isEnabled()) << NomeAcao(a).toStdString();
        acao->trigger();
    }
    TAreaEdicao* Area() const { return Programa->Pagina().GetAreaEdicao(); }
};

// The hooks the day replaces, put back afterwards; the message box and the folder-name question
// answered from the script.
struct TGanchosDia {
    TGanchosDialogo Antigos = GanchosDialogo();
    QStringList Mensagens;
    QStringList NomesPasta;
    TGanchosDia()
    {
        GanchosDialogo().MostraDialogoBotoes
            = [this](const QString&, const QString& texto, TMsgDlgType, TMsgDlgButtons, const QStringList&) {
                  Mensagens << texto;
                  return int(mrCancel);
              };
        GanchosDialogo().PerguntaConfirmacao = [this](const QString&, const QString&, const TConjuntoCaracteres&,
                                                   const TConjuntoCaracteres&, int, bool, QString& texto) {
            if (NomesPasta.isEmpty())
                return false;
            texto = NomesPasta.takeFirst();
            return true;
        };
    }
    ~TGanchosDia() { GanchosDialogo() = Antigos; }
};

// The layout chooser of easy mode: the layout on that row, or Cancel (row -1).
std::function<void(TfrmLeiautePagina&)> EscolheLeiaute(int linha, int* paineis)
{
    return [linha, paineis](TfrmLeiautePagina& j) {
        if (linha < 0) {
            Clica(j.btCancela);
            return;
        }
        j.libLeiautes->scrollToItem(j.libLeiautes->item(linha));
        QTest::mouseClick(j.libLeiautes->viewport(), Qt::LeftButton, Qt::NoModifier,
            j.libLeiautes->visualItemRect(j.libLeiautes->item(linha)).center());
        ASSERT_NE(j.LeiauteSelecionado(), nullptr);
        *paineis = int(j.LeiauteSelecionado()->Quadros.size());
        Clica(j.btOk);
    };
}

TEST(DiaDoAutor, DoLivroNovoAoReinicioComAsJanelasDoPrograma)
{
    QTemporaryDir casa;
    ASSERT_TRUE(casa.isValid());
    // A first start: a home of its own, no settings file anywhere.
    const QByteArray homeAntes = qgetenv("HOME");
    const QByteArray configAntes = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", casa.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", casa.filePath(QStringLiteral(".config")).toUtf8());
    const QString ini = casa.filePath(QStringLiteral("vinhetarium.ini"));
    ASSERT_FALSE(QFileInfo::exists(ini));
    const QString fotos = casa.filePath(QStringLiteral("fotos"));
    const QString livros = casa.filePath(QStringLiteral("livros"));
    ASSERT_TRUE(QDir().mkpath(fotos));
    ASSERT_TRUE(QDir().mkpath(livros));
    Figura(fotos + QStringLiteral("/capa.bmp"), Qt::red);
    Figura(fotos + QStringLiteral("/fundo.bmp"), Qt::green);
    Figura(fotos + QStringLiteral("/extra.bmp"), Qt::blue);
    Figura(fotos + QStringLiteral("/tarde.bmp"), Qt::yellow);
    const QString pastaLivro = livros + QStringLiteral("/Diario");
    const QString pastaImagens = pastaLivro + QStringLiteral("/Imagens");

    TGanchosDia ganchos;
    std::vector<TPagina*> ordemAntes;
    int paineisCapa = 0, paineisTerceira = 0;
    {
        TDia dia(ini);
        EXPECT_TRUE(dia.C().GetModoFacil()); // the first start's default

        // --- the new book, through its dialog ---
        int livro = 0, pasta = 0, imagens = 0, pagina = 0, seletor = 0, imagensSeletor = 0, leiaute = 0;
        QStringList listadoNoSeletor, listadoDepois;
        QuandoAbrirModal<TfrmEditaHQ>(
            [&](TfrmEditaHQ& d) {
                EXPECT_EQ(d.GetTitulo(), QStringLiteral("Criar Nova HQ"));
                EXPECT_TRUE(d.btTrocar->isVisible());
                d.edNome->setFocus();
                d.edNome->insert(QStringLiteral("Diário de Bordo"));
                QTest::keyClicks(d.edAutor, QStringLiteral("Bia"));
                d.cbGenero->setCurrentIndex(d.cbGenero->findText(QStringLiteral("Aventura")));
                QTest::keyClicks(d.edAno, QStringLiteral("1987"));

                // The folder: a new one made inside the books folder with the picker's button.
                ganchos.NomesPasta << QStringLiteral("Diario");
                QuandoAbrirModal<TfrmSelecionaPasta>(
                    [&](TfrmSelecionaPasta& s) {
                        s.SetPasta(livros);
                        Clica(s.btCriaPasta);
                        EXPECT_EQ(QDir(s.GetPasta()).canonicalPath(), QDir(pastaLivro).canonicalPath());
                        Clica(s.btOk);
                    },
                    &pasta);
                Clica(d.btTrocar);
                EXPECT_EQ(QDir(d.edCaminhoHQ->text()).canonicalPath(), QDir(pastaLivro).canonicalPath());

                // Two pictures queued for copying: the book's folder does not exist yet.
                QuandoAbrirModal<TfrmAdicionaImagensHQ>(
                    [&](TfrmAdicionaImagensHQ& a) {
                        a.SetPastaAtual(fotos);
                        ASSERT_EQ(a.GradePasta->NumeroLinhas(), 4);
                        for (int n = 1; n <= a.GradePasta->NumeroLinhas(); ++n)
                            if (a.GradePasta->Celula(2, n) == QStringLiteral("capa.bmp")
                                || a.GradePasta->Celula(2, n) == QStringLiteral("fundo.bmp"))
                                a.GradePasta->DefineCelula(1, n, TGridTabela::CheckMarcado);
                        Clica(a.btCopiar);
                        EXPECT_EQ(a.GradeHQ->NumeroLinhas(), 2);
                        Clica(a.btOk);
                    },
                    &imagens);
                Clica(d.btAdicionarImagens);
                EXPECT_FALSE(QFileInfo::exists(pastaImagens));

                // The template page: its background picture chosen among the queued pictures; the picker's
                // own "Adicionar Imagens" queues one more, which the picker lists at once.
                QuandoAbrirModal<TfrmEditaPagina>(
                    [&](TfrmEditaPagina& p) {
                        QuandoAbrirModal<TfrmSelecionaImagem>(
                            [&](TfrmSelecionaImagem& s) {
                                listadoNoSeletor = Itens(s.lsArquivos);
                                QuandoAbrirModal<TfrmAdicionaImagensHQ>(
                                    [&](TfrmAdicionaImagensHQ& a) {
                                        a.SetPastaAtual(fotos);
                                        for (int n = 1; n <= a.GradePasta->NumeroLinhas(); ++n)
                                            if (a.GradePasta->Celula(2, n) == QStringLiteral("extra.bmp"))
                                                a.GradePasta->DefineCelula(1, n, TGridTabela::CheckMarcado);
                                        Clica(a.btCopiar);
                                        EXPECT_EQ(a.GradeHQ->NumeroLinhas(), 3);
                                        Clica(a.btOk);
                                    },
                                    &imagensSeletor);
                                Clica(s.btAdicionarImagens);
                                listadoDepois = Itens(s.lsArquivos);
                                ClicaItem(s.lsArquivos, QStringLiteral("fundo.bmp"));
                                Clica(s.btOk);
                            },
                            &seletor);
                        Clica(p.btTrocar);
                        EXPECT_EQ(p.Molde().GetImagemFundo(), QStringLiteral("fundo.bmp"));
                        Clica(p.btOk);
                    },
                    &pagina);
                Clica(d.btPaginaPadrao);

                // Easy mode lays out the first page as soon as the book exists.
                QuandoAbrirModal<TfrmLeiautePagina>(EscolheLeiaute(3, &paineisCapa), &leiaute);
                Clica(d.btOk);
            },
            &livro);
        dia.Executa(TAcao::acNovaHQ);
        EsperaJanela(leiaute, 1);
        EXPECT_EQ(livro, 1);
        EXPECT_EQ(pasta, 1);
        EXPECT_EQ(imagens, 1);
        EXPECT_EQ(pagina, 1);
        EXPECT_EQ(seletor, 1);
        EXPECT_EQ(imagensSeletor, 1);
        EXPECT_EQ(leiaute, 1);
        // The picker saw the queued pictures although the book's folder did not exist yet.
        EXPECT_EQ(listadoNoSeletor, (QStringList {QStringLiteral("capa.bmp"), QStringLiteral("fundo.bmp")}));
        EXPECT_EQ(listadoDepois,
            (QStringList {QStringLiteral("capa.bmp"), QStringLiteral("extra.bmp"), QStringLiteral("fundo.bmp")}));

        ASSERT_NE(dia.C().HQ(), nullptr);
        THQ* hq = dia.C().HQ();
        EXPECT_EQ(hq->GetNome(), QStringLiteral("Diário de Bordo"));
        EXPECT_EQ(hq->GetAutor(), QStringLiteral("Bia"));
        EXPECT_EQ(hq->GetGenero(), QStringLiteral("Aventura"));
        EXPECT_EQ(hq->GetAno(), 1987);
        EXPECT_EQ(hq->GetModelo()->GetImagemFundo(), QStringLiteral("fundo.bmp"));
        // The queue ran into the new folder at OK; nothing was moved away from where it came from.
        for (const char* nome : {"capa.bmp", "fundo.bmp", "extra.bmp"}) {
            EXPECT_TRUE(QFileInfo::exists(pastaImagens + u'/' + QString::fromLatin1(nome))) << nome;
            EXPECT_TRUE(QFileInfo::exists(fotos + u'/' + QString::fromLatin1(nome))) << nome;
        }
        ASSERT_EQ(hq->QuantidadePaginas(), 1);
        ASSERT_GT(paineisCapa, 0);
        EXPECT_EQ(int(Todos<TQuadrinho>(hq->GetPagina(1)).size()), paineisCapa);

        // --- a picture added to the open book: copied at once ---
        int maisImagens = 0;
        QuandoAbrirModal<TfrmAdicionaImagensHQ>(
            [&](TfrmAdicionaImagensHQ& a) {
                a.SetPastaAtual(fotos);
                for (int n = 1; n <= a.GradePasta->NumeroLinhas(); ++n)
                    if (a.GradePasta->Celula(2, n) == QStringLiteral("tarde.bmp"))
                        a.GradePasta->DefineCelula(1, n, TGridTabela::CheckMarcado);
                Clica(a.btCopiar);
                Clica(a.btOk);
            },
            &maisImagens);
        dia.Executa(TAcao::acAdicionarImagens);
        EXPECT_EQ(maisImagens, 1);
        EXPECT_TRUE(QFileInfo::exists(pastaImagens + QStringLiteral("/tarde.bmp")));

        // --- a balloon drawn on the page, its text typed in its dialog ---
        TJanelasDia janelas;
        dia.Programa->DefineJanelasComponente(&janelas);
        dia.Executa(TAcao::acBalao);
        {
            // Inside the first panel of the page on screen.
            const std::vector<TQuadrinho*> paineis = Todos<TQuadrinho>(hq->GetPagina(1));
            ASSERT_FALSE(paineis.empty());
            const TRect r = dia.Programa->Pagina().GetNucleo().GetVista().RetanguloNaTela(*paineis[0]);
            const QPoint de(r.Left + r.Width() / 4, r.Top + r.Height() / 4);
            Arrasta(dia.Area(), de, de + QPoint(std::max(r.Width() / 2, 20), std::max(r.Height() / 2, 20)));
        }
        const std::vector<TBalao*> baloes = Todos<TBalao>(hq->GetPagina(1));
        ASSERT_EQ(baloes.size(), 1u);
        // Its dialog by a double click with the cursor, in Qt's order of events.
        dia.Executa(TAcao::acCursor);
        const QPoint centro = CentroNaTela(*dia.Programa, *baloes[0]);
        EnviaMouse(dia.Area(), QEvent::MouseButtonPress, centro);
        EnviaMouse(dia.Area(), QEvent::MouseButtonRelease, centro);
        EnviaMouse(dia.Area(), QEvent::MouseButtonDblClick, centro);
        EnviaMouse(dia.Area(), QEvent::MouseButtonRelease, centro);
        dia.Programa->DefineJanelasComponente(nullptr);
        EXPECT_EQ(janelas.Dialogos, 1);
        EXPECT_EQ(baloes[0]->GetTexto(), QStringList {QStringLiteral("Bom dia!")});

        // --- two more pages: the chooser cancelled for the second, a layout for the third ---
        int leiaute2 = 0, leiaute3 = 0, nada = 0;
        QuandoAbrirModal<TfrmLeiautePagina>(EscolheLeiaute(-1, &nada), &leiaute2);
        dia.Executa(TAcao::acNovaPagina);
        EsperaJanela(leiaute2, 1);
        QuandoAbrirModal<TfrmLeiautePagina>(EscolheLeiaute(0, &paineisTerceira), &leiaute3);
        dia.Executa(TAcao::acNovaPagina);
        EsperaJanela(leiaute3, 1);
        ASSERT_EQ(hq->QuantidadePaginas(), 3);
        EXPECT_TRUE(Todos<TQuadrinho>(hq->GetPagina(2)).empty());
        EXPECT_EQ(int(Todos<TQuadrinho>(hq->GetPagina(3)).size()), paineisTerceira);
        const std::vector<TPagina*> criadas {hq->GetPagina(1), hq->GetPagina(2), hq->GetPagina(3)};

        // --- the viewer: the third page's thumbnail clicked and dropped on the first ---
        int visualizador = 0;
        QuandoAbrirModal<TfrmVisualizarHQ>(
            [&](TfrmVisualizarHQ& v) {
                ASSERT_EQ(v.ListaPrevias->count(), 3);
                QListWidgetItem* terceira = v.ListaPrevias->item(2);
                v.ListaPrevias->scrollToItem(terceira);
                QTest::mouseClick(v.ListaPrevias->viewport(), Qt::LeftButton, Qt::NoModifier,
                    v.ListaPrevias->visualItemRect(terceira).center());
                ASSERT_EQ(v.ListaPrevias->selectedItems().size(), 1);
                v.SoltaSelecao(0);
                QTest::keyClick(&v, Qt::Key_Escape);
                if (v.isVisible())
                    v.acSair->trigger();
            },
            &visualizador);
        dia.Executa(TAcao::acVisualizarHQ);
        EXPECT_EQ(visualizador, 1);
        ordemAntes = {hq->GetPagina(1), hq->GetPagina(2), hq->GetPagina(3)};
        EXPECT_EQ(ordemAntes, (std::vector<TPagina*> {criadas[2], criadas[0], criadas[1]}));
        // The editor still shows a page of the book.
        EXPECT_NE(dia.Programa->Pagina().GetNucleo().GetPagina(), nullptr);

        // --- saved under a name of the author's, then the program closed ---
        dia.Interacao->Nomes << QStringLiteral("diario");
        dia.Executa(TAcao::acSalvar);
        EXPECT_FALSE(hq->GetModificado());
        EXPECT_TRUE(QFileInfo::exists(pastaLivro + QStringLiteral("/diario.hq")));
        EXPECT_TRUE(dia.Interacao->Erros.isEmpty()) << dia.Interacao->Erros.join(u'|').toStdString();
        EXPECT_TRUE(dia.Interacao->Perguntas.isEmpty()) << dia.Interacao->Perguntas.join(u'|').toStdString();
        EXPECT_TRUE(dia.Programa->Principal().close());
    }
    EXPECT_TRUE(QFileInfo::exists(ini));

    // --- the next start: the book from the recent list, as it was left ---
    {
        TDia dia(ini);
        int abrir = 0;
        QuandoAbrirModal<TfrmAbrirHQLista>(
            [&](TfrmAbrirHQLista& a) {
                ASSERT_EQ(Itens(a.Conteudo()->lbListaHQs), QStringList {QStringLiteral("Diário de Bordo")});
                ClicaItem(a.Conteudo()->lbListaHQs, QStringLiteral("Diário de Bordo"));
                Clica(a.btOk);
            },
            &abrir);
        dia.Executa(TAcao::acAbrirHQ);
        EXPECT_EQ(abrir, 1);
        THQ* hq = dia.C().HQ();
        ASSERT_NE(hq, nullptr);
        EXPECT_EQ(hq->GetNome(), QStringLiteral("Diário de Bordo"));
        EXPECT_EQ(hq->GetAutor(), QStringLiteral("Bia"));
        EXPECT_EQ(hq->GetGenero(), QStringLiteral("Aventura"));
        EXPECT_EQ(hq->GetAno(), 1987);
        EXPECT_EQ(hq->GetModelo()->GetImagemFundo(), QStringLiteral("fundo.bmp"));
        ASSERT_EQ(hq->QuantidadePaginas(), 3);
        // The viewer's order: the laid-out third page first, then the page with the balloon, then the
        // empty one.
        EXPECT_EQ(int(Todos<TQuadrinho>(hq->GetPagina(1)).size()), paineisTerceira);
        EXPECT_TRUE(Todos<TBalao>(hq->GetPagina(1)).empty());
        EXPECT_EQ(int(Todos<TQuadrinho>(hq->GetPagina(2)).size()), paineisCapa);
        const std::vector<TBalao*> baloes = Todos<TBalao>(hq->GetPagina(2));
        ASSERT_EQ(baloes.size(), 1u);
        EXPECT_EQ(baloes[0]->GetTexto(), QStringList {QStringLiteral("Bom dia!")});
        EXPECT_TRUE(Todos<TQuadrinho>(hq->GetPagina(3)).empty());
        EXPECT_TRUE(dia.Interacao->Erros.isEmpty()) << dia.Interacao->Erros.join(u'|').toStdString();
        EXPECT_TRUE(dia.Programa->Principal().close());
    }
    EXPECT_TRUE(ganchos.Mensagens.isEmpty()) << ganchos.Mensagens.join(u'|').toStdString();
    qputenv("HOME", homeAntes);
    if (configAntes.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", configAntes);
}

} // namespace
