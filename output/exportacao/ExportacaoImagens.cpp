#include "output/exportacao/ExportacaoImagens.h"
#include "model/comum/Caminhos.h"
#include "model/comum/ImagensArquivo.h"
#include "model/componentes/TPagina.h"
#include "output/exportacao/NomesExportacao.h"
#include <QSet>
#include <exception>

std::unique_ptr<TBitmap> RenderizaPagina(const TPagina& pagina, const TOpcoesImagem& opcoes)
{
    if (opcoes.EmPixels)
        return pagina.GeraBitmap(opcoes.Tamanho.Largura, opcoes.Tamanho.Altura, true, opcoes.Suaviza);
    return pagina.GeraBitmapEscala(true, opcoes.Suaviza, (long double)opcoes.Tamanho.PorcentagemLargura / 100.0L,
        (long double)opcoes.Tamanho.PorcentagemAltura / 100.0L);
}

QString MensagemConvertendo(const TPagina& pagina)
{
    return QStringLiteral("Convertendo %1...").arg(pagina.GetNomeFormatado());
}

TResultadoExportacao ExportaImagens(const std::vector<TPagina*>& paginas, const QString& nomeLivro,
    const TOpcoesImagem& opcoes, const QString& pasta, IProgressoExportacao* progresso)
{
    TResultadoExportacao resultado;
    QSet<QString> escritos;
    const QString extensao = ExtensaoFormato(opcoes.Formato);
    for (TPagina* pagina : paginas) {
        if (progresso)
            progresso->Mensagem(MensagemConvertendo(*pagina));
        const std::optional<QString> nome = NomeImagemExportada(opcoes.Padrao, *pagina, nomeLivro, opcoes.Formato);
        const QString caminho = JuntaCaminho(pasta,
            nome ? *nome
                 : ForcaExtensao(TPagina::FormataNome(opcoes.Padrao, pagina->GetNumero(), pagina, nomeLivro), extensao));
        bool gravado = false;
        // Two pages of one run with the same name would leave only the later one on disk.
        if (nome && !escritos.contains(caminho)) {
            escritos.insert(caminho);
            try {
                const std::unique_ptr<TBitmap> bitmap = RenderizaPagina(*pagina, opcoes);
                gravado = bitmap && SalvaImagem(caminho, *bitmap, opcoes.Formato);
            } catch (const std::exception&) {
                gravado = false;
            }
        }
        if (!gravado) {
            resultado.Sucesso = false;
            resultado.Falhas << caminho;
        }
        if (progresso) {
            progresso->Avanca();
            if (progresso->Cancelado())
                break;
        }
    }
    return resultado;
}
