// What the author sets in a dialog is what the saved book keeps: the program's own component dialogs, the
// inspector's font dialog and the outline editor, each run modally and worked through its controls, and
// the book read back from its file.
#include "support/JanelaModal.h"
#include "ProgramaPonta.h"
#include "editor/desenhista/EditorBalao.h"
#include "editor/desenhista/TfrmPoligonos.h"
#include "editor/dialogos/TJanelasComponente.h"
#include "editor/dialogos/TfrmConfiguraBalao.h"
#include "editor/dialogos/TfrmConfiguraTexto.h"
#include "editor/inspetor/TPanelPropriedades.h"
#include "editor/inspetor/TfrmPropriedades.h"
#include "kit/DialogosPadrao.h"
#include "kit/edicao/TBoundedEditButton.h"
#include "kit/edicao/TLabeledFloatSpinEdit.h"
#include "kit/janelas/TBotaoTitulo.h"
#include "model/comum/Dialogos.h"
#include "model/comum/Textos.h"
#include "model/desenhos/TListaElementos.h"
#include "platform/Fontes.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The hooks a test replaces, put back when it ends.
struct TGanchosGuardados {
    // The copy is taken when the guard is created, so the guard has to be declared before any hook
    // is replaced. Its destructor also runs when an ASSERT ends the test early.
    TGanchosDialogo Antigos = GanchosDialogo();
    ~TGanchosGuardados() { GanchosDialogo() = Antigos; }
};

// A book of one page holding the components the tests open, side by side, saved and among the recent
// books.
void CriaLivro(const TPastaProgramaPonta& pasta, const std::function<void(TPagina&)>& monta)
{
    THQ hq;
    // The session picks the book by this same name, so the two have to stay equal.
    hq.SetNome(QStringLiteral("Aventuras"));
    hq.SetPasta(pasta.Pasta.path());
    hq.SetNomeArquivo(QStringLiteral("aventuras.hq"));
    monta(*hq.NovaPagina());
    // A failed save returns here, before the book is entered among the recent ones; the ASSERT
    // leaves only this helper, not the test that called it.
    ASSERT_TRUE(hq.Salva());
    TIniFile ini(pasta.Ini());
    TListaHQs(ini).AdicionaHQ(hq);
}

// The 120 by 40 box and the single line are starting values; tests that need another text, font or
// size change them through the returned pointer before the book is saved.
TTexto* NovoTexto(TPagina& p, const QString& nome, int esquerda, int topo)
{
    TTexto* t = p.AdicionaTexto();
    t->SetNome(nome);
    t->SetEsquerda(esquerda);
    t->SetTopo(topo);
    t->SetLargura(120);
    t->SetAltura(40);
    t->SetTexto({QStringLiteral("fala")});
    return t;
}

// The tests put the balloon at 200,30 and the text at 30,30. The text ends at x = 150, so the two
// don't overlap and a click on the centre of one cannot land on the other.
TBalao* NovoBalao(TPagina& p, const QString& nome, int esquerda, int topo)
{
    TBalao* b = p.AdicionaBalao();
    b->SetNome(nome);
    b->SetEsquerda(esquerda);
    b->SetTopo(topo);
    b->SetLargura(140);
    b->SetAltura(90);
    b->SetTexto({QStringLiteral("Olá")});
    return b;
}

// The program with scripted questions but the real component dialogs (made by the test, without an
// owner window), the book opened.
struct TSessaoValores {
    // Held by reference, so the folder has to outlive the session; the tests declare it first.
    const TPastaProgramaPonta& Pasta;
    TInteracaoPonta Interacao;
    std::unique_ptr<TProgramaEditor> Programa;
    std::unique_ptr<TJanelasComponente> Janelas;

