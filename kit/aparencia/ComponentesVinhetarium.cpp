/*
 * Applies the look chosen by TipoFormulario while a panel, group box or page control is built, and
 * filters what the memo takes in. With value 0 these constructors turn 3-D off for the widget,
 * which Ctl3D then also reports for children without a setting, and give it a background of its
 * own. The value is read only at construction, so a later change leaves existing widgets as they
 * are.
 */
#include "kit/aparencia/ComponentesVinhetarium.h"
#include "kit/aparencia/Aparencia.h"
#include "kit/edicao/GuardaColagem.h"
#include "platform/Cores.h"

namespace {
void Branco(QWidget* w, const QColor& cor = Qt::white)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, cor);
    w->setPalette(p);
    // Without auto-fill the palette's Window colour would not be painted behind a plain child
    // widget.
    w->setAutoFillBackground(true);
}

void RotuloTransparente(TBoundLabelVinhetarium* rotulo)
{
    rotulo->setAutoFillBackground(false);
}
}

TVinhetariumPanel::TVinhetariumPanel(QWidget* pai) : QFrame(pai)
{
    if (TipoFormulario == 0) {
        DefineCtl3D(this, false);
        Branco(this);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    } else {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
    }
}

TVinhetariumGroupBox::TVinhetariumGroupBox(QWidget* pai) : QGroupBox(pai)
{
    if (TipoFormulario == 0) {
        DefineCtl3D(this, false);
        Branco(this);
        setFlat(true);
    }
}

TVinhetariumPageControl::TVinhetariumPageControl(QWidget* pai) : QTabWidget(pai)
{
    if (TipoFormulario == 0) {
        DefineCtl3D(this, false);
        Branco(this, ParaQColor(TColor(0xF7E4DD)));
        setDocumentMode(true);
    }
}

TVinhetariumLabeledEdit::TVinhetariumLabeledEdit(QWidget* pai) : QLineEdit(pai), m_rotulo(this)
{
    RotuloTransparente(EditLabel());
}

TVinhetariumLabeledNumericEdit::TVinhetariumLabeledNumericEdit(QWidget* pai) : TNumericLabeledEdit(pai)
{
    RotuloTransparente(EditLabel());
}

TVinhetariumLabeledNumericSpinEdit::TVinhetariumLabeledNumericSpinEdit(QWidget* pai)
    : TLabeledNumericLeveledEdit(pai)
{
    RotuloTransparente(EditLabel());
}

bool TVinhetariumMemo::canInsertFromMimeData(const QMimeData* dados) const
{
    return DadosColaveis(dados) && QPlainTextEdit::canInsertFromMimeData(dados);
}

void TVinhetariumMemo::insertFromMimeData(const QMimeData* dados)
{
    // Checked here as well, since an insert can come without canInsertFromMimeData being asked;
    // refused data leaves the text unchanged.
    if (DadosColaveis(dados))
        QPlainTextEdit::insertFromMimeData(dados);
}
