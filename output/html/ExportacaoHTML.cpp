#include "output/html/ExportacaoHTML.h"
#include "model/comum/Caminhos.h"
#include "model/comum/ImagensArquivo.h"
#include "model/comum/Ocorrencias.h"
#include "model/componentes/TPagina.h"
#include "model/livro/THQ.h"
#include "output/exportacao/FilaRenderizacao.h"
#include "output/exportacao/NomesExportacao.h"
#include "output/exportacao/TextosExportacao.h"
#include "output/html/PaginaHTML.h"
#include "output/html/Windows1252.h"
#include <QFileInfo>
#include <QSet>

namespace T = TextosExportacao;

namespace {

// One button picture, copied at most once a run; its failure is listed once.
struct TBotao {
    const QString& Origem;
    bool Tentado = false;
};

void CopiaBotao(TBotao& botao, const QString& pasta, TResultadoExportacao& resultado)
{
    if (botao.Tentado)
        return;
    botao.Tentado = true;
    const QString motivo = CopiaImagemBotao(botao.Origem, pasta);
    if (!motivo.isEmpty())
        resultado.AdicionaFalha(JuntaCaminho(pasta, NomeImagemBotao(botao.Origem)), motivo);
}

} // namespace

bool ModeloAceito(const QString& caminho)
{
    const QString nome = ParteNomeArquivo(caminho).toLower();
    return nome.endsWith(QLatin1String(".html")) || nome.endsWith(QLatin1String(".htm"))
        || nome.endsWith(QLatin1String(".txt"));
}

std::optional<TModeloHTML> LeModeloHTML(const QString& caminho, QString& motivo)
{
    motivo.clear();
    if (!ModeloAceito(caminho)) {
        motivo = T::LeiauteNaoAceito.arg(caminho);
        return std::nullopt;
    }
    QByteArray bytes;
    const TResultadoArquivo lido = LeArquivoRegular(caminho, bytes);
    if (!lido) {
        motivo = T::LeiauteIlegivel.arg(caminho, lido.Motivo);
        return std::nullopt;
    }
    const TTextoHTML texto = DecodificaHTML(bytes);
    TModeloHTML modelo;
    modelo.Linhas = SeparaLinhas(texto.Texto);
    modelo.Codificacao = texto.Codificacao;
    modelo.Declarada = texto.Declarada;
    return modelo;
}

QString CopiaImagemBotao(const QString& origem, const QString& pasta)
{
    const QString nome = NomeImagemBotao(origem);
    if (nome.isEmpty() || !QFileInfo::exists(origem))
        return QString();
    const QString destino = JuntaCaminho(pasta, nome);
    if (QFileInfo::exists(destino) || QFileInfo(destino).isSymLink())
        return QString();
    bool existia = false;
    const TResultadoArquivo r = CopiaArquivoRegular(origem, destino, TArquivoNovo::NaoSubstitui, &existia);
    if (r || existia)
        return QString();
    return T::ImagemBotaoIlegivel.arg(origem, r.Motivo);
}

bool GravaLinhas(const QString& caminho, const QStringList& linhas)
{
    return GravaLinhasHTML(caminho, linhas, TCodificacaoHTML::Windows1252).Sucesso;
}

TResultadoArquivo GravaLinhasHTML(const QString& caminho, const QStringList& linhas, TCodificacaoHTML codificacao,
    const std::function<bool()>& continua)
{
    TArquivoNovo arquivo(caminho);
    // Written in pieces, so a long page neither doubles in memory nor keeps Cancel waiting.
    constexpr qsizetype pedaco = 1 << 20;
    QByteArray bytes;
    for (const QString& linha : linhas) {
        bytes += CodificaTextoHTML(linha, codificacao);
        bytes += "\r\n";
        if (bytes.size() >= pedaco) {
            if (!arquivo.Escreve(bytes))
                break;
            bytes.clear();
            if (continua && !continua()) {
                arquivo.Descarta();
                break;
            }
        }
    }
    if (arquivo.Valido() && arquivo.Escreve(bytes) && arquivo.Conclui())
        return {true, QString()};
    arquivo.Descarta();
    return {false, arquivo.Motivo()};
}

