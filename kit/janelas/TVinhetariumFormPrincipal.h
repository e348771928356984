#pragma once
#include "TBarraTitulo.h"
#include "JanelaBase.h"
#include <QRect>

// A window with the program's own title bar (look 0) or the desktop's frame (look 1), its own maximize
// that fills the work area of the screen the window is on, a docked state that hides the title bar,
// and extra keys in the settings file for the bounds before a maximize and the own state. The main
// window, the page window, the viewer and the tool windows derive from it.
class TVinhetariumFormPrincipal : public TSpecialForm {
    Q_OBJECT
public:
    explicit TVinhetariumFormPrincipal(QWidget* dono = nullptr, const TMedidasTitulo& medidas = TMedidasTitulo::Janela());


    void DefineTitulo(const QString& titulo);
    QString GetTitulo() const { return windowTitle(); }
    void DefineIconesBorda(TBorderIcons icones);
    TBorderIcons IconesBorda() const { return m_barra->IconesBorda(); }
    // Shows the notification-area button, where the desktop has a notification area.
    void ExibeBotaoBandeja(bool exibe);
    void ExibeTitulo(bool exibe);
    bool TituloVisivel() const;
    void SetDocado(bool docado);
    bool Docado() const { return m_docado; }
    void AtualizaBarraTitulo();
    // Client height (inside the border) of `altura` plus the title bar when it shows.
    void DefineAlturaCliente(int altura);
    void DefineLarguraCliente(int largura);
    int AlturaCliente() const { return height() - 2 * BorderWidth(); }
    int LarguraCliente() const { return width() - 2 * BorderWidth(); }

    // 0 own look, 1 desktop look; other values are ignored.
    void SetTipoFormulario(int tipo);
    int GetTipoFormulario() const { return m_tipo; }

    void Maximiza();
    void Restaura();
    // 0 and 1 normal, 2 own-maximized.
    int GetEstadoJanela() const { return m_estado; }
    void SetEstadoJanela(int estado) { m_estado = estado; }
    bool Maximizada() const override { return m_estado == 2 || TSpecialForm::Maximizada(); }
    bool LimitesGuardados() const { return m_limitesGuardados; }
    QRect LimitesGuardadosRet() const { return m_limites; }

    void CarregaConfiguracao(const TIniFile& ini) override;
    void SalvaConfiguracao(TIniFile& ini) const override;

    TBarraTitulo* BarraTitulo() const { return m_barra; }

protected:
    void FormCreate() override;
    // Applies the look in force (TipoFormulario) through the virtual AplicaEstilo.
    void Configura() override;
    // Whether the window's border is sizeable when not maximized (dialogs say no).
    virtual bool BordaDimensionavel() const { return true; }
    // The look of the window; derived windows extend it.
    virtual void AplicaEstilo();
    void changeEvent(QEvent* evento) override;
    // A window shown without being activated starts with the inactive colour.
    void showEvent(QShowEvent* evento) override;
    // True while SetTipoFormulario applies a look (which may show the window again).
    bool AplicandoTipo() const { return m_aplicandoTipo; }

    void pnFecharClick();
    void pnMaximizarClick();
    void pnMinimizarClick();
    void pnTrayIconClick();
    void btTituloClick();
    void pnTituloDblClick();
    void FormActivate();
    void FormDeactivate();

private:
    // Fills the work area: by its own fixed size in the own look; through the desktop in its look,
    // whose frame only the desktop can fit on screen.
    void AplicaMaximizacao();
    void GuardaLimites();
    void RestauraLimites();

    TBarraTitulo* m_barra;
    QRect m_limites;
    QSize m_minimo;
    int m_estado = 0;
    int m_tipo = 0;
    bool m_aplicandoTipo = false;
    bool m_limitesGuardados = false;
    bool m_docado = false;
    bool m_tituloDesejado = true;
};
