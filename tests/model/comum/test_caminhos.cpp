/*
 * Pins down the rules for building paths and file names, mostly with tables that pair an input
 * with the exact string expected. The text functions are pure string work, so paths with either
 * separator are checked on any platform. Letter case is folded only from a to z in extensions and
 * in text replacement, and accented letters have to match exactly. The folder searches need real
 * directories and make them inside temporary ones.
 */
#include "model/comum/Caminhos.h"
#include "platform/Arquivos.h"
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Par = std::pair<QString, QString>;

// A '/' is added only when the folder is not empty and does not already end in '/' or '\\'. The
// folder's own separators are not converted, so "C:\\HQs" gives a mixed path.
TEST(JuntaCaminho, SeparadorUnicoEntrePastaENome)
{
    const std::vector<std::tuple<QString, QString, QString>> casos = {
        {"C:\\HQs", "capa.jpg", "C:\\HQs/capa.jpg"}, {"C:\\HQs\\", "capa.jpg", "C:\\HQs\\capa.jpg"},
        {"", "capa.jpg", "capa.jpg"}, {"/tmp/hq", "capa.jpg", "/tmp/hq/capa.jpg"},
        {"/tmp/hq/", "capa.jpg", "/tmp/hq/capa.jpg"},
        {"/tmp/hq", "sub\\capa.jpg", "/tmp/hq/sub\\capa.jpg"}, // the name is kept as written
    };
    for (const auto& [pasta, nome, esperado] : casos)
        EXPECT_EQ(JuntaCaminho(pasta, nome), esperado);
}

// Whatever stands before the last '/', '\\' or ':' is dropped, and the rest is joined to the
// folder. A rest of "." or ".." would name a folder rather than a file, so it becomes "_": "x/.."
// is cut to ".." and gives "/b/_".
TEST(CaminhoArquivo, SoONomeEntraNaPasta)
{
    const std::vector<std::tuple<QString, QString, QString>> casos = {
        {"C:\\HQs", "D:\\fotos\\capa.jpg", "C:\\HQs/capa.jpg"},
        {"/b", "/x/y/capa.jpg", "/b/capa.jpg"},
        {"/b", "capa.jpg", "/b/capa.jpg"},
        // Hostile names stay inside the folder.
        {"/b", "../x", "/b/x"},
        {"/b", "a/b", "/b/b"},
        {"/b", "C:\\x", "/b/x"},
        {"/b", "C:x", "/b/x"},
        {"/b", "..", "/b/_"},
        {"/b", ".", "/b/_"},
        {"/b", "x/..", "/b/_"},
        {"/b", "C:..", "/b/_"},
        {"/b", "..\\..\\etc\\passwd", "/b/passwd"},
    };
    for (const auto& [pasta, arquivo, esperado] : casos)
        EXPECT_EQ(CaminhoArquivo(pasta, arquivo), esperado) << arquivo.toStdString();
}

// The extension is appended, never exchanged: "a.txt" becomes "a.txt.hq". Its leading dot is
// optional, but an extension of fewer than two characters leaves the name as it is, so "h" adds
// nothing while ".h" does.
TEST(ForcaExtensao, AcrescentaSoQuandoFalta)
{
    const std::vector<std::tuple<QString, QString, QString>> casos = {
        {"Minha HQ", "hq", "Minha HQ.hq"},
        {"Minha HQ.HQ", ".hq", "Minha HQ.HQ"},
        {"a.txt", ".hq", "a.txt.hq"},
        {"Minha HQ", "h", "Minha HQ"},
        {"Minha HQ", ".", "Minha HQ"},
        {"Minha HQ", "", "Minha HQ"},
        {"x", ".h", "x.h"},
        {"capa.jpg", ".bmp", "capa.jpg.bmp"},
        {"Capa.BMP", ".bmp", "Capa.BMP"},
        // A full stop in a folder name is not the file's extension, whatever the separator.
        {"pasta.hq/arq", ".hq", "pasta.hq/arq.hq"},
        {"pasta.hq\\arq", ".hq", "pasta.hq\\arq.hq"},
        {"C:.hq", ".hq", "C:.hq"},
        // Only a to z are folded.
        {"arq.ÇA", ".ça", "arq.ÇA.ça"},
    };
    for (const auto& [nome, ext, esperado] : casos)
        EXPECT_EQ(ForcaExtensao(nome, ext), esperado) << nome.toStdString() << " " << ext.toStdString();
}

