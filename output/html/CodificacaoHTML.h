#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// The two encodings a page of ours or a user's template comes in: Windows-1252, as the program always
// wrote its pages, and UTF-8, as text editors on this desktop save files. A page is read as a browser
// reads it, so the text the program puts in and shows is the text the browser shows.
enum class TCodificacaoHTML { Windows1252, UTF8 };

struct TTextoHTML {
    QString Texto;
    TCodificacaoHTML Codificacao = TCodificacaoHTML::Windows1252;
    // The bytes say which encoding they are in (a UTF-8 byte order mark, or a <meta> charset that names it).
    bool Declarada = false;
};

// A UTF-8 byte order mark; else the charset a <meta> tag of the head names, when it is UTF-8 or one of the
// names browsers read as Windows-1252; else UTF-8 when the bytes are valid UTF-8 holding something beyond
// ASCII; else Windows-1252. The mark, when there is one, stays at the head of the text.
TTextoHTML DecodificaHTML(const QByteArray& bytes);

// The lines, each ended by CR LF, in the encoding (Windows-1252 writes a character outside the code page as
// "&#N;").
QByteArray CodificaLinhasHTML(const QStringList& linhas, TCodificacaoHTML codificacao);
QByteArray CodificaTextoHTML(const QString& texto, TCodificacaoHTML codificacao);

// The file name as it goes in an href or src: the name's UTF-8 bytes, those a browser would read as
// something else than a letter of the name ('#', '%', '?', ':', '\', blanks, control characters, anything
// beyond ASCII...) as "%XX". '&', '<', '>' and '"' are left to the HTML escaping of the attribute.
QString EnderecoNomeArquivo(const QString& nome);
