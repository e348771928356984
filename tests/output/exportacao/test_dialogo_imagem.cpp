#include "kit/aparencia/ComponentesVinhetarium.h"
#include "model/comum/ImagensArquivo.h"
#include "output/SuporteExportacao.h"
#include "output/exportacao/TControlesExportacao.h"
#include "output/exportacao/TfrmConverterEmImagem.h"
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Types the text into the focused window, as a user would.
void Digita(QWidget* janela, const QString& texto)
{
    for (QChar c : texto) {
        QWidget* alvo = QApplication::focusWidget() ? QApplication::focusWidget() : janela;
        QKeyEvent aperta(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(alvo, &aperta);
        QKeyEvent solta(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(alvo, &solta);
    }
}

struct DialogoImagem : ::testing::Test {
    QTemporaryDir pasta;
    TMensagensGravadas mensagens;
    std::unique_ptr<THQ> hq = LivroExportacao(QStringLiteral("Livro"), {"Capa", "Dois", "Tres", "Quatro", "Cinco", "Seis"});
    TfrmConverterEmImagem dialogo;
    QStringList falhas;

    DialogoImagem()
    {
        hq->GetModelo()->SetLargura(400);
        hq->GetModelo()->SetAltura(300);
        dialogo.Inicializa();
        dialogo.MostraFalhas = [this](const QString& titulo, const QString&, const QStringList& linhas) {
            falhas << titulo << linhas;
        };
    }
    TControlesExportacao& c() { return *dialogo.Controles; }
    bool Abre()
    {
        if (!dialogo.Prepara(*hq, pasta.path()))
            return false;
        dialogo.show();
        QApplication::processEvents();
        return true;
    }
};

TEST_F(DialogoImagem, TextosEPadroes)
{
    ASSERT_TRUE(Abre());
    EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Transformar em Imagem"));
    EXPECT_EQ(c().edNome->text(), QStringLiteral("%P"));
    EXPECT_EQ(c().edNome->toolTip(), QStringLiteral("Macros: %P = Nome da Página, %N = Número da Página, %H = Nome da História"));
    EXPECT_EQ(c().cbFormato->currentText(), QStringLiteral("JPEG"));
    EXPECT_EQ(c().ExtensaoEscolhida(), exJPEG);
    EXPECT_TRUE(c().rbPorcentagem->isChecked());
    EXPECT_TRUE(c().rbTodas->isChecked());
    EXPECT_FALSE(c().rbSelecao->isEnabled());
    EXPECT_FALSE(c().edLargura->isEnabled());
    EXPECT_FALSE(c().edPaginaInicial->isEnabled());
    EXPECT_DOUBLE_EQ(double(c().edPorcentagemLargura->Valor()), 100.0);
    EXPECT_EQ(c().edLargura->Valor(), 400);
    EXPECT_EQ(c().edAltura->Valor(), 300);
    EXPECT_TRUE(c().chManterProporcao->isChecked());
    EXPECT_FALSE(c().chRedimensionamentoOtimo->isChecked());
}

TEST_F(DialogoImagem, LivroSemPaginasNaoAbre)
{
    auto vazio = LivroExportacao(QStringLiteral("Vazio"), {});
    EXPECT_FALSE(dialogo.Prepara(*vazio, pasta.path()));
    EXPECT_EQ(mensagens.Textos, QStringList({"Sua HQ não possui páginas!"}));
}

TEST_F(DialogoImagem, EscolhaDePaginasLidaEEscrita)
{
    c().DefineSelecao({2});
    for (int escolha : {3, 2, 1, 0}) {
        c().SetSelecaoPagina(escolha);
        EXPECT_EQ(c().SelecaoPagina(), escolha);
    }
    c().SetSelecaoPagina(7);
    EXPECT_EQ(c().SelecaoPagina(), 0);
    EXPECT_TRUE(c().rbSelecao->isEnabled());
}

struct CasoValidacao {
    const char* nome;
    int inicial;
    int final;
    const char* mensagem; // nullptr: the export runs
    const char* foco;
};

class ValidacaoImagem : public DialogoImagem, public ::testing::WithParamInterface<CasoValidacao> {};

TEST_P(ValidacaoImagem, MensagemEFocoNaOrdem)
{
    const CasoValidacao& caso = GetParam();
    ASSERT_TRUE(Abre());
    c().rbIntervalo->click();
    c().edNome->setText(QLatin1String(caso.nome));
    c().edPaginaInicial->SetValor(caso.inicial);
    c().edPaginaFim->SetValor(caso.final);
    dialogo.btOk->click();
    if (caso.mensagem) {
        EXPECT_EQ(mensagens.Textos, QStringList({QString::fromUtf8(caso.mensagem)}));
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_TRUE(QApplication::focusWidget() == dialogo.findChild<QWidget*>(QLatin1String(caso.foco))
            || QApplication::focusWidget()->parentWidget() == dialogo.findChild<QWidget*>(QLatin1String(caso.foco)));
        EXPECT_TRUE(dialogo.isVisible());
        EXPECT_TRUE(ArquivosDaPasta(pasta.path()).isEmpty());
    } else {
        EXPECT_TRUE(mensagens.Textos.isEmpty());
        EXPECT_TRUE(dialogo.Sucesso());
    }
}

struct CasoTamanho {
    const char* descricao;
    bool emPixels;
    int valor; // the width in pixels, or the width percentage (the proportion kept)
    const char* foco;
};

class TamanhoAlemDoLimite : public DialogoImagem, public ::testing::WithParamInterface<CasoTamanho> {};

// 8000 % of a 400 x 400 page is 32000 x 32000: the window refuses it with the message of the page and
// resize dialogs, keeps the focus on the size and writes nothing (no strip of the page called a success).
TEST_P(TamanhoAlemDoLimite, RecusadoComAMensagemDoLimite)
{
    const CasoTamanho& caso = GetParam();
    hq->GetModelo()->SetLargura(400);
    hq->GetModelo()->SetAltura(400);
    for (int n = 1; n <= hq->QuantidadePaginas(); ++n) {
        hq->GetPagina(n)->SetLargura(400);
        hq->GetPagina(n)->SetAltura(400);
    }
    ASSERT_TRUE(Abre());
    QWidget* edit = dialogo.findChild<QWidget*>(QLatin1String(caso.foco));
    ASSERT_TRUE(edit);
    if (caso.emPixels)
        c().rbEmPixels->click();
    edit->setFocus();
    static_cast<TCustomSpinEdit*>(edit)->SelecionaTudo();
    Digita(&dialogo, QString::number(caso.valor));
    dialogo.btOk->click();
    EXPECT_EQ(mensagens.Textos, QStringList({QStringLiteral("O tamanho máximo de uma página é de 32.767 pixels de largura "
                                                            "ou de altura e de 120.000.000 pixels no total.")}));
    EXPECT_TRUE(edit->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == edit);
    EXPECT_TRUE(ArquivosDaPasta(pasta.path()).isEmpty());
    EXPECT_TRUE(falhas.isEmpty());
    EXPECT_FALSE(dialogo.Sucesso());
    EXPECT_TRUE(dialogo.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Tabela, TamanhoAlemDoLimite,
    ::testing::Values(CasoTamanho {"porcentagem", false, 8000, "edPorcentagemLargura"},
        CasoTamanho {"porcentagem_enorme", false, 100000, "edPorcentagemLargura"},
        CasoTamanho {"pixels", true, 40000, "edLargura"}),
    [](const ::testing::TestParamInfo<CasoTamanho>& info) { return std::string(info.param.descricao); });

INSTANTIATE_TEST_SUITE_P(Tabela, ValidacaoImagem,
    ::testing::Values(CasoValidacao {"", 1, 2, "Preencha o nome da imagem.", "edNome"},
        CasoValidacao {" ", 1, 1, nullptr, nullptr},
        CasoValidacao {"%P", 0, 2, "Preencha o intervalo inicial.", "edPaginaInicial"},
        CasoValidacao {"%P", 2, 0, "Preencha o intervalo final.", "edPaginaFim"},
        CasoValidacao {"%P", 2, 9, "Página Final excede o total de páginas na HQ.", "edPaginaFim"}));

TEST_F(DialogoImagem, IntervaloAoContrarioEViradoEExportado)
{
    ASSERT_TRUE(Abre());
    c().rbIntervalo->click();
    c().edPaginaInicial->SetValor(5);
    c().edPaginaFim->SetValor(2);
    c().cbFormato->setCurrentIndex(0);
    c().edNome->setText(QStringLiteral("pag%n"));
    dialogo.btOk->click();
    EXPECT_EQ(c().PaginaInicial(), 2);
    EXPECT_EQ(c().PaginaFinal(), 5);
    EXPECT_EQ(ArquivosDaPasta(pasta.path()), QStringList({"pag2.bmp", "pag3.bmp", "pag4.bmp", "pag5.bmp"}));
    EXPECT_TRUE(dialogo.Sucesso());
    EXPECT_FALSE(dialogo.isVisible());
}

TEST_F(DialogoImagem, SelecaoNaOrdemDoLivro)
{
    c().DefineSelecao({3, 1});
    c().SetSelecaoPagina(3);
    ASSERT_TRUE(Abre());
    dialogo.btOk->click();
    EXPECT_EQ(ArquivosDaPasta(pasta.path()), QStringList({"Capa.jpg", "Tres.jpg"}));
    EXPECT_TRUE(dialogo.Sucesso());
}

// Typing in the height percentage with the proportion kept moves the width and both pixel sizes.
TEST_F(DialogoImagem, DigitarPorcentagemSincroniza)
{
    ASSERT_TRUE(Abre());
    c().edPorcentagemAltura->setFocus();
    c().edPorcentagemAltura->SelecionaTudo();
    Digita(&dialogo, QStringLiteral("40"));
    EXPECT_DOUBLE_EQ(double(c().edPorcentagemAltura->Valor()), 40.0);
    EXPECT_DOUBLE_EQ(double(c().edPorcentagemLargura->Valor()), 40.0);
    EXPECT_EQ(c().edLargura->Valor(), 160);
    EXPECT_EQ(c().edAltura->Valor(), 120);
}

TEST_F(DialogoImagem, PixelsSincronizamPorcentagens)
{
    ASSERT_TRUE(Abre());
    c().rbEmPixels->click();
    EXPECT_TRUE(c().edLargura->isEnabled());
    c().edLargura->setFocus();
    c().edLargura->SelecionaTudo();
    Digita(&dialogo, QStringLiteral("200"));
    EXPECT_DOUBLE_EQ(double(c().edPorcentagemLargura->Valor()), 50.0);
    EXPECT_EQ(c().edAltura->Valor(), 150);
    dialogo.btOk->click();
    EXPECT_EQ(QImage(pasta.filePath(QStringLiteral("Seis.jpg"))).size(), QSize(200, 150));
}

// A run with failures lists them and keeps the dialog open with its choices.
TEST_F(DialogoImagem, FalhasListadasEDialogoAberto)
{
    hq->GetPagina(2)->SetNome(QStringLiteral("Capa"));
    ASSERT_TRUE(Abre());
    c().cbFormato->setCurrentIndex(0);
    dialogo.btOk->click();
    EXPECT_EQ(falhas, QStringList({"Falha ao converter em imagem",
                          pasta.filePath(QStringLiteral("Capa.bmp")) + " (outra página desta exportação já tem esse nome)"}));
    EXPECT_FALSE(dialogo.Sucesso());
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_EQ(c().ExtensaoEscolhida(), exBitmap);
}

class FechaComFoco : public ::testing::TestWithParam<const char*> {};

// The window closed while a size edit has the focus, just typed in. On the desktop the window manager may
// tell the program that the window lost the focus only after the window is gone, so the controls go while
// the edit still holds the focus: the edit then ends its editing, and that must reach no handler of the
// controls going away (the sanitizer build stops on a handler run on a half-destroyed object). The
// controls are deleted here as their window deletes them, with the focus still in the edit.
TEST_P(FechaComFoco, NenhumHandlerNosControlesQueSeVao)
{
    QTemporaryDir pasta;
    auto hq = LivroExportacao(QStringLiteral("Livro"), {"Capa", "Dois"});
    TfrmConverterEmImagem dialogo;
    dialogo.Inicializa();
    ASSERT_TRUE(dialogo.Prepara(*hq, pasta.path()));
    dialogo.Controles->rbEmPixels->click();
    dialogo.show();
    dialogo.activateWindow();
    QApplication::processEvents();
    auto* edit = dialogo.findChild<TCustomSpinEdit*>(QLatin1String(GetParam()));
    ASSERT_TRUE(edit);
    edit->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(edit->isAncestorOf(QApplication::focusWidget()));
    Digita(&dialogo, QStringLiteral("5"));
    QWidget* foco = QApplication::focusWidget();
    bool terminou = false;
    QObject::connect(static_cast<QLineEdit*>(foco), &QLineEdit::editingFinished, [&terminou] { terminou = true; });
    delete dialogo.Controles;
    dialogo.Controles = nullptr;
    // The edit did end its editing as it went: the case the handlers must survive.
    EXPECT_TRUE(terminou);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, FechaComFoco, ::testing::Values("edLargura", "edAltura", "edPorcentagemLargura", "edPorcentagemAltura"));

} // namespace
