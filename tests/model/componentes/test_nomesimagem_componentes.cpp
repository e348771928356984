#include "model/comum/Dialogos.h"
#include "model/comum/ExcecoesVinhetarium.h"
#include "model/comum/NomesImagem.h"
#include "model/comum/Ocorrencias.h"
#include "model/componentes/TImagem.h"
#include "model/componentes/TPagina.h"
#include "model/componentes/TQuadrinho.h"
#include "platform/Arquivos.h"
#include "support/ComponentesTeste.h"
#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

// The picture a user chose is the one a picture, a panel and a page background keep, show and save,
// whatever its name holds; a name the book file cannot hold is refused when typed and never saved as
// another; and the Windows paths of old books still find their pictures.

namespace {

constexpr TColor Escolhida = clRed;
constexpr TColor Homonima = clBlue;

// A picture, a panel or a page: the component, its "Imagem" item and how it is given the book's folder.
struct TDono {
    const char* Tipo;
    std::unique_ptr<TComponentePagina> Componente;
    TPropertyButton* Item;
    std::function<void(const QString&)> DefinePasta;
    std::function<QString()> Arquivo;
};

TPropertyButton* ItemPorTitulo(TComponentePagina& c, const QString& titulo)
{
    for (TPropertyItem* item : c.GetItens())
        if (item->GetTitulo() == titulo)
            return dynamic_cast<TPropertyButton*>(item);
    return nullptr;
}

TDono NovaImagem()
{
    auto i = std::make_unique<TImagem>();
    TImagem* p = i.get();
    p->SetNome(QStringLiteral("Imagem 1"));
    p->SetLargura(8);
    p->SetAltura(8);
    return {"imagem", std::move(i), p->GetPropImagem(), [p](const QString& pasta) { p->SetPastaPadrao(pasta); },
        [p] { return p->GetArquivo(); }};
}

TDono NovoQuadrinho()
{
    auto q = std::make_unique<TQuadrinho>();
    TQuadrinho* p = q.get();
    p->SetNome(QStringLiteral("Quadrinho 1"));
    p->SetLargura(20);
    p->SetAltura(20);
    return {"quadrinho", std::move(q), ItemPorTitulo(*p, QStringLiteral("Imagem")),
        [p](const QString& pasta) { p->SetPastaPadrao(pasta); }, [p] { return p->GetImagem(); }};
}

TDono NovaPagina()
{
    auto g = std::make_unique<TPagina>();
    TPagina* p = g.get();
    p->SetLargura(20);
    p->SetAltura(20);
    return {"fundo", std::move(g), ItemPorTitulo(*p, QStringLiteral("Imagem de Fundo")),
        [p](const QString& pasta) { p->SetPastaPadrao(pasta); }, [p] { return p->GetImagemFundo(); }};
}

std::vector<std::function<TDono()>> Donos()
{
    return {NovaImagem, NovoQuadrinho, NovaPagina};
}

TColor Centro(TComponentePagina& c)
{
    std::unique_ptr<TBitmap> b = c.ObtemBitmap(false, false);
    if (!b)
        return TColor(0x1000000); // no colour: nothing drawn
    return b->Pixel(b->Width() / 2, b->Height() / 2);
}

class NomesImagemComponentes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        pasta = QDir(dir.path()).canonicalPath() + u'/';
        antigos = GanchosDialogo();
        ListaOcorrencias().clear();
    }
    void TearDown() override
    {
        GanchosDialogo() = antigos;
        ListaOcorrencias().clear();
    }
    void Figura(const QString& nome, TColor cor)
    {
        ASSERT_TRUE(GravaArquivoTeste(pasta + nome, ArquivoBmp(4, 4, std::vector<TColor>(16, cor))));
    }
    // The picker answers with this name from the book's folder.
    void SeletorEscolhe(const QString& nome)
    {
        GanchosDialogo().SelecionaImagem = [nome](const QString&, QString& arquivo, QString& pastaImagem) {
            arquivo = nome;
            pastaImagem.clear();
            return true;
        };
    }

    QTemporaryDir dir;
    QString pasta;
    TGanchosDialogo antigos;
};

struct CasoHomonimo {
    const char* Caso;
    QString Nome;
    QString Homonimo; // the file a reading of ':' or '\' as a separator reaches instead
};

class Homonimos : public NomesImagemComponentes, public ::testing::WithParamInterface<CasoHomonimo> { };

} // namespace

