/*
 * Keeps a label placed beside an edit by watching the edit's events. The constructor installs the
 * label as an event filter and copies the edit's current state; later changes arrive through
 * eventFilter. Each change of text, side, spacing or edit geometry ends in Posiciona, which moves
 * the label to the point PosicaoRotulo computes.
 */
#include "kit/edicao/TBoundLabelVinhetarium.h"
#include <QEvent>

TBoundLabelVinhetarium::TBoundLabelVinhetarium(QWidget* edit) : QLabel(edit->parentWidget()), m_edit(edit)
{
    setBuddy(edit);
    edit->installEventFilter(this);
    setEnabled(edit->isEnabled());
    setLayoutDirection(edit->layoutDirection());
    Posiciona();
}

void TBoundLabelVinhetarium::DefineTexto(const QString& texto)
{
    setText(texto);
    // The size must be settled before placing, because the positions above and to the left
    // subtract the label's own height or width.
    adjustSize();
    Posiciona();
}

void TBoundLabelVinhetarium::SetLabelPosition(TLabelPosition posicao)
{
    m_posicao = posicao;
    Posiciona();
}

void TBoundLabelVinhetarium::SetLabelSpacing(int espacamento)
{
    m_espacamento = espacamento;
    Posiciona();
}

// With an edit at (100, 50) of 80x21, a label of 40x13 and spacing 3: above gives (100, 34), below
// (100, 74), left (57, 54) and right (183, 54).
QPoint TBoundLabelVinhetarium::PosicaoRotulo(
    TLabelPosition posicao, const QRect& e, const QSize& r, int s)
{
    switch (posicao) {
    case TLabelPosition::lpAbove: return {e.left(), e.top() - r.height() - s};
    case TLabelPosition::lpBelow: return {e.left(), e.top() + e.height() + s};
    case TLabelPosition::lpLeft: return {e.left() - r.width() - s, e.top() + (e.height() - r.height()) / 2};
    case TLabelPosition::lpRight:
        return {e.left() + e.width() + s, e.top() + (e.height() - r.height()) / 2};
    }
    return e.topLeft();
}

void TBoundLabelVinhetarium::Posiciona()
{
    // The QPointer is null once the edit is gone; the label then stays where it is.
    if (m_edit)
        move(PosicaoRotulo(m_posicao, m_edit->geometry(), size(), m_espacamento));
}

bool TBoundLabelVinhetarium::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == m_edit) {
        switch (evento->type()) {
        case QEvent::Move:
        case QEvent::Resize: Posiciona(); break;
        case QEvent::ParentChange:
            // Changing the parent hides a widget, so the label is shown again below, provided
            // there is a parent to hold it.
            setParent(m_edit->parentWidget());
            Posiciona();
            if (m_edit->parentWidget())
                show();
            break;
        case QEvent::Show:
            // Never as a window of its own: only beside an edit that has a parent.
            if (parentWidget()) {
                setVisible(true);
                Posiciona();
            }
            break;
        case QEvent::Hide: setVisible(false); break;
        case QEvent::EnabledChange: setEnabled(m_edit->isEnabled()); break;
        case QEvent::LayoutDirectionChange: setLayoutDirection(m_edit->layoutDirection()); break;
        default: break;
        }
    }
    // The base filter returns false, so the edit still receives the events watched here.
    return QLabel::eventFilter(objeto, evento);
}
