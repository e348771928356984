/*
 * Checks the path from a stored font name and height to the font Qt draws and measures with. Names
 * are first resolved to an installed family, then TFont turns points into pixel heights, and
 * ParaQFont combines both into a QFont. The expected families are literal, so the Liberation and
 * DejaVu fonts must be present where this runs. The text measurer is shared by the whole program,
 * so the last test takes its own one out again.
 */
#include "platform/Canvas.h"
#include "platform/Fontes.h"
#include "platform/MedidorTexto.h"
#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

TEST(Fontes, WindowsFacesCountAsInstalledThroughTheirAliases)
{
    struct Caso {
        const char* nome;
        const char* familia;
    };
    const Caso casos[] = {
        {"Arial", "Liberation Sans"},
        {"arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"COURIER NEW", "Liberation Mono"},
        {"DejaVu Serif", "DejaVu Serif"},
        {"dejavu serif", "DejaVu Serif"},
        {"Fonte Que Nao Existe", "DejaVu Sans"},
        {"", "DejaVu Sans"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(FamiliaInstalada(QString::fromUtf8(c.nome)), QLatin1String(c.familia)) << c.nome;
        // The expected answer is derived from the table: a name that ends up at the fallback,
        // DejaVu Sans, counts as not installed. A row for DejaVu Sans itself would therefore get
        // the wrong expectation.
        EXPECT_EQ(FonteInstalada(QString::fromUtf8(c.nome)), std::string(c.familia) != "DejaVu Sans") << c.nome;
    }
    const QStringList lista = FontesDisponiveis();
    EXPECT_TRUE(lista.contains(QStringLiteral("Arial")));
    EXPECT_TRUE(lista.contains(QStringLiteral("Liberation Sans")));
    // The comparison ignores case and is strict, so equal neighbours would still pass as sorted;
    // repeated names are caught in NomesSemFundicao.
    EXPECT_TRUE(std::is_sorted(lista.begin(), lista.end(),
        [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }));
}

// The platform's list names a family with its foundry when two foundries share the name; choosers and
// books use the plain name.
TEST(Fontes, NomesSemFundicao)
{
    struct Caso {
        const char* lista;
        const char* familia;
    };
    // Only a bracketed part at the end, after a name, is cut. Brackets in the middle stay, and
    // "[urw]" alone stays too, since cutting it would leave no name.
    for (const Caso c : {Caso {"C059 [UKWN]", "C059"}, Caso {"Nimbus Sans [URW ]", "Nimbus Sans"},
             Caso {"Liberation Sans", "Liberation Sans"}, Caso {"Fonte [Estranha] Nome", "Fonte [Estranha] Nome"},
             Caso {"[urw]", "[urw]"}, Caso {"", ""}})
        EXPECT_EQ(FamiliaSemFundicao(QString::fromUtf8(c.lista)), QString::fromUtf8(c.familia)) << c.lista;

    const QStringList lista = FontesDisponiveis();
    for (const QString& f : lista) {
        EXPECT_FALSE(f.endsWith(u']')) << f.toStdString();
        // Two foundries of one family give the same plain name once the brackets are gone, so the
        // list must merge them.
        EXPECT_EQ(lista.count(f), 1) << f.toStdString();
        EXPECT_TRUE(FonteInstalada(f)) << f.toStdString();
    }
}

// A chooser's answer for a text's face: the face itself while the answer is the family it is drawn with.
TEST(Fontes, NomeEscolhidoMantemAFaceDoTexto)
{
    struct Caso {
        const char* atual;
        const char* escolhida;
        const char* guardada;
    };
    // The text's own spelling survives, so "arial" is not turned into "Arial". An unknown face is
    // drawn with DejaVu Sans, so that answer keeps the unknown name in the text. A new choice is
    // stored without its foundry.
    const Caso casos[] = {
        {"Arial", "Liberation Sans", "Arial"},
        {"arial", "Liberation Sans", "arial"},
        {"Times New Roman", "Liberation Serif", "Times New Roman"},
        {"Arial", "Liberation Serif", "Liberation Serif"},
        {"DejaVu Serif", "DejaVu Serif", "DejaVu Serif"},
        {"DejaVu Serif", "DejaVu Sans", "DejaVu Sans"},
        {"Fonte Que Nao Existe", "DejaVu Sans", "Fonte Que Nao Existe"},
        {"Arial", "DejaVu Sans [PfEd]", "DejaVu Sans"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(NomeFonteEscolhida(QString::fromUtf8(c.atual), QString::fromUtf8(c.escolhida)),
            QString::fromUtf8(c.guardada))
            << c.atual << " / " << c.escolhida;
}

TEST(Fontes, SizeAndHeightAt96PixelsPerInch)
{
    struct Caso {
        int pontos, altura;
    };
    // The height is minus points * 96 / 72, rounded: 8 points give 10.67, so -11. Going back, 11 *
    // 72 / 96 is 8.25, which rounds to 8 again.
    for (const Caso c : {Caso {8, -11}, Caso {10, -13}, Caso {12, -16}, Caso {9, -12}, Caso {72, -96}, Caso {0, 0}}) {
        TFont f;
        f.SetSize(c.pontos);
        EXPECT_EQ(f.Height, c.altura) << c.pontos;
        EXPECT_EQ(f.Size(), c.pontos);
    }
    TFont f;
    f.Height = -15; // 11.25 points
    EXPECT_EQ(f.Size(), 11);
    f.Height = -14; // 10.5 points: the half rounds away from zero
    EXPECT_EQ(f.Size(), 11);
    f.Height = 20; // a cell height gives a negative size, as before
    EXPECT_EQ(f.Size(), -15);
}

TEST(Fontes, QtFontFollowsHeightAndStyle)
{
    TFont f;
    f.Name = QStringLiteral("Times New Roman");
    f.Height = -24;
    f.Style = fsBold | fsItalic | fsUnderline | fsStrikeOut;
    const QFont q = ParaQFont(f);
    EXPECT_EQ(q.family(), QStringLiteral("Liberation Serif"));
    // A negative height is the character height without its sign, so -24 becomes 24 pixels
    // directly.
    EXPECT_EQ(q.pixelSize(), 24);
    EXPECT_TRUE(q.bold());
    EXPECT_TRUE(q.italic());
    EXPECT_TRUE(q.underline());
    EXPECT_TRUE(q.strikeOut());
    EXPECT_TRUE(q.styleStrategy() & QFont::NoAntialias);

    // A positive height is the cell height.
    f.Style = 0;
    f.Height = 30;
    // The cell spans ascent plus descent, so the pixel size has to be worked out from the font's
    // metrics. Whole pixel sizes cannot hit every cell height, hence the tolerance of one.
    const QFontMetrics m(ParaQFont(f));
    EXPECT_NEAR(m.ascent() + m.descent(), 30, 1);

    f.Height = -1000000; // absurd heights are limited
    EXPECT_LE(ParaQFont(f).pixelSize(), 4000);
}

TEST(MedidorTexto, CanvasMeasuresThroughTheInstalledMeasurer)
{
    auto b = std::make_unique<TBitmap>(10, 10);
    TCanvas& c = b->Canvas();
    c.Font.Height = -20;
    const int real = c.TextWidth(QStringLiteral("abcd"));
    EXPECT_GT(real, 0);
    TMedidorFixo fixo(7, 13);
    // The previous measurer is handed back so it can be restored. The fixed one lives on this
    // test's stack and must not stay installed after it returns.
    TMedidorTexto* anterior = DefineMedidorTexto(&fixo);
    // Four characters at 7 pixels each give 28; the height is the fixed 13.
    EXPECT_EQ(c.TextWidth(QStringLiteral("abcd")), 28);
    EXPECT_EQ(c.TextHeight(QStringLiteral("abcd")), 13);
    EXPECT_EQ(&MedidorTexto(), &fixo);
    DefineMedidorTexto(anterior);
    // With nullptr the canvas must measure with the real font again and find the same width as at
    // the start.
    DefineMedidorTexto(nullptr);
    EXPECT_EQ(c.TextWidth(QStringLiteral("abcd")), real);
    const QFontMetrics m(ParaQFont(c.Font));
    EXPECT_EQ(c.TextHeight(QStringLiteral("x")), m.ascent() + m.descent());
}
