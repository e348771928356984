/*
 * Proves the window checks on small windows built by hand. A table of cases feeds one
 * parameterised test, which builds each window with its fault and without it, shows it, runs
 * VerificaControles and compares the faults found with the check and control the case expects.
 * Separate tests cover layouts that must not be reported, the position of a window on the screen
 * and of a message box over its owner, which need only rectangles, and the text that names a
 * control in a report.
 */
#include "kit/censo/TextoPintado.h"
#include "kit/censo/VerificacaoJanela.h"
#include "kit/janelas/TBarraTitulo.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSizeGrip>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each case builds a small window twice: with one fault, and mended. The checks must name the faulty
// control under the check it fails, and find nothing in the mended window.
struct TCasoJanela {
    const char* Nome;
    // Fills an empty window of 300 x 120; the flag picks the faulty geometry or the mended one,
    // and the rest of the window stays the same.
    std::function<void(QWidget&, bool defeito)> Monta;
    const char* Verificacao;
    // Only the start of the reported name, since a report goes on with the class, the text and the
    // container.
    const char* Controle;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TCasoJanela; without it a failing parameter would be printed as raw bytes.
void PrintTo(const TCasoJanela& caso, std::ostream* saida)
{
    *saida << caso.Nome;
}

QString Falhas(const std::vector<TFalhaJanela>& falhas)
{
    QStringList l;
    // The three texts go into one arg call, which replaces all the markers in a single pass, so a
    // percent sign inside a control's text is not taken for a marker.
    for (const TFalhaJanela& f : falhas)
        l << QStringLiteral("%1: %2 (%3)").arg(f.Verificacao, f.Controle, f.Detalhe);
    return l.join(u'\n');
}

// Makes a child widget that pai owns and deletes. The rectangle is in pai's coordinates and no
// layout is involved, so the geometry stays as the case gives it.
template <class W> W* Cria(QWidget& pai, const char* nome, QRect r)
{
    auto* w = new W(&pai);
    w->setObjectName(QString::fromLatin1(nome));
    w->setGeometry(r);
    return w;
}

const std::vector<TCasoJanela>& Casos()
{
    // Built at the first call, which comes from the suite's registration below, so it does not
    // depend on the initialisation order of globals.
    static const std::vector<TCasoJanela> casos = {
        {"controle fora da janela",
            [](QWidget& j, bool defeito) {
                // 250 + 80 = 330 passes the window's right edge at 300; 200 + 80 = 280 does not.
                auto* b = Cria<QPushButton>(j, "btOk", QRect(defeito ? 250 : 200, 60, 80, 25));
                b->setText(QStringLiteral("Ok"));
            },
            Verificacoes::ForaDoPai, "btOk"},
        {"controle fora do painel que o contém",
            [](QWidget& j, bool defeito) {
                // The edit covers rows 40 to 63 of the panel: outside a height of 30, inside one
                // of 80. The panel itself fits the window both ways, so the fault is the edit's
                // alone.
                auto* painel = Cria<QFrame>(j, "pnPrincipal", QRect(10, 10, 180, defeito ? 30 : 80));
                Cria<QLineEdit>(*painel, "edLargura", QRect(10, 40, 100, 24));
            },
            Verificacoes::ForaDoPai, "edLargura"},
        {"controle sem altura",
            [](QWidget& j, bool defeito) {
                Cria<QFrame>(j, "pnPrincipal", QRect(10, 10, 175, defeito ? 0 : 60));
            },
            Verificacoes::SemTamanho, "pnPrincipal"},
        {"irmãos sobrepostos",
            [](QWidget& j, bool defeito) {
                // With a width of 100 the button ends at 110, 16 pixels into the edit that starts
                // at 94. With 84 it ends exactly at 94: controls that only touch are not
                // overlapping.
                Cria<QRadioButton>(j, "rbIntervalo", QRect(10, 10, defeito ? 100 : 84, 20))->setText(QStringLiteral("Intervalo"));
                Cria<QLineEdit>(j, "edPaginaInicial", QRect(94, 10, 52, 22));
            },
            Verificacoes::Sobreposto, "rbIntervalo"},
        {"rótulo cortado",
            [](QWidget& j, bool defeito) {
                Cria<QLabel>(j, "lbFormato", QRect(10, 10, defeito ? 70 : 180, 20))
                    ->setText(QStringLiteral("Formato do Quadrinho"));
            },
            Verificacoes::TextoCortado, "lbFormato"},
        {"rótulo de várias linhas cortado embaixo",
            [](QWidget& j, bool defeito) {
                // The width is enough in both windows; only the height cuts the lines.
                auto* l = Cria<QLabel>(j, "lbAviso", QRect(10, 10, 180, defeito ? 20 : 60));
                l->setText(QStringLiteral("Linha um\nLinha dois\nLinha três"));
            },
            Verificacoes::TextoCortado, "lbAviso"},
        {"rótulo com quebra de linha cortado embaixo",
            [](QWidget& j, bool defeito) {
                // The width of 90 is kept so that the text wraps both ways, and the height alone
                // decides whether the last lines show.
                auto* l = Cria<QLabel>(j, "lbDica", QRect(10, 10, 90, defeito ? 20 : 90));
                l->setWordWrap(true);
                l->setText(QStringLiteral("Um texto que não cabe numa linha só"));
            },
            Verificacoes::TextoCortado, "lbDica"},
        {"botão cortado",
            [](QWidget& j, bool defeito) {
                Cria<QPushButton>(j, "btProcurar", QRect(10, 10, defeito ? 40 : 120, 25))
                    ->setText(QStringLiteral("&Localizar..."));
            },
            Verificacoes::TextoCortado, "btProcurar"},
        {"caixa de marcar cortada",
            [](QWidget& j, bool defeito) {
                Cria<QCheckBox>(j, "chManterProporcao", QRect(10, 10, defeito ? 60 : 160, 20))
                    ->setText(QStringLiteral("Manter Proporção"));
            },
            Verificacoes::TextoCortado, "chManterProporcao"},
        {"botão de opção cortado",
            [](QWidget& j, bool defeito) {
                Cria<QRadioButton>(j, "rbPorcentagem", QRect(10, 10, defeito ? 50 : 130, 20))
                    ->setText(QStringLiteral("Porcentagem"));
            },
            Verificacoes::TextoCortado, "rbPorcentagem"},
        {"botão de ferramenta cortado",
            [](QWidget& j, bool defeito) {
                auto* b = Cria<QToolButton>(j, "btFecha", QRect(10, 10, defeito ? 20 : 80, 25));
                b->setToolButtonStyle(Qt::ToolButtonTextOnly);
                b->setText(QStringLiteral("Fecha"));
            },
            Verificacoes::TextoCortado, "btFecha"},
        {"título de caixa de grupo cortado",
            [](QWidget& j, bool defeito) {
                auto* g = Cria<QGroupBox>(j, "gbMargem", QRect(10, 10, defeito ? 60 : 180, 60));
                g->setTitle(QStringLiteral("Configurações de Margem"));
            },
            Verificacoes::TextoCortado, "gbMargem"},
        {"aba fora da barra",
            [](QWidget& j, bool defeito) {
                // The fault is expected under qt_tabwidget_tabbar, the name Qt gives the bar
                // inside a tab widget, because the bar and not the tab widget holds the captions.
                auto* abas = Cria<QTabWidget>(j, "pgPagina", QRect(10, 10, defeito ? 90 : 280, 80));
                for (const char* t : {"Fundo", "Dimensões", "Ajustes"})
                    abas->addTab(new QWidget, QString::fromUtf8(t));
            },
            Verificacoes::TextoCortado, "qt_tabwidget_tabbar"},
        {"edição cortada",
            [](QWidget& j, bool defeito) {
                Cria<QLineEdit>(j, "edCaminho", QRect(10, 10, defeito ? 50 : 180, 24))
                    ->setText(QStringLiteral("/home/ana/HQs/aventuras"));
            },
            Verificacoes::TextoCortado, "edCaminho"},
        {"edição baixa demais para o texto",
            [](QWidget& j, bool defeito) {
                Cria<QLineEdit>(j, "edNome", QRect(10, 10, 120, defeito ? 6 : 24))->setText(QStringLiteral("Água"));
            },
            Verificacoes::TextoCortado, "edNome"},
        {"número cortado numa caixa de giro",
            [](QWidget& j, bool defeito) {
                auto* giro = Cria<QSpinBox>(j, "edDPI", QRect(10, 10, defeito ? 30 : 90, 24));
                // The range must come before the value: a spin box stops at 99 by default, so
                // 72000 would be reduced to a number short enough to fit. The text belongs to the
                // inner line edit, hence the expected name.
                giro->setRange(0, 100000);
                giro->setValue(72000);
            },
            Verificacoes::TextoCortado, "qt_spinbox_lineedit"},
        {"texto pintado pelo próprio controle cortado",
            [](QWidget& j, bool defeito) {
                auto* celula = Cria<QFrame>(j, "celula", QRect(10, 10, defeito ? 70 : 160, 20));
                // A frame has no text property to read, so the text it would paint is declared
                // along with its margins. With 3 on the left and 2 on the right, a width of 70
                // leaves 65 for the text and one of 160 leaves 155.
                DeclaraTextoPintado(*celula, QStringLiteral("Formato do Quadrinho"), QMargins(3, 0, 2, 0));
            },
            Verificacoes::TextoCortado, "celula"},
    };
    return casos;
}

class VerificacaoJanela : public testing::TestWithParam<TCasoJanela> {};

TEST_P(VerificacaoJanela, AcusaODefeitoENadaNaJanelaConsertada)
{
    const TCasoJanela& caso = GetParam();
    for (const bool defeito : {true, false}) {
        // A new window for each turn, so no control of the faulty one is left in the mended one.
        QWidget janela;
        janela.setObjectName(QStringLiteral("frmCaso"));
        janela.resize(300, 120);
        caso.Monta(janela, defeito);
        // Hidden controls are exempt from the checks, so the window is shown before they run.
        janela.show();
        const std::vector<TFalhaJanela> falhas = VerificaControles(janela);
        // The mended window must give no fault of any kind, not just none of the kind being
        // tested.
        if (!defeito) {
            EXPECT_TRUE(falhas.empty()) << caso.Nome << ", consertada:\n" << Falhas(falhas).toStdString();
            continue;
        }
        // One matching fault is enough; a faulty window may fail other checks as well.
        const bool achou = std::any_of(falhas.begin(), falhas.end(), [&](const TFalhaJanela& f) {
            return f.Verificacao == QLatin1String(caso.Verificacao) && f.Controle.startsWith(QLatin1String(caso.Controle));
        });
        EXPECT_TRUE(achou) << caso.Nome << ": esperava " << caso.Verificacao << " em " << caso.Controle << ", achou:\n"
                           << Falhas(falhas).toStdString();
    }
}

// Test names allow only ASCII letters, digits and underscores, which the descriptions break, so
// the index is used. Inserting a case in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Casos, VerificacaoJanela, testing::ValuesIn(Casos()),
    [](const testing::TestParamInfo<TCasoJanela>& info) { return "caso" + std::to_string(info.index); });

