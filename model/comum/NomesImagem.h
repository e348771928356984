#pragma once
#include <QString>
#include <QStringList>

// The name of a picture as a component keeps it, finds its file by, and the book file stores it.
//
// A name chosen in a listing or a file dialog is the file's own name: ':' and '\' in it are letters, so it
// is kept as it is. Books made on Windows may hold a path instead ("C:\Fotos\capa.jpg"); such a name is
// still found, by its part after the last '\' or ':' when the name as written is not there.
//
// The book file stores names in Windows-1252, in string[255] fields. A name it cannot hold exactly would
// come back as another name ("foto??.jpg", or cut short) and the picture would be lost, so such a name is
// refused where the user chooses, adds or types it, and a save refuses to write it.

// The longest name (or folder) a string[255] field holds.
constexpr int TamanhoMaximoNomeImagem = 255;

// What a picture keeps of the name or path it is given: the part after the last '/' (no file name holds
// a '/'), everything else as written.
QString NomeImagemGuardado(const QString& arquivo);

// The names a stored picture name is looked for under, in order: the name as written, then the part after
// its last '\' or ':' when that differs. A name that would reach outside the folder ("." or "..") is left
// out.
QStringList NomesProcuraImagem(const QString& nome);

// The picture file a stored name names in the folder: each name of NomesProcuraImagem as written, else
// the folder's one regular file whose name differs only in letter case. A folder that is not there as
// written is looked up again (a Windows path, letter case). Empty when there is no such file.
QString LocalizaImagem(const QString& pasta, const QString& nome);

// Empty when the book file holds the picture's name exactly; otherwise why it cannot, in Portuguese,
// naming the characters Windows-1252 lacks, the bytes that are not UTF-8, or the length past 255.
QString MotivoNomeImagemRecusado(const QString& nome);
// The same for the folder a picture was chosen from, which the book file stores beside the name.
QString MotivoPastaImagemRecusada(const QString& pasta);

// Both reasons for a picture: its name's and its chosen folder's; empty when the book file holds both.
QString MotivoImagemRecusada(const QString& nome, const QString& pasta);

// A name as a message shows it: each byte that is not UTF-8 (kept as a lone surrogate) becomes the
// replacement character.
QString NomeImagemParaMensagem(const QString& nome);

namespace TextosNomesImagem {
// Where a name is refused: the reason (above) follows the first sentence.
inline const QString NomeDigitadoRecusado
    = QStringLiteral("Este nome de imagem não pode ser usado. %1 Digite um nome que o arquivo da HQ possa guardar.");
inline const QString EscolhaRecusada = QStringLiteral(
    "Esta imagem não pode ser escolhida. %1 Renomeie o arquivo (ou a pasta) e escolha a imagem de novo.");
inline const QString AdicaoRecusada = QStringLiteral(
    "O arquivo %1 não pode ser incluído na pasta de imagens da HQ. %2 Renomeie o arquivo e inclua-o de novo.");
inline const QString SalvarRecusado = QStringLiteral(
    "A HQ não foi salva, porque o arquivo da HQ gravaria o nome de uma imagem trocado por outro e a imagem se "
    "perderia. Onde: %1. %2 Escolha de novo essa imagem, com um nome que o arquivo da HQ possa guardar.");
// The places a refused picture lies in, from the page inwards.
inline const QString OndeImagem = QStringLiteral("imagem \"%1\"");
inline const QString OndeQuadrinho = QStringLiteral("quadrinho \"%1\"");
inline const QString OndeFundo = QStringLiteral("imagem de fundo");
inline const QString OndePagina = QStringLiteral("página %1");
inline const QString OndeModelo = QStringLiteral("modelo de página");
} // namespace TextosNomesImagem
