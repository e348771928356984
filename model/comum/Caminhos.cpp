#include "model/comum/Caminhos.h"
#include "platform/Arquivos.h"
#include "platform/Ascii.h"
#include <vector>

namespace {

TConjuntoCaracteres ConjuntoArquivoInvalidos()
{
    TConjuntoCaracteres conjunto;
    for (unsigned char c : {'"', '*', '/', ':', '<', '>', '?', '\\', '|'})
        conjunto.set(c);
    return conjunto;
}

TConjuntoCaracteres ConjuntoNomeValidos()
{
    TConjuntoCaracteres conjunto;
    auto faixa = [&conjunto](int de, int ate) {
        for (int c = de; c <= ate; ++c)
            conjunto.set(size_t(c));
    };
    faixa(0x20, 0x20);
    faixa(0x23, 0x26);
    faixa(0x2D, 0x2E);
    faixa(0x30, 0x3B);
    faixa(0x40, 0x5A);
    faixa(0x5F, 0x5F);
    faixa(0x61, 0x7A);
    for (int c : {0xA8, 0xC7, 0xE0, 0xE1, 0xE3, 0xE7, 0xEC, 0xED, 0xF2, 0xF3, 0xF5})
        conjunto.set(size_t(c));
    return conjunto;
}

bool Separador(QChar c)
{
    return c == u'/' || c == u'\\';
}

// The extension of the name part, '.' included; empty when there is none.
QString ExtensaoNome(const QString& nome)
{
    for (qsizetype i = nome.size() - 1; i >= 0; --i) {
        const QChar c = nome[i];
        if (c == u'.')
            return nome.mid(i);
        if (Separador(c) || c == u':')
            break;
    }
    return QString();
}

} // namespace

const TConjuntoCaracteres CaracteresArquivoInvalidos = ConjuntoArquivoInvalidos();
const TConjuntoCaracteres CaracteresNomeValidos = ConjuntoNomeValidos();

QString JuntaCaminho(const QString& pasta, const QString& nome)
{
    if (pasta.isEmpty() || Separador(pasta.back()))
        return pasta + nome;
    return pasta + u'/' + nome;
}

QString CaminhoArquivo(const QString& pasta, const QString& arquivo)
{
    QString nome = ExtraiNomeArquivo(arquivo);
    // A stored path ending in "." or ".." would name the folder itself or its parent, not a file in it.
    if (nome == QLatin1String(".") || nome == QLatin1String(".."))
        nome = QStringLiteral("_");
    return JuntaCaminho(pasta, nome);
}

QString PastaAplicacao()
{
    return PastaPrograma();
}

QString ForcaExtensao(const QString& nome, const QString& extensao)
{
    if (extensao.size() < 2)
        return nome;
    const QString ext = extensao.startsWith(u'.') ? extensao : u'.' + extensao;
    if (MaiusculasAscii(ExtensaoNome(nome)) == MaiusculasAscii(ext))
        return nome;
    return nome + ext;
}

QString ProcuraPasta(const QString& base, const QString& pasta, const QStringList& outros)
{
    QStringList nomes {pasta};
    nomes << outros;
    for (const QString& nome : nomes) {
        const QString caminho = JuntaCaminho(base, nome);
        if (DirectoryExists(caminho))
            return caminho;
        // Folders made on a machine that ignores letter case may differ from our names in case only.
        const QString achado = LocalizaCaminho(caminho);
        if (!achado.isEmpty() && DirectoryExists(achado))
            return achado;
    }
    return JuntaCaminho(base, pasta);
}

