#include "DialogosPadrao.h"
#include "kit/dialogos/TfrmConfirmacao.h"
#include "kit/dialogos/TfrmDialogoEdicaoMemo.h"
#include "kit/janelas/DonoJanela.h"
#include "kit/janelas/EscalaFonte.h"
#include "kit/janelas/TamanhoConteudo.h"
#include "model/comum/Mensagens.h"
#include "platform/Fontes.h"
#include "platform/Win1252.h"
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const char* const PropriedadeResultado = "vhResultado";

// Desktop styles may order dialog buttons by role (GNOME reverses them); the message buttons must stand
// in the fixed order of the sets, so the message box uses a layout that keeps the order they were added.
class TEstiloBotoesEmOrdem : public QProxyStyle {
public:
    int styleHint(
        StyleHint dica, const QStyleOption* opcao, const QWidget* widget, QStyleHintReturn* retorno) const override
    {
        if (dica == SH_DialogButtonLayout)
            return QDialogButtonBox::WinLayout;
        return QProxyStyle::styleHint(dica, opcao, widget, retorno);
    }
};

QStyle* EstiloBotoesEmOrdem()
{
    static QPointer<TEstiloBotoesEmOrdem> estilo;
    if (!estilo) {
        estilo = new TEstiloBotoesEmOrdem;
        // Lives as long as the application, longer than any box that uses it.
        estilo->setParent(QCoreApplication::instance());
    }
    return estilo;
}

// Closing the window with its close box gives cancel, whatever the buttons.
class TCaixaMensagem : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    bool fechada = false;

protected:
    void closeEvent(QCloseEvent* evento) override
    {
        fechada = true;
        evento->accept();
        QDialog::done(mrCancel);
    }
};

QMessageBox::Icon IconeDoTipo(TMsgDlgType tipo)
{
    switch (tipo) {
    case mtWarning:
        return QMessageBox::Warning;
    case mtError:
        return QMessageBox::Critical;
    case mtInformation:
        return QMessageBox::Information;
    case mtConfirmation:
        return QMessageBox::Question;
    default:
        return QMessageBox::NoIcon;
    }
}

constexpr int ResultadoBotao[]
    = {mrYes, mrNo, mrOk, mrCancel, mrAbort, mrRetry, mrIgnore, mrAll, mrNoToAll, mrYesToAll, mrNone};

QWidget* JanelaAtiva()
{
    return JanelaDonaAtual();
}

bool ExecutaPergunta(const QString& rotulo, const QString& titulo, const TConjuntoCaracteres& permitidos,
    const TConjuntoCaracteres& proibidos, int tamanhoMaximo, bool permiteVazio, QString& texto)
{
    auto dialogo = CriaDialogoPergunta(rotulo, titulo, permitidos, proibidos, tamanhoMaximo, permiteVazio, texto);
    if (dialogo->exec() != mrOk)
        return false;
    texto = static_cast<TfrmConfirmacao*>(dialogo.get())->Texto();
    return true;
}

bool ExecutaMemo(QStringList& linhas)
{
    TVinhetariumMemoEdit editor;
    editor.Linhas = linhas;
    if (!editor.Executa())
        return false;
    linhas = editor.Linhas;
    return true;
}

bool ExecutaCor(TColor& cor)
{
    QColorDialog& dialogo = DialogoCorCompartilhado();
    AssociaDono(dialogo, JanelaAtiva());
    dialogo.setCurrentColor(ParaQColor(cor));
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    cor = DeQColor(dialogo.selectedColor());
    return true;
}

bool ExecutaFonte(TFont& fonte)
{
    QFontDialog dialogo(JanelaAtiva());
    dialogo.setCurrentFont(FonteParaDialogo(fonte));
    // What the dialog shows may differ from the text's font (a stand-in family for a Windows face, a
    // near style or size): OK with that untouched leaves the font exactly as it was.
    const QFont mostrada = dialogo.currentFont();
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    const QFont escolhida = dialogo.selectedFont();
    if (escolhida == mostrada)
        return false;
    FonteDoDialogo(escolhida, fonte);
    return true;
}

void AbreNoDesktop(const QString& documento)
{
    const QUrl endereco(documento);
    // A local path (also one with a drive-like "C:" prefix) becomes a file URL; addresses go as they are.
    const bool local = QFileInfo::exists(documento) || endereco.scheme().size() < 2;
    QDesktopServices::openUrl(local ? QUrl::fromLocalFile(QFileInfo(documento).absoluteFilePath()) : endereco);
}

QColorDialog* g_dialogoCor = nullptr;

void LiberaDialogoCor()
{
    delete g_dialogoCor;
    g_dialogoCor = nullptr;
}

} // namespace

