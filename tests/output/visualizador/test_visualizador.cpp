#include "kit/imagens/TListImageBox.h"
#include "model/comum/Dialogos.h"
#include "output/visualizador/TfrmVisualizarHQ.h"
#include "tests/editor/controlador/FalsosControlador.h"
#include <QAction>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A viewer on a book held by a controller with fakes; confirmations answered from a script.
class Visualizador : public ::testing::Test {
protected:
    void SetUp() override
    {
        antigos = GanchosDialogo();
        GanchosDialogo().MostraDialogoBotoes
            = [this](const QString&, const QString& texto, TMsgDlgType, TMsgDlgButtons, const QStringList&) {
                  perguntas << texto;
                  return resposta;
              };
    }
    void TearDown() override
    {
        janela.reset();
        GanchosDialogo() = antigos;
    }
    TfrmVisualizarHQ& Abre(int paginas)
    {
        THQ& hq = a.NovoLivro(std::max(paginas, 1), QStringLiteral("Saga"));
        if (paginas == 0) {
            // A new book always gets a first page; this one has lost it.
            a.Controlador.LiberaPagina(hq.GetPagina(1));
            hq.RemovePagina(hq.GetPagina(1));
        }
        hq.PrimeiraPagina();
        for (int i = 1; i <= hq.QuantidadePaginas(); ++i) {
            hq.GetPagina(i)->SetLargura(100 + i);
            hq.GetPagina(i)->SetAltura(141);
            originais.push_back(hq.GetPagina(i));
        }
        janela = std::make_unique<TfrmVisualizarHQ>(a.Controlador);
        janela->Entrega = [this](TSaidaVisualizador s, const QList<int>& p, int e) { entregas.push_back({s, p, e}); };
        janela->Prepara(hq);
        return *janela;
    }
    THQ& Livro() { return *a.Controlador.HQ(); }
    TListImageBox& Faixa() { return *janela->ListaPrevias; }
    void Seleciona(std::initializer_list<int> itens1)
    {
        Faixa().clearSelection();
        for (int i : itens1)
            Faixa().item(i - 1)->setSelected(true);
    }
    // The book's pages as their original numbers.
    std::vector<int> Ordem()
    {
        std::vector<int> o;
        for (int i = 1; i <= Livro().QuantidadePaginas(); ++i)
            o.push_back(int(std::find(originais.begin(), originais.end(), Livro().GetPagina(i)) - originais.begin()) + 1);
        return o;
    }
    QStringList Legendas()
    {
        QStringList l;
        for (int i = 0; i < Faixa().count(); ++i)
            l << Faixa().item(i)->text();
        return l;
    }

    struct TEntrega {
        TSaidaVisualizador Saida;
        QList<int> Paginas;
        int Escolha;
    };
    TAmbienteControlador a;
    std::unique_ptr<TfrmVisualizarHQ> janela;
    std::vector<TPagina*> originais;
    std::vector<TEntrega> entregas;
    TGanchosDialogo antigos;
    QStringList perguntas;
    int resposta = mrYes;
};

TEST_F(Visualizador, LivroVazio)
{
    TfrmVisualizarHQ& v = Abre(0);
    EXPECT_EQ(v.GetTitulo(), QStringLiteral("Visualizando Saga"));
    EXPECT_EQ(v.TextoPagina(), QStringLiteral("--"));
    EXPECT_EQ(v.PaginaMostrada(), nullptr);
    EXPECT_EQ(v.Tarefas().Pendentes(), 0);
    v.ProximaPagina();
    v.MaisZoom();
    v.RemovePaginas();
    EXPECT_TRUE(perguntas.isEmpty());
}

TEST_F(Visualizador, MiniaturasEmSegundoPlanoNaOrdem)
{
    TfrmVisualizarHQ& v = Abre(3);
    EXPECT_EQ(Faixa().count(), 3);
    EXPECT_EQ(v.Tarefas().Pendentes(), 3);
    EXPECT_EQ(v.TextoPagina(), QStringLiteral("1 de 3"));
    EXPECT_EQ(v.GetTitulo(), QStringLiteral("Visualizando Saga - Página 1"));
    int desenhadas = 0;
    while (v.DesenhaProximaMiniatura())
        ++desenhadas;
    EXPECT_EQ(desenhadas, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Faixa().Miniatura(i).isNull());
    // Switching the strip off and on does not fill it again.
    v.acExibirPrevias->setChecked(false);
    v.acExibirPrevias->setChecked(true);
    EXPECT_EQ(v.Tarefas().Pendentes(), 0);
    EXPECT_EQ(Faixa().count(), 3);
}

