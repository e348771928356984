/*
 * Shows a local HTML page in a modal dialog and lets the user open it in the desktop's browser,
 * print it or save a copy. Prepara must succeed before the window runs, and Mostra keeps that
 * order. Both the first page and the local pages reached by links go through Carrega, which
 * records the path in m_documento, so the actions work on the page now on display. Browser and
 * printer are reached through two interfaces, with shared desktop versions used when the caller
 * passes none. Copies go through GravaCopiaDocumento, whose reason for failing ends up in the
 * message to the user.
 */
#include "output/html/TfrmNavegadorHTML.h"
#include "model/comum/Mensagens.h"
#include "output/exportacao/DesligamentoDono.h"
#include "output/html/PaginaVisualizada.h"
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <cerrno>
#include <memory>

namespace {

class TNavegadorSistema : public IAbreNavegador {
public:
    void Abre(const QUrl& endereco) override { QDesktopServices::openUrl(endereco); }
};

class TImpressoraDocumentos : public IImprimeDocumento {
public:
    bool Imprime(QWidget* dono, const QTextDocument& documento, const QString& titulo) override
    {
        // Built at the first print, not at program start. The same test keeps the clean-up routine
        // from being registered again on later prints.
        if (!m_impressora) {
            m_impressora = std::make_unique<QPrinter>(QPrinter::HighResolution);
            // A printer goes away while the platform's print support is still there.
            qAddPostRoutine([] { Instancia().m_impressora.reset(); });
        }
        QPrintDialog dialogo(m_impressora.get(), dono);
        dialogo.setOption(QAbstractPrintDialog::PrintPageRange, false);
        // The dialog works directly on m_impressora, so the accepted choices are already in the
        // printer that receives the document below.
        if (dialogo.exec() != QDialog::Accepted)
            return false;
        m_impressora->setDocName(titulo);
        documento.print(m_impressora.get());
        return true;
    }
    // The clean-up lambda captures nothing, as qAddPostRoutine takes a plain function, so it needs
    // this static access to reach the printer.
    static TImpressoraDocumentos& Instancia()
    {
        static TImpressoraDocumentos impressora;
        return impressora;
    }

private:
    std::unique_ptr<QPrinter> m_impressora;
};

// On entry arquivo holds the suggested path, on a true return the chosen one; cancelling leaves it
// untouched.
bool EscolheArquivoGravacao(QWidget* dono, QString& arquivo)
{
    const QString escolhido = QFileDialog::getSaveFileName(dono, QString(), arquivo, QStringLiteral("Arquivos HTML (*.html)"));
    if (escolhido.isEmpty())
        return false;
    arquivo = escolhido;
    return true;
}

} // namespace

IAbreNavegador& NavegadorSistema()
{
    static TNavegadorSistema navegador;
    return navegador;
}

QUrl EnderecoArquivo(const QString& caminho)
{
    // The path is made absolute first, since a relative one would give an address that depends on
    // where it is opened. fromLocalFile also keeps a # in a file name as part of the path instead
    // of starting a fragment.
    return QUrl::fromLocalFile(QFileInfo(caminho).absoluteFilePath());
}

IImprimeDocumento& ImpressoraDocumentos()
{
    return TImpressoraDocumentos::Instancia();
}

TResultadoArquivo GravaCopiaDocumento(const QString& documento, const QString& alvo)
{
    const QString origem = QFileInfo(documento).canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist, so a missing document and an
    // empty target give the same reason.
    if (origem.isEmpty() || alvo.isEmpty())
        return {false, MotivoErro(ENOENT)};
    // A target that does not exist yet has an empty canonical path, which cannot equal origem
    // because that was checked above.
    if (QFileInfo(alvo).canonicalFilePath() == origem)
        return {true, QString()}; // the document itself: it stays as it is
    return CopiaArquivoRegular(origem, alvo, TArquivoNovo::Substitui);
}

