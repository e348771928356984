#pragma once
#include <QWidget>
#include <functional>

class QScrollArea;
class TInteracaoSuperficie;

// One ruler strip: paints what TRegua works out for the visible part of the page and drags margins.
class TReguaPagina : public QWidget {
    Q_OBJECT
public:
    TReguaPagina(bool horizontal, TInteracaoSuperficie& nucleo, QScrollArea& rolagem, QWidget* pai = nullptr);
    bool GetHorizontal() const { return m_horizontal; }
    int GetRolagem() const;
    int GetExtensao() const;
    // Whether the page picture exists (the ruler draws nothing before).
    std::function<bool()> PaginaRenderizada;
    // A margin was dropped: the page must be laid out again.
    std::function<void()> AoSoltarMargem;
    // The feedback line moved: the edit area must be repainted.
    std::function<void()> AoMoverLinha;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    int Coordenada(const QMouseEvent* e) const;
    bool m_horizontal;
    TInteracaoSuperficie& m_nucleo;
    QScrollArea& m_rolagem;
};
