// Ownership and the limits of the component tree: what the model lets anyone build is what the reader
// takes back.
#include "model/componentes/RegistrosComponente.h"
#include "model/componentes/TBalao.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TQuadrinho.h"
#include "model/componentes/TTexto.h"
#include "model/comum/ExcecoesVinhetarium.h"
#include "platform/ExcecoesPlataforma.h"
#include "support/ComponentesTeste.h"
#include "support/TComponenteTeste.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using Comp = TComponenteTeste;

// Counts its own destruction, to see who frees a refused component.
class TComponenteContado : public TComponenteTeste {
public:
    explicit TComponenteContado(int& liberados) : m_liberados(liberados) { }
    ~TComponenteContado() override { ++m_liberados; }

private:
    int& m_liberados;
};

// A chain of `niveis` components, each the only child of the one before; gives the last.
TComponentePagina* Cadeia(TComponentePagina& raiz, int niveis)
{
    TComponentePagina* ponta = &raiz;
    for (int i = 1; i < niveis; ++i) {
        TComponentePagina* novo = ponta->AdicionaFilho(std::make_unique<Comp>());
        if (!novo)
            return nullptr;
        ponta = novo;
    }
    return ponta;
}

class Arvore : public ::testing::Test {
protected:
    void SetUp() override { RegistraComponenteTeste(); }
};

// A copy whose parent pointer is already the new parent (as Clona and CopiaDe leave it) is taken in
// at its original's place, next to it: this is what pasting a copy into the same page does.
TEST_F(Arvore, CopiaQueJaApontaParaOPaiEntraNoMesmoLugar)
{
    TPagina pagina;
    pagina.SetMargemEsquerda(1);
    TQuadrinho* original = pagina.AdicionaQuadrinho();
    original->SetEsquerda(40);
    original->SetTopo(30);
    pagina.LimpaModificado();

    std::unique_ptr<TComponentePagina> copia = original->Clona();
    ASSERT_EQ(copia->GetPai(), &pagina);
    ASSERT_EQ(pagina.IndiceFilho(copia.get()), -1);
    TComponentePagina* colada = pagina.AdicionaFilho(std::move(copia));
    ASSERT_NE(colada, nullptr);
    EXPECT_EQ(pagina.QuantidadeFilhos(), 2);
    EXPECT_EQ(pagina.GetFilho(1), colada);
    EXPECT_EQ(colada->GetPai(), &pagina);
    EXPECT_EQ(colada->GetRetangulo(), original->GetRetangulo());
    EXPECT_EQ(colada->GetPosicaoAbsoluta(), original->GetPosicaoAbsoluta());
    EXPECT_NE(colada->GetId(), original->GetId());
    EXPECT_TRUE(pagina.GetModificado());
}

// A copy made inside another parent keeps its coordinates, read in the new parent's client area: the
// old parent is never looked at, as it may be gone by the time a copy is pasted.
TEST_F(Arvore, CopiaDeOutroPaiNaoOlhaOPaiAntigo)
{
    Comp destino;
    destino.Margem = 7;
    std::unique_ptr<TComponentePagina> copia;
    {
        Comp origem;
        origem.Margem = 20;
        TComponentePagina* f = origem.AdicionaFilho(std::make_unique<Comp>());
        f->SetEsquerda(5);
        f->SetTopo(6);
        copia = f->Clona();
    } // the copy's parent pointer now points at a freed component
    TComponentePagina* colada = destino.AdicionaFilho(std::move(copia));
    ASSERT_NE(colada, nullptr);
    EXPECT_EQ(colada->GetPai(), &destino);
    EXPECT_EQ(colada->GetEsquerda(), 5);
    EXPECT_EQ(colada->GetTopo(), 6);
}

