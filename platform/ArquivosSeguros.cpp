#include "platform/ArquivosSeguros.h"
#include "platform/Arquivos.h"
#include "platform/ExcecoesPlataforma.h"
#include <QIODevice>
#include <QRandomGenerator>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The name's own bytes, those that are not UTF-8 included.
QByteArray Nativo(const QString& caminho)
{
    return BytesDeNome(caminho);
}

QByteArray PastaDe(const QByteArray& caminho)
{
    const qsizetype barra = caminho.lastIndexOf('/');
    if (barra < 0)
        return QByteArrayLiteral(".");
    if (barra == 0)
        return QByteArrayLiteral("/");
    return caminho.left(barra);
}

// Writes everything, resuming after interruptions and short writes.
int EscreveTudo(int fd, const char* dados, qint64 tamanho)
{
    while (tamanho > 0) {
        const ssize_t n = ::write(fd, dados, size_t(tamanho));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        dados += n;
        tamanho -= n;
    }
    return 0;
}

QString MotivoTipo(mode_t modo)
{
    if (S_ISDIR(modo))
        return QStringLiteral("é uma pasta, não um arquivo");
    return TextosPlataforma::MotivoNaoArquivoComum;
}

// The name holds a regular file; otherwise the reason.
TResultadoArquivo VerificaRegular(const QByteArray& nativo)
{
    struct stat st {};
    if (::stat(nativo.constData(), &st) != 0)
        return {false, MotivoErro(errno)};
    if (!S_ISREG(st.st_mode))
        return {false, MotivoTipo(st.st_mode)};
    return {true, QString()};
}

