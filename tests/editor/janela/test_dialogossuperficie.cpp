/*
 * Runs TDialogosSuperficie against fake windows instead of real ones. A case sets the answer in
 * TJanelasFalsas and then calls the dialogs. They ask the fake window, and on OK they reach the
 * book, the undo slot and the counters of TCenario through the command struct. The answer runs
 * inside the call, so it has to be set beforehand. The checks then read the page tree, the undo
 * slot and the counters.
 */
#include "editor/edicao/TPilhaOperacoes.h"
#include "editor/dialogos/IJanelasComponente.h"
#include "editor/janela/TDialogosSuperficie.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TImagem.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TQuadrinho.h"
#include "model/componentes/TTexto.h"
#include "model/livro/THQ.h"
#include "platform/ExcecoesPlataforma.h"
#include <gtest/gtest.h>

namespace {

// The windows answered by the test: each answer is a function the case sets.
struct TJanelasFalsas : IJanelasComponente {
    // Each default answers like a cancelled window and touches none of its arguments, so a case
    // that sets nothing takes the cancel path.
    std::function<bool(TComponentePagina&)> Edita = [](TComponentePagina&) { return false; };
    std::function<bool(QString&, QString&)> Imagem = [](QString&, QString&) { return false; };
    std::function<bool(const TComponentePagina&, const TComponentePagina*, TAlcaComponente&)> Quadrinho
        = [](const TComponentePagina&, const TComponentePagina*, TAlcaComponente&) { return false; };
    // The fake menu returns this whatever entries it was offered, so the menu cases set it before
    // calling MostraMenu.
    TItemMenuSuperficie Item = TItemMenuSuperficie::Separador;
    std::vector<TItemMenuSuperficie> Mostrados;
    QString PastaLivro;
    int Edicoes = 0;

    bool EditaMolde(TComponentePagina& molde) override
    {
        // Counted before the answer runs, so an answer that throws or cancels still leaves its
        // call counted.
        ++Edicoes;
        return Edita(molde);
    }
    bool EscolheImagem(const QString& pastaLivro, QString& arquivo, QString& pasta) override
    {
        // Kept before the answer runs, so a case can check which folder was handed over even when
        // the window is cancelled.
        PastaLivro = pastaLivro;
        return Imagem(arquivo, pasta);
    }
    bool EscolheQuadrinho(const TComponentePagina& p, const TComponentePagina* atual, TAlcaComponente& e) override
    {
        return Quadrinho(p, atual, e);
    }
    TItemMenuSuperficie EscolheItemMenu(const std::vector<TEntradaMenuSuperficie>& entradas, const QPoint&) override
    {
        // Keeps what ItensVisiveis makes of the entries, so a case can check what was offered as
        // well as what was chosen.
        Mostrados = ItensVisiveis(entradas);
        return Item;
    }
};

// A book with one page shown, its undo slot, and the surface's dialogs joined to them as the program
// joins them to the controller.
struct TCenario {
    // The order of the members matters: the book exists before the undo slot and the page made
    // from it, and Dialogos comes last, so it is destroyed before the windows and counters it
    // works with.
    THQ Hq;
    TPilhaOperacoes Pilha {Hq};
    TPagina* Pagina = Hq.NovaPagina();
    TJanelasFalsas Janelas;
    int Redesenhos = 0;
    int Exclusoes = 0;
    QStringList Erros;
    std::unique_ptr<TDialogosSuperficie> Dialogos;

