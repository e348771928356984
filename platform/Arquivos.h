#pragma once
#include <QString>
#include <QStringList>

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
