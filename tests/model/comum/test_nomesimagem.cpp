/*
 * Checks which picture names and folders the book file can hold, and how a stored name is turned
 * back into a file on disk. A name is acceptable when a fixed field returns it unchanged, so
 * PeloCampo makes that round trip and the refusal messages are compared with its result. On the
 * way in, a path is cut at its last slash; on the way out, the name is tried as written and then
 * by its final part. Two parameterised tables drive the refusal and the search, the latter against
 * real files in a temporary folder.
 */
#include "model/comum/NomesImagem.h"
#include "platform/Arquivos.h"
#include "platform/Registro.h"
#include "support/ArquivosTeste.h"
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

// A picture's name as the book file stores it, and the file a stored name finds.

namespace {

// What a string[255] field gives back for the name: written and read as the book file does.
QString PeloCampo(const QString& nome)
{
    // The record holds one length byte and 255 characters, which is why a name of 256 characters
    // cannot come back whole.
    TRegistro r(256);
    r.SetString(0, 255, nome);
    return r.String(0, 255);
}

struct CasoNome {
    const char* Caso;
    QString Nome;
    // Fragments rather than the full message, so its wording may change while the facts it must
    // report stay checked.
    QStringList Trechos; // what the reason must name; empty: the file holds the name
};

// Builds names from raw bytes that need not be valid UTF-8, which a string literal cannot express.
// The text ends at the first zero byte.
QString Bytes(const char* bytes)
{
    return NomeDeBytes(QByteArray(bytes));
}

std::vector<CasoNome> CasosNome()
{
    // The length cases sit on both sides of the limit: 251 + 4 characters fit, 252 + 4 do not. The
    // two control characters differ because Windows-1252 leaves byte 81 undefined, so U+0081 can
    // pass through it, while byte 85 already belongs to the ellipsis and leaves U+0085 without a
    // byte.
    return {
        {"dois_pontos", QStringLiteral("capa:01.jpg"), {}},
        {"barra_invertida", QStringLiteral("a\\b.jpg"), {}},
        {"caminho_windows", QStringLiteral("C:\\Fotos\\capa.jpg"), {}},
        {"acentos_e_euro", QStringLiteral("ação € ÿ.jpg"), {}},
        {"quebra_de_linha", QStringLiteral("linha\nnova.bmp"), {}},
        {"byte_indefinido_de_ida_e_volta", QStringLiteral("\u0081.bmp"), {}},
        {"255_caracteres", QString(251, u'x') + QStringLiteral(".jpg"), {}},
        {"bytes_fora_do_utf8", Bytes("foto\xE9\xFF.jpg"), {"E9", "FF", "UTF-8", "foto\uFFFD\uFFFD.jpg"}},
        {"fora_do_windows_1252", QStringLiteral("foto日本.jpg"),
            {"“日” (U+65E5)", "“本” (U+672C)", "Windows-1252"}},
        {"fora_do_plano_basico", QStringLiteral("riso\U0001F600.jpg"), {"U+1F600"}},
        {"controle_sem_byte", QStringLiteral("a\u0085.jpg"), {"U+0085"}},
        {"256_caracteres", QString(252, u'x') + QStringLiteral(".jpg"), {"256", "255"}},
        {"caracteres_e_bytes", Bytes("\xE9") + QStringLiteral("Ω.jpg"), {"E9", "U+03A9"}},
    };
}

class NomeNoLivro : public ::testing::TestWithParam<CasoNome> { };

TEST_P(NomeNoLivro, RecusaSoOQueOCampoTrocaria)
{
    const CasoNome& c = GetParam();
    const QString motivo = MotivoNomeImagemRecusado(c.Nome);
    // The rule is the field's own: a name is refused exactly when the field would give back another.
    EXPECT_EQ(motivo.isEmpty(), PeloCampo(c.Nome) == c.Nome) << qPrintable(motivo);
    // The table must agree as well, so a mistake shared by the rule and the field would still
    // show.
    EXPECT_EQ(motivo.isEmpty(), c.Trechos.isEmpty()) << qPrintable(motivo);
    for (const QString& trecho : c.Trechos)
        EXPECT_TRUE(motivo.contains(trecho)) << qPrintable(motivo) << " sem " << qPrintable(trecho);
    // The folder a picture came from is stored in a field of the same kind.
    EXPECT_EQ(MotivoPastaImagemRecusada(c.Nome).isEmpty(), c.Trechos.isEmpty());
    // One half is kept acceptable here and in the next check, so the refusal can come only from
    // the half under test.
    EXPECT_EQ(MotivoImagemRecusada(QStringLiteral("a.jpg"), c.Nome).isEmpty(), c.Trechos.isEmpty());
    EXPECT_EQ(MotivoImagemRecusada(c.Nome, QStringLiteral("/fotos/")).isEmpty(), c.Trechos.isEmpty());
}

// The case name becomes part of the test name, so it must be unique and use just letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, NomeNoLivro, ::testing::ValuesIn(CasosNome()),
    [](const ::testing::TestParamInfo<CasoNome>& info) { return std::string(info.param.Caso); });

