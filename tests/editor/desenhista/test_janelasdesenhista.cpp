/*
 * Drives the drawing window, its element dialogs, the preview and the balloon editor hook with
 * simulated clicks and keys, then reads the result from the drawing and from the painted picture.
 * Whatever would wait for a user is replaced: message boxes through the global GanchosDialogo, and
 * menus, modal dialogs and file choosers through callbacks on the window, set before the click
 * that reaches them. Tests that change GanchosDialogo or TipoFormulario put the old value back.
 * Events are processed after a resize so that sizes are settled before they are used.
 */
#include "editor/desenhista/DialogosElemento.h"
#include "editor/desenhista/EditorBalao.h"
#include "editor/desenhista/JanelasDesenhista.h"
#include "editor/desenhista/TextosDesenhista.h"
#include "editor/desenhista/TfrmPoligonos.h"
#include "kit/aparencia/Aparencia.h"
#include "kit/edicao/TBotaoGiro.h"
#include "kit/janelas/TPainelMoldura.h"
#include "kit/edicao/TLabeledCurrencyEdit.h"
#include "kit/edicao/TNumericLabeledEdit.h"
#include "model/comum/Dialogos.h"
#include "model/comum/Textos.h"
#include "model/desenhos/ElementosDesenho.h"
#include "platform/Numeros.h"
#include "support/ArquivosTeste.h"
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include "support/CensoTeste.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// Message dialogs answered and recorded, the hooks put back afterwards.
class TMensagensGravadas {
public:
    TMensagensGravadas()
        : m_antigos(GanchosDialogo())
    {
        // Errors go to one list and every other kind of message to the other. The lambda keeps a
        // pointer to this object, which must therefore stay where it is until the destructor runs.
        GanchosDialogo().MostraDialogoBotoes = [this](const QString&, const QString& texto, TMsgDlgType tipo,
                                                   TMsgDlgButtons, const QStringList&) {
            (tipo == mtError ? erros : mensagens) << texto;
            // Answers at once, so no message box waits for a click.
            return int(mrOk);
        };
    }
    // The hooks are global; left in place, the lambda would write into lists that no longer exist.
    ~TMensagensGravadas() { GanchosDialogo() = m_antigos; }
    QStringList mensagens;
    QStringList erros;

private:
    // Copied in the initialiser list, before the constructor body replaces the hook.
    TGanchosDialogo m_antigos;
};

// A window ready to be driven: its drawing box at a known size, the grid off.
struct TEditorPronto {
    TEditorPronto()
    {
        janela.Inicializa();
        janela.show();
        // The pixel positions in the tests count on this size: in a box 400 wide, x = 40 is 10 %
        // of the width.
        janela.pnDesenho->resize(400, 300);
        QCoreApplication::processEvents();
        // The window starts with the grid on at level 15, and 40 is no multiple of 15, so a
        // snapped click could land elsewhere.
        janela.chUsaGrid->setChecked(false);
    }
    void Clica(int x, int y, Qt::MouseButton botao = Qt::LeftButton)
    {
        // The position is relative to the drawing box, not to the window.
        QTest::mouseClick(janela.pbDesenho, botao, {}, QPoint(x, y));
    }
    TfrmPoligonos janela;
};

