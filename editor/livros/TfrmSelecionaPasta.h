#pragma once
#include "kit/janelas/TVinhetariumFormDialogoConfirmacao.h"

class QToolButton;
class TConteudoAbrirHQ;

// "Seleção de Pasta": the folder a new book lives in, chosen from the volumes and folders (the book-file
// browser's lists without the file list), with a button that makes a new folder inside the current one.
// OK is not the default button, because Enter in the folder list opens the folder.
class TfrmSelecionaPasta : public TVinhetariumFormDialogoConfirmacao {
    Q_OBJECT
public:
    explicit TfrmSelecionaPasta(QWidget* dono = nullptr);

    // Shows the folder when it exists; otherwise the picker stays where it was.
    void SetPasta(const QString& pasta);
    QString GetPasta() const;
    // Shown modally; true when closed with OK.
    bool Executa();
    // Asks the new folder's name (the dialog hooks' one-line question) and makes it, with any missing
    // parent, inside the current folder, which it then becomes. A folder that cannot be made (no right
    // to write, a file of that name) is reported and the picker stays on the previous folder. True when
    // the folder was made.
    bool CriaPasta();

    QToolButton* btCriaPasta = nullptr;
    TConteudoAbrirHQ* Conteudo() const { return m_conteudo; }

private:
    TConteudoAbrirHQ* m_conteudo = nullptr;
};
