#pragma once
#include "kit/janelas/TVinhetariumFormDialogoConfirmacao.h"
#include <QStringList>
#include <functional>

class QListWidget;
class QListWidgetItem;
class QSplitter;
class TIniFile;
class TPainelMoldura;
class TPreviaImagem;

// One picture file of the list: its folder (with the trailing separator) and its name.
struct TImagemEmArquivo {
    QString Pasta;
    QString Nome;
    QString Caminho() const;
};

// "Selecione a Imagem": the picture files of the book's picture folder in a sorted list with a preview
// beside it; "&Localizar" picks a file anywhere with the desktop's open dialog instead. OK is enabled only
// while a file is selected, so a picture is never given an empty file, and a file whose name (or outside
// folder) the book file cannot hold is refused with the reason.
class TfrmSelecionaImagem : public TVinhetariumFormDialogoConfirmacao {
    Q_OBJECT
public:
    // `ini`: the settings file the list width and the preview switch are kept in (may be null).
    explicit TfrmSelecionaImagem(TIniFile* ini = nullptr, QWidget* dono = nullptr);
    ~TfrmSelecionaImagem() override;

    // Adds the folder's .bmp, .jpg and .jpeg files (any letter case); a missing folder adds nothing.
    void CarregaPasta(const QString& pasta);
    void AdicionaArquivo(const QString& caminho);
    // Pictures waiting to be copied into the book's folder (a book still being created): each full path
    // is listed unless a file of that name is listed already, and they are listed again after
    // "&Adicionar Imagens" empties the list.
    void AdicionaArquivosFila(const QStringList& caminhos);
    // Selects the entry of that name (exactly, else ignoring letter case), or none.
    void SelecionaArquivo(const QString& nome);
    // With files listed and no outside folder the window runs; otherwise straight to the open dialog.
    bool Executa(const QString& pastaExterna);
    QString ArquivoSelecionado() const;
    QString PastaExterna() const { return m_pastaExterna; }
    QString Pasta() const { return m_pasta; }
    bool Selecionou() const { return m_selecionou; }
    void AtualizaPrevia();
    // The desktop's open-picture dialog; true with the chosen full path.
    bool LocalizaArquivo();
    void btOkClick();
    void btLocalizaClick();
    void btAdicionarImagensClick();
    // The open dialog (start folder, preselected full path; true with the chosen path). Tests replace it.
    std::function<bool(const QString& pasta, const QString& arquivo, QString& escolhido)> AoLocalizar;
    // The add-images dialog on the book folder; empty leaves the button without effect.
    std::function<void(const QString& pasta)> AoAdicionarImagens;
    // The waiting pictures as they stand after "&Adicionar Imagens" (the user may have queued more);
    // empty keeps those given to AdicionaArquivosFila.
    std::function<QStringList()> AoListarFila;

    QWidget* pnAux = nullptr;
    QWidget* pnListaArquivos = nullptr;
    QListWidget* lsArquivos = nullptr;
    QSplitter* Splitter1 = nullptr;
    QWidget* pnPrevia = nullptr;
    TPreviaImagem* prImagem = nullptr;
    QPushButton* btLocaliza = nullptr;
    QPushButton* btAdicionarImagens = nullptr;

    static constexpr int TamanhoScrollerPadrao = 249;
    // The list pane's width as kept: at least 1 pixel of the list and of the preview stays visible.
    static int LimitaTamanhoScroller(int tamanho, int larguraTotal);

protected:
    void FormCreate() override;
    bool BordaDimensionavel() const override { return true; }
    void showEvent(QShowEvent* evento) override;

private:
    // True when the book file holds the name and the outside folder as they are; otherwise the user is
    // told why and the choice is not taken.
    bool AceitaEscolha(const QString& nome, const QString& pastaExterna);
    QListWidgetItem* ItemSelecionado() const;
    void LimpaLista();
    void LeConfiguracao();
    void GravaConfiguracao();

    TIniFile* m_ini;
    QString m_pasta;
    QStringList m_fila;
    QString m_pastaExterna;
    QString m_arquivoDialogo;
    bool m_selecionou = false;
    int m_tamanhoScroller = TamanhoScrollerPadrao;
};