TEST(JanelaDesenhista, TextosDaJanela)
{
    // Uses a bare window, because TEditorPronto switches the grid off and the defaults are checked
    // here.
    TfrmPoligonos janela;
    janela.Inicializa();
    EXPECT_EQ(janela.GetTitulo(), QStringLiteral("Edição de Balão Personalizado"));
    const std::vector<std::pair<QString, QString>> legendas = {{janela.chUsaGrid->text(), "Usa &Grid"},
        {janela.edGrid->EditLabel()->text(), "Nível Grid"}, {janela.btLimpa->text(), "&Limpa"},
        {janela.btGrava->text(), "&Grava"}, {janela.btCarrega->text(), "&Carrega"}, {janela.btFecha->text(), "&Fecha"},
        {janela.spSeta->toolTip(), "Seta Para Seleção"}, {janela.spReta->toolTip(), "Reta"},
        {janela.spElipse->toolTip(), "Elipse"}, {janela.spRect->toolTip(), "Retângulo"},
        {janela.spCurva->toolTip(), "Curva"}, {janela.spTexto->toolTip(), "Região da Fonte"},
        {janela.spFecha->toolTip(), "Junta as Retas"}, {janela.spPreenchimento->toolTip(), "Preenchimento"},
        {janela.spDesenha->toolTip(), "Atualiza"}, {janela.spVisualiza->toolTip(), "Visualiza"}};
    for (const auto& [real, esperado] : legendas)
        EXPECT_EQ(real, esperado);
    // Separators are written as "-", so their place in the menu is checked along with the texts.
    QStringList menu;
    for (QAction* a : janela.pmMenu->actions())
        menu << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(menu, QStringList({"Trazer Pra &Frente", "Jogar Pra &Trás", "&Excluir", "-", "&Propriedades"}));
    EXPECT_EQ(janela.edGrid->text(), QStringLiteral("15"));
    EXPECT_TRUE(janela.chUsaGrid->isChecked());
    EXPECT_TRUE(janela.spSeta->isChecked());
    EXPECT_EQ(janela.frmVisualiza->GetTitulo(), QStringLiteral("Visualiza Poligono"));
    EXPECT_EQ(janela.frmInspetor->GetTitulo(), TextosDesenhista::TituloInspetor);
}

TEST(JanelaDesenhista, CliquesNaCaixaDesenhamERetornamASeta)
{
    TEditorPronto e;
    e.janela.spRect->click();
    EXPECT_TRUE(e.janela.spRect->isChecked());
    // Two clicks give opposite corners; after the second one the element exists and the arrow tool
    // is selected again.
    e.Clica(40, 30);
    e.Clica(200, 150);
    ASSERT_EQ(e.janela.Desenho().QuantidadeElementos(), 1);
    EXPECT_EQ(e.janela.Desenho().Elemento(0)->NomeClasse(), QStringLiteral("TRetangulo"));
    EXPECT_TRUE(e.janela.spSeta->isChecked());
    EXPECT_EQ(e.janela.Nucleo().Largura(), 400);
    EXPECT_EQ(e.janela.Nucleo().Altura(), 300);
    // The rectangle is on the picture the box shows: its left edge at 40 is black.
    EXPECT_EQ(e.janela.Nucleo().Tela().pixelColor(40, 90), QColor(Qt::black));
}

TEST(JanelaDesenhista, EscTerminaAPoligonal)
{
    TEditorPronto e;
    e.janela.spReta->click();
    e.Clica(10, 10);
    e.Clica(100, 10);
    e.Clica(100, 100);
    // Sent to the window itself, which must stay open: here Escape ends the line being drawn and
    // nothing more.
    QTest::keyClick(&e.janela, Qt::Key_Escape);
    EXPECT_TRUE(e.janela.isVisible());
    EXPECT_TRUE(e.janela.spSeta->isChecked());
    EXPECT_EQ(e.janela.Nucleo().Estado(), TNucleoDesenhista::EstadoOcioso);
    // Three clicks make two lines, as each one after the first closes a segment. The segment still
    // open at Escape is dropped.
    EXPECT_EQ(e.janela.Desenho().QuantidadeElementos(), 2);
}

TEST(JanelaDesenhista, SegundoTextoRecusado)
{
    // Declared before the editor and so destroyed after it: the hooks stay replaced until the
    // window is gone.
    TMensagensGravadas mensagens;
    TEditorPronto e;
    e.janela.spTexto->click();
    e.Clica(40, 40);
    e.Clica(120, 100);
    // Choosing the tool again is enough to be refused; no click in the box is needed.
    e.janela.spTexto->click();
    EXPECT_TRUE(e.janela.spSeta->isChecked());
    EXPECT_EQ(mensagens.mensagens, QStringList{TextosDesenhista::SoUmTexto});
}

TEST(JanelaDesenhista, GradeEUpDown)
{
    TEditorPronto e;
    e.janela.chUsaGrid->setChecked(true);
    EXPECT_TRUE(e.janela.Desenho().GetUsaGrid());
    // One step from 15 to 16 has to reach both the edit and the drawing.
    e.janela.udNivelGrid->BotaoCima()->click();
    EXPECT_EQ(e.janela.edGrid->text(), QStringLiteral("16"));
    EXPECT_EQ(e.janela.Desenho().GetNivelGrid(), 16);
    e.janela.chUsaGrid->setChecked(false);
    EXPECT_FALSE(e.janela.edGrid->isEnabled());
    EXPECT_FALSE(e.janela.Desenho().GetUsaGrid());
}