TEST_F(Arvore, RemoverDevolveAPosseEAdicionarDeNovoFunciona)
{
    Comp raiz;
    TComponentePagina* a = raiz.AdicionaFilho(std::make_unique<Comp>());
    TComponentePagina* b = raiz.AdicionaFilho(std::make_unique<Comp>());
    std::unique_ptr<TComponentePagina> dono = raiz.RemoveFilho(a);
    ASSERT_EQ(dono.get(), a);
    EXPECT_EQ(raiz.QuantidadeFilhos(), 1);
    EXPECT_EQ(raiz.RemoveFilho(a), nullptr); // no longer a child
    // Its parent pointer still names the old parent: adding it back is the same-parent case.
    EXPECT_EQ(raiz.AdicionaFilho(std::move(dono)), a);
    EXPECT_EQ(raiz.GetFilho(0), b);
    EXPECT_EQ(raiz.GetFilho(1), a);
}

// TransfereFilho moves only a component that a parent holds; a loose one goes through AdicionaFilho.
TEST_F(Arvore, TransfereSoQuemTemPai)
{
    Comp raiz;
    TComponentePagina* quadro = raiz.AdicionaFilho(std::make_unique<Comp>());
    TComponentePagina* f = raiz.AdicionaFilho(std::make_unique<Comp>());
    Comp solto;
    EXPECT_FALSE(quadro->TransfereFilho(&solto));
    EXPECT_FALSE(quadro->TransfereFilho(nullptr));
    EXPECT_FALSE(f->TransfereFilho(&raiz)); // its own ancestor
    EXPECT_TRUE(quadro->TransfereFilho(f));
    EXPECT_EQ(f->GetPai(), quadro);
    EXPECT_EQ(raiz.QuantidadeFilhos(), 1);
    EXPECT_TRUE(quadro->TransfereFilho(f)); // already there
    EXPECT_EQ(quadro->QuantidadeFilhos(), 1);
}

// Levels of records, counted from the top-level component (a page is level 1): the reader takes
// ProfundidadeMaximaRegistro levels and no more, and neither does the tree.
TEST_F(Arvore, ProfundidadeNaBorda)
{
    Comp raiz;
    TComponentePagina* ponta = Cadeia(raiz, ProfundidadeMaximaRegistro - 1);
    ASSERT_NE(ponta, nullptr);
    EXPECT_EQ(ponta->NivelRegistro(), ProfundidadeMaximaRegistro - 1);

    // One more level fits; a child under it does not, nor does a two-level subtree at the last level
    // but one.
    auto doisNiveis = std::make_unique<Comp>();
    doisNiveis->AdicionaFilho(std::make_unique<Comp>());
    int liberados = 0;
    EXPECT_EQ(ponta->AdicionaFilho(std::move(doisNiveis)), nullptr);
    TComponentePagina* ultimo = ponta->AdicionaFilho(std::make_unique<Comp>());
    ASSERT_NE(ultimo, nullptr);
    EXPECT_EQ(ultimo->NivelRegistro(), ProfundidadeMaximaRegistro);
    EXPECT_EQ(ultimo->AdicionaFilho(std::make_unique<TComponenteContado>(liberados)), nullptr);
    EXPECT_EQ(liberados, 1); // refused and freed, not leaked
    EXPECT_EQ(ultimo->QuantidadeFilhos(), 0);
    EXPECT_EQ(raiz.NiveisSubarvore(), ProfundidadeMaximaRegistro);

    // Moving a component with a child to the last level is refused the same way.
    TComponentePagina* comFilho = raiz.AdicionaFilho(std::make_unique<Comp>());
    comFilho->AdicionaFilho(std::make_unique<Comp>());
    EXPECT_FALSE(ponta->TransfereFilho(comFilho));
    EXPECT_EQ(comFilho->GetPai(), &raiz);

    // What was built is written and read back whole.
    const QByteArray bytes = SalvaComponente(raiz);
    Comp lida;
    EXPECT_EQ(CarregaComponente(lida, bytes, VersaoRegistro::v22), bytes.size());
    EXPECT_EQ(lida.NiveisSubarvore(), ProfundidadeMaximaRegistro);
}

