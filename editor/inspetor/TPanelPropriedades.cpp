/*
 * Paints one grid cell and turns mouse input into calls on two hooks, both given the cell's row
 * number. The owner fills the cell through SetTexto or CriaCheckBox; once a check box exists, the
 * painted text gives way to it. SetMarcada puts the background in the palette, while paintEvent
 * draws the bevel from the same flag.
 */
#include "editor/inspetor/TPanelPropriedades.h"
#include "kit/censo/TextoPintado.h"
#include "platform/Cores.h"
#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>

TPanelPropriedades::TPanelPropriedades(QWidget* pai, int linha, bool ehValor)
    : QFrame(pai)
    , FLinha(linha)
    , FEhValor(ehValor)
{
    setFixedHeight(Altura);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::ClickFocus);
    SetMarcada(false);
}

void TPanelPropriedades::SetTexto(const QString& texto)
{
    m_texto = texto;
    // The room paintEvent gives the text.
    DeclaraTextoPintado(*this, m_texto, QMargins(3, 0, 2, 0));
    update();
}

void TPanelPropriedades::CriaCheckBox(bool marcado)
{
    if (!FCheckBox) {
        FCheckBox = new QCheckBox(this);
        FCheckBox->setGeometry(5, 1, 12, Altura - 2);
        FCheckBox->setFocusPolicy(Qt::NoFocus);
        connect(FCheckBox, &QCheckBox::clicked, this, [this](bool marcado) {
            // FCarregando starts true, so the box reports nothing until the owner calls
            // SetCarregando(false).
            if (!FCarregando && OnAlteraCheckBox)
                OnAlteraCheckBox(FLinha, marcado);
        });
        // A child made after its parent is on screen stays hidden until it is shown.
        FCheckBox->show();
        FTemCheckBox = true;
    }
    SetMarcado(marcado);
}

void TPanelPropriedades::SetMarcado(bool marcado)
{
    if (FCheckBox) {
        const QSignalBlocker bloqueio(FCheckBox);
        FCheckBox->setChecked(marcado);
    }
}

void TPanelPropriedades::SetMarcada(bool marcada)
{
    m_marcada = marcada;
    QPalette paleta = palette();
    // A current caption cell keeps the button colour; its sunken bevel alone marks it.
    paleta.setColor(QPalette::Window, ParaQColor(marcada && FEhValor ? clWindow : clBtnFace));
    setPalette(paleta);
    update();
}

void TPanelPropriedades::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    // The inner bevel: raised normally, sunken for the current row.
    const QColor claro = ParaQColor(clBtnHighlight);
    const QColor escuro = ParaQColor(clBtnShadow);
    p.setPen(m_marcada ? escuro : claro);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(m_marcada ? claro : escuro);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    if (!FTemCheckBox) {
        p.setPen(ParaQColor(clWindowText));
        p.drawText(r.adjusted(3, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, m_texto);
    }
}

void TPanelPropriedades::mousePressEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton && OnClique)
        OnClique(FLinha);
    // The hook runs first, so the row is already selected when the base class handles the press.
    QFrame::mousePressEvent(evento);
}
