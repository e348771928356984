/*
 * Drives the controller through edits of a small comic book, undoes and redoes them, and compares
 * the book before and after. The comparison is textual: Livro flattens pages and their component
 * trees into one string, so objects rebuilt by an undo still compare equal when their data match.
 * Cenario builds the same starting book for each controller test, and the parameterised suites
 * feed it lambdas that perform or spoil an operation. Order matters in those lambdas: a
 * toAlteracao or toPosicao record is taken before the change, a toInclusao record after the
 * component is in place. The remaining tests pin down what the text leaves out, such as sibling
 * order, selection and the current page.
 */
#include "model/componentes/TBalao.h"
#include "model/componentes/TImagem.h"
#include "model/componentes/TQuadrinho.h"
#include "tests/editor/controlador/FalsosControlador.h"
#include <functional>
#include <gtest/gtest.h>

namespace {

// A component and its subtree as text: name, position, size, the tail of a balloon, then the children
// (sorted when `ordemLivre`: a deleted component comes back on top of its siblings, not where it was).
QString Arvore(const TComponentePagina* c, bool ordemLivre = false)
{
    // The name goes in first and later arg calls look for a percent sign followed by a digit, so a
    // name such as "Outra %N" passes through intact. A balloon at 200,10 sized 90x60 with its tail
    // ending at 20,70 gives name@200,10+90x60~x,y,20,70, where x,y is the start of the tail.
    QString s = QStringLiteral("%1@%2,%3+%4x%5").arg(c->GetNome()).arg(c->GetEsquerda()).arg(c->GetTopo())
                    .arg(c->GetLargura()).arg(c->GetAltura());
    if (const auto* b = dynamic_cast<const TBalao*>(c))
        s += QStringLiteral("~%1,%2,%3,%4").arg(b->GetXInicioSeta()).arg(b->GetYInicioSeta()).arg(b->GetXFimSeta())
                 .arg(b->GetYFimSeta());
    // A childless component gets no brackets at all, so losing the last child changes the text as
    // well.
    if (c->QuantidadeFilhos() > 0) {
        QStringList filhos;
        for (int i = 0; i < c->QuantidadeFilhos(); ++i)
            filhos << Arvore(c->GetFilho(i), ordemLivre);
        // Sorting works on the finished text of each child, whose own children were already sorted
        // by the recursive call, so two trees differing just in sibling order give the same string
        // at every depth.
        if (ordemLivre)
            filhos.sort();
        s += u'[' + filhos.join(u';') + u']';
    }
    return s;
}

// The whole book: every page's tree in page order. Which page is current after an undo is checked apart
// (undoing a new page leaves the page after it current, as deleting one does).
QString Livro(const THQ& hq)
{
    QStringList l;
    // Pages are numbered from 1, hence the inclusive upper bound.
    for (int n = 1; n <= hq.QuantidadePaginas(); ++n)
        l << QStringLiteral("%1:%2").arg(hq.GetPagina(n)->GetNumero()).arg(Arvore(hq.GetPagina(n), true));
    return l.join(QStringLiteral(" | "));
}

// The starting book: page 1 holds its text, a panel with a picture inside and a balloon.
struct Cenario : TAmbienteControlador {
    // These three point into page 1, whose tree owns the components. An operation that deletes one
    // leaves the pointer behind, so tests look the component up again afterwards.
    TTexto* Texto = nullptr;
    TQuadrinho* Painel = nullptr;
    TBalao* Balao = nullptr;

