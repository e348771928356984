#pragma once
#include <QByteArray>
#include <QString>
#include <memory>

class QIODevice;

// Files the program writes for the user (books, drawings, exported pictures and pages, copies) and files it
// reads at the user's choice (templates, button pictures). A written file is whole on disk or reported as failed,
// with the reason; it is never written through a symbolic link, so a link planted under its name cannot
// carry the bytes out of the chosen folder. A file read must be a regular file: a FIFO, a device or a
// folder is refused without opening it, so none of them can hang the program.

// The reason for a failed system call, in the user's words ("não há espaço no disco", ...).
QString MotivoErro(int erro);

// From here on a write past the process's file-size limit (`ulimit -f`) fails like a write to a full disk,
// with its reason, instead of ending the program with the signal the system sends by default, which would
// lose the work not yet saved and leave the temporary file being written behind. Called once at start-up.
void SobreviveLimiteTamanhoArquivo();

// What became of one file.
struct TResultadoArquivo {
    bool Sucesso = false;
    QString Motivo; // empty on success
    explicit operator bool() const { return Sucesso; }
};

// A new file under a name, written in pieces: the bytes go to a fresh temporary file in the target's
// folder (created exclusively, so never through a link), are flushed to the disk, and only then is the
// temporary file renamed to the name. Replacing, an existing file, link or FIFO at the name is replaced
// (the link itself, not what it points to); a folder in the way is a failure. Without replacing, anything
// at the name makes it fail with Existia() set. An unconcluded file leaves nothing behind. A file the user
// keeps as a link of his own (a book, a drawing) is saved with SegueLink: the file the link points to is the
// one replaced, and the link stays.
class TArquivoNovo {
public:
    enum TModo { Substitui, NaoSubstitui };
    enum TLink { SubstituiLink, SegueLink };
    explicit TArquivoNovo(const QString& caminho, TModo modo = Substitui, TLink link = SubstituiLink);
    ~TArquivoNovo();
    TArquivoNovo(const TArquivoNovo&) = delete;
    TArquivoNovo& operator=(const TArquivoNovo&) = delete;

    // False once anything failed; later writes do nothing.
    bool Escreve(const char* dados, qint64 tamanho);
    bool Escreve(const QByteArray& dados) { return Escreve(dados.constData(), dados.size()); }
    // The same file as a device, for writers that stream records; what it buffers is written by Conclui.
    // A write the system refuses fails there and then, and its reason is kept.
    QIODevice& Arquivo();
    // Flushes, closes and puts the file under its name; false (and nothing under the name changed) on
    // any failure.
    bool Conclui();
    // Drops what was written.
    void Descarta();

    bool Valido() const { return m_motivo.isEmpty(); }
    const QString& Motivo() const { return m_motivo; }
    bool Existia() const { return m_existia; }

private:
    class TDispositivo;
    bool Falha(int erro);
    bool EsvaziaArquivo();

    QByteArray m_destino;
    QByteArray m_temporario;
    TModo m_modo;
    int m_fd = -1;
    std::unique_ptr<TDispositivo> m_arquivo;
    bool m_existia = false;
    QString m_motivo;
};

// The bytes written as the file, as TArquivoNovo does.
TResultadoArquivo GravaArquivo(const QString& caminho, const QByteArray& bytes, TArquivoNovo::TModo modo = TArquivoNovo::Substitui);

// True when the name holds a regular file (following links); false for a FIFO, device, folder or nothing.
bool ArquivoRegular(const QString& caminho);
// The whole content of a regular file (a link to one counts). Anything else is refused by its kind before
// it is opened, and the file is opened without blocking, so one swapped for a FIFO meanwhile cannot hang.
TResultadoArquivo LeArquivoRegular(const QString& caminho, QByteArray& bytes);
// A regular file copied in pieces to a new file, as TArquivoNovo writes it. `existia` tells that the
// copy failed only because something already had the name (without replacing).
TResultadoArquivo CopiaArquivoRegular(const QString& origem, const QString& destino, TArquivoNovo::TModo modo,
    bool* existia = nullptr);
