#include "output/html/PaginaVisualizada.h"
#include "output/html/CodificacaoHTML.h"
#include <QRegularExpression>

namespace {

QString ValorAtributo(const QRegularExpressionMatch& m)
{
    for (int i = 1; i <= m.lastCapturedIndex(); ++i)
        if (m.capturedStart(i) >= 0)
            return m.captured(i).trimmed();
    return QString();
}

QColor CorDoCorpo(const QString& html)
{
    static const QRegularExpression corpo(QStringLiteral("<body\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch tag = corpo.match(html);
    if (!tag.hasMatch())
        return QColor();
    const QString atributos = tag.captured(0);
    // A colour in the style wins over the old attribute, as in a browser.
    static const QRegularExpression estilo(QStringLiteral("\\bstyle\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression corEstilo(QStringLiteral("(?:^|;)\\s*color\\s*:\\s*([^;]+)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch e = estilo.match(atributos);
    if (e.hasMatch()) {
        const QRegularExpressionMatch c = corEstilo.match(ValorAtributo(e));
        const QColor cor = c.hasMatch() ? QColor::fromString(c.captured(1).trimmed()) : QColor();
        if (cor.isValid())
            return cor;
    }
    static const QRegularExpression texto(QStringLiteral("\\btext\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch t = texto.match(atributos);
    return t.hasMatch() ? QColor::fromString(ValorAtributo(t)) : QColor();
}

} // namespace

TPaginaVisualizada PreparaPaginaVisualizada(const QByteArray& bytes)
{
    TPaginaVisualizada pagina;
    QString html = DecodificaHTML(bytes).Texto;
    if (html.startsWith(QChar(0xFEFF)))
        html.remove(0, 1);
    pagina.CorTexto = CorDoCorpo(html);
    // Block elements of later HTML, unknown to the control, which would run them into one line.
    static const QRegularExpression blocos(
        QStringLiteral("<(/?)(?:address|article|aside|details|dialog|figcaption|figure|footer|header|hgroup|main|nav|"
                       "search|section|summary)(?=[\\s/>])"),
        QRegularExpression::CaseInsensitiveOption);
    html.replace(blocos, QStringLiteral("<\\1div"));
    // The control puts what follows the end of a block into that block when it starts with a tag (a
    // template's "<a>Anterior</a> | <a>Próxima</a>" after "<center><img></center>" ran beside the picture);
    // a browser starts a new line. An empty block in between starts it.
    static const QRegularExpression fimDeBloco(
        QStringLiteral("(</(?:h[1-6]|div|center|ul|ol|dl|blockquote|pre|p|form)\\s*>|<hr\\b[^>]*>)(?=\\s*(?:[^<\\s]|<(?![/!]|"
                       "(?:p|div|h[1-6]|center|table|ul|ol|dl|blockquote|pre|form|hr)\\b)))"),
        QRegularExpression::CaseInsensitiveOption);
    html.replace(fimDeBloco, QStringLiteral("\\1<div></div>"));
    pagina.Html = html;
    return pagina;
}
