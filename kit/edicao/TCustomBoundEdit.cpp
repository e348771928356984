/*
 * Lays out a line edit and a side control inside one frame and makes them look like a single edit.
 * The panel takes both parts as children, so they are deleted with it. ArrumaPartes places them
 * from the side control's current width and runs on each resize; a descendant that changes that
 * width must call it again. The size hints add up the same parts, so a layout leaves room for the
 * widest text.
 */
#include "kit/edicao/TCustomBoundEdit.h"
#include "kit/aparencia/Aparencia.h"
#include <QEvent>
#include <QLineEdit>
#include <algorithm>

TCustomBoundEdit::TCustomBoundEdit(QLineEdit* edit, QWidget* lateral, QWidget* pai)
    : QFrame(pai), m_edit(edit), m_lateral(lateral)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    m_lateral->setParent(this);
    m_edit->setParent(this);
    m_edit->setFrame(false);
    m_edit->setFont(font());
    m_edit->setToolTip(toolTip());
    setFocusProxy(m_edit);
    // A widget not yet shown gets its resize event later, so the parts are also placed explicitly
    // here.
    resize(121, 21);
    ArrumaPartes();
}

void TCustomBoundEdit::SetReadOnly(bool valor)
{
    m_readOnly = valor;
    AtualizaReadOnly();
}

void TCustomBoundEdit::SelecionaTudo()
{
    m_edit->selectAll();
}

void TCustomBoundEdit::ArrumaPartes()
{
    const QRect c = contentsRect();
    const int larguraLateral = m_lateral->width();
    // QRect::right() is the last pixel inside, hence the + 1. In a 121-pixel panel with a 1-pixel
    // frame and a side control of 10, the control starts at 110 and the edit covers 2 to 108.
    m_lateral->setGeometry(c.right() + 1 - larguraLateral, c.top(), larguraLateral, c.height());
    m_edit->setGeometry(c.left() + 1, c.top(), qMax(0, c.width() - larguraLateral - 2), c.height());
}

QString TCustomBoundEdit::TextoMaisLargo() const
{
    const int limite = m_edit->maxLength();
    // A limit of 5 gives five zeros; QLineEdit's default of 32767 counts as unlimited and gives
    // eight.
    return QString(limite > 0 && limite < 64 ? limite : 8, QLatin1Char('0'));
}

QSize TCustomBoundEdit::sizeHint() const
{
    // The text, the inner edit's own margins (1 pixel each side plus Qt's text margins) and the frame.
    const int texto = m_edit->fontMetrics().horizontalAdvance(TextoMaisLargo());
    const int largura = texto + 2 * frameWidth() + 2 + 8 + m_lateral->width();
    return {largura, AlturaEdit(font(), Ctl3D(this))};
}

QSize TCustomBoundEdit::minimumSizeHint() const
{
    return sizeHint();
}

void TCustomBoundEdit::resizeEvent(QResizeEvent* evento)
{
    QFrame::resizeEvent(evento);
    ArrumaPartes();
}

void TCustomBoundEdit::changeEvent(QEvent* evento)
{
    if (evento->type() == QEvent::FontChange) {
        // The panel takes the height a one-line edit with this font would take.
        m_edit->setFont(font());
        resize(width(), AlturaEdit(font(), Ctl3D(this)));
    }
    QFrame::changeEvent(evento);
}
