#pragma once
#include "model/comum/Dialogos.h"
#include <QString>
#include <QStringList>
#include <functional>

// Building paths and file names. Names stored in books stay as written (they may be Windows paths);
// the name part of a path is what follows the last '\', '/' or ':'. Only ProcuraPasta touches the disk,
// and only to ask whether folders exist.

// Characters that may not appear in a file name: " * / : < > ? \ |
extern const TConjuntoCaracteres CaracteresArquivoInvalidos;
// Characters allowed in a component name typed by the user.
extern const TConjuntoCaracteres CaracteresNomeValidos;

// The folder, a '/' unless it is empty or already ends with '/' or '\', then the name.
QString JuntaCaminho(const QString& pasta, const QString& nome);
// The name part of the file placed in the folder.
QString CaminhoArquivo(const QString& pasta, const QString& arquivo);
// The program's folder, ending with '/'.
QString PastaAplicacao();
// Appends the extension (a '.' put in front when missing) unless the name already has it (letters a to z
// compared without case); an extension shorter than two characters leaves the name unchanged.
QString ForcaExtensao(const QString& nome, const QString& extensao);
// The first of base/pasta, base/outros[0], ... that exists as a folder (also found ignoring letter
// case); base/pasta when none exists. Nothing is created.
QString ProcuraPasta(const QString& base, const QString& pasta, const QStringList& outros);
// Accented Latin-1 letters to plain ones; the length never changes.
QString RemoveAcentos(const QString& texto);
// A file name made from a title: spaces to '_', accents removed, A to Z lowered. Separators, the
// forbidden file-name characters and control characters become '_', and "." or ".." become "_", so the
// name never leaves its folder.
QString NomeArquivoHTML(const QString& titulo);
// Replaces in every line each occurrence of `antigo` (a to z compared without case) by `novo`; inserted
// text is not searched again. An empty `antigo` changes nothing.
void SubstituiTexto(QStringList& linhas, const QString& antigo, const QString& novo);
// The same in time proportional to the text, asking `continua` every so many characters whether to go on;
// false when it said no (the lines are then partly replaced).
bool SubstituiTexto(
    QStringList& linhas, const QString& antigo, const QString& novo, const std::function<bool()>& continua);
