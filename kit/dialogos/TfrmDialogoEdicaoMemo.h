#pragma once
#include "kit/janelas/TVinhetariumFormDialogoConfirmacao.h"
#include "model/comum/Dialogos.h"
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

// The multi-line text dialog of the string-list properties: the lines in a memo, "&Limpa" empties it.
class TfrmDialogoEdicaoMemo : public TVinhetariumFormDialogoConfirmacao {
    Q_OBJECT
public:
    explicit TfrmDialogoEdicaoMemo(QWidget* dono = nullptr);

    void DefineLinhas(const QStringList& linhas);
    // The memo's lines (none for an empty memo).
    QStringList Linhas() const;

    QPlainTextEdit* Memo = nullptr;
    QPushButton* btLimpeza = nullptr;

    void btLimpezaClick();
};

// The holder the properties use: fill Linhas, run Executa, read Linhas back when it gives true.
class TVinhetariumMemoEdit {
public:
    QStringList Linhas;
    // Runs the dialog with a copy of the lines; on OK the lines are replaced by the memo's.
    bool Executa();
};
