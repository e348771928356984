/*
 * Renders a list of pages to picture files and gathers what failed. ExportaImagens first settles a
 * path or a refusal for each page, then checks the picture sizes, and last takes the pages from a
 * render queue and writes them. The lists caminhos, recusas and aRenderizar run parallel to
 * paginas, so one index links a page to its path, its refusal and its queued result. The size
 * helpers work without rendering, which lets an oversized run end before a file is written.
 */
#include "output/exportacao/ExportacaoImagens.h"
#include "editor/leiautes/TDadosRedimensiona.h"
#include "model/comum/Caminhos.h"
#include "model/comum/ImagensArquivo.h"
#include "model/componentes/TPagina.h"
#include "output/exportacao/NomesExportacao.h"
#include "output/exportacao/FilaRenderizacao.h"
#include "model/comum/Ocorrencias.h"
#include "output/exportacao/TextosExportacao.h"
#include <QSet>
#include <algorithm>
#include <cmath>
#include <exception>

std::unique_ptr<TBitmap> RenderizaPagina(const TPagina& pagina, const TOpcoesImagem& opcoes)
{
    if (opcoes.EmPixels)
        return pagina.GeraBitmap(opcoes.Tamanho.Largura, opcoes.Tamanho.Altura, true, opcoes.Suaviza);
    return pagina.GeraBitmapEscala(true, opcoes.Suaviza, (long double)opcoes.Tamanho.PorcentagemLargura / 100.0L,
        (long double)opcoes.Tamanho.PorcentagemAltura / 100.0L);
}

TTamanhoRenderizado TamanhoRenderizado(const TPagina& pagina, const TOpcoesImagem& opcoes)
{
    if (opcoes.EmPixels)
        return {(long double)opcoes.Tamanho.Largura, (long double)opcoes.Tamanho.Altura};
    // As GeraBitmapEscala: the page's size times the factor, halves to even.
    const long double fatorX = (long double)opcoes.Tamanho.PorcentagemLargura / 100.0L;
    const long double fatorY = (long double)opcoes.Tamanho.PorcentagemAltura / 100.0L;
    // nearbyint follows the current rounding mode, by default halves to even: at 50%, a width of
    // 125 gives 62.5 and becomes 62, while 127 gives 63.5 and becomes 64. A different rounding
    // here would make the check judge another size than the one rendered.
    return {std::nearbyint(pagina.GetLargura() * fatorX), std::nearbyint(pagina.GetAltura() * fatorY)};
}

bool TamanhoCabe(const TPagina& pagina, const TOpcoesImagem& opcoes)
{
    const TTamanhoRenderizado t = TamanhoRenderizado(pagina, opcoes);
    return PaginaCabe(Pixels, 1, t.Largura, t.Altura);
}

bool TamanhosCabem(const std::vector<TPagina*>& paginas, const TOpcoesImagem& opcoes)
{
    // An empty list passes, since no page exceeds the limit.
    return std::all_of(paginas.begin(), paginas.end(), [&](const TPagina* p) { return TamanhoCabe(*p, opcoes); });
}

void RecusaTamanhos(const std::vector<TPagina*>& paginas, const TOpcoesImagem& opcoes, const QStringList& caminhos,
    TResultadoExportacao& resultado)
{
    // Needs a path in caminhos for each page, at the same index. Pages that fit are not listed,
    // even though the run is refused as a whole.
    for (size_t i = 0; i < paginas.size(); ++i)
        if (!TamanhoCabe(*paginas[i], opcoes))
            resultado.AdicionaFalha(caminhos[int(i)], TextoPaginaGrandeDemais());
}

void TResultadoExportacao::AdicionaFalha(const QString& caminho, const QString& motivo)
{
    Sucesso = false;
    // Both lists grow together here, which keeps each reason at the index of its path.
    Falhas << caminho;
    Motivos << motivo;
}

