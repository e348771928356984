/*
 * Shows a stored picture in a window sized to it or to the screen, stretching it over the client
 * area at each paint.
 */
#include "kit/imagens/TJanelaVisualizacao.h"
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

TJanelaVisualizacao::TJanelaVisualizacao(QWidget* dona) : QWidget(dona, Qt::Dialog)
{
    // Qt then skips clearing the background, which holds only because paintEvent covers the whole
    // client area.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize TJanelaVisualizacao::TamanhoCliente(const QSize& imagem, const QSize& tela)
{
    if (imagem.width() <= tela.width() && imagem.height() <= tela.height())
        return imagem;
    return tela;
}

void TJanelaVisualizacao::Mostra(const QImage& imagem, const QString& titulo)
{
    m_imagem = imagem;
    setWindowTitle(titulo);
    const QScreen* tela = QGuiApplication::primaryScreen();
    // Without a screen the picture's own size is used.
    const QSize tamanhoTela = tela ? tela->size() : imagem.size();
    resize(TamanhoCliente(imagem.size(), tamanhoTela));
    show();
    // In front of the window it was opened from, and the one the user works in now.
    raise();
    activateWindow();
    // A window already open at this size would otherwise have no reason to repaint.
    update();
}

void TJanelaVisualizacao::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(rect(), m_imagem);
}
