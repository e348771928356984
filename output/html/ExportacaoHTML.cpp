#include "output/html/ExportacaoHTML.h"
#include "model/comum/Caminhos.h"
#include "model/comum/ImagensArquivo.h"
#include "model/componentes/TPagina.h"
#include "model/livro/THQ.h"
#include "output/exportacao/NomesExportacao.h"
#include "output/html/PaginaHTML.h"
#include "output/exportacao/FilaRenderizacao.h"
#include "model/comum/Ocorrencias.h"
#include "output/html/Windows1252.h"
#include "platform/Bitmap.h"
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <exception>
#include <optional>

namespace {

struct TNomesPagina {
    std::optional<QString> Imagem;
    std::optional<QString> HTML;
};

QString NomeListado(const QString& padrao, const TPagina& pagina, const QString& nomeLivro, const QString& extensao)
{
    return NomeArquivoHTML(ForcaExtensao(TPagina::FormataNome(padrao, pagina.GetNumero(), &pagina, nomeLivro), extensao));
}

std::optional<QStringList> LeModelo(const QString& caminho)
{
    if (!ModeloAceito(caminho))
        return std::nullopt;
    QFile arquivo(caminho);
    if (!QFileInfo(caminho).isFile() || !arquivo.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = arquivo.readAll();
    if (arquivo.error() != QFileDevice::NoError)
        return std::nullopt;
    return SeparaLinhas(DecodificaWindows1252(bytes));
}

} // namespace

bool ModeloAceito(const QString& caminho)
{
    const QString nome = ParteNomeArquivo(caminho).toLower();
    return nome.endsWith(QLatin1String(".html")) || nome.endsWith(QLatin1String(".htm"))
        || nome.endsWith(QLatin1String(".txt"));
}

void CopiaImagemBotao(const QString& origem, const QString& pasta)
{
    const QString nome = NomeImagemBotao(origem);
    if (nome.isEmpty() || !QFileInfo(origem).isFile())
        return;
    const QString destino = JuntaCaminho(pasta, nome);
    if (QFileInfo::exists(destino) || QFileInfo(destino).isSymLink())
        return;
    QFile::copy(origem, destino);
}

bool GravaLinhas(const QString& caminho, const QStringList& linhas)
{
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = LinhasWindows1252(linhas);
    if (arquivo.write(bytes) != bytes.size())
        return false;
    return arquivo.commit();
}

TResultadoExportacao ExportaHTML(const THQ& hq, const std::vector<TPagina*>& paginas, const TOpcoesImagem& opcoes,
    const TRegHqHTML& cfg, const QString& pasta, IProgressoExportacao* progresso)
{
    TResultadoExportacao resultado;
    const QString nomeLivro = hq.GetNome();
    const QString extensao = ExtensaoFormato(opcoes.Formato);

    std::vector<TNomesPagina> nomes;
    TContextoPaginaHTML ctx;
    ctx.NomeLivro = nomeLivro;
    ctx.Autor = hq.GetAutor();
    ctx.Ano = hq.GetAno();
    ctx.TotalPaginas = hq.QuantidadePaginas();
    for (TPagina* pagina : paginas) {
        TNomesPagina n {NomeImagemHTML(opcoes.Padrao, *pagina, nomeLivro, opcoes.Formato),
            NomePaginaHTML(opcoes.Padrao, *pagina, nomeLivro)};
        ctx.ArquivosHTML.push_back(n.HTML.value_or(QString()));
        nomes.push_back(n);
    }

    std::optional<QStringList> modelo;
    if (cfg.TipoLayout != 0)
        modelo = LeModelo(cfg.LocalizacaoLayout);

    // The names every page takes, in page order, before any page is rendered: a picture or page name an
    // earlier page took would overwrite that page's file.
    QStringList caminhosImagem, caminhosHTML;
    std::vector<const TPagina*> aRenderizar;
    QSet<QString> usados;
    for (size_t i = 0; i < paginas.size(); ++i) {
        const TPagina& pagina = *paginas[i];
        const QString caminhoImagem = JuntaCaminho(pasta, nomes[i].Imagem.value_or(NomeListado(opcoes.Padrao, pagina, nomeLivro, extensao)));
        const QString caminhoHTML = JuntaCaminho(pasta, nomes[i].HTML.value_or(NomeListado(opcoes.Padrao, pagina, nomeLivro, QStringLiteral("html"))));
        const bool grava = nomes[i].Imagem && nomes[i].HTML && !usados.contains(caminhoImagem) && !usados.contains(caminhoHTML);
        if (grava) {
            usados.insert(caminhoImagem);
            usados.insert(caminhoHTML);
        }
        caminhosImagem << caminhoImagem;
        caminhosHTML << caminhoHTML;
        aRenderizar.push_back(grava ? &pagina : nullptr);
    }

    TFilaRenderizacao fila(aRenderizar, opcoes, opcoes.Trabalhadores);
    for (size_t i = 0; i < paginas.size(); ++i) {
        TPagina& pagina = *paginas[i];
        if (progresso)
            progresso->Mensagem(MensagemConvertendo(pagina));
        const QString& caminhoImagem = caminhosImagem[int(i)];
        const QString& caminhoHTML = caminhosHTML[int(i)];
        const TPaginaCodificada codificada = fila.Toma();
        ListaOcorrencias().append(codificada.Ocorrencias);
        QString falha;
        if (!aRenderizar[i]) {
            falha = caminhoImagem;
        } else {
            bool gravada = false;
            if (codificada.Sucesso && GravaImagemCodificada(caminhoImagem, codificada.Bytes, opcoes.Formato)) {
                gravada = true;
                ctx.Largura = codificada.Largura;
                ctx.Altura = codificada.Altura;
            }
            if (!gravada) {
                falha = caminhoImagem;
            } else {
                ctx.Pagina = &pagina;
                ctx.Indice = int(i);
                ctx.Imagem = *nomes[i].Imagem;
                bool escrita = false;
                if (cfg.TipoLayout == 0) {
                    if (cfg.UsarNavegacao && cfg.UsarImagem) {
                        if (i > 0)
                            CopiaImagemBotao(cfg.ImagemPaginaAnterior, pasta);
                        if (i + 1 < paginas.size())
                            CopiaImagemBotao(cfg.ImagemProximaPagina, pasta);
                    }
                    escrita = GravaLinhas(caminhoHTML, LinhasPaginaSimples(cfg, ctx));
                } else if (modelo) {
                    escrita = GravaLinhas(caminhoHTML, LinhasPaginaPersonalizada(*modelo, cfg, ctx));
                }
                if (!escrita)
                    falha = caminhoHTML;
                else if (resultado.PrimeiraPagina.isEmpty())
                    resultado.PrimeiraPagina = caminhoHTML;
            }
        }
        if (!falha.isEmpty()) {
            resultado.Sucesso = false;
            resultado.Falhas << falha;
        }
        if (progresso) {
            progresso->Avanca();
            if (progresso->Cancelado())
                break;
        }
    }
    return resultado;
}
