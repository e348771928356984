#include "output/exportacao/NomesExportacao.h"
#include "model/comum/Caminhos.h"
#include "model/comum/ImagensArquivo.h"
#include "model/componentes/TPagina.h"
#include "model/livro/THQ.h"
#include <algorithm>

namespace {

std::optional<QString> NomeExpandido(const QString& padrao, const TPagina& pagina, const QString& nomeLivro)
{
    QString nome = ParteNomeArquivo(TPagina::FormataNome(padrao, pagina.GetNumero(), &pagina, nomeLivro));
    // A NUL would end the name where the system reads it (a crafted book's page "a\0b" wrote "a" without
    // its extension); no other control character belongs in a file name either.
    for (QChar& c : nome)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = u'_';
    if (!NomeArquivoAceito(nome))
        return std::nullopt;
    return nome;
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

std::optional<QString> NomeImagemHTML(const QString& padrao, const TPagina& pagina, const QString& nomeLivro, int formato)
{
    const std::optional<QString> nome = NomeExpandido(padrao, pagina, nomeLivro);
    if (!nome)
        return std::nullopt;
    return NomeArquivoHTML(ForcaExtensao(*nome, ExtensaoFormato(formato)));
}

std::optional<QString> NomePaginaHTML(const QString& padrao, const TPagina& pagina, const QString& nomeLivro)
{
    const std::optional<QString> nome = NomeExpandido(padrao, pagina, nomeLivro);
    if (!nome)
        return std::nullopt;
    return NomeArquivoHTML(ForcaExtensao(*nome, QStringLiteral("html")));
}
