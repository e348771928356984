/*
 * Keeps two lists of picture operations, the visible rows and the queue, and carries the queue out
 * on disk. Enfileira and Exclui change the rows only; MontaFila copies them into the queue, and
 * ProcessaFila works on the queue alone, so it must come after MontaFila. RecarregaLinhas rebuilds
 * the rows from the folder and, for a new book, from the queue.
 */
#include "editor/livros/TImagensHQ.h"
#include "model/comum/Caminhos.h"
#include "model/comum/Dialogos.h"
#include "model/comum/ImagensArquivo.h"
#include "model/comum/NomesImagem.h"
#include "model/comum/NumerosTexto.h"
#include "platform/Arquivos.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

// The name is the one the folder listing gave: ':' and '\' in it are letters of the name, not
// separators, so the file acted on is the file the row shows.
QString TOperacaoArquivo::Caminho() const
{
    return CaminhoNaPasta(Pasta, Nome);
}

QString TamanhoArquivoTexto(int64_t bytes)
{
    // The upper limits are inclusive and the divisions drop the remainder: 1024 is still shown in
    // bytes, 1536 gives 1 KB, and 1048577 gives 1 MB. A negative size counts as 0.
    if (bytes <= 1024)
        return FormataInteiro(int(std::max<int64_t>(bytes, 0))) + QStringLiteral(" bytes");
    if (bytes <= 1048576)
        return FormataInteiro(int(bytes / 1024)) + QStringLiteral(" KB");
    // Capped before the narrowing to int, which a huge size would otherwise overflow.
    return FormataInteiro(int(std::min<int64_t>(bytes / 1048576, INT32_MAX))) + QStringLiteral(" MB");
}

std::vector<TOperacaoArquivo> ListaImagensPasta(const QString& pasta, uint8_t operacao)
{
    std::vector<TOperacaoArquivo> lista;
    if (pasta.isEmpty())
        return lista;
    // Regular files only (a FIFO would stop the copy waiting for a writer), and no hidden ones, as a
    // desktop file list shows them.
    for (const TEntradaPasta& e : LeEntradasPasta(pasta)) {
        if (!e.Regular || e.Nome.startsWith(u'.') || !ExtensaoImagemValida(e.Nome))
            continue;
        TOperacaoArquivo o;
        o.Operacao = operacao;
        o.Nome = e.Nome;
        o.Pasta = pasta;
        o.Tipo = NomeTipoImagem(e.Nome);
        o.Tamanho = TamanhoArquivoTexto(e.Tamanho);
        lista.push_back(o);
    }
    std::stable_sort(lista.begin(), lista.end(),
        [](const TOperacaoArquivo& a, const TOperacaoArquivo& b) {
            // Names that differ only in case compare equal here, so the exact comparison settles
            // them: "A.jpg" comes before "a.jpg" whatever order the folder gave.
            const int c = a.Nome.compare(b.Nome, Qt::CaseInsensitive);
            return c != 0 ? c < 0 : a.Nome < b.Nome;
        });
    return lista;
}

void TImagensHQ::SetPastaImagensHQ(const QString& pasta)
{
    if (pasta == m_pastaImagens)
        return;
    m_pastaImagens = pasta;
    RecarregaLinhas();
}

void TImagensHQ::SetHQExistente(bool existente)
{
    if (existente == m_hqExistente)
        return;
    // The rows are not rebuilt here; they follow at the next RecarregaLinhas.
    m_hqExistente = existente;
    m_fila.clear();
}

void TImagensHQ::RecarregaLinhas()
{
    m_linhas = ListaImagensPasta(m_pastaImagens, TOperacaoArquivo::NaPasta);
    // MontaFila also puts pictures already in the folder into the queue. Those are added only when
    // the listing lacks their name, or they would show twice; pending copies and moves are always
    // added.
    if (!m_hqExistente)
        for (const TOperacaoArquivo& o : m_fila)
            if (o.Operacao != TOperacaoArquivo::NaPasta
                || std::none_of(m_linhas.begin(), m_linhas.end(), [&](const TOperacaoArquivo& l) { return l.Nome == o.Nome; }))
                m_linhas.push_back(o);
}

QStringList TImagensHQ::ListaArquivosFila() const
{
    QStringList l;
    for (const TOperacaoArquivo& o : m_fila)
        l << o.Caminho();
    return l;
}

QString TImagensHQ::MotivoRecusa(const TOperacaoArquivo& arquivo)
{
    const QString motivo = MotivoNomeImagemRecusado(arquivo.Nome);
    if (motivo.isEmpty())
        return motivo;
    return TextosNomesImagem::AdicaoRecusada.arg(NomeImagemParaMensagem(arquivo.Nome), motivo);
}

