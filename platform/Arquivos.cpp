/*
 * Wraps POSIX and Qt file calls for testing, copying, moving, listing and opening files whose
 * names may not be valid UTF-8. The POSIX calls get their paths through BytesDeNome, and
 * NomeDeBytes does the reverse for folder entries, so a listed name leads back to the same file.
 * Checks on an entry itself use lstat, those on what a name leads to use stat. Stored paths, which
 * may come from Windows, are looked up in ever looser ways by LocalizaCaminho.
 */
#include "Arquivos.h"
#include "ArquivosSeguros.h"
#include "ExcecoesPlataforma.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The bytes the system gets for a path.
QByteArray Nativo(const QString& caminho)
{
    return BytesDeNome(caminho);
}

// An empty path gives false without a system call, so errno then says nothing about it; callers
// that read errno test for empty first.
bool Estado(const QString& caminho, struct stat& st)
{
    return !caminho.isEmpty() && ::stat(Nativo(caminho).constData(), &st) == 0;
}

bool EstadoSemSeguir(const QString& caminho, struct stat& st)
{
    return !caminho.isEmpty() && ::lstat(Nativo(caminho).constData(), &st) == 0;
}

// O_NONBLOCK lets the open of a FIFO with no writer return at once, and O_NOCTTY keeps a terminal
// from becoming the process's own. Callers still have to check what kind of file was opened.
int AbreSemEsperar(const QByteArray& caminho, int modo)
{
    int fd;
    do
        fd = ::open(caminho.constData(), modo | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    while (fd < 0 && errno == EINTR);
    return fd;
}

bool GravaTudo(int fd, const char* dados, ssize_t tamanho)
{
    while (tamanho > 0) {
        const ssize_t n = ::write(fd, dados, size_t(tamanho));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        dados += n;
        tamanho -= n;
    }
    return true;
}

// Copies a regular file into a new file that must not exist yet (O_EXCL also refuses a symbolic link
// left at the target). A copy that fails half way is removed, so a target is whole or absent.
bool CopiaParaNovo(const QString& origem, const QString& destino)
{
    const int entrada = AbreSemEsperar(Nativo(origem), O_RDONLY);
    if (entrada < 0)
        return false;
    struct stat st {};
    if (::fstat(entrada, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(entrada);
        return false;
    }
    const QByteArray alvo = Nativo(destino);
    // Only the permission bits are copied, further cut by the umask. A mode without write
    // permission, such as 0444, does not stop this descriptor from writing.
    const int saida = ::open(alvo.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, st.st_mode & 0777);
    if (saida < 0) {
        ::close(entrada);
        return false;
    }
    bool ok = true;
    char bloco[65536];
    for (;;) {
        const ssize_t n = ::read(entrada, bloco, sizeof bloco);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0)
            break;
        if (!GravaTudo(saida, bloco, n)) {
            ok = false;
            break;
        }
    }
    // The call stands left of && so that it runs even after a failed read or write; the same order
    // below makes sure the descriptor is closed. Both can be the first to report a write error.
    ok = ::fsync(saida) == 0 && ok;
    ok = ::close(saida) == 0 && ok;
    ::close(entrada);
    if (!ok)
        ::unlink(alvo.constData());
    return ok;
}

} // namespace

bool FileExists(const QString& caminho)
{
    struct stat st {};
    return Estado(caminho, st) && S_ISREG(st.st_mode);
}

bool DirectoryExists(const QString& caminho)
{
    struct stat st {};
    return Estado(caminho, st) && S_ISDIR(st.st_mode);
}

bool ForceDirectories(const QString& caminho)
{
    return !caminho.isEmpty() && QDir().mkpath(caminho);
}

bool CopiaArquivo(const QString& origem, const QString& destino, bool sobrescreve)
{
    if (!FileExists(origem))
        return false;
    struct stat alvo {};
    // lstat, so that a symbolic link counts as an existing target even when it points nowhere;
    // O_EXCL would refuse it later.
    if (EstadoSemSeguir(destino, alvo)) {
        struct stat fonte {};
        // Equal device and inode mean both names lead to one file, through a link or another
        // spelling of the path; unlinking the target could then destroy the source.
        if (!sobrescreve || !Estado(origem, fonte) || (Estado(destino, alvo) && alvo.st_dev == fonte.st_dev && alvo.st_ino == fonte.st_ino))
            return false;
        // Estado has just filled alvo with what a link points to, so the entry itself is read
        // again: a link to a folder may be removed, a real folder may not.
        if (!EstadoSemSeguir(destino, alvo) || S_ISDIR(alvo.st_mode) || ::unlink(Nativo(destino).constData()) != 0)
            return false;
    }
    return CopiaParaNovo(origem, destino);
}