    Cenario()
    {
        THQ& hq = NovoLivro(3);
        TPagina* p = hq.GetPagina(1);
        // The cast relies on NovoLivro placing a text as the first child of each page it is used
        // on here; nothing checks it at run time.
        Texto = static_cast<TTexto*>(p->GetFilho(0));
        Painel = p->AdicionaQuadrinho();
        Painel->SetEsquerda(40);
        Painel->SetLargura(100);
        Painel->SetAltura(80);
        TImagem* imagem = p->AdicionaImagem();
        imagem->SetEsquerda(50);
        // The picture is created on the page and then moved under the panel, so page 1 ends up
        // with three direct children: text, panel, balloon. Other tests count on that number and
        // order.
        MudaDePai(imagem, Painel);
        Balao = p->AdicionaBalao();
        Balao->SetEsquerda(200);
        Balao->SetTopo(10);
        Balao->SetLargura(90);
        Balao->SetAltura(60);
        Balao->SetUsaSeta(true);
        Balao->SetXFimSeta(20);
        Balao->SetYFimSeta(70);
        // The components above were added behind the controller's back, so the page is shown again
        // before a test starts.
        Controlador.MostraPaginaAtual();
    }
    THQ& Hq() { return *Controlador.HQ(); }
};

// One undoable operation for IdaEVolta. It must change the book's text and leave undo enabled, or
// the two assertions after it stop the test.
struct CasoDesfazer {
    // Becomes part of the test name, so it must be unique within the suite and hold just letters,
    // digits and underscores.
    const char* Nome;
    std::function<void(Cenario&)> Operacao;
};

// The plain TESTs below share this name but not this fixture: the parameterised cases are
// registered under Controlador/Desfazer, so the two groups do not clash.
class Desfazer : public ::testing::TestWithParam<CasoDesfazer> { };

// Each operation, then undo, redo, undo: the book goes back and forth between the two states, the page
// shown is always the book's current one and undo and redo are offered by turns.
TEST_P(Desfazer, IdaEVolta)
{
    Cenario c;
    const QString antes = Livro(c.Hq());
    GetParam().Operacao(c);
    const QString depois = Livro(c.Hq());
    // Guards against an empty trial: if the operation changed nothing, every later comparison
    // would pass without undo having done any work.
    ASSERT_NE(antes, depois);
    ASSERT_TRUE(c.Principal.Habilitada(TAcao::acDesfazer));

    // The first round undoes and redoes, the second undoes and leaves, giving undo, redo, undo.
    // The second undo shows that a redo leaves a record that can be undone again.
    for (int volta = 0; volta < 2; ++volta) {
        c.Controlador.Desfaz();
        EXPECT_EQ(Livro(c.Hq()), antes) << "desfazer " << volta;
        // There is a single level of history: once the operation is undone, nothing earlier is on
        // offer, even though the setup made many changes.
        EXPECT_FALSE(c.Principal.Habilitada(TAcao::acDesfazer));
        EXPECT_TRUE(c.Principal.Habilitada(TAcao::acRefazer));
        EXPECT_EQ(c.Vista.Pagina, c.Hq().GetPaginaAtual());
        if (volta == 1)
            break;
        c.Controlador.Refaz();
        EXPECT_EQ(Livro(c.Hq()), depois) << "refazer";
        EXPECT_TRUE(c.Principal.Habilitada(TAcao::acDesfazer));
        EXPECT_FALSE(c.Principal.Habilitada(TAcao::acRefazer));
        EXPECT_EQ(c.Vista.Pagina, c.Hq().GetPaginaAtual());
    }
}

INSTANTIATE_TEST_SUITE_P(Controlador, Desfazer,
    ::testing::Values(
        CasoDesfazer {"Alteracao",
            [](Cenario& c) {
                // Selecting takes the snapshot, so it has to come before the setters.
                // ConfirmaOperacao then turns the snapshot into an undoable record.
                c.Controlador.ObjetoEscolhido(c.Texto); // pending snapshot at selection
                c.Texto->SetNome(QStringLiteral("mudado"));
                c.Texto->SetEsquerda(77);
                c.Controlador.ConfirmaOperacao();
            }},
        CasoDesfazer {"AlteracaoDaPaginaComFilhos",
            [](Cenario& c) {
                TPagina* p = c.Hq().GetPagina(1);
                // The page is registered as a whole, so the undo must both restore its name and
                // remove the arrow added as a new child.
                c.Controlador.RegistraOperacao(p, toAlteracao);
                p->SetNome(QStringLiteral("Outra %N"));
                p->AdicionaSeta();
                c.Controlador.ConfirmaOperacao();
            }},
        CasoDesfazer {"PosicaoComCauda",
            [](Cenario& c) {
                // Unlike toAlteracao, a toPosicao record counts at once and needs no
                // ConfirmaOperacao. The tail is moved too, since its points are part of the
                // balloon's placement and show up after the ~ in the text.
                c.Controlador.RegistraOperacao(c.Balao, toPosicao);
                c.Balao->SetEsquerda(5);
                c.Balao->SetTopo(6);
                c.Balao->SetXFimSeta(-30);
                c.Balao->SetYInicioSeta(4);
            }},
        CasoDesfazer {"ExclusaoDePainelComFilhos", [](Cenario& c) { c.Controlador.ExcluiComponente(c.Painel); }},
        CasoDesfazer {"InclusaoDesenhada",
            [](Cenario& c) {
                // The balloon is already on the page when it is registered, as after drawing it
                // with the mouse; undo has to take it out again.
                TBalao* b = c.Hq().GetPagina(1)->AdicionaBalao();
                b->SetTopo(99);
                c.Controlador.RegistraOperacao(b, toInclusao);
            }},
        CasoDesfazer {"NovaPagina", [](Cenario& c) { c.Controlador.NovaPagina(); }},
        CasoDesfazer {"ClonaPagina", [](Cenario& c) { c.Controlador.ClonaPagina(c.Hq().GetPagina(1)); }},
        CasoDesfazer {"ExcluiPagina",
            [](Cenario& c) {
                c.Hq().SetPaginaAtual(2);
                c.Controlador.MostraPaginaAtual();
                // Deleting a page asks for confirmation, and the scripted answer has to be ready
                // before the call. Page 2 goes because it was made current.
                c.Interacao.Respostas = {mrYes};
                c.Controlador.ExcluiPagina();
            }},
        CasoDesfazer {"Cola",
            [](Cenario& c) {
                c.Controlador.ObjetoEscolhido(c.Balao);
                c.Controlador.Copia();
                c.Controlador.Cola();
            }},
        CasoDesfazer {"Recorta",
            [](Cenario& c) {
                c.Controlador.ObjetoEscolhido(c.Painel);
                c.Controlador.Recorta();
            }}),
    [](const auto& info) { return std::string(info.param.Nome); });

// The snapshot dates from the selection and the second confirmation does not replace it. One undo
// therefore takes back both the name "um" and the top of 33.
TEST(Desfazer, DuasAlteracoesDesdeASelecaoVoltamJuntas)
{
    Cenario c;
    const QString antes = Livro(c.Hq());
    c.Controlador.ObjetoEscolhido(c.Texto);
    c.Texto->SetNome(QStringLiteral("um"));
    c.Controlador.ConfirmaOperacao();
    c.Texto->SetTopo(33);
    c.Controlador.ConfirmaOperacao();
    c.Controlador.Desfaz();
    EXPECT_EQ(Livro(c.Hq()), antes);
}

// Change A, undo, change B, undo: B is reverted and A never comes back.
TEST(Desfazer, DepoisDeDesfazerOutraAlteracaoNaoTrazADesfeitaDeVolta)
{
    Cenario c;
    c.Controlador.ObjetoEscolhido(c.Texto);
    // Taken after the selection and before the first setter, so it describes the same state as the
    // pending snapshot.
    const QString original = Arvore(c.Texto);
    c.Texto->SetNome(QStringLiteral("A"));
    c.Controlador.ConfirmaOperacao();
    c.Controlador.Desfaz();
    ASSERT_EQ(Arvore(c.Texto), original);
    // the selection survived the undo: the text kept its identity
    ASSERT_EQ(c.Controlador.ComponenteSelecionado(), c.Texto);

    // No new selection is made here: the undo itself must have left a fresh snapshot of the
    // restored text. With the old one still in place, this undo could bring "A" back.
    c.Texto->SetEsquerda(123);
    c.Controlador.ConfirmaOperacao();
    EXPECT_TRUE(c.Principal.Habilitada(TAcao::acDesfazer));
    c.Controlador.Desfaz();
    EXPECT_EQ(Arvore(c.Texto), original);
    EXPECT_NE(c.Texto->GetNome(), QStringLiteral("A"));

    // and the same after a redo
    c.Controlador.Refaz();
    // After the redo the baseline is the redone state, left 123. The next change sets top to 44,
    // and undoing it must drop the 44 but keep the 123.
    EXPECT_EQ(c.Texto->GetEsquerda(), 123);
    c.Texto->SetTopo(44);
    c.Controlador.ConfirmaOperacao();
    c.Controlador.Desfaz();
    EXPECT_EQ(c.Texto->GetEsquerda(), 123);
    EXPECT_NE(c.Texto->GetTopo(), 44);
}

// Livro sorts siblings and cannot see this. The children go from text, panel, balloon to text,
// balloon after the deletion, and to text, balloon, panel after the undo, so the panel is looked
// for at the last index.
TEST(Desfazer, PainelExcluidoVoltaPorCimaComOsFilhos)
{
    Cenario c;
    TPagina* p = c.Hq().GetPagina(1);
    c.Controlador.ExcluiComponente(c.Painel);
    c.Controlador.Desfaz();
    TComponentePagina* ultimo = p->GetFilho(p->QuantidadeFilhos() - 1);
    EXPECT_NE(dynamic_cast<TQuadrinho*>(ultimo), nullptr);
    EXPECT_EQ(ultimo->QuantidadeFilhos(), 1);
    EXPECT_NE(dynamic_cast<TImagem*>(ultimo->GetFilho(0)), nullptr);
}

TEST(Desfazer, BalaoDesenhadoVoltaComoUltimoFilho)
{
    Cenario c;
    TPagina* p = c.Hq().GetPagina(1);
    TBalao* b = p->AdicionaBalao();
    b->SetNome(QStringLiteral("desenhado"));
    c.Controlador.RegistraOperacao(b, toInclusao);
    c.Controlador.ObjetoEscolhido(b);
    c.Controlador.Desfaz();
    // Back to the three children of the starting page. The redo makes it four, with the drawn
    // balloon at index 3.
    EXPECT_EQ(p->QuantidadeFilhos(), 3);
    // the selection, freed with the balloon, is dropped
    EXPECT_EQ(c.Controlador.ComponenteSelecionado(), nullptr);
    EXPECT_TRUE(c.Vista.Selecao.Vazia());
    c.Controlador.Refaz();
    ASSERT_EQ(p->QuantidadeFilhos(), 4);
    EXPECT_EQ(p->GetFilho(3)->GetNome(), QStringLiteral("desenhado"));
    EXPECT_TRUE(c.Principal.Habilitada(TAcao::acDesfazer));
}

// Two new pages on top of the initial three give five, and removing the third tests a page with
// neighbours on both sides. A restored page appended at the end would change the order in Livro
// and the [3/5] in the title.
TEST(Desfazer, PaginaTresDeCincoVoltaNoLugar)
{
    Cenario c;
    c.Controlador.NovaPagina();
    c.Controlador.NovaPagina();
    ASSERT_EQ(c.Hq().QuantidadePaginas(), 5);
    c.Hq().SetPaginaAtual(3);
    TPagina* terceira = c.Hq().GetPagina(3);
    terceira->SetNome(QStringLiteral("terceira"));
    c.Controlador.MostraPaginaAtual();
    const QString antes = Livro(c.Hq());

    // A refusal must leave the five pages alone. The answer is then scripted again for the second
    // attempt.
    c.Interacao.Respostas = {mrNo};
    c.Controlador.ExcluiPagina();
    EXPECT_EQ(c.Hq().QuantidadePaginas(), 5);
    c.Interacao.Respostas = {mrYes};
    c.Controlador.ExcluiPagina();
    ASSERT_EQ(c.Hq().QuantidadePaginas(), 4);
    c.Controlador.Desfaz();
    EXPECT_EQ(Livro(c.Hq()), antes);
    EXPECT_EQ(c.Vista.Pagina->GetNome(), QStringLiteral("terceira"));
    EXPECT_EQ(c.Principal.Titulo, QStringLiteral("Vinhetarium 2.3 - Aventuras - terceira [3/5]"));
    c.Controlador.Refaz();
    EXPECT_EQ(c.Hq().QuantidadePaginas(), 4);
    EXPECT_EQ(c.Vista.Pagina, c.Hq().GetPaginaAtual());
}

// The new page is added after the last one, so undoing it leaves no following page to become
// current. The book must fall back on one that exists, and the view must follow.
TEST(Desfazer, NovaPaginaDesfeitaDeixaPaginaAtualValida)
{
    Cenario c;
    c.Hq().UltimaPagina();
    c.Controlador.MostraPaginaAtual();
    c.Controlador.NovaPagina();
    ASSERT_EQ(c.Hq().GetNumeroPaginaAtual(), 4);
    c.Controlador.Desfaz();
    EXPECT_EQ(c.Hq().QuantidadePaginas(), 3);
    ASSERT_NE(c.Hq().GetPaginaAtual(), nullptr);
    EXPECT_EQ(c.Vista.Pagina, c.Hq().GetPaginaAtual());
}

// The slot acts only on what is still in the book.
struct CasoAlvoPerdido {
    // The steps run in this order: Registra leaves something to undo, then PerdeAlvo takes the
    // target out of the book without going through the undo record.
    const char* Nome;
    std::function<void(Cenario&)> Registra;
    std::function<void(Cenario&)> PerdeAlvo;
};

class AlvoPerdido : public ::testing::TestWithParam<CasoAlvoPerdido> { };

TEST_P(AlvoPerdido, DesfazerNaoEOferecido)
{
    Cenario c;
    GetParam().Registra(c);
    ASSERT_TRUE(c.Principal.Habilitada(TAcao::acDesfazer));
    GetParam().PerdeAlvo(c);
    // PerdeAlvo bypasses the controller's own operations, so the buttons are refreshed by hand
    // before they are checked.
    c.Controlador.AtualizaDesfazer();
    EXPECT_FALSE(c.Controlador.PilhaOperacoes()->HabilitaDesfazer());
    EXPECT_FALSE(c.Principal.Habilitada(TAcao::acDesfazer));
    const QString antes = Livro(c.Hq());
    // Called although both are disabled: with the target gone, they must do nothing rather than
    // touch a freed object.
    c.Controlador.Desfaz();
    c.Controlador.Refaz();
    EXPECT_EQ(Livro(c.Hq()), antes);
}

// RemoveFilho hands over ownership, and the local unique_ptr destroys the component on return. The
// component must have a parent, and the caller's pointer dangles afterwards.
void ApagaDireto(TComponentePagina* c)
{
    std::unique_ptr<TComponentePagina> fora(c->GetPai()->RemoveFilho(c));
}

INSTANTIATE_TEST_SUITE_P(Controlador, AlvoPerdido,
    ::testing::Values(
        CasoAlvoPerdido {"ComponenteLiberado",
            [](Cenario& c) {
                c.Controlador.RegistraOperacao(c.Texto, toAlteracao);
                c.Controlador.ConfirmaOperacao();
            },
            [](Cenario& c) { ApagaDireto(c.Texto); }},
        CasoAlvoPerdido {"MovidoELiberado",
            [](Cenario& c) { c.Controlador.RegistraOperacao(c.Balao, toPosicao); },
            [](Cenario& c) { ApagaDireto(c.Balao); }},
        CasoAlvoPerdido {"FilhosDaPaginaSubstituidos",
            [](Cenario& c) { c.Controlador.RegistraOperacao(c.Balao, toPosicao); },
            [](Cenario& c) {
                // a layout or another tool replaces the page's children with copies
                std::unique_ptr<TComponentePagina> copia = c.Hq().GetPagina(1)->Clona();
                // An equivalent balloon exists after this, yet the undo must not be offered: the
                // record is tied to the very object it was made for, not to one that looks the
                // same.
                c.Hq().GetPagina(1)->CopiaDe(copia.get(), true);
            }},
        CasoAlvoPerdido {"PaiDoExcluidoSumiu",
            [](Cenario& c) { c.Controlador.ExcluiComponente(c.Painel->GetFilho(0)); },
            [](Cenario& c) { ApagaDireto(c.Painel); }},
        CasoAlvoPerdido {"PaginaExcluidaPorOutro",
            [](Cenario& c) {
                c.Controlador.RegistraOperacao(c.Texto, toAlteracao);
                c.Controlador.ConfirmaOperacao();
            },
            [](Cenario& c) {
                TPagina* p = c.Hq().GetPagina(1);
                // The controller lets go of the page first, while it still belongs to the book.
                c.Controlador.LiberaPagina(p);
                c.Hq().RemovePagina(p);
            }},
        CasoAlvoPerdido {"PaginaIncluidaJaRemovida", [](Cenario& c) { c.Controlador.NovaPagina(); },
            [](Cenario& c) {
                TPagina* p = c.Hq().GetPaginaAtual();
                c.Controlador.LiberaPagina(p);
                c.Hq().RemovePagina(p);
            }}),
    [](const auto& info) { return std::string(info.param.Nome); });

// Works on the operation stack alone, without a controller. The book is declared first so that it
// is destroyed after the stack built on it.
TEST(Desfazer, SlotVazioNaoOfereceNada)
{
    THQ hq;
    TPilhaOperacoes pilha(hq);
    EXPECT_FALSE(pilha.HabilitaDesfazer());
    EXPECT_FALSE(pilha.HabilitaRefazer());
    pilha.ConfirmaOperacao(); // nothing pending
    pilha.Desfaz();
    pilha.Refaz();
    EXPECT_TRUE(pilha.GetVazia());
    // a pending snapshot alone records nothing
    TPagina* p = hq.NovaPagina();
    pilha.RegistraOperacao(p, toAlteracao);
    // A toAlteracao record waits for ConfirmaOperacao before it can be undone, so the stack still
    // counts as empty.
    EXPECT_FALSE(pilha.HabilitaDesfazer());
    // page codes only for pages, component codes not for pages
    pilha.RegistraOperacao(p, toInclusao);
    pilha.RegistraOperacao(p->AdicionaTexto(), toInclusaoPagina);
    EXPECT_TRUE(pilha.GetVazia());
}

} // namespace
