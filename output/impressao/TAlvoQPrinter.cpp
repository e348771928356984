#include "TAlvoQPrinter.h"
#include "ArquivoImpressao.h"
#include "TextosImpressao.h"
#include "platform/Bitmap.h"
#include "platform/ExcecoesPlataforma.h"
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The permissions a new file gets from this process (its umask), read without changing the umask, which
// other threads may be using.
mode_t ModoArquivoNovo()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& linha : status.readAll().split('\n'))
            if (linha.startsWith("Umask:")) {
                bool ok = false;
                const uint mascara = linha.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(0666 & ~mascara);
            }
    return 0644;
}

// Why the PDF writer stopped short. It does not tell, but the file refuses more bytes at its end for the
// same reason (a full disk, the file-size limit): the passing file, which is dropped anyway, is asked.
QString CausaDoCorte(int fd, off_t tamanho)
{
    static const char zeros[64 * 1024] = {};
    off_t fim = tamanho;
    while (fim < tamanho + off_t(sizeof zeros)) {
        const ssize_t n = ::pwrite(fd, zeros, size_t(tamanho + off_t(sizeof zeros) - fim), fim);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return ArquivoImpressao::Causa(errno);
        fim += n;
    }
    return TextosImpressao::CausaIncompleto;
}

// The file as the PDF writer left it: ends with its trailer, and on the disk. Empty when it is whole.
QString ConfirmaArquivo(const QString& caminho)
{
    const QByteArray nome = QFile::encodeName(caminho);
    // Writable, to ask a cut file why; a file given the permissions of a read-only one is only read.
    int fd = ::open(nome.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    const bool gravavel = fd >= 0;
    if (!gravavel)
        fd = ::open(nome.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return ArquivoImpressao::Causa(errno);
    QString causa;
    struct stat st { };
    char fim[64] = {};
    const off_t tamanho = ::fstat(fd, &st) == 0 ? st.st_size : 0;
    const off_t inicio = std::max<off_t>(0, tamanho - off_t(sizeof(fim)));
    const ssize_t lidos = tamanho > 0 ? ::pread(fd, fim, size_t(tamanho - inicio), inicio) : 0;
    // A write that failed (a full disk) leaves the trailer out.
    if (lidos <= 0 || !QByteArray(fim, int(lidos)).contains("%%EOF"))
        causa = gravavel ? CausaDoCorte(fd, tamanho) : TextosImpressao::CausaIncompleto;
    else if (::fsync(fd) != 0)
        causa = ArquivoImpressao::Causa(errno);
    ::close(fd);
    return causa;
}

} // namespace

TAlvoQPrinter::TAlvoQPrinter(QPrinter& impressora)
    : m_impressora(impressora)
{
}

TAlvoQPrinter::~TAlvoQPrinter()
{
    AbortaTrabalho();
}

int TAlvoQPrinter::LarguraPagina() const
{
    return m_impressora.pageLayout().paintRectPixels(m_impressora.resolution()).width();
}

int TAlvoQPrinter::AlturaPagina() const
{
    return m_impressora.pageLayout().paintRectPixels(m_impressora.resolution()).height();
}

int TAlvoQPrinter::Resolucao() const
{
    return m_impressora.resolution();
}

bool TAlvoQPrinter::TrabalhoUnico() const
{
    return m_impressora.outputFormat() == QPrinter::PdfFormat;
}

QString TAlvoQPrinter::Arquivo() const
{
    if (!TrabalhoUnico())
        return QString();
    return m_temporario.isEmpty() ? m_impressora.outputFileName() : m_destino;
}

void TAlvoQPrinter::DefineRetrato()
{
    m_impressora.setPageOrientation(QPageLayout::Portrait);
}

void TAlvoQPrinter::DefineCopias(int copias)
{
    m_impressora.setCopyCount(copias);
}

void TAlvoQPrinter::DefineTitulo(const QString& titulo)
{
    m_impressora.setDocName(titulo);
}

QString TAlvoQPrinter::Falha(const QString& causa) const
{
    if (TrabalhoUnico())
        return ArquivoImpressao::FalhaArquivo(Arquivo(), causa);
    return ArquivoImpressao::FalhaImpressora(m_impressora.printerName(), causa);
}

void TAlvoQPrinter::PreparaArquivo()
{
    const QString destino = m_impressora.outputFileName();
    // Without a printer of the desktop Qt prints to a file only, and none was chosen.
    if (destino.isEmpty())
        throw Exception(
            ArquivoImpressao::FalhaImpressora(m_impressora.printerName(), TextosImpressao::CausaSemArquivo));
    const QString recusa = ArquivoImpressao::Recusa(destino);
    if (!recusa.isEmpty())
        throw Exception(ArquivoImpressao::FalhaArquivo(destino, recusa));
    const QFileInfo info(destino);
    QByteArray modelo
        = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkostemp(modelo.data(), O_CLOEXEC);
    if (fd < 0)
        throw Exception(ArquivoImpressao::FalhaArquivo(destino, ArquivoImpressao::Causa(errno)));
    // The file replaced keeps its permissions; a new one gets what this process gives new files.
    struct stat st { };
    const mode_t modo
        = ::stat(QFile::encodeName(destino).constData(), &st) == 0 ? mode_t(st.st_mode & 07777) : ModoArquivoNovo();
    ::fchmod(fd, modo);
    ::close(fd);
    m_destino = destino;
    m_temporario = QFile::decodeName(modelo);
    m_impressora.setOutputFileName(m_temporario);
}

void TAlvoQPrinter::DescartaArquivo()
{
    if (m_temporario.isEmpty())
        return;
    ::unlink(QFile::encodeName(m_temporario).constData());
    m_temporario.clear();
    m_impressora.setOutputFileName(m_destino);
    m_destino.clear();
}

void TAlvoQPrinter::IniciaTrabalho()
{
    if (TrabalhoUnico())
        PreparaArquivo();
    m_pintor = std::make_unique<QPainter>();
    if (!m_pintor->begin(&m_impressora)) {
        m_pintor.reset();
        const QString falha
            = Falha(TrabalhoUnico() ? TextosImpressao::CausaNaoAbriu : TextosImpressao::CausaTrabalhoRecusado);
        DescartaArquivo();
        throw Exception(falha);
    }
}

void TAlvoQPrinter::NovaPagina()
{
    if (!m_impressora.newPage())
        throw Exception(
            Falha(TrabalhoUnico() ? TextosImpressao::CausaIncompleto : TextosImpressao::CausaPaginaRecusada));
}

void TAlvoQPrinter::DesenhaArea(const TBitmap& area, const QRect& destino)
{
    if (!m_pintor)
        throw Exception(Falha(TextosImpressao::CausaTrabalhoRecusado));
    m_pintor->drawImage(destino, area.Imagem());
}

void TAlvoQPrinter::TerminaTrabalho()
{
    if (!m_pintor)
        return;
    const bool ok = m_pintor->end();
    m_pintor.reset();
    if (m_temporario.isEmpty()) {
        if (!ok)
            throw Exception(Falha(TextosImpressao::CausaTrabalhoRecusado));
        return;
    }
    QString causa = ok ? ConfirmaArquivo(m_temporario) : TextosImpressao::CausaIncompleto;
    if (causa.isEmpty()
        && ::rename(QFile::encodeName(m_temporario).constData(), QFile::encodeName(m_destino).constData()) != 0)
        causa = ArquivoImpressao::Causa(errno);
    if (!causa.isEmpty()) {
        const QString falha = ArquivoImpressao::FalhaArquivo(m_destino, causa);
        DescartaArquivo();
        throw Exception(falha);
    }
    // The new name on the disk too.
    const int pasta = ::open(
        QFile::encodeName(QFileInfo(m_destino).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (pasta >= 0) {
        ::fsync(pasta);
        ::close(pasta);
    }
    m_temporario.clear();
    m_impressora.setOutputFileName(m_destino);
    m_destino.clear();
}

void TAlvoQPrinter::AbortaTrabalho()
{
    if (m_pintor) {
        m_impressora.abort();
        m_pintor->end();
        m_pintor.reset();
    }
    DescartaArquivo();
}
