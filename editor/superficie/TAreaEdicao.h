#pragma once
#include <QImage>
#include <QRegion>
#include <QStringList>
#include <QWidget>
#include <functional>

class QPainter;
class TInteracaoSuperficie;

// The edit area: shows the picture the page rendered of itself, stretched to the zoom as it is painted
// (only the exposed part, so a zoom costs the visible area, never a picture of the zoomed page), and,
// over it, what the surface's state says: grid dots, margin frame, selection handles, rubber bands.
// Mouse events go to the surface as they come; everything is painted in paintEvent.
class TAreaEdicao : public QWidget {
    Q_OBJECT
public:
    TAreaEdicao(TInteracaoSuperficie& nucleo, QWidget* pai = nullptr);

    // Renders the shown page again (the model redraws only what changed) and sizes the area to it. A
    // page that cannot be rendered (memory runs out) leaves the last picture on the screen: false, and
    // the occurrences end with the reason.
    bool Renderiza();
    // Sizes the area to the zoomed page and repaints it.
    void AjustaTamanho();
    // Forgets the picture: nothing is drawn until the next Renderiza.
    void Esquece();
    // Repaints where the overlays were and are (after a change the area did not see: a key, a tick).
    void AtualizaSobreposicao() { Alterado(); }
    bool GetRenderizada() const { return m_renderizada; }
    // The page's own rendering at 100 %, as the page made it.
    const QImage& GetImagem() const { return m_imagem; }
    // The occurrences of the last rendering (missing files and fonts, and the failure when it failed).
    const QStringList& GetOcorrencias() const { return m_ocorrencias; }
    // The last rendering failed: the picture shown is the one before it (or none).
    bool GetFalhou() const { return m_falhou; }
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
    void Falha(const QString& motivo);
    // The page picture over one exposed rectangle, stretched to the zoom.
    void PintaImagem(QPainter& p, const QRect& exposto);

    TInteracaoSuperficie& m_nucleo;
    QImage m_imagem;
    // Rows of the stretched picture on their way to the screen, a few at a time.
    QImage m_faixa;
    bool m_renderizada = false;
    bool m_falhou = false;
    QStringList m_ocorrencias;
    QRegion m_sobreposicao;
};