// The window does not delete the navegador or impressora it is given, so they must outlive it.
TfrmNavegadorHTML::TfrmNavegadorHTML(QWidget* dono, IAbreNavegador* navegador, IImprimeDocumento* impressora)
    : QDialog(dono)
    , m_navegador(navegador ? navegador : &NavegadorSistema())
    , m_impressora(impressora ? impressora : &ImpressoraDocumentos())
{
    setObjectName(QStringLiteral("frmNavegadorHTML"));
    resize(800, 570);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    pnCabecalho = new QWidget(this);
    pnCabecalho->setObjectName(QStringLiteral("pnCabecalho"));
    pnCabecalho->setFixedHeight(30);
    auto* cabecalho = new QHBoxLayout(pnCabecalho);
    cabecalho->setContentsMargins(2, 2, 2, 2);
    cabecalho->setSpacing(2);
    layout->addWidget(pnCabecalho);
    Navegador = new QTextBrowser(this);
    Navegador->setObjectName(QStringLiteral("Navegador"));
    // Links are followed here, so the next page is read as this one was.
    Navegador->setOpenLinks(false);
    connect(Navegador, &QTextBrowser::anchorClicked, this, &TfrmNavegadorHTML::LinkClicado);
    layout->addWidget(Navegador, 1);

    auto acao = [this, cabecalho](const char* nome, const char* botao, const QString& dica, const QKeySequence& atalho,
                    QStyle::StandardPixmap icone, QToolButton*& destino) {
        auto* a = new QAction(style()->standardIcon(icone), dica, this);
        a->setObjectName(QLatin1String(nome));
        a->setToolTip(dica);
        a->setShortcut(atalho);
        a->setShortcutContext(Qt::WindowShortcut);
        // Adding the action to the window itself makes its shortcut independent of the button.
        addAction(a);
        destino = new QToolButton(pnCabecalho);
        destino->setObjectName(QLatin1String(botao));
        destino->setDefaultAction(a);
        destino->setFixedSize(26, 26);
        destino->setAutoRaise(true);
        cabecalho->addWidget(destino);
        return a;
    };
    acIrParaNavegador = acao("acIrParaNavegador", "btIrParaNavegador", QStringLiteral("Visualizar no Navegador"),
        QKeySequence(Qt::CTRL | Qt::Key_N), QStyle::SP_DirOpenIcon, btIrParaNavegador);
    acGravar = acao("acGravar", "btGravar", QStringLiteral("Gravar o relatório em disco."),
        QKeySequence(Qt::CTRL | Qt::Key_G), QStyle::SP_DialogSaveButton, btGravar);
    acImprimir = acao("acImprimir", "btImprimir", QStringLiteral("Imprimir Documento HTML"),
        QKeySequence(Qt::CTRL | Qt::Key_I), QStyle::SP_FileIcon, btImprimir);
    btImprimir->hide();
    acSair = acao("acSair", "btSair", QStringLiteral("Sair"), QKeySequence(Qt::CTRL | Qt::Key_S),
        QStyle::SP_DialogCloseButton, btSair);
    cabecalho->addStretch();

    connect(acIrParaNavegador, &QAction::triggered, this, &TfrmNavegadorHTML::acIrParaNavegadorExecute);
    connect(acGravar, &QAction::triggered, this, &TfrmNavegadorHTML::acGravarExecute);
    connect(acImprimir, &QAction::triggered, this, &TfrmNavegadorHTML::acImprimirExecute);
    connect(acSair, &QAction::triggered, this, &QDialog::accept);
    EscolheArquivo = [this](QString& arquivo) { return EscolheArquivoGravacao(this, arquivo); };
}

TfrmNavegadorHTML::~TfrmNavegadorHTML()
{
    DesligaFilhosDoDono(this);
}

bool TfrmNavegadorHTML::Prepara(const QString& documento, const QString& titulo, const QString& alvo)
{
    // Loading comes first, so a failure leaves the former target and title in place.
    if (!Carrega(documento)) {
        MostraMensagem(QStringLiteral("Houve um erro ao carregar o arquivo HTML."));
        return false;
    }
    m_alvo = alvo;
    setWindowTitle(QStringLiteral("Visualizador de Documento HTML - ") + titulo);
    Navegador->setFocus();
    return true;
}

