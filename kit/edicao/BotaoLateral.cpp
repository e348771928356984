/*
 * Forwards the side button's settings to a QToolButton it neither owns nor copies, so that button
 * must outlive its use here.
 */
#include "kit/edicao/BotaoLateral.h"
#include "kit/edicao/TCustomBoundEdit.h"
#include <QToolButton>

QString TSpecialSpeedButton::Caption() const { return m_botao->text(); }
void TSpecialSpeedButton::SetCaption(const QString& texto) { m_botao->setText(texto); }
QString TSpecialSpeedButton::Hint() const { return m_botao->toolTip(); }
void TSpecialSpeedButton::SetHint(const QString& texto) { m_botao->setToolTip(texto); }
bool TSpecialSpeedButton::Flat() const { return m_botao->autoRaise(); }
void TSpecialSpeedButton::SetFlat(bool valor) { m_botao->setAutoRaise(valor); }
void TSpecialSpeedButton::SetGlyph(const QIcon& icone) { m_botao->setIcon(icone); }
int TSpecialSpeedButton::Width() const { return m_botao->width(); }

void TSpecialSpeedButton::SetWidth(int largura)
{
    m_botao->resize(largura, m_botao->height());
    // The cast gives null when the parent is not such an edit; the button is then resized without
    // being placed again.
    if (auto* painel = qobject_cast<TCustomBoundEdit*>(m_botao->parentWidget()))
        painel->ArrumaPartes();
}
