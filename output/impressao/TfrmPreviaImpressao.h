#pragma once
#include "TMotorImpressao.h"
#include <QDialog>
#include <vector>

class QLabel;
class QScrollArea;
class QToolButton;
class THQ;
class TServicosImpressao;

// The print preview: the current sheet as it will print, zoomed in steps, paged through sheet by
// sheet, with the printer's settings and printing at hand. It is also the way both print dialogs print:
// Executa prints a book's pages (with or without the preview first), ImprimePapelParaDesenho a sheet
// of drawing paper. Made by its caller for one run; the modal windows go through the services.
class TfrmPreviaImpressao : public QDialog {
    Q_OBJECT
public:
    TfrmPreviaImpressao(QWidget* dono, TServicosImpressao& servicos);
    ~TfrmPreviaImpressao() override;

    // The book's pages (1-based numbers) with the settings of this run. Without a preview the sheets are
    // printed at once and a failure passes on to the caller; with it, the window runs until closed.
    // False when Cancel stopped a print without a preview.
    bool Executa(THQ* hq, const std::vector<int>& paginas, const TRecOpcoesImpressao& opcoes, bool semPrevia,
        bool papelParaDesenho);
    // A sheet of drawing paper as large as the printable area, printed at once (imprime) or previewed;
    // margins in centimetres. False when Cancel stopped the print.
    bool ImprimePapelParaDesenho(bool imprime, bool usarMargens, long double esquerda, long double direita,
        long double superior, long double inferior);

    TMotorImpressao& Motor() { return m_motor; }
    int TotalFolhas() const { return m_motor.TotalFolhas(); }
    int IndiceZoom() const { return m_indiceZoom; }

    // Draws the current sheet for the preview.
    void MontaFolha();
    void AtualizaNumeroFolha();
    void PosicionaImagens();

    // The buttons' work, as a click runs it.
    void spPrimeiraPaginaClick();
    void spPaginaAnteriorClick();
    void spProximaPaginaClick();
    void spUltimaPaginaClick();
    void spZoomInClick();
    void spZoomOutClick();
    void spZoom100Click();
    void spZoomToWidthClick();
    void spZoomToFitClick();
    // Prints every sheet (or the chosen range); a failure is shown and the job dropped.
    void spImprimirClick();
    // The desktop's print dialog: printer, copies and sheet range; the sheets follow its paper.
    void spPrintSetupClick();

    QToolButton* spZoomToFit = nullptr;
    QToolButton* spZoomToWidth = nullptr;
    QToolButton* spZoom100 = nullptr;
    QToolButton* spZoomIn = nullptr;
    QToolButton* spZoomOut = nullptr;
    QToolButton* spPrimeiraPagina = nullptr;
    QToolButton* spPaginaAnterior = nullptr;
    QLabel* pnPagina = nullptr;
    QToolButton* spProximaPagina = nullptr;
    QToolButton* spUltimaPagina = nullptr;
    QToolButton* spPrintSetup = nullptr;
    QToolButton* spImprimir = nullptr;
    QToolButton* spFecha = nullptr;
    QScrollArea* sbPagina = nullptr;
    // The sheet, or its upper and lower areas for two pages a sheet; null until a sheet is drawn.
    QLabel* Imagem1 = nullptr;
    QLabel* Imagem2 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Prints the sheets behind the progress window; false when Cancel stopped the run, after telling
    // that a file was not written.
    bool ImprimeFolhas();
    void VaiParaFolha(int folha);
    void Previa();
    QSize TamanhoCliente() const;

    TServicosImpressao& m_servicos;
    TMotorImpressao m_motor;
    QWidget* m_conteudo = nullptr;
    int m_indiceZoom = 6;
    // The fit-width zoom of the start follows the window until the user picks a zoom: the window's
    // size is known only once it shows maximized.
    bool m_ajustaLargura = false;
    int m_larguraPrevia = 0;
    int m_alturaPrevia = 0;
};
