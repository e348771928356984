/*
 * Checks the image component from its binary record to its pixels. Expected records are put
 * together by hand, a base block followed by the image's own block, then compared with what saving
 * writes or fed to the loader in each format version. Picture tests write small files into a
 * temporary folder, point an image at them by folder and file name, render it and read back single
 * pixels. Their fixture also resets the two pieces of global state involved, the list of
 * occurrences and the hook that replaces the picture chooser.
 */
#include "model/comum/Dialogos.h"
#include "model/componentes/FabricaComponentes.h"
#include "model/comum/Ocorrencias.h"
#include "model/componentes/TImagem.h"
#include "platform/Canvas.h"
#include "support/ComponentesTeste.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "model/comum/Unidades.h"
#include "model/comum/CoresChave.h"

namespace {

// A function of its own because a fatal assertion needs a void return. When it fails it leaves
// just this function, so the calling test goes on without the file.
void Grava(const QString& caminho, const QByteArray& bytes)
{
    ASSERT_TRUE(GravaArquivoTeste(caminho, bytes));
}

// Takes a reference that is not const because saving changes the component: its modified flag is
// cleared.
QByteArray Salva(TComponentePagina& c)
{
    return SalvaComponente(c);
}

using Versao = VersaoRegistro;

// The position handed back in fim lets a test check that the reader consumed the record to its
// last byte, as one byte more or less would shift whatever follows in a book. If loading throws,
// fim is left untouched.
void Carrega(TComponentePagina& c, const QByteArray& bytes, Versao versao, qint64* fim = nullptr)
{
    const qint64 p = CarregaComponente(c, bytes, versao);
    if (fim)
        *fim = p;
}

// This base block carries the unit of measure, which the one built by Bloco20 does not.
TMontadorBytes Bloco22(TColor cor, int esq, int topo, int larg, int alt, int unidade, const QString& nome)
{
    return BlocoBase22(cor, esq, topo, larg, alt, 0, unidade, nome);
}

TMontadorBytes Bloco20(TColor cor, int esq, int topo, int larg, int alt, const QString& nome)
{
    return BlocoBase20(cor, esq, topo, larg, alt, 0, nome);
}

// The oldest layout stores the right and bottom edges where the later ones store width and height:
// a 30 by 20 image at (1, 2) is passed as 1, 2, 31, 22.
TMontadorBytes Bloco1x(TColor cor, int esq, int topo, int dir, int base)
{
    return BlocoBase1x(cor, esq, topo, dir, base);
}

class ImagemComArquivos : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its folder.
        ASSERT_TRUE(pasta.isValid());
        ListaOcorrencias().clear();
    }
    void TearDown() override
    {
        ListaOcorrencias().clear();
        // A hook may capture local variables of the test by reference, so it must not stay
        // installed once the test has ended.
        GanchosDialogo().SelecionaImagem = nullptr;
    }
    QString Caminho(const QString& nome) const { return pasta.path() + QStringLiteral("/") + nome; }
    // Ends with a separator, the form in which the tests hand it to SetPastaPadrao.
    QString Pasta() const { return pasta.path() + QStringLiteral("/"); }

    // The folder and what is in it are deleted along with the fixture, after each test.
    QTemporaryDir pasta;
};

// A canvas of one colour on which a component is drawn.
struct Tela {
    // The background colour tells apart what a component painted and what it left alone, so tests
    // choose one that their picture does not contain.
    Tela(int w, int h, TColor fundo)
        : bitmap(w, h)
    {
        bitmap.Canvas().Brush.Color = fundo;
        bitmap.Canvas().FillRect(TRect(0, 0, w, h));
    }
    TBitmap bitmap;
};

} // namespace

// --- records ---

