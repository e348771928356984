/*
 * Works the HTML export dialog directly, without the program around it. The fixture builds a
 * five-page book that counts as unmodified and records messages, failures and previews in lists
 * instead of showing them. A test opens the dialog with Abre(), sets controls, clicks Ok or Cancel
 * and may then call Conclui(), which tells whether an export was completed. The outcome is read
 * from the files in a temporary folder, the recorded lists and the book's settings and modified
 * flag.
 */
#include "kit/aparencia/ComponentesVinhetarium.h"
#include "model/comum/ImagensArquivo.h"
#include "output/SuporteExportacao.h"
#include "output/exportacao/TControlesExportacao.h"
#include "output/html/TfrmConverterEmHTML.h"
#include "platform/Cores.h"
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

struct DialogoHTML : ::testing::Test {
    QTemporaryDir pasta;
    TMensagensGravadas mensagens;
    // Declared before the dialog, which is prepared with a reference to this book and so is
    // destroyed first.
    std::unique_ptr<THQ> hq = LivroExportacao(QStringLiteral("Livro"), {"Página Um", "Dois", "Tres", "Quatro", "Cinco"});
    TfrmConverterEmHTML dialogo;
    QStringList falhas;
    QStringList visualizados;

    DialogoHTML()
    {
        InicializaRegHqHTML(hq->ConfiguracaoHTML());
        // As a book just saved: nothing modified.
        hq->SetModificado(false);
        // The model and each page are cleared along with the book, after all the setup, so that a
        // modified book later on can only come from what the test does.
        hq->GetModelo()->LimpaModificado();
        for (int n = 1; n <= hq->QuantidadePaginas(); ++n)
            hq->GetPagina(n)->LimpaModificado();
        dialogo.Inicializa();
        // Flattens a failure report into one list: the title, then one entry per failed page. The
        // text between them is dropped.
        dialogo.MostraFalhas = [this](const QString& titulo, const QString&, const QStringList& linhas) {
            falhas << titulo << linhas;
        };
        // Two entries per preview, the document's path and then the title, so an empty list means
        // that no preview was asked for.
        dialogo.Visualiza = [this](const QString& documento, const QString& titulo) { visualizados << documento << titulo; };
    }
    TControlesExportacao& c() { return *dialogo.Controles; }
    void Abre()
    {
        // A failed assertion here leaves only Abre(), not the test that called it. The events are
        // run after show() so that the controls are in their shown state before a test uses them.
        ASSERT_TRUE(dialogo.Prepara(*hq, pasta.path()));
        dialogo.show();
        QApplication::processEvents();
    }
};

TEST_F(DialogoHTML, PadroesDoLivroNosControles)
{
    Abre();
    EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Transformar em HTML"));
    EXPECT_EQ(dialogo.pgOpcoesHTML->currentIndex(), 0);
    EXPECT_EQ(dialogo.pgOpcoesHTML->tabText(0), QStringLiteral("Pá&ginas"));
    EXPECT_EQ(c().edNome->text(), QStringLiteral("%p"));
    EXPECT_EQ(dialogo.edTitulo->text(), QStringLiteral("%H - %P"));
    EXPECT_EQ(dialogo.shCorBorda->Cor(), clBlack);
    EXPECT_EQ(dialogo.shCorFonte->Cor(), clWhite);
    EXPECT_EQ(dialogo.shCorFonte2->Cor(), clYellow);
    EXPECT_EQ(dialogo.cbNomeFonte->currentText(), QStringLiteral("Times New Roman"));
    // Each family once, by its plain name (the platform tags families shared by two foundries).
    EXPECT_GE(dialogo.cbNomeFonte->findText(QStringLiteral("Times New Roman"), Qt::MatchExactly), 0);
    for (int i = 0; i < dialogo.cbNomeFonte->count(); ++i)
        EXPECT_FALSE(dialogo.cbNomeFonte->itemText(i).endsWith(u']')) << dialogo.cbNomeFonte->itemText(i).toStdString();
    EXPECT_EQ(dialogo.edTamanhoFonte->Valor(), 3);
    EXPECT_TRUE(dialogo.spNegrito->isChecked());
    EXPECT_TRUE(dialogo.chUsarIndice->isChecked());
    EXPECT_EQ(dialogo.edPaginaAnterior->text(), QStringLiteral("Voltar"));
    EXPECT_EQ(dialogo.edProximaPagina->text(), QStringLiteral("Próxima"));
    EXPECT_TRUE(dialogo.rbLeiauteSimples->isChecked());
    EXPECT_TRUE(dialogo.chPrevisualizar->isChecked());
    // The simple layout is chosen, so the fields of a custom template are off and the colours are
    // on; ModeloSemCaminhoPedeLeiaute checks the reverse.
    EXPECT_FALSE(dialogo.edTagTitulo->isEnabled());
    EXPECT_TRUE(dialogo.gbCorFundo->isEnabled());
}

