/*
 * Turns one page's context and the HTML settings into lines of markup, touching no file.
 * LinhasPaginaSimples builds the fixed layout and places EscreveBarraNavegacao's table above and
 * below the picture, while LinhasPaginaPersonalizada fills a copy of the template. Both take their
 * links from ctx.ArquivosHTML around ctx.Indice, so the caller has to set those two together for
 * each page. Settings and book texts pass through EscapaHTML, and file names through Endereco or
 * the same two encodings, on their way into the markup.
 */
#include "output/html/PaginaHTML.h"
#include "model/comum/Caminhos.h"
#include "model/comum/ImagensArquivo.h"
#include "model/comum/Textos.h"
#include "model/componentes/TPagina.h"
#include "output/exportacao/NomesExportacao.h"
#include "output/html/CodificacaoHTML.h"
#include "platform/Cores.h"

namespace {

// Adds the quotes and nothing else: a value that may hold a quote has to be escaped before it
// comes here.
QString Aspas(const QString& texto)
{
    return u'"' + texto + u'"';
}

// A file name as an attribute value: an address, escaped for the attribute.
QString Endereco(const QString& nome)
{
    // The address encoding comes first and the HTML escaping last; the other way round, the
    // characters of a reference such as "&amp;" would themselves be encoded as part of the file
    // name.
    return Aspas(EscapaHTML(EnderecoNomeArquivo(nome)));
}

// Guards every use of ArquivosHTML[Indice - 1]. With three files, Indice 0 has no previous page
// while 1 and 2 have one; an index past the list, or an empty list, gives none.
bool TemAnterior(const TContextoPaginaHTML& ctx)
{
    return ctx.Indice > 0 && ctx.Indice < int(ctx.ArquivosHTML.size());
}

// The test for a negative index matters: -1 + 1 is 0, so a page outside the links would otherwise
// point to the first file as its next one.
bool TemProxima(const TContextoPaginaHTML& ctx)
{
    return ctx.Indice >= 0 && ctx.Indice + 1 < int(ctx.ArquivosHTML.size());
}

} // namespace

QString CorHTML(TColor cor)
{
    struct Nome {
        int rgb;
        const char* nome;
    };
    static const Nome nomes[] = {{0x000000, "Black"}, {0x800000, "Maroon"}, {0x008000, "Green"},
        {0x808000, "Olive"}, {0x000080, "Navy"}, {0x800080, "Purple"}, {0x008080, "Teal"}, {0x808080, "Gray"},
        {0xC0C0C0, "Silver"}, {0xFF0000, "Red"}, {0x00FF00, "Lime"}, {0xFFFF00, "Yellow"}, {0x0000FF, "Blue"},
        {0xFF00FF, "Fuchsia"}, {0x00FFFF, "Aqua"}, {0xFFFFFF, "White"}};
    const TColor c = ColorToRGB(cor);
    // Red goes to the high byte, the order of the table above and of the hex digits below: red
    // 0x12, green 0x34 and blue 0xAB make 0x1234AB.
    const int rgb = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    // Only an exact match takes a name: 0xFF0000 becomes "Red", 0xFE0000 falls through to
    // "#FE0000".
    for (const Nome& n : nomes)
        if (n.rgb == rgb)
            return QLatin1String(n.nome);
    // Padded with zeros to six digits, so 0xAB gives "#0000AB" and not a shorter, different
    // colour; arg writes hex in lower case, hence toUpper.
    return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper();
}

// One pass over the source text, so the "&" of a reference just added is not escaped again. Text
// that is already escaped would be: "&amp;" becomes "&amp;amp;". The apostrophe is left alone, so
// an attribute holding the result has to use double quotes, as Aspas does.
QString EscapaHTML(const QString& texto)
{
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto) {
        switch (c.unicode()) {
        case u'&': r += QLatin1String("&amp;"); break;
        case u'<': r += QLatin1String("&lt;"); break;
        case u'>': r += QLatin1String("&gt;"); break;
        case u'"': r += QLatin1String("&quot;"); break;
        default: r += c;
        }
    }
    return r;
}

// Used both for the src in the navigation table and for the copy made by CopiaImagemBotao, so the
// page asks for the very name the file is copied under.
QString NomeImagemBotao(const QString& caminho)
{
    const QString nome = ParteNomeArquivo(caminho);
    if (!NomeArquivoAceito(nome) || !ExtensaoImagemValida(nome))
        return QString();
    return nome;
}

