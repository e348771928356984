/*
 * Builds the options dialog from two radio buttons and a check box, and turns them into an int and
 * a bool for the caller. Carrega presses the buttons from the values, Executa runs the dialog, and
 * the two getters read the widgets afterwards. The widgets are the only storage, so the getters
 * answer with what is on screen even after Cancel; the caller must look at Executa's result first.
 */
#include "editor/livros/TfrmOpcoes.h"
#include "editor/livros/TextosLivros.h"
#include "kit/aparencia/ComponentesVinhetarium.h"
#include "kit/janelas/TPainelMoldura.h"
#include "model/comum/Dialogos.h"
#include <QRadioButton>
#include <QVBoxLayout>

TfrmOpcoes::TfrmOpcoes(QWidget* dono)
    : TVinhetariumFormDialogoConfirmacao(dono)
{
    setObjectName(QStringLiteral("frmOpcoes"));
    rgTipoFormulario = new TVinhetariumRadioGroup(pnPrincipal);
    rgTipoFormulario->setObjectName(QStringLiteral("rgTipoFormulario"));
    rgTipoFormulario->setTitle(TextosLivros::RotuloTipoFormulario);
    rbOriginal = new QRadioButton(TextosLivros::TipoOriginal, rgTipoFormulario);
    rbOriginal->setObjectName(QStringLiteral("rbOriginal"));
    rbPadraoWindows = new QRadioButton(TextosLivros::TipoPadraoWindows, rgTipoFormulario);
    rbPadraoWindows->setObjectName(QStringLiteral("rbPadraoWindows"));
    auto* grupo = new QVBoxLayout(rgTipoFormulario);
    grupo->setContentsMargins(12, 20, 12, 10);
    grupo->addWidget(rbOriginal);
    grupo->addWidget(rbPadraoWindows);

    chModoFacil = new TVinhetariumCheckBox(pnPrincipal);
    chModoFacil->setObjectName(QStringLiteral("chModoFacil"));
    chModoFacil->setText(TextosLivros::LegendaModoFacil);
    chModoFacil->setToolTip(TextosLivros::DicaModoFacil);

    auto* layout = new QVBoxLayout(pnPrincipal);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(10);
    rgTipoFormulario->setMinimumHeight(90);
    layout->addWidget(rgTipoFormulario);
    layout->addWidget(chModoFacil);
    layout->addStretch(1);

    DefineTitulo(TextosLivros::TituloOpcoes);
    // Starting state until Carrega is called: a caller that skips it reads back 0 and true.
    rbOriginal->setChecked(true);
    chModoFacil->setChecked(true);
    resize(300 + 2 * BorderWidth(), 290 + 2 * BorderWidth());
}

// Both buttons share one parent, so Qt unchecks one when the other is checked: 1 picks the second
// button, while 0, 2 or -1 all land on the first.
void TfrmOpcoes::Carrega(int tipoFormulario, bool modoFacil)
{
    (tipoFormulario == 1 ? rbPadraoWindows : rbOriginal)->setChecked(true);
    chModoFacil->setChecked(modoFacil);
}

int TfrmOpcoes::TipoFormularioEscolhido() const
{
    return rbPadraoWindows->isChecked() ? 1 : 0;
}

bool TfrmOpcoes::ModoFacilEscolhido() const
{
    return chModoFacil->isChecked();
}

bool TfrmOpcoes::Executa()
{
    Inicializa();
    return exec() == mrOk;
}