bool TImagensHQ::Enfileira(const QString& pasta, const TOperacaoArquivo& arquivo, uint8_t operacao)
{
    if (!MotivoRecusa(arquivo).isEmpty())
        return false;
    // Rows hold both folder pictures and earlier additions, so one check covers both. The
    // comparison is case-sensitive.
    if (std::any_of(m_linhas.begin(), m_linhas.end(), [&](const TOperacaoArquivo& l) { return l.Nome == arquivo.Nome; }))
        return false;
    TOperacaoArquivo o = arquivo;
    o.Operacao = operacao;
    o.Pasta = pasta;
    m_linhas.push_back(o);
    return true;
}

void TImagensHQ::Exclui(std::vector<int> marcadas, const TPergunta& pergunta)
{
    // Sorted and without duplicates, then walked backwards, so that erasing a row never shifts one
    // still to be handled: {3, 1, 3} becomes {1, 3}, row 3 goes first and row 1 keeps its index.
    std::sort(marcadas.begin(), marcadas.end());
    marcadas.erase(std::unique(marcadas.begin(), marcadas.end()), marcadas.end());
    int lembrada = mrNo;
    for (auto i = marcadas.rbegin(); i != marcadas.rend(); ++i) {
        const int r = *i;
        if (r < 0 || size_t(r) >= m_linhas.size())
            continue;
        const TOperacaoArquivo& o = m_linhas[size_t(r)];
        if (o.Operacao == TOperacaoArquivo::NaPasta) {
            // A plain yes or no counts for one picture and the next one asks again; only the "to
            // all" answers last. With no callback the answer is no, so no picture is deleted.
            if (lembrada != mrYesToAll && lembrada != mrNoToAll)
                lembrada = pergunta ? pergunta(TextosImagensHQ::ConfirmaExclusao.arg(o.Nome), true) : mrNo;
            if (lembrada != mrYes && lembrada != mrYesToAll)
                continue;
            if (!ApagaArquivo(o.Caminho())) {
                // The file is still there, so its row stays.
                const int resposta = pergunta ? pergunta(TextosImagensHQ::FalhaExclusao.arg(o.Caminho()), false) : mrCancel;
                if (resposta == mrCancel)
                    return;
                continue;
            }
        }
        // A queued operation gets here directly: only its row goes, and its source file is not
        // touched.
        m_linhas.erase(m_linhas.begin() + r);
    }
}

void TImagensHQ::MontaFila()
{
    m_fila = m_linhas;
}

TImagensHQ::TResultado TImagensHQ::ProcessaFila(const TProgresso& progresso, const TPergunta& pergunta)
{
    bool pendente = false;
    for (TOperacaoArquivo& o : m_fila) {
        if (o.Operacao == TOperacaoArquivo::NaPasta)
            continue;
        const QString mensagem = (o.Operacao == TOperacaoArquivo::Mover ? TextosImagensHQ::Movendo : TextosImagensHQ::Copiando).arg(o.Nome);
        // Asked before the file is touched. Cancelling keeps the queue, where finished entries are
        // already marked NaPasta, so a later run skips them.
        if (progresso && !progresso(mensagem))
            return Cancelada;
        const QString origem = o.Caminho();
        if (!CopiaArquivo(origem, CaminhoNaPasta(m_pastaImagens, o.Nome), false)) {
            const int resposta = pergunta ? pergunta(TextosImagensHQ::FalhaCopia.arg(origem), false) : mrCancel;
            if (resposta == mrCancel)
                return Abortada;
            pendente = true;
            continue;
        }
        // Only a good copy lets the source go.
        if (o.Operacao == TOperacaoArquivo::Mover)
            ApagaArquivo(origem);
        // The entry is changed inside the queue itself and now points at the copy, so Caminho
        // gives the new place.
        o.Operacao = TOperacaoArquivo::NaPasta;
        o.Pasta = m_pastaImagens;
    }
    if (pendente)
        return Incompleta;
    m_fila.clear();
    return Concluida;
}

TImagensHQ::TResultado TImagensHQ::CriaPastaEProcessaFila(const TProgresso& progresso, const TPergunta& pergunta)
{
    if (!m_pastaImagens.isEmpty())
        ForceDirectories(m_pastaImagens);
    const TResultado resultado = ProcessaFila(progresso, pergunta);
    // Done however the run ended, so pictures copied before a cancel or an abort show up as being
    // in the folder.
    RecarregaLinhas();
    return resultado;
}
