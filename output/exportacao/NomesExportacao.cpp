#include "output/exportacao/NomesExportacao.h"
#include "model/comum/Caminhos.h"
#include "model/comum/ImagensArquivo.h"
#include "model/componentes/TPagina.h"
#include "model/livro/THQ.h"
#include <algorithm>

namespace {

QString SemControles(QString nome)
{
    // A NUL would end the name where the system reads it (a crafted book's page "a\0b" wrote "a" without
    // its extension); no other control character belongs in a file name either.
    for (QChar& c : nome)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = u'_';
    return nome;
}

std::optional<QString> NomeExpandido(const QString& padrao, const TPagina& pagina, const QString& nomeLivro)
{
    const QString nome = ParteNomeArquivo(SemControles(TPagina::FormataNome(padrao, pagina.GetNumero(), &pagina, nomeLivro)));
    if (!NomeArquivoAceito(nome))
        return std::nullopt;
    return nome;
}

// The base name of a page's HTML files. When the cut leaves no name (a page named "Fim :" or ".."), the
// whole expanded name is kept with its separators made '_', as NomeArquivoHTML does with every other
// character no file name may hold: the page is written, and the links to it lead to it.
QString BaseHTML(const QString& padrao, const TPagina& pagina, const QString& nomeLivro)
{
    if (const std::optional<QString> nome = NomeExpandido(padrao, pagina, nomeLivro))
        return *nome;
    QString nome = SemControles(TPagina::FormataNome(padrao, pagina.GetNumero(), &pagina, nomeLivro));
    for (QChar& c : nome)
        if (c == u'/' || c == u'\\' || c == u':')
            c = u'_';
    if (nome.isEmpty())
        nome = QStringLiteral("_");
    if (!NomeArquivoAceito(nome))
        nome.fill(u'_');
    return nome;
}

QString NomeHTML(const QString& base, const QString& extensao)
{
    return NomeArquivoHTML(ForcaExtensao(base, extensao));
}

// The system takes names of at most 255 bytes. A longer base is cut from its end until the picture's name
// and the page's both fit, so that they still share it.
QString BaseQueCabe(QString base, int formato)
{
    constexpr qsizetype bytesMaximos = 255;
    const auto cabe = [&] {
        return NomeHTML(base, ExtensaoFormato(formato)).toUtf8().size() <= bytesMaximos
            && NomeHTML(base, QStringLiteral("html")).toUtf8().size() <= bytesMaximos;
    };
    const auto corta = [&base](qsizetype tamanho) {
        base.truncate(tamanho);
        // Never half a character.
        if (!base.isEmpty() && base.back().isHighSurrogate())
            base.chop(1);
    };
    if (base.size() > bytesMaximos)
        corta(bytesMaximos);
    while (base.size() > 1 && !cabe())
        corta(base.size() - 1);
    return base;
}

} // namespace

std::vector<TPagina*> PaginasExportadas(
    const THQ& hq, int escolha, int inicial, int final, const std::vector<int>& selecao)
{
    std::vector<TPagina*> paginas;
    if (escolha == epPaginaAtual) {
        if (TPagina* atual = hq.GetPaginaAtual())
            paginas.push_back(atual);
        return paginas;
    }
    if (escolha == epIntervalo && final < inicial)
        std::swap(inicial, final);
    for (int n = 1; n <= hq.QuantidadePaginas(); ++n) {
        if (escolha == epIntervalo && (n < inicial || n > final))
            continue;
        if (escolha == epSelecao && std::find(selecao.begin(), selecao.end(), n) == selecao.end())
            continue;
        if (escolha != epTodas && escolha != epIntervalo && escolha != epSelecao)
            continue;
        if (TPagina* p = hq.GetPagina(n))
            paginas.push_back(p);
    }
    return paginas;
}

QString ParteNomeArquivo(const QString& nome)
{
    for (qsizetype i = nome.size() - 1; i >= 0; --i)
        if (nome[i] == u'/' || nome[i] == u'\\' || nome[i] == u':')
            return nome.mid(i + 1);
    return nome;
}

bool NomeArquivoAceito(const QString& nome)
{
    return !nome.isEmpty() && nome != QLatin1String(".") && nome != QLatin1String("..");
}

std::optional<QString> NomeImagemExportada(
    const QString& padrao, const TPagina& pagina, const QString& nomeLivro, int formato)
{
    const std::optional<QString> nome = NomeExpandido(padrao, pagina, nomeLivro);
    if (!nome)
        return std::nullopt;
    return ForcaExtensao(*nome, ExtensaoFormato(formato));
}

QString NomeImagemHTML(const QString& padrao, const TPagina& pagina, const QString& nomeLivro, int formato)
{
    return NomeHTML(BaseQueCabe(BaseHTML(padrao, pagina, nomeLivro), formato), ExtensaoFormato(formato));
}

QString NomePaginaHTML(const QString& padrao, const TPagina& pagina, const QString& nomeLivro, int formato)
{
    return NomeHTML(BaseQueCabe(BaseHTML(padrao, pagina, nomeLivro), formato), QStringLiteral("html"));
}