TEST_F(Visualizador, NavegaEZoomDesenhaEmEscala)
{
    TfrmVisualizarHQ& v = Abre(3);
    EXPECT_EQ(v.TamanhoExibido(), QSize(101, 141));
    v.ProximaPagina();
    EXPECT_EQ(v.TextoPagina(), QStringLiteral("2 de 3"));
    EXPECT_EQ(Livro().GetNumeroPaginaAtual(), 2);
    v.MaisZoom();
    EXPECT_EQ(v.TextoZoom(), QStringLiteral("120 %"));
    EXPECT_EQ(v.TamanhoExibido(), QSize(122, 169)); // 102 x 1.2 = 122.4, 141 x 1.2 = 169.2
    v.UltimaPagina();
    v.ProximaPagina(); // beyond the last: nothing
    EXPECT_EQ(v.TextoPagina(), QStringLiteral("3 de 3"));
    // A page shown twice is rendered once.
    v.PrimeiraPagina();
    v.UltimaPagina();
    EXPECT_EQ(v.Cache().Quantidade(), 3);
}

TEST_F(Visualizador, ExcluiSelecionadasDoLivroFaixaCacheETarefas)
{
    TfrmVisualizarHQ& v = Abre(5);
    v.ProximaPagina(); // page 2 cached
    v.ProximaPagina();
    v.ProximaPagina(); // page 4 cached, current
    Seleciona({2, 4});
    v.RemovePaginas();
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0], QStringLiteral("Confirma excluir as páginas selecionadas?"));
    EXPECT_EQ(Ordem(), (std::vector<int> {1, 3, 5}));
    EXPECT_EQ(Faixa().count(), 3);
    EXPECT_EQ(Legendas(), (QStringList {QStringLiteral("Página 1"), QStringLiteral("Página 2"), QStringLiteral("Página 3")}));
    EXPECT_EQ(v.Tarefas().Pendentes(), 3);
    for (const TPagina* p : v.Cache().Paginas())
        EXPECT_TRUE(p != originais[1] && p != originais[3]) << "a deleted page stays in the cache";
    ASSERT_NE(Livro().GetPaginaAtual(), nullptr);
    EXPECT_EQ(v.PaginaMostrada(), Livro().GetPaginaAtual());
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(Livro().GetPagina(i)->GetNumero(), i);
    while (v.DesenhaProximaMiniatura()) {
    }
    EXPECT_EQ(a.Vista.Pagina == originais[1] || a.Vista.Pagina == originais[3], false);
}

TEST_F(Visualizador, PaginaExcluidaLargaSelecaoEDesfazerDoEditor)
{
    TfrmVisualizarHQ& v = Abre(3);
    // The editor shows page 2 with its text selected and an edit of it in the undo slot.
    Livro().SetPaginaAtual(2);
    a.Controlador.MostraPaginaAtual();
    TComponentePagina* texto = Livro().GetPagina(2)->GetFilho(0);
    a.Vista.SelecionaComponente(texto);
    a.Controlador.RegistraOperacao(texto, toAlteracao);
    a.Controlador.ConfirmaOperacao();
    // The viewer shares the book's current page: page 2.
    v.acExibirPrevias->setChecked(false);
    v.RemovePaginas();
    EXPECT_EQ(Ordem(), (std::vector<int> {1, 3}));
    EXPECT_EQ(a.Vista.ComponenteSelecionado(), nullptr);
    EXPECT_NE(a.Vista.Pagina, originais[1]);
    // What the controller does when the viewer closes: a valid page shown.
    a.Controlador.MostraPaginaAtual();
    EXPECT_EQ(a.Vista.Pagina, Livro().GetPaginaAtual());
    // Undo never reaches into the freed page; at most it brings the whole page back.
    a.Controlador.Desfaz();
    for (int i = 1; i <= Livro().QuantidadePaginas(); ++i)
        EXPECT_NE(Livro().GetPagina(i), nullptr);
}

TEST_F(Visualizador, ExcluiComFaixaEscondidaSoAAtual)
{
    TfrmVisualizarHQ& v = Abre(3);
    Seleciona({1, 3});
    v.acExibirPrevias->setChecked(false);
    v.ProximaPagina();
    v.RemovePaginas();
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0], QStringLiteral("Confirma excluir a página atual?"));
    EXPECT_EQ(Ordem(), (std::vector<int> {1, 3}));
}

TEST_F(Visualizador, ExclusaoRecusadaNaoMudaNada)
{
    TfrmVisualizarHQ& v = Abre(3);
    resposta = mrNo;
    Seleciona({2});
    v.RemovePaginas();
    EXPECT_EQ(Ordem(), (std::vector<int> {1, 2, 3}));
    EXPECT_EQ(Faixa().count(), 3);
}

