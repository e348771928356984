#pragma once
#include <QString>
#include <optional>
#include <vector>

class THQ;
class TPagina;

// The files an export writes: which pages, in which order, and the name each page's files get. Pure
// functions of the book and the user's choices; nothing here touches the disk.

// Which pages an export covers, as the page-choice radio buttons number them.
enum TEscolhaPaginas : int { epTodas = 0, epPaginaAtual = 1, epIntervalo = 2, epSelecao = 3 };

// The pages of the choice in book order, each at most once: every page; the current page alone; the
// pages numbered inicial..final (a range given backwards is read forwards); the pages whose numbers are
// among `selecao` (numbers that name no page, and repeats, add nothing).
std::vector<TPagina*> PaginasExportadas(
    const THQ& hq, int escolha, int inicial, int final, const std::vector<int>& selecao);

// What follows the last '/', '\' or ':' of a name; names coming from books and page names may hold any
// of them, and a file is never written outside the chosen folder.
QString ParteNomeArquivo(const QString& nome);
// False for the names that name no file of their own in a folder: empty, "." and "..".
bool NomeArquivoAceito(const QString& nome);

// The picture file of a page in the image export: the pattern's macros expanded (%P page, %N number,
// %H book, letter case ignored), cut to its name part, control characters made '_', the format's
// extension forced. Empty when the name is refused.
std::optional<QString> NomeImagemExportada(
    const QString& padrao, const TPagina& pagina, const QString& nomeLivro, int formato);

// The names of a page in the HTML export: the same expansion and cut, the extension forced, then made
// web-safe (blanks to '_', accents removed, lower case). A page's picture and its HTML file share one
// base name. Never refused, since the other pages link to it: when the cut leaves no name, the whole
// name with its separators made '_' ("Fim :" gives "fim__"); a name past 255 bytes is cut to fit.
QString NomeImagemHTML(const QString& padrao, const TPagina& pagina, const QString& nomeLivro, int formato);
QString NomePaginaHTML(const QString& padrao, const TPagina& pagina, const QString& nomeLivro, int formato);