// The entry itself goes: a symbolic link is removed, never the file it points to.
bool ApagaArquivo(const QString& caminho)
{
    struct stat st {};
    return EstadoSemSeguir(caminho, st) && !S_ISDIR(st.st_mode) && ::unlink(Nativo(caminho).constData()) == 0;
}

// rename() would silently replace an existing file, hence the check that nothing, not even a
// dangling link, has that name. It also works only within one file system, so a move to another
// returns false.
bool MoveArquivo(const QString& origem, const QString& destino)
{
    struct stat st {};
    if (!EstadoSemSeguir(origem, st) || EstadoSemSeguir(destino, st))
        return false;
    return ::rename(Nativo(origem).constData(), Nativo(destino).constData()) == 0;
}

QString NomeNoSistema(const QString& caminho)
{
    return caminho.mid(caminho.lastIndexOf(u'/') + 1);
}

QString PastaNoSistema(const QString& caminho)
{
    return caminho.left(caminho.lastIndexOf(u'/') + 1);
}

QString CaminhoNaPasta(const QString& pasta, const QString& nome)
{
    if (pasta.isEmpty() || pasta.endsWith(u'/'))
        return pasta + nome;
    return pasta + u'/' + nome;
}

QString NomeDeBytes(const QByteArray& bytes)
{
    QString nome;
    nome.reserve(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        int extras = 0;
        char32_t u = 0;
        char32_t minimo = 0;
        if (c < 0x80) {
            nome += QChar(c);
            ++i;
            continue;
        }
        // Lead bytes C0 and C1 could only start overlong forms and F5 upwards only values past the
        // last code point, so they leave extras at 0 and fail, like stray continuation bytes. C3
        // A9 gives u = 3, then 3 * 64 + 0x29 = 0xE9, 'é'.
        if (c >= 0xC2 && c <= 0xDF) {
            extras = 1;
            u = c & 0x1F;
            minimo = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extras = 2;
            u = c & 0x0F;
            minimo = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extras = 3;
            u = c & 0x07;
            minimo = 0x10000;
        }
        bool valido = extras > 0;
        for (int k = 1; valido && k <= extras; ++k) {
            if (i + k >= n || (p[i + k] & 0xC0) != 0x80)
                valido = false;
            else
                u = (u << 6) | (p[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if (valido && (u < minimo || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)))
            valido = false;
        if (!valido) {
            // Only this one byte is consumed, so decoding starts afresh at the next: E2 followed
            // by 'a' becomes 0xDCE2 and a plain 'a'. The byte is at least 0x80 here, which keeps
            // the unit within 0xDC80 to 0xDCFF, the range BytesDeNome turns back.
            nome += QChar(char16_t(0xDC00 + c));
            ++i;
            continue;
        }
        nome += QString::fromUcs4(&u, 1);
        i += extras + 1;
    }
    return nome;
}

QByteArray BytesDeNome(const QString& nome)
{
    QByteArray bytes;
    bytes.reserve(nome.size());
    const qsizetype n = nome.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = nome.at(i).unicode();
        // Real pairs go first, because their second half can lie in the range used for raw bytes:
        // U+1F480 is D83D DC80, and taken alone that DC80 would come out as byte 80.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(nome.at(i + 1).unicode())) {
            bytes += QString(nome.constData() + i, 2).toUtf8();
            ++i;
        } else if (c >= 0xDC80 && c <= 0xDCFF) {
            bytes += char(c - 0xDC00);
        } else if (QChar::isSurrogate(c)) {
            bytes += "\xEF\xBF\xBD"; // any other lone half of a pair: the replacement character
        } else {
            bytes += QString(QChar(c)).toUtf8();
        }
    }
    return bytes;
}