TEST(ImagemRegistro, Versao22EscritaByteAByte)
{
    TMontadorBytes esperado = Bloco22(0x123456, 5, 6, 40, 30, 0, QStringLiteral("Imagem 1"));
    // The image's own block: file name from offset 0, folder from 256, transparency mode in byte
    // 512 and the colour in the last four bytes, 516 to 519. Bytes 513 to 515 lie between the mode
    // and the colour and belong to neither.
    TMontadorBytes dados(520);
    dados.Str(0, 255, QStringLiteral("capa.jpg")).Str(256, 255, QStringLiteral("C:\\Fotos\\"));
    dados.Byte(512, 2).Int32(516, 0x00FF00);
    esperado.Anexa(dados);

    TImagem imagem;
    imagem.SetCor(0x123456);
    imagem.SetEsquerda(5);
    imagem.SetTopo(6);
    imagem.SetLargura(40);
    imagem.SetAltura(30);
    imagem.SetNome(QStringLiteral("Imagem 1"));
    imagem.SetArquivo(QStringLiteral("capa.jpg"));
    imagem.SetPastaImagem(QStringLiteral("C:\\Fotos\\"));
    imagem.SetTipoTransparencia(ttManual);
    imagem.SetCorTransparente(0x00FF00);
    // The comparison covers every byte, gaps included, so a change to the layout that both reader
    // and writer shared would still be caught here.
    EXPECT_EQ(Salva(imagem), esperado.Dados());
    EXPECT_FALSE(imagem.GetModificado());
}

TEST(ImagemRegistro, Versao22LidaEReescritaIgual)
{
    TMontadorBytes bytes = Bloco22(0xABCDEF, -3, 7, 120, 80, 1, QStringLiteral("Foto"));
    TMontadorBytes dados(520);
    dados.Str(0, 255, QStringLiteral("a.bmp"))
        .Str(256, 255, QStringLiteral("/fotos/"))
        .Byte(512, 1)
        .Int32(516, 0x0000FF);
    bytes.Anexa(dados);

    TImagem imagem;
    imagem.SetCor(clRed); // the reader must clear the modified flag it sets
    qint64 fim = 0;
    Carrega(imagem, bytes, Versao::v22, &fim);
    // The reader has to stop exactly at the end of the record.
    EXPECT_EQ(fim, bytes.Tamanho());
    EXPECT_EQ(imagem.GetCor(), 0xABCDEF);
    EXPECT_EQ(imagem.GetEsquerda(), -3);
    EXPECT_EQ(imagem.GetLargura(), 120);
    EXPECT_EQ(imagem.GetUnidade(), Centimetros);
    EXPECT_EQ(imagem.GetNome(), QStringLiteral("Foto"));
    EXPECT_EQ(imagem.GetArquivo(), QStringLiteral("a.bmp"));
    EXPECT_EQ(imagem.GetPastaImagem(), QStringLiteral("/fotos/"));
    EXPECT_EQ(imagem.GetTipoTransparencia(), ttAutomatica);
    EXPECT_EQ(imagem.GetCorTransparente(), 0x0000FF);
    // Checked before saving again, because saving clears the flag too and would hide a reader that
    // left it set.
    EXPECT_FALSE(imagem.GetModificado());
    EXPECT_TRUE(imagem.GetPrecisaRedesenhar());
    // Reading and writing must lose nothing: the same bytes come out, among them the negative
    // position and the folder.
    EXPECT_EQ(Salva(imagem), bytes.Dados());
}

struct CasoVersaoAntiga {
    const char* nome;
    Versao versao;
    // The raw byte of the record, whose meaning depends on the version. In v20 and v21 it is a
    // mode number, in v11 a yes or no, so a 1 means automatic in the former and manual in the
    // latter.
    uint8_t modo;
    TTipoTransparencia esperado;
};

class ImagemVersaoAntiga : public ::testing::TestWithParam<CasoVersaoAntiga> { };

