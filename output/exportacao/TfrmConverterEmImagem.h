#pragma once
#include "kit/janelas/TVinhetariumFormDialogoConfirmacao.h"
#include "output/exportacao/ExportacaoImagens.h"
#include <QStringList>
#include <functional>
#include <vector>

class THQ;
class TControlesExportacao;

// The list of an export's failures, shown modally; tests replace it.
using TMostraFalhas = std::function<void(const QString& titulo, const QString& mensagem, const QStringList& linhas)>;
// The occurrence dialog, modal.
void MostraFalhasOcorrencias(const QString& titulo, const QString& mensagem, const QStringList& linhas);

// "Transformar em Imagem": pages of the book to picture files in a folder the caller gives. OK checks
// the choices and runs the export behind a progress window; the window closes when every page was
// written and stays open, its choices kept, after the list of failures.
class TfrmConverterEmImagem : public TVinhetariumFormDialogoConfirmacao {
    Q_OBJECT
public:
    explicit TfrmConverterEmImagem(QWidget* dono = nullptr);
    ~TfrmConverterEmImagem() override;

    TControlesExportacao* Controles = nullptr;
    TMostraFalhas MostraFalhas = MostraFalhasOcorrencias;

    // The pages the viewer handed over.
    void DefineSelecao(const std::vector<int>& paginas);
    // Everything Executa does before showing the window; false (after the message) for a book without
    // pages.
    bool Prepara(const THQ& hq, const QString& pasta);
    // Shows the window modally; true when an export ran and closed it.
    bool Executa(const THQ& hq, const QString& pasta);
    bool Sucesso() const { return m_sucesso; }
    // OK: validation, then the run.
    void btOkClick();
    bool Converte();

private:
    const THQ* m_hq = nullptr;
    QString m_pasta;
    bool m_sucesso = false;
};