TResultadoExportacao ExportaHTML(const THQ& hq, const std::vector<TPagina*>& paginas, const TOpcoesImagem& opcoes,
    const TRegHqHTML& cfg, const QString& pasta, IProgressoExportacao* progresso)
{
    TResultadoExportacao resultado;
    const QString nomeLivro = hq.GetNome();

    TContextoPaginaHTML ctx;
    ctx.NomeLivro = nomeLivro;
    ctx.Autor = hq.GetAutor();
    ctx.Ano = hq.GetAno();
    ctx.TotalPaginas = hq.QuantidadePaginas();

    std::optional<TModeloHTML> modelo;
    QString motivoModelo;
    if (cfg.TipoLayout != 0)
        modelo = LeModeloHTML(cfg.LocalizacaoLayout, motivoModelo);

    // The names every page takes, in page order, before any page is rendered: a picture or page name an
    // earlier page took would overwrite that page's file.
    // Every page gets a name (NomeImagemHTML mends one that could not be a file's), so only a name that
    // an earlier page took keeps a page from being written; the links lead only to the pages written,
    // never to a name that would open another page or none.
    QStringList imagens, nomesHTML, caminhosImagem, caminhosHTML, recusas;
    std::vector<const TPagina*> aRenderizar;
    std::vector<int> posicao; // in the links, or -1
    QSet<QString> usados;
    for (size_t i = 0; i < paginas.size(); ++i) {
        const TPagina& pagina = *paginas[i];
        const QString imagem = NomeImagemHTML(opcoes.Padrao, pagina, nomeLivro, opcoes.Formato);
        const QString nomeHTML = NomePaginaHTML(opcoes.Padrao, pagina, nomeLivro, opcoes.Formato);
        const QString caminhoImagem = JuntaCaminho(pasta, imagem);
        const QString caminhoHTML = JuntaCaminho(pasta, nomeHTML);
        const bool grava = !usados.contains(caminhoImagem) && !usados.contains(caminhoHTML);
        if (grava) {
            usados.insert(caminhoImagem);
            usados.insert(caminhoHTML);
            posicao.push_back(int(ctx.ArquivosHTML.size()));
            ctx.ArquivosHTML.push_back(nomeHTML);
        } else {
            posicao.push_back(-1);
        }
        imagens << imagem;
        nomesHTML << nomeHTML;
        caminhosImagem << caminhoImagem;
        caminhosHTML << caminhoHTML;
        recusas << (grava ? QString() : T::NomeRepetido);
        aRenderizar.push_back(grava ? &pagina : nullptr);
    }
    // The renderer cuts a picture past the largest page to fit: such a run writes nothing.
    if (!TamanhosCabem(paginas, opcoes)) {
        RecusaTamanhos(paginas, opcoes, caminhosImagem, resultado);
        return resultado;
    }

    // Asked within a long page: the window takes Cancel, and Cancel drops the page.
    const std::function<bool()> continua = [progresso] {
        if (!progresso)
            return true;
        progresso->Respira();
        return !progresso->Cancelado();
    };
    const bool botoes = cfg.TipoLayout == 0 && cfg.UsarNavegacao && cfg.UsarImagem;
    TBotao anterior {cfg.ImagemPaginaAnterior}, proxima {cfg.ImagemProximaPagina};

    // Writes page i's HTML file with the links in ctx; Escrita, Falha (the reason in `motivo`) or Cancelada.
    enum TDesfecho { Escrita, Falha, Cancelada };
    const auto escreveHTML = [&](size_t i, int largura, int altura, QString& motivo) {
        ctx.Largura = largura;
        ctx.Altura = altura;
        ctx.Pagina = paginas[i];
        ctx.Indice = posicao[i];
        ctx.Imagem = imagens[int(i)];
        std::optional<QStringList> linhas;
        TCodificacaoHTML codificacao = TCodificacaoHTML::Windows1252;
        if (cfg.TipoLayout == 0) {
            if (botoes && ctx.Indice > 0)
                CopiaBotao(anterior, pasta, resultado);
            if (botoes && ctx.Indice + 1 < int(ctx.ArquivosHTML.size()))
                CopiaBotao(proxima, pasta, resultado);
            linhas = LinhasPaginaSimples(cfg, ctx);
        } else if (modelo) {
            codificacao = modelo->Codificacao;
            linhas = LinhasPaginaPersonalizada(modelo->Linhas, cfg, ctx, continua);
            if (!linhas)
                return Cancelada;
            // A UTF-8 template that does not say so gets the byte order mark, which every browser reads.
            if (codificacao == TCodificacaoHTML::UTF8 && !modelo->Declarada) {
                if (linhas->isEmpty())
                    linhas->append(QString());
                linhas->first().prepend(QChar(0xFEFF));
            }
        } else {
            motivo = motivoModelo;
            return Falha;
        }
        const TResultadoArquivo escrita = GravaLinhasHTML(caminhosHTML[int(i)], *linhas, codificacao, continua);
        if (escrita)
            return Escrita;
        if (progresso && progresso->Cancelado())
            return Cancelada;
        motivo = escrita.Motivo;
        return Falha;
    };

    struct TPaginaEscrita {
        size_t Indice;
        int Largura;
        int Altura;
    };
    std::vector<TPaginaEscrita> escritas;
    bool cancelado = false;
    TFilaRenderizacao fila(aRenderizar, opcoes, opcoes.Trabalhadores);
    for (size_t i = 0; i < paginas.size() && !cancelado; ++i) {
        if (progresso)
            progresso->Mensagem(MensagemConvertendo(*paginas[i]));
        const QString& caminhoImagem = caminhosImagem[int(i)];
        const TPaginaCodificada codificada = fila.Toma();
        ListaOcorrencias().append(codificada.Ocorrencias);
        QString motivo = recusas[int(i)];
        if (motivo.isEmpty() && !codificada.Sucesso)
            motivo = T::PaginaNaoDesenhada;
        if (motivo.isEmpty())
            GravaImagemCodificada(caminhoImagem, codificada.Bytes, opcoes.Formato, &motivo);
        if (!motivo.isEmpty()) {
            resultado.AdicionaFalha(caminhoImagem, motivo);
        } else {
            const TDesfecho desfecho = escreveHTML(i, codificada.Largura, codificada.Altura, motivo);
            if (desfecho == Cancelada)
                break;
            if (desfecho == Escrita) {
                escritas.push_back({i, codificada.Largura, codificada.Altura});
                if (resultado.PrimeiraPagina.isEmpty())
                    resultado.PrimeiraPagina = caminhosHTML[int(i)];
            } else {
                resultado.AdicionaFalha(caminhosHTML[int(i)], motivo);
            }
        }
        if (progresso) {
            progresso->Avanca();
            cancelado = progresso->Cancelado();
        }
    }

    // A page the links counted on was not written after all (its picture or its page failed): the pages
    // written are written again, linked only among themselves, so none links to a page that is not there.
    // A cancelled run stops where it was.
    const bool completa = !cancelado && !(progresso && progresso->Cancelado());
    if (completa && !escritas.empty() && escritas.size() < ctx.ArquivosHTML.size()) {
        ctx.ArquivosHTML.clear();
        for (const TPaginaEscrita& e : escritas) {
            posicao[e.Indice] = int(ctx.ArquivosHTML.size());
            ctx.ArquivosHTML.push_back(nomesHTML[int(e.Indice)]);
        }
        for (const TPaginaEscrita& e : escritas) {
            QString motivo;
            const TDesfecho desfecho = escreveHTML(e.Indice, e.Largura, e.Altura, motivo);
            if (desfecho == Cancelada)
                break;
            if (desfecho == Falha)
                resultado.AdicionaFalha(caminhosHTML[int(e.Indice)], motivo);
        }
    }
    return resultado;
}