// FechaFonte reads the same three flags, so both have to be called with the same settings for each
// style opened here to get its end tag.
QString AbreFonte(const TRegHqHTML& cfg)
{
    QString r;
    if (cfg.Negrito)
        r += QLatin1String("<B>");
    if (cfg.Italico)
        r += QLatin1String("<I>");
    if (cfg.Sublinhado)
        r += QLatin1String("<U>");
    return r + QLatin1String("<font face=") + Aspas(EscapaHTML(cfg.NomeFonte)) + QLatin1String(" size=")
        + QString::number(cfg.TamanhoFonte) + u'>';
}

QString FechaFonte(const TRegHqHTML& cfg)
{
    QString r = QStringLiteral("</font>");
    if (cfg.Negrito)
        r += QLatin1String("</B>");
    if (cfg.Italico)
        r += QLatin1String("</I>");
    if (cfg.Sublinhado)
        r += QLatin1String("</U>");
    return r;
}

// Writes all three cells even when one has no link, so the columns keep their thirds on the first
// and last pages.
void EscreveBarraNavegacao(QStringList& linhas, const TRegHqHTML& cfg, const TContextoPaginaHTML& ctx)
{
    linhas << QStringLiteral("<Table border=\"0\" cellpadding=\"0\" width=\"100%\">") << QStringLiteral("<tr>")
           << QStringLiteral("<td width=\"33%\"> <h1>");
    if (TemAnterior(ctx)) {
        linhas << AbreFonte(cfg);
        linhas << QLatin1String("<A HRef=") + Endereco(ctx.ArquivosHTML[size_t(ctx.Indice - 1)]) + QLatin1String("> ");
        linhas << EscapaHTML(cfg.LegendaPaginaAnterior);
        const QString imagem = NomeImagemBotao(cfg.ImagemPaginaAnterior);
        if (cfg.UsarImagem && !imagem.isEmpty())
            linhas << QLatin1String("<Img Src=") + Endereco(imagem) + QLatin1String(" align=\"center\">");
        linhas << QStringLiteral("</A>") << FechaFonte(cfg);
    }
    linhas << QStringLiteral("</h1> </td>") << QStringLiteral("<td width=\"33%\"> <h1 align=center>");
    if (cfg.UsarIndice) {
        linhas << AbreFonte(cfg);
        QString indice;
        // The numbers are positions among the linked files, not the book's page numbers. With
        // three files and Indice 1 the cell reads 1 as a link, 2 as plain text and 3 as a link.
        for (int i = 0; i < int(ctx.ArquivosHTML.size()); ++i) {
            const QString numero = QString::number(i + 1);
            if (i == ctx.Indice)
                indice += numero + u' ';
            else
                indice += QLatin1String("<A HRef=") + Endereco(ctx.ArquivosHTML[size_t(i)]) + QLatin1String("> ")
                    + numero + QLatin1String(" </A>");
        }
        linhas << indice << FechaFonte(cfg);
    }
    linhas << QStringLiteral("</h1> </td>") << QStringLiteral("<td width=\"33%\">");
    if (TemProxima(ctx)) {
        linhas << QStringLiteral("<h1 align=right>") << AbreFonte(cfg);
        linhas << QLatin1String("<A HRef=") + Endereco(ctx.ArquivosHTML[size_t(ctx.Indice + 1)])
                + QLatin1String(" align=\"center\"> ");
        // Here the picture comes before the caption, in the previous link after it, so both
        // pictures stand on the side towards the middle of the table.
        const QString imagem = NomeImagemBotao(cfg.ImagemProximaPagina);
        if (cfg.UsarImagem && !imagem.isEmpty())
            linhas << QLatin1String("<Img Src=") + Endereco(imagem) + u'>';
        linhas << EscapaHTML(cfg.LegendaProximaPagina);
        linhas << QStringLiteral("</A>") << FechaFonte(cfg) << QStringLiteral("</h1>");
    }
    linhas << QStringLiteral("</td>") << FechaFonte(cfg) << QStringLiteral("</tr> </table>");
}

QString LinhaCredito()
{
    // The program has no web page of its own to link to: the credit names it, nothing more.
    return QLatin1String("<P align=\"right\"><font size=\"2\">") + EscapaHTML(Textos::GeradoPeloVinhetarium)
        + QLatin1String("<br><br></font></P>");
}

