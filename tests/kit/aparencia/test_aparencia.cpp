/*
 * Checks how the kit's widgets look and react under the two values of the global TipoFormulario: 0
 * gives the flat look, a white panel in a one-pixel box, and 1 the normal one. A test that builds
 * widgets for a given look sets the value before building them, and the fixture puts 0 back.
 * Colours are read from palettes, while the flat combo is painted into an image and probed at
 * points computed by the geometry functions that another test pins to fixed numbers.
 */
#include "kit/aparencia/Aparencia.h"
#include "kit/aparencia/ComponentesVinhetarium.h"
#include "kit/aparencia/Habilitacao.h"
#include "kit/aparencia/T2DCompatibleComboBox.h"
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test sets the look it needs and puts the program's default back.
struct AparenciaTeste : ::testing::Test {
    // Some tests end with the global at 1; without this the next one would start in the normal
    // look.
    void TearDown() override { TipoFormulario = 0; }
};

TEST_F(AparenciaTeste, PainelPlanoNoVisualProprio)
{
    TipoFormulario = 0;
    TVinhetariumPanel plano;
    EXPECT_FALSE(Ctl3D(&plano));
    EXPECT_EQ(plano.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(plano.frameShape(), QFrame::Box);
    EXPECT_EQ(plano.lineWidth(), 1);

    TipoFormulario = 1;
    TVinhetariumPanel normal;
    EXPECT_TRUE(Ctl3D(&normal));
    EXPECT_NE(normal.frameShape(), QFrame::Box);
}

TEST_F(AparenciaTeste, CorDefinidaDepoisVenceEmAmbosOsVisuais)
{
    for (int tipo : {0, 1}) {
        TipoFormulario = tipo;
        TVinhetariumGroupBox grupo;
        QPalette p = grupo.palette();
        // Set after the constructor has applied the look, so neither look may put its own colour
        // back.
        p.setColor(QPalette::Window, Qt::yellow);
        grupo.setPalette(p);
        EXPECT_EQ(grupo.palette().color(QPalette::Window), QColor(Qt::yellow)) << tipo;
    }
}

TEST_F(AparenciaTeste, ControlesHerdamOVisualPlanoDoPai)
{
    TipoFormulario = 0;
    TVinhetariumPanel painel;
    auto* combo = new TVinhetariumComboBox(&painel);
    EXPECT_FALSE(Ctl3D(combo));
    DefineCtl3D(combo, true);
    EXPECT_TRUE(Ctl3D(combo));
    QWidget solto;
    // A plain widget without a parent counts as 3D even though TipoFormulario is 0: the combo's
    // flat state came from its panel, not from the global.
    EXPECT_TRUE(Ctl3D(&solto));
}

TEST_F(AparenciaTeste, CamposNumericosRecusamSinal)
{
    QWidget janela;
    auto* e = new TVinhetariumNumericEdit(&janela);
    TVinhetariumNumericSpinEdit g;
    EXPECT_FALSE(e->Sinal());
    EXPECT_FALSE(g.Sinal());
    janela.show();
    QApplication::setActiveWindow(&janela);
    e->setFocus();
    e->clear();
    QTest::keyClicks(e, QStringLiteral("-5"));
    EXPECT_EQ(e->text(), QStringLiteral("5"));
}

TEST_F(AparenciaTeste, GeometriaDoBotaoDoComboPlano)
{
    // 121 - 102 = 19, so the button takes two pixels more than the arrow width of 17.
    const QRect botao = T2DCompatibleComboBox::RetanguloBotao(QSize(121, 21), 17);
    EXPECT_EQ(botao.left(), 102);
    EXPECT_EQ(botao.top(), 0);
    // m = 102 + (121 - 102) / 2 = 111, c = 0 + 21 / 2 - 1 = 9, from the exclusive right and bottom edges
    const QPolygon t = T2DCompatibleComboBox::TrianguloSeta(QRect(QPoint(102, 0), QPoint(121, 21)));
    EXPECT_EQ(t, QPolygon({QPoint(107, 9), QPoint(113, 9), QPoint(110, 12)}));
}

TEST_F(AparenciaTeste, ComboPlanoPintaMolduraEBotao)
{
    TipoFormulario = 0;
    TVinhetariumPanel painel;
    auto* combo = new TVinhetariumComboBox(&painel);
    combo->addItem(QStringLiteral("Elipse"));
    combo->resize(121, 21);
    const QColor face = combo->palette().color(QPalette::Button);
    QImage img = combo->grab().toImage();
    EXPECT_EQ(img.pixelColor(0, 10), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(1, 10), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(3, 10), QColor(Qt::white));
    const QRect b = T2DCompatibleComboBox::RetanguloBotao(combo->size(), combo->LarguraSeta());
    EXPECT_EQ(img.pixelColor(b.left() + 2, 3), face);
    const QPoint ponta = T2DCompatibleComboBox::TrianguloSeta(QRect(b.topLeft(), QPoint(121, 21))).at(0);
    // ponta is the triangle's left corner; 3 right and 1 down of it is inside the arrow, for
    // example (110, 10) from (107, 9).
    EXPECT_EQ(img.pixelColor(ponta + QPoint(3, 1)), QColor(Qt::black));

    combo->setEnabled(false);
    img = combo->grab().toImage();
    EXPECT_EQ(img.pixelColor(ponta + QPoint(3, 1)), face);
}

TEST_F(AparenciaTeste, HabilitarCampos)
{
    const QPalette sistema = QApplication::palette();
    TVinhetariumLabeledEdit e;
    HabilitaControle(&e, false);
    EXPECT_FALSE(e.isEnabled());
    EXPECT_FALSE(e.EditLabel()->isEnabled());
    EXPECT_EQ(e.palette().color(QPalette::Base), sistema.color(QPalette::Active, QPalette::Button));
    HabilitaControle(&e, true);
    EXPECT_TRUE(e.isEnabled());
    EXPECT_EQ(e.palette().color(QPalette::Base), sistema.color(QPalette::Active, QPalette::Base));

    TipoFormulario = 0;
    HabilitaCampo(&e, true);
    EXPECT_EQ(e.palette().color(QPalette::Base), QColor(Qt::white));
    TipoFormulario = 1;
    // The look is read at each call: the same field, still enabled, goes from white to the button
    // colour.
    HabilitaCampo(&e, true);
    EXPECT_EQ(e.palette().color(QPalette::Base), sistema.color(QPalette::Active, QPalette::Button));
    HabilitaCampo(&e, false);
    EXPECT_FALSE(e.isEnabled());
}

} // namespace
