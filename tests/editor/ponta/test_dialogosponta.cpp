/*
 * Drives the running editor through its component dialogs and checks that what they change can be
 * undone, saved and loaded again. A session opens the program on a temporary folder, picks the
 * book from the recent list, and sends mouse events to the edit area; the surface then asks the
 * scripted windows for an answer. Those windows load the mould into a real dialog, set its
 * controls and write the mould back, so the tests look for the result in the page's components.
 * The script must be handed to the program before the gesture that needs a dialog, and a book must
 * be open before the page is used.
 */
#include "ProgramaPonta.h"
#include "editor/dialogos/IJanelasComponente.h"
#include "editor/dialogos/TfrmConfiguraBalao.h"
#include "editor/dialogos/TfrmConfiguraQuadrinho.h"
#include "editor/dialogos/TfrmConfiguraTexto.h"
#include "editor/inspetor/TfrmPropriedades.h"
#include "kit/edicao/TFloatLeveledEdit.h"
#include "kit/edicao/TLabeledNumericLeveledEdit.h"
#include "model/componentes/TImagem.h"
#include "model/comum/Textos.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The windows answered by a script that works the real dialogs without showing them: the dialog loads
// the mould, the script sets its controls as a user would, and OK writes the mould back.
struct TJanelasRoteiro : IJanelasComponente {
    // The dialogs live as long as the script and are reused, each call loading its own mould over
    // what the previous one left in the controls.
    TfrmConfiguraTexto Texto;
    TfrmConfiguraBalao Balao;
    TfrmConfiguraQuadrinho Quadrinho;
    QString ArquivoImagem;
    TItemMenuSuperficie ItemMenu = TItemMenuSuperficie::Separador;
    int Dialogos = 0;

    TJanelasRoteiro()
    {
        Texto.Inicializa();
        Balao.Inicializa();
        Quadrinho.Inicializa();
    }
    // Takes the concrete dialog type so that the script can reach that dialog's own controls. The
    // order matters: loading after the script ran would overwrite its values, and nothing reaches
    // the mould until Grava. The result is true, as if OK had been clicked.
    template <class D, class F> bool Roda(D& dialogo, TComponentePagina& molde, F&& mexe)
    {
        ++Dialogos;
        dialogo.Carrega(molde);
        dialogo.Prepara();
        mexe(dialogo);
        dialogo.Grava(molde);
        return true;
    }
    bool EditaMolde(TComponentePagina& molde) override
    {
        // The casts are tried in turn and the first match decides the dialog. A mould that matches
        // none, such as a picture, gives false and is not counted in Dialogos.
        if (dynamic_cast<TTexto*>(&molde))
            return Roda(Texto, molde, [](TfrmConfiguraTexto& d) {
                d.meTexto->setPlainText(QStringLiteral("Era uma vez"));
                d.edNome->setText(QStringLiteral("legenda"));
                d.btNegrito->click();
            });
        if (dynamic_cast<TBalao*>(&molde))
            return Roda(Balao, molde, [](TfrmConfiguraBalao& d) {
                d.meTexto->setPlainText(QStringLiteral("Olá!"));
                d.edEspessuraBorda->SetValor(3);
                // The list index is expected to equal the numeric value of the tail type: index 3
                // here is checked as GetTipoSeta() == 3 in the first test.
                d.cbTipoSeta->setCurrentIndex(3);
            });
        if (dynamic_cast<TQuadrinho*>(&molde))
            return Roda(Quadrinho, molde, [](TfrmConfiguraQuadrinho& d) {
                d.edNome->setText(QStringLiteral("quadro largo"));
                d.edEspessuraBorda->SetValor(5);
            });
        return false;
    }
    bool EscolheImagem(const QString&, QString& arquivo, QString& pasta) override
    {
        // The picker counts as a dialog too. It answers with a bare file name and an empty folder,
        // so the test puts the file in the book's own image folder beforehand.
        ++Dialogos;
        arquivo = ArquivoImagem;
        pasta.clear();
        return true;
    }
    bool EscolheQuadrinho(const TComponentePagina&, const TComponentePagina*, TAlcaComponente&) override
    {
        return false;
    }
    TItemMenuSuperficie EscolheItemMenu(const std::vector<TEntradaMenuSuperficie>&, const QPoint&) override
    {
        // The answer is not checked against the entries offered, so a test sets ItemMenu just
        // before its right click.
        return ItemMenu;
    }
};

