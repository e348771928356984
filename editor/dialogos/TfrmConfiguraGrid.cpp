/*
 * Runs a small modal dialog over two values, an integer step and an on/off switch. The caller sets
 * both before Executa and reads them back afterwards; the widgets are the only store, so a
 * cancelled run keeps what was typed, and the result of Executa tells whether to use it. The range
 * 0 to ValorMaximo is applied on the way in, on leaving the edit and on the way out.
 */
#include "editor/dialogos/TfrmConfiguraGrid.h"
#include "kit/dialogos/DesligaDialogo.h"
#include "kit/DialogosPadrao.h"
#include "kit/aparencia/ComponentesVinhetarium.h"
#include "kit/janelas/TPainelMoldura.h"
#include "model/comum/Dialogos.h"
#include "model/comum/Textos.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

TfrmConfiguraGrid::TfrmConfiguraGrid(QWidget* dono)
    : TVinhetariumFormDialogoConfirmacao(dono)
{
    setObjectName(QStringLiteral("frmConfiguraGrid"));
    QWidget* p = pnPrincipal;
    edValorGrid = new TVinhetariumLabeledNumericSpinEdit(p);
    edValorGrid->setObjectName(QStringLiteral("edValorGrid"));
    edValorGrid->SetSinal(false);
    edValorGrid->SetUtilizarIntervalo(true);
    edValorGrid->SetValorMinimo(0);
    edValorGrid->SetValorMaximo(ValorMaximo);
    edValorGrid->Incremento = 1;
    // Three digits hold every step up to 100.
    edValorGrid->SetMaxLength(3);
    edValorGrid->SetValor(0);
    edValorGrid->setGeometry(40, 32, 65, 21);
    chUsaGrid = new TVinhetariumCheckBox(p);
    chUsaGrid->setObjectName(QStringLiteral("chUsaGrid"));
    chUsaGrid->setGeometry(40, 64, 97, 17);
    // The tab chain needs the line edit inside the composite, since that is what takes the typing.
    setTabOrder(edValorGrid->Edit(), chUsaGrid);
    setTabOrder(chUsaGrid, btOk);

    connect(edValorGrid->Edit(), &QLineEdit::editingFinished, this, &TfrmConfiguraGrid::LimitaValor);
    // The controls sit where they were designed; the content panel must not squeeze them.
    pnPrincipal->setMinimumSize(40 + 97, 64 + 17);
    resize(sizeHint());
}

TfrmConfiguraGrid::~TfrmConfiguraGrid()
{
    // The step edit, focused while the dialog goes, would report its editing finished to it.
    DesligaDialogo(*this);
}

void TfrmConfiguraGrid::FormCreate()
{
    TVinhetariumFormDialogoConfirmacao::FormCreate();
    DefineTitulo(Textos::TituloConfiguraGrade);
    edValorGrid->EditLabel()->DefineTexto(Textos::RotuloValorGrade);
    chUsaGrid->setText(Textos::LegendaUsaGrade);
}

void TfrmConfiguraGrid::Configura()
{
    // The base step comes first, so that sizeHint counts the title bar and border as they stand
    // after it.
    TVinhetariumFormDialogoConfirmacao::Configura();
    resize(sizeHint());
}

QSize TfrmConfiguraGrid::sizeHint() const
{
    const int titulo = TituloVisivel() ? BarraTitulo()->height() : 0;
    // With a 30 pixel title bar and a border of 1, 193 x 226 becomes 195 x 258.
    const QSize desenho(LarguraDesenho + 2 * BorderWidth(), AlturaDesenho + titulo + 2 * BorderWidth());
    // Never smaller than what the footer and the content need, or a button would be cut.
    return desenho.expandedTo(minimumSizeHint());
}

void TfrmConfiguraGrid::SetValorGrade(int valor)
{
    edValorGrid->SetValor(std::clamp(valor, 0, ValorMaximo));
}

int TfrmConfiguraGrid::GetValorGrade() const
{
    // Clamped on reading too: 250 in the edit is returned as 100, whether or not LimitaValor has
    // run.
    return std::clamp(int(edValorGrid->Valor()), 0, ValorMaximo);
}

void TfrmConfiguraGrid::LimitaValor()
{
    const int valor = GetValorGrade();
    if (edValorGrid->Valor() != valor)
        edValorGrid->SetValor(valor);
}

void TfrmConfiguraGrid::SetUsaGrade(bool usa)
{
    chUsaGrid->setChecked(usa);
}

bool TfrmConfiguraGrid::GetUsaGrade() const
{
    return chUsaGrid->isChecked();
}

bool TfrmConfiguraGrid::Executa()
{
    Inicializa();
    const bool ok = AjustaBordaJanela(*this, true) == mrOk;
    // Done for either result, so the edit shows a valid step if the dialog is opened again.
    LimitaValor();
    return ok;
}
