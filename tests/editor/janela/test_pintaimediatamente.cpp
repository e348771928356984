#include "editor/janela/PintaImediatamente.h"
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Painting the status message at once must not run queued user input in the middle of a command.
class WidgetContaTeclas : public QWidget {
public:
    int Teclas = 0;
    int Pinturas = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++Teclas; }
    void paintEvent(QPaintEvent*) override { ++Pinturas; }
};

TEST(PintaImediatamente, PintaSemProcessarEntradaNaFila)
{
    WidgetContaTeclas w;
    w.resize(50, 20);
    w.show();
    QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
    PintaImediatamente(w);
    EXPECT_EQ(w.Teclas, 0);
    QCoreApplication::sendPostedEvents(&w);
    EXPECT_EQ(w.Teclas, 1);
}

} // namespace