QString RemoveAcentos(const QString& texto)
{
    QString resultado = texto;
    for (QChar& c : resultado) {
        const char16_t u = c.unicode();
        char16_t novo = 0;
        if (u >= 0xC0 && u <= 0xC4)
            novo = u'A';
        else if (u == 0xC7)
            novo = u'C';
        else if (u >= 0xC8 && u <= 0xCB)
            novo = u'E';
        else if (u >= 0xCC && u <= 0xCF)
            novo = u'I';
        else if (u == 0xD1)
            novo = u'N';
        else if (u >= 0xD2 && u <= 0xD6)
            novo = u'O';
        else if (u >= 0xD9 && u <= 0xDC)
            novo = u'U';
        else if (u >= 0xE0 && u <= 0xE4)
            novo = u'a';
        else if (u == 0xE7)
            novo = u'c';
        else if (u >= 0xE8 && u <= 0xEB)
            novo = u'e';
        else if (u >= 0xEC && u <= 0xEF)
            novo = u'i';
        else if (u == 0xF1)
            novo = u'n';
        else if (u >= 0xF2 && u <= 0xF6)
            novo = u'o';
        else if (u >= 0xF9 && u <= 0xFC)
            novo = u'u';
        if (novo)
            c = QChar(novo);
    }
    return resultado;
}

QString NomeArquivoHTML(const QString& titulo)
{
    QString nome = RemoveAcentos(titulo);
    for (QChar& c : nome) {
        const char16_t u = c.unicode();
        // Spaces as the export always did; separators, drive colons, the other characters no file name
        // may hold and control characters likewise, so a title can never reach outside the export folder.
        const bool proibido
            = u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F) || (u < 256 && CaracteresArquivoInvalidos.test(u));
        if (u == u' ' || proibido)
            c = u'_';
        else if (u >= u'A' && u <= u'Z')
            c = QChar(u + 32);
    }
    if (nome == QLatin1String(".") || nome == QLatin1String(".."))
        nome.fill(u'_');
    return nome;
}

bool SubstituiTexto(
    QStringList& linhas, const QString& antigo, const QString& novo, const std::function<bool()>& continua)
{
    if (antigo.isEmpty())
        return true;
    // The leftmost occurrences that do not overlap, found in one pass over each line (Knuth-Morris-Pratt
    // on the text with a to z folded), and the line built anew: replacing in place moved the rest of the
    // line at every occurrence, which took minutes on a long template line.
    const qsizetype n = antigo.size();
    const QString padrao = MaiusculasAscii(antigo);
    std::vector<qsizetype> falha(size_t(n), 0);
    for (qsizetype i = 1, k = 0; i < n; ++i) {
        while (k > 0 && padrao[i] != padrao[k])
            k = falha[size_t(k - 1)];
        if (padrao[i] == padrao[k])
            ++k;
        falha[size_t(i)] = k;
    }
    constexpr qsizetype passo = 1 << 16;
    qsizetype ateVerificar = passo;
    for (QString& linha : linhas) {
        const qsizetype tamanho = linha.size();
        QString resultado;
        qsizetype copiado = 0; // the line up to here is already in resultado
        qsizetype k = 0;
        for (qsizetype i = 0; i < tamanho; ++i) {
            if (--ateVerificar == 0) {
                ateVerificar = passo;
                if (continua && !continua())
                    return false;
            }
            const QChar c = MaiusculaAscii(linha[i]);
            while (k > 0 && c != padrao[k])
                k = falha[size_t(k - 1)];
            if (c == padrao[k])
                ++k;
            if (k == n) {
                // Inserted text is never searched again: the search starts afresh after the occurrence.
                const qsizetype inicio = i + 1 - n;
                if (resultado.isNull())
                    resultado.reserve(tamanho);
                resultado.append(QStringView(linha).mid(copiado, inicio - copiado));
                resultado.append(novo);
                copiado = i + 1;
                k = 0;
            }
        }
        if (!resultado.isNull()) {
            resultado.append(QStringView(linha).mid(copiado));
            linha = std::move(resultado);
        }
    }
    return true;
}

void SubstituiTexto(QStringList& linhas, const QString& antigo, const QString& novo)
{
    SubstituiTexto(linhas, antigo, novo, {});
}