    explicit TSessaoValores(const TPastaProgramaPonta& pasta)
        : Pasta(pasta)
    {
        Interacao.Escolha.ArquivoIni = pasta.Ini();
        Interacao.Escolha.Nome = QStringLiteral("Aventuras");
        Programa = std::make_unique<TProgramaEditor>(pasta.Ini(), &Interacao);
        // The ini file is asked for through the session each time it is needed, so the lambda
        // depends on this session object staying where it is.
        Janelas = std::make_unique<TJanelasComponente>(
            nullptr, [this]() -> TIniFile* { return &Programa->Controlador().ArquivoIni().Ini(); });
        Programa->DefineJanelasComponente(Janelas.get());
        Programa->Principal().show();
        QApplication::setActiveWindow(&Programa->Principal());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Programa->Principal()));
        // The book is opened last, once the real component dialogs are in place and the window is
        // active.
        Executa(TAcao::acAbrirHQ);
    }
    ~TSessaoValores()
    {
        // A test that stops early can leave the book modified. The scripted No is there in case
        // closing asks a question, so that nothing waits for a person.
        Interacao.Respostas = {mrNo};
        Programa->Principal().close();
        // Janelas is declared after Programa and therefore destroyed before it. Taking it out here
        // keeps the program from holding a pointer to dialogs that no longer exist.
        Programa->DefineJanelasComponente(nullptr);
    }
    void Executa(TAcao a) const
    {
        QAction* acao = Programa->Principal().Acao(a);
        ASSERT_TRUE(acao->isEnabled()) << NomeAcao(a).toStdString();
        acao->trigger();
    }
    // A book has to be open, which the constructor sees to; callers check the result for null
    // before using it.
    TComponentePagina* Componente(const QString& nome) const
    {
        return Filho(Programa->Controlador().HQ()->GetPaginaAtual(), nome);
    }
    // A click on the component, as the author selects it.
    void Seleciona(const QString& nome) const
    {
        TComponentePagina* c = Componente(nome);
        ASSERT_NE(c, nullptr) << nome.toStdString();
        // The cursor action comes first so that the click is not taken by whichever drawing tool
        // was last in use.
        Executa(TAcao::acCursor);
        const QPoint centro = CentroNaTela(*Programa, *c);
        EnviaMouse(Programa->Pagina().GetAreaEdicao(), QEvent::MouseButtonPress, centro);
        EnviaMouse(Programa->Pagina().GetAreaEdicao(), QEvent::MouseButtonRelease, centro);
    }
    // A double click on the component opens its dialog; `passo` works it while it runs.
    template <class Dialogo> void AbreDialogo(const QString& nome, std::function<void(Dialogo&)> passo) const
    {
        TComponentePagina* c = Componente(nome);
        ASSERT_NE(c, nullptr) << nome.toStdString();
        Executa(TAcao::acCursor);
        const QPoint centro = CentroNaTela(*Programa, *c);
        int vezes = 0;
        // The step is registered before the mouse events because the dialog runs modally inside
        // the double click: control comes back here only after the dialog has closed.
        QuandoAbrirModal<Dialogo>(passo, &vezes);
        TAreaEdicao* area = Programa->Pagina().GetAreaEdicao();
        // Qt delivers a real double click as press, release, double click and release, and the
        // area gets the same sequence.
        EnviaMouse(area, QEvent::MouseButtonPress, centro);
        EnviaMouse(area, QEvent::MouseButtonRelease, centro);
        EnviaMouse(area, QEvent::MouseButtonDblClick, centro);
        EnviaMouse(area, QEvent::MouseButtonRelease, centro);
        // Without this count a dialog that never opened would go unnoticed, since the checks
        // inside the step would simply not run.
        EXPECT_EQ(vezes, 1);
    }
    // The book saved, then read back from its file.
    std::unique_ptr<THQ> SalvaERele() const
    {
        Executa(TAcao::acSalvar);
        EXPECT_FALSE(Programa->Controlador().HQ()->GetModificado());
        // A new book object is filled from the file, so later checks see what was written and not
        // what the editor still holds in memory. The caller owns it and must keep it alive while
        // using its components.
        auto lido = std::make_unique<THQ>();
        lido->Carrega(Pasta.Livro());
        return lido;
    }
};

template <class T> T* NoLivro(const THQ& hq, const QString& nome)
{
    // Gives null both when the name is not found and when the component is of another type, so one
    // ASSERT in the test covers the two.
    return dynamic_cast<T*>(Filho(hq.GetPagina(1), nome));
}

void Clica(QWidget* w)
{
    // A disabled widget would ignore the click without a word, so the failure is reported here
    // under the widget's name.
    ASSERT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    QTest::mouseClick(w, Qt::LeftButton);
}