// What the checks leave alone on purpose: nothing of it is on screen, or it is laid out so by design.
TEST(VerificacaoJanelaIsencoes, NaoAcusaOQueNaoEstaNaTelaNemOQueOQtArruma)
{
    QWidget janela;
    janela.resize(300, 200);
    // A hidden control, even far outside.
    Cria<QPushButton>(janela, "btOculto", QRect(500, 500, 10, 10))->hide();
    // A stacked widget's other page, with a control that would not fit.
    auto* pilha = Cria<QStackedWidget>(janela, "pilha", QRect(0, 0, 100, 50));
    // The first page added becomes the current one, which keeps the second page and its label off
    // the screen.
    pilha->addWidget(new QWidget);
    auto* outra = new QWidget;
    Cria<QLabel>(*outra, "lbOutra", QRect(0, 0, 20, 10))->setText(QStringLiteral("Um texto comprido demais"));
    pilha->addWidget(outra);
    // A scroll area's content, larger than the viewport: scrolling shows the rest.
    auto* rolagem = Cria<QScrollArea>(janela, "rolagem", QRect(110, 0, 100, 80));
    auto* conteudo = new QWidget;
    conteudo->resize(400, 400);
    rolagem->setWidget(conteudo);
    // A spin box's own parts; a size grip over the window's corner.
    Cria<QSpinBox>(janela, "edNumero", QRect(10, 60, 80, 24));
    auto* alca = new QSizeGrip(&janela);
    // 284 + 16 = 300 and 184 + 16 = 200 put the grip in the bottom-right corner, wholly over the
    // frame created next, which also ends at 300 and 200.
    alca->setGeometry(284, 184, 16, 16);
    Cria<QFrame>(janela, "fundo", QRect(230, 120, 70, 80));
    // A check box standing on the top edge of an untitled group box is its title.
    Cria<QGroupBox>(janela, "gbMargens", QRect(10, 110, 200, 80));
    // It covers rows 100 to 119 and the group box begins at 110, so the two share ten rows without
    // counting as overlapping.
    Cria<QCheckBox>(janela, "chUsarMargens", QRect(20, 100, 150, 20))->setText(QStringLiteral("Usar Margem"));
    // The caption of the own title bar, cut short as a window manager's title bar cuts it.
    TBarraTitulo barra(TMedidasTitulo::Janela());
    barra.resize(120, 30);
    barra.DefineTitulo(QStringLiteral("Vinhetarium 2.3 - Aventuras Extraordinárias - Página 1 [1/12]"));
    janela.show();
    barra.show();
    const std::vector<TFalhaJanela> falhas = VerificaControles(janela);
    EXPECT_TRUE(falhas.empty()) << Falhas(falhas).toStdString();
    // The bar is a window of its own and not a child of janela, so its caption is asked about
    // directly.
    EXPECT_FALSE(TextoCortado(*barra.lbTitulo));
}

