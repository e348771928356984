#include "Arquivos.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

bool FileExists(const QString& caminho)
{
    return !caminho.isEmpty() && QFileInfo(caminho).isFile();
}

bool DirectoryExists(const QString& caminho)
{
    return !caminho.isEmpty() && QFileInfo(caminho).isDir();
}

bool ForceDirectories(const QString& caminho)
{
    return !caminho.isEmpty() && QDir().mkpath(caminho);
}

bool CopiaArquivo(const QString& origem, const QString& destino, bool sobrescreve)
{
    if (!FileExists(origem))
        return false;
    if (QFileInfo::exists(destino)) {
        if (!sobrescreve || QFileInfo(origem).canonicalFilePath() == QFileInfo(destino).canonicalFilePath())
            return false;
        if (!QFile::remove(destino))
            return false;
    }
    return QFile::copy(origem, destino);
}

bool ApagaArquivo(const QString& caminho)
{
    return FileExists(caminho) && QFile::remove(caminho);
}

bool MoveArquivo(const QString& origem, const QString& destino)
{
    if (!QFileInfo::exists(origem) || QFileInfo::exists(destino))
        return false;
    return QFile::rename(origem, destino);
}

static QStringList Ordena(QStringList nomes)
{
    std::sort(nomes.begin(), nomes.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return nomes;
}

QStringList ListaArquivos(const QString& pasta, const QString& padrao)
{
    QDir dir(pasta);
    if (pasta.isEmpty() || !dir.exists())
        return {};
    const QStringList filtros = padrao.isEmpty() ? QStringList() : QStringList {padrao};
    return Ordena(dir.entryList(filtros, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

QStringList ListaPastas(const QString& pasta)
{
    QDir dir(pasta);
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
    return QFileInfo::exists(atual) ? atual : QString();
}

QString LocalizaCaminho(const QString& caminho)
{
    if (caminho.isEmpty())
        return {};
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
    if (dados.isEmpty() || !QDir::isAbsolutePath(dados))
        dados = QDir::homePath() + QStringLiteral("/.local/share");
    const QString pasta = ComBarra(dados) + QStringLiteral("vinhetarium/");
    QDir().mkpath(pasta);
    return pasta;
}
