/*
 * Waits for the moment a shown window is really on the screen: its show event puts the native
 * window on a waiting list, and the first expose that finds it exposed takes it off and has its
 * known place corrected.
 */
#include "LugarSabido.h"
#include "DesktopX11.h"
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

class TLugarSabido : public QObject {
public:
    explicit TLugarSabido(QObject* pai) : QObject(pai) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show && !evento->spontaneous()) {
            auto* w = qobject_cast<QWidget*>(objeto);
            if (w && w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip
                && w->windowHandle())
                m_aparecendo.append(w->windowHandle());
        } else if (evento->type() == QEvent::Expose && !m_aparecendo.isEmpty()) {
            auto* nativa = qobject_cast<QWindow*>(objeto);
            if (nativa && nativa->isExposed() && m_aparecendo.removeAll(nativa) > 0)
                AcertaLugarSabidoX11(*nativa);
            m_aparecendo.removeAll(nullptr);
        }
        return false;
    }

private:
    // A window destroyed before its expose leaves a null pointer here, which eventFilter sweeps
    // out at a later expose.
    QList<QPointer<QWindow>> m_aparecendo;
};

} // namespace

void InstalaLugarSabido(QApplication& app)
{
    app.installEventFilter(new TLugarSabido(&app));
}
