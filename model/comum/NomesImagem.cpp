/*
 * Decides whether the book file can hold a picture's name or folder, and finds the file that a
 * stored name stands for. Refusals all come from Motivo, which scans the text once and joins up to
 * three sentences; an empty result means the text is accepted. The search tries each candidate
 * name exactly, then ignoring letter case, before it passes to the next candidate. Names are
 * handled as UTF-16 units, in which a byte that was not UTF-8 appears as a lone low surrogate.
 */
#include "model/comum/NomesImagem.h"
#include "platform/Arquivos.h"
#include "platform/Win1252.h"
#include <QList>
#include <algorithm>

namespace {

namespace T {
// The texts are filled in two stages: the name goes into a subject, and the finished subject goes
// into "%1" of the sentences below.
inline const QString SujeitoNome = QStringLiteral("O nome \"%1\"");
inline const QString SujeitoPasta = QStringLiteral("A pasta \"%1\"");
inline const QString Caracteres = QStringLiteral(
    "%1 tem caracteres que o arquivo da HQ não pode guardar (ele guarda os nomes em Windows-1252): %2.");
inline const QString Bytes = QStringLiteral(
    "%1 tem bytes que não são texto UTF-8, e o arquivo da HQ não pode guardá-los: %2 (em hexadecimal).");
inline const QString Tamanho = QStringLiteral("%1 tem %2 caracteres, e o arquivo da HQ guarda no máximo %3.");
inline const QString EOutros = QStringLiteral("outros");
inline const QString E = QStringLiteral(" e ");
} // namespace T

// A name that is not UTF-8 keeps each stray byte as 0xDC00 + byte (NomeDeBytes).
bool ByteSolto(char16_t c)
{
    // The range starts at 0x80 because smaller bytes are plain ASCII, which is always valid UTF-8
    // and so is never a stray byte.
    return c >= 0xDC80 && c <= 0xDCFF;
}

// "a", "a e b", "a, b e c".
QString Enumera(const QStringList& itens)
{
    // value(0) gives an empty text for an empty list, where last() would have no element to
    // return.
    if (itens.size() <= 1)
        return itens.value(0);
    return itens.mid(0, itens.size() - 1).join(QStringLiteral(", ")) + T::E + itens.last();
}

// A long name may hold many strange characters; the message names the first few.
constexpr qsizetype MaximoListados = 10;

void AcrescentaDistinto(QStringList& lista, const QString& item, bool& outros)
{
    // A repeated item must leave before the limit is checked, or it would set `outros` with
    // nothing new to report. Twelve different characters give ten listed ones and the flag.
    if (lista.contains(item))
        return;
    if (lista.size() < MaximoListados)
        lista << item;
    else
        outros = true;
}

QString Caractere(char32_t u)
{
    // Pads to four hexadecimal digits, so 0x394 becomes "U+0394"; larger codes keep all their
    // digits.
    const QString codigo = QStringLiteral("U+%1").arg(uint(u), 4, 16, QLatin1Char('0')).toUpper();
    // A lone surrogate or a non-printing character would show as nothing useful between the
    // quotes, so the code stands alone.
    if (QChar::isSurrogate(u) || !QChar::isPrint(u))
        return codigo;
    return QStringLiteral("“%1” (%2)").arg(QString::fromUcs4(&u, 1), codigo);
}

QString Motivo(const QString& texto, const QString& sujeito)
{
    QStringList caracteres;
    QStringList bytes;
    bool outrosCaracteres = false;
    bool outrosBytes = false;
    qsizetype tamanho = 0;
    const qsizetype n = texto.size();
    // `tamanho` counts characters rather than UTF-16 units: a surrogate pair moves `i` by two but
    // adds one, and a stray byte adds one as well.
    for (qsizetype i = 0; i < n; ++i, ++tamanho) {
        const char16_t c = texto.at(i).unicode();
        // Tested ahead of the Windows-1252 check, so that these units are reported as bytes and
        // not as characters.
        if (ByteSolto(c)) {
            // Subtracting 0xDC00 gives the byte back: 0xDCE9 is listed as "E9".
            AcrescentaDistinto(bytes, QStringLiteral("%1").arg(uint(c - 0xDC00), 2, 16, QLatin1Char('0')).toUpper(),
                outrosBytes);
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(texto.at(i + 1).unicode())) {
            AcrescentaDistinto(caracteres, Caractere(QChar::surrogateToUcs4(c, texto.at(i + 1).unicode())),
                outrosCaracteres);
            // Steps over the low half, which could pass for a stray byte if examined alone:
            // U+1F480 is stored as D83D DC80.
            ++i;
            continue;
        }
        if (ByteWin1252(c) < 0)
            AcrescentaDistinto(caracteres, Caractere(c), outrosCaracteres);
    }
    const QString quem = sujeito.arg(NomeImagemParaMensagem(texto));
    QStringList motivos;
    if (!caracteres.isEmpty()) {
        if (outrosCaracteres)
            caracteres << T::EOutros;
        // Both values go in with a single arg call, so a "%2" inside the name stays as text.
        motivos << T::Caracteres.arg(quem, Enumera(caracteres));
    }
    if (!bytes.isEmpty()) {
        if (outrosBytes)
            bytes << T::EOutros;
        motivos << T::Bytes.arg(quem, Enumera(bytes));
    }
    if (tamanho > TamanhoMaximoNomeImagem)
        motivos << T::Tamanho.arg(quem).arg(tamanho).arg(TamanhoMaximoNomeImagem);
    return motivos.join(u' ');
}

bool SaiDaPasta(const QString& nome)
{
    // An empty name or "." would mean the folder itself, ".." its parent, and a '/' could lead
    // into another folder.
    return nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String("..") || nome.contains(u'/');
}

// The regular file of the folder whose name equals `nome` ignoring letter case; the first in name order
// when several do.
QString ProcuraSemCaixa(const QString& pasta, const QString& nome)
{
    QStringList achados;
    for (const TEntradaPasta& e : LeEntradasPasta(pasta))
        if (e.Regular && e.Nome.compare(nome, Qt::CaseInsensitive) == 0)
            achados << e.Nome;
    if (achados.isEmpty())
        return QString();
    // Sorting makes the choice independent of the order in which the folder is listed: with
    // "foto.jpg" and "Foto.jpg" present, a search for "FOTO.JPG" gives "Foto.jpg", as capitals
    // sort first.
    std::sort(achados.begin(), achados.end());
    return CaminhoNaPasta(pasta, achados.first());
}

} // namespace

