#include "output/html/TfrmNavegadorHTML.h"
#include "model/comum/Mensagens.h"
#include "output/html/Windows1252.h"
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QSaveFile>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

class TNavegadorSistema : public IAbreNavegador {
public:
    void Abre(const QUrl& endereco) override { QDesktopServices::openUrl(endereco); }
};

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
    return QUrl::fromLocalFile(QFileInfo(caminho).absoluteFilePath());
}

bool GravaCopiaDocumento(const QString& documento, const QString& alvo)
{
    const QString origem = QFileInfo(documento).canonicalFilePath();
    if (origem.isEmpty() || alvo.isEmpty())
        return false;
    if (QFileInfo(alvo).canonicalFilePath() == origem)
        return true; // the document itself: it stays as it is
    QFile entrada(origem);
    if (!entrada.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = entrada.readAll();
    if (entrada.error() != QFileDevice::NoError)
        return false;
    QSaveFile saida(alvo);
    if (!saida.open(QIODevice::WriteOnly) || saida.write(bytes) != bytes.size())
        return false;
    return saida.commit();
}

TfrmNavegadorHTML::TfrmNavegadorHTML(QWidget* dono, IAbreNavegador* navegador)
    : QDialog(dono)
    , m_navegador(navegador ? navegador : &NavegadorSistema())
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
    Navegador->setOpenLinks(true);
    layout->addWidget(Navegador, 1);

    auto acao = [this, cabecalho](const char* nome, const char* botao, const QString& dica, const QKeySequence& atalho,
                    QStyle::StandardPixmap icone, QToolButton*& destino) {
        auto* a = new QAction(style()->standardIcon(icone), dica, this);
        a->setObjectName(QLatin1String(nome));
        a->setToolTip(dica);
        a->setShortcut(atalho);
        a->setShortcutContext(Qt::WindowShortcut);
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

bool TfrmNavegadorHTML::Prepara(const QString& documento, const QString& titulo, const QString& alvo)
{
    QFile arquivo(documento);
    if (!QFileInfo(documento).isFile() || !arquivo.open(QIODevice::ReadOnly)) {
        MostraMensagem(QStringLiteral("Houve um erro ao carregar o arquivo HTML."));
        return false;
    }
    m_documento = documento;
    m_alvo = alvo;
    // The pages are Windows-1252: read here, not guessed by the control.
    Navegador->setSearchPaths({QFileInfo(documento).absolutePath()});
    Navegador->document()->setBaseUrl(EnderecoArquivo(documento));
    Navegador->setHtml(DecodificaWindows1252(arquivo.readAll()));
    setWindowTitle(QStringLiteral("Visualizador de Documento HTML - ") + titulo);
    Navegador->setFocus();
    return true;
}

void TfrmNavegadorHTML::Mostra(const QString& documento, const QString& titulo, const QString& alvo)
{
    if (Prepara(documento, titulo, alvo))
        exec();
}

void TfrmNavegadorHTML::acIrParaNavegadorExecute()
{
    if (!m_alvo.isEmpty())
        GravaCopiaDocumento(m_documento, m_alvo);
    m_navegador->Abre(EnderecoArquivo(m_alvo.isEmpty() ? m_documento : m_alvo));
}

void TfrmNavegadorHTML::acImprimirExecute()
{
    // The desktop has no print verb of its own here: the browser it opens prints.
    m_navegador->Abre(EnderecoArquivo(m_documento));
}

void TfrmNavegadorHTML::acGravarExecute()
{
    QString arquivo = m_alvo;
    if (EscolheArquivo && EscolheArquivo(arquivo))
        GravaCopiaDocumento(m_documento, arquivo);
}
