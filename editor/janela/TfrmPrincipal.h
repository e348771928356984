#pragma once
#include "editor/controlador/TInterfacePrincipal.h"
#include "kit/janelas/TVinhetariumFormPrincipal.h"
#include <QList>
#include <QPointer>
#include <array>
#include <functional>

class QAction;
class QFrame;
class QLabel;
class QMainWindow;
class QMenu;
class QProgressBar;
class QToolBar;
class QToolButton;
class TDocaFerramenta;
class TVinhetariumFormFerramenta;

// The program's main window: the menu shown as a flat toolbar, the actions through which every command
// runs, two dock areas for the tool windows (the top one, ControlBar1, also holds the menu toolbar; the
// left one is ControlBar2), the client area where the page window lives and the status bar. It does no
// work of its own: actions, keys and closing are handed to whoever set the hooks (the program's
// assembly), and the controller reaches it through TInterfacePrincipal.
class TfrmPrincipal : public TVinhetariumFormPrincipal, public TInterfacePrincipal {
    Q_OBJECT
public:
    explicit TfrmPrincipal(QWidget* dono = nullptr);
    ~TfrmPrincipal() override;

    // Dock states as the settings file writes them.
    static constexpr int NaoDocado = 0;
    static constexpr int NaBarraSuperior = 1;
    static constexpr int NaBarraLateral = 2;
    // The left bar's width as designed.
    static constexpr int LarguraPadraoControlBar2 = 54;

    // Runs an action's command (set by the assembly).
    std::function<void(TAcao)> AoExecutar;
    // Asked before the window closes; false keeps it open. Then AoFecharConfirmado runs while every
    // window still exists.
    std::function<bool()> AoPedirFechamento;
    std::function<void()> AoFecharConfirmado;
    // Keys that no control of the window took (the page window handles its own).
    std::function<void(int, Qt::KeyboardModifiers)> AoTeclaPressionada;
    std::function<void(int, Qt::KeyboardModifiers)> AoTeclaSolta;
    // Runs when the window has been laid out to be shown (each time it shows).
    std::function<void()> AoExibir;

    QAction* Acao(TAcao acao) const { return m_acoes[size_t(acao)]; }
    // The menu titles in order, each with its drop-down menu.
    const QList<QMenu*>& Menus() const { return m_menus; }
    QToolBar* BarraMenu() const { return m_barraMenu; }
    QList<QToolButton*> BotoesMenu() const;
    QMainWindow* AreaDocas() const { return m_docas; }
    QWidget* ClienteArea() const { return pnCliente; }

    // --- docking ---
    // Whether a bar (1 top, 2 left) accepts a tool window of that tag (1 top, 2 left, 3 both).
    static bool BarraAceita(int tag, int barra);
    // Puts the tool window in a dock of this window, floating until docked.
    TDocaFerramenta* AdicionaFerramenta(TVinhetariumFormFerramenta* janela);
    // 1 into the top bar, 2 into the left one (when its tag allows), anything else floating. The top bar
    // holds rows of windows: a window goes to the end of its last row, or starts a row below the others
    // (`novaLinha`).
    void DocaJanela(TDocaFerramenta* doca, int docado, bool novaLinha = false);
    int DocadoEm(const TDocaFerramenta* doca) const;
    int LarguraControlBar1() const;
    int LarguraControlBar2() const;
    void SetLarguraControlBar2(int largura);

    // --- status bar ---
    QFrame* Rodape() const { return pnRodape; }
    QString TextoMensagem() const;
    QString TextoPosicao() const;
    bool AvisoVisivel() const;
    // The message's double click (what a user does to list the load errors).
    void DuploCliqueMensagem();

    // --- TInterfacePrincipal ---
    void HabilitaAcao(TAcao acao, bool habilitada) override;
    void MarcaAcao(TAcao acao, bool marcada) override;
    void DefineTitulo(const QString& titulo) override;
    void DefineMensagem(const QString& texto, const QImage* aviso, std::function<void()> aoDuploClique) override;
    void DefinePosicao(const QString& texto) override;
    void ExibeBarraEstatus(bool visivel) override;
    bool TemControleAtivo() const override;

protected:
    void FormCreate() override;
    void closeEvent(QCloseEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CriaAcoes();
    void CriaMenus();
    void CriaBarraMenu();
    void CriaRodape();
    // Widens a status panel whose text would not fit its designed width and moves the panels after it.
    void ArrumaRodape();
    // Gives the left bar the width asked for (again after a window docks there or the window shows).
    void AplicaLarguraControlBar2();

    std::array<QAction*, QuantidadeAcoes> m_acoes {};
    QList<QMenu*> m_menus;
    QMainWindow* m_docas = nullptr;
    QToolBar* m_barraMenu = nullptr;
    QWidget* pnCliente = nullptr;
    QFrame* pnRodape = nullptr;
    QLabel* pnRegua = nullptr;
    QLabel* pnMensagens = nullptr;
    QLabel* ImAviso = nullptr;
    QFrame* pnTermometro = nullptr;
    QProgressBar* Espera = nullptr;
    std::function<void()> m_aoDuploCliqueMensagem;
    bool m_fechando = false;
    int m_larguraControlBar2 = LarguraPadraoControlBar2;
    bool m_larguraControlBar2Aplicada = false;
    // The window docked last into the top bar: the next one goes after it, in its row or below it.
    QPointer<TDocaFerramenta> m_ultimaSuperior;
    TDocaFerramenta* UltimaDaBarraSuperior(const TDocaFerramenta* exceto) const;
};
