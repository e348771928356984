/*
 * Builds two nested panels in the client area and switches them between the looks. The constructor
 * sets up the layouts and frames, FormCreate flattens the inner panel and stores the colour of its
 * rounded shape, and AplicaEstilo then shows or hides that shape and repaints both frames.
 * AplicaEstilo passes no colour for the shape, so it relies on the one FormCreate stored.
 */
#include "TVinhetariumFormBase.h"
#include "kit/aparencia/Aparencia.h"
#include "TPainelMoldura.h"
#include "platform/Cores.h"
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

TVinhetariumFormBase::TVinhetariumFormBase(QWidget* dono, const TMedidasTitulo& medidas)
    : TVinhetariumFormPrincipal(dono, medidas)
{
    auto* corpo = new QVBoxLayout(AreaCliente());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->setSpacing(0);
    pnExterno = new TPainelMoldura(AreaCliente());
    pnExterno->setObjectName(QStringLiteral("pnExterno"));
    pnExterno->SetCor(ParaQColor(clNavy));
    pnExterno->SetBordaSimples(true);
    pnExterno->SetBordaInterna(1);
    // The stretch gives this panel the spare height, so a panel that a derived window adds below
    // it, such as a dialog's footer, keeps its own.
    corpo->addWidget(pnExterno, 1);
    auto* externo = new QVBoxLayout(pnExterno);
    externo->setSpacing(0);
    pnPrincipal = new TPainelMoldura(pnExterno);
    pnPrincipal->setObjectName(QStringLiteral("pnPrincipal"));
    pnPrincipal->SetCor(ParaQColor(CorConteudoPropria));
    pnPrincipal->SetBordaSimples(true);
    pnPrincipal->SetBordaInterna(1);
    externo->addWidget(pnPrincipal, 1);
    DefineMargemPrincipal(13, 12, 13, 12);
}

void TVinhetariumFormBase::DefineMargemPrincipal(int esquerda, int topo, int direita, int base)
{
    // The outer panel's own frame (border and inner border) already keeps 2 pixels.
    const int m = pnExterno->contentsMargins().left();
    // The layout's margins add to the panel's own, so a distance of 13 is set as 11. A distance
    // smaller than the frame becomes 0, and the inner panel then touches the frame without
    // covering it.
    pnExterno->layout()->setContentsMargins(
        qMax(0, esquerda - m), qMax(0, topo - m), qMax(0, direita - m), qMax(0, base - m));
}

void TVinhetariumFormBase::FormCreate()
{
    TVinhetariumFormPrincipal::FormCreate();
    pnPrincipal->SetBordaSimples(false);
    pnPrincipal->SetChanfroExterno(chNenhum);
    pnPrincipal->SetBordaInterna(0);
    // Read before the next line overwrites it: this is the light colour the children below are
    // given.
    const QColor anterior = pnPrincipal->Cor();
    pnPrincipal->SetCor(pnExterno->Cor());
    // Reaches only the direct children that exist at this moment; a control added later, or nested
    // deeper, is not recoloured here.
    for (QWidget* filho : pnPrincipal->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Labels are transparent; boxes and panels that would show the inner panel's colour keep the
        // light colour, so they look the same on either panel.
        const bool mostraFundo = qobject_cast<QCheckBox*>(filho) || qobject_cast<QRadioButton*>(filho)
            || qobject_cast<QGroupBox*>(filho) || (qobject_cast<QFrame*>(filho) && !qobject_cast<QLabel*>(filho) && !qobject_cast<QAbstractScrollArea*>(filho));
        if (!mostraFundo || filho->autoFillBackground())
            continue;
        filho->setAutoFillBackground(true);
        QPalette paleta = filho->palette();
        paleta.setColor(QPalette::Window, anterior);
        filho->setPalette(paleta);
    }
    pnPrincipal->SetForma(false, ParaQColor(CorConteudoPropria));
}

void TVinhetariumFormBase::PintaMoldura(TPainelMoldura* painel) const
{
    painel->PintaMoldura(GetTipoFormulario(), ParaQColor(clNavy));
}

void TVinhetariumFormBase::AplicaEstilo()
{
    TVinhetariumFormPrincipal::AplicaEstilo();
    if (GetTipoFormulario() == 0) {
        // Look 0 does not send the inner panel through PintaMoldura, which would give it a border
        // and a 2-pixel margin around the shape, so the flat setting is made here.
        DefineCtl3D(pnPrincipal, false);
        pnPrincipal->SetForma(true);
    } else {
        pnPrincipal->SetForma(false);
        PintaMoldura(pnPrincipal);
        // Must follow PintaMoldura, which has just raised the panel; only the outer panel keeps a
        // bevel.
        pnPrincipal->SetChanfroExterno(chNenhum);
    }
    PintaMoldura(pnExterno);
}