QStringList LinhasPaginaSimples(const TRegHqHTML& cfg, const TContextoPaginaHTML& ctx)
{
    // The title's macros are expanded before EscapaHTML sees the text, so whatever they insert is
    // escaped too. Without a page the title is used as typed.
    const QString titulo = ctx.Pagina ? TPagina::FormataNome(cfg.Titulo, ctx.Pagina->GetNumero(), ctx.Pagina, ctx.NomeLivro)
                                      : cfg.Titulo;
    QStringList linhas;
    linhas << QStringLiteral("<HTML>") << QStringLiteral("<Head>")
           // Pages without a label are read in the reader's own default code page; ours are Windows-1252.
           << QStringLiteral("<Meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">")
           << QStringLiteral("<Style>")
           << QLatin1String("a:link {color:") + CorHTML(cfg.CorFonte) + QLatin1String("; text-decoration:none}")
           << QLatin1String("a:visited {color:") + CorHTML(cfg.CorFonte2) + QLatin1String("; text-decoration:none}")
           << QStringLiteral("</Style>") << QLatin1String("<Title> ") + EscapaHTML(titulo) + QLatin1String("</Title>")
           << QStringLiteral("</Head>")
           << QLatin1String("<Body bgColor = ") + CorHTML(cfg.CorFundo) + QLatin1String(" LeftMargin=0 text=")
            + CorHTML(cfg.CorFonte) + QLatin1String(" topMargin=0>")
           << QStringLiteral("<P><br></P>");
    if (cfg.UsarNavegacao)
        EscreveBarraNavegacao(linhas, cfg, ctx);
    // The size is that of the rendered picture, which lets a browser keep its place before the
    // picture has loaded.
    linhas << QStringLiteral("<P>")
           << QLatin1String("<center><img src=") + Endereco(ctx.Imagem) + QLatin1String(" Width=")
            + Aspas(QString::number(ctx.Largura)) + QLatin1String(" Height=") + Aspas(QString::number(ctx.Altura))
            + QLatin1String("></center>")
           << QStringLiteral("</P>");
    if (cfg.UsarNavegacao)
        EscreveBarraNavegacao(linhas, cfg, ctx);
    linhas << LinhaCredito();
    linhas << QStringLiteral("</Body>") << QStringLiteral("</HTML>");
    return linhas;
}

QStringList LinhasPaginaPersonalizada(const QStringList& modelo, const TRegHqHTML& cfg, const TContextoPaginaHTML& ctx)
{
    // The other overload returns nothing only when the callback says no; with an empty one nobody
    // can, so the result is dereferenced directly.
    return *LinhasPaginaPersonalizada(modelo, cfg, ctx, {});
}

std::optional<QStringList> LinhasPaginaPersonalizada(const QStringList& modelo, const TRegHqHTML& cfg,
    const TContextoPaginaHTML& ctx, const std::function<bool()>& continua)
{
    const bool anterior = TemAnterior(ctx);
    const bool proxima = TemProxima(ctx);
    const QString abreAnterior = anterior
        ? QLatin1String("<A HRef=") + Endereco(ctx.ArquivosHTML[size_t(ctx.Indice - 1)]) + QLatin1String("> ")
        : QString();
    const QString abreProxima = proxima
        ? QLatin1String("<A HRef=") + Endereco(ctx.ArquivosHTML[size_t(ctx.Indice + 1)]) + QLatin1String("> ")
        : QString();
    const QString fim = QStringLiteral("</a>");
    // The rows run from top to bottom, so a book name containing the author tag gets it replaced,
    // while an author containing the title tag keeps it. A year of 0, a missing page or a missing
    // neighbour gives an empty value, which takes the tag out of the page. Each tag is a reference
    // into cfg, which outlives this table.
    const struct {
        const QString& tag;
        QString valor;
    } trocas[] = {
        {cfg.TagTitulo, EscapaHTML(ctx.NomeLivro)},
        {cfg.TagAutor, EscapaHTML(ctx.Autor)},
        {cfg.TagAno, ctx.Ano == 0 ? QString() : QString::number(ctx.Ano)},
        // The picture's name is what the template puts in a src.
        {cfg.TagImagem, EscapaHTML(EnderecoNomeArquivo(ctx.Imagem))},
        {cfg.TagPagina, ctx.Pagina ? EscapaHTML(ctx.Pagina->GetNomeFormatado()) : QString()},
        {cfg.TagNumeroPagina, ctx.Pagina ? QString::number(ctx.Pagina->GetNumero()) : QString()},
        {cfg.TagTotalPagina, QString::number(ctx.TotalPaginas)},
        {cfg.TagPaginaAnteriorInicio, abreAnterior},
        {cfg.TagPaginaAnteriorFim, anterior ? fim : QString()},
        {cfg.TagProximaPaginaInicio, abreProxima},
        {cfg.TagProximaPaginaFim, proxima ? fim : QString()},
    };
    // The replacements work on a copy, since ExportaHTML reads the template once and uses it for
    // every page.
    QStringList linhas = modelo;
    // A stop halfway drops the partly replaced copy; ExportaHTML takes the empty result as a
    // cancelled page and does not write it.
    for (const auto& troca : trocas)
        if (!SubstituiTexto(linhas, troca.tag, troca.valor, continua))
            return std::nullopt;
    return linhas;
}
