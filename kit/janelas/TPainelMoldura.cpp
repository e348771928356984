/*
 * Paints a panel's background, frame and optional rounded shape from a few stored settings, and
 * keeps the contents margins in step with them. The setters that change the frame's thickness go
 * through AtualizaMargens, which also repaints; colour and shape changes only repaint. paintEvent
 * works inward, from border to bevel to shape, shrinking one rectangle by a pixel after each frame
 * drawn.
 */
#include "TPainelMoldura.h"
#include "kit/aparencia/Aparencia.h"
#include "platform/Cores.h"
#include "TamanhoConteudo.h"
#include <QPainter>

TPainelMoldura::TPainelMoldura(QWidget* pai)
    : QFrame(pai)
    , m_cor(ParaQColor(clBtnFace))
{
    setFrameShape(QFrame::NoFrame);
    // A window's panels are flat in the own look, so the combo boxes placed on them paint themselves
    // flat too instead of taking the desktop's 3-D combo.
    DefineCtl3D(this, TipoFormulario != 0);
}

void TPainelMoldura::SetCor(const QColor& cor)
{
    m_cor = cor;
    update();
}

void TPainelMoldura::SetBordaSimples(bool simples)
{
    m_bordaSimples = simples;
    AtualizaMargens();
}

void TPainelMoldura::SetChanfroExterno(TChanfro chanfro)
{
    m_chanfro = chanfro;
    AtualizaMargens();
}

void TPainelMoldura::SetBordaInterna(int largura)
{
    m_bordaInterna = qMax(0, largura);
    AtualizaMargens();
}

void TPainelMoldura::SetForma(bool visivel, const QColor& cor)
{
    m_forma = visivel;
    // An invalid colour, which is the default argument, keeps the stored one, so the shape can be
    // switched on and off without naming its colour again.
    if (cor.isValid())
        m_corForma = cor;
    update();
}

void TPainelMoldura::PintaMoldura(int tipo, const QColor& corPropria)
{
    // Replaces colour, bevel, border and inner border together but leaves the rounded shape as it
    // was. The margin comes out as 2 pixels for look 0 (border 1 + inner 1) and 1 for the other
    // (bevel only).
    DefineCtl3D(this, tipo != 0);
    if (tipo == 0) {
        m_cor = corPropria;
        m_chanfro = chNenhum;
        m_bordaSimples = true;
        m_bordaInterna = 1;
    } else {
        m_cor = ParaQColor(clBtnFace);
        m_chanfro = chElevado;
        m_bordaSimples = false;
        m_bordaInterna = 0;
    }
    AtualizaMargens();
}

QSize TPainelMoldura::sizeHint() const
{
    return layout() ? QFrame::sizeHint() : TamanhoConteudo(*this);
}

void TPainelMoldura::AtualizaMargens()
{
    // Has to count the same pixels that paintEvent draws, or a layout would place controls over
    // the frame.
    const int m = (m_bordaSimples ? 1 : 0) + (m_chanfro != chNenhum ? 1 : 0) + m_bordaInterna;
    setContentsMargins(m, m, m, m);
    update();
}

void TPainelMoldura::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), m_cor);
    QRect r = rect();
    if (m_bordaSimples) {
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    if (m_chanfro != chNenhum) {
        const QColor claro = ParaQColor(clBtnHighlight), escuro = ParaQColor(clBtnShadow);
        const QColor& cima = m_chanfro == chElevado ? claro : escuro;
        const QColor& baixo = m_chanfro == chElevado ? escuro : claro;
        p.setPen(cima);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        // Drawn second, so the top right and bottom left corners, shared by both pairs of lines,
        // take this colour.
        p.setPen(baixo);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        r.adjust(1, 1, -1, -1);
    }
    if (m_forma) {
        // The rounded shape fills the panel with a black outline, as the own look draws its content.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::black);
        p.setBrush(m_corForma);
        p.drawRoundedRect(r.adjusted(0, 0, -1, -1), 8, 8);
    }
}
