#include "editor/inspetor/CenarioInspetor.h"
#include "model/comum/Textos.h"
#include "model/componentes/TSeta.h"
#include <gtest/gtest.h>

// The inspector as one listener of the edit road: what the user sees in it always comes from the book,
// and nothing it holds outlives a component or writes an old value back.

namespace {

// What the page window does after the road tells it of new or removed components: the page's
// components listed again, the selection chosen.
void ListaDeNovo(TCenarioInspetor& c, TComponentePagina* selecao)
{
    c.Janela->LimpaObjetos();
    std::vector<TComponentePagina*> pilha {c.Pagina};
    while (!pilha.empty()) {
        TComponentePagina* x = pilha.back();
        pilha.pop_back();
        c.Janela->AdicionaObjeto(x);
        for (int i = x->QuantidadeFilhos() - 1; i >= 0; --i)
            pilha.push_back(x->GetFilho(i));
    }
    c.Janela->SelecionaObjeto(selecao);
}

// The text of the row showing that caption.
QString TextoDaLinha(TCenarioInspetor& c, const QString& titulo)
{
    const int linha = c.Linha(titulo);
    return linha < 0 ? QStringLiteral("<sem linha>") : c.Janela->CelulaValor(linha)->Texto();
}

// A panel holding a balloon is deleted from the page (the surface's Delete goes through the road): the
// child's entry leaves the list with its parent, and choosing any entry left never reads freed memory.
TEST(InspetorEstrada, ExcluirPainelLevaAsEntradasDosFilhos)
{
    TCenarioInspetor c;
    auto* filho = static_cast<TBalao*>(c.Quadrinho->AdicionaFilho(std::make_unique<TBalao>()));
    filho->SetNome(QStringLiteral("filho"));
    c.Janela->AdicionaObjeto(filho);
    c.Escolhe(c.Quadrinho);
    const int entradas = c.Janela->cbObjetos->count();
    c.Ambiente.Controlador.Edicao()->Exclui(*c.Quadrinho);
    EXPECT_EQ(c.Janela->cbObjetos->count(), entradas - 2);
    EXPECT_EQ(c.Janela->ObjetoAtual(), nullptr);
    EXPECT_EQ(c.Janela->QuantidadeLinhas(), 0);
    for (int i = 0; i < c.Janela->cbObjetos->count(); ++i) {
        c.Janela->cbObjetos->setCurrentIndex(i);
        emit c.Janela->cbObjetos->activated(i);
        ASSERT_NE(c.Janela->ObjetoAtual(), nullptr) << i;
        EXPECT_TRUE(c.Pagina->Contem(c.Janela->ObjetoAtual()) || c.Janela->ObjetoAtual() == c.Pagina);
    }
}

// An entry whose component left the book by a road that told nobody is never shown nor read.
TEST(InspetorEstrada, EntradaDeComponenteFreadoNaoEMostrada)
{
    TCenarioInspetor c;
    auto* filho = static_cast<TBalao*>(c.Quadrinho->AdicionaFilho(std::make_unique<TBalao>()));
    c.Janela->AdicionaObjeto(filho);
    const int indice = c.Indice(filho);
    ASSERT_GE(indice, 0);
    std::unique_ptr<TComponentePagina> solto = c.Quadrinho->RemoveFilho(filho);
    solto.reset();
    c.Janela->cbObjetos->setCurrentIndex(indice);
    emit c.Janela->cbObjetos->activated(indice);
    EXPECT_EQ(c.Janela->ObjetoAtual(), nullptr);
    EXPECT_EQ(c.Janela->QuantidadeLinhas(), 0);
}

// A value typed without Enter, then a new component drawn: the typed value is dropped, and undo takes
// the new component away, leaving the text as it was.
TEST(InspetorEstrada, LinhaPelaMetadeNaoEGravadaAoCriarComponente)
{
    TCenarioInspetor c;
    const int esquerda = c.Texto->GetEsquerda();
    c.Escolhe(c.Texto, Textos::PropEsquerda);
    c.Digita(QStringLiteral("123"));
    TComponentePagina* novo = c.Ambiente.Controlador.Edicao()->Insere(*c.Pagina, std::make_unique<TBalao>());
    ASSERT_NE(novo, nullptr);
    ListaDeNovo(c, novo);
    EXPECT_EQ(c.Texto->GetEsquerda(), esquerda);
    c.Ambiente.Controlador.Desfaz();
    EXPECT_FALSE(c.Pagina->Contem(novo));
    EXPECT_EQ(c.Texto->GetEsquerda(), esquerda);
}

// Two rows of one selection changed, then undo: both go back (the snapshot was taken at selection).
TEST(InspetorEstrada, DuasEdicoesDaSelecaoDesfazemJuntas)
{
    TCenarioInspetor c;
    const int esquerda = c.Texto->GetEsquerda();
    const int topo = c.Texto->GetTopo();
    c.Escolhe(c.Texto, Textos::PropEsquerda);
    c.Digita(QStringLiteral("123"));
    c.Tecla(Qt::Key_Return);
    c.Janela->SelecionaLinha(c.Linha(Textos::PropTopo));
    c.Digita(QStringLiteral("77"));
    c.Tecla(Qt::Key_Return);
    ASSERT_EQ(c.Texto->GetEsquerda(), 123);
    ASSERT_EQ(c.Texto->GetTopo(), 77);
    c.Ambiente.Controlador.Desfaz();
    EXPECT_EQ(c.Texto->GetEsquerda(), esquerda);
    EXPECT_EQ(c.Texto->GetTopo(), topo);
}

struct CasoTeclaDesfazer {
    const char* Nome;
    QKeyCombination Tecla;
};

class InspetorTeclaDesfazer : public ::testing::TestWithParam<CasoTeclaDesfazer> { };

// Ctrl+Z in a box that shows the item's value is the program's undo; leaving the row afterwards writes
// nothing back.
TEST_P(InspetorTeclaDesfazer, CaixaSemDigitacaoDesfazOPrograma)
{
    TCenarioInspetor c;
    const int largura = c.Balao->GetLargura();
    c.Escolhe(c.Balao, Textos::PropLargura);
    c.Digita(QStringLiteral("999"));
    c.Tecla(Qt::Key_Return);
    c.Digita(QStringLiteral("192"));
    c.Tecla(Qt::Key_Return);
    ASSERT_EQ(c.Balao->GetLargura(), 192);
    QTest::keyClick(c.Teclado(), GetParam().Tecla.key(), GetParam().Tecla.keyboardModifiers());
    EXPECT_EQ(c.Balao->GetLargura(), largura);
    // the undo emptied the inspector; the page shown again lists it anew, and whatever row is chosen
    // next, the book keeps the undone state
    ListaDeNovo(c, c.Balao);
    c.Escolhe(c.Balao, Textos::PropAltura);
    c.Janela->SelecionaLinha(c.Linha(Textos::PropLargura));
    c.Janela->AplicaEdicao();
    EXPECT_EQ(c.Balao->GetLargura(), largura);
    EXPECT_TRUE(c.Ambiente.Principal.Habilitada(TAcao::acRefazer));
    // and Ctrl+Y in a box that shows its value redoes
    QTest::keyClick(c.Teclado(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(c.Balao->GetLargura(), 192);
}

INSTANTIATE_TEST_SUITE_P(Teclas, InspetorTeclaDesfazer,
    ::testing::Values(CasoTeclaDesfazer {"CtrlZ", Qt::ControlModifier | Qt::Key_Z}),
    [](const auto& info) { return std::string(info.param.Nome); });

// While the box holds typing of its own, Ctrl+Z only undoes that typing: the book is untouched.
TEST(InspetorEstrada, CtrlZComDigitacaoDesfazSoACaixa)
{
    TCenarioInspetor c;
    c.Escolhe(c.Balao, Textos::PropLargura);
    c.Digita(QStringLiteral("150"));
    c.Tecla(Qt::Key_Return);
    c.Digita(QStringLiteral("160"));
    QTest::keyClick(c.Teclado(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(c.Balao->GetLargura(), 150);
    EXPECT_NE(c.Janela->QuantidadeLinhas(), 0);
}

// A side beyond the model's limit is shown as the book holds it.
TEST(InspetorEstrada, ValorLimitadoMostraOQueOLivroGuarda)
{
    TCenarioInspetor c;
    c.Escolhe(c.Balao, Textos::PropLargura);
    c.Digita(QStringLiteral("999999"));
    c.Tecla(Qt::Key_Return);
    ASSERT_LT(c.Balao->GetLargura(), 999999);
    EXPECT_EQ(TextoDaLinha(c, Textos::PropLargura), QString::number(c.Balao->GetLargura()));
}

// An arrow moved elsewhere (a drag on the page, through the road): its point rows follow at once.
TEST(InspetorEstrada, SetaArrastadaAtualizaAsLinhas)
{
    TCenarioInspetor c;
    TSeta* seta = c.Pagina->AdicionaSeta();
    seta->SetXInicio(10);
    seta->SetXFim(60);
    c.Janela->AdicionaObjeto(seta);
    c.Escolhe(seta, Textos::PropEsquerda);
    c.Ambiente.Controlador.Edicao()->Altera(*seta, toPosicao, [&] { seta->SetEsquerda(seta->GetEsquerda() + 40); });
    EXPECT_EQ(TextoDaLinha(c, Textos::PropEsquerda), QString::number(seta->GetXInicio()));
    EXPECT_EQ(TextoDaLinha(c, Textos::PropSetaEsquerdaFim), QString::number(seta->GetXFim()));
}

} // namespace
