#include "TamanhoConteudo.h"
#include <QWidget>
#include <algorithm>

QRect RetanguloControles(const QWidget& pai)
{
    QRect contorno;
    for (const QObject* objeto : pai.children()) {
        const auto* filho = qobject_cast<const QWidget*>(objeto);
        // A child not shown yet is hidden only when it was hidden on purpose; before the window is
        // shown the others are "hidden" merely because their window is.
        if (!filho || filho->isWindow()
            || (filho->isHidden() && filho->testAttribute(Qt::WA_WState_ExplicitShowHide)))
            continue;
        contorno |= filho->geometry();
    }
    return contorno;
}

QSize TamanhoConteudo(const QWidget& pai)
{
    if (pai.layout())
        return pai.sizeHint();
    const QRect contorno = RetanguloControles(pai);
    if (contorno.isEmpty())
        return QSize();
    const QSize margem(std::max(0, contorno.left()), std::max(0, contorno.top()));
    return QSize(contorno.right() + 1, contorno.bottom() + 1) + margem;
}
