#pragma once
#include <QWidget>

class QComboBox;
class QListWidget;
class QTreeWidget;

// The content of the book-file browser: a drive drop-down (the mounted volumes and the home folder)
// tied to a folder list (the folders from the root down to the current one, then its sub-folders) tied
// to a file list with the book files of the current folder. Kept apart from the window's frame and
// footer so it can sit in any dialog base. The folders are read when asked (DefinePasta, Atualiza),
// never in the background, so what it shows is always what the last call found.
class TConteudoAbrirHQ : public QWidget {
    Q_OBJECT
public:
    explicit TConteudoAbrirHQ(const QString& pastaInicial, QWidget* parent = nullptr);

    // Shows the folder; a folder that does not exist gives way to its nearest existing parent, and to
    // the home folder when none is left.
    void DefinePasta(const QString& pasta);
    const QString& Pasta() const { return m_pasta; }
    // Reads the drives, the folder and its files again; the selected file is dropped.
    void Atualiza();
    // The full path of the file selected in the file list; empty when none is.
    QString ArquivoSelecionado() const;

    QComboBox* DriveComboBox1 = nullptr;
    QTreeWidget* DirectoryListBox1 = nullptr;
    QListWidget* FileListBox1 = nullptr;

signals:
    // The file selection changed (ArquivoSelecionado tells what is selected now).
    void SelecaoArquivoMudou();
    // A double click on a file, or Enter in the file list.
    void ArquivoConfirmado();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void PreencheUnidades();
    void PreenchePastas();
    void PreencheArquivos();
    void SelecionaUnidadeDaPasta();
    void EscolheUnidade(int indice);

    QString m_pasta;
};