TEST(JanelaDesenhista, UpDownsMudamACaixa)
{
    TEditorPronto e;
    const int area = e.janela.pnAreaDesenho->height();
    // A low box leaves room to grow, so that the step upwards can show.
    e.janela.pnDesenho->resize(400, 100);
    QCoreApplication::processEvents();
    e.janela.udRedimensiona->BotaoCima()->click();
    QCoreApplication::processEvents();
    // One click adds 15 pixels, 100 to 115, but the box stays at least 2 pixels lower than the
    // area around it; the smaller of the two values applies.
    EXPECT_EQ(e.janela.pnDesenho->height(), std::min(115, area - 2));
    EXPECT_EQ(e.janela.Nucleo().Altura(), e.janela.pnDesenho->height());
    e.janela.udLargura->BotaoBaixo()->click();
    QCoreApplication::processEvents();
    // The width uses the same step: 400 - 15 = 385.
    EXPECT_EQ(e.janela.Nucleo().Largura(), 385);
}

TEST(JanelaDesenhista, MenuDoBotaoDireitoExclui)
{
    TEditorPronto e;
    e.janela.spRect->click();
    e.Clica(40, 30);
    e.Clica(200, 150);
    // Takes the place of showing the menu, which would wait for the user. The action is found by
    // object name, so the caption can change without breaking the test.
    e.janela.ExecutaMenu = [](QMenu& menu, const QPoint&) {
        for (QAction* a : menu.actions())
            if (a->objectName() == QStringLiteral("miExcluir"))
                a->trigger();
    };
    // The point lies inside the rectangle drawn from (40, 30) to (200, 150), so the menu acts on
    // it.
    e.Clica(100, 100, Qt::RightButton);
    EXPECT_EQ(e.janela.Desenho().QuantidadeElementos(), 0);
}

TEST(JanelaDesenhista, F11AlternaOInspetor)
{
    TEditorPronto e;
    EXPECT_TRUE(e.janela.InspetorVisivel());
    // InspetorVisivel can be true while the frame itself is hidden, as it is at the start, so the
    // two are checked separately.
    EXPECT_FALSE(e.janela.frmInspetor->isVisible());
    e.janela.acMostraPropriedades->trigger();
    EXPECT_FALSE(e.janela.InspetorVisivel());
    EXPECT_FALSE(e.janela.frmInspetor->isVisible());
    e.janela.acMostraPropriedades->trigger();
    EXPECT_TRUE(e.janela.frmInspetor->isVisible());
    // Closing the inspector by its own window must clear the state too, otherwise the next toggle
    // would hide what is already gone.
    e.janela.frmInspetor->close();
    EXPECT_FALSE(e.janela.InspetorVisivel());
    EXPECT_EQ(e.janela.acMostraPropriedades->shortcut(), QKeySequence(Qt::Key_F11));
}

TEST(JanelaDesenhista, CarregarArquivoRuimMostraErroEMantemODesenho)
{
    QTemporaryDir pasta;
    TMensagensGravadas mensagens;
    TEditorPronto e;
    e.janela.spRect->click();
    e.Clica(40, 30);
    e.Clica(200, 150);
    const QString ruim = pasta.filePath(QStringLiteral("ruim.bap"));
    // 300 zero bytes: a file that exists and can be read but holds no drawing.
    ASSERT_TRUE(GravaArquivoTeste(ruim, QByteArray(300, '\0')));
    // Returning true means a file was chosen, and its name goes back through the reference.
    e.janela.EscolheArquivoCarregar = [&](QWidget*, const QString&, QString& nome) {
        nome = ruim;
        return true;
    };
    e.janela.btCarrega->click();
    EXPECT_EQ(mensagens.erros.size(), 1);
    EXPECT_TRUE(mensagens.mensagens.isEmpty());
    // A failed load must leave the current drawing as it was.
    ASSERT_EQ(e.janela.Desenho().QuantidadeElementos(), 1);
    // Saved under a plain name: the file gets the extension and the success message.
    e.janela.EscolheArquivoGravar = [&](QWidget*, const QString&, QString& nome) {
        nome = pasta.filePath(QStringLiteral("nuvem"));
        return true;
    };
    e.janela.btGrava->click();
    EXPECT_TRUE(QFile::exists(pasta.filePath(QStringLiteral("nuvem.bap"))));
    EXPECT_EQ(mensagens.mensagens, QStringList{TextosDesenhista::ArquivoGerado});
}