TEST(NomeNoLivro, MensagemNomeiaPoucosCaracteresDeUmNomeLongo)
{
    QString nome;
    // Forty characters in a row that the field cannot hold. The message names the first ten,
    // U+4E00 to U+4E09, and sums up the rest as "outros". At 44 characters with the extension, the
    // length limit plays no part.
    for (char16_t c = 0x4E00; c < 0x4E00 + 40; ++c)
        nome += QChar(c);
    const QString motivo = MotivoNomeImagemRecusado(nome + QStringLiteral(".jpg"));
    EXPECT_TRUE(motivo.contains(QStringLiteral("U+4E09")));
    EXPECT_FALSE(motivo.contains(QStringLiteral("U+4E0A"))) << qPrintable(motivo);
    EXPECT_TRUE(motivo.contains(QStringLiteral("outros")));
}

TEST(NomeImagem, GuardaOQueVemDepoisDaUltimaBarraSo)
{
    // Backslash and colon are ordinary characters of a file name here; only the slash separates
    // folders.
    const std::pair<QString, QString> casos[] = {
        {QStringLiteral("capa:01.jpg"), QStringLiteral("capa:01.jpg")},
        {QStringLiteral("a\\b.jpg"), QStringLiteral("a\\b.jpg")},
        {QStringLiteral("C:\\x\\y\\foto.bmp"), QStringLiteral("C:\\x\\y\\foto.bmp")},
        {QStringLiteral("/home/ana/fotos/capa:01.jpg"), QStringLiteral("capa:01.jpg")},
        {QStringLiteral("foto.bmp"), QStringLiteral("foto.bmp")},
    };
    for (const auto& [dado, guardado] : casos)
        EXPECT_EQ(NomeImagemGuardado(dado), guardado) << qPrintable(dado);
}

TEST(NomeImagem, ProcuraPeloNomeEscritoDepoisPelaParteFinal)
{
    // The slash is cut first, so "C:/Fotos/capa.jpg" leaves a single name. A backslash or colon
    // yields a second, shorter name after the full one. A name of ".." is dropped, also as the
    // final part of "C:\..", because it would lead to the parent folder.
    const std::pair<QString, QStringList> casos[] = {
        {QStringLiteral("capa:01.jpg"), {QStringLiteral("capa:01.jpg"), QStringLiteral("01.jpg")}},
        {QStringLiteral("C:\\Fotos\\capa.jpg"), {QStringLiteral("C:\\Fotos\\capa.jpg"), QStringLiteral("capa.jpg")}},
        {QStringLiteral("foto.jpg"), {QStringLiteral("foto.jpg")}},
        {QStringLiteral("C:/Fotos/capa.jpg"), {QStringLiteral("capa.jpg")}},
        {QStringLiteral(".."), {}},
        {QStringLiteral("C:\\.."), {QStringLiteral("C:\\..")}},
    };
    for (const auto& [nome, nomes] : casos)
        EXPECT_EQ(NomesProcuraImagem(nome), nomes) << qPrintable(nome);
}

