#include "Fontes.h"
#include "Arredondamento.h"
#include "Canvas.h"
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <climits>
#include <mutex>

namespace {

struct Apelido {
    const char* windows;
    const char* instalada;
};

// The Windows faces books name, and the metric-compatible faces that stand in for them.
constexpr Apelido Apelidos[] = {
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
};

const QString FamiliaPadrao = QStringLiteral("DejaVu Sans");

bool TemBancoDeFontes()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// The installed family of that name, spelled as installed; empty when there is none. Every text
// measurement asks, so the answers are kept (fonts are not installed while the program runs).
QString Instalada(const QString& nome)
{
    if (nome.isEmpty() || !TemBancoDeFontes())
        return {};
    static QHash<QString, QString> conhecidas;
    static std::mutex guarda; // pages are also rendered on worker threads
    const std::lock_guard<std::mutex> trava(guarda);
    const QString chave = nome.toLower();
    const auto it = conhecidas.constFind(chave);
    if (it != conhecidas.constEnd())
        return it.value();
    QString achada;
    const QStringList familias = QFontDatabase::families();
    for (const QString& f : familias) {
        const QString familia = FamiliaSemFundicao(f);
        if (familia.compare(nome, Qt::CaseInsensitive) == 0) {
            achada = familia;
            break;
        }
    }
    conhecidas.insert(chave, achada);
    return achada;
}

QString ApelidoDe(const QString& nome)
{
    for (const Apelido& a : Apelidos)
        if (nome.compare(QLatin1String(a.windows), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(a.instalada);
    return {};
}

} // namespace

bool FonteInstalada(const QString& nome)
{
    if (!Instalada(nome).isEmpty())
        return true;
    const QString apelido = ApelidoDe(nome);
    return !apelido.isEmpty() && !Instalada(apelido).isEmpty();
}

QString FamiliaInstalada(const QString& nome)
{
    // Every measurement of a text asks for the same face again and again: the last answer is kept per
    // thread, without the lock of the shared table.
    struct TUltima {
        QString nome;
        QString familia;
    };
    thread_local TUltima ultima;
    if (!ultima.familia.isEmpty() && ultima.nome == nome)
        return ultima.familia;
    QString f = Instalada(nome);
    if (f.isEmpty()) {
        const QString apelido = ApelidoDe(nome);
        if (!apelido.isEmpty())
            f = Instalada(apelido);
    }
    // Without a font database (no application yet) nothing is known for good.
    if (f.isEmpty())
        return FamiliaPadrao;
    ultima = {nome, f};
    return f;
}

QStringList FontesDisponiveis()
{
    if (!TemBancoDeFontes())
        return {};
    QStringList lista;
    for (const QString& f : QFontDatabase::families()) {
        const QString familia = FamiliaSemFundicao(f);
        if (!QFontDatabase::isPrivateFamily(f) && !lista.contains(familia, Qt::CaseInsensitive))
            lista.append(familia);
    }
    // The Windows names count as installed with their stand-ins, so a book's "Arial" is found in the list.
    for (const Apelido& a : Apelidos) {
        const QString nome = QString::fromLatin1(a.windows);
        if (!lista.contains(nome, Qt::CaseInsensitive) && !Instalada(QString::fromLatin1(a.instalada)).isEmpty())
            lista.append(nome);
    }
    std::sort(lista.begin(), lista.end(),
        [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return lista;
}

QString FamiliaSemFundicao(const QString& familia)
{
    // Qt writes a foundry as " [name]" after the family, and only then.
    if (!familia.endsWith(u']'))
        return familia;
    const qsizetype abre = familia.lastIndexOf(QLatin1String(" ["));
    return abre > 0 ? familia.left(abre) : familia;
}

QString NomeFonteEscolhida(const QString& atual, const QString& escolhida)
{
    const QString familia = FamiliaSemFundicao(escolhida);
    if (familia.compare(FamiliaInstalada(atual), Qt::CaseInsensitive) == 0)
        return atual;
    return familia;
}

// ---------------------------------------------------------------------------------------------------
// TFont and its Qt font

namespace {

// Windows' MulDiv: the product in 64 bits, the quotient rounded half away from zero.
int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const qint64 n = qint64(a) * b;
    const qint64 q = (2 * (n < 0 ? -n : n) + (c < 0 ? -c : c)) / (2 * qint64(c < 0 ? -c : c));
    return int(((n < 0) != (c < 0)) ? -q : q);
}

// Pixel sizes past this are no longer text, only a way to make the font engine allocate huge glyphs.
constexpr int PixelsMaximosFonte = 4000;
// A height of 0 asks for the font's default size.
constexpr int AlturaPadraoFonte = 12;

QFont FonteBase(const TFont& fonte)
{
    QFont f(FamiliaInstalada(fonte.Name));
    f.setBold((fonte.Style & fsBold) != 0);
    f.setItalic((fonte.Style & fsItalic) != 0);
    f.setUnderline((fonte.Style & fsUnderline) != 0);
    f.setStrikeOut((fonte.Style & fsStrikeOut) != 0);
    // No anti-aliasing, and advances without kerning, as the old text output placed characters.
    f.setStyleStrategy(QFont::NoAntialias);
    f.setKerning(false);
    return f;
}

// A positive height is the cell height (ascent + descent): the pixel size giving that cell, from the
// face's proportions measured once at a large size.
int PixelsDaCelula(QFont f, int altura)
{
    static QHash<QString, double> proporcoes;
    static std::mutex guarda; // pages are also rendered on worker threads
    const QString chave = f.family() + QLatin1String(f.bold() ? "|b" : "|") + QLatin1String(f.italic() ? "i" : "");
    double proporcao;
    {
        const std::lock_guard<std::mutex> trava(guarda);
        auto it = proporcoes.constFind(chave);
        if (it == proporcoes.constEnd()) {
            f.setPixelSize(1000);
            const QFontMetricsF m(f);
            const double celula = m.ascent() + m.descent();
            it = proporcoes.insert(chave, celula > 0 ? celula / 1000.0 : 1.0);
        }
        proporcao = it.value();
    }
    return Arredonda(altura / proporcao);
}

} // namespace

int TFont::Size() const
{
    return -MulDiv(Height, 72, PixelsPerInch);
}

void TFont::SetSize(int pontos)
{
    Height = -MulDiv(pontos, PixelsPerInch, 72);
}

QFont ParaQFont(const TFont& fonte)
{
    QFont f = FonteBase(fonte);
    int pixels;
    if (fonte.Height < 0)
        pixels = fonte.Height == INT_MIN ? PixelsMaximosFonte : -fonte.Height;
    else if (fonte.Height > 0)
        pixels = PixelsDaCelula(f, qMin(fonte.Height, PixelsMaximosFonte * 2));
    else
        pixels = AlturaPadraoFonte;
    f.setPixelSize(std::clamp(pixels, 1, PixelsMaximosFonte));
    return f;
}