TEST(JanelaDesenhista, VisualizaMostraACopia)
{
    TEditorPronto e;
    e.janela.spRect->click();
    e.Clica(40, 30);
    e.Clica(200, 150);
    e.janela.spVisualiza->click();
    EXPECT_TRUE(e.janela.frmVisualiza->isVisible());
    EXPECT_EQ(e.janela.frmVisualiza->Desenho().QuantidadeElementos(), 1);
    // Clearing the editor must not empty the preview, which shows that the preview holds a copy
    // and not the editor's own list.
    e.janela.btLimpa->click();
    EXPECT_EQ(e.janela.Desenho().QuantidadeElementos(), 0);
    EXPECT_EQ(e.janela.frmVisualiza->Desenho().QuantidadeElementos(), 1);
}

// ---------------------------------------------------------------------------------------------------
// Element dialogs

TEST(DialogosElemento, SetaParaCimaMoveOVerticeNaHora)
{
    TListaElementos d;
    TLinha* linha = d.AdicionaLinha(25.5L, 10, 80, 80);
    TfrmPropriedadesVertice dialogo;
    dialogo.Inicializa();
    std::vector<TVertice*> alterados;
    dialogo.OnAltera = [&](TVertice& v) { alterados.push_back(&v); };
    // The dialog edits the vertex it is given, not a copy; the pointer comparison below relies on
    // that.
    dialogo.SetVertice(*linha->Vertice1());
    EXPECT_EQ(dialogo.edInicio->Valor(), 25.5L);
    dialogo.udInicio->BotaoCima()->click();
    // One step adds 1 and keeps the fraction: 25.5 becomes 26.5, with no confirmation needed.
    EXPECT_EQ(linha->Vertice1()->X, 26.5L);
    ASSERT_EQ(alterados.size(), 1u);
    EXPECT_EQ(alterados[0], linha->Vertice1());
    dialogo.udFim->BotaoBaixo()->click();
    EXPECT_EQ(linha->Vertice1()->Y, 9);
}

TEST(DialogosElemento, ValorDigitadoForaDaCaixa)
{
    TListaElementos d;
    TRetangulo* r = d.AdicionaRetangulo(10, 10, 50, 50);
    TfrmPropriedadesPoligono dialogo;
    dialogo.Inicializa();
    dialogo.SetElemento(*r);
    EXPECT_EQ(dialogo.gbVertice->title(), TextosDesenhista::VerticeInicio);
    EXPECT_EQ(dialogo.gbVertice2->title(), TextosDesenhista::VerticeFim);
    dialogo.edFim2->setText(QStringLiteral("150"));
    // setText does not emit editingFinished, which a line edit sends on Enter or loss of focus, so
    // the test emits it.
    emit dialogo.edFim2->editingFinished();
    // 150 lies beyond the 0 to 100 of the drawing box and must be stored as typed, not cut to 100.
    EXPECT_EQ(r->Vertice2()->Y, 150);
    EXPECT_EQ(r->Vertice1()->Y, 10);
}