QStringList LinhasFalhas(const TResultadoExportacao& resultado)
{
    QStringList linhas;
    for (qsizetype i = 0; i < resultado.Falhas.size(); ++i) {
        // value() gives an empty string past the end, so a path without a reason is shown bare.
        const QString motivo = resultado.Motivos.value(i);
        linhas << (motivo.isEmpty() ? resultado.Falhas[i] : resultado.Falhas[i] + QLatin1String(" (") + motivo + u')');
    }
    return linhas;
}

QString MensagemConvertendo(const TPagina& pagina)
{
    return QStringLiteral("Convertendo %1...").arg(pagina.GetNomeFormatado());
}

TResultadoExportacao ExportaImagens(const std::vector<TPagina*>& paginas, const QString& nomeLivro,
    const TOpcoesImagem& opcoes, const QString& pasta, IProgressoExportacao* progresso)
{
    TResultadoExportacao resultado;
    const QString extensao = ExtensaoFormato(opcoes.Formato);
    // Every page's file name first, in page order: the pages to render are known before any is rendered.
    QStringList caminhos, recusas;
    std::vector<const TPagina*> aRenderizar;
    QSet<QString> escritos;
    for (TPagina* pagina : paginas) {
        const std::optional<QString> nome = NomeImagemExportada(opcoes.Padrao, *pagina, nomeLivro, opcoes.Formato);
        // A page with a refused name still gets a path, so that the failure list can point to it.
        const QString caminho = JuntaCaminho(pasta,
            nome ? *nome
                 : ForcaExtensao(TPagina::FormataNome(opcoes.Padrao, pagina->GetNumero(), pagina, nomeLivro), extensao));
        caminhos << caminho;
        // Two pages of one run with the same name would leave only the later one on disk.
        const bool grava = nome && !escritos.contains(caminho);
        // Only paths that will be written are remembered, so a refused name does not block a later
        // page.
        if (grava)
            escritos.insert(caminho);
        // An empty entry marks a page to be written; any other text is already its failure reason.
        recusas << (!nome ? TextosExportacao::NomeRecusado : grava ? QString() : TextosExportacao::NomeRepetido);
        // The null keeps the queue in step with paginas: if the second of three pages repeats a
        // name, the queue receives page, null, page.
        aRenderizar.push_back(grava ? pagina : nullptr);
    }
    // The renderer cuts a picture past the largest page to fit: such a run writes nothing.
    if (!TamanhosCabem(paginas, opcoes)) {
        RecusaTamanhos(paginas, opcoes, caminhos, resultado);
        return resultado;
    }

    TFilaRenderizacao fila(aRenderizar, opcoes, opcoes.Trabalhadores);
    for (size_t i = 0; i < paginas.size(); ++i) {
        if (progresso)
            progresso->Mensagem(MensagemConvertendo(*paginas[i]));
        // Runs once for each page, refused ones included; skipping one would pair the following
        // results with the wrong paths.
        const TPaginaCodificada pagina = fila.Toma();
        // Appended here, not by the workers, so the occurrences enter the shared list in page
        // order.
        ListaOcorrencias().append(pagina.Ocorrencias);
        // The first reason found is kept, and the file is written only while there is none, so a
        // refused or repeated name never reaches the disk.
        QString motivo = recusas[int(i)];
        if (motivo.isEmpty() && !pagina.Sucesso)
            motivo = TextosExportacao::PaginaNaoDesenhada;
        if (motivo.isEmpty())
            GravaImagemCodificada(caminhos[int(i)], pagina.Bytes, opcoes.Formato, &motivo);
        if (!motivo.isEmpty())
            resultado.AdicionaFalha(caminhos[int(i)], motivo);
        if (progresso) {
            // Failed pages advance the progress too. Cancel is read after the page was handled, so
            // its file stays, and stopping does not by itself clear Sucesso.
            progresso->Avanca();
            if (progresso->Cancelado())
                break;
        }
    }
    return resultado;
}