TEST_P(Homonimos, AEscolhidaEAQueSeGuardaMostraESalva)
{
    const CasoHomonimo& c = GetParam();
    Figura(c.Nome, Escolhida);
    Figura(c.Homonimo, Homonima);
    SeletorEscolhe(c.Nome);
    for (const auto& cria : Donos()) {
        TDono d = cria();
        SCOPED_TRACE(d.Tipo);
        ASSERT_NE(d.Item, nullptr);
        d.DefinePasta(pasta);
        d.Item->Clica();
        EXPECT_EQ(d.Arquivo(), c.Nome);
        EXPECT_EQ(d.Item->GetTexto(), c.Nome);
        EXPECT_EQ(Centro(*d.Componente), Escolhida);

        // Saved and read again: the same name, the same picture.
        const QByteArray registro = SalvaComponente(*d.Componente);
        TDono relido = cria();
        CarregaComponente(*relido.Componente, registro, VersaoRegistro::v22);
        relido.DefinePasta(pasta);
        EXPECT_EQ(relido.Arquivo(), c.Nome);
        EXPECT_EQ(Centro(*relido.Componente), Escolhida);
        EXPECT_TRUE(ListaOcorrencias().isEmpty()) << qPrintable(ListaOcorrencias().join(u'|'));
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, Homonimos,
    ::testing::Values(CasoHomonimo {"dois_pontos", QStringLiteral("capa:01.bmp"), QStringLiteral("01.bmp")},
        CasoHomonimo {"barra_invertida", QStringLiteral("a\\b.bmp"), QStringLiteral("b.bmp")},
        CasoHomonimo {"caminho_inteiro", QStringLiteral("C:\\Fotos\\capa.bmp"), QStringLiteral("capa.bmp")}),
    [](const ::testing::TestParamInfo<CasoHomonimo>& info) { return std::string(info.param.Caso); });

// A panel or a page already drawn without a picture shows the one chosen for it at the next drawing, and
// counts as changed: the chooser sets the inner picture, but the panel or the page is what is drawn.
TEST_F(NomesImagemComponentes, EscolhaAposDesenharAparece)
{
    Figura(QStringLiteral("capa:01.bmp"), Escolhida);
    SeletorEscolhe(QStringLiteral("capa:01.bmp"));
    for (const auto& cria : Donos()) {
        TDono d = cria();
        SCOPED_TRACE(d.Tipo);
        d.DefinePasta(pasta);
        const TColor antes = Centro(*d.Componente);
        ASSERT_NE(antes, Escolhida);
        d.Componente->LimpaModificado();
        d.Item->Clica();
        EXPECT_EQ(Centro(*d.Componente), Escolhida);
        EXPECT_TRUE(d.Componente->GetModificado());

        // Choosing the same picture again changes nothing (a picture alone marks itself at every choice).
        if (std::string(d.Tipo) == "imagem")
            continue;
        d.Componente->LimpaModificado();
        d.Item->Clica();
        EXPECT_FALSE(d.Componente->GetModificado());
        EXPECT_EQ(Centro(*d.Componente), Escolhida);
    }
}

// --- old books: a picture name that is a Windows path ---

namespace {

struct CasoLivroAntigo {
    const char* Caso;
    VersaoRegistro Versao;
    QString Guardado; // as the book stores it
    QString NaPasta;  // the file in the book's picture folder
};

class LivroAntigo : public NomesImagemComponentes, public ::testing::WithParamInterface<CasoLivroAntigo> { };

// A picture's record of the version, by its byte layout: base block, then the class data.
QByteArray RegistroImagem(VersaoRegistro versao, const QString& arquivo)
{
    TMontadorBytes bytes;
    if (versao == VersaoRegistro::v22 || versao == VersaoRegistro::v21)
        bytes = BlocoBase22(clWhite, 0, 0, 8, 8, 0, 0, QStringLiteral("Imagem 1"));
    else if (versao == VersaoRegistro::v20)
        bytes = BlocoBase20(clWhite, 0, 0, 8, 8, 0, QStringLiteral("Imagem 1"));
    else
        bytes = BlocoBase1x(clWhite, 0, 0, 8, 8);
    if (versao == VersaoRegistro::v22)
        bytes.Anexa(TMontadorBytes(LivroTeste::Imagem22(arquivo, QString(), 0, 0)));
    else
        bytes.Anexa(TMontadorBytes(LivroTeste::Imagem21(arquivo, 0, 0)));
    return bytes.Dados();
}

} // namespace

TEST_P(LivroAntigo, CaminhoWindowsAchaAImagemNaPastaDoLivro)
{
    const CasoLivroAntigo& c = GetParam();
    Figura(c.NaPasta, Escolhida);
    TImagem imagem;
    CarregaComponente(imagem, RegistroImagem(c.Versao, c.Guardado), c.Versao);
    imagem.SetPastaPadrao(pasta);
    EXPECT_EQ(imagem.GetArquivo(), c.Guardado);
    EXPECT_EQ(Centro(imagem), Escolhida);
    EXPECT_TRUE(ListaOcorrencias().isEmpty()) << qPrintable(ListaOcorrencias().join(u'|'));

    // Saved again, the book keeps the name it had, which still finds the picture.
    TImagem relida;
    CarregaComponente(relida, SalvaComponente(imagem), VersaoRegistro::v22);
    relida.SetPastaPadrao(pasta);
    EXPECT_EQ(relida.GetArquivo(), c.Guardado);
    EXPECT_EQ(Centro(relida), Escolhida);
}

INSTANTIATE_TEST_SUITE_P(Casos, LivroAntigo,
    ::testing::Values(
        CasoLivroAntigo {"v22", VersaoRegistro::v22, QStringLiteral("C:\\Fotos\\capa.bmp"), QStringLiteral("capa.bmp")},
        CasoLivroAntigo {"v21", VersaoRegistro::v21, QStringLiteral("C:\\Fotos\\capa.bmp"), QStringLiteral("capa.bmp")},
        CasoLivroAntigo {"v20", VersaoRegistro::v20, QStringLiteral("D:\\a\\b\\capa.bmp"), QStringLiteral("capa.bmp")},
        CasoLivroAntigo {"v11", VersaoRegistro::v11, QStringLiteral("C:\\HQ\\Imagens\\capa.bmp"),
            QStringLiteral("capa.bmp")},
        CasoLivroAntigo {"unidade_sem_barra", VersaoRegistro::v21, QStringLiteral("C:capa.bmp"),
            QStringLiteral("capa.bmp")},
        CasoLivroAntigo {"outra_caixa", VersaoRegistro::v21, QStringLiteral("C:\\FOTOS\\CAPA.BMP"),
            QStringLiteral("Capa.bmp")}),
    [](const ::testing::TestParamInfo<CasoLivroAntigo>& info) { return std::string(info.param.Caso); });

// --- names the book file cannot hold ---

namespace {

std::vector<std::pair<const char*, QString>> NomesQueOLivroNaoGuarda()
{
    return {
        {"bytes_fora_do_utf8", NomeDeBytes("foto\xE9\xFF.bmp")},
        {"fora_do_windows_1252", QStringLiteral("foto日本.bmp")},
        {"256_caracteres", QString(252, u'x') + QStringLiteral(".bmp")},
    };
}

} // namespace

TEST_F(NomesImagemComponentes, NomeDigitadoQueOLivroNaoGuardaERecusado)
{
    for (const auto& cria : Donos()) {
        for (const auto& [caso, nome] : NomesQueOLivroNaoGuarda()) {
            TDono d = cria();
            SCOPED_TRACE(std::string(d.Tipo) + " " + caso);
            ASSERT_NE(d.Item, nullptr);
            d.Item->Altera(QStringLiteral("antes.bmp"));
            d.Componente->LimpaModificado();
            ASSERT_NE(d.Item->MotivoRecusa, nullptr);
            const QString motivo = d.Item->MotivoRecusa(nome);
            EXPECT_TRUE(motivo.contains(NomeImagemParaMensagem(nome))) << qPrintable(motivo);
            d.Item->Altera(nome);
            EXPECT_EQ(d.Arquivo(), QStringLiteral("antes.bmp"));
            EXPECT_FALSE(d.Componente->GetModificado());
        }
        // A name it holds, ':' and all, is taken as typed.
        TDono d = cria();
        EXPECT_TRUE(d.Item->MotivoRecusa(QStringLiteral("capa:01.bmp")).isEmpty());
        d.Item->Altera(QStringLiteral("capa:01.bmp"));
        EXPECT_EQ(d.Arquivo(), QStringLiteral("capa:01.bmp"));
    }
}

TEST_F(NomesImagemComponentes, SalvarNuncaGravaOutroNome)
{
    const std::pair<const char*, QString> onde[] = {
        {"imagem", QStringLiteral("imagem \"Imagem 1\"")},
        {"quadrinho", QStringLiteral("quadrinho \"Quadrinho 1\"")},
        {"fundo", QStringLiteral("imagem de fundo")},
    };
    size_t i = 0;
    for (const auto& cria : Donos()) {
        const QString lugar = onde[i++].second;
        for (const auto& [caso, nome] : NomesQueOLivroNaoGuarda()) {
            TDono d = cria();
            SCOPED_TRACE(std::string(d.Tipo) + " " + caso);
            // Set by code, which no question stops.
            if (auto* q = dynamic_cast<TQuadrinho*>(d.Componente.get()))
                q->SetImagem(nome);
            else if (auto* p = dynamic_cast<TPagina*>(d.Componente.get()))
                p->SetImagemFundo(nome);
            else
                static_cast<TImagem*>(d.Componente.get())->SetArquivo(nome);
            ASSERT_EQ(d.Arquivo(), nome);
            try {
                SalvaComponente(*d.Componente);
                ADD_FAILURE() << "salvou";
            } catch (const EVinhetariumNomeImagem& e) {
                EXPECT_EQ(e.Onde(), lugar);
                EXPECT_EQ(e.Message(), MotivoNomeImagemRecusado(nome));
            }
        }
    }
}

TEST_F(NomesImagemComponentes, PastaQueOLivroNaoGuardaTambemNaoESalva)
{
    TImagem imagem;
    imagem.SetNome(QStringLiteral("Imagem 1"));
    imagem.SetArquivo(QStringLiteral("capa.bmp"));
    imagem.SetPastaImagem(QStringLiteral("/fotos/日本/"));
    EXPECT_THROW(SalvaComponente(imagem), EVinhetariumNomeImagem);
    imagem.SetPastaImagem(QStringLiteral("/fotos/ação/"));
    EXPECT_NO_THROW(SalvaComponente(imagem));
}
