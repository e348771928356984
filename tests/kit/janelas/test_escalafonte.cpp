#include "JanelasTeste.h"
#include "kit/edicao/TNumericLabeledEdit.h"
#include "kit/janelas/EscalaFonte.h"
#include "kit/janelas/TPainelMoldura.h"
#include "kit/janelas/TVinhetariumFormDialogoConfirmacao.h"
#include "support/CensoTeste.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The application's style sheet for one test (a desktop's larger font), and the old one back after.
class TFolhaTeste {
public:
    explicit TFolhaTeste(const QString& folha)
        : m_anterior(qApp->styleSheet())
    {
        qApp->setStyleSheet(folha);
    }
    ~TFolhaTeste() { qApp->setStyleSheet(m_anterior); }

private:
    QString m_anterior;
};

// A dialog laid out by hand for the usual font, as the program's are: a check box just as wide as its
// text, an edit with its caption above, a group, and a tab page with a control near its edge.
struct TDialogoMao {
    TVinhetariumFormDialogoConfirmacao janela;
    QCheckBox* marca = nullptr;
    TNumericLabeledEdit* edit = nullptr;
    QGroupBox* grupo = nullptr;
    QCheckBox* naAba = nullptr;

    TDialogoMao()
    {
        QWidget* p = janela.pnPrincipal;
        marca = new QCheckBox(QStringLiteral("Redimensionamento Ótimo"), p);
        marca->ensurePolished();
        marca->setGeometry(12, 12, marca->sizeHint().width(), 19);
        grupo = new QGroupBox(QStringLiteral("Espaçamento"), p);
        grupo->setGeometry(12, 40, 220, 64);
        edit = new TNumericLabeledEdit(grupo);
        edit->setGeometry(12, 34, 80, 21);
        edit->EditLabel()->DefineTexto(QStringLiteral("Entre Linhas"));
        auto* abas = new QTabWidget(p);
        abas->setGeometry(12, 112, 220, 90);
        auto* pagina = new QWidget;
        abas->addTab(pagina, QStringLiteral("Fundo"));
        naAba = new QCheckBox(QStringLiteral("Manter Proporção"), pagina);
        naAba->setGeometry(8, 8, 180, 19);
        janela.Inicializa();
        // As small as the controls allow at the usual font.
        janela.resize(janela.sizeHint());
    }
};

} // namespace

// At the usual font nothing moves; at a larger one every control grows with its text, the window with its
// controls, and the census finds nothing cut or out of place, in both looks.
TEST(EscalaFonte, ControlesPostosAMaoCrescemComAFonte)
{
    struct TCaso {
        const char* nome;
        const char* folha;
        bool cresce;
    };
    for (const TCaso& c : {TCaso {"fonte usual", "", false}, TCaso {"11 pontos", "* { font-size: 11pt; }", true},
             TCaso {"14 pontos", "* { font-size: 14pt; }", true}}) {
        for (int tipo : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.nome << ", look " << tipo);
            TLookTeste look(tipo);
            TFolhaTeste folha(QString::fromLatin1(c.folha));
            TDialogoMao d;
            const QRect antes = d.marca->geometry();
            const QSize janelaAntes = d.janela.size();
            d.janela.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&d.janela));
            QCoreApplication::processEvents();
            if (c.cresce) {
                EXPECT_GT(d.marca->width(), antes.width());
                EXPECT_GT(d.janela.width(), janelaAntes.width());
            } else {
                EXPECT_EQ(d.marca->geometry(), antes);
            }
            const QStringList falhas = FalhasDoCenso(d.janela);
            EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QStringLiteral("; ")).toStdString();
            d.janela.hide();
        }
    }
}

// A part sized by other means (a drawing of the author's size) keeps its size at any font.
TEST(EscalaFonte, ParteDispensadaFicaComoEsta)
{
    TFolhaTeste folha(QStringLiteral("* { font-size: 14pt; }"));
    TDialogoMao d;
    auto* desenho = new QWidget(d.janela.pnPrincipal);
    desenho->setGeometry(250, 12, 200, 150);
    DispensaEscalaParaFonte(*desenho);
    EscalaParaFonte(d.janela);
    EXPECT_EQ(desenho->geometry(), QRect(250, 12, 200, 150));
    EXPECT_GT(d.grupo->width(), 220);
}