// A record of QuantidadeMaximaRegistro children loads, and the loaded component takes no more: the
// reader's edge and the tree's are the same. One child more in the record is refused by the reader.
TEST_F(Arvore, QuantidadeDeFilhosNaBorda)
{
    const QByteArray filho = LivroTeste::Filho(QStringLiteral("TTeste"), BlocoBase22(clWhite, 0, 0, 1, 1, 0, 0, "").Dados());
    const QByteArray bytes = BlocoBase22(clWhite, 0, 0, 10, 10, QuantidadeMaximaRegistro, 0, "").Dados()
        + filho.repeated(QuantidadeMaximaRegistro);
    Comp lido;
    ASSERT_EQ(CarregaComponente(lido, bytes, VersaoRegistro::v22), bytes.size());
    EXPECT_EQ(lido.QuantidadeFilhos(), QuantidadeMaximaRegistro);

    int liberados = 0;
    EXPECT_EQ(lido.AdicionaFilho(std::make_unique<TComponenteContado>(liberados)), nullptr);
    EXPECT_EQ(liberados, 1);
    Comp outro;
    TComponentePagina* f = outro.AdicionaFilho(std::make_unique<Comp>());
    EXPECT_FALSE(lido.TransfereFilho(f));
    EXPECT_EQ(f->GetPai(), &outro);
    EXPECT_EQ(lido.QuantidadeFilhos(), QuantidadeMaximaRegistro);
    // One out, and there is room for one again.
    EXPECT_NE(lido.RemoveFilho(lido.GetFilho(0)), nullptr);
    EXPECT_TRUE(lido.TransfereFilho(f));
    EXPECT_EQ(SalvaComponente(lido).size(), bytes.size());

    const QByteArray demais = BlocoBase22(clWhite, 0, 0, 10, 10, QuantidadeMaximaRegistro + 1, 0, "").Dados()
        + filho.repeated(QuantidadeMaximaRegistro + 1);
    Comp recusado;
    EXPECT_THROW(CarregaComponente(recusado, demais, VersaoRegistro::v22), EVinhetariumFalhaAoCarregar);
}

// The writers refuse what the reader would refuse, as the last guard behind the tree's own limits.
TEST_F(Arvore, GravarOQueOLeitorRecusariaFalha)
{
    Comp c;
    c.AdicionaFilho(std::make_unique<Comp>());
    {
        // Written from inside a record already at the last level: its child would be one too deep.
        std::vector<std::unique_ptr<TGuardaAninhamento>> abertos;
        for (int i = 0; i < ProfundidadeMaximaRegistro - 1; ++i)
            abertos.push_back(std::make_unique<TGuardaAninhamento>(TGuardaAninhamento::Gravacao));
        EXPECT_THROW(SalvaComponente(c), EInOutError);
        EXPECT_EQ(TGuardaAninhamento::Profundidade(TGuardaAninhamento::Gravacao), ProfundidadeMaximaRegistro - 1);
    }
    EXPECT_EQ(TGuardaAninhamento::Profundidade(TGuardaAninhamento::Gravacao), 0);
    EXPECT_NO_THROW(SalvaComponente(c));

    // A text of more lines than the reader takes (the book-level edge is in test_limites_livro.cpp).
    TTexto t;
    t.SetTexto(QStringList(QuantidadeMaximaRegistro + 1, QString()));
    EXPECT_THROW(SalvaComponente(t), EInOutError);
}

// Hit testing asks for a balloon's rectangle on every mouse move: asking changes nothing of its parts,
// and gives what the synchronised parts give.
TEST_F(Arvore, RetanguloDoBalaoNaoMexeNasPartes)
{
    TBalao b;
    b.SetLargura(100);
    b.SetAltura(60);
    b.SetUsaSeta(true);
    b.SetXFimSeta(90);
    b.SetYFimSeta(70);
    b.SetEspessura(4);
    const QByteArray partes = SalvaComponente(b.GetParteSeta());
    const TRect r = static_cast<const TBalao&>(b).GetRetangulo();
    EXPECT_EQ(SalvaComponente(b.GetParteSeta()), partes);
    EXPECT_TRUE(b.SetaDesenhada());
    EXPECT_EQ(SalvaComponente(b.GetParteSeta()), partes);
    b.SincronizaPartes();
    EXPECT_EQ(b.GetRetangulo(), r);
    EXPECT_GT(r.Right, 100);
    EXPECT_GT(r.Bottom, 60);
}

} // namespace
