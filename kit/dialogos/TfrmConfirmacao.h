#pragma once
#include "kit/janelas/TVinhetariumFormDialogoConfirmacao.h"
#include "model/comum/Dialogos.h"

class QLabel;
class QLineEdit;

// The one-line text input behind PerguntaConfirmacao: a prompt above an edit, character filters, a
// maximum length that also sets the dialog's width, and an optional ban on empty input. Typed
// characters that the filters refuse are swallowed; text that arrives any other way (pasted, dropped,
// an input method) is judged whole on every change, and OK stays off while it holds a refused
// character. Where the text names a file or folder, "." and ".." are refused too.
class TfrmConfirmacao : public TVinhetariumFormDialogoConfirmacao {
    Q_OBJECT
public:
    explicit TfrmConfirmacao(QWidget* dono = nullptr);

    void DefineTexto(const QString& texto);
    // The edit's maximum length (0 none) and the client width: 192 up to 12, 342 up to 30, else 484.
    void DefineTamanhoMaximo(int n);
    void DefinePermitidos(const TConjuntoCaracteres& permitidos);
    // The forbidden set; the set of file names also makes the text a file name.
    void DefineProibidos(const TConjuntoCaracteres& proibidos);
    void DefinePermiteVazio(bool permite);
    void DefineNomeArquivo(bool nomeArquivo);
    // Title and prompt, then the dialog runs modally; true when it closed with OK.
    bool Executa(const QString& rotulo, const QString& titulo);
    // Everything Executa does before running the dialog.
    void Prepara(const QString& rotulo, const QString& titulo);
    QString Texto() const;

    QLineEdit* edConfirmacao = nullptr;
    QLabel* lbConfirmacao = nullptr;

    // The client width DefineTamanhoMaximo asks for.
    int LarguraPedida() const { return m_larguraPedida; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void AtualizaOk();

    TConjuntoCaracteres m_permitidos;
    TConjuntoCaracteres m_proibidos;
    int m_larguraPedida = 484;
    bool m_permiteVazio = false;
    bool m_nomeArquivo = false;
};
