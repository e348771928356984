#pragma once
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <functional>

class TInteracaoSuperficie;

// The edit area: shows the page picture the page rendered of itself (zoomed once per render or zoom
// change) and, over it, what the surface's state says: grid dots, margin frame, selection handles,
// rubber bands. Mouse events go to the surface as they come; everything is painted in paintEvent.
class TAreaEdicao : public QWidget {
    Q_OBJECT
public:
    TAreaEdicao(TInteracaoSuperficie& nucleo, QWidget* pai = nullptr);

    // Renders the shown page again (the model redraws only what changed) and sizes the area to it.
    void Renderiza();
    // Sizes the area to the zoomed page and zooms the last rendering again.
    void AjustaTamanho();
    // Forgets the picture: nothing is drawn until the next Renderiza.
    void Esquece();
    // Repaints where the overlays were and are (after a change the area did not see: a key, a tick).
    void AtualizaSobreposicao() { Alterado(); }
    bool GetRenderizada() const { return m_renderizada; }
    const QImage& GetImagem() const { return m_imagem; }
    // Run after each event handed to the surface (the page window updates cursor, timer and rulers).
    std::function<void()> AoAlterar;
    // Run on a press or a double click, before the surface sees it (the page window takes the focus).
    std::function<void()> AoPressionar;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void Alterado();
    // Where the overlays that move lie now: handles, rubber band, keyboard rectangle, margin line. An
    // event repaints only the old and the new places, never the whole page.
    QRegion Sobreposicao() const;
    void Zoom();

    TInteracaoSuperficie& m_nucleo;
    QImage m_original;
    QImage m_imagem;
    bool m_renderizada = false;
    QRegion m_sobreposicao;
};
