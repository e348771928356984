#include "kit/aparencia/ComponentesVinhetarium.h"
#include "kit/edicao/GuardaColagem.h"
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// An X clipboard that nobody owns hands over data with no format; Qt 6.4's text control died on it
// (Ctrl+V in the text dialog with an empty clipboard). An empty QMimeData set as the clipboard stands for
// it on every platform.

namespace {

enum class Conteudo { Vazio, SoImagem, Texto };

const QString TextoColado = QStringLiteral("olá, mundo");

QMimeData* Dados(Conteudo c)
{
    auto* dados = new QMimeData;
    if (c == Conteudo::SoImagem) {
        QImage imagem(4, 4, QImage::Format_RGB32);
        imagem.fill(Qt::red);
        dados->setImageData(imagem);
    } else if (c == Conteudo::Texto) {
        dados->setText(TextoColado);
    }
    return dados;
}

void DefineArea(Conteudo c, QClipboard::Mode modo = QClipboard::Clipboard)
{
    QGuiApplication::clipboard()->setMimeData(Dados(c), modo);
}

QString TextoDe(QWidget* caixa)
{
    if (auto* simples = qobject_cast<QPlainTextEdit*>(caixa))
        return simples->toPlainText();
    return static_cast<QTextEdit*>(caixa)->toPlainText();
}

QWidget* Viewport(QWidget* caixa)
{
    return static_cast<QAbstractScrollArea*>(caixa)->viewport();
}

// A window with one box in it, shown and active, the box focused: where a user's keys and clicks land.
struct TJanelaComCaixa {
    QWidget Janela;
    QWidget* Caixa;

    explicit TJanelaComCaixa(const std::function<QWidget*(QWidget*)>& cria)
    {
        auto* layout = new QVBoxLayout(&Janela);
        Caixa = cria(&Janela);
        layout->addWidget(Caixa);
        Janela.resize(300, 200);
        Janela.show();
        QApplication::setActiveWindow(&Janela);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Janela));
        Caixa->setFocus();
    }
};

// --- the roads a user has to a paste ---

void ColaPorCtrlV(TJanelaComCaixa& j, Conteudo c)
{
    DefineArea(c);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
}

void ColaPorShiftInsert(TJanelaComCaixa& j, Conteudo c)
{
    DefineArea(c);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert, Qt::ShiftModifier);
}

// The menu opens while the clipboard holds text, so its paste is enabled; the clipboard loses it before
// the paste is chosen.
void ColaPeloMenu(TJanelaComCaixa& j, Conteudo c)
{
    DefineArea(Conteudo::Texto);
    QWidget* vista = Viewport(j.Caixa);
    QTest::mouseClick(j.Janela.windowHandle(), Qt::RightButton, {}, vista->mapTo(&j.Janela, vista->rect().center()));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "o menu de contexto não abriu";
    QAction* colar = nullptr;
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String("edit-paste"))
            colar = a;
    ASSERT_NE(colar, nullptr);
    ASSERT_TRUE(colar->isEnabled());
    DefineArea(c);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(colar).center());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

void ColaPorArrasto(TJanelaComCaixa& j, Conteudo c)
{
    std::unique_ptr<QMimeData> dados(Dados(c));
    QWidget* vista = Viewport(j.Caixa);
    const QPoint ponto = vista->rect().center();
    QDragEnterEvent entra(ponto, Qt::CopyAction, dados.get(), Qt::LeftButton, {});
    QApplication::sendEvent(vista, &entra);
    QDragMoveEvent move(ponto, Qt::CopyAction, dados.get(), Qt::LeftButton, {});
    QApplication::sendEvent(vista, &move);
    QDropEvent solta(ponto, Qt::CopyAction, dados.get(), Qt::LeftButton, {});
    QApplication::sendEvent(vista, &solta);
}

