#include "editor/dialogos/TfrmConfiguraGrid.h"
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

// Types the text into the widget as key presses, as a user would.
void Digita(QWidget* w, const QString& texto)
{
    for (QChar c : texto) {
        QKeyEvent aperta(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &aperta);
        QKeyEvent solta(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &solta);
    }
}

TEST(ConfiguraGrade, TextosEControles)
{
    TfrmConfiguraGrid d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Configura Grade"));
    EXPECT_EQ(d.size(), QSize(193, 226));
    EXPECT_EQ(d.ChUsaGrid()->text(), QStringLiteral("&Usa Grade"));
    EXPECT_EQ(d.EdValorGrid()->geometry(), QRect(40, 32, 65, 21));
    EXPECT_EQ(d.ChUsaGrid()->geometry(), QRect(40, 64, 97, 17));
    const auto rotulos = d.findChildren<QLabel*>();
    ASSERT_EQ(rotulos.size(), 1);
    EXPECT_EQ(rotulos[0]->text(), QStringLiteral("Valor da Grade"));
    EXPECT_EQ(rotulos[0]->geometry().bottom() + 1 + 3, 32);
}

TEST(ConfiguraGrade, ValoresEntreZeroECem)
{
    TfrmConfiguraGrid d;
    d.SetValorGrade(10);
    d.SetUsaGrade(false);
    EXPECT_EQ(d.GetValorGrade(), 10);
    EXPECT_FALSE(d.GetUsaGrade());
    d.SetValorGrade(250);
    EXPECT_EQ(d.GetValorGrade(), 100);
    d.SetValorGrade(-3);
    EXPECT_EQ(d.GetValorGrade(), 0);

    // typed by the user: digits only, no sign, kept in range
    d.show();
    d.EdValorGrid()->setFocus();
    d.EdValorGrid()->selectAll();
    Digita(d.EdValorGrid(), QStringLiteral("-45"));
    d.EdValorGrid()->interpretText();
    EXPECT_EQ(d.GetValorGrade(), 45);
    d.ChUsaGrid()->click();
    EXPECT_TRUE(d.GetUsaGrade());
}

TEST(ConfiguraGrade, OkECancelaFecham)
{
    TfrmConfiguraGrid ok;
    ok.show();
    ok.BtOk()->click();
    EXPECT_EQ(ok.result(), QDialog::Accepted);
    TfrmConfiguraGrid cancela;
    cancela.show();
    cancela.BtCancela()->click();
    EXPECT_EQ(cancela.result(), QDialog::Rejected);
}

} // namespace
