/*
 * Drives the inspector's rows by keys, clicks and dialog buttons, and checks what reaches the
 * component, how many changes are announced and whether undo becomes available. A test builds a
 * TCenarioInspetor, chooses a component and a row with Escolhe, types with Digita and commits with
 * Tecla, or by moving to another row or object. The row has to be chosen before typing, because
 * Teclado sends keys to whichever editor is open at that moment. Refused, cancelled and unchanged
 * edits are held to the same measures as accepted ones: the value, the Avisos count and the undo
 * stack.
 */
#include "CenarioInspetor.h"
#include "model/comum/Textos.h"
#include <gtest/gtest.h>

namespace {

// One edit of a balloon's row by the keyboard: the text typed (or the action run) and the display text
// the item must then show.
struct CasoEdicao {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* Nome;
    QString Titulo;
    // Runs with the row already chosen and its editor open, and must leave exactly one committed
    // change, since the test expects one notice.
    std::function<void(TCenarioInspetor&)> Edita;
    // Must differ from what a fresh balloon shows: an edit that changes nothing gives no notice,
    // and the expected count of one would fail.
    QString Esperado;
};

class InspetorEdicaoPorTipo : public testing::TestWithParam<CasoEdicao> {};

// The item pointer is taken once and read again after undo and redo, so the history has to restore
// values into the same balloon rather than put another in its place.
TEST_P(InspetorEdicaoPorTipo, EnterAplicaAvisaODonoEODesfazerDoControladorVolta)
{
    const CasoEdicao& caso = GetParam();
    TCenarioInspetor c;
    TPropertyItem* item = c.Balao->ProcuraItem(caso.Titulo);
    ASSERT_NE(item, nullptr);
    const QString antes = item->GetTexto();
    const int linha = c.Escolhe(c.Balao, caso.Titulo);
    caso.Edita(c);
    EXPECT_EQ(item->GetTexto(), caso.Esperado);
    // operator[] creates a missing entry as 0, so a notice that never came fails here as 0 against
    // 1.
    EXPECT_EQ(c.Avisos[c.Balao], 1);
    EXPECT_EQ(c.Janela->LinhaAtual(), linha);
    // A Boolean row shows its value in a check box, so its cell has no display text to compare.
    if (!dynamic_cast<TPropertyBoolean*>(item))
        EXPECT_EQ(c.Janela->CelulaValor(linha)->Texto(), caso.Esperado);
    ASSERT_TRUE(c.Ambiente.Controlador.PilhaOperacoes()->HabilitaDesfazer());
    c.Ambiente.Controlador.Desfaz();
    EXPECT_EQ(item->GetTexto(), antes);
    c.Ambiente.Controlador.Refaz();
    EXPECT_EQ(item->GetTexto(), caso.Esperado);
}

// Called while googletest evaluates the suite's parameters, before the first test runs, so the
// QApplication must exist by then for this scene's widgets. The scene is gone on return and only
// the text leaves it; value() answers an index out of range with an empty string.
QString TextoDaLista(int indice)
{
    TCenarioInspetor c;
    auto* l = dynamic_cast<TPropertyList*>(c.Balao->ProcuraItem(Textos::PropUnidadeMedida));
    return l->GetTextos().value(indice);
}

// Colour and lines come twice, typed and through the dialog button, because both ways in must end
// in the same single change.
INSTANTIATE_TEST_SUITE_P(Tipos, InspetorEdicaoPorTipo,
    testing::Values(
        CasoEdicao {"Texto", Textos::PropNome,
            [](TCenarioInspetor& c) {
                c.Digita(QStringLiteral("Fala"));
                c.Tecla(Qt::Key_Return);
            },
            QStringLiteral("Fala")},
        CasoEdicao {"Inteiro", Textos::PropPoligonoEspessuraBorda,
            [](TCenarioInspetor& c) {
                c.Digita(QStringLiteral("3"));
                // The keypad's Enter, where the other typed cases use Return: both keys have to
                // commit.
                c.Tecla(Qt::Key_Enter);
            },
            QStringLiteral("3")},
        CasoEdicao {"Real", Textos::PropEsquerda,
            [](TCenarioInspetor& c) {
                c.Digita(QStringLiteral("12"));
                c.Tecla(Qt::Key_Return);
            },
            QStringLiteral("12")},
        CasoEdicao {"Lista", Textos::PropUnidadeMedida,
            [](TCenarioInspetor& c) {
                // Setting the index from code does not emit activated, so the choice stays pending
                // in the combo until Return commits it.
                c.Janela->cbControleLista->setCurrentIndex(1);
                c.Tecla(Qt::Key_Return);
            },
            TextoDaLista(1)},
        CasoEdicao {"Cor", Textos::PropCor,
            [](TCenarioInspetor& c) {
                c.Digita(QStringLiteral("Vermelho"));
                c.Tecla(Qt::Key_Return);
            },
            QStringLiteral("Vermelho")},
        CasoEdicao {"LinhasDigitadas", Textos::PropTexto,
            [](TCenarioInspetor& c) {
                c.Digita(QStringLiteral("Olá"));
                c.Tecla(Qt::Key_Return);
            },
            QStringLiteral("Olá")},
        CasoEdicao {"BotaoDaCor", Textos::PropCor,
            [](TCenarioInspetor& c) {
                // Answers in place of the colour dialog, true meaning accepted. No clean-up is
                // needed here, since the scene's destructor puts back the hooks it saved.
                GanchosDialogo().EscolheCor = [](TColor& cor) {
                    // Blue is the high byte and red the low one, so 0xFF0000 reads back as "Azul"
                    // while 0x0000FF is "Vermelho".
                    cor = 0xFF0000;
                    return true;
                };
                c.Janela->ClicaBotaoEditor();
            },
            QStringLiteral("Azul")},
        CasoEdicao {"BotaoDaFonte", Textos::PropFonte,
            [](TCenarioInspetor& c) {
                GanchosDialogo().EscolheFonte = [](TFont& f) {
                    f.Name = QStringLiteral("Courier New");
                    return true;
                };
                c.Janela->ClicaBotaoEditor();
            },
            QStringLiteral("Courier New")},
        CasoEdicao {"BotaoDasLinhas", Textos::PropTexto,
            [](TCenarioInspetor& c) {
                GanchosDialogo().EditaMemo = [](QStringList& l) {
                    l = QStringList {QStringLiteral("uma")};
                    return true;
                };
                c.Janela->ClicaBotaoEditor();
            },
            QStringLiteral("uma")},
        CasoEdicao {"EspacoNoBooleano", Textos::PropUsaSeta,
            [](TCenarioInspetor& c) { c.Tecla(Qt::Key_Space); }, QStringLiteral("Sim")},
        CasoEdicao {"CliqueNoBooleano", Textos::PropUsaSeta,
            [](TCenarioInspetor& c) {
                // A new balloon starts with the box clear, so one click is enough to reach "Sim".
                c.Janela->CelulaValor(c.Linha(Textos::PropUsaSeta))->CheckBox()->click();
            },
            QStringLiteral("Sim")}),
    [](const testing::TestParamInfo<CasoEdicao>& i) { return std::string(i.param.Nome); });

// One scene serves all five fields, so the notice count and the undo stack checked after the loop
// cover the whole run.
TEST(InspetorEdicao, EscRestauraOValorESemAlteracaoNadaSeAplica)
{
    TCenarioInspetor c;
    const struct {
        QString Titulo;
        QString Digitado;
    } casos[] = {{Textos::PropNome, QStringLiteral("outro")}, {Textos::PropPoligonoEspessuraBorda, QStringLiteral("7")},
        {Textos::PropEsquerda, QStringLiteral("5")}, {Textos::PropCor, QStringLiteral("Azul")},
        {Textos::PropTexto, QStringLiteral("fala")}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Titulo.toStdString());
        TPropertyItem* item = c.Balao->ProcuraItem(caso.Titulo);
        const QString antes = item->GetTexto();
        c.Escolhe(c.Balao, caso.Titulo);
        c.Digita(caso.Digitado);
        c.Tecla(Qt::Key_Escape);
        // Return is the real proof of Esc: had the typed text stayed in the editor, this key would
        // commit it.
        c.Tecla(Qt::Key_Return);
        EXPECT_EQ(item->GetTexto(), antes);
    }
    EXPECT_EQ(c.Avisos[c.Balao], 0);
    EXPECT_FALSE(c.Ambiente.Controlador.PilhaOperacoes()->HabilitaDesfazer());
}

