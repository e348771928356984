#pragma once
#include "model/livro/TRegHqHTML.h"
#include "output/exportacao/ExportacaoImagens.h"
#include <QString>
#include <vector>

class THQ;
class TPagina;

// One picture and one HTML page per page of the export list, linked to one another in the list's
// order. A page is a failure when its picture or its HTML page is not written: a refused name, a name an
// earlier page of the run already took, a rendering or write error, a template that is missing, is not
// a text file or cannot be read. Cancel stops the run after the page in hand.
TResultadoExportacao ExportaHTML(const THQ& hq, const std::vector<TPagina*>& paginas, const TOpcoesImagem& opcoes,
    const TRegHqHTML& cfg, const QString& pasta, IProgressoExportacao* progresso);

// Only templates that are text files are read (.html, .htm, .txt): a setting stored in a book must not
// make the export read any other local file into a page.
bool ModeloAceito(const QString& caminho);

// Copies a button picture beside the pages unless a file of that name is already there; only picture
// files are copied. Missing sources are skipped without a word.
void CopiaImagemBotao(const QString& origem, const QString& pasta);

// The lines written to a file as Windows-1252 with CR LF, through a temporary file, so a failed write
// leaves no half page. False on any failure.
bool GravaLinhas(const QString& caminho, const QStringList& linhas);