TEST(VerificacaoJanelaTela, JanelaForaDaTela)
{
    const QRect tela(0, 0, 1280, 900);
    // A frame that fills the screen exactly passes. The failing ones go over by 2 and 21 pixels,
    // start at -10, or end at 1400 and 1000.
    struct {
        QRect Moldura;
        bool Falha;
    } casos[] = {
        {{100, 100, 400, 300}, false},
        {{0, 0, 1280, 900}, false},
        {{0, 0, 1282, 921}, true},
        {{-10, 50, 400, 300}, true},
        {{1000, 700, 400, 300}, true},
    };
    for (const auto& c : casos) {
        const auto falhas = VerificaNaTela(QStringLiteral("Visualizando"), c.Moldura, tela);
        EXPECT_EQ(!falhas.empty(), c.Falha) << c.Moldura.x() << "," << c.Moldura.y();
        // EXPECT does not stop the test, so front() is guarded against an empty list.
        if (!falhas.empty())
            EXPECT_EQ(falhas.front().Verificacao, QLatin1String(Verificacoes::ForaDaTela));
    }
}

TEST(VerificacaoJanelaTela, CaixaDeMensagemLongeDaJanelaQueAAbriu)
{
    const QRect dono(275, 284, 451, 252);
    // The owner's centre is near (500, 410). The accepted boxes are centred within a few pixels of
    // it, even the last, which is larger than the owner; the rejected ones end above its top edge
    // at 284.
    struct {
        QRect Caixa;
        bool Falha;
    } casos[] = {
        {{380, 360, 241, 105}, false},
        {{95, 24, 241, 105}, true},
        {{0, 0, 241, 105}, true},
        {{200, 250, 600, 300}, false},
    };
    for (const auto& c : casos) {
        const auto falhas = VerificaSobreDono(QStringLiteral("Vinhetarium"), c.Caixa, dono);
        EXPECT_EQ(!falhas.empty(), c.Falha) << c.Caixa.x() << "," << c.Caixa.y();
        if (!falhas.empty())
            EXPECT_EQ(falhas.front().Verificacao, QLatin1String(Verificacoes::LongeDoDono));
    }
}

TEST(VerificacaoJanelaNomes, NomeiaOControlePeloNomeTextoEContainer)
{
    QWidget janela;
    auto* painel = Cria<QFrame>(janela, "pnPrincipal", QRect(0, 0, 100, 100));
    // An empty object name makes the class stand in for it in the expected text.
    auto* rotulo = Cria<QLabel>(*painel, "", QRect(0, 0, 50, 20));
    rotulo->setText(QStringLiteral("&Nome"));
    auto* botao = Cria<QPushButton>(*painel, "btOk", QRect(0, 30, 50, 20));
    botao->setText(QStringLiteral("&Ok"));
    EXPECT_EQ(NomeControle(*rotulo), QStringLiteral("QLabel \"Nome\" em pnPrincipal"));
    // The object name comes first, which the prefix comparison in the case test relies on; the
    // shortcut mark is dropped from the text.
    EXPECT_EQ(NomeControle(*botao), QStringLiteral("btOk [QPushButton] \"Ok\" em pnPrincipal"));
}

} // namespace