TEST(DialogosElemento, CancelaNaCurvaRestauraOsQuatro)
{
    TListaElementos d;
    TCurva* c = d.AdicionaCurva(10, 10, 20, 5, 40, 20, 50, 50);
    TfrmPropriedadesCurva dialogo;
    dialogo.Inicializa();
    dialogo.SetCurva(*c);
    // The fields ending in 2 belong to the second vertex: edInicio holds the first X (10) and
    // edInicio2 the second X (50).
    EXPECT_EQ(dialogo.edInicio->Valor(), 10);
    EXPECT_EQ(dialogo.edInicio2->Valor(), 50);
    EXPECT_EQ(dialogo.edControle1X->Valor(), 20);
    EXPECT_EQ(dialogo.edControle2Y->Valor(), 20);
    // Changes one coordinate of each of the curve's four points, so a cancel that forgot one of
    // them would show.
    for (TLabeledCurrencyEdit* ed :
        {dialogo.edInicio, dialogo.edFim2, dialogo.edControle1X, dialogo.edControle2Y}) {
        ed->setText(QStringLiteral("77"));
        emit ed->editingFinished();
    }
    // The edits must have reached the curve before the cancel, or the restoring would prove
    // nothing.
    EXPECT_EQ(c->Vertice1()->X, 77);
    EXPECT_EQ(c->Vertice2()->Y, 77);
    EXPECT_EQ(c->Controle1()->X, 77);
    EXPECT_EQ(c->Controle2()->Y, 77);
    dialogo.btCancela->click();
    EXPECT_EQ(c->Vertice1()->X, 10);
    EXPECT_EQ(c->Vertice2()->Y, 50);
    EXPECT_EQ(c->Controle1()->X, 20);
    EXPECT_EQ(c->Controle2()->Y, 20);
}

TEST(DialogosElemento, NumerosComVirgula)
{
    TListaElementos d;
    TLinha* linha = d.AdicionaLinha(12.25L, 10, 80, 80);
    TfrmPropriedadesVertice dialogo;
    dialogo.Inicializa();
    dialogo.SetVertice(*linha->Vertice1());
    EXPECT_TRUE(dialogo.edInicio->text().contains(QLatin1Char(','))) << dialogo.edInicio->text().toStdString();
    EXPECT_EQ(FloatToStr(12.25L), QStringLiteral("12,25"));
}

TEST(JanelaDesenhista, PropriedadesECancelaVoltaOPonto)
{
    TEditorPronto e;
    e.janela.spRect->click();
    e.Clica(40, 40);
    e.Clica(200, 200);
    // Taken before the right click, while the rectangle still has its unselected colour.
    const QImage antes = e.janela.Nucleo().Tela();
    bool vistoArrastando = false;
    // Plays the user inside the modal dialog: moves the vertex, notes its state while the dialog
    // is open, then cancels.
    e.janela.ExecutaModal = [&](QDialog& d) {
        // A cast to a reference throws if another kind of dialog opens, so the wrong one cannot go
        // unnoticed.
        auto& dialogo = dynamic_cast<TfrmPropriedadesPoligono&>(d);
        dialogo.udInicio->BotaoCima()->click();
        vistoArrastando = e.janela.Desenho().Vertice(0)->Arrastando;
        dialogo.btCancela->click();
        // The dialog is never executed here, so its result has to be given by hand.
        return int(mrCancel);
    };
    e.janela.ExecutaMenu = [](QMenu& menu, const QPoint&) {
        for (QAction* a : menu.actions())
            if (a->objectName() == QStringLiteral("miPropriedades"))
                a->trigger();
    };
    e.Clica(100, 100, Qt::RightButton);
    EXPECT_TRUE(vistoArrastando);
    EXPECT_FALSE(e.janela.Desenho().Vertice(0)->Arrastando);
    // Back to where the first click put it: 40 of 400 pixels is 10. Without the restore, the step
    // up would have left 11.
    EXPECT_EQ(e.janela.Desenho().Vertice(0)->X, 10);
    // The picture is the one before, with the selection colour the right click gave.
    TListaElementos& desenho = e.janela.Desenho();
    desenho.LimpaSelecao();
    // The selection was cleared on the drawing itself, so the picture is painted again before the
    // comparison.
    e.janela.Nucleo().Redesenha();
    EXPECT_EQ(e.janela.Nucleo().Tela(), antes);
}

// ---------------------------------------------------------------------------------------------------
// Preview

TEST(PreviaDesenhista, PoligonalFechadaComSementeFicaVermelha)
{
    // Four lines meeting at their ends close a square from 10 to 90, with the fill seed in its
    // middle.
    TListaElementos d;
    d.AdicionaLinha(10, 10, 90, 10);
    d.AdicionaLinha(90, 10, 90, 90);
    d.AdicionaLinha(90, 90, 10, 90);
    d.AdicionaLinha(10, 90, 10, 10);
    d.AdicionaPreenchimento(50, 50);
    const QImage img = DesenhaPrevia(d, 200, 100, QColor(240, 240, 240));
    // Coordinates are percentages of the picture, here 200 by 100: the seed (50, 50) falls on
    // pixel (100, 50) and the top line y = 10 on row 10. Pixel (5, 5) is x = 2.5, outside the
    // square, and keeps the background.
    EXPECT_EQ(img.pixelColor(100, 50), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(100, 10), QColor(0, 0, 0));
    EXPECT_EQ(img.pixelColor(5, 5), QColor(240, 240, 240));
}

