#include "MolduraJanela.h"
#include "DesktopX11.h"
#include "ServicosJanela.h"
#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char* PropriedadePrevista = "vhMolduraPrevista";
constexpr const char* PropriedadeIdPrevista = "vhMolduraPrevistaId";

// The frame as Qt knows it (none before the window manager framed the window).
QMargins MolduraConhecida(const QWidget& janela)
{
    const QRect moldura = janela.frameGeometry();
    const QRect cliente = janela.geometry();
    return QMargins(cliente.left() - moldura.left(), cliente.top() - moldura.top(), moldura.right() - cliente.right(),
        moldura.bottom() - cliente.bottom());
}

bool SemMoldura(const QWidget& janela)
{
    return janela.windowFlags() & Qt::FramelessWindowHint;
}

} // namespace

QMargins MolduraDaJanela(QWidget& janela)
{
    if (SemMoldura(janela) || !janela.isWindow())
        return {};
    // With its native window made, a place given to the window is never taken for the frame's later on,
    // whatever Qt comes to know of the frame before it maps the window.
    janela.winId();
    if (const QMargins m = MolduraConhecida(janela); !m.isNull())
        return m;
    // Asked once for each native window: the answer does not change until the window is framed.
    const QVariant id = QVariant::fromValue(quintptr(janela.internalWinId()));
    if (janela.internalWinId() && janela.property(PropriedadeIdPrevista) == id)
        return janela.property(PropriedadePrevista).value<QMargins>();
    const QMargins prevista = ServicosJanela().MolduraPrevista(&janela);
    janela.setProperty(PropriedadePrevista, QVariant::fromValue(prevista));
    janela.setProperty(PropriedadeIdPrevista, QVariant::fromValue(quintptr(janela.internalWinId())));
    if (!prevista.isNull())
        return prevista;
    for (const QWidget* outra : QApplication::topLevelWidgets())
        if (outra != &janela && outra->isVisible() && !SemMoldura(*outra))
            if (const QMargins m = MolduraConhecida(*outra); !m.isNull())
                return m;
    return {};
}

QRect RetanguloComMoldura(QWidget& janela)
{
    return janela.geometry().marginsAdded(MolduraDaJanela(janela));
}

void PoeMolduraEm(QWidget& janela, const QPoint& canto)
{
    const QMargins m = MolduraDaJanela(janela);
    if (!MolduraConhecida(janela).isNull() || m.isNull()) {
        janela.move(canto);
        return;
    }
    janela.move(canto + QPoint(m.left(), m.top()));
}

QRect MolduraNaTela(QWidget& janela)
{
    const QRect moldura = janela.frameGeometry();
    if (!janela.isVisible() || !janela.windowHandle())
        return moldura;
    const std::optional<QPoint> cliente = LugarNoX11(*janela.windowHandle());
    if (!cliente)
        return moldura;
    return moldura.translated(*cliente - janela.geometry().topLeft());
}