// The name is the first row, which is what lets the second Up find nothing above it. Each arrow
// commits what the editor holds before moving, so the value and the row are both checked.
TEST(InspetorEdicao, SetasAplicamEMudamDeLinha)
{
    TCenarioInspetor c;
    const int linha = c.Escolhe(c.Balao, Textos::PropNome);
    c.Digita(QStringLiteral("novo"));
    c.Tecla(Qt::Key_Down);
    EXPECT_EQ(c.Balao->GetNome(), QStringLiteral("novo"));
    EXPECT_EQ(c.Janela->LinhaAtual(), linha + 1);
    // The mark has to move with the row; a cell left marked would show two rows as current.
    EXPECT_TRUE(c.Janela->CelulaValor(linha + 1)->Marcada());
    EXPECT_FALSE(c.Janela->CelulaValor(linha)->Marcada());
    c.Tecla(Qt::Key_Up);
    EXPECT_EQ(c.Janela->LinhaAtual(), linha);
    // No row above the first: the key only commits.
    c.Tecla(Qt::Key_Up);
    EXPECT_EQ(c.Janela->LinhaAtual(), linha);
    // With a modifier the key is the editor's.
    QTest::keyClick(c.Teclado(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(c.Janela->LinhaAtual(), linha);
}

TEST(InspetorEdicao, OutraLinhaOuOutroObjetoAplicaOTextoDigitado)
{
    TCenarioInspetor c;
    c.Escolhe(c.Balao, Textos::PropNome);
    c.Digita(QStringLiteral("por clique"));
    // Typing alone leaves the component untouched; the text lives in the editor until something
    // commits it.
    EXPECT_EQ(c.Balao->GetNome(), QStringLiteral("balão um"));
    c.Janela->SelecionaLinha(c.Linha(Textos::PropCor));
    EXPECT_EQ(c.Balao->GetNome(), QStringLiteral("por clique"));
    c.Janela->SelecionaLinha(c.Linha(Textos::PropNome));
    c.Digita(QStringLiteral("por objeto"));
    // No caption is given, so only the object changes: that switch by itself must commit the name
    // to the balloon being left.
    c.Escolhe(c.Quadrinho);
    EXPECT_EQ(c.Balao->GetNome(), QStringLiteral("por objeto"));
}

TEST(InspetorEdicao, RealSoAplicaDiferencaAcimaDeCincoMilesimos)
{
    TCenarioInspetor c;
    // Three decimals, or the row could not carry the thousandths under test.
    dynamic_cast<TPropertyReal*>(c.Balao->ProcuraItem(Textos::PropEsquerda))->CasasDecimais = 3;
    c.Escolhe(c.Balao, Textos::PropEsquerda);
    c.Digita(QStringLiteral("0,004"));
    c.Tecla(Qt::Key_Return);
    EXPECT_EQ(c.Avisos[c.Balao], 0);
    // Still measured from 0, because the first entry was not stored: had 0.004 been kept, the
    // difference would be only 0.002 and no notice would come.
    c.Digita(QStringLiteral("0,006"));
    c.Tecla(Qt::Key_Return);
    EXPECT_EQ(c.Avisos[c.Balao], 1);
}

TEST(InspetorEdicao, BooleanoSoAvisaQuandoMuda)
{
    TCenarioInspetor c;
    const int linha = c.Escolhe(c.Balao, Textos::PropUsaSeta);
    // The item changed elsewhere and the box still shows the old state: ticking it changes nothing.
    c.Balao->GetPropUsaSeta()->SetValor(true);
    // The click ticks the box, asking for true, which the item already holds; the window must
    // compare with the item and not with what the box showed.
    c.Janela->CelulaValor(linha)->CheckBox()->click();
    EXPECT_EQ(c.Avisos[c.Balao], 0);
    EXPECT_FALSE(c.Ambiente.Controlador.PilhaOperacoes()->HabilitaDesfazer());
    // Enter toggles as Space does, and each toggle is one change.
    c.Tecla(Qt::Key_Return);
    EXPECT_FALSE(c.Balao->GetPropUsaSeta()->GetValor());
    c.Tecla(Qt::Key_Space);
    EXPECT_TRUE(c.Balao->GetPropUsaSeta()->GetValor());
    EXPECT_EQ(c.Avisos[c.Balao], 2);
    // A Boolean row has no text field, so this widget stays current to receive Return and Space,
    // and the toggles leave it in place.
    EXPECT_EQ(c.Janela->EditorAtual(), c.Janela->edCapturaTeclas);
}

// Two entries end up with the same text, so only the id carried by the entry can tell the balloons
// apart.
TEST(InspetorEdicao, RenomearMudaAEntradaQueLevaOObjeto)
{
    TCenarioInspetor c;
    c.Escolhe(c.Balao2, Textos::PropNome);
    // The new name is the other balloon's: choosing the entry by name would show the wrong balloon.
    c.Digita(QStringLiteral("balão um"));
    c.Tecla(Qt::Key_Return);
    EXPECT_EQ(c.Balao2->GetNome(), QStringLiteral("balão um"));
    EXPECT_EQ(c.Janela->ObjetoEscolhidoNaLista(), c.Balao2);
    EXPECT_EQ(c.Janela->cbObjetos->currentIndex(), c.Indice(c.Balao2));
    EXPECT_EQ(c.Janela->cbObjetos->itemText(c.Indice(c.Balao2)), QStringLiteral("balão um"));
    EXPECT_EQ(c.Janela->ObjetoAtual(), c.Balao2);
    // Typed without choosing the row again: after Return the editor stays open on the same row.
    c.Digita(QStringLiteral("Fala"));
    c.Tecla(Qt::Key_Return);
    EXPECT_EQ(c.Janela->cbObjetos->itemText(c.Indice(c.Balao2)), QStringLiteral("Fala"));
    EXPECT_EQ(c.Janela->cbObjetos->itemText(c.Indice(c.Balao)), QStringLiteral("balão um"));
}

TEST(InspetorEdicao, BotaoCanceladoNaoAvisaNemRegistra)
{
    TCenarioInspetor c;
    // False is the dialog's cancel, so the colour must be neither applied nor recorded.
    GanchosDialogo().EscolheCor = [](TColor&) { return false; };
    c.Escolhe(c.Balao, Textos::PropCor);
    c.Janela->ClicaBotaoEditor();
    EXPECT_EQ(c.Avisos[c.Balao], 0);
    EXPECT_FALSE(c.Ambiente.Controlador.PilhaOperacoes()->HabilitaDesfazer());
}

// What a colour row reads back.
struct CasoCor {
    QString Digitado;
    bool Aceito;
    // Compared only when the text is accepted; the refused cases carry 0 as filler.
    TColor Cor;
};

TEST(InspetorEdicao, CorLeNomesEmPortuguesEAsOutrasFormasERecusaORestoComMensagem)
{
    // Names ignore case and outer spaces, but "Azul-Celeste" and a bare "Red" are not names.
    // Numbers are read as blue, green, red from the high byte down: 65280 is 255 times 256, that
    // is 0x00FF00, pure green.
    const CasoCor casos[] = {
        {QStringLiteral("Vermelho"), true, 0x0000FF},
        {QStringLiteral("vermelho"), true, 0x0000FF},
        {QStringLiteral("  Azul Celeste "), true, 0xF0CAA6},
        {QStringLiteral("água"), true, 0xFFFF00},
        {QStringLiteral("Verde Musgo"), true, 0x808000},
        {QStringLiteral("clRed"), true, 0x0000FF},
        {QStringLiteral("$00FF0000"), true, 0xFF0000},
        {QStringLiteral("65280"), true, 0x00FF00},
        {QStringLiteral("Vermelhão"), false, 0},
        {QStringLiteral("Azul-Celeste"), false, 0},
        {QStringLiteral(""), false, 0},
        {QStringLiteral("$GG"), false, 0},
        {QStringLiteral("Red"), false, 0},
    };
    for (const CasoCor& caso : casos) {
        SCOPED_TRACE(caso.Digitado.toStdString());
        // A fresh scene per case, because messages and notices add up and a refused text would
        // keep the inspector on its row.
        TCenarioInspetor c;
        const int linha = c.Escolhe(c.Balao, Textos::PropCor);
        const TColor antes = c.Balao->GetCor();
        c.Digita(caso.Digitado);
        c.Tecla(Qt::Key_Return);
        if (caso.Aceito) {
            EXPECT_EQ(c.Balao->GetCor(), caso.Cor);
            EXPECT_TRUE(c.Mensagens.isEmpty());
            EXPECT_EQ(c.Avisos[c.Balao], 1);
            continue;
        }
        EXPECT_EQ(c.Balao->GetCor(), antes);
        // Counted before the Down and the change of object below, which try to commit the same
        // refused text again.
        ASSERT_EQ(c.Mensagens.size(), 1);
        EXPECT_EQ(c.Mensagens[0], Textos::CorDigitadaInvalida.arg(caso.Digitado.trimmed()));
        EXPECT_EQ(c.Avisos[c.Balao], 0);
        EXPECT_FALSE(c.Ambiente.Controlador.PilhaOperacoes()->HabilitaDesfazer());
        // The refused commit stops the action: no other row, no other object.
        c.Tecla(Qt::Key_Down);
        EXPECT_EQ(c.Janela->LinhaAtual(), linha);
        c.Escolhe(c.Quadrinho);
        EXPECT_EQ(c.Janela->ObjetoAtual(), c.Balao);
        // Escolhe has already moved the combo to the panel, so the window must put the balloon's
        // entry back as well as keep its rows.
        EXPECT_EQ(c.Janela->ObjetoEscolhidoNaLista(), c.Balao);
        // Esc gives the shown colour back, and then everything goes on.
        c.Tecla(Qt::Key_Escape);
        c.Escolhe(c.Quadrinho);
        EXPECT_EQ(c.Janela->ObjetoAtual(), c.Quadrinho);
    }
}

} // namespace

namespace {

TEST(InspetorEdicao, FecharAListaAplicaAEscolha)
{
    TCenarioInspetor c;
    auto* lista = dynamic_cast<TPropertyList*>(c.Balao->ProcuraItem(Textos::PropUnidadeMedida));
    c.Escolhe(c.Balao, Textos::PropUnidadeMedida);
    c.Janela->cbControleLista->setCurrentIndex(2);
    // Emitted by hand, since changing the index from code does not do it. This signal alone must
    // commit: no Return follows.
    emit c.Janela->cbControleLista->activated(2);
    EXPECT_EQ(lista->GetItemIndex(), 2);
    EXPECT_EQ(c.Avisos[c.Balao], 1);
    EXPECT_TRUE(c.Ambiente.Controlador.PilhaOperacoes()->HabilitaDesfazer());
}

} // namespace

namespace {

// A picture name typed into the row of a panel or of the page background: one the book file cannot hold
// (it would be saved as another name and the picture lost) is refused with the reason, and changes
// nothing; one it holds, ':' and all, is taken as typed.
TEST(InspetorEdicao, NomeDeImagemQueOLivroNaoGuardaERecusadoComMensagem)
{
    struct Linha {
        const char* Caso;
        // True aims the case at the page and its background, false at the panel and its picture.
        bool Pagina;
        QString Titulo;
    };
    const Linha linhas[] = {
        {"quadrinho", false, Textos::PropImagem},
        {"fundo", true, Textos::PropImagemFundo},
    };
    // Each name goes with the piece of the message that tells why it was refused: U+65E5 is the
    // code point of the character in the first, and 252 letters plus the four of ".bmp" make 256
    // in the second.
    const std::pair<QString, QString> recusados[] = {
        {QStringLiteral("foto日.bmp"), QStringLiteral("U+65E5")},
        {QString(252, u'x') + QStringLiteral(".bmp"), QStringLiteral("256")},
    };
    for (const Linha& l : linhas) {
        for (const auto& [nome, trecho] : recusados) {
            SCOPED_TRACE(std::string(l.Caso) + " " + trecho.toStdString());
            TCenarioInspetor c;
            TComponentePagina* alvo = l.Pagina ? static_cast<TComponentePagina*>(c.Pagina) : c.Quadrinho;
            // A lambda, so that the name is read from the component at each call, after the
            // refusal and again after the accepted entry.
            const auto arquivo = [&] { return l.Pagina ? c.Pagina->GetImagemFundo() : c.Quadrinho->GetImagem(); };
            c.Escolhe(alvo, l.Titulo);
            c.Digita(nome);
            c.Tecla(Qt::Key_Return);
            EXPECT_TRUE(arquivo().isEmpty());
            ASSERT_EQ(c.Mensagens.size(), 1);
            EXPECT_TRUE(c.Mensagens[0].contains(trecho)) << qPrintable(c.Mensagens[0]);
            EXPECT_EQ(c.Avisos[alvo], 0);
            EXPECT_FALSE(c.Ambiente.Controlador.PilhaOperacoes()->HabilitaDesfazer());

            c.Tecla(Qt::Key_Escape);
            c.Digita(QStringLiteral("capa:01.bmp"));
            c.Tecla(Qt::Key_Return);
            EXPECT_EQ(arquivo(), QStringLiteral("capa:01.bmp"));
            // Still the one message of the refusal: the accepted name must add none.
            EXPECT_EQ(c.Mensagens.size(), 1);
            EXPECT_TRUE(c.Ambiente.Controlador.PilhaOperacoes()->HabilitaDesfazer());
        }
    }
}

} // namespace
