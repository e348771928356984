#include "AoExpor.h"
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// Watches the native window and goes with it (or with the widget, whichever goes first).
class TAoExpor : public QObject {
public:
    TAoExpor(QWidget& janela, QWindow& nativa, std::function<void()> acao)
        : QObject(&janela)
        , m_nativa(&nativa)
        , m_acao(std::move(acao))
    {
        nativa.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto == m_nativa && evento->type() == QEvent::Expose && m_nativa->isExposed()) {
            m_nativa->removeEventFilter(this);
            // After the window's own handling of its exposure.
            auto acao = std::move(m_acao);
            deleteLater();
            if (acao)
                acao();
        }
        return false;
    }

private:
    QPointer<QWindow> m_nativa;
    std::function<void()> m_acao;
};

} // namespace

void AoExpor(QWidget& janela, std::function<void()> acao)
{
    QWindow* nativa = janela.windowHandle();
    if (!nativa || nativa->isExposed()) {
        if (acao)
            acao();
        return;
    }
    new TAoExpor(janela, *nativa, std::move(acao));
}
