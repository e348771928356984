#pragma once
#include <QDialog>
#include <QString>
#include <QUrl>
#include <functional>

class QAction;
class QTextBrowser;
class QToolButton;
class QWidget;

// Hands an address to the desktop's browser (or, with "print", to its print service); tests replace it.
class IAbreNavegador {
public:
    virtual ~IAbreNavegador() = default;
    virtual void Abre(const QUrl& endereco) = 0;
};
// The desktop's own handler (QDesktopServices).
IAbreNavegador& NavegadorSistema();

// The address of a local file for a browser.
QUrl EnderecoArquivo(const QString& caminho);

// Copies the document to the target. Nothing happens when both name the same file (compared as the
// canonical paths, so a link to the document counts as the document). Otherwise the copy is written
// to a temporary file beside the target and renamed over it, so the target is never lost half-way.
// False when nothing could be copied.
bool GravaCopiaDocumento(const QString& documento, const QString& alvo);

// A local HTML file shown inside the program, modally, with the actions: open it in the desktop's
// browser, print it, save a copy. A plain window (no own title bar), its texts fixed.
class TfrmNavegadorHTML : public QDialog {
    Q_OBJECT
public:
    explicit TfrmNavegadorHTML(QWidget* dono = nullptr, IAbreNavegador* navegador = nullptr);

    QWidget* pnCabecalho = nullptr;
    QTextBrowser* Navegador = nullptr;
    QAction* acIrParaNavegador = nullptr;
    QAction* acGravar = nullptr;
    QAction* acImprimir = nullptr;
    QAction* acSair = nullptr;
    QToolButton* btIrParaNavegador = nullptr;
    QToolButton* btGravar = nullptr;
    QToolButton* btImprimir = nullptr;
    QToolButton* btSair = nullptr;

    // The save dialog's question; tests replace it. True with the chosen path.
    std::function<bool(QString& arquivo)> EscolheArquivo;

    // Everything Mostra does before running the window; false (after the message) when the document
    // does not exist.
    bool Prepara(const QString& documento, const QString& titulo, const QString& alvo);
    void Mostra(const QString& documento, const QString& titulo, const QString& alvo);

    void acIrParaNavegadorExecute();
    void acImprimirExecute();
    void acGravarExecute();

    const QString& Documento() const { return m_documento; }

private:
    IAbreNavegador* m_navegador;
    QString m_documento;
    QString m_alvo;
};
