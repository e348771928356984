/*
 * Pins down the program's title, its fixed lists and the paired folder names, and then follows the
 * folder lookup on a real disk. Each folder has a Portuguese and an English name, and
 * ProcuraPastaPar picks between them by what already exists.
 */
#include "model/comum/Mensagens.h"
#include "model/comum/Pastas.h"
#include "model/comum/Textos.h"
#include "platform/Arquivos.h"
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Textos, TituloDoPrograma)
{
    EXPECT_EQ(TituloAplicacao(), QStringLiteral("Vinhetarium 2.3"));
}

TEST(Textos, ListasFixas)
{
    const auto& generos = GenerosHQ();
    EXPECT_EQ(generos.size(), 13u);
    EXPECT_EQ(generos.front(), QStringLiteral("Adulto"));
    EXPECT_EQ(generos.back(), QStringLiteral("Terror"));
    const QStringList lista(generos.begin(), generos.end());
    EXPECT_EQ(lista,
        QStringList({"Adulto", "Aventura", "Épico", "Europeu", "Ficção Científica", "Futurista", "Hentai", "Heróis",
            "Humor", "Infantil", "Mangá", "Romance", "Terror"}));
    // Begin and end come from separate calls, so the function must return the same container each
    // time; iterators into two copies would not form a range.
    EXPECT_EQ(QStringList(AlinhamentosHorizontais().begin(), AlinhamentosHorizontais().end()),
        QStringList({"Esquerda", "Direita", "Centralizado"}));
    EXPECT_EQ(QStringList(AlinhamentosVerticais().begin(), AlinhamentosVerticais().end()),
        QStringList({"Topo", "Baixo", "Centralizado"}));
}

TEST(Textos, ParesDePastas)
{
    // The order inside a pair matters: the first name is preferred and also serves as the default.
    const std::vector<std::pair<const TParPastas*, TParPastas>> pares = {
        {&PastasHQs(), {"HQs", "comics"}},
        {&PastasImagens(), {"Imagens", "images"}},
        {&PastasPaginasGeradas(), {"Paginas Geradas", "pages"}},
        {&PastasHtml(), {"Html", "html"}},
        {&PastasTemp(), {"Temp", "temp"}},
        {&PastasBaloes(), {"Baloes", "balloons"}},
        {&PastasLeiautes(), {"Leiautes", "layouts"}},
    };
    for (const auto& [par, esperado] : pares)
        EXPECT_EQ(*par, esperado);
    EXPECT_EQ(PastasImagens()[0], Textos::PastaImagens);
}

TEST(Textos, PastaDeImagensDoLivro)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString base = temp.path();
    // With neither folder present the first name is returned. With "images" alone the second is,
    // and once both exist the first wins again.
    EXPECT_EQ(ProcuraPastaPar(base, PastasImagens()), base + "/Imagens");
    EXPECT_FALSE(DirectoryExists(base + "/Imagens")); // the lookup creates nothing
    ASSERT_TRUE(QDir(base).mkdir("images"));
    EXPECT_EQ(ProcuraPastaPar(base, PastasImagens()), base + "/images");
    ASSERT_TRUE(QDir(base).mkdir("Imagens"));
    EXPECT_EQ(ProcuraPastaPar(base, PastasImagens()), base + "/Imagens");
    ASSERT_TRUE(QDir(base).mkdir("pages"));
    // An existing second name is enough for this pair too, since "Paginas Geradas" was never
    // created.
    EXPECT_EQ(ProcuraPastaPar(base, PastasPaginasGeradas()), base + "/pages");
}

} // namespace
