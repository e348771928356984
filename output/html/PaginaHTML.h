#pragma once
#include "model/livro/TRegHqHTML.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class TPagina;

// The text of one exported HTML page: the built-in layout (title, colours, navigation table above and
// below the picture, credit line) or the author's template with its tags replaced. Pure text assembly;
// the export run writes the lines (CR LF; the built-in page in Windows-1252, a template's page in the
// template's encoding) and copies the button pictures. The file names in links and pictures are written
// as addresses (EnderecoNomeArquivo), so a name holding '#', '%' or accents still leads to its file.

// What a page's text depends on beyond the settings.
struct TContextoPaginaHTML {
    QString NomeLivro;
    QString Autor;
    int Ano = 0;
    int TotalPaginas = 0; // the book's page count, not the number exported
    const TPagina* Pagina = nullptr;
    std::vector<QString> ArquivosHTML; // the HTML file of each page of the export list, in its order
    int Indice = 0; // this page's position in the export list, from 0
    QString Imagem; // the page's picture file, name only
    int Largura = 0; // the picture as rendered
    int Altura = 0;
};

// The 16 colours every browser knows by name are written by name, any other colour as "#RRGGBB".
QString CorHTML(TColor cor);
// "&", "<", ">" and '"' as character references, so a name or caption can neither end an attribute
// nor start a tag.
QString EscapaHTML(const QString& texto);
// The button picture's name as written in the page, or empty when it is not a picture file (.bmp,
// .jpg, .jpeg): only pictures are ever copied beside the pages.
QString NomeImagemBotao(const QString& caminho);

QString AbreFonte(const TRegHqHTML& cfg);
QString FechaFonte(const TRegHqHTML& cfg);

void EscreveBarraNavegacao(QStringList& linhas, const TRegHqHTML& cfg, const TContextoPaginaHTML& ctx);
QStringList LinhasPaginaSimples(const TRegHqHTML& cfg, const TContextoPaginaHTML& ctx);
// The template's lines with its eleven tags replaced, in their fixed order (a later tag is looked for in
// what an earlier one inserted).
QStringList LinhasPaginaPersonalizada(const QStringList& modelo, const TRegHqHTML& cfg, const TContextoPaginaHTML& ctx);
// The same in time proportional to the template, asking `continua` now and then whether to go on; nothing
// when it said no.
std::optional<QStringList> LinhasPaginaPersonalizada(const QStringList& modelo, const TRegHqHTML& cfg,
    const TContextoPaginaHTML& ctx, const std::function<bool()>& continua);

// The credit line at the foot of every built-in page.
QString LinhaCredito();