// ---------------------------------------------------------------------------------------------------
// Reaching the editor from an outline

TEST(EditorBalao, SoGravaNaConfirmacaoEMantemONome)
{
    TListaElementos d;
    d.SetNome(QStringLiteral("original"));
    d.AdicionaRetangulo(10, 10, 50, 50);
    // The callback works on a copy, and returning false throws it away together with its new
    // ellipse.
    const bool confirmou = EditaCopiaDesenho(d, [](TListaElementos& copia) {
        copia.AdicionaElipse(0, 0, 20, 20);
        copia.SetNome(QStringLiteral("outro"));
        return false;
    });
    EXPECT_FALSE(confirmou);
    EXPECT_EQ(d.QuantidadeElementos(), 1);
    EXPECT_TRUE(EditaCopiaDesenho(d, [](TListaElementos& copia) {
        // The second copy starts with one element, so nothing of the refused attempt was left
        // behind.
        EXPECT_EQ(copia.QuantidadeElementos(), 1);
        copia.AdicionaElipse(0, 0, 20, 20);
        copia.SetNome(QStringLiteral("outro"));
        return true;
    }));
    EXPECT_EQ(d.QuantidadeElementos(), 2);
    // On confirmation the elements come back, but the name given to the copy does not.
    EXPECT_EQ(d.GetNome(), QStringLiteral("original"));
}

TEST(EditorBalao, GanchoAbreOEditorNaCopia)
{
    const TGanchosDialogo antigos = GanchosDialogo();
    struct TCaso {
        int resultado;
        int elementos;
    };
    // The editor has no cancel: however the window ends, what was drawn comes back.
    for (const TCaso caso : {TCaso{mrOk, 2}, TCaso{mrCancel, 2}}) {
        // The lambda holds a reference to caso, so it may run only within this round of the loop,
        // as the hook call below does.
        InstalaEditorBalaoPersonalizado([&](TfrmPoligonos& janela) {
            EXPECT_EQ(janela.Desenho().QuantidadeElementos(), 1);
            janela.show();
            janela.pnDesenho->resize(200, 200);
            QCoreApplication::processEvents();
            janela.chUsaGrid->setChecked(false);
            janela.spElipse->click();
            QTest::mouseClick(janela.pbDesenho, Qt::LeftButton, {}, QPoint(20, 20));
            QTest::mouseClick(janela.pbDesenho, Qt::LeftButton, {}, QPoint(120, 60));
            // The rectangle that came with the copy plus the ellipse just drawn.
            EXPECT_EQ(janela.Desenho().QuantidadeElementos(), 2);
            return caso.resultado;
        });
        TListaElementos d;
        d.SetNome(QStringLiteral("balao"));
        d.AdicionaRetangulo(10, 10, 50, 50);
        GanchosDialogo().EditaBalaoPersonalizado(d);
        EXPECT_EQ(d.QuantidadeElementos(), caso.elementos);
        EXPECT_EQ(d.GetNome(), QStringLiteral("balao"));
    }
    // Also drops the last installed hook, whose reference to caso ended with the loop.
    GanchosDialogo() = antigos;
}

} // namespace