    // The commands capture this, so a scenario has to stay where it was built; the cases keep it
    // as a local variable.
    TCenario()
    {
        Pagina->SetPastaPadrao(QStringLiteral("/livro/Imagens/"));
        TComandosSuperficie c;
        // Reads the member at each call instead of fixing a pointer now, so the dialogs see the
        // page that Desfaz puts there.
        c.PaginaMostrada = [this] { return Pagina; };
        c.Altera = [this](TComponentePagina& componente, const std::function<void()>& mudanca) {
            // The slot records the component before the change runs and confirms after it; swapped
            // round, undo would have the changed state to go back to.
            Pilha.RegistraOperacao(&componente, toAlteracao);
            mudanca();
            Pilha.ConfirmaOperacao();
        };
        c.AposAlteracao = [this] { ++Redesenhos; };
        c.ExcluiComponente = [this](TComponentePagina*) { ++Exclusoes; };
        c.MostraErro = [this](const QString& texto) { Erros << texto; };
        Dialogos = std::make_unique<TDialogosSuperficie>(Janelas, std::move(c));
    }
    // Undoes one step and reads the page again from the book, where pages count from 1, because
    // the old pointer is not relied on after an undo. Component pointers from before it are in the
    // same position, so the cases fetch them again with GetFilho.
    void Desfaz()
    {
        Pilha.Desfaz();
        Pagina = Hq.GetPagina(1);
    }
};

TEST(DialogosSuperficie, OkGravaUmPassoQueDesfazVolta)
{
    TCenario c;
    TTexto* t = c.Pagina->AdicionaTexto();
    t->SetTexto({QStringLiteral("antes")});
    c.Janelas.Edita = [](TComponentePagina& molde) {
        // The cast relies on the molde having the same class as the component being edited.
        static_cast<TTexto&>(molde).SetTexto({QStringLiteral("depois")});
        return true;
    };
    c.Dialogos->EditaComponente(*t);
    EXPECT_EQ(t->GetTexto(), QStringList {QStringLiteral("depois")});
    // Taking the molde's values must leave the component where it was in the page, as the same
    // object under the same parent.
    EXPECT_EQ(t->GetPai(), c.Pagina);
    EXPECT_EQ(c.Redesenhos, 1);
    ASSERT_TRUE(c.Pilha.HabilitaDesfazer());
    c.Desfaz();
    auto* voltou = static_cast<TTexto*>(c.Pagina->GetFilho(0));
    EXPECT_EQ(voltou->GetTexto(), QStringList {QStringLiteral("antes")});
}

TEST(DialogosSuperficie, CancelarNaoGravaNemRegistra)
{
    TCenario c;
    TTexto* t = c.Pagina->AdicionaTexto();
    t->SetTexto({QStringLiteral("fica")});
    // The answer changes the molde and then refuses it. If the window were given the component
    // itself, "some" would stay in it despite the cancel.
    c.Janelas.Edita = [](TComponentePagina& molde) {
        static_cast<TTexto&>(molde).SetTexto({QStringLiteral("some")});
        return false;
    };
    c.Dialogos->EditaComponente(*t);
    EXPECT_EQ(t->GetTexto(), QStringList {QStringLiteral("fica")});
    EXPECT_FALSE(c.Pilha.HabilitaDesfazer());
    EXPECT_EQ(c.Redesenhos, 0);
}

TEST(DialogosSuperficie, ComponenteQueSumiuDuranteODialogoNaoEEscrito)
{
    TCenario c;
    TTexto* t = c.Pagina->AdicionaTexto();
    c.Janelas.Edita = [&](TComponentePagina& molde) {
        // Meanwhile the component leaves the page and is freed.
        std::unique_ptr<TComponentePagina> fora = c.Pagina->RemoveFilho(t);
        // Frees the component while its window is still open, so t dangles from here on and the
        // checks look only at the page. OK is still answered, which means the dialogs must find
        // out that the component is gone before writing to it.
        fora.reset();
        static_cast<TTexto&>(molde).SetTexto({QStringLiteral("perdido")});
        return true;
    };
    c.Dialogos->EditaComponente(*t);
    EXPECT_EQ(c.Pagina->QuantidadeFilhos(), 0);
    EXPECT_FALSE(c.Pilha.HabilitaDesfazer());
}

TEST(DialogosSuperficie, OkLevaOsFilhosDoMolde)
{
    TCenario c;
    TQuadrinho* q = c.Pagina->AdicionaQuadrinho();
    q->AdicionaFilho(std::make_unique<TTexto>());
    c.Janelas.Edita = [](TComponentePagina& molde) {
        // The molde arrives with a copy of the panel's one child. The balloon added here makes two
        // after OK, and the undo brings the panel back to one.
        EXPECT_EQ(molde.QuantidadeFilhos(), 1);
        molde.AdicionaFilho(std::make_unique<TBalao>());
        return true;
    };
    c.Dialogos->EditaComponente(*q);
    EXPECT_EQ(q->QuantidadeFilhos(), 2);
    c.Desfaz();
    EXPECT_EQ(c.Pagina->GetFilho(0)->QuantidadeFilhos(), 1);
}

TEST(DialogosSuperficie, PaginaAbreAConfiguracaoDaPagina)
{
    TCenario c;
    int configuracoes = 0;
    // A second dialogs object with just the commands this path needs: a page goes to
    // ConfiguraPagina, and the component window is never opened.
    TComandosSuperficie comandos;
    comandos.PaginaMostrada = [&] { return c.Pagina; };
    comandos.ConfiguraPagina = [&] { ++configuracoes; };
    TDialogosSuperficie d(c.Janelas, comandos);
    d.EditaComponente(*c.Pagina);
    EXPECT_EQ(configuracoes, 1);
    EXPECT_EQ(c.Janelas.Edicoes, 0);
}

TEST(DialogosSuperficie, TextoNovoCanceladoOuConfirmado)
{
    TCenario c;
    TTexto* t = c.Pagina->AdicionaTexto();
    // The default answer cancels, and the false result tells the caller that the new text was not
    // confirmed.
    EXPECT_FALSE(c.Dialogos->EditaTextoNovo(*t));
    c.Janelas.Edita = [](TComponentePagina& molde) {
        static_cast<TTexto&>(molde).SetTexto({QStringLiteral("novo")});
        return true;
    };
    EXPECT_TRUE(c.Dialogos->EditaTextoNovo(*t));
    EXPECT_EQ(t->GetTexto(), QStringList {QStringLiteral("novo")});
    EXPECT_EQ(t->GetPai(), c.Pagina);
    // The creation's own step records it; the dialog adds none.
    EXPECT_FALSE(c.Pilha.HabilitaDesfazer());
}

TEST(DialogosSuperficie, ImagemNovaPrecisaDeArquivo)
{
    TCenario c;
    QString arquivo, pasta;
    EXPECT_FALSE(c.Dialogos->EscolheImagem(arquivo, pasta));
    EXPECT_EQ(c.Janelas.PastaLivro, QStringLiteral("/livro/Imagens/"));
    // The result depends on the file name too, not on OK alone: here arquivo is still empty, so
    // nothing counts as chosen.
    c.Janelas.Imagem = [](QString&, QString&) { return true; }; // OK with no file
    EXPECT_FALSE(c.Dialogos->EscolheImagem(arquivo, pasta));
    c.Janelas.Imagem = [](QString& a, QString& p) {
        a = QStringLiteral("f.jpg");
        p = QStringLiteral("/fora/");
        return true;
    };
    EXPECT_TRUE(c.Dialogos->EscolheImagem(arquivo, pasta));
    EXPECT_EQ(arquivo, QStringLiteral("f.jpg"));
    EXPECT_EQ(pasta, QStringLiteral("/fora/"));
}

TEST(DialogosSuperficie, ErroDoDialogoEMostradoNaoRepassado)
{
    TCenario c;
    TTexto* t = c.Pagina->AdicionaTexto();
    // The return type is spelled out because a body that only throws would be deduced as void,
    // which does not fit the bool answer.
    c.Janelas.Edita = [](TComponentePagina&) -> bool { throw Exception(QStringLiteral("falhou")); };
    EXPECT_NO_THROW(c.Dialogos->EditaComponente(*t));
    EXPECT_FALSE(c.Dialogos->EditaTextoNovo(*t));
    // One message for each of the two calls: both the edit and the new text path catch the
    // exception, show it and go on as if cancelled.
    EXPECT_EQ(c.Erros, (QStringList {QStringLiteral("falhou"), QStringLiteral("falhou")}));
}

// --- menus ---

TEST(DialogosSuperficie, FrenteETrasDesfazem)
{
    TCenario c;
    TTexto* a = c.Pagina->AdicionaTexto();
    a->SetNome(QStringLiteral("a"));
    TTexto* b = c.Pagina->AdicionaTexto();
    b->SetNome(QStringLiteral("b"));
    // The last child is the front one. Starting from a, b, bringing a forward gives b, a, and the
    // undo gives a, b again.
    c.Janelas.Item = TItemMenuSuperficie::TrazerPraFrente;
    c.Dialogos->MostraMenu(*a, false, {});
    EXPECT_EQ(c.Pagina->GetFilho(1)->GetNome(), QStringLiteral("a"));
    c.Desfaz();
    EXPECT_EQ(c.Pagina->GetFilho(1)->GetNome(), QStringLiteral("b"));
    c.Janelas.Item = TItemMenuSuperficie::JogarPraTras;
    // The component is fetched by index because the undo came in between; child 1 is b at this
    // point, and sending it back makes it child 0.
    c.Dialogos->MostraMenu(*c.Pagina->GetFilho(1), false, {});
    EXPECT_EQ(c.Pagina->GetFilho(0)->GetNome(), QStringLiteral("b"));
    c.Desfaz();
    EXPECT_EQ(c.Pagina->GetFilho(0)->GetNome(), QStringLiteral("a"));
}

TEST(DialogosSuperficie, AssociarEDesassociarMantemOLugarNaPagina)
{
    TCenario c;
    TQuadrinho* q1 = c.Pagina->AdicionaQuadrinho();
    q1->SetEsquerda(100);
    q1->SetTopo(50);
    q1->SetLargura(200);
    q1->SetAltura(200);
    TQuadrinho* q2 = c.Pagina->AdicionaQuadrinho();
    q2->SetEsquerda(300);
    q2->SetTopo(300);
    q2->SetLargura(200);
    q2->SetAltura(200);
    TTexto* t = c.Pagina->AdicionaTexto();
    // The text at (150, 120) lies (50, 70) from the corner of q1 and (-150, -180) from that of q2,
    // so an offset taken from the wrong panel would show in the absolute position.
    t->SetEsquerda(150);
    t->SetTopo(120);
    const TAlcaComponente alcaQ1(q1), alcaQ2(q2);

    // Starts as a panel, so the nullptr expected below can only come from the window having been
    // called with no current panel.
    const TComponentePagina* preselecionado = q2;
    c.Janelas.Quadrinho = [&](const TComponentePagina&, const TComponentePagina* atual, TAlcaComponente& e) {
        preselecionado = atual;
        e = alcaQ1;
        return true;
    };
    c.Janelas.Item = TItemMenuSuperficie::AssociarQuadrinho;
    c.Dialogos->MostraMenu(*t, false, {});
    EXPECT_EQ(preselecionado, nullptr);
    EXPECT_EQ(t->GetPai(), q1);
    EXPECT_EQ(t->GetPosicaoAbsoluta(), TPoint(150, 120));

    // Panel to panel: still where it was on the page, the current panel preselected.
    c.Janelas.Quadrinho = [&](const TComponentePagina&, const TComponentePagina* atual, TAlcaComponente& e) {
        preselecionado = atual;
        e = alcaQ2;
        return true;
    };
    c.Dialogos->MostraMenu(*t, false, {});
    EXPECT_EQ(preselecionado, q1);
    EXPECT_EQ(t->GetPai(), q2);
    EXPECT_EQ(t->GetPosicaoAbsoluta(), TPoint(150, 120));

    c.Janelas.Item = TItemMenuSuperficie::DesassociarQuadrinho;
    c.Dialogos->MostraMenu(*t, false, {});
    EXPECT_EQ(t->GetPai(), c.Pagina);
    EXPECT_EQ(t->GetPosicaoAbsoluta(), TPoint(150, 120));

    // One step back: inside the second panel again.
    c.Desfaz();
    // Child 1 is the second panel: the page holds q1 and q2 in that order, with the text back
    // inside q2. It is reached through the page because the undo came in between.
    const TComponentePagina* painel = c.Pagina->GetFilho(1);
    ASSERT_EQ(painel->QuantidadeFilhos(), 1);
    EXPECT_EQ(painel->GetFilho(0)->GetPosicaoAbsoluta(), TPoint(150, 120));
}

TEST(DialogosSuperficie, AssociarCanceladoOuQuadrinhoSumidoNadaMuda)
{
    TCenario c;
    TQuadrinho* q = c.Pagina->AdicionaQuadrinho();
    TTexto* t = c.Pagina->AdicionaTexto();
    c.Janelas.Item = TItemMenuSuperficie::AssociarQuadrinho;
    c.Dialogos->MostraMenu(*t, false, {});
    EXPECT_EQ(t->GetPai(), c.Pagina);
    c.Janelas.Quadrinho = [&](const TComponentePagina&, const TComponentePagina*, TAlcaComponente& e) {
        // The handle is made while the panel lives, and the panel is freed when the answer
        // returns. The dialogs get OK with a handle to something gone, and must leave the text on
        // the page with no undo step.
        e = TAlcaComponente(q);
        std::unique_ptr<TComponentePagina> fora = c.Pagina->RemoveFilho(q);
        return true;
    };
    c.Dialogos->MostraMenu(*t, false, {});
    EXPECT_EQ(t->GetPai(), c.Pagina);
    EXPECT_FALSE(c.Pilha.HabilitaDesfazer());
}

TEST(DialogosSuperficie, MenuDaPaginaEDoComponente)
{
    TCenario c;
    int colas = 0, clones = 0;
    TComandosSuperficie comandos;
    comandos.PaginaMostrada = [&] { return c.Pagina; };
    comandos.PodeColar = [] { return false; };
    comandos.Cola = [&] { ++colas; };
    comandos.ClonaPagina = [&](TPagina* p) {
        EXPECT_EQ(p, c.Pagina);
        ++clones;
    };
    TDialogosSuperficie d(c.Janelas, comandos);
    c.Janelas.Item = TItemMenuSuperficie::ClonarPagina;
    d.MostraMenu(*c.Pagina, true, {});
    EXPECT_EQ(clones, 1);
    EXPECT_EQ(c.Janelas.Mostrados.front(), TItemMenuSuperficie::ClonarPagina);
    TQuadrinho* q = c.Pagina->AdicionaQuadrinho();
    c.Janelas.Item = TItemMenuSuperficie::Excluir;
    c.Dialogos->MostraMenu(*q, false, {});
    // The command only counts, so the panel is still there for the next menu.
    EXPECT_EQ(c.Exclusoes, 1);
    EXPECT_EQ(
        std::count(c.Janelas.Mostrados.begin(), c.Janelas.Mostrados.end(), TItemMenuSuperficie::AssociarQuadrinho), 0);
    c.Janelas.Item = TItemMenuSuperficie::PropriedadesComponente;
    c.Dialogos->MostraMenu(*q, false, {});
    // The page menu above used the same fake windows without opening the editor, so this one call
    // comes from the properties item.
    EXPECT_EQ(c.Janelas.Edicoes, 1);
}

} // namespace
