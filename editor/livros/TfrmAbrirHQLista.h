#pragma once
#include "editor/livros/TListaHQs.h"
#include "kit/janelas/TVinhetariumFormDialogoConfirmacao.h"
#include <functional>
#include <vector>

class TConteudoAbrirHQLista;
class TSeletorArquivoHQ;

// "Abrir HQ": the live recent books with their folder, author, year and genre. When no book is listed,
// or the wanted one is not there ("&Localizar..."), the book-file browser answers instead. Each list
// item opens the file of its own slot, so two books of the same title are both reachable.
class TfrmAbrirHQLista : public TVinhetariumFormDialogoConfirmacao {
    Q_OBJECT
public:
    // Runs a prepared window modally and gives its result; tests replace it so nothing blocks.
    using TExecutor = std::function<int(QDialog&)>;

    // The settings object and the browser are the caller's and must outlive the window.
    TfrmAbrirHQLista(TIniFile& ini, TSeletorArquivoHQ& navegador, QWidget* dono = nullptr);

    // True when a book file was chosen (ArquivoHQ).
    bool Executa();
    const QString& ArquivoHQ() const { return m_arquivo; }

    void DefineExecutor(TExecutor executor) { m_executor = std::move(executor); }

    TConteudoAbrirHQLista* Conteudo() const { return m_conteudo; }
    // At the footer's left, before OK and Cancel.
    QPushButton* btProcurar = nullptr;

private:
    void SelecionaItem();
    void btOkClick();
    void btProcurarClick();

    TListaHQs m_lista;
    TSeletorArquivoHQ& m_navegador;
    TExecutor m_executor;
    TConteudoAbrirHQLista* m_conteudo = nullptr;
    std::vector<TEntradaHQ> m_entradas; // in the order of the list box
    QString m_arquivo;
};