TEST_P(ImagemVersaoAntiga, LeArquivoModoECor)
{
    const CasoVersaoAntiga& c = GetParam();
    // The base block has to match the version, since the reader chooses the layout from the
    // version alone. The three builders describe the same 30 by 20 rectangle.
    TMontadorBytes bytes;
    if (c.versao == Versao::v21)
        bytes = Bloco22(clWhite, 1, 2, 30, 20, 0, QStringLiteral("x"));
    else if (c.versao == Versao::v20)
        bytes = Bloco20(clWhite, 1, 2, 30, 20, QStringLiteral("x"));
    else
        bytes = Bloco1x(clWhite, 1, 2, 31, 22);
    // Older records have no folder field, so mode and colour follow right after the name, at 256
    // and 260, and the block is 264 bytes long instead of 520.
    TMontadorBytes dados(264);
    // A stored Windows path is kept as written; the picture is found by its name part (old-book cases in
    // test_nomesimagem_componentes.cpp).
    dados.Str(0, 255, QStringLiteral("C:\\x\\y\\foto.bmp")).Byte(256, c.modo).Int32(260, 0x00FFFF);
    bytes.Anexa(dados);

    TImagem imagem;
    // Given a folder beforehand to show that loading an old record empties it. Otherwise a picture
    // would be looked for in a folder that has nothing to do with the book being read.
    imagem.SetPastaImagem(QStringLiteral("antiga/"));
    qint64 fim = 0;
    Carrega(imagem, bytes, c.versao, &fim);
    EXPECT_EQ(fim, bytes.Tamanho());
    EXPECT_EQ(imagem.GetArquivo(), QStringLiteral("C:\\x\\y\\foto.bmp"));
    EXPECT_TRUE(imagem.GetPastaImagem().isEmpty());
    EXPECT_EQ(imagem.GetTipoTransparencia(), c.esperado);
    EXPECT_EQ(imagem.GetCorTransparente(), 0x00FFFF);
    EXPECT_EQ(imagem.GetLargura(), 30);
    EXPECT_EQ(imagem.GetAltura(), 20);
    EXPECT_FALSE(imagem.GetModificado());
}

