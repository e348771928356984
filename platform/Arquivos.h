#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class QFile;

// File services the model and the windows rely on. Paths stored in books may be Windows paths
// ("C:\Fotos\capa.jpg"); the name part of a path is what follows the last '\', '/' or ':'.
bool FileExists(const QString& caminho);
bool DirectoryExists(const QString& caminho);
bool ForceDirectories(const QString& caminho);
bool CopiaArquivo(const QString& origem, const QString& destino, bool sobrescreve); // false on failure
bool ApagaArquivo(const QString& caminho);
bool MoveArquivo(const QString& origem, const QString& destino);
// Names (not paths) of the files in the folder matching the wildcard pattern ("*.hq"), letter case
// ignored, sorted.
QStringList ListaArquivos(const QString& pasta, const QString& padrao);
QStringList ListaPastas(const QString& pasta);

QString ExtraiNomeArquivo(const QString& caminho); // after the last '\', '/' or ':'
QString ExtraiPasta(const QString& caminho);       // up to and including the last separator
QString ExtraiExtensao(const QString& caminho);    // from the last '.' of the name part, '.' included

// The existing file or folder a stored path names on this machine: the path as written; else with
// '\' read as '/'; else found again component by component ignoring letter case (books made on Windows).
// Empty when nothing is found.
QString LocalizaCaminho(const QString& caminho);

// The program's folder: the executable's folder when writable, else $XDG_DATA_HOME/vinhetarium
// (default ~/.local/share/vinhetarium). Ends with '/'.
QString PastaPrograma();
// The folder of the executable itself, for read-only resources such as the manual. Ends with '/'.
QString PastaExecutavel();

// Files named from a folder listing or a file dialog are acted on by their own name, in which ':' and
// '\' are ordinary letters: the routines below split and join at '/' only.
QString NomeNoSistema(const QString& caminho);  // after the last '/'
QString PastaNoSistema(const QString& caminho); // up to and including the last '/'
QString CaminhoNaPasta(const QString& pasta, const QString& nome); // a '/' between them when missing

// A name on disk is bytes. A name that is not UTF-8 keeps each byte that does not decode as the code
// unit 0xDC00 + byte (a lone low surrogate, which no real text holds), so the text converts back to the
// very same bytes and the file chosen is the file acted on.
QString NomeDeBytes(const QByteArray& bytes);
QByteArray BytesDeNome(const QString& nome);

// One entry of a folder, as the listings of the windows need it.
struct TEntradaPasta {
    QString Nome;
    bool Regular = false; // a regular file (a symbolic link counts as what it points to)
    bool Pasta = false;
    int64_t Tamanho = 0;
};
// Every entry but "." and "..", unsorted; empty when the folder cannot be read.
std::vector<TEntradaPasta> LeEntradasPasta(const QString& pasta);

// Opens a file for reading only when it is a regular file: a FIFO, a device or a folder is refused
// without waiting for a writer (the type is checked on the opened descriptor, so nothing can swap the
// file in between).
enum class TAbertura { Aberto, NaoEncontrado, NaoRegular, Falhou };
TAbertura AbreLeituraRegular(QFile& arquivo, const QString& caminho);
// True when nothing is at the path or it is a regular file (or a link to one): a file may be written
// there without writing into a FIFO, a device or a folder.
bool PodeGravarEm(const QString& caminho);
// Why PodeGravarEm refuses the path, in the user's words (a folder, a FIFO or a device there, or why the
// system could not look); empty when it may be written.
QString MotivoNaoGravavel(const QString& caminho);
// A regular file whose owner may not write it.
bool ArquivoSomenteLeitura(const QString& caminho);