// Opened for reading when it is a regular file, without ever blocking on what it turns out to be.
int AbreRegular(const QString& caminho, TResultadoArquivo& resultado)
{
    const QByteArray nativo = Nativo(caminho);
    resultado = VerificaRegular(nativo);
    if (!resultado)
        return -1;
    const int fd = ::open(nativo.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        resultado = {false, MotivoErro(errno)};
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        resultado = {false, MotivoTipo(st.st_mode)};
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

QString MotivoErro(int erro)
{
    switch (erro) {
    case ENOSPC: return QStringLiteral("não há espaço no disco");
    case EDQUOT: return QStringLiteral("a cota de disco foi excedida");
    case EFBIG: return QStringLiteral("o arquivo excede o tamanho máximo permitido");
    case EACCES:
    case EPERM: return QStringLiteral("acesso negado");
    case EROFS: return QStringLiteral("o disco só permite leitura");
    case ENOENT: return QStringLiteral("o arquivo ou a pasta não existe");
    case ENOTDIR: return QStringLiteral("uma parte do caminho não é uma pasta");
    case ENAMETOOLONG: return QStringLiteral("o nome é longo demais");
    case EISDIR: return QStringLiteral("há uma pasta com esse nome");
    case ENOTEMPTY: return QStringLiteral("há uma pasta com esse nome");
    case EEXIST: return QStringLiteral("já existe um arquivo com esse nome");
    case ELOOP: return QStringLiteral("o nome é um link simbólico");
    case EIO: return QStringLiteral("erro de leitura ou gravação no disco");
    // The system's own wording is English; the rarer causes are told by their number.
    default: return QStringLiteral("erro do sistema nº %1").arg(erro);
    }
}

void SobreviveLimiteTamanhoArquivo()
{
    // Ignored, the signal gives way to the write's own error (EFBIG), which every writer already reports.
    std::signal(SIGXFSZ, SIG_IGN);
}

// The new file as a device for writers that stream small records: they gather here and reach the file in
// large pieces. Unlike a QFile, it keeps the system's own error of a refused write, so a full disk or a
// file-size limit is told as such and not as a bare failure.
class TArquivoNovo::TDispositivo : public QIODevice {
public:
    explicit TDispositivo(TArquivoNovo& dono)
        : m_dono(dono)
    {
        open(QIODevice::WriteOnly);
    }
    bool isSequential() const override { return true; }
    // False, with the reason kept by the file, when it refused what was gathered.
    bool Esvazia()
    {
        const QByteArray pendente = std::exchange(m_pendente, QByteArray());
        if (!m_dono.Valido() || m_dono.m_fd < 0)
            return false;
        if (const int erro = EscreveTudo(m_dono.m_fd, pendente.constData(), pendente.size()))
            return m_dono.Falha(erro);
        return true;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* dados, qint64 tamanho) override
    {
        if (!m_dono.Valido())
            return -1;
        m_pendente.append(dados, qsizetype(tamanho));
        if (m_pendente.size() >= Pedaco && !Esvazia())
            return -1;
        return tamanho;
    }

private:
    static constexpr qsizetype Pedaco = 64 * 1024;
    TArquivoNovo& m_dono;
    QByteArray m_pendente;
};

TArquivoNovo::TArquivoNovo(const QString& caminho, TModo modo, TLink link)
    : m_destino(Nativo(caminho))
    , m_modo(modo)
{
    if (m_destino.isEmpty() || m_destino.endsWith('/')) {
        m_motivo = MotivoErro(EISDIR);
        return;
    }
    if (link == SegueLink) {
        struct stat st {};
        if (::lstat(m_destino.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
            if (char* real = ::realpath(m_destino.constData(), nullptr)) {
                m_destino = QByteArray(real);
                ::free(real);
            }
        }
    }
    struct stat atual {};
    const bool existe = ::lstat(m_destino.constData(), &atual) == 0;
    if (existe && S_ISDIR(atual.st_mode)) {
        Falha(EISDIR);
        return;
    }
    if (existe && m_modo == NaoSubstitui) {
        m_existia = true;
        Falha(EEXIST);
        return;
    }
    // A short name of our own: the target's name may already be as long as a name can be.
    const QByteArray pasta = PastaDe(m_destino);
    for (int tentativa = 0; tentativa < 100 && m_fd < 0; ++tentativa) {
        const QByteArray nome = ".vh" + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
        m_temporario = pasta + '/' + nome;
        m_fd = ::open(m_temporario.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST) {
            m_temporario.clear();
            Falha(errno);
            return;
        }
    }
    if (m_fd < 0) {
        m_temporario.clear();
        Falha(EEXIST);
        return;
    }
    // A file replaced keeps its permissions.
    if (existe && S_ISREG(atual.st_mode))
        ::fchmod(m_fd, atual.st_mode & 07777);
}

TArquivoNovo::~TArquivoNovo()
{
    Descarta();
}

bool TArquivoNovo::Falha(int erro)
{
    if (m_motivo.isEmpty())
        m_motivo = MotivoErro(erro);
    return false;
}

QIODevice& TArquivoNovo::Arquivo()
{
    if (!m_arquivo)
        m_arquivo = std::make_unique<TDispositivo>(*this);
    return *m_arquivo;
}

// What the device still gathers goes to the descriptor before anything else is written or concluded.
bool TArquivoNovo::EsvaziaArquivo()
{
    return !m_arquivo || m_arquivo->Esvazia();
}

bool TArquivoNovo::Escreve(const char* dados, qint64 tamanho)
{
    if (!Valido() || m_fd < 0 || !EsvaziaArquivo())
        return false;
    if (const int erro = EscreveTudo(m_fd, dados, tamanho))
        return Falha(erro);
    return true;
}

bool TArquivoNovo::Conclui()
{
    if (!EsvaziaArquivo() || !Valido() || m_fd < 0) {
        Descarta();
        return false;
    }
    // Some file systems report a full disk only when the data reaches it.
    int erro = ::fsync(m_fd) != 0 && errno != EINVAL && errno != EROFS ? errno : 0;
    m_arquivo.reset();
    if (::close(m_fd) != 0 && !erro && errno != EINTR)
        erro = errno;
    m_fd = -1;
    if (erro) {
        Falha(erro);
        Descarta();
        return false;
    }
    int resultado = 0;
    if (m_modo == Substitui) {
        // rename() replaces the entry itself: a link at the name is replaced, what it points to is untouched.
        if (::rename(m_temporario.constData(), m_destino.constData()) != 0)
            resultado = errno;
    } else {
        // link() never replaces; a file system without hard links gets the check and a plain rename.
        if (::link(m_temporario.constData(), m_destino.constData()) == 0) {
            ::unlink(m_temporario.constData());
        } else if (errno == EEXIST) {
            resultado = EEXIST;
        } else {
            struct stat st {};
            if (::lstat(m_destino.constData(), &st) == 0)
                resultado = EEXIST;
            else if (::rename(m_temporario.constData(), m_destino.constData()) != 0)
                resultado = errno;
        }
        m_existia = resultado == EEXIST;
    }
    if (resultado) {
        Falha(resultado);
        Descarta();
        return false;
    }
    m_temporario.clear();
    return true;
}

void TArquivoNovo::Descarta()
{
    const bool havia = m_fd >= 0 || !m_temporario.isEmpty();
    m_arquivo.reset();
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporario.isEmpty()) {
        ::unlink(m_temporario.constData());
        m_temporario.clear();
    }
    if (havia && Valido())
        m_motivo = QStringLiteral("a gravação foi interrompida");
}

TResultadoArquivo GravaArquivo(const QString& caminho, const QByteArray& bytes, TArquivoNovo::TModo modo)
{
    TArquivoNovo arquivo(caminho, modo);
    if (arquivo.Escreve(bytes) && arquivo.Conclui())
        return {true, QString()};
    return {false, arquivo.Motivo()};
}

bool ArquivoRegular(const QString& caminho)
{
    return !caminho.isEmpty() && VerificaRegular(Nativo(caminho)).Sucesso;
}

TResultadoArquivo LeArquivoRegular(const QString& caminho, QByteArray& bytes)
{
    bytes.clear();
    TResultadoArquivo resultado;
    const int fd = AbreRegular(caminho, resultado);
    if (fd < 0)
        return resultado;
    char bloco[65536];
    for (;;) {
        const ssize_t n = ::read(fd, bloco, sizeof bloco);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            resultado = {false, MotivoErro(errno)};
            bytes.clear();
            break;
        }
        if (n == 0)
            break;
        bytes.append(bloco, n);
    }
    ::close(fd);
    return resultado;
}

TResultadoArquivo CopiaArquivoRegular(const QString& origem, const QString& destino, TArquivoNovo::TModo modo, bool* existia)
{
    if (existia)
        *existia = false;
    TResultadoArquivo resultado;
    const int fd = AbreRegular(origem, resultado);
    if (fd < 0)
        return resultado;
    TArquivoNovo arquivo(destino, modo);
    char bloco[65536];
    int erroLeitura = 0;
    while (arquivo.Valido()) {
        const ssize_t n = ::read(fd, bloco, sizeof bloco);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            erroLeitura = errno;
            break;
        }
        if (n == 0 || !arquivo.Escreve(bloco, n))
            break;
    }
    ::close(fd);
    if (erroLeitura) {
        arquivo.Descarta();
        return {false, MotivoErro(erroLeitura)};
    }
    if (arquivo.Conclui())
        return {true, QString()};
    if (existia)
        *existia = arquivo.Existia();
    return {false, arquivo.Motivo()};
}
