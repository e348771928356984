#include "TServicosImpressaoPadrao.h"
#include "ArquivoImpressao.h"
#include "kit/janelas/DonoJanela.h"
#include "TAlvoQPrinter.h"
#include "TProgressoImpressao.h"
#include "kit/DialogosPadrao.h"
#include "kit/dialogos/TfrmProgresso.h"
#include "kit/janelas/JanelaBase.h"
#include "model/comum/Mensagens.h"
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// The progress window of the kit as the engine's progress.
class TProgressoJanela : public TProgressoImpressao {
public:
    TProgressoJanela(QWidget* dono, int maximo)
        : m_janela(dono, maximo, QString(), true, false, false, maximo)
    {
        m_janela.Inicializa();
        m_janela.Mostra(false);
    }
    ~TProgressoJanela() override { m_janela.close(); }
    void Avanca() override { m_janela.Incrementa(1); }
    bool Cancelado() const override { return m_janela.Cancelado; }

private:
    TfrmProgresso m_janela;
};

} // namespace

void TServicosImpressaoPadrao::VerificaArquivoAntes(QPrintDialog& dialogo)
{
    // The dialog's own check of a file to print to opens it to see whether it may be written, and
    // opening a FIFO waits for a reader: the dialog would freeze. The name is looked at here first,
    // without opening it, and anything but a regular file or a new one is refused with its cause.
    auto* botoes = dialogo.findChild<QDialogButtonBox*>();
    auto* arquivo = dialogo.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!botoes || !arquivo || !QObject::disconnect(botoes, SIGNAL(accepted()), &dialogo, SLOT(_q_checkFields())))
        return;
    QObject::connect(botoes, &QDialogButtonBox::accepted, &dialogo, [this, &dialogo, arquivo] {
        if (arquivo->isEnabled()) {
            const QString recusa = ArquivoImpressao::Recusa(arquivo->text());
            if (!recusa.isEmpty()) {
                Erro(ArquivoImpressao::FalhaArquivo(arquivo->text(), recusa));
                return;
            }
        }
        QMetaObject::invokeMethod(&dialogo, "_q_checkFields");
    });
}

TServicosImpressaoPadrao::TServicosImpressaoPadrao()
    : m_impressora(std::make_unique<QPrinter>(QPrinter::HighResolution))
    , m_alvo(std::make_unique<TAlvoQPrinter>(*m_impressora))
{
}

TServicosImpressaoPadrao::~TServicosImpressaoPadrao() = default;

TAlvoImpressao& TServicosImpressaoPadrao::Alvo()
{
    return *m_alvo;
}

int TServicosImpressaoPadrao::Executa(QDialog& janela)
{
    // The kit's dialogs keep their own border; the preview is a plain window shown maximized.
    if (dynamic_cast<TSpecialForm*>(&janela))
        return AjustaBordaJanela(janela, true);
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    return janela.exec();
}

bool TServicosImpressaoPadrao::DialogoImpressora(QWidget* dono, TEscolhaImpressora& escolha)
{
    m_impressora->setCopyCount(escolha.Copias);
    m_impressora->setFromTo(escolha.Intervalo ? escolha.De : 0, escolha.Intervalo ? escolha.Ate : 0);
    m_impressora->setPrintRange(escolha.Intervalo ? QPrinter::PageRange : QPrinter::AllPages);
    QPrintDialog dialogo(m_impressora.get());
    AssociaDono(dialogo, dono);
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange, true);
    VerificaArquivoAntes(dialogo);
    dialogo.setMinMax(escolha.Minimo, std::max(escolha.Minimo, escolha.Maximo));
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    escolha.Copias = std::max(1, m_impressora->copyCount());
    escolha.Intervalo = m_impressora->printRange() == QPrinter::PageRange;
    escolha.De = m_impressora->fromPage();
    escolha.Ate = m_impressora->toPage();
    return true;
}

bool TServicosImpressaoPadrao::ConfiguraPapel(QWidget* dono)
{
    QPageSetupDialog dialogo(m_impressora.get());
    AssociaDono(dialogo, dono);
    return dialogo.exec() == QDialog::Accepted;
}

std::unique_ptr<TProgressoImpressao> TServicosImpressaoPadrao::CriaProgresso(QWidget* dono, int maximo)
{
    return std::make_unique<TProgressoJanela>(dono, maximo);
}

void TServicosImpressaoPadrao::Mensagem(const QString& texto)
{
    MostraMensagem(texto);
}

void TServicosImpressaoPadrao::Erro(const QString& texto)
{
    MostraDialogo(texto, mtError, Botao(mbOK));
}
