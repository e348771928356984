/*
 * Shows a picture scaled inside a frame, with a check box that turns the preview on or off and a
 * separate window for the full view. The frame calls back into Pinta to draw, and its mouse events
 * arrive through the event filter. The check box leads to MarcaPrevia, which creates or drops the
 * context menu and switches between picture and cross. The menu and a double click both end in
 * AbreVisualizacao.
 */
#include "kit/imagens/TPreviaImagem.h"
#include "kit/imagens/GeometriaImagens.h"
#include "kit/imagens/TJanelaVisualizacao.h"
#include "kit/imagens/TMolduraPrevia.h"
#include "model/comum/ImagensArquivo.h"
#include "platform/Arquivos.h"
#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace {
const QString TextoMostraPrevia = QStringLiteral("Mostra Prévia");
const QString TextoVisualiza = QStringLiteral("&Visualiza");
}

TPreviaImagem::TPreviaImagem(QWidget* pai)
    : QWidget(pai), m_check(new QCheckBox(this)), m_moldura(new TMolduraPrevia(this))
{
    m_moldura->Pintor = [this](QPainter& p) { Pinta(p); };
    m_moldura->installEventFilter(this);
    // clicked fires for the user's clicks but not for setChecked, so SetVisualizaPrevia calls
    // MarcaPrevia itself and nothing runs twice.
    connect(m_check, &QCheckBox::clicked, this, [this](bool marcado) { MarcaPrevia(marcado); });
    // The menu text must be set before the preview is turned on, since that builds the menu with
    // it. The new box is unchecked, so the call with true passes the equality test.
    m_textoMenu = TextoVisualiza;
    SetTexto(TextoMostraPrevia);
    SetVisualizaPrevia(true);
    resize(160, 140);
    Arruma();
}

TPreviaImagem::~TPreviaImagem()
{
    // It closes with the preview, whoever else holds it.
    delete m_janela.data();
}

TJanelaVisualizacao* TPreviaImagem::JanelaVisualizacao() const
{
    return m_janela.data();
}

void TPreviaImagem::MostraImagem(const QImage& imagem, const QString& titulo)
{
    m_imagem = imagem;
    m_titulo = titulo;
    m_desenha = true;
    if (VisualizaPrevia())
        m_moldura->update();
}

// When the file is missing or cannot be read, the previous picture and title stay as they were.
void TPreviaImagem::CarregaArquivo(const QString& arquivo)
{
    // A regular file only: a FIFO named like a picture would hold the window waiting for a writer.
    if (!FileExists(arquivo))
        return;
    const std::unique_ptr<TBitmap> bitmap = CarregaImagem(arquivo);
    if (!bitmap)
        return; // not a picture file the program reads
    m_imagem = bitmap->Imagem();
    m_titulo = NomeNoSistema(arquivo);
    m_desenha = true;
    if (VisualizaPrevia())
        m_moldura->update();
}

// The picture itself is kept, so MostraPrevia can bring it back without loading it again.
void TPreviaImagem::OcultaImagem()
{
    m_desenha = false;
    m_moldura->update();
}

void TPreviaImagem::MostraPrevia()
{
    m_desenha = true;
    m_moldura->update();
}

bool TPreviaImagem::VisualizaPrevia() const
{
    return m_check->isChecked();
}

void TPreviaImagem::SetVisualizaPrevia(bool valor)
{
    if (valor == m_check->isChecked())
        return;
    m_check->setChecked(valor);
    MarcaPrevia(valor);
}

// The menu exists only while the preview is on, and the event filter tests for it, so a right
// click does nothing when the preview is off.
void TPreviaImagem::MarcaPrevia(bool ligada)
{
    if (ligada) {
        if (!m_menu) {
            m_menu = std::make_unique<QMenu>();
            m_menu->addAction(m_textoMenu, this, &TPreviaImagem::AbreVisualizacao);
        }
        MostraPrevia();
    } else {
        m_menu.reset();
        OcultaImagem();
    }
}

void TPreviaImagem::SetMostraCheckPrevia(bool valor)
{
    if (valor == m_mostraCheck)
        return;
    m_mostraCheck = valor;
    m_check->setVisible(valor);
    Arruma();
}

void TPreviaImagem::SetAlinhamentoCheckBox(TAlinhamentoCheckBox valor)
{
    if (valor == m_alinhamento)
        return;
    m_alinhamento = valor;
    Arruma();
}