// The value 7 shows that a v11 byte need not be exactly 1 to count as on. Those records know no
// automatic mode, so on becomes manual, with the stored colour.
INSTANTIATE_TEST_SUITE_P(Versoes, ImagemVersaoAntiga,
    ::testing::Values(CasoVersaoAntiga {"v21_automatico", Versao::v21, 1, ttAutomatica},
        CasoVersaoAntiga {"v20_manual", Versao::v20, 2, ttManual},
        CasoVersaoAntiga {"v11_booleano_ligado", Versao::v11, 1, ttManual},
        CasoVersaoAntiga {"v11_booleano_outro_valor", Versao::v11, 7, ttManual},
        CasoVersaoAntiga {"v11_booleano_desligado", Versao::v11, 0, ttNenhuma}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(ImagemRegistro, RegistroCortadoFalha)
{
    TMontadorBytes bytes = Bloco22(clWhite, 0, 0, 10, 10, 0, QStringLiteral("x"));
    // One byte short of the 520 the block needs. The reader must fail instead of carrying on with
    // a partly filled colour.
    bytes.Anexa(TMontadorBytes(519));
    TImagem imagem;
    EXPECT_ANY_THROW(Carrega(imagem, bytes, Versao::v22));
}

TEST(ImagemRegistro, FabricaCriaPeloNome)
{
    std::unique_ptr<TComponentePagina> c = CriaComponente(QStringLiteral("timagem"));
    // The cast gives null both for a missing component and for one of another class, so a single
    // assertion covers the two.
    ASSERT_NE(dynamic_cast<TImagem*>(c.get()), nullptr);
    EXPECT_EQ(c->NomeClasse(), QStringLiteral("TImagem"));
}

// --- settings ---

TEST(Imagem, EstadoInicialEItens)
{
    TImagem imagem;
    EXPECT_TRUE(imagem.GetArquivo().isEmpty());
    EXPECT_EQ(imagem.GetTipoTransparencia(), ttNenhuma);
    EXPECT_EQ(imagem.GetCorTransparente(), clWhite);
    EXPECT_FALSE(imagem.Transparente());
    EXPECT_EQ(imagem.GetLargura(), 0);
    EXPECT_FALSE(imagem.GetModificado());
    QStringList titulos;
    for (TPropertyItem* item : imagem.GetItens())
        titulos << item->GetTitulo();
    // The image adds its three items behind the eight of the base class, which keep their order.
    EXPECT_EQ(titulos,
        QStringList({"Nome", "Cor", "Unidade Medida", "DPI", "Largura", "Altura", "Esquerda", "Topo", "Imagem",
            "Tipo de Transparência", "Cor Transparente"}));
    // The order of these texts must follow the values of the transparency type, because the item
    // passes the chosen index on: index 2 selects ttManual.
    EXPECT_EQ(
        imagem.GetPropTipoTransparencia()->GetTextos(), QStringList({"Não Transparente", "Automático", "Manual"}));
}

TEST(Imagem, SetArquivoGuardaONomeComoEscritoEMarcaSempre)
{
    TImagem imagem;
    // Only a '/' ends a folder: ':' and '\\' are letters of a file's name here.
    imagem.SetArquivo(QStringLiteral("/fotos/capa:01.bmp"));
    EXPECT_EQ(imagem.GetArquivo(), QStringLiteral("capa:01.bmp"));
    imagem.SetArquivo(QStringLiteral("C:\\x\\y\\foto.bmp"));
    EXPECT_EQ(imagem.GetArquivo(), QStringLiteral("C:\\x\\y\\foto.bmp"));
    EXPECT_EQ(imagem.GetPropImagem()->GetTexto(), QStringLiteral("C:\\x\\y\\foto.bmp"));
    // With no folder set this gives no picture, but it does clear the flag. A new component starts
    // with the flag set, so without this call the last check would prove nothing.
    imagem.ObtemBitmap(false, false); // clears the redraw flag
    imagem.LimpaModificado();
    imagem.SetArquivo(QStringLiteral("foto.bmp"));
    EXPECT_TRUE(imagem.GetModificado());
    EXPECT_TRUE(imagem.GetPrecisaRedesenhar());
}

TEST(Imagem, CaminhoPrefereAPastaEscolhida)
{
    TImagem imagem;
    imagem.SetArquivo(QStringLiteral("a.jpg"));
    imagem.SetPastaPadrao(QStringLiteral("/livro/Imagens/"));
    EXPECT_EQ(imagem.GetCaminhoArquivo(), QStringLiteral("/livro/Imagens/a.jpg"));
    // A chosen folder takes precedence over the book's. Its closing backslash counts as a
    // separator, so no slash is added to it.
    imagem.SetPastaImagem(QStringLiteral("C:\\Fotos\\"));
    EXPECT_EQ(imagem.GetCaminhoArquivo(), QStringLiteral("C:\\Fotos\\a.jpg"));
    // A folder without a separator at its end gets one, the local one, and exactly one.
    imagem.SetPastaImagem(QStringLiteral("C:\\Fotos"));
    EXPECT_EQ(imagem.GetCaminhoArquivo(), QStringLiteral("C:\\Fotos/a.jpg"));
    imagem.SetPastaImagem(QStringLiteral("/fotos"));
    EXPECT_EQ(imagem.GetCaminhoArquivo(), QStringLiteral("/fotos/a.jpg"));
    imagem.SetPastaImagem(QStringLiteral("/fotos/"));
    EXPECT_EQ(imagem.GetCaminhoArquivo(), QStringLiteral("/fotos/a.jpg"));
    // Without a chosen folder the book's picture folder is back.
    imagem.SetPastaImagem(QString());
    EXPECT_EQ(imagem.GetCaminhoArquivo(), QStringLiteral("/livro/Imagens/a.jpg"));
}

TEST(Imagem, ItemDeTransparenciaMarcaAImagem)
{
    TImagem imagem;
    // Clears the initial redraw flag, so that the one found at the end must come from the
    // inspector item.
    imagem.ObtemBitmap(false, false);
    imagem.GetPropTipoTransparencia()->Altera(2);
    EXPECT_EQ(imagem.GetTipoTransparencia(), ttManual);
    EXPECT_TRUE(imagem.Transparente());
    EXPECT_TRUE(imagem.GetModificado());
    EXPECT_TRUE(imagem.GetPrecisaRedesenhar());
}

TEST(Imagem, CopiaEClone)
{
    TImagem origem;
    origem.SetLargura(50);
    origem.SetArquivo(QStringLiteral("b.bmp"));
    origem.SetPastaPadrao(QStringLiteral("/livro/"));
    origem.SetPastaImagem(QStringLiteral("/outra/"));
    origem.SetTipoTransparencia(ttAutomatica);
    origem.SetCorTransparente(0x010203);
    // Each value set above differs from that of a new image, so a field forgotten in the copy
    // would be seen. The clone comes back as the base type and the cast checks that its class was
    // kept.
    std::unique_ptr<TComponentePagina> c = origem.Clona();
    auto* clone = dynamic_cast<TImagem*>(c.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetLargura(), 50);
    EXPECT_EQ(clone->GetArquivo(), QStringLiteral("b.bmp"));
    EXPECT_EQ(clone->GetPastaPadrao(), QStringLiteral("/livro/"));
    EXPECT_EQ(clone->GetPastaImagem(), QStringLiteral("/outra/"));
    EXPECT_EQ(clone->GetTipoTransparencia(), ttAutomatica);
    EXPECT_EQ(clone->GetCorTransparente(), 0x010203);
}

// --- presets ---

TEST(Imagem, PresetsA4)
{
    TImagem imagem;
    // Preset 0 uses the proportions of an A4 sheet, 210 to 297. A height of 297 gives a width of
    // 210; a width of 100 gives 100 * 297 / 210 = 141.4, so 141.
    imagem.SetAltura(297);
    imagem.AjustaLargura(0);
    EXPECT_EQ(imagem.GetLargura(), 210);
    imagem.SetLargura(100);
    imagem.AjustaAltura(0);
    EXPECT_EQ(imagem.GetAltura(), 141);
    imagem.AjustaLargura(5); // unknown mode: nothing
    EXPECT_EQ(imagem.GetLargura(), 100);

    // Setting the whole size also switches the unit to centimetres, which lets 21.0 and 29.7 be
    // stored exactly while the pixels are the rounded side.
    imagem.AjustaTamanho(0);
    EXPECT_EQ(imagem.GetUnidade(), Centimetros);
    EXPECT_EQ(imagem.GetLarguraUnidade(), 21.0L);
    EXPECT_EQ(imagem.GetAlturaUnidade(), 29.7L);
    EXPECT_EQ(imagem.GetLargura(), 397); // 21 / 2.54 * 48 = 396.85
    EXPECT_EQ(imagem.GetAltura(), 561); // 29.7 / 2.54 * 48 = 561.26
}

TEST_F(ImagemComArquivos, PresetsDoTamanhoDaFigura)
{
    // The file is twice as wide as high. Preset 1 takes its proportions from there: a height of 50
    // gives a width of 100, and a width of 30 gives a height of 15. For the whole size it takes
    // the picture's own 40 by 20.
    Grava(Caminho("f.bmp"), ArquivoBmp(40, 20, std::vector<TColor>(800, clRed)));
    TImagem imagem;
    imagem.SetPastaPadrao(Pasta());
    imagem.SetArquivo(QStringLiteral("f.bmp"));
    imagem.SetAltura(50);
    imagem.AjustaLargura(1);
    EXPECT_EQ(imagem.GetLargura(), 100);
    imagem.SetLargura(30);
    imagem.AjustaAltura(1);
    EXPECT_EQ(imagem.GetAltura(), 15);
    imagem.AjustaTamanho(1);
    EXPECT_EQ(imagem.GetLargura(), 40);
    EXPECT_EQ(imagem.GetAltura(), 20);
}

TEST_F(ImagemComArquivos, PresetsSemFiguraNaoMudamNada)
{
    TImagem imagem;
    imagem.SetPastaPadrao(Pasta());
    // Without a readable picture there are no proportions to take, so both presets leave the size
    // as it was instead of reducing it to 0.
    imagem.SetArquivo(QStringLiteral("nao_existe.bmp"));
    imagem.SetLargura(33);
    imagem.SetAltura(44);
    imagem.AjustaLargura(1);
    imagem.AjustaTamanho(1);
    EXPECT_EQ(imagem.GetLargura(), 33);
    EXPECT_EQ(imagem.GetAltura(), 44);
}

// --- rendering ---

TEST_F(ImagemComArquivos, SemArquivoOuSemPastaDoLivroNaoDesenha)
{
    Grava(Caminho("f.bmp"), ArquivoBmp(2, 2, std::vector<TColor>(4, clRed)));
    TImagem semPasta;
    semPasta.SetArquivo(QStringLiteral("f.bmp"));
    semPasta.SetPastaImagem(Pasta()); // the book's folder is still required
    semPasta.SetLargura(2);
    semPasta.SetAltura(2);
    EXPECT_EQ(semPasta.ObtemBitmap(false, false), nullptr);
    TImagem semArquivo;
    semArquivo.SetPastaPadrao(Pasta());
    EXPECT_EQ(semArquivo.ObtemBitmap(false, false), nullptr);
    // An image that has not been set up fully is not a missing file: it yields no bitmap, but
    // nothing is reported to the user either.
    EXPECT_TRUE(ListaOcorrencias().isEmpty());
}

TEST_F(ImagemComArquivos, ArquivoAusenteRegistraUmaOcorrenciaPorDesenho)
{
    TImagem imagem;
    imagem.SetPastaPadrao(Pasta());
    imagem.SetArquivo(QStringLiteral("sumiu.jpg"));
    imagem.SetLargura(10);
    imagem.SetAltura(10);
    Tela tela(20, 20, clGreen);
    imagem.Desenha(tela.bitmap.Canvas(), true);
    // A failed attempt clears the redraw flag as well. That is what keeps a missing file from
    // being reported again at each repaint.
    imagem.Desenha(tela.bitmap.Canvas(), true); // nothing changed: not rendered again
    ASSERT_EQ(ListaOcorrencias().size(), 1);
    EXPECT_EQ(ListaOcorrencias().at(0), QStringLiteral("001") + imagem.GetCaminhoArquivo());
    EXPECT_EQ(tela.bitmap.Pixel(5, 5), clGreen);
    EXPECT_EQ(imagem.GetFigura(), nullptr);

    // Invalidating sets the flag again, so the file is looked for once more and its absence gets a
    // second entry.
    imagem.Invalida();
    EXPECT_EQ(imagem.ObtemBitmap(true, false), nullptr);
    EXPECT_EQ(ListaOcorrencias().size(), 2);
}

TEST_F(ImagemComArquivos, FiguraQueSumiuNaoFicaNaMemoria)
{
    Grava(Caminho("f.bmp"), ArquivoBmp(2, 2, {clRed, clBlue, clBlue, clBlue}));
    TImagem imagem;
    imagem.SetPastaPadrao(Pasta());
    imagem.SetArquivo(QStringLiteral("f.bmp"));
    // In automatic mode the key colour comes from the top-left pixel of the loaded picture, here
    // red. It therefore depends on the picture and has to be forgotten together with it.
    imagem.SetTipoTransparencia(ttAutomatica);
    imagem.SetLargura(2);
    imagem.SetAltura(2);
    ASSERT_NE(imagem.ObtemBitmap(false, false), nullptr);
    EXPECT_EQ(imagem.GetCorFundo(), clRed);
    imagem.SetArquivo(QStringLiteral("outra.bmp"));
    // The new name leads to no file, and the picture loaded under the old one must not be shown in
    // its place.
    EXPECT_EQ(imagem.ObtemBitmap(false, false), nullptr);
    EXPECT_EQ(imagem.GetFigura(), nullptr);
    EXPECT_NE(imagem.GetCorFundo(), clRed); // the base rule again, not the old picture's colour
}

TEST_F(ImagemComArquivos, CaminhoDoWindowsEncontradoSemDiferencaDeCaixa)
{
    ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("Fotos")));
    Grava(Caminho("Fotos/capa.bmp"), ArquivoBmp(1, 1, {clBlue}));
    TImagem imagem;
    // This folder does not exist but still has to be set, since an image without a book folder is
    // not drawn at all. The chosen folder is the one that counts.
    imagem.SetPastaPadrao(QStringLiteral("/nao/existe/"));
    // Backslashes and a different case from the folder on disk, as in a path stored on Windows.
    // Both the folder and the file have to be found on a file system that tells upper from lower
    // case.
    imagem.SetPastaImagem(pasta.path() + QStringLiteral("\\FOTOS\\"));
    imagem.SetArquivo(QStringLiteral("CAPA.BMP"));
    imagem.SetLargura(3);
    imagem.SetAltura(3);
    std::unique_ptr<TBitmap> b = imagem.ObtemBitmap(false, false);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(ListaOcorrencias().isEmpty());
    // The single pixel of the file is stretched over the whole 3 by 3 rectangle, up to its far
    // corner.
    EXPECT_EQ(b->Pixel(2, 2), clBlue);
}

