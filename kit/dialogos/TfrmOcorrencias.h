#pragma once
#include "kit/janelas/TVinhetariumFormDialogo.h"
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// A list of occurrences (problems met while loading or drawing pages, an export's failures) under a
// title and a message, read-only, in a sizeable dialog closed by "&Ok".
class TfrmOcorrencias : public TVinhetariumFormDialogo {
    Q_OBJECT
public:
    explicit TfrmOcorrencias(QWidget* dono = nullptr);

    // Title, message and a copy of the lines; then the dialog runs modally.
    void Mostra(const QString& titulo, const QString& mensagem, const QStringList& linhas);
    // Everything Mostra does before running the dialog.
    void Prepara(const QString& titulo, const QString& mensagem, const QStringList& linhas);

    QLabel* lbMensagem = nullptr;
    QPlainTextEdit* meOcorrencias = nullptr;
    QPushButton* btOK = nullptr;

protected:
    bool BordaDimensionavel() const override { return true; }
};