// A tab chosen with a click on its title.
void MostraAba(QTabWidget* abas, QWidget* aba)
{
    QTabBar* barra = abas->tabBar();
    // The click goes to the middle of the tab's own rectangle on the bar; the check after it makes
    // sure the page really changed, because the controls worked next are on that page.
    QTest::mouseClick(barra, Qt::LeftButton, Qt::NoModifier, barra->tabRect(abas->indexOf(aba)).center());
    ASSERT_EQ(abas->currentWidget(), aba);
}

// --- alignment: the button the author presses is the alignment the book keeps ---

struct CasoAlinhamento {
    const char* Nome;
    // A pointer to member lets the table name a button before any dialog exists; the test applies
    // it to the dialog that is open at the time.
    QToolButton* TfrmConfiguraTexto::*Botao;
    int Horizontal; // the text's codes: 0 left or top, 1 right or bottom, 2 centred
    int Vertical;
};

// The rows run in order on one component, and each press changes one axis while the other carries
// over. After "Acima" the state is 0,0; centring gives 2,0, then bottom 2,1, then right 1,1, then
// vertical centre 1,2. Moving a row changes what the rows after it should expect.
const CasoAlinhamento CasosAlinhamento[] = {
    {"Direita", &TfrmConfiguraTexto::btAlinharHorizontalDireita, 1, 0},
    {"Centralizar", &TfrmConfiguraTexto::btAlinharHorizontalCentralizado, 2, 0},
    {"Esquerda", &TfrmConfiguraTexto::btAlinharHorizontalEsquerda, 0, 0},
    {"Abaixo", &TfrmConfiguraTexto::btAlinharVerticalAbaixo, 0, 1},
    {"CentroVertical", &TfrmConfiguraTexto::btAlinharVerticalCentro, 0, 2},
    {"Acima", &TfrmConfiguraTexto::btAlinharVerticalAcima, 0, 0},
    {"CentroDepoisDireita", &TfrmConfiguraTexto::btAlinharHorizontalCentralizado, 2, 0},
    {"AbaixoComCentro", &TfrmConfiguraTexto::btAlinharVerticalAbaixo, 2, 1},
    {"DireitaComAbaixo", &TfrmConfiguraTexto::btAlinharHorizontalDireita, 1, 1},
    {"CentroComDireita", &TfrmConfiguraTexto::btAlinharVerticalCentro, 1, 2},
};

// The button that shows each stored code pressed.
QToolButton* BotaoHorizontal(TfrmConfiguraTexto& d, int codigo)
{
    // The position in the array is the stored code, so right comes before centred: code 2 picks
    // the centred button. Codes outside 0 to 2 are not checked for.
    QToolButton* botoes[] = {d.btAlinharHorizontalEsquerda, d.btAlinharHorizontalDireita, d.btAlinharHorizontalCentralizado};
    return botoes[codigo];
}
QToolButton* BotaoVertical(TfrmConfiguraTexto& d, int codigo)
{
    // Same indexing for the other axis: 0 top, 1 bottom, 2 centre.
    QToolButton* botoes[] = {d.btAlinharVerticalAcima, d.btAlinharVerticalAbaixo, d.btAlinharVerticalCentro};
    return botoes[codigo];
}

int Horizontal(const TComponentePagina* c)
{
    // The balloon and the text are read through their own types, so the balloon is tried first.
    // For any component that is neither, the reference cast below throws std::bad_cast instead of
    // giving a wrong code.
    if (auto* b = dynamic_cast<const TBalao*>(c))
        return b->GetAlinhamentoHorizontal();
    return dynamic_cast<const TTexto&>(*c).GetAlinhamentoHorizontal();
}
int Vertical(const TComponentePagina* c)
{
    if (auto* b = dynamic_cast<const TBalao*>(c))
        return b->GetAlinhamentoVertical();
    return dynamic_cast<const TTexto&>(*c).GetAlinhamentoVertical();
}

// The parameter is the component's name in the book, and it also serves as the ending of the
// test's name.
class AlinhamentoNoLivro : public testing::TestWithParam<const char*> { };

