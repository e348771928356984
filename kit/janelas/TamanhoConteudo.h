#pragma once
#include <QRect>
#include <QSize>

class QWidget;

// The bounding rectangle of the controls placed by hand on `pai` (its direct child widgets that are
// not windows and not hidden on purpose), in `pai`'s coordinates; empty when it has none.
QRect RetanguloControles(const QWidget& pai);

// The smallest size that shows every control of `pai` whole: what its layout asks for, or, without a
// layout, the bounding rectangle of its controls with the same distance to the right and bottom edges
// as they keep to the left and top. Invalid when neither tells anything.
QSize TamanhoConteudo(const QWidget& pai);