// What a save must keep of the page, one line per component in tree order.
QStringList DescrevePagina(const TComponentePagina* c, int nivel = 0)
{
    // The root itself is not described, and a null root gives an empty list, which is why callers
    // check the page first. A panel directly on the page ends in "quadro 20,20 200x150"; each
    // level further down adds one leading space. Texts and borders are left out and need checks of
    // their own.
    QStringList l;
    for (int i = 0; c && i < c->QuantidadeFilhos(); ++i) {
        const TComponentePagina* f = c->GetFilho(i);
        l << QStringLiteral("%1%2 %3 %4,%5 %6x%7")
                 .arg(QString(nivel, u' '), f->NomeClasse(), f->GetNome())
                 .arg(f->GetEsquerda())
                 .arg(f->GetTopo())
                 .arg(f->GetLargura())
                 .arg(f->GetAltura())
          << DescrevePagina(f, nivel + 1);
    }
    return l;
}

// One run of the program over the folder's settings and book. Interacao is declared before
// Programa because members are destroyed in reverse order, so the program never outlives the
// object it asks its questions of.
struct TSessao {
    TInteracaoPonta Interacao;
    std::unique_ptr<TProgramaEditor> Programa;
    explicit TSessao(const TPastaProgramaPonta& pasta)
    {
        Interacao.Escolha.ArquivoIni = pasta.Ini();
        Interacao.Escolha.Nome = QStringLiteral("Aventuras");
        Programa = std::make_unique<TProgramaEditor>(pasta.Ini(), &Interacao);
        Programa->Principal().show();
        QApplication::setActiveWindow(&Programa->Principal());
        // EXPECT and not ASSERT, since a fatal assertion returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Programa->Principal()));
    }
    TAreaEdicao* Area() const { return Programa->Pagina().GetAreaEdicao(); }
    // Needs an open book: HQ() is dereferenced without a check.
    TPagina* PaginaAtual() const { return Programa->Controlador().HQ()->GetPaginaAtual(); }
    void Executa(TAcao a) const
    {
        // Triggering a disabled QAction does nothing, so the check turns a silent no-op into a
        // failure. A failed ASSERT leaves only this method; the calling test carries on.
        ASSERT_TRUE(Programa->Principal().Acao(a)->isEnabled());
        Programa->Principal().Acao(a)->trigger();
    }
    // A page position on the edit area, measured from a component drawn there.
    QPoint NaTela(const TComponentePagina& referencia, QPoint pagina) const
    {
        // Page units are added to screen pixels one for one, so this holds only while the page is
        // shown unscaled. With the panel at 20,20, page point 250,200 lands 230 right of and 180
        // below the panel's corner on the screen.
        const TRect r = Programa->Pagina().GetNucleo().GetVista().RetanguloNaTela(referencia);
        return QPoint(r.Left, r.Top) + pagina - QPoint(referencia.GetEsquerda(), referencia.GetTopo());
    }
};

