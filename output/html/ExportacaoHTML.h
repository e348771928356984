#pragma once
#include "platform/ArquivosSeguros.h"
#include "model/livro/TRegHqHTML.h"
#include "output/exportacao/ExportacaoImagens.h"
#include "output/html/CodificacaoHTML.h"
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class THQ;
class TPagina;

// One picture and one HTML page per page of the export list, linked to one another in the list's
// order. A page is a failure when its picture or its HTML page is not written: a name an earlier page of
// the run already took, a rendering or write error, a template that is missing, is not a text file or
// cannot be read. No page links to a page the run did not write: a page whose name an earlier one took is
// left out of the links, and when a page fails as it is written the pages written before it are written
// again without it (unless the run was cancelled). A name that could not be a file's is mended, not
// refused. A button picture that exists and cannot be copied is a failure too. A page whose picture would
// pass the largest page makes the whole run write nothing (see ExportaImagens).
// Every failure carries its reason. Cancel stops the run after the page in hand, or within a page that
// takes long (a long template), which then is not written. No file is written through a symbolic link.
TResultadoExportacao ExportaHTML(const THQ& hq, const std::vector<TPagina*>& paginas, const TOpcoesImagem& opcoes,
    const TRegHqHTML& cfg, const QString& pasta, IProgressoExportacao* progresso);

// Only templates that are text files are read (.html, .htm, .txt): a setting stored in a book must not
// make the export read any other local file into a page.
bool ModeloAceito(const QString& caminho);

// A template as read: its lines and the encoding its pages are written in.
struct TModeloHTML {
    QStringList Linhas;
    TCodificacaoHTML Codificacao = TCodificacaoHTML::Windows1252;
    bool Declarada = false; // the template says which encoding it is in
};
// The template when it is an accepted, regular file that can be read (a FIFO, device or folder is refused
// without opening it); otherwise nothing, with the reason in `motivo`.
std::optional<TModeloHTML> LeModeloHTML(const QString& caminho, QString& motivo);

// Copies a button picture beside the pages unless something of that name is already there (a file, a
// link, a folder: left untouched); only picture files are copied. A missing source is skipped without a
// word. Empty when copied or skipped; otherwise why the copy failed.
QString CopiaImagemBotao(const QString& origem, const QString& pasta);

// The lines written to a file as Windows-1252 with CR LF, whole or not at all. False on any failure.
bool GravaLinhas(const QString& caminho, const QStringList& linhas);
// The lines written in the encoding, whole or not at all; `continua` is asked between pieces of a long
// page whether to go on (no: nothing is written, the reason says so).
TResultadoArquivo GravaLinhasHTML(const QString& caminho, const QStringList& linhas, TCodificacaoHTML codificacao,
    const std::function<bool()>& continua = {});
