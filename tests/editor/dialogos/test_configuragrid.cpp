#include "editor/dialogos/TfrmConfiguraGrid.h"
#include "kit/aparencia/Aparencia.h"
#include "kit/aparencia/ComponentesVinhetarium.h"
#include "kit/janelas/TBarraTitulo.h"
#include "kit/janelas/TPainelMoldura.h"
#include "model/comum/Dialogos.h"
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The window look for one test; the previous one comes back after it.
struct AparenciaTemporaria {
    int Antes = TipoFormulario;
    explicit AparenciaTemporaria(int tipo) { TipoFormulario = tipo; }
    ~AparenciaTemporaria() { TipoFormulario = Antes; }
};

// Sends a key press and release to the widget that has the focus in the active window, as the keyboard
// does.
void Tecla(int tecla, const QString& texto = QString())
{
    QWidget* janela = QApplication::activeWindow();
    ASSERT_NE(janela, nullptr);
    QWidget* alvo = janela->focusWidget() ? janela->focusWidget() : janela;
    QKeyEvent aperta(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(alvo, &aperta);
    QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(alvo, &solta);
}

void Digita(const QString& texto)
{
    for (QChar c : texto)
        Tecla(0, QString(c));
}

// A dialog built and shown as the program shows it, with the step edit focused and its text selected.
struct DialogoAberto {
    TfrmConfiguraGrid d;
    explicit DialogoAberto(int valor = 10, bool usa = false)
    {
        d.Inicializa();
        d.SetValorGrade(valor);
        d.SetUsaGrade(usa);
        d.show();
        QApplication::setActiveWindow(&d);
        d.EdValorGrid()->Edit()->setFocus();
        d.EdValorGrid()->Edit()->selectAll();
    }
};

class ConfiguraGradeAparencia : public ::testing::TestWithParam<int> {};

TEST_P(ConfiguraGradeAparencia, TextosControlesETamanhoDesenhado)
{
    AparenciaTemporaria aparencia(GetParam());
    TfrmConfiguraGrid d;
    d.Inicializa();
    EXPECT_EQ(d.GetTipoFormulario(), GetParam());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Configura Grade"));
    EXPECT_EQ(d.ChUsaGrid()->text(), QStringLiteral("&Usa Grade"));
    EXPECT_EQ(d.EdValorGrid()->geometry(), QRect(40, 32, 65, 21));
    EXPECT_EQ(d.ChUsaGrid()->geometry(), QRect(40, 64, 97, 17));
    EXPECT_EQ(d.EdValorGrid()->parentWidget(), d.pnPrincipal);
    QLabel* rotulo = d.EdValorGrid()->EditLabel();
    EXPECT_EQ(rotulo->text(), QStringLiteral("Valor da Grade"));
    EXPECT_EQ(rotulo->geometry().bottom() + 1 + 3, 32);
    // the kit's footer, not a hand-built one
    EXPECT_EQ(d.BtOk()->parentWidget(), d.pnRodape);
    EXPECT_EQ(d.BtCancela()->parentWidget(), d.pnRodape);
    EXPECT_TRUE(d.BtOk()->isDefault());

    // the designed client area below the title bar, wider only when the title or the footer's captions
    // need it, and every caption whole
    const int titulo = d.TituloVisivel() ? d.BarraTitulo()->height() : 0;
    d.show();
    const int necessaria = std::max(d.LarguraMinimaTitulo(), d.minimumSizeHint().width()) - 2 * d.BorderWidth();
    EXPECT_EQ(d.LarguraCliente(), std::max(TfrmConfiguraGrid::LarguraDesenho, necessaria));
    EXPECT_EQ(d.AlturaCliente() - titulo, TfrmConfiguraGrid::AlturaDesenho);
    for (QPushButton* b : {d.BtOk(), d.BtCancela()}) {
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
        EXPECT_LE(b->mapTo(&d, QPoint(b->width(), 0)).x(), d.width() - d.BorderWidth());
    }
    EXPECT_GE(d.ChUsaGrid()->width(), d.ChUsaGrid()->sizeHint().width());
    EXPECT_GE(rotulo->width(), rotulo->fontMetrics().horizontalAdvance(rotulo->text()));
}

INSTANTIATE_TEST_SUITE_P(Aparencias, ConfiguraGradeAparencia, ::testing::Values(0, 1));

TEST(ConfiguraGrade, ValoresDadosFicamEntreZeroECem)
{
    const struct {
        int dado;
        int mantido;
    } casos[] = {{10, 10}, {0, 0}, {100, 100}, {250, 100}, {101, 100}, {-3, 0}, {-2147483647 - 1, 0}};
    TfrmConfiguraGrid d;
    d.Inicializa();
    for (const auto& c : casos) {
        d.SetValorGrade(c.dado);
        EXPECT_EQ(d.GetValorGrade(), c.mantido) << c.dado;
    }
    d.SetUsaGrade(true);
    EXPECT_TRUE(d.GetUsaGrade());
    d.SetUsaGrade(false);
    EXPECT_FALSE(d.GetUsaGrade());
}

// What the user types in the step edit, then Enter: the dialog closes with OK and the step read back
// is inside the range, without a sign.
TEST(ConfiguraGrade, DigitadoEEnterFechaComOk)
{
    const struct {
        const char* digitado;
        int lido;
    } casos[] = {{"45", 45}, {"-45", 45}, {"0", 0}, {"100", 100}, {"250", 100}, {"999", 100}, {"7a", 7}};
    for (const auto& c : casos) {
        DialogoAberto a;
        Digita(QString::fromLatin1(c.digitado));
        Tecla(Qt::Key_Return);
        EXPECT_FALSE(a.d.isVisible()) << c.digitado;
        EXPECT_EQ(a.d.result(), int(mrOk)) << c.digitado;
        EXPECT_EQ(a.d.GetValorGrade(), c.lido) << c.digitado;
    }
}

TEST(ConfiguraGrade, EscapeFechaComCancela)
{
    DialogoAberto a(10, false);
    Digita(QStringLiteral("55"));
    Tecla(Qt::Key_Escape);
    EXPECT_FALSE(a.d.isVisible());
    EXPECT_EQ(a.d.result(), int(mrCancel));
}

TEST(ConfiguraGrade, EspacoNaCaixaLigaAGrade)
{
    DialogoAberto a(10, false);
    Tecla(Qt::Key_Tab);
    ASSERT_EQ(a.d.focusWidget(), a.d.ChUsaGrid());
    Tecla(Qt::Key_Space, QStringLiteral(" "));
    EXPECT_TRUE(a.d.GetUsaGrade());
    Tecla(Qt::Key_Return);
    EXPECT_EQ(a.d.result(), int(mrOk));
}

// "[" steps up and "]" down, as on every spin edit of the program, and never past the range.
TEST(ConfiguraGrade, TeclasDePassoParamNosLimites)
{
    DialogoAberto a(99);
    Digita(QStringLiteral("["));
    EXPECT_EQ(a.d.EdValorGrid()->Valor(), 100);
    Digita(QStringLiteral("["));
    EXPECT_EQ(a.d.EdValorGrid()->Valor(), 100);
    a.d.SetValorGrade(1);
    Digita(QStringLiteral("]]"));
    EXPECT_EQ(a.d.EdValorGrid()->Valor(), 0);
}

TEST(ConfiguraGrade, BotoesFecham)
{
    DialogoAberto ok;
    ok.d.BtOk()->click();
    EXPECT_EQ(ok.d.result(), int(mrOk));
    DialogoAberto cancela;
    cancela.d.BtCancela()->click();
    EXPECT_EQ(cancela.d.result(), int(mrCancel));
}

} // namespace
