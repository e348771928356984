/*
 * Supplies the Portuguese status texts for loading a page and picks which one shows once a render
 * ends. Occurrence lines become sentences for the user, and a render failure is worded to travel
 * in the same list.
 */
#include "editor/superficie/TStatusCarga.h"
#include "editor/superficie/IAvisosSuperficie.h"
#include "model/comum/Ocorrencias.h"

QString TStatusCarga::TextoCarregando()
{
    return QStringLiteral("Carregando Página, aguarde...");
}

QString TStatusCarga::TextoErros()
{
    return QStringLiteral("Houve erros ao carregar a página");
}

QString TStatusCarga::TextoFalha()
{
    return QStringLiteral("Não foi possível desenhar a página");
}

QString TStatusCarga::LinhaFalha(const QString& motivo)
{
    return TextoFalha() + QStringLiteral(": ") + motivo;
}

QString TStatusCarga::TituloErros()
{
    return QStringLiteral("Erros na Página");
}

QString TStatusCarga::MensagemErros()
{
    return QStringLiteral("Os seguintes erros aconteceram ao carregar a página:");
}

void TStatusCarga::Mostra(IAvisosSuperficie& avisos, const QStringList& ocorrencias, bool falhou)
{
    // Failure is tested first, so it wins over any occurrences the same render left.
    if (falhou)
        avisos.MostraErrosCarga(TextoFalha());
    else if (ocorrencias.isEmpty())
        avisos.LimpaMensagem();
    else
        avisos.MostraErrosCarga(TextoErros());
}

QStringList TStatusCarga::LinhasErros(const QStringList& ocorrencias)
{
    QStringList linhas;
    for (const QString& linha : ocorrencias) {
        bool ok = false;
        // The code is the first three characters: "001C:\\x.jpg" splits into 1 and the file path.
        // `ok` matters because toInt gives 0 for text that is no number. A line from LinhaFalha
        // starts with letters, so it passes through unchanged.
        const int codigo = linha.left(3).toInt(&ok);
        const QString nome = linha.mid(3);
        if (ok && codigo == OcorrenciaArquivoAusente)
            linhas << QStringLiteral("O arquivo %1 não foi encontrado ou não pôde ser carregado.").arg(nome);
        else if (ok && codigo == OcorrenciaFonteAusente)
            linhas << QStringLiteral("A fonte %1 não está instalada.").arg(nome);
        else
            linhas << linha;
    }
    return linhas;
}
