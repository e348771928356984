#pragma once
#include <QImage>
#include <QWidget>

// The full view of a preview: a window of its own showing a copy of the picture stretched over its
// client area. It holds its own copy, so nothing the caller frees can pull the picture from under it.
class TJanelaVisualizacao : public QWidget {
    Q_OBJECT
public:
    // A window of `dona`'s when given: above it, and usable while it is modal.
    explicit TJanelaVisualizacao(QWidget* dona = nullptr);
    // Takes a copy of the picture; the client area becomes the picture's size, or the screen's when
    // the picture is larger than the screen.
    void Mostra(const QImage& imagem, const QString& titulo);
    const QImage& Imagem() const { return m_imagem; }

    static QSize TamanhoCliente(const QSize& imagem, const QSize& tela);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QImage m_imagem;
};
