#pragma once
#include "kit/janelas/TVinhetariumFormDialogoConfirmacao.h"
#include <functional>

class TConteudoAbrirHQ;

// "Abrir HQ" as a browser of book files ("*.hq"). One window serves the whole run, so it opens where it
// was left; OK is enabled while a file is selected and is not the default button, because Enter in the
// folder list opens the folder. Its border is sizeable.
class TfrmAbrirHQ : public TVinhetariumFormDialogoConfirmacao {
    Q_OBJECT
public:
    // Runs a prepared window modally and gives its result; tests replace it so nothing blocks.
    using TExecutor = std::function<int(QDialog&)>;

    explicit TfrmAbrirHQ(const QString& pastaInicial, QWidget* dono = nullptr);

    // True when a file was chosen (ArquivoHQ).
    bool Executa();
    const QString& ArquivoHQ() const { return m_arquivo; }

    void DefineExecutor(TExecutor executor) { m_executor = std::move(executor); }

    TConteudoAbrirHQ* Conteudo() const { return m_conteudo; }

protected:
    bool BordaDimensionavel() const override { return true; }

private:
    void FileListBox1Change();
    void btOkClick();

    TExecutor m_executor;
    TConteudoAbrirHQ* m_conteudo = nullptr;
    QString m_arquivo;
};
