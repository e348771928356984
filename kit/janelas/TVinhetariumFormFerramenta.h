#pragma once
#include "TVinhetariumFormPrincipal.h"
#include <QList>
#include <QPointer>

class QAction;
class QFrame;
class QToolButton;
class TBitmap;
class TPainelMoldura;

// The base of the small tool windows: a strip of 24 x 24 flat buttons, separators and other controls
// that the derived window fills in CriaBotoes, laid out in one row (or one column) with the window
// sized around it. Only the close button shows in its short title bar; closing hides it and unchecks
// the action that showed it. `Tag` says where the main window may dock it: 1 the top bar, 2 the left
// bar, 3 both. The window is a plain widget content, so a dock can take it in (SetDocado hides its
// own title bar while docked).
class TVinhetariumFormFerramenta : public TVinhetariumFormPrincipal {
    Q_OBJECT
public:
    explicit TVinhetariumFormFerramenta(QWidget* dono = nullptr);
    ~TVinhetariumFormFerramenta() override;

    static constexpr int AlturaBotao() { return 24; }
    static constexpr int LarguraBotao() { return 24; }

    bool BotoesAgrupados = false;
    void SetAcaoExibir(QAction* acao) { m_acaoExibir = acao; }
    QAction* AcaoExibir() const { return m_acaoExibir; }
    bool Vertical() const { return m_vertical; }
    void SetVertical(bool vertical) { m_vertical = vertical; }

    // A button bound to the action (enabled and checked state follow it, a click runs it), or with a
    // click handler. The glyph is copied (null: none). Group -1 means group 1 with BotoesAgrupados, else
    // 0; buttons of a group above 0 stay down until another of the group is pressed (or pressed again
    // with `allowAllUp`).
    QToolButton* AdicionaBotao(const TBitmap* glifo, const QString& dica, bool allowAllUp, int grupo, QAction* acao);
    QToolButton* AdicionaBotaoEvento(
        const TBitmap* glifo, const QString& dica, bool allowAllUp, int grupo, std::function<void()> aoClicar);
    QFrame* AdicionaSeparador();
    void AdicionaControle(QWidget* controle);

    void Arruma();
    void ArrumaHorizontal();
    void ArrumaVertical();

    // The size the last layout of the strip gave the window: what a dock holding it should give it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    TPainelMoldura* pnPrincipal = nullptr;
    TPainelMoldura* PainelBotoes() const { return m_painel; }
    const QList<QWidget*>& Itens() const { return m_itens; }

protected:
    // Fills the strip; every tool window has its own.
    virtual void CriaBotoes() = 0;
    void Configura() override;
    void AplicaEstilo() override;
    void closeEvent(QCloseEvent* evento) override;
    void FormClose();

private:
    void ConfiguraBotao(QToolButton* botao, const TBitmap* glifo, bool allowAllUp, int grupo, const QString& dica);
    void CliqueAgrupado(QToolButton* botao);

    TPainelMoldura* m_painel = nullptr;
    QList<QWidget*> m_itens;
    QPointer<QAction> m_acaoExibir;
    QSize m_tamanhoArrumado;
    bool m_vertical = false;
};