// Each press is one opening of the dialog on the text or the balloon, OK and a save; the next opening
// shows the stored alignment pressed.
TEST_P(AlinhamentoNoLivro, BotaoPressionadoEOQueOLivroGuarda)
{
    const QString nome = QString::fromLatin1(GetParam());
    TPastaProgramaPonta pasta;
    CriaLivro(pasta, [](TPagina& p) {
        NovoTexto(p, QStringLiteral("texto"), 30, 30);
        NovoBalao(p, QStringLiteral("balao"), 200, 30);
    });
    TSessaoValores s(pasta);
    // A component just created is expected to be aligned left and top, which is code 0 on both
    // axes.
    int horizontal = 0, vertical = 0;
    for (const CasoAlinhamento& caso : CasosAlinhamento) {
        SCOPED_TRACE(caso.Nome);
        s.AbreDialogo<TfrmConfiguraTexto>(nome, [&](TfrmConfiguraTexto& d) {
            // Both checks come before the press, while the two variables, captured by reference,
            // still hold what the previous row stored.
            EXPECT_TRUE(BotaoHorizontal(d, horizontal)->isChecked());
            EXPECT_TRUE(BotaoVertical(d, vertical)->isChecked());
            Clica(d.*caso.Botao);
            Clica(d.btOk);
        });
        const std::unique_ptr<THQ> lido = s.SalvaERele();
        const TComponentePagina* c = Filho(lido->GetPagina(1), nome);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(Horizontal(c), caso.Horizontal);
        EXPECT_EQ(Vertical(c), caso.Vertical);
        // The next opening has to show what this row saved.
        horizontal = caso.Horizontal;
        vertical = caso.Vertical;
    }
}

INSTANTIATE_TEST_SUITE_P(Componentes, AlinhamentoNoLivro, testing::Values("texto", "balao"),
    [](const auto& info) { return std::string(info.param); });

// --- automatic size ---

// The size automatic sizing gives those lines in the default font.
QSize TamanhoAutomatico(const QStringList& linhas)
{
    // The size is measured by the model itself on a loose text instead of being written as fixed
    // pixels, so the expected value follows the fonts of the machine that runs the test.
    TTexto t;
    t.SetTexto(linhas);
    t.SetTamanhoAutomatico(true);
    return QSize(t.GetLargura(), t.GetAltura());
}

QSize TamanhoNasEdicoes(const TfrmConfiguraTexto& d)
{
    // The edits hold floating values; the conversion drops any fraction so that they compare with
    // the whole sizes of the model.
    return QSize(int(d.edLargura->Valor()), int(d.edAltura->Valor()));
}

// Linhas has to be what Digitado gives when split at its line breaks, or the text already in the
// book when Digitado is empty.
struct CasoTamanhoAutomatico {
    const char* Nome;
    QString Digitado; // typed over the text's one line; empty: nothing typed
    QStringList Linhas;
};
// GoogleTest finds this function through the type's namespace and prints the case's name instead
// of its raw bytes.
void PrintTo(const CasoTamanhoAutomatico& c, std::ostream* saida)
{
    *saida << c.Nome;
}

class TamanhoAutomaticoDesligado : public testing::TestWithParam<CasoTamanhoAutomatico> { };

