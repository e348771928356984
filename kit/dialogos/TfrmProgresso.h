#pragma once
#include "kit/janelas/TVinhetariumFormDialogo.h"

class QLabel;
class QPushButton;
class TTermometro;

// The progress window of long work (copying pictures, exports, printing): a message line, the total
// gauge, an optional partial gauge and Cancel, which only raises `Cancelado` for the caller to read
// after each step. It is shown without a modal loop but keeps its caller's window (or, without one,
// the whole application) from taking input while it is up, so nothing can start the work a second
// time or free what is being processed; Cancel still works.
class TfrmProgresso : public TVinhetariumFormDialogo {
    Q_OBJECT
public:
    TfrmProgresso(QWidget* dono, int maximo, const QString& titulo, bool mostraCancela, bool mostraMensagem,
        bool mostraParcial, int maximoTotal);

    bool Cancelado = false;

    // Both gauges to 0; shows the window (on top of every window when asked) and brings it forward.
    void Mostra(bool noTopo);
    // Advances the partial gauge when it shows, else the total one, then lets pending events run.
    void Incrementa(int n);
    void Completa();
    void AtualizaMensagem(const QString& texto);
    void btCancelaClick();

    bool RodapeVisivel() const;
    void SetRodapeVisivel(bool visivel);
    bool MensagemVisivel() const;
    void SetMensagemVisivel(bool visivel);
    bool ParcialVisivel() const;
    void SetParcialVisivel(bool visivel);

    // The window's height with every part showing.
    int AlturaCheia() const { return m_alturaCheia; }

    QLabel* lbMensagem = nullptr;
    TTermometro* TermometroTotal = nullptr;
    TTermometro* TermometroParcial = nullptr;
    QPushButton* btCancela = nullptr;

    // Escape is Cancel: it raises the flag while Cancel shows, and never closes the window under the
    // work.
    void reject() override;

protected:
    void FormCreate() override;
    // The desktop's close (Alt+F4) counts as Cancel too; the caller's close() closes.
    void closeEvent(QCloseEvent* evento) override;

private:
    void AjustaAltura();
    static void ProcessaEventos();

    int m_alturaCheia = 0;
};
