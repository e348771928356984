#pragma once
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QSize>

class QMenu;
class QVBoxLayout;
class TIniFile;

enum TSpecialFormFocusType { ftClassic, ftSpecial };

// The root of every window of the program. It keeps the window's position, size and state in its own
// section of the settings file (the caller passes the settings object: the window never opens the file
// itself), rolls the window up to its title and back, hides the application in the notification area
// with a small menu, can drop the desktop's frame (then it resizes from its own edges), moves when its
// bare client area is dragged, and has a focus mode that focuses the window and no control on it.
//
// Construction has two phases: the constructor only builds widgets; Inicializa() runs the steps that
// must reach overridden behaviour (look, buttons), so whoever creates a window calls it right after.
class TSpecialForm : public QDialog {
    Q_OBJECT
public:
    explicit TSpecialForm(QWidget* dono = nullptr);
    ~TSpecialForm() override;

    // Second phase of construction, once: FormCreate (the set-up chain of the derived windows), then
    // Configura (look, buttons). Later calls do nothing.
    void Inicializa();
    bool Inicializado() const { return m_inicializado; }

    // "Form_" and the window's name.
    QString SecaoIni() const;
    virtual void CarregaConfiguracao(const TIniFile& ini);
    virtual void SalvaConfiguracao(TIniFile& ini) const;

    // The main window of the application: minimizing it minimizes the application, and it is never
    // restored minimized.
    void DefineJanelaPrincipal(bool principal) { m_janelaPrincipal = principal; }
    bool JanelaPrincipal() const { return m_janelaPrincipal; }

    void RecolheAreaCliente();
    void AbreAreaCliente();
    void AlternaAreaCliente();
    bool IsClientAreaOpen() const { return m_areaAberta; }

    // Hides the application behind an icon in the notification area whose tip is `dica` (cut to 63
    // characters); a given menu replaces the window's own.
    void MinimizaParaBandeja(const QString& dica, QMenu* menu = nullptr);
    void RemoveIconeBandeja();
    void RestauraDaBandeja();
    // "&Fechar" of the menu: the application comes back before the window closes, so any question the
    // closing asks is seen.
    void FechaPelaBandeja();
    bool IconeBandejaVisivel() const { return m_iconeMostrado; }
    QMenu* MenuBandeja() const { return m_menuBandeja; }

    TSpecialFormFocusType FocusType() const { return m_tipoFoco; }
    void SetFocusType(TSpecialFormFocusType tipo) { m_tipoFoco = tipo; }
    // The window's focus request: the window itself in the special mode, else the usual focusing.
    void Foca();
    void FocaFormulario();

    bool DragOnMouseDown() const { return m_arrastaPeloCliente; }
    void SetDragOnMouseDown(bool arrasta) { m_arrastaPeloCliente = arrasta; }

    bool FormBorder() const { return m_bordaDesktop; }
    void SetFormBorder(bool borda);
    // The buttons the desktop's frame offers (close, minimize, maximize hints) while it shows.
    void SetBotoesDesktop(Qt::WindowFlags botoes);

    // Whether the user may resize the window from its edges (frameless windows only).
    bool Redimensionavel() const { return m_redimensionavel; }

    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }

    // The area below the title bar where the subclasses put their content.
    QWidget* AreaCliente() const { return m_corpo; }
    // The frame around everything, in pixels (the old border width).
    int BorderWidth() const { return m_larguraBorda; }
    void SetBorderWidth(int largura);

    // Whether the window is maximized now (the own maximize of the subclasses counts too).
    virtual bool Maximizada() const { return isMaximized(); }

protected:
    // Set-up that needs the whole window built; derived windows extend it and call the inherited one first.
    virtual void FormCreate() {}
    // What runs after the set-up: the look, the buttons. Derived windows extend it, inherited one first.
    virtual void Configura() {}
    QVBoxLayout* LayoutJanela() const { return m_layout; }
    void SetRedimensionavel(bool sim);
    // Escape closes the window only where the window is a dialog.
    void SetFechaComEsc(bool fecha) { m_fechaComEsc = fecha; }

    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void leaveEvent(QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    Qt::Edges BordasEm(const QPoint& ponto) const;
    void AtualizaBandeiras();
    void CriaMenuBandeja();

    QVBoxLayout* m_layout = nullptr;
    QWidget* m_corpo = nullptr;
    QPointer<QMenu> m_menuBandeja;
    Qt::WindowFlags m_botoesDesktop = Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    TSpecialFormFocusType m_tipoFoco = ftClassic;
    int m_alturaLembrada = 0;
    int m_alturaInicial = 0;
    int m_larguraBorda = 0;
    int m_tag = 0;
    bool m_areaAberta = true;
    std::pair<QSize, QSize> m_limitesAntesDeRecolher;
    bool m_iconeMostrado = false;
    bool m_arrastaPeloCliente = false;
    bool m_bordaDesktop = true;
    bool m_redimensionavel = true;
    bool m_janelaPrincipal = false;
    bool m_fechaComEsc = false;
    bool m_inicializado = false;
};