TEST(RemoveAcentos, TabelaLatin1)
{
    EXPECT_EQ(RemoveAcentos(QStringLiteral("ÀÁÂÃÄ Ç ÈÉÊË ÌÍÎÏ Ñ ÒÓÔÕÖ ÙÚÛÜ")),
        QStringLiteral("AAAAA C EEEE IIII N OOOOO UUUU"));
    EXPECT_EQ(RemoveAcentos(QStringLiteral("àáâãä ç èéêë ìíîï ñ òóôõö ùúûü")),
        QStringLiteral("aaaaa c eeee iiii n ooooo uuuu"));
    // Characters outside the table pass through unchanged, even accented ones such as Å and ý.
    const QString fora = QStringLiteral("ÅÆØÝýÿ×÷ß");
    EXPECT_EQ(RemoveAcentos(fora), fora);
    EXPECT_EQ(RemoveAcentos(QString()), QString());
}

// The title is put in lower case without accents, and spaces, control characters and characters
// not allowed in file names each become "_". One replacement for each character keeps the length:
// "C:\\x" gives "c__x". Dots are replaced only when the whole title is "." or "..", which name
// folders; "..." is kept. An empty title stays empty, so a caller that needs a name must supply
// one.
TEST(NomeArquivoHTML, TituloViraNomeSeguro)
{
    const std::vector<Par> casos = {
        {"Página Três", "pagina_tres"},
        {"A Ação!", "a_acao!"},
        {"", ""},
        {"Capa.HTML", "capa.html"},
        // Nothing a title holds may reach outside the export folder.
        {"../x", ".._x"},
        {"a/b", "a_b"},
        {"C:\\x", "c__x"},
        {"a\tb\x01", "a_b_"},
        {QString(QChar(0x7F)) + QChar(0x85), "__"},
        {"x<y>|?*\"", "x_y_____"},
        {".", "_"},
        {"..", "__"},
        {"...", "..."},
    };
    for (const auto& [titulo, esperado] : casos) {
        const QString nome = NomeArquivoHTML(titulo);
        EXPECT_EQ(nome, esperado) << titulo.toStdString();
        EXPECT_FALSE(nome.contains(u'/') || nome.contains(u'\\') || nome.contains(u':'));
    }
}

// The search goes on after the inserted text. Here the replacement itself contains the searched
// text, so looking at it again would never end.
TEST(SubstituiTexto, CadaLinhaSemRevisitarOInserido)
{
    QStringList linhas {"x<titulo>y", "<TITULO><Titulo>", "nada", ""};
    SubstituiTexto(linhas, QStringLiteral("<TITULO>"), QStringLiteral("Meu <titulo>"));
    EXPECT_EQ(linhas, QStringList({"xMeu <titulo>y", "Meu <titulo>Meu <titulo>", "nada", ""}));

    // "aabb" -> "aab": the "ab" formed by the inserted "a" and the next "b" is not replaced.
    QStringList seam {"aabb"};
    SubstituiTexto(seam, QStringLiteral("ab"), QStringLiteral("a"));
    EXPECT_EQ(seam, QStringList({"aab"}));

    // An empty search text matches nothing, so the line stays as it was.
    QStringList vazio {"abc"};
    SubstituiTexto(vazio, QString(), QStringLiteral("x"));
    EXPECT_EQ(vazio, QStringList({"abc"}));

    QStringList apaga {"a-b-c"};
    SubstituiTexto(apaga, QStringLiteral("-"), QString());
    EXPECT_EQ(apaga, QStringList({"abc"}));

    // In "çÃo" the first letter matches but Ã differs from ã, so neither word is replaced.
    QStringList acento {"ÇÃO çÃo"}; // only a to z ignore case
    SubstituiTexto(acento, QStringLiteral("ção"), QStringLiteral("x"));
    EXPECT_EQ(acento, QStringList({"ÇÃO çÃo"}));
}