QString NomeImagemGuardado(const QString& arquivo)
{
    return NomeNoSistema(arquivo);
}

QStringList NomesProcuraImagem(const QString& nome)
{
    QStringList nomes;
    if (!SaiDaPasta(nome))
        nomes << nome;
    const QString parte = ExtraiNomeArquivo(nome);
    // The comparison with `nome` keeps a plain name from being searched twice.
    if (parte != nome && !SaiDaPasta(parte))
        nomes << parte;
    return nomes;
}

QString LocalizaImagem(const QString& pasta, const QString& nome)
{
    if (pasta.isEmpty())
        return QString();
    QString lugar = pasta;
    if (!DirectoryExists(lugar)) {
        lugar = LocalizaCaminho(pasta);
        // The lookup serves files as well as folders, so what it finds must still be checked to be
        // a directory.
        if (lugar.isEmpty() || !DirectoryExists(lugar))
            return QString();
    }
    // The name as written wins over its Windows reading: "capa:01.jpg" is a file of its own, and "01.jpg"
    // beside it is another picture.
    for (const QString& n : NomesProcuraImagem(nome)) {
        // The folder is one on this machine now: its own name may end in '\'.
        const QString caminho = CaminhoNaPasta(lugar, n);
        // The exact name goes first because two files may differ only in letter case, and the one
        // written must win.
        if (FileExists(caminho))
            return caminho;
        const QString semCaixa = ProcuraSemCaixa(lugar, n);
        if (!semCaixa.isEmpty())
            return semCaixa;
    }
    return QString();
}

QString MotivoNomeImagemRecusado(const QString& nome)
{
    return Motivo(nome, T::SujeitoNome);
}

QString MotivoPastaImagemRecusada(const QString& pasta)
{
    return Motivo(pasta, T::SujeitoPasta);
}

QString MotivoImagemRecusada(const QString& nome, const QString& pasta)
{
    QStringList motivos {MotivoNomeImagemRecusado(nome), MotivoPastaImagemRecusada(pasta)};
    // An accepted part comes back as an empty text; dropping it keeps the join from adding a stray
    // space, and leaves the result empty when both parts are accepted.
    motivos.removeAll(QString());
    return motivos.join(u' ');
}

QString NomeImagemParaMensagem(const QString& nome)
{
    QString texto = nome;
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = texto.at(i).unicode();
        // A complete pair is a real character and is skipped whole. Only unpaired halves are
        // replaced, one unit for one, so `n` stays valid during the loop.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(texto.at(i + 1).unicode()))
            ++i;
        else if (QChar::isSurrogate(c))
            texto[i] = QChar::ReplacementCharacter;
    }
    return texto;
}