std::vector<TEntradaPasta> LeEntradasPasta(const QString& pasta)
{
    std::vector<TEntradaPasta> entradas;
    if (pasta.isEmpty())
        return entradas;
    const QByteArray base = Nativo(pasta);
    DIR* dir = ::opendir(base.constData());
    if (!dir)
        return entradas;
    while (const dirent* e = ::readdir(dir)) {
        const QByteArray nome(e->d_name);
        if (nome == "." || nome == "..")
            continue;
        TEntradaPasta entrada;
        entrada.Nome = NomeDeBytes(nome);
        struct stat st {};
        // Follows links, and looks the name up relative to the open folder with the raw bytes from
        // the system. When it fails, as for a dangling link, the entry is still listed with both
        // flags false and size 0.
        if (::fstatat(::dirfd(dir), e->d_name, &st, 0) == 0) {
            entrada.Regular = S_ISREG(st.st_mode);
            entrada.Pasta = S_ISDIR(st.st_mode);
            entrada.Tamanho = entrada.Regular ? int64_t(st.st_size) : 0;
        }
        entradas.push_back(std::move(entrada));
    }
    ::closedir(dir);
    return entradas;
}

TAbertura AbreLeituraRegular(QFile& arquivo, const QString& caminho)
{
    if (caminho.isEmpty())
        return TAbertura::NaoEncontrado;
    const int fd = AbreSemEsperar(Nativo(caminho), O_RDONLY);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? TAbertura::NaoEncontrado : TAbertura::Falhou;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return TAbertura::NaoRegular;
    }
    // A regular file never waits; the flag only guarded the open.
    const int modos = ::fcntl(fd, F_GETFL);
    if (modos != -1)
        ::fcntl(fd, F_SETFL, modos & ~O_NONBLOCK);
    if (!arquivo.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return TAbertura::Falhou;
    }
    return TAbertura::Aberto;
}

bool ArquivoSomenteLeitura(const QString& caminho)
{
    struct stat st {};
    return Estado(caminho, st) && S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR);
}

bool PodeGravarEm(const QString& caminho)
{
    struct stat st {};
    if (caminho.isEmpty())
        return false;
    if (!Estado(caminho, st))
        return errno == ENOENT;
    return S_ISREG(st.st_mode);
}

QString MotivoNaoGravavel(const QString& caminho)
{
    struct stat st {};
    if (caminho.isEmpty())
        return MotivoErro(ENOENT);
    if (!Estado(caminho, st))
        return errno == ENOENT ? QString() : MotivoErro(errno);
    if (S_ISDIR(st.st_mode))
        return MotivoErro(EISDIR);
    return S_ISREG(st.st_mode) ? QString() : TextosPlataforma::MotivoNaoArquivoComum;
}