TEST(Conjuntos, CaracteresDeArquivoEDeNome)
{
    // With the total at 9 and the nine characters below all present, the set holds exactly these.
    EXPECT_EQ(CaracteresArquivoInvalidos.count(), 9u);
    // The cast keeps the index from going negative where plain char is signed.
    for (char c : {'"', '*', '/', ':', '<', '>', '?', '\\', '|'})
        EXPECT_TRUE(CaracteresArquivoInvalidos.test((unsigned char)c)) << c;
    EXPECT_FALSE(CaracteresArquivoInvalidos.test('a'));
    // Several codes sit on the edges of runs: 0x5A and 0x61 belong to the set, while 0x5B and 0x60
    // do not.
    for (int c : {0x20, 0x23, 0x26, 0x2D, 0x2E, 0x30, 0x3B, 0x40, 0x5A, 0x5F, 0x61, 0x7A, 0xA8, 0xC7, 0xE0, 0xE1, 0xE3,
             0xE7, 0xEC, 0xED, 0xF2, 0xF3, 0xF5})
        EXPECT_TRUE(CaracteresNomeValidos.test(size_t(c))) << c;
    for (int c : {0x00, 0x21, 0x22, 0x27, 0x2F, 0x3C, 0x5B, 0x60, 0x7B, 0xE2, 0xE9, 0xFF})
        EXPECT_FALSE(CaracteresNomeValidos.test(size_t(c))) << c;
    // The total, 84, catches an extra or lost character that the samples above do not touch.
    EXPECT_EQ(CaracteresNomeValidos.count(), 1u + 4 + 2 + 12 + 27 + 1 + 26 + 11);
}

TEST(ProcuraPasta, PrimeiraQueExiste)
{
    // The directory and its contents are removed when this object leaves scope. The steps below
    // build on each other, so their order matters.
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString base = temp.path();
    const QStringList outros {"HQs", "livros", "comics"};
    // None exists: the main name, not created.
    EXPECT_EQ(ProcuraPasta(base, "HQs", outros), base + "/HQs");
    // A search that created the folder would also spoil the next step, where the main name must
    // still be missing.
    EXPECT_FALSE(DirectoryExists(base + "/HQs"));
    // Only the second alternative exists.
    ASSERT_TRUE(QDir(base).mkdir("comics"));
    EXPECT_EQ(ProcuraPasta(base, "HQs", outros), base + "/comics");
    // The main name wins once it exists.
    ASSERT_TRUE(QDir(base).mkdir("HQs"));
    // "comics" is still there, so this shows precedence and not just existence.
    EXPECT_EQ(ProcuraPasta(base, "HQs", outros), base + "/HQs");
    // A file of that name is not a folder.
    QFile arquivo(base + "/Imagens");
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    EXPECT_EQ(ProcuraPasta(base, "Imagens", {"images"}), base + "/Imagens");
    EXPECT_TRUE(ProcuraPasta(base + "/", "HQs", {}).endsWith("/HQs"));
}

TEST(ProcuraPasta, IgnoraMaiusculasQuandoNaoAchaComoEscrito)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    ASSERT_TRUE(QDir(temp.path()).mkdir("IMAGENS"));
    // The result carries the spelling found on disk, not the one asked for. cleanPath removes
    // doubled separators, so only the folder itself is compared.
    EXPECT_EQ(QDir::cleanPath(ProcuraPasta(temp.path(), "Imagens", {"images"})), temp.path() + "/IMAGENS");
}

TEST(PastaAplicacao, PastaDoPrograma)
{
    EXPECT_EQ(PastaAplicacao(), PastaPrograma());
    // The closing '/' lets a file name be appended directly, and JuntaCaminho adds no second one.
    EXPECT_TRUE(PastaAplicacao().endsWith(u'/'));
}

} // namespace