// Two sessions share one folder: the first edits and saves, the second starts a new program, so
// what it compares can only have come from the disk.
TEST(PontaDialogos, CriaEEditaPelosDialogosESalva)
{
    TPastaProgramaPonta pasta;
    pasta.CriaLivro();
    QStringList esperado;
    {
        TSessao s(pasta);
        TJanelasRoteiro janelas;
        s.Programa->DefineJanelasComponente(&janelas);
        s.Executa(TAcao::acAbrirHQ);
        TPagina* pagina = s.PaginaAtual();
        ASSERT_NE(pagina, nullptr);
        TComponentePagina* quadro = Filho(pagina, QStringLiteral("quadro"));
        auto* balao = dynamic_cast<TBalao*>(Filho(pagina, QStringLiteral("balao")));
        ASSERT_TRUE(quadro && balao);
        const QString pastaImagens = s.Programa->Controlador().PastaImagens();
        ASSERT_TRUE(QDir().mkpath(pastaImagens));
        QImage foto(8, 6, QImage::Format_RGB32);
        foto.fill(Qt::blue);
        ASSERT_TRUE(foto.save(QDir(pastaImagens).filePath(QStringLiteral("foto.bmp")), "BMP"));
        janelas.ArquivoImagem = QStringLiteral("foto.bmp");

        // A text drawn with the palette opens the text dialog on it.
        s.Executa(TAcao::acTexto);
        // The rectangle lies clear of the three existing components, so the drag starts on empty
        // page. They hold indexes 0 to 2, which puts the new text at 3 and the picture after it at
        // 4.
        Arrasta(s.Area(), s.NaTela(*quadro, {250, 200}), s.NaTela(*quadro, {360, 250}));
        ASSERT_EQ(pagina->QuantidadeFilhos(), 4);
        auto* texto = dynamic_cast<TTexto*>(pagina->GetFilho(3));
        ASSERT_NE(texto, nullptr);
        EXPECT_EQ(texto->GetNome(), QStringLiteral("legenda"));
        EXPECT_EQ(texto->GetTexto(), QStringList {QStringLiteral("Era uma vez")});
        EXPECT_EQ(texto->GetEstiloFonte() & fsBold, fsBold);

        // A picture: the picker first, then the picture with the chosen file.
        s.Executa(TAcao::acImagem);
        Arrasta(s.Area(), s.NaTela(*quadro, {250, 300}), s.NaTela(*quadro, {350, 380}));
        ASSERT_EQ(pagina->QuantidadeFilhos(), 5);
        auto* imagem = dynamic_cast<TImagem*>(pagina->GetFilho(4));
        ASSERT_NE(imagem, nullptr);
        EXPECT_EQ(imagem->GetArquivo(), QStringLiteral("foto.bmp"));

        // The balloon by a double click: the dialog opens, and the press that follows still moves it.
        s.Executa(TAcao::acCursor);
        // The point stays valid after the dialog, because the script changes the balloon's text,
        // border and tail type but not its place or size.
        const QPoint centro = CentroNaTela(*s.Programa, *balao);
        EnviaMouse(s.Area(), QEvent::MouseButtonPress, centro);
        EnviaMouse(s.Area(), QEvent::MouseButtonRelease, centro);
        EnviaMouse(s.Area(), QEvent::MouseButtonDblClick, centro);
        EnviaMouse(s.Area(), QEvent::MouseButtonRelease, centro);
        EXPECT_EQ(balao->GetTexto(), QStringList {QStringLiteral("Olá!")});
        EXPECT_EQ(balao->GetEspessura(), 3);
        EXPECT_EQ(int(balao->GetTipoSeta()), 3);
        const int esquerda = balao->GetEsquerda();
        Arrasta(s.Area(), centro, centro + QPoint(10, 0));
        EXPECT_EQ(balao->GetEsquerda(), esquerda + 10);

        // The panel through its popup menu's "&Propriedades"; undo takes the dialog's change back.
        janelas.ItemMenu = TItemMenuSuperficie::PropriedadesComponente;
        EnviaMouse(s.Area(), QEvent::MouseButtonPress, CentroNaTela(*s.Programa, *quadro), Qt::RightButton);
        EnviaMouse(s.Area(), QEvent::MouseButtonRelease, CentroNaTela(*s.Programa, *quadro), Qt::RightButton);
        // The dialog renamed the panel, so it is found by its new name. After undo and redo the
        // page is fetched again too, rather than relying on pointers taken before the step.
        quadro = Filho(pagina, QStringLiteral("quadro largo"));
        ASSERT_NE(quadro, nullptr);
        EXPECT_EQ(static_cast<TQuadrinho*>(quadro)->GetEspessuraBorda(), 5);
        s.Executa(TAcao::acDesfazer);
        pagina = s.PaginaAtual();
        ASSERT_NE(Filho(pagina, QStringLiteral("quadro")), nullptr);
        EXPECT_EQ(Filho(pagina, QStringLiteral("quadro largo")), nullptr);
        s.Executa(TAcao::acRefazer);
        pagina = s.PaginaAtual();
        ASSERT_NE(Filho(pagina, QStringLiteral("quadro largo")), nullptr);
        // Text, picture picker, balloon and panel make four; undo and redo must not open a dialog
        // again.
        EXPECT_EQ(janelas.Dialogos, 4);

        s.Executa(TAcao::acSalvar);
        EXPECT_FALSE(s.Programa->Controlador().HQ()->GetModificado());
        esperado = DescrevePagina(s.PaginaAtual());
        EXPECT_TRUE(s.Programa->Principal().close());
        // The script was declared after the session and is destroyed before it, so the program
        // must let go of the pointer first.
        s.Programa->DefineJanelasComponente(nullptr);
    }
    {
        TSessao s(pasta);
        s.Executa(TAcao::acAbrirHQ);
        TPagina* pagina = s.PaginaAtual();
        ASSERT_NE(pagina, nullptr);
        EXPECT_EQ(DescrevePagina(pagina), esperado);
        const auto* texto = dynamic_cast<const TTexto*>(Filho(pagina, QStringLiteral("legenda")));
        const auto* balao = dynamic_cast<const TBalao*>(Filho(pagina, QStringLiteral("balao")));
        const auto* quadro = dynamic_cast<const TQuadrinho*>(Filho(pagina, QStringLiteral("quadro largo")));
        ASSERT_TRUE(texto && balao && quadro);
        EXPECT_EQ(texto->GetTexto(), QStringList {QStringLiteral("Era uma vez")});
        EXPECT_EQ(balao->GetTexto(), QStringList {QStringLiteral("Olá!")});
        EXPECT_EQ(quadro->GetEspessuraBorda(), 5);
        EXPECT_TRUE(s.Programa->Principal().close());
    }
}

