#include "editor/edicao/TEdicaoLivro.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TQuadrinho.h"
#include "model/componentes/TTexto.h"
#include "model/livro/THQ.h"
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A component and its subtree as text (name, position, size, children sorted: a deleted component comes
// back on top of its siblings).
QString Arvore(const TComponentePagina* c)
{
    QString s = QStringLiteral("%1@%2,%3+%4x%5").arg(c->GetNome()).arg(c->GetEsquerda()).arg(c->GetTopo())
                    .arg(c->GetLargura()).arg(c->GetAltura());
    if (c->QuantidadeFilhos() > 0) {
        QStringList filhos;
        for (int i = 0; i < c->QuantidadeFilhos(); ++i)
            filhos << Arvore(c->GetFilho(i));
        filhos.sort();
        s += u'[' + filhos.join(u';') + u']';
    }
    return s;
}

QString Livro(const THQ& hq)
{
    QStringList l;
    for (int n = 1; n <= hq.QuantidadePaginas(); ++n)
        l << QStringLiteral("%1:%2").arg(hq.GetPagina(n)->GetNumero()).arg(Arvore(hq.GetPagina(n)));
    return l.join(QStringLiteral(" | "));
}

// Writes down every notice, in order.
struct TOuvinteRegistro : IOuvinteEdicao {
    QStringList Avisos;
    std::function<void(TComponentePagina*)> AoSair;
    void ComponenteAlterado(TComponentePagina* c) override { Avisos << QStringLiteral("alterado:") + c->GetNome(); }
    void ComponentesAlterados(TPagina* p) override
    {
        Avisos << QStringLiteral("componentes:%1").arg(p ? p->GetNumero() : -1);
    }
    void LivroAlterado() override { Avisos << QStringLiteral("livro"); }
    void ComponenteSaindo(TComponentePagina* c) override
    {
        Avisos << QStringLiteral("saindo:") + c->GetNome();
        if (AoSair)
            AoSair(c);
    }
    void AntesDeRestaurar() override { Avisos << QStringLiteral("restaurar"); }
};

// Two pages; page 1 holds a text, a panel with a balloon inside, and a balloon of its own.
struct Cenario {
    THQ Hq;
    TEdicaoLivro Edicao {Hq};
    TOuvinteRegistro Ouvinte;
    TPagina* Pagina = nullptr;
    TTexto* Texto = nullptr;
    TQuadrinho* Painel = nullptr;
    TBalao* Filho = nullptr;
    TBalao* Balao = nullptr;

    Cenario()
    {
        Pagina = Hq.NovaPagina();
        Hq.NovaPagina();
        Hq.SetPaginaAtual(1);
        Texto = Pagina->AdicionaTexto();
        Texto->SetNome(QStringLiteral("texto"));
        Painel = Pagina->AdicionaQuadrinho();
        Painel->SetNome(QStringLiteral("painel"));
        Painel->SetEsquerda(40);
        Painel->SetLargura(200);
        Painel->SetAltura(150);
        Filho = Pagina->AdicionaBalao();
        Filho->SetNome(QStringLiteral("filho"));
        Filho->SetEsquerda(60);
        Painel->TransfereFilho(Filho);
        Balao = Pagina->AdicionaBalao();
        Balao->SetNome(QStringLiteral("balao"));
        Balao->SetEsquerda(300);
        for (int n = 1; n <= Hq.QuantidadePaginas(); ++n)
            Hq.GetPagina(n)->LimpaModificado();
        Hq.GetModelo()->LimpaModificado();
        Hq.SetModificado(false);
        Edicao.AdicionaOuvinte(&Ouvinte);
    }
};

struct CasoEdicao {
    const char* Nome;
    std::function<void(Cenario&)> Operacao;
};

class EdicaoLivro : public ::testing::TestWithParam<CasoEdicao> { };

// Every writing road records one undo step: undo, redo and undo again go back and forth between the two
// states of the book, and the book is marked modified.
TEST_P(EdicaoLivro, UmPassoDeDesfazerIdaEVolta)
{
    Cenario c;
    ASSERT_FALSE(c.Hq.GetModificado());
    const QString antes = Livro(c.Hq);
    GetParam().Operacao(c);
    const QString depois = Livro(c.Hq);
    ASSERT_NE(antes, depois);
    EXPECT_TRUE(c.Hq.GetModificado());
    ASSERT_TRUE(c.Edicao.HabilitaDesfazer());
    EXPECT_TRUE(c.Edicao.Desfaz());
    EXPECT_EQ(Livro(c.Hq), antes);
    EXPECT_FALSE(c.Edicao.HabilitaDesfazer());
    EXPECT_TRUE(c.Edicao.Refaz());
    EXPECT_EQ(Livro(c.Hq), depois);
    EXPECT_TRUE(c.Edicao.Desfaz());
    EXPECT_EQ(Livro(c.Hq), antes);
}

INSTANTIATE_TEST_SUITE_P(Caminhos, EdicaoLivro,
    ::testing::Values(
        CasoEdicao {"Altera", [](Cenario& c) { c.Edicao.Altera(*c.Texto, toAlteracao, [&] { c.Texto->SetTopo(99); }); }},
        CasoEdicao {"AlteraPosicao",
            [](Cenario& c) { c.Edicao.Altera(*c.Balao, toPosicao, [&] { c.Balao->SetEsquerda(5); }); }},
        CasoEdicao {"AlteraPaginaComFilhos",
            [](Cenario& c) { c.Edicao.Altera(*c.Pagina, toAlteracao, [&] { c.Pagina->AdicionaSeta(); }); }},
        CasoEdicao {"Insere",
            [](Cenario& c) {
                auto novo = std::make_unique<TBalao>();
                novo->SetNome(QStringLiteral("novo"));
                ASSERT_NE(c.Edicao.Insere(*c.Painel, std::move(novo)), nullptr);
            }},
        CasoEdicao {"ExcluiPainelComFilho", [](Cenario& c) { c.Edicao.Exclui(*c.Painel); }},
        CasoEdicao {"TransfereParaPainel", [](Cenario& c) { ASSERT_TRUE(c.Edicao.TransfereFilho(*c.Balao, *c.Painel)); }},
        CasoEdicao {"TransfereParaPagina", [](Cenario& c) { ASSERT_TRUE(c.Edicao.TransfereFilho(*c.Filho, *c.Pagina)); }},
        CasoEdicao {"Arrasto",
            [](Cenario& c) {
                ASSERT_TRUE(c.Edicao.IniciaAlteracao(*c.Balao, toPosicao));
                c.Balao->SetEsquerda(310);
                c.Balao->SetEsquerda(320);
                c.Edicao.ConcluiAlteracao();
            }},
        CasoEdicao {"NovaPagina", [](Cenario& c) { c.Edicao.NovaPagina(); }},
        CasoEdicao {"ClonaPagina", [](Cenario& c) { ASSERT_NE(c.Edicao.ClonaPagina(*c.Pagina), nullptr); }},
        CasoEdicao {"ExcluiPagina", [](Cenario& c) { ASSERT_TRUE(c.Edicao.ExcluiPagina(*c.Pagina)); }}),
    [](const auto& info) { return std::string(info.param.Nome); });

// Two inspector edits of one selection undo together: the snapshot was taken when it was selected.
TEST(EdicaoLivroDesfazer, DuasAlteracoesDaSelecaoDesfazemJuntas)
{
    Cenario c;
    const int esquerda = c.Texto->GetEsquerda();
    const int topo = c.Texto->GetTopo();
    c.Edicao.PreparaAlteracao(c.Texto);
    ASSERT_TRUE(c.Edicao.IniciaAlteracao(*c.Texto, toAlteracao));
    c.Texto->SetEsquerda(123);
    c.Edicao.ConcluiAlteracao();
    ASSERT_TRUE(c.Edicao.IniciaAlteracao(*c.Texto, toAlteracao));
    c.Texto->SetTopo(77);
    c.Edicao.ConcluiAlteracao();
    ASSERT_TRUE(c.Edicao.Desfaz());
    EXPECT_EQ(c.Texto->GetEsquerda(), esquerda);
    EXPECT_EQ(c.Texto->GetTopo(), topo);
}

// A change after another step was recorded (a drag of the selection) takes its own snapshot: undoing it
// reverts that change only, never the drag as well.
TEST(EdicaoLivroDesfazer, AlteracaoAposOutroPassoTemInstantaneoProprio)
{
    Cenario c;
    c.Edicao.PreparaAlteracao(c.Balao);
    c.Edicao.Altera(*c.Balao, toPosicao, [&] { c.Balao->SetEsquerda(10); });
    c.Edicao.Altera(*c.Balao, toAlteracao, [&] { c.Balao->SetTopo(50); });
    ASSERT_TRUE(c.Edicao.Desfaz());
    EXPECT_EQ(c.Balao->GetEsquerda(), 10);
    EXPECT_NE(c.Balao->GetTopo(), 50);
}

// A component that has left the book is never written nor recorded, whatever road is asked.
TEST(EdicaoLivroDesfazer, ComponenteForaDoLivroNaoEAlterado)
{
    Cenario c;
    TBalao solto;
    TPagina outraPagina;
    bool rodou = false;
    EXPECT_FALSE(c.Edicao.Altera(solto, toAlteracao, [&] { rodou = true; }));
    EXPECT_FALSE(c.Edicao.IniciaAlteracao(solto, toPosicao));
    c.Edicao.ConcluiAlteracao();
    c.Edicao.Exclui(solto);
    EXPECT_EQ(c.Edicao.Insere(solto, std::make_unique<TBalao>()), nullptr);
    EXPECT_FALSE(c.Edicao.TransfereFilho(*c.Balao, solto));
    EXPECT_FALSE(c.Edicao.ExcluiPagina(outraPagina));
    EXPECT_EQ(c.Edicao.ClonaPagina(outraPagina), nullptr);
    c.Edicao.AlteraSemDesfazer(&solto, [&] { rodou = true; });
    EXPECT_FALSE(rodou);
    EXPECT_FALSE(c.Edicao.HabilitaDesfazer());
    EXPECT_FALSE(c.Hq.GetModificado());
    EXPECT_TRUE(c.Ouvinte.Avisos.isEmpty()) << c.Ouvinte.Avisos.join(u',').toStdString();
    // a page is deleted with its own command only
    c.Edicao.Exclui(*c.Pagina);
    EXPECT_EQ(c.Hq.QuantidadePaginas(), 2);
}

struct CasoAviso {
    const char* Nome;
    std::function<void(Cenario&)> Operacao;
    const char* Avisos;
};

class EdicaoLivroAvisos : public ::testing::TestWithParam<CasoAviso> { };

// Each road tells its listeners once, with the notice that says what must be looked up again.
TEST_P(EdicaoLivroAvisos, AvisoCerto)
{
    Cenario c;
    GetParam().Operacao(c);
    EXPECT_EQ(c.Ouvinte.Avisos.join(u','), QString::fromUtf8(GetParam().Avisos));
}

INSTANTIATE_TEST_SUITE_P(Caminhos, EdicaoLivroAvisos,
    ::testing::Values(
        CasoAviso {"AlteraUmComponente",
            [](Cenario& c) { c.Edicao.Altera(*c.Texto, toAlteracao, [&] { c.Texto->SetTopo(9); }); }, "alterado:texto"},
        CasoAviso {"AlteraFilhosDoPainel",
            [](Cenario& c) {
                c.Edicao.Altera(*c.Painel, toAlteracao, [&] { c.Painel->AdicionaFilho(std::make_unique<TBalao>()); });
            },
            "componentes:1"},
        CasoAviso {"AlteraPagina",
            [](Cenario& c) { c.Edicao.Altera(*c.Pagina, toAlteracao, [&] { c.Pagina->SetCor(clRed); }); },
            "componentes:1"},
        CasoAviso {"SemDesfazerNoLivro", [](Cenario& c) { c.Edicao.AlteraSemDesfazer(nullptr, [] {}); }, "livro"},
        CasoAviso {"Insere", [](Cenario& c) { c.Edicao.Insere(*c.Pagina, std::make_unique<TBalao>()); },
            "componentes:1"},
        CasoAviso {"Exclui", [](Cenario& c) { c.Edicao.Exclui(*c.Painel); }, "saindo:painel,componentes:1"},
        CasoAviso {"ExcluiPagina",
            [](Cenario& c) {
                c.Pagina->SetNome(QStringLiteral("primeira"));
                c.Edicao.ExcluiPagina(*c.Pagina);
            },
            "saindo:primeira,livro"},
        CasoAviso {"Desfaz",
            [](Cenario& c) {
                c.Edicao.Exclui(*c.Balao);
                c.Ouvinte.Avisos.clear();
                c.Edicao.Desfaz();
            },
            "restaurar,livro"},
        CasoAviso {"DesfazPaginaNova",
            [](Cenario& c) {
                TPagina* nova = c.Edicao.NovaPagina();
                nova->SetNome(QStringLiteral("nova"));
                c.Ouvinte.Avisos.clear();
                c.Edicao.Desfaz();
            },
            "restaurar,saindo:nova,livro"}),
    [](const auto& info) { return std::string(info.param.Nome); });

// A listener told that a component leaves still finds it whole, children included: it is freed only
// afterwards.
TEST(EdicaoLivroAvisos, ComponenteSaindoAindaEstaInteiro)
{
    Cenario c;
    int filhos = -1;
    c.Ouvinte.AoSair = [&](TComponentePagina* saindo) { filhos = saindo->QuantidadeFilhos(); };
    c.Edicao.Exclui(*c.Painel);
    EXPECT_EQ(filhos, 1);
    EXPECT_EQ(c.Pagina->Contem(c.Painel), false);
}

// A listener that leaves while being told is not told again, and one removed is not told at all.
TEST(EdicaoLivroAvisos, OuvinteRemovido)
{
    Cenario c;
    TOuvinteRegistro outro;
    c.Edicao.AdicionaOuvinte(&outro);
    c.Edicao.AdicionaOuvinte(&outro); // once only
    c.Ouvinte.AoSair = [&](TComponentePagina*) { c.Edicao.RemoveOuvinte(&outro); };
    c.Edicao.Exclui(*c.Balao);
    EXPECT_TRUE(outro.Avisos.isEmpty()) << outro.Avisos.join(u',').toStdString();
    c.Edicao.RemoveOuvinte(&c.Ouvinte);
    c.Ouvinte.Avisos.clear();
    c.Edicao.Desfaz();
    EXPECT_TRUE(c.Ouvinte.Avisos.isEmpty());
}

// A change that throws halfway stays undoable, and the listeners still hear of it.
TEST(EdicaoLivroDesfazer, MudancaQueFalhaFicaDesfazivel)
{
    Cenario c;
    const int topo = c.Texto->GetTopo();
    EXPECT_THROW(c.Edicao.Altera(*c.Texto, toAlteracao,
                     [&] {
                         c.Texto->SetTopo(topo + 10);
                         throw std::runtime_error("falhou");
                     }),
        std::runtime_error);
    EXPECT_EQ(c.Ouvinte.Avisos.join(u','), QStringLiteral("alterado:texto"));
    ASSERT_TRUE(c.Edicao.Desfaz());
    EXPECT_EQ(c.Texto->GetTopo(), topo);
}

// Reparenting keeps the component where it is on the page.
TEST(EdicaoLivroDesfazer, TransferenciaMantemPosicaoNaPagina)
{
    Cenario c;
    const TPoint antes = c.Filho->GetPosicaoAbsoluta();
    ASSERT_TRUE(c.Edicao.TransfereFilho(*c.Filho, *c.Pagina));
    EXPECT_EQ(c.Filho->GetPai(), c.Pagina);
    EXPECT_EQ(c.Filho->GetPosicaoAbsoluta(), antes);
    // into itself, or where it already is: refused
    EXPECT_FALSE(c.Edicao.TransfereFilho(*c.Painel, *c.Painel));
    EXPECT_FALSE(c.Edicao.TransfereFilho(*c.Filho, *c.Pagina));
}

// An inspector edit of the selection: the snapshot pending since the selection, committed.
void EdicaoDoInspetor(Cenario& c, TComponentePagina& componente, const std::function<void()>& mudanca)
{
    ASSERT_TRUE(c.Edicao.IniciaAlteracao(componente, toAlteracao));
    mudanca();
    c.Edicao.ConcluiAlteracao();
}

struct CasoUmComando {
    const char* Nome;
    bool PaginaSelecionada;
};

class EdicaoLivroUmComando : public ::testing::TestWithParam<CasoUmComando> { };

// Two commands in a row (two layouts, two page dialogs) are two steps: undo goes back to the state
// between them, whether or not the page was selected (its snapshot pending) before.
TEST_P(EdicaoLivroUmComando, DoisComandosSeguidosSaoDoisPassos)
{
    Cenario c;
    if (GetParam().PaginaSelecionada)
        c.Edicao.PreparaAlteracao(c.Pagina);
    ASSERT_TRUE(c.Edicao.Altera(*c.Pagina, toAlteracao, [&] { c.Pagina->SetNome(QStringLiteral("primeiro")); }));
    const QString entre = Livro(c.Hq);
    ASSERT_TRUE(c.Edicao.Altera(*c.Pagina, toAlteracao, [&] { c.Pagina->SetNome(QStringLiteral("segundo")); }));
    const QString depois = Livro(c.Hq);
    ASSERT_TRUE(c.Edicao.Desfaz());
    EXPECT_EQ(Livro(c.Hq), entre);
    ASSERT_TRUE(c.Edicao.Refaz());
    EXPECT_EQ(Livro(c.Hq), depois);
}

// A command after inspector edits of the same selection is a step of its own: undo keeps those edits.
TEST_P(EdicaoLivroUmComando, ComandoAposEdicaoDoInspetorEPassoProprio)
{
    Cenario c;
    c.Edicao.PreparaAlteracao(c.Pagina);
    EdicaoDoInspetor(c, *c.Pagina, [&] { c.Pagina->SetNome(QStringLiteral("inspetor")); });
    const QString entre = Livro(c.Hq);
    if (!GetParam().PaginaSelecionada)
        c.Edicao.PreparaAlteracao(c.Texto);
    ASSERT_TRUE(c.Edicao.Altera(*c.Pagina, toAlteracao, [&] { c.Pagina->SetMargemEsquerda(33); }));
    ASSERT_TRUE(c.Edicao.Desfaz());
    EXPECT_EQ(Livro(c.Hq), entre);
    EXPECT_EQ(c.Pagina->GetNome(), QStringLiteral("inspetor"));
}

INSTANTIATE_TEST_SUITE_P(Selecao, EdicaoLivroUmComando,
    ::testing::Values(CasoUmComando {"PaginaSelecionada", true}, CasoUmComando {"NadaSelecionado", false}),
    [](const auto& info) { return std::string(info.param.Nome); });

// A change with no undo step of its own (formatting, a margin drag, a page resize) stays in the book
// whatever undo and redo do afterwards: no step recorded before or after it takes it back.
struct CasoSemDesfazer {
    const char* Nome;
    // Everything the author does, the change without undo step among it.
    std::function<void(Cenario&)> Passos;
    // The change without undo step is in the book.
    std::function<void(Cenario&)> ConfereMudanca;
    // After undo: the step undone is reverted (null when no undo is offered any more).
    std::function<void(Cenario&)> ConfereDesfeito;
};

class EdicaoLivroSemDesfazer : public ::testing::TestWithParam<CasoSemDesfazer> { };

TEST_P(EdicaoLivroSemDesfazer, DesfazerNuncaLevaAMudancaSemPasso)
{
    Cenario c;
    GetParam().Passos(c);
    GetParam().ConfereMudanca(c);
    if (!GetParam().ConfereDesfeito) {
        EXPECT_FALSE(c.Edicao.HabilitaDesfazer());
        c.Edicao.Desfaz();
        GetParam().ConfereMudanca(c);
        return;
    }
    ASSERT_TRUE(c.Edicao.Desfaz());
    GetParam().ConfereMudanca(c);
    GetParam().ConfereDesfeito(c);
    ASSERT_TRUE(c.Edicao.Refaz());
    GetParam().ConfereMudanca(c);
}

const TColor CorFormatada = 0x123456;

INSTANTIATE_TEST_SUITE_P(Casos, EdicaoLivroSemDesfazer,
    ::testing::Values(
        CasoSemDesfazer {"FormatacaoAposEdicaoDoInspetor",
            [](Cenario& c) {
                c.Edicao.PreparaAlteracao(c.Texto);
                EdicaoDoInspetor(c, *c.Texto, [&] { c.Texto->SetEsquerda(123); });
                c.Edicao.AlteraSemDesfazer(*c.Texto, [](TComponentePagina& t) { t.SetCor(CorFormatada); });
            },
            [](Cenario& c) { EXPECT_EQ(c.Texto->GetCor(), CorFormatada); },
            [](Cenario& c) { EXPECT_NE(c.Texto->GetEsquerda(), 123); }},
        CasoSemDesfazer {"FormatacaoEntreDuasEdicoesDoInspetor",
            [](Cenario& c) {
                c.Edicao.PreparaAlteracao(c.Texto);
                EdicaoDoInspetor(c, *c.Texto, [&] { c.Texto->SetEsquerda(123); });
                c.Edicao.AlteraSemDesfazer(*c.Texto, [](TComponentePagina& t) { t.SetCor(CorFormatada); });
                EdicaoDoInspetor(c, *c.Texto, [&] { c.Texto->SetTopo(77); });
            },
            [](Cenario& c) { EXPECT_EQ(c.Texto->GetCor(), CorFormatada); },
            [](Cenario& c) {
                EXPECT_NE(c.Texto->GetEsquerda(), 123);
                EXPECT_NE(c.Texto->GetTopo(), 77);
            }},
        CasoSemDesfazer {"FormatacaoAntesDaEdicaoDoInspetor",
            [](Cenario& c) {
                c.Edicao.PreparaAlteracao(c.Texto);
                c.Edicao.AlteraSemDesfazer(*c.Texto, [](TComponentePagina& t) { t.SetCor(CorFormatada); });
                EdicaoDoInspetor(c, *c.Texto, [&] { c.Texto->SetEsquerda(123); });
            },
            [](Cenario& c) { EXPECT_EQ(c.Texto->GetCor(), CorFormatada); },
            [](Cenario& c) { EXPECT_NE(c.Texto->GetEsquerda(), 123); }},
        CasoSemDesfazer {"MargemComPaginaSelecionadaAntesDeUmComando",
            [](Cenario& c) {
                c.Edicao.PreparaAlteracao(c.Pagina);
                c.Edicao.AlteraSemDesfazer(*c.Pagina, [](TComponentePagina& p) {
                    static_cast<TPagina&>(p).SetMargemEsquerda(44);
                });
                c.Edicao.Altera(*c.Pagina, toAlteracao, [&] { c.Pagina->SetNome(QStringLiteral("leiaute")); });
            },
            [](Cenario& c) { EXPECT_EQ(c.Pagina->GetMargemEsquerda(), 44); },
            [](Cenario& c) { EXPECT_NE(c.Pagina->GetNome(), QStringLiteral("leiaute")); }},
        CasoSemDesfazer {"RedimensionaComPaginaSelecionadaAntesDeUmComando",
            [](Cenario& c) {
                c.Pagina->SetLargura(400);
                c.Pagina->SetAltura(600);
                c.Edicao.PreparaAlteracao(c.Pagina);
                c.Edicao.AlteraSemDesfazer(*c.Pagina, [](TComponentePagina& p) { p.Redimensiona(200, 300); });
                c.Edicao.Altera(*c.Pagina, toAlteracao, [&] { c.Pagina->SetNome(QStringLiteral("leiaute")); });
            },
            [](Cenario& c) {
                EXPECT_EQ(c.Pagina->GetLargura(), 200);
                // Undo gives the page new children: the panel is found again by its name.
                const TComponentePagina* painel = nullptr;
                for (int i = 0; i < c.Pagina->QuantidadeFilhos(); ++i)
                    if (c.Pagina->GetFilho(i)->GetNome() == QStringLiteral("painel"))
                        painel = c.Pagina->GetFilho(i);
                ASSERT_NE(painel, nullptr);
                EXPECT_EQ(painel->GetLargura(), 100);
            },
            [](Cenario& c) { EXPECT_NE(c.Pagina->GetNome(), QStringLiteral("leiaute")); }},
        CasoSemDesfazer {"RedimensionaAposUmComando",
            [](Cenario& c) {
                c.Pagina->SetLargura(400);
                c.Pagina->SetAltura(600);
                c.Edicao.Altera(*c.Pagina, toAlteracao, [&] { c.Pagina->SetNome(QStringLiteral("leiaute")); });
                c.Edicao.AlteraSemDesfazer(*c.Pagina, [](TComponentePagina& p) { p.Redimensiona(200, 300); });
            },
            [](Cenario& c) {
                EXPECT_EQ(c.Pagina->GetLargura(), 200);
                // Undo gives the page new children: the panel is found again by its name.
                const TComponentePagina* painel = nullptr;
                for (int i = 0; i < c.Pagina->QuantidadeFilhos(); ++i)
                    if (c.Pagina->GetFilho(i)->GetNome() == QStringLiteral("painel"))
                        painel = c.Pagina->GetFilho(i);
                ASSERT_NE(painel, nullptr);
                EXPECT_EQ(painel->GetLargura(), 100);
            },
            [](Cenario& c) { EXPECT_NE(c.Pagina->GetNome(), QStringLiteral("leiaute")); }},
        CasoSemDesfazer {"RedimensionaAposMoverUmComponente",
            [](Cenario& c) {
                c.Pagina->SetLargura(400);
                c.Pagina->SetAltura(600);
                c.Edicao.Altera(*c.Balao, toPosicao, [&] { c.Balao->SetEsquerda(320); });
                c.Edicao.AlteraSemDesfazer(*c.Pagina, [](TComponentePagina& p) { p.Redimensiona(200, 300); });
            },
            [](Cenario& c) { EXPECT_EQ(c.Balao->GetEsquerda(), 160); },
            nullptr}),
    [](const auto& info) { return std::string(info.param.Nome); });

// The viewer's deletion has no undo step: "Desfazer" offers nothing afterwards, not even the step
// recorded before it.
TEST(EdicaoLivroDesfazer, ExclusaoSemDesfazerEsvaziaODesfazer)
{
    Cenario c;
    c.Edicao.Altera(*c.Pagina, toAlteracao, [&] { c.Pagina->SetNome(QStringLiteral("leiaute")); });
    ASSERT_TRUE(c.Edicao.HabilitaDesfazer());
    TPagina* segunda = c.Hq.GetPagina(2);
    ASSERT_TRUE(c.Edicao.ExcluiPaginaSemDesfazer(*segunda));
    EXPECT_EQ(c.Hq.QuantidadePaginas(), 1);
    EXPECT_FALSE(c.Edicao.HabilitaDesfazer());
    EXPECT_FALSE(c.Edicao.HabilitaRefazer());
    EXPECT_TRUE(c.Hq.GetModificado());
}

} // namespace