TEST_F(DialogoHTML, OkExportaGuardaNoLivroEVisualiza)
{
    Abre();
    // Three different bytes, so that red and blue changed over would show in the "#123456" looked
    // for in the page.
    TColor cor = RGB(0x12, 0x34, 0x56);
    // Takes the place of the colour window: fills in the colour and returns true, as when the user
    // accepts. It must be set before SelecionaCor asks for it.
    GanchosDialogo().EscolheCor = [&cor](TColor& escolhida) {
        escolhida = cor;
        return true;
    };
    dialogo.SelecionaCor(dialogo.shCorBorda);
    dialogo.btOk->click();
    ASSERT_TRUE(dialogo.Sucesso()) << falhas.join(' ').toStdString();
    EXPECT_TRUE(dialogo.Conclui());
    EXPECT_EQ(hq->ConfiguracaoHTML().CorFundo, cor);
    EXPECT_TRUE(hq->GetModificado());
    // The preview opens the first exported page, "Página Um", under its file name, with the book's
    // name as title.
    EXPECT_EQ(visualizados, QStringList({pasta.filePath(QStringLiteral("pagina_um.html")), "Livro"}));
    EXPECT_TRUE(ArquivosDaPasta(pasta.path()).contains(QStringLiteral("pagina_um.jpg")));
    // The second page is read, to show that the colour is not limited to the one previewed.
    // Latin-1 is enough because the text looked for is plain ASCII.
    EXPECT_TRUE(QString::fromLatin1(LeArquivo(pasta.filePath(QStringLiteral("dois.html")))).contains(QStringLiteral("bgColor = #123456")));
}

TEST_F(DialogoHTML, MesmaConfiguracaoNaoMarcaModificado)
{
    Abre();
    // The preview switch is not among what marks the book: it is changed here, the export runs,
    // and the book still counts as unmodified.
    dialogo.chPrevisualizar->setChecked(false);
    dialogo.btOk->click();
    ASSERT_TRUE(dialogo.Conclui());
    EXPECT_FALSE(hq->GetModificado());
    EXPECT_TRUE(visualizados.isEmpty());
}

TEST_F(DialogoHTML, CancelarNaoMudaOLivro)
{
    Abre();
    // A copy taken before the edit, since the book's own settings are what must not move.
    const TRegHqHTML antes = hq->ConfiguracaoHTML();
    dialogo.edTitulo->setText(QStringLiteral("outro"));
    dialogo.btCancela->click();
    EXPECT_FALSE(dialogo.Conclui());
    EXPECT_EQ(hq->ConfiguracaoHTML(), antes);
    EXPECT_FALSE(hq->GetModificado());
}

TEST_F(DialogoHTML, ModeloSemCaminhoPedeLeiaute)
{
    Abre();
    dialogo.rbLeiautePersonalizado->click();
    EXPECT_TRUE(dialogo.edTagTitulo->isEnabled());
    EXPECT_FALSE(dialogo.gbCorFundo->isEnabled());
    // Blanks count as no path at all: the message appears, the dialog stays open and no file is
    // written.
    dialogo.edLocalizacaoLayout->SetText(QStringLiteral("   "));
    dialogo.btOk->click();
    EXPECT_EQ(mensagens.Textos, QStringList({"Selecione o leiaute desejado."}));
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_TRUE(ArquivosDaPasta(pasta.path()).isEmpty());
}