struct CasoLocaliza {
    const char* Caso;
    // An entry ending in a slash is created as a folder.
    QStringList Arquivos; // in the folder
    QString Guardado;
    QString Achado; // empty: none
};

class LocalizaImagemNaPasta : public ::testing::TestWithParam<CasoLocaliza> { };

TEST_P(LocalizaImagemNaPasta, NomeEscritoPrimeiro)
{
    const CasoLocaliza& c = GetParam();
    QTemporaryDir dir;
    // Links in the temporary path are resolved, so the expected paths have a single spelling.
    const QString pasta = QDir(dir.path()).canonicalPath() + u'/';
    for (const QString& a : c.Arquivos) {
        if (a.endsWith(u'/'))
            ASSERT_TRUE(QDir().mkpath(pasta + a));
        else
            ASSERT_TRUE(GravaArquivoTeste(pasta + a, a.toUtf8()));
    }
    // Fewer entries than were created means that some names fell together on this file system, and
    // the case could not tell them apart.
    if (QDir(pasta).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).size() < c.Arquivos.size())
        GTEST_SKIP() << "the file system folds letter case";
    const QString achado = LocalizaImagem(pasta, c.Guardado);
    EXPECT_EQ(achado, c.Achado.isEmpty() ? QString() : pasta + c.Achado);
    // The folder as a Windows book may give it, without its separator, finds the same.
    EXPECT_EQ(LocalizaImagem(pasta.chopped(1), c.Guardado), c.Achado.isEmpty() ? QString() : pasta + c.Achado);
}

// The full name wins even when it matches just by ignoring letter case: for "capa:01.bmp" the file
// "CAPA:01.bmp" is taken before an exact "01.bmp". The final part is tried after that, and a
// folder with a fitting name does not count as a picture.
INSTANTIATE_TEST_SUITE_P(Casos, LocalizaImagemNaPasta,
    ::testing::Values(
        CasoLocaliza {"dois_pontos_antes_do_homonimo", {"capa:01.bmp", "01.bmp"}, "capa:01.bmp", "capa:01.bmp"},
        CasoLocaliza {"barra_invertida_antes_do_homonimo", {"a\\b.bmp", "b.bmp"}, "a\\b.bmp", "a\\b.bmp"},
        CasoLocaliza {"caminho_windows_pela_parte_final", {"capa.bmp"}, "C:\\Fotos\\capa.bmp", "capa.bmp"},
        CasoLocaliza {"caminho_windows_sem_caixa", {"Capa.BMP"}, "C:\\Fotos\\capa.bmp", "Capa.BMP"},
        CasoLocaliza {"caminho_windows_como_escrito", {"C:\\Fotos\\capa.bmp", "capa.bmp"}, "C:\\Fotos\\capa.bmp",
            "C:\\Fotos\\capa.bmp"},
        CasoLocaliza {"unidade_sem_barra", {"capa.bmp"}, "C:capa.bmp", "capa.bmp"},
        CasoLocaliza {"nome_escrito_sem_caixa_antes_da_parte", {"CAPA:01.bmp", "01.bmp"}, "capa:01.bmp", "CAPA:01.bmp"},
        CasoLocaliza {"barra_comum", {"capa.bmp"}, "C:/Fotos/capa.bmp", "capa.bmp"},
        CasoLocaliza {"pasta_nao_e_imagem", {"foto.bmp/"}, "foto.bmp", ""},
        CasoLocaliza {"ausente", {"outra.bmp"}, "foto.bmp", ""},
        CasoLocaliza {"pai_nunca", {"x.bmp"}, "..", ""}),
    [](const ::testing::TestParamInfo<CasoLocaliza>& info) { return std::string(info.param.Caso); });

} // namespace
