#pragma once
#include <QPoint>
#include <QWidget>

class QLabel;
class QToolButton;
class TBotaoTitulo;

// The border icons a window asks for in its own title bar.
enum TBorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
using TBorderIcons = int;

// Sizes of a title bar: the tall one of ordinary windows and the short one of tool windows.
struct TMedidasTitulo {
    int altura;
    int larguraBotao;
    int alturaBotao;
    int topoBotao;
    int margemDireita;
    QRect botaoRecolher;
    QPoint posicaoTitulo;
    int pixelsFonte;
    static TMedidasTitulo Janela();
    static TMedidasTitulo Ferramenta();
};

// The own title bar: the roll-up button with the balloon glyph, the title, and from right to left the
// close, maximize, minimize and notification-area buttons. Blue while its window is active, silver when
// not. It only reports what the user does; its window decides. Placed as the title widget of a dock,
// it leaves dragging and double clicks to the dock.
class TBarraTitulo : public QWidget {
    Q_OBJECT
public:
    explicit TBarraTitulo(const TMedidasTitulo& medidas, QWidget* pai = nullptr);

    void DefineTitulo(const QString& titulo);
    QString Titulo() const;
    // The bar width at which the whole title shows between the roll-up button and the buttons now
    // visible.
    int LarguraTituloInteiro() const;
    // Lays the buttons out from the right: close, maximize, minimize as the set holds them; the
    // notification-area button (when shown) left of the last of them; the title ends there.
    void DefineIconesBorda(TBorderIcons icones);
    TBorderIcons IconesBorda() const { return m_icones; }
    void ExibeBotaoBandeja(bool exibe);
    void SetAtiva(bool ativa);
    bool Ativa() const { return m_ativa; }
    QColor CorFundo() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Dragging the bar moves the window only while this is on (not while own-maximized).
    void SetArrastoPermitido(bool permitido) { m_arrastoPermitido = permitido; }

    TBotaoTitulo* pnFechar = nullptr;
    TBotaoTitulo* pnMaximizar = nullptr;
    TBotaoTitulo* pnMinimizar = nullptr;
    TBotaoTitulo* pnTrayIcon = nullptr;
    QToolButton* btTitulo = nullptr;
    QLabel* lbTitulo = nullptr;

signals:
    void Recolher();
    void Fechar();
    void Maximizar();
    void Minimizar();
    void Bandeja();
    void DuploClique();
    // The mouse moved more than 2 pixels with the left button down on the bar.
    void ArrastoIniciado();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    bool TituloDeDoca() const;
    void Arruma();

    TMedidasTitulo m_medidas;
    TBorderIcons m_icones = biSystemMenu | biMinimize | biMaximize;
    bool m_bandeja = false;
    bool m_ativa = true;
    bool m_arrastoPermitido = true;
    bool m_pressionado = false;
    QPoint m_inicio;
};
