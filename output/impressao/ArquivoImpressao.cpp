/*
 * Judges a print destination by what the file system holds at its path, and words printing
 * failures for the user. Recusa returns an empty string to accept the path and hands errno values
 * other than ENOENT to Causa, which groups related errors under one text. FalhaArquivo and
 * FalhaImpressora build the detail that Falha puts under the general failure line.
 */
#include "ArquivoImpressao.h"
#include "TextosImpressao.h"
#include "platform/ArquivosSeguros.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>

namespace ArquivoImpressao {

QString Recusa(const QString& caminho)
{
    if (caminho.isEmpty())
        return TextosImpressao::CausaSemArquivo;
    struct stat st { };
    // lstat describes the link itself; stat would follow it and the symbolic link test below could
    // not succeed.
    if (::lstat(QFile::encodeName(caminho).constData(), &st) == 0) {
        if (S_ISLNK(st.st_mode))
            return TextosImpressao::CausaLinkSimbolico;
        if (S_ISDIR(st.st_mode))
            return TextosImpressao::CausaEUmaPasta;
        if (!S_ISREG(st.st_mode))
            return TextosImpressao::CausaNaoArquivoComum;
        return QString();
    }
    // ENOENT may mean a new file or a missing folder, which the next check tells apart.
    if (errno != ENOENT)
        return Causa(errno);
    // A new file: its folder must be there.
    const QString pasta = QFileInfo(caminho).absolutePath();
    // stat follows links here, so a folder reached through a symbolic link is accepted.
    if (::stat(QFile::encodeName(pasta).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return TextosImpressao::CausaPastaInexistente;
    return QString();
}

QString Causa(int erro)
{
    switch (erro) {
    case EACCES:
    case EPERM:
        return TextosImpressao::CausaSemPermissao;
    case EROFS:
        return TextosImpressao::CausaSomenteLeitura;
    case ENOSPC:
    case EDQUOT:
        return TextosImpressao::CausaDiscoCheio;
    case ENOENT:
    case ENOTDIR:
        return TextosImpressao::CausaPastaInexistente;
    case EISDIR:
        return TextosImpressao::CausaEUmaPasta;
    case ELOOP:
        return TextosImpressao::CausaLinkSimbolico;
    default:
        return MotivoErro(erro);
    }
}

QString Falha(const QString& detalhe)
{
    return TextosImpressao::FalhaImpressora + QLatin1Char('\n') + detalhe;
}

QString FalhaArquivo(const QString& caminho, const QString& causa)
{
    return Falha(TextosImpressao::DetalheArquivo.arg(QDir::toNativeSeparators(caminho), causa));
}

QString FalhaImpressora(const QString& impressora, const QString& causa)
{
    // Without a printer name there is nothing to fill the detail with, so causa is dropped.
    if (impressora.isEmpty())
        return Falha(TextosImpressao::SemImpressora);
    return Falha(TextosImpressao::DetalheImpressora.arg(impressora, causa));
}

} // namespace ArquivoImpressao