bool TfrmNavegadorHTML::Carrega(const QString& documento)
{
    QByteArray bytes;
    // The file is read before anything changes, so on failure the page on display and m_documento
    // stay as they were.
    if (!LeArquivoRegular(documento, bytes))
        return false;
    m_documento = documento;
    const TPaginaVisualizada pagina = PreparaPaginaVisualizada(bytes);
    // The control draws text without a colour of its own in the palette's text colour.
    QPalette paleta = QApplication::palette(Navegador);
    if (pagina.CorTexto.isValid())
        paleta.setColor(QPalette::Text, pagina.CorTexto);
    Navegador->setPalette(paleta);
    // Relative names, such as those of images, are looked up in the page's own folder, which has
    // to be known before the page is set.
    Navegador->setSearchPaths({QFileInfo(documento).absolutePath()});
    Navegador->document()->setBaseUrl(EnderecoArquivo(documento));
    Navegador->setHtml(pagina.Html);
    return true;
}

void TfrmNavegadorHTML::LinkClicado(const QUrl& endereco)
{
    // Relative links are resolved against the current page: from /livro/p1.html, p2.html becomes
    // /livro/p2.html. An absolute address comes through unchanged.
    const QUrl alvo = EnderecoArquivo(m_documento).resolved(endereco);
    if (alvo.isLocalFile()) {
        const QString arquivo = alvo.toLocalFile();
        // A link such as #nota resolves to the current file plus a fragment, so it only scrolls
        // and the page is not read again.
        if (arquivo == QFileInfo(m_documento).absoluteFilePath() && alvo.hasFragment()) {
            Navegador->scrollToAnchor(alvo.fragment());
            return;
        }
        // The lower-case copy serves the suffix test alone, so P2.HTM counts as a page while
        // Carrega still gets the name as written.
        const QString nome = arquivo.toLower();
        if (nome.endsWith(QLatin1String(".html")) || nome.endsWith(QLatin1String(".htm"))) {
            if (!Carrega(arquivo))
                MostraMensagem(QStringLiteral("Houve um erro ao carregar o arquivo HTML."));
            return;
        }
    }
    // Web addresses and local files of other types end up here.
    m_navegador->Abre(alvo);
}

void TfrmNavegadorHTML::Mostra(const QString& documento, const QString& titulo, const QString& alvo)
{
    if (Prepara(documento, titulo, alvo))
        exec();
}

void TfrmNavegadorHTML::acIrParaNavegadorExecute()
{
    // With a target set, the page is copied there and the browser opens the copy; if copying
    // fails, nothing is opened. Without one, the browser opens the document itself.
    if (!m_alvo.isEmpty()) {
        const TResultadoArquivo r = GravaCopiaDocumento(m_documento, m_alvo);
        if (!r) {
            MostraMensagem(QStringLiteral("Não foi possível gravar %1: %2.").arg(m_alvo, r.Motivo));
            return;
        }
    }
    m_navegador->Abre(EnderecoArquivo(m_alvo.isEmpty() ? m_documento : m_alvo));
}

void TfrmNavegadorHTML::acImprimirExecute()
{
    // The result is not needed: a cancelled dialog calls for no message.
    m_impressora->Imprime(this, *Navegador->document(), windowTitle());
}

void TfrmNavegadorHTML::acGravarExecute()
{
    // A local copy of the target serves as the suggestion, so saving elsewhere does not change
    // m_alvo.
    QString arquivo = m_alvo;
    // An unset EscolheArquivo counts as a cancel; calling an empty std::function would throw.
    if (!EscolheArquivo || !EscolheArquivo(arquivo))
        return;
    const TResultadoArquivo r = GravaCopiaDocumento(m_documento, arquivo);
    if (!r)
        MostraMensagem(QStringLiteral("Não foi possível gravar %1: %2.").arg(arquivo, r.Motivo));
}