// Only a platform with an X selection pastes by the middle button (the offscreen one has none).
void ColaPeloBotaoDoMeio(TJanelaComCaixa& j, Conteudo c)
{
    DefineArea(c, QClipboard::Selection);
    QWidget* vista = Viewport(j.Caixa);
    QTest::mouseClick(j.Janela.windowHandle(), Qt::MiddleButton, {}, vista->mapTo(&j.Janela, vista->rect().center()));
}

struct TCaminho {
    const char* Nome;
    void (*Cola)(TJanelaComCaixa&, Conteudo);
    bool PrecisaSelecao;
};

const TCaminho Caminhos[] = {
    {"Ctrl+V", ColaPorCtrlV, false},
    {"Shift+Insert", ColaPorShiftInsert, false},
    {"menu", ColaPeloMenu, false},
    {"arrasto", ColaPorArrasto, false},
    {"botão do meio", ColaPeloBotaoDoMeio, true},
};

const struct {
    const char* Nome;
    Conteudo Area;
    QString Esperado;
} Areas[] = {
    {"vazia", Conteudo::Vazio, QString()},
    {"só imagem", Conteudo::SoImagem, QString()},
    {"texto", Conteudo::Texto, TextoColado},
};

void ColaPorTodosOsCaminhos(const std::function<QWidget*(QWidget*)>& cria)
{
    for (const TCaminho& caminho : Caminhos) {
        if (caminho.PrecisaSelecao && !QGuiApplication::clipboard()->supportsSelection())
            continue;
        for (const auto& area : Areas) {
            SCOPED_TRACE(std::string(caminho.Nome) + ", área " + area.Nome);
            TJanelaComCaixa j(cria);
            caminho.Cola(j, area.Area);
            EXPECT_EQ(TextoDe(j.Caixa), area.Esperado);
        }
    }
}

// The guard for the run, gone when the test ends.
class ComGuarda : public testing::Test {
protected:
    TGuardaColagem Guarda;
};

TEST_F(ComGuarda, CaixaSimplesSoRecebeTexto)
{
    ColaPorTodosOsCaminhos([](QWidget* pai) { return new QPlainTextEdit(pai); });
}

TEST_F(ComGuarda, CaixaRicaSoRecebeTexto)
{
    ColaPorTodosOsCaminhos([](QWidget* pai) { return new QTextEdit(pai); });
}

// The program's own box is safe on every road by itself, the guard or not.
TEST(MemoSemGuarda, SoRecebeTexto)
{
    ColaPorTodosOsCaminhos([](QWidget* pai) { return new TVinhetariumMemo(pai); });
}

TEST_F(ComGuarda, CaixaSomenteLeituraNaoCola)
{
    TJanelaComCaixa j([](QWidget* pai) {
        auto* caixa = new QPlainTextEdit(QStringLiteral("fixo"), pai);
        caixa->setReadOnly(true);
        return caixa;
    });
    ColaPorCtrlV(j, Conteudo::Texto);
    EXPECT_EQ(TextoDe(j.Caixa), QStringLiteral("fixo"));
}

TEST(DadosColaveis, SoComAlgumFormato)
{
    EXPECT_FALSE(DadosColaveis(nullptr));
    for (const auto& area : Areas) {
        std::unique_ptr<QMimeData> dados(Dados(area.Area));
        EXPECT_EQ(DadosColaveis(dados.get()), area.Area != Conteudo::Vazio) << area.Nome;
    }
}

TEST(GuardaColagem, InstaladaUmaVez)
{
    auto guardas = [] { return qApp->findChildren<TGuardaColagem*>(QString(), Qt::FindDirectChildrenOnly); };
    ASSERT_TRUE(guardas().isEmpty());
    InstalaGuardaColagem(*qApp);
    InstalaGuardaColagem(*qApp);
    EXPECT_EQ(guardas().size(), 1);
    // The other tests of this program choose for themselves whether a guard watches.
    qDeleteAll(guardas());
}

} // namespace
