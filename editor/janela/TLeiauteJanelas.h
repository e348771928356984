#pragma once
#include <QList>
#include <QRect>
#include <QString>

class QAction;
class TArquivoConfiguracao;
class TDocaFerramenta;
class TfrmPrincipal;

// One tool window's place in the layout: its docking section ("Form Zoom"), its dock in the main
// window, the action that shows it and its first-start defaults.
struct TJanelaLeiaute {
    QString Secao;
    TDocaFerramenta* Doca = nullptr;
    QAction* AcaoExibir = nullptr;
    int DocadoPadrao = 0;
    int LeftPadrao = 0;
    int TopPadrao = 0;
    // The inspector: sizeable, and a saved height below 50 means it was rolled up.
    bool Inspetor = false;
};

// The window layout in the settings file: the main window's "Form_frmPrincipal" section with its own
// keys (status bar, the widths of the two bars), and for each tool window "Docado" and "Exibir" under
// its section and its position under "Form_" and its name. Floating positions are kept relative to the
// main window's client area, so the tool windows come back beside the main window wherever it is.
class TLeiauteJanelas {
public:
    // Restores in the list's order: docking and visibility. A floating window is kept inside the client area (at least 20
    // pixels of it) and on a screen that exists; the inspector saved rolled up (height below 50) comes
    // back rolled up. A window saved docked in a bar its tag refuses floats instead.
    static void Carrega(TArquivoConfiguracao& ini, TfrmPrincipal& principal, const QList<TJanelaLeiaute>& janelas);
    // A first start: the main window's place beside the inspector's (PosicoesIniciais), given as it is
    // about to show for the first time, before the desktop maps it.
    static void PreparaPrincipal(TArquivoConfiguracao& ini, TfrmPrincipal& principal, const QList<TJanelaLeiaute>& janelas);
    // Places the floating windows and shows those the user left shown; run once the main window is on the
    // screen (its frame known, its client area laid out), so each is placed once, as it first shows.
    static void PosicionaFlutuantes(
        TArquivoConfiguracao& ini, TfrmPrincipal& principal, const QList<TJanelaLeiaute>& janelas);
    static void CarregaPrincipal(TArquivoConfiguracao& ini, TfrmPrincipal& principal);
    static void Salva(TArquivoConfiguracao& ini, const TfrmPrincipal& principal, const QList<TJanelaLeiaute>& janelas);
    static void SalvaPrincipal(TArquivoConfiguracao& ini, const TfrmPrincipal& principal);

    // A first start (no place saved for the inspector): the main window and the floating inspector side
    // by side on the work area, so the inspector never covers the page. The inspector is at least
    // LarguraInspetorInicial wide (its values readable) and as tall as it asks, both within the area; it
    // goes right of the main window when there is room (narrower, down to that minimum, if it must), else
    // the main window moves to the area's left edge and, if need be, narrows to leave room (not below
    // LarguraPrincipalMinima); on a screen too small even for that the inspector stands at the area's right
    // edge over the main window.
    struct TPosicoesIniciais {
        QRect Principal;
        QRect Inspetor;
    };
    static constexpr int LarguraInspetorInicial = 260;
    static constexpr int LarguraPrincipalMinima = 640;
    static TPosicoesIniciais PosicoesIniciais(const QRect& area, const QRect& principal, const QSize& inspetor);

    // Whether a floating tool window is rolled up to its title.
    static bool Recolhida(const TDocaFerramenta& doca);
    static void Recolhe(TDocaFerramenta& doca, bool recolhe);
};
