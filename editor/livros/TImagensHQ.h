#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

// One picture file and what is to happen to it: moved (0) or copied (1) into the book's picture
// folder, or already there (2).
struct TOperacaoArquivo {
    enum : uint8_t { Mover = 0, Copiar = 1, NaPasta = 2 };
    uint8_t Operacao = NaPasta;
    QString Nome;
    QString Pasta;
    QString Tipo;
    QString Tamanho;
    QString Caminho() const;
};

// A file size as the picture lists show it: bytes up to 1024, KB up to 1048576, MB above (integer
// division), with thousands separators.
QString TamanhoArquivoTexto(int64_t bytes);
// The picture files (".bmp", ".jpg", ".jpeg") of a folder, sorted by name, as operations of the kind
// given, with their type and size texts.
std::vector<TOperacaoArquivo> ListaImagensPasta(const QString& pasta, uint8_t operacao);

// What the add-pictures window does, without its widgets: the right-hand list (the pictures in the
// book's folder and the queued copies and moves), the queue kept for a book that does not exist yet,
// deleting and running the queue. Questions go through the callbacks, so all of it runs headless.
class TImagensHQ {
public:
    // The answers the window gives (modal results of the message dialog).
    using TPergunta = std::function<int(const QString& texto, bool comTodos)>;
    // Progress: the message for the file about to be handled; false when the user cancelled.
    using TProgresso = std::function<bool(const QString& mensagem)>;

    const QString& PastaImagensHQ() const { return m_pastaImagens; }
    void SetPastaImagensHQ(const QString& pasta);
    bool HQExistente() const { return m_hqExistente; }
    // A change empties the queue.
    void SetHQExistente(bool existente);

    // The right-hand list again: the folder's pictures, then (for a new book) the queued operations.
    void RecarregaLinhas();
    const std::vector<TOperacaoArquivo>& Linhas() const { return m_linhas; }
    const std::vector<TOperacaoArquivo>& Fila() const { return m_fila; }
    QStringList ListaArquivosFila() const;
    void LimpaFila() { m_fila.clear(); }

    // Queues a file of `pasta` for copying or moving; false (and nothing queued) when a row of that name
    // is already on the right, or when the book file could not hold the name (MotivoRecusa).
    bool Enfileira(const QString& pasta, const TOperacaoArquivo& arquivo, uint8_t operacao);
    // Why a file cannot be added by its name, for the user (empty when it can): the copy would be
    // faithful, but a picture choosing it would be saved under another name and lost.
    static QString MotivoRecusa(const TOperacaoArquivo& arquivo);
    // Deletes the ticked rows (indices into Linhas), the last first. A picture in the book's folder is
    // deleted after the question (yes, no, yes to all, no to all); a queued operation is withdrawn without
    // one. A file that cannot be deleted keeps its row; the message's Cancel stops the loop.
    void Exclui(std::vector<int> marcadas, const TPergunta& pergunta);
    // The queue becomes the right-hand list (what OK keeps).
    void MontaFila();
    enum TResultado { Concluida, Incompleta, Cancelada, Abortada };
    // Runs the queued copies and moves into the picture folder. A move deletes its source only after a
    // good copy; a copy never overwrites. A failed copy asks: Cancel aborts the run (Abortada), OK leaves
    // it queued and goes on (Incompleta). Done operations become "in the folder"; a run that did everything empties
    // the queue, so its pictures never reach another book.
    TResultado ProcessaFila(const TProgresso& progresso, const TPergunta& pergunta);
    // Makes the picture folder, then runs the queue; true only when everything was done.
    bool ExecutaFila(const TProgresso& progresso, const TPergunta& pergunta)
    {
        return CriaPastaEProcessaFila(progresso, pergunta) == Concluida;
    }
    // The same, telling how the run ended.
    TResultado CriaPastaEProcessaFila(const TProgresso& progresso, const TPergunta& pergunta);

private:
    QString m_pastaImagens;
    bool m_hqExistente = true;
    std::vector<TOperacaoArquivo> m_linhas;
    std::vector<TOperacaoArquivo> m_fila;
};

namespace TextosImagensHQ {
inline const QString JaExiste = QStringLiteral("O arquivo %1 já existe ou já foi incluído na pasta de imagens da HQ.");
inline const QString ConfirmaExclusao
    = QStringLiteral("A imagem %1 já se encontra na pasta de trabalho. Confirma exclusão desta imagem?");
inline const QString FalhaExclusao = QStringLiteral("Não foi possível excluir o arquivo %1.");
inline const QString FalhaCopia = QStringLiteral("Não foi possível copiar o arquivo %1 para a pasta de trabalho.");
inline const QString Movendo = QStringLiteral("Movendo arquivo %1...");
inline const QString Copiando = QStringLiteral("Copiando arquivo %1...");
} // namespace TextosImagensHQ
