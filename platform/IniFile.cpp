#include "IniFile.h"
#include "platform/ExcecoesPlataforma.h"
#include "Numeros.h"
#include "Win1252.h"
#include <QFile>
#include "platform/Arquivos.h"
#include "platform/ArquivosSeguros.h"
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// What was read is kept while the file's stamp (device, inode, size, modification time) stays the same,
// so two objects on the same file (and the user's own editing) still agree, but a start-up that reads a
// hundred keys reads the file once. A write replaces the file whole and at once, and only when a value
// really changes. Lines that are not sections or keys stay as they were.

namespace {

quint64 leiturasDoDisco = 0;

const QString PrefixoUtf8 = QStringLiteral("UTF-8:");

// The name of a "[section]" line, or a null string when the line is not one.
QString Secao(const QString& linha)
{
    const QString t = linha.trimmed();
    if (!t.startsWith(u'['))
        return {};
    const qsizetype fim = t.indexOf(u']');
    return (fim < 0 ? t.mid(1) : t.mid(1, fim - 1)).trimmed();
}

// The key of a "key=value" line (comments and lines without '=' have none).
bool Chave(const QString& linha, QString& chave, QString& valor)
{
    const QString t = linha.trimmed();
    if (t.isEmpty() || t.startsWith(u';') || t.startsWith(u'['))
        return false;
    const qsizetype igual = t.indexOf(u'=');
    if (igual <= 0)
        return false;
    chave = t.left(igual).trimmed();
    valor = t.mid(igual + 1).trimmed();
    return !chave.isEmpty();
}

bool Igual(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A line break inside a name or value would split its line in two on the next read.
QString UmaLinha(QString texto)
{
    texto.replace(u'\r', u' ');
    texto.replace(u'\n', u' ');
    return texto;
}

// One pass over the text: "\r\n", "\r" and "\n" all end a line; a final line break adds no line.
QStringList DivideLinhas(const QString& texto)
{
    QStringList linhas;
    const qsizetype n = texto.size();
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texto[i];
        if (c != u'\r' && c != u'\n')
            continue;
        linhas.append(texto.mid(inicio, i - inicio));
        if (c == u'\r' && i + 1 < n && texto[i + 1] == u'\n')
            ++i;
        inicio = i + 1;
    }
    if (inicio < n)
        linhas.append(texto.mid(inicio));
    return linhas;
}

bool Literal(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' || c == '\\'
        || c == ':' || c == '.' || c == '_' || c == '-';
}

int ValorHexa(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

TIniFile::TIniFile(const QString& arquivo)
    : m_arquivo(arquivo)
{
}

quint64 TIniFile::LeiturasDoDisco() { return leiturasDoDisco; }

QString TIniFile::CodificaValor(const QString& valor)
{
    bool precisa = valor.startsWith(PrefixoUtf8);
    for (qsizetype i = 0; !precisa && i < valor.size(); ++i)
        precisa = ByteWin1252(valor[i].unicode()) < 0;
    if (!precisa)
        return valor;
    static const char hexa[] = "0123456789ABCDEF";
    QString escrito = PrefixoUtf8;
    for (const char c : valor.toUtf8()) {
        if (Literal(c)) {
            escrito += QLatin1Char(c);
        } else {
            const auto b = static_cast<unsigned char>(c);
            escrito += u'%';
            escrito += QLatin1Char(hexa[b >> 4]);
            escrito += QLatin1Char(hexa[b & 15]);
        }
    }
    return escrito;
}

QString TIniFile::DecodificaValor(const QString& escrito)
{
    if (!escrito.startsWith(PrefixoUtf8))
        return escrito;
    const QByteArray a = escrito.mid(PrefixoUtf8.size()).toLatin1();
    QByteArray bytes;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const int alto = a[i] == '%' && i + 2 < a.size() ? ValorHexa(a[i + 1]) : -1;
        const int baixo = alto >= 0 ? ValorHexa(a[i + 2]) : -1;
        if (alto >= 0 && baixo >= 0) {
            bytes += char(alto * 16 + baixo);
            i += 2;
        } else {
            bytes += a[i];
        }
    }
    return QString::fromUtf8(bytes);
}

TIniFile::Carimbo TIniFile::CarimboDe(const struct stat& st)
{
    Carimbo c;
    c.Existe = true;
    c.Dispositivo = quint64(st.st_dev);
    c.Inode = quint64(st.st_ino);
    c.Tamanho = qint64(st.st_size);
    c.Segundos = qint64(st.st_mtim.tv_sec);
    c.Nanos = qint64(st.st_mtim.tv_nsec);
    return c;
}

TIniFile::Carimbo TIniFile::CarimboDe(const QString& arquivo)
{
    struct stat st {};
    return ::stat(QFile::encodeName(arquivo).constData(), &st) == 0 ? CarimboDe(st) : Carimbo {};
}

void TIniFile::Atualiza() const
{
    const QByteArray nome = QFile::encodeName(m_arquivo);
    // Non-blocking, so a FIFO in the file's place cannot stop the program; everything is decided on the
    // open file itself, so nothing can be swapped in between the look and the read.
    const int fd = ::open(nome.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    Carimbo c;
    struct stat st {};
    if (fd >= 0 && ::fstat(fd, &st) == 0)
        c = CarimboDe(st);
    if (m_lido && c == m_carimbo) {
        if (fd >= 0)
            ::close(fd);
        return;
    }
    m_lido = true;
    m_carimbo = c;
    m_linhas.clear();
    m_recusa.clear();
    if (c.Existe) {
        if (!S_ISREG(st.st_mode)) {
            m_recusa = QStringLiteral("O arquivo de configurações \"%1\" não é um arquivo comum.").arg(m_arquivo);
        } else if (c.Tamanho > TamanhoMaximo) {
            m_recusa = QStringLiteral("O arquivo de configurações \"%1\" passa de %2 KB.")
                           .arg(m_arquivo, QString::number(TamanhoMaximo / 1024));
        } else {
            ++leiturasDoDisco;
            QByteArray bytes;
            bytes.reserve(c.Tamanho);
            char bloco[65536];
            for (;;) {
                const ssize_t lidos = ::read(fd, bloco, sizeof bloco);
                if (lidos < 0 && errno == EINTR)
                    continue;
                if (lidos <= 0)
                    break;
                bytes.append(bloco, qsizetype(lidos));
                if (bytes.size() > TamanhoMaximo)
                    break;
            }
            if (bytes.size() > TamanhoMaximo)
                m_recusa = QStringLiteral("O arquivo de configurações \"%1\" passa de %2 KB.")
                               .arg(m_arquivo, QString::number(TamanhoMaximo / 1024));
            else
                m_linhas = DivideLinhas(DeWin1252(bytes));
        }
    }
    if (fd >= 0)
        ::close(fd);
    Indexa();
}

void TIniFile::Indexa() const
{
    m_secoes.clear();
    m_cabecalhos.clear();
    for (int i = 0; i < m_linhas.size(); ++i) {
        const QString s = Secao(m_linhas[i]);
        if (s.isNull())
            continue;
        m_cabecalhos.append(i);
        const QString k = s.toCaseFolded();
        if (!m_secoes.contains(k))
            m_secoes.insert(k, i);
    }
}

// Lines [inicio, fim) of the first section of that name: inicio is its header line; -1 when absent.
bool TIniFile::Faixa(const QString& secao, int& inicio, int& fim) const
{
    const auto it = m_secoes.constFind(secao.trimmed().toCaseFolded());
    inicio = -1;
    fim = int(m_linhas.size());
    if (it == m_secoes.constEnd())
        return false;
    inicio = it.value();
    const auto proximo = std::upper_bound(m_cabecalhos.cbegin(), m_cabecalhos.cend(), inicio);
    if (proximo != m_cabecalhos.cend())
        fim = *proximo;
    return true;
}

int TIniFile::LinhaChave(const QString& secao, const QString& chave, QString* valor) const
{
    int inicio, fim;
    if (!Faixa(secao, inicio, fim))
        return -1;
    for (int i = inicio + 1; i < fim; ++i) {
        QString k, v;
        if (Chave(m_linhas[i], k, v) && Igual(k, chave)) {
            if (valor)
                *valor = v;
            return i;
        }
    }
    return -1;
}

void TIniFile::Grava()
{
    Indexa();
    if (!m_recusa.isEmpty())
        return; // kept for this run only: what is in the file's place is not ours to replace
    QByteArray bytes;
    for (const QString& linha : m_linhas) {
        bytes += ParaWin1252(linha);
        bytes += "\r\n";
    }
    // Through a new file renamed over the old one: a failed write (a full disk, the file-size limit)
    // leaves the old file as it was and is told with its reason. A file kept as a link (to a folder of
    // the user's own settings) stays a link; a file marked read-only is refused, as Windows refuses it.
    QString motivo = TextosPlataforma::MotivoSomenteLeitura;
    if (!ArquivoSomenteLeitura(m_arquivo)) {
        TArquivoNovo novo(m_arquivo, TArquivoNovo::Substitui, TArquivoNovo::SegueLink);
        motivo = novo.Escreve(bytes) && novo.Conclui() ? QString() : novo.Motivo();
    }
    if (!motivo.isEmpty()) {
        m_lido = false; // what is held is not what is on disk
        throw EInOutError(EInOutError::ErroDeEscrita, TextosPlataforma::NaoGravaEm.arg(m_arquivo) + QStringLiteral(": ") + motivo);
    }
    // What we hold is what is now on disk: take its new stamp, so our own write costs no read.
    m_carimbo = CarimboDe(m_arquivo);
    m_lido = m_carimbo.Existe;
}

QString TIniFile::Recusa() const
{
    Atualiza();
    return m_recusa;
}

QString TIniFile::ReadString(const QString& secao, const QString& chave, const QString& padrao) const
{
    Atualiza();
    QString valor;
    return LinhaChave(secao, chave, &valor) >= 0 ? DecodificaValor(valor) : padrao;
}

void TIniFile::WriteString(const QString& secao, const QString& chave, const QString& valor)
{
    Atualiza();
    const QString s = UmaLinha(secao).trimmed();
    const QString k = UmaLinha(chave).trimmed();
    const QString v = CodificaValor(UmaLinha(valor));
    const int linha = LinhaChave(s, k);
    if (linha >= 0) {
        QString antiga, atual;
        Chave(m_linhas[linha], antiga, atual);
        if (atual == v.trimmed())
            return; // it would read back the same: the file is left as it is
        m_linhas[linha] = antiga + u'=' + v; // the key keeps its spelling in the file
    } else {
        int inicio, fim;
        if (Faixa(s, inicio, fim)) {
            // After the section's last non-blank line.
            int pos = fim;
            while (pos > inicio + 1 && m_linhas[pos - 1].trimmed().isEmpty())
                --pos;
            m_linhas.insert(pos, k + u'=' + v);
        } else {
            if (!m_linhas.isEmpty() && !m_linhas.last().trimmed().isEmpty())
                m_linhas.append(QString());
            m_linhas.append(u'[' + s + u']');
            m_linhas.append(k + u'=' + v);
        }
    }
    Grava();
}

int TIniFile::ReadInteger(const QString& secao, const QString& chave, int padrao) const
{
    int v;
    return TryStrToInt(ReadString(secao, chave, QString()), v) ? v : padrao;
}

void TIniFile::WriteInteger(const QString& secao, const QString& chave, int valor)
{
    WriteString(secao, chave, QString::number(valor));
}

bool TIniFile::ReadBool(const QString& secao, const QString& chave, bool padrao) const
{
    return ReadInteger(secao, chave, padrao ? 1 : 0) != 0;
}

void TIniFile::WriteBool(const QString& secao, const QString& chave, bool valor)
{
    WriteString(secao, chave, valor ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TIniFile::SectionExists(const QString& secao) const
{
    Atualiza();
    int inicio, fim;
    return Faixa(secao, inicio, fim);
}

bool TIniFile::ValueExists(const QString& secao, const QString& chave) const
{
    Atualiza();
    return LinhaChave(secao, chave) >= 0;
}

QStringList TIniFile::ReadSection(const QString& secao) const
{
    Atualiza();
    QStringList chaves;
    int inicio, fim;
    if (!Faixa(secao, inicio, fim))
        return chaves;
    for (int i = inicio + 1; i < fim; ++i) {
        QString k, v;
        if (Chave(m_linhas[i], k, v) && !chaves.contains(k, Qt::CaseInsensitive))
            chaves.append(k);
    }
    return chaves;
}

QStringList TIniFile::ReadSections() const
{
    Atualiza();
    QStringList secoes;
    QHash<QString, bool> vistas;
    for (const int i : m_cabecalhos) {
        const QString s = Secao(m_linhas[i]);
        if (!vistas.contains(s.toCaseFolded())) {
            vistas.insert(s.toCaseFolded(), true);
            secoes.append(s);
        }
    }
    return secoes;
}

void TIniFile::EraseSection(const QString& secao)
{
    Atualiza();
    int inicio, fim;
    if (!Faixa(secao, inicio, fim))
        return;
    m_linhas.erase(m_linhas.begin() + inicio, m_linhas.begin() + fim);
    Grava();
}

void TIniFile::DeleteKey(const QString& secao, const QString& chave)
{
    Atualiza();
    const int linha = LinhaChave(secao, chave);
    if (linha < 0)
        return;
    m_linhas.removeAt(linha);
    Grava();
}