TEST_F(ImagemComArquivos, EstendeAFiguraSobreORetangulo)
{
    // Each pixel of the file covers a block of 2 by 2 here: columns 0 and 1 red, 2 and 3 blue. The
    // colours must stay exact at the border between them, without blending.
    Grava(Caminho("f.bmp"), ArquivoBmp(2, 1, {clRed, clBlue}));
    TImagem imagem;
    imagem.SetPastaPadrao(Pasta());
    imagem.SetArquivo(QStringLiteral("f.bmp"));
    imagem.SetLargura(4);
    imagem.SetAltura(2);
    std::unique_ptr<TBitmap> b = imagem.ObtemBitmap(false, false);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->Width(), 4);
    ASSERT_EQ(b->Height(), 2);
    EXPECT_EQ(b->Pixel(0, 0), clRed);
    EXPECT_EQ(b->Pixel(1, 1), clRed);
    EXPECT_EQ(b->Pixel(2, 0), clBlue);
    EXPECT_EQ(b->Pixel(3, 1), clBlue);
    EXPECT_FALSE(b->Transparent);
    EXPECT_EQ(imagem.GetCorFundo(), CorTransparentePadrao);
}

TEST_F(ImagemComArquivos, ExtensaoDesconhecidaDaFundoSemFigura)
{
    // The file exists, so this differs from a missing one: the image gives a bitmap filled with
    // its background colour instead of null, and no occurrence is recorded.
    Grava(Caminho("f.png"), QByteArray("not a picture"));
    TImagem imagem;
    imagem.SetPastaPadrao(Pasta());
    imagem.SetArquivo(QStringLiteral("f.png"));
    imagem.SetCor(clWhite);
    imagem.SetLargura(3);
    imagem.SetAltura(3);
    std::unique_ptr<TBitmap> b = imagem.ObtemBitmap(false, false);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Pixel(1, 1), imagem.GetCorFundo());
    EXPECT_EQ(imagem.GetCorFundo(), clFuchsia); // base rule over white
    EXPECT_TRUE(ListaOcorrencias().isEmpty());
}