std::unique_ptr<QMessageBox> CriaCaixaMensagem(
    const QString& titulo, const QString& texto, TMsgDlgType tipo, TMsgDlgButtons botoes, const QStringList& legendas)
{
    // Owned by the caller alone; the window in front only places it.
    auto caixa = std::make_unique<TCaixaMensagem>();
    AssociaDono(*caixa, JanelaAtiva());
    caixa->setStyle(EstiloBotoesEmOrdem());
    caixa->setIcon(IconeDoTipo(tipo));
    caixa->setWindowTitle(titulo);
    caixa->setText(texto);
    const QStringList padrao = LegendasBotoes();
    QPushButton* primeiro = nullptr;
    QPushButton* porBotao[mbHelp + 1] = {};
    int n = 0;
    for (int b = mbYes; b <= mbHelp; ++b) {
        if (!(botoes & Botao(TMsgDlgBtn(b))))
            continue;
        const QString legenda = n < legendas.size() ? legendas[n] : padrao[b];
        ++n;
        // One role for every button keeps them in the order they are added.
        QPushButton* botao = caixa->addButton(legenda, QMessageBox::ActionRole);
        botao->setProperty(PropriedadeResultado, ResultadoBotao[b]);
        porBotao[b] = botao;
        if (!primeiro)
            primeiro = botao;
    }
    // Enter answers OK, else Yes, else the first button; Escape answers Cancel, else No, else OK.
    QPushButton* padraoEnter = porBotao[mbOK] ? porBotao[mbOK] : porBotao[mbYes] ? porBotao[mbYes] : primeiro;
    if (padraoEnter)
        caixa->setDefaultButton(padraoEnter);
    QPushButton* escape = porBotao[mbCancel] ? porBotao[mbCancel] : porBotao[mbNo] ? porBotao[mbNo] : porBotao[mbOK];
    if (escape)
        caixa->setEscapeButton(escape);
    return caixa;
}

int ExecutaCaixaMensagem(QMessageBox& caixa)
{
    caixa.exec();
    auto* propria = dynamic_cast<TCaixaMensagem*>(&caixa);
    if (propria && propria->fechada)
        return mrCancel;
    QAbstractButton* clicado = caixa.clickedButton();
    if (!clicado)
        return mrCancel;
    const QVariant resultado = clicado->property(PropriedadeResultado);
    return resultado.isValid() ? resultado.toInt() : mrCancel;
}

std::unique_ptr<QDialog> CriaDialogoPergunta(const QString& rotulo, const QString& titulo,
    const TConjuntoCaracteres& permitidos, const TConjuntoCaracteres& proibidos, int tamanhoMaximo, bool permiteVazio,
    const QString& texto)
{
    auto dialogo = std::make_unique<TfrmConfirmacao>();
    AssociaDono(*dialogo, JanelaAtiva());
    dialogo->Inicializa();
    dialogo->DefineTexto(texto);
    dialogo->DefineTamanhoMaximo(tamanhoMaximo);
    dialogo->DefinePermitidos(permitidos);
    dialogo->DefineProibidos(proibidos);
    dialogo->DefinePermiteVazio(permiteVazio);
    dialogo->Prepara(rotulo, titulo);
    return dialogo;
}

QFont FonteParaDialogo(const TFont& fonte)
{
    QFont f = ParaQFont(fonte);
    // The dialog lists sizes in points: the text's own size, so OK with nothing touched gives it back.
    if (fonte.Size() > 0)
        f.setPointSize(fonte.Size());
    return f;
}

void FonteDoDialogo(const QFont& escolhida, TFont& fonte)
{
    // The family the text is drawn with stands for its face: "Arial" stays "Arial".
    fonte.Name = NomeFonteEscolhida(fonte.Name, escolhida.family());
    if (escolhida.pointSize() > 0) {
        if (escolhida.pointSize() != fonte.Size())
            fonte.SetSize(escolhida.pointSize());
    } else if (escolhida.pixelSize() > 0) {
        fonte.Height = -escolhida.pixelSize();
    }
    TFontStyles estilo = 0;
    if (escolhida.bold())
        estilo |= fsBold;
    if (escolhida.italic())
        estilo |= fsItalic;
    if (escolhida.underline())
        estilo |= fsUnderline;
    if (escolhida.strikeOut())
        estilo |= fsStrikeOut;
    fonte.Style = estilo;
}

int AjustaBordaJanela(QDialog& janela, bool bordaFixa)
{
    // Controls placed for the usual font grow with a larger one before the window's size is taken.
    EscalaParaFonte(janela);
    if (bordaFixa) {
        janela.setSizeGripEnabled(false);
        // The fixed size holds every control: what the layout (or the controls placed by hand) ask
        // for, and never less than the size the window was given or already shows.
        QSize tamanho = TamanhoConteudo(janela);
        if (janela.isVisible() || janela.testAttribute(Qt::WA_Resized) || !tamanho.isValid())
            tamanho = tamanho.expandedTo(janela.size());
        janela.setFixedSize(tamanho);
    } else {
        janela.setMinimumSize(0, 0);
        janela.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        janela.setSizeGripEnabled(true);
    }
    return janela.exec();
}

QColorDialog& DialogoCorCompartilhado()
{
    if (!g_dialogoCor) {
        g_dialogoCor = new QColorDialog;
        // Freed while the application object still exists, as a window must be.
        qAddPostRoutine(LiberaDialogoCor);
    }
    return *g_dialogoCor;
}

void InstalaDialogosPadrao()
{
    TGanchosDialogo& ganchos = GanchosDialogo();
    ganchos.MostraDialogoBotoes = [](const QString& titulo, const QString& texto, TMsgDlgType tipo,
                                      TMsgDlgButtons botoes, const QStringList& legendas) {
        auto caixa = CriaCaixaMensagem(titulo, texto, tipo, botoes, legendas);
        return ExecutaCaixaMensagem(*caixa);
    };
    ganchos.PerguntaConfirmacao = ExecutaPergunta;
    ganchos.EditaMemo = ExecutaMemo;
    ganchos.EscolheCor = ExecutaCor;
    ganchos.EscolheFonte = ExecutaFonte;
    ganchos.AbreDocumento = AbreNoDesktop;
}
