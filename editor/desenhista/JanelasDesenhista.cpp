/*
 * Provides two companion windows of the drawing editor and the routine that renders a drawing into
 * an image. The preview keeps its own copy of the drawing; a repaint of its box asks the window
 * for a new image at the box's present size and background colour, so no picture is cached between
 * paints. The inspector lays out an element list above two side-by-side panels and tells its owner
 * when it closes.
 */
#include "JanelasDesenhista.h"
#include "TextosDesenhista.h"
#include "kit/janelas/TPainelMoldura.h"
#include "platform/Canvas.h"
#include <QCloseEvent>
#include <QComboBox>
#include <QPainter>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// The box is a child of the panel of the very window it refers to, so the window outlasts its use
// of the reference.
class TCaixaPrevia : public QWidget {
public:
    TCaixaPrevia(TfrmVisualizaPoligono& janela, QWidget* pai)
        : QWidget(pai)
        , m_janela(janela)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(0, 0, m_janela.Imagem());
    }

private:
    TfrmVisualizaPoligono& m_janela;
};

} // namespace

QImage DesenhaPrevia(TListaElementos& desenho, int largura, int altura, const QColor& fundo)
{
    // A zero-sized QImage is null and cannot be painted on, so both sides are at least 1 even when
    // the box has no area.
    QImage imagem(std::max(1, largura), std::max(1, altura), QImage::Format_RGB32);
    imagem.fill(fundo);
    TCanvas canvas(imagem);
    canvas.Brush.Color = RGB(255, 0, 0);
    desenho.DesenhaFinal(canvas, imagem.width(), imagem.height());
    return imagem;
}

TfrmVisualizaPoligono::TfrmVisualizaPoligono(QWidget* dono)
    : TVinhetariumFormBase(dono)
{
    setObjectName(QStringLiteral("frmVisualizaPoligono"));
    DefineTitulo(TextosDesenhista::TituloVisualiza);
    auto* layout = new QVBoxLayout(pnPrincipal);
    layout->setContentsMargins(0, 0, 0, 0);
    PaintBox1 = new TCaixaPrevia(*this, pnPrincipal);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    layout->addWidget(PaintBox1);
    resize(544, 375);
}

void TfrmVisualizaPoligono::SetDesenho(const TListaElementos& desenho)
{
    m_desenho.CopiaDe(desenho);
    PaintBox1->update();
}

QImage TfrmVisualizaPoligono::Imagem() const
{
    // DesenhaPrevia takes a non-const drawing, hence the cast in this const method.
    return DesenhaPrevia(const_cast<TListaElementos&>(m_desenho), PaintBox1->width(), PaintBox1->height(),
        PaintBox1->palette().color(QPalette::Window));
}

TfrmEdicaoObjetos::TfrmEdicaoObjetos(QWidget* dono)
    : TVinhetariumFormBase(dono)
{
    setObjectName(QStringLiteral("frmEdicaoObjetos"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    DefineTitulo(TextosDesenhista::TituloInspetor);
    auto* layout = new QVBoxLayout(pnPrincipal);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* pnCabecalho = new QWidget(pnPrincipal);
    pnCabecalho->setObjectName(QStringLiteral("pnCabecalho"));
    pnCabecalho->setFixedHeight(27);
    auto* cabecalho = new QVBoxLayout(pnCabecalho);
    cabecalho->setContentsMargins(2, 2, 2, 2);
    cbElementos = new QComboBox(pnCabecalho);
    cbElementos->setObjectName(QStringLiteral("cbElementos"));
    cabecalho->addWidget(cbElementos);
    layout->addWidget(pnCabecalho);
    auto* divisor = new QSplitter(Qt::Horizontal, pnPrincipal);
    divisor->setObjectName(QStringLiteral("Splitter1"));
    divisor->setHandleWidth(2);
    pnNomePropriedade = new QWidget(divisor);
    pnNomePropriedade->setObjectName(QStringLiteral("pnNomePropriedade"));
    pnValorPropriedade = new QWidget(divisor);
    pnValorPropriedade->setObjectName(QStringLiteral("pnValorPropriedade"));
    divisor->addWidget(pnNomePropriedade);
    divisor->addWidget(pnValorPropriedade);
    divisor->setSizes({112, 100});
    layout->addWidget(divisor, 1);
    setGeometry(5, 263, 215, 275);
}

void TfrmEdicaoObjetos::closeEvent(QCloseEvent* evento)
{
    TVinhetariumFormBase::closeEvent(evento);
    // If the event comes back ignored, the window stays open and the owner is not told.
    if (evento->isAccepted() && AoFechar)
        AoFechar();
}