// Which pixels of a 3 x 2 picture reach the canvas, by transparency mode.
struct CasoTransparencia {
    const char* nome;
    TTipoTransparencia modo;
    // Used in manual mode alone. The other two rows pass a colour as well, to show that it has no
    // effect there.
    TColor corManual;
    std::vector<bool> pintados; // row by row
};

// Takes the parameter interface instead of TestWithParam, because the file fixture already derives
// from the Test class and a second such base would make it ambiguous.
class ImagemTransparencia : public ImagemComArquivos, public ::testing::WithParamInterface<CasoTransparencia> { };

TEST_P(ImagemTransparencia, PixelsDaCorChaveNaoSaoPintados)
{
    const CasoTransparencia& c = GetParam();
    // Two rows of three: red, blue, red over yellow, red, blue. Red and blue each occur more than
    // once, so a mode that dropped just the first match would fail.
    const std::vector<TColor> figura = {clRed, clBlue, clRed, clYellow, clRed, clBlue};
    Grava(Caminho("t.bmp"), ArquivoBmp(3, 2, figura));
    TImagem imagem;
    imagem.SetPastaPadrao(Pasta());
    imagem.SetArquivo(QStringLiteral("t.bmp"));
    imagem.SetTipoTransparencia(c.modo);
    imagem.SetCorTransparente(c.corManual);
    // Placed one pixel in from the edge, which leaves a border of the green canvas to show that
    // nothing is drawn outside the rectangle.
    imagem.SetEsquerda(1);
    imagem.SetTopo(1);
    imagem.SetLargura(3);
    imagem.SetAltura(2);

    Tela tela(5, 4, clGreen);
    imagem.Desenha(tela.bitmap.Canvas(), true);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const size_t i = size_t(y * 3 + x);
            // A pixel of the key colour must leave the canvas as it was; another colour has to
            // arrive unchanged.
            const TColor esperado = c.pintados[i] ? figura[i] : clGreen;
            EXPECT_EQ(tela.bitmap.Pixel(x + 1, y + 1), esperado) << "pixel " << x << "," << y;
        }
    EXPECT_EQ(tela.bitmap.Pixel(0, 0), clGreen);
    EXPECT_EQ(tela.bitmap.Pixel(4, 3), clGreen);
}