// A template that is not there: the pictures are written, every page is listed, no preview, the dialog
// stays open and the book keeps its settings.
TEST_F(DialogoHTML, ModeloAusenteEFalha)
{
    Abre();
    dialogo.rbLeiautePersonalizado->click();
    dialogo.edLocalizacaoLayout->SetText(pasta.filePath(QStringLiteral("nao_existe.html")));
    // Pages 2 to 3 only, "Dois" and "Tres", hence two entries after the title in `falhas`.
    c().rbIntervalo->click();
    c().edPaginaInicial->SetValor(2);
    c().edPaginaFim->SetValor(3);
    dialogo.btOk->click();
    // Each failure is the path of the page's document followed by this reason, which names the
    // template.
    const QString motivo = QStringLiteral(" (o leiaute %1 não pôde ser lido: o arquivo ou a pasta não existe)")
                               .arg(pasta.filePath(QStringLiteral("nao_existe.html")));
    EXPECT_EQ(falhas, QStringList({"Falha ao converter a página.", pasta.filePath(QStringLiteral("dois.html")) + motivo,
                          pasta.filePath(QStringLiteral("tres.html")) + motivo}));
    EXPECT_TRUE(visualizados.isEmpty());
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_FALSE(dialogo.Conclui());
    EXPECT_EQ(hq->ConfiguracaoHTML().TipoLayout, 0);
}

// 8000 % of a 400 x 400 page: refused with the limit's message before anything is written, the focus on
// the percentage.
TEST_F(DialogoHTML, TamanhoAlemDoLimiteRecusado)
{
    // 8000 % of 400 is 32,000, still within the 32,767 allowed for a side. It is the total that
    // refuses it: 32,000 x 32,000 is 1,024,000,000 pixels against 120,000,000.
    for (int n = 1; n <= hq->QuantidadePaginas(); ++n) {
        hq->GetPagina(n)->SetLargura(400);
        hq->GetPagina(n)->SetAltura(400);
    }
    Abre();
    c().edPorcentagemLargura->setFocus();
    // With everything selected the first digit replaces the old value; otherwise the digits would
    // be added to it.
    c().edPorcentagemLargura->SelecionaTudo();
    // Typed as a user would, one key event per digit, sent to whichever inner widget holds the
    // focus.
    for (QChar letra : QStringLiteral("8000")) {
        QKeyEvent aperta(QEvent::KeyPress, 0, Qt::NoModifier, QString(letra));
        QApplication::sendEvent(QApplication::focusWidget(), &aperta);
    }
    // Only the width was typed. The height showing 8000 too proves that the digits were taken and
    // that proportions are kept.
    ASSERT_DOUBLE_EQ(double(c().edPorcentagemAltura->Valor()), 8000.0);
    dialogo.btOk->click();
    EXPECT_EQ(mensagens.Textos, QStringList({QStringLiteral("O tamanho máximo de uma página é de 32.767 pixels de largura "
                                                            "ou de altura e de 120.000.000 pixels no total.")}));
    // The focus sits on a widget inside the field, so ancestry is checked, not equality.
    EXPECT_TRUE(c().edPorcentagemLargura->isAncestorOf(QApplication::focusWidget()));
    EXPECT_TRUE(ArquivosDaPasta(pasta.path()).isEmpty());
    EXPECT_TRUE(falhas.isEmpty());
    EXPECT_TRUE(visualizados.isEmpty());
    EXPECT_FALSE(dialogo.Sucesso());
    EXPECT_TRUE(dialogo.isVisible());
}

// The settings hold at most 80 characters of font name and 100 of caption: 120 and 150 go in, and
// the rest is dropped without a message.
TEST_F(DialogoHTML, TextosLongosCortados)
{
    Abre();
    // No font has this name, so the text is taken only because the box can be edited.
    dialogo.cbNomeFonte->setCurrentText(QString(120, u'f'));
    dialogo.edPaginaAnterior->setText(QString(150, u'v'));
    const TRegHqHTML cfg = dialogo.GravaConfiguracaoHTML();
    EXPECT_EQ(cfg.NomeFonte.size(), 80);
    EXPECT_EQ(cfg.LegendaPaginaAnterior.size(), 100);
}

TEST_F(DialogoHTML, NavegacaoDesligadaDesabilitaOGrupo)
{
    Abre();
    dialogo.gbBarraNavegacao->setChecked(false);
    EXPECT_FALSE(dialogo.cbNomeFonte->isEnabled());
    EXPECT_FALSE(dialogo.edLocalizacaoImagemPaginaAnterior->isEnabled());
    dialogo.gbBarraNavegacao->setChecked(true);
    // The picture's path depends on two boxes, one for the bar and one for the picture, so both
    // are checked before it is expected to be enabled.
    dialogo.gbImagem->setChecked(true);
    EXPECT_TRUE(dialogo.edLocalizacaoImagemPaginaAnterior->isEnabled());
    EXPECT_FALSE(dialogo.GravaConfiguracaoHTML().UsarImagem == false);
}

} // namespace