QString TPreviaImagem::Texto() const
{
    return m_check->text();
}

void TPreviaImagem::SetTexto(const QString& texto)
{
    m_check->setText(texto);
}

void TPreviaImagem::SetTextoMenu(const QString& texto)
{
    if (texto == m_textoMenu)
        return;
    // Kept even when there is no menu, because the next one is built from this text.
    m_textoMenu = texto;
    if (m_menu && !m_menu->actions().isEmpty())
        m_menu->actions().first()->setText(texto);
}

// Places the check box and frame by hand, since no layout manages them; size, alignment and
// visibility changes must all come through here.
void TPreviaImagem::Arruma()
{
    const int largura = width();
    const int alturaCheck = m_check->sizeHint().height();
    if (!m_mostraCheck) {
        m_moldura->setGeometry(0, 0, largura, height());
        return;
    }
    const bool embaixo = m_alinhamento == TAlinhamentoCheckBox::alDireitaBaixo
        || m_alinhamento == TAlinhamentoCheckBox::alEsquerdaBaixo;
    const bool direita = m_alinhamento == TAlinhamentoCheckBox::alDireitaAlto
        || m_alinhamento == TAlinhamentoCheckBox::alDireitaBaixo;
    // With the box at the right its caption stands left of it.
    m_check->setLayoutDirection(direita ? Qt::RightToLeft : Qt::LeftToRight);
    // One pixel separates the two: at height 140 with a box 20 high the frame gets 119, and a box
    // at the bottom starts at 120. The lower limit keeps a very small widget from giving a
    // negative height.
    const int alturaMoldura = qMax(0, height() - alturaCheck - 1);
    if (embaixo) {
        m_check->setGeometry(0, height() - alturaCheck, largura, alturaCheck);
        m_moldura->setGeometry(0, 0, largura, alturaMoldura);
    } else {
        m_check->setGeometry(0, 0, largura, alturaCheck);
        m_moldura->setGeometry(0, alturaCheck + 1, largura, alturaMoldura);
    }
}

void TPreviaImagem::resizeEvent(QResizeEvent*)
{
    Arruma();
}

// The area inside the bevel, in the frame's coordinates, which are also those of the painter Pinta
// receives.
QRect TPreviaImagem::AreaPintura() const
{
    return m_moldura->contentsRect();
}

void TPreviaImagem::Pinta(QPainter& p)
{
    const QRect area = AreaPintura();
    // The cross means the preview is hidden; a shown preview without a picture leaves the frame
    // white.
    if (!m_desenha) {
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(area.topLeft(), area.bottomRight());
        p.drawLine(area.bottomLeft(), area.topRight());
        return;
    }
    if (m_imagem.isNull())
        return;
    // RetanguloPrevia counts from the area's corner at 0,0, so the result is moved past the bevel.
    const QRect destino = RetanguloPrevia(m_imagem.size(), area.size()).translated(area.topLeft());
    p.drawImage(destino, m_imagem);
}

// Only watches the frame: events go on to the base class, so the frame still handles them itself.
bool TPreviaImagem::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto != m_moldura)
        return QWidget::eventFilter(objeto, evento);
    switch (evento->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(evento);
        // popup returns at once, and the chosen action calls AbreVisualizacao later.
        if (mouse->button() == Qt::RightButton && m_popUp && m_menu)
            m_menu->popup(mouse->globalPosition().toPoint());
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (m_popUp && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton)
            AbreVisualizacao();
        break;
    default: break;
    }
    return QWidget::eventFilter(objeto, evento);
}

void TPreviaImagem::AbreVisualizacao()
{
    if (m_imagem.isNull())
        return;
    // The full view belongs to the window the preview is in: a modal dialog lets its own windows take the
    // user's input, the desktop keeps it above that window, and it never keeps the program running after
    // the program's last window closed.
    QWidget* dona = window();
    // One window is reused for later pictures. window() returns this widget itself when it is top
    // level, and then the full view gets no owner.
    if (!m_janela)
        m_janela = new TJanelaVisualizacao(dona != this ? dona : nullptr);
    else if (dona != this && m_janela->parentWidget() != dona)
        m_janela->setParent(dona, m_janela->windowFlags());
    // This comes last because setParent hides the window it moves, and Mostra shows it again.
    m_janela->Mostra(m_imagem, m_titulo);
}
