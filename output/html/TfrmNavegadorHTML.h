#pragma once
#include "platform/ArquivosSeguros.h"
#include <QDialog>
#include <QString>
#include <QUrl>
#include <functional>

class QAction;
class QTextBrowser;
class QTextDocument;
class QToolButton;
class QWidget;

// Hands an address to the desktop's browser; tests replace it.
class IAbreNavegador {
public:
    virtual ~IAbreNavegador() = default;
    virtual void Abre(const QUrl& endereco) = 0;
};
// The desktop's own handler (QDesktopServices).
IAbreNavegador& NavegadorSistema();

// Prints a document as the viewer shows it: the print dialog, then the printer; tests replace it.
class IImprimeDocumento {
public:
    virtual ~IImprimeDocumento() = default;
    // True when it was printed (false: the user cancelled the dialog).
    virtual bool Imprime(QWidget* dono, const QTextDocument& documento, const QString& titulo) = 0;
};
// The desktop's print dialog and one printer for the whole run, so the printer chosen stays chosen.
IImprimeDocumento& ImpressoraDocumentos();

// The address of a local file for a browser.
QUrl EnderecoArquivo(const QString& caminho);

// Copies the document to the target. Nothing happens when both name the same file (compared as the
// canonical paths, so a link to the document counts as the document). Otherwise the copy is written
// whole to a new file beside the target and renamed over it, so the target is never lost half-way and a
// link at the target is replaced, not written through. Fails, with the reason, when nothing could be
// copied or the document is not a regular file.
TResultadoArquivo GravaCopiaDocumento(const QString& documento, const QString& alvo);

// A local HTML file shown inside the program, modally, as a browser shows it (its encoding, the body's
// text colour, its blocks; see PreparaPaginaVisualizada), with the actions: open it in the desktop's
// browser, print it, save a copy. A link to another local page opens that page here the same way. A
// plain window (no own title bar), its texts fixed.
class TfrmNavegadorHTML : public QDialog {
    Q_OBJECT
public:
    explicit TfrmNavegadorHTML(QWidget* dono = nullptr, IAbreNavegador* navegador = nullptr,
        IImprimeDocumento* impressora = nullptr);
    ~TfrmNavegadorHTML() override;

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
    // does not exist or is not a regular file.
    bool Prepara(const QString& documento, const QString& titulo, const QString& alvo);
    // Shows another local page in the window (a link followed); false when it cannot be read.
    bool Carrega(const QString& documento);
    void Mostra(const QString& documento, const QString& titulo, const QString& alvo);

    void acIrParaNavegadorExecute();
    void acImprimirExecute();
    void acGravarExecute();

    const QString& Documento() const { return m_documento; }

private:
    void LinkClicado(const QUrl& endereco);

    IAbreNavegador* m_navegador;
    IImprimeDocumento* m_impressora;
    QString m_documento;
    QString m_alvo;
};