INSTANTIATE_TEST_SUITE_P(Modos, ImagemTransparencia,
    ::testing::Values(
        // Automatic: the colour of the top-left pixel (red) is left unpainted everywhere.
        CasoTransparencia {"automatica", ttAutomatica, clWhite, {false, true, false, true, false, true}},
        // Manual: the chosen colour.
        CasoTransparencia {"manual", ttManual, clBlue, {true, false, true, true, true, false}},
        // None: every pixel is painted, the key colour included.
        CasoTransparencia {"nenhuma", ttNenhuma, clRed, {true, true, true, true, true, true}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(ImagemComArquivos, SemTransparenciaACorPadraoTambemEPintada)
{
    // The first pixel has the very colour that an image without transparency reports as its
    // background. It must be painted all the same, so drawing cannot rely on that colour never
    // occurring in a picture.
    Grava(Caminho("p.bmp"), ArquivoBmp(2, 1, {CorTransparentePadrao, clBlue}));
    TImagem imagem;
    imagem.SetPastaPadrao(Pasta());
    imagem.SetArquivo(QStringLiteral("p.bmp"));
    imagem.SetLargura(2);
    imagem.SetAltura(1);
    Tela tela(2, 1, clGreen);
    imagem.Desenha(tela.bitmap.Canvas(), true);
    EXPECT_EQ(tela.bitmap.Pixel(0, 0), CorTransparentePadrao);
}

// --- chooser ---

TEST_F(ImagemComArquivos, EscolhaDaImagemDefineArquivoEPasta)
{
    TImagem imagem;
    imagem.SetPastaPadrao(QStringLiteral("/livro/Imagens/"));
    imagem.SetArquivo(QStringLiteral("velha.jpg"));
    QString pastaRecebida, arquivoRecebido;
    int chamadas = 0;
    // Stands in for the dialog. File and folder are passed by reference and work both ways: they
    // arrive with the current values and carry the choice back when the hook returns true.
    GanchosDialogo().SelecionaImagem = [&](const QString& pastaLivro, QString& arquivo, QString& pastaImagem) {
        ++chamadas;
        pastaRecebida = pastaLivro;
        arquivoRecebido = arquivo;
        arquivo = QStringLiteral("nova.bmp");
        pastaImagem = QStringLiteral("/fora/");
        return true;
    };
    // The hook runs within this call, so its results can be checked straight afterwards.
    imagem.GetPropImagem()->Clica();
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(pastaRecebida, QStringLiteral("/livro/Imagens/"));
    EXPECT_EQ(arquivoRecebido, QStringLiteral("velha.jpg"));
    EXPECT_EQ(imagem.GetArquivo(), QStringLiteral("nova.bmp"));
    EXPECT_EQ(imagem.GetPastaImagem(), QStringLiteral("/fora/"));
}

TEST_F(ImagemComArquivos, EscolhaCanceladaSoMarcaParaRedesenhar)
{
    TImagem imagem;
    imagem.SetArquivo(QStringLiteral("velha.jpg"));
    // Clears the redraw flag, so that finding it set at the end shows that even a cancelled choice
    // asks for a new drawing.
    imagem.ObtemBitmap(false, false);
    imagem.LimpaModificado();
    GanchosDialogo().SelecionaImagem = [](const QString&, QString& arquivo, QString&) {
        // The hook writes a name and then cancels. The old name must survive, so the item may not
        // let the dialog write straight into the image.
        arquivo = QStringLiteral("ignorada.bmp");
        return false;
    };
    imagem.GetPropImagem()->Clica();
    EXPECT_EQ(imagem.GetArquivo(), QStringLiteral("velha.jpg"));
    EXPECT_FALSE(imagem.GetModificado());
    EXPECT_TRUE(imagem.GetPrecisaRedesenhar());
}