// What is handed to the exports and printing, by selection and strip.
struct CasoEntrega {
    const char* nome;
    std::vector<int> selecionados;
    bool faixa;
    QList<int> paginas;
    int escolha;
};

class EntregaVisualizador : public Visualizador, public ::testing::WithParamInterface<CasoEntrega> { };

TEST_P(EntregaVisualizador, EscolhaEPaginas)
{
    TfrmVisualizarHQ& v = Abre(4);
    Faixa().clearSelection();
    for (int i : GetParam().selecionados)
        Faixa().item(i - 1)->setSelected(true);
    v.acExibirPrevias->setChecked(GetParam().faixa);
    for (QAction* acao : {v.acTransformarEmImagem, v.acTransformarEmHTML, v.acImprimir})
        acao->trigger();
    ASSERT_EQ(entregas.size(), 3u);
    EXPECT_EQ(entregas[0].Saida, TSaidaVisualizador::Imagem);
    EXPECT_EQ(entregas[1].Saida, TSaidaVisualizador::HTML);
    EXPECT_EQ(entregas[2].Saida, TSaidaVisualizador::Impressao);
    for (const auto& e : entregas) {
        EXPECT_EQ(e.Paginas, GetParam().paginas);
        EXPECT_EQ(e.Escolha, GetParam().escolha);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, EntregaVisualizador,
    ::testing::Values(CasoEntrega {"Uma", {3}, true, {3}, 3}, CasoEntrega {"Duas", {4, 2}, true, {2, 4}, 3},
        CasoEntrega {"Nenhuma", {}, true, {}, 1}, CasoEntrega {"FaixaEscondida", {2}, false, {}, 1}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Visualizador, SoltarReordenaLivroEFaixaEMantemAAtual)
{
    TfrmVisualizarHQ& v = Abre(6);
    v.UltimaPagina();
    v.PaginaAnterior(); // page 5 is current
    TPagina* atual = Livro().GetPaginaAtual();
    Seleciona({4, 5});
    v.SoltaSelecao(1);
    EXPECT_EQ(Ordem(), (std::vector<int> {1, 4, 5, 2, 3, 6}));
    EXPECT_EQ(Livro().GetPaginaAtual(), atual);
    EXPECT_EQ(Livro().GetNumeroPaginaAtual(), 3);
    EXPECT_EQ(v.TextoPagina(), QStringLiteral("3 de 6"));
    EXPECT_EQ(Legendas().first(), QStringLiteral("Página 1"));
    EXPECT_EQ(Legendas().last(), QStringLiteral("Página 6"));
    // Every pending thumbnail still finds its own item.
    EXPECT_EQ(v.Tarefas().Pendentes(), 6);
    while (v.DesenhaProximaMiniatura()) {
    }
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Faixa().Miniatura(i).isNull(), false);
    // Dropping on a selected item changes nothing.
    v.SoltaSelecao(1);
    EXPECT_EQ(Ordem(), (std::vector<int> {1, 4, 5, 2, 3, 6}));
}

TEST_F(Visualizador, FaixaEBarraGuardadasNoArquivoDeConfiguracao)
{
    {
        TfrmVisualizarHQ& v = Abre(2);
        v.acExibirPrevias->setChecked(false);
        v.acExibirBarraAtalhos->setChecked(false);
        v.done(mrOk);
    }
    TfrmVisualizarHQ outro(a.Controlador);
    outro.Prepara(Livro());
    EXPECT_FALSE(outro.acExibirPrevias->isChecked());
    EXPECT_FALSE(outro.acExibirBarraAtalhos->isChecked());
    EXPECT_EQ(outro.Tarefas().Pendentes(), 0); // a hidden strip is not filled
}

TEST_F(Visualizador, TeclasRolamAPagina)
{
    TfrmVisualizarHQ& v = Abre(1);
    Livro().GetPagina(1)->SetAltura(1400);
    v.PrimeiraPagina();
    v.Cache().RemoveItemDaPagina(Livro().GetPagina(1));
    v.resize(400, 300);
    v.show();
    v.MaisZoom();
    QScrollBar* barra = v.pnCliente->verticalScrollBar();
    ASSERT_GT(barra->maximum(), 100);
    QTest::keyClick(&v, Qt::Key_End);
    EXPECT_EQ(barra->value(), barra->maximum());
    QTest::keyClick(&v, Qt::Key_Up);
    EXPECT_EQ(barra->value(), barra->maximum() - 20);
    QTest::keyClick(&v, Qt::Key_Home);
    EXPECT_EQ(barra->value(), 0);
    QTest::keyClick(&v, Qt::Key_PageDown);
    EXPECT_EQ(barra->value(), 75);
}

} // namespace
