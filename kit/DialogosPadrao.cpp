#include "DialogosPadrao.h"
#include "model/comum/Mensagens.h"
#include "platform/Win1252.h"
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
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
    return QApplication::activeWindow();
}

// Refuses typed characters that the question does not accept; editing keys pass.
class TFiltroCaracteres : public QObject {
public:
    TFiltroCaracteres(const TConjuntoCaracteres& permitidos, const TConjuntoCaracteres& proibidos, QObject* pai)
        : QObject(pai)
        , m_permitidos(permitidos)
        , m_proibidos(proibidos)
    {
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::KeyPress) {
            const QString texto = static_cast<QKeyEvent*>(evento)->text();
            for (QChar c : texto) {
                if (c.unicode() >= 0x20 && !CaractereAceito(c, m_permitidos, m_proibidos))
                    return true;
            }
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    TConjuntoCaracteres m_permitidos;
    TConjuntoCaracteres m_proibidos;
};

bool ExecutaPergunta(const QString& rotulo, const QString& titulo, const TConjuntoCaracteres& permitidos,
    const TConjuntoCaracteres& proibidos, int tamanhoMaximo, bool permiteVazio, QString& texto)
{
    auto dialogo = CriaDialogoPergunta(rotulo, titulo, permitidos, proibidos, tamanhoMaximo, permiteVazio, texto);
    if (dialogo->exec() != QDialog::Accepted)
        return false;
    texto = dialogo->findChild<QLineEdit*>(QStringLiteral("edConfirmacao"))->text();
    return true;
}

bool ExecutaMemo(QStringList& linhas)
{
    QDialog dialogo(JanelaAtiva());
    dialogo.setWindowTitle(TituloAplicacao());
    auto* layout = new QVBoxLayout(&dialogo);
    auto* editor = new QPlainTextEdit(&dialogo);
    editor->setPlainText(linhas.join(u'\n'));
    layout->addWidget(editor);
    auto* botoes = new QDialogButtonBox(&dialogo);
    botoes->addButton(LegendasBotoes(Botao(mbOK)).value(0), QDialogButtonBox::AcceptRole);
    botoes->addButton(LegendasBotoes(Botao(mbCancel)).value(0), QDialogButtonBox::RejectRole);
    QObject::connect(botoes, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    QObject::connect(botoes, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    layout->addWidget(botoes);
    dialogo.resize(420, 300);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    const QString texto = editor->toPlainText();
    linhas = texto.isEmpty() ? QStringList() : texto.split(u'\n');
    return true;
}

bool ExecutaCor(TColor& cor)
{
    QColorDialog& dialogo = DialogoCorCompartilhado();
    dialogo.setCurrentColor(ParaQColor(cor));
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    cor = DeQColor(dialogo.selectedColor());
    return true;
}

bool ExecutaFonte(TFont& fonte)
{
    bool aceito = false;
    const QFont escolhida = QFontDialog::getFont(&aceito, FonteParaDialogo(fonte), JanelaAtiva());
    if (!aceito)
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
    auto caixa = std::make_unique<TCaixaMensagem>(JanelaAtiva());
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

bool CaractereAceito(QChar c, const TConjuntoCaracteres& permitidos, const TConjuntoCaracteres& proibidos)
{
    const int codigo = ByteWin1252(c.unicode());
    if (codigo >= 0 && proibidos.test(size_t(codigo)))
        return false;
    if (permitidos.none())
        return true;
    if (codigo == 8 || codigo == 13 || codigo == 23)
        return true;
    return codigo >= 0 && permitidos.test(size_t(codigo));
}

std::unique_ptr<QDialog> CriaDialogoPergunta(const QString& rotulo, const QString& titulo,
    const TConjuntoCaracteres& permitidos, const TConjuntoCaracteres& proibidos, int tamanhoMaximo, bool permiteVazio,
    const QString& texto)
{
    auto dialogo = std::make_unique<QDialog>(JanelaAtiva());
    dialogo->setWindowTitle(titulo);
    auto* layout = new QVBoxLayout(dialogo.get());
    auto* legenda = new QLabel(rotulo, dialogo.get());
    layout->addWidget(legenda);
    auto* edicao = new QLineEdit(dialogo.get());
    edicao->setObjectName(QStringLiteral("edConfirmacao"));
    if (tamanhoMaximo > 0)
        edicao->setMaxLength(tamanhoMaximo);
    edicao->setText(texto);
    edicao->installEventFilter(new TFiltroCaracteres(permitidos, proibidos, edicao));
    legenda->setBuddy(edicao);
    layout->addWidget(edicao);
    auto* botoes = new QDialogButtonBox(dialogo.get());
    QPushButton* ok = botoes->addButton(LegendasBotoes(Botao(mbOK)).value(0), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btOk"));
    ok->setDefault(true);
    botoes->addButton(LegendasBotoes(Botao(mbCancel)).value(0), QDialogButtonBox::RejectRole);
    QObject::connect(botoes, &QDialogButtonBox::accepted, dialogo.get(), &QDialog::accept);
    QObject::connect(botoes, &QDialogButtonBox::rejected, dialogo.get(), &QDialog::reject);
    layout->addWidget(botoes);
    auto habilita
        = [ok, permiteVazio](const QString& atual) { ok->setEnabled(permiteVazio || !atual.trimmed().isEmpty()); };
    QObject::connect(edicao, &QLineEdit::textChanged, ok, habilita);
    habilita(edicao->text());
    return dialogo;
}

QFont FonteParaDialogo(const TFont& fonte)
{
    return ParaQFont(fonte);
}

void FonteDoDialogo(const QFont& escolhida, TFont& fonte)
{
    fonte.Name = escolhida.family();
    if (escolhida.pointSize() > 0)
        fonte.SetSize(escolhida.pointSize());
    else if (escolhida.pixelSize() > 0)
        fonte.Height = -escolhida.pixelSize();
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
    if (bordaFixa) {
        janela.setSizeGripEnabled(false);
        // A shown window keeps its size; one not shown yet takes what its layout asks for, and one
        // without a layout (no size hint) the size it was given.
        const QSize dica = janela.sizeHint();
        janela.setFixedSize(janela.isVisible() || !dica.isValid() ? janela.size() : dica);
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
