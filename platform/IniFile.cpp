#include "IniFile.h"
#include "platform/ExcecoesPlataforma.h"
#include "Numeros.h"
#include "Win1252.h"
#include <QFile>
#include <QSaveFile>

// The file is read again on every call and rewritten whole on every write, so two objects on the same
// file (and the user's own editing) always agree. Lines that are not sections or keys stay as they were.

namespace {

struct Linhas {
    QStringList linhas;

    static Linhas Le(const QString& arquivo)
    {
        Linhas l;
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            return l;
        QString texto = DeWin1252(f.readAll());
        texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        texto.replace(u'\r', u'\n');
        l.linhas = texto.split(u'\n');
        if (!l.linhas.isEmpty() && l.linhas.last().isEmpty())
            l.linhas.removeLast(); // the final line break
        return l;
    }

    void Grava(const QString& arquivo) const
    {
        QByteArray bytes;
        for (const QString& linha : linhas) {
            bytes += ParaWin1252(linha);
            bytes += "\r\n";
        }
        // The write is buffered: a full disk shows only when the buffer is flushed, and a commit after a
        // failed flush would replace the old file with a cut one.
        QSaveFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush() || !f.commit())
            throw EInOutError(EInOutError::ErroDeEscrita, QStringLiteral("Unable to write to %1").arg(arquivo));
    }

    // The name of a "[section]" line, or a null string when the line is not one.
    static QString Secao(const QString& linha)
    {
        const QString t = linha.trimmed();
        if (!t.startsWith(u'['))
            return {};
        const qsizetype fim = t.indexOf(u']');
        return (fim < 0 ? t.mid(1) : t.mid(1, fim - 1)).trimmed();
    }

    // The key of a "key=value" line (comments and lines without '=' have none).
    static bool Chave(const QString& linha, QString& chave, QString& valor)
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

    static bool Igual(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

    // Lines [inicio, fim) of the first section of that name: inicio is its header line; -1 when absent.
    bool Faixa(const QString& secao, int& inicio, int& fim) const
    {
        inicio = -1;
        for (int i = 0; i < linhas.size(); ++i) {
            const QString s = Secao(linhas[i]);
            if (s.isNull())
                continue;
            if (inicio >= 0) {
                fim = i;
                return true;
            }
            if (Igual(s, secao))
                inicio = i;
        }
        fim = int(linhas.size());
        return inicio >= 0;
    }

    int LinhaChave(const QString& secao, const QString& chave, QString* valor = nullptr) const
    {
        int inicio, fim;
        if (!Faixa(secao, inicio, fim))
            return -1;
        for (int i = inicio + 1; i < fim; ++i) {
            QString k, v;
            if (Chave(linhas[i], k, v) && Igual(k, chave)) {
                if (valor)
                    *valor = v;
                return i;
            }
        }
        return -1;
    }
};

// A line break inside a name or value would split its line in two on the next read.
QString UmaLinha(QString texto)
{
    texto.replace(u'\r', u' ');
    texto.replace(u'\n', u' ');
    return texto;
}

} // namespace

TIniFile::TIniFile(const QString& arquivo)
    : m_arquivo(arquivo)
{
}

QString TIniFile::ReadString(const QString& secao, const QString& chave, const QString& padrao) const
{
    QString valor;
    return Linhas::Le(m_arquivo).LinhaChave(secao, chave, &valor) >= 0 ? valor : padrao;
}

void TIniFile::WriteString(const QString& secao, const QString& chave, const QString& valor)
{
    Linhas l = Linhas::Le(m_arquivo);
    const QString s = UmaLinha(secao).trimmed();
    const QString k = UmaLinha(chave).trimmed();
    const QString v = UmaLinha(valor);
    const int linha = l.LinhaChave(s, k);
    if (linha >= 0) {
        QString antiga, ignorado;
        Linhas::Chave(l.linhas[linha], antiga, ignorado);
        l.linhas[linha] = antiga + u'=' + v; // the key keeps its spelling in the file
    } else {
        int inicio, fim;
        if (l.Faixa(s, inicio, fim)) {
            // After the section's last non-blank line.
            int pos = fim;
            while (pos > inicio + 1 && l.linhas[pos - 1].trimmed().isEmpty())
                --pos;
            l.linhas.insert(pos, k + u'=' + v);
        } else {
            if (!l.linhas.isEmpty() && !l.linhas.last().trimmed().isEmpty())
                l.linhas.append(QString());
            l.linhas.append(u'[' + s + u']');
            l.linhas.append(k + u'=' + v);
        }
    }
    l.Grava(m_arquivo);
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
    int inicio, fim;
    return Linhas::Le(m_arquivo).Faixa(secao, inicio, fim);
}

bool TIniFile::ValueExists(const QString& secao, const QString& chave) const
{
    return Linhas::Le(m_arquivo).LinhaChave(secao, chave) >= 0;
}

QStringList TIniFile::ReadSection(const QString& secao) const
{
    const Linhas l = Linhas::Le(m_arquivo);
    QStringList chaves;
    int inicio, fim;
    if (!l.Faixa(secao, inicio, fim))
        return chaves;
    for (int i = inicio + 1; i < fim; ++i) {
        QString k, v;
        if (Linhas::Chave(l.linhas[i], k, v) && !chaves.contains(k, Qt::CaseInsensitive))
            chaves.append(k);
    }
    return chaves;
}

QStringList TIniFile::ReadSections() const
{
    const Linhas l = Linhas::Le(m_arquivo);
    QStringList secoes;
    for (const QString& linha : l.linhas) {
        const QString s = Linhas::Secao(linha);
        if (!s.isNull() && !secoes.contains(s, Qt::CaseInsensitive))
            secoes.append(s);
    }
    return secoes;
}

void TIniFile::EraseSection(const QString& secao)
{
    Linhas l = Linhas::Le(m_arquivo);
    int inicio, fim;
    if (!l.Faixa(secao, inicio, fim))
        return;
    l.linhas.erase(l.linhas.begin() + inicio, l.linhas.begin() + fim);
    l.Grava(m_arquivo);
}

void TIniFile::DeleteKey(const QString& secao, const QString& chave)
{
    Linhas l = Linhas::Le(m_arquivo);
    const int linha = l.LinhaChave(secao, chave);
    if (linha < 0)
        return;
    l.linhas.removeAt(linha);
    l.Grava(m_arquivo);
}
