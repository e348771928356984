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

struct TNomesPagina {
    std::optional<QString> Imagem;
    std::optional<QString> HTML;
};

QString NomeListado(const QString& padrao, const TPagina& pagina, const QString& nomeLivro, const QString& extensao)
{
    return NomeArquivoHTML(ForcaExtensao(TPagina::FormataNome(padrao, pagina.GetNumero(), &pagina, nomeLivro), extensao));
}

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

    std::optional<TModeloHTML> modelo;
    QString motivoModelo;
    if (cfg.TipoLayout != 0)
        modelo = LeModeloHTML(cfg.LocalizacaoLayout, motivoModelo);

    // The names every page takes, in page order, before any page is rendered: a picture or page name an
    // earlier page took would overwrite that page's file.
    QStringList caminhosImagem, caminhosHTML, recusas;
    std::vector<const TPagina*> aRenderizar;
    QSet<QString> usados;
    for (size_t i = 0; i < paginas.size(); ++i) {
        const TPagina& pagina = *paginas[i];
        const QString caminhoImagem = JuntaCaminho(pasta, nomes[i].Imagem.value_or(NomeListado(opcoes.Padrao, pagina, nomeLivro, extensao)));
        const QString caminhoHTML = JuntaCaminho(pasta, nomes[i].HTML.value_or(NomeListado(opcoes.Padrao, pagina, nomeLivro, QStringLiteral("html"))));
        const bool aceitos = nomes[i].Imagem && nomes[i].HTML;
        const bool grava = aceitos && !usados.contains(caminhoImagem) && !usados.contains(caminhoHTML);
        if (grava) {
            usados.insert(caminhoImagem);
            usados.insert(caminhoHTML);
        }
        caminhosImagem << caminhoImagem;
        caminhosHTML << caminhoHTML;
        recusas << (!aceitos ? T::NomeRecusado : grava ? QString() : T::NomeRepetido);
        aRenderizar.push_back(grava ? &pagina : nullptr);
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

    TFilaRenderizacao fila(aRenderizar, opcoes, opcoes.Trabalhadores);
    for (size_t i = 0; i < paginas.size(); ++i) {
        TPagina& pagina = *paginas[i];
        if (progresso)
            progresso->Mensagem(MensagemConvertendo(pagina));
        const QString& caminhoImagem = caminhosImagem[int(i)];
        const QString& caminhoHTML = caminhosHTML[int(i)];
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
            ctx.Largura = codificada.Largura;
            ctx.Altura = codificada.Altura;
            ctx.Pagina = &pagina;
            ctx.Indice = int(i);
            ctx.Imagem = *nomes[i].Imagem;
            std::optional<QStringList> linhas;
            TCodificacaoHTML codificacao = TCodificacaoHTML::Windows1252;
            bool cancelada = false;
            if (cfg.TipoLayout == 0) {
                if (botoes && i > 0)
                    CopiaBotao(anterior, pasta, resultado);
                if (botoes && i + 1 < paginas.size())
                    CopiaBotao(proxima, pasta, resultado);
                linhas = LinhasPaginaSimples(cfg, ctx);
            } else if (modelo) {
                codificacao = modelo->Codificacao;
                linhas = LinhasPaginaPersonalizada(modelo->Linhas, cfg, ctx, continua);
                cancelada = !linhas;
                // A UTF-8 template that does not say so gets the byte order mark, which every browser reads.
                if (linhas && codificacao == TCodificacaoHTML::UTF8 && !modelo->Declarada) {
                    if (linhas->isEmpty())
                        linhas->append(QString());
                    linhas->first().prepend(QChar(0xFEFF));
                }
            } else {
                motivo = motivoModelo;
            }
            if (linhas) {
                const TResultadoArquivo escrita = GravaLinhasHTML(caminhoHTML, *linhas, codificacao, continua);
                if (escrita) {
                    if (resultado.PrimeiraPagina.isEmpty())
                        resultado.PrimeiraPagina = caminhoHTML;
                } else if (progresso && progresso->Cancelado()) {
                    cancelada = true;
                } else {
                    motivo = escrita.Motivo;
                }
            }
            if (cancelada)
                break;
            if (!motivo.isEmpty())
                resultado.AdicionaFalha(caminhoHTML, motivo);
        }
        if (progresso) {
            progresso->Avanca();
            if (progresso->Cancelado())
                break;
        }
    }
    return resultado;
}