// Clearing "&Tamanho Automático" freezes the text at the size automatic sizing gives what the dialog
// holds then, and the size edits show that size all along.
TEST_P(TamanhoAutomaticoDesligado, CongelaOTamanhoDasLinhasDoDialogo)
{
    const CasoTamanhoAutomatico& caso = GetParam();
    TPastaProgramaPonta pasta;
    CriaLivro(pasta, [](TPagina& p) {
        TTexto* t = NovoTexto(p, QStringLiteral("auto"), 30, 30);
        t->SetTexto({QStringLiteral("a")});
        t->SetTamanhoAutomatico(true);
    });
    const QSize inicial = TamanhoAutomatico({QStringLiteral("a")});
    const QSize esperado = TamanhoAutomatico(caso.Linhas);
    // Sizes of zero on both sides would make the comparisons below pass without proving anything.
    ASSERT_GT(inicial.width(), 0);
    ASSERT_GT(esperado.height(), 0);
    TSessaoValores s(pasta);
    s.AbreDialogo<TfrmConfiguraTexto>(QStringLiteral("auto"), [&](TfrmConfiguraTexto& d) {
        EXPECT_EQ(TamanhoNasEdicoes(d), inicial);
        if (!caso.Digitado.isEmpty()) {
            // Control+A selects the line already there, so the first key typed replaces it.
            QTest::keyClick(d.meTexto, Qt::Key_A, Qt::ControlModifier);
            const QStringList linhas = caso.Digitado.split(u'\n');
            for (int i = 0; i < linhas.size(); ++i) {
                // Return is pressed between lines and not before the first: the two lines of the
                // second case take one Return and leave no empty line.
                if (i > 0)
                    QTest::keyClick(d.meTexto, Qt::Key_Return);
                QTest::keyClicks(d.meTexto, linhas[i]);
            }
        }
        MostraAba(d.qrControlePagina, d.tsPosicao);
        // Checked once while sizing is still automatic and again after it is cleared, so a fall
        // back to the size of the original "a" or to the 120 by 40 box would show.
        EXPECT_EQ(TamanhoNasEdicoes(d), esperado);
        ASSERT_TRUE(d.chTamanhoAutomatico->isChecked());
        // The box is toggled from the keyboard, which needs the focus on it first.
        d.chTamanhoAutomatico->setFocus();
        QTest::keyClick(d.chTamanhoAutomatico, Qt::Key_Space);
        EXPECT_FALSE(d.chTamanhoAutomatico->isChecked());
        EXPECT_EQ(TamanhoNasEdicoes(d), esperado);
        Clica(d.btOk);
    });
    const std::unique_ptr<THQ> lido = s.SalvaERele();
    const TTexto* t = NoLivro<TTexto>(*lido, QStringLiteral("auto"));
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->GetTamanhoAutomatico());
    EXPECT_EQ(t->GetTexto(), caso.Linhas);
    EXPECT_EQ(QSize(t->GetLargura(), t->GetAltura()), esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, TamanhoAutomaticoDesligado,
    testing::Values(CasoTamanhoAutomatico {"SemDigitar", QString(), {QStringLiteral("a")}},
        CasoTamanhoAutomatico {"DuasLinhasLongas", QStringLiteral("Era uma vez um navio\nque voava muito alto"),
            {QStringLiteral("Era uma vez um navio"), QStringLiteral("que voava muito alto")}}),
    [](const auto& info) { return std::string(info.param.Nome); });

// --- fonts ---

// A font list shows each family once, by its plain name, with the Windows names the stand-ins answer for.
void ConfereListaFontes(const QComboBox& caixa)
{
    QStringList nomes;
    for (int i = 0; i < caixa.count(); ++i)
        nomes << caixa.itemText(i);
    for (const QString& n : nomes) {
        // Qt can write a family offered by several foundries as the name followed by the foundry
        // in brackets, so a bracket here means the plain name was not used.
        EXPECT_FALSE(n.contains(u'[')) << n.toStdString();
        EXPECT_EQ(nomes.count(n), 1) << n.toStdString();
    }
    EXPECT_TRUE(nomes.contains(QStringLiteral("Arial")));
}

struct CasoCaixaFonte {
    const char* Nome;
    const char* Componente;
    QString Fonte;   // in the book
    // Differs from Fonte in one case only: "arial" in the book is shown as "Arial", and OK still
    // has to leave "arial" in the file.
    QString Mostrada; // what the font box shows
};
void PrintTo(const CasoCaixaFonte& c, std::ostream* saida)
{
    *saida << c.Nome;
}

class CaixaFonteDoDialogo : public testing::TestWithParam<CasoCaixaFonte> { };

// OK with the font box untouched keeps the book's font name as the author set it.
TEST_P(CaixaFonteDoDialogo, OkSemMexerMantemONome)
{
    const CasoCaixaFonte& caso = GetParam();
    TPastaProgramaPonta pasta;
    CriaLivro(pasta, [&](TPagina& p) {
        // Both components get the font in every case, though the dialog is opened only on the one
        // the case names.
        NovoTexto(p, QStringLiteral("texto"), 30, 30)->SetNomeFonte(caso.Fonte);
        NovoBalao(p, QStringLiteral("balao"), 200, 30)->SetNomeFonte(caso.Fonte);
    });
    TSessaoValores s(pasta);
    const QString nome = QString::fromLatin1(caso.Componente);
    s.AbreDialogo<TfrmConfiguraTexto>(nome, [&](TfrmConfiguraTexto& d) {
        ConfereListaFontes(*d.cbNomeFonte);
        EXPECT_EQ(d.cbNomeFonte->currentText(), caso.Mostrada);
        Clica(d.btOk);
    });
    const std::unique_ptr<THQ> lido = s.SalvaERele();
    const TComponentePagina* c = Filho(lido->GetPagina(1), nome);
    ASSERT_NE(c, nullptr);
    const auto* b = dynamic_cast<const TBalao*>(c);
    // The cast gives null for a text, and the name is then read through TTexto.
    EXPECT_EQ(b ? b->GetNomeFonte() : dynamic_cast<const TTexto&>(*c).GetNomeFonte(), caso.Fonte);
}

