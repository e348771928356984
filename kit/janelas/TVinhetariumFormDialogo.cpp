#include "TVinhetariumFormDialogo.h"
#include "TPainelMoldura.h"
#include "model/comum/Dialogos.h"
#include "platform/Cores.h"
#include <QHBoxLayout>
#include <QVBoxLayout>

TVinhetariumFormDialogo::TVinhetariumFormDialogo(QWidget* dono)
    : TVinhetariumFormBase(dono)
{
    setWindowFlags(Qt::Dialog);
    SetFechaComEsc(true);
    SetRedimensionavel(false);
    pnRodape = new TPainelMoldura(AreaCliente());
    pnRodape->setObjectName(QStringLiteral("pnRodape"));
    pnRodape->SetCor(ParaQColor(clNavy));
    pnRodape->SetBordaSimples(true);
    pnRodape->SetBordaInterna(1);
    pnRodape->setFixedHeight(48);
    AreaCliente()->layout()->addWidget(pnRodape);
    m_rodape = new QHBoxLayout(pnRodape);
    m_rodape->setContentsMargins(9, 6, 9, 6);
    m_rodape->setSpacing(13);
    m_rodape->addStretch(1);
    DefineMargemPrincipal(10, 10, 10, 10);
}

void TVinhetariumFormDialogo::FormCreate()
{
    TVinhetariumFormBase::FormCreate();
    DefineIconesBorda(biSystemMenu | biMinimize);
}

void TVinhetariumFormDialogo::AplicaEstilo()
{
    TVinhetariumFormBase::AplicaEstilo();
    PintaMoldura(pnRodape);
}

void TVinhetariumFormDialogo::reject()
{
    done(mrCancel);
}
