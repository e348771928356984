#pragma once
#include "editor/livros/IAdicionaImagensHQ.h"
#include "editor/livros/TImagensHQ.h"
#include "kit/janelas/TVinhetariumFormDialogoConfirmacao.h"

class QLabel;
class QTableWidget;
class TConteudoAbrirHQ;
class TPreviaImagem;
class TVinhetariumGridTabela;
class TVinhetariumGroupBox;

// "Adicionar Imagens à HQ": on the left any folder's pictures, on the right the pictures in the book's
// picture folder and the copies (blue) and moves (red) queued into it. For a book on disk the queue runs
// at OK; for a book being created it waits until the book dialog is confirmed (ExecutaFila). One window
// serves the whole run.
class TfrmAdicionaImagensHQ : public TVinhetariumFormDialogoConfirmacao, public IAdicionaImagensHQ {
    Q_OBJECT
public:
    explicit TfrmAdicionaImagensHQ(QWidget* dono = nullptr);
    ~TfrmAdicionaImagensHQ() override;

    void SetHQExistente(bool existente) override;
    void SetPastaImagensHQ(const QString& pasta) override;
    void Executa() override;
    bool ExecutaFila() override;
    QStringList ListaArquivosFila() const override;
    void LimpaFila() override;

    // Everything Executa does before showing the window.
    void Prepara();
    // The folder listed on the left.
    void SetPastaAtual(const QString& pasta);
    TImagensHQ& Imagens() { return m_imagens; }

    // A double click on a row of the left list (1-based data row).
    void grPastaAtualDblClick(int linha);
    void btCopiarClick();
    void btMoverClick();
    void btExcluirClick();
    void btOkClick();
    void MarcaTodas(TVinhetariumGridTabela* grade, bool marca);
    void PreenchePastaAtual();
    void PreencheImagensHQ();

    TConteudoAbrirHQ* Pastas = nullptr;
    TPreviaImagem* Previa = nullptr;
    QTableWidget* grPastaAtual = nullptr;
    QTableWidget* grImagensDiponiveis = nullptr;
    TVinhetariumGridTabela* GradePasta = nullptr;
    TVinhetariumGridTabela* GradeHQ = nullptr;
    QPushButton* btCopiar = nullptr;
    QPushButton* btMover = nullptr;
    QPushButton* btExcluir = nullptr;

private:
    void Enfileira(uint8_t operacao);
    // The message for a file that was not queued: the name the book file cannot hold, or already there.
    static QString MotivoNaoEnfileirou(const TOperacaoArquivo& arquivo);
    TImagensHQ::TResultado RodaFila();
    std::vector<int> Marcadas(TVinhetariumGridTabela* grade) const;
    int Pergunta(const QString& texto, bool comTodos);
    void AtualizaPrevia(bool daHQ, int linha);

    TImagensHQ m_imagens;
};