INSTANTIATE_TEST_SUITE_P(Casos, CaixaFonteDoDialogo,
    testing::Values(CasoCaixaFonte {"ArialNoTexto", "texto", QStringLiteral("Arial"), QStringLiteral("Arial")},
        CasoCaixaFonte {"ArialNoBalao", "balao", QStringLiteral("Arial"), QStringLiteral("Arial")},
        CasoCaixaFonte {"TimesNoBalao", "balao", QStringLiteral("Times New Roman"), QStringLiteral("Times New Roman")},
        CasoCaixaFonte {"MinusculasNoTexto", "texto", QStringLiteral("arial"), QStringLiteral("Arial")},
        CasoCaixaFonte {"InstaladaNoTexto", "texto", QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Serif")},
        CasoCaixaFonte {
            "AusenteNoTexto", "texto", QStringLiteral("Fonte Que Nao Existe"), QStringLiteral("Fonte Que Nao Existe")},
        CasoCaixaFonte {
            "AusenteNoBalao", "balao", QStringLiteral("Fonte Que Nao Existe"), QStringLiteral("Fonte Que Nao Existe")}),
    [](const auto& info) { return std::string(info.param.Nome); });

// A family picked in the box is stored by its plain name.
TEST(CaixaFonteDoDialogo, FamiliaEscolhidaGuardadaPeloNome)
{
    TPastaProgramaPonta pasta;
    CriaLivro(pasta, [](TPagina& p) { NovoBalao(p, QStringLiteral("balao"), 200, 30); });
    TSessaoValores s(pasta);
    QString escolhida;
    s.AbreDialogo<TfrmConfiguraBalao>(QStringLiteral("balao"), [&](TfrmConfiguraBalao& d) {
        ConfereListaFontes(*d.cbNomeFonte);
        d.cbNomeFonte->setFocus();
        // Moving one entry down the list picks a family without the test having to name one that
        // every machine has.
        QTest::keyClick(d.cbNomeFonte, Qt::Key_Down);
        escolhida = d.cbNomeFonte->currentText();
        Clica(d.btOk);
    });
    // Still empty if the step did not run or the box showed nothing, in which case the checks
    // below would mean little.
    ASSERT_FALSE(escolhida.isEmpty());
    EXPECT_NE(escolhida, QStringLiteral("Arial"));
    EXPECT_FALSE(escolhida.contains(u'[')) << escolhida.toStdString();
    const std::unique_ptr<THQ> lido = s.SalvaERele();
    const TBalao* b = NoLivro<TBalao>(*lido, QStringLiteral("balao"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetNomeFonte(), escolhida);
    EXPECT_TRUE(FonteInstalada(escolhida));
}

// --- the inspector's font dialog ---

struct CasoDialogoFonte {
    const char* Nome;
    QString Fonte;
    TFontStyles Estilo;
    int Tamanho;
    int NovoTamanho; // clicked in the dialog's size list; 0: nothing touched
};
void PrintTo(const CasoDialogoFonte& c, std::ostream* saida)
{
    *saida << c.Nome;
}

class DialogoFonteDoInspetor : public testing::TestWithParam<CasoDialogoFonte> { };

// The "Fonte" row's button opens the font dialog: OK with nothing touched changes nothing, and a new size
// changes only the size (the face keeps its name, the styles stay).
TEST_P(DialogoFonteDoInspetor, OkMudaSoOQueFoiMexido)
{
    const CasoDialogoFonte& caso = GetParam();
    // Created before the standard dialogs are installed, so it keeps the earlier hooks; being the
    // first local object with a destructor, it puts them back after the session has closed.
    TGanchosGuardados guarda;
    InstalaDialogosPadrao();
    TPastaProgramaPonta pasta;
    CriaLivro(pasta, [&](TPagina& p) {
        TTexto* t = NovoTexto(p, QStringLiteral("texto"), 30, 30);
        t->SetNomeFonte(caso.Fonte);
        t->SetEstiloFonte(caso.Estilo);
        t->SetTamanhoFonte(caso.Tamanho);
    });
    TSessaoValores s(pasta);
    s.Seleciona(QStringLiteral("texto"));
    TfrmPropriedadesObjetos& inspetor = s.Programa->Propriedades();
    // The row is looked for by its title, so the test does not depend on where the inspector lists
    // the font; -1 stays when no row has it.
    int linha = -1;
    for (int i = 0; i < inspetor.QuantidadeLinhas(); ++i)
        if (inspetor.ItemDaLinha(i)->GetTitulo() == Textos::PropFonte)
            linha = i;
    ASSERT_GE(linha, 0);
    // The click makes the row's editor current. The side button pressed further down belongs to
    // edBotao, so the test first makes sure that this is the editor in use.
    QTest::mouseClick(inspetor.CelulaCampo(linha), Qt::LeftButton);
    ASSERT_EQ(inspetor.EditorAtual(), inspetor.edBotao);
    int vezes = 0;
    QuandoAbrirModal<QFontDialog>(
        [&](QFontDialog& d) {
            if (caso.NovoTamanho > 0) {
                // The lists are the families, the styles and the sizes, in that order.
                const QList<QListView*> listas = d.findChildren<QListView*>();
                ASSERT_EQ(listas.size(), 3);
                QListView* tamanhos = listas[2];
                // The search starts at the first row, compares the whole text and stops at one
                // hit, so 18 cannot be taken for a longer number that contains it.
                const QModelIndexList achados = tamanhos->model()->match(tamanhos->model()->index(0, 0),
                    Qt::DisplayRole, QString::number(caso.NovoTamanho), 1, Qt::MatchExactly);
                ASSERT_EQ(achados.size(), 1);
                // An entry outside the visible part of the list cannot be clicked, so it is
                // scrolled into view before its rectangle is asked for.
                tamanhos->scrollTo(achados.first());
                QTest::mouseClick(
                    tamanhos->viewport(), Qt::LeftButton, Qt::NoModifier, tamanhos->visualRect(achados.first()).center());
                ASSERT_EQ(d.currentFont().pointSize(), caso.NovoTamanho);
            }
            auto* botoes = d.findChild<QDialogButtonBox*>();
            ASSERT_NE(botoes, nullptr);
            Clica(botoes->button(QDialogButtonBox::Ok));
        },
        &vezes);
    // The font dialog runs inside this click, so the count and the changed text are final when it
    // returns.
    QTest::mouseClick(inspetor.edBotao->BotaoLateral(), Qt::LeftButton);
    EXPECT_EQ(vezes, 1);
    const std::unique_ptr<THQ> lido = s.SalvaERele();
    const TTexto* t = NoLivro<TTexto>(*lido, QStringLiteral("texto"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetNomeFonte(), caso.Fonte);
    EXPECT_EQ(t->GetEstiloFonte(), caso.Estilo);
    // With 12 in the book and 0 as the new size, 12 is expected; with 18 as the new size, 18 is.
    EXPECT_EQ(t->GetTamanhoFonte(), caso.NovoTamanho > 0 ? caso.NovoTamanho : caso.Tamanho);
}

INSTANTIATE_TEST_SUITE_P(Casos, DialogoFonteDoInspetor,
    testing::Values(CasoDialogoFonte {"ArialSemEstilo", QStringLiteral("Arial"), 0, 12, 0},
        CasoDialogoFonte {"ArialNegrito", QStringLiteral("Arial"), fsBold, 12, 0},
        CasoDialogoFonte {"ArialItalico", QStringLiteral("Arial"), fsItalic, 14, 0},
        CasoDialogoFonte {"ArialNegritoItalico", QStringLiteral("Arial"), fsBold | fsItalic, 12, 0},
        CasoDialogoFonte {"TimesSublinhado", QStringLiteral("Times New Roman"), fsUnderline, 18, 0},
        CasoDialogoFonte {"DejaVuNegritoItalico", QStringLiteral("DejaVu Serif"), fsBold | fsItalic, 10, 0},
        CasoDialogoFonte {"Ausente", QStringLiteral("Fonte Que Nao Existe"), fsBold, 12, 0},
        CasoDialogoFonte {"ArialNegritoNovoTamanho", QStringLiteral("Arial"), fsBold, 12, 18},
        CasoDialogoFonte {"CourierItalicoNovoTamanho", QStringLiteral("Courier New"), fsItalic, 10, 24}),
    [](const auto& info) { return std::string(info.param.Nome); });

// --- the outline editor keeps its work however it is closed ---

struct CasoFechaEditor {
    const char* Nome;
    // The one thing that differs between the cases: how the outline window is closed once the
    // drawing is done.
    std::function<void(TfrmPoligonos&)> Fecha;
};
void PrintTo(const CasoFechaEditor& c, std::ostream* saida)
{
    *saida << c.Nome;
}

class EditorContornoFechado : public testing::TestWithParam<CasoFechaEditor> { };

// Two modal windows are nested here: the double click opens the balloon's dialog, whose button
// opens the outline editor. The ellipse has to pass from the editor to the balloon when the editor
// closes, and from the balloon to the file on OK and save.
TEST_P(EditorContornoFechado, GuardaODesenhoNoLivro)
{
    TGanchosGuardados guarda;
    InstalaEditorBalaoPersonalizado();
    TPastaProgramaPonta pasta;
    CriaLivro(pasta, [](TPagina& p) {
        TBalao* b = NovoBalao(p, QStringLiteral("balao"), 200, 30);
        b->SetFormato(7);
        // This one rectangle is the single element the editor has to show when it opens.
        b->GetPoligonoPersonalizado().AdicionaRetangulo(10, 10, 90, 90);
    });
    TSessaoValores s(pasta);
    int editor = 0;
    s.AbreDialogo<TfrmConfiguraBalao>(QStringLiteral("balao"), [&](TfrmConfiguraBalao& d) {
        MostraAba(d.qrControlePagina, d.tsFormato);
        // Registered while the outer dialog is already running and before the button is pressed,
        // because that press returns only after the editor has closed.
        QuandoAbrirModal<TfrmPoligonos>(
            [&](TfrmPoligonos& j) {
                EXPECT_EQ(j.Desenho().QuantidadeElementos(), 1);
                j.chUsaGrid->setChecked(false);
                Clica(j.spElipse);
                // The ellipse takes two clicks, at opposite corners of a box 100 wide and 40 high,
                // and adds one element to the rectangle.
                QTest::mouseClick(j.pbDesenho, Qt::LeftButton, {}, QPoint(20, 20));
                QTest::mouseClick(j.pbDesenho, Qt::LeftButton, {}, QPoint(120, 60));
                EXPECT_EQ(j.Desenho().QuantidadeElementos(), 2);
                GetParam().Fecha(j);
                // Whichever way it was closed, the window has to be gone before the outer dialog
                // is used again.
                EXPECT_FALSE(j.isVisible());
            },
            &editor);
        Clica(d.btEditaPoligono);
        EXPECT_EQ(editor, 1);
        Clica(d.btOk);
    });
    const std::unique_ptr<THQ> lido = s.SalvaERele();
    TBalao* b = NoLivro<TBalao>(*lido, QStringLiteral("balao"));
    ASSERT_NE(b, nullptr);
    // The rectangle and the ellipse make 2; a count of 1 would mean that closing had dropped the
    // new shape.
    EXPECT_EQ(b->GetPoligonoPersonalizado().QuantidadeElementos(), 2);
}

// The first two cases click a button, one inside the window and one on its own title bar. The last
// calls close(), which sends the same kind of close event as a request from the desktop.
INSTANTIATE_TEST_SUITE_P(Casos, EditorContornoFechado,
    testing::Values(CasoFechaEditor {"BotaoFecha", [](TfrmPoligonos& j) { Clica(j.btFecha); }},
        CasoFechaEditor {"CaixaDeFecharPropria",
            [](TfrmPoligonos& j) {
                // The title bar's box is checked for being visible first, since the case is about
                // a click an author could really make.
                ASSERT_TRUE(j.BarraTitulo()->pnFechar->isVisible());
                Clica(j.BarraTitulo()->pnFechar);
            }},
        CasoFechaEditor {"CaixaDeFecharDoDesktop", [](TfrmPoligonos& j) { j.close(); }}),
    [](const auto& info) { return std::string(info.param.Nome); });

} // namespace