// The height up-down points up and down; the width up-down lies flat and points left (narrower) and
// right (wider), a click on each arrow stepping the way it points.
TEST(JanelaDesenhista, UpDownDaLarguraApontaParaOsLados)
{
    TEditorPronto e;
    struct TCaso {
        const char* nome;
        TBotaoGiro* giro;
        // Arrow expected on the lower button (BotaoBaixo) and on the upper one (BotaoCima).
        Qt::ArrowType menos, mais;
        bool ladoALado;
    };
    for (const TCaso& c : {TCaso {"altura", e.janela.udRedimensiona, Qt::DownArrow, Qt::UpArrow, false},
             TCaso {"largura", e.janela.udLargura, Qt::LeftArrow, Qt::RightArrow, true}}) {
        SCOPED_TRACE(c.nome);
        QToolButton* menos = c.giro->BotaoBaixo();
        QToolButton* mais = c.giro->BotaoCima();
        EXPECT_EQ(menos->arrowType(), c.menos);
        EXPECT_EQ(mais->arrowType(), c.mais);
        if (c.ladoALado) {
            // Lying flat, the narrowing button ends before the widening one begins, and each is as
            // high as the whole control. The stacked case below checks the same with width and
            // height exchanged.
            EXPECT_LT(menos->geometry().right(), mais->geometry().left());
            EXPECT_EQ(menos->height(), c.giro->height());
        } else {
            EXPECT_LT(mais->geometry().bottom(), menos->geometry().top());
            EXPECT_EQ(menos->width(), c.giro->width());
        }
    }
    // Read just before the click, so the check is on the step of 15 and not on a fixed width.
    const int largura = e.janela.Nucleo().Largura();
    e.janela.udLargura->BotaoBaixo()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(e.janela.Nucleo().Largura(), largura - 15);
}

// Every coordinate edit of the three element dialogs shows its widest value whole, and every control
// lies inside the dialog at the size it opens, in both looks.
TEST(DialogosElemento, EditsMostramOValorInteiro)
{
    const int tipoAntes = TipoFormulario;
    for (int tipo : {0, 1}) {
        // Set before the dialogs are created, so that they are built in the look under test.
        TipoFormulario = tipo;
        // The polygon and curve dialogs derive from the vertex dialog, so one list holds all
        // three.
        std::vector<std::unique_ptr<TfrmPropriedadesVertice>> dialogos;
        dialogos.push_back(std::make_unique<TfrmPropriedadesVertice>());
        dialogos.push_back(std::make_unique<TfrmPropriedadesPoligono>());
        dialogos.push_back(std::make_unique<TfrmPropriedadesCurva>());
        for (auto& d : dialogos) {
            SCOPED_TRACE(d->objectName().toStdString() + " look " + std::to_string(tipo));
            d->Inicializa();
            d->show();
            QCoreApplication::processEvents();
            const auto edits = d->findChildren<TLabeledCurrencyEdit*>();
            // Without this, a dialog with no edits would pass with nothing measured.
            ASSERT_FALSE(edits.isEmpty());
            for (TLabeledCurrencyEdit* ed : edits) {
                // A sign with four digits before the comma, and a plain three-digit value, both
                // with four decimals.
                for (const QString& texto : {QStringLiteral("-9999,0000"), QStringLiteral("150,0000")}) {
                    ed->DefineTexto(texto);
                    const int precisa = ed->fontMetrics().horizontalAdvance(ed->text());
                    // Text margins take room inside the frame as well, so they come off the width:
                    // contents of 80 pixels with margins of 3 on each side leave 80 - 6 - 4 = 70
                    // for the text.
                    const QMargins m = ed->textMargins();
                    // Qt's line edit keeps 2 pixels each side of the text inside its frame.
                    EXPECT_LE(precisa, ed->contentsRect().width() - m.left() - m.right() - 4)
                        << ed->objectName().toStdString() << " " << ed->text().toStdString();
                }
            }
            // Both rectangles are mapped to the dialog's coordinates, since positions relative to
            // different parents cannot be compared.
            const QRect cliente(d->pnPrincipal->mapTo(d.get(), QPoint()), d->pnPrincipal->size());
            for (QWidget* w : d->pnPrincipal->findChildren<QWidget*>()) {
                // Hidden controls may have no settled place; this test works only because the
                // dialog was shown above.
                if (!w->isVisible())
                    continue;
                const QRect r(w->mapTo(d.get(), QPoint()), w->size());
                EXPECT_TRUE(cliente.contains(r)) << w->objectName().toStdString();
                // A control can lie inside the panel and still be cut off by a smaller group box,
                // so its direct parent is checked too.
                EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << w->objectName().toStdString();
            }
            // The content panel itself inside its frame, and nothing over anything else.
            const QStringList falhas = FalhasDoCenso(*d);
            EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QStringLiteral("; ")).toStdString();
            d->hide();
        }
    }
    // TipoFormulario is global, so later tests would otherwise run in the last look tried here.
    TipoFormulario = tipoAntes;
}