static QStringList Ordena(QStringList nomes)
{
    std::sort(nomes.begin(), nomes.end(), [](const QString& a, const QString& b) {
        // Names equal but for case fall back to an exact comparison, so "A.hq" comes before "a.hq"
        // whatever order the folder gave. ProcuraSemCaixa relies on this to pick the same entry
        // each time.
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return nomes;
}

// '*' and '?' as a file list's mask reads them, letter case ignored. By hand, because a name that is
// not UTF-8 is not valid text for a regular expression engine.
static bool CasaMascara(QStringView nome, QStringView mascara)
{
    // Only the last '*' is remembered: estrela is its place in the mask, volta where the name
    // resumes after it. On a mismatch the '*' takes one more character and matching restarts
    // behind it. With "*.hq" and "a.b.hq", 'b' fails against 'h', so the '*' grows until it holds
    // "a.b".
    qsizetype n = 0, m = 0, estrela = -1, volta = 0;
    while (n < nome.size()) {
        if (m < mascara.size() && mascara[m] == u'*') {
            estrela = m++;
            volta = n;
        } else if (m < mascara.size() && (mascara[m] == u'?' || mascara[m].toCaseFolded() == nome[n].toCaseFolded())) {
            ++m;
            ++n;
        } else if (estrela >= 0) {
            m = estrela + 1;
            n = ++volta;
        } else {
            return false;
        }
    }
    while (m < mascara.size() && mascara[m] == u'*')
        ++m;
    return m == mascara.size();
}

QStringList ListaArquivos(const QString& pasta, const QString& padrao)
{
    if (pasta.isEmpty() || !DirectoryExists(pasta))
        return {};
    QStringList nomes;
    for (const TEntradaPasta& e : LeEntradasPasta(pasta))
        if (!e.Pasta && (padrao.isEmpty() || CasaMascara(e.Nome, padrao)))
            nomes << e.Nome;
    return Ordena(nomes);
}

QStringList ListaPastas(const QString& pasta)
{
    QDir dir(pasta);
    // QDir takes an empty path as the current folder, which would otherwise be listed here.
    if (pasta.isEmpty() || !dir.exists())
        return {};
    return Ordena(dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot));
}

static qsizetype UltimoSeparador(const QString& caminho)
{
    for (qsizetype i = caminho.size() - 1; i >= 0; --i) {
        const QChar c = caminho.at(i);
        if (c == u'\\' || c == u'/' || c == u':')
            return i;
    }
    return -1;
}

QString ExtraiNomeArquivo(const QString& caminho)
{
    return caminho.mid(UltimoSeparador(caminho) + 1);
}

QString ExtraiPasta(const QString& caminho)
{
    return caminho.left(UltimoSeparador(caminho) + 1);
}

QString ExtraiExtensao(const QString& caminho)
{
    const qsizetype ponto = caminho.lastIndexOf(u'.');
    // A dot in a folder's name is no extension: "fotos.old/capa" gives nothing. A name that begins
    // with its only dot, such as ".capa", is returned whole.
    if (ponto < 0 || ponto <= UltimoSeparador(caminho))
        return {};
    return caminho.mid(ponto);
}

// Component by component: each part of the path as written when it exists, else the one entry of the
// folder whose name differs only in letter case (the first in name order when several do).
static QString ProcuraSemCaixa(const QString& caminho)
{
    const bool absoluto = caminho.startsWith(u'/');
    const QStringList partes = caminho.split(u'/', Qt::SkipEmptyParts);
    if (partes.isEmpty())
        return {};
    QString atual = absoluto ? QStringLiteral("/") : QString();
    for (qsizetype i = 0; i < partes.size(); ++i) {
        const QString& parte = partes[i];
        const QString pasta = atual.isEmpty() ? QStringLiteral(".") : atual;
        QString achado;
        // The exact name wins over one that differs in case, and the choice is final: if both
        // "fotos" and "Fotos" exist, a search for "fotos/capa.jpg" never goes back to try "Fotos".
        if (parte == u"." || parte == u".." || QFileInfo::exists(QDir(pasta).filePath(parte))) {
            achado = parte;
        } else {
            const QStringList entradas
                = Ordena(QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
            for (const QString& e : entradas) {
                if (e.compare(parte, Qt::CaseInsensitive) == 0) {
                    achado = e;
                    break;
                }
            }
            if (achado.isEmpty())
                return {};
        }
        if (!atual.isEmpty() && !atual.endsWith(u'/'))
            atual += u'/';
        atual += achado;
    }
    // A listed entry can still be a link that points nowhere, which the match by name lets
    // through.
    return QFileInfo::exists(atual) ? atual : QString();
}

QString LocalizaCaminho(const QString& caminho)
{
    if (caminho.isEmpty())
        return {};
    // The path as written comes first because '\' is an ordinary character in names here, and
    // replacing it could miss the file or find another.
    if (QFileInfo::exists(caminho))
        return caminho;
    QString barras = caminho;
    barras.replace(u'\\', u'/');
    if (barras != caminho && QFileInfo::exists(barras))
        return barras;
    return ProcuraSemCaixa(barras);
}

static QString ComBarra(QString pasta)
{
    if (!pasta.endsWith(u'/'))
        pasta += u'/';
    return pasta;
}

QString PastaExecutavel()
{
    // applicationDirPath() needs an application object; before one exists, the kernel's link to
    // the running executable gives the folder.
    if (QCoreApplication::instance())
        return ComBarra(QCoreApplication::applicationDirPath());
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    return ComBarra(QFileInfo(exe.symLinkTarget()).absolutePath());
}

QString PastaPrograma()
{
    const QString exe = PastaExecutavel();
    if (QFileInfo(exe).isWritable())
        return exe;
    QString dados = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative value is ignored, as it would make the folder depend on the current directory.
    if (dados.isEmpty() || !QDir::isAbsolutePath(dados))
        dados = QDir::homePath() + QStringLiteral("/.local/share");
    const QString pasta = ComBarra(dados) + QStringLiteral("vinhetarium/");
    QDir().mkpath(pasta);
    return pasta;
}