// The dialog's step is its own: an inspector edit that follows is another step, and undoing it leaves the
// dialog's change in place.
TEST(PontaDialogos, EdicaoNoInspetorDepoisDoDialogoEOutroPasso)
{
    TPastaProgramaPonta pasta;
    pasta.CriaLivro();
    TSessao s(pasta);
    TJanelasRoteiro janelas;
    s.Programa->DefineJanelasComponente(&janelas);
    s.Executa(TAcao::acAbrirHQ);
    TPagina* pagina = s.PaginaAtual();
    ASSERT_NE(pagina, nullptr);
    TComponentePagina* quadro = Filho(pagina, QStringLiteral("quadro"));
    ASSERT_NE(quadro, nullptr);
    const QPoint centro = CentroNaTela(*s.Programa, *quadro);
    EnviaMouse(s.Area(), QEvent::MouseButtonPress, centro);
    EnviaMouse(s.Area(), QEvent::MouseButtonRelease, centro);
    EnviaMouse(s.Area(), QEvent::MouseButtonDblClick, centro);
    EnviaMouse(s.Area(), QEvent::MouseButtonRelease, centro);
    ASSERT_EQ(quadro->GetNome(), QStringLiteral("quadro largo"));

    TfrmPropriedadesObjetos& inspetor = s.Programa->Propriedades();
    // The row is found by its caption, not by a fixed position; -1 remains when no row has it, and
    // the assertion below stops the test.
    int linha = -1;
    for (int i = 0; i < inspetor.QuantidadeLinhas(); ++i)
        if (inspetor.ItemDaLinha(i)->GetTitulo() == Textos::PropEsquerda)
            linha = i;
    ASSERT_GE(linha, 0);
    inspetor.SelecionaLinha(linha);
    ASSERT_EQ(inspetor.EditorAtual(), inspetor.edReal);
    // The keys go to the inner line edit. Its text is selected first so that 77 replaces the old
    // value instead of being added to it, and Return commits it.
    QLineEdit* campo = inspetor.edReal->EditDecimal();
    campo->selectAll();
    QTest::keyClicks(campo, QStringLiteral("77"));
    QTest::keyClick(campo, Qt::Key_Return);
    ASSERT_EQ(quadro->GetEsquerda(), 77);

    s.Executa(TAcao::acDesfazer);
    pagina = s.PaginaAtual();
    // Had both edits been merged into one step, undo would also have restored the name "quadro"
    // and this lookup would give null. Instead the left edge goes from 77 back to 20 while the
    // name and the border of 5 stay.
    const auto* depois = dynamic_cast<const TQuadrinho*>(Filho(pagina, QStringLiteral("quadro largo")));
    ASSERT_NE(depois, nullptr);
    EXPECT_EQ(depois->GetEsquerda(), 20);
    EXPECT_EQ(depois->GetEspessuraBorda(), 5);
    // The dialog's change is still unsaved, so the question on closing is answered with No.
    s.Interacao.Respostas = {mrNo};
    EXPECT_TRUE(s.Programa->Principal().close());
}

} // namespace
